// Terrain categories, names, legends, move costs, battle modifiers and the pair-cost cache.
#include "map/HexTerrain.h"

#include <algorithm>

#include "engine/Pictures.h"
#include "infra/AssetManager.h"
#include "infra/LocalizeManager.h"
#include "infra/PathData.h"
#include "map/HexGrid.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace {
// In value order; asked on every cost and modifier, so made once.
const std::vector<TerrainType>& TerrainsInValueOrder() {
  static const std::vector<TerrainType> terrains = EnumValues<TerrainType>();
  return terrains;
}

constexpr std::string_view kSwampLakeWinterNote = "Terrain_Notes_SwampLakewinter";

// Without a scenario the marshes count as freezing, while IsFlood below answers false in that
// case.
bool DoMarshesFreezeInWinter() {
  auto scenario = GD::scenario();
  return scenario ? hooks::Map(scenario)->DoMarshesFreezeInWinter() : true;
}

bool IsFlood() {
  auto scenario = GD::scenario();
  return scenario && hooks::Map(scenario)->IsFlood();
}

// The cost of one terrain taken alone. A 0 means that the terrain sets no cost of its own;
// LandMoveCost for a pair of hexes starts from 1 and takes the maximum, so a 0 never makes a hex
// free.
int MoveCostOf(TerrainType type, bool frozen) {
  switch (type) {
    case TerrainType::Clear:
      return 1;
    case TerrainType::ClearDesert:
    case TerrainType::Swamp:
      return frozen ? 1 : 2;
    case TerrainType::Forest:
    case TerrainType::Sand:
    case TerrainType::LowMountain:
      return 2;
    case TerrainType::HighMountain:
      return 3;
    default:
      return 0;
  }
}

// The battle modifier of one terrain taken alone. Frozen swamps and lakes give no bonus; forest,
// sand and mountains keep theirs in every season.
int BattleModifierOf(TerrainType type, bool frozen) {
  switch (type) {
    case TerrainType::Forest:
    case TerrainType::Sand:
      return 1;
    case TerrainType::Swamp:
    case TerrainType::Lake:
      return frozen ? 0 : 1;
    case TerrainType::LowMountain:
    case TerrainType::HighMountain:
      return 2;
    default:
      return 0;
  }
}
}  // namespace

// Each case matches a single flag. A combined value such as Forest | City equals none of them and
// falls to 0, so callers pass the flags one at a time.
int HexTerrain::TerrainCategory(TerrainType terrain) {
  switch (terrain) {
    case TerrainType::Clear:
    case TerrainType::ClearDesert:
    case TerrainType::Forest:
    case TerrainType::Sand:
    case TerrainType::Swamp:
    case TerrainType::LowMountain:
    case TerrainType::HighMountain:
      return 1;
    case TerrainType::Lake:
      return 2;
    case TerrainType::RiverTail:
      return 4;
    case TerrainType::City:
    case TerrainType::MajorCity:
    case TerrainType::Capital:
      return 6;
    case TerrainType::Port:
      return 7;
    default:
      return 0;
  }
}

std::string HexTerrain::TerrainName(TerrainType terrain) { return L::Str("Terrain_" + EnumName(terrain)); }

// Port is the exception that needs its own case: it has category 7 and would pass the test below.
// None and Hidden have category 0 and would fail it anyway.
bool HexTerrain::TerrainHasLegend(TerrainType terrain) {
  switch (terrain) {
    case TerrainType::None:
    case TerrainType::Port:
    case TerrainType::Hidden:
      return false;
    default:
      return TerrainCategory(terrain) != 0;
  }
}

std::vector<TerrainType> HexTerrain::AllTerrainsWithLegend() {
  std::vector<TerrainType> terrains;
  for (TerrainType terrain : TerrainsInValueOrder())
    if (TerrainHasLegend(terrain)) terrains.push_back(terrain);
  return terrains;
}

std::optional<std::string> HexTerrain::TerrainLegendNote(TerrainType terrain) {
  switch (terrain) {
    case TerrainType::Swamp:
    case TerrainType::Lake:
      // The note is about freezing, so swamps and lakes carry it only in a scenario whose marshes
      // freeze. The current month does not matter here, unlike in IsFrozen.
      if (DoMarshesFreezeInWinter()) return L::Str(kSwampLakeWinterNote);
      return std::nullopt;
    case TerrainType::City:
    case TerrainType::MajorCity:
    case TerrainType::Capital:
      return L::Str("Terrain_Notes_City");
    default:
      return std::nullopt;
  }
}

