// Cost of one land reachability search on the map of Europe with 200 forces in play, for movement
// allowances of 2, 4 and 7 (4 with a forced march of 3); and the owner of every cell, the search's
// most frequent question, from the map's table and from the plain registry scan beside it.
#include <benchmark/benchmark.h>

#include "forces/MoveOption.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::C);
  return game;
}

// Cavalry has 4 points: 2 spent leaves 2, a forced march adds 3 to the full 4.
void BM_ReachableHexesByLandMovement(benchmark::State& state) {
  auto& game = Game();
  int allowance = int(state.range(0));
  bool forcedMarch = allowance > 4;
  game.mover->ResetMovementAllowance();
  if (allowance < 4) game.mover->ExpandMovementAllowance(4 - allowance, false);
  std::size_t options = 0;
  for (auto _ : state) {
    auto found = game.mover->ReachableHexesByLandMovement(forcedMarch, false);
    options = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["options"] = double(options);
}
BENCHMARK(BM_ReachableHexesByLandMovement)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

template <bool kScan>
void BM_OwningNationOverAllCells(benchmark::State& state) {
  Game();
  auto grid = GD::map();
  const std::vector<int> hexes = grid->AllOnMapHexes();
  for (auto _ : state)
    for (int hex : hexes) {
      auto owner = kScan ? grid->OwningNationByScan(hex) : grid->OwningNation(hex);
      benchmark::DoNotOptimize(owner.get());
    }
  state.counters["cells"] = double(hexes.size());
}
BENCHMARK(BM_OwningNationOverAllCells<false>)->Name("BM_OwningNationOverAllCells")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwningNationOverAllCells<true>)->Name("BM_OwningNationByScanOverAllCells")->Unit(benchmark::kMicrosecond);

}  // namespace
