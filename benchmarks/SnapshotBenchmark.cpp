// Cost of undo on the map of Europe with about 200 land forces in play: recording a snapshot of the
// land forces, restoring the one before the last, and the memory the snapshots of a whole movement
// phase (its start and 30 accepted moves) hold.
#include <benchmark/benchmark.h>

#include <string>

#include "support/EuropeGame.h"
#include "units/LandUnitGroup.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::C);
  static bool supplied = false;
  if (!supplied) {
    // Supply paths are part of every force's snapshot text.
    LandForce::GlobalSupplyCheck();
    supplied = true;
  }
  return game;
}

// The force that moves: the last one registered, found afresh since an undo replaces them all.
std::shared_ptr<LandForce> Mover() {
  LandForceGroup forces = GD::GetForces(false);
  return forces[forces.Count() - 1];
}

void StepMover() {
  auto mover = Mover();
  int from = mover->hexNumber();
  mover->previousHexNumber = from;
  mover->SetHexNumber(from % 2 == 0 ? from + 1 : from - 1);
}

void BM_RecordForceSnapshot(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  for (auto _ : state) {
    game->RecordForceSnapshot();
    if (game->forceSnapshotsCount() > 31) {
      state.PauseTiming();
      game->EmptyForceSnapshots();
      state.ResumeTiming();
    }
  }
  state.counters["forces"] = double(GD::GetForces(false).Count());
  state.counters["bytes"] = double(game->_ForcesSnapshots.empty() ? 0 : game->_ForcesSnapshots.back().size());
  game->EmptyForceSnapshots();
}
BENCHMARK(BM_RecordForceSnapshot)->Unit(benchmark::kMillisecond);

// Each round undoes one move of three recorded states; setting the three up is not timed.
void BM_RestoreForcesFromLastSnapshot(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  for (auto _ : state) {
    state.PauseTiming();
    game->EmptyForceSnapshots();
    game->RecordForceSnapshot();
    StepMover();
    game->RecordForceSnapshot();
    StepMover();
    game->RecordForceSnapshot();
    state.ResumeTiming();
    game->RestoreForcesFromLastSnapshot();
  }
  state.counters["forces"] = double(GD::GetForces(false).Count());
  game->EmptyForceSnapshots();
}
BENCHMARK(BM_RestoreForcesFromLastSnapshot)->Unit(benchmark::kMillisecond);

// A movement phase: every list emptied and recorded at its start, then recorded after each of
// 30 accepted moves. The counter is what the lists hold, in megabytes.
void BM_MovementPhaseSnapshots(benchmark::State& state) {
  Game();
  auto game = GD::shared();
  double held = 0;
  for (auto _ : state) {
    game->EmptyForceSnapshots();
    game->EmptyNavalForceSnapshots();
    game->EmptyLogsSnapshots();
    game->EmptyLandForcePoolSnapshots();
    for (int move = 0; move <= 30; ++move) {
      if (move > 0) StepMover();
      game->RecordForceSnapshot();
      game->RecordNavalForceSnapshot();
      game->RecordLogsSnapshot();
      game->RecordLandForcePoolSnapshot();
    }
    std::size_t bytes = 0;
    for (const auto& text : game->_ForcesSnapshots) bytes += text.capacity() + sizeof(text);
    for (const auto& text : game->_NavalForcesSnapshots) bytes += text.capacity() + sizeof(text);
    for (const auto& entries : game->_LogsSnapshots) bytes += entries.capacity() * sizeof(entries.front());
    bytes += game->_LandForcePoolSnapshots.size() * sizeof(LandUnitGroup);
    held = double(bytes) / (1024.0 * 1024.0);
  }
  state.counters["MB"] = held;
  state.counters["snapshots"] = double(game->forceSnapshotsCount());
}
BENCHMARK(BM_MovementPhaseSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace
