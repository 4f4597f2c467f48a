// The join-battle and pincer-attack dialogs.
#include "hud/dialogs/BattleEntryDialogs.h"

#include "channels/HUDGameEvent.h"
#include "engine/Drawing.h"
#include "engine/Screen.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "operations/BattleEntryAttempts.h"
#include "operations/BattleReadings.h"
#include "operations/LandBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "widgets/IHudOperations.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

namespace {

// Runs the dialogs in which a force rolls a die to join a battle or make a pincer attack. Set
// binds the force and battle and resets the dialog to mode 0, where the faces that succeed are
// shown; confirming rolls and moves to mode 1, which shows the result; closing from there applies
// it once. The subclasses supply the faces, the roll and the effect, and a successful join may
// continue with a hex pick on the map after the dialog is hidden. The die table and buttons are
// shared parts, built once and refilled on each update.
void RefreshLandMenu() {
  if (auto hud = GD::hud()) hud->RefreshContextalMenuLand();
}

}  // namespace

// --- The shared shape ------------------------------------------------------------------------------

void BattleEntrySubWindow::Set(const std::shared_ptr<LandForce>& aForce, const std::shared_ptr<LandBattle>& aBattle) {
  // The dialog object is reused, so the mode, the roll and the applied flag left by the previous
  // attempt are cleared here. OnSet runs after the force and battle are assigned and before
  // UpdateView, so values it derives from them can reach the first drawing.
  force = aForce;
  battle = aBattle;
  mode = 0;
  dieRoll = 0;
  applied_ = false;
  OnSet();
  UpdateView();
  PlaceBesideForce();
  if (auto hud = IHudOperations::Registered()) hud->HideAllSubWindows();
}

void BattleEntrySubWindow::PlaceBesideForce() {
  auto grid = GD::map();
  auto cell = grid && force ? grid->HexWithNumber(force->hexNumber()) : nullptr;
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  // Without a cell or a rectangle, or below without a screen point, the dialog keeps the anchors
  // it already has.
  if (!cell || !rect) return;
  Vector3 centre = cell->coordinates.ToViewPos(grid->hexOffsetType, grid->topology);
  auto screen = engine::MainCamera().WorldToScreenPoint({centre.x, 0, centre.z});
  if (!screen) return;
  // The dialog takes the half of the screen the force is not on, so the hex stays in sight.
  bool right = screen->x > float(engine::Screen::Current().width) / 2;
  rect->anchorMin = {right ? 0.08f : 0.62f, rect->anchorMin.y};
  rect->anchorMax = {right ? 0.42f : 0.96f, rect->anchorMax.y};
}

std::string BattleEntrySubWindow::Warning() const { return L::Str("NoCancel"); }

void BattleEntrySubWindow::UpdateView() {
  if (PanelProba) PanelProba->SetActive(mode == 0);
  if (PanelResult) PanelResult->SetActive(mode == 1);
  // The texts are looked up by the subclass's key prefix: _1 for the question before the roll,
  // then _OK or _KO for the result. The text of the other stage is emptied.
  if (Subtitle) Subtitle->text = mode == 0 ? L::Str(KeyPrefix() + "_1") : std::string();
  if (TextResult) TextResult->text = mode == 1 ? L::Str(KeyPrefix() + (Success() ? "_OK" : "_KO")) : std::string();
  if (ButtonCancel) ButtonCancel->Object()->SetActive(CancelShown());
  if (TextWarning) TextWarning->text = Warning();
  FillTable();
}

void BattleEntrySubWindow::FillTable() {
  // Skipped without a force, since the nation that colours the dice is read from it.
  if (force) FillFaces(SucceedingFaces(), mode, dieRoll, force->MainNation());
}

bool BattleEntrySubWindow::Success() const {
  // There is no success before the roll, and the range test keeps the index below valid. Faces
  // count from 1 and the array from 0, so a roll of 4 reads entry 3.
  if (mode != 1 || dieRoll < 1 || dieRoll > 6) return false;
  return SucceedingFaces()[std::size_t(dieRoll - 1)];
}

void BattleEntrySubWindow::OnConfirm() {
  // Guards the whole method: the subclasses' Roll dereferences the force without a test of its
  // own.
  if (!force || !battle) {
    Hide(true);
    return;
  }
  DecisionSounds::Play("battle_dice");
  // The first confirm only rolls and shows the result, leaving the dialog open. The second falls
  // through to closing and applying.
  if (mode == 0) {
    dieRoll = Roll();
    mode = 1;
    UpdateView();
    return;
  }
  Hide(true);
  // The flag is raised before Apply, so a call that comes back here during it cannot apply the
  // same roll twice.
  if (!applied_) {
    applied_ = true;
    Apply();
  }
}

