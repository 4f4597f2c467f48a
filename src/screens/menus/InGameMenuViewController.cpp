// The in-game menu.
#include "screens/menus/InGameMenuViewController.h"

#include "hud/HUDManager.h"
#include "infra/ImageUtil.h"
#include "screens/menus/SurrenderButton.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

namespace {
// The buttons fill the panel's width inside its padding, as its title band does, so that they
// stand centred under the title.
constexpr float kPanelWidth = 380, kPanelPadding = 16;

// Makes one entry without an action: the caller adds the component that carries it to the returned
// object. The button is 380 - 2 * 16 = 348 wide.
engine::SceneObject* MenuButton(engine::SceneObject* parent, const char* name, const char* key) {
  auto object = engine::SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = {kPanelWidth - 2 * kPanelPadding, 46};
  object->AddComponent<UILocalizedText>()->key = key;
  object->AddComponent<UIButtonScaleOnMouseOver>();
  return object.get();
}
}  // namespace

InGameMenuViewController* InGameMenuViewController::Build(engine::SceneObject* parent) {
  auto menu = engine::SceneObject::Create("InGameMenu", parent);
  auto* panel = menu->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {kPanelWidth, 0};
  panel->padding = kPanelPadding;

  auto titleBg = engine::SceneObject::Create("TitleBg", menu.get());
  auto* band = titleBg->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 46;
  // The title is a child of the band, not of the panel, so it is laid over the brown strip.
  auto title = engine::SceneObject::Create("Title", titleBg.get());
  auto* titleText = title->AddComponent<UITextLabel>();
  titleText->alignment = UITextAlignment::Centre;
  titleText->bold = true;
  titleText->fontSize = 24;
  titleText->margin = 10;
  title->AddComponent<UILocalizedText>()->key = "InGameMenu_Title";

  // Each entry's behaviour lives in its own component, so this list decides only which entries
  // exist and in what order they are created.
  MenuButton(menu.get(), "Resume", "InGameMenu_Resume")->AddComponent<UIButtonCancel>();
  MenuButton(menu.get(), "Settings", "InGameMenu_Settings")->AddComponent<UIButtonSettingsInGame>();
  MenuButton(menu.get(), "Rules", "InGameMenu_Rules")->AddComponent<UIButtonShowRules>();
  MenuButton(menu.get(), "RenameDuplicate", "InGameMenu_RenameDuplicate")->AddComponent<UIButtonRenameDuplicate>();
  MenuButton(menu.get(), "Surrender", "InGameMenu_Surrender")->AddComponent<SurrenderButton>();
  MenuButton(menu.get(), "QuitToMenu", "InGameMenu_QuitToMenu")->AddComponent<UIButtonQuitCurrentGame>();
  MenuButton(menu.get(), "Quit", "InGameMenu_Quit")->AddComponent<UIButtonQuit>();

  auto* controller = menu->AddComponent<InGameMenuViewController>();
  // Switched off last, once the whole tree and its controller are in place; whoever receives the
  // controller has to show it.
  menu->SetActive(false);
  return controller;
}

void UIButtonShowRules::Start() {
  // Looks for the button on its own object. MenuButton adds it before the caller adds this
  // component, so it is there by the time Start runs; without one nothing is bound.
  if (auto* button = Object()->GetComponent<UIButton>()) BindClick(button, this, &UIButtonShowRules::OnAction);
}

void UIButtonShowRules::OnAction() {
  PlayClickSound();
  // The rulebook window is looked up at each click rather than kept, so no pointer to it can go
  // stale. Without a HUD only the click is heard.
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowWindow(hud->WindowOf<RulePageWindowKind>());
}
