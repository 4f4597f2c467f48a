// A land battle in progress, as the force rules see it.
#pragma once

#include "operations/Battle.h"
#include "state/SideType.h"

class LandForce;

class LandBattle : public Battle {
 public:
  // The force takes part in this battle: its battle number is this battle's.
  bool IsForceCommitted(const LandForce& force) const;
  // The side's morale in the battle. Until the battle rules are built this is the morale of the
  // side's committed forces, lowered by the demoralisation of the first of them unless ignored.
  virtual int Morale(SideType side, bool ignoreDemoralization) const;
  // Redraws the status of the hexes that the battle's forces vacated; the base battle has no
  // forces of its own to redraw.
  virtual void UpdateVacatedHexStatus() {}

  int attackHexNumber = 0;
  // The hex of the defender.
  int defenseHexNumber = 0;
};
