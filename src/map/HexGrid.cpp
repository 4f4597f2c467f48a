// The hex grid's construction, hex-number arithmetic, adjacency, hex sides and on-map tests.
#include "map/HexGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "map/EuropeanMap.h"
#include "state/GameEntity.h"

namespace {
// Far above any built-in map; a larger array would be a parameter error.
constexpr long long kMaxCells = 1'000'000;
// Hex numbers of the built-in maps stay far below this; a table by number stops there.
constexpr int kMaxTabledHexNumber = 1 << 17;
// Every step of a direction moves a row or a column, so a real line ends long before this.
constexpr int kMaxDirectionSteps = 10'000;

// The line test turns other values away with this, because DestinationHexMovingFrom answers 0 for
// a direction that has no step.
bool IsSteppingDirection(DirectionType direction) { return int(direction) >= 0 && int(direction) <= 5; }
}  // namespace

std::shared_ptr<HexGrid> HexGrid::BuildMap(MapType type) {
  switch (type) {
    case MapType::MapEurope:
      return std::make_shared<EuropeanMap>();
    case MapType::MapEuropeWithEgypt:
      return std::make_shared<EuropeanMapWithEgypt>();
    case MapType::MapeuropeWithWorld:
      return std::make_shared<EuropeanMapWithWorld>();
    default:
      LogUtil::LogMessage("HexGrid: no built-in map of type " + EnumName(type));
      return nullptr;
  }
}

// The old sides, cells and tables go before the size is checked, so a refused size leaves an empty
// grid and not the cells of an earlier build.
void HexGrid::InitGrid() {
  _HexConnections.clear();
  _Cells.clear();
  neighborTableBuilt = false;
  indexByNumber.clear();
  landMoveCostCache.clear();
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  if (width <= 0 || height <= 0) return;
  // Multiplied as long long, since two large int sizes could overflow before the comparison.
  if (static_cast<long long>(width) * height > kMaxCells) {
    LogUtil::LogMessage("HexGrid: " + std::to_string(width) + " x " + std::to_string(height) +
                            " cells is beyond any map; no cells built",
                        engine::LogType::Error);
    return;
  }
  _Cells.resize(std::size_t(width) * std::size_t(height));
  // Rows run outside and columns inside because CreateCell links a cell to the one before it in
  // its row and to the row before; both must already be stored.
  for (int z = 0; z < height; ++z) {
    for (int x = 0; x < width; ++x) {
      auto cell = CreateCell(x, z, z * width + x);
      if (x != 0) continue;
      // In a layout with rows of unequal length the array stays rectangular: the first cell of a
      // shorter row exists but is Hidden. Parity is that of z, the array row, not of the row in
      // the hex number.
      bool shortRow = (rowDifference == HexGridRowDifference::OneMoreHexOnEvenRow && z % 2 == 0) ||
                      (rowDifference == HexGridRowDifference::OneMoreHexOnOddRow && z % 2 == 1);
      if (shortRow) cell->AddTerrain(TerrainType::Hidden);
    }
  }
}

std::shared_ptr<HexCell> HexGrid::CreateCell(int x, int z, int i) {
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  // Numbers fall as x and z grow, and hexOffset belongs to the last cell. With width 10, height 5
  // and offset 1000, cell (0, 0) is 1409 and cell (9, 4) is 1000.
  auto cell = std::make_shared<HexCell>((height - 1 - z) * 100 + (width - 1) + hexOffset - x);
  cell->SetPosition(x, z);
  if (i >= 0 && i < hexCount()) _Cells[std::size_t(i)] = cell;
  // A new cell outdates both tables, so the next look-up has to rebuild them.
  neighborTableBuilt = false;
  indexByNumber.clear();
  cell->ResetTerrain(defaultTerrain);

  // Links go to the cells made before: the one to the east and the row to the north. The
  // top-right layout mirrors each of them.
  bool mirrored = hexOffsetType == HexOffsetType::TopRight;
  auto link = [&](HexDirection direction, int otherX, int otherZ) {
    auto other = CellAt(otherX, otherZ);
    if (other) cell->SetNeighbor(mirrored ? Opposite(direction) : direction, other);
  };
  if (x >= 1) link(HexDirection::E, x - 1, z);
  bool evenRow = z % 2 == 0;
  switch (topology) {
    case HexGridTopology::PeakNS_OddRowToTheLeft:
      // Odd rows lie half a hex toward smaller x here: cell (3, 2) links to (3, 1) and (4, 1),
      // while (3, 1) links to (2, 0) and (3, 0). Row 0 has no row before it, hence z >= 2 for even
      // rows.
      if (evenRow && z >= 2) {
        link(HexDirection::NE, x, z - 1);
        if (x + 1 < width) link(HexDirection::NW, x + 1, z - 1);
      } else if (!evenRow) {
        if (x >= 1) link(HexDirection::NE, x - 1, z - 1);
        link(HexDirection::NW, x, z - 1);
      }
      break;
    case HexGridTopology::PeakNS_OddRowToTheRight:
      // The opposite shift: cell (3, 2) links to (2, 1) and (3, 1), while (3, 1) links to (3, 0)
      // and (4, 0).
      if (evenRow && z >= 2) {
        if (x >= 1) link(HexDirection::NE, x - 1, z - 1);
        link(HexDirection::NW, x, z - 1);
      } else if (!evenRow) {
        link(HexDirection::NE, x, z - 1);
        if (x + 1 < width) link(HexDirection::NW, x + 1, z - 1);
      }
      break;
  }
  return cell;
}

