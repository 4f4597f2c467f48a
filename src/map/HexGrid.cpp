// The hex grid's construction, hex-number arithmetic, adjacency, hex sides and on-map tests.
#include "map/HexGrid.h"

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
// Every step of a direction moves a row or a column, so a real line ends long before this.
constexpr int kMaxDirectionSteps = 10'000;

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

void HexGrid::InitGrid() {
  _HexConnections.clear();
  _Cells.clear();
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  if (width <= 0 || height <= 0) return;
  if (static_cast<long long>(width) * height > kMaxCells) {
    LogUtil::LogMessage("HexGrid: " + std::to_string(width) + " x " + std::to_string(height) +
                            " cells is beyond any map; no cells built",
                        engine::LogType::Error);
    return;
  }
  _Cells.resize(std::size_t(width) * std::size_t(height));
  for (int z = 0; z < height; ++z) {
    for (int x = 0; x < width; ++x) {
      auto cell = CreateCell(x, z, z * width + x);
      if (x != 0) continue;
      bool shortRow = (rowDifference == HexGridRowDifference::OneMoreHexOnEvenRow && z % 2 == 0) ||
                      (rowDifference == HexGridRowDifference::OneMoreHexOnOddRow && z % 2 == 1);
      if (shortRow) cell->AddTerrain(TerrainType::Hidden);
    }
  }
}

std::shared_ptr<HexCell> HexGrid::CreateCell(int x, int z, int i) {
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  auto cell = std::make_shared<HexCell>((height - 1 - z) * 100 + (width - 1) + hexOffset - x);
  cell->SetPosition(x, z);
  if (i >= 0 && i < hexCount()) _Cells[std::size_t(i)] = cell;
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
      if (evenRow && z >= 2) {
        link(HexDirection::NE, x, z - 1);
        if (x + 1 < width) link(HexDirection::NW, x + 1, z - 1);
      } else if (!evenRow) {
        if (x >= 1) link(HexDirection::NE, x - 1, z - 1);
        link(HexDirection::NW, x, z - 1);
      }
      break;
    case HexGridTopology::PeakNS_OddRowToTheRight:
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
  return index < _Cells.size() ? _Cells[index] : nullptr;
}

void HexGrid::InitData() {
  _ControlledHexes.clear();
  _LimitedSupplySources.clear();
  _TokenUnits.clear();
  landMoveCostCache.clear();
  landMoveCostCacheConditions.reset();
}

void HexGrid::MatchLandMoveCostCache(bool frozen, bool flood) {
  std::pair<bool, bool> conditions{frozen, flood};
  if (landMoveCostCacheConditions == conditions) return;
  landMoveCostCache.clear();
  landMoveCostCacheConditions = conditions;
}

std::shared_ptr<HexCell> HexGrid::Item(int index) const {
  if (index < 0 || index >= hexCount()) return nullptr;
  return _Cells[std::size_t(index)];
}

std::shared_ptr<HexCell> HexGrid::HexWithNumber(int hexNumber) const {
  // The array is regular, so a number's place follows from it: its offset from hexOffset is
  // (rows from the first row) * 100 + (columns from the first column). That decomposition is
  // unique while rows are at most 100 hexes wide; wider arrays repeat numbers and are searched.
  int width = numberOfHexesInWidth;
  int height = numberOfHexesInHeight;
  if (width > 0 && width <= 100 && !_Cells.empty()) {
    long long offset = static_cast<long long>(hexNumber) - hexOffset;
    if (offset < 0) return nullptr;
    long long rows = offset / 100;
    long long columns = offset % 100;
    if (rows >= height || columns >= width) return nullptr;
    auto cell = CellAt(int(width - 1 - columns), int(height - 1 - rows));
    if (cell && cell->hexNumber == hexNumber) return cell;
  }
  for (auto it = _Cells.rbegin(); it != _Cells.rend(); ++it)
    if (*it && (*it)->hexNumber == hexNumber) return *it;
  return nullptr;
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
  return HexTerrain::GetTerrain(HexWithNumber(hex).get(), false);
}

int HexGrid::ColumnFromHex(int hexNumber) {
  // The number less its leading decimal characters (one below 1000, two from 1000 on) with the
  // rest turned to zeros. A negative number keeps only its minus sign, which reads as 0.
  if (hexNumber < 0) return hexNumber;
  if (hexNumber < 10) return 0;
  if (hexNumber < 100) return hexNumber % 10;
  if (hexNumber < 1000) return hexNumber % 100;
  int tail = 100;
  while (hexNumber / tail >= 100) tail *= 10;
  return hexNumber % tail;
}

int HexGrid::RowFromHex(int hexNumber) { return (hexNumber - ColumnFromHex(hexNumber)) / 100; }

