// The loss choice window: every force that takes losses with its units in stacks, the checklist of
// the loss rules, and validation only while every rule is met.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "infra/Enum.h"
#include "operations/LossGameEvent.h"
#include "operations/LossRulesEntity.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameEntityRulesEntity.h"
#include "widgets/GameEntityRulesHandler.h"
#include "widgets/UIToolkit.h"

class LandForce;
class LandForceGroup;
class LossChoiceRequest;
class LossChoiceViewController;
class NavalForceGroup;
class StackPiece;
class UIGridLayout;

enum class LossChoiceMode { None = 0, Table = 1 };
PELLMOOR_ENUM_NAMES(LossChoiceMode, None, Table);

// One checklist row of the loss screen: its refresh asks the rules' loss check, and only while a
// game runs, so a screen left over from a finished game never recolours.
class LossRulesRowEntity : public GameEntityRulesEntity {
 public:
  void Validate() override;
};

// The checklist: the rows of the loss channel (or of the segment), judged on the forces it shows.
class LossRulesHandler : public GameEntityRulesHandler<LossRulesRowEntity, LossGameEvent>, public ILossRulesHandler {
 public:
  std::shared_ptr<LandForceGroup> landForces() const override { return _LandForces; }
  std::shared_ptr<NavalForceGroup> navalForces() const override { return _NavalForces; }
  int RequiredStepLoss();
  bool RequiredCavalryLoss();

  std::shared_ptr<LandForceGroup> _LandForces;
  std::shared_ptr<NavalForceGroup> _NavalForces;

 private:
  void EnsureRules();
};

// One land force: where it stands, its own checklist when rules are per force, its stacks.
class LossForceEntity : public engine::Component {
 public:
  void Set(const std::shared_ptr<LandForce>& force, bool globalRules, int requiredSteps, bool cavalryRequired);
  bool AllValid() const;
  void UpdateRules();
  void GoToMap();
  static int MaxItemsOneSingleRow();
  void OnDestroy() override;

  std::vector<StackPiece*> Pieces() const;

  std::shared_ptr<LandForce> force;
  engine::SceneObject* _ListRoot = nullptr;
  UIGridLayout* _Grid = nullptr;
  UIButton* _Location = nullptr;
  LossRulesHandler* _Rules = nullptr;
  LossChoiceViewController* _Window = nullptr;
};

class LossChoiceViewController : public BaseViewController {
 public:
  // Takes the request's forces and settings, then redraws.
  void Set(const std::shared_ptr<LossChoiceRequest>& request);
  void Set(const std::shared_ptr<LandForceGroup>& forces);
  void SetMode(LossChoiceMode mode);
  LossChoiceMode Mode() const { return mode; }
  void SetBackground();
  void Validate();
  void Cancel();
  void OnTable();
  // A stack of a row tapped: all its units lost, or none.
  void Toggle(StackPiece* piece);
  void OnLossUpdate();

  void InitData() override;
  bool MayEscape() const override { return false; }
  bool AllowsKeyShortcuts() const override { return false; }
  void Show(bool state, bool withAnimation) override;
  void UpdateView() override;
  void OnDestroy() override;

  std::vector<LossForceEntity*> Entries() const;
  bool ValidateShown() const { return _Validate && _Validate->Object()->ActiveSelf(); }
  bool CancelShown() const { return _Cancel && _Cancel->Object()->ActiveSelf(); }

  LossChoiceMode mode = LossChoiceMode::None;
  bool shouldArriveOnMap = false;
  std::shared_ptr<LandForceGroup> landForces;
  std::shared_ptr<NavalForceGroup> navalForces;
  bool mayCancel = false;
  bool destroyLosses = false;
  bool globalRules = true;
  std::function<void()> onCancel;
  std::function<void()> onValidate;
  std::shared_ptr<LossChoiceRequest> request;

  UIButton* _Validate = nullptr;
  UIButton* _Cancel = nullptr;
  UIButton* _TableButton = nullptr;
  engine::SceneObject* _ListRoot = nullptr;
  LossRulesHandler* _Rules = nullptr;
  UITextLabel* _Subtitle = nullptr;
  UIImage* _Die = nullptr;
  UIPanel* _Background = nullptr;
  engine::SceneObject* _MainPanel = nullptr;
  engine::SceneObject* _TablePanel = nullptr;

  static LossChoiceViewController* Build(engine::SceneObject* windows);

 private:
  LossForceEntity* NewEntry();
  void Subscribe(bool state);
  bool subscribed_ = false;
  bool redrawing_ = false;
};
