// The option and module sub-windows.
#include "screens/menus/ScenarioOptionViewController.h"

#include <map>

#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/ConvertUtil.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "scenario/Option.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Side.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

namespace {
// Null when the object holds no such component, so callers test the result; otherwise the first in
// the order the search returns.
template <class T>
T* FirstInChildren(engine::SceneObject* object) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(object);
  return found.empty() ? nullptr : found.front();
}

// Also true after the end of a game, so that the sub-windows then still show the played scenario
// and stay read-only.
bool GameRunning() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  return runtime->gameBegan() || runtime->gameEnded();
}
}  // namespace

// --- Rows.

void ScenarioOptionEntry::OnDestroy() { _Option.reset(); }

// Runs again on the same row at each refill, with another option perhaps, so everything shown is
// written anew. The mode must be stored first: ReadOnly() reads it below.
void ScenarioOptionEntry::Set(std::shared_ptr<Option> option, ToggleCommandType newMode) {
  _Option = std::move(option);
  mode = newMode;
  if (!_Toggle) _Toggle = FirstInChildren<Toggle>(Object());
  if (!_Description) _Description = FirstInChildren<UITextLabel>(Object());
  Toggle* toggle = _Toggle.Get();
  // One listener for the life of the row. Without the flag each refill would add another, and one
  // click would run OnToggle() several times.
  if (toggle && !bound_) {
    bound_ = true;
    // The listener captures a bare this, so it tests the object's handle first and does nothing
    // once the row is gone.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    toggle->AddValueChangedListener([this, alive](bool state) {
      if (alive) OnToggle(state);
    });
  }
  // The toggle and the picture exclude each other: modes 0 to 2 show the picture, modes 3 to 6 the
  // toggle.
  if (toggle) toggle->Object()->SetActive(!ReadOnly());
  if (UIImage* image = _Image.Get()) {
    image->Object()->SetActive(ReadOnly());
    image->picture = mode == ToggleCommandType::MayBeSelected ? _MayBeSelectedImage
                     : mode == ToggleCommandType::NotSelected ? _NotSelectedImage
                                                              : _SelectedImage;
  }
  if (UITextLabel* description = _Description.Get())
    description->text = _Option ? "<b>" + _Option->DisplayName() + "</b>\n" + _Option->Description() : std::string();
  // Only the plain Choice mode, or a read-only mode whose toggle is hidden anyway, falls back to
  // the option's default. ChoiceMayBeSelected starts off, like ChoiceNotSelected.
  if (toggle) {
    bool on = mode == ToggleCommandType::ChoiceSelected ? true
              : mode == ToggleCommandType::ChoiceNotSelected || mode == ToggleCommandType::ChoiceMayBeSelected
                  ? false
                  : (_Option && _Option->SelectedBydefault());
    // Filling a row must not count as a click: a notification would run OnToggle(), which plays a
    // sound and changes the scenario's options.
    toggle->SetIsOnWithoutNotify(on);
  }
  // The mark sits on the option object itself, which OnToggle() puts in the scenario.
  // ModuleState() reads it there later and shows a chosen module as MayBeSelected once the rows
  // are read-only.
  if (!ReadOnly() && GD::IsMultiPlayerGame() && _Option && _Option->isFeature()) _Option->toBeConfirmed = true;
}

// A choice is the presence of the option's name in the scenario's map, which is what OptionState()
// and ModuleState() test. Nothing is saved here; that waits for OnValidateButton().
void ScenarioOptionEntry::OnToggle(bool state) {
  if (!_Option) return;
  PlayClickSound();
  if (auto request = GE::GetOrCreate<ScenarioLoadEvent>(); auto scenario = request->scenario()) {
    if (state)
      hooks::Core(scenario)->options[_Option->name] = _Option;
    else
      hooks::Core(scenario)->options.erase(_Option->name);
  }
  _Option->Select(state);
}

// --- What both sub-windows share.

void ScenarioChoicesSubWindow::OnDestroy() {
  // The subscription holds a pointer to this window, so it must end before the window does.
  StopFollowingRequest();
  rowTemplate = nullptr;
  SubWindowViewController::OnDestroy();
}

std::shared_ptr<Scenario> ScenarioChoicesSubWindow::GetScenario() {
  if (GameRunning()) return GD::scenario();
  return GE::GetOrCreate<ScenarioLoadEvent>()->scenario();
}

