// The entry point of the land move controllers that the force rules call: advance and retreats.
#pragma once

#include <memory>

class LandForce;

// What a land move controller does when the rules move a force after combat.
class IMoveController {
 public:
  virtual ~IMoveController() = default;
  // The force advances after combat into the hex.
  virtual void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) = 0;
  // The retreat from the hex of the given force and, outside the city-shelter step, of the other
  // forces of its side there.
  virtual void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea) = 0;
  // Lets go of every force it holds: an undo has replaced them all. A controller that keeps no
  // force between calls has nothing to let go of.
  virtual void ForgetForces() {}
  // The force retreats on its own to one of its withdrawal options drawn at random. A controller
  // that cannot retreat on its own logs the request and leaves the force where it is.
  virtual void AutoRetreat(const std::shared_ptr<LandForce>& force);
};

// Forwards to the installed controller. Without one a call is logged in the technical log and
// nothing moves, so a rule that moves forces never fails on a missing controller.
class MoveManager {
 public:
  // Replaces the controller; null removes it.
  static void Install(std::shared_ptr<IMoveController> controller);
  static std::shared_ptr<IMoveController> Controller();

  static void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex);
  static void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea);
  // The installed controller forgets its forces; nothing without one.
  static void ForgetForces();
  static void AutoRetreat(const std::shared_ptr<LandForce>& force);
};
