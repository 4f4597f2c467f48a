// The scenario base's answers that judge the map, units, forces and battles, or read the game's
// sequence.
#include <algorithm>

#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexGridCitySources.h"
#include "operations/LandBattle.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/ObservedMap.h"
#include "state/Side.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

std::shared_ptr<HexGrid> Scenario::Map() const { return HexGrid::BuildMap(MapType(map)); }

void SetUpHooks::PostSetUp() {
  for (const auto& force : GD::GetForces(false))
    if (force) ForcePostSetUp(*force);
}

SideType MapHooks::DisplayedControllingSide(int hex) const {
  auto grid = GD::map();
  return grid ? grid->ControllingSide(hex) : SideType::None;
}

bool SupplyHooks::HexDisplayedAsSupplySource(int hex, const ::Color&) const {
  auto grid = GD::map();
  return grid && grid->HasCity(hex);
}

// What is left for this hex is the general limit less the replacements already placed there: a
// limit of 3 with 1 placed leaves 2. Without a map nothing counts as placed.
int ReinforcementHooks::MaxReplacementSPPerHex(int hex) const {
  auto grid = GD::map();
  return MaxReplacementSPPerHex() - (grid ? grid->ReplacementsPerHex(hex) : 0);
}

// Answers for the month the game has reached by passing it to the version that takes a month.
// Without a sequence there is no month to ask about, and the result is an empty triple.
ProductionTriple ReinforcementHooks::ProductionPoints(NationType nationType) const {
  auto sequence = GD::GameSequence();
  return sequence ? ProductionPoints(nationType, YearMonth(sequence->year, sequence->month)) : ProductionTriple{};
}

ProductionTriple ReinforcementHooks::ProductionPoints(MinorNationGroupType minorGroup, SideType side) const {
  auto sequence = GD::GameSequence();
  return sequence ? ProductionPoints(minorGroup, side, YearMonth(sequence->year, sequence->month)) : ProductionTriple{};
}

// A small, supplied stack that no other force draws its supply through advances whole; any other
// splits over the vacated hexes and its own to lessen attrition.
void ComputerHooks::AIAdvanceAfterCombat(const LandBattle* battle) {
  if (!battle) return;
  LogUtil::LogMessage("AI Advance after combat begin");
  LandForceGroup forces = battle->CommittedForces(GD::AISide());
  // The order of advance is random, so the battle's list does not decide which force gets to
  // choose first.
  forces.Shuffle();
  for (int i = forces.Count() - 1; i >= 0; --i) {
    auto force = forces[i];
    if (!force || !force->MayAdvanceAfterCombat(true)) continue;
    std::vector<int> options = force->AdvanceAfterCombatOptions();
    if (options.empty()) continue;
    // All three conditions must hold for the whole stack to move. One that is short of supply, at
    // or above the attrition threshold, or a depot for others goes on to the split.
    if (force->IsFullySupplied() && force->CombatSteps(false) < AIAttritonThreshold() && !force->ActAsSupplyDepot()) {
      MoveManager::AdvanceAfterCombat(force, DiceUtil::RandomItemFromCollection(options));
    } else {
      // The force's own hex joins the choices for the split, so that part of it can stay behind.
      options.push_back(force->hexNumber());
      land_force_ai::AIDetachToLessenAttrition(*force, options, true);
    }
  }
  LogUtil::LogMessage("AI Advance after combat end");
}

void ComputerHooks::AIWithdrawal(const LandBattle& battle) {
  for (const auto& force : battle.CommittedForces(GD::AISide()))
    if (force) MoveManager::RetreatAllForcesFromHex(force->hexNumber(), force, false);
}

int BattleHooks::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const { return unit.BaseMorale(); }

int BattleHooks::LeaderMorale(const Leader& leader) const { return leader.PrintedLeaderShip(); }

bool ReinforcementHooks::MayLandUnitGoToForcePool(const LandUnit& unit) const { return unit.MayGoToForcePool(); }

bool ReinforcementHooks::MayNavalUnitGoToForcePool(const NavalUnit& unit) const { return unit.MayGoToForcePool(); }

bool SupplyHooks::MayNavalForceSufferAttrition(const NavalForce& fleet) const { return fleet.AtSea(); }

void MovementHooks::OnForceDidMove(LandForce& force) {
  // AIStrategicMove treats a set objective as its sole destination and stops when the force stands
  // on it. An objective left in place after arrival would therefore pin the force there.
  if (force.objectiveHex == force.hexNumber()) land_force_ai::ClearAIObjective(force);
}

// Asks from the hex the force stands on; the longer version lets a caller pose the question for
// another position.
bool SupplyHooks::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const {
  return IsCitySupplySource(hex, force, color, force.hexNumber());
}

bool SupplyHooks::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const {
  const HexGrid* grid = observed_map::Get();
  if (!grid) return false;
  // Asked for every hex a supply trace meets: the city test comes first, on the cell itself.
  if (!city_sources::HoldsSupplyCity(grid->CellWithNumber(hex))) return false;
  SideType side = force.GetSide();
  // A dummy force asks about the city itself, whoever holds it.
  const Nation* owner = force.isDummy ? grid->Owner(hex) : grid->CityOwnerIfControlledBy(hex, side);
  // A city supplies through a major nation: one without an owner, held by the other side or owned
  // by a minor nation is ruled out here.
  if (!owner || !owner->isMajor) return false;
  // A neutral nation's city serves forces of its own color and nobody else's.
  if (owner->IsNeutral() && !Nation::SameColor(owner->color(), color)) return false;
  if (!Nation::HomeTerritoryByColorContains(color, hex)) return false;
  // A force in the city itself draws on it even with enemy troops on the hex, which is why this
  // comes before the search for enemies.
  if (forceHex == hex) return true;
  // The enemies LandForce::ForcesInHex would gather, read where they are registered.
  const SideType enemySide = Side::Opposite(side);
  for (const auto& enemy : GD::RegisteredForcesAtHex(hex))
    if (enemy->Count() > 0 && enemy->side() == enemySide && !enemy->IsBesieged() && enemy->CombatSteps(false) > 0)
      return false;
  return true;
}

// The bonus of -1 goes to a force whose combat units all share the French color by their
// production nation. One unit of another color, or one without a production nation, makes it 0.
// Leaders and other units that do not fight are passed over, so a French leader with foreign
// troops gains nothing.
int SupplyHooks::ForceGetAttritionBonus(const LandForce& force) const {
  auto france = GD::GetNation(NationType::FR);
  if (!france) return 0;
  const ::Color french = france->color();
  for (const auto& unit : force.GetLandUnits()) {
    if (!dynamic_cast<const CombatLandUnit*>(unit.get())) continue;
    auto nation = unit->ProductionNation();
    if (!nation || !Nation::SameColor(nation->color(), french)) return 0;
  }
  return -1;
}
