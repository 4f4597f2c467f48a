// The shared shape of the naval die dialogs.
#include "hud/dialogs/NavalRollDialog.h"

#include "engine/Drawing.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "forces/NavalForce.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

// Runs a naval die dialog through two states: mode 0 offers the roll, mode 1 shows the face
// rolled. Derived dialogs supply the fleet, the succeeding faces, the roll, the texts and the
// consequences, while this class decides when each is called. Restart must precede every new
// attempt, because applied_ lets Engage run only once between restarts.
void NavalRollSubWindow::Restart() {
  mode = 0;
  dieRoll = 0;
  applied_ = false;
}

void NavalRollSubWindow::UpdateView() {
  if (PanelProba) PanelProba->SetActive(mode == 0);
  if (PanelResult) PanelResult->SetActive(mode == 1);
  if (ButtonCancel) ButtonCancel->Object()->SetActive(mode == 0);
  FillTable();
  SetText();
}

void NavalRollSubWindow::FillTable() {
  auto fleet = Fleet();
  FillFaces(SucceedingFaces(), mode, dieRoll, fleet ? fleet->MainNation() : nullptr);
}

bool NavalRollSubWindow::CancelShown() const { return ButtonCancel && ButtonCancel->Object()->ActiveSelf(); }

// The first press rolls and keeps the dialog open, the second closes it and applies the result.
// Without a fleet it just closes.
void NavalRollSubWindow::OnConfirm() {
  if (!Fleet()) {
    Hide(true);
    return;
  }
  PlaySound("battle_dice");
  if (mode == 0) {
    Roll();
    // The mode changes before UpdateView, which chooses the panels and texts by it.
    mode = 1;
    UpdateView();
    // The roll is kept before the player can close: a reload finds the attempt spent.
    GD::Save();
    return;
  }
  Hide(true);
  if (!applied_) {
    // Set before Engage, so that a further confirm or cancel during that call cannot apply the
    // result twice.
    applied_ = true;
    Engage();
  }
}

// Closing after the roll does not escape its result: it is applied here unless OnConfirm has
// already done so. Before the roll nothing is applied.
void NavalRollSubWindow::OnCancel() {
  PlayClickSound();
  Hide(true);
  if (mode == 1 && !applied_ && Fleet()) {
    applied_ = true;
    Engage();
  }
}

void NavalRollSubWindow::PlaySound(const std::string& name) { DecisionSounds::Play(name); }

void NavalRollSubWindow::CenterMapOn(const NavalForce& fleet) {
  if (fleet.AtSea()) {
    if (auto boxes = SceneViews::SeaAreasView()) boxes->CenterMapOn(fleet.seaAreaName);
  } else if (auto view = GD::mapView()) {
    view->CenterOnBaryCenterHex({fleet.hexNumber()});
  }
}

// Only a fleet on a map hex can push the dialog to the left; at sea, or when the hex has no screen
// position, it stays on the right.
void NavalRollSubWindow::PlaceAwayFromFleet() {
  auto fleet = Fleet();
  auto grid = GD::map();
  auto cell = grid && fleet && !fleet->AtSea() ? grid->HexWithNumber(fleet->hexNumber()) : nullptr;
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  bool onLeft = false;
  if (cell) {
    Vector3 centre = cell->coordinates.ToViewPos(grid->hexOffsetType, grid->topology);
    auto screen = engine::MainCamera().WorldToScreenPoint({centre.x, 0, centre.z});
    // On a screen 1920 wide, a hex at x = 1200 lies beyond 960, so the dialog spans 0.02 to 0.42
    // of the width; at x = 700 it spans 0.58 to 0.98.
    onLeft = screen && screen->x > float(engine::Screen::Current().width / 2);
  }
  rect->anchorMin = {onLeft ? 0.02f : 0.58f, rect->anchorMin.y};
  rect->anchorMax = {onLeft ? 0.42f : 0.98f, rect->anchorMax.y};
}

void NavalRollSubWindow::Synch() {
  if (auto fleet = Fleet())
    if (auto display = SceneViews::NavalForceDisplay()) display->Synchronize(fleet, true);
  if (auto hud = GD::hud()) hud->RefreshContextalMenuSea();
}

void NavalRollSubWindow::HideContextMenu() {
  if (auto* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

// The widget pointers are cleared because they do not own the widgets, which go with the scene
// objects.
void NavalRollSubWindow::OnDestroy() {
  Title = nullptr;
  ClearParts();
  SubWindowViewController::OnDestroy();
}

void NavalRollSubWindow::BuildInto(NavalRollSubWindow* window, engine::SceneObject* object) {
  using engine::SceneObject;
  auto* rect = object->AddComponent<RectTransform>();
  // The vertical anchors set here last; PlaceAwayFromFleet later changes only the horizontal ones.
  rect->anchorMin = {0.58f, 0.20f};
  rect->anchorMax = {0.98f, 0.80f};
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {580, 0};
  window->Title = DecisionWidgets::Label(object, "Title", 28, true);
  window->BuildParts(window, object, "NavalRoll_OK_Tooltip", "NavalRoll_Cancel_Tooltip");
  object->SetActive(false);
}