void BattleEntrySubWindow::OnCancel() {
  PlayClickSound();
  Hide(true);
  // Once the die is cast, leaving by cancel applies the result just as confirming does, so a bad
  // roll cannot be dodged. Before the roll, cancel simply closes.
  if (mode == 1 && !applied_ && force && battle) {
    applied_ = true;
    Apply();
  }
}

bool BattleEntrySubWindow::CancelShown() const { return mode == 0; }

void BattleEntrySubWindow::Synch() {
  // Every force committed to the battle is redrawn, not just the one that rolled, and then the
  // land menu is refreshed. With no battle only the menu is.
  if (battle)
    if (auto display = SceneViews::LandForceDisplay())
      for (const auto& committed : battle->AllCommittedForces()) display->Synchronize(committed, true);
  RefreshLandMenu();
}

void BattleEntrySubWindow::OnDestroy() {
  // The force and battle are released and the part pointers cleared before the base class does its
  // own teardown.
  force.reset();
  battle.reset();
  ClearParts();
  SubWindowViewController::OnDestroy();
}

void BattleEntrySubWindow::BuildInto(BattleEntrySubWindow* window, engine::SceneObject* object,
                                     const std::string& titleKey) {
  using engine::SceneObject;
  auto* rect = object->AddComponent<RectTransform>();
  // Starting place on the right. PlaceBesideForce later replaces the horizontal anchors and keeps
  // these vertical ones.
  rect->anchorMin = {0.62f, 0.22f};
  rect->anchorMax = {0.96f, 0.78f};
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {560, 0};
  DecisionWidgets::Title(object, titleKey);
  window->BuildParts(window, object, "BattleEntry_OK_Tooltip", "BattleEntry_Cancel_Tooltip");
  // Built inactive, after all the parts are in place, so the dialog is not seen until it is shown.
  object->SetActive(false);
}

// --- Join battle -----------------------------------------------------------------------------------

std::array<bool, 6> JoinBattleSubWindow::SucceedingFaces() const {
  // Without a force the empty braces give six false values, so no face succeeds.
  return force ? JoinBattleSuccessfulFaces(*force) : std::array<bool, 6>{};
}

int JoinBattleSubWindow::Roll() { return BattleEntryAttempts::RollJoinBattle(*force); }

std::string JoinBattleSubWindow::Warning() const {
  std::string warning = BattleEntrySubWindow::Warning();
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // The extra sentence is joined to the common warning only during the voluntary withdrawal
  // segment.
  if (segment && std::dynamic_pointer_cast<VoluntaryWithdrawalSegment>(segment))
    warning += ". " + L::Str("JoinBattle_Warning");
  return warning;
}

void JoinBattleSubWindow::Join() {
  // The outcome has three ways on. Success with hexes to pick from starts a map pick, and the die
  // roll event waits until a hex is chosen. Success without them sends the event at once. On
  // failure it is sent only if something was restored.
  auto outcome = BattleEntryAttempts::ApplyJoinBattle(force, battle, dieRoll);
  auto hudEvents = GE::GetOrCreate<HUDGameEvent>();
  if (outcome.success) {
    if (!outcome.optionsToPick.empty()) {
      // Kept in a member because the pick outlives this call: the callbacks read it when they mark
      // the hexes and check the click.
      options = outcome.optionsToPick;
      auto view = GD::mapView();
      auto selector = view ? view->MapSelector_() : nullptr;
      if (selector) {
        selector->Clear();
        selector->InspectMapPiecesOnMouseOverStacks = false;
        // The callbacks hold a bare this pointer and may run after the window is gone. Each tests
        // the handle first, so a destroyed window is not touched.
        engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
        selector->onStart = [this, alive] {
          if (alive) OnStartSelector();
        };
        selector->onSelect = [this, alive](int hex, bool) {
          if (alive) OnSelect(hex);
        };
        selector->onStop = [this, alive] {
          if (alive) OnStopSelector();
        };
        // The joined force must take one of the hexes: the pick offers no way out.
        selector->SetMayCancel(false);
        // Started last, once the callbacks and the cancel rule are in place, so the pick begins
        // with all of them.
        selector->Start(L::Str("MapSelector_JoinBattle_Adjacent"));
      } else {
        LogUtil::LogMessage("JoinBattleSubWindow.Join: no map to pick the hex on; the force stays where it is");
      }
    } else {
      hudEvents->SendJoinBattleDieRoll();
    }
    // Reached in both success cases, even while the pick is still open, so the display shows the
    // join before the hex is chosen.
    Synch();
  } else {
    if (outcome.restored) hudEvents->SendJoinBattleDieRoll();
    RefreshLandMenu();
  }
}

