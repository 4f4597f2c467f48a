// What the display parts share: the bundles they load from, the nation colours they read, the
// current segment, and the table that finds a unit's force once per refresh of a list.
#pragma once

#include <memory>
#include <unordered_map>

#include "infra/Color.h"
#include "sequence/CurrentSegment.h"
#include "state/Nation.h"

class GameEntity;
class LandForce;
class LandUnit;
class LandUnitGroup;

namespace counter_parts {

inline constexpr const char* kLandBundle = "land";
inline constexpr const char* kShipBundle = "ships";

// The nation's counter colours; black and white without a nation. The ground is the one a counter is painted in
// (CounterGround).
Color Background(const std::shared_ptr<Nation>& nation);
// The colour a counter's ground is painted in for a nation's colour. The French pale blue stood too close to the
// Austrian white, and carried its white figures poorly: French counters are painted a deeper blue. The nation's
// own colour, which keys its forces and its territory, is left as it is.
Color CounterGround(const Color& nationColour);
Color Foreground(const std::shared_ptr<Nation>& nation);
// The nation of that type; null for Undefined.
std::shared_ptr<Nation> NationOf(NationType type);
// The segment the game runs now, and whether it is of a kind.
using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;
// One unit of the group at random, each as likely, for a face to show. Drawn from the cosmetic
// source, never the game's dice: how often counters are painted must not change what the game
// rolls next. Null, drawing nothing, for a missing or empty group.
std::shared_ptr<LandUnit> ShownUnit(const LandUnitGroup* units);

}  // namespace counter_parts

// While one lives, the parts find each unit's force in a table built once from the forces in play
// rather than by a walk over every force per unit, as lists of many unit counters need. Answers
// are those of LandUnit::FindForce; the forces must not change while the table lives.
class CounterForceIndex {
 public:
  CounterForceIndex();
  ~CounterForceIndex();
  CounterForceIndex(const CounterForceIndex&) = delete;
  CounterForceIndex& operator=(const CounterForceIndex&) = delete;

  // The force that holds the unit: from the live table, else by the unit's own search.
  static std::shared_ptr<LandForce> ForceOf(const LandUnit& unit);

 private:
  std::unordered_map<const LandUnit*, std::shared_ptr<LandForce>> table_;
  // Units held by two forces: their own search decides, as it reports the fault.
  std::unordered_map<const LandUnit*, int> holders_;
  CounterForceIndex* outer_ = nullptr;
};
