// The scenario's option and module sub-windows: rows of toggles, read-only where the choice is already made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "widgets/SubWindowViewController.h"

class Option;
class SavedGameSummary;
class Scenario;
class ScenarioLoadEvent;
class Toggle;
class UIImage;
class UITextLabel;

enum class ToggleCommandType {
  Selected = 0,
  NotSelected = 1,
  MayBeSelected = 2,
  Choice = 3,
  ChoiceSelected = 4,
  ChoiceNotSelected = 5,
  ChoiceMayBeSelected = 6
};
PELLMOOR_ENUM_NAMES(ToggleCommandType, Selected, NotSelected, MayBeSelected, Choice, ChoiceSelected, ChoiceNotSelected,
                    ChoiceMayBeSelected);

// One option or module with its toggle, or with a picture of its state when read-only.
class ScenarioOptionEntry : public engine::Component {
 public:
  void OnDestroy() override;
  void Set(std::shared_ptr<Option> option, ToggleCommandType mode);
  bool ReadOnly() const { return int(mode) <= int(ToggleCommandType::MayBeSelected); }
  void OnToggle(bool state);
  std::shared_ptr<Option> GetOption() const { return _Option; }

  std::shared_ptr<Option> _Option;
  ToggleCommandType mode = ToggleCommandType::Choice;
  InterfaceRef<Toggle> _Toggle;
  InterfaceRef<UIImage> _Image;
  std::string _SelectedImage = "Icon_Selected", _NotSelectedImage = "Icon_Clear", _MayBeSelectedImage = "Icon_Maybe";
  InterfaceRef<UITextLabel> _Description;

 private:
  bool bound_ = false;
};

// What the option and module sub-windows share.
class ScenarioChoicesSubWindow : public SubWindowViewController {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // The running scenario during a game, else the scenario-load request's.
  static std::shared_ptr<Scenario> GetScenario();
  static std::shared_ptr<SavedGameSummary> GetSavedGameSummary();
  static bool ReadOnly();
  static void ResetRoot(engine::SceneObject* column);
  ScenarioOptionEntry* GetOrCreateFirstAvailable(engine::SceneObject* column);
  // Saves the header of the online game being set up with the scenario's choices; a failure is
  // logged with the text given.
  static void SaveOnlineChoices(bool withRandom, const std::string& failureText);

  std::function<ScenarioOptionEntry*(engine::SceneObject* column)> rowTemplate;

 protected:
  // A changed request refills the rows.
  void Refill() { OnEnableView(); }

 private:
  // Each game chosen, each saved game looked at, puts a new request in place of the one before:
  // the shown window hears the one in place, and refills from one put in place while it is shown.
  // True when it moved to another request.
  bool FollowRequest();
  void StopFollowingRequest();
  std::weak_ptr<ScenarioLoadEvent> heard_;
};

class ScenarioOptionViewController : public ScenarioChoicesSubWindow {
 public:
  void Start() override;
  void OnEnableView() override;
  void OnDestroy() override;
  void FillOptions();
  void OnValidateButton();
  void OnConfirm() override { OnValidateButton(); }
  // The state of an option's row.
  static ToggleCommandType OptionState(const Scenario& scenario, const Option& option, bool readOnly);

  engine::Handle<engine::SceneObject> _ListRootFirstSide, _ListRootSecondSide, _ButtonOK;
  InterfaceRef<Toggle> _RandomToggle;
  InterfaceRef<UITextLabel> _TextRandomToggle;
  InterfaceRef<UIImage> _FlagSide1, _FlagSide2;
};

class ScenarioModuleViewController : public ScenarioChoicesSubWindow {
 public:
  void OnEnableView() override;
  void OnDestroy() override;
  void FillModules();
  void OnValidateButton();
  void OnConfirm() override { OnValidateButton(); }
  static ToggleCommandType ModuleState(const Scenario& scenario, const Option& module, bool readOnly);

  engine::Handle<engine::SceneObject> _ListRootLeft, _ListRootRight;
  bool hasBeenIntiialized = false;
};
