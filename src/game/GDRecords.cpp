// The facade's forwards to the records of the game state: losses, pools, reinforcements by month,
// saved production, leaders and admirals out of play, and the undo snapshots.
#include "game/GameData.h"
#include "state/GD.h"
#include "units/Admiral.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"

// Passes changes to a game's records on to the shared GameData object and reads them back from it.
// Lists and groups of units going into the force pools are broken down to the single-unit
// overloads, so they wait in the temporary pools like other additions, while lists to be removed
// are wrapped into groups instead. Injuries, deaths, captures, reinforcements and saved production
// belong to one game and are emptied when it is cleared. Forces, fleets, logs, the land pool and
// land battles each have their own snapshot list, so an undo that spans several of them must
// record and restore each one.
void GD::RemoveLandLoss(NationType nationType, LandUnitType unitType, int quantity) {
  shared()->RemoveLandLoss(nationType, unitType, quantity);
}
// Hands out the pool itself, so changes take effect at once, unlike on the clone from
// LandForcePool. Units still in the temporary pool are missing from it. Clearing the game installs
// a new group, so a kept pointer would go on showing the old game's pool.
std::shared_ptr<LandUnitGroup> GD::LandForcePoolUncloned() { return shared()->landForcePool; }
std::shared_ptr<NavalUnitGroup> GD::NavalForcePool() { return shared()->NavalForcePool(); }

// Null units in the list are skipped by the single-unit overload, and an empty list changes
// nothing.
void GD::AddToForcePool(const std::vector<std::shared_ptr<LandUnit>>& units) {
  for (const auto& unit : units) AddToForcePool(unit);
}
// A null group counts as nothing to add. The units go through the list overload and reach the pool
// proper only with ApplyTempLossAndForcePool.
void GD::AddToForcePool(const std::shared_ptr<LandUnitGroup>& units) {
  if (units) AddToForcePool(units->ToList());
}
// Each ship loses its damage on the way in, and a destroyed one has its build status set back, so
// this must not be used for ships whose damage still matters.
void GD::AddToForcePool(const std::vector<std::shared_ptr<NavalUnit>>& units) {
  for (const auto& unit : units) AddToForcePool(unit);
}
// Accepts a null group, like the land version, and then follows the same path through the list
// overload.
void GD::AddToForcePool(const std::shared_ptr<NavalUnitGroup>& units) {
  if (units) AddToForcePool(units->ToList());
}

void GD::RemoveFromForcePool(const std::shared_ptr<LandUnit>& unit) { shared()->RemoveFromForcePool(unit); }
void GD::RemoveFromForcePool(const std::shared_ptr<LandUnitGroup>& units) { shared()->RemoveFromForcePool(units); }
// Wraps the list in a temporary group so that the group overload holds the one removal path for
// several units.
void GD::RemoveFromForcePool(const std::vector<std::shared_ptr<LandUnit>>& units) {
  shared()->RemoveFromForcePool(std::make_shared<LandUnitGroup>(units));
}
void GD::RemoveFromForcePool(const LandUnitPredicate& predicate) { shared()->RemoveFromForcePool(predicate); }
void GD::RemoveFromForcePool(const std::shared_ptr<NavalUnit>& unit) { shared()->RemoveFromForcePool(unit); }
void GD::RemoveFromForcePool(const std::shared_ptr<NavalUnitGroup>& units) { shared()->RemoveFromForcePool(units); }
// Same wrapping as for land units, with a naval group.
void GD::RemoveFromForcePool(const std::vector<std::shared_ptr<NavalUnit>>& units) {
  shared()->RemoveFromForcePool(std::make_shared<NavalUnitGroup>(units));
}
void GD::CleanForcePool() { shared()->CleanForcePool(); }

