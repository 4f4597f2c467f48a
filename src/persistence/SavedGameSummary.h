// What the saved-games lists show of one saved game without loading it, and its cheap reader.
#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "state/SideType.h"

class GameHeader;
class GameSequence;
class Scenario;

// One row of the saved-games lists: a local save read from its file, or an online game read from
// the cloud's text (then it has a header). The scenario and sequence are the summary's own, never
// the running game's.
class SavedGameSummary {
 public:
  // An online game's text beyond this is not parsed: it comes from outside.
  static constexpr std::size_t MAXTEXTBYTES = 16u << 20;

  int slotNumber = 0;
  std::string nickName;
  // The save file's last write time (local saves only).
  std::filesystem::file_time_type saveDate{};
  std::string fileName;
  // The version of the application that wrote the save; empty when unknown.
  std::string appVersion;
  // The header of a two-player online game; null for a local game.
  std::shared_ptr<GameHeader> gameHeader;
  // The whole game document (online summaries and copies).
  std::string data;
  std::shared_ptr<GameSequence> gameSequence;
  std::shared_ptr<Scenario> scenario;

  // Keeps the text and fills the summary from it; a text that does not parse is logged and leaves
  // the summary as it was.
  void ExtractSummary(const std::string& gameData);

  // The stored scenario, else the one the header names (built once, with the header's options).
  std::shared_ptr<Scenario> GetScenario();
  void SetScenario(std::shared_ptr<Scenario> newScenario) { scenario = std::move(newScenario); }
  // The stored sequence, else one built once for GetScenario, so that a list drawn every frame
  // keeps getting the same object.
  std::shared_ptr<GameSequence> GetGameSequence();

  // A summary for another slot sharing this one's text, nickname, scenario and sequence.
  std::shared_ptr<SavedGameSummary> Clone(int newGameSlot) const;

  // The side the player on this device plays; None without a stored scenario.
  SideType PlayerSide() const;
  // An ended game, or an online game on the opponent's turn or finished.
  bool ReadOnly();
  bool MayDuplicate() const { return !gameHeader; }
  bool IsMultiPlayerGame() const { return gameHeader != nullptr; }
  bool IsPlayerPartOfThisGame() const;

 private:
  std::shared_ptr<GameSequence> builtSequence_;
};

// Reads only the root's attributes and the <Scenario>, <GameSequence> and <GameHeader> elements;
// a part whose reader fails is replaced by its default and the rest is still read.
class GameDataSummaryXMLParser {
 public:
  GameDataSummaryXMLParser() : summary(std::make_shared<SavedGameSummary>()) {}

  // Fills `summary` from the root element; never lets an error out.
  void Parse(const pugi::xml_node& root);
  void ParseGameData(const pugi::xml_node& element);
  void ParseScenario(const pugi::xml_node& element);
  void ParseGameSequence(const pugi::xml_node& element);
  void ParseGameHeader(const pugi::xml_node& element);

  std::shared_ptr<SavedGameSummary> summary;
};
