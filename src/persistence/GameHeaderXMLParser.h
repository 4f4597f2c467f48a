// The reader of the saved <GameHeader> element: the description of an online game with its players.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "persistence/XMLParser.h"

class GameHeader;

// Recognises any element whose name contains "GameHeader". A saved game comes from outside: unknown
// names read as the defaults with a log line, and a header keeps at most MAXPLAYERS players.
class GameHeaderXMLParser : public XMLParser {
 public:
  static constexpr int MAXPLAYERS = 8;

  bool Parse(const pugi::xml_node& element) override;
  // Whether the element is a header; builds `gameHeader` and reads its attributes.
  virtual bool ParseHeader(const pugi::xml_node& element);
  // One child: a <Players> list replaces the players, a <Player> is appended; whether it was either.
  virtual bool ParsePlayers(const pugi::xml_node& child);
  virtual bool ParsePlayer(const pugi::xml_node& child);

  std::shared_ptr<GameHeader> gameHeader;
};
