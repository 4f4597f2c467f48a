// The rules of terrain: terrain types and categories, names and legends, move costs and battle modifiers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "map/TerrainType.h"
#include "state/LandUnitType.h"

namespace engine {
struct Sprite;
}

class HexCell;
class HexGrid;

// Hexes are hex numbers of the current game's grid. The "display" forms give the values the
// screens explain (never frozen); the rules ask with display false.
class HexTerrain {
 public:
  // 1 ground, 2 lake, 4 river tail, 6 city levels, 7 port; 0 for None, Hidden and combinations.
  static int TerrainCategory(TerrainType terrain);
  static bool AreTerrainsCompatible(TerrainType t1, TerrainType t2) {
    return TerrainCategory(t1) != TerrainCategory(t2);
  }

  static std::string TerrainName(TerrainType terrain);
  static std::string DisplayedName(TerrainType type) { return TerrainName(type); }
  static bool TerrainHasLegend(TerrainType terrain);
  static std::vector<TerrainType> AllTerrainsWithLegend();
  // The localised note of the terrain legend; none for a terrain without one.
  static std::optional<std::string> TerrainLegendNote(TerrainType terrain);
  static std::string TerrainShortName(TerrainType terrain);
  // The terrains of the hex in value order (None first, which every hex has); only those with a
  // legend when withLegend. Empty for a hex without a cell.
  static std::vector<TerrainType> GetTerrain(int hex, bool withLegend);
  static std::vector<TerrainType> GetTerrain(const HexCell* cell, bool withLegend);

  // Whether marshes are frozen for play this month: a winter month in a scenario whose marshes freeze.
  static bool IsFrozen();
  static int LandMoveCost(TerrainType type, bool display);
  static int LandBattleModifier(TerrainType type, bool display);

  // The movement points of entering dest from the adjacent start, through the grid's cache; a
  // search that knows the season and the weather passes them and the grid.
  static int LandMoveCost(int hexNumberStart, int hexNumberDest);
  static int LandMoveCost(HexGrid& grid, int hexNumberStart, int hexNumberDest, bool frozen, bool flood);
  // The sum of the hex's terrain modifiers; 0 for a hex without a cell.
  static int LandBattleModifier(int hex);
  // The defender's terrain plus a sea crossing's or else a river's modifier; a bridge does not lower it.
  static int LandBattleModifier(int hexNumberAttacker, int hexNumberDefender);
  // The first terrain of the hex, in value order, with a positive modifier; None when there is none.
  static TerrainType TerrainGivingModifier(int hex);

  static bool SeaCrossing(int hex1, int hex2);
  static bool RiverCrossing(int hex1, int hex2);
  static bool IsCity(int hex);
  static bool IsMountain(int hex);
  static bool HexHasTerrain(int hex, TerrainType type);

  // The name of the tooltip icon of a production city.
  static std::string ProductionCityTooltipSpriteName(ProductionCityType type);
  static std::shared_ptr<engine::Sprite> ProductionCityTooltipSprite(ProductionCityType type);
};