std::shared_ptr<HexCell> HexGrid::CellAt(int x, int z) const {
  if (x < 0 || z < 0 || x >= numberOfHexesInWidth || z >= numberOfHexesInHeight) return nullptr;
  std::size_t index = std::size_t(z) * std::size_t(numberOfHexesInWidth) + std::size_t(x);
  // The sizes may be set while the array is empty, as after a refused InitGrid, so the index is
  // checked against the array as well.
  return index < _Cells.size() ? _Cells[index] : nullptr;
}

// Undoes what AddGameHexConnection laid down, using the features saved for each pair; a side the
// map did not have is erased, not kept as None.
void HexGrid::InitData() {
  for (const auto& [pair, before] : gameHexConnections) {
    if (before == HexSideType::None)
      _HexConnections.erase(pair);
    else
      _HexConnections[pair] = before;
  }
  // Putting old features back on a side leaves the table's size unchanged, so the count must move
  // for the sea-side masks and neighbour lists to notice.
  if (!gameHexConnections.empty()) ++hexConnectionsAdded;
  gameHexConnections.clear();
  _ControlledHexes.clear();
  _LimitedSupplySources.clear();
  _TokenUnits.clear();
  landMoveCostCache.clear();
  landMoveCostCacheConditions.reset();
}

void HexGrid::MatchLandMoveCostCache(bool frozen, bool flood) {
  std::pair<bool, bool> conditions{frozen, flood};
  // Before the first call, and after InitData, the stored conditions are empty and match nothing,
  // so the cache is emptied then too.
  if (landMoveCostCacheConditions == conditions) return;
  landMoveCostCache.clear();
  landMoveCostCacheConditions = conditions;
}

int LandMoveCostCache::SlotOf(int start, int dest) const {
  int from = grid_->IndexOfHex(start);
  // Each start cell owns six consecutive slots: a start at index 10 whose neighbour in slot 2 is
  // the destination gives 10 * 6 + 2 = 62.
  int to = grid_->IndexOfHex(dest);
  if (from < 0 || to < 0) return -1;
  const auto& around = grid_->NeighborIndices(from);
  for (int slot = 0; slot < 6; ++slot)
    if (around[std::size_t(slot)] == to) return from * 6 + slot;
  return -1;
}

const int* LandMoveCostCache::Find(int start, int dest) const {
  int slot = SlotOf(start, dest);
  if (slot >= 0) {
    // The flat table has no entries until the first neighbour cost is written. The pointer handed
    // out is good only until the cache is next changed.
    if (std::size_t(slot) >= costs_.size() || costs_[std::size_t(slot)] == kUnknown) return nullptr;
    return &costs_[std::size_t(slot)];
  }
  auto found = others_.find({start, dest});
  return found == others_.end() ? nullptr : &found->second;
}

// As with a standard map, asking for an absent pair creates it with cost 0 and counts it; use Find
// to learn whether a cost is known.
int& LandMoveCostCache::operator[](const std::pair<int, int>& pair) {
  int slot = SlotOf(pair.first, pair.second);
  if (slot < 0) return others_[pair];
  // The table is sized on first use, as the cache is built together with a grid that has no cells
  // yet, and again if the number of cells differs.
  if (costs_.size() != std::size_t(grid_->hexCount()) * 6) costs_.assign(std::size_t(grid_->hexCount()) * 6, kUnknown);
  int& cost = costs_[std::size_t(slot)];
  if (cost == kUnknown) {
    cost = 0;
    ++known_;
  }
  return cost;
}

