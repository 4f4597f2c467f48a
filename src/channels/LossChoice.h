// A loss choice asked of the player: the forces that take losses, what validation and cancel do, and the validation
// itself.
#pragma once

#include <functional>
#include <memory>

class LandForceGroup;
class NavalForceGroup;
class NavalUnit;
class NavalUnitGroup;
enum class NavalUnitDamageStatus;

// The loss window shows the forces with their losses marked through the loss channel; its
// rules are these, so that every loss choice validates the same way, with or without a window.
class LossChoiceRequest {
 public:
  std::shared_ptr<LandForceGroup> forces;
  std::shared_ptr<NavalForceGroup> navalForces;
  std::function<void()> onValidate;
  std::function<void()> onCancel;
  bool mayCancel = true;
  // Validation removes the units marked destroyed before calling back.
  bool destroyLosses = false;
  // The rows are checked over all the forces together rather than force by force.
  bool globalRules = false;

  // With destroyLosses, each force loses its units marked destroyed; a force of a battle left
  // without units records its hex as vacated by its side. Without land forces, the fleets lose
  // their sunk ships instead. Then onValidate.
  void Validate();
  // Calls onCancel; false, with nothing done, when the choice may not be cancelled.
  bool Cancel();

  // The damage a ship takes next when the player taps it: intact ships are damaged, damaged ones
  // sunk, and a sunk ship comes back as it was before this loss step.
  static NavalUnitDamageStatus NextNavalDamage(const NavalUnit& ship);
  // The stack takes the next damage of its first ship, every ship alike. A ship that its fleet is
  // giving up to the enemy is taken afloat, so a stack holding one is left as it is; false when
  // nothing changed.
  static bool CycleNavalDamage(const NavalUnitGroup& stack);
};
