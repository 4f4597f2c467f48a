// Cost of the Egypt computer opponent on the land scenario as it stands in August 1798, the French
// army at Alexandria and the Mamelukes round Cairo: the city value the computer asks for every
// simulated battle, over every city hex (goal under 20 us a call), and a whole movement phase of
// the French computer (goal under 300 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "engine/Folders.h"
#include "infra/PathUtil.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenarios/early/EgyptScenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/ComputerGame.h"

namespace {

// A new game of the land scenario against a French computer, in its movement segment of August
// 1798; the city hexes of the map.
using EgyptComputerGame = benchmark_support::ComputerGame<EgyptScenario>;

EgyptComputerGame& Game() {
  static EgyptComputerGame game(SideType::ProFrench, benchmark_support::ComputerSetUp::None, 1798, 8);
  return game;
}

// Within a phase: the arrivals are counted once, then every question reads them.
void BM_EgyptCityValue(benchmark::State& state) {
  auto& game = Game();
  game.scenario->ResetAICityValueCache();
  std::size_t i = 0;
  for (auto _ : state) {
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::AntiFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_EgyptCityValue);

// The first question of a phase, which reads the schedule of two months.
void BM_EgyptCityValueAfterReset(benchmark::State& state) {
  auto& game = Game();
  std::size_t i = 0;
  for (auto _ : state) {
    game.scenario->ResetAICityValueCache();
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::AntiFrench, false));
  }
}
BENCHMARK(BM_EgyptCityValueAfterReset);

void BM_EgyptMovementPhase(benchmark::State& state) {
  auto& game = Game();
  benchmark_support::MeasureMovementPhase(state, game, SideType::ProFrench);
}
BENCHMARK(BM_EgyptMovementPhase)->Unit(benchmark::kMillisecond);

}  // namespace
