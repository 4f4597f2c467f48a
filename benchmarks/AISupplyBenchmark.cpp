// The computer's supply model on the benchmarks' game of Europe with 200 forces, the computer
// playing Austria: a build with the area one depot beyond, one new source, direct-supplying hexes
// on a miss and on a hit, supplied steps of 20 units, and the depot values with their supply check.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "support/CountingAllocator.h"
#include "support/EuropeGame.h"
#include "units/LandUnitGroup.h"

namespace {

using benchmark_support::allocations;

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game = [] {
    EuropeGame made(LandUnitType::I);
    auto scenario = GD::scenario();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    return made;
  }();
  return game;
}

AISupplyManagerSingleton& Supply() { return AISupplyManagerSingleton::Instance(); }

std::size_t SuppliedHexes() {
  std::size_t hexes = 0;
  for (const auto& [nation, list] : Supply().mainSuppliedHexesPerNationType) hexes += list->size();
  return hexes;
}

// A hex at the edge of the French area, a new source there reaching beyond it.
int FrenchEdgeHex() {
  const auto& ring = Supply().mainSuppliedHexesPerNationType_OuterRing;
  auto found = ring.find(NationType::FR);
  return found != ring.end() && !found->second->empty() ? found->second->front() : Game().mover->hexNumber();
}

void BM_InitSupplySourcesWithVirtualSupply(benchmark::State& state) {
  Game();
  for (auto _ : state) AISupplyManager::InitSupplySources(SideType::AntiFrench);
  state.counters["supplied"] = double(SuppliedHexes());
  std::size_t beyond = 0;
  for (const auto& [key, list] : Supply().virtualSuppliedHexesPerNationType)
    if (key.second == 1) beyond += list->size();
  state.counters["depth1"] = double(beyond);
}
BENCHMARK(BM_InitSupplySourcesWithVirtualSupply)->Unit(benchmark::kMillisecond);

// The scenario's sources of both nations alone: the part of the build that the scenario answers.
void BM_MainSupplySourcesOfBothNations(benchmark::State& state) {
  Game();
  auto scenario = GD::scenario();
  std::size_t sources = 0;
  for (auto _ : state) {
    sources = scenario->MainSupplySources(NationType::FR, AISupplyManager::MAINSOURCE_MAXDISTANCE).size();
    sources += scenario->MainSupplySources(NationType::AU, AISupplyManager::MAINSOURCE_MAXDISTANCE).size();
  }
  state.counters["sources"] = double(sources);
}
BENCHMARK(BM_MainSupplySourcesOfBothNations)->Unit(benchmark::kMillisecond);

// The allocations of one update stay the same however many hexes its expansions step through.
void BM_UpdateSupplySourcesOfOneHex(benchmark::State& state) {
  Game();
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  int hex = FrenchEdgeHex();
  AISupplyManager::UpdateSupplySources(NationType::FR, {hex});
  const long before = allocations.load();
  for (auto _ : state) AISupplyManager::UpdateSupplySources(NationType::FR, {hex});
  state.counters["allocations_per_update"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["supplied"] = double(SuppliedHexes());
}
BENCHMARK(BM_UpdateSupplySourcesOfOneHex)->Unit(benchmark::kMicrosecond);

void BM_DirectSupplyingHexes(benchmark::State& state) {
  Game();
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  int hex = FrenchEdgeHex();
  const bool hit = state.range(0) == 1;
  std::size_t found = AISupplyManager::DirectSupplyingHexes(hex, NationType::FR)->size();
  for (auto _ : state) {
    if (!hit) Supply().ResetDirecTsupplyHexesCache();
    benchmark::DoNotOptimize(AISupplyManager::DirectSupplyingHexes(hex, NationType::FR));
  }
  state.counters["hexes"] = double(found);
}
BENCHMARK(BM_DirectSupplyingHexes)->ArgName("hit")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_SuppliedCombatStepsOf20Units(benchmark::State& state) {
  Game();
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  LandUnitGroup units;
  for (int i = 0; i < 18; ++i)
    units.Add(LandUnit::BuildLandUnit(i % 2 ? NationType::FR : NationType::AU, LandUnitType::I));
  units.Add(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply));
  units.Add(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::Supply));
  int hex = Game().mover->hexNumber();
  int supplied = 0;
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(supplied = AISupplyManager::SuppliedCombatSteps(units, hex, true));
  state.counters["allocations_per_call"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["supplied"] = supplied;
}
BENCHMARK(BM_SuppliedCombatStepsOf20Units)->Unit(benchmark::kNanosecond);

void BM_UpdateSupplyDepotCacheWithItsSupplyCheck(benchmark::State& state) {
  Game();
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  for (auto _ : state) AISupplyManager::UpdateSupplyDepotCache();
  state.counters["valued"] = double(Supply().supplyDepotValueCache.size());
}
BENCHMARK(BM_UpdateSupplyDepotCacheWithItsSupplyCheck)->Unit(benchmark::kMillisecond);

// The rule-level supply check alone: the part of the depot values that the forces' trace takes.
void BM_GlobalSupplyCheckAlone(benchmark::State& state) {
  Game();
  for (auto _ : state) {
    LandForce::ResetLimitedSupplySourceCache();
    benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck());
    LandForce::ResetLimitedSupplySourceCache();
  }
}
BENCHMARK(BM_GlobalSupplyCheckAlone)->Unit(benchmark::kMillisecond);

}  // namespace