void LandMoveCostCache::clear() {
  // The storage is kept for reuse, and the fill is skipped when no flat cost is held, which makes
  // repeated clearing cheap.
  if (known_ > 0) std::fill(costs_.begin(), costs_.end(), kUnknown);
  known_ = 0;
  others_.clear();
}

std::shared_ptr<HexCell> HexGrid::Item(int index) const {
  if (index < 0 || index >= hexCount()) return nullptr;
  return _Cells[std::size_t(index)];
}

// Rebuilds the tables when cells were made or renumbered since the last build. The building flag
// stops a look-up made during a build from starting another one.
int HexGrid::IndexOfHexByTable(int hexNumber) const {
  // The table by number answers at once for every cell still bearing its number.
  if ((!neighborTableBuilt || tableNumbersVersion != HexCell::NumbersVersion()) && !buildingNeighborTable &&
      !_Cells.empty())
    BuildNeighborTable();
  if (hexNumber >= 0 && std::size_t(hexNumber) < indexByNumber.size()) {
    int index = indexByNumber[std::size_t(hexNumber)];
    if (index >= 0 && _Cells[std::size_t(index)]->hexNumber == hexNumber) return index;
  }
  // Reached for numbers that the table does not hold, among them negative ones and those at or
  // above kMaxTabledHexNumber.
  return IndexOfHexByPlace(hexNumber);
}

int HexGrid::IndexOfHexByPlace(int hexNumber) const {
  // The array is regular, so a number's place follows from it: its offset from hexOffset is
  // (rows from the first row) * 100 + (columns from the first column). That decomposition is
  // unique while rows are at most 100 hexes wide, so a number outside the array names no cell
  // (off-map numbers are asked often); wider arrays repeat numbers and are searched.
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  if (width > 0 && width <= 100 && !_Cells.empty()) {
    long long offset = static_cast<long long>(hexNumber) - hexOffset;
    if (offset < 0) return -1;
    long long rows = offset / 100;
    long long columns = offset % 100;
    if (rows >= height || columns >= width) return -1;
    // The reverse of the numbering in CreateCell. With width 10, height 5 and offset 1000, 1203 is
    // 2 rows and 3 columns from the offset, so its index is (5 - 1 - 2) * 10 + (10 - 1 - 3) = 26.
    std::size_t index = std::size_t(height - 1 - rows) * std::size_t(width) + std::size_t(width - 1 - columns);
    if (index < _Cells.size() && _Cells[index] && _Cells[index]->hexNumber == hexNumber) return int(index);
  }
  // Searching from the end makes the cell with the highest index win when a number repeats.
  for (std::size_t i = _Cells.size(); i-- > 0;)
    if (_Cells[i] && _Cells[i]->hexNumber == hexNumber) return int(i);
  return -1;
}

void HexGrid::BuildNeighborTable() const {
  buildingNeighborTable = true;
  indexByNumber.clear();
  // Filled aside and moved into place at the end, so indexByNumber stays empty during the build
  // and no half-filled table can answer.
  std::vector<int> byNumber;
  for (std::size_t i = 0; i < _Cells.size(); ++i) {
    if (!_Cells[i]) continue;
    int number = _Cells[i]->hexNumber;
    if (number < 0 || number >= kMaxTabledHexNumber) continue;
    if (std::size_t(number) >= byNumber.size()) byNumber.resize(std::size_t(number) + 1, -1);
    // The place is asked for instead of using i, so that a repeated number gives the same cell by
    // table as by place.
    int place = IndexOfHexByPlace(number);
    byNumber[std::size_t(number)] = place;
  }
  neighborIndices.assign(_Cells.size(), {-1, -1, -1, -1, -1, -1});
  for (std::size_t i = 0; i < _Cells.size(); ++i) {
    if (!_Cells[i]) continue;
    for (int slot = 0; slot < _Cells[i]->neighborCount() && slot < 6; ++slot) {
      auto neighbor = _Cells[i]->GetNeighbor(slot);
      if (!neighbor) continue;
      int index = IndexOfHexByPlace(neighbor->hexNumber);
      // A number shared by two cells (arrays wider than 100) is resolved by identity.
      if (index < 0 || _Cells[std::size_t(index)] != neighbor)
        for (std::size_t j = 0; j < _Cells.size(); ++j)
          if (_Cells[j] == neighbor) index = int(j);
      neighborIndices[i][std::size_t(slot)] = index;
    }
  }
  indexByNumber = std::move(byNumber);
  tableNumbersVersion = HexCell::NumbersVersion();
  neighborTableBuilt = true;
  buildingNeighborTable = false;
}

