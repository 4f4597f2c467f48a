// The reader of the <GameSequence> element of a saved game.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"

class GameSequence;
class Scenario;

// A saved game comes from outside: a month outside 1 to 12, a year outside the scenario's years
// (its last year + 1 included, for a game that has ended), a segment number that is no key of the
// table, a count outside 0 to 99 and a side that does not play are each logged and read as the
// value the sequence starts with.
class GameSequenceXMLParser : public XMLParser {
 public:
  // Reads the element for the game's current scenario into `gameSequence`; whether it was a
  // <GameSequence>.
  bool Parse(const pugi::xml_node& element) override;
  std::shared_ptr<GameSequence> gameSequence;

  // A new sequence built for the scenario, with the element's calendar, number and skip counts;
  // null when the element is not a <GameSequence>. Without a scenario the sequence has no
  // segments: the scenario is read first.
  static std::shared_ptr<GameSequence> Parse(const pugi::xml_node& element, const std::shared_ptr<Scenario>& scenario);
};
