// The map model of one game: the cell array, hex numbers, adjacency, hex sides and grid geometry.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "infra/MathUtil.h"
#include "infra/Vector.h"
#include "map/HexCell.h"
#include "map/HexCellGroup.h"
#include "map/HexConnection.h"
#include "map/HexGridTypes.h"
#include "map/HexTerrain.h"

class GameEntity;
class LandUnitGroup;

struct HexPairHash {
  std::size_t operator()(const std::pair<int, int>& pair) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t(std::uint32_t(pair.first)) << 32) | std::uint32_t(pair.second));
  }
};

// A hex number is row * 100 + column. Each built-in map is a subclass whose construction sets the
// grid parameters, calls InitGrid and lays the map data down.
class HexGrid {
 public:
  static constexpr std::string_view HEXGRID_RECAPTURED = "*";
  static constexpr std::string_view HEXGRID_INITALCONTROL = "**";
  static constexpr std::string_view HEXGRID_DISTANCEIFNOTFOUND = "50";

  virtual ~HexGrid() = default;

  // The built-in map of that type; null for a type that has no map.
  static std::shared_ptr<HexGrid> BuildMap(MapType type);

  // Builds the side table and the cells from the grid parameters; called once per map.
  void InitGrid();
  // Makes, stores and wires the cell at array position (x, z), index i.
  std::shared_ptr<HexCell> CreateCell(int x, int z, int i);
  // Empties the play-time tables, so that a grid reused for another game starts clean.
  void InitData();

  int hexCount() const { return int(_Cells.size()); }
  // The cell at an array index; null outside the array.
  std::shared_ptr<HexCell> Item(int index) const;
  // The cell with that number (Hidden ones included); null when there is none.
  std::shared_ptr<HexCell> HexWithNumber(int hexNumber) const;
  // How many cells already have their drawn counterpart.
  int HexCellViewsCount() const;
  // A cell drawn uniformly from the array; null without cells.
  std::shared_ptr<HexCell> Random() const;
  std::vector<TerrainType> GetTerrain(int hex) const;
  // Nothing arrives at random on these maps.
  virtual int NewForceRandomArrivalHex(const GameEntity&) { return 0; }

  // Hex numbers. A number below 100, and any negative number, has row 0: it lies off every map.
  static int ColumnFromHex(int hexNumber);
  static int RowFromHex(int hexNumber);
  static int HexNumberFromAbsoluteRowAbsoluteColumn(int row, int column) { return column + row * 100; }
  int HexNumberFromRelativeRowRelativeColumn(int row, int column) const { return column + row * 100 + hexOffset; }

  // The existing neighbours in slot order NE, E, SE, SW, W, NW, Hidden ones included.
  HexCellGroup AdjacentHexes(int hexNumber) const;
  // The same without Hidden cells and without neighbours across an AllSea side.
  HexCellGroup AdjacentLandHexes(int hexNumber) const;
  std::vector<int> AdjacentLandHexesAsInt(int hexNumber) const;

  // Records a side feature; flags already on the side are kept. The hexes need not be neighbours.
  void AddHexConnection(int hexNumber1, int hexNumber2, HexSideType type);
  // The features of the side between two hexes, in either order; None when it has none.
  HexSideType GetHexConnection(int hexNumber1, int hexNumber2) const;
  // The side carries every bit of type.
  bool IsHexConnection(int hexNumber1, int hexNumber2, HexSideType type) const;

  // Inside the array's rows and columns, with a cell that is not Hidden.
  bool IsHexOnMap(int hexNumber) const;
  bool IsHexOffMap_EW(int hexNumber) const;
  bool IsHexOffMap_NS(int hexNumber) const;

  // The hex at the mean row and mean column, halves to even; outOfMapMinimalHex for no hexes.
  int BaryCenterHex(const std::vector<int>& hexes) const;

  // Stepping on hex numbers by DirectionType, in a convention of their own: rows grow toward
  // SW and SE, columns toward W.
  static int DestinationHexMovingFrom(DirectionType direction, int startHex);
  // The next hex from the entity's hex when it is among its neighbours (any, or land ones);
  // otherwise the entity's own hex.
  int DestinationHexMovingFromByAir(DirectionType direction, const GameEntity& force, bool byAir) const;
  bool IsThisPerfectDirectionBetweenHexAndHex(DirectionType direction, int startHex, int endHex) const;
  std::vector<int> HexesFromHexDirectionNumberOfHex(int startHex, DirectionType direction, int nbHex,
                                                    bool mayGoOffMap) const;
  // Random is replaced by a die roll first.
  int HexFromHexDirectionDistance(int startHex, DirectionType direction, int distance, bool mayGoOffMap) const;
  std::vector<int> ParallepipedRectangle(int startHex, DirectionType direction1, DirectionType direction2, int nbHex1,
                                         int nbHex2) const;
  std::vector<int> Rectangle(int bottomLeftHex, int width, int height) const;

