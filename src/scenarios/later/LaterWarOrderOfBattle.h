// The orders of battle of the later wars: each row one new force on a named place or a hex number,
// its leaders and units in the listed order, some of them marked as serving or owned by another
// nation, and an optional nickname.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"

class LandForce;
class LandUnitGroup;
struct YearMonth;

namespace later_war {

// A named leader, or a number of units of a nation and type; either may carry the marks.
struct StackEntry {
  StackEntry(LeaderName name) : leader(name) {}  // NOLINT: a leader reads as an entry of the stack
  StackEntry(int quantity, NationType nationType, LandUnitType unitType)
      : count(quantity), nation(nationType), type(unitType) {}

  // The same entry, its units fighting for the side of that nation.
  StackEntry ServingWith(NationType expeditionary) const;
  // The same entry, its units belonging to that nation.
  StackEntry OwnedBy(NationType owner) const;

  LeaderName leader = LeaderName::None;
  int count = 0;
  NationType nation = NationType::Undefined;
  LandUnitType type = LandUnitType::I;
  NationType expeditionaryForce = NationType::Undefined;
  NationType owningNation = NationType::Undefined;
};

struct OrderRow {
  // The place the force stands on; when empty, the hex number below.
  std::string place;
  int hex = -1;
  std::vector<StackEntry> entries;
  std::optional<std::string> nickName;
};

// New leaders and units in the order of the entries, each with its marks.
std::shared_ptr<LandUnitGroup> BuildEntries(const std::vector<StackEntry>& entries);
// The hex the row names on the game's map; -1 for a place the map does not know.
int RowHex(const OrderRow& row);
// The row's force put in play. A row whose place the map lacks is a data error: it is logged once
// and nothing is put in play, so no force ever stands off the map.
std::shared_ptr<LandForce> PlaceRow(const OrderRow& row);
// Every row in table order, so the forces get increasing numbers; a dropped row gives null.
std::vector<std::shared_ptr<LandForce>> PlaceRows(const std::vector<OrderRow>& rows);

// The land forces in play as owned pointers: a rule may destroy, clean up or add forces while it
// walks them without leaving a dangling one behind.
std::vector<std::shared_ptr<LandForce>> ForcesInPlay(bool keepEmptyForces);

// A named leader whom a schedule may bring in that month: he has not been killed and is nowhere in
// play (on the map, a prisoner, in the pool, or among the units sent away that come back by
// themselves). A wounded leader may come early, which ends his wound, but not in the month his own
// return brings him.
bool NowhereInPlay(LeaderName leader, const YearMonth& ym);

}  // namespace later_war
