// The hex grid's map tables: set-up operations, names, areas, cities, sides, replacement points,
// token units, limited supply sources and map pictures.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathData.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "scenario/MapHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"

// The single-hex form is where the other overloads end up, whether directly or through
// AddTerrainRow, so a change made through any of them also drops the cached move costs. A number
// without a cell adds nothing.
void HexGrid::AddTerrain(TerrainType terrain, int hexNumber) {
  if (auto cell = HexWithNumber(hexNumber)) cell->AddTerrain(terrain);
  // Cached land move costs may have been worked out from the old terrain, so they are dropped
  // after the change.
  landMoveCostCache.clear();
}

void HexGrid::AddTerrain(const std::vector<TerrainType>& terrains, int hexNumber) {
  for (TerrainType terrain : terrains) AddTerrain(terrain, hexNumber);
}

void HexGrid::AddTerrain(TerrainType terrain, const std::vector<int>& hexNumbers) {
  for (int hex : hexNumbers) AddTerrain(terrain, hex);
}

void HexGrid::AddTerrain(const std::vector<TerrainType>& terrains, const std::vector<int>& hexNumbers) {
  for (TerrainType terrain : terrains) AddTerrain(terrain, hexNumbers);
}

void HexGrid::AddTerrain(const std::vector<TerrainType>& terrains, const NSRange& range) {
  for (TerrainType terrain : terrains) AddTerrainRow(terrain, range);
}

// The range gives a first hex number and a count: location 1205 with length 3 covers 1205, 1206
// and 1207. A length of zero or less adds nothing.
void HexGrid::AddTerrainRow(TerrainType terrain, const NSRange& range) {
  // The direction is settled once, from the first number less its column. Below -99 the numbers
  // count down from the start, otherwise they count up.
  bool downward = range.location - ColumnFromHex(range.location) < -99;
  for (int i = 0; i < range.length; ++i) AddTerrain(terrain, downward ? range.location - i : range.location + i);
}

void HexGrid::AddTerrainRow(const std::vector<TerrainType>& terrains, const NSRange& range) {
  for (TerrainType terrain : terrains) AddTerrainRow(terrain, range);
}

// Keeps two tables in step: the name at each hex, and the hex found under each name.
void HexGrid::AddNameOnMap(int hex, std::string name) {
  auto [entry, added] = _NamesOnMap.insert_or_assign(hex, std::move(name));
  if (added) {
    // The name has been moved into the table, so it is read back from the entry. try_emplace
    // leaves a name already listed alone: if 1204 and then 1310 get the same name, the lookup
    // still answers 1204.
    _HexByName.try_emplace(entry->second, hex);
    return;
  }
  // A renamed hex can change which hex comes first under either name.
  _HexByName.clear();
  for (const auto& [placeHex, placeName] : _NamesOnMap) _HexByName.try_emplace(placeName, placeHex);
}

void HexGrid::AddProductionCity(std::string_view cityName, ProductionCityType type) {
  if (auto cell = HexWithNumber(GetHexFromName(cityName))) {
    cell->AddProductionCity(type);
    return;
  }
  LogUtil::LogMessage("HexGrid: no production city \"" + std::string(cityName) + "\" on the map");
}

// Fills both directions together, hex to area for GetMapArea and area to hexes for
// GetMapAreaHexes. The tables do not exist until the first call, and until then GetMapArea answers
// the default area for any hex.
void HexGrid::AddHexesToArea(const NSRange& range, int area) {
  if (!_MapAreasPerHex) _MapAreasPerHex.emplace();
  if (!_HexesPerMapAreas) _HexesPerMapAreas.emplace();
  // This reference stays good through the loop, which inserts new keys only into the other table.
  std::vector<int>& hexes = (*_HexesPerMapAreas)[area];
  for (int i = 0; i < range.length; ++i) {
    int hex = range.location + i;
    (*_MapAreasPerHex)[hex] = area;
    hexes.push_back(hex);
  }
}

void HexGrid::AddHexConnections(const std::vector<std::string>& connections, HexSideType type) {
  for (const std::string& text : connections) {
    // Text without the separator is skipped before parsing, and text that does not parse is
    // skipped below, so one bad entry does not stop the rest.
    if (text.find(HexConnection::separator) == std::string::npos) continue;
    if (auto connection = HexConnection::FromString(text))
      AddHexConnection(connection->hexNumber1, connection->hexNumber2, type);
  }
}

