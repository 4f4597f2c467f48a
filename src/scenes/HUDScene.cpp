// The HUD of the game scene.
#include "scenes/HUDScene.h"

#include "help/tutorials/TutorialPanels.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDInGameEvents.h"
#include "hud/HUDManager.h"
#include "hud/HUDMapSelector.h"
#include "hud/HUDStatusWidgets.h"
#include "hud/commands/NavalCommands.h"
#include "hud/dialogs/NextPhasePassWindow.h"
#include "hud/dialogs/SetUpWindow.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "hud/dialogs/YourTurnToPlaySubWindow.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "screens/decisions/DecisionScreens.h"
#include "screens/diplomacy/AllianceViewController.h"
#include "screens/diplomacy/DiplomacyLayout.h"
#include "screens/eventlog/LogViewController.h"
#include "screens/eventlog/MessageSubwindowViewController.h"
#include "screens/forcepool/ForcePoolViewController.h"
#include "screens/menus/InGameMenuViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/production/ProductionViewController.h"
#include "screens/victory/VictoryViewController.h"
#include "widgets/GameSubWindowViewController.h"
#include "widgets/GameViewController.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIPainter.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Builds the HUD's object tree in code, one branch for each helper below, and wires components to
// each other through public fields. HUDScene::Build runs the helpers in order under one "HUD"
// object, then adds the manager and the canvas when the branches are in place. The raw pointers
// passed around outlive the local results of Create, so they count on each parent keeping its
// children. Windows and dialogs are collected under two objects, each with a controller component
// added after its first children.
UITextLabel* Label(SceneObject* parent, const char* name, int size, bool bold) {
  auto* label = SceneObject::Create(name, parent)->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->bold = bold;
  return label;
}