// A rich-text abbreviation, with the colour tags inside the string. Combined flags, None and
// Hidden give an empty string.
std::string HexTerrain::TerrainShortName(TerrainType terrain) {
  switch (terrain) {
    case TerrainType::Clear:
      return "C";
    case TerrainType::ClearDesert:
      return "D";
    case TerrainType::Forest:
      return "<color=\"green\">F</color>";
    case TerrainType::Sand:
      return "Sa";
    case TerrainType::Swamp:
      return "<color=\"yellow\">Sw</color>";
    case TerrainType::Lake:
      return "<color=\"purple\">L</color>";
    case TerrainType::LowMountain:
      return "<color=\"orange\">LM</color>";
    case TerrainType::HighMountain:
      return "<color=\"red\">HM</color>";
    case TerrainType::RiverTail:
      return "<color=\"blue\">Rt</color>";
    case TerrainType::City:
      return "<color=\"black\">Ci</color>";
    case TerrainType::MajorCity:
      return "<color=\"red\">Mc</color>";
    case TerrainType::Capital:
      return "<color=\"red\">Ca</color>";
    case TerrainType::Port:
      return "<color=\"black\">P</color>";
    default:
      return "";
  }
}

std::vector<TerrainType> HexTerrain::GetTerrain(int hex, bool withLegend) {
  auto grid = GD::map();
  // Without a map the cell is passed as null, which the overload below answers with an empty list.
  return GetTerrain(grid ? grid->CellWithNumber(hex) : nullptr, withLegend);
}

std::vector<TerrainType> HexTerrain::GetTerrain(const HexCell* cell, bool withLegend) {
  std::vector<TerrainType> terrains;
  if (!cell) return terrains;
  for (TerrainType terrain : TerrainsInValueOrder()) {
    if (!cell->HasTerrain(terrain)) continue;
    // With withLegend set this also drops None, Port and Hidden, so a cell can have terrain and
    // still give an empty list.
    if (withLegend && !TerrainHasLegend(terrain)) continue;
    terrains.push_back(terrain);
  }
  return terrains;
}

bool HexTerrain::IsFrozen() { return GD::GameSequence()->IsWinter() && DoMarshesFreezeInWinter(); }

// With display true the season is not asked at all, so a swamp is shown as 2 even in a winter
// month when it costs 1 in play.
int HexTerrain::LandMoveCost(TerrainType type, bool display) { return MoveCostOf(type, !display && IsFrozen()); }

int HexTerrain::LandBattleModifier(TerrainType type, bool display) {
  return BattleModifierOf(type, !display && IsFrozen());
}

// Asks the season and the flood anew on each call, then hands over to the cached form. Without a
// map every move costs 1.
int HexTerrain::LandMoveCost(int hexNumberStart, int hexNumberDest) {
  auto grid = GD::map();
  if (!grid) return 1;
  return LandMoveCost(*grid, hexNumberStart, hexNumberDest, IsFrozen(), IsFlood());
}

// The cost is the dearest terrain of dest, at least 1, plus a surcharge for an unbridged crossing.
// Entering a forest over a river costs 2 + 1 = 3, in a flood 2 + 2 = 4, and over a bridge 2.
int HexTerrain::LandMoveCost(HexGrid& grid, int start, int dest, bool frozen, bool flood) {
  // The cache key is the pair of hexes alone, without season or flood. The cache must therefore be
  // matched to these conditions before the look-up, or a winter cost could be returned in summer.
  grid.MatchLandMoveCostCache(frozen, flood);
  if (const int* cached = grid.landMoveCostCache.Find(start, dest)) return *cached;

  int cost = 1;
  const HexCell* cell = grid.CellWithNumber(dest);
  // A city hides the other terrain of its hex: entering it costs 1 whatever lies around it. The
  // crossing surcharge further down still applies.
  if (cell && !cell->HasCity()) {
    // The pass belongs to the side between the two hexes, so the same mountain can cost 1 from one
    // neighbour and 3 from another.
    bool throughPass = grid.IsHexConnection(start, dest, HexSideType::MountainPass);
    for (TerrainType terrain : TerrainsInValueOrder()) {
      if (!cell->HasTerrain(terrain)) continue;
      if ((terrain == TerrainType::LowMountain || terrain == TerrainType::HighMountain) && throughPass) {
        cost = 1;
      } else {
        // Costs are not added up: a hex with forest (2) and an unfrozen lake (0) costs 2.
        cost = std::max(cost, MoveCostOf(terrain, frozen));
      }
    }
  }
  HexSideType side = grid.GetHexConnection(start, dest);
  // A side that is both a river and a sea crossing is charged once, and a bridge lifts the charge
  // for either kind. Frost does not lift it.
  bool crossing = HasAllFlags(side, HexSideType::River) || HasAllFlags(side, HexSideType::SeaCrossing);
  if (crossing && !HasAllFlags(side, HexSideType::Bridge)) cost += flood ? 2 : 1;

  // A dest without a cell is cached as well, with the base cost of 1 plus any crossing.
  grid.landMoveCostCache[{start, dest}] = cost;
  return cost;
}

