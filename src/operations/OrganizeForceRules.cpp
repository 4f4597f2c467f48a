// The organise-task-force checks, one per kind of checklist row.
#include "operations/OrganizeForceRules.h"

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

namespace {

bool Merging(const OrganizeForceRuleInputs& in) { return in.mode == OrganizeTFModeType::Merge; }

// The test is strict, so a force with exactly as many steps as the limit passes. It does not ask
// whether a leader is present; a caller that cares must check HasLeader first.
bool CommandsTooMany(const LandForce& force) {
  return force.MaximumNumberOfCombatStepsTheForceMayMoveWithALeader() < force.CombatSteps(false);
}

bool IsMamelukeLeader(const LandUnitPtr& unit) {
  return unit && unit->IsLeaderUnit() && unit->nationType() == NationType::Mn;
}
bool IsMamelukeCombatUnit(const LandUnitPtr& unit) {
  return unit && unit->IsCombat() && unit->nationType() == NationType::Mn;
}

// A null force counts as holding none, so the checks can hand over an empty right selection
// without testing it first.
bool HoldsMamelukeLeader(const LandForce* force) {
  if (!force) return false;
  for (const auto& unit : force->GetLandUnits())
    if (IsMamelukeLeader(unit)) return true;
  return false;
}
bool HoldsMamelukeCombatUnits(const LandForce* force) {
  if (!force) return false;
  for (const auto& unit : force->GetLandUnits())
    if (IsMamelukeCombatUnit(unit)) return true;
  return false;
}
// Mameluke combat units that no Mameluke leader of their own force commands.
bool LeaderlessMamelukes(const LandForce* force) {
  return HoldsMamelukeCombatUnits(force) && !HoldsMamelukeLeader(force);
}

bool HoldsMoreau(const LandForce* force) { return force && force->HasLeader(LeaderName::Moreau); }

int Steps(const LandForce* force) { return force ? force->CombatSteps(false) : 0; }

bool HoldsAdmiral(const NavalForce& fleet) {
  for (const auto& unit : fleet.GetNavalUnits())
    if (unit && unit->IsAdmiral()) return true;
  return false;
}
bool HoldsShip(const NavalForce& fleet) {
  for (const auto& unit : fleet.GetNavalUnits())
    if (unit && unit->IsShip()) return true;
  return false;
}
// False for a null or empty fleet and for ships without an admiral: an admiral must be present and
// no ship beside him.
bool AdmiralAlone(const NavalForce* fleet) { return fleet && HoldsAdmiral(*fleet) && !HoldsShip(*fleet); }

}  // namespace

OrganizeForceCheck OrganizeForceRules::MovementSteps(const OrganizeForceRuleInputs& in) {
  if (IsNavalMode(in.mode)) return OrganizeForceCheck::Valid(true);
  for (const auto* force : {in.forceFrom.get(), in.forceTo.get()})
    if (force && force->HasLeader() && CommandsTooMany(*force)) return OrganizeForceCheck::Valid(false);
  if (Merging(in) && in.forces)
    for (const auto& force : *in.forces)
      if (force && force->Count() > 0 && CommandsTooMany(*force)) return OrganizeForceCheck::Valid(false);
  return OrganizeForceCheck::Valid(true);
}

OrganizeForceCheck OrganizeForceRules::CityStacking(const OrganizeForceRuleInputs& in) {
  if (IsNavalMode(in.mode)) return OrganizeForceCheck::Valid(true);
  if (!in.forceFrom) return OrganizeForceCheck::Missing("no force selected on the left");
  auto map = GD::map();
  // Without a map the cell stays null as well, so both cases come back as a missing hex and not as
  // a broken rule.
  auto cell = map ? map->HexWithNumber(in.forceFrom->hexNumber()) : nullptr;
  if (!cell) return OrganizeForceCheck::Missing("no hex " + std::to_string(in.forceFrom->hexNumber()));
  int limit = cell->HasTerrain(TerrainType::Capital) || cell->HasTerrain(TerrainType::MajorCity)
                  ? LandForce::kStackingMajorCity
                  : LandForce::kStackingMinorCity;
  if (!cell->HasCity()) return OrganizeForceCheck::Valid(true);
  // Steps outside the city do not count, and a force exactly at the limit passes: with a limit of
  // 4, a force of 5 in the city is over, while 4 inside or 5 outside are not.
  auto overLimit = [limit](const LandForce* force) { return force && force->inCity && Steps(force) > limit; };
  if (overLimit(in.forceFrom.get()) || overLimit(in.forceTo.get())) return OrganizeForceCheck::Valid(false);
  if (in.forces)
    for (const auto& force : *in.forces)
      if (overLimit(force.get())) return OrganizeForceCheck::Valid(false);
  return OrganizeForceCheck::Valid(true);
}

