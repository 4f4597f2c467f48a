// The HUD's side of the menus: the in-game menu that escape and the command panel open, the
// rename-or-copy dialog of the running game, and the loading screen with where it goes afterwards.
#include "hud/HUDManager.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/LoadingScreenViewController.h"

void HUDManager::ShowInGameMenu() { ShowSubWindow<InGameMenuViewController>(nullptr, nullptr, true); }

bool HUDManager::IsInGameMenuShown() const {
  return dynamic_cast<InGameMenuViewController*>(CurrentSubWindow()) != nullptr;
}

void HUDManager::ShowRenameDuplicateWindow() {
  auto* dialog = GetSubWindow<SavedGameRenameDuplicateWindow>();
  if (!dialog) return;
  dialog->Set();
  ShowSubWindow(dialog, true);
}

void HUDManager::ShowLoadingScreen(LoadingScreenPostUnloadType postUnloadType) {
  auto* screen = FirstWindow<LoadingScreenViewController>();
  if (!screen) return;
  screen->SetPostUnloadType(postUnloadType);
  ShowWindowSteps(screen);
  // The screen covers the whole window: the banner of a game being left or not begun says nothing on it.
  HideStepIndicator();
}
