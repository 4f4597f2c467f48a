// What the map asks of the forces standing on it: city control taken by forces, besieged cities,
// neutral garrisons, port blockades and fleets bordering a sea area. These walk the forces, so they live above them.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "map/SeaArea.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/TerritoryHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"

// Enemy presence is measured in combat steps, not in forces: an enemy force with 0 steps does not
// prevent the takeover, while a single step does. In that case neither control nor the neutral
// units in the territory are touched.
void HexGrid::GetControlWithoutEnemy(int hex, SideType side) {
  int enemySteps = 0;
  for (const auto& enemy : LandForce::ForcesInHex(Side::Opposite(side), hex, false))
    if (enemy) enemySteps += enemy->CombatSteps(false);
  if (enemySteps > 0) return;
  GetControl(hex, side);
  // Runs after the control change and whatever its result, since the return value of GetControl is
  // not consulted here.
  if (auto scenario = GD::scenario()) hooks::Territory(scenario)->ExpellNeutralUnitsFromTerritory(hex, side);
}

std::vector<int> HexGrid::GlobalControlCheck() {
  std::vector<int> changed;
  for (const auto& force : GD::GetForces(false)) {
    if (!force) continue;
    int hex = force->hexNumber();
    SideType side = force->side();
    // Skips hexes without a city, forces with no combat steps and cities the side already
    // controls. Control is read afresh for each force, so changes made earlier in this loop count.
    if (!HasCity(hex) || force->CombatSteps(false) == 0 || ControllingSide(hex) == side) continue;
    if (force->IsBesieged()) {
      // Shut in its city, the garrison holds it whatever stands outside the walls.
      if (GetControl(hex, side)) changed.push_back(hex);
      continue;
    }
    // Unlike GetControlWithoutEnemy, this counts the listed enemy forces and not their steps, so
    // one of them is enough to leave control as it is.
    if (LandForce::ForcesInHex(Side::Opposite(side), hex, false).Count() > 0) continue;
    // A neutral force's change stands but is not reported.
    if (GetControl(hex, side) && !force->IsNeutral()) changed.push_back(hex);
  }
  return changed;
}

bool HexGrid::IsHexBesieged(int hex) const {
  if (!HasCity(hex)) return false;
  // One besieged force in the hex is enough, whichever side it belongs to.
  for (const auto& force : GD::GetForces(false))
    if (force && force->hexNumber() == hex && force->IsBesieged()) return true;
  return false;
}

bool HexGrid::HexContainsNeutralUnits(int hex) const {
  auto owner = OwningNation(hex);
  if (!owner || !owner->IsNeutral()) return false;
  int combatSteps = 0;
  for (const auto& force : GD::GetForces(false)) {
    if (!force || force->hexNumber() != hex) continue;
    auto single = force->SingleNation();
    // Only forces made up of the owner's own nation count; a force for which no single nation is
    // given is passed over.
    if (!single || single->nationType() != owner->nationType()) continue;
    // One unit outside an expeditionary force qualifies the whole force, and then all its combat
    // steps are added, not just that unit's.
    bool ownTroops = std::any_of(force->LandUnits->begin(), force->LandUnits->end(), [](const LandUnitPtr& unit) {
      return unit && unit->expeditionaryForce == NationType::Undefined;
    });
    if (ownTroops) combatSteps += force->CombatSteps(false);
  }
  return combatSteps > 0;
}

std::shared_ptr<NavalForce> Port::BlockadedBy() const {
  int hex = hexNumber();
  SideType controller = ControllingSide();
  SideType enemy = Side::Opposite(controller);
  std::shared_ptr<NavalForce> firstEnemy;
  int enemySquadrons = 0;
  int ownSquadrons = 0;
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || fleet->hexNumber() != hex) continue;
    SideType side = fleet->side();
    // Fleets of neither side are ignored. The first enemy fleet in list order stands for all of
    // them in the result.
    if (side == enemy) {
      if (!firstEnemy) firstEnemy = fleet;
      enemySquadrons += fleet->SquadronSteps();
    } else if (side == controller) {
      ownSquadrons += fleet->SquadronSteps();
    }
  }
  // A tie goes to the blockader: 3 enemy squadrons against 3 of the controller's blockade the
  // port, 2 against 3 do not. With no enemy fleet present the result is null even at 0 against 0.
  if (enemySquadrons < ownSquadrons) return nullptr;
  return firstEnemy;
}

bool SeaArea::IsNavalForceAtSeaOrBorderingIt(const NavalForce& fleet) const {
  // Either condition suffices: the fleet is in this sea area, or its hex is one of the area's
  // coastal hexes.
  return fleet.seaAreaName == name || HasCoastalHex(fleet.hexNumber());
}
