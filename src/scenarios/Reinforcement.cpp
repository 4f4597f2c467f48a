// A reinforcement's data and questions: factories, clones, whether it may arrive or offers a
// choice, the validity filters, and the splitting of a removal into its automatic and chosen parts.
#include "scenario/Reinforcement.h"

#include "scenario/MapLocation.h"
#include "scenario/Scenario.h"
#include "scenarios/ReinforcementSupport.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

using reinforcement_support::IsRemovalType;

// Builds reinforcements, answers whether and how they can come, and divides removals. The
// overloads of Schedule that build their own units or locations end in one of the two that take
// finished stacks, where the side is read from the first stack and SetType runs last. The two
// filters work on a copy of the list they are given. The two split methods instead rewrite the
// first stack of the object they are called on, leaving there what can go automatically, and hand
// back a clone holding what the player must choose.
Reinforcement::Reinforcement() = default;

Reinforcement::Ptr Reinforcement::Schedule(int year, int month, std::vector<std::shared_ptr<LandUnitGroup>> stacks,
                                           std::shared_ptr<MapLocation> locations, ReinforcementType type) {
  auto made = std::make_shared<Reinforcement>();
  made->stacks = std::move(stacks);
  made->year = year;
  made->month = month;
  // With no stacks, or a null first one, the side keeps its default value; the later stacks are
  // not consulted.
  if (!made->stacks.empty() && made->stacks[0]) made->side = made->stacks[0]->GetSide();
  made->locations = std::move(locations);
  // Must follow the assignment of the stacks: SetType marks the units it finds in them, so a
  // removal typed earlier would keep unmarked units.
  made->SetType(type);
  return made;
}

Reinforcement::Ptr Reinforcement::Schedule(int year, int month, std::vector<std::shared_ptr<NavalUnitGroup>> stacks,
                                           std::shared_ptr<MapLocation> locations, ReinforcementType type) {
  auto made = std::make_shared<Reinforcement>();
  made->navalStacks = std::move(stacks);
  made->year = year;
  made->month = month;
  if (!made->navalStacks.empty() && made->navalStacks[0]) made->side = made->navalStacks[0]->GetSide();
  made->locations = std::move(locations);
  made->SetType(type);
  return made;
}

Reinforcement::Ptr Reinforcement::ScheduleForcePool(const YearMonth& ym,
                                                    std::vector<std::shared_ptr<NavalUnitGroup>> stacks) {
  return Schedule(ym.year, ym.month, std::move(stacks), std::make_shared<MapLocationPortHexes>(),
                  ReinforcementType::ForcePool);
}

Reinforcement::Ptr Reinforcement::Schedule(int year, int month, NationType nationType, LandUnitType unitType,
                                           int quantity, int hex, ReinforcementType type) {
  return Schedule(year, month, {LandUnit::BuildLandUnits(nationType, unitType, quantity)},
                  std::make_shared<MapLocationHexes>(std::vector<int>{hex}), type);
}

Reinforcement::Ptr Reinforcement::Schedule(int year, int month, NationType nationType, LandUnitType unitType,
                                           int quantity, const std::string& cityName, ReinforcementType type) {
  return Schedule(year, month, {LandUnit::BuildLandUnits(nationType, unitType, quantity)},
                  std::make_shared<MapLocationHexes>(cityName), type);
}

Reinforcement::Ptr Reinforcement::Schedule(int year, int month, NationType nationType, LandUnitType unitType,
                                           int quantity, const std::vector<std::string>& cityNames,
                                           ReinforcementType type) {
  return Schedule(year, month, {LandUnit::BuildLandUnits(nationType, unitType, quantity)},
                  std::make_shared<MapLocationHexes>(cityNames), type);
}

// For a removal type every unit in both stack lists is marked as destroyed. Going back to another
// type does not clear the marks.
void Reinforcement::SetType(ReinforcementType value) {
  type = value;
  if (!IsRemovalType(type)) return;
  for (const auto& stack : stacks)
    if (stack) stack->MarkAllUnitsAsDestroyed(true);
  for (const auto& stack : navalStacks)
    if (stack) stack->MarkAllUnitsAsDestroyed(true);
}

YearMonth Reinforcement::GetYearMonth() const { return {year, month}; }

// The location object is shared with the original, while each stack is cloned. The type is copied
// directly instead of through SetType, so no marking pass runs here. Null stacks stay in place,
// which keeps the indexes of both objects aligned.
Reinforcement::Ptr Reinforcement::Clone() const {
  auto clone = std::make_shared<Reinforcement>();
  clone->locations = locations;
  clone->year = year;
  clone->month = month;
  clone->type = type;
  clone->side = side;
  clone->foreignWarType = foreignWarType;
  for (const auto& stack : stacks) clone->stacks.push_back(stack ? stack->Clone() : nullptr);
  for (const auto& stack : navalStacks) clone->navalStacks.push_back(stack ? stack->Clone() : nullptr);
  return clone;
}

std::vector<Reinforcement::Ptr> Reinforcement::CloneList(const std::vector<Ptr>& reinforcements) {
  std::vector<Ptr> clones;
  for (const auto& reinforcement : reinforcements) clones.push_back(reinforcement ? reinforcement->Clone() : nullptr);
  return clones;
}

bool Reinforcement::MayArrive() const {
  if (stacks.empty() && navalStacks.empty()) return false;
  if (IsRemovalType(type)) return true;
  auto sequence = GD::GameSequence();
  // The locations are asked only in the month of arrival itself. An entry for month 5 passes while
  // the sequence stands at month 4, even with no location open; once it stands at month 5, at
  // least one must be.
  if (!sequence || sequence->year != year || sequence->month != month) return true;
  return locations && locations->AtLeastOneLocation(side, GetYearMonth());
}

