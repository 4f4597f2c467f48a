// Full-screen windows: the window base with its show, hide, escape and re-anchoring, and the plain window classes.
#pragma once

#include "engine/SceneObject.h"

// Visibility is the active state of the window's own object. Windows are shown and hidden at
// once; `withAnimation` only reaches the command panel.
class BaseViewController : public engine::Component {
 public:
  void OnDestroy() override;

  // Subscribes the re-anchoring to the application of the safe area.
  virtual void InitData();
  virtual void Show(bool state, bool withAnimation);
  virtual void Show(bool withAnimation) { Show(true, withAnimation); }
  virtual void Hide(bool withAnimation) { Show(false, withAnimation); }
  virtual bool isVisible() const;
  // Redraws the window's content; it runs at every player phase while the window is shown.
  virtual void UpdateView() {}
  // The window stack hides such windows when it is created.
  virtual bool HideAtStart() const { return true; }
  virtual bool MayEscape() const { return true; }
  virtual void OnEscape();
  // Whether the HUD's keyboard shortcuts may act while the window is shown.
  virtual bool AllowsKeyShortcuts() const { return true; }
  // Starts the window where the command panel ends, unless the window hides the panel.
  virtual void AdjustAnchorsToLeftMenu();

  bool hideCommandPanel() const { return _HideCommandPanel; }

  // Set in the layout: the command panel is hidden while the window is shown.
  bool _HideCommandPanel = false;

 private:
  bool subscribedToSafeArea_ = false;
};

class ClassicViewController : public BaseViewController {};
class MapViewController : public BaseViewController {};
class ScenarioViewController : public BaseViewController {};

// An empty plain class.
class ViewController {};
