// The hex-picking bar: the prompt and controls of an ordinary pick, or the panel of a reinforcement's placement.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "infra/Vector.h"
#include "state/HudMapSelector.h"
#include "widgets/UIToolkit.h"

class ClassicSelectorEntity;
class MapSelector;

class HUDMapSelector : public UIElement, public IHudMapSelector {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void Show(bool state, bool withAnimation);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  // The default panel for an ordinary pick, the reinforcement panel while one is placed.
  void UpdateView();
  void Refresh() { UpdateView(); }
  // The bar is 140 high while a reinforcement is placed, 100 otherwise.
  void AdjustHeight();
  void OnCancel();
  // Whether the pointer lies in the bar's anchored rectangle; false while the bar is hidden.
  bool IsMousePositionInRect() const;

  // IHudMapSelector: the reinforcement panel's choices; empty unless a reinforcement is placed.
  std::vector<std::shared_ptr<LandUnitGroup>> SelectedMapPieces() const override;
  std::vector<std::shared_ptr<NavalUnitGroup>> SelectedNavalMapPieces() const override;
  int SelectedSP() const override;
  // The bar as the game state holds it: none once the bar is gone.
  std::shared_ptr<HUDMapSelector> Shared() const { return self_; }

  // The selector of the map view, or null.
  static MapSelector* Selector();

  // The bar hangs from the top of the screen; its rectangle is the object's RectTransform.
  float height() const;
  InterfaceRef<ClassicSelectorEntity> _Classic;
  // The reinforcement placement panel and its choices, set by the reinforcement screens.
  engine::Handle<engine::SceneObject> _Reinforcement;
  std::shared_ptr<IHudMapSelector> _ReinforcementSelection;

 private:
  std::shared_ptr<HUDMapSelector> self_;
};

// The default panel: the prompt, cancel, undo, and the control that hides or shows the counters.
class ClassicSelectorEntity : public engine::Component {
 public:
  void OnDestroy() override;
  void Set(const std::string& text);
  void UpdateFilterButton();
  void OnCancel();
  void OnGlobalUndol();
  void OnFilterUnits();

  InterfaceRef<UITextLabel> _Text;
  InterfaceRef<UIButton> _CancelButton;
  InterfaceRef<UIButton> _UndoButton;
  InterfaceRef<UIButton> _HideUnitsButton;
  InterfaceRef<UIButton> _ShowUnitsButton;

  // Builds the bar with its default panel under the HUD, hidden.
  static HUDMapSelector* Build(engine::SceneObject* hud);
};
