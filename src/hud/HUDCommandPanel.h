// The command panel at the left edge of the screen: its buttons column, the flag of the side to play, its width.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "infra/InterfaceRef.h"
#include "widgets/UIToolkit.h"

class UIImage;

class CommandPanelButtonNotification;

// One button of the command panel. It makes its own gestures from the raw press and release: a
// left click, a right click, and a long press (held longClickLimit seconds of game time) that acts
// as the right click and swallows a release coming less than afterLongClickLimit after it. The
// counters on the map keep a different model (their release after a long click still clicks).
class CommandPanelButton : public engine::Component {
 public:
  CommandPanelButton();

  // The gestures are bound as soon as the command joins its button: the panel may start hidden.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The pointer handlers, as the button element reports them.
  void OnPointerDown();
  void OnPointerUp(bool rightButton);
  void OnPointerExit();
  void OnPointerEnter() {}

  // False makes the button refuse presses and look disabled; then the view is redrawn.
  virtual void Enable(bool state);
  // A button element exists among the active children and takes presses.
  bool Interactable() const;
  bool isEnabled() const { return Interactable(); }
  void SetSelected(bool state);
  // Tutorial highlighting and the next-game call; nothing without an emphasis graphic.
  virtual void SetEmphasize(bool state);
  bool emphasized() const;

  // The badges among the children, inactive ones included, by index in child order. An index the
  // button does not carry is logged once and ignored.
  void SetNotification(int value, int index);
  void ShowNotification(bool state, int index);
  void SetNotificationColor(const Color& color, int index);
  void SetNotificationTextColor(const Color& color, int index);
  CommandPanelButtonNotification* Notification(int index) const;

  // Redraws what the button shows of the game (badges, pictures, selection).
  virtual void UpdateView() {}
  virtual void ReactToNextPhase() {}
  // The click sound, then any running hex picking ends.
  virtual void OnLeftClick();
  // Fires while the pointer is still down: the right-click action.
  virtual void OnLongClick();
  virtual void OnRightClick();

  engine::Handle<engine::SceneObject> _SelectedGraphic;
  engine::Handle<engine::SceneObject> _EmphasizedGraphic;
  // Seconds of game time.
  float longClickStart = 0;
  float longClickLimit = 0.6f;
  float afterLongClickLimit = 1.4f;

 protected:
  UIButton* Button() const;
  bool ObjectActive() const { return Object() && Object()->ActiveSelf(); }
  static double Now();

 private:
  bool bound_ = false;
  bool subscribed_ = false;
  // A press begun on the button and not yet released or left.
  bool pressed_ = false;
  // Whether any long press has fired: until one has, no release is swallowed, so that the first
  // clicks of a run are not lost to a long press that never happened.
  bool longClickFired_ = false;
  bool missingBadgeLogged_ = false;
};

// The flag of the side whose phase runs.
class HUDSideFlag : public engine::Component {
 public:
  void OnEnable() override { UpdateFlag(); }
  void UpdateFlag();

  InterfaceRef<UIImage> _Image;
};

// Spacing and margins of a column of controls.
class UIVerticalLayout : public UIElement {
 public:
  float spacing = 10;
  float paddingTop = 0;
  float paddingBottom = 0;

  void Paint(UIPaintContext& context) override;
  void BeforeChild(UIPaintContext& context, int index) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  bool pushed_ = false;
};

class HUDCommandPanel : public UIElement {
 public:
  static constexpr float baseWidth = 111.3f;

  // Collects the buttons, takes the flag, sets the column's spacing for the screen's shape.
  void Awake() override;
  void OnEnable() override;

  void Show(bool withAnimation);
  void Hide(bool withAnimation);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  // In screen pixels: the background's share of the screen width; baseWidth without background.
  float Width() const;
  engine::PixelRect GetLeftMenuRect() const;

  void UpdateFlag();
  // The flag, then every button.
  void UpdateView2();
  void UpdateView() {}
  void ReactToNextPhase();
  // Every button; one that fails is logged and the others still change.
  void EnableInteractions(bool state);
  template <class T>
  void EnableInteractions(bool state) {
    if (T* button = GetCommandPanelButton<T>()) button->Enable(state);
  }
  template <class T>
  void Emphasize() {
    if (T* button = GetCommandPanelButton<T>()) button->SetEmphasize(true);
  }
  void EmphasizeAll(bool state);
  void CancelEmphasize() { EmphasizeAll(false); }
  void OnHints() { EmphasizeAll(false); }
  template <class T>
  T* GetCommandPanelButton() const {
    for (const auto& ref : _Commands)
      if (CommandPanelButton* button = ref.Get(); button && typeid(*button) == typeid(T))
        return static_cast<T*>(button);
    return nullptr;
  }
  void FillCommands();
  bool IsMousePositionInRect() const;
  const std::vector<InterfaceRef<CommandPanelButton>>& commands() const { return _Commands; }

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  engine::Handle<engine::SceneObject> _Background;
  InterfaceRef<UIVerticalLayout> _ButtonsVerticalLayoutGroup;
  InterfaceRef<HUDSideFlag> _Flag;

 private:
  // Closes the column's gaps, then shortens its buttons, so that the column fits the window's
  // height: on a low window the last buttons and the filters would lie below its edge.
  void FitTheColumn(float room);

  std::vector<InterfaceRef<CommandPanelButton>> _Commands;
  bool began_ = false;
  // The column's spacing and its buttons' heights as laid out for a window with room for them.
  float baseSpacing_ = -1;
  std::vector<std::pair<InterfaceRef<UIButton>, float>> baseHeights_;
  // The column as the last frame laid it out: how far down it reached, its window's padding
  // included, its gaps, their spacing and the sum of its buttons' heights.
  struct LaidOut {
    float bottom = 0;
    int gaps = 0;
    float spacing = 0, heights = 0;
  };
  LaidOut laidOut_;
};
