// What the move controllers and the movement phase ask of the computer opponent's movement.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "state/NationType.h"
#include "state/SideType.h"

class ForcedMarchingMoveOption;
class LandForce;
class MoveOption;
class Segment;

// The computer opponent implements it and installs itself; the rules work without one, the
// movement phase then has nothing for the computer to do.
class IComputerMovement {
 public:
  virtual ~IComputerMovement() = default;
  // Rebuilds the computer's supply model of the side.
  virtual void InitSupplySources(SideType side) = 0;
  // The option by which the force reaches the hex, from the computer's own plans; null for none.
  virtual std::shared_ptr<MoveOption> MoveOptionToReach(LandForce& force, int hex) = 0;
  // The computer's cached reachable hexes of the force.
  virtual std::vector<std::shared_ptr<MoveOption>> MoveHexesPerForce(LandForce& force) = 0;
  // The cached list itself: forces that share it see what a search appends to it.
  virtual std::shared_ptr<std::vector<std::shared_ptr<MoveOption>>> SharedMoveHexesPerForce(LandForce& force) {
    return std::make_shared<std::vector<std::shared_ptr<MoveOption>>>(MoveHexesPerForce(force));
  }
  // Drops the cached options of the force.
  virtual void ResetMoveHexes(LandForce& force) = 0;
  // The path the computer takes to the destination with that many extra movement points; null for none.
  virtual std::shared_ptr<ForcedMarchingMoveOption> ForcedMarchingPath(LandForce& force, int destinationHex,
                                                                       int extraMP, bool stopAtOrigin) = 0;
  // Whether the computer rolls with the French modifier, and with the Guard modifier.
  virtual std::pair<bool, bool> ForcedMarchingUseFrenchModifiers(LandForce& force) = 0;
  // Performs the next step of the computer's land movement in that movement segment.
  virtual void MoveLandForces(Segment& segment) = 0;
  // The land-attack rounds played so far in the current movement phase.
  virtual int LandAttackRounds() const = 0;

  // The supply model as a force that ends its move reaches it: whether the model finds all its
  // combat units supplied where it stands, and new source hexes of a nation.
  virtual bool IsFullySupplied(const LandForce&) { return false; }
  virtual void UpdateSupplySources(NationType, const std::vector<int>&) {}
};

class ComputerMovement {
 public:
  // Null removes it.
  static void Install(std::shared_ptr<IComputerMovement> movement) { Slot() = std::move(movement); }
  static std::shared_ptr<IComputerMovement> Installed() { return Slot(); }
  // The rebuild of the computer's supply model for the side played on this device, after the
  // player moved, undid a move, marched or organised forces: only where the scenario has the
  // player's movement use the model (UseAISupplyCacheForPlayerMovement).
  static void InitSupplySourcesForPlayerSide();

 private:
  static std::shared_ptr<IComputerMovement>& Slot() {
    static std::shared_ptr<IComputerMovement> movement;
    return movement;
  }
};
