// The loading screen: every start and end of a game passes through it, frame by frame.
#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "widgets/BaseViewController.h"
#include "widgets/LoadingScreenPostUnloadType.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

class ScenarioLoadEvent;

// A bar filled from the left by `fillAmount`, 0 to 1.
class UIFillBar : public UIElement {
 public:
  float fillAmount = 0;
  Color background{0.10f, 0.08f, 0.06f, 0.85f};
  Color fill{0.894f, 0.584f, 0.047f, 1.0f};
  void Paint(UIPaintContext& context) override;
};

// The scenario's picture of the screen: it takes the panel's room left below the title, less the height kept for
// the bar under it, so that it fills any window.
class UILoadingPicture : public UIImage {
 public:
  float keepBelow = 0;
  void Paint(UIPaintContext& context) override;
};

// Shown, it counts frames: the game is started (or torn down) at the second counted frame, and the
// screen finishes once the map is complete and at least `minimumSteps` frames have passed. An
// unload fills the bar itself, one percent a frame.
class LoadingScreenViewController : public BaseViewController, public LoadingScreenWindowKind {
 public:
  static constexpr int kMinimumSteps = 50;
  // The step at which the HUD makes the look-ups of its reaction to the game's start, after the
  // game was made at step 1.
  static constexpr int kPrepareGameStartStep = 2;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetPostUnloadType(LoadingScreenPostUnloadType type) { postUnloadType = type; }
  void StartProcess();
  void InitGame();
  void CleanUpLoading();
  // A tutorial position that cannot be read: back to the main menu with a message.
  void LeaveFailedTutorial();
  // A save that cannot be loaded: back to the window it was chosen in, with a message that names
  // it; the game in memory is left as it was.
  void LeaveFailedLoad(const std::string& saveName);
  // The window shown when the screen was opened, where a failed load goes back to.
  void SetReturnWindow(BaseViewController* window) override { returnWindow_ = window; }
  // How the message of a failed load names the save of the request.
  static std::string SaveName(const ScenarioLoadEvent& request);
  void UpdateProgress();

  InterfaceRef<UIImage> _ScenarioImage;
  // The heading: a game being left is not a campaign being prepared.
  InterfaceRef<UILocalizedText> _Title;
  engine::Handle<engine::SceneObject> _Progress;
  InterfaceRef<UIFillBar> _ProgressImage;
  bool loadingOver = false;
  int step = 0;
  int minimumSteps = kMinimumSteps;
  LoadingScreenPostUnloadType postUnloadType = LoadingScreenPostUnloadType::Main;

 private:
  // NextGame and SameGame switch online games; every other type leaves a running game.
  bool SwitchesOnlineGames() const;
  bool GameLoaded() const;
  void Unsubscribe();
  bool subscribed_ = false;
  InterfaceRef<BaseViewController> returnWindow_;
};
