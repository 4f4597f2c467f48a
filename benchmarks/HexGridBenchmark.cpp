// Cost of the grid look-ups that nearly every rule pays: a cell by its number and its neighbours,
// each beside a flat reference written here (a table by hex number, six neighbour pointers per
// cell) that answers the same question on the same grid; "ratio" is the grid's time over it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "map/HexGrid.h"
#include "support/Ratio.h"

namespace {

using benchmark_support::TimeRatio;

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

// A river along every other column, so that the side table is looked up on every step.
void AddRivers(HexGrid& grid) {
  for (int i = 0; i < grid.hexCount(); i += 2) {
    int hex = grid.Item(i)->hexNumber;
    grid.AddHexConnection(hex, hex + 1, HexSideType::River);
  }
}

// The reference: cells by hex number, and per cell its six neighbours and its land ones, all
// taken from the grid's own links and side table once.
struct FlatGrid {
  explicit FlatGrid(const HexGrid& grid) {
    for (int i = 0; i < grid.hexCount(); ++i) {
      auto cell = grid.Item(i);
      if (std::size_t(cell->hexNumber) >= byNumber.size()) byNumber.resize(std::size_t(cell->hexNumber) + 1, -1);
      if (byNumber[std::size_t(cell->hexNumber)] < 0) byNumber[std::size_t(cell->hexNumber)] = i;
      cells.push_back(cell.get());
    }
    neighbours.resize(cells.size());
    land.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      int count = 0, landCount = 0;
      for (int slot = 0; slot < 6; ++slot) {
        auto n = cells[i]->GetNeighbor(slot);
        if (!n) continue;
        neighbours[i].cells[std::size_t(count++)] = n.get();
        if (!n->HasTerrain(TerrainType::Hidden) &&
            !grid.IsHexConnection(cells[i]->hexNumber, n->hexNumber, HexSideType::AllSea))
          land[i].cells[std::size_t(landCount++)] = n.get();
      }
      neighbours[i].count = count;
      land[i].count = landCount;
    }
  }
  struct Around {
    std::array<HexCell*, 6> cells{};
    int count = 0;
  };
  int Index(int hex) const { return hex < 0 || std::size_t(hex) >= byNumber.size() ? -1 : byNumber[std::size_t(hex)]; }
  HexCell* Cell(int hex) const {
    int i = Index(hex);
    return i < 0 ? nullptr : cells[std::size_t(i)];
  }
  Around Neighbours(int hex) const {
    int i = Index(hex);
    return i < 0 ? Around{} : neighbours[std::size_t(i)];
  }
  Around Land(int hex) const {
    int i = Index(hex);
    return i < 0 ? Around{} : land[std::size_t(i)];
  }
  std::vector<int> byNumber;
  std::vector<HexCell*> cells;
  std::vector<Around> neighbours, land;
};

void BM_HexWithNumber(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.HexWithNumber(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.HexWithNumber(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Cell(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_HexWithNumber);

// The raw observer, for callers that do not keep the cell.
void BM_CellWithNumber(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.CellWithNumber(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.CellWithNumber(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Cell(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_CellWithNumber);

void BM_FlatCellByNumberReference(benchmark::State& state) {
  EuropeSizedGrid grid;
  FlatGrid flat(grid);
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(flat.Cell(number));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_FlatCellByNumberReference);

void BM_AdjacentHexes(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentHexes(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentHexes(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Neighbours(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentHexes);

void BM_AdjacentLandHexes(benchmark::State& state) {
  EuropeSizedGrid grid;
  AddRivers(grid);
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandHexes(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandHexes(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Land(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentLandHexes);

// The hex numbers only, as the searches ask them.
void BM_AdjacentLandHexesAsInt(benchmark::State& state) {
  EuropeSizedGrid grid;
  AddRivers(grid);
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandHexesAsInt(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandHexesAsInt(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Land(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentLandHexesAsInt);

// The observed neighbours, for callers that keep none of them.
void BM_AdjacentCells(benchmark::State& state) {
  EuropeSizedGrid grid;
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentCells(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentCells(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Neighbours(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentCells);

void BM_AdjacentLandCells(benchmark::State& state) {
  EuropeSizedGrid grid;
  AddRivers(grid);
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandCells(number));
  }
  FlatGrid flat(grid);
  state.counters["ratio"] = TimeRatio(
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(grid.AdjacentLandCells(number));
      },
      [&] {
        for (int number : numbers) benchmark::DoNotOptimize(flat.Land(number));
      });
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_AdjacentLandCells);

void BM_FlatAdjacentLandReference(benchmark::State& state) {
  EuropeSizedGrid grid;
  AddRivers(grid);
  FlatGrid flat(grid);
  auto numbers = Probes(grid);
  for (auto _ : state) {
    for (int number : numbers) benchmark::DoNotOptimize(flat.Land(number));
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}
BENCHMARK(BM_FlatAdjacentLandReference);

}  // namespace