const std::array<int, 6>& HexGrid::NeighborIndices(int index) const {
  static const std::array<int, 6> none{-1, -1, -1, -1, -1, -1};
  // Only new cells call for a rebuild here. Renumbering leaves cells at their array indices, so
  // the neighbour indices still hold.
  if (!neighborTableBuilt) BuildNeighborTable();
  if (index < 0 || std::size_t(index) >= neighborIndices.size()) return none;
  return neighborIndices[std::size_t(index)];
}

void HexGrid::RefreshSeaSideMasks() const {
  // The count catches flags added to an existing side, and the size catches a table that was
  // cleared directly. The cell count covers a rebuilt array.
  if (seaSideMasksAdded == hexConnectionsAdded && seaSideMasksSize == _HexConnections.size() &&
      seaSideMasks.size() == _Cells.size())
    return;
  seaSideMasks.assign(_Cells.size(), 0);
  for (const auto& [pair, type] : _HexConnections) {
    if (!HasAllFlags(type, HexSideType::AllSea)) continue;
    int a = IndexOfHex(pair.first);
    int b = IndexOfHex(pair.second);
    // A side with an end outside the array, or between hexes that are not neighbours, stays in the
    // side table but sets no bit.
    if (a < 0 || b < 0) continue;
    const auto& around = NeighborIndices(a);
    for (int slot = 0; slot < 6; ++slot)
      if (around[std::size_t(slot)] == b) seaSideMasks[std::size_t(a)] |= std::uint8_t(1u << slot);
    // The two ends see the side in different slots, so each is searched: a side in slot 3 of one
    // cell sets 8 there, and 1 in the other cell where it is slot 0.
    const auto& back = NeighborIndices(b);
    for (int slot = 0; slot < 6; ++slot)
      if (back[std::size_t(slot)] == a) seaSideMasks[std::size_t(b)] |= std::uint8_t(1u << slot);
  }
  seaSideMasksAdded = hexConnectionsAdded;
  seaSideMasksSize = _HexConnections.size();
}

std::uint8_t HexGrid::SeaSideMask(int index) const {
  if (index < 0 || index >= hexCount()) return 0;
  RefreshSeaSideMasks();
  return seaSideMasks[std::size_t(index)];
}

// Combines the neighbour table, the sea-side mask and the terrain of the neighbours. If only E
// (slot 1) and W (slot 4) are open, the mask is 2 + 16 = 18.
std::uint8_t HexGrid::LandNeighborMask(int index) const {
  if (index < 0 || index >= hexCount()) return 0;
  const auto& around = NeighborIndices(index);
  std::uint8_t sea = SeaSideMask(index);
  std::uint8_t mask = 0;
  for (int slot = 0; slot < 6; ++slot) {
    int n = around[std::size_t(slot)];
    // Hidden is read live: set-up code marks cells after the grid is built.
    if (n < 0 || (sea >> slot & 1u) || _Cells[std::size_t(n)]->HasTerrain(TerrainType::Hidden)) continue;
    mask |= std::uint8_t(1u << slot);
  }
  return mask;
}

int HexGrid::HexCellViewsCount() const {
  int views = 0;
  for (const auto& cell : _Cells)
    if (cell && cell->HasView()) ++views;
  return views;
}

std::shared_ptr<HexCell> HexGrid::Random() const {
  if (_Cells.empty()) return nullptr;
  return _Cells[std::size_t(RandomSource::Range(0, hexCount()))];
}

std::vector<TerrainType> HexGrid::GetTerrain(int hex) const {
  return HexTerrain::GetTerrain(CellWithNumber(hex), false);
}

