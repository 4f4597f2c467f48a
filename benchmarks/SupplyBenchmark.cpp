// Cost of the supply check on the map of Europe with about 200 land forces in play: a full global
// check, and the propagation after one force moves.
#include <benchmark/benchmark.h>

#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

void BM_GlobalSupplyCheck(benchmark::State& state) {
  Game();
  int newly = 0;
  for (auto _ : state) {
    LandForceGroup result = LandForce::GlobalSupplyCheck();
    newly = result.Count();
    benchmark::DoNotOptimize(newly);
  }
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_GlobalSupplyCheck)->Unit(benchmark::kMillisecond);

// The force steps one hex east and back, each step followed by its propagation.
void BM_CheckSupplyAndPropagateAfterOneMove(benchmark::State& state) {
  auto& game = Game();
  LandForce::GlobalSupplyCheck();
  int home = game.mover->hexNumber();
  int away = home + 1;
  for (auto _ : state) {
    int from = game.mover->hexNumber();
    game.mover->previousHexNumber = from;
    game.mover->SetHexNumber(from == home ? away : home);
    game.mover->CheckSupplyAndPropagate();
  }
}
BENCHMARK(BM_CheckSupplyAndPropagateAfterOneMove)->Unit(benchmark::kMicrosecond);

}  // namespace
