// The shape of the naval die dialogs (interception, pursuit, the run of a blockade): the faces of
// one die that succeed, the roll saved at once, the result applied once on every way out.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hud/dialogs/BattleEntryDialogs.h"
#include "infra/Color.h"
#include "widgets/SubWindowViewController.h"

class NavalForce;
class UIButton;
class UIImage;
class UITextLabel;

class NavalRollSubWindow : public SubWindowViewController, public DieDialogParts {
 public:
  // First press rolls once and saves; second press closes and applies.
  void OnConfirm() override;
  // Before the roll nothing changes; after it the result is applied and saved all the same.
  void OnCancel() override;
  void OnDestroy() override;
  void UpdateView();

  bool CancelShown() const;
  bool applied() const { return applied_; }

  int mode = 0;
  int dieRoll = 0;

  UITextLabel* Title = nullptr;

 protected:
  // A new attempt: mode 0, no face.
  void Restart();
  // The faces that succeed, 1 to 6 in order.
  virtual std::array<bool, 6> SucceedingFaces() const = 0;
  // The moving or rolling fleet, whose nation tints the table and beside which the dialog stands.
  virtual std::shared_ptr<NavalForce> Fleet() const = 0;
  // The face is rolled and the attempt recorded on the model, before the save.
  virtual void Roll() = 0;
  // Applies the rolled result through the rules, which save it.
  virtual void Engage() = 0;
  virtual void SetText() = 0;
  void FillTable();
  // Takes the half of the screen the fleet is not on, so that it stays in sight.
  void PlaceAwayFromFleet();
  // The map on the fleet: its sea area's box at sea, its hex in port.
  static void CenterMapOn(const NavalForce& fleet);
  // Redraws the fleet's counter and the sea part of the context menu.
  void Synch();
  static void HideContextMenu();
  static void PlaySound(const std::string& name);
  static void BuildInto(NavalRollSubWindow* window, engine::SceneObject* object);

 private:
  bool applied_ = false;
};
