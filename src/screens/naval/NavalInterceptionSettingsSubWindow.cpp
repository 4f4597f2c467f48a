// The interception settings dialog of a fleet.
#include "screens/naval/NavalInterceptionSettingsSubWindow.h"

#include "engine/SceneObjectExtensions.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/GD.h"
#include "widgets/Tooltips.h"

namespace {

// Edits a working copy of one fleet's interception settings, together with an attempts number that
// does not belong to the fleet. Set loads the copy, and UpdateView then lights the matching toggle
// buttons and ties each one to a setter. Setters change only the copy and the dialog itself;
// SaveData, reached through OnConfirm, is the one step that writes values back. The minimum and
// maximum odds check each other, so a tap that would cross them is refused. Build lays out the
// widgets once and leaves the dialog hidden until it is wanted.
template <class T>
std::vector<T*> Buttons(engine::SceneObject* root) {
  // Hidden buttons count too: every value of the panel is refreshed.
  return root ? engine::SceneObjectExtensions::GetComponentsInChildren<T>(root) : std::vector<T*>{};
}

}  // namespace

// Gives the short odds text for the six listed ratios and an empty string for anything else, which
// ValueToString takes as the sign to use its fallback.
std::string NavalInterceptionRatioButton::RatioLabel(NavalRatioType ratio) {
  switch (ratio) {
    case NavalRatioType::R1vs2:
      return "1:2";
    case NavalRatioType::R2vs3:
      return "2:3";
    case NavalRatioType::R1vs1:
      return "1:1";
    case NavalRatioType::R3vs2:
      return "3:2";
    case NavalRatioType::R2vs1:
      return "2:1";
    case NavalRatioType::R3vs1:
      return "3:1+";
  }
  // Reached only by a value outside the six cases. A ratio added to the enum needs a case here, or
  // its button shows the base class text.
  return {};
}

// Prefers the odds label; when that is empty the base class supplies the text, so the button is
// not left blank on this account.
std::string NavalInterceptionRatioButton::ValueToString() const {
  std::string label = RatioLabel(mode);
  return label.empty() ? UIToggleButton<NavalRatioType>::ValueToString() : label;
}

// A missing game header counts as a local game, so the attempts then come from the device's user
// data.
bool NavalInterceptionSettingsSubWindow::AttemptsAreTheGames() {
  auto header = GD::GameHeader();
  return header && header->IsMultiPlayerGame();
}

// Opens on the single-fleet page whichever page was shown last. Loading must come before the
// redraw, because UpdateView lights the buttons from the loaded copy.
void NavalInterceptionSettingsSubWindow::Set(const std::shared_ptr<NavalForce>& fleet) {
  force = fleet;
  mode = NavalInterceptionSettingsSubWindowMode::This;
  LoadData();
  UpdateView();
}

// Fills the working copy. Without a fleet its four fields keep whatever they held before, and only
// the attempts are read afresh.
void NavalInterceptionSettingsSubWindow::LoadData() {
  if (force) {
    navalInterceptionMode = force->navalInterceptionMode;
    navalInterceptionMinRatio = force->navalInterceptionMinRatio;
    navalInterceptionMaxRatio = force->navalInterceptionMaxRatio;
    navalInterceptionPriority = force->navalInterceptionPriority;
  }
  auto header = GD::GameHeader();
  // The header is dereferenced only when AttemptsAreTheGames is true, and that already requires a
  // header, so no separate null test is needed here.
  int attempts =
      AttemptsAreTheGames() ? header->navalInterception_MaxAttempts : UD::shared()->navalInterception_MaxAttempts;
  // At least one attempt is kept: a stored 0 or -3 becomes 1. There is no upper limit here, so a
  // stored 7 stays 7 and simply matches none of the five buttons.
  navalInterception_MaxAttempts = std::max(1, attempts);
}

