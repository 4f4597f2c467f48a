// Cost of the computer's two split searches of 1000 random trials each on the map of Europe: the
// siege split of an assault on Vienna and the split of a stack over its advance hexes.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "operations/LandBattle.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

using benchmark_support::EuropeGame;

class StillController : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>&, int) override {}
  void RetreatAllForcesFromHex(int, const std::shared_ptr<LandForce>&, bool) override {}
};

struct DetachmentGame {
  DetachmentGame() : game(LandUnitType::I) {
    MoveManager::Install(std::make_shared<StillController>());
    auto grid = GD::map();
    city = grid->GetHexFromName("Vienna");
    if (city < 0) city = game.mover->hexNumber();
    neighbours = grid->AdjacentLandHexesAsInt(city);
    for (const auto& force : GD::GetForces(true)) background.insert(force->number);
  }

  // Takes out of play every force made since the game was set up.
  void RemoveNewForces() const {
    for (const auto& force : GD::GetForces(true))
      if (!background.contains(force->number)) GD::RemoveForceFromPlay(force);
  }

  // French infantry with a leader, supplied, on the hex.
  static std::shared_ptr<LandForce> FrenchStack(int hex, int infantry, int battleNumber) {
    auto force = std::make_shared<LandForce>(std::make_shared<Leader>(LandUnitType::Leader));
    for (int i = 0; i < infantry; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    force->battleNumber = battleNumber;
    force->SetSupplyPath({hex}, NationType::FR);
    GD::SetNewForceInPlayInHex(force, hex);
    return force;
  }

  EuropeGame game;
  int city = -1;
  std::vector<int> neighbours;
  std::set<int> background;
};

DetachmentGame& Game() {
  static DetachmentGame game;
  return game;
}

// Two French stacks of five infantry and a leader attack two Austrian steps inside the city.
void BM_AIDetachForSiege(benchmark::State& state) {
  auto& game = Game();
  auto battle = std::make_shared<LandBattle>();
  battle->number = 1;
  battle->attackerSide = SideType::ProFrench;
  battle->defenseHexNumber = game.city;
  battle->attackHexNumber = game.neighbours.front();
  GD::AddLandBattle(battle);
  bool split = false;
  for (auto _ : state) {
    state.PauseTiming();
    game.FrenchStack(game.neighbours[0], 5, 1);
    game.FrenchStack(game.neighbours[1], 5, 1);
    auto garrison = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
    garrison->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
    garrison->inCity = true;
    garrison->battleNumber = 1;
    GD::SetNewForceInPlayInHex(garrison, game.city);
    LandForceGroup attackers = battle->AttackingForces();
    state.ResumeTiming();
    split = attackers.AIDetachForSiege(*battle);
    benchmark::DoNotOptimize(split);
    state.PauseTiming();
    attackers.RemoveEmptyForcesFromPlay();
    game.RemoveNewForces();
    state.ResumeTiming();
  }
  GD::DeleteLandBattle(1);
  state.counters["split"] = split ? 1 : 0;
}
BENCHMARK(BM_AIDetachForSiege)->Unit(benchmark::kMillisecond);

// A French stack of a leader and `range` infantry spreads over three advance hexes and its own.
void BM_AIDetachToLessenAttrition(benchmark::State& state) {
  auto& game = Game();
  const int home = game.neighbours[0];
  const std::vector<int> hexes{game.city, game.neighbours[1], game.neighbours[2], home};
  for (auto _ : state) {
    state.PauseTiming();
    auto stack = game.FrenchStack(home, int(state.range(0)), 0);
    state.ResumeTiming();
    land_force_ai::AIDetachToLessenAttrition(*stack, hexes, true);
    state.PauseTiming();
    game.RemoveNewForces();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AIDetachToLessenAttrition)->Arg(6)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
