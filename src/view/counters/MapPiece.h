// A counter standing on the map, its drawing layer, and the two kinds: a land force and a fleet.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Drawing.h"
#include "engine/SceneObject.h"
#include "state/SideType.h"

class GameEntity;
class IHexCellView;
class IMapPieceContainer;
class LandForce;
class MapPiece;
class MapPieceUIBase;
class MapPieceUIForce;
class MapPieceUINavalForce;
class NavalForce;

// The layer a counter is drawn on, in the map plane: its draw order among the counters (higher
// above lower, on the "Counters" sorting layer) and its place relative to the piece, where a
// stack's fan puts it. It draws the counter's face through the map camera.
class MapPieceLayer : public engine::Renderer {
 public:
  // The side of the tile in map units: a little smaller than a hex, so the fan stays inside it.
  static constexpr float TileSize = 9.0f;

  engine::Vec3 localPosition;

  MapPieceLayer() { sortingLayerName = "Counters"; }
  // Nothing for a piece whose entity is gone (an undo replaced it).
  void Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const override;

 private:
  // The piece above and the counter view below, looked for again only when the tree around the
  // layer changed, so that a frame does not search the scene for them.
  bool FindPieceAndView() const;
  mutable const engine::SceneObject* parentSeen_ = nullptr;
  mutable engine::Handle<engine::SceneObject> viewObject_;
  mutable MapPiece* piece_ = nullptr;
  mutable const MapPieceUIBase* view_ = nullptr;
  // The items of the face as last drawn, with what they were drawn from.
  struct DrawnFace;
  mutable std::shared_ptr<DrawnFace> drawn_;
};

class MapPiece : public engine::Component {
 public:
  // The piece's own place relative to its parent (a stack, or the dragged-piece holder).
  engine::Vec3 localPosition;

  void Awake() override;
  void Start() override { InitStart(); }
  void OnDestroy() override { layer_ = nullptr; }

  virtual void UpdateView() {}
  virtual void InitStart() {}
  virtual void InitAwake() {}
  virtual bool ShouldBeDestroyedWhenRemovedFromHexGrid() const { return true; }
  // The pointer moved onto the piece's container.
  virtual void OnContainerPointerEnter() {}
  virtual std::shared_ptr<GameEntity> GetEntity() const { return nullptr; }
  virtual void Destroy();

  // The nearest hex view among the ancestors; while dragged, the hex it was picked up from.
  IHexCellView* HexCellView() const;
  IMapPieceContainer* Container() const;
  // Where the container stands; zero outside every container.
  engine::Vec3 Position() const;
  SideType GetSide() const;
  // The world position of the piece itself.
  engine::Vec3 mapPosition() const;

  void SetPositionOffset(float x, float y, float z);
  void SetPositionOffset(float offset) { SetPositionOffset(offset, 0, offset); }
  engine::Vec3 GetLocalPositionOffset() const;
  void ResetPositionOffset() { SetPositionOffset(0, 0, 0); }
  // A negative count, or a piece without a layer, changes nothing.
  void SetSortOrder(int count);
  void ResetSortOrder() { SetSortOrder(0); }
  int SortOrder() const;
  MapPieceLayer* layer() const;

 private:
  mutable MapPieceLayer* layer_ = nullptr;
  // The container found last, good while the counter and the objects above it stay as they were.
  mutable IMapPieceContainer* container_ = nullptr;
  mutable engine::ChangeStamp containerFound_;
};

class MapPieceForce : public MapPiece {
 public:
  void Set(const std::shared_ptr<LandForce>& force);
  std::shared_ptr<LandForce> Get() const;
  std::shared_ptr<GameEntity> GetEntity() const override;
  MapPieceUIForce* GetUI() const;
  void UpdateView() override;
  // Labels every hex with its distance from this piece's hex (shown only under the distance filter).
  void OnContainerPointerEnter() override;
  void OnDestroy() override {
    _Force = nullptr;
    MapPiece::OnDestroy();
  }

 private:
  mutable MapPieceUIForce* _Force = nullptr;
};

class MapPieceNavalForce : public MapPiece {
 public:
  void Set(const std::shared_ptr<NavalForce>& force);
  std::shared_ptr<NavalForce> Get() const;
  std::shared_ptr<GameEntity> GetEntity() const override;
  MapPieceUINavalForce* GetUI() const;
  void UpdateView() override;
  // A fleet's counter moves between port and sea-area boxes, so it outlives its stack.
  bool ShouldBeDestroyedWhenRemovedFromHexGrid() const override { return false; }
  void OnDestroy() override {
    _NavalForce = nullptr;
    MapPiece::OnDestroy();
  }

 private:
  mutable MapPieceUINavalForce* _NavalForce = nullptr;
};
