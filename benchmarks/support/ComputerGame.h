// The harness of the computer opponent's benchmarks: a new game of a scenario against the computer
// on a side, in that side's movement segment, with the city hexes of its map.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "EuropeGame.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace benchmark_support {

// When the computer places its own order of battle: never, with a set-up the new game did not
// already make, or in every game.
enum class ComputerSetUp { None, WithTheSetUp, Always };

template <class ScenarioType>
struct ComputerGame {
  // The movement segment keeps the scenario's date where `year` is 0. The first game has the
  // computer on `first`; `SideType::None` plays without a computer, the French moving.
  ComputerGame(SideType first, ComputerSetUp computerSetUp, int year = 0, int month = 0)
      : setUp(computerSetUp), year(year), month(month) {
    view = InstallBenchmarkMapView();
    Restart(first);
    for (int hex : GD::map()->AllOnMapHexes())
      if (GD::map()->HasCity(hex)) cities.push_back(hex);
  }

  void Restart(SideType computer) { Restart(computer, setUp); }

  void Restart(SideType computer, ComputerSetUp computerSetUp) {
    const bool withComputer = computer != SideType::None;
    scenario = Scenario::Create<ScenarioType>();
    if (withComputer) scenario->AssignAISide(computer);
    GD::NewGame(scenario);
    if (GD::GetForces(false).Count() == 0) {
      scenario->InitAlignment();
      scenario->SetUp(SideType::ProFrench);
      scenario->SetUp(SideType::AntiFrench);
      if (withComputer && computerSetUp == ComputerSetUp::WithTheSetUp) scenario->AISetUp(computer);
    }
    if (withComputer && computerSetUp == ComputerSetUp::Always) scenario->AISetUp(computer);
    auto sequence = GD::GameSequence();
    if (year != 0) {
      sequence->year = year;
      sequence->month = month;
    }
    const SideType moving = withComputer ? computer : SideType::ProFrench;
    for (const auto& [number, segment] : sequence->segments)
      if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == moving) {
        movement = segment;
        sequence->segmentNumber = number;
        break;
      }
    if (withComputer) scenario->UpdateAIStrategy();
  }

  // The computer's whole movement phase, played without showing it; the calls it took.
  int PlayMovementPhase() {
    GD::StartSimulationMode();
    int calls = 0;
    for (; calls < 60 && !movement->HasStepBeenPerformed(SegmentStepType::End); ++calls)
      AIMoveManager::MoveLandForces(*movement);
    GD::EndSimulationMode();
    return calls;
  }

  ComputerSetUp setUp;
  int year;
  int month;
  std::shared_ptr<MapHolder> view;
  std::shared_ptr<ScenarioType> scenario;
  std::shared_ptr<Segment> movement;
  std::vector<int> cities;
};

// Each iteration a new game with the same dice, then the computer's first movement phase.
template <class Game>
void MeasureMovementPhase(benchmark::State& state, Game& game, SideType computer) {
  int calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.Restart(computer);
    AIComputerOpponent::StartGame();
    RandomSource::ForTests::Seed(1);
    state.ResumeTiming();
    calls = game.PlayMovementPhase();
  }
  state.counters["calls"] = calls;
}

}  // namespace benchmark_support
