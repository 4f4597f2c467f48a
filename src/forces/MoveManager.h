// The entry point of the land move controllers: the moves of the player and the computer, undo,
// and the advance and retreat that the force rules call.
#pragma once

#include <memory>

#include "infra/InterfaceRef.h"
#include "map/HexGridTypes.h"

class IHexCellView;
class ILandForceCounter;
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
  // The most extra movement points a forced march adds.
  static constexpr int ForcedMarchingMaximumMP = 3;

  // Replaces the controller; null removes it.
  static void Install(std::shared_ptr<IMoveController> controller);
  static std::shared_ptr<IMoveController> Controller();

  static void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex);
  static void RetreatAllForcesFromHex(int hex, const std::shared_ptr<LandForce>& firstForce, bool bySea);
  // The installed controller forgets its forces; nothing without one.
  static void ForgetForces();
  static void AutoRetreat(const std::shared_ptr<LandForce>& force);

  // The land move controller (MoveManagerSingleton), one for the process.
  static void MoveOnMapByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  static void SetUpMove(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  // A drop the map view took after asking IsValidMove: the move does not ask again.
  static void MoveDroppedByPlayer(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell,
                                  bool setUp);
  static void MoveOnMapByAI(const std::shared_ptr<LandForce>& force, int destinationHex, bool useCache);
  static void MoveOnMapByAIBySea(const std::shared_ptr<LandForce>& force, int destinationHex);
  static bool IsValidMove(CellMoveStatusType status, const LandForce& force);
  static bool IsValidForcedMarchStart(int hex, CellMoveStatusType status, const LandForce& force);
  static bool IsValidForcedMarchIntermediateOrEnd(int hex, CellMoveStatusType status, const LandForce& force);
  static int DestinationHex();
  static void MovePieceForce(InterfaceRef<ILandForceCounter> mp, const std::shared_ptr<IHexCellView>& cell);
  static void UndoMove(const std::shared_ptr<LandForce>& force);
  static void UndoAllMoves();
  // Forgets the forced march of a game being left.
  static void ResetGameState();
};
