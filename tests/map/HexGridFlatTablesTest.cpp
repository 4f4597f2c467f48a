// Tests of the grid's flat tables: neighbour indices, land and sea masks, and the pair cost cache
// must give the answers of the cells' own links and the side table, however those change.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "map/HexGrid.h"
#include "map/MapTestSupport.h"

namespace {

using map_test::EuropeSizedGrid;
using map_test::TestGrid;

// The land neighbours as the cells' links and the side table give them.
std::vector<int> SlowLandNeighbours(const HexGrid& grid, int hex) {
  std::vector<int> numbers;
  auto cell = grid.HexWithNumber(hex);
  if (!cell) return numbers;
  for (int slot = 0; slot < cell->neighborCount(); ++slot) {
    auto neighbor = cell->GetNeighbor(slot);
    if (!neighbor || neighbor->HasTerrain(TerrainType::Hidden)) continue;
    if (grid.IsHexConnection(hex, neighbor->hexNumber, HexSideType::AllSea)) continue;
    numbers.push_back(neighbor->hexNumber);
  }
  return numbers;
}

// Every neighbour as the cells' links give them, in slot order.
std::vector<int> SlowNeighbours(const HexGrid& grid, int hex) {
  std::vector<int> numbers;
  auto cell = grid.HexWithNumber(hex);
  if (!cell) return numbers;
  for (int slot = 0; slot < cell->neighborCount(); ++slot)
    if (auto neighbor = cell->GetNeighbor(slot)) numbers.push_back(neighbor->hexNumber);
  return numbers;
}

std::vector<int> Numbers(const HexesAround& around) { return std::vector<int>(around.begin(), around.end()); }

void ExpectEveryCellAgrees(const HexGrid& grid, const char* when) {
  for (int i = 0; i < grid.hexCount(); ++i) {
    auto cell = grid.Item(i);
    ASSERT_EQ(grid.IndexOfHex(cell->hexNumber), i) << when;
    ASSERT_EQ(grid.CellWithNumber(cell->hexNumber), cell.get()) << when;
    const auto& indices = grid.NeighborIndices(i);
    for (int slot = 0; slot < 6; ++slot) {
      auto linked = cell->GetNeighbor(slot);
      int index = indices[std::size_t(slot)];
      ASSERT_EQ(index < 0 ? nullptr : grid.Item(index), linked) << when << " cell " << cell->hexNumber;
    }
    ASSERT_EQ(grid.AdjacentLandHexesAsInt(cell->hexNumber), SlowLandNeighbours(grid, cell->hexNumber))
        << when << " cell " << cell->hexNumber;
    ASSERT_EQ(grid.AdjacentLandHexes(cell->hexNumber).GetHexNumbers(), SlowLandNeighbours(grid, cell->hexNumber))
        << when << " cell " << cell->hexNumber;
    ASSERT_EQ(Numbers(grid.AdjacentLandHexNumbers(cell->hexNumber)), SlowLandNeighbours(grid, cell->hexNumber))
        << when << " cell " << cell->hexNumber;
    ASSERT_EQ(Numbers(grid.AdjacentHexNumbers(cell->hexNumber)), SlowNeighbours(grid, cell->hexNumber))
        << when << " cell " << cell->hexNumber;
    ASSERT_EQ(grid.AdjacentHexes(cell->hexNumber).GetHexNumbers(), SlowNeighbours(grid, cell->hexNumber))
        << when << " cell " << cell->hexNumber;
    // The observed forms name the very cells the shared lists hold.
    auto observed = [](const HexGrid::CellsAround& around) {
      return std::vector<const HexCell*>(around.begin(), around.end());
    };
    auto shared = [](const HexCellGroup& group) {
      std::vector<const HexCell*> cells;
      for (const auto& c : group) cells.push_back(c.get());
      return cells;
    };
    ASSERT_EQ(observed(grid.AdjacentCells(cell->hexNumber)), shared(grid.AdjacentHexes(cell->hexNumber)))
        << when << " cell " << cell->hexNumber;
    ASSERT_EQ(observed(grid.AdjacentLandCells(cell->hexNumber)), shared(grid.AdjacentLandHexes(cell->hexNumber)))
        << when << " cell " << cell->hexNumber;
  }
  for (int missing : {-5, 0, 99, 100000}) {
    ASSERT_EQ(grid.AdjacentCells(missing).count + grid.AdjacentLandCells(missing).count, 0) << when << " " << missing;
    ASSERT_TRUE(grid.AdjacentHexNumbers(missing).empty() && grid.AdjacentLandHexNumbers(missing).empty())
        << when << " " << missing;
  }
}

TEST(HexGridFlatTables, NeighbourTableAndMasksFollowEveryLayout) {
  for (auto offsetType : {HexOffsetType::BottomLeft, HexOffsetType::TopRight})
    for (auto topology : {HexGridTopology::PeakNS_OddRowToTheLeft, HexGridTopology::PeakNS_OddRowToTheRight}) {
      TestGrid grid(6, 5, 101, offsetType, topology, HexGridRowDifference::OneMoreHexOnOddRow);
      ExpectEveryCellAgrees(grid, "as built");
    }
}

TEST(HexGridFlatTables, MasksFollowSidesAndHiddenCellsLaidDownLater) {
  auto grid = EuropeSizedGrid();
  ExpectEveryCellAgrees(*grid, "as built");
  // Sea sides on a stretch of neighbours, both orders of the pair, then a cell hidden after the
  // masks were first read.
  grid->AddHexConnection(2516, 2517, HexSideType::AllSea);
  grid->AddHexConnection(2616, 2516, HexSideType::AllSea | HexSideType::River);
  grid->AddHexConnection(2518, 2519, HexSideType::River);
  ExpectEveryCellAgrees(*grid, "after sea sides");
  int index = grid->IndexOfHex(2516);
  EXPECT_NE(grid->SeaSideMask(index), 0);
  grid->HexWithNumber(2515)->AddTerrain(TerrainType::Hidden);
  // The shared lists asked before any other form after the change are made anew all the same.
  EXPECT_EQ(grid->AdjacentLandHexes(2516).GetHexNumbers(), SlowLandNeighbours(*grid, 2516));
  EXPECT_FALSE(grid->AdjacentLandHexNumbers(2516).Contains(2515));
  EXPECT_TRUE(grid->AdjacentHexNumbers(2516).Contains(2515));
  ExpectEveryCellAgrees(*grid, "after hiding 2515");
  // The side table is public: a direct clear is seen too.
  grid->_HexConnections.clear();
  ExpectEveryCellAgrees(*grid, "after clearing the sides");
  EXPECT_EQ(grid->SeaSideMask(index), 0);
}

TEST(HexGridFlatTables, LookUpsOutsideTheArrayAnswerNothing) {
  TestGrid grid(4, 4, 101);
  const std::tuple<int, int> cases[] = {{-1, -1}, {0, -1}, {100, -1}, {105, -1}, {501, -1}, {101, 15}, {404, 0}};
  for (const auto& [hex, index] : cases) {
    EXPECT_EQ(grid.IndexOfHex(hex), index) << hex;
    EXPECT_EQ(grid.CellWithNumber(hex) != nullptr, index >= 0) << hex;
  }
  for (int outside : {-1, 16, 1000}) {
    for (int n : grid.NeighborIndices(outside)) EXPECT_EQ(n, -1) << outside;
    EXPECT_EQ(grid.LandNeighborMask(outside), 0) << outside;
  }
}

TEST(HexGridFlatTables, RenumberedCellsAreFoundByTheirNewNumber) {
  TestGrid grid(4, 4, 101);
  auto fifth = grid.Item(5);
  int oldNumber = fifth->hexNumber;
  int sixthNumber = grid.Item(6)->hexNumber;
  ASSERT_EQ(grid.HexWithNumber(oldNumber), fifth);
  // The cell now shares the number of its neighbour, which keeps it: the last cell of the array
  // bearing a number is the one found.
  fifth->SetCellID(sixthNumber);
  EXPECT_EQ(grid.HexWithNumber(oldNumber), nullptr);
  EXPECT_EQ(grid.IndexOfHex(sixthNumber), 6);
  grid.Item(6)->SetCellID(9000);
  EXPECT_EQ(grid.HexWithNumber(sixthNumber), fifth);
  EXPECT_EQ(grid.CellWithNumber(sixthNumber), fifth.get());
}

TEST(HexGridFlatTables, CostCacheKeepsNeighbourAndFarPairsApart) {
  TestGrid grid(4, 4, 101);
  auto& cache = grid.landMoveCostCache;
  EXPECT_TRUE(cache.empty());
  cache[{101, 102}] = 3;
  cache[{102, 101}] = 1;
  // Not neighbours, and a pair off the map: kept all the same.
  cache[{101, 404}] = 7;
  cache[{9999, 101}] = 2;
  EXPECT_EQ(cache.size(), 4u);
  const std::tuple<int, int, int> stored[] = {{101, 102, 3}, {102, 101, 1}, {101, 404, 7}, {9999, 101, 2}};
  for (const auto& [start, dest, cost] : stored) {
    const int* found = cache.Find(start, dest);
    ASSERT_NE(found, nullptr) << start << "-" << dest;
    EXPECT_EQ(*found, cost) << start << "-" << dest;
  }
  EXPECT_EQ(cache.Find(102, 103), nullptr);
  EXPECT_EQ(cache.Find(404, 101), nullptr);
  // Asking for a pair stores it, as a map would.
  EXPECT_EQ((cache[{102, 103}]), 0);
  EXPECT_EQ(cache.size(), 5u);
  cache.clear();
  EXPECT_TRUE(cache.empty());
  EXPECT_EQ(cache.Find(101, 102), nullptr);
  EXPECT_EQ(cache.Find(101, 404), nullptr);
}

}  // namespace
