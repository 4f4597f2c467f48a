// The quota of a removal with a choice, for land units and ships alike.
#include "phases/RemovalQuota.h"

#include <algorithm>
#include <vector>

#include "scenario/Reinforcement.h"
#include "state/LandUnitType.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// Turns one click on a stack into marks on its units and reports whether the removal is still
// short, using one set of templates for land units and ships. A kind struct supplies the types,
// the mark and the count on the map. Groups cuts the request into its groups, Select changes the
// marks, and Fulfilled compares marks with groups. No running tally is kept here: progress lives
// in the units' destroyed flags, so every answer is counted afresh from the map.
bool IsRemoval(const Reinforcement& removal) {
  return removal.type == ReinforcementType::Removal || removal.type == ReinforcementType::ForeignWar;
}

// What differs between land units and ships: the generic type, what counts as marked, the marks.
struct LandKind {
  using Group = LandUnitGroup;
  using Unit = LandUnit;
  static bool Generic(const Unit& unit) { return unit.type() == LandUnitType::None; }
  static bool Marked(const Unit& unit) { return unit.isDestroyed(); }
  // The mark is the unit's own destroyed flag, so passing false takes it back. The same flag feeds
  // Marked and MarkedOnMap.
  static void Mark(Unit& unit, bool state) { unit.DestroyWithoutRecordingLoss(state); }
  static int MarkedOnMap(const std::shared_ptr<Unit>& like) {
    auto found = like->FindSimilarUnitsOnMap(true);
    return found ? found->Count() : 0;
  }
  static const std::vector<std::shared_ptr<Group>>& Asked(const Reinforcement& removal) { return removal.stacks; }
};

struct NavalKind {
  using Group = NavalUnitGroup;
  using Unit = NavalUnit;
  static bool Generic(const Unit& unit) { return unit.type() == NavalUnitType::None; }
  static bool Marked(const Unit& unit) { return unit.isDestroyed(); }
  static void Mark(Unit& unit, bool state) { unit.DestroyWithoutRecordingLoss(state); }
  static int MarkedOnMap(const std::shared_ptr<Unit>& like) {
    auto found =
        like->FindSimilarUnitsOnMap([](const std::shared_ptr<NavalUnit>& ship) { return ship->isDestroyed(); });
    return found ? found->Count() : 0;
  }
  static const std::vector<std::shared_ptr<Group>>& Asked(const Reinforcement& removal) { return removal.navalStacks; }
};

template <class Kind>
std::vector<std::shared_ptr<typename Kind::Group>> Groups(const Reinforcement& removal) {
  const auto& asked = Kind::Asked(removal);
  // Only the first stack counts. Without it the list is empty, which Select answers with nothing
  // and Fulfilled with true, as there is no group left to fail.
  if (asked.empty() || !asked[0]) return {};
  std::vector<std::shared_ptr<typename Kind::Group>> groups;
  for (const auto& group : asked[0]->AllStacks())
    if (group && group->Count() > 0) groups.push_back(group);
  return groups;
}

// A generic group is met by the marked units like it that the typed groups like it do not use.
template <class Kind>
bool Fulfilled(const Reinforcement& removal) {
  auto groups = Groups<Kind>(removal);
  for (const auto& group : groups) {
    if (Kind::Generic(*group->First())) continue;
    // Typed groups are checked on their own first; a single short one settles the answer.
    if (Kind::MarkedOnMap(group->First()) < group->Count()) return false;
  }
  for (const auto& group : groups) {
    if (!Kind::Generic(*group->First())) continue;
    // Units marked for typed groups must not count twice. If 4 marked units match both a typed
    // group of 2 and a generic group of 3, the typed group uses min(4, 2) = 2, leaving 2 for the
    // generic one, which is still short.
    int usedByTyped = 0;
    for (const auto& typed : groups)
      if (!Kind::Generic(*typed->First()) && group->First()->IsSimilar(typed->First()))
        usedByTyped += std::min(Kind::MarkedOnMap(typed->First()), typed->Count());
    if (Kind::MarkedOnMap(group->First()) - usedByTyped < group->Count()) return false;
  }
  return true;
}

// Typed groups first, then generic ones: the marked units like the clicked one are shared out among
// the groups in that order, and the stack's unmarked units fill what a group still lacks.
template <class Kind>
std::optional<bool> Select(const Reinforcement& removal, const std::shared_ptr<typename Kind::Group>& stack) {
  if (!IsRemoval(removal) || !stack || stack->Count() == 0) return std::nullopt;
  auto groups = Groups<Kind>(removal);
  if (groups.empty()) return std::nullopt;
  bool foreignWar = removal.type == ReinforcementType::ForeignWar;
  auto units = stack->ToList();
  // One marked unit is enough to make the click a take-back, and then no unit of the stack is
  // newly marked.
  bool takeBack = std::any_of(units.begin(), units.end(), [](const auto& unit) { return Kind::Marked(*unit); });
  if (takeBack) {
    for (const auto& unit : units) {
      Kind::Mark(*unit, false);
      if (foreignWar) unit->foreignWarType = ForeignWarType::None;
    }
    return !Fulfilled<Kind>(removal);
  }
  // The first unit stands for the whole stack when groups are matched and marks counted.
  auto clicked = units.front();
  // Read before anything is marked. The stack holds no marks at this point, so these are marks set
  // elsewhere on the map.
  int available = Kind::MarkedOnMap(clicked);
  std::size_t next = 0;
  auto fill = [&](bool generic) {
    for (const auto& group : groups) {
      if (Kind::Generic(*group->First()) != generic) continue;
      int asked = group->NbSimilarUnitsContained(clicked);
      if (asked <= 0) continue;
      // Earlier marks are used up before new ones are made. With 3 marks on the map, a typed group
      // of 2 and a generic group of 2, the typed group takes 2 and the generic one takes the last,
      // so one unit of this stack gets marked.
      int taken = std::min(available, asked);
      available -= taken;
      // The index runs on across groups and both passes, so no unit is marked for two groups. When
      // the stack runs out, the rest stays owed.
      for (int owed = asked - taken; owed > 0 && next < units.size(); --owed, ++next) {
        Kind::Mark(*units[next], true);
        if (foreignWar) units[next]->foreignWarType = removal.foreignWarType;
      }
    }
  };
  fill(false);
  fill(true);
  // The answer covers the whole removal, including groups that the clicked units do not match.
  return !Fulfilled<Kind>(removal);
}

}  // namespace

std::optional<bool> RemovalQuota::SelectLand(const Reinforcement& removal,
                                             const std::shared_ptr<LandUnitGroup>& stack) {
  return Select<LandKind>(removal, stack);
}

std::optional<bool> RemovalQuota::SelectNaval(const Reinforcement& removal,
                                              const std::shared_ptr<NavalUnitGroup>& stack) {
  return Select<NavalKind>(removal, stack);
}

bool RemovalQuota::LandFulfilled(const Reinforcement& removal) { return Fulfilled<LandKind>(removal); }
bool RemovalQuota::NavalFulfilled(const Reinforcement& removal) { return Fulfilled<NavalKind>(removal); }
