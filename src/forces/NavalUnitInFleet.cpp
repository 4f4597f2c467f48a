// A naval unit among the fleets: the fleet that holds it, the fleets holding ships like it, its
// capture and its return to the force pool, the cargo a dummy transport carries, an admiral left
// alone or leaving the map. These walk the fleets, so they are defined above them.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Admiral.h"
#include "units/LandUnit.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

// Links naval units to the fleets that hold them by walking the fleets GD knows. FindForce is the
// common step: capture and both admiral methods use it to reach the fleet, and it returns null
// when no fleet holds the unit and a random one when several do. The searches for similar units
// build separate view fleets and leave the real ones as they are. Capture and RemoveFromMap take
// the unit out of its fleet before the force pool or the display is told.
std::shared_ptr<NavalForce> NavalUnit::FindForce() const {
  std::vector<std::shared_ptr<NavalForce>> holders;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && fleet->NavalUnits && fleet->NavalUnits->Contains(this)) holders.push_back(fleet);
  if (holders.empty()) return nullptr;
  if (holders.size() == 1) return holders.front();
  // The roll counts from 1 and the index from 0: with three holders a roll of 3 picks index 2.
  return holders[std::size_t(DiceUtil::DX(int(holders.size())) - 1)];
}

std::shared_ptr<NavalForceGroup> NavalUnit::FindForcesWithSimilarUnitsOnMap(const Predicate& predicate) const {
  auto found = std::make_shared<NavalForceGroup>();
  NavalUnitPtr self = Self();
  // Callers get an empty group here, never null, so FindSimilarUnitsOnMap can loop over the result
  // untested.
  if (!self) return found;
  auto fleets = GD::GetNavalForces(false).ToList();
  // The views come in the reverse of the fleets' order, as every per-fleet view does.
  for (auto fleet = fleets.rbegin(); fleet != fleets.rend(); ++fleet) {
    if (!*fleet) continue;
    // The view starts as the fleet without its ships and receives only the matching ones, so the
    // real fleet's own list is not filtered. A null predicate accepts every similar ship, and a
    // view left empty is not returned.
    auto view = (*fleet)->CloneWithoutNavalUnits();
    for (const auto& unit : (*fleet)->GetNavalUnits())
      if (unit && unit->IsSimilar(self) && (!predicate || predicate(unit))) view->AddNavalUnit(unit);
    if (view->Count() > 0) found->Add(view);
  }
  return found;
}

std::shared_ptr<NavalUnitGroup> NavalUnit::FindSimilarUnitsOnMap(const Predicate& predicate) const {
  auto units = std::make_shared<NavalUnitGroup>();
  auto views = FindForcesWithSimilarUnitsOnMap(predicate);
  for (const auto& view : *views)
    for (const auto& unit : view->GetNavalUnits()) units->Add(unit);
  return units;
}

void NavalDummyUnit::AddCargo(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return;
  NavalUnit::AddCargo(unit);
  if (type_ == NavalUnitType::Port) NavalForce::UnloadAtHex(unit, hexNumber());
}

void NavalDummyUnit::RemoveCargo(const std::shared_ptr<LandUnit>& unit) {
  if (!unit) return;
  NavalUnit::RemoveCargo(unit);
  // Only a port unloads its cargo onto its hex in AddCargo, so only there must the unit leave its
  // land force as well.
  if (type_ != NavalUnitType::Port) return;
  if (auto force = unit->FindForce()) force->RemoveLandUnit(unit);
}

void NavalDummyUnit::RemoveDummyCargo() {
  if (!cargo) return;
  // A copy, because RemoveCargo changes the cargo while the loop runs.
  auto carried = cargo->ToList();
  for (auto unit = carried.rbegin(); unit != carried.rend(); ++unit) {
    if (!dynamic_cast<const SupplyUnit*>(unit->get()) && !dynamic_cast<const ProductionPointUnit*>(unit->get()))
      continue;
    // Looked up before RemoveCargo, which at a port takes the unit out of this force, after which
    // the unit could no longer lead to it. The force is then cleaned up, as it may have lost its
    // last unit.
    auto force = (*unit)->FindForce();
    RemoveCargo(*unit);
    if (force) force->CleanUp(true);
  }
}

void NavalUnit::Capture() {
  // This pointer also keeps the ship alive after its fleet lets go of it below.
  NavalUnitPtr self = Self();
  // Leaders and combat units must surrender while still aboard; EmptyCargo then clears whatever is
  // left, such as supplies.
  if (cargo) {
    for (const auto& unit : cargo->ToList())
      if (IsLeader(unit) || dynamic_cast<const CombatLandUnit*>(unit.get())) unit->Surrender();
  }
  EmptyCargo();
  // The captor's navy takes the ship over: the former owner no longer holds it either.
  SideType formerSide = GetSide();
  _NationType = formerSide == SideType::AntiFrench ? NationType::FR : NationType::EN;
  owningNationType = NationType::Undefined;
  if (self) {
    if (auto force = FindForce()) force->RemoveNavalUnit(self);
    GD::AddToForcePool(self);
  }
  buildStatus = NavalUnitBuildStatus::LaidDown;
}

void NavalUnit::CleanBeforeenteringForcePool() {
  damageStatus = NavalUnitDamageStatus::None;
  foreignWarType = ForeignWarType::None;
}

void Admiral::KillIfAlone() {
  auto force = FindForce();
  if (!force || force->Steps() > 0) return;
  // An admiral alone in port survives. Alone at sea, or on a hex without a port, he is killed.
  if (!force->AtSea() && force->AtPort()) return;
  status = LeaderStatus::Killed;
  GD::KillAdmiral(admiralName);
  NavalForceDisplayManager::Synchronize(force, true);
  GD::RemoveNavalForceFromPlay(force);
  auto entry = std::make_shared<AdmiralLogEvent>();
  entry->leaderName = admiralName;
  entry->leaderStatus = LeaderStatus::Killed;
  GD::AddLogEvent(entry);
}

void Admiral::RemoveFromMap() {
  movementAllowanceUsed = 0;
  auto self = Self();
  if (auto force = FindForce(); force && self) {
    force->RemoveNavalUnit(self);
    NavalForceDisplayManager::Synchronize(force, true);
  }
  // The caller sets the status beforehand, as it decides what GD records: an admiral with any
  // other status is just taken out of his fleet. This runs even when no fleet held him.
  switch (status) {
    case LeaderStatus::Captured:
      GD::CaptureAdmiral(admiralName);
      break;
    case LeaderStatus::Injured:
      GD::InjureAdmiral(admiralName, monthsInjury);
      break;
    case LeaderStatus::Killed:
      GD::KillAdmiral(admiralName);
      break;
    default:
      break;
  }
}