// For example, 2516 gives 16, 345 gives 45, 45 gives 5 and 7 gives 0.
int HexGrid::ColumnFromHex(int hexNumber) {
  // The number less its leading decimal characters (one below 1000, two from 1000 on) with the
  // rest turned to zeros. A negative number keeps only its minus sign, which reads as 0.
  if (hexNumber < 0) return hexNumber;
  if (hexNumber < 10) return 0;
  if (hexNumber < 100) return hexNumber % 10;
  if (hexNumber < 1000) return hexNumber % 100;
  // Widens the tail until two leading digits remain: for 12345 it grows to 1000 and the column is
  // 345.
  int tail = 100;
  while (hexNumber / tail >= 100) tail *= 10;
  return hexNumber % tail;
}

// From 100 on, row * 100 + column gives the number back: 2516 is row 25, column 16. Below 100 it
// does not, as 45 has row 0 and column 5.
int HexGrid::RowFromHex(int hexNumber) { return (hexNumber - ColumnFromHex(hexNumber)) / 100; }

const HexGrid::Around& HexGrid::FillListsOf(int index) const {
  static const Around none;
  // The shared empty entry has both stamps at 0, so GroupsOf takes its empty groups as filled and
  // returns them.
  if (index < 0 || index >= hexCount()) return none;
  // This comes first because it may rebuild the number table and move tableNumbersVersion, which
  // the next test compares.
  RefreshSeaSideMasks();
  if (aroundNumbers != tableNumbersVersion || aroundTerrain != HexCell::TerrainVersion() ||
      aroundConnections != hexConnectionsAdded || aroundConnectionsSize != _HexConnections.size() ||
      around.size() != _Cells.size()) {
    // Raising the stamp outdates the lists of all cells at once; each is refilled when next asked
    // for. A new entry has stamp 0, which is below any value used here.
    ++aroundStamp;
    aroundNumbers = tableNumbersVersion;
    aroundTerrain = HexCell::TerrainVersion();
    aroundConnections = hexConnectionsAdded;
    aroundConnectionsSize = _HexConnections.size();
    if (around.size() != _Cells.size()) around.assign(_Cells.size(), Around());
    aroundCells = around.size();
  }
  Around& lists = around[std::size_t(index)];
  if (lists.stamp == aroundStamp) return lists;
  // The number list keeps its room from one fill to the next.
  lists.landNumbers.clear();
  lists.landNumbers.reserve(6);
  lists.allCells = CellsAround();
  lists.landCells = CellsAround();
  const auto& slots = NeighborIndices(index);
  std::uint8_t mask = LandNeighborMask(index);
  for (int slot = 0; slot < 6; ++slot) {
    int n = slots[std::size_t(slot)];
    if (n < 0) continue;
    HexCell* cell = _Cells[std::size_t(n)].get();
    lists.allCells.cells[std::size_t(lists.allCells.count++)] = cell;
    if (mask >> slot & 1u) {
      lists.landNumbers.push_back(cell->hexNumber);
      lists.landCells.cells[std::size_t(lists.landCells.count++)] = cell;
    }
  }
  // Refilling leaves groupsStamp behind, and that mismatch is how the groups of shared cells are
  // known to be stale.
  lists.stamp = aroundStamp;
  return lists;
}

const HexGrid::Around& HexGrid::FillGroupsOf(int index) const {
  const Around& kept = ListsOf(index);
  // When ListsOf returned the shared empty entry, there is no entry of the cell's own to fill.
  if (index < 0 || std::size_t(index) >= around.size() || &kept != &around[std::size_t(index)]) return kept;
  Around& lists = around[std::size_t(index)];
  if (lists.groupsStamp == lists.stamp) return lists;
  // The shared cells of the cell pointers, found through the neighbour indices in the same order.
  std::vector<std::shared_ptr<HexCell>> all, land;
  const auto& slots = NeighborIndices(index);
  std::uint8_t mask = LandNeighborMask(index);
  for (int slot = 0; slot < 6; ++slot) {
    int n = slots[std::size_t(slot)];
    if (n < 0) continue;
    all.push_back(_Cells[std::size_t(n)]);
    if (mask >> slot & 1u) land.push_back(_Cells[std::size_t(n)]);
  }
  lists.all = HexCellGroup(std::move(all));
  lists.land = HexCellGroup(std::move(land));
  lists.groupsStamp = lists.stamp;
  return lists;
}

HexesAround HexGrid::NumbersOf(const CellsAround& cells) {
  HexesAround numbers;
  for (const HexCell* cell : cells) numbers.push_back(cell->hexNumber);
  return numbers;
}

