// The map model of one game: the cell array, hex numbers, adjacency, hex sides and grid geometry.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "infra/Color.h"
#include "infra/MathUtil.h"
#include "infra/NSRange.h"
#include "infra/Vector.h"
#include "map/HexCell.h"
#include "map/HexCellGroup.h"
#include "map/HexConnection.h"
#include "map/HexGridTypes.h"
#include "map/HexPairHash.h"
#include "map/HexTerrain.h"
#include "map/HexesAround.h"
#include "state/NationType.h"
#include "state/SideType.h"

class GameEntity;
class LandForce;
class LandSearchMemo;
class LandUnit;
class ForcedMarchingMoveOption;
class LandUnitGroup;
class MoveOption;
class Nation;
class Port;
class Scenario;
class SeaArea;

class HexGrid;

// Land move costs of hex pairs (start, dest), read like a map keyed by the pair. A pair of
// neighbours, the only pairs a move asks, has a slot in a flat table per start cell; any other
// pair goes to a small map. The grid that owns it resolves a pair to its slot.
class LandMoveCostCache {
 public:
  explicit LandMoveCostCache(const HexGrid& grid) : grid_(&grid) {}
  LandMoveCostCache(const LandMoveCostCache&) = delete;
  LandMoveCostCache& operator=(const LandMoveCostCache&) = delete;

  // The cost stored for the pair, or null.
  const int* Find(int start, int dest) const;
  int& operator[](const std::pair<int, int>& pair);
  std::size_t size() const { return known_ + others_.size(); }
  bool empty() const { return size() == 0; }
  void clear();

 private:
  static constexpr int kUnknown = INT_MIN;
  // The flat slot of the pair, or -1 when the two are not neighbours on the grid.
  int SlotOf(int start, int dest) const;

  const HexGrid* grid_;
  std::vector<int> costs_;
  std::size_t known_ = 0;
  std::map<std::pair<int, int>, int> others_;
};

