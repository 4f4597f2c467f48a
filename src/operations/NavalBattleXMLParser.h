// The readers of the <NavalBattles> and <NB> elements of a saved game, an undo snapshot or a log entry.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"

class NavalBattle;

// A saved game comes from outside: the hex, dice, numbers and names are bounded, unknown names
// read as their defaults and each value dropped leaves one line in the technical log.
class NavalBattleXMLParser : public XMLParser {
 public:
  // False when the element is not an <NB>; otherwise reads it into a new `navalBattle`.
  bool Parse(const pugi::xml_node& element) override;
  bool ParseNavalBattle(const pugi::xml_node& element);

  std::shared_ptr<NavalBattle> navalBattle;
};

// Reads each <NB> child into the game's naval battle table; a battle whose number lies outside
// 1 to 100 is skipped with a log line, and a later battle of a number replaces the earlier one.
class NavalBattlesXMLParser : public XMLParser {
 public:
  bool Parse(const pugi::xml_node& element) override;
  bool ParseNavalBattle(const pugi::xml_node& node);
};