void HexGrid::AddHexConnection(int hexNumber1, int hexNumber2, HexSideType type) {
  _HexConnections[{std::min(hexNumber1, hexNumber2), std::max(hexNumber1, hexNumber2)}] |= type;
  // Counted even when the pair already existed: adding a flag changes no size, and the masks and
  // neighbour lists would otherwise look current.
  ++hexConnectionsAdded;
  // A river or a pass laid after costs were asked changes them.
  landMoveCostCache.clear();
}

void HexGrid::AddGameHexConnection(int hexNumber1, int hexNumber2, HexSideType type) {
  std::pair<int, int> pair{std::min(hexNumber1, hexNumber2), std::max(hexNumber1, hexNumber2)};
  // Saved before the side changes, and only the first time. If the map has a river and the game
  // adds a bridge, then a pass, the saved value stays the river, which InitData restores.
  if (!gameHexConnections.contains(pair)) gameHexConnections[pair] = GetHexConnection(pair.first, pair.second);
  AddHexConnection(pair.first, pair.second, type);
}

HexSideType HexGrid::GetHexConnection(int hexNumber1, int hexNumber2) const {
  auto found = _HexConnections.find({std::min(hexNumber1, hexNumber2), std::max(hexNumber1, hexNumber2)});
  return found == _HexConnections.end() ? HexSideType::None : found->second;
}

bool HexGrid::IsHexConnection(int hexNumber1, int hexNumber2, HexSideType type) const {
  HexSideType features = GetHexConnection(hexNumber1, hexNumber2);
  // A side without features answers false, even when asked about None.
  return features != HexSideType::None && HasAllFlags(features, type);
}

bool HexGrid::IsHexOnMap(int hexNumber) const {
  if (IsHexOffMap_EW(hexNumber) || IsHexOffMap_NS(hexNumber)) return false;
  const HexCell* cell = CellWithNumber(hexNumber);
  return cell && !cell->HasTerrain(TerrainType::Hidden);
}

// The valid columns start at that of hexOffset: with offset 1001 and width 30 they are 1 to 30.
// Rows are tested likewise, from row 10 on for that offset.
bool HexGrid::IsHexOffMap_EW(int hexNumber) const {
  int column = ColumnFromHex(hexNumber);
  return column < FirstColumn() || column >= FirstColumn() + numberOfHexesInWidth;
}

bool HexGrid::IsHexOffMap_NS(int hexNumber) const {
  int row = RowFromHex(hexNumber);
  return row < FirstRow() || row >= FirstRow() + numberOfHexesInHeight;
}

// Rows and columns are averaged apart, so the result need not be one of the hexes given, nor lie
// on the map. For 2410 and 2511 the means 24.5 and 10.5 both round to even, giving 2410.
int HexGrid::BaryCenterHex(const std::vector<int>& hexes) const {
  if (hexes.empty()) return outOfMapMinimalHex;
  double rows = 0;
  double columns = 0;
  for (int hex : hexes) {
    rows += RowFromHex(hex);
    columns += ColumnFromHex(hex);
  }
  double count = double(hexes.size());
  // Halves go to the even neighbour under the default rounding mode.
  return int(std::nearbyint(rows / count)) * 100 + int(std::nearbyint(columns / count));
}

// Pure arithmetic with no map test. Rows are staggered, so diagonal steps depend on the row's
// parity: from 2516 (odd row) SW is 2617 and NE is 2416; from 2416 (even row) SW is 2516 and NE is
// 2315.
int HexGrid::DestinationHexMovingFrom(DirectionType direction, int startHex) {
  int t = startHex + (RowFromHex(startHex) % 2 == 0 ? 100 : 101);
  switch (direction) {
    case DirectionType::E:
      return startHex - 1;
    case DirectionType::W:
      return startHex + 1;
    case DirectionType::SW:
      return t;
    case DirectionType::SE:
      return t - 1;
    case DirectionType::NW:
      return t - 200;
    case DirectionType::NE:
      return t - 201;
    default:
      return 0;
  }
}

int HexGrid::DestinationHexMovingFromByAir(DirectionType direction, const GameEntity& force, bool byAir) const {
  int from = force.hexNumber();
  int next = DestinationHexMovingFrom(direction, from);
  // The computed number counts only if the cell links confirm it, which rules out steps past the
  // edge and, for land moves, Hidden cells and AllSea sides.
  for (const HexCell* cell : byAir ? AdjacentCells(from) : AdjacentLandCells(from))
    if (cell->hexNumber == next) return next;
  return from;
}

