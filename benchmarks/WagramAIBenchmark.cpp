// Cost of the 1809 computer opponent on a new game: the city value the computer asks for every
// simulated battle, worked out afresh over every city hex (goal under 10 us a call) and answered
// from its cache (under 100 ns); the computer's own set-up of each side (under 1 ms); and a whole
// movement phase of turn 1 for the computer on each side (under 100 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ComputerGame.h"

namespace {

// A new game of 1809 against the computer on the side, its order of battle placed, in that side's
// movement segment of March 1809; the city hexes of the map.
using WagramComputerGame = benchmark_support::ComputerGame<Wagram>;

WagramComputerGame& Game() {
  static WagramComputerGame game(SideType::AntiFrench, benchmark_support::ComputerSetUp::WithTheSetUp, 1809, 3);
  return game;
}

void BM_WagramCityValueUncached(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::AntiFrench);
  std::size_t i = 0;
  for (auto _ : state) {
    const int hex = game.cities[i++ % game.cities.size()];
    game.scenario->ResetAICityValueCache();
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::ProFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_WagramCityValueUncached);

void BM_WagramCityValueCached(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::AntiFrench);
  for (int hex : game.cities) game.scenario->AICityValue(hex, SideType::ProFrench, false);
  std::size_t i = 0;
  for (auto _ : state) {
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::ProFrench, false));
  }
}
BENCHMARK(BM_WagramCityValueCached);

void BM_WagramAISetUp(benchmark::State& state) {
  auto& game = Game();
  const SideType computer = state.range(0) == 0 ? SideType::ProFrench : SideType::AntiFrench;
  for (auto _ : state) {
    state.PauseTiming();
    game.Restart(computer, benchmark_support::ComputerSetUp::None);
    RandomSource::ForTests::Seed(1);
    state.ResumeTiming();
    game.scenario->AISetUp(computer);
  }
  state.SetLabel(computer == SideType::ProFrench ? "French computer" : "Austrian computer");
}
BENCHMARK(BM_WagramAISetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WagramMovementPhase(benchmark::State& state) {
  auto& game = Game();
  const SideType computer = state.range(0) == 0 ? SideType::ProFrench : SideType::AntiFrench;
  benchmark_support::MeasureMovementPhase(state, game, computer);
  state.SetLabel(computer == SideType::ProFrench ? "French computer" : "Austrian computer");
}
BENCHMARK(BM_WagramMovementPhase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
