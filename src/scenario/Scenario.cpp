// The scenario base: factory, sides, reload and options.
#include "scenario/Scenario.h"

#include <algorithm>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/Constants.h"
#include "infra/SeparatedText.h"
#include "map/HexGrid.h"
#include "scenario/TutorialScenario.h"
#include "state/GD.h"
#include "game/GameData.h"
#include "state/GameHeader.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"

std::shared_ptr<Scenario> Scenario::BuildScenario(ScenarioTitle name) {
  if (name == ScenarioTitle::Help) return std::make_shared<HelpScenario>();
  return std::make_shared<Scenario>();
}

std::shared_ptr<HexGrid> Scenario::Map() const { return HexGrid::BuildMap(MapType(map)); }

SideType Scenario::Side(int order) const {
  std::vector<SideType> sides = Sides();
  if (order < 0 || order >= int(sides.size())) return SideType::None;
  return sides[std::size_t(order)];
}

void Scenario::Reload() { GD::shared()->scenario = shared_from_this(); }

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

std::vector<OptionType> Scenario::GetOptionNames() const {
  std::vector<OptionType> names;
  for (const auto& [type, option] : options) names.push_back(type);
  return names;
}

void Scenario::SetOptions(const std::vector<OptionType>& optionTypes) {
  ResetOptions();
  for (OptionType type : optionTypes)
    if (auto option = Option::BuildOptionFromName(type)) options[type] = option;
}

void Scenario::LoadOptionsFromString(std::string_view list) {
  if (list.empty()) return;
  for (const std::string& piece : separated_text::Split(list, Constants::Separator)) {
    std::size_t mark = piece.find(Constants::OptionToBeConfirmed);
    bool toBeConfirmed = mark != std::string::npos;
    std::string_view name = toBeConfirmed ? std::string_view(piece).substr(0, mark) : std::string_view(piece);
    auto option = Option::BuildOptionFromName(name);
    if (!option) continue;
    option->toBeConfirmed = toBeConfirmed;
    options[option->name] = option;
  }
}

std::string Scenario::OptionsToString() const {
  std::vector<separated_text::OptionEntry> entries;
  for (const auto& [type, option] : options)
    if (option) entries.push_back({EnumName(type), option->toBeConfirmed});
  return separated_text::JoinOptions(entries);
}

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

std::string Scenario::AnnexedKey(NationType nationType) { return "ANNEXED_" + EnumName(nationType); }

std::string Scenario::ConqueredKey(NationType nationType) { return "CONQUERED_" + EnumName(nationType); }

void Scenario::OnAlignmentChange(Nation& nation) {
  nation.ResetTerritory();
  nation.TakeControlOverTerritory(nation.side);
}

// A tutorial keeps Austria whole, whatever its year.
bool Scenario::DalmatiaPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1813;
}

bool Scenario::IsTirolPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1813;
}

bool Scenario::IsVenetiaPartOfAustria() const {
  return dynamic_cast<const TutorialScenario*>(this) || StartYear() < 1806 || StartYear() > 1814;
}

bool Scenario::IsWesternGaliciaPartOfAustria() const { return StartYear() <= 1809 || StartYear() > 1812; }

bool Scenario::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const {
  return IsCitySupplySource(hex, force, color, force.hexNumber());
}

bool Scenario::IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const {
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
  if (forceHex == hex) return true;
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

int Scenario::AIGarrisonNeedAtHex(int hex) const {
  auto found = aiGarrisonNeeds.find(hex);
  return found == aiGarrisonNeeds.end() ? 0 : found->second;
}