// Walks the line until it meets the end hex: E from 2516 reaches 2513 on the third step. A start
// equal to the end gives false, because the first step already moves away.
bool HexGrid::IsThisPerfectDirectionBetweenHexAndHex(DirectionType direction, int startHex, int endHex) const {
  if (!IsSteppingDirection(direction)) return false;
  int rowDistance = std::abs(RowFromHex(startHex) - RowFromHex(endHex));
  int columnDistance = std::abs(ColumnFromHex(startHex) - ColumnFromHex(endHex));
  int hex = startHex;
  for (int step = 0; step < kMaxDirectionSteps; ++step) {
    hex = DestinationHexMovingFrom(direction, hex);
    if (hex == endHex) return true;
    // Once the walk is farther from the end than the start was, in rows or in columns, it has
    // missed the hex or is heading the wrong way.
    if (std::abs(RowFromHex(hex) - RowFromHex(endHex)) > rowDistance ||
        std::abs(ColumnFromHex(hex) - ColumnFromHex(endHex)) > columnDistance)
      return false;
  }
  return false;
}

std::vector<int> HexGrid::HexesFromHexDirectionNumberOfHex(int startHex, DirectionType direction, int nbHex,
                                                           bool mayGoOffMap) const {
  std::vector<int> hexes;
  int hex = startHex;
  for (int i = 0; i < nbHex; ++i) {
    hex = DestinationHexMovingFrom(direction, hex);
    // The line ends at the first hex off the map, so it may be shorter than nbHex; hexes beyond a
    // gap are not picked up. The start hex is not in the list.
    if (!mayGoOffMap && !IsHexOnMap(hex)) break;
    hexes.push_back(hex);
  }
  return hexes;
}

int HexGrid::HexFromHexDirectionDistance(int startHex, DirectionType direction, int distance, bool mayGoOffMap) const {
  if (direction == DirectionType::Random) {
    static constexpr DirectionType kByRoll[] = {DirectionType::E, DirectionType::NE, DirectionType::NW,
                                                DirectionType::W, DirectionType::SW, DirectionType::SE};
    // Rolled once, so the whole distance runs in one direction. The table has six entries, so the
    // roll must be from 1 to 6.
    direction = kByRoll[DiceUtil::DX(6) - 1];
  }
  auto hexes = HexesFromHexDirectionNumberOfHex(startHex, direction, distance, mayGoOffMap);
  // A line cut short by the map edge ends at its last hex on the map; if the first step already
  // fails, the start is returned.
  return hexes.empty() ? startHex : hexes.back();
}

std::vector<int> HexGrid::ParallepipedRectangle(int startHex, DirectionType direction1, DirectionType direction2,
                                                int nbHex1, int nbHex2) const {
  // With nbHex1 at 0 not even the start hex is returned, whatever nbHex2 is.
  if (nbHex1 == 0) return {};
  std::vector<int> line = HexesFromHexDirectionNumberOfHex(startHex, direction1, nbHex1, false);
  line.push_back(startHex);
  // A copy, because the loop walks line while hexes grows.
  std::vector<int> hexes = line;
  if (nbHex2 != 0) {
    for (int hex : line) {
      // Each hex of the first line, the start included, sends out its own line. With 2 and 3 steps
      // and no map edge in the way, that is 3 + 3 * 3 = 12 hexes. Repeats are not removed.
      auto more = HexesFromHexDirectionNumberOfHex(hex, direction2, nbHex2, false);
      hexes.insert(hexes.end(), more.begin(), more.end());
    }
  }
  return hexes;
}

std::vector<int> HexGrid::Rectangle(int bottomLeftHex, int width, int height) const {
  std::vector<int> hexes;
  if (width == 0) return hexes;
  for (int i = 0; i < height; ++i) {
    // Taking 100 off goes up one row in the same column. That first hex is added without a map
    // test; the hexes east of it are tested.
    int hex = bottomLeftHex - 100 * i;
    hexes.push_back(hex);
    // The row holds width steps besides its first hex, so width + 1 hexes: 2516 with width 2 and
    // height 2 gives 2516, 2515, 2514, 2416, 2415, 2414.
    auto row = HexesFromHexDirectionNumberOfHex(hex, DirectionType::E, width, false);
    hexes.insert(hexes.end(), row.begin(), row.end());
  }
  return hexes;
}