// The reinforcement tables are emptied when a game is cleared. NewGame clears before it runs the
// scenario's set-up, so entries added during set-up survive.
std::shared_ptr<LandUnitGroup> GD::DynamicLandReinforcement(const YearMonth& ym) {
  return shared()->DynamicLandReinforcement(ym);
}
std::shared_ptr<NavalUnitGroup> GD::DynamicNavalReinforcement(const YearMonth& ym) {
  return shared()->DynamicNavalReinforcement(ym);
}
std::shared_ptr<LandUnitGroup> GD::DynamicLandReinforcementToCome() {
  return shared()->DynamicLandReinforcementToCome();
}
void GD::AddDynamicLandReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units) {
  shared()->AddDynamicLandReinforcement(ym, units);
}
void GD::AddDynamicNavalReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units) {
  shared()->AddDynamicNavalReinforcement(ym, units);
}
// The overloads differ in how the units to drop from the month are chosen: by a given group, by
// side, or by a predicate.
void GD::RemoveLandDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<LandUnitGroup>& units) {
  shared()->RemoveLandDynamicReinforcement(ym, units);
}
void GD::RemoveLandDynamicReinforcement(const YearMonth& ym, SideType side) {
  shared()->RemoveLandDynamicReinforcement(ym, side);
}
void GD::RemoveLandDynamicReinforcement(const YearMonth& ym, const LandUnitPredicate& predicate) {
  shared()->RemoveLandDynamicReinforcement(ym, predicate);
}
void GD::RemoveNavalDynamicReinforcement(const YearMonth& ym, const std::shared_ptr<NavalUnitGroup>& units) {
  shared()->RemoveNavalDynamicReinforcement(ym, units);
}
void GD::RemoveNavalDynamicReinforcement(const YearMonth& ym, SideType side) {
  shared()->RemoveNavalDynamicReinforcement(ym, side);
}
void GD::RemoveNavalDynamicReinforcement(const YearMonth& ym, const NavalUnitPredicate& predicate) {
  shared()->RemoveNavalDynamicReinforcement(ym, predicate);
}
// Uses the same pair of nation and production city as ConsumeSavedProduction, so both calls must
// be given the same key to work on the same savings.
void GD::SaveProduction(std::pair<NationType, ProductionCityType> key, int pts, bool add, bool checkMaximumStorage) {
  shared()->SaveProduction(key, pts, add, checkMaximumStorage);
}

// KillLeader leaves the injured list untouched, so a leader who was injured and then killed has to
// be taken off that list separately.
void GD::RemoveInjuredLeader(LeaderName name) { shared()->RemoveInjuredLeader(name); }
std::vector<std::shared_ptr<Leader>> GD::InjuredLeaders() { return shared()->InjuredLeaders(); }
// KillLeader records a name once, so repeated kills do not lengthen the list behind this answer.
bool GD::IsLeaderKilled(LeaderName name) { return shared()->IsLeaderKilled(name); }
std::vector<std::shared_ptr<Leader>> GD::KilledLeaders() { return shared()->KilledLeaders(); }
std::vector<std::shared_ptr<Leader>> GD::AllLeadersOnMap() { return shared()->AllLeadersOnMap(); }
bool GD::HasLeaderEverBeenOnPlay(LeaderName leaderName) { return shared()->HasLeaderEverBeenOnPlay(leaderName); }
std::vector<std::shared_ptr<Leader>> GD::CapturedLeaders() { return shared()->CapturedLeaders(); }
std::shared_ptr<LandUnitGroup> GD::GetLandUnitsEverywhere(const LandUnitPredicate& predicate) {
  return shared()->GetLandUnitsEverywhere(predicate);
}
// The single-unit call adds a unit to the captured group only if it is not there yet, so capturing
// it twice leaves one entry.
void GD::CaptureLandUnits(const std::shared_ptr<LandUnitGroup>& units) { shared()->CaptureLandUnits(units); }
std::shared_ptr<LandUnitGroup> GD::GetCapturedLandUnits() { return shared()->GetCapturedLandUnits(); }
std::shared_ptr<LandUnitGroup> GD::GetCapturedLandUnits(const LandUnitPredicate& predicate) {
  return shared()->GetCapturedLandUnits(predicate);
}
void GD::FreeLandUnit(const std::shared_ptr<LandUnit>& unit, bool backToForcePool) {
  shared()->FreeLandUnit(unit, backToForcePool);
}
void GD::FreeLeader(LeaderName name, bool backToForcePool) { shared()->FreeLeader(name, backToForcePool); }
std::shared_ptr<LandUnitGroup> GD::FreeLandUnits(const LandUnitPredicate& predicate, bool backToForcePool) {
  return shared()->FreeLandUnits(predicate, backToForcePool);
}
void GD::InjureAdmiral(AdmiralName name, int months) { shared()->InjureAdmiral(name, months); }
void GD::RemoveInjuredAdmiral(AdmiralName name) { shared()->RemoveInjuredAdmiral(name); }
void GD::HealAdmirals() { shared()->HealAdmirals(); }
std::vector<std::shared_ptr<Admiral>> GD::InjuredAdmirals() { return shared()->InjuredAdmirals(); }
void GD::KillAdmiral(AdmiralName name) { shared()->KillAdmiral(name); }
bool GD::IsAdmiralKilled(AdmiralName name) { return shared()->IsAdmiralKilled(name); }
std::vector<std::shared_ptr<Admiral>> GD::KilledAdmirals() { return shared()->KilledAdmirals(); }
// Captured admirals have a list of their own beside the injured and killed ones. Clearing the game
// empties all three.
void GD::CaptureAdmiral(AdmiralName name) { shared()->CaptureAdmiral(name); }
std::vector<std::shared_ptr<Admiral>> GD::CapturedAdmirals() { return shared()->CapturedAdmirals(); }
std::shared_ptr<Admiral> GD::FindAdmiral(AdmiralName leaderName) { return shared()->FindAdmiral(leaderName); }
std::vector<std::shared_ptr<Admiral>> GD::AllAdmiralsOnMap() { return shared()->AllAdmiralsOnMap(); }

