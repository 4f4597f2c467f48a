// The online figures: how many players are active, how many games wait or run, and how often each
// scenario is played; counted from the recent game documents and kept in one shared document.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "state/ScenarioTitle.h"

class GameHeader;
class OnlineGameStatisticsCache;

// Games per scenario, in the order the scenarios were first met.
using PlayedScenarios = tsl::ordered_map<ScenarioTitle, int>;

// The scenarios most played first, equal counts by name; a negative count is never placed.
std::vector<ScenarioTitle> OrderPlayedScenarios(const PlayedScenarios& played);

// Counts a set of game headers.
class OnlineGameStatistics {
 public:
  void AddGameHeader(std::shared_ptr<GameHeader> header);
  void InitResults();
  void ComputeDataSynthesis();
  // The figures to store, computed now.
  std::shared_ptr<OnlineGameStatisticsCache> ToCache() const;

  std::vector<std::shared_ptr<GameHeader>> headers;
  // The distinct cloud ids of the first two players of the games; a player without one is not counted.
  std::vector<std::string> activePlayersIds;
  int newGames = 0;
  int ongoingGames = 0;
  PlayedScenarios playedScenarios;
  std::vector<ScenarioTitle> orderedPlayedScenarios;
};

// The figures as the statistics document "stats/main" keeps them.
class OnlineGameStatisticsCache {
 public:
  // A cache from the document's fields; anything missing reads as 0 or empty.
  static std::shared_ptr<OnlineGameStatisticsCache> FromJSON(const nlohmann::json& fields);
  // "Marengo -- 4 ; Waterloo -- 2 ; ": each scenario's member name, " -- ", its count and " ; ".
  static std::string ScenariosText(const PlayedScenarios& played);
  void InitResults();
  // Rebuilds the counts and their order from `scenarios`.
  void ComputeDataSynthesis();
  // The document body; its timestamp is the time of the write.
  std::string REST_POST_PayLoad(bool withHeaders) const;

  std::int64_t timestamp = 0;
  int players = 0;
  int newGames = 0;
  int ongoingGames = 0;
  std::string scenarios;
  PlayedScenarios playedScenarios;
  std::vector<ScenarioTitle> orderedPlayedScenarios;
};