std::shared_ptr<SavedGameSummary> ScenarioChoicesSubWindow::GetSavedGameSummary() {
  return GE::GetOrCreate<ScenarioLoadEvent>()->savedGameSummary();
}

// The cases are tried in order. A running or ended game is read-only; an online game waiting for
// its opponent can be changed by its creator alone, matched by cloudID, and a missing header,
// creator, user or cloudID means read-only; anything else can be changed only while it is a new
// game.
bool ScenarioChoicesSubWindow::ReadOnly() {
  if (GameRunning()) return true;
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  if (request->IsGameWaitingForOpponent()) {
    auto header = request->gameHeader();
    auto creator = header ? header->GetCreatorPlayer() : nullptr;
    auto user = UD::GetOnlineUser();
    return !(creator && user && user->cloudID && creator->cloudID() == user->cloudID);
  }
  return !request->IsNewGame();
}

// Rows are hidden, not destroyed: an inactive row is what GetOrCreateFirstAvailable() takes as
// free. A fill must therefore reset its columns before it places anything.
void ScenarioChoicesSubWindow::ResetRoot(engine::SceneObject* column) {
  if (!column) return;
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioOptionEntry>(column))
    row->Object()->SetActive(false);
}

// A column with five rows that is refilled with three options leaves two hidden; with seven it
// asks rowTemplate for two more. Without a template the result is null, and callers then place no
// row.
ScenarioOptionEntry* ScenarioChoicesSubWindow::GetOrCreateFirstAvailable(engine::SceneObject* column) {
  if (!column) return nullptr;
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioOptionEntry>(column))
    if (!row->Object()->ActiveSelf()) {
      // Marks the row as taken, so that the next call moves on to another one.
      row->Object()->SetActive(true);
      return row;
    }
  return rowTemplate ? rowTemplate(column) : nullptr;
}

// Uses TryGet so that asking does not create a request. The same request as before gives false,
// which keeps the call in Update() from refilling at each frame; a new one is heard only after the
// old subscription is removed.
bool ScenarioChoicesSubWindow::FollowRequest() {
  std::shared_ptr<ScenarioLoadEvent> request;
  if (!GE::TryGet(request) || request == heard_.lock()) return false;
  StopFollowingRequest();
  request->onUpdate.Add(this, &ScenarioChoicesSubWindow::Refill);
  heard_ = request;
  return true;
}

// The request is held weakly, so this window does not keep a replaced one alive; if it is already
// gone there is nothing to remove.
void ScenarioChoicesSubWindow::StopFollowingRequest() {
  if (auto heard = heard_.lock()) heard->onUpdate.Remove(this, &ScenarioChoicesSubWindow::Refill);
  heard_.reset();
}

// Subscribing first also sets heard_, so the next Update() finds the same request and does not
// fill the rows a second time.
void ScenarioChoicesSubWindow::OnEnable() {
  FollowRequest();
  SubWindowViewController::OnEnable();
}

void ScenarioChoicesSubWindow::OnDisable() { StopFollowingRequest(); }

// onUpdate belongs to one request object, so the subscription to the old one cannot tell of its
// replacement; that has to be looked for here.
void ScenarioChoicesSubWindow::Update() {
  if (FollowRequest()) Refill();
}

// Does nothing unless the request has both an online game's header and a scenario. With withRandom
// false, as for modules, the header keeps its optionsAtRandom.
void ScenarioChoicesSubWindow::SaveOnlineChoices(bool withRandom, const std::string& failureText) {
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  auto header = request->gameHeader();
  auto scenario = request->scenario();
  if (!header || header->gameType != GameType::Online || !scenario) return;
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  if (withRandom) header->optionsAtRandom = hooks::Core(scenario)->optionsAtRandom;
  header->options = hooks::Options(scenario)->OptionsToString();
  request->SetGameHeader(header);
  // The summary gets the same header and scenario, so that it agrees with what is being saved.
  if (auto summary = request->savedGameSummary()) {
    summary->gameHeader = header;
    summary->SetScenario(scenario);
  }
  // The callback owns copies of the header pointer and the text, because it may run after this
  // method has returned. A failure is only logged; the preferences are recorded whatever the code.
  GM::SaveCloudGame(game, [header, failureText](GameManagerReturnType code) {
    if (code != GameManagerReturnType::OK) LogUtil::LogMessage(failureText + EnumName(code));
    UD::RecordOptionsPreferences(header->scenarioTitle, header->GetOptionNames());
  });
}

