// The records the rules rebuild armies and fleets from: land losses, removal from the force pools,
// the dynamic reinforcements by month and the saved production points.
#include <algorithm>

#include "game/GameData.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// Linear search through a list of month and group pairs. Table is deduced as const or not, so the
// const readers and the methods that change a month share it. The result is the table's end when
// the month is absent.
template <class Table>
auto FindMonth(Table& table, const YearMonth& ym) {
  return std::find_if(table.begin(), table.end(), [&ym](const auto& entry) { return entry.first == ym; });
}

// A month absent stays absent; a month present keeps its place even when its group empties.
template <class Table, class Remove>
void RemoveFromMonth(Table& table, const YearMonth& ym, Remove remove) {
  auto month = FindMonth(table, ym);
  if (month != table.end() && month->second) remove(*month->second);
}

// A month seen for the first time keeps the caller's own group, not a copy, so later changes to
// that group show in the table. A month that already has a group receives the units into it.
template <class Table, class Group>
void AddToMonth(Table& table, const YearMonth& ym, const std::shared_ptr<Group>& units) {
  if (!units) return;
  auto month = FindMonth(table, ym);
  if (month == table.end()) {
    table.emplace_back(ym, units);
  } else if (month->second) {
    month->second->Add(units);
  } else {
    month->second = units;
  }
}

}  // namespace

// Takes losses back off the record. With 3 recorded, removing 2 leaves 1, while removing 3 or more
// erases the entry, so no zero or negative count stays in the table.
void GameData::RemoveLandLoss(NationType nationType, LandUnitType unitType, int quantity) {
  auto found = landUnitsLost.find(LandUnitLossKey(nationType, unitType));
  if (found == landUnitsLost.end()) return;
  found->second -= quantity;
  if (found->second < 1) landUnitsLost.erase(found);
}

// The caller gets a clone, so taking a ship out of it does not take it out of the pool. That is
// what the RemoveFromForcePool overloads are for.
std::shared_ptr<NavalUnitGroup> GameData::NavalForcePool() const { return navalForcePool->All()->Clone(); }

void GameData::RemoveFromForcePool(const std::shared_ptr<LandUnit>& unit) {
  if (unit) landForcePool->RemoveUnit(unit, true);
}

void GameData::RemoveFromForcePool(const std::shared_ptr<LandUnitGroup>& units) {
  if (units) landForcePool->RemoveGroup(units);
}

// An empty std::function throws when called, so it is turned away here and removes nothing.
void GameData::RemoveFromForcePool(const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) {
  if (predicate) landForcePool->Remove(predicate);
}

void GameData::RemoveFromForcePool(const std::shared_ptr<NavalUnit>& unit) {
  if (unit) navalForcePool->RemoveUnit(unit, true);
}

void GameData::RemoveFromForcePool(const std::shared_ptr<NavalUnitGroup>& units) {
  if (units) navalForcePool->RemoveGroup(units);
}

void GameData::CleanForcePool() {
  for (const auto& unit : *landForcePool) unit->CleanBeforeenteringForcePool();
  for (const auto& unit : *navalForcePoolTemp) unit->CleanBeforeenteringForcePool();
}

// Never returns null. For a month with units it hands out the stored group itself, so edits reach
// the table. For any other month it returns a new empty group that is not stored, and units added
// to that one are lost; use AddDynamicLandReinforcement to record them.
std::shared_ptr<LandUnitGroup> GameData::DynamicLandReinforcement(const YearMonth& ym) const {
  auto month = FindMonth(dynamicLandReinforcements, ym);
  if (month != dynamicLandReinforcements.end() && month->second) return month->second;
  return std::make_shared<LandUnitGroup>();
}

std::shared_ptr<NavalUnitGroup> GameData::DynamicNavalReinforcement(const YearMonth& ym) const {
  auto month = FindMonth(dynamicNavalReinforcements, ym);
  if (month != dynamicNavalReinforcements.end() && month->second) return month->second;
  return std::make_shared<NavalUnitGroup>();
}

// Merges into a new group the units of every month that passes the sequence's IsNowOrAfter test.
// Adding to or removing from the result leaves the monthly groups alone, but the current sequence
// must exist, as it is used without a null test.
std::shared_ptr<LandUnitGroup> GameData::DynamicLandReinforcementToCome() const {
  auto toCome = std::make_shared<LandUnitGroup>();
  auto sequence = GameSequence();
  for (const auto& [ym, units] : dynamicLandReinforcements)
    if (units && sequence->IsNowOrAfter(ym)) toCome->Add(units);
  return toCome;
}

