// The new-game window: the list of scenarios, the selected scenario's description, its game modes and the start
// buttons.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"
#include "state/GameType.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameMessageBoxIconType.h"

class Scenario;
class UIButton;
class UIImage;
class UITextLabel;

// A scenario's pictures by name: the one it names, else the one drawn for its title.
struct ScenarioPictures {
  static std::string History(const Scenario& scenario);
  static std::string Loading(const Scenario& scenario);
};

// The difficulty pictures of a row stay as laid out.
class UIScenarioEntryDifficulty : public engine::Component {
 public:
  void Set(const Scenario&) {}
  std::vector<engine::Handle<engine::SceneObject>> _Icons;
};

// One row of the list.
class UIScenarioEntry : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Set(std::shared_ptr<Scenario> scenario);
  void Select(bool state);
  void OnSelected();
  // The row's text: the title, and for a tutorial " (" + the tutorial word + ") ".
  static std::string Title(const Scenario& scenario);

  std::shared_ptr<Scenario> _Scenario;
  InterfaceRef<UITextLabel> _ScenarioName;
  InterfaceRef<UIButton> _Image;
  InterfaceRef<UIScenarioEntryDifficulty> _Difficulty;
  std::function<void(std::shared_ptr<Scenario>, bool)> onSelected;

 private:
  int clickId_ = 0;
};

// The description block: history, period and picture of the selected scenario.
class UIScenarioInfos : public engine::Component {
 public:
  void Set(std::shared_ptr<Scenario> scenario);

  InterfaceRef<UITextLabel> _ScenarioDescription;
  InterfaceRef<UITextLabel> _ScenarioDate;
  InterfaceRef<UIImage> _ScenarioImage;
  std::shared_ptr<Scenario> _Scenario;
};

// A start button: the side it plays, its picture and text; starting records the selection,
// settles options and sides and opens the loading screen or creates the cloud game.
class UIButtonStartScenario : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Bind();
  void SetStartSide(SideType side);
  void OnStart();
  void LaunchGame();
  void AfterGameCreate(GameManagerReturnType returnCode);
  void ShowMessage(std::optional<std::string> title, const std::string& message, std::function<void()> onValidate,
                   std::function<void()> onCancel, GameMessageBoxIconType icon);

  SideType side = SideType::None;
  // The caption size the button was built with: the largest its row of start buttons may take.
  int captionSize = 0;
  InterfaceRef<UIButton> _Button;
  InterfaceRef<UIImage> _Image;
  InterfaceRef<UITextLabel> _Label;

 private:
  void ShowError(GameManagerReturnType returnCode);
  int clickId_ = 0;
};

class HistoricalScenariosViewController : public BaseViewController {
 public:
  static constexpr const char* BackgroundName = "UI_Fond_Scenarios_1920x1280";

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void InitData() override;
  void UpdateView() override;
  void OnEscape() override { GoToMainMenu(); }
  void UpdateWording();
  void FillList();
  void UpdateButtons();
  void OnScenarioSelected(std::shared_ptr<Scenario> scenario, bool updateView);
  void SetGameModeChoices();
  void RecordSelectedScenario(bool loadOptionsPreferences);
  void SetUserInfo();
  void Reset();
  void DisplayOptions();
  void DisplayModules();
  void DisplayGameTyeChoice();
  void Activate2P();
  void DeActivate2P();
  void GotoLogin();
  void AfterLogin() { SetUserInfo(); }
  void GotoProfile();
  void GotoStats();
  void OnlineGamesLimitReached();
  void GameTypeSelected() { UpdateView(); }
  void OpponentSelected() { UpdateView(); }
  void GoToMainMenu();

  std::shared_ptr<Scenario> selectedScenario() const { return _SelectedScenario; }
  // The rows under the list container, in order.
  std::vector<UIScenarioEntry*> Rows() const;

  // The text key and picture of the game-mode button for a game type.
  static const char* GameModeTextKey(GameType type);
  static const char* GameModePicture(GameType type);

  engine::Handle<engine::SceneObject> _ListRoot;
  // Builds a new row under the container; null when it cannot.
  std::function<UIScenarioEntry*(engine::SceneObject* container)> rowTemplate;
  std::vector<InterfaceRef<UIButtonStartScenario>> _Sides;
  InterfaceRef<UIImage> _BackgroundImage;
  engine::Handle<engine::SceneObject> _ButtonOptions, _ButtonModules, _ButtonGameMode;
  InterfaceRef<UITextLabel> _GameModeText;
  InterfaceRef<UIImage> _GameModeImage;
  engine::Handle<engine::SceneObject> _UserPanel;
  // The two-player online switch, offered with online play for a scenario that allows it.
  engine::Handle<engine::SceneObject> _Online2P;
  std::array<engine::Handle<engine::SceneObject>, 3> _GameModeChoices;
  InterfaceRef<UIScenarioInfos> _ScenarioInfos;
  std::shared_ptr<Scenario> _SelectedScenario;
  bool hasBennInitialized = false;
  bool scenarioListLoaded = false;

 private:
  void Subscribe();
  void Unsubscribe();
  void CollectStartButtons();
  bool subscribed_ = false;
};
