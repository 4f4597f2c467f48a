// Hex-side keys, names, legends, move charges and battle modifiers of side features.
#include "map/HexConnection.h"

#include <algorithm>

#include "infra/LocalizeManager.h"
#include "infra/StringExtensions.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

// Turns a pair of hex numbers into a text key and back, and answers what a side feature means for
// names, legends, land moves and battles. This function and FromString put the lower number first,
// so 2516 with 2417 gives "2417-2516" in either order, while the member ToString writes its two
// fields as they stand. The rules by feature are plain comparisons, with the flood state read from
// the current scenario; the legend of a hex is gathered from the sides stored in the current map.
std::string HexConnection::ToString(int hex1, int hex2) {
  return std::to_string(std::min(hex1, hex2)) + separator + std::to_string(std::max(hex1, hex2));
}

std::string HexConnection::ToString() const {
  return std::to_string(hexNumber1) + separator + std::to_string(hexNumber2);
}

std::optional<HexConnection> HexConnection::FromString(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = s.find(separator, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  // Parts after the second are ignored: "7-3-9" gives the side 3, 7.
  if (parts.size() < 2) return std::nullopt;
  int first = StringExtensions::ToInt(parts[0], 0);
  int second = StringExtensions::ToInt(parts[1], 0);
  HexConnection connection;
  connection.hexNumber1 = std::min(first, second);
  connection.hexNumber2 = std::max(first, second);
  return connection;
}

std::string HexConnection::HexConnectionName(HexSideType connection) {
  return L::Str("Terrain_" + EnumName(connection));
}

// Keep this in step with AllHexsidesWithLegend, the list GetHexsidesWithLegend walks.
bool HexConnection::HexConnectionHasLegend(HexSideType connection) {
  return connection == HexSideType::MountainPass || connection == HexSideType::River ||
         connection == HexSideType::Bridge;
}

std::optional<std::string> HexConnection::TerrainLegendNote(HexSideType connection) {
  if (connection == HexSideType::MountainPass) return L::Str("Terrain_Notes_MountainPass");
  if (connection == HexSideType::Bridge) return L::Str("Terrain_Notes_Bridge");
  return std::nullopt;
}

int HexConnection::LandMoveCost(HexSideType type) {
  if (type != HexSideType::River && type != HexSideType::SeaCrossing) return 0;
  auto scenario = GD::scenario();
  // Without a scenario the charge stays 1, as it does without a flood.
  return scenario && hooks::Map(scenario)->IsFlood() ? 2 : 1;
}

int HexConnection::LandBattleModifier(HexSideType type) {
  return type == HexSideType::River || type == HexSideType::SeaCrossing ? 2 : 0;
}

std::vector<HexSideType> HexConnection::GetHexsidesWithLegend(int hex) {
  std::vector<HexSideType> features;
  auto grid = GD::map();
  if (!grid) return features;
  for (const HexCell* neighbor : grid->AdjacentLandCells(hex)) {
    for (HexSideType feature : AllHexsidesWithLegend()) {
      // The neighbours come from AdjacentLandCells, so a side toward a Hidden cell or across an
      // AllSea side adds nothing.
      if (!grid->IsHexConnection(hex, neighbor->hexNumber, feature)) continue;
      if (std::find(features.begin(), features.end(), feature) == features.end()) features.push_back(feature);
    }
  }
  return features;
}

std::vector<HexSideType> HexConnection::AllHexsidesWithLegend() {
  return {HexSideType::MountainPass, HexSideType::River, HexSideType::Bridge};
}