// Shares its list with simulation mode, which empties it before recording its own snapshot. A
// snapshot recorded for an undo is therefore gone once a simulation starts.
void GD::RecordForceSnapshot() { shared()->RecordForceSnapshot(); }
void GD::RecordNavalForceSnapshot() { shared()->RecordNavalForceSnapshot(); }
void GD::RecordLogsSnapshot() { shared()->RecordLogsSnapshot(); }
// Kept apart from the force snapshots: restoring forces does not by itself call for the pool to be
// restored, so a caller who changed both must handle both.
void GD::RecordLandForcePoolSnapshot() { shared()->RecordLandForcePoolSnapshot(); }
// ClearLandBattles empties this same list, so no land force undo remains after the battles are
// cleared.
void GD::EmptyForceSnapshots() { shared()->EmptyForceSnapshots(); }
// ClearNavalBattles empties this list too, together with the naval battle table and the current
// naval battle.
void GD::EmptyNavalForceSnapshots() { shared()->EmptyNavalForceSnapshots(); }
void GD::EmptyLogsSnapshots() { shared()->EmptyLogsSnapshots(); }
void GD::EmptyLandForcePoolSnapshots() { shared()->EmptyLandForcePoolSnapshots(); }
void GD::ClearLastForceSnapshot() { shared()->ClearLastForceSnapshot(); }
void GD::ClearLastNavalForceSnapshot() { shared()->ClearLastNavalForceSnapshot(); }
void GD::ClearLastLogsSnapshot() { shared()->ClearLastLogsSnapshot(); }
void GD::ClearLastLandForcePoolSnapshot() { shared()->ClearLastLandForcePoolSnapshot(); }
// When a single snapshot has been recorded, as right after StartSimulationMode, the first and the
// last are the same one.
void GD::RestoreForcesFromFirstSnapshot() { shared()->RestoreForcesFromFirstSnapshot(); }
void GD::RestoreForcesFromLastSnapshot() { shared()->RestoreForcesFromLastSnapshot(); }
void GD::RestoreNavalForcesFromFirstSnapshot() { shared()->RestoreNavalForcesFromFirstSnapshot(); }
void GD::RestoreNavalForcesFromLastSnapshot() { shared()->RestoreNavalForcesFromLastSnapshot(); }
void GD::RestoreLogsFromFirstSnapshot() { shared()->RestoreLogsFromFirstSnapshot(); }
void GD::RestoreLogsFromLastSnapshot() { shared()->RestoreLogsFromLastSnapshot(); }
void GD::RestoreLandForcePoolFromFirstSnapshot() { shared()->RestoreLandForcePoolFromFirstSnapshot(); }
void GD::RestoreLandForcePoolFromLastSnapshot() { shared()->RestoreLandForcePoolFromLastSnapshot(); }
// This list is separate from the force snapshots. ClearLandBattles empties the battle table and
// the force snapshots but leaves this list as it is.
void GD::RecordLandBattlesSnapshot() { shared()->RecordLandBattlesSnapshot(); }
// Needed when recorded battles should no longer be restorable, since clearing the battle table
// does not drop them; clearing the whole game does.
void GD::EmptyLandBattlesSnapshots() { shared()->EmptyLandBattlesSnapshots(); }
void GD::ClearLastLandBattlesSnapshot() { shared()->ClearLastLandBattlesSnapshot(); }
void GD::RestoreLandBattlesFromFirstSnapshot() { shared()->RestoreLandBattlesFromFirstSnapshot(); }
void GD::RestoreLandBattlesFromLastSnapshot() { shared()->RestoreLandBattlesFromLastSnapshot(); }
