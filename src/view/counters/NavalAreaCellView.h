// The square boxes on the map that hold fleets: one per port whose hex the enemy holds, three per sea area.
#pragma once

#include <memory>
#include <string>

#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "map/SeaArea.h"
#include "state/SideType.h"
#include "view/counters/MapPieceContainer.h"

class MapPiece;
class MapPieceNavalForce;
class MapTooltipComponent;
class NavalForce;
class Port;

// A box holds its fleets' counters in a pile, like a hex, and shows a tooltip and the map context
// menu; it is drawn as a framed square of `size` map units around its position.
class NavalAreaCellView : public engine::Renderer, public IMapPieceContainer {
 public:
  NavalAreaCellView() { sortingLayerName = "MapOverlay"; }
  void OnEnable() override;
  void OnDisable() override;

  float size = 0;
  engine::Vec3 localPosition;
  // Where the box's manager puts the origin of its local positions on the map plane.
  engine::Vec3 origin;
  void SetPosition(const engine::Vec3& p) { localPosition = p; }
  // The map point (x on the map's x axis, y on its z axis) lies in the square: the western and
  // southern edges belong to the box, the eastern and northern ones do not.
  bool IsPointInside(float x, float y) const;

  // IMapPieceContainer.
  MapPieceStack* stack() const override;
  engine::Vec3 WorldPosition() const override;
  void OnPointerClick(const engine::InputEvent&) override { OnClick(); }
  void Add(MapPiece* piece) override;

  void Add(MapPieceNavalForce* piece);
  // A fleet's counter is detached, not destroyed, unless forcedRemoval.
  void Remove(MapPiece* piece, bool forcedRemoval);
  void Clear();
  void RefreshStack();
  void SetOnTop(const std::shared_ptr<NavalForce>& force);
  MapPieceNavalForce* GetFirst(const std::shared_ptr<NavalForce>& force) const;
  MapPiece* GetTop() const;
  bool ContainsNavalForces() const;
  // Only a map that prints the boxes shows them all; on another the box is drawn, found under the
  // pointer and kept clear of only while it holds a fleet, which is then never left on open water
  // without its frame.
  bool Shown() const;
  void ShowNavalForce(bool state);

  // The tooltip: entry 1 tells how to open the fleets' details while the box shows fleets.
  void ShowTooltip();
  void SetToopTipEntries(bool updateWording);
  MapTooltipComponent* Tooltip() const;
  void UpdateWording() { SetToopTipEntries(true); }

  // The pointer over the box, as the map's input hands it on.
  void OnPointerDown(bool /*rightClick*/) {}
  void OnPointerUp(bool rightClick);
  void OnClick();
  void OnPointerEnter();

  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 protected:
  // The colour of the box's frame and of its ground.
  virtual Color FrameColor() const = 0;
  virtual Color GroundColor() const = 0;

 private:
  MapPieceStack* GetOrCreateStack();
  mutable std::shared_ptr<engine::Mesh> mesh_;
  mutable float meshSize_ = -1;
  bool listening_ = false;
};

class PortCellView : public NavalAreaCellView {
 public:
  void SetPort(std::shared_ptr<Port> port);
  std::shared_ptr<Port> port() const { return _Port; }
  // The port's hex number; -1 without a port.
  int hexNumber() const;
  void OnDestroy() override { _Port = nullptr; }
  // The square, and the port's name over it once the box is large enough on screen to carry it: an
  // empty box on open water says whose it is.
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 protected:
  Color FrameColor() const override;
  Color GroundColor() const override;

 private:
  // Whether the label would lie on or beside the name the map gives the port's own place, or the
  // number of its hex.
  bool NearItsPlace(const engine::Camera& camera, const engine::DrawItem& label) const;
  std::shared_ptr<Port> _Port;
};

class SeaAreaCellView : public NavalAreaCellView {
 public:
  void SetSeaArea(std::shared_ptr<SeaArea> seaArea, SideType side);
  std::shared_ptr<SeaArea> seaArea() const { return _SeaArea; }
  SideType side() const { return _SideType; }
  // Where the box of the side stands from the sea area's position.
  static engine::Vec3 PositionOffset(SideType side);
  void OnDestroy() override { _SeaArea = nullptr; }

 protected:
  Color FrameColor() const override;
  Color GroundColor() const override;

 private:
  std::shared_ptr<SeaArea> _SeaArea;
  SideType _SideType = SideType::None;
};
