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
#include "support/EuropeGame.h"

namespace {

// A new game of 1809 against the computer on the side, its order of battle placed, in that side's
// movement segment of March 1809; the city hexes of the map.
struct WagramComputerGame {
  WagramComputerGame() {
    view = benchmark_support::InstallBenchmarkMapView();
    Restart(SideType::AntiFrench, true);
    for (int hex : GD::map()->AllOnMapHexes())
      if (GD::map()->HasCity(hex)) cities.push_back(hex);
  }

  void Restart(SideType computer, bool withAISetUp) {
    scenario = Scenario::Create<Wagram>();
    scenario->AssignAISide(computer);
    GD::NewGame(scenario);
    if (GD::GetForces(false).Count() == 0) {
      scenario->InitAlignment();
      scenario->SetUp(SideType::ProFrench);
      scenario->SetUp(SideType::AntiFrench);
      if (withAISetUp) scenario->AISetUp(computer);
    }
    auto sequence = GD::GameSequence();
    sequence->year = 1809;
    sequence->month = 3;
    for (const auto& [number, segment] : sequence->segments)
      if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == computer) {
        movement = segment;
        sequence->segmentNumber = number;
        break;
      }
    scenario->UpdateAIStrategy();
  }

  std::shared_ptr<benchmark_support::MapHolder> view;
  std::shared_ptr<Wagram> scenario;
  std::shared_ptr<Segment> movement;
  std::vector<int> cities;
};

WagramComputerGame& Game() {
  static WagramComputerGame game;
  return game;
}

void BM_WagramCityValueUncached(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::AntiFrench, true);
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
  game.Restart(SideType::AntiFrench, true);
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
    game.Restart(computer, false);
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
  int calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Restart(computer, true);
    AIComputerOpponent::StartGame();
    RandomSource::ForTests::Seed(1);
    state.ResumeTiming();
    GD::StartSimulationMode();
    calls = 0;
    for (; calls < 60 && !game.movement->HasStepBeenPerformed(SegmentStepType::End); ++calls)
      AIMoveManager::MoveLandForces(*game.movement);
    GD::EndSimulationMode();
  }
  state.counters["calls"] = calls;
  state.SetLabel(computer == SideType::ProFrench ? "French computer" : "Austrian computer");
}
BENCHMARK(BM_WagramMovementPhase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
