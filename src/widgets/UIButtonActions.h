// Button behaviours: the action handler and its actions, validate and cancel, closing, quitting, settings, hover scale.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "infra/InterfaceRef.h"
#include "infra/Vector.h"
#include "widgets/UIToolkit.h"

class BaseViewController;

// The first button control of the object or below it, inactive ones included.
UIButton* OwnButton(const engine::Component* component);

// An action that a UIButtonActionHandler on the same object runs.
class UIButtonAction : public engine::Component {
 public:
  virtual void OnAction() {}
  virtual void OnLongClick() {}
};

// Runs every action of its object when its button is pressed, unless a tutorial blocks the
// interface and the button is not emphasized.
class UIButtonActionHandler : public engine::Component {
 public:
  void OnEnable() override;

  void OnAction();
  void OnLongClick();
  bool IsActionBlocked() const;
  void SetSelected(bool state);
  // Without an emphasized graphic nothing changes: such a button is never emphasized.
  void SetEmphasize(bool state);
  bool IsEmphasized() const { return _IsEmphasized; }

  InterfaceRef<UIButton> _TargetButton;
  engine::Handle<engine::SceneObject> _SelectedGraphic;
  engine::Handle<engine::SceneObject> _EmphasizedGraphic;
  bool _IsEmphasized = false;
};

// Shows its window, or hides it when it is the current one.
class UIButtonActionShowView : public UIButtonAction {
 public:
  void OnAction() override;
  bool IsActionBlocked() const;
  // Its window is set and is the HUD's current window.
  bool ViewVisible() const;

  InterfaceRef<BaseViewController> _ViewToLoad;
  engine::Handle<engine::SceneObject> _EmphasizedGraphic;
};

class UIButtonActionLoadScene : public UIButtonAction {
 public:
  void OnAction() override;

  // The scene's name in the game's scene list.
  std::string sceneToLoad;
  engine::LoadSceneMode mode = engine::LoadSceneMode::Additive;
};

// What the validate and cancel buttons share: the click sound, then their callback.
class UIButtonCallbackBase : public engine::Component {
 public:
  void OnDestroy() override;

  virtual void OnAction();
  // The button's interactable state; false without a button.
  bool interactable() const;
  void SetInteractable(bool state);

  std::function<void()> onPointerClick;
  InterfaceRef<UIButton> _Target;

 protected:
  // Finds the own button, when none is known yet, and has its presses call OnAction.
  void Bind();

 private:
  int listener_ = 0;
};

// Binds itself to its button each time it is enabled.
class UIButtonValidate : public UIButtonCallbackBase {
 public:
  void OnEnable() override { Bind(); }
};

// Binds itself to its button at start.
class UIButtonCancel : public UIButtonCallbackBase {
 public:
  void Start() override { Bind(); }
};

// Hides the nearest window above it.
class UIButtonCloseViewController : public engine::Component {
 public:
  void Start() override;
  void OnAction();

  bool withAnimation = true;
};

// Leaves the main loop once every component has heard that the application quits.
class UIButtonQuit : public engine::Component {
 public:
  void Start() override;
  void OnAction();
};

// Leaves the running game for the main menu through the loading screen. It stands for the
// core's IQuitCurrentGame, so that the end of a tutorial can leave the game.
class UIButtonQuitCurrentGame : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  virtual void OnAction() { Quit(); }

  static void Quit();
  static void ReactToEndTutorial();
  // Registers the reaction with the core; done by every instance, and once at start-up.
  static void RegisterAsQuitCurrentGame();
};

// The rename/duplicate dialog for the running game, offered only outside online games.
class UIButtonRenameDuplicate : public engine::Component {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnAction();
  void UpdateView();

 private:
  bool subscribed_ = false;
};

class UIButtonSettingsInGame : public engine::Component {
 public:
  void Start() override;
  virtual void OnAction();
};

// Grows the button while the pointer is over it, when it is interactable; the scale moves
// evenly to its target in 0.1 s.
class UIButtonScaleOnMouseOver : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPointerEnter();
  void OnPointerExit();
  Vector3 targetScale() const { return target_; }

  Vector3 _ScaleEnter{1.1f, 1.1f, 1};
  Vector3 _ScaleExit{1, 1, 1};
  InterfaceRef<UIButton> _Target;
  static constexpr float Duration = 0.1f;

 private:
  Vector3 target_{1, 1, 1};
  Vector3 from_{1, 1, 1};
  float elapsed_ = Duration;
  int enterListener_ = 0;
  int exitListener_ = 0;
};
