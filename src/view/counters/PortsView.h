// The owners of the naval boxes: every port box, every sea-area box, and the fleets' way into them.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "map/SeaArea.h"
#include "state/SceneViews.h"
#include "view/HexGridView.h"
#include "view/counters/NavalAreaCellView.h"

class HexGrid;
class MapPiece;
class MapPieceNavalForce;
class NavalForce;
class Port;
class SeaArea;

// The port boxes by port name, in creation order.
class PortsView : public engine::Component, public IMapBoxesView {
 public:
  void Awake() override {
    self_ = std::shared_ptr<PortsView>(this, [](PortsView*) {});
  }
  void OnDestroy() override {
    _Cells.clear();
    self_.reset();
  }
  // Registers the view as the game's port boxes.
  void Register() { SceneViews::SetPortsView(self_); }

  // IMapBoxesView: a new table of boxes for the map's ports.
  void Create(const HexGrid& map) override;
  void Clear() override;
  // The port boxes hold no sea area: the sea-area boxes centre the map on one.
  void CenterMapOn(SeaAreaName) override {}

  void Create(const std::vector<std::shared_ptr<Port>>& ports);
  // Nothing when no box bears that name.
  void Add(MapPieceNavalForce* piece, const std::string& portName);
  void Remove(MapPiece* piece, const std::string& portName);
  void Remove(MapPiece* piece);
  void SetOnTop(const std::shared_ptr<NavalForce>& force);
  // The first box, in creation order, under the hit point of the map plane; empty for none.
  std::vector<IMapPieceContainer*> TargetMapPieceContainers(const engine::Vec3& hitPoint) const;
  void ShowNavalForce(bool state);
  PortCellView* Cell(const std::string& portName) const;
  const tsl::ordered_map<std::string, PortCellView*>& cells() const { return _Cells; }

 private:
  tsl::ordered_map<std::string, PortCellView*> _Cells;
  // The map's box-plane origin, from the last map the boxes were made for.
  engine::Vec3 _Origin;
  // A shared owner that does not own: what the game holds of the view answers none once it is gone.
  std::shared_ptr<PortsView> self_;
};

// The sea-area boxes, three per sea area (one per side), in creation order.
class SeaAreasView : public engine::Component, public IMapBoxesView {
 public:
  void Awake() override {
    self_ = std::shared_ptr<SeaAreasView>(this, [](SeaAreasView*) {});
  }
  void OnDestroy() override {
    _Cells.clear();
    self_.reset();
  }
  void Register() { SceneViews::SetSeaAreasView(self_); }

  void Create(const HexGrid& map) override;
  void Clear() override;
  // Centres the map camera on the sea area; nothing for a name the map does not list.
  void CenterMapOn(SeaAreaName name) override;

  void Create(const std::vector<std::shared_ptr<SeaArea>>& seaAreas);
  static std::string Key(SeaAreaName name, SideType side);
  // The box of the sea area for the side of the piece's fleet; nothing when there is none.
  void Add(MapPieceNavalForce* piece, SeaAreaName name);
  void Remove(MapPiece* piece, bool forcedRemoval);
  void SetOnTop(const std::shared_ptr<NavalForce>& force);
  std::vector<IMapPieceContainer*> TargetMapPieceContainers(const engine::Vec3& hitPoint) const;
  void ShowNavalForce(bool state);
  SeaAreaCellView* Cell(SeaAreaName name, SideType side) const;
  const tsl::ordered_map<std::string, SeaAreaCellView*>& cells() const { return _Cells; }

 private:
  tsl::ordered_map<std::string, SeaAreaCellView*> _Cells;
  engine::Vec3 _Origin;
  std::shared_ptr<SeaAreasView> self_;
};

// How the map view's fleet counters and pointer reach the two owners.
class NavalBoxes : public INavalBoxes {
 public:
  NavalBoxes(PortsView* ports, SeaAreasView* seas);
  void AddToPort(MapPieceNavalForce* piece, const std::string& portName) override;
  void AddToSeaArea(MapPieceNavalForce* piece, SeaAreaName name) override;
  void RemoveFromPorts(MapPieceNavalForce* piece) override;
  void RemoveFromSeaAreas(MapPieceNavalForce* piece, bool forcedRemoval) override;
  void SetOnTopInPorts(const std::shared_ptr<NavalForce>& force) override;
  void SetOnTopInSeaAreas(const std::shared_ptr<NavalForce>& force) override;
  std::vector<IMapPieceContainer*> TargetPorts(const engine::Vec3& worldPoint) override;
  std::vector<IMapPieceContainer*> TargetSeaAreas(const engine::Vec3& worldPoint) override;
  void OnPointerEnter(IMapPieceContainer* box) override;
  void OnPortPointerDown(IMapPieceContainer* box, bool rightClick) override;
  void OnPortPointerUp(IMapPieceContainer* box, bool rightClick) override;
  void OnSeaAreaPointerUp(IMapPieceContainer* box, bool rightClick) override;

 private:
  PortsView* Ports() const;
  SeaAreasView* Seas() const;
  PortsView* ports_;
  SeaAreasView* seas_;
  engine::Handle<engine::SceneObject> portsObject_, seasObject_;
};