OrganizeForceCheck OrganizeForceRules::Siege(const OrganizeForceRuleInputs& in) {
  if (IsNavalMode(in.mode)) return OrganizeForceCheck::Valid(true);
  if (!in.forceTo) return OrganizeForceCheck::Missing("no force selected on the right");
  int hex = in.forceTo->hexNumber();
  auto map = GD::map();
  auto cell = map ? map->HexWithNumber(hex) : nullptr;
  // Unlike in CityStacking, an unknown hex or one without a city is a plain failure of the rule,
  // not a missing input.
  if (!cell || !cell->HasCity()) return OrganizeForceCheck::Valid(false);
  SideType besiegerSide = in.forceTo->side();
  // The count starts with the right force's own steps, so the loop has to pass over that force or
  // it would count twice.
  int defendersOutside = 0, defendersInside = 0, besiegers = Steps(in.forceTo.get());
  for (const auto& force : LandForce::ForcesInHex(hex)) {
    if (!force || force == in.forceTo) continue;
    if (force->side() == besiegerSide)
      besiegers += Steps(force.get());
    else if (force->inCity)
      defendersInside += Steps(force.get());
    else
      defendersOutside += Steps(force.get());
  }
  // With 3 steps inside and none outside, 3 besieging steps are enough and 2 are not. An empty
  // city fails the test too, and one defending step outside breaks the siege.
  return OrganizeForceCheck::Valid(defendersOutside == 0 && defendersInside > 0 && defendersInside <= besiegers);
}

// Leaderless Mameluke units break the rule only where a leader could have taken them; with no such
// leader in reach they pass.
OrganizeForceCheck OrganizeForceRules::EgyptMameluke(const OrganizeForceRuleInputs& in) {
  if (!in.forceFrom) return OrganizeForceCheck::Missing("no force selected on the left");
  int count = 0;
  // Counts the forces on the left force's hex that hold such a leader, so one standing in a force
  // outside both selections is noticed too.
  for (const auto& force : GD::GetForces(false))
    if (force && force->hexNumber() == in.forceFrom->hexNumber() && HoldsMamelukeLeader(force.get())) ++count;
  if (LeaderlessMamelukes(in.forceFrom.get()) && (count >= 1 || HoldsMamelukeLeader(in.forceTo.get())))
    return OrganizeForceCheck::Valid(false);
  if (LeaderlessMamelukes(in.forceTo.get()) && (count >= 1 || HoldsMamelukeLeader(in.forceFrom.get())))
    return OrganizeForceCheck::Valid(false);
  // The search for a leader runs through the whole group before any force is judged, since the
  // leader may sit in a later force than the units he should command. A leader counted on the hex
  // is enough as well.
  if (Merging(in) && in.forces) {
    bool leaderPresent = count >= 1;
    for (const auto& force : *in.forces) leaderPresent = leaderPresent || HoldsMamelukeLeader(force.get());
    if (leaderPresent)
      for (const auto& force : *in.forces)
        if (LeaderlessMamelukes(force.get())) return OrganizeForceCheck::Valid(false);
  }
  return OrganizeForceCheck::Valid(true);
}

