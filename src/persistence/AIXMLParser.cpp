// Reading <AI>: `lum`, the leader moves the computer left uncovered.
#include "persistence/AIXMLParser.h"

#include <string_view>

#include "state/AI.h"

bool AIXMLParser::ParseAI(const pugi::xml_node& element) {
  if (std::string_view(element.name()) != "AI") return false;
  int moves = xml_attribute::LoggedNumber(element, "AI", "lum", 0);
  if (moves < 0 || moves > MAXUNCOVEREDMOVES) {
    xml_attribute::Log("AI", "lum " + std::to_string(moves) + " read as 0");
    moves = 0;
  }
  AI::leader_uncoveredMoves = moves;
  return true;
}
