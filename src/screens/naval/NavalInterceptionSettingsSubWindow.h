// The interception settings of a fleet (when it tries to intercept, within which odds, with which
// priority) and the number of attempts made against a moving enemy fleet; nothing is written
// before the player confirms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forces/NavalForce.h"
#include "infra/Enum.h"
#include "widgets/SubWindowViewController.h"
#include "widgets/ToggleValueButton.h"

// Declares the interception dialog, its two pages and the toggle buttons it is made of. The window
// keeps its own copy of the settings beside a shared pointer to the fleet, and its methods move
// values between the two: loading fills the copy, the setters change it and saving writes it back.
// Each kind of setting has its own button class, which lets the dialog find a row by type below a
// panel.
enum class NavalInterceptionSettingsSubWindowMode { This = 0, All = 1 };
PELLMOOR_ENUM_NAMES(NavalInterceptionSettingsSubWindowMode, This, All);

class NavalInterceptionModeButton : public UIToggleButton<NavalInterceptionMode> {};
class NavalInterceptionPriorityButton : public UIToggleButton<NavalInterceptionPriorityType> {};
class NavalInterceptionAttemptButton : public UIToggleButton<int> {};
class NavalInterceptionRatioButton : public UIToggleButton<NavalRatioType> {
 public:
  // Shows odds such as 3:2 on the button in place of the enum's own name.
  std::string ValueToString() const override;
  static std::string RatioLabel(NavalRatioType ratio);
};

class NavalInterceptionSettingsSubWindow : public SubWindowViewController {
 public:
  void Set(const std::shared_ptr<NavalForce>& fleet);
  void LoadData();
  void SaveData();
  void UpdateView();
  void SetThis();
  void SetAll();
  void SetInterceptionMode(NavalInterceptionMode value);
  void SetInterceptionMinRatio(NavalRatioType value);
  void SetInterceptionMaxRatio(NavalRatioType value);
  void SetInterceptionPriority(NavalInterceptionPriorityType value);
  void SetInterceptionAttempts(int value);
  void OnConfirm() override;
  void OnCancel() override;
  void OnDestroy() override;
  // In an online game the attempts are the game's own: shown, never changed from here.
  static bool AttemptsAreTheGames();

  NavalInterceptionSettingsSubWindowMode mode = NavalInterceptionSettingsSubWindowMode::This;
  // May be null: loading and saving then skip the fleet's fields.
  std::shared_ptr<NavalForce> force;
  NavalInterceptionMode navalInterceptionMode = NavalInterceptionMode::Never;
  // Both setters keep the minimum from passing the maximum; the defaults, 1:1 and 2:1, are only
  // starting values until a fleet is loaded.
  NavalRatioType navalInterceptionMinRatio = NavalRatioType::R1vs1;
  NavalRatioType navalInterceptionMaxRatio = NavalRatioType::R2vs1;
  NavalInterceptionPriorityType navalInterceptionPriority = NavalInterceptionPriorityType::Medium;
  // Loading, setting and saving each raise this to at least 1.
  int navalInterception_MaxAttempts = 1;

  UITextLabel* _Title = nullptr;
  UITextLabel* _ModeExplanation = nullptr;
  engine::SceneObject* _ThisPanel = nullptr;
  engine::SceneObject* _ConditionsPanel = nullptr;
  // The two odds rows share a button class, so these roots are what tells minimum from maximum.
  engine::SceneObject* _MinRatioPanel = nullptr;
  engine::SceneObject* _MaxRatioPanel = nullptr;
  engine::SceneObject* _AllPanel = nullptr;
  UIButton* _ThisButton = nullptr;
  UIButton* _AllButton = nullptr;

  std::vector<NavalInterceptionModeButton*> ModeButtons() const;
  std::vector<NavalInterceptionPriorityButton*> PriorityButtons() const;
  std::vector<NavalInterceptionRatioButton*> MinRatioButtons() const;
  std::vector<NavalInterceptionRatioButton*> MaxRatioButtons() const;
  std::vector<NavalInterceptionAttemptButton*> AttemptButtons() const;

  static NavalInterceptionSettingsSubWindow* Build(engine::SceneObject* subWindows);

 private:
  // The body is in the .cpp file, so this template can be used only from there.
  template <class Button, class Value>
  void Bind(const std::vector<Button*>& buttons, Value current, void (NavalInterceptionSettingsSubWindow::*set)(Value));
};
