// A land force: a stack of land units on one hex.
#pragma once

#include <memory>

#include "forces/Force.h"
#include "infra/Color.h"
#include "units/LandForceGroup.h"
#include "units/LandUnitGroup.h"

class LandForce : public Force {
 public:
  LandForce() : LandUnits(std::make_shared<LandUnitGroup>()) {}

  // The number of units in the force.
  int Count() const { return LandUnits ? LandUnits->Count() : 0; }
  // The number of combat units; with false, units marked destroyed count too.
  virtual int CombatSteps(bool ignoreDestroyed) const {
    return LandUnits ? LandUnits->CombatSteps(ignoreDestroyed) : 0;
  }

  int NonDestroyedCombatSteps() const { return CombatSteps(true); }
  // Appends the unit, unless the force already holds that very unique unit; null is ignored.
  void AddLandUnit(const std::shared_ptr<LandUnit>& unit) {
    if (!unit || (unit->IsUnique() && LandUnits->Contains(unit))) return;
    LandUnits->Add(unit);
  }
  // Removes the first occurrence of that very unit.
  void RemoveLandUnit(const std::shared_ptr<LandUnit>& unit) { LandUnits->Remove(unit); }
  // Whether the force's units of that colour are out of supply; no supply traced means in supply.
  virtual bool IsOutOfSupply(const ::Color&) const { return false; }
  // The nearest forces that the distance search finds for the force; none before it runs.
  virtual std::shared_ptr<LandForceGroup> NearestForces(bool /*enemy*/, bool /*sameColor*/,
                                                        bool /*leaderRedployment*/) const {
    return std::make_shared<LandForceGroup>();
  }

  std::shared_ptr<LandUnitGroup> LandUnits;
};
