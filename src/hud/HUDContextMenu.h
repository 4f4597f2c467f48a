// The map context menu: a force's page of stacks and commands, the picker of a crowded place, and their docking.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class ContextMenuActionComponent;
class HexCellView;
class IMapPieceContainer;
class LandForce;
class MapPieceForce;
class MapPieceNavalForce;
class MapPieceUIForce;
class MapPieceUILandUnitGroup;
class MapPieceUINavalForce;
class MapPieceUINavalUnitGroup;
class NavalForce;
class PortCellView;

// A panel docked on the top or bottom edge of the safe area, in one row of items or two.
class HUDContextMenu : public UIElement {
 public:
  virtual void Show(bool state);
  void Hide() { Show(false); }
  virtual float ItemsWidth() const { return 0; }
  virtual int Items() const { return 10; }
  void SetReferencePosition(engine::Vec3 pos, bool displayAbove);
  // 15 on a wide screen, 11 on a narrow one, 13 otherwise; one fewer on mobile devices.
  static int MaxItemsOneSingleRow();
  int RowConstraint() const { return Items() <= MaxItemsOneSingleRow() ? 1 : 2; }
  // The pointer, in screen pixels from the bottom-left corner, lies in the active panel.
  bool IsMousePositionInContextMenu(bool log = false) const;
  // Docks the panel: centred on the safe area's top or bottom edge; the picker 10 beyond it.
  void Place();

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  engine::Vec3 _ReferencePosition;
  bool _DisplayAbove = false;
  bool _HasBeenRendered = false;
  // The panel's place (its pivot's screen point, from the bottom-left corner), pivot and size.
  engine::Vec3 position;
  float pivotY = 0;
  engine::Vec2 size{600, 120};

 private:
  bool began_ = false;
};

// The stacks of the force, one reused view per stack.
template <class Force, class StackView>
class HUDContextMenuMapDetailsUnits : public UIGridLayout {
 public:
  void Set(const std::shared_ptr<Force>& force);
  int Items() const;
  float ItemsWidth() const;
  void SetRowConstraint(int rows) {
    constraint = Constraint::FixedRowCount;
    constraintCount = rows;
  }
  std::shared_ptr<Force> Force_() const { return _Force.lock(); }
  void Reset();
  std::vector<StackView*> Views() const;

  std::weak_ptr<Force> _Force;
};

// The command rows of the force, in child order.
template <class Force>
class HUDContextMenuMapDetailsActions : public UIGridLayout {
 public:
  void Awake() override { CollectRows(); }
  void OnEnable() override {
    if (_Components.empty()) CollectRows();
  }
  void Set(const std::shared_ptr<Force>& force);
  void UpdateUI() { Set(_Force.lock()); }
  void Hide();
  template <class T>
  T* Get() {
    if (_Components.empty()) CollectRows();
    for (auto* row : _Components)
      if (typeid(*row) == typeid(T)) return static_cast<T*>(row);
    return nullptr;
  }
  // One more than the rows offered at their last bind; 0 without a force or rows.
  int Items() const;
  float ItemsWidth() const { return (cellSize.x + spacing.x) * float(Items()); }
  void SetRowConstraint(int rows) {
    constraint = Constraint::FixedRowCount;
    constraintCount = rows;
  }
  void CollectRows();

  std::weak_ptr<Force> _Force;
  std::vector<ContextMenuActionComponent*> _Components;
};

// A force's page; land and sea are twins.
template <class Force, class StackView>
class HUDContextMenuMapDetails : public HUDContextMenu {
 public:
  using Units = HUDContextMenuMapDetailsUnits<Force, StackView>;
  using Actions = HUDContextMenuMapDetailsActions<Force>;

  void Show(bool state) override;
  float ItemsWidth() const override;
  int Items() const override;
  void Set(const std::shared_ptr<Force>& force);
  void RefreshView() {
    if (auto force = _Force.lock()) Set(force);
  }
  void FlipCounters() {}
  std::shared_ptr<Force> force() const { return _Force.lock(); }

  InterfaceRef<Actions> _Actions;
  InterfaceRef<Units> _Units;
  std::weak_ptr<Force> _Force;
};

using HUDContextMenuMapDetailsLand = HUDContextMenuMapDetails<LandForce, MapPieceUILandUnitGroup>;
using HUDContextMenuMapDetailsSea = HUDContextMenuMapDetails<NavalForce, MapPieceUINavalUnitGroup>;

// The picker of a place with several forces: one counter per force, land first.
class HUDContextMenuMapIntermediate : public HUDContextMenu {
 public:
  using Callback = std::function<void(const engine::InputEvent&, engine::SceneObject*)>;
  void Awake() override;
  void Show(bool state) override;
  void Close();
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  void Add(const std::vector<MapPieceForce*>& counters);
  void Add(const std::vector<MapPieceNavalForce*>& counters);
  void Clear();
  int Items() const override;
  void InternalOnClickCallback(const engine::InputEvent& data, engine::SceneObject* view);
  void InternalOnMouseOverCallback(const engine::InputEvent& data, engine::SceneObject* view);

  InterfaceRef<UIGridLayout> _GridLayout;
  InterfaceRef<UIButton> _CloseButton;
  Callback onClickCallback, onMouseOverCallback;
};

// The menu under the HUD: which panel a tap on a hex or a naval box opens.
class HUDContextMenuMap : public engine::Component {
 public:
  void Awake() override { Init(); }
  void Init();

  void Show(IMapPieceContainer* region, bool allowSelection);
  void Hide();
  bool isVisible() const;
  void ShowDetails(const std::shared_ptr<LandForce>& force);
  void ShowDetails(const std::shared_ptr<NavalForce>& force);
  void ShowIntermediate(bool state);
  void ClearIntermediate();
  void RefreshDetailsLand();
  void RefreshDetailsSea();
  bool IsMousePositionInContextMenu(bool log = false) const;
  void SetIntermdiateMenuPosY(float y);
  bool ShouldDisplayMenuAbove(HexCellView* hexCellView);
  // A choice in the picker: `view` is the counter view under the pointer, if any.
  void HandleCallback(engine::SceneObject* view, bool hover);

  InterfaceRef<HUDContextMenuMapDetailsLand> _MenuDetailsForce;
  InterfaceRef<HUDContextMenuMapDetailsSea> _MenuDetailsNavalForce;
  InterfaceRef<HUDContextMenuMapIntermediate> _MenuIntermediate;
  bool displayMenuAbove = false;
  engine::Handle<engine::SceneObject> _SelectedHexCell;
  engine::Handle<engine::SceneObject> _SelectPortCell;
  bool hasBeenInitialized = false;

  // Builds the menu with its three panels under the HUD, hidden.
  static HUDContextMenuMap* Build(engine::SceneObject* hud);
};
