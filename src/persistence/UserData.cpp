// The user settings held in memory and the UD facade.
#include "persistence/UserData.h"

#include <algorithm>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "scenario/Scenario.h"

namespace {
std::shared_ptr<UserData>& SharedInstance() {
  static std::shared_ptr<UserData> instance;
  return instance;
}
}  // namespace

void UserData::SetLastGameSolo(int slot) {
  lastGameID_1P = slot;
  lastGameID_2P.reset();
}

void UserData::SetLastGame2P(const std::string& gameName) {
  lastGameID_2P = gameName;
  lastGameID_1P = -1;
}

void UserData::Save() {}

bool UserData::AchievementDone(const std::string& name) const {
  return std::find(achievements.begin(), achievements.end(), name) != achievements.end();
}

void UserData::AddAchievementAndSave(const std::string& name) {
  if (AchievementDone(name)) return;
  achievements.push_back(name);
  Save();
  GE::GetOrCreate<UserGameEvent>()->UpdateAchievement();
}

std::shared_ptr<UserData> UD::shared() {
  auto& instance = SharedInstance();
  if (!instance) instance = std::make_shared<UserData>();
  return instance;
}

void UD::ResetForTests() { SharedInstance().reset(); }

std::shared_ptr<User> UD::GetOnlineUser() {
  auto data = shared();
  if (data->TokenId.empty()) return nullptr;
  return data->user;
}

std::vector<OptionType> UD::GetOptionsPreferences(ScenarioTitle scenarioTitle) {
  auto data = shared();
  std::vector<OptionType> types;
  for (ScenarioTitle key : {scenarioTitle, ScenarioTitle::None}) {
    auto found = data->stickyOptions.find(key);
    if (found != data->stickyOptions.end()) types.insert(types.end(), found->second.begin(), found->second.end());
  }
  return types;
}

void UD::RecordOptionsPreferences(const Scenario& scenario) {
  auto data = shared();
  std::vector<OptionType> scenarioScope, gameScope;
  for (const auto& [type, option] : scenario.options) {
    // Modules keep their choice in their own settings.
    if (!option || option->isFeature()) continue;
    (option->scope == OptionScope::Game ? gameScope : scenarioScope).push_back(type);
  }
  data->stickyOptions[scenario.title] = scenarioScope;
  data->stickyOptions[ScenarioTitle::None] = gameScope;
}

void UD::AddPlayer(std::shared_ptr<Player> player) {
  if (!player || !player->cloudID()) return;
  shared()->playersByCloudID.emplace(*player->cloudID(), std::move(player));
}

void UD::UpdatePlayer(std::shared_ptr<Player> player) {
  if (!player || !player->cloudID()) return;
  shared()->playersByCloudID[*player->cloudID()] = std::move(player);
}

bool UD::AchievementDone(const std::string& name) { return shared()->AchievementDone(name); }

void UD::AddAchievementAndSave(const std::string& name) { shared()->AddAchievementAndSave(name); }
