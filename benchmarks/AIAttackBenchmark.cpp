// The computer's attack survey, its choice of land attacks and its battle-round decisions on the
// benchmarks' Europe game, with 200 forces in contact along the front and cities worth taking.
// Goals: the survey under 10 ms, one choice of attacks under 20 ms, each round decision on a battle
// of 4 against 3 forces under 200 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "infra/RandomSource.h"
#include "operations/LandBattle.h"
#include "scenario/Option.h"
#include "sequence/Segment.h"
#include "support/FrontGame.h"

namespace {

using benchmark_support::FrontGame;

// Every city is worth 2 to whoever takes it.
class CityScenario : public Scenario {
 public:
  int AICityValue(int hex, SideType, bool) const override {
    auto grid = GD::map();
    return grid && grid->HasCity(hex) ? 2 : 0;
  }
};

FrontGame& Game() {
  static FrontGame game([] {
    auto scenario = std::make_shared<CityScenario>();
    scenario->options[OptionType::CavalryCharge] = Option::BuildOptionFromName(OptionType::CavalryCharge);
    return scenario;
  }());
  return game;
}

void BM_IdentifyForceAttackOpportunities(benchmark::State& state) {
  Game();
  // The move options are searched once per phase; the survey itself is measured with them cached.
  AIBattleManager::IdentifyForceAttackOpportunities();
  for (auto _ : state) {
    AIBattleManager::IdentifyForceAttackOpportunities();
    benchmark::DoNotOptimize(AIBattleManager::PotentialAttackedHexes().size());
  }
}
BENCHMARK(BM_IdentifyForceAttackOpportunities)->Unit(benchmark::kMillisecond);

void BM_BestLandAttacks(benchmark::State& state) {
  Game();
  AIBattleManager::IdentifyForceAttackOpportunities();
  for (auto _ : state) benchmark::DoNotOptimize(AIBattleManager::BestLandAttacks(SideType::AntiFrench, true, -1));
}
BENCHMARK(BM_BestLandAttacks)->Unit(benchmark::kMillisecond);

// Four French forces attack three Austrian ones in a round of the battle: the computer defends.
std::shared_ptr<LandBattle> FourAgainstThree() {
  static std::shared_ptr<LandBattle> battle = [] {
    Game();
    auto grid = GD::map();
    int attackHex = -1;
    int defenseHex = -1;
    for (int hex : grid->AllOnMapHexes())
      if (HexGrid::ColumnFromHex(hex) == 40 && !grid->HasCity(hex) && grid->HexWithNumber(hex + 1) &&
          !grid->HasCity(hex + 1)) {
        attackHex = hex;
        defenseHex = hex + 1;
        break;
      }
    auto made = std::make_shared<LandBattle>();
    made->number = 1;
    made->attackerSide = SideType::ProFrench;
    made->attackHexNumber = attackHex;
    made->defenseHexNumber = defenseHex;
    made->round = 1;
    for (int i = 0; i < 4; ++i) {
      auto force = std::make_shared<LandForce>();
      for (int u = 0; u < 3; ++u)
        force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, u == 2 ? LandUnitType::C : LandUnitType::I));
      GD::SetNewForceInPlayInHex(force, attackHex)->StartBattle(*made);
    }
    for (int i = 0; i < 3; ++i) {
      auto force = std::make_shared<LandForce>();
      for (int u = 0; u < 3; ++u)
        force->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, u == 2 ? LandUnitType::C : LandUnitType::I));
      GD::SetNewForceInPlayInHex(force, defenseHex)->StartBattle(*made);
    }
    made->AssignLeaders();
    GD::AddLandBattle(made);
    // A battle round: the scores come from the outcome tree.
    auto combat = std::make_shared<LandCombatSegment>();
    combat->side = SideType::AntiFrench;
    GD::GameSequence()->segments[2600] = combat;
    GD::GameSequence()->segmentNumber = 2600;
    return made;
  }();
  return battle;
}

void BM_DoesAIAttackThisRound(benchmark::State& state) {
  auto battle = FourAgainstThree();
  for (auto _ : state) benchmark::DoNotOptimize(AIBattleManager::DoesAIAttackThisRound(*battle));
}
BENCHMARK(BM_DoesAIAttackThisRound)->Unit(benchmark::kMicrosecond);

void BM_AICityShelter(benchmark::State& state) {
  auto battle = FourAgainstThree();
  for (auto _ : state) AIBattleManager::AICityShelter(*battle);
}
BENCHMARK(BM_AICityShelter)->Unit(benchmark::kMicrosecond);

void BM_DoesAICavalryCharge(benchmark::State& state) {
  auto battle = FourAgainstThree();
  for (auto _ : state) {
    battle->cavalryCharge.clear();
    benchmark::DoNotOptimize(AIBattleManager::DoesAICavalryCharge(*battle));
  }
}
BENCHMARK(BM_DoesAICavalryCharge)->Unit(benchmark::kMicrosecond);

void BM_DoesAIVolontaryWithdraw(benchmark::State& state) {
  auto battle = FourAgainstThree();
  for (auto _ : state) benchmark::DoNotOptimize(AIBattleManager::DoesAIVolontaryWithdraw(battle.get()));
}
BENCHMARK(BM_DoesAIVolontaryWithdraw)->Unit(benchmark::kMicrosecond);

void BM_JoinBattleWithoutCandidates(benchmark::State& state) {
  auto battle = FourAgainstThree();
  for (auto _ : state) AIBattleManager::JoinBattle(*battle);
}
BENCHMARK(BM_JoinBattleWithoutCandidates)->Unit(benchmark::kMicrosecond);

void BM_DoesAICounterAttack(benchmark::State& state) {
  auto battle = FourAgainstThree();
  // The journal entries of the counter-attack trials are not what is measured.
  GD::StartSimulationMode();
  for (auto _ : state) {
    bool attacked = AIBattleManager::DoesAICounterAttack(*battle);
    if (attacked) battle->CounterAttack(true);
    benchmark::DoNotOptimize(attacked);
  }
  GD::EndSimulationMode();
}
BENCHMARK(BM_DoesAICounterAttack)->Unit(benchmark::kMicrosecond);

}  // namespace
