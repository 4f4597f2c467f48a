// What the game remembers about its user outside any game, reached through the facade UD.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/Option.h"
#include "state/Player.h"
#include "state/ScenarioTitle.h"

class Scenario;

class UserData {
 public:
  // The last game becomes that solo slot, and the last online game none.
  void SetLastGameSolo(int slot);
  // The last game becomes that online game, and the last solo slot -1.
  void SetLastGame2P(const std::string& gameName);
  void Save();

  int lastGameID_1P = -1;
  // Volumes from 0 (silent) to 1.
  float musicVolume = 0.5f;
  float soundsVolume = 0.5f;
  // The screen width in pixels recorded in the settings.
  int screenWidth = 1920;
  std::optional<std::string> lastGameID_2P;
  // Options last chosen: scenario-scope ones under the scenario's title, game-scope ones under None.
  std::map<ScenarioTitle, std::vector<OptionType>> stickyOptions;
  std::shared_ptr<User> user = std::make_shared<User>();
  // The signed-in account's id token; kept for the running process only.
  std::string TokenId;
  std::map<std::string, std::shared_ptr<Player>> playersByCloudID;
};

class UD {
 public:
  static std::shared_ptr<UserData> shared();
  // A fresh settings object (tests).
  static void ResetForTests();

  // The signed-in user of this device; null when nobody is signed in.
  static std::shared_ptr<User> GetOnlineUser();
  // The option types the user last chose for a scenario title; empty when none.
  static std::vector<OptionType> GetOptionsPreferences(ScenarioTitle scenarioTitle);
  static void RecordOptionsPreferences(const Scenario& scenario);
  static void AddPlayer(std::shared_ptr<Player> player);
  static void UpdatePlayer(std::shared_ptr<Player> player);
};
