// The game-mode choice.
#include "screens/menus/GameModeSubwindow.h"

#include <string>

#include "channels/GameGameEvent.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "screens/menus/UIButtonNew2POnlineGame.h"
#include "widgets/UIToolkit.h"

// Decides which game modes can be chosen for the scenario selected on the game channel, and sets
// the chosen one there. IsOffered is the shared rule: UpdateView applies it to the buttons, and
// the setters ask it again before they act. The online choice first prepares a game, then goes
// through SetGameMode and finally switches multiplayer on.
bool GameModeSubwindow::IsOffered(GameType type) {
  auto scenario = GE::GetOrCreate<GameGameEvent>()->selectedScenario;
  if (!scenario || !hooks::Core(scenario)->IsCompatibleWithGameType(type)) return false;
  return type != GameType::Online || GM::IsConfigured();
}

void GameModeSubwindow::Start() {
  using G = GameModeSubwindow;
  if (UIButton* button = buttonSolo.Get()) BindClick(button, this, &G::SetSolo);
  if (UIButton* button = buttonAI.Get()) BindClick(button, this, &G::SetSoloAI);
  if (UIButton* button = buttonMulti.Get()) BindClick(button, this, &G::SetOnline);
  GE::GetOrCreate<GameGameEvent>()->onScenarioSelected.Add(this, &G::UpdateView);
  subscribed_ = true;
}

void GameModeSubwindow::OnDestroy() {
  std::shared_ptr<GameGameEvent> game;
  if (subscribed_ && GE::TryGet(game)) game->onScenarioSelected.Remove(this, &GameModeSubwindow::UpdateView);
  subscribed_ = false;
  SubWindowViewController::OnDestroy();
}

void GameModeSubwindow::OnEnableView() { UpdateView(); }

void GameModeSubwindow::UpdateView() {
  auto scenario = GE::GetOrCreate<GameGameEvent>()->selectedScenario;
  if (!scenario) return;
  auto show = [&scenario](const InterfaceRef<UIButton>& button, GameType type) {
    if (!button) return;
    // Visibility and use are separate: when the scenario allows online play but no service is
    // configured, the online button is shown yet can't be pressed, and the note below tells why.
    button->Object()->SetActive(hooks::Core(scenario)->IsCompatibleWithGameType(type));
    button->SetInteractable(IsOffered(type));
  };
  show(buttonSolo, GameType::Solo);
  show(buttonAI, GameType::SoloAI);
  show(buttonMulti, GameType::Online);
  if (UITextLabel* disclaimer = textAI.Get()) disclaimer->text = hooks::Core(scenario)->AIDisclaimer();
  if (UITextLabel* note = _OnlineNote.Get())
    note->text = GM::IsConfigured() ? std::string() : L::Str("GameMode_OnlineNotSetUp");
}

void GameModeSubwindow::SetGameMode(GameType type) {
  PlayClickSound();
  if (!IsOffered(type)) return;
  GE::GetOrCreate<GameGameEvent>()->SetGameType(type, true);
  Hide(true);
}

void GameModeSubwindow::SetOnline() {
  if (!IsOffered(GameType::Online)) {
    PlayClickSound();
    return;
  }
  // The preparation must succeed before the type is set; on failure the dialog stays open with the
  // former mode. SetGameMode plays the click sound itself, so just the early returns play it here.
  if (!UIButtonNew2POnlineGame::PrepareOnlineGame()) {
    PlayClickSound();
    return;
  }
  // Closed first: switching online play on opens the opponent or sign-in window over the new-game window.
  SetGameMode(GameType::Online);
  GE::GetOrCreate<GameGameEvent>()->ActivateMultiPlayer(true);
}