HexCellGroup HexGrid::AdjacentHexes(int hexNumber) const {
  std::vector<std::shared_ptr<HexCell>> neighbors;
  auto cell = HexWithNumber(hexNumber);
  if (!cell) return neighbors;
  neighbors.reserve(6);
  for (int slot = 0; slot < cell->neighborCount(); ++slot)
    if (auto neighbor = cell->GetNeighbor(slot)) neighbors.push_back(std::move(neighbor));
  return neighbors;
}

HexCellGroup HexGrid::AdjacentLandHexes(int hexNumber) const {
  std::vector<std::shared_ptr<HexCell>> neighbors;
  auto cell = HexWithNumber(hexNumber);
  if (!cell) return neighbors;
  neighbors.reserve(6);
  for (int slot = 0; slot < cell->neighborCount(); ++slot) {
    auto neighbor = cell->GetNeighbor(slot);
    if (!neighbor || neighbor->HasTerrain(TerrainType::Hidden)) continue;
    if (IsHexConnection(hexNumber, neighbor->hexNumber, HexSideType::AllSea)) continue;
    neighbors.push_back(std::move(neighbor));
  }
  return neighbors;
}

std::vector<int> HexGrid::AdjacentLandHexesAsInt(int hexNumber) const {
  return AdjacentLandHexes(hexNumber).GetHexNumbers();
}

void HexGrid::AddHexConnection(int hexNumber1, int hexNumber2, HexSideType type) {
  _HexConnections[{std::min(hexNumber1, hexNumber2), std::max(hexNumber1, hexNumber2)}] |= type;
}

HexSideType HexGrid::GetHexConnection(int hexNumber1, int hexNumber2) const {
  auto found = _HexConnections.find({std::min(hexNumber1, hexNumber2), std::max(hexNumber1, hexNumber2)});
  return found == _HexConnections.end() ? HexSideType::None : found->second;
}

bool HexGrid::IsHexConnection(int hexNumber1, int hexNumber2, HexSideType type) const {
  HexSideType features = GetHexConnection(hexNumber1, hexNumber2);
  return features != HexSideType::None && HasAllFlags(features, type);
}

bool HexGrid::IsHexOnMap(int hexNumber) const {
  if (IsHexOffMap_EW(hexNumber) || IsHexOffMap_NS(hexNumber)) return false;
  auto cell = HexWithNumber(hexNumber);
  return cell && !cell->HasTerrain(TerrainType::Hidden);
}

bool HexGrid::IsHexOffMap_EW(int hexNumber) const {
  int column = ColumnFromHex(hexNumber);
  return column < FirstColumn() || column >= FirstColumn() + numberOfHexesInWidth;
}

bool HexGrid::IsHexOffMap_NS(int hexNumber) const {
  int row = RowFromHex(hexNumber);
  return row < FirstRow() || row >= FirstRow() + numberOfHexesInHeight;
}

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
  HexCellGroup neighbors = byAir ? AdjacentHexes(from) : AdjacentLandHexes(from);
  for (const auto& cell : neighbors)
    if (cell->hexNumber == next) return next;
  return from;
}

bool HexGrid::IsThisPerfectDirectionBetweenHexAndHex(DirectionType direction, int startHex, int endHex) const {
  if (!IsSteppingDirection(direction)) return false;
  int rowDistance = std::abs(RowFromHex(startHex) - RowFromHex(endHex));
  int columnDistance = std::abs(ColumnFromHex(startHex) - ColumnFromHex(endHex));
  int hex = startHex;
  for (int step = 0; step < kMaxDirectionSteps; ++step) {
    hex = DestinationHexMovingFrom(direction, hex);
    if (hex == endHex) return true;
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
    if (!mayGoOffMap && !IsHexOnMap(hex)) break;
    hexes.push_back(hex);
  }
  return hexes;
}

int HexGrid::HexFromHexDirectionDistance(int startHex, DirectionType direction, int distance, bool mayGoOffMap) const {
  if (direction == DirectionType::Random) {
    static constexpr DirectionType kByRoll[] = {DirectionType::E, DirectionType::NE, DirectionType::NW,
                                                DirectionType::W, DirectionType::SW, DirectionType::SE};
    direction = kByRoll[DiceUtil::DX(6) - 1];
  }
  auto hexes = HexesFromHexDirectionNumberOfHex(startHex, direction, distance, mayGoOffMap);
  return hexes.empty() ? startHex : hexes.back();
}

std::vector<int> HexGrid::ParallepipedRectangle(int startHex, DirectionType direction1, DirectionType direction2,
                                                int nbHex1, int nbHex2) const {
  if (nbHex1 == 0) return {};
  std::vector<int> line = HexesFromHexDirectionNumberOfHex(startHex, direction1, nbHex1, false);
  line.push_back(startHex);
  std::vector<int> hexes = line;
  if (nbHex2 != 0) {
    for (int hex : line) {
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
    int hex = bottomLeftHex - 100 * i;
    hexes.push_back(hex);
    auto row = HexesFromHexDirectionNumberOfHex(hex, DirectionType::E, width, false);
    hexes.insert(hexes.end(), row.begin(), row.end());
  }
  return hexes;
}
