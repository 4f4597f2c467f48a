// The reader of the saved <AI> element: the computer opponent's game-wide counter.
#pragma once

#include <pugixml.hpp>

#include "persistence/XMLParser.h"

// Sets the counter itself; a count that is no number, or outside what a game can reach, is
// logged and read as 0.
class AIXMLParser : public XMLParser {
 public:
  // The largest count of uncovered leader moves taken from a file.
  static constexpr int MAXUNCOVEREDMOVES = 9999;

  bool Parse(const pugi::xml_node& element) override { return ParseAI(element); }
  bool ParseAI(const pugi::xml_node& element);
};
