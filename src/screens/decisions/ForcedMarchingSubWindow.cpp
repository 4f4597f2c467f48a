// The forced-march dialog: the table before and after the roll, the modifier toggles, and the hand-over of the attempt.
#include "screens/decisions/ForcedMarchingSubWindow.h"

#include <algorithm>

#include "channels/HUDGameEvent.h"
#include "forces/ForcedMarchingTable.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/ScreenUtil.h"
#include "widgets/SoundManager.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

// Runs the forced-march dialog in two steps, from the table of chances to the table with the
// rolled die. Set takes the force and path, resets the mode and die, and draws. The first confirm
// rolls through choice_, switches to the result, redraws and sends the attempt; the second closes
// the window. UpdateView works from mode, the modifier flags and choice_, so these must be current
// before it runs. Build creates the table cells once, and later redraws only refill them.
bool ForcedMarchingSubWindow::Set(const std::shared_ptr<LandForce>& aForce,
                                  const std::shared_ptr<ForcedMarchingMoveOption>& aPath) {
  // The distance must be 1 to 3: a path of 4 is logged and refused, and a missing path is logged
  // as -1. Refusing before any field changes leaves the previous force, path and mode as they
  // were.
  if (!aForce || !aPath || aPath->distance < 1 || aPath->distance > 3) {
    LogUtil::LogMessage("ForcedMarchingSubWindow.Set: no force or a path of " +
                        std::to_string(aPath ? aPath->distance : -1) + " extra points; the window stays closed");
    return false;
  }
  force = aForce;
  path = aPath;
  mode = ForcedMarchingSubWindowMode::Probabilities;
  // Zero means no roll yet; the window is reused, so the last march's die and mode must not carry
  // over.
  dieRoll = 0;
  // This has to come before UpdateView, which reads from choice_ which modifiers are offered.
  choice_.Set(force, path);
  UpdateView();
  return true;
}

void ForcedMarchingSubWindow::UpdateView() {
  bool probabilities = mode == ForcedMarchingSubWindowMode::Probabilities;
  if (PanelProba) PanelProba->SetActive(probabilities);
  if (PanelResult) PanelResult->SetActive(!probabilities);
  if (Subtitle) Subtitle->text = probabilities ? L::Str("ForcedMarching_1") : std::string();
  std::string warning = L::Str("ForcedMarching_NoCancel");
  bool frenchShown = choice_.frenchModifierOffered;
  bool guardShown = choice_.guardModifierOffered;
  if (frenchShown) {
    // Each redraw of the chances switches the French modifier on, so it is the default when
    // offered. In the result the flag is left alone and keeps the player's choice.
    if (probabilities) useFrenchModifier = true;
    warning += "\n" + L::Str("ForcedMarching_FrenchWarning");
  } else {
    useFrenchModifier = false;
  }
  if (OptionFrench) {
    OptionFrench->Object()->SetActive(frenchShown);
    // The toggle's listener flips the flag instead of reading the new state, so a notifying call
    // here would invert the value just shown.
    OptionFrench->SetIsOnWithoutNotify(useFrenchModifier);
  }
  if (OptionFrenchGuard) {
    OptionFrenchGuard->Object()->SetActive(guardShown);
    OptionFrenchGuard->SetIsOnWithoutNotify(useFrenchGuardModifier);
  }
  if (TextWarning) TextWarning->text = warning;
  if (ButtonCancel) ButtonCancel->Object()->SetActive(CancelShown());
  FillTable();
  if (ScreenUtil::IsMobile()) AdaptToMobileFormat();
}

// Cancelling is possible only before the roll, and not in the tutorial; once the die is cast the
// attempt is sent and OK is the way out.
bool ForcedMarchingSubWindow::CancelShown() const {
  return mode == ForcedMarchingSubWindowMode::Probabilities && !ScenarioCore::IsTutorial(hooks::Core(GD::scenario()));
}

bool ForcedMarchingSubWindow::FrenchToggleShown() const { return OptionFrench && OptionFrench->Object()->ActiveSelf(); }

bool ForcedMarchingSubWindow::GuardToggleShown() const {
  return OptionFrenchGuard && OptionFrenchGuard->Object()->ActiveSelf();
}

