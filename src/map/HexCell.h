// One hex of the map: its number, neighbour links, terrain, per-hex marks and its drawn counterpart.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "infra/Color.h"
#include "infra/Enum.h"
#include "infra/MathUtil.h"
#include "infra/Vector.h"
#include "map/HexGridTypes.h"
#include "map/HexTerrain.h"

class IHexCellView;
class IMapPieceStack;

// Axial position of a cell, made from its offset position (x, z) in the grid's array.
struct HexCoordinates {
  int X = 0;
  int Z = 0;
  static HexCoordinates FromOffsetCoordinates(int x, int z) { return {x - z / 2, z}; }
  // Where the map view draws the cell: the negative of its centre point for the bottom-left layout.
  Vector3 ToViewPos(HexOffsetType offsetType, HexGridTopology topology) const;
  bool operator==(const HexCoordinates&) const = default;
};

// Cells are made and owned by their grid; neighbour links do not own, so a cell kept after its
// grid is gone simply has no neighbours.
class HexCell : public std::enable_shared_from_this<HexCell> {
 public:
  explicit HexCell(int hexNumber);
  HexCell(int x, int y, int hexNumber);

  void SetCellID(int id) {
    hexNumber = id;
    ++numbersVersion_;
  }
  // Move whenever some cell takes another number, or some cell's terrain changes: the grid's
  // tables by number and of land neighbours are kept until then.
  static std::uint64_t NumbersVersion() { return numbersVersion_; }
  static std::uint64_t TerrainVersion() { return terrainVersion_; }
  void SetPosition(int x, int z);

  // Neighbours, by slot (NE 0 ... NW 5); null where the map ends.
  int neighborCount() const { return int(_Neighbors.size()); }
  std::shared_ptr<HexCell> GetNeighbor(HexDirection direction) const;
  std::shared_ptr<HexCell> GetNeighbor(int index) const;
  // The six slots in direction order, empty ones included.
  std::vector<std::shared_ptr<HexCell>> GetNeighbors() const;
  HexDirection GetNeighborDirection(const HexCell* cellNeighbor) const;
  HexDirection GetNeighborDirection(int HexNumber) const;
  // Links both ways: the cell in this slot, this cell in its opposite slot.
  void SetNeighbor(HexDirection direction, const std::shared_ptr<HexCell>& cell);

  // Adds a terrain after removing the present terrains of its category.
  void AddTerrain(TerrainType newTerrain);
  // Clears the given flags; a flag the cell lacks stays absent.
  void RemoveTerrain(TerrainType terrain);
  // All the given flags are set (always true for None).
  bool HasTerrain(TerrainType terrain) const { return HasAllFlags(_Terrain, terrain); }
  bool HasCity() const;
  // Exactly that terrain, and no production city.
  void ResetTerrain(TerrainType defaultTerrain);
  TerrainType terrain() const { return _Terrain; }
  void AddProductionCity(ProductionCityType type) { _ProductionCity = type; }
  ProductionCityType ProductionCity() const { return _ProductionCity; }

  // Featured sides, as directions in the order added.
  void AddHexConnection(const HexCell* cellNeighbor);
  int hexConnectionCount() const { return int(_NeighborsHexConnection.size()); }
  HexDirection GetHexConnectionDirection(int index) const;

  void AddStatus(CellStatusType status) { _Status |= status; }
  bool HasStatus(CellStatusType status) const { return HasAllFlags(_Status, status); }
  // Clears the bits only when all of them are set.
  void RemoveStatus(CellStatusType status);
  void ResetStatus() { _Status = CellStatusType::None; }

  void AddMoveStatus(CellMoveStatusType status) { _MoveStatus |= status; }
  bool HasMoveStatus(CellMoveStatusType status) const { return HasAllFlags(_MoveStatus, status); }
  bool HasMoveStatus() const { return _MoveStatus != CellMoveStatusType::None; }
  void ResetMoveStatus() { _MoveStatus = CellMoveStatusType::None; }
  CellMoveStatusType moveStatus() const { return _MoveStatus; }

  // The highlight stack holds each state once; the last entry is the one in force.
  void PushSelectStatus(CellSelectStatusType status);
  CellSelectStatusType LastSelectStatus() const;
  CellSelectStatusType PopSelectStatus();
  bool HasSelectStatus(CellSelectStatusType status) const;
  void RemoveSelectStatus(CellSelectStatusType status);
  void ResetSelectStatus() { _SelectStatus.clear(); }

  // The drawn counterpart, found among the map view's children or made by it; none without a map view.
  std::shared_ptr<IHexCellView> view() { return GetOrCreateView(); }
  bool HasView() const { return !_View.expired(); }
  std::shared_ptr<IHexCellView> GetOrCreateView();
  void SetView(const std::shared_ptr<IHexCellView>& view);
  void CompleteViewAfterInit();
  Vector2 position() const;
  void SetPosition(const Vector2& position);
  Vector3 mapPosition() const;
  Vector3 size() const;
  void SetUV(const Vector2& coord);
  void SetDistance(int distance, DirectionType direction);
  void ClearDistance();
  void ShowForce(bool state);
  void ShowNavalForce(bool state);
  std::shared_ptr<IMapPieceStack> unitStack();
  void RefreshMapPieceStack();

  HexCoordinates coordinates;
  int hexNumber = 0;
  Color color;
  DirectionType _DistanceIndicatorDirection = DirectionType::None;
  int _DistanceIndicatorValue = 0;

 private:
  void LinkView(const std::shared_ptr<IHexCellView>& view);
  void PlaceView(IHexCellView& view) const;

  std::array<std::weak_ptr<HexCell>, 6> _Neighbors;
  std::vector<HexDirection> _NeighborsHexConnection;
  std::weak_ptr<IHexCellView> _View;
  TerrainType _Terrain = TerrainType::None;
  ProductionCityType _ProductionCity = ProductionCityType::None;
  CellStatusType _Status = CellStatusType::None;
  CellMoveStatusType _MoveStatus = CellMoveStatusType::None;
  std::vector<CellSelectStatusType> _SelectStatus;

  static inline std::uint64_t numbersVersion_ = 0;
  static inline std::uint64_t terrainVersion_ = 0;
};
