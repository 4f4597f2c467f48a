// The rulebook window: the chapter list by section, the open chapter's pages with the page counter and the back,
// next and home buttons, the tutorials and the rules manual.
#pragma once

#include <array>
#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "state/Rule.h"
#include "state/ScenarioTitle.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIMenuButtonBase.h"
#include "widgets/WindowKinds.h"

class RuleMainPage;
class UIButton;
class UITextLabel;

class RulePageViewController : public BaseViewController, public RulePageWindowKind {
 public:
  // In a game the window closes onto the map; at the main menu it goes back to the menu.
  void OnEscape() override;

  // The window as the game lays it out, hidden, under the window stack's parent.
  static RulePageViewController* Build(engine::SceneObject* windows);
};

class LandUnitsPage1ViewController : public RulePageViewController {};

// The left menu of an open chapter.
class RuleLeftMenu : public engine::Component {
 public:
  void Update() override;
  void GoBack();
  void GoNext();
  void GoHome();
  RuleMainPage* Controller();

  InterfaceRef<UITextLabel> pageNumber;
  InterfaceRef<UIButton> backImage;
  InterfaceRef<UIButton> nextImage;
  engine::Handle<engine::SceneObject> background;
  engine::Handle<engine::SceneObject> buttonsPanel;

 private:
  RuleMainPage* _Controller = nullptr;
};

class RuleMainPage : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void GoToBasicdRules();
  void GoToTutorial();
  void GoToTables();
  void GoToNaval();
  void GoToCampaign();
  void GoToRule(RuleType ruleType);
  // Starts the tutorial as a solo game with nobody playing against the user.
  void GoToTutorial(ScenarioTitle title);
  void GoNextPage();
  void GoToPreviousPage();
  void CloseRuleSection();
  void LoadPage();
  void UnloadPagesOfCurrentSection();
  void UpdateView();
  // Opens the rules manual's address, when the settings give one, in the browser.
  void GoToPDF();

  // The section panel and section button of a mode; none for Advanced and Global.
  engine::SceneObject* PanelOf(RuleModeType section) const;
  engine::SceneObject* SectionButtonOf(RuleModeType section) const;
  // The key of a section's title; empty for a mode without panel.
  static std::string TitleKey(RuleModeType section);

  RuleModeType mode = RuleModeType::Tutorial;
  InterfaceRef<RuleLeftMenu> _rulesLeftMenu;
  engine::Handle<engine::SceneObject> _rulesList, _bottomMenu, _backgroundRuleImage, _pageView;
  InterfaceRef<UITextLabel> _Title;
  engine::Handle<engine::SceneObject> _basePanel, _tutoPanel, _tablePanel, _navalPanel, _campaignPanel;
  engine::Handle<engine::SceneObject> _buttonCampaign, _buttonNaval, _buttonBase, _buttonTuto, _buttonTables;
  engine::Handle<engine::SceneObject> _buttonPDF;

 private:
  bool shownOnce_ = false;
};

// A chapter button, or a tutorial button when it names no chapter.
class RuleSectionButton : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;
  void GoToRule();
  void ShowNotification(bool state);
  void SetNotification(int value);

  RuleType ruleType = RuleType::None;
  ScenarioTitle scenarioTitle = ScenarioTitle::None;

 private:
  RuleMainPage* _Controller = nullptr;
};

// A section button, whose badge counts the section's unread chapters.
class RuleBottomMenuButton : public UIMenuButtonBase {
 public:
  void OnEnable() override;
  void UpdateNotification();

  RuleModeType mode = RuleModeType::Basics;
};