void ForcedMarchingSubWindow::FillTable() {
  if (!force || !path) return;
  // A modifier counts in the table only while it is both ticked and offered, so a leftover tick
  // has no effect on the figures.
  bool french = useFrenchModifier && choice_.frenchModifierOffered;
  bool guard = useFrenchGuardModifier && choice_.guardModifierOffered;
  // A die of 0 asks for the table before the roll, while the result passes the number rolled.
  auto view = FillForcedMarchingTable(path->distance, *force, mode == ForcedMarchingSubWindowMode::Result ? dieRoll : 0,
                                      french, guard);
  columns_ = view.columns;
  // One visible cell with a unit group is enough to enlarge the whole grid, since its cells share
  // one size.
  bool counters = false;
  for (const auto& cell : view.cells)
    counters = counters || (cell.shown && cell.group != ForcedMarchingUnitsGroup::None);
  if (TableGrid) {
    TableGrid->constraintCount = columns_;
    // A cell with a counter needs room for it beside its die and text.
    TableGrid->cellSize = counters ? Vector2{210, 76} : Vector2{110, 50};
  }
  auto nation = force->MainNation();
  // The loop stops at the shorter list, so a view with fewer cells leaves the remaining widgets
  // untouched.
  for (std::size_t i = 0; i < Table.size() && i < view.cells.size(); ++i) {
    const auto& cell = view.cells[i];
    auto& widget = Table[i];
    if (widget.cell) widget.cell->SetActive(cell.shown);
    if (widget.text) widget.text->text = cell.text;
    if (widget.image) {
      widget.image->picture = "Dice" + std::to_string(cell.dieRoll);
      if (nation) widget.image->color = nation->color();
    }
    if (!widget.counter) continue;
    // The counter is one unit picked at random from the cell's group as an example, so a redraw
    // may show another. A null unit hides the counter.
    auto unit = cell.group == ForcedMarchingUnitsGroup::None ? nullptr : DiceUtil::RandomItemFromCollection(cell.units);
    widget.counter->Object()->SetActive(unit != nullptr);
    if (unit) widget.counter->Set(unit);
  }
}

// Cells are numbered from 1, so k = 1 reads Table[0]; with the six cells Build makes, 0 and 7 give
// false.
bool ForcedMarchingSubWindow::CellShown(int k) const {
  if (k < 1 || k > int(Table.size())) return false;
  const auto& widget = Table[std::size_t(k - 1)];
  return widget.cell && widget.cell->ActiveSelf();
}

std::string ForcedMarchingSubWindow::CellText(int k) const {
  if (k < 1 || k > int(Table.size()) || !Table[std::size_t(k - 1)].text) return {};
  return Table[std::size_t(k - 1)].text->text;
}

std::shared_ptr<LandUnit> ForcedMarchingSubWindow::CellUnit(int k) const {
  if (k < 1 || k > int(Table.size())) return nullptr;
  auto* counter = Table[std::size_t(k - 1)].counter;
  // A hidden counter is not given a new unit, so it may still hold one from an earlier redraw;
  // checking its visibility keeps that one from being reported.
  if (!counter || !counter->Object()->ActiveSelf()) return nullptr;
  return counter->Get();
}

// The same button serves both steps: it rolls and sends while the chances are shown, and only
// closes the window once the result is up.
void ForcedMarchingSubWindow::OnConfirm() {
  DecisionSounds::Play("battle_dice");
  if (mode == ForcedMarchingSubWindowMode::Probabilities) {
    choice_.useFrenchModifier = useFrenchModifier;
    choice_.useFrenchGuardModifier = useFrenchGuardModifier;
    // The ticks are copied first because the roll is made through choice_. If it fails, the window
    // stays on the chances and nothing is sent.
    if (!choice_.Roll()) return;
    dieRoll = choice_.dieRoll;
    // The die and mode change before the redraw, so the table is drawn with the roll; the attempt
    // is sent last, while the window stays open to show the result.
    mode = ForcedMarchingSubWindowMode::Result;
    UpdateView();
    GE::GetOrCreate<HUDGameEvent>()->SendForcedMarchingDieRoll();
    Move();
    return;
  }
  Hide(true);
}

// Closes the window without rolling or sending anything.
void ForcedMarchingSubWindow::OnCancel() {
  PlayClickSound();
  Hide(true);
}

void ForcedMarchingSubWindow::Move() {
  choice_.useFrenchModifier = useFrenchModifier;
  choice_.useFrenchGuardModifier = useFrenchGuardModifier;
  choice_.Send();
}

// Only the flag changes here; a call to UpdateView would switch the French modifier straight back
// on while the chances are shown.
void ForcedMarchingSubWindow::OnFrenchOption() { useFrenchModifier = !useFrenchModifier; }

void ForcedMarchingSubWindow::OnFrenchGuardOption() { useFrenchGuardModifier = !useFrenchGuardModifier; }

void ForcedMarchingSubWindow::AdaptToMobileFormat() {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  bool phone = ScreenUtil::GetDeviceType() == DeviceScreenType::Phone;
  // A phone uses the parent's full width, and other devices the middle 70 percent, from 0.15 to
  // 0.85. The vertical anchors are kept.
  rect->anchorMin = {phone ? 0.0f : 0.15f, rect->anchorMin.y};
  rect->anchorMax = {phone ? 1.0f : 0.85f, rect->anchorMax.y};
}

