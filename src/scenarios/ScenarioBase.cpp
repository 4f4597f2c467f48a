// The scenario base's answers that judge the map, units and forces or read the saved game's
// header, and the factory that knows every scenario class.
#include "scenario/Scenario.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/Constants.h"
#include "map/HexGrid.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

std::shared_ptr<Scenario> Scenario::BuildScenario(ScenarioTitle name) {
  if (name == ScenarioTitle::Help) return std::make_shared<HelpScenario>();
  return std::make_shared<Scenario>();
}

std::shared_ptr<HexGrid> Scenario::Map() const { return HexGrid::BuildMap(MapType(map)); }

NationType Scenario::DefaultOwningNation(int hex) const {
  auto grid = GD::map();
  if (!grid) return NationType::Undefined;
  for (std::string_view place : {Constants::City_Gibraltar, Constants::City_Malta}) {
    int placeHex = grid->GetHexFromName(place);
    if (placeHex != -1 && placeHex == hex) return NationType::EN;
  }
  return NationType::Undefined;
}

SideType Scenario::DefaultOwningSide(int hex) const {
  NationType type = DefaultOwningNation(hex);
  if (type == NationType::Undefined) return SideType::None;
  auto nation = GD::GetNation(type);
  return nation ? nation->side : SideType::None;
}

int Scenario::CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const { return unit.BaseMorale(); }

int Scenario::LeaderMorale(const Leader& leader) const { return leader.PrintedLeaderShip(); }

bool Scenario::MayLandUnitGoToForcePool(const LandUnit& unit) const { return unit.MayGoToForcePool(); }

bool Scenario::MayNavalUnitGoToForcePool(const NavalUnit& unit) const { return unit.MayGoToForcePool(); }

bool Scenario::MayNavalForceSufferAttrition(const NavalForce& fleet) const { return fleet.AtSea(); }

void Scenario::ConfirmOptions(GameType type) {
  auto header = GD::GameHeader();
  if (!header || type != GameType::Online || header->gameType != GameType::Online) return;
  std::vector<OptionType> dropped;
  for (auto& [optionType, option] : options)
    if (option && option->toBeConfirmed && !option->Confirm()) dropped.push_back(optionType);
  for (OptionType optionType : dropped) options.erase(optionType);
}

void Scenario::OnForceDidMove(LandForce& force) {
  if (force.objectiveHex == force.hexNumber()) force.ClearAIObjective();
}

bool Scenario::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const {
  auto grid = GD::map();
  if (!grid) return false;
  if (!grid->HexHasTerrain(hex, TerrainType::MajorCity) && !grid->HexHasTerrain(hex, TerrainType::Capital))
    return false;
  SideType side = force.GetSide();
  if (grid->ControllingSide(hex) != side) return false;
  auto owner = grid->OwningNation(hex);
  if (!owner || !owner->isMajor) return false;
  if (owner->IsNeutral() && !Nation::SameColor(owner->color(), color)) return false;
  auto home = Nation::HomeTerritoryByColor(color);
  if (std::find(home.begin(), home.end(), hex) == home.end()) return false;
  if (force.hexNumber() == hex) return true;
  for (const auto& enemy : LandForce::ForcesInHex(Side::Opposite(side), hex, false))
    if (!enemy->IsBesieged() && enemy->CombatSteps(false) > 0) return false;
  return true;
}

int Scenario::ForceGetAttritionBonus(const LandForce& force) const {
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
