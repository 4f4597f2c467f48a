// The HUD's side of the naval phases: building and opening the naval windows and dialogs.
#include "screens/naval/NavalWindows.h"

#include "forces/NavalForce.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/InterceptionSubWindow.h"
#include "map/Port.h"
#include "operations/NavalBattle.h"
#include "screens/naval/NavalBattleViewController.h"
#include "screens/naval/NavalInterceptionSettingsSubWindow.h"
#include "screens/naval/NavalMoveViewController.h"
#include "screens/naval/RunTheBlockadeSubWindow.h"

// Creates the naval windows and dialogs under their parent objects and opens them on demand for a
// fleet or a battle. The build methods have to run before the show methods, which look up an
// existing instance and return quietly when it, or a fleet or battle they need, is null. The two
// windows go through InitData before Set hands them their subject, while the dialogs are given
// their fleets through Set alone.
void NavalWindows::BuildWindows(engine::SceneObject* windows) {
  NavalMoveViewController::Build(windows);
  NavalBattleViewController::Build(windows);
}

void NavalWindows::BuildSubWindows(engine::SceneObject* subWindows) {
  InterceptionSubWindow::Build(subWindows);
  RunTheBlockadeSubWindow::Build(subWindows);
  NavalInterceptionSettingsSubWindow::Build(subWindows);
}

void HUDManager::ShowNavalBattleWindow(const std::shared_ptr<NavalBattle>& battle) {
  auto* window = GetWindow<NavalBattleViewController>();
  if (!window || !battle) return;
  window->InitData();
  window->Set(battle);
  ShowWindow(window);
  window->UpdateView();
}

void HUDManager::ShowNavalMoveWindow(const std::shared_ptr<NavalForce>& fleet) {
  auto* window = GetWindow<NavalMoveViewController>();
  if (!window || !fleet) return;
  window->InitData();
  window->Set(fleet);
  ShowWindow(window);
}

void HUDManager::ShowInterceptionWindow(const std::shared_ptr<NavalForce>& fleet) {
  auto* dialog = GetSubWindow<InterceptionSubWindow>();
  if (!dialog || !fleet) return;
  dialog->Set(fleet);
  ShowSubWindow<InterceptionSubWindow>(nullptr, nullptr, true);
  HideContextualMenu();
}

void HUDManager::ShowBlockadeWindow(const std::shared_ptr<NavalForce>& moving,
                                    const std::shared_ptr<NavalForce>& blockading) {
  auto* dialog = GetSubWindow<RunTheBlockadeSubWindow>();
  // Both fleets are needed: the moving one is dereferenced just below to choose the direction, and
  // the dialog's die roll later reads the pair.
  if (!dialog || !moving || !blockading) return;
  // A fleet in port runs out of it; one at sea runs into the port.
  dialog->Set(moving, blockading, moving->AtSea() ? RunTheBlockadeDirection::Entry : RunTheBlockadeDirection::Exit);
  ShowSubWindow<RunTheBlockadeSubWindow>(nullptr, nullptr, true);
  HideContextualMenu();
}

void HUDManager::ShowNavalInterceptionSettings(const std::shared_ptr<NavalForce>& fleet) {
  // The lookup comes before the opening, so a null fleet never leaves an empty dialog on screen.
  // Here Set runs on the pointer ShowSubWindow returns, after the opening and not before it.
  if (!fleet || !GetSubWindow<NavalInterceptionSettingsSubWindow>()) return;
  auto* dialog = ShowSubWindow<NavalInterceptionSettingsSubWindow>(nullptr, nullptr, true);
  if (dialog) dialog->Set(fleet);
}
