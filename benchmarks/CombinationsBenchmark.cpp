// Cost of taking the first few combinations of a large choice and stopping, as the loss rules do.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <vector>

#include "infra/Combinations.h"

namespace {

struct Unit {
  int steps = 1;
};

void BM_FirstFiveOfTenOutOfForty(benchmark::State& state) {
  std::vector<std::shared_ptr<Unit>> units;
  for (int i = 0; i < 40; ++i) units.push_back(std::make_shared<Unit>());
  for (auto _ : state) {
    int taken = 0;
    for (const auto& combination : Combinations<std::shared_ptr<Unit>>(units, 10)) {
      benchmark::DoNotOptimize(combination.data());
      if (++taken == 5) break;
    }
    benchmark::DoNotOptimize(taken);
  }
}
BENCHMARK(BM_FirstFiveOfTenOutOfForty);

// A longer early stop: the first 100,000 combinations, to show the cost per combination.
void BM_FirstHundredThousandOfTenOutOfForty(benchmark::State& state) {
  std::vector<int> units(40);
  std::iota(units.begin(), units.end(), 0);
  for (auto _ : state) {
    Combinations<int> combinations(units, 10);
    int taken = 0;
    while (taken < 100000 && combinations.MoveNext()) {
      benchmark::DoNotOptimize(combinations.Current().data());
      ++taken;
    }
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_FirstHundredThousandOfTenOutOfForty);

}  // namespace
