// The saved state of the computer opponent, <AIState>: what its later decisions read of the work of
// earlier segments, so that a game read back at any segment plays on as the one never saved.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class LandForce;

// The element holds the land attacks planned, the forces committed to them and the hexes they are
// made from and on, the attack survey (what each force could reach and attack, the valued hexes each
// side could take, the scores and threats found), the move options of the phase, the supply model,
// the garrison needs and the hedgehogs, the side and the attack rounds played. A table that one step
// of the movement phase builds and reads within its frame (the leader moves' counts) is not kept.
// Forces are named by their place in the saved list of land forces, 1 for the first, which a
// reloaded game numbers alike; a force that has left play but that a table still holds is written
// in the element itself, its units that also stand in play named where they stand.
//
// A saved game comes from outside: counts, hexes, names and numbers are bounded, a value dropped
// leaves one line in the technical log, and a game without the element (an older save) starts the
// computer's tables empty, as a load did before.
class AIStateXML {
 public:
  // The most numbers (hexes, forces, options) one element may hold: far more than a game writes.
  static constexpr int MAXNUMBERS = 2000000;

  // The element with its line feed. `savedForces` are the land forces in the order the saved game
  // writes them.
  static std::string ToXML(const std::vector<std::shared_ptr<LandForce>>& savedForces);
  // False when the element is not an <AIState>. Otherwise fills the computer's tables, which a load
  // has emptied before; `readForces` are the land forces read from the same document, in its order.
  static bool Parse(const pugi::xml_node& element, const std::vector<std::shared_ptr<LandForce>>& readForces);
};
