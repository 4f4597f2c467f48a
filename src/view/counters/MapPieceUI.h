// The counter views: one counter drawn from its parts, on the map or in an interface list, and the
// pointer gestures on it turned into clicks, long clicks, right clicks and drags.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "view/counters/MapPieceComponent.h"

class IHexCellView;
class IMapPieceContainer;

class MapPieceUIBase : public engine::Component {
 public:
  using PointerCallback = std::function<void(const engine::InputEvent&)>;

  float longClickLimit = 0.6f;
  engine::Vec3 _DragScale{0.8f, 0.8f, 0.8f};
  float _DragAlpha = 0.6f;
  bool _Interactable = true;
  std::optional<bool> _FriendlyDisplay;
  bool backSide = false;

  PointerCallback onPointerUp;
  PointerCallback onBeginDragCallback, onDragCallback, onEndDragCallback, onDropCallback;
  PointerCallback onPointerEnterCallback, onPointerExitCallback;

  // What the painter reads: the whole view's opacity and scale, and whether it takes pointer hits.
  float alpha = 1;
  float scale = 1;
  bool raycastTarget = true;
  // The height of the view's rectangle in interface units, and its local place.
  float height = 100;
  engine::Vec3 localPosition;
  int sortOrder = 0;

  void OnDestroy() override;

  // An entity is set and still alive: one that an undo replaced reads as none.
  virtual bool Valid() const = 0;
  virtual std::shared_ptr<GameEntity> GetEntity() const = 0;
  virtual void UpdateUI();
  void UpdateLayout();
  void Flip();
  virtual void Show(bool state);
  virtual void SetSize(float size) { height = size; }

  // The first part whose class is exactly C; hidden ones are skipped with onlyVisible.
  template <class C>
  C* GetMapPieceComponent(bool onlyVisible = false) {
    for (MapPieceComponent* part : components())
      if (typeid(*part) == typeid(C) && (!onlyVisible || part->isVisible())) return static_cast<C*>(part);
    return nullptr;
  }
  const std::vector<MapPieceComponent*>& components();

  void SetSelected(bool state);
  bool IsSelected();
  void SetDashed(bool state);
  bool IsDashed();
  void SetInteractable(bool state);
  bool interactable() const { return _Interactable; }
  void SetAlpha(float value) { alpha = value; }
  void SetDragged(bool state);
  void SetPositionOffset(float offset) { localPosition = {offset, offset, 0}; }
  void ResetPositionOffset() { localPosition = {}; }
  void SetSortOrder(int count) {
    if (count >= 0) sortOrder = count;
  }
  void ResetSortOrder() { sortOrder = 0; }

  // The nearest container and hex view among the view's ancestors; none in interface lists.
  IMapPieceContainer* Container() const;
  IHexCellView* HexCellView() const;

  // Gestures, as the pointer handling of the map or the interface reports them.
  void OnPointerDown(const engine::InputEvent& event);
  void OnPointerUp(const engine::InputEvent& event);
  void OnBeginDrag(const engine::InputEvent& event);
  void OnDrag(const engine::InputEvent& event);
  void OnEndDrag(const engine::InputEvent& event);
  void OnDrop(const engine::InputEvent& event);
  void OnPointerEnter(const engine::InputEvent& event);
  void OnPointerExit(const engine::InputEvent& event);
  void CancelLongClick();

  virtual void OnLeftClick() {}
  virtual void OnLongClick() { OnRightClick(); }
  virtual void OnRightClick();

 protected:
  // Press and release count only on an interactable, active view showing a live entity while the
  // map view exists.
  bool AcceptsPress() const;
  void HandTo(const std::shared_ptr<GameEntity>& entity);

  std::vector<MapPieceComponent*> _Components;
};

template <class T>
class MapPieceUI : public MapPieceUIBase {
 public:
  void Set(const std::shared_ptr<T>& entity) { Set(entity, std::nullopt, false); }
  void Set(const std::shared_ptr<T>& entity, std::optional<bool> friendlyDisplay) {
    Set(entity, friendlyDisplay, false);
  }
  virtual void Set(const std::shared_ptr<T>& entity, std::optional<bool> friendlyDisplay, bool flip) {
    if (!entity) return;
    if (friendlyDisplay) _FriendlyDisplay = friendlyDisplay;
    backSide = flip;
    _Entity = entity;
    UpdateUI();
    UpdateLayout();
  }
  std::shared_ptr<T> Get() const { return _Entity.lock(); }
  bool Valid() const override { return !_Entity.expired(); }
  void Unvalidate() { _Entity.reset(); }
  std::shared_ptr<GameEntity> GetEntity() const override { return _Entity.lock(); }
  void OnDestroy() override {
    _Entity.reset();
    MapPieceUIBase::OnDestroy();
  }

 protected:
  std::weak_ptr<T> _Entity;
};

class MapPieceUIForce : public MapPieceUI<LandForce>, public ILandForceCounter {
 public:
  std::shared_ptr<LandForce> landForce() const override { return Get(); }
  using MapPieceUIBase::UpdateUI;
  // The map's synchronisation: with refreshWholeUI false the name-and-count and stamps parts keep
  // what they show.
  void UpdateUI(bool refreshWholeUI);
  void OnRightClick() override;
};

class MapPieceUINavalForce : public MapPieceUI<NavalForce>, public INavalForceCounter {
 public:
  std::shared_ptr<NavalForce> navalForce() const override { return Get(); }
  using MapPieceUIBase::UpdateUI;
  void UpdateUI(bool refreshWholeUI);
  // In a port or sea-area box the fleet hands itself to a running, non-dummy hex picking.
  void OnLeftClick() override;
  void OnRightClick() override;
};

class MapPieceUILandUnit : public MapPieceUI<LandUnit> {
 public:
  void OnLeftClick() override { UpdateUI(); }
};

class MapPieceUINavalUnit : public MapPieceUI<NavalUnit>, public INavalUnitCounter {
 public:
  std::shared_ptr<NavalUnit> navalUnit() const override { return Get(); }
  void OnLeftClick() override { UpdateUI(); }
};
