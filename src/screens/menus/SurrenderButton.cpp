// The surrender button of an online game.
#include "screens/menus/SurrenderButton.h"

#include "channels/GameGameEvent.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"
#include "widgets/IHudOperations.h"
#include "widgets/UIButtonActions.h"

// Binds the click to a confirmation in the HUD's message box; only its confirming answer ends the
// online game and hides the button. Without a registered HUD the click does nothing more than
// sound. UpdateView decides at each enable whether the button shows.
void SurrenderButton::Start() { BindClick(OwnButton(this), this, &SurrenderButton::OnSurrender); }

void SurrenderButton::UpdateView() {
  auto header = GD::GameHeader();
  Object()->SetActive(header && header->gameType == GameType::Online);
}

void SurrenderButton::OnSurrender() {
  PlayClickSound();
  auto hud = IHudOperations::Registered();
  if (!hud) return;
  // The box may be answered after the button is gone, so both answers test this handle before
  // using the button.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  hud->ShowMessage(
      L::Str("OnlineGame_Surrender"), L::Str("OnlineGame_Surrender_Confirm"),
      [this, alive] {
        if (alive) Surrender();
      },
      [this, alive] {
        if (alive) CancelSurrender();
      },
      GameMessageBoxIconType::None);
}

void SurrenderButton::Surrender() {
  GE::GetOrCreate<GameGameEvent>()->EndOnlineGame(true);
  Object()->SetActive(false);
}