// Writes the working copy back. The fleet part is skipped without a fleet, while the attempts are
// still saved for a local game.
void NavalInterceptionSettingsSubWindow::SaveData() {
  DecisionSounds::Play("SND_Ship_Bell");
  if (force) {
    force->navalInterceptionMode = navalInterceptionMode;
    force->navalInterceptionMinRatio = navalInterceptionMinRatio;
    force->navalInterceptionMaxRatio = navalInterceptionMaxRatio;
    force->navalInterceptionPriority = navalInterceptionPriority;
  }
  // The online game carries its own number, which neither player's device may change.
  if (!AttemptsAreTheGames()) {
    // The floor is applied again on the way out, because the field is public and can be set
    // without passing through the setter. Save follows the assignment so that the new number is
    // the one stored.
    UD::shared()->navalInterception_MaxAttempts = std::max(1, navalInterception_MaxAttempts);
    UD::Save();
  }
}

// Redraws one row of toggles and wires it. The button whose value equals the current one is
// selected and its setter run; the others are unselected. If no value matches, the whole row stays
// unselected and the setter is not called.
template <class Button, class Value>
void NavalInterceptionSettingsSubWindow::Bind(const std::vector<Button*>& buttons, Value current,
                                              void (NavalInterceptionSettingsSubWindow::*set)(Value)) {
  for (Button* button : buttons) {
    button->Object()->SetActive(true);
    if (button->mode == current) {
      // The setter runs here as well as on a tap, because setters may carry side effects: for the
      // mode row it shows or hides the conditions and writes the explanation when the dialog
      // opens.
      button->Select();
      (this->*set)(button->mode);
    } else {
      button->UnSelect();
    }
    button->UpdateGraphics();
    button->SetText();
    // The callback captures this plain value instead of the button, so it does not depend on the
    // button pointer later.
    Value value = button->mode;
    // The handle is tested when the callback fires, and the captured window pointer is used only
    // if the window's object still exists.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    button->onSelected = [this, alive, set, value] {
      if (alive) (this->*set)(value);
    };
  }
}

// Redraws both pages from the working copy, including the hidden one, so changing page needs no
// reload and loses no unsaved choice.
void NavalInterceptionSettingsSubWindow::UpdateView() {
  const bool thisFleet = mode == NavalInterceptionSettingsSubWindowMode::This;
  if (_ThisPanel) _ThisPanel->SetActive(thisFleet);
  if (_AllPanel) _AllPanel->SetActive(!thisFleet);
  // Only the button leading to the other page is shown: on the single-fleet page the button for
  // all fleets is visible, and the reverse.
  if (_ThisButton) _ThisButton->Object()->SetActive(!thisFleet);
  if (_AllButton) _AllButton->Object()->SetActive(thisFleet);
  if (_Title)
    _Title->text = L::Str("NavalForce_Menu_Interception") + " - " +
                   L::Str(thisFleet ? "NavalInterception_Settings_This" : "NavalInterception_Settings_All");
  Bind(ModeButtons(), navalInterceptionMode, &NavalInterceptionSettingsSubWindow::SetInterceptionMode);
  Bind(PriorityButtons(), navalInterceptionPriority, &NavalInterceptionSettingsSubWindow::SetInterceptionPriority);
  // Both limits are already in the copy when the rows are bound, so the check inside each setter
  // compares the loaded pair and not a half-updated one.
  Bind(MinRatioButtons(), navalInterceptionMinRatio, &NavalInterceptionSettingsSubWindow::SetInterceptionMinRatio);
  Bind(MaxRatioButtons(), navalInterceptionMaxRatio, &NavalInterceptionSettingsSubWindow::SetInterceptionMaxRatio);
  Bind(AttemptButtons(), navalInterception_MaxAttempts, &NavalInterceptionSettingsSubWindow::SetInterceptionAttempts);
  // In an online game the choices remain visible but their text is made non-interactive.
  // SetInterceptionAttempts refuses changes as well, so the rule does not rest on the widgets
  // alone.
  if (AttemptsAreTheGames())
    for (auto* button : AttemptButtons())
      if (auto* surface = button->_Text) surface->SetInteractable(false);
}

