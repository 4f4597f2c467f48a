// City control: who owns a hex, who controls a city, and the control entries forces change.
#include <algorithm>
#include <set>
#include <string>

#include "map/HexGrid.h"
#include "map/Port.h"
#include "scenario/MapHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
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

std::shared_ptr<Nation> HexGrid::OwningNationByScan(int hex) const {
  // The registry read in place, by position over the nations it held when the scan began: a nation
  // built meanwhile goes to its end and is not asked, as with a copy of the list.
  const auto& nations = GD::RegisteredNations();
  const std::size_t count = nations.size();
  for (std::size_t i = 0; i < count; ++i)
    if (const auto& nation = nations.nth(i)->second;
        nation && nation->IsInPlay() && !nation->IsUnformed() && nation->TerritoryContains(hex))
      return nation;
  for (std::size_t i = 0; i < count; ++i)
    if (const auto& nation = nations.nth(i)->second;
        nation && nation->IsInPlay() && nation->IsUnformed() && nation->TerritoryContains(hex))
      return nation;
  auto scenario = GD::scenario();
  return GD::GetNation(scenario ? hooks::Map(scenario)->DefaultOwningNation(hex) : NationType::Undefined);
}

namespace {
// Hex numbers beyond this are answered by the scan; the maps' numbers stay far below it.
constexpr int kOwnerTableLimit = 1 << 16;

template <typename T>
bool SameOwner(const std::weak_ptr<T>& held, const std::shared_ptr<T>& current) {
  return !held.owner_before(current) && !current.owner_before(held);
}
}  // namespace

bool HexGrid::OwnerTableIsCurrent() const {
  if (!ownerTableBuilt || ownerTableVersion != Nation::OwnershipVersion()) return false;
  if (!SameOwner(ownerTableScenario, GD::scenario()) || !SameOwner(ownerTableMap, GD::map())) return false;
  for (const auto& entry : ownerTableNations) {
    Nation* nation = entry.nation.get();
    if (!nation) continue;
    if (nation->side != entry.side || nation->hexes.data() != entry.territoryData ||
        nation->hexes.size() != entry.territorySize)
      return false;
    // The scan builds an empty territory on every call, and a rule may have made it non-empty.
    if (nation->IsInPlay() && nation->hexes.empty()) {
      nation->ResetTerritory();
      if (!nation->hexes.empty()) return false;
    }
  }
  return true;
}

void HexGrid::RebuildOwnerTable() const {
  std::vector<std::shared_ptr<Nation>> nations = GD::AllNations();
  for (const auto& nation : nations)
    if (nation && nation->IsInPlay() && nation->hexes.empty()) nation->ResetTerritory();
  ownerTableNations.clear();
  for (const auto& nation : nations) {
    OwnerTableNation entry{nation};
    if (nation) {
      entry.side = nation->side;
      entry.territoryData = nation->hexes.data();
      entry.territorySize = nation->hexes.size();
    }
    ownerTableNations.push_back(std::move(entry));
  }
  ownerTableVersion = Nation::OwnershipVersion();
  ownerTableScenario = GD::scenario();
  ownerTableMap = GD::map();
  std::fill(ownerKnown.begin(), ownerKnown.end(), char{0});
  for (auto& owner : owners) owner.reset();
  ownerTableBuilt = true;
  ++ownerTableGeneration;
}

std::shared_ptr<Nation> HexGrid::OwningNation(int hex) const {
  if (!OwnerTableIsCurrent()) RebuildOwnerTable();
  return OwnerFromTable(hex);
}

std::shared_ptr<Nation> HexGrid::OwnerFromTable(int hex) const {
  if (hex < 0 || hex >= kOwnerTableLimit) return OwningNationByScan(hex);
  auto index = static_cast<std::size_t>(hex);
  if (index < ownerKnown.size() && ownerKnown[index]) return owners[index];
  auto owner = OwningNationByScan(hex);
  // The scan may have built a nation (the default owner, a territory); the next call rebuilds.
  if (ownerTableVersion != Nation::OwnershipVersion()) return owner;
  if (index >= ownerKnown.size()) {
    ownerKnown.resize(index + 1, char{0});
    owners.resize(index + 1);
  }
  ownerKnown[index] = 1;
  owners[index] = owner;
  return owner;
}

SideType HexGrid::OwningSide(int hex) const {
  if (auto nation = OwningNation(hex)) return nation->side;
  auto scenario = GD::scenario();
  return scenario ? hooks::Map(scenario)->DefaultOwningSide(hex) : SideType::None;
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
      if (ControllingSide(hex) == side && (!scenario || hooks::Reinforcements(scenario)->IsActiveProductionCity(hex)))
        cities.insert(hex);
  }
  return int(cities.size());
}

int HexGrid::NbControlledPortCities(SideType side) const {
  int count = 0;
  for (const auto& port : ports)
    if (port && ControllingSide(GetHexFromName(port->name)) == side) ++count;
  return count;
}
