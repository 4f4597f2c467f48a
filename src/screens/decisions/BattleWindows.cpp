// The HUD's side of the battle round: opening the battle window, its replay, and the loss choice window.
#include "channels/LossChoice.h"
#include "hud/HUDManager.h"
#include "operations/LandBattle.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/decisions/LossChoiceViewController.h"

// Opens the battle and loss-choice windows, finding each by type in the HUD and doing nothing when
// the lookup gives null. A live battle is set before its window is shown and redrawn afterwards,
// while a loss request is handed over once its window is up.
void HUDManager::ShowBattleWindow(const std::shared_ptr<LandBattle>& battle) {
  auto* window = GetWindow<BattleViewController>();
  if (!window || !battle) return;
  window->InitData();
  window->Set(battle);
  ShowWindow(window);
  window->UpdateView();
}

void HUDManager::ShowLossChoice(const std::shared_ptr<LossChoiceRequest>& request) {
  auto* window = GetWindow<LossChoiceViewController>();
  if (!window || !request) return;
  window->InitData();
  ShowWindow(window);
  window->Set(request);
}

void HUDManager::ShowBattleReplay(const std::shared_ptr<LandBattle>& battle, std::function<void()> onEnd) {
  auto* screen = GetWindow<BattleViewController>();
  if (!screen) return;
  // The replay flag and end callback are in place before Set hands over the battle.
  screen->isReplay = true;
  screen->SetReplay(std::move(onEnd));
  screen->Set(battle);
  ShowWindow(screen);
}
