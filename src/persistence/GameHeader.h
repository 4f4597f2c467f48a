// The description of one game for the game lists and the cloud: players, side to play, status, result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  bool IsMultiPlayerGame() const { return gameType == GameType::Online; }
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