// Changes page without calling LoadData, so edits made so far survive until the player confirms or
// cancels.
void NavalInterceptionSettingsSubWindow::SetThis() {
  PlayClickSound();
  mode = NavalInterceptionSettingsSubWindowMode::This;
  UpdateView();
}

void NavalInterceptionSettingsSubWindow::SetAll() {
  PlayClickSound();
  mode = NavalInterceptionSettingsSubWindowMode::All;
  UpdateView();
}

// Besides storing the mode, keeps the rest of the page in step with it. Bind calls this on each
// redraw, so panel and explanation match the mode from the start.
void NavalInterceptionSettingsSubWindow::SetInterceptionMode(NavalInterceptionMode value) {
  navalInterceptionMode = value;
  // The odds rows show only for the conditional mode. Hiding them does not reset them: both ratios
  // stay in the copy and are saved with the rest.
  if (_ConditionsPanel) _ConditionsPanel->SetActive(value == NavalInterceptionMode::Conditional);
  if (_ModeExplanation)
    _ModeExplanation->text =
        L::Str(value == NavalInterceptionMode::Always        ? "NavalInterception_Settings_ConditionExplanation_Always"
               : value == NavalInterceptionMode::Conditional ? "NavalInterception_Settings_ConditionExplanation_Cond"
                                                             : "NavalInterception_Settings_ConditionExplanation_Never");
}

// Accepts a minimum only up to the current maximum, compared through RatioValue. Equal values
// pass, so 1:1 as both minimum and maximum is a valid range of a single ratio.
void NavalInterceptionSettingsSubWindow::SetInterceptionMinRatio(NavalRatioType value) {
  if (NavalForce::RatioValue(value) > NavalForce::RatioValue(navalInterceptionMaxRatio)) {
    // Refused: the button the player tapped must not stay lit over the kept minimum.
    for (auto* button : MinRatioButtons()) {
      // The kept minimum has not changed yet, so it still names the button that must be lit again.
      if (button->mode == navalInterceptionMinRatio)
        button->Select();
      else
        button->UnSelect();
      button->UpdateGraphics();
      button->SetText();
    }
    // Leaving before the assignment is what keeps the old limit in force.
    return;
  }
  navalInterceptionMinRatio = value;
}

// Mirror of the minimum check: a maximum below the current minimum is refused and the row relit.
// To move the whole range above the present maximum, the player must therefore raise the maximum
// first and the minimum second.
void NavalInterceptionSettingsSubWindow::SetInterceptionMaxRatio(NavalRatioType value) {
  if (NavalForce::RatioValue(value) < NavalForce::RatioValue(navalInterceptionMinRatio)) {
    for (auto* button : MaxRatioButtons()) {
      if (button->mode == navalInterceptionMaxRatio)
        button->Select();
      else
        button->UnSelect();
      button->UpdateGraphics();
      button->SetText();
    }
    return;
  }
  navalInterceptionMaxRatio = value;
}

void NavalInterceptionSettingsSubWindow::SetInterceptionPriority(NavalInterceptionPriorityType value) {
  navalInterceptionPriority = value;
}

// Bind also calls this on a redraw; in an online game it returns at once, leaving the number
// loaded from the game header.
void NavalInterceptionSettingsSubWindow::SetInterceptionAttempts(int value) {
  if (AttemptsAreTheGames()) return;
  navalInterception_MaxAttempts = std::max(1, value);
}

// Values are written before the dialog closes, while the working copy is still in place.
void NavalInterceptionSettingsSubWindow::OnConfirm() {
  SaveData();
  Hide(true);
}

// Dropping the edits takes no work: SaveData is not called, and the next Set with a fleet loads
// its values over the copy.
void NavalInterceptionSettingsSubWindow::OnCancel() {
  PlayClickSound();
  Hide(true);
}

