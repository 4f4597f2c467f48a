// The dialog of a fleet's stationary interception or pursuit roll: which faces of one die succeed,
// the roll (saved at once) and its result applied by the naval rules.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "hud/dialogs/NavalRollDialog.h"

class InterceptionSubWindow : public NavalRollSubWindow {
 public:
  void Set(const std::shared_ptr<NavalForce>& fleet);
  // A stationary interception in its segment (or one derived from it), a pursuit otherwise.
  static bool IsStationaryInterception();
  bool Success() const;
  // The lowest face that succeeds, read once per attempt so the table and the judgement agree.
  int minimumRoll() const { return minimumRoll_; }
  void OnDestroy() override;

  std::shared_ptr<NavalForce> force;

  static InterceptionSubWindow* Build(engine::SceneObject* subWindows);

 protected:
  std::array<bool, 6> SucceedingFaces() const override;
  std::shared_ptr<NavalForce> Fleet() const override { return force; }
  void Roll() override;
  void Engage() override;
  void SetText() override;

 private:
  int minimumRoll_ = 7;
};