// --- Options.

void ScenarioOptionViewController::Start() {
  if (_ButtonOK)
    if (auto* button = _ButtonOK->GetComponent<UIButton>())
      BindClick(button, this, &ScenarioOptionViewController::OnValidateButton);
}

void ScenarioOptionViewController::OnDestroy() {
  _RandomToggle = nullptr;
  _FlagSide1 = _FlagSide2 = nullptr;
  ScenarioChoicesSubWindow::OnDestroy();
}

// A random choice hides the individual ones: every row gets the same state, whatever the map
// holds. Otherwise an option in the map is Selected when read-only and ChoiceSelected when it can
// be changed.
ToggleCommandType ScenarioOptionViewController::OptionState(const Scenario& scenario, const Option& option,
                                                            bool readOnly) {
  if (hooks::Core(&scenario)->optionsAtRandom)
    return readOnly ? ToggleCommandType::MayBeSelected : ToggleCommandType::ChoiceMayBeSelected;
  bool chosen = hooks::Core(&scenario)->options.contains(option.name);
  if (readOnly) return chosen ? ToggleCommandType::Selected : ToggleCommandType::NotSelected;
  return chosen ? ToggleCommandType::ChoiceSelected : ToggleCommandType::ChoiceNotSelected;
}

void ScenarioOptionViewController::OnEnableView() {
  FillOptions();
  // The random choice is made in the new-game window; here it is only shown through the rows.
  if (Toggle* random = _RandomToggle.Get()) random->Object()->SetActive(false);
  if (UITextLabel* text = _TextRandomToggle.Get()) text->Object()->SetActive(false);
}

// Two passes: options favouring one side go to that side's column, then those for both sides are
// spread using the counts of the first pass.
void ScenarioOptionViewController::FillOptions() {
  engine::SceneObject* first = _ListRootFirstSide.Get();
  engine::SceneObject* second = _ListRootSecondSide.Get();
  if (!first || !second) return;
  // An earlier fill may have hidden a column that had no options, so both are shown again before
  // filling.
  first->SetActive(true);
  second->SetActive(true);
  ResetRoot(first);
  ResetRoot(second);
  auto scenario = GetScenario();
  if (!scenario) return;
  const bool readOnly = ReadOnly();
  auto sides = hooks::Core(scenario)->Sides();
  // A scenario without sides is treated as ProFrench against its opposite; one with a single side
  // gets that side's opposite as the second.
  SideType firstSide = sides.empty() ? SideType::ProFrench : sides[0];
  SideType secondSide = sides.size() > 1 ? sides[1] : Side::Opposite(firstSide);
  std::map<SideType, int> count{{firstSide, 0}, {secondSide, 0}, {SideType::Both, 0}};
  auto place = [&](engine::SceneObject* column, SideType side, const std::shared_ptr<Option>& option) {
    if (ScenarioOptionEntry* row = GetOrCreateFirstAvailable(column))
      row->Set(option, OptionState(*scenario, *option, readOnly));
    ++count[side];
  };
  auto options = hooks::Options(scenario)->AvailableOptions();
  for (const auto& [type, option] : options) {
    if (!option) continue;
    // An option that favours neither of these two sides nor Both gets no row in either pass.
    SideType favoured = option->AdvantagingSideForScenarioTitle(hooks::Core(scenario)->title);
    if (favoured == secondSide)
      place(second, secondSide, option);
    else if (favoured == firstSide)
      place(first, firstSide, option);
  }
  // With counts of 3 and 1 the next shared option makes it 4 and 1, so all the others follow it.
  // From 2 and 2 a single draw settles the column for the rest, and a later refill may draw
  // differently.
  for (const auto& [type, option] : options) {
    if (!option || option->AdvantagingSideForScenarioTitle(hooks::Core(scenario)->title) != SideType::Both) continue;
    // Joins the column that is already longer; a tie is drawn.
    bool toSecond =
        count[secondSide] > count[firstSide] || (count[secondSide] == count[firstSide] && DiceUtil::DX(2) == 1);
    if (toSecond)
      place(second, secondSide, option);
    else
      place(first, firstSide, option);
  }
  if (count[firstSide] == 0) first->SetActive(false);
  if (count[secondSide] == 0) second->SetActive(false);
  // Set even though OnEnableView() hides the toggle: OnValidateButton() copies its value back to
  // the scenario, and a stale one would overwrite the choice.
  if (Toggle* random = _RandomToggle.Get()) random->SetIsOnWithoutNotify(hooks::Core(scenario)->optionsAtRandom);
  if (UIImage* flag = _FlagSide1.Get()) {
    flag->picture = Side::FlagImageName(firstSide);
    flag->bundle = "flag";
  }
  if (UIImage* flag = _FlagSide2.Get()) {
    flag->picture = Side::FlagImageName(secondSide);
    flag->bundle = "flag";
  }
}

