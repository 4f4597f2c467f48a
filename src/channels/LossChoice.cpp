// The validation of a loss choice: marked units leave their forces, vacated battle hexes are recorded.
#include "channels/LossChoice.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

// Carries out or cancels a loss choice, and steps the damage marks of ships while it is being
// made. CycleNavalDamage gives a whole stack the state that NextNavalDamage works out from its
// first ship. Validate then acts on the marked losses if destroyLosses is set, taking the fleets
// only when there is no land group, and calls onValidate last, so the callback finds the forces
// already reduced.
void LossChoiceRequest::Validate() {
  if (destroyLosses && forces) {
    for (const auto& force : *forces) {
      if (!force) continue;
      // Hex, side and battle are read before the units go, so the vacated hex is recorded from the
      // force as it stood.
      int hex = force->hexNumber();
      SideType side = force->GetSide();
      auto battle = force->CommittedBattle();
      force->RemoveDestroyedUnits();
      if (force->Count() == 0 && battle) battle->AddVacatedHex(hex, side);
      force->CleanUp(true);
    }
  } else if (destroyLosses && navalForces) {
    navalForces->DestroyLossesDuringBattle();
  }
  if (onValidate) onValidate();
}

bool LossChoiceRequest::Cancel() {
  if (!mayCancel) return false;
  if (onCancel) onCancel();
  return true;
}

NavalUnitDamageStatus LossChoiceRequest::NextNavalDamage(const NavalUnit& ship) {
  switch (ship.DamageStatus()) {
    case NavalUnitDamageStatus::Sunk:
      // A ship intact before this step cycles None, Damaged, Sunk, None; one already damaged
      // alternates between Damaged and Sunk.
      return ship.DamageStatusBeforeCasualty() == NavalUnitDamageStatus::Damaged ? NavalUnitDamageStatus::Damaged
                                                                                 : NavalUnitDamageStatus::None;
    case NavalUnitDamageStatus::Damaged:
      return NavalUnitDamageStatus::Sunk;
    case NavalUnitDamageStatus::None:
      break;
  }
  return NavalUnitDamageStatus::Damaged;
}

bool LossChoiceRequest::CycleNavalDamage(const NavalUnitGroup& stack) {
  if (stack.Count() == 0 || !stack[0]) return false;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet) continue;
    // The whole stack is checked before any ship changes, so a refusal leaves no ship altered.
    for (const auto& taken : fleet->UnitsToCapture())
      if (stack.Contains(taken)) return false;
  }
  // Worked out once, before the loop: a stack of one damaged and one intact ship, in that order,
  // becomes two sunk ships.
  const NavalUnitDamageStatus next = NextNavalDamage(*stack[0]);
  for (const auto& ship : stack)
    if (ship) ship->SetDamageStatus(next);
  return true;
}
