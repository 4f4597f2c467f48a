// A naval force: a fleet at sea or in port.
#pragma once

#include <memory>

#include "forces/Force.h"
#include "units/NavalUnitGroup.h"

class NavalForce : public Force {
 public:
  NavalForce() : NavalUnits(std::make_shared<NavalUnitGroup>()) {}

  int Count() const { return NavalUnits ? NavalUnits->Count() : 0; }

  std::shared_ptr<NavalUnitGroup> NavalUnits;
};
