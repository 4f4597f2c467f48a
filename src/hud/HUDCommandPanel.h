// The command panel at the left edge of the screen: its buttons column, the flag of the side to play, its width.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "screens/menus/UIToolkit.h"

class UIImage;

// One button of the command panel; the buttons' own commands derive from it.
class CommandPanelButton : public engine::Component {
 public:
  // The button's press is bound as soon as the command joins it: the panel may start hidden.
  void Awake() override;

  // False makes the button refuse presses and look disabled.
  virtual void Enable(bool state);
  bool isEnabled() const;
  // Redraws what the button shows of the game (badges, pictures).
  virtual void UpdateView() {}
  virtual void ReactToNextPhase() {}
  // Tutorial highlighting.
  virtual void SetEmphasize(bool state) { emphasized = state; }
  // What a press does.
  virtual void OnClick() {}

  bool emphasized = false;

 protected:
  UIButton* Button() const;

 private:
  bool bound_ = false;
};

// Ends the phase being played.
class CommandPanelNextPhase : public CommandPanelButton {
 public:
  void OnClick() override;
};

// Opens the in-game menu; reachable even while the interface is blocked.
class CommandPanelOptions : public CommandPanelButton {
 public:
  void OnClick() override;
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
  std::vector<InterfaceRef<CommandPanelButton>> _Commands;
  bool began_ = false;
};
