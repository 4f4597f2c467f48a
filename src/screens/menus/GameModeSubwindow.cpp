// The game-mode choice.
#include "screens/menus/GameModeSubwindow.h"

#include <string>

#include "channels/GameGameEvent.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "screens/menus/UIToolkit.h"

bool GameModeSubwindow::IsOffered(GameType type) {
  auto scenario = GE::GetOrCreate<GameGameEvent>()->selectedScenario;
  if (!scenario || !scenario->IsCompatibleWithGameType(type)) return false;
  return type != GameType::Online || GM::IsConfigured();
}

void GameModeSubwindow::Start() {
  using G = GameModeSubwindow;
  void (G::*choices[3])() = {&G::ChooseSolo, &G::ChooseSoloAI, &G::ChooseOnline};
  for (std::size_t i = 0; i < _Buttons.size(); ++i)
    if (UIButton* button = _Buttons[i].Get()) BindClick(button, this, choices[i]);
}

void GameModeSubwindow::OnEnableView() {
  for (std::size_t i = 0; i < _Buttons.size(); ++i)
    if (UIButton* button = _Buttons[i].Get()) button->SetInteractable(IsOffered(Modes[i]));
  // The scenario's own warning about the computer's play comes first, then why online play is off.
  std::string text;
  if (auto scenario = GE::GetOrCreate<GameGameEvent>()->selectedScenario) text = scenario->AIDisclaimer();
  if (!GM::IsConfigured()) text += (text.empty() ? "" : "\n") + L::Str("GameMode_OnlineNotSetUp");
  if (UITextLabel* note = _OnlineNote.Get()) note->text = text;
}

void GameModeSubwindow::Choose(GameType type) {
  PlayClickSound();
  if (!IsOffered(type)) return;
  auto game = GE::GetOrCreate<GameGameEvent>();
  if (type == GameType::Online) {
    if (UD::shared()->LimitOfOnlineGamesReached()) {
      game->OnLineGamesLimitReached();
      return;
    }
    auto me = UD::ThisPlayer(GameType::Online);
    game->SetGameHeader(GameHeader::BuildGameHeader(me, nullptr, *game->selectedScenario, GameType::Online));
  }
  game->SetGameType(type, true);
  Hide(true);
}