// Naval stacks take precedence: one naval stack beside three land stacks is no choice.
bool Reinforcement::HasChoiceOnComposition() const {
  return !navalStacks.empty() ? navalStacks.size() > 1 : stacks.size() > 1;
}

bool Reinforcement::HasChoice() const {
  return HasChoiceOnComposition() || (locations && locations->HasChoice(side, GetYearMonth()));
}

std::vector<Reinforcement::Ptr> Reinforcement::ValidReinforcements(const std::vector<Ptr>& reinf) {
  std::vector<Ptr> kept = reinf;
  // Walking from the end keeps the indexes still to be visited valid after an erase.
  for (int i = int(kept.size()) - 1; i >= 0; --i) {
    const auto& item = kept[std::size_t(i)];
    // A Production entry stays even when it may not arrive; force pool entries go whatever
    // MayArrive says, as ValidForcePoolReinforcements collects them.
    bool drop = !item || item->type == ReinforcementType::ForcePool ||
                (!item->MayArrive() && item->type != ReinforcementType::Production);
    if (drop) kept.erase(kept.begin() + i);
  }
  return kept;
}

std::vector<Reinforcement::Ptr> Reinforcement::ValidForcePoolReinforcements(const std::vector<Ptr>& reinf) {
  std::vector<Ptr> kept = reinf;
  for (int i = int(kept.size()) - 1; i >= 0; --i) {
    const auto& item = kept[std::size_t(i)];
    bool keep = item && item->type == ReinforcementType::ForcePool;
    // An entry of another type also qualifies when a ship of its first naval stack is not yet
    // begun; the other naval stacks are not looked at.
    if (item && !keep && !item->navalStacks.empty() && item->navalStacks[0])
      keep = item->navalStacks[0]->Has(
          [](const std::shared_ptr<NavalUnit>& ship) { return ship->buildStatus == NavalUnitBuildStatus::NotStarted; });
    if (!keep) kept.erase(kept.begin() + i);
  }
  return kept;
}

Reinforcement::Ptr Reinforcement::SplitRemovalReinforcement() {
  if (!IsRemovalType(type) || !navalStacks.empty() || stacks.empty() || !stacks[0]) return nullptr;
  // The clone supplies side, date, type and locations; its stacks are replaced below.
  auto split = Clone();
  auto chosen = std::make_shared<LandUnitGroup>();
  std::vector<std::shared_ptr<LandUnitGroup>> kept;
  bool splitMade = false;
  auto scenario = GD::scenario();
  bool forcePool = scenario && scenario->UseForcePool();
  for (const auto& g : stacks[0]->AllStacks()) {
    if (!g || g->Count() == 0) continue;
    auto likes = g->First()->FindSimilarUnitsOnMap(false);
    // Positive means more like units on the map than must go, so the player picks. With 2 to
    // remove and 5 on the map the surplus is 3; with 3 to remove and 2 on the map it is -1, both
    // go automatically and one is still owed.
    int surplus = (likes ? likes->Count() : 0) - g->Count();
    if (surplus > 0) {
      chosen->Add(g);
      splitMade = true;
      continue;
    }
    // The like units found on the map are kept, not the scheduled records.
    if (likes) kept.push_back(likes);
    // A leader stands only for himself: when he is not on the map (a prisoner, wounded, dead, or a
    // foreign war's leader with no like one standing), the removal takes nothing in his place.
    if (!forcePool || surplus >= 0 || g->First()->IsLeaderUnit()) continue;
    int owedFromPool = -surplus;
    // The pool settles the shortfall, but a placeholder still makes a split, since the player must
    // say which unit it stands for.
    reinforcement_support::TakeFromForcePool(*g, owedFromPool, [&](const std::shared_ptr<LandUnit>& placeholder) {
      chosen->Add(placeholder);
      splitMade = true;
    });
  }
  // The placeholders were built after any SetType pass, so the mark is set here.
  chosen->MarkAllUnitsAsDestroyed(true);
  split->stacks = {chosen};
  auto first = std::make_shared<LandUnitGroup>();
  for (const auto& group : kept) first->Add(group);
  // Replaced even when null is returned, and only after the loop, which reads the old stack.
  stacks[0] = first;
  return splitMade ? split : nullptr;
}

Reinforcement::Ptr Reinforcement::SplitRemovalNavalReinforcement() {
  if (!IsRemovalType(type) || navalStacks.empty() || !navalStacks[0]) return nullptr;
  auto split = Clone();
  auto chosen = std::make_shared<NavalUnitGroup>();
  auto first = std::make_shared<NavalUnitGroup>();
  // Admirals skip the comparison of numbers and always stay in the automatic part.
  first->Add(navalStacks[0]->GetAll(
      [](const std::shared_ptr<NavalUnit>& unit) { return unit->type() == NavalUnitType::Admiral; }));
  bool splitMade = false;
  for (const auto& g : navalStacks[0]->AllStacks()) {
    if (!g || g->Count() == 0 || !g->First()->IsShip()) continue;
    auto likes = g->First()->FindSimilarUnitsOnMap();
    int likeCount = likes ? likes->Count() : 0;
    // Ships with no like on the map end up in neither part.
    if (likeCount == 0) continue;
    // With 2 to remove, 2 on the map leave nothing to choose and the record stays automatic; 3 on
    // the map send it to the player.
    if (likeCount - g->Count() < 1) {
      first->Add(g);
    } else {
      chosen->Add(g);
      splitMade = true;
    }
  }
  chosen->MarkAllUnitsAsDestroyed(true);
  split->navalStacks = {chosen};
  navalStacks[0] = first;
  return splitMade ? split : nullptr;
}
