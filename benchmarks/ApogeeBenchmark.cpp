// Cost of the 1806-1807 computer opponent as the game stands in October 1806: the city value the
// computer asks for every simulated battle, over every city hex (goal under 10 us a call), its
// defensive zones (goal under 20 us), and the computer's whole first movement phase for each side
// (goal under 100 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenarios/later/NapoleonApogee.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ComputerGame.h"

namespace {

// A new game of 1806 with the computer on the side, in that side's movement segment of October
// 1806; the city hexes of the map.
using ApogeeGame = benchmark_support::ComputerGame<NapoleonApogee>;

ApogeeGame& Game() {
  static ApogeeGame game(SideType::AntiFrench, benchmark_support::ComputerSetUp::None);
  return game;
}

// Within a stretch of the computer's phase: the zones are built once, each city valued anew.
void BM_ApogeeCityValue(benchmark::State& state) {
  auto& game = Game();
  std::size_t i = 0;
  for (auto _ : state) {
    if (i % game.cities.size() == 0) game.scenario->ResetAICityValueCache();
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::ProFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_ApogeeCityValue);

// The first question of a stretch, which also builds the zones.
void BM_ApogeeCityValueAfterReset(benchmark::State& state) {
  auto& game = Game();
  std::size_t i = 0;
  for (auto _ : state) {
    game.scenario->ResetAICityValueCache();
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::ProFrench, false));
  }
}
BENCHMARK(BM_ApogeeCityValueAfterReset);

void BM_ApogeeHedgehogs(benchmark::State& state) {
  auto& game = Game();
  for (auto _ : state) {
    game.scenario->ResetAICityValueCache();
    benchmark::DoNotOptimize(game.scenario->Hedgehogs());
  }
}
BENCHMARK(BM_ApogeeHedgehogs);

// The computer's first movement phase, its scripted moves included.
void BM_ApogeeMovementPhase(benchmark::State& state) {
  auto& game = Game();
  const SideType computer = state.range(0) == 0 ? SideType::ProFrench : SideType::AntiFrench;
  benchmark_support::MeasureMovementPhase(state, game, computer);
  state.SetLabel(computer == SideType::ProFrench ? "pro-French" : "anti-French");
}
BENCHMARK(BM_ApogeeMovementPhase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
