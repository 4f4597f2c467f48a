// The HUD's status widgets: the step indicator banner, the progress chronometer, the quit control, the new-turn banner.
#pragma once

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "state/SideType.h"
#include "widgets/BaseViewController.h"
#include "widgets/UIToolkit.h"

// The banner with the title of the segment being played; the HUD decides whether it shows.
class HUDStepIndicator : public UIElement {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Set(const std::string& stepTitle, const std::string& stepDetails);
  void Show() { Show(true, true); }
  void Hide() { Show(false, true); }
  void Show(bool state, bool withAnimation);
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  // Has the HUD decide again.
  void UpdateView();
  // The info control: the details in the message box, when there are any.
  void OnInfo();
  void ReactToGameStart();

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  std::string stepTitle;
  std::string stepDetails;
  std::function<void()> onInfo;
  InterfaceRef<UITextLabel> _Text;
  // Shown only while there are details to show: a control that answers nothing promises nothing.
  InterfaceRef<UIButton> _Info;

 private:
  bool subscribed_ = false;
  bool began_ = false;
};

// A ring that fills while the game runs segments without the player.
class HUDChronoRing : public UIElement {
 public:
  // 0 to 1.
  float fillAmount = 0;
  void Paint(UIPaintContext& context) override;
};

class HUDProgress : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Show(bool state);
  bool isShown() const;
  void ReactToPlayerPhase() { Show(false); }
  void OnBattleStart() { Show(false); }
  void OnBattleEnd() { Show(true); }
  // Before each segment: the share of the work done while the interface is blocked.
  void SetSymbolImage();

  InterfaceRef<HUDChronoRing> _FillChrono;
  engine::Handle<engine::SceneObject> _Chrono;
  engine::Handle<engine::SceneObject> _Background;
  InterfaceRef<UITextLabel> _Text;

 private:
  bool subscribed_ = false;
};

// The quit control of the in-game options: ends the game.
class UIInGameOptionsQuit : public engine::Component {
 public:
  void Start() override;
  void OnAction();
};

// The window that opens a side's half of the month: the month and year in large letters.
class NewTurnViewController : public BaseViewController {
 public:
  void Set(SideType side);

  InterfaceRef<UITextLabel> _Date;
  engine::Handle<engine::SceneObject> _Flag;
};
