// The computer's simulated land battle on the benchmarks' game of Europe: scores from the tree for
// a small battle and for a large one with leaders and support, a score from the outcome table, the
// essential forces of a battle, and the allocations of a score once its buffers are warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/AIBattleManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "state/AI.h"
#include "state/GD.h"
#include "support/CountingAllocator.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

using benchmark_support::allocations;
using benchmark_support::EuropeGame;

EuropeGame& Game() {
  // Built on the first call and then shared by the benchmarks below, so the random seed and the
  // supply sources are set once, not afresh for each benchmark.
  static EuropeGame game = [] {
    EuropeGame made(LandUnitType::I);
    RandomSource::ForTests::Seed(1);
    AISupplyManager::InitSupplySources(SideType::ProFrench);
    return made;
  }();
  return game;
}

// A French force of n steps of infantry, cavalry every third step.
std::shared_ptr<LandForce> French(int n, int leadership = -1) {
  auto force = std::make_shared<LandForce>();
  // Cavalry falls on i = 2, 5 and so on: n = 3 gives two infantry and one cavalry, while n = 2
  // gives infantry only.
  for (int i = 0; i < n; ++i)
    force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, i % 3 == 2 ? LandUnitType::C : LandUnitType::I));
  // The default of -1 means no leader. A leadership of 0 still adds one, and the leader comes on
  // top of the n units.
  if (leadership >= 0) force->AddLandUnit(Leader::BuildLeaderForSimulation(NationType::FR, leadership));
  return force;
}

// The same as French, with infantry throughout.
std::shared_ptr<LandForce> Austrian(int n, int leadership = -1) {
  auto force = std::make_shared<LandForce>();
  for (int i = 0; i < n; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I));
  if (leadership >= 0) force->AddLandUnit(Leader::BuildLeaderForSimulation(NationType::AU, leadership));
  return force;
}

std::shared_ptr<SimulatedLandBattle> SmallBattle() {
  // Asking for the mover's hex also makes sure the game exists before any force is built.
  int hex = Game().mover->hexNumber();
  return SimulatedLandBattle::Create(LandForceGroup({French(2), French(2)}), LandForceGroup({Austrian(3)}), hex,
                                     hex + 1, SideType::ProFrench);
}

// Attackers are six forces of 3 units, 18 in all, against four of 4, 16 in all; the first force on
// each side also has a leader. Support is keyed by the hex it stands in.
std::shared_ptr<SimulatedLandBattle> LargeBattle() {
  int hex = Game().mover->hexNumber();
  std::vector<LandForcePtr> attackers;
  for (int i = 0; i < 6; ++i) attackers.push_back(French(3, i == 0 ? 2 : -1));
  std::vector<LandForcePtr> defenders;
  for (int i = 0; i < 4; ++i) defenders.push_back(Austrian(4, i == 0 ? 1 : -1));
  SimulatedLandBattle::SupportGroup ours;
  ours[hex - 1] = LandForceGroup({French(2, 1)});
  ours[hex - 100] = LandForceGroup({French(3)});
  SimulatedLandBattle::SupportGroup theirs;
  // Leadership 0 is passed on purpose here: it puts a leader in the supporting force, where
  // leaving it out would not.
  theirs[hex + 2] = LandForceGroup({Austrian(3, 0)});
  return SimulatedLandBattle::Create(LandForceGroup(attackers), LandForceGroup(defenders), hex, hex + 1,
                                     SideType::ProFrench, {}, ours, theirs);
}

// Expects the caller to have chosen tree or table with SetApproximation already, because the
// warm-up scores must take the same path as the timed ones.
void ScoreLoop(benchmark::State& state, SimulatedLandBattle& battle) {
  // Two scores run untimed so that buffers grown on first use are not counted; the allocation
  // count is read only after them.
  double score = battle.Score(false);
  battle.Score(false);
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(score = battle.Score(false));
  // Divided as doubles, so even a rare allocation shows: 5 over 1000 rounds gives 0.005, not 0.
  state.counters["allocations_per_score"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["states"] = double(battle.States().size());
}

// Goal: under 10 us, no allocation.
void BM_ScoreFromTheTree_2Against1Forces(benchmark::State& state) {
  auto battle = SmallBattle();
  battle->SetApproximation(false);
  ScoreLoop(state, *battle);
}
BENCHMARK(BM_ScoreFromTheTree_2Against1Forces)->Unit(benchmark::kMicrosecond);

// Goal: under 50 us, no allocation.
void BM_ScoreFromTheTree_6Against4ForcesWithLeadersAndSupport(benchmark::State& state) {
  auto battle = LargeBattle();
  battle->SetApproximation(false);
  ScoreLoop(state, *battle);
}
BENCHMARK(BM_ScoreFromTheTree_6Against4ForcesWithLeadersAndSupport)->Unit(benchmark::kMicrosecond);

// Goal: under 0.5 us, no allocation; the shipped table.
void BM_ScoreFromTheTable(benchmark::State& state) {
  auto battle = SmallBattle();
  battle->SetApproximation(true);
  AIBattleCacheEntry entry(*battle);
  // A battle whose key is missing is reported as an error, so that its time is not taken for that
  // of a table lookup.
  if (!AI::BattleCache(&entry)) state.SkipWithError("the key is not in the shipped table");
  ScoreLoop(state, *battle);
  state.counters["rows"] = double(AIBattleCache::Table().size());
}
BENCHMARK(BM_ScoreFromTheTable)->Unit(benchmark::kNanosecond);

// Goal: under 2 us.
void BM_EssentialLandForces(benchmark::State& state) {
  int hex = Game().mover->hexNumber();
  std::vector<LandForcePtr> attackers;
  // Sizes run 1, 2, 3, 1, 2, 3: twelve units against two defenders.
  for (int i = 0; i < 6; ++i) attackers.push_back(French(1 + i % 3));
  auto battle = SimulatedLandBattle::Create(LandForceGroup(attackers), LandForceGroup({Austrian(2)}), hex, hex + 1,
                                            SideType::ProFrench);
  std::size_t essential = 0;
  // Nothing is warmed up here, unlike in ScoreLoop, so allocations made only by the first call are
  // spread over the average.
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(essential = AIBattleManager::EssentialLandForces(*battle).Count());
  state.counters["allocations_per_call"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["essential"] = double(essential);
}
BENCHMARK(BM_EssentialLandForces)->Unit(benchmark::kMicrosecond);

}  // namespace