void BuildWindows(SceneObject* hud) {
  // MainMenuScene finds this object by the name "Windows" and puts the menu's windows under it, so
  // the name is part of the contract between the two scenes.
  auto windows = SceneObject::Create("Windows", hud);
  auto banner = SceneObject::Create("NewTurn", windows.get());
  banner->AddComponent<RectTransform>();
  auto* panel = banner->AddComponent<UIPanel>();
  panel->background = {0.10f, 0.08f, 0.06f, 0.92f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* controller = banner->AddComponent<NewTurnViewController>();
  auto* band = SceneObject::Create("Band", banner.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 70;
  // The heading hangs from the band's own object rather than from the banner, so that the text
  // lies on the coloured strip.
  auto* heading = Label(band->Object(), "Heading", 30, true);
  heading->alignment = UITextAlignment::Centre;
  heading->margin = 16;
  heading->Object()->AddComponent<UILocalizedText>()->key = "NewTurn_Title";
  auto* date = Label(banner.get(), "Date", 64, true);
  date->alignment = UITextAlignment::Centre;
  date->color = {0.95f, 0.84f, 0.55f, 1};
  date->margin = 30;
  // The date label gets no localisation key, unlike the heading: its text is left to the
  // controller.
  controller->_Date = date;
  auto row = SceneObject::Create("Continue", banner.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto close = SceneObject::Create("Close", row.get());
  auto* button = close->AddComponent<UIButton>();
  button->preferredSize = {260, 54};
  close->AddComponent<UILocalizedText>()->key = "NewTurn_Continue";
  // No click is bound here, since closing is the job of this component; it takes no pointer to the
  // window it sits in.
  close->AddComponent<UIButtonCloseViewController>();
  close->AddComponent<UIButtonScaleOnMouseOver>();
  AllianceViewController::Build(windows.get());
  DecisionScreens::BuildWindows(windows.get());
  ProductionViewController::Build(windows.get());
  ForcePoolViewController::Build(windows.get());
  LogViewController::Build(windows.get());
  VictoryViewController::Build(windows.get());
  // Added when the game's own windows are already below it. The menu scene adds more afterwards
  // and then calls GetViews on this component again, which any later addition should do too.
  windows->AddComponent<GameViewController>();
}

void BuildCommandPanel(SceneObject* hud) {
  auto object = SceneObject::Create("CommandPanel", hud);
  auto background = SceneObject::Create("Background", object.get());
  // The column takes its width from the screen, as designed on a 1920-pixel-wide screen.
  auto* rect = background->AddComponent<PanelRect>();
  rect->anchorMin = {0, 0};
  // The column spans the full height and 6 % of the width: about 115 pixels on a 1920-wide screen,
  // about 77 on a 1280-wide one.
  rect->anchorMax = {0.06f, 1};
  auto flag = SceneObject::Create("Flag", object.get());
  flag->AddComponent<HUDSideFlag>();
  auto* picture = SceneObject::Create("Image", flag.get())->AddComponent<UIImage>();
  picture->preferredSize = {60, 40};
  auto buttons = SceneObject::Create("Buttons", object.get());
  auto* column = buttons->AddComponent<UIVerticalLayout>();
  column->paddingTop = 14;
  CommandPanelLayout::Build(buttons.get());
  // Added after the flag and the buttons, so that the component joins a finished branch. It gets
  // no pointers from here.
  object->AddComponent<HUDCommandPanel>();
}

void BuildStepIndicator(SceneObject* hud) {
  auto object = SceneObject::Create("StepIndicator", hud);
  auto row = SceneObject::Create("Row", object.get());
  row->AddComponent<UIHorizontalLayout>()->spacing = 14;
  auto* title = Label(row.get(), "Title", 24, true);
  // Kept on one line, so that the row stays a single strip with the info button beside the title.
  title->wrap = false;
  title->color = {0.97f, 0.93f, 0.82f, 1};
  auto info = SceneObject::Create("Info", row.get());
  auto* button = info->AddComponent<UIButton>();
  button->caption = "i";
  button->fontSize = 20;
  button->preferredSize = {34, 34};
  button->tint = {0.30f, 0.20f, 0.11f, 1};
  // Sits on the outer object, not on the row, and is created only now because it needs both the
  // label and the button. BindClick below needs it in turn.
  auto* indicator = object->AddComponent<HUDStepIndicator>();
  indicator->_Text = title;
  indicator->_Info = button;
  BindClick(button, indicator, &HUDStepIndicator::OnInfo);
  // Hidden last, when the text and the button are wired; it stays so until something activates it.
  object->SetActive(false);
}

void BuildProgress(SceneObject* hud) {
  auto object = SceneObject::Create("Progress", hud);
  auto background = SceneObject::Create("Background", object.get());
  auto chrono = SceneObject::Create("Chrono", object.get());
  auto* ring = chrono->AddComponent<HUDChronoRing>();
  auto* progress = object->AddComponent<HUDProgress>();
  // The chronometer is handed over twice: as the ring component, and as a handle to the object
  // that carries it. The background needs only its object.
  progress->_FillChrono = ring;
  progress->_Chrono = chrono->GetHandle();
  progress->_Background = background->GetHandle();
}

void BuildInGameEvents(SceneObject* hud) {
  auto object = SceneObject::Create("InGameEvents", hud);
  auto list = SceneObject::Create("List", object.get());
  // A single window is built here and serves as the model that HUDInGameEvents receives below. It
  // lies under the same "List" object that is given as the root for the list.
  auto window = SceneObject::Create("EventWindow", list.get());
  auto* panel = window->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {560, 0};
  auto* eventWindow = window->AddComponent<UIInGameEventWindow>();
  auto* band = SceneObject::Create("TitleBg", window.get())->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 48;
  auto* title = Label(band->Object(), "Title", 24, true);
  title->alignment = UITextAlignment::Centre;
  title->margin = 10;
  auto* message = Label(window.get(), "Message", 20, false);
  message->margin = 8;
  // Title and message have no localisation key, because their words depend on the event; the close
  // button's caption is fixed and has one.
  eventWindow->_Title = title;
  eventWindow->_Message = message;
  auto row = SceneObject::Create("Buttons", window.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  auto close = SceneObject::Create("Close", row.get());
  auto* button = close->AddComponent<UIButton>();
  button->preferredSize = {200, 48};
  close->AddComponent<UILocalizedText>()->key = "InGameEvent_Close";
  // The click handler keeps a raw pointer to the window's component. The handle goes with it to
  // tell whether the object still exists: once it is gone, a click does nothing and the pointer is
  // not touched.
  engine::Handle<SceneObject> alive = window->GetHandle();
  button->onClick.Add([eventWindow, alive] {
    if (alive) {
      PlayClickSound();
      eventWindow->Show(false);
    }
  });
  // The model itself stays hidden; it is handed over below in this state.
  window->SetActive(false);
  auto* events = object->AddComponent<HUDInGameEvents>();
  events->_ListRoot = list->GetHandle();
  events->_WindowPrefab = eventWindow;
}

void BuildSubWindows(SceneObject* hud) {
  // The menu scene looks this object up by the name "SubWindows" to add its own dialogs, just as
  // it does with "Windows".
  auto object = SceneObject::Create("SubWindows", hud);
  // The backdrop is the first child, ahead of all the dialogs that follow.
  SceneObject::Create("ModalPanel", object.get())->AddComponent<HUDModalBackdrop>();
  InGameMenuViewController::Build(object.get());
  UnitInfoWindows::Build(object.get());
  TerrainInfoSubView::Build(object.get());
  DiplomacyLayout::BuildDialogs(object.get());
  DecisionScreens::BuildSubWindows(object.get());
  MessageSubwindowViewController::Build(object.get());
  YourTurnToPlaySubWindow::Build(object.get());
  SetUpWindow::Build(object.get());
  NextPhasePassWindow::Build(object.get());
  MapFilterWindow::Build(object.get());
  SavedGameRenameDuplicateWindow::Build(object.get());
  // Follows the dialogs for the same reason as the controller of the windows, and is refreshed by
  // the menu scene in the same way.
  object->AddComponent<GameSubWindowViewController>();
}

}  // namespace

HUDManager* HUDScene::Build(engine::SceneObject* parent) {
  auto hud = SceneObject::Create("HUD", parent);
  BuildWindows(hud.get());
  BuildCommandPanel(hud.get());
  BuildStepIndicator(hud.get());
  BuildProgress(hud.get());
  BuildInGameEvents(hud.get());
  TutorialPanels::Build(hud.get());
  // The context menu is built first, as the argument; the naval rows are then added to the menu it
  // returns.
  NavalCommands::AddRowsTo(HUDContextMenuMap::Build(hud.get()));
  ClassicSelectorEntity::Build(hud.get());
  BuildSubWindows(hud.get());
  UIGameMessageBox::Build(hud.get());
  // The manager joins the HUD object only after every branch below it exists. Its pointer is the
  // result of the function, and callers reach the HUD object itself through it.
  auto* manager = hud->AddComponent<HUDManager>();
  hud->AddComponent<UICanvas>();
  // Beside the HUD's canvas rather than under it: the tooltip paints in a layer of its own.
  engine::SceneObject::Create("Tooltips", parent)->AddComponent<TooltipManager>();
  return manager;
}
