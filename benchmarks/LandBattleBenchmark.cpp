// Cost of the land battle rules the computer runs thousands of times a turn: the die modifier with
// the odds class, and a whole round's resolution, for 4 French forces against 3 Austrian ones on
// the map of Europe with 200 forces in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

using benchmark_support::EuropeGame;

// The mover on Paris and three more French forces there attack three Austrian forces on a land
// neighbour, each side led by a leader.
struct BattleGame {
  BattleGame() : game(LandUnitType::I) {
    auto grid = GD::map();
    int paris = game.mover->hexNumber();
    int target = grid->AdjacentLandHexesAsInt(paris).front();
    game.mover->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
    for (int i = 0; i < 3; ++i) {
      auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
      attackers.push_back(GD::SetNewForceInPlayInHex(force, paris));
    }
    for (int i = 0; i < 3; ++i) {
      auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
      if (i == 0) force->AddLandUnit(std::make_shared<Leader>(LeaderName::Mack));
      GD::SetNewForceInPlayInHex(force, target);
    }
    battle = LandBattle::Init(game.mover, target);
    for (const auto& force : attackers) LandBattle::ForceJoinBattle(battle, force, true);
    battle->AssignLeaders();
    battle->round = 1;
  }

  EuropeGame game;
  std::vector<std::shared_ptr<LandForce>> attackers;
  std::shared_ptr<LandBattle> battle;
};

BattleGame& Game() {
  static BattleGame game;
  return game;
}

void BM_ModifierAndOdds(benchmark::State& state) {
  auto& battle = *Game().battle;
  for (auto _ : state) {
    // The computer weighs an attack with both questions at once.
    LandBattle::QueryScope scope(battle);
    int modifier = battle.AttackerModifier();
    BattleRatioType ratio = battle.LargerForceVSSmallerForceRatio();
    benchmark::DoNotOptimize(modifier);
    benchmark::DoNotOptimize(ratio);
  }
  state.counters["attackers"] = double(battle.AttackingForces().Count());
  state.counters["defenders"] = double(battle.DefendingForces().Count());
}
BENCHMARK(BM_ModifierAndOdds)->Unit(benchmark::kMicrosecond);

void BM_ResolveRound(benchmark::State& state) {
  auto& battle = *Game().battle;
  for (auto _ : state) {
    battle.ResolveRound();
    benchmark::DoNotOptimize(battle.defenderLoss);
  }
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_ResolveRound)->Unit(benchmark::kMicrosecond);

}  // namespace
