// What a click on a counter stack owes a removal with a choice: which units of the stack are marked to
// go, a second click taking them back, and whether the removal's quota is met.
#pragma once

#include <memory>
#include <optional>

class LandUnitGroup;
class NavalUnitGroup;
class Reinforcement;

// The removal's first stack lists the units to take away, cut into groups of equal units. A group of
// a given unit type asks for units like it; a group of type None asks for any unit like it, once the
// typed groups have taken what they need. Marked units stay on the map until the step ends.
class RemovalQuota {
 public:
  // A click on a stack of the map: a stack holding marked units loses all its marks (and, for a
  // foreign war, its units' war); otherwise as many of its units as the groups like them still lack
  // are marked. Answers whether the quota is still short after the click, or nothing when the click
  // does not concern the removal (not a removal, no stack of that kind asked for, an empty stack).
  static std::optional<bool> SelectLand(const Reinforcement& removal, const std::shared_ptr<LandUnitGroup>& stack);
  static std::optional<bool> SelectNaval(const Reinforcement& removal, const std::shared_ptr<NavalUnitGroup>& stack);
  // Whether the units marked on the map cover every group of the removal.
  static bool LandFulfilled(const Reinforcement& removal);
  static bool NavalFulfilled(const Reinforcement& removal);
};
