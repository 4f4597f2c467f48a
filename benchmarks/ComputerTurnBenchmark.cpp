// The computer's whole turn on the benchmarks' Europe game, both sides in contact along the front,
// in a scenario that values cities, asks for garrisons and holds a hedgehog. Goals: the movement
// phase under 400 ms with no step over 150 ms, the declaration under 20 ms, the whole turn with the
// round decisions of 10 battles under 500 ms. The allocations of the phase are counted.
//
// Then the grand campaign, the computer on both sides: each half of a month (the pro-French
// segments 1100-1805, the anti-French 2100-2805) played from the set-up of September 1805, from
// the winter's production month (January 1806) and from the end of the first year (August 1806),
// each under 500 ms; the final campaign's the same from its set-up of May 1812 and from April 1813.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ai/AIBattleDecisions.h"
#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "infra/GameEvent.h"
#include "infra/PathUtil.h"
#include "infra/RandomSource.h"
#include "persistence/FileManager.h"
#include "scenario/Hedgehog.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/SegmentScheduler.h"
#include "support/CountingAllocator.h"
#include "support/EuropeGame.h"
#include "support/FinalGloryPositions.h"
#include "support/FrontGame.h"

namespace {

using benchmark_support::FrontGame;

// Cities are worth 2, the two Austrian cities nearest the front want a garrison of 2, and the
// first of them is a hedgehog.
class TurnScenario : public Scenario {
 public:
  int AICityValue(int hex, SideType, bool) const override {
    auto grid = GD::map();
    return grid && grid->HasCity(hex) ? 2 : 0;
  }
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override {
    tsl::ordered_map<int, int> needs;
    for (int hex : FrontCities()) needs[hex] = 2;
    return needs;
  }
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override {
    auto cities = FrontCities();
    if (cities.empty()) return {};
    auto zone = std::make_shared<Hedgehog>();
    zone->AddHex(cities.front(), SizeType::M);
    return {zone};
  }

