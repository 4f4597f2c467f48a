// City control: who owns a hex, who controls a city, and the control entries forces change.
#include <algorithm>
#include <optional>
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
#include "state/ObservedMap.h"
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

// Whether `current` is the object held: at its address and still alive. No object held and none
// now count as the same.
template <typename T>
bool SameObject(const std::weak_ptr<T>& held, const T* heldAt, const T* current) {
  return current == heldAt && (!current || !held.expired());
}
}  // namespace

bool HexGrid::OwnerTableIsCurrent(bool* quiet) const {
  if (quiet) *quiet = true;
  if (!ownerTableBuilt || ownerTableVersion != Nation::OwnershipVersion()) return false;
  if (!SameObject<Scenario>(ownerTableScenario, ownerTableScenarioAt, GD::CurrentScenario())) return false;
  // A pass that pins the game's map never replaces it: the pinned map the table was built on is
  // still the game's. Any other map is asked of the game.
  const HexGrid* pinned = observed_map::Pinned();
  if (!SameObject<HexGrid>(ownerTableMap, ownerTableMapAt,
                           pinned && pinned == ownerTableMapAt ? pinned : GD::map().get()))
    return false;
  for (const auto& entry : ownerTableNations) {
    Nation* nation = entry.nation.get();
    if (!nation) continue;
    if (nation->side != entry.side || nation->hexes.data() != entry.territoryData ||
        nation->hexes.size() != entry.territorySize)
      return false;
    // The scan builds an empty territory on every call, and a rule may have made it non-empty.
    // Most territories hold hexes, so that is asked first.
    if (nation->hexes.empty() && nation->IsInPlay()) {
      if (quiet) *quiet = false;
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
  const std::shared_ptr<Scenario> scenario = GD::scenario();
  ownerTableScenario = scenario;
  ownerTableScenarioAt = scenario.get();
  const std::shared_ptr<HexGrid> map = GD::map();
  ownerTableMap = map;
  ownerTableMapAt = map.get();
  std::fill(ownerKnown.begin(), ownerKnown.end(), char{0});
  for (auto& owner : owners) owner.reset();
  ownerTableBuilt = true;
  ++ownerTableGeneration;
}

std::shared_ptr<Nation> HexGrid::OwningNation(int hex) const {
  if (!OwnerTableIsCurrent()) RebuildOwnerTable();
  return OwnerFromTable(hex);
}

const std::shared_ptr<Nation>* HexGrid::KnownOwner(int hex) const {
  if (hex < 0 || hex >= kOwnerTableLimit) return nullptr;
  const auto index = static_cast<std::size_t>(hex);
  return index < ownerKnown.size() && ownerKnown[index] ? &owners[index] : nullptr;
}

std::shared_ptr<Nation> HexGrid::OwnerFromTable(int hex) const {
  if (const std::shared_ptr<Nation>* known = KnownOwner(hex)) return *known;
  auto owner = OwningNationByScan(hex);
  if (hex < 0 || hex >= kOwnerTableLimit) return owner;
  // The scan may have built a nation (the default owner, a territory); the next call rebuilds.
  if (ownerTableVersion != Nation::OwnershipVersion()) return owner;
  const auto index = static_cast<std::size_t>(hex);
  if (index >= ownerKnown.size()) {
    ownerKnown.resize(index + 1, char{0});
    owners.resize(index + 1);
  }
  ownerKnown[index] = 1;
  owners[index] = owner;
  return owner;
}

const Nation* HexGrid::Owner(int hex) const {
  if (!OwnerTableIsCurrent()) RebuildOwnerTable();
  if (const std::shared_ptr<Nation>* known = KnownOwner(hex)) return known->get();
  return OwnerFromTable(hex).get();
}

SideType HexGrid::OwningSide(int hex) const {
  if (!OwnerTableIsCurrent()) RebuildOwnerTable();
  return OwningSideFromTable(hex);
}

SideType HexGrid::OwningSideFromTable(int hex) const {
  if (const std::shared_ptr<Nation>* known = KnownOwner(hex)) {
    if (*known) return (*known)->side;
  } else if (auto owner = OwnerFromTable(hex)) {
    return owner->side;
  }
  Scenario* scenario = GD::CurrentScenario();
  return scenario ? hooks::Map(scenario)->DefaultOwningSide(hex) : SideType::None;
}

std::optional<SideType> HexGrid::SideOfControlEntry(int hex) const {
  auto entry = _ControlledHexes.find(hex);
  if (entry == _ControlledHexes.end() || entry->second == HEXGRID_RECAPTURED) return std::nullopt;
  if (entry->second.find(HEXGRID_INITALCONTROL) == std::string::npos) return SideNamed(entry->second);
  std::string name = entry->second;
  for (std::size_t mark; (mark = name.find(HEXGRID_INITALCONTROL)) != std::string::npos;)
    name.erase(mark, HEXGRID_INITALCONTROL.size());
  return SideNamed(name);
}

SideType HexGrid::ControllingSide(int hex) const {
  if (!HasCity(hex)) return SideType::None;
  if (std::optional<SideType> named = SideOfControlEntry(hex)) return *named;
  return OwningSide(hex);
}

const Nation* HexGrid::CityOwnerIfControlledBy(int hex, SideType side) const {
  if (!HasCity(hex)) return side == SideType::None ? Owner(hex) : nullptr;
  if (std::optional<SideType> named = SideOfControlEntry(hex)) return *named == side ? Owner(hex) : nullptr;
  bool quiet = false;
  if (!OwnerTableIsCurrent(&quiet)) {
    RebuildOwnerTable();
    quiet = false;
  }
  // A quiet check that found the owner kept changed nothing, so the check and the entry that
  // OwningNation would read next are the ones just read.
  if (const std::shared_ptr<Nation>* known = KnownOwner(hex); quiet && known && *known)
    return (*known)->side == side ? known->get() : nullptr;
  if (OwningSideFromTable(hex) != side) return nullptr;
  return Owner(hex);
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
