// The load request's construction and queries.
#include "channels/ScenarioLoadEvent.h"

#include "channels/GameGameEvent.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TutorialScenario.h"

// Holds one request to open a map, with the progress of the loading, and answers what kind of game
// it opens. The constructors start from a cleared request and then fill in scenario, header or
// slot. SetScenario does that clearing itself, so a slot, header or summary set before it is lost.
// The queries let the header decide where there is one, and fall back on the scenario and slot.
ScenarioLoadEvent::ScenarioLoadEvent(std::shared_ptr<Scenario> scenario, bool loadPreferredOptions) {
  SetScenario(std::move(scenario), loadPreferredOptions);
}

ScenarioLoadEvent::ScenarioLoadEvent(int slot, std::shared_ptr<Scenario> scenario, bool loadPreferredOptions) {
  SetScenario(std::move(scenario), loadPreferredOptions);
  // Set after SetScenario, which puts the slot back to -1.
  _Slot = slot;
}

ScenarioLoadEvent::ScenarioLoadEvent(std::shared_ptr<GameHeader> gameHeader, std::shared_ptr<Scenario> scenario,
                                     bool loadPreferredOptions) {
  SetScenario(std::move(scenario), loadPreferredOptions);
  SetGameHeader(std::move(gameHeader));
}

ScenarioLoadEvent::ScenarioLoadEvent(std::shared_ptr<GameHeader> gameHeader) {
  // A null header leaves the request as a default one, without a scenario.
  if (!gameHeader) return;
  ClearRequest();
  // Passed as a copy, not moved, because the title and options are still read from it below.
  SetGameHeader(gameHeader);
  _Scenario = Scenario::BuildScenario(gameHeader->scenarioTitle);
  hooks::Core(_Scenario)->optionsAtRandom = gameHeader->optionsAtRandom;
  hooks::Options(_Scenario)->LoadOptionsFromString(gameHeader->options);
}

void ScenarioLoadEvent::ClearRequest() {
  _Progress = 0;
  _MapCreated = false;
  _Unloading = false;
  _GameHeader.reset();
  _SavedGameSummary.reset();
  _Scenario.reset();
  _Slot = -1;
}

void ScenarioLoadEvent::SetScenario(std::shared_ptr<Scenario> scenario, bool loadPreferredOptions) {
  ClearRequest();
  _Scenario = std::move(scenario);
  if (!loadPreferredOptions || !_Scenario) return;
  // Each preferred option replaces one of the same type already in the scenario; a type for which
  // no option can be built is skipped.
  for (OptionType type : UD::GetOptionsPreferences(hooks::Core(_Scenario)->title))
    if (auto option = Option::BuildOptionFromName(type)) hooks::Core(_Scenario)->options[type] = option;
}

void ScenarioLoadEvent::SetGameHeader(std::shared_ptr<GameHeader> gameHeader) {
  // The game channel is given its copy before the pointer is moved away. ClearRequest drops only
  // this request's header, so the channel keeps its own.
  GE::GetOrCreate<GameGameEvent>()->SetGameHeader(gameHeader);
  _GameHeader = std::move(gameHeader);
}

void ScenarioLoadEvent::SetProgress(float value) {
  _Progress = value;
  LogUtil::LogMessage("ScenarioLoadEvent, progress=" + number_text::FormatFloat(value));
  onLoadingMapProgress.Raise();
}

void ScenarioLoadEvent::SendMapCreated() {
  _MapCreated = true;
  onMapCreated.Raise();
}

// Raises nothing and leaves mapCreated as it was; only ClearRequest sets that back to false.
void ScenarioLoadEvent::SendLoadingMap() {
  _Progress = 0;
  _Unloading = false;
}

void ScenarioLoadEvent::SendUnloadingMap() {
  _Progress = 0;
  _Unloading = true;
}

bool ScenarioLoadEvent::IsGameWaitingForOpponent() const {
  return _GameHeader && _GameHeader->status == GameStatusType::New && _GameHeader->gameType == GameType::Online;
}

bool ScenarioLoadEvent::IsNewGame() const {
  // With a header the slot and scenario are not consulted: a game under way is not new even with
  // slot -1.
  if (_GameHeader) return _GameHeader->status == GameStatusType::New;
  if (!_Scenario) return false;
  // A tutorial that starts from a prepared position loads it rather than setting up.
  auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(_Scenario);
  if (tutorial && tutorial->loadingType == TutorialLoadingType::Xml) return false;
  // Slot 0 is a real save, so it gives false; -1 gives true.
  return _Slot < 0;
}

// Without a scenario the cast gives null, hence false.
bool ScenarioLoadEvent::IsTutorial() const { return std::dynamic_pointer_cast<TutorialScenario>(_Scenario) != nullptr; }
