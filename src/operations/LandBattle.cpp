// The answers of a land battle that the force rules ask.
#include "operations/LandBattle.h"

#include "forces/LandForce.h"
#include "state/GD.h"
#include "units/LandForceGroup.h"

bool LandBattle::IsForceCommitted(const LandForce& force) const { return force.battleNumber == number; }

int LandBattle::Morale(SideType side, bool ignoreDemoralization) const {
  LandForceGroup committed;
  for (const auto& force : GD::GetForces(false))
    if (force && IsForceCommitted(*force) && force->side() == side) committed.Add(force);
  if (committed.Count() == 0) return 0;
  int demoralization = ignoreDemoralization ? 0 : committed[0]->DemoralizedLevel();
  return committed.Morale(demoralization, false);
}