OrganizeForceCheck OrganizeForceRules::MarengoMoreau(const OrganizeForceRuleInputs& in) {
  if (IsNavalMode(in.mode)) return OrganizeForceCheck::Valid(true);
  if (!in.forceFrom) return OrganizeForceCheck::Missing("no force selected on the left");
  // Moreau with 3 steps beside a force of 2 fails, as the 5 together would have filled his force;
  // beside a force of 1 he passes, the sum being 4.
  int together = Steps(in.forceFrom.get()) + Steps(in.forceTo.get());
  for (const auto* force : {in.forceFrom.get(), in.forceTo.get()})
    if (HoldsMoreau(force) && Steps(force) <= 4 && together >= 5) return OrganizeForceCheck::Valid(false);
  // In a merge the measure is the total of the whole group, so steps in forces other than the two
  // selected also count as available to him.
  if (Merging(in) && in.forces) {
    int all = in.forces->CombatSteps(false);
    for (const auto& force : *in.forces)
      if (HoldsMoreau(force.get()) && Steps(force.get()) <= 4 && all > 4) return OrganizeForceCheck::Valid(false);
  }
  return OrganizeForceCheck::Valid(true);
}

OrganizeForceCheck OrganizeForceRules::AdmiralNotAlone(const OrganizeForceRuleInputs& in) {
  if (!IsNavalMode(in.mode)) return OrganizeForceCheck::Valid(true);
  if (!in.fleetLeft) return OrganizeForceCheck::Missing("no fleet selected on the left");
  if (AdmiralAlone(in.fleetLeft.get()) || AdmiralAlone(in.fleetRight.get())) return OrganizeForceCheck::Valid(false);
  if ((in.mode == OrganizeTFModeType::NavalMerge || in.mode == OrganizeTFModeType::NavalMergePickUp) && in.fleets)
    for (const auto& fleet : *in.fleets)
      if (AdmiralAlone(fleet.get())) return OrganizeForceCheck::Valid(false);
  return OrganizeForceCheck::Valid(true);
}

// One overloaded ship of the chosen type fails the check; ships of other types are passed over, so
// each of the two cargo rows reports on its own type.
OrganizeForceCheck OrganizeForceRules::CargoCapacity(const OrganizeForceRuleInputs& in, bool transports) {
  if (!in.detachingFleet) return OrganizeForceCheck::Missing("no detaching fleet");
  NavalUnitType type = transports ? NavalUnitType::T : NavalUnitType::S;
  for (const auto& unit : in.detachingFleet->GetNavalUnits())
    if (unit && unit->type() == type && unit->IsCargoCapacitySuperseded()) return OrganizeForceCheck::Valid(false);
  return OrganizeForceCheck::Valid(true);
}

OrganizeForceCheck OrganizeForceRules::CargoColor(const OrganizeForceRuleInputs& in) {
  if (!in.detachingFleet) return OrganizeForceCheck::Missing("no detaching fleet");
  for (const auto& ship : in.detachingFleet->GetNavalUnits()) {
    if (!ship || !ship->Cargo()) continue;
    // Cargo is compared with the ship that carries it, so ships of different colours may share the
    // fleet.
    for (const auto& unit : *ship->Cargo())
      if (unit && !Nation::SameColor(unit->Color(), ship->Color())) return OrganizeForceCheck::Valid(false);
  }
  return OrganizeForceCheck::Valid(true);
}

std::optional<OrganizeForceCheck> OrganizeForceRules::Check(GameEntityRulesType type,
                                                            const OrganizeForceRuleInputs& in) {
  // Both stacking kinds share one check because CityStacking takes its limit from the hex's
  // terrain, not from the kind of row. The nullopt of the default says that no rule was asked,
  // which differs from a check that failed or lacked its input.
  switch (type) {
    case GameEntityRulesType::MovementSteps:
      return MovementSteps(in);
    case GameEntityRulesType::CityStacking:
    case GameEntityRulesType::MajorCityStacking:
      return CityStacking(in);
    case GameEntityRulesType::Siege:
      return Siege(in);
    case GameEntityRulesType::Egypt_Mameluke:
      return EgyptMameluke(in);
    case GameEntityRulesType::Marengo_Moreau:
      return MarengoMoreau(in);
    case GameEntityRulesType::AdmiralNotAlone:
      return AdmiralNotAlone(in);
    case GameEntityRulesType::Cargo_T:
      return CargoCapacity(in, true);
    case GameEntityRulesType::Cargo_S:
      return CargoCapacity(in, false);
    case GameEntityRulesType::CargoColor:
      return CargoColor(in);
    default:
      return std::nullopt;
  }
}