void JoinBattleSubWindow::MoveTo(int hex) { BattleEntryAttempts::MoveJoiningForceTo(force, hex); }

void JoinBattleSubWindow::OnStartSelector() {
  // The command panel is put away for the length of the pick; OnStopSelector brings it back.
  if (auto hud = IHudOperations::Registered()) hud->HideCommandPanel(true);
  auto grid = GD::map();
  for (const auto& option : options) {
    if (!option || !grid) continue;
    // An option whose hex is not on the grid is passed over. The marks go on the cell itself, and
    // its view is refreshed only if it has one.
    if (auto cell = grid->HexWithNumber(option->hex)) {
      cell->AddMoveStatus(CellMoveStatusType::Battle);
      cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(option->status));
      if (auto view = cell->view()) view->UpdateStatus(false);
    }
  }
}

void JoinBattleSubWindow::OnSelect(int hex) {
  if (!force) return;
  // Only hexes among the options count. With 12 and 15 offered, a click on 20 returns here and the
  // pick goes on, so the player can try again.
  bool offered = false;
  for (const auto& option : options)
    if (option && option->hex == hex) offered = true;
  if (!offered) return;
  auto view = GD::mapView();
  // The pick is ended before the force moves, and the die roll event that Join held back goes out
  // after the move.
  if (auto selector = view ? view->MapSelector_() : nullptr) selector->Stop();
  MoveTo(hex);
  GE::GetOrCreate<HUDGameEvent>()->SendJoinBattleDieRoll();
  RefreshLandMenu();
}

// Undoes what the pick set up: the selector is cleared, the command panel returns and the move
// hexes are reset. It does not move the force; OnSelect does that.
void JoinBattleSubWindow::OnStopSelector() {
  DecisionSounds::Play("SND_Movement_Panic_Cavalry");
  auto view = GD::mapView();
  if (auto selector = view ? view->MapSelector_() : nullptr) selector->Clear();
  if (auto hud = IHudOperations::Registered()) hud->ShowCommandPanel(true);
  if (view) view->ResetAllMoveHexes();
}

JoinBattleSubWindow* JoinBattleSubWindow::Build(engine::SceneObject* subWindows) {
  auto object = engine::SceneObject::Create("JoinBattle", subWindows);
  auto* window = object->AddComponent<JoinBattleSubWindow>();
  BuildInto(window, object.get(), "JoinBattle_Title");
  return window;
}

// --- Pincer attack ---------------------------------------------------------------------------------

void PincerAttackSubWindow::SetModifier() { modifier = force && battle ? PincerAttackModifier(*force, *battle) : 0; }

std::array<bool, 6> PincerAttackSubWindow::SucceedingFaces() const {
  // Uses the stored modifier, the same one PincerAttempt passes on, so the faces shown and the
  // result applied rest on one number. Recomputing it in only one of the two places could make
  // them disagree.
  return force ? PincerAttackSuccessfulFaces(*force, modifier) : std::array<bool, 6>{};
}

int PincerAttackSubWindow::Roll() { return BattleEntryAttempts::RollPincerAttack(*force); }

void PincerAttackSubWindow::PincerAttempt() {
  // Both ways refresh the land menu, since Synch ends with that. Only a successful attempt also
  // redraws the committed forces.
  if (BattleEntryAttempts::ApplyPincerAttack(force, battle, dieRoll, modifier))
    Synch();
  else
    RefreshLandMenu();
}

PincerAttackSubWindow* PincerAttackSubWindow::Build(engine::SceneObject* subWindows) {
  auto object = engine::SceneObject::Create("PincerAttack", subWindows);
  auto* window = object->AddComponent<PincerAttackSubWindow>();
  BuildInto(window, object.get(), "PincerAttack_Title");
  return window;
}

// --- What every die dialog shows ---------------------------------------------------------------------

bool DieDialogParts::CellShown(int face) const {
  // Faces run from 1 to the table's size. After ClearParts the table is empty, so any face is out
  // of range and counts as not shown.
  if (face < 1 || face > int(Table.size())) return false;
  const auto& cell = Table[std::size_t(face - 1)];
  return cell.cell && cell.cell->ActiveSelf();
}

