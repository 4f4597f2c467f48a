// A loss choice asked of the player: the forces that take losses, what validation and cancel do, and the validation
// itself.
#pragma once

#include <functional>
#include <memory>

class LandForceGroup;

// The loss window shows the forces with their losses marked through the loss channel; its
// rules are these, so that every loss choice validates the same way, with or without a window.
class LossChoiceRequest {
 public:
  std::shared_ptr<LandForceGroup> forces;
  std::function<void()> onValidate;
  std::function<void()> onCancel;
  bool mayCancel = true;
  // Validation removes the units marked destroyed before calling back.
  bool destroyLosses = false;
  // The rows are checked over all the forces together rather than force by force.
  bool globalRules = false;

  // With destroyLosses, each force loses its units marked destroyed; a force of a battle left
  // without units records its hex as vacated by its side. Then onValidate.
  void Validate();
  // Calls onCancel; false, with nothing done, when the choice may not be cancelled.
  bool Cancel();
};
