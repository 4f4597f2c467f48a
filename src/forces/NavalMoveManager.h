// The entry points of the naval move controller that the turn's rules and the naval screens call.
#pragma once

#include <memory>

class NavalForce;
enum class SeaAreaName;

// What the naval move controller does with fleets: the player's moves, retreats and undo.
class INavalMoveController {
 public:
  virtual ~INavalMoveController() = default;
  // The fleet retreats to a withdrawal port or sea of its own, or surrenders when it has none.
  virtual void AutoRetreat(const std::shared_ptr<NavalForce>& fleet) = 0;
  // Lets go of every fleet it holds: an undo has replaced them all.
  virtual void ForgetForces() {}
  virtual void MoveToHex(const std::shared_ptr<NavalForce>&, int) {}
  virtual void MoveToSeaArea(const std::shared_ptr<NavalForce>&, SeaAreaName) {}
  virtual int MovementCostToHex(const std::shared_ptr<NavalForce>&, int) const { return 0; }
  // The retreat with the player choosing the port when there are several.
  virtual void Retreat(const std::shared_ptr<NavalForce>&) {}
  virtual void UndoMove(const std::shared_ptr<NavalForce>&) {}
  virtual void UndoAllMoves() {}
};

// Forwards to the installed controller. Without one a retreat is logged in the technical log and
// nothing moves, so a rule that moves fleets never fails on a missing controller.
class NavalMoveManager {
 public:
  // From a sea area into a port hex, into any other coastal hex, and from one coastal hex to the next.
  static constexpr int kMovementCostSeaToPort = 1;
  static constexpr int kMovementCostSeaToCoastal = 2;
  static constexpr int kMovementCostHexToHex = 1;

  // Replaces the controller; null removes it.
  static void Install(std::shared_ptr<INavalMoveController> controller);
  static std::shared_ptr<INavalMoveController> Controller();

  static void AutoRetreat(const std::shared_ptr<NavalForce>& fleet);
  static void ForgetForces();
  static void MoveToHex(const std::shared_ptr<NavalForce>& fleet, int hex);
  static void MoveToSeaArea(const std::shared_ptr<NavalForce>& fleet, SeaAreaName sea);
  // 0 when the fleet cannot reach the hex by sea.
  static int MovementCostToHex(const std::shared_ptr<NavalForce>& fleet, int hex);
  static void Retreat(const std::shared_ptr<NavalForce>& fleet);
  static void UndoMove(const std::shared_ptr<NavalForce>& fleet);
  static void UndoAllMoves();
};
