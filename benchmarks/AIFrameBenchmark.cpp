// The computer opponent's frame on the benchmarks' game of Europe with 200 forces: loading an
// outcome table of the generator's size and shape, a table hit (time and allocations), the move
// options of every force from an empty cache, and a shared look-up of a cached list.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ai/AIBattleCache.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "state/GD.h"
#include "support/CountingAllocator.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::allocations;

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

// Rows as the generator lays them out, with its modifier range widened to every value a look-up
// uses; the outcome figures are made up, only their text form matters here.
const std::string& GeneratedTable() {
  static const std::string text = [] {
    std::string rows = std::string(AIBattleCache::HEADER) + "\n";
    for (int k = -4; k <= 4; ++k)
      for (int i = 0; i <= 3; ++i)
        for (int l = 0; l <= 3; ++l)
          for (int a = 0; a <= 1; ++a) {
            if (a == 1 && (k == -4 || k == 4 || l == 0)) continue;
            for (int m = 1; m <= 48; ++m)
              for (int j = 1; j <= 48; ++j) {
                if (!SimulatedLandBattle::ProceedSPForCaching(m) || !SimulatedLandBattle::ProceedSPForCaching(j))
                  continue;
                if (a == 1 && (k != 0 || !(m < 8 * j && j < 2 * m))) continue;
                if (a == 0 && !(m < 4 * j && j < 4 * m)) continue;
                double loss = (m + j + k + 5) / 7.0;
                rows += std::to_string(m) + ";" + std::to_string(j) + ";" + std::to_string(k) + ";" +
                        std::to_string(i) + ";" + std::to_string(l) + ";" + std::to_string(a) + ";" +
                        AIBattleCacheOutput(loss, loss / 3, 0.125, 0.25, 0.6, 0.4).Key() + "\n";
              }
          }
    return rows;
  }();
  return text;
}

void BM_LoadBattleCacheTable(benchmark::State& state) {
  const std::string& text = GeneratedTable();
  AIBattleCacheTable table;
  for (auto _ : state) {
    table.LoadFromText(text);
    benchmark::DoNotOptimize(table.size());
  }
  state.counters["rows"] = double(table.size());
  state.counters["MB"] = double(table.MemoryBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadBattleCacheTable)->Unit(benchmark::kMillisecond);

void BM_BattleCacheHit(benchmark::State& state) {
  AIBattleCacheTable table;
  table.LoadFromText(GeneratedTable());
  AIBattleCacheEntry entry(12, 7, -2, 2, 1, false);
  const long before = allocations.load();
  for (auto _ : state) {
    entry.RoundSP();
    benchmark::DoNotOptimize(table.Find(entry));
  }
  state.counters["allocations_per_hit"] =
      benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
  state.counters["hit"] = table.Find(entry) ? 1 : 0;
}
BENCHMARK(BM_BattleCacheHit)->Unit(benchmark::kNanosecond);

void BM_MoveOptionsOfAllForces(benchmark::State& state) {
  Game();
  std::vector<std::shared_ptr<LandForce>> forces;
  for (const auto& [number, force] : GD::RegisteredForces()) forces.push_back(force);
  auto& worker = AIMoveManagerSingleton::Instance();
  for (auto _ : state) {
    worker.Reset();
    for (const auto& force : forces) benchmark::DoNotOptimize(AIMoveManager::MoveHexesPerForce(force));
  }
  state.counters["forces"] = double(forces.size());
  state.counters["searches"] = worker.reachabilitySearches;
}
BENCHMARK(BM_MoveOptionsOfAllForces)->Unit(benchmark::kMillisecond);

// A force already cached, and a second force on a cached force's hex that borrows its list (the
// scan of the cache and one insertion).
void BM_SharedMoveOptionsHit(benchmark::State& state) {
  auto& game = Game();
  auto& worker = AIMoveManagerSingleton::Instance();
  static std::shared_ptr<LandForce> twin = [&game] {
    auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    return GD::SetNewForceInPlayInHex(force, game.mover->hexNumber());
  }();
  worker.Reset();
  for (const auto& [number, force] : GD::RegisteredForces()) AIMoveManager::MoveHexesPerForce(force);
  const bool borrow = state.range(0) == 1;
  for (auto _ : state) {
    if (borrow) AIMoveManager::ResetMoveHexes(*twin);
    benchmark::DoNotOptimize(AIMoveManager::MoveHexesPerForce(twin));
  }
  state.counters["searches"] = worker.reachabilitySearches;
  state.counters["shared"] = AIMoveManager::MoveHexesPerForce(twin) == AIMoveManager::MoveHexesPerForce(game.mover);
}
BENCHMARK(BM_SharedMoveOptionsHit)->ArgName("borrow")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