std::string HexGrid::GetNameAtHex(int hex) const {
  auto found = _NamesOnMap.find(hex);
  return found == _NamesOnMap.end() ? std::string() : L::Str(found->second);
}

// Looks up the name as stored, not the localized text that GetNameAtHex returns. An unlisted name
// gives -1, which the by-name forms of ControllingSide and GetControl pass on unchecked.
int HexGrid::GetHexFromName(std::string_view name) const {
  auto found = _HexByName.find(name);
  return found == _HexByName.end() ? -1 : found->second;
}

// A name on the map comes first, then the scenario's at-sea hex, then the plain number, so an
// at-sea hex that has a name shows that name.
std::string HexGrid::DisplayedLocation(int hex) const {
  if (_NamesOnMap.contains(hex)) return GetNameAtHex(hex);
  auto scenario = GD::scenario();
  if (scenario && hooks::Map(scenario)->AtSeaHex() == hex) return L::Str("Scenario_SpecialRules_AtSeaHex_DisplayName");
  return std::to_string(hex);
}

int HexGrid::GetMapArea(int hexNumber) const {
  if (!_MapAreasPerHex) return defaultMapArea;
  auto found = _MapAreasPerHex->find(hexNumber);
  return found == _MapAreasPerHex->end() ? defaultMapArea : found->second;
}

std::vector<int> HexGrid::GetMapAreaHexes(int area) {
  if (area == defaultMapArea) return DefautMapAreaHexes();
  if (_HexesPerMapAreas) {
    auto found = _HexesPerMapAreas->find(area);
    if (found != _HexesPerMapAreas->end()) return found->second;
  }
  return {};
}

// A list already stored for the default area is returned as it stands, including one filled
// through AddHexesToArea. Otherwise the list is gathered from the visible on-map hexes that
// GetMapArea places in the default area, then stored, so areas assigned later do not alter it.
std::vector<int> HexGrid::DefautMapAreaHexes() {
  if (_HexesPerMapAreas) {
    auto found = _HexesPerMapAreas->find(defaultMapArea);
    if (found != _HexesPerMapAreas->end()) return found->second;
  }
  std::vector<int> hexes;
  std::unordered_set<int> listed;
  for (int hex : AllOnMapHexes()) {
    if (HexHasTerrain(hex, TerrainType::Hidden)) continue;
    // The set keeps a hex number that turns up twice from being listed twice, while the vector
    // keeps the order of the walk.
    if (GetMapArea(hex) == defaultMapArea && listed.insert(hex).second) hexes.push_back(hex);
  }
  // An empty result is not stored, so a later call gathers again.
  if (hexes.empty()) return hexes;
  if (!_HexesPerMapAreas) _HexesPerMapAreas.emplace();
  (*_HexesPerMapAreas)[defaultMapArea] = hexes;
  return hexes;
}

bool HexGrid::HexHasTerrain(int hex, TerrainType terrain) const {
  const HexCell* cell = CellWithNumber(hex);
  return cell && cell->HasTerrain(terrain);
}

bool HexGrid::HasCity(int hex) const {
  const HexCell* cell = CellWithNumber(hex);
  return cell && cell->HasCity();
}

bool HexGrid::HasMajorOrCapitalCity(int hex) const {
  const HexCell* cell = CellWithNumber(hex);
  return cell && (cell->HasTerrain(TerrainType::MajorCity) || cell->HasTerrain(TerrainType::Capital));
}

// Lists hexes in the order of the cell array, passing over empty slots.
std::vector<int> HexGrid::CityHexes() const {
  std::vector<int> hexes;
  for (const auto& cell : _Cells)
    if (cell && cell->HasCity()) hexes.push_back(cell->hexNumber);
  return hexes;
}

std::vector<int> HexGrid::MajorCityHexes() const {
  std::vector<int> hexes;
  for (const auto& cell : _Cells)
    if (cell && (cell->HasTerrain(TerrainType::MajorCity) || cell->HasTerrain(TerrainType::Capital)))
      hexes.push_back(cell->hexNumber);
  return hexes;
}

std::vector<int> HexGrid::PortHexes() const {
  std::vector<int> hexes;
  for (const auto& cell : _Cells)
    if (cell && cell->HasTerrain(TerrainType::Port)) hexes.push_back(cell->hexNumber);
  return hexes;
}

