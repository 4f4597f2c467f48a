// Cost of the land move controller on the map of Europe with 200 forces in play: a player's drop
// four points away with its supply propagation and undo snapshots, the resolution of a forced
// march, and the main supply sources of France.
#include <benchmark/benchmark.h>

#include <memory>

#include "channels/LandMoveGameEvent.h"
#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "forces/MoveManager.h"
#include "forces/MoveManagerSingleton.h"
#include "forces/MoveOption.h"
#include "infra/GameEvent.h"
#include "map/HexCellView.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

// Times three operations on one shared game that is built on first use and kept for the whole run.
// Its constructor picks the destinations once, so the timed loops don't pay for the search. The
// two move benchmarks change the mover's position and allowance, so each iteration calls Reset
// first with the clock paused. The supply benchmark only reads the scenario and needs no reset.
class Counter : public engine::Component, public ILandForceCounter {
 public:
  explicit Counter(std::shared_ptr<LandForce> force) : force_(std::move(force)) {}
  std::shared_ptr<LandForce> landForce() const override { return force_; }

 private:
  std::shared_ptr<LandForce> force_;
};

using Cell = NullHexCellView;

struct MoveGame {
  // The europe member is initialised before this body runs, so the GD state read here already
  // exists.
  MoveGame() : europe(LandUnitType::C) {
    auto scenario = GD::scenario();
    scenario->endYear = 1815;
    scenario->endMonth = 12;
    GD::GameSequence()->year = 1805;
    origin = europe.mover->hexNumber();
    // Zero marks a target not yet found, so the first match of each kind is kept: an ordinary move
    // at distance exactly 4, and a ForcedMarch2 hex.
    for (const auto& option : europe.mover->ReachableHexesByLandMovement(true, false, true)) {
      if (!fourPoints && option->status == CellMoveStatusType::MoveOK && option->distance == 4)
        fourPoints = option->hex;
      if (!forcedMarch && option->status == CellMoveStatusType::ForcedMarch2) forcedMarch = option->hex;
    }
    // With no path found, the pointer stays null and the forced march benchmark reports an error
    // instead of running.
    auto paths = GD::map()->ForcedMarchingPaths(*europe.mover, forcedMarch, false);
    if (!paths.empty()) path = paths.front();
    counter = engine::SceneObject::Create("counter")->AddComponent<Counter>(europe.mover);
  }
  // The mover back on Paris with its full allowance, at the start of a phase.
  void Reset() {
    // Without this, the second iteration would start from the hex the first one reached, with its
    // allowance already drawn on.
    europe.mover->SetHexNumber(origin);
    europe.mover->ResetMovementAllowance();
    MoveManagerSingleton::StartPhaseSnapshots();
  }

  EuropeGame europe;
  int origin = 0;
  int fourPoints = 0;
  int forcedMarch = 0;
  std::shared_ptr<ForcedMarchingMoveOption> path;
  Counter* counter = nullptr;
};

MoveGame& Game() {
  static MoveGame game;
  return game;
}

void BM_PlayerDropFourPointsAway(benchmark::State& state) {
  auto& game = Game();
  auto cell = std::make_shared<Cell>(game.fourPoints);
  for (auto _ : state) {
    state.PauseTiming();
    game.Reset();
    state.ResumeTiming();
    MoveManager::MoveOnMapByPlayer(game.counter, cell);
  }
  // Checked once after the loop, so it reflects the last drop; a drop that was refused would
  // otherwise give a misleadingly short time.
  if (game.europe.mover->hexNumber() != game.fourPoints) state.SkipWithError("the drop did not move the force");
}
BENCHMARK(BM_PlayerDropFourPointsAway)->Unit(benchmark::kMillisecond);

void BM_ForcedMarchResolution(benchmark::State& state) {
  auto& game = Game();
  if (!game.path) {
    state.SkipWithError("no forced-march path");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    game.Reset();
    // Forced march state lives in the singleton, outside the mover, so Reset alone does not cover
    // it.
    MoveManagerSingleton::Instance().ResetForceDMarching();
    state.ResumeTiming();
    GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(game.path->distance, 1, game.europe.mover, game.path,
                                                                   true, false);
  }
  if (!game.europe.mover->hasForcedMarch) state.SkipWithError("the march was not resolved");
}
BENCHMARK(BM_ForcedMarchResolution)->Unit(benchmark::kMillisecond);

void BM_MainSupplySourcesOfFrance(benchmark::State& state) {
  // Called for its side effect: when this benchmark runs alone, nothing else has set up the game
  // that GD::scenario() reads.
  Game();
  auto scenario = GD::scenario();
  std::size_t sources = 0;
  for (auto _ : state) {
    auto found = scenario->MainSupplySources(NationType::FR, 10);
    sources = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["sources"] = double(sources);
}
BENCHMARK(BM_MainSupplySourcesOfFrance)->Unit(benchmark::kMillisecond);

}  // namespace