// Searches by button type, so the odds and priority rows under the same panel are not picked up.
std::vector<NavalInterceptionModeButton*> NavalInterceptionSettingsSubWindow::ModeButtons() const {
  return Buttons<NavalInterceptionModeButton>(_ThisPanel);
}
std::vector<NavalInterceptionPriorityButton*> NavalInterceptionSettingsSubWindow::PriorityButtons() const {
  return Buttons<NavalInterceptionPriorityButton>(_ThisPanel);
}
// Both odds rows use the same button type, so each is searched from its own block. Starting from
// the page panel would mix the minimum and maximum buttons.
std::vector<NavalInterceptionRatioButton*> NavalInterceptionSettingsSubWindow::MinRatioButtons() const {
  return Buttons<NavalInterceptionRatioButton>(_MinRatioPanel);
}
std::vector<NavalInterceptionRatioButton*> NavalInterceptionSettingsSubWindow::MaxRatioButtons() const {
  return Buttons<NavalInterceptionRatioButton>(_MaxRatioPanel);
}
std::vector<NavalInterceptionAttemptButton*> NavalInterceptionSettingsSubWindow::AttemptButtons() const {
  return Buttons<NavalInterceptionAttemptButton>(_AllPanel);
}

// Once the panels are null the button getters return empty lists, so a late redraw has nothing to
// touch. The base class clean-up runs last.
void NavalInterceptionSettingsSubWindow::OnDestroy() {
  force.reset();
  _Title = _ModeExplanation = nullptr;
  _ThisPanel = _ConditionsPanel = _MinRatioPanel = _MaxRatioPanel = _AllPanel = nullptr;
  _ThisButton = _AllButton = nullptr;
  SubWindowViewController::OnDestroy();
}

namespace {

using engine::SceneObject;

// A row of toggle buttons in one group, under a caption.
template <class Button, class Value>
SceneObject* ButtonRow(SceneObject* parent, const std::string& name, const std::string& captionKey,
                       const std::vector<Value>& values, const std::string& tooltipKey) {
  // The returned block holds both caption and buttons, which makes it usable as the search root
  // for a row. The raw pointer relies on the parent keeping the block alive.
  auto block = SceneObject::Create(name, parent);
  block->AddComponent<UIVerticalLayout>()->spacing = 4;
  DecisionWidgets::Label(block.get(), "Caption", 20, true)->text = L::Str(captionKey);
  auto row = SceneObject::Create("Buttons", block.get());
  row->AddComponent<UIHorizontalLayout>()->spacing = 8;
  for (const Value& value : values) {
    auto* button = BuildToggleButton<Button>(row.get(), "Value", value);
    // The button's type depends on a template parameter, so the template keyword is needed for
    // GetComponent to parse as a template call.
    UITooltipComponent::AttachTo(button->Object()->template GetComponent<UIButton>(), tooltipKey,
                                 TooltipPositionType::Up);
  }
  // The group is added after the loop, so ForceUpdate is called with every button of the row in
  // place.
  row->AddComponent<ToggleGroupAdvanced>()->ForceUpdate();
  return block.get();
}

}  // namespace

