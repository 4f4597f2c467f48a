// Cost of the naval rules on the map of Europe with 60 fleets at sea: the interception check of a
// move against three candidates with three attempts, and a round's loss pre-selection of both sides
// of 30 squadrons each.
#include <benchmark/benchmark.h>

#include <memory>

#include "eventlog/LogEventManager.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/GameEvent.h"
#include "map/SeaArea.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "persistence/UserData.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/EuropeGame.h"
#include "units/NavalUnitGroup.h"

namespace {

using benchmark_support::EuropeGame;

// The force that SetNewNavalForceInPlayAtSea returns replaces the one built here, so PlaceAtSea
// and the caller both work on what that call handed back.
std::shared_ptr<NavalForce> FleetAtSea(NationType nation, SeaAreaName sea, int squadrons) {
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(nation, NavalUnitType::S, squadrons));
  fleet = GD::SetNewNavalForceInPlayAtSea(fleet, sea);
  fleet->PlaceAtSea(sea);
  return fleet;
}

// The mover and its three candidates share the North Sea; 56 more fleets of both sides stand in
// the other sea areas, so that the candidate search walks all 60.
struct NavalGame {
  NavalGame() : game(LandUnitType::I) {
    auto sequence = GD::GameSequence();
    auto segment = std::make_shared<NavalMovementSegment>(SideType::ProFrench);
    // The segment is stored under 1350 and segmentNumber is then set to the same key; the two must
    // agree for the French naval movement to be the current segment.
    sequence->segments[1350] = segment;
    sequence->segmentNumber = 1350;
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    UD::shared()->navalInterception_MaxAttempts = 3;
    mover = FleetAtSea(NationType::FR, SeaAreaName::NorthSea, 2);
    for (int i = 0; i < 3; ++i) {
      auto candidate = FleetAtSea(NationType::AU, SeaAreaName::NorthSea, 2);
      candidate->navalInterceptionMode = NavalInterceptionMode::Always;
      candidates.push_back(candidate);
    }
    const SeaAreaName others[] = {SeaAreaName::BalticSea, SeaAreaName::AtlanticOcean, SeaAreaName::WesternMed,
                                  SeaAreaName::EasternMed};
    // The nation and the sea both follow i, so parity ties them together: even numbers put French
    // fleets in the Baltic and the Western Mediterranean, odd ones Austrians in the Atlantic and
    // the Eastern Mediterranean, 14 fleets to each sea. With the mover and its three candidates
    // that makes 60.
    for (int i = 0; i < 56; ++i) FleetAtSea(i % 2 ? NationType::AU : NationType::FR, others[i % 4], 1);
  }

  // Declared first, so the game is built before the constructor body places fleets in it and is
  // destroyed after the fleet pointers below.
  EuropeGame game;
  std::shared_ptr<NavalForce> mover;
  std::vector<std::shared_ptr<NavalForce>> candidates;
};

NavalGame& Game() {
  // Built at the first call and shared by both benchmarks, so whatever one of them changes stays
  // for the next run.
  static NavalGame game;
  return game;
}

void BM_CheckInterceptionThreeCandidatesThreeAttempts(benchmark::State& state) {
  auto& game = Game();
  auto controller = NavalMoveManagerSingleton::Instance();
  for (auto _ : state) {
    auto battle = controller->CheckInterception(game.mover);
    benchmark::DoNotOptimize(battle);
    // The undoing is kept out of the measured time: the battle, if one came about, is cancelled,
    // the candidates may intercept again and the log is emptied, so that the next check starts as
    // this one did.
    state.PauseTiming();
    if (battle) battle->Cancel();
    for (const auto& candidate : game.candidates) candidate->hasIntercepted = false;
    GD::logEventManager()->Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CheckInterceptionThreeCandidatesThreeAttempts)->Unit(benchmark::kMicrosecond);

void BM_RoundPreSelectionBothSidesOfThirtyShips(benchmark::State& state) {
  // Called before any fleet is placed, because the first call is what sets up the game they are
  // placed in.
  auto& game = Game();
  auto french = FleetAtSea(NationType::FR, SeaAreaName::BalticSea, 30);
  auto austrian = FleetAtSea(NationType::AU, SeaAreaName::BalticSea, 30);
  auto battle = NavalBattle::Init(french, austrian, false);
  // No round is fought here: morale, results and damage are filled in by hand, which gives
  // PreComputeLosses the same input in every iteration.
  battle->attackerMorale = french->Morale();
  battle->defenderMorale = austrian->Morale();
  battle->attackerResult = NavalCombatLossType::K;
  battle->attackerDamage = 3;
  battle->defenderResult = NavalCombatLossType::K2;
  battle->defenderDamage = 2;
  for (auto _ : state) {
    // Emptied inside the timing, so no iteration can draw on the selection cached by the one
    // before.
    NavalCombatLossSegment::ResetCache();
    battle->PreComputeLosses(SideType::ProFrench);
    battle->PreComputeLosses(SideType::AntiFrench);
    state.PauseTiming();
    // Each ship gets back the status it had before the casualties; otherwise the next iteration
    // would choose losses among ships already marked as damaged.
    for (const auto& fleet : {french, austrian})
      for (const auto& unit : fleet->GetNavalUnits()) unit->damageStatus = unit->damageStatusBeforeCasualty;
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(game.mover);
  battle->Cancel();
}
BENCHMARK(BM_RoundPreSelectionBothSidesOfThirtyShips)->Unit(benchmark::kMillisecond);

}  // namespace