 private:
  static std::vector<int> FrontCities() {
    std::vector<int> cities;
    auto grid = GD::map();
    for (int hex : grid->AllOnMapHexes())
      if (grid->HasCity(hex) && HexGrid::ColumnFromHex(hex) >= 29 && HexGrid::ColumnFromHex(hex) <= 31 &&
          cities.size() < 2)
        cities.push_back(hex);
    return cities;
  }
};

FrontGame& Game() {
  static FrontGame game(std::make_shared<TurnScenario>());
  return game;
}

// A fresh front (of the given number of forces a side, else the standard one) and a fresh phase,
// outside the measured time.
void NewPhase(benchmark::State& state, int perSide = 0) {
  state.PauseTiming();
  Game();
  if (perSide > 0)
    FrontGame::PlaceFrontOf(perSide);
  else
    FrontGame::PlaceFront();
  AIComputerOpponent::StartGame();
  Game().movement->ClearSteps();
  RandomSource::ForTests::Seed(1);
  state.ResumeTiming();
}

// Plays the phase call by call; the longest call in milliseconds.
double PlayPhase(int* calls = nullptr) {
  auto& segment = *Game().movement;
  double longest = 0;
  GD::StartSimulationMode();
  for (int call = 0; call < 80 && !segment.HasStepBeenPerformed(SegmentStepType::End); ++call) {
    if (calls) *calls = call + 1;
    const auto start = std::chrono::steady_clock::now();
    AIMoveManager::MoveLandForces(segment);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
  }
  GD::EndSimulationMode();
  // The phase hands the sequence on; the benchmark stays in the segment.
  GD::GameSequence()->segmentNumber = 2570;
  return longest;
}

void BM_MovementPhase(benchmark::State& state) {
  double longest = 0;
  long allocations = 0;
  for (auto _ : state) {
    NewPhase(state);
    const long before = benchmark_support::allocations.load();
    longest = std::max(longest, PlayPhase());
    allocations += benchmark_support::allocations.load() - before;
  }
  state.counters["longest_step_ms"] = longest;
  state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MovementPhase)->Unit(benchmark::kMillisecond);

// The same phase on fronts of 50 to 400 forces in all: it should grow about as the forces do.
void BM_MovementPhaseByForces(benchmark::State& state) {
  const int forces = int(state.range(0));
  long allocations = 0;
  int calls = 0;
  for (auto _ : state) {
    NewPhase(state, forces / 2);
    const long before = benchmark_support::allocations.load();
    PlayPhase(&calls);
    allocations += benchmark_support::allocations.load() - before;
  }
  state.counters["forces_after"] = double(GD::GetForces(false).Count());
  state.counters["calls"] = calls;
  state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MovementPhaseByForces)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_Declaration(benchmark::State& state) {
  AIBattleDecisions decisions;
  for (auto _ : state) {
    NewPhase(state);
    state.PauseTiming();
    PlayPhase();
    state.ResumeTiming();
    benchmark::DoNotOptimize(decisions.LandAttacks(SideType::AntiFrench));
  }
}
BENCHMARK(BM_Declaration)->Unit(benchmark::kMillisecond);

// The phase, the declaration, then the first round decision of up to 10 of the planned battles.
void BM_WholeTurn(benchmark::State& state) {
  AIBattleDecisions decisions;
  for (auto _ : state) {
    NewPhase(state);
    PlayPhase();
    auto attacks = decisions.LandAttacks(SideType::AntiFrench);
    int decided = 0;
    for (const auto& battle : AIMoveManager::LandAttacks()) {
      if (!battle || decided == 10) break;
      benchmark::DoNotOptimize(AIBattleManager::DoesAIAttackThisRound(*battle));
      ++decided;
    }
    state.counters["battles"] = decided;
    benchmark::DoNotOptimize(attacks);
  }
}
BENCHMARK(BM_WholeTurn)->Unit(benchmark::kMillisecond);

// The grand campaign's documents at the pro-French begin turn of September 1805, January 1806 and
// August 1806, played by the computer on both sides from seed 1; built once, outside every measure.
struct GrandCampaignPositions {
  std::string setUp;
  std::string winter;
  std::string yearEnd;
};

const GrandCampaignPositions& Positions() {
  static GrandCampaignPositions positions = [] {
    auto documents =
        benchmark_support::PositionsPlayed(ScenarioTitle::TheGrandCampaign, {{1805, 9}, {1806, 1}, {1806, 8}});
    return GrandCampaignPositions{documents[0], documents[1], documents[2]};
  }();
  return positions;
}

// Reads the position, then plays from segment 1100 (or 2100) until the sequence reaches 2100 (or
// the next month); the state's range picks the position and the half.
void PlayHalfMonth(benchmark::State& state, const std::string& document, bool antiFrench) {
  for (auto _ : state) {
    state.PauseTiming();
    GD::shared()->LoadXMLText(document);
    GD::scenario()->aiSide = SideType::Both;
    RandomSource::ForTests::Seed(2);
    auto sequence = GD::GameSequence();
    sequence->Resume();
    const int month = sequence->month;
    if (antiFrench) benchmark_support::StepFramesUntil([&] { return GD::GameSequence()->segmentNumber >= 2100; });
    state.ResumeTiming();
    const int end = antiFrench ? 9000 : 2100;
    benchmark_support::StepFramesUntil([&] {
      auto now = GD::GameSequence();
      return now->month != month || now->segmentNumber >= end;
    });
  }
}

// The state's first range picks the position: 0 the set-up, 1 January 1806, 2 August 1806.
void BM_GrandCampaignHalfMonth(benchmark::State& state) {
  struct Start {
    const std::string* document;
    const char* label;
  };
  const Start starts[] = {
      {&Positions().setUp, "1805-09"}, {&Positions().winter, "1806-01"}, {&Positions().yearEnd, "1806-08"}};
  const Start& start = starts[state.range(0)];
  const bool antiFrench = state.range(1) == 1;
  PlayHalfMonth(state, *start.document, antiFrench);
  state.SetLabel(std::string(start.label) + (antiFrench ? " 2100-2805" : " 1100-1805"));
}
BENCHMARK(BM_GrandCampaignHalfMonth)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

// The final campaign, the computer on both sides: each half of a month played from the set-up of
// May 1812 and from April 1813, each under 500 ms.
void BM_FinalGloryHalfMonth(benchmark::State& state) {
  const bool april1813 = state.range(0) == 1;
  const bool antiFrench = state.range(1) == 1;
  const auto& positions = benchmark_support::FinalGloryPositionsPlayed();
  PlayHalfMonth(state, april1813 ? positions.april1813 : positions.setUp, antiFrench);
  state.SetLabel(std::string(april1813 ? "1813-04" : "1812-05") + (antiFrench ? " 2100-2805" : " 1100-1805"));
}
BENCHMARK(BM_FinalGloryHalfMonth)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
