// Hex sides: the features of the border between two hexes, their key and their rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "map/TerrainType.h"

// One side: its two hex numbers, the lower first, and its features.
class HexConnection {
 public:
  static constexpr char separator = '-';

  // The key of the side between two hexes, in either argument order: "lower-higher".
  static std::string ToString(int hex1, int hex2);
  std::string ToString() const;
  // The side named by a key in either order; none with fewer than two parts. A part that is not
  // a number reads as 0; the features stay None.
  static std::optional<HexConnection> FromString(std::string_view s);

  static std::string HexConnectionName(HexSideType connection);
  static bool HexConnectionHasLegend(HexSideType connection);
  static std::optional<std::string> TerrainLegendNote(HexSideType connection);
  // Compared as a whole value: callers pass single features.
  static int LandMoveCost(HexSideType type);
  static int LandBattleModifier(HexSideType type);
  // The map view draws no side.
  static bool IsVisibleOnMap(HexSideType) { return false; }
  bool IsVisibleOnMap() const { return false; }
  // The legend features of the sides around a hex, each once, in the order first met.
  static std::vector<HexSideType> GetHexsidesWithLegend(int hex);
  static std::vector<HexSideType> AllHexsidesWithLegend();

  int hexNumber1 = 0;
  int hexNumber2 = 0;
  HexSideType type = HexSideType::None;
};