// Online choices go out with the header, and their preferences are recorded when the save answers.
// Outside multiplayer the preferences are recorded at once; any other multiplayer game saves
// nothing here.
void ScenarioOptionViewController::OnValidateButton() {
  PlayClickOnce();
  Hide(true);
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  auto scenario = request->scenario();
  if (scenario)
    if (Toggle* random = _RandomToggle.Get()) hooks::Core(scenario)->optionsAtRandom = random->isOn();
  if (ReadOnly()) return;
  auto header = request->gameHeader();
  if (header && header->gameType == GameType::Online) {
    SaveOnlineChoices(true, "Error while saving options for Online game:");
  } else if (!GD::IsMultiPlayerGame() && scenario) {
    UD::RecordOptionsPreferences(hooks::Core(scenario)->title, hooks::Options(scenario)->GetOptionNames());
  }
}

// --- Modules.

void ScenarioModuleViewController::OnDestroy() { ScenarioChoicesSubWindow::OnDestroy(); }

// Unlike OptionState(), this ignores optionsAtRandom. The toBeConfirmed mark is read from the
// option stored in the scenario, not from the module passed in, and matters only when read-only.
ToggleCommandType ScenarioModuleViewController::ModuleState(const Scenario& scenario, const Option& module,
                                                            bool readOnly) {
  auto found = hooks::Core(&scenario)->options.find(module.name);
  bool chosen = found != hooks::Core(&scenario)->options.end();
  if (!readOnly) return chosen ? ToggleCommandType::ChoiceSelected : ToggleCommandType::ChoiceNotSelected;
  if (chosen && found->second && found->second->toBeConfirmed) return ToggleCommandType::MayBeSelected;
  return chosen ? ToggleCommandType::Selected : ToggleCommandType::NotSelected;
}

void ScenarioModuleViewController::OnEnableView() { FillModules(); }

void ScenarioModuleViewController::FillModules() {
  // The first activation comes before the scenario is set: it only marks the window as started.
  if (!hasBeenIntiialized) {
    hasBeenIntiialized = true;
    return;
  }
  engine::SceneObject* left = _ListRootLeft.Get();
  engine::SceneObject* right = _ListRootRight.Get();
  if (!left || !right) return;
  left->SetActive(true);
  right->SetActive(true);
  ResetRoot(left);
  ResetRoot(right);
  auto scenario = GetScenario();
  if (!scenario) return;
  const bool readOnly = ReadOnly();
  // Counts only the modules that pass the test below, so a skipped one does not upset the
  // alternation: 0 goes left, 1 right, 2 left. Three modules give two on the left and one on the
  // right.
  int i = 0;
  for (const auto& module : hooks::Options(scenario)->AvailableFeatureModules()) {
    if (!module || !module->isFeature()) continue;
    if (ScenarioOptionEntry* row = GetOrCreateFirstAvailable(ConvertUtil::IsEven(i) ? left : right))
      row->Set(module, ModuleState(*scenario, *module, readOnly));
    ++i;
  }
  // Both columns go only when there is no module at all; a single module leaves the right one
  // shown and empty.
  if (i == 0) {
    left->SetActive(false);
    right->SetActive(false);
  }
}

// The toggles have already changed the scenario through OnToggle(), so only an online game has
// something left to save.
void ScenarioModuleViewController::OnValidateButton() {
  PlayClickOnce();
  Hide(true);
  if (ReadOnly()) return;
  SaveOnlineChoices(false, "Error while saving modules for Online game:");
}
