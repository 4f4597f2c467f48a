// Leaders and admirals out of play (injured, killed, captured), the prisoners, and the leaders and
// admirals standing on the map.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Keeps a name list free of duplicates, with the names in the order they were first added.
// KilledAdmirals and CapturedAdmirals build one object per entry, so a name stored twice would
// come back as two admirals.
template <class Name>
void AddOnce(std::vector<Name>& names, Name name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

template <class Name>
bool Holds(const std::vector<Name>& names, Name name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Counts each injury down by one month and stops at zero: 2 becomes 1, then 0, then stays 0. An
// entry that reaches zero is not erased, so the name is still listed as injured, with 0 months,
// until RemoveInjuredLeader or RemoveInjuredAdmiral takes it out.
template <class Table>
void Heal(Table& injured) {
  for (auto& [name, months] : injured) months = std::max(0, months - 1);
}

// The cast gives null both for a null unit and for a unit that is not a Leader, so either one
// simply fails to match.
bool IsLeaderNamed(const LandUnitPtr& unit, LeaderName name) {
  auto leader = std::dynamic_pointer_cast<Leader>(unit);
  return leader && leader->leaderName == name;
}

}  // namespace

void GameData::RemoveInjuredLeader(LeaderName name) { injuredLeaders.erase(name); }

void GameData::HeaLLeaders() { Heal(injuredLeaders); }

// The table holds only names and months, so new Leader objects are built on each call. Changing
// one of them does not change the recorded injury.
std::vector<std::shared_ptr<Leader>> GameData::InjuredLeaders() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& [name, months] : injuredLeaders) {
    auto leader = std::make_shared<Leader>(name);
    leader->monthsInjury = months;
    leaders.push_back(leader);
  }
  return leaders;
}

bool GameData::IsLeaderKilled(LeaderName name) const { return Holds(killedLeaders, name); }

// As with the injured, these are new objects made from names, marked Killed here because the list
// itself stores no status.
std::vector<std::shared_ptr<Leader>> GameData::KilledLeaders() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (LeaderName name : killedLeaders) {
    auto leader = std::make_shared<Leader>(name);
    leader->status = LeaderStatus::Killed;
    leaders.push_back(leader);
  }
  return leaders;
}

// Returns the very object standing in the force, not a copy, so changes made to it are changes on
// the map. The first match ends the search; null means that no force holds the leader.
std::shared_ptr<Leader> GameData::LeaderOnMap(LeaderName name) const {
  for (const auto& [number, force] : _Forces) {
    if (!force || force->Count() == 0) continue;
    // Asked for every leader the computer weighs: the units are read where they are kept.
    for (const auto& unit : force->UnitsInPlace())
      if (const Leader* leader = AsLeader(unit.get()); leader && leader->leaderName == name) return AsLeader(unit);
  }
  return nullptr;
}

// Gives at most one leader per force, the first that Leaders() lists. A force with two leaders
// adds one entry, so use LeaderOnMap to learn whether a given leader is present.
std::vector<std::shared_ptr<Leader>> GameData::AllLeadersOnMap() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& [number, force] : _Forces) {
    if (!force || force->Count() == 0) continue;
    auto held = force->Leaders();
    if (!held.empty()) leaders.push_back(held.front());
  }
  return leaders;
}

// Works the answer out from where the leader can be found now, as no separate history is
// consulted: the map, the killed and injured tables, the prisoners, the force pool and the dynamic
// reinforcements. A new place where leaders can be kept has to be added here too.
bool GameData::HasLeaderEverBeenOnPlay(LeaderName leaderName) const {
  auto named = [leaderName](const LandUnitPtr& unit) { return IsLeaderNamed(unit, leaderName); };
  if (LeaderOnMap(leaderName)) return true;
  if (IsLeaderKilled(leaderName)) return true;
  if (injuredLeaders.contains(leaderName)) return true;
  if (capturedLandUnits->Has(named)) return true;
  if (landForcePool->Has(named)) return true;
  return DynamicLandReinforcementToCome()->Has(named);
}

std::vector<std::shared_ptr<Leader>> GameData::CapturedLeaders() const {
  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& unit : *capturedLandUnits) {
    auto leader = std::dynamic_pointer_cast<Leader>(unit);
    if (!leader) continue;
    // Unlike the killed and injured lists, this one hands out the prisoners themselves, so the
    // status is written to the shared unit even though the method is const. FreeLandUnit sets it
    // back to None.
    leader->status = LeaderStatus::Captured;
    leaders.push_back(leader);
  }
  return leaders;
}

// Runs one predicate over the forces on the map, the prisoners, the force pool and the dynamic
// reinforcements, and gathers the matches in a new group. The injured and killed tables hold names
// rather than units and are not searched.
std::shared_ptr<LandUnitGroup> GameData::GetLandUnitsEverywhere(
    const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) const {
  auto everywhere = std::make_shared<LandUnitGroup>();
  for (const auto& [number, force] : _Forces)
    if (force && force->Count() > 0) everywhere->Add(force->landUnits()->GetAll(predicate));
  everywhere->Add(capturedLandUnits->GetAll(predicate));
  everywhere->Add(LandForcePool()->GetAll(predicate));
  everywhere->Add(DynamicLandReinforcementToCome()->GetAll(predicate));
  return everywhere;
}

void GameData::CaptureLandUnits(const std::shared_ptr<LandUnitGroup>& units) {
  if (!units) return;
  for (const auto& unit : units->ToList()) CaptureLandUnit(unit);
}

