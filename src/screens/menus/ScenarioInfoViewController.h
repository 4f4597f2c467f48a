// The scenario information window of a game: special rules, history, designer's notes, victory conditions and result.
#pragma once

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

class UIButton;
class UIImage;
class UITextLabel;

enum class ScenarioInfoCommandType {
  Info = 0,
  HistoricalNotes = 1,
  DesignersNotes = 2,
  VictoryConditions = 3,
  Options = 4,
  Modules = 5
};
PELLMOOR_ENUM_NAMES(ScenarioInfoCommandType, Info, HistoricalNotes, DesignersNotes, VictoryConditions, Options,
                    Modules);

// A tab button.
class ScenarioInfoCommand : public engine::Component {
 public:
  void Start() override;
  void OnAction();
  void EnableInteractions(bool state);

  ScenarioInfoCommandType type = ScenarioInfoCommandType::Info;
  InterfaceRef<UIButton> _Button;
  // Shown while the tab is hidden because its page is the one shown, so that the other tabs keep their places.
  engine::Handle<engine::SceneObject> _Gap;
};

// The room of a tab hidden while its page shows: as wide as the tab would be.
class ScenarioInfoTabGap : public UIElement {
 public:
  void Paint(UIPaintContext& context) override;

  InterfaceRef<UIButton> _Tab;
};

// What the three text tabs share: one text, redrawn on a language change while shown.
class ScenarioInfoTextPanel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void UpdateView() = 0;
  void UpdateWording() { UpdateView(); }

  InterfaceRef<UITextLabel> _Notes;

 private:
  bool subscribed_ = false;
};

class ScenarioInfoInfoPanel : public ScenarioInfoTextPanel {
 public:
  void UpdateView() override;
};
class ScenarioInfoHistoryPanel : public ScenarioInfoTextPanel {
 public:
  void UpdateView() override;
};
class ScenarioInfoNotesPanel : public ScenarioInfoTextPanel {
 public:
  void UpdateView() override;
};

class ScenarioInfoVictoryPanel : public engine::Component {
 public:
  void OnDestroy() override;
  void UpdateView();
  void UpdateWording() { UpdateView(); }

  InterfaceRef<UITextLabel> _textFirstSide, _textSecondSide, _textDraw;
  InterfaceRef<UIImage> _ImageFirstSide, _ImageSecondSide;
};

// The winner after the end of the game, with its seal.
class ScenarioInfoFinalResult : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateView();

  InterfaceRef<UIImage> _ImageFirstSide, _ImageSecondSide, _ImageSceal;
  bool hasBennInit = false;
};

// Who plays a side, and its flag.
class ScenarioSideInfo : public engine::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateView();
  void SetTitle();
  void UpdateFlag();

  InterfaceRef<UITextLabel> _Name;
  InterfaceRef<UIImage> _Flag;
  SideType side = SideType::ProFrench;
};

class ScenarioInfoDataEntry : public engine::Component {
 public:
  void SetText(const std::string& text);
  InterfaceRef<UITextLabel> _Label;
};

// Back to the map.
class ScenarioInfoMap : public engine::Component {
 public:
  void GotoMap();
  void EnableInteractions(bool state);
  InterfaceRef<UIButton> _Button;
};

class ScenarioInfoViewController : public BaseViewController, public ScenarioInfoWindowKind {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  void InitData() override;
  void UpdateView() override;

  void SetMode(ScenarioInfoCommandType mode);
  ScenarioInfoCommandType mode() const { return _Mode; }
  void SetTitle();
  void SetSubTitle();
  void SetButtons();
  void InitTutorial();
  void OnStartTutorial() { LockBottomMenu(true); }
  void OnEndTutorial();
  void LockBottomMenu(bool state);
  void Surrender() {}

  // The title of the victory tab after the end of the game.
  static std::string FinalTitle();

  ScenarioInfoCommandType _Mode = ScenarioInfoCommandType::Info;
  InterfaceRef<UITextLabel> _Title, _SubTitle;
  InterfaceRef<ScenarioInfoInfoPanel> _InfoPanel;
  InterfaceRef<ScenarioInfoHistoryPanel> _HistoryPanel;
  InterfaceRef<ScenarioInfoNotesPanel> _NotesPanel;
  InterfaceRef<ScenarioInfoVictoryPanel> _VictoryPanel;
  InterfaceRef<ScenarioInfoCommand> _InfoCommand, _HistoricalCommand, _NotesCommand, _VictoryCommand, _OptionCommand,
      _ModuleCommand;
  engine::Handle<engine::SceneObject> _ButtonPanel;

 private:
  bool tutorialSubscribed_ = false;
};
