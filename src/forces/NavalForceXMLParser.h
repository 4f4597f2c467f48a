// The readers of the <NF> element and of the list of fleets of a saved game.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <vector>

class HexGrid;
class NavalForce;

// A saved game comes from outside: unknown names read as their defaults, and a fleet at sea always
// has a sea area of the map. A fleet put in play whose hex the map lacks is refused.
class NavalForceXMLParser {
 public:
  // The most <NU> elements one fleet may hold.
  static constexpr int kMaxElements = 200;

  // A new fleet from the element, put in play (with the lowest free number) when asked, as the
  // saved game's reader does; null when the element is not an <NF>.
  static std::shared_ptr<NavalForce> Parse(const pugi::xml_node& element, bool putInPlay);
  // Whether the element's "h" is a place a fleet may be: at sea (0), or a hex of the map.
  static bool IsOnTheMap(const pugi::xml_node& element, const HexGrid& grid);
};

class NavalForcesXMLParser {
 public:
  // The most fleets one list may hold.
  static constexpr int kMaxFleets = 500;

  // Every <NF> child of the list, each put in play, in document order.
  static std::vector<std::shared_ptr<NavalForce>> Parse(const pugi::xml_node& list);
};
