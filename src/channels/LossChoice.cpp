// The validation of a loss choice: marked units leave their forces, vacated battle hexes are recorded.
#include "channels/LossChoice.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "operations/LandBattle.h"

void LossChoiceRequest::Validate() {
  if (destroyLosses && forces) {
    for (const auto& force : *forces) {
      if (!force) continue;
      int hex = force->hexNumber();
      SideType side = force->GetSide();
      auto battle = force->CommittedBattle();
      force->RemoveDestroyedUnits();
      if (force->Count() == 0 && battle) battle->AddVacatedHex(hex, side);
      force->CleanUp(true);
    }
  }
  if (onValidate) onValidate();
}

bool LossChoiceRequest::Cancel() {
  if (!mayCancel) return false;
  if (onCancel) onCancel();
  return true;
}
