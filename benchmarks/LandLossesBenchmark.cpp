// Cost of the loss proposal of a large mixed land stack on the map of Europe: ten loss stacks and
// losses of 6 to 12, with the steps row alone and with the Guard and cavalry-charge rows of a battle.
#include <benchmark/benchmark.h>

#include <memory>

#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GameEntityRulesData.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

// The mover's hex gets a French army of ten kinds, six units each; infantry are cheapest and the
// Guard and cavalry dearest, so the battle rows are met only late in the walk.
struct LossGame {
  LossGame() : game(LandUnitType::I) {
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    army = std::make_shared<LandForce>();
    for (LandUnitType type : {LandUnitType::I, LandUnitType::K, LandUnitType::L, LandUnitType::M, LandUnitType::P,
                              LandUnitType::LB, LandUnitType::C, LandUnitType::CX, LandUnitType::GI, LandUnitType::GC})
      for (int i = 0; i < 6; ++i) army->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
    GD::SetNewForceInPlayInHex(army, game.mover->hexNumber());
    battle = std::make_shared<LandBattle>();
    battle->attackerSide = SideType::ProFrench;
    battle->frenchImperialGuard = true;
  }

  EuropeGame game;
  std::shared_ptr<LandForce> army;
  std::shared_ptr<LandBattle> battle;
};

LossGame& Game() {
  static LossGame game;
  return game;
}

void Run(benchmark::State& state, bool battleRows) {
  auto& game = Game();
  const int loss = int(state.range(0));
  bool found = false;
  for (auto _ : state) {
    auto event = GE::GetOrCreate<LossGameEvent>();
    event->Clear();
    event->lossToTake = loss;
    auto rows = std::make_shared<GameEntityRulesList>();
    rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesData::LossStepsDefaultRule(loss)));
    if (battleRows) {
      event->SetLandBattle(game.battle);
      rows->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossGuard, "", false, 0));
      rows->push_back(
          std::make_shared<GameEntityRulesData>(GameEntityRulesType::CombatLossCavalryCharge, "", false, 0));
    }
    event->SetRules(rows);
    found = game.army->PreComputeLosses(loss, true);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
  state.counters["pool"] = double(game.army->LossCandidatePool(loss, true)->Count());
}

void BM_PreComputeLosses_StepsOnly(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_PreComputeLosses_StepsOnly)->DenseRange(6, 12, 2)->Unit(benchmark::kMillisecond);

void BM_PreComputeLosses_GuardAndCharge(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_PreComputeLosses_GuardAndCharge)->DenseRange(6, 12, 2)->Unit(benchmark::kMillisecond);

}  // namespace
