// Reading <GameHeader>: the game's name, scenario, side to play, status, game type and players.
#include "persistence/GameHeaderXMLParser.h"

#include <string>
#include <string_view>

#include "persistence/GameHeader.h"
#include "persistence/UserData.h"

using xml_attribute::LoggedEnumeration;

namespace {
// Builds a GameHeader from a saved XML element and collects its players. ParseHeader must run
// first, since it creates the header that the player methods fill; a caller with a header of its
// own sets gameHeader and calls ParsePlayers directly. Parse offers the children one by one and
// passes over those that are neither a list nor a player.
constexpr const char* kTag = "GameHeader";
}  // namespace

bool GameHeaderXMLParser::Parse(const pugi::xml_node& element) {
  if (!ParseHeader(element)) return false;
  for (const auto& child : element.children()) ParsePlayers(child);
  return true;
}

bool GameHeaderXMLParser::ParseHeader(const pugi::xml_node& element) {
  if (element.type() != pugi::node_element || std::string_view(element.name()).find(kTag) == std::string_view::npos)
    return false;
  gameHeader = std::make_shared<GameHeader>();
  gameHeader->gameName = xml_attribute::Text(element, "gameName");
  gameHeader->scenarioTitle = LoggedEnumeration(element, kTag, "scenarioTitle", ScenarioTitle::Help);
  gameHeader->activeSide = LoggedEnumeration(element, kTag, "activeSide", SideType::None);
  // The fallback here is New, whereas GameHeader::FromJSON falls back to Finished.
  gameHeader->status = LoggedEnumeration(element, kTag, "status", GameStatusType::New);
  // Only online games write a header.
  gameHeader->gameType = LoggedEnumeration(element, kTag, "gameType", GameType::Online);
  return true;
}

bool GameHeaderXMLParser::ParsePlayers(const pugi::xml_node& child) {
  if (std::string_view(child.name()) != "Players") return ParsePlayer(child);
  PlayersXMLParser reader;
  reader.Parse(child);
  if (int(reader.players.size()) > MAXPLAYERS) {
    xml_attribute::Log(kTag, "players beyond " + std::to_string(MAXPLAYERS) + " are ignored");
    reader.players.resize(MAXPLAYERS);
  }
  gameHeader->players = std::move(reader.players);
  return true;
}

bool GameHeaderXMLParser::ParsePlayer(const pugi::xml_node& child) {
  PlayerXMLParser reader;
  if (!reader.Parse(child)) return false;
  if (int(gameHeader->players.size()) >= MAXPLAYERS) {
    xml_attribute::Log(kTag, "players beyond " + std::to_string(MAXPLAYERS) + " are ignored");
    // A player beyond the limit is dropped but still counts as recognised: the result tells what
    // the element was, not whether it was kept.
    return true;
  }
  gameHeader->players.push_back(reader.player);
  return true;
}