// Unlike move costs, modifiers are added up, and a city does not hide the other terrain. Forest
// with lake gives 1 + 1 = 2, or 1 when frozen; a city in a forest keeps the forest's 1.
int HexTerrain::LandBattleModifier(int hex) {
  auto grid = GD::map();
  const HexCell* cell = grid ? grid->CellWithNumber(hex) : nullptr;
  if (!cell) return 0;
  bool frozen = IsFrozen();
  int modifier = 0;
  for (TerrainType terrain : TerrainsInValueOrder())
    if (cell->HasTerrain(terrain)) modifier += BattleModifierOf(terrain, frozen);
  return modifier;
}

int HexTerrain::LandBattleModifier(int hexNumberAttacker, int hexNumberDefender) {
  int modifier = LandBattleModifier(hexNumberDefender);
  // The sea crossing is tested first and excludes the river, so a side carrying both features
  // gives one modifier, not the sum.
  if (SeaCrossing(hexNumberAttacker, hexNumberDefender)) {
    modifier += HexConnection::LandBattleModifier(HexSideType::SeaCrossing);
  } else if (RiverCrossing(hexNumberAttacker, hexNumberDefender)) {
    modifier += HexConnection::LandBattleModifier(HexSideType::River);
  }
  return modifier;
}

// Names one terrain even when several add to the sum. Forest comes before Lake in value order, so
// a hex with both answers Forest; a frozen swamp gives 0 and is passed over.
TerrainType HexTerrain::TerrainGivingModifier(int hex) {
  auto grid = GD::map();
  const HexCell* cell = grid ? grid->CellWithNumber(hex) : nullptr;
  if (!cell) return TerrainType::None;
  bool frozen = IsFrozen();
  for (TerrainType terrain : TerrainsInValueOrder())
    if (cell->HasTerrain(terrain) && BattleModifierOf(terrain, frozen) > 0) return terrain;
  return TerrainType::None;
}

bool HexTerrain::SeaCrossing(int hex1, int hex2) {
  auto grid = GD::map();
  return grid && grid->IsHexConnection(hex1, hex2, HexSideType::SeaCrossing);
}

bool HexTerrain::RiverCrossing(int hex1, int hex2) {
  auto grid = GD::map();
  return grid && grid->IsHexConnection(hex1, hex2, HexSideType::River);
}

bool HexTerrain::IsCity(int hex) {
  auto grid = GD::map();
  const HexCell* cell = grid ? grid->CellWithNumber(hex) : nullptr;
  return cell && cell->HasCity();
}

bool HexTerrain::IsMountain(int hex) {
  return HexHasTerrain(hex, TerrainType::HighMountain) || HexHasTerrain(hex, TerrainType::LowMountain);
}

bool HexTerrain::HexHasTerrain(int hex, TerrainType type) {
  auto grid = GD::map();
  const HexCell* cell = grid ? grid->CellWithNumber(hex) : nullptr;
  return cell && cell->HasTerrain(type);
}

std::string HexTerrain::ProductionCityTooltipSpriteName(ProductionCityType type) {
  switch (type) {
    case ProductionCityType::Landwehr:
      return "Icon_Tooltip_Prod_Landwehr";
    case ProductionCityType::Naval:
      return "Icon_Tooltip_Prod_Naval";
    default:
      return "Icon_Tooltip_Prod_All";
  }
}

std::shared_ptr<engine::Sprite> HexTerrain::ProductionCityTooltipSprite(ProductionCityType type) {
  return AM::LoadResource<engine::Sprite>(PathData::PathToMap(ProductionCityTooltipSpriteName(type)));
}