std::shared_ptr<LandUnitGroup> GameData::GetCapturedLandUnits(
    const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate) const {
  return capturedLandUnits->GetAll(predicate);
}

// Ends a unit's captivity. It enters the force pool only if the caller asks for it, the unit
// allows it, a scenario is present and that scenario's hooks agree. Otherwise it just leaves the
// prisoners, and placing it elsewhere is up to the caller.
void GameData::FreeLandUnit(const std::shared_ptr<LandUnit>& unit, bool backToForcePool) {
  if (!unit) return;
  capturedLandUnits->Remove(unit);
  if (backToForcePool && unit->MayGoToForcePool() && scenario &&
      hooks::Reinforcements(scenario)->MayLandUnitGoToForcePool(*unit))
    landForcePool->Add(unit);
  // Runs whether or not the unit went to the pool, so a freed leader does not keep the Captured
  // status that CapturedLeaders may have set.
  if (auto leader = std::dynamic_pointer_cast<Leader>(unit)) leader->status = LeaderStatus::None;
}

void GameData::FreeLeader(LeaderName name, bool backToForcePool) {
  for (const auto& unit : *capturedLandUnits) {
    if (!IsLeaderNamed(unit, name)) continue;
    // The group changes under the loop: the unit is held apart first.
    LandUnitPtr prisoner = unit;
    FreeLandUnit(prisoner, backToForcePool);
    // FreeLandUnit has just taken an element out of the group this loop is walking, so the loop
    // must not advance again. Only the first prisoner of that name is freed.
    return;
  }
}

std::shared_ptr<LandUnitGroup> GameData::FreeLandUnits(
    const std::function<bool(const std::shared_ptr<LandUnit>&)>& predicate, bool backToForcePool) {
  // The matches are gathered before any is freed, because FreeLandUnit removes them from
  // capturedLandUnits one by one. The same group is returned, so the caller can still reach units
  // that did not go to the pool.
  auto freed = capturedLandUnits->GetAll(predicate);
  for (const auto& unit : freed->ToList()) FreeLandUnit(unit, backToForcePool);
  return freed;
}

std::string GameData::GetCapturedLandUnitsXML() const {
  return "<Captured>" + capturedLandUnits->ToXML() + "</Captured>\n";
}

// A new injury replaces the old one and does not add to it: 3 months followed by 2 leaves 2, not
// 5.
void GameData::InjureAdmiral(AdmiralName name, int months) { injuredAdmirals[name] = months; }

void GameData::RemoveInjuredAdmiral(AdmiralName name) { injuredAdmirals.erase(name); }

void GameData::HealAdmirals() { Heal(injuredAdmirals); }

std::vector<std::shared_ptr<Admiral>> GameData::InjuredAdmirals() const {
  std::vector<std::shared_ptr<Admiral>> admirals;
  for (const auto& [name, months] : injuredAdmirals) {
    auto admiral = std::make_shared<Admiral>(name);
    admiral->monthsInjury = months;
    admirals.push_back(admiral);
  }
  return admirals;
}

void GameData::KillAdmiral(AdmiralName name) { AddOnce(killedAdmirals, name); }

bool GameData::IsAdmiralKilled(AdmiralName name) const { return Holds(killedAdmirals, name); }

std::vector<std::shared_ptr<Admiral>> GameData::KilledAdmirals() const {
  std::vector<std::shared_ptr<Admiral>> admirals;
  for (AdmiralName name : killedAdmirals) {
    auto admiral = std::make_shared<Admiral>(name);
    admiral->status = LeaderStatus::Killed;
    admirals.push_back(admiral);
  }
  return admirals;
}

// Captive admirals are kept as names only, whereas captive leaders stay as units in
// capturedLandUnits. CapturedAdmirals therefore builds new objects, and changes to them are not
// kept.
void GameData::CaptureAdmiral(AdmiralName name) { AddOnce(capturedAdmirals, name); }

std::vector<std::shared_ptr<Admiral>> GameData::CapturedAdmirals() const {
  std::vector<std::shared_ptr<Admiral>> admirals;
  for (AdmiralName name : capturedAdmirals) {
    auto admiral = std::make_shared<Admiral>(name);
    admiral->status = LeaderStatus::Captured;
    admirals.push_back(admiral);
  }
  return admirals;
}

// Matches on the name carried by an Admiral object, so a plain naval unit of the admiral kind is
// passed over. Returns the fleet's own object, or null if no fleet holds that admiral.
std::shared_ptr<Admiral> GameData::FindAdmiral(AdmiralName leaderName) const {
  for (const auto& [number, fleet] : _NavalForces) {
    if (!fleet || fleet->Count() == 0) continue;
    for (const auto& unit : fleet->GetNavalUnits())
      if (auto admiral = std::dynamic_pointer_cast<Admiral>(unit); admiral && admiral->admiralName == leaderName)
        return admiral;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Admiral>> GameData::AllAdmiralsOnMap() const {
  std::vector<std::shared_ptr<Admiral>> admirals;
  for (const auto& [number, fleet] : _NavalForces) {
    if (!fleet || fleet->Count() == 0) continue;
    for (const auto& unit : fleet->GetNavalUnits()) {
      if (!unit->IsAdmiral()) continue;
      // A plain unit of the admiral kind names nobody; the fleet's first admiral is it all the same.
      if (auto admiral = std::dynamic_pointer_cast<Admiral>(unit)) admirals.push_back(admiral);
      // Stops at the first unit of the admiral kind even if the cast failed. A fleet with a plain
      // admiral unit followed by a named Admiral therefore adds nothing to the list.
      break;
    }
  }
  return admirals;
}
