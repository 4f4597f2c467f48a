// The reader of the <Scenario> element of a saved game; its writer is Scenario::ToXML.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"

class Scenario;

// A saved game comes from outside (a file, or the other player's device): list lengths, dice,
// hexes, sides, nations and strategies are bounded to what the game can hold, a number that does
// not parse or overflows reads as unreadable, and each value dropped leaves one line in the
// technical log; the rest of the element is kept.
class ScenarioXMLParser : public XMLParser {
 public:
  static constexpr int MAXEVENTS = 500;
  static constexpr int MAXSIEGES = 200;
  // Local attrition rolls: far more than the nations and map areas of a game can give.
  static constexpr int MAXLOCALATTRITIONROLLS = 200;
  // The strategy and side lists: far more than there are names.
  static constexpr int MAXNAMELIST = 100;
  // Foreign wars: far more than the four a campaign has.
  static constexpr int MAXFOREIGNWARS = 16;

  // False when the element is not a <Scenario>; otherwise builds `scenario` from its title and
  // reads the element into it.
  bool Parse(const pugi::xml_node& element) override;

  std::shared_ptr<Scenario> scenario;
};