// Creates the widgets and their click handlers only. The toggles get their selection and their
// callbacks later, when Set runs UpdateView, so Set must be called before the dialog is used.
NavalInterceptionSettingsSubWindow* NavalInterceptionSettingsSubWindow::Build(SceneObject* subWindows) {
  using M = NavalInterceptionMode;
  using R = NavalRatioType;
  using P = NavalInterceptionPriorityType;
  auto object = SceneObject::Create("NavalInterceptionSettings", subWindows);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = {0.20f, 0.12f};
  rect->anchorMax = {0.80f, 0.88f};
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {820, 0};
  auto* window = object->AddComponent<NavalInterceptionSettingsSubWindow>();
  window->_Title = DecisionWidgets::Label(object.get(), "Title", 28, true);

  auto tabs = SceneObject::Create("Tabs", object.get());
  tabs->AddComponent<UIHorizontalLayout>()->spacing = 10;
  window->_ThisButton = DecisionWidgets::Button(tabs.get(), "This", "NavalInterception_Settings_This");
  window->_AllButton = DecisionWidgets::Button(tabs.get(), "All", "NavalInterception_Settings_All");
  UITooltipComponent::AttachTo(window->_ThisButton, "NavalInterception_Settings_This_Tooltip", TooltipPositionType::Up);
  UITooltipComponent::AttachTo(window->_AllButton, "NavalInterception_Settings_All_Tooltip", TooltipPositionType::Up);
  BindClick(window->_ThisButton, window, &NavalInterceptionSettingsSubWindow::SetThis);
  BindClick(window->_AllButton, window, &NavalInterceptionSettingsSubWindow::SetAll);

  auto thisPanel = SceneObject::Create("ThisPanel", object.get());
  thisPanel->AddComponent<UIVerticalLayout>()->spacing = 10;
  window->_ThisPanel = thisPanel.get();
  ButtonRow<NavalInterceptionModeButton, M>(thisPanel.get(), "Mode", "NavalInterception_Settings_Mode",
                                            {M::Always, M::Conditional, M::Never},
                                            "NavalInterception_Settings_Mode_Tooltip");
  window->_ModeExplanation = DecisionWidgets::Label(thisPanel.get(), "Explanation", 18, false);
  auto conditions = SceneObject::Create("Conditions", thisPanel.get());
  conditions->AddComponent<UIVerticalLayout>()->spacing = 8;
  window->_ConditionsPanel = conditions.get();
  // One list feeds both odds rows, so minimum and maximum offer the same choices in the same
  // order.
  const std::vector<R> ratios{R::R1vs2, R::R2vs3, R::R1vs1, R::R3vs2, R::R2vs1, R::R3vs1};
  // The block is kept because MinRatioButtons searches below it; the maximum row keeps its own for
  // the same reason.
  window->_MinRatioPanel =
      ButtonRow<NavalInterceptionRatioButton, R>(conditions.get(), "MinRatio", "NavalInterception_Settings_MinRatio",
                                                 ratios, "NavalInterception_Settings_MinRatio_Tooltip");
  window->_MaxRatioPanel =
      ButtonRow<NavalInterceptionRatioButton, R>(conditions.get(), "MaxRatio", "NavalInterception_Settings_MaxRatio",
                                                 ratios, "NavalInterception_Settings_MaxRatio_Tooltip");
  // The priority row hangs on the page and not on the conditions block, so it stays visible in
  // every mode.
  ButtonRow<NavalInterceptionPriorityButton, P>(thisPanel.get(), "Priority", "NavalInterception_Settings_Priority",
                                                {P::High, P::Medium, P::Low},
                                                "NavalInterception_Settings_Priority_Tooltip");

  auto allPanel = SceneObject::Create("AllPanel", object.get());
  allPanel->AddComponent<UIVerticalLayout>()->spacing = 10;
  window->_AllPanel = allPanel.get();
  // The choices run from 1 to 5. A loaded number beyond them lights no button and is kept as it is
  // until the player picks one.
  ButtonRow<NavalInterceptionAttemptButton, int>(allPanel.get(), "Attempts", "NavalInterception_Settings_Attempts",
                                                 {1, 2, 3, 4, 5}, "NavalInterception_Settings_Attempts_Tooltip");

  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  auto* ok = DecisionWidgets::Button(buttons.get(), "ButtonOK", "Validate");
  auto* cancel = DecisionWidgets::Button(buttons.get(), "ButtonCancel", "Cancel");
  UITooltipComponent::AttachTo(ok, "NavalInterception_Settings_OK_Tooltip", TooltipPositionType::Up);
  UITooltipComponent::AttachTo(cancel, "NavalInterception_Settings_Cancel_Tooltip", TooltipPositionType::Up);
  // The cast makes the window pointer match the base class method named beside it. Both methods
  // are virtual, so the click still reaches this class's overrides.
  BindClick(ok, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnConfirm);
  BindClick(cancel, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnCancel);
  // Hidden only after everything is attached; opening the dialog is left to the caller.
  object->SetActive(false);
  return window;
}
