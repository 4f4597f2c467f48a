// Starting, picking and stopping hex picking, and what the interface hides and shows around it.
#include "view/MapSelector.h"

#include "engine/SceneObjectExtensions.h"
#include "scenario/Reinforcement.h"
#include "view/CameraManager.h"
#include "view/HexCellView.h"
#include "view/MapInputHud.h"
#include "widgets/BaseViewController.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/TooltipManager.h"

MapSelector::MapSelector() {
  // Hover inspection stays off until the first stop clears the mode.
  InspectMapPiecesOnMouseOverStacks = false;
}

void MapSelector::Start(const std::string& message) {
  messageHUD = message;
  _type = MapSelectorType::None;
  if (!_Started) Start();
}

void MapSelector::Start(std::shared_ptr<Reinforcement> reinforcement) {
  _type = MapSelectorType::Reinforcement;
  _ReInforcement = std::move(reinforcement);
  if (!_Started) Start();
}

void MapSelector::Start() {
  auto hud = IMapHud::Registered();
  // What is open now comes back at the stop; the bar is about to put it away.
  openView = {};
  openSubView = {};
  if (hud) {
    if (BaseViewController* view = hud->CurrentWindow()) openView = view->Object()->GetHandle();
    if (SubWindowViewController* sub = hud->CurrentSubWindow()) openSubView = sub->Object()->GetHandle();
  }
  _Started = true;
  if (onStart) onStart();
  if (hud) hud->ShowMapSelector(true, true);
  TM::Hide();
  if (hud) {
    hud->HideCommandPanel(true);
    hud->HideStepIndicator();
  }
  CM::EnableCameraPointerDrag(true);
}

void MapSelector::SetSelected(engine::Handle<engine::SceneObject> obj, bool doubleClick) {
  if (!_Started) return;
  _LastSelected = obj;
  doubleClicked = doubleClick;
  HexCellView* cell = nullptr;
  if (engine::SceneObject* picked = obj.Get()) {
    auto cells = engine::SceneObjectExtensions::GetComponentsInChildren<HexCellView>(picked);
    if (!cells.empty()) cell = cells.front();
    // A counter stands in its hex's pile: its hex is the one picked.
    for (engine::SceneObject* at = picked->Parent(); !cell && at; at = at->Parent())
      cell = at->GetComponent<HexCellView>();
  }
  lastSelectedHex = cell ? cell->hexNumber() : -1;
  if (_isDummy && cell)
    if (auto hud = IMapHud::Registered()) hud->ShowContextualMenu(cell, false);
  if (onSelect) onSelect(lastSelectedHex, doubleClick);
}

BaseViewController* MapSelector::OpenView() const {
  engine::SceneObject* object = openView.Get();
  return object ? object->GetComponent<BaseViewController>() : nullptr;
}

SubWindowViewController* MapSelector::OpenSubView() const {
  engine::SceneObject* object = openSubView.Get();
  return object ? object->GetComponent<SubWindowViewController>() : nullptr;
}

void MapSelector::Stop() {
  if (!_Started) return;
  auto hud = IMapHud::Registered();
  // The bar closes while the mode still counts as running, so the step indicator stays hidden.
  if (hud) hud->ShowMapSelector(false, true);
  _Started = false;
  auto stop = std::move(onStop);
  onStart = nullptr;
  onStop = nullptr;
  onSelect = nullptr;
  if (stop) stop();
  Clear();
  if (hud) {
    hud->HideContextualMenu();
    // The caller's onStop may have opened a window or dialog of its own: that one stays.
    if (!hud->CurrentWindow() && !hud->CurrentSubWindow()) {
      if (BaseViewController* view = OpenView()) hud->ShowWindow(view);
      if (SubWindowViewController* sub = OpenSubView()) hud->ShowSubWindow(sub, true);
    }
  }
  openView = {};
  openSubView = {};
}

void MapSelector::Clear() {
  _ReInforcement = std::make_shared<Reinforcement>();
  _LastSelected = {};
  lastSelectedHex = -1;
  _isDummy = false;
  doubleClicked = false;
  _type = MapSelectorType::None;
  InspectMapPiecesOnMouseOverStacks = true;
  _InspectMapPiecesOnClick = false;
  mayCancel = true;
  mayUndo = false;
}

bool MapSelector::IsRemoval() const {
  return _ReInforcement &&
         (_ReInforcement->type == ReinforcementType::Removal || _ReInforcement->type == ReinforcementType::ForeignWar);
}