void ForcedMarchingSubWindow::OnDestroy() {
  force.reset();
  path.reset();
  Table.clear();
  // These widgets are plain pointers that the window does not own, so they are cleared, not
  // deleted.
  Subtitle = TextWarning = nullptr;
  TableGrid = nullptr;
  PanelProba = PanelResult = nullptr;
  OptionFrench = OptionFrenchGuard = nullptr;
  ButtonOK = ButtonCancel = nullptr;
  SubWindowViewController::OnDestroy();
}

ForcedMarchingSubWindow* ForcedMarchingSubWindow::Build(engine::SceneObject* subWindows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ForcedMarching", subWindows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {760, 0};
  auto* window = object->AddComponent<ForcedMarchingSubWindow>();
  DecisionWidgets::Title(object.get(), "ForcedMarching_Title");
  window->Subtitle = DecisionWidgets::Label(object.get(), "Subtitle", 20, false);

  auto options = SceneObject::Create("Options", object.get());
  options->AddComponent<UIHorizontalLayout>()->spacing = 30;
  auto toggle = [&](const char* name, const char* key, void (ForcedMarchingSubWindow::*flip)()) {
    auto option = SceneObject::Create(name, options.get());
    auto* graphic = option->AddComponent<UIToggleGraphic>();
    graphic->caption = L::Str(key);
    auto* widget = option->AddComponent<Toggle>();
    // The listener holds a plain window pointer, so it checks this handle to the window's object
    // before using it.
    engine::Handle<SceneObject> alive = object->GetHandle();
    // The toggle's own press plays the click.
    widget->AddValueChangedListener([window, alive, flip](bool) {
      if (alive) (window->*flip)();
    });
    return widget;
  };
  window->OptionFrench = toggle("OptionFrench", "ForcedMarching_French", &ForcedMarchingSubWindow::OnFrenchOption);
  window->OptionFrenchGuard =
      toggle("OptionFrenchGuard", "ForcedMarching_FrenchGuard", &ForcedMarchingSubWindow::OnFrenchGuardOption);

  auto proba = SceneObject::Create("PanelProba", object.get());
  DecisionWidgets::Label(proba.get(), "Text", 18, false)->Object()->AddComponent<UILocalizedText>()->key =
      "ForcedMarching_Probabilities";
  window->PanelProba = proba.get();
  auto result = SceneObject::Create("PanelResult", object.get());
  DecisionWidgets::Label(result.get(), "Text", 18, false)->Object()->AddComponent<UILocalizedText>()->key =
      "ForcedMarching_Result";
  window->PanelResult = result.get();

  auto table = SceneObject::Create("Table", object.get());
  auto* grid = table->AddComponent<UIGridLayout>();
  grid->cellSize = {110, 50};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  // Six columns is only the starting value; FillTable replaces it with the column count of the
  // table it draws.
  grid->constraintCount = 6;
  window->TableGrid = grid;
  for (int k = 1; k <= 6; ++k) {
    ForcedMarchingCellView cell;
    // Inside the loop this name hides the window's object, so the parts below are attached to the
    // cell.
    auto object = SceneObject::Create("Cell " + std::to_string(k), table.get());
    object->AddComponent<UIHorizontalLayout>()->spacing = 6;
    cell.image = SceneObject::Create("Image", object.get())->AddComponent<UIImage>();
    cell.image->preferredSize = {40, 40};
    cell.text = DecisionWidgets::Label(object.get(), "Text", 30, true);
    cell.text->wrap = false;
    // In a 210 by 76 cell the 40 wide die, the 64 wide counter and two gaps of 6 leave 94 for the
    // text. A 64 high counter would not fit the 50 high cell, so it starts hidden.
    cell.counter = DecisionWidgets::LandUnitCounter(object.get(), 64);
    cell.counter->Object()->SetActive(false);
    cell.cell = object.get();
    window->Table.push_back(cell);
  }
  window->TextWarning = DecisionWidgets::Label(object.get(), "Warning", 18, false);
  window->TextWarning->color = {0.95f, 0.75f, 0.45f, 1};

  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  window->ButtonOK = DecisionWidgets::Button(buttons.get(), "ButtonOK", "Validate");
  window->ButtonCancel = DecisionWidgets::Button(buttons.get(), "ButtonCancel", "Cancel");
  BindClick(window->ButtonOK, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnConfirm);
  BindClick(window->ButtonCancel, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnCancel);
  // The dialog starts hidden and appears only through ShowForcedMarchWindow.
  object->SetActive(false);
  return window;
}

void HUDManager::ShowForcedMarchWindow(const std::shared_ptr<LandForce>& force,
                                       const std::shared_ptr<ForcedMarchingMoveOption>& path) {
  auto* window = GetSubWindow<ForcedMarchingSubWindow>();
  // Set has already drawn the table when the window appears, and a refused force or path leaves it
  // closed.
  if (window && window->Set(force, path)) ShowSubWindow(window, true);
}
