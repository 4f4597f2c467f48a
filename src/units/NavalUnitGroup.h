// An ordered group of naval units.
#pragma once

#include <memory>
#include <vector>

#include "state/GameEntity.h"
#include "units/NavalUnit.h"

class NavalUnitGroup : public GameEntity {
 public:
  // Appends the unit; a null unit is ignored.
  void Add(std::shared_ptr<NavalUnit> unit) {
    if (unit) _Units.push_back(std::move(unit));
  }
  void Clear() { _Units.clear(); }
  int Count() const { return int(_Units.size()); }
  auto begin() const { return _Units.begin(); }
  auto end() const { return _Units.end(); }

 private:
  std::vector<std::shared_ptr<NavalUnit>> _Units;
};
