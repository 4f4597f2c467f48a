// City control: who owns a hex, who controls a city, and the control entries forces change.
#include <algorithm>
#include <set>
#include <string>

#include "map/HexGrid.h"
#include "map/Port.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"

namespace {
// The side named exactly by the text; None for any other text.
SideType SideNamed(std::string_view name) {
  for (SideType side : EnumValues<SideType>())
    if (EnumName(side) == name) return side;
  return SideType::None;
}

bool InAllianceSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return std::dynamic_pointer_cast<AllianceSegment>(segment) != nullptr;
}
}  // namespace

std::shared_ptr<Nation> HexGrid::OwningNation(int hex) const {
  std::vector<std::shared_ptr<Nation>> nations = GD::AllNations();
  for (const auto& nation : nations)
    if (nation && nation->IsInPlay() && !nation->IsUnformed() && nation->TerritoryContains(hex)) return nation;
  for (const auto& nation : nations)
    if (nation && nation->IsInPlay() && nation->IsUnformed() && nation->TerritoryContains(hex)) return nation;
  auto scenario = GD::scenario();
  return GD::GetNation(scenario ? scenario->DefaultOwningNation(hex) : NationType::Undefined);
}

SideType HexGrid::OwningSide(int hex) const {
  if (auto nation = OwningNation(hex)) return nation->side;
  auto scenario = GD::scenario();
  return scenario ? scenario->DefaultOwningSide(hex) : SideType::None;
}

SideType HexGrid::ControllingSide(int hex) const {
  if (!HasCity(hex)) return SideType::None;
  auto entry = _ControlledHexes.find(hex);
  if (entry == _ControlledHexes.end() || entry->second == HEXGRID_RECAPTURED) return OwningSide(hex);
  std::string name = entry->second;
  for (std::size_t mark; (mark = name.find(HEXGRID_INITALCONTROL)) != std::string::npos;)
    name.erase(mark, HEXGRID_INITALCONTROL.size());
  return SideNamed(name);
}

SideType HexGrid::ControllingSide(std::string_view name) const { return ControllingSide(GetHexFromName(name)); }

bool HexGrid::GetControl(int hex, SideType side) {
  if (!HasCity(hex)) return false;
  auto entry = _ControlledHexes.find(hex);
  if (side == SideType::Neutral) {
    // A neutral gives the city back to its owner.
    if (entry == _ControlledHexes.end()) return false;
    _ControlledHexes.erase(entry);
    return true;
  }
  if (HasHexBeenInitallyControlled(hex, side)) return false;
  std::string sideName = EnumName(side);
  if (side != OwningSide(hex)) {
    if (entry != _ControlledHexes.end() && entry->second == sideName) return false;
    _ControlledHexes[hex] = sideName;
    return true;
  }
  if (entry == _ControlledHexes.end() || entry->second == sideName || entry->second == HEXGRID_RECAPTURED) return false;
  // The alliance roll reports the owner's claim but leaves the city with its holder.
  if (InAllianceSegment()) return true;
  entry.value() = std::string(HEXGRID_RECAPTURED);
  return true;
}

void HexGrid::GetControl(std::string_view name, SideType side) { GetControl(GetHexFromName(name), side); }

void HexGrid::GetControlWithoutEnemy(std::string_view name, SideType side) {
  GetControlWithoutEnemy(GetHexFromName(name), side);
}

void HexGrid::SetControl(int hex, std::string value) { _ControlledHexes[hex] = std::move(value); }

void HexGrid::SetControl(std::string_view name, std::string value) {
  SetControl(GetHexFromName(name), std::move(value));
}

void HexGrid::SetIntialControl(SideType side) {
  GlobalControlCheck();
  std::string entry = EnumName(side) + std::string(HEXGRID_INITALCONTROL);
  for (int hex : CityHexes())
    if (ControllingSide(hex) == side) SetControl(hex, entry);
}

bool HexGrid::HasHexBeenRecaptured(int hex) const {
  auto entry = _ControlledHexes.find(hex);
  return entry != _ControlledHexes.end() && entry->second == HEXGRID_RECAPTURED;
}

bool HexGrid::HasHexBeenInitallyControlled(int hex, SideType side) const {
  auto entry = _ControlledHexes.find(hex);
  return entry != _ControlledHexes.end() && entry->second.find(HEXGRID_INITALCONTROL) != std::string::npos &&
         entry->second.find(EnumName(side)) != std::string::npos;
}

int HexGrid::NbControlledProductionCitiesForVictory(SideType side) const {
  auto scenario = GD::scenario();
  std::set<int> cities;
  for (const auto& nation : GD::AllNations()) {
    if (!nation || nation->side != side) continue;
    for (int hex : nation->ProductionCityHexes())
      if (ControllingSide(hex) == side && (!scenario || scenario->IsActiveProductionCity(hex))) cities.insert(hex);
  }
  return int(cities.size());
}

int HexGrid::NbControlledPortCities(SideType side) const {
  int count = 0;
  for (const auto& port : ports)
    if (port && ControllingSide(GetHexFromName(port->name)) == side) ++count;
  return count;
}
