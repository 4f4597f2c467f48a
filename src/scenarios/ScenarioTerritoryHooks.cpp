// Ownership of the hexes no nation claims, and the expulsions and disbanding that take units off
// the map when a territory changes hands or a nation is conquered.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

// One unit looked at by an expulsion, with the force that held it when the walk began.
struct StandingUnit {
  // Shared ownership keeps the force usable through the whole removal, even once its clean-up has
  // taken it out of play.
  std::shared_ptr<LandForce> force;
  LandUnitPtr unit;
};

// The units of the forces on the hexes, taken before any force changes, so that removing a unit
// never disturbs the walk and each unit is looked at once.
std::vector<StandingUnit> UnitsOnHexes(const std::vector<int>& hexes) {
  std::vector<StandingUnit> units;
  for (int hex : hexes)
    for (const auto& force : LandForce::ForcesInHex(hex))
      for (const auto& unit : force->GetLandUnits()) units.push_back({force, unit});
  return units;
}

bool IsCombatUnit(const LandUnitPtr& unit) { return dynamic_cast<const CombatLandUnit*>(unit.get()) != nullptr; }

// Leaders and combat units come back alone as reinforcements of the month that many turns ahead.
void Reschedule(const LandUnitPtr& unit, int turns) {
  // Other kinds of unit are not scheduled, so an expulsion removes them for good.
  if (!IsLeader(unit) && !IsCombatUnit(unit)) return;
  auto sequence = GD::GameSequence();
  if (!sequence) return;
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(unit);
  // A negative number of turns counts as 0, the current month: -2 gives the same month as 0.
  GD::AddDynamicLandReinforcement(sequence->GetYearMonth(std::max(turns, 0)), group);
}

// Takes the units out of their forces and cleans each force up once, an emptied one leaving play.
void RemoveFromForces(const std::vector<StandingUnit>& leaving) {
  std::vector<std::shared_ptr<LandForce>> touched;
  for (const auto& [force, unit] : leaving) {
    force->RemoveLandUnit(unit);
    // A force that loses three units is still noted once, so its clean-up runs after the last of
    // them has gone.
    if (std::find(touched.begin(), touched.end(), force) == touched.end()) touched.push_back(force);
  }
  for (const auto& force : touched) force->CleanUp(true);
}

// Schedules the return of each unit first and then removes them all; the list itself holds the
// units, so they outlive their forces.
void Expell(const std::vector<StandingUnit>& leaving, int turns) {
  for (const auto& standing : leaving) Reschedule(standing.unit, turns);
  RemoveFromForces(leaving);
}

}  // namespace

// Without a map the hex passed on is -1, the same value that stands for a name not found.
SideType MapHooks::DisplayedControllingSide(std::string_view cityName) const {
  auto grid = GD::map();
  return DisplayedControllingSide(grid ? grid->GetHexFromName(cityName) : -1);
}

NationType MapHooks::DefaultOwningNation(int hex) const {
  auto grid = GD::map();
  if (!grid) return NationType::Undefined;
  // The place hexes are looked up once per map. The cache holds the map weakly, so it does not
  // keep an old one alive, and a replaced or expired map no longer matches and triggers a new
  // lookup.
  if (defaultOwnedPlaces.grid.lock() != grid) {
    defaultOwnedPlaces.grid = grid;
    defaultOwnedPlaces.hexes.clear();
    // A place missing from the map is left out, so asking about hex -1 can't match it.
    for (std::string_view place : {Constants::City_Gibraltar, Constants::City_Malta})
      if (int placeHex = grid->GetHexFromName(place); placeHex != -1) defaultOwnedPlaces.hexes.push_back(placeHex);
  }
  const auto& places = defaultOwnedPlaces.hexes;
  return std::find(places.begin(), places.end(), hex) != places.end() ? NationType::EN : NationType::Undefined;
}

// Reads the side from the nation at each call, so the answer follows a nation that changes sides;
// only the hexes are cached.
SideType MapHooks::DefaultOwningSide(int hex) const {
  NationType type = DefaultOwningNation(hex);
  if (type == NationType::Undefined) return SideType::None;
  auto nation = GD::GetNation(type);
  return nation ? nation->side : SideType::None;
}

void TerritoryHooks::ExpellNeutralUnitsFromTerritory(int hex, SideType) {
  const auto standing = UnitsOnHexes({hex});
  std::vector<StandingUnit> leaving;
  for (const auto& candidate : standing) {
    const LandUnitPtr& unit = candidate.unit;
    // Neutral units, leaders included, go straight to the leaving list. Other leaders need the
    // cover test below, and the remaining units stay.
    if (!unit->IsNeutral() && !IsLeader(unit)) continue;
    if (!unit->IsNeutral()) {
      // A leader stays while combat steps of his colour that are not neutral stand with him.
      const bool covered = std::any_of(standing.begin(), standing.end(), [&unit](const StandingUnit& other) {
        // Cover is sought in the full list taken at the start, so the result doesn't depend on the
        // order of the units. Neutral combat units give no cover because they are leaving
        // themselves.
        return !other.unit->IsNeutral() && IsCombatUnit(other.unit) &&
               Nation::SameColor(other.unit->color(), unit->color());
      });
      if (covered) continue;
    }
    leaving.push_back(candidate);
  }
  Expell(leaving, 1);
}