// The scenario can switch a production city off, and the answer is then None even though the cell
// still holds its type. Without a scenario the cell's own type stands.
ProductionCityType HexGrid::GetProductionCity(int hex) const {
  const HexCell* cell = CellWithNumber(hex);
  if (!cell) return ProductionCityType::None;
  auto scenario = GD::scenario();
  if (scenario && !hooks::Reinforcements(scenario)->IsActiveProductionCity(hex)) return ProductionCityType::None;
  return cell->ProductionCity();
}

bool HexGrid::HasCoastalHex(int hex) const {
  return std::any_of(seaAreas.begin(), seaAreas.end(),
                     [hex](const std::shared_ptr<SeaArea>& seaArea) { return seaArea && seaArea->HasCoastalHex(hex); });
}

std::vector<HexConnection> HexGrid::GetHexConnections() const {
  std::vector<HexConnection> connections;
  connections.reserve(_HexConnections.size());
  for (const auto& [key, type] : _HexConnections) {
    HexConnection connection;
    connection.hexNumber1 = key.first;
    connection.hexNumber2 = key.second;
    connection.type = type;
    connections.push_back(connection);
  }
  return connections;
}

// Only links to adjacent cells are asked about.
bool HexGrid::HasBridge(int hex) const {
  for (const HexCell* neighbor : AdjacentCells(hex))
    if (IsHexConnection(hex, neighbor->hexNumber, HexSideType::Bridge)) return true;
  return false;
}

int HexGrid::ReplacementsPerHex(int hex) const {
  auto found = replacementsPerHex.find(hex);
  return found == replacementsPerHex.end() ? 0 : found->second;
}

// Adds to the points already there: 2 and then 3 at the same hex make 5. A hex not yet listed
// starts from 0.
void HexGrid::SetReplacementAtHex(int hex, int points) { replacementsPerHex[hex] += points; }

// Adding, removing and looking up by colour all build their key here, so a change of format must
// keep the nation type's name in it for ResetLimitedSupplySources.
std::string HexGrid::LimitedSupplySourceKey(const Color& color, int hex) {
  return EnumName(Nation::MajorNationTypeFromColor(color)) + std::to_string(hex);
}

// A negative capacity counts as 0, so adding never lowers a source, though it still creates the
// entry.
void HexGrid::AddLimitedSupplySource(const std::string& key, int capacity) {
  _LimitedSupplySources[key] += std::max(0, capacity);
}

void HexGrid::AddLimitedSupplySource(const Color& color, int hex, int capacity) {
  AddLimitedSupplySource(LimitedSupplySourceKey(color, hex), capacity);
}

// Lowers the capacity but not below 0: taking 5 from 3 leaves 0, and the entry stays. The overload
// that takes a key removes the entry altogether.
void HexGrid::RemoveLimitedSupplySource(const Color& color, int hex, int capacity) {
  auto found = _LimitedSupplySources.find(LimitedSupplySourceKey(color, hex));
  if (found != _LimitedSupplySources.end()) found.value() = std::max(0, found->second - capacity);
}

void HexGrid::RemoveLimitedSupplySource(const std::string& key) { _LimitedSupplySources.erase(key); }

int HexGrid::LimitedSupplyCapacity(const Color& color, int hex) const {
  auto found = _LimitedSupplySources.find(LimitedSupplySourceKey(color, hex));
  return found == _LimitedSupplySources.end() ? 0 : found->second;
}

void HexGrid::ResetLimitedSupplySources(SideType side) {
  // The keys are copied first because erasing while walking the table could invalidate the walk.
  std::vector<std::string> keys;
  for (const auto& [key, capacity] : _LimitedSupplySources) keys.push_back(key);
  std::vector<NationType> majors = Nation::MajorNationsTypesInPlay(side);
  // A key is a nation type's name followed by digits, so this drops exactly the side's powers.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    for (NationType type : majors)
      if (key->find(EnumName(type)) != std::string::npos) _LimitedSupplySources.erase(*key);
}

std::string HexGrid::AssetBundlePath() const { return PathData::AssetBundlePath(assetBundleName); }

std::string HexGrid::mapOverlaySpriteName_Names(bool big) const {
  return mapOverlaySpriteName_Map + (big ? "_Big_Names" : "_Small_Names");
}