std::string DieDialogParts::CellText(int face) const {
  // An invalid face or a cell without a label gives an empty string.
  if (face < 1 || face > int(Table.size()) || !Table[std::size_t(face - 1)].text) return {};
  return Table[std::size_t(face - 1)].text->text;
}

void DieDialogParts::FillFaces(const std::array<bool, 6>& faces, int mode, int dieRoll,
                               const std::shared_ptr<Nation>& nation) {
  // Stops at the shorter of the table and the faces, so an unbuilt table is simply skipped.
  for (std::size_t i = 0; i < Table.size() && i < faces.size(); ++i) {
    auto& cell = Table[i];
    const int face = int(i) + 1;
    // In mode 0 all the faces are shown. Afterwards only the rolled one stays: with a roll of 4,
    // the cell at index 3 remains and the other five are hidden.
    if (cell.cell) cell.cell->SetActive(mode == 0 || face == dieRoll);
    if (cell.text) {
      cell.text->text = faces[i] ? "OK" : "X";
      cell.text->color = faces[i] ? ::Color{0.55f, 0.90f, 0.45f, 1} : ::Color{0.95f, 0.35f, 0.30f, 1};
    }
    if (cell.image) {
      cell.image->picture = "Dice" + std::to_string(face);
      // Without a nation the image keeps the colour it had.
      if (nation) cell.image->color = nation->color();
    }
  }
}

void DieDialogParts::BuildParts(SubWindowViewController* window, engine::SceneObject* object,
                                const char* confirmTooltip, const char* cancelTooltip) {
  using engine::SceneObject;
  Subtitle = DecisionWidgets::Label(object, "Subtitle", 20, false);
  auto proba = SceneObject::Create("PanelProba", object);
  PanelProba = proba.get();
  auto result = SceneObject::Create("PanelResult", object);
  TextResult = DecisionWidgets::Label(result.get(), "TextResult", 26, true);
  PanelResult = result.get();
  Table = DieTableCell::BuildTable(object);
  TextWarning = DecisionWidgets::Label(object, "Warning", 18, false);
  TextWarning->color = {0.95f, 0.75f, 0.45f, 1};
  auto buttons = SceneObject::Create("Buttons", object);
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  ButtonOK = DecisionWidgets::Button(buttons.get(), "ButtonOK", "Validate");
  UITooltipComponent::AttachTo(ButtonOK, confirmTooltip, TooltipPositionType::Up);
  ButtonCancel = DecisionWidgets::Button(buttons.get(), "ButtonCancel", "Cancel");
  UITooltipComponent::AttachTo(ButtonCancel, cancelTooltip, TooltipPositionType::Up);
  // The buttons are bound through the base class's methods. A virtual method called through such a
  // pointer still reaches the override, so one binding serves every dialog that uses these parts.
  BindClick(ButtonOK, window, &SubWindowViewController::OnConfirm);
  BindClick(ButtonCancel, window, &SubWindowViewController::OnCancel);
}

void DieDialogParts::ClearParts() {
  // The parts belong to scene objects that are going away, so the pointers to them are dropped.
  // UpdateView tests most of them for null and can then run without parts.
  Table.clear();
  Subtitle = TextResult = TextWarning = nullptr;
  PanelProba = PanelResult = nullptr;
  ButtonOK = ButtonCancel = nullptr;
}

std::vector<DieTableCell> DieTableCell::BuildTable(engine::SceneObject* parent) {
  using engine::SceneObject;
  auto table = SceneObject::Create("Table", parent);
  auto* grid = table->AddComponent<UIGridLayout>();
  grid->cellSize = {96, 56};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  // Three columns for six faces give two rows, 1 to 3 above 4 to 6.
  grid->constraintCount = 3;
  std::vector<DieTableCell> cells;
  for (int face = 1; face <= 6; ++face) {
    DieTableCell cell;
    auto entry = SceneObject::Create("Cell " + std::to_string(face), table.get());
    entry->AddComponent<UIHorizontalLayout>()->spacing = 6;
    cell.image = SceneObject::Create("Image", entry.get())->AddComponent<UIImage>();
    cell.image->preferredSize = {44, 44};
    cell.text = DecisionWidgets::Label(entry.get(), "Text", 26, true);
    cell.text->wrap = false;
    cell.cell = entry.get();
    // Cells are added in face order, so face n sits at index n - 1. FillFaces, CellShown and
    // CellText depend on that.
    cells.push_back(cell);
  }
  return cells;
}
