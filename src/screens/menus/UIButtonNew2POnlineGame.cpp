// The two-player online switch of the new-game window.
#include "screens/menus/UIButtonNew2POnlineGame.h"

#include "channels/GameGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/Player.h"
#include "widgets/ScreenUtil.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

bool UIButtonNew2POnlineGame::PrepareOnlineGame() {
  auto game = GE::GetOrCreate<GameGameEvent>();
  if (UD::LimitOfOnlineGamesReached()) {
    game->OnLineGamesLimitReached();
    return false;
  }
  if (!game->selectedScenario) return false;
  auto me = UD::ThisPlayer(GameType::Online);
  game->SetGameHeader(
      GameHeader::BuildGameHeader(me, std::make_shared<Player>(), *game->selectedScenario, GameType::Online));
  return true;
}

void UIButtonNew2POnlineGame::OnEnable() {
  if (!Toggle) {
    auto toggles = engine::SceneObjectExtensions::GetComponentsInChildren<::Toggle>(Object());
    if (!toggles.empty()) {
      Toggle = toggles.front();
      engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
      toggleListener_ = toggles.front()->AddValueChangedListener([this, alive](bool state) {
        if (alive) OnValuechanged(state);
      });
    }
  }
  if (::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
  Listen(true);
}

void UIButtonNew2POnlineGame::OnDisable() { Listen(false); }

void UIButtonNew2POnlineGame::OnDestroy() {
  Listen(false);
  if (::Toggle* toggle = Toggle.Get(); toggle && toggleListener_) toggle->RemoveValueChangedListener(toggleListener_);
}

void UIButtonNew2POnlineGame::Listen(bool state) {
  if (state == listening_) return;
  listening_ = state;
  using B = UIButtonNew2POnlineGame;
  if (state) {
    auto game = GE::GetOrCreate<GameGameEvent>();
    game->onMultiPlayerActivated.Add(this, &B::Activate2P);
    game->onMultiPlayerDeActivated.Add(this, &B::DeActivate2P);
    GE::GetOrCreate<UserGameEvent>()->onLogout.Add(this, &B::OnLogOut);
    return;
  }
  if (auto game = GE::Get<GameGameEvent>()) {
    game->onMultiPlayerActivated.Remove(this, &B::Activate2P);
    game->onMultiPlayerDeActivated.Remove(this, &B::DeActivate2P);
  }
  if (auto user = GE::Get<UserGameEvent>()) user->onLogout.Remove(this, &B::OnLogOut);
}

void UIButtonNew2POnlineGame::Activate2P() {
  if (::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(true);
}

void UIButtonNew2POnlineGame::DeActivate2P() {
  if (::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
}

void UIButtonNew2POnlineGame::OnLogOut() {
  if (::Toggle* toggle = Toggle.Get(); toggle && toggle->isOn()) toggle->SetIsOn(false);
}

void UIButtonNew2POnlineGame::OnValuechanged(bool state) {
  PlayClickSound();
  auto game = GE::GetOrCreate<GameGameEvent>();
  if (!state) return game->ActivateMultiPlayer(false);
  if (!PrepareOnlineGame()) {
    if (::Toggle* toggle = Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
    return;
  }
  game->ActivateMultiPlayer(true);
}

void UIButtonOtherGames::OnEnable() {
  if (ScreenUtil::IsMobile()) Object()->SetActive(false);
}
