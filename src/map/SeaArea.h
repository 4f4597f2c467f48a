// A sea zone of naval play: its coastal hexes and the sea zones a fleet sails into from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "infra/Vector.h"
#include "state/SideType.h"

class NavalForce;

// None stands for no sea area (a fleet that is not at sea). The names also identify sea-area
// links in rich text.
enum class SeaAreaName {
  None = 0,
  BalticSea = 1,
  NorthSea = 2,
  WesternMed = 3,
  EasternMed = 4,
  AtlanticOcean = 5,
  RedSea = 6
};
PELLMOOR_ENUM_NAMES(SeaAreaName, None, BalticSea, NorthSea, WesternMed, EasternMed, AtlanticOcean, RedSea);

// IsNavalForceAtSeaOrBorderingIt asks the fleet, so it is defined with it (forces/MapForces.cpp).
class SeaArea {
 public:
  // The position (x, z) is where the map view draws the box of the fleets at sea in this area.
  SeaArea(SeaAreaName name, float x, float z) : name(name), position(x, z) {}

  // The sea area of the current game's map with that name; null when the map lists none.
  static std::shared_ptr<SeaArea> GetSeaArea(SeaAreaName name);
  // The sea areas of the current map, in the map's order, whose coast holds the hex.
  static std::vector<std::shared_ptr<SeaArea>> SeasContainingHex(int hex);
  static std::vector<SeaAreaName> SeaNamesContainingHex(int hex);
  // The coastal port hexes of this sea, in coastal order, that the side controls and that are
  // not blockaded.
  std::vector<int> ControlledPorts(SideType side) const;
  // Empty for a name the map does not list.
  static std::vector<int> ControlledPorts(SeaAreaName name, SideType side);
  // The controlled ports of every sea on whose coast the hex lies, sea by sea; a port on two of
  // those coasts is listed twice.
  static std::vector<int> ControlledPorts(int hex, SideType side);
  std::string DisplayedName() const;
  // The fleet is at sea in this area or stands on its coast.
  bool IsNavalForceAtSeaOrBorderingIt(const NavalForce& fleet) const;

  // Each hex is listed once, in the order first added.
  void AddCoastalHex(int hex);
  // The run hex, hex + 1, ..., hex + range - 1 of one map row; nothing for a range below 1.
  void AddCoastalRow(int hex, int range);
  bool HasCoastalHex(int hex) const;
  // The relation is recorded one way: the map data adds each side of a pair.
  void AddNeighbor(SeaAreaName neighbor);
  void AddNeighbors(const std::vector<SeaAreaName>& names);

  SeaAreaName name = SeaAreaName::None;
  Vector2 position;
  std::vector<int> coastalHexes;
  std::vector<SeaAreaName> neighbors;
  // Movement points a fleet spends to enter the area.
  int mouvementPoints = 1;
  int interceptionModifier = 0;
};