  // Geometry. Hexes stand point north and south; the centre-point frame starts at the north-east
  // corner hex and grows westward (x) and southward (y). The map view draws a hex at the negative
  // of its centre point.
  static float HexWidth() { return 17.320507f; }
  static float HexHeight() { return 20.0f; }
  // The distance between the centres of two rows.
  static float HexAverageHeight() { return 14.999999f; }
  static float Margin() { return 0.0f; }
  static Vector2 EndPoint() { return {0, 0}; }
  int RowRelativeStartingFromEndPoint(int hexNumber) const;
  int ColumnRelativeStartingFromEndPoint(int hexNumber) const;
  Vector2 CenterPointFromHex(int hexNumber) const;
  Vector2 CenterPointFromHexNumber(int hexNumber) const { return CenterPointFromHex(hexNumber); }
  Vector2 NPointFromHexNumber(int hexNumber) const;
  Vector2 SPointFromHexNumber(int hexNumber) const;
  Vector2 NWPointFromHexNumber(int hexNumber) const;
  Vector2 NEPointFromHexNumber(int hexNumber) const;
  Vector2 SWPointFromHexNumber(int hexNumber) const;
  Vector2 SEPointFromHexNumber(int hexNumber) const;
  Vector2 OriginRectnaglePointFromHexNumber(int hexNumber) const;
  float InclinaisonAngle(int hexNumber1, int hexNumber2) const;
  DirectionType DirectionFromAnd(int hexNumber1, int hexNumber2) const;
  // The corner of the map plane half a hex beyond the south-west corner hex.
  Vector2 StartPoint() const;
  // The hex whose outline holds a point of the map plane; it may have no cell, which the caller tests.
  int HexNumberFromPoint(const Vector2& point) const;
  int HexNumberFromPoint(const Vector3& point) const { return HexNumberFromPoint(Vector2(point.x, point.z)); }

  // The move-cost cache holds costs computed under these frozen and flood conditions; a cost
  // asked under other conditions empties it first.
  void MatchLandMoveCostCache(bool frozen, bool flood);

  MapType mapType = MapType::Undefined;
  MapCameraProfilType mapCameraProfilType = MapCameraProfilType::None;
  // Hex number of the first column of the first row.
  int hexOffset = 0;
  HexOffsetType hexOffsetType = HexOffsetType::BottomLeft;
  HexGridTopology topology = HexGridTopology::PeakNS_OddRowToTheLeft;
  HexGridRowDifference rowDifference = HexGridRowDifference::Same;
  TerrainType defaultTerrain = TerrainType::Clear;
  int numberOfHexesInWidth = 0;
  int numberOfHexesInHeight = 0;
  // The hex number that stands for no hex.
  int outOfMapMinimalHex = -1;

  // Side features keyed by the side's two hex numbers, lower first, in the order laid down.
  tsl::ordered_map<std::pair<int, int>, HexSideType, HexPairHash> _HexConnections;
  // City hex to control entry.
  std::map<int, std::string> _ControlledHexes;
  // Limited supply source key to capacity.
  std::map<std::string, int> _LimitedSupplySources;
  // Hex to the token units standing there.
  std::map<int, std::shared_ptr<LandUnitGroup>> _TokenUnits;

  std::string assetBundleName;
  Vector2 ratioZoomMin_X{1, 1};
  Vector2 ratioZoomMax_X{1, 1};
  Vector2 ratioZoomMin_Z{1, 1};
  Vector2 ratioZoomMax_Z{1, 1};
  Vector3 mapOverlayLocalPosition{-20, 0, -15};
  Vector3 mapOverlayLocalScale{18.4f, 18.4f, 1};
  float mapOverlayMargin_Width = 1.02f;
  float mapOverlayMargin_Height = 1.02f;
  bool displayPortBoxes = false;
  bool displayProductionCities = false;
  std::string mapOverlaySpriteName_Map;

  // Land move cost of a hex pair (start, dest).
  std::map<std::pair<int, int>, int> landMoveCostCache;

 private:
  int FirstRow() const { return RowFromHex(hexOffset); }
  int FirstColumn() const { return ColumnFromHex(hexOffset); }
  std::shared_ptr<HexCell> CellAt(int x, int z) const;
  // Half a hex east (+0.5), west (-0.5) or not shifted, for the row e counted from the south.
  float RowEastShift(long long e) const;

  std::vector<std::shared_ptr<HexCell>> _Cells;
  // The frozen and flood conditions of the costs in landMoveCostCache.
  std::optional<std::pair<bool, bool>> landMoveCostCacheConditions;
};
