// The main menu: the start-up of its scene, its window with the home, feedback and credits panels and the windows it
// opens, and the rulebook entry.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameMessageBoxIconType.h"
#include "widgets/UIMenuButtonBase.h"
#include "widgets/WindowKinds.h"

class CreditsView;
class FeedbackView;
class SettingsViewController;

enum class MainMenuModeType { Home = 0, Feedback = 1, Credits = 2 };
PELLMOOR_ENUM_NAMES(MainMenuModeType, Home, Feedback, Credits);

// Runs once when the menu scene starts: the settings are read and written back at once, an
// account that signed in before is refreshed, the version list and the in-app message are asked
// for. None of it waits: without a cloud service each request answers at once.
class MainMenu : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Forwards to the HUD's message box; nothing without a HUD.
  void ShowMessage(std::optional<std::string> title, const std::string& message, std::function<void()> onValidate,
                   std::function<void()> onCancel, GameMessageBoxIconType icon);
  void OnReadWriteError();

  struct ForTests {
    // Answers whether an existing settings file may be read; null asks the disk.
    using ReadProbe = std::function<bool(const std::string& path)>;
    static void SetReadProbe(ReadProbe probe);
  };

 private:
  void InitialiseUserData();
  void ShowReadWriteError();

  bool subscribed_ = false;
  // While start-up itself reports a denied file, the later-error handler stays quiet.
  bool startingUp_ = false;
};

class MainMenuViewController : public BaseViewController, public MainMenuWindowKind {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateView() override;
  bool HideAtStart() const override { return false; }
  bool MayEscape() const override { return false; }

  void SetMode(MainMenuModeType type);
  void GoToNewGame();
  void GoToSavedGames();
  void GoToSettings();
  void GoToRules();
  void GoToFeedback();
  void GoToCredits();
  void GoHome();
  void GoToBeta();
  bool MayBeta() const { return false; }
  void Quit();
  void NewMessage();

  // The saved-games window of the window stack, in the mode the last game played suggests.
  void OnSavedGames();
  // The settings window of the window stack, and the panels that fill the feedback and credits
  // modes; each finds its way back through ShowHome.
  void OnSettings();
  void OnFeedback();
  void OnCredits();
  // Mode Home, and the window shown through the HUD's window stack: where the settings, the
  // feedback and the credits come back to. No sound: their own buttons played it.
  void ShowHome();

  MainMenuModeType mode = MainMenuModeType::Home;
  engine::Handle<engine::SceneObject> _NewGameButton, _SavedGamesButton, _CreditsButton, _FeedbackButton, _QuitButton,
      _BetaButton, _RulesButton;
  engine::Handle<engine::SceneObject> _PanelHome, _PanelFeedback, _PanelCredits;

 private:
  // Looks up the windows the entries open, the first time each is found, and binds their way back.
  void FindWindows();

  InterfaceRef<SettingsViewController> settings_;
  InterfaceRef<FeedbackView> feedback_;
  InterfaceRef<CreditsView> credits_;
  bool subscribed_ = false;
};

// The rulebook entry with its badge of unread chapters.
class MainMenuRulesButton : public UIMenuButtonBase {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void UpdateNotification();
  // Whether the game has a rulebook window to open.
  static bool RulebookAvailable() { return true; }

 private:
  bool subscribed_ = false;
};
