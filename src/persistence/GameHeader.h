// The description of one game for the game lists and the cloud: players, side to play, status, result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Scenario;

#include "scenario/Option.h"
#include "state/GameType.h"
#include "state/Player.h"
#include "state/ScenarioTitle.h"
#include "state/SideType.h"

class GameHeader {
 public:
  // The first player, the game's creator; null without players.
  std::shared_ptr<Player> GetCreatorPlayer() const;
  std::shared_ptr<Player> GetPlayerByEmail(const std::string& email) const;
  std::shared_ptr<Player> GetPlayerByCloudID(const std::optional<std::string>& cloudID) const;
  std::shared_ptr<Player> GetPlayerBySide(SideType side) const;
  // Online games only: the first player who is not `myPlayer` (by default the signed-in user's player).
  std::shared_ptr<Player> GetFirstOpponent(std::shared_ptr<Player> myPlayer = nullptr) const;
  // The side of the signed-in user's player in an online game; None otherwise.
  SideType SideOfThePlayerOnThisDevice() const;

  // A new game of the two players (each keeping its side) for the scenario, named after its title
  // and the local time, New, updated now.
  static std::shared_ptr<GameHeader> BuildGameHeader(std::shared_ptr<Player> player1, std::shared_ptr<Player> player2,
                                                     const Scenario& scenario, GameType gameType);
  // A copy for a duplicated cloud game: the same player list object, no name (the cloud gives
  // it one), updated now and never reminded.
  std::shared_ptr<GameHeader> Clone() const;

  bool IsPlayerPartOfThisGame() const { return SideOfThePlayerOnThisDevice() != SideType::None; }
  bool IsPlayerActiveSide() const { return SideOfThePlayerOnThisDevice() == activeSide; }
  // Some player with the signed-in user's cloud id has archived the game; false when nobody is
  // signed in.
  bool HasPlayerAchivedThisGame() const;
  // An online game's player of the signed-in user carries that user's current name and e-mail.
  void UpdatePlayerCacheOnThisDevice();
  // Online games with a creator and an opponent: the creator gets `side` and the opponent the
  // opposite; Both is drawn among the scenario's sides when resolveRandomSides, else kept for both.
  void AssignSideToPlayers(const Scenario& scenario, SideType side, bool resolveRandomSides);

  bool IsMultiPlayerGame() const { return gameType == GameType::Online; }
  // A new game of the signed-in user (its creator or one of its players), else a game every
  // player has archived (also one without players).
  bool MayDelete() const;
  bool MayArchive() const { return status == GameStatusType::Finished || MayDelete(); }
  bool MayBeJoinedOnThisDevice() const;
  // The options in list order, "?" marks dropped; a name that is no option reads as None.
  std::vector<OptionType> GetOptionNames() const;
  static int NumberOfGamesWhereCurrentUserNeedsToPlay() { return 0; }

  // The saved <GameHeader> section of an online game; empty for any other game type.
  std::string ToXML();
  // "<Players>", each player's element, "</Players>".
  std::string PlayersXML() const;

  // The cloud document's fields in the store's typed-value form. With headers the fields make a
  // document body; without, the bare comma-separated fields for a larger payload. Built with a
  // JSON library so that any name or e-mail travels unchanged.
  std::string REST_POST_NewPayLoad(bool withHeaders);
  // The body that creates the cloud document: the new payload with the creator's e-mail left
  // empty, since every player looking for an opponent reads waiting games.
  std::string REST_POST_CreatePayLoad(bool withHeaders);
  // The document field of the interception attempts; absent reads as 1, any count is held to 1..10.
  static constexpr const char* NavalInterceptionField = "navalInterceptionMaxAttempts";
  std::string REST_PATCH_FullPayLoad(bool withHeaders);
  static std::string REST_PATCH_FullQueryParameters();
  std::string REST_PATCH_PlayersPayLoad(bool withHeaders);
  // Names playerIds as well, so that an archived marker reaches the cloud's queries.
  static std::string REST_PATCH_PlayersQueryParameters();
  std::string REST_PATCH_ReminderPayLoad(bool withHeaders) const;
  static std::string REST_PATCH_ReminderQueryParameters();
  // A header read from a cloud document's fields object (the other player may have written it):
  // unknown names read as the defaults, a time that is no integer as 0, each with a log line;
  // text that is no JSON object gives a new header. gameName and gameType are the caller's.
  static std::shared_ptr<GameHeader> FromJSON(const std::string& json);
  // A finished game stays finished; otherwise it is ongoing, and a new one is saved at once.
  void StartGame();
  void EndGame() { status = GameStatusType::Finished; }

  std::vector<std::shared_ptr<Player>> players;
  SideType activeSide = SideType::None;
  std::string gameName;
  std::int64_t lastUpdated = 0;
  std::int64_t lastReminder = 0;
  ScenarioTitle scenarioTitle = ScenarioTitle::None;
  GameStatusType status = GameStatusType::New;
  SideType victoriusSide = SideType::None;
  std::string victoryLevel;
  std::string options;
  bool optionsAtRandom = false;
  GameType gameType = GameType::Solo;
  // The interception attempts against a moving fleet at each sea area, set by the game's creator
  // for both players of an online game.
  int navalInterception_MaxAttempts = 1;
};