// The braces make a list holding this one hex; parentheses would make a list of that many zeros.
void TerritoryHooks::ExpellEnemyUnitsFromTerritory(int hex, SideType grabbingSide, int turns) {
  ExpellEnemyUnitsFromTerritory(std::vector<int>{hex}, grabbingSide, turns);
}

// Only units whose side is exactly the opposite of the grabbing side leave; units with another
// side value stay. Each hex should appear once in the territory, since a repeated hex would put
// its units in the list twice.
void TerritoryHooks::ExpellEnemyUnitsFromTerritory(const std::vector<int>& territory, SideType grabbingSide,
                                                   int turns) {
  const SideType enemy = Side::Opposite(grabbingSide);
  std::vector<StandingUnit> leaving;
  for (const auto& standing : UnitsOnHexes(territory))
    if (standing.unit->GetSide() == enemy) leaving.push_back(standing);
  Expell(leaving, turns);
}

void TerritoryHooks::ExpellForeingUnitsFromOwnTerritory(int hex, int turns) {
  auto grid = GD::map();
  auto owner = grid ? grid->OwningNation(hex) : nullptr;
  if (!owner) return;
  const NationType ownerType = owner->nationType();
  // A unit is foreign only when both its nation and its owning nation differ from the hex's owner.
  // A unit of another nation that the owner holds therefore stays. Taking the common base type
  // lets one test serve land units and ships.
  auto foreign = [ownerType](const GameEntity& unit) {
    return unit.nationType() != ownerType && unit.owningNationType != ownerType;
  };
  std::vector<StandingUnit> leaving;
  for (const auto& standing : UnitsOnHexes({hex}))
    if (foreign(*standing.unit)) leaving.push_back(standing);
  Expell(leaving, turns);

  auto sequence = GD::GameSequence();
  // Collected before any removal, because taking a ship out changes the fleet being walked.
  std::vector<std::pair<std::shared_ptr<NavalForce>, NavalUnitPtr>> ships;
  for (const auto& fleet : NavalForce::NavalForcesInHex(hex))
    for (const auto& ship : fleet->GetNavalUnits())
      if (foreign(*ship)) ships.emplace_back(fleet, ship);
  std::vector<std::shared_ptr<NavalForce>> touched;
  for (const auto& [fleet, ship] : ships) {
    // Every foreign ship is scheduled, each in a group of its own, with no filter by kind as there
    // is for land units. Without a sequence the ships are still removed, but no return is
    // scheduled.
    if (sequence) {
      auto group = std::make_shared<NavalUnitGroup>();
      group->Add(ship);
      GD::AddDynamicNavalReinforcement(sequence->GetYearMonth(std::max(turns, 0)), group);
    }
    fleet->RemoveNavalUnit(ship);
    if (std::find(touched.begin(), touched.end(), fleet) == touched.end()) touched.push_back(fleet);
  }
  for (const auto& fleet : touched) fleet->CleanUp(true);
}

// Affects the nation's units standing inside its own territory; those abroad stay where they are.
// The walk over the registered forces ends before Expell changes any of them.
void TerritoryHooks::PutAllNationalUnitsAsReinforcement(NationType nationType, int turns) {
  auto nation = GD::GetNation(nationType);
  if (!nation) return;
  std::vector<StandingUnit> leaving;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0 || !nation->TerritoryContains(force->hexNumber())) continue;
    for (const auto& unit : force->GetLandUnits())
      if (unit->nationType() == nationType) leaving.push_back({force, unit});
  }
  Expell(leaving, turns);
}

// Works on all registered forces wherever they stand, and unlike the expulsions schedules no
// return.
void TerritoryHooks::DisbandAllPartisansAndMLilitias(NationType nationType) {
  std::vector<StandingUnit> leaving;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0) continue;
    for (const auto& unit : force->GetLandUnits())
      if (unit->nationType() == nationType && (unit->type() == LandUnitType::M || unit->type() == LandUnitType::P))
        leaving.push_back({force, unit});
  }
  // Each unit is destroyed and then, if it may, put in the force pool. Leaving its force comes
  // last, in one pass that cleans each force up once.
  for (const auto& [force, unit] : leaving) {
    unit->Destroy(false);
    if (unit->MayGoToForcePool()) GD::AddToForcePool(unit);
  }
  RemoveFromForces(leaving);
}
