// The entry point of the naval move controller that the turn's rules call: the automatic retreat of a fleet.
#pragma once

#include <memory>

class NavalForce;

// What the naval move controller does when the rules move a fleet without the player.
class INavalMoveController {
 public:
  virtual ~INavalMoveController() = default;
  // The fleet retreats to a withdrawal port or sea of its own, or surrenders when it has none.
  virtual void AutoRetreat(const std::shared_ptr<NavalForce>& fleet) = 0;
  // Lets go of every fleet it holds: an undo has replaced them all.
  virtual void ForgetForces() {}
};

// Forwards to the installed controller. Without one a call is logged in the technical log and
// nothing moves, so a rule that moves fleets never fails on a missing controller.
class NavalMoveManager {
 public:
  // Replaces the controller; null removes it.
  static void Install(std::shared_ptr<INavalMoveController> controller);
  static std::shared_ptr<INavalMoveController> Controller();

  static void AutoRetreat(const std::shared_ptr<NavalForce>& fleet);
  static void ForgetForces();
};