void GameData::AddDynamicLandReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units) {
  AddToMonth(dynamicLandReinforcements, ym, units);
}

void GameData::AddDynamicNavalReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units) {
  AddToMonth(dynamicNavalReinforcements, ym, units);
}

void GameData::RemoveLandDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units) {
  if (!units) return;
  // Those very objects: a copy of the group first, in case the caller handed the month's own.
  auto leaving = units->ToList();
  RemoveFromMonth(dynamicLandReinforcements, ym, [&leaving](LandUnitGroup& group) {
    for (const auto& unit : leaving) group.Remove(unit);
  });
}

// Removes one side's units and leaves the other's. The month keeps its entry even if nothing
// remains in it.
void GameData::RemoveLandDynamicReinforcement(const YearMonth& ym, SideType side) {
  RemoveFromMonth(dynamicLandReinforcements, ym, [side](LandUnitGroup& group) {
    group.Remove([side](const LandUnitPtr& unit) { return unit->side() == side; });
  });
}

void GameData::RemoveLandDynamicReinforcement(const YearMonth& ym,
                                              const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) {
  if (!predicate) return;
  RemoveFromMonth(dynamicLandReinforcements, ym, [&predicate](LandUnitGroup& group) { group.Remove(predicate); });
}

void GameData::RemoveNavalDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units) {
  if (!units) return;
  // DynamicNavalReinforcement hands out the month's own group, so units may be the very group
  // being emptied. Walking a separate list keeps the removals from disturbing the loop.
  auto leaving = units->ToList();
  RemoveFromMonth(dynamicNavalReinforcements, ym, [&leaving](NavalUnitGroup& group) {
    for (const auto& unit : leaving) group.Remove(unit);
  });
}

void GameData::RemoveNavalDynamicReinforcement(const YearMonth& ym, SideType side) {
  RemoveFromMonth(dynamicNavalReinforcements, ym, [side](NavalUnitGroup& group) {
    group.Remove([side](const NavalUnitPtr& unit) { return unit->side() == side; });
  });
}

void GameData::RemoveNavalDynamicReinforcement(
    const YearMonth& ym, const std::function<bool(const std::shared_ptr<NavalUnit>&)>& predicate) {
  if (!predicate) return;
  RemoveFromMonth(dynamicNavalReinforcements, ym, [&predicate](NavalUnitGroup& group) { group.Remove(predicate); });
}

// Looks up with find rather than the index operator, so asking about an unknown nation or city
// type gives 0 without creating an entry.
int GameData::SavedProductionPoints(NationType nationType, ProductionCityType productionType) const {
  auto found = savedProductionPoints.find({nationType, productionType});
  return found == savedProductionPoints.end() ? 0 : found->second;
}

// Stores points either in place of the saved ones or on top of them. With 4 saved, adding 3 gives
// 7, and a maximum of 5 then cuts it to 5.
void GameData::SaveProduction(std::pair<NationType, ProductionCityType> key, int pts, bool add,
                              bool checkMaximumStorage) {
  // Adding zero changes nothing and creates no entry, while storing zero without add resets the
  // saved points.
  if (pts == 0) {
    if (!add) savedProductionPoints[key] = 0;
    return;
  }
  if (add) pts += SavedProductionPoints(key.first, key.second);
  // The limit comes after the addition because it applies to the total, not to the points being
  // added. Without a scenario the maximum is 0, so a checked save then keeps no positive amount.
  if (checkMaximumStorage)
    pts = std::min(pts,
                   scenario ? hooks::Reinforcements(scenario)->MaximumSavedProductionPoints(key.first, key.second) : 0);
  savedProductionPoints[key] = pts;
}

// Spending more than is saved stops at zero: 5 saved less 7 leaves 0, and the caller is not told
// of the shortfall. Zero or negative amounts are ignored, so this cannot be used to add points.
void GameData::ConsumeSavedProduction(std::pair<NationType, ProductionCityType> key, int pts) {
  auto found = savedProductionPoints.find(key);
  if (pts <= 0 || found == savedProductionPoints.end()) return;
  found->second = std::max(0, found->second - pts);
}
