// The readers of the <LF> element of a land force, of its <LFR> replays and of the list of land forces of a saved game.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <vector>

class HexGrid;
class LandForce;
class LandForceReplay;

// A saved game comes from outside (a file, or the other player's device): lists and numbers are
// bounded, hexes must be hexes of the map, unknown nation names read as Undefined, and each quiet
// correction leaves a line in the technical log. A battle number is kept as read; whoever needs
// the battle looks it up in the game's battle table.
class LandForceReplayXMLParser {
 public:
  // The most <LU> elements one replay may hold.
  static constexpr int kMaxElements = 200;

  // A new replay from the element; null when the element is not an <LFR>.
  static std::shared_ptr<LandForceReplay> Parse(const pugi::xml_node& element);
};

class ForceXMLParser {
 public:
  // The most <LU> elements, replays, hexes of one path and entries of one supply list of a force.
  static constexpr int kMaxElements = 200;
  static constexpr int kMaxReplays = 100;
  static constexpr int kMaxPathHexes = 500;
  static constexpr int kMaxListEntries = 100;

  // A new force from an <LF> element; null for any other element. With putInPlay, as for a saved
  // game or an undo snapshot, it enters play with the lowest free number before its units are
  // added; without, as for a log entry, it keeps number -1. A force to be put in play whose hex
  // the map lacks is refused (null, and a log line): it is never placed anywhere else.
  static std::shared_ptr<LandForce> Parse(const pugi::xml_node& element, bool putInPlay);
  // Whether the element's "h" is a place a force in play may stand: a hex of the map, or the
  // map's off-map hex where a force waits before it is placed.
  static bool StandsOnTheMap(const pugi::xml_node& element, const HexGrid& grid);
};

class ForcesXMLParser {
 public:
  // The most forces one list may hold.
  static constexpr int kMaxForces = 1000;

  // Every <LF> child of the list, each put in play, in document order, so that a
  // list saved as 3, 7 comes back as 1, 2 in a game without forces.
  static std::vector<std::shared_ptr<LandForce>> Parse(const pugi::xml_node& list);
};
