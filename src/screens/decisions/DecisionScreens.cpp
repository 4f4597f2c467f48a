// The decision screens the HUD builds.
#include "screens/decisions/DecisionScreens.h"

#include "hud/dialogs/BattleEntryDialogs.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "screens/decisions/ReinforcementNotificationSubWindow.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/decisions/SiegeViewController.h"
#include "screens/naval/NavalWindows.h"
#include "screens/organize/OrganizeTaskForceViewController.h"

// Builds the decision windows and dialogs under the two parents the HUD passes in. The pointers
// the builders return are not kept, since the HUD later finds a window by its type, as GetWindow
// and GetSubWindow do. The naval screens add their own through NavalWindows in both methods.
void DecisionScreens::BuildWindows(engine::SceneObject* windows) {
  ReinforcementViewController::Build(windows);
  SiegeViewController::Build(windows);
  OrganizeTaskForceViewController::Build(windows);
  BattleViewController::Build(windows);
  LossChoiceViewController::Build(windows);
  NavalWindows::BuildWindows(windows);
}

// A dialog left out here would not be found by its Show method, which then does nothing.
void DecisionScreens::BuildSubWindows(engine::SceneObject* subWindows) {
  ForcedMarchingSubWindow::Build(subWindows);
  JoinBattleSubWindow::Build(subWindows);
  PincerAttackSubWindow::Build(subWindows);
  NavalWindows::BuildSubWindows(subWindows);
  ReinforcementNotificationSubWindow::Build(subWindows);
}
