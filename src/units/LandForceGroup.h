// Ordered groups of land and of naval forces; members keep their order and may repeat.
#pragma once

#include <memory>
#include <vector>

#include "infra/DiceUtil.h"

class LandForce;
class NavalForce;

template <class F>
class ForceGroup {
 public:
  void Add(std::shared_ptr<F> force) { _Forces.push_back(std::move(force)); }
  void Clear() { _Forces.clear(); }
  int Count() const { return int(_Forces.size()); }
  // The force at that position, or null.
  std::shared_ptr<F> operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _Forces[std::size_t(index)];
  }
  // One force at random (DX of the count); null for an empty group.
  std::shared_ptr<F> RandomItem() const { return DiceUtil::RandomItemFromCollection(_Forces); }
  auto begin() const { return _Forces.begin(); }
  auto end() const { return _Forces.end(); }

 private:
  std::vector<std::shared_ptr<F>> _Forces;
};

class LandForceGroup : public ForceGroup<LandForce> {};
class NavalForceGroup : public ForceGroup<NavalForce> {};
