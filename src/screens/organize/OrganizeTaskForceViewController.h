// The organise-task-force window: two sides of forces, fleets or ships on one hex, their unit grids, the transfer
// buttons, the rule checklist, and confirming or cancelling the organisation.
#pragma once

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "screens/organize/OrganizeForceLists.h"
#include "state/GameEntityRulesData.h"
#include "widgets/BaseViewController.h"
#include "widgets/WindowKinds.h"

class OrganizeForceRulesHandler;
class UIButton;
class UITextLabel;

// Every transfer changes the forces at once; confirming keeps the change, cancelling undoes it.
// What the window shows and selects lives on the organise channel, which the opener sets first.
class OrganizeTaskForceViewController : public BaseViewController, public OrganizeTaskForceWindowKind {
 public:
  void Show(bool state, bool withAnimation) override;
  using BaseViewController::Show;
  bool MayEscape() const override;
  void OnEscape() override;
  bool AllowsKeyShortcuts() const override { return false; }
  void OnDestroy() override;

  void SetTitle();
  void FlipCounters();
  // The transfer buttons.
  void TransferFromLeft();
  void TransferFromRight();
  // What the channel's transfer announcements do: move the picks across.
  void OnConfirmTransfertFromLeft();
  void OnConfirmTransfertFromRight();
  // The confirm, cancel and map buttons.
  void Validate();
  void Cancel();
  void GoToMap();
  // Enables the transfer buttons by the picks of each side.
  void RefreshTransferButtons();
  // The validate button follows both the checklist and what a tutorial step lets through.
  void RefreshValidate();

  // The checklist's own rows for the channel's mode: none where the segment's rows apply.
  static std::shared_ptr<GameEntityRulesList> OwnRules();

  UITextLabel* _Title = nullptr;
  OrganizeForceTaskForceList* _ListLeft = nullptr;
  OrganizeForceTaskForceList* _ListRight = nullptr;
  OrganizeForceUnitsList* _ListUnitsLeft = nullptr;
  OrganizeForceUnitsList* _ListUnitsRight = nullptr;
  OrganizeForceRulesHandler* rulesHandler = nullptr;
  UIButton* _LeftToRight = nullptr;
  UIButton* _RightToLeft = nullptr;
  UIButton* _Validate = nullptr;
  UIButton* _Cancel = nullptr;
  UIButton* _Map = nullptr;
  UITextLabel* _HexNumber = nullptr;

  // The window under the HUD's windows.
  static OrganizeTaskForceViewController* Build(engine::SceneObject* windows);

 private:
  void OnShown();
  void Subscribe();
  void Unsubscribe();
  void UpdateLocation();
  void Transfer(bool fromLeft);
  void OnStartSelector();
  void OnStopSelector();
  bool subscribed_ = false;
  bool shown_ = false;
  int mapHex_ = -1;
};
