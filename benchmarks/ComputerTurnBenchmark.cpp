// The computer's whole turn on the benchmarks' Europe game, both sides in contact along the front,
// in a scenario that values cities, asks for garrisons and holds a hedgehog. Goals: the movement
// phase under 400 ms with no step over 150 ms, the declaration under 20 ms, the whole turn with the
// round decisions of 10 battles under 500 ms. The allocations of the phase are counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/AIBattleDecisions.h"
#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "infra/RandomSource.h"
#include "scenario/Hedgehog.h"
#include "support/CountingAllocator.h"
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

// A fresh front and a fresh phase, outside the measured time.
void NewPhase(benchmark::State& state) {
  state.PauseTiming();
  Game();
  FrontGame::PlaceFront();
  AIComputerOpponent::StartGame();
  Game().movement->ClearSteps();
  RandomSource::ForTests::Seed(1);
  state.ResumeTiming();
}

// Plays the phase call by call; the longest call in milliseconds.
double PlayPhase() {
  auto& segment = *Game().movement;
  double longest = 0;
  GD::StartSimulationMode();
  for (int call = 0; call < 40 && !segment.HasStepBeenPerformed(SegmentStepType::End); ++call) {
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

}  // namespace
