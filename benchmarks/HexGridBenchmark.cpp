// Cost of the grid look-ups that nearly every rule pays: a cell by its number and its neighbours.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "map/HexGrid.h"

namespace {

// The layout of the map of Europe: 57 x 53 cells from hex 101.
class EuropeSizedGrid : public HexGrid {
 public:
  EuropeSizedGrid() {
    numberOfHexesInWidth = 57;
    numberOfHexesInHeight = 53;
    hexOffset = 101;
    rowDifference = HexGridRowDifference::OneMoreHexOnOddRow;
    InitGrid();
  }
};

// Every cell's number, then a few numbers without a cell, so both answers are measured.
std::vector<int> Probes(const HexGrid& grid) {
  std::vector<int> numbers;
  for (int i = 0; i < grid.hexCount(); ++i) numbers.push_back(grid.Item(i)->hexNumber);
  for (int missing : {-200, 0, 57, 5358, 5401, 9999}) numbers.push_back(missing);
  return numbers;
}

void BM_HexWithNumber(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.HexWithNumber(number));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_HexWithNumber);

void BM_AdjacentHexes(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentHexes(number));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentHexes);

void BM_AdjacentLandHexes(benchmark::State& state) {
  EuropeSizedGrid grid;
  // A river along every other column, so that the side table is looked up on every step.
  for (int i = 0; i < grid.hexCount(); i += 2) {
    int hex = grid.Item(i)->hexNumber;
    grid.AddHexConnection(hex, hex + 1, HexSideType::River);
  }
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandHexes(number));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentLandHexes);

}  // namespace
