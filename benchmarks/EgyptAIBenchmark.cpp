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
#include "support/EuropeGame.h"

namespace {

// A new game of the land scenario against a French computer, in its movement segment of August
// 1798; the city hexes of the map.
struct EgyptComputerGame {
  EgyptComputerGame() {
    view = benchmark_support::InstallBenchmarkMapView();
    Restart();
    for (int hex : GD::map()->AllOnMapHexes())
      if (GD::map()->HasCity(hex)) cities.push_back(hex);
  }

  void Restart() {
    scenario = Scenario::Create<EgyptScenario>();
    scenario->AssignAISide(SideType::ProFrench);
    GD::NewGame(scenario);
    if (GD::GetForces(false).Count() == 0) {
      scenario->InitAlignment();
      scenario->SetUp(SideType::ProFrench);
      scenario->SetUp(SideType::AntiFrench);
    }
    auto sequence = GD::GameSequence();
    sequence->year = 1798;
    sequence->month = 8;
    for (const auto& [number, segment] : sequence->segments)
      if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == SideType::ProFrench) {
        movement = segment;
        sequence->segmentNumber = number;
        break;
      }
    scenario->UpdateAIStrategy();
  }

  std::shared_ptr<benchmark_support::MapHolder> view;
  std::shared_ptr<EgyptScenario> scenario;
  std::shared_ptr<Segment> movement;
  std::vector<int> cities;
};

EgyptComputerGame& Game() {
  static EgyptComputerGame game;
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
  int calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Restart();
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
}
BENCHMARK(BM_EgyptMovementPhase)->Unit(benchmark::kMillisecond);

}  // namespace