// A hex number is row * 100 + column. Each built-in map is a subclass whose construction sets the
// grid parameters, calls InitGrid and lays the map data down.
// The members that walk the forces or units on the map are defined above them, in the layer they
// need: the land searches and retreat (forces/HexGridReachability.cpp), supply depots
// (forces/HexGridSupply.cpp), control taken by forces, besieged cities and neutral garrisons
// (forces/MapForces.cpp), token units (units/HexGridTokenUnits.cpp).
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
  // The same cell, observed, for a caller that only reads it.
  const HexCell* CellAt(int index) const {
    return index < 0 || std::size_t(index) >= _Cells.size() ? nullptr : _Cells[std::size_t(index)].get();
  }
  // The cell with that number (Hidden ones included); null when there is none.
  // The grid's own pointer, valid while the grid keeps its cells.
  const std::shared_ptr<HexCell>& HexWithNumber(int hexNumber) const {
    int index = IndexOfHex(hexNumber);
    return index < 0 ? kNoCell : _Cells[std::size_t(index)];
  }
  // The array index of the cell with that number; -1 when there is none.
  int IndexOfHex(int hexNumber) const {
    // Asked for nearly every rule, so the table answers here while no cell has been renumbered
    // since it was filled; the rest goes to the full look-up.
    // A negative number turns into a size_t far past the table.
    if (neighborTableBuilt && tableNumbersVersion == HexCell::NumbersVersion() &&
        static_cast<std::size_t>(hexNumber) < indexByNumber.size())
      return indexByNumber[std::size_t(hexNumber)];
    return IndexOfHexByTable(hexNumber);
  }
  // The same cell as HexWithNumber, observed for callers that do not keep it.
  HexCell* CellWithNumber(int hexNumber) const {
    int index = IndexOfHex(hexNumber);
    return index < 0 ? nullptr : _Cells[std::size_t(index)].get();
  }
  // The array indices of the cell's neighbours in slot order NE ... NW, -1 where the map ends;
  // all -1 for an index outside the array.
  const std::array<int, 6>& NeighborIndices(int index) const;
  // Bit s is set where slot s leads to a neighbour a land move may reach: the neighbour exists,
  // is not Hidden, and the side between them is not AllSea.
  std::uint8_t LandNeighborMask(int index) const;
  // Bit s is set where the side in slot s is AllSea.
  std::uint8_t SeaSideMask(int index) const;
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

  // The existing neighbours in slot order NE, E, SE, SW, W, NW, Hidden ones included. The lists
  // are the grid's own, kept per cell until a cell is renumbered, a terrain or a side changes; a
  // caller that changes the map while it reads one takes a copy first.
  const HexCellGroup& AdjacentHexes(int hexNumber) const { return GroupsOf(IndexOfHex(hexNumber)).all; }
  // The same without Hidden cells and without neighbours across an AllSea side.
  const HexCellGroup& AdjacentLandHexes(int hexNumber) const { return GroupsOf(IndexOfHex(hexNumber)).land; }
  const std::vector<int>& AdjacentLandHexesAsInt(int hexNumber) const {
    return ListsOf(IndexOfHex(hexNumber)).landNumbers;
  }
  // The same neighbours observed, for callers that keep none of them: no list is built and no
  // cell is shared. Valid while the grid's cells stay as they are.
  struct CellsAround {
    std::array<HexCell*, 6> cells{};
    int count = 0;
    HexCell* const* begin() const { return cells.data(); }
    HexCell* const* end() const { return cells.data() + count; }
  };
  CellsAround AdjacentCells(int hexNumber) const { return ListsOf(IndexOfHex(hexNumber)).allCells; }
  CellsAround AdjacentLandCells(int hexNumber) const { return ListsOf(IndexOfHex(hexNumber)).landCells; }
  // The numbers of those neighbours, held in place.
  HexesAround AdjacentHexNumbers(int hexNumber) const { return NumbersOf(ListsOf(IndexOfHex(hexNumber)).allCells); }
  HexesAround AdjacentLandHexNumbers(int hexNumber) const {
    return NumbersOf(ListsOf(IndexOfHex(hexNumber)).landCells);
  }

  // Records a side feature; flags already on the side are kept. The hexes need not be neighbours.
  void AddHexConnection(int hexNumber1, int hexNumber2, HexSideType type);
  // The same for a side the scenario of the game lays over the map's own: the next game on this
  // map (InitData) finds the side as the map had it. A side laid again is still recorded once.
  void AddGameHexConnection(int hexNumber1, int hexNumber2, HexSideType type);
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

  // What a land move or a supply line meets on stepping out of a cell: the neighbours in slot
  // order that every force may enter as far as the map tells (on the map, not Hidden, not across
  // an AllSea side, owned by a nation in play), with the land move costs both ways and the owner
  // when it is neutral, for which the force's own rules decide.
  struct LandStep {
    int to = -1;
    int hex = 0;
    // The neighbour's slot, NE 0 ... NW 5.
    int slot = 0;
    // From the cell into the neighbour, and from the neighbour into the cell.
    int costInto = 1;
    int costFrom = 1;
    NationType neutralOwner = NationType::Undefined;
  };
  struct LandSteps {
    std::uint64_t stamp = 0;
    // The cell's own owner is neutral.
    bool neutralCell = false;
    // The map joins the cell to itself by an all-sea side: a force standing there moves nowhere.
    bool allSeaSelf = false;
    int count = 0;
    std::array<LandStep, 6> steps{};
    const LandStep* begin() const { return steps.data(); }
    const LandStep* end() const { return steps.data() + count; }
  };
  // Makes the steps current for the map, its owners and the scenario as they stand, in that
  // season: a search calls it once, then reads LandStepsOf for every cell it expands, the game not
  // changing meanwhile. Each cell's steps are worked out on first request and kept until then.
  void PrepareLandSteps(bool frozen, bool flood);
  // The steps of the cell at that array index; none outside the array.
  const LandSteps& LandStepsOf(int index) {
    if (index >= 0 && std::size_t(index) < landSteps.size() && landSteps[std::size_t(index)].stamp == landStepsStamp)
      return landSteps[std::size_t(index)];
    return FillLandSteps(index);
  }

  // The move-cost cache holds costs computed under these frozen and flood conditions; a cost
  // asked under other conditions empties it first.
  void MatchLandMoveCostCache(bool frozen, bool flood);

  // Every hex on the map (not Hidden), by row upward and column eastward; computed on the first
  // call and kept, so it reflects the Hidden flags as they stand then.
  const std::vector<int>& AllOnMapHexes();
  // The number of steps between two hexes through neighbours on the full grid, Hidden hexes
  // counted as steps.
  int AirDistance(int hexNumber1, int hexNumber2) const;
  // The on-map hexes whose air distance to hexNumber lies between the two bounds, both included,
  // in either order; by row upward and column eastward.
  std::vector<int> LandHexesWithinRange(int startRange, int endRange, int hexNumber) const;
  // Whether a retreating force may cross from fromHex (the force's own hex unless given) into hex:
  // not across a sea crossing or water.
  bool MayForceRetreatTo(const LandForce& force, int hex) const;
  virtual bool MayForceRetreatTo(int fromHex, int hex) const;

  // Distances and land reachability (HexGridReachability.cpp). A search asks the force's rules
  // about the hexes it walks through without moving the force: it changes nothing in the game.
  // Place names are looked up with GetHexFromName; an unknown name measures to hex -1.
  int AirDistance(int hexNumber1, std::string_view name2) const;
  int AirDistance(std::string_view name1, std::string_view name2) const;
  int AirDistance(std::string_view name1, int hexNumber2) const;
  // For each start hex, the land-move cost to the destination of the first path the search meets
  // (not always the cheapest: hexes are met by passes), or maxDistance when none was found below it.
  virtual tsl::ordered_map<int, int> LandDistance(const std::vector<int>& startHexes, int destinationHexNumber,
                                                  int maxDistance, LandForce* force);
  int LandDistance(int startHex, int destinationHex, int maxDistance, LandForce* force);
  // One option per hex the force can reach this phase, its own hex excluded, in the order hexes
  // were first entered.
  std::vector<std::shared_ptr<MoveOption>> ReachableHexesByLandMovement(LandForce& force, bool useForcedMarching,
                                                                        bool onlyOneHex,
                                                                        bool scenarioEndCleaning = true);
  // The forced-march paths ending at the destination, each with the extra points (0 to 3) it needs.
  std::vector<std::shared_ptr<ForcedMarchingMoveOption>> ForcedMarchingPaths(LandForce& force, int destinationHex,
                                                                             bool stopAtOrigin);
  std::vector<int> LandHexesWithMovementPoints(int /*hex*/, int /*range*/) const { return {}; }
  // The first hex, then the hexes under the points stepped westward from its centre by hex
  // widths while within the distance of the two centres, then the second hex; each once.
  std::vector<int> HexesByAirBetweenAnde(int hexNumber1, int hexNumber2) const;

  // Set-up operations of the map data; a hex number without a cell is ignored.
  // Adds the terrain to the cell, first removing the cell's terrain of the same category.
  void AddTerrain(TerrainType terrain, int hexNumber);
  void AddTerrain(const std::vector<TerrainType>& terrains, int hexNumber);
  void AddTerrain(TerrainType terrain, const std::vector<int>& hexNumbers);
  // Each terrain in turn on every hex.
  void AddTerrain(const std::vector<TerrainType>& terrains, const std::vector<int>& hexNumbers);
  void AddTerrain(const std::vector<TerrainType>& terrains, const NSRange& range);
  // The run's consecutive hexes; a run beyond the last column touches no cell there.
  void AddTerrainRow(TerrainType terrain, const NSRange& range);
  void AddTerrainRow(const std::vector<TerrainType>& terrains, const NSRange& range);
  // The name is a localisation key and the key scenario code finds the hex by; it replaces an
  // earlier name of the hex.
  void AddNameOnMap(int hex, std::string name);
  // Sets the production city of the hex bearing that name; nothing for a name not on the map.
  void AddProductionCity(std::string_view cityName, ProductionCityType type);
  // Every hex of the run goes into the area, a later area replacing an earlier one, and onto the
  // area's list, repeats included; the area gets its list even for an empty run.
  void AddHexesToArea(const NSRange& range, int area);
  // Sides named "a-b", in either order; a string without "-" is skipped.
  void AddHexConnections(const std::vector<std::string>& connections, HexSideType type);

  // Place names. The localised name of the hex; empty when it has none.
  std::string GetNameAtHex(int hex) const;
  // The first hex, in the order names were added, whose name key is exactly name; -1 when none.
  int GetHexFromName(std::string_view name) const;
  // The localised place name, else the scenario's at-sea text for its at-sea hex, else the number.
  std::string DisplayedLocation(int hex) const;

  // Map areas. A hex in no area lies in defaultMapArea.
  int GetMapArea(int hexNumber) const;
  // The area's hexes; a new empty list for an area that has none.
  std::vector<int> GetMapAreaHexes(int area);
  // The on-map hexes in no other area, fixed by the first call.
  std::vector<int> DefautMapAreaHexes();

  // Terrain and cities. The hex lists come in cell-array order: the north-east corner first, each
  // row westward, then the next row south.
  bool HexHasTerrain(int hex, TerrainType terrain) const;
  bool HasCity(int hex) const;
  bool HasMajorOrCapitalCity(int hex) const;
  std::vector<int> CityHexes() const;
  std::vector<int> MajorCityHexes() const;
  std::vector<int> PortHexes() const;
  // The cell's production city while the scenario counts it as active; None otherwise.
  ProductionCityType GetProductionCity(int hex) const;
  bool HasProductionCity(int hex) const { return GetProductionCity(hex) != ProductionCityType::None; }
  // Some sea area of the map has the hex on its coast.
  bool HasCoastalHex(int hex) const;
  // The hex's owner is neutral and its own troops (not only an expeditionary force) hold combat
  // steps there.
  bool HexContainsNeutralUnits(int hex) const;

  // Hex sides, in the order laid down.
  std::vector<HexConnection> GetHexConnections() const;
  // Some side of the hex carries a bridge.
  bool HasBridge(int hex) const;

  // Replacement points placed per hex this turn.
  int ReplacementsPerHex(int hex) const;
  void SetReplacementAtHex(int hex, int points);
  void ResetReplacementsPerHex() { replacementsPerHex.clear(); }

  // Token units: markers of units standing in a hex without a force.
  // The hex's group, or a new empty group that the grid does not keep.
  std::shared_ptr<LandUnitGroup> TokenUnitsAtHex(int hex) const;
  // Keeps each unit object once per hex; null is ignored.
  void AddTokenUnit(const std::shared_ptr<LandUnit>& unit, int hex);
  void AddTokenUnit(const std::shared_ptr<LandUnitGroup>& group, int hex);
  // Removes the last unit similar to the given one; an emptied group stays.
  void RemoveTokenUnit(const std::shared_ptr<LandUnit>& unit, int hex);
  std::shared_ptr<LandUnitGroup> AllTokenUnits() const;
  // The hexes whose first token unit is similar to unit.
  std::vector<int> TokneUnitHexes(const std::shared_ptr<LandUnit>& unit) const;
  void ResetTokenUnits() { _TokenUnits.clear(); }

  // The saved <HexGrid> element: the map type, the control entries, the limited supply sources and
  // one <TKU> per hex of the token-unit table (units/HexGridSaveElement.cpp). The map itself is
  // rebuilt from its type on loading and never written.
  std::string ToXML() const;

  // Limited supply sources: a hex supplying forces of one major power up to a capacity.
  // The power's NationType name followed by the hex number, e.g. "FR2516".
  static std::string LimitedSupplySourceKey(const Color& color, int hex);
  // Adds the capacity, a negative one counting as 0.
  void AddLimitedSupplySource(const std::string& key, int capacity);
  void AddLimitedSupplySource(const Color& color, int hex, int capacity);
  // Lowers the capacity, not below 0.
  void RemoveLimitedSupplySource(const Color& color, int hex, int capacity);
  void RemoveLimitedSupplySource(const std::string& key);
  int LimitedSupplyCapacity(const Color& color, int hex) const;
  void ResetLimitedSupplySources() { _LimitedSupplySources.clear(); }
  // Removes the sources of the side's major powers in play.
  void ResetLimitedSupplySources(SideType side);

  // Supply depots (HexGridSupply.cpp). Whether the force's side has on the hex unbesieged forces
  // supplied in the colour, not drawing on a limited source nor through the asking force's hex,
  // with a live combat step of it; never the asking force's own hex, nor for a force on a limited
  // source. A stored supply order of the asking force must be matched by one no higher on the hex.
  bool IsConfirmedSupplyDepot(int hex, const LandForce& force, const Color& color,
                              bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder) const;
  // The same, for a trace that knows the colour's major nation already (`majorType` is that of
  // `color`): it spares asking the nation registry per hex; with a memo, the forces' supply
  // without a path is asked of it.
  bool IsConfirmedSupplyDepot(int hex, const LandForce& force, const Color& color, NationType majorType,
                              bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder,
                              LandSearchMemo* memo = nullptr) const;
  // One force drawn at random among the unbesieged forces on the hex supplied in the colour; null
  // when there is none.
  std::shared_ptr<LandForce> ASupplyDepot(int hex, const Color& color) const;
  std::shared_ptr<LandForce> ASupplyDepot(int hex, NationType majorType) const;

  // The folder of the map's picture bundle.
  std::string AssetBundlePath() const;
  std::string mapOverlaySpriteName_Names(bool big) const;

  // City control. A hex belongs to the first formed nation in play whose territory holds it, else
  // the first unformed one, else the scenario's default owner.
  // The answer comes from a table per hex, rebuilt when a territory, the registry, a nation's side,
  // the scenario or the game's map changed; OwningNationByScan is the plain scan it must match.
  std::shared_ptr<Nation> OwningNation(int hex) const;
  std::shared_ptr<Nation> OwningNationByScan(int hex) const;
  SideType OwningSide(int hex) const;
  // None for a hex that is not a city; the owner's side unless a control entry names another.
  SideType ControllingSide(int hex) const;
  SideType ControllingSide(std::string_view name) const;
  // OwningNation's answer without sharing the nation; the registry keeps it alive.
  const Nation* Owner(int hex) const;
  // The city's owner (OwningNation) when `side` controls it (ControllingSide), else null: the two
  // questions in turn, the owner table asked once where asking it again would repeat the answer.
  const Nation* CityOwnerIfControlledBy(int hex, SideType side) const;
  // The side takes control of the city; true when control changed.
  bool GetControl(int hex, SideType side);
  void GetControl(std::string_view name, SideType side);
  // Takes control unless enemy forces with combat steps stand there, then has the scenario expel
  // neutral units.
  void GetControlWithoutEnemy(int hex, SideType side);
  void GetControlWithoutEnemy(std::string_view name, SideType side);
  // Writes the raw control entry.
  void SetControl(int hex, std::string value);
  void SetControl(std::string_view name, std::string value);
  // After the global check, every city the side controls is marked as held since the start.
  void SetIntialControl(SideType side);
  // Lets the forces on the map take the cities they hold; the hexes whose control changed.
  std::vector<int> GlobalControlCheck();
  bool HasHexBeenRecaptured(int hex) const;
  bool HasHexBeenInitallyControlled(int hex, SideType side) const;
  // A besieged land force stands in the city.
  bool IsHexBesieged(int hex) const;
  // Distinct active production cities of the side's own nations that the side controls.
  int NbControlledProductionCitiesForVictory(SideType side) const;
  // Ports (counted once per port) whose hex the side controls.
  int NbControlledPortCities(SideType side) const;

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

  std::vector<std::shared_ptr<Port>> ports;
  std::vector<std::shared_ptr<SeaArea>> seaAreas;
  // The point of the hex plane (x, z) from which the ports' and sea areas' box positions are
  // measured: their tables place the boxes around the middle of the map, not its corner.
  Vector2 boxPlaneOrigin{0, 0};
  // The area of every hex that no other area claims.
  int defaultMapArea = 1;
  // Hex to map area, and map area to its hexes (repeats kept); absent until an area is laid down.
  std::optional<std::map<int, int>> _MapAreasPerHex;
  std::optional<std::map<int, std::vector<int>>> _HexesPerMapAreas;
  // Hex to place name, in the order names were added: the first of two equal names wins.
  tsl::ordered_map<int, std::string> _NamesOnMap;
  // Place name to hex, the first hex of a name kept: scenarios look places up by name on every rule.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> _HexByName;
  // Replacement points placed per hex this turn.
  std::map<int, int> replacementsPerHex;

  // Side features keyed by the side's two hex numbers, lower first, in the order laid down. The
  // entries lie in a vector, whose size the neighbour lists' test reads in a subtraction.
  tsl::ordered_map<std::pair<int, int>, HexSideType, HexPairHash, std::equal_to<std::pair<int, int>>,
                   std::allocator<std::pair<std::pair<int, int>, HexSideType>>,
                   std::vector<std::pair<std::pair<int, int>, HexSideType>>>
      _HexConnections;
  // The sides a game laid over the map, with the features each had before.
  tsl::ordered_map<std::pair<int, int>, HexSideType, HexPairHash> gameHexConnections;
  // The play-time tables keep the order entries were made in: the saved game writes them so.
  // City hex to control entry.
  tsl::ordered_map<int, std::string> _ControlledHexes;
  // Limited supply source key to capacity.
  tsl::ordered_map<std::string, int> _LimitedSupplySources;
  // Hex to the token units standing there.
  tsl::ordered_map<int, std::shared_ptr<LandUnitGroup>> _TokenUnits;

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
  LandMoveCostCache landMoveCostCache{*this};

 private:
  int FirstRow() const { return RowFromHex(hexOffset); }
  int FirstColumn() const { return ColumnFromHex(hexOffset); }
  std::shared_ptr<HexCell> CellAt(int x, int z) const;
  // Half a hex east (+0.5), west (-0.5) or not shifted, for the row e counted from the south.
  float RowEastShift(long long e) const;

  // The neighbour table follows the cells; the sea-side masks follow the side table, seen through
  // its size and the count of sides added, as tests and set-up code may also clear it directly.
  void BuildNeighborTable() const;
  // The index from the number's place in the array, or by a search where numbers repeat.
  int IndexOfHexByPlace(int hexNumber) const;
  // IndexOfHex once the table may need building.
  int IndexOfHexByTable(int hexNumber) const;
  void RefreshSeaSideMasks() const;

  // The neighbour lists of one cell, filled on first request under the stamp of the lists. The
  // groups of shared cells are filled apart, on the first request of one of them: most callers
  // read the cells or the numbers alone.
  struct Around {
    std::uint64_t stamp = 0;
    std::uint64_t groupsStamp = 0;
    HexCellGroup all;
    HexCellGroup land;
    std::vector<int> landNumbers;
    CellsAround allCells;
    CellsAround landCells;
  };
  static inline const std::shared_ptr<HexCell> kNoCell;
  // The cell's lists, current for the map as it stands; empty ones for an index outside the array.
  // The test of the kept lists is inline: the searches ask them for every hex they expand.
  const Around& ListsOf(int index) const {
    if (static_cast<std::size_t>(index) < aroundCells && aroundNumbers == tableNumbersVersion &&
        aroundTerrain == HexCell::TerrainVersion() && aroundConnections == hexConnectionsAdded &&
        aroundConnectionsSize == _HexConnections.size()) {
      const Around& lists = around[std::size_t(index)];
      if (lists.stamp == aroundStamp) return lists;
    }
    return FillListsOf(index);
  }
  const Around& FillListsOf(int index) const;
  // The lists with their shared-cell groups; the kept groups answer inline, as the lists do.
  const Around& GroupsOf(int index) const {
    const Around& kept = ListsOf(index);
    if (kept.groupsStamp == kept.stamp) return kept;
    return FillGroupsOf(index);
  }
  const Around& FillGroupsOf(int index) const;
  static HexesAround NumbersOf(const CellsAround& cells);

  std::vector<std::shared_ptr<HexCell>> _Cells;
  mutable std::vector<std::array<int, 6>> neighborIndices;
  // The cell numbers the number table was filled under.
  mutable std::uint64_t tableNumbersVersion = 0;
  mutable std::vector<Around> around;
  // What the neighbour lists were made under; a change of any moves aroundStamp.
  mutable std::uint64_t aroundStamp = 1;
  mutable std::uint64_t aroundNumbers = UINT64_MAX;
  mutable std::uint64_t aroundTerrain = UINT64_MAX;
  mutable std::uint64_t aroundConnections = UINT64_MAX;
  mutable std::size_t aroundConnectionsSize = 0;
  // around.size(), kept apart for the inline test.
  mutable std::size_t aroundCells = 0;
  mutable bool neighborTableBuilt = false;
  mutable bool buildingNeighborTable = false;
  // Cell index by hex number (-1 for none), filled with the neighbour table.
  mutable std::vector<int> indexByNumber;
  mutable std::vector<std::uint8_t> seaSideMasks;
  std::uint64_t hexConnectionsAdded = 0;
  mutable std::uint64_t seaSideMasksAdded = UINT64_MAX;
  mutable std::size_t seaSideMasksSize = 0;
  std::optional<std::vector<int>> allOnMapHexes;
  // The frozen and flood conditions of the costs in landMoveCostCache.
  std::optional<std::pair<bool, bool>> landMoveCostCacheConditions;

  // What the owner table's answers were computed from. The registry's nations are held with the
  // side and the territory buffer they had, so a direct assignment to either is seen too.
  struct OwnerTableNation {
    std::shared_ptr<Nation> nation;
    SideType side = SideType::NotInPlay;
    const int* territoryData = nullptr;
    std::size_t territorySize = 0;
  };
  // With `quiet`, also whether the check built no territory on the way: then it changed nothing,
  // and a check made again before anything else runs answers the same.
  bool OwnerTableIsCurrent(bool* quiet = nullptr) const;
  void RebuildOwnerTable() const;
  // The owner as OwningNation answers it, once the table is known to be current.
  std::shared_ptr<Nation> OwnerFromTable(int hex) const;
  // The table's entry for the hex when it knows the owner; null when the hex has to be scanned.
  const std::shared_ptr<Nation>* KnownOwner(int hex) const;
  // OwningSide's answer, once the table is known to be current.
  SideType OwningSideFromTable(int hex) const;
  // The side a control entry names; none where the city goes with its owner.
  std::optional<SideType> SideOfControlEntry(int hex) const;
  const LandSteps& FillLandSteps(int index);
  // What the land steps were made under.
  struct LandStepsKeys {
    std::uint64_t numbers = UINT64_MAX;
    std::uint64_t terrain = UINT64_MAX;
    std::uint64_t connections = UINT64_MAX;
    std::size_t connectionsSize = 0;
    std::uint64_t owners = UINT64_MAX;
    const void* scenario = nullptr;
    bool frozen = false;
    bool flood = false;
    bool operator==(const LandStepsKeys&) const = default;
  };
  LandStepsKeys landStepsKeys;
  std::uint64_t landStepsStamp = 1;
  std::vector<LandSteps> landSteps;
  // Moves whenever the owner table is rebuilt.
  mutable std::uint64_t ownerTableGeneration = 0;
  mutable std::vector<OwnerTableNation> ownerTableNations;
  mutable std::uint64_t ownerTableVersion = 0;
  // Weak, so the table keeps neither alive; a weak pointer's control block outlives the object,
  // so a new scenario or map at the old address still differs.
  mutable std::weak_ptr<Scenario> ownerTableScenario;
  mutable std::weak_ptr<HexGrid> ownerTableMap;
  // Their addresses, compared first: while a weak pointer has not expired, the object alive at
  // its address is the one it holds.
  mutable const Scenario* ownerTableScenarioAt = nullptr;
  mutable const HexGrid* ownerTableMapAt = nullptr;
  mutable bool ownerTableBuilt = false;
  // Per hex number: whether the owner is known, and the owner (null for none).
  mutable std::vector<char> ownerKnown;
  mutable std::vector<std::shared_ptr<Nation>> owners;
};
