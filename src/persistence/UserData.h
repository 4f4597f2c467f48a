// What the game remembers about its user outside any game, reached through the facade UD.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/FileManager.h"
#include "persistence/XMLParser.h"
#include "scenario/Option.h"
#include "state/GameType.h"
#include "state/Player.h"
#include "state/ScenarioTitle.h"

class Rule;
class Scenario;

class UserData {
 public:
  static constexpr int maximumNumberOfOnlineGamePerPlayer = 20;
  static constexpr const char* Achievement_SUPPORT = "Support";
  static constexpr const char* Achievement_SURVEY = "Survey";
  // What a settings file may hold before the rest is cut (a hand-edited or hostile file).
  static constexpr std::size_t MaximumFileSize = 1024 * 1024;
  static constexpr std::size_t MaximumAchievements = 1000;
  static constexpr std::size_t MaximumPlayersPerMap = 200;
  static constexpr std::size_t MaximumIdsPerList = 100;
  // A settings file that cannot be read is kept aside as "<file>.<n>.bad", n counting on; the
  // latest copies are kept, the older ones deleted.
  static constexpr std::size_t MaximumDamagedCopies = 5;
  // The largest screen side and refresh rate a settings file may hold; beyond them the value is damage.
  static constexpr int MaximumScreenSize = 16384;
  static constexpr int MaximumRefreshRate = 1000;
  // The frame rate the game holds whatever the screen mode.
  static constexpr int FramesPerSecond = 30;

  // The defaults, then the settings file.
  void InitUserData();
  // Reads the settings file (writing it first when missing) and applies language, screen and volumes.
  void Load();
  // Rewrites the whole settings file; an access-denied failure is logged and answered.
  SaveFileResult Save();
  // The whole text of the settings file.
  std::string ToXML() const;
  void LoadXML(const pugi::xml_node& element);
  // Whether the element was a UserData element.
  bool Parse(const pugi::xml_node& element);

  void SetEmail(const std::string& value);
  void SetUserName(const std::string& value);
  void SetLanguage(const std::string& code);
  const std::string& GetLanguage() const { return language; }
  void SetResolution(int width, int height, bool fullScreen, int refreshRate);
  void SetFullScreen(bool state);
  void SetSoundsVolume(float value);
  void SetMusicVolume(float value);
  void SetNoHandFont(bool state);
  void SetMapEffects(bool state);
  void SetRange(bool state);
  void SetLocalAttrition(bool state);
  void SetAutoLosses(bool state);
  void SendLanguage();
  void SendResolution();
  void SendSoundsVolume();
  void SendMusicVolume();

  // Kept in the credential store, never in the settings file.
  std::optional<std::string> RefreshToken() const;
  void SetRefreshToken(std::optional<std::string> token);
  void SetTokenId(std::string token) { TokenId = std::move(token); }
  // The e-mail service's key, entered in the settings but kept in the credential store like the
  // refresh token; empty when none is set.
  std::string EmailAPIKey() const;
  // Empty clears the key.
  void SetEmailAPIKey(const std::string& key);

  bool LastGameWas2P() const { return lastGameID_2P.has_value(); }
  // The last game becomes that solo slot, and the last online game none.
  void SetLastGameSolo(int slot);
  // The last game becomes that online game, and the last solo slot -1.
  void SetLastGame2P(const std::string& gameName);

  void AddPlayer(std::shared_ptr<Player> player);
  void UpdatePlayer(std::shared_ptr<Player> player);
  void DeletePlayer(const std::string& email);
  std::shared_ptr<Player> GetPlayer(const std::optional<std::string>& key) const;

  bool LimitOfOnlineGamesReached() const;
  void CreateOnlineGame(const std::string& gameID);
  void PlayOnlineGame(const std::string& gameID);
  void LeaveOnlineGame(const std::string& gameID);

  void RecordOptionsPreferences(ScenarioTitle scenarioTitle, const std::vector<OptionType>& optionNames);
  void RecordOptionsPreferences(const Scenario* scenario);
  std::vector<OptionType> GetOptionsPreferences(ScenarioTitle title) const;

  bool AchievementDone(const std::string& name) const;
  // Records the achievement once: saves the settings and tells the interface, only when it is new.
  void AddAchievementAndSave(const std::string& name);

  std::string language = "EN";
  int screenWidth = 1920;
  int screenHeight = 1080;
  int screenRefreshRate = 0;
  bool fullScreen = true;
  // Volumes from 0 (silent) to 1.
  float soundsVolume = 0.5f;
  float musicVolume = 0.5f;
  bool toolTips = true;
  bool noHandFont = false;
  bool mapEffects = false;
  // A desktop build always shows the range simulator.
  bool rangeSimulator = true;
  bool localAttrition = false;
  bool autoLosses = false;
  std::string email;
  std::string userName = "me";
  // The game's support address and the addresses of its pages, read from the settings file and
  // empty by default: an empty address hides its link.
  std::string supportEmail;
  std::string forumAddress;
  std::string communityAddress;
  std::string donationAddress;
  std::string surveyAddress;
  std::string mailingListAddress;
  std::string facebookAddress;
  std::string twitterAddress;
  std::string betaAddress;
  // Where feedback reports are posted; empty keeps them as files in the game folder.
  std::string feedbackUploadAddress;
  // The rules manual, a PDF document; empty hides the rulebook's manual button.
  std::string rulesManualAddress;
  // The settings-file attribute of each address above, in the order the file writes them.
  static const std::vector<std::pair<const char*, std::string UserData::*>>& Addresses();
  // The cloud services: addresses, project and keys, read from the settings file and empty by
  // default, so that online play stays off until a build's configuration sets them. The beta
  // build's project has its own three.
  std::string cloudStoreEndpoint;
  std::string cloudSignInEndpoint;
  std::string cloudTokenEndpoint;
  std::string cloudEmailEndpoint;
  std::string cloudProjectId;
  std::string cloudWebAPIKey;
  std::string cloudDatabaseURL;
  std::string betaCloudProjectId;
  std::string betaCloudWebAPIKey;
  std::string betaCloudDatabaseURL;
  std::string emailSender;
  std::string emailSenderName;
  // The settings-file attribute of each cloud setting above, in the order the file writes them.
  static const std::vector<std::pair<const char*, std::string UserData::*>>& CloudSettings();
  // The news panel's feeds, empty by default so that nothing is downloaded until a build sets
  // them: the store's news endpoint, and its apps as "id|name|picture" entries joined by ";".
  std::string newsFeedEndpoint;
  std::string newsFeedApps;
  // The settings-file attribute of each news setting above, in the order the file writes them.
  static const std::vector<std::pair<const char*, std::string UserData::*>>& FeedSettings();
  int lastGameID_1P = -1;
  std::optional<std::string> lastGameID_2P;
  // Scenario titles finished, rulebook chapters read and messages seen, in the order recorded.
  std::vector<std::string> achievements;
  // Options last chosen: scenario-scope ones under the scenario's title, game-scope ones under None.
  std::map<ScenarioTitle, std::vector<OptionType>> stickyOptions;
  std::vector<std::string> onlineGameIDs;
  std::vector<std::string> newOnlineGameIDs;
  std::shared_ptr<User> user = std::make_shared<User>();
  std::map<std::string, std::shared_ptr<Player>> playersByEmail;
  std::map<std::string, std::shared_ptr<Player>> playersByCloudID;

  // Kept for the running process only.
  std::string TokenId;
  // The sign-in service's id of the signed-in account, from its last token answer: the account's
  // users document is made under this id, which the store's rules know the account by.
  std::string AccountId;
  int navalInterception_MaxAttempts = 1;
  // The segment number of the rulebook rule being shown, 0 while none is.
  int currentRule = 0;
  // The rulebook chapter open in its window, none while the chapter list shows; never written to the file.
  std::shared_ptr<Rule> openRule;
  bool hasBeenLoaded = false;

  // Raised when the settings file cannot be written for lack of access; the game layer turns it
  // into the read/write-error notification.
  static inline std::function<void()> onReadWriteError;

  struct ForTests {
    // Writes the settings file in place of the disk (a failing disk in tests); null writes to the disk.
    using Writer = std::function<SaveFileResult(const std::string& path, const std::string& text)>;
    static void SetWriter(Writer writer);
  };

 private:
  void ParseUserData(const pugi::xml_node& element);
  bool ParseUser(const pugi::xml_node& element);
  // Whether each map of players was already found full while reading one file.
  struct PlayerCuts {
    bool byCloudID = false;
    bool byEmail = false;
  };
  bool ParsePlayer(const pugi::xml_node& element, PlayerCuts& cuts);
  void ReadOptions(const std::string& text);
  void KeepTitleOrder(ScenarioTitle title);

  // The titles of stickyOptions in the order they were first recorded, as the file writes them.
  std::vector<ScenarioTitle> stickyOrder_;
  // Whether the file being read held a value the game could not take.
  bool repaired_ = false;
};

// Reads a <User> element into `user`.
class UserXMLParser : public XMLParser {
 public:
  bool Parse(const pugi::xml_node& element) override;
  std::shared_ptr<User> user;
};

// Reads a <Player> element, or its older form without a <User> child, into `player`.
class PlayerXMLParser : public XMLParser {
 public:
  bool Parse(const pugi::xml_node& element) override;
  std::shared_ptr<Player> player;
};

// Reads the <Player> children, and those of <Players> children, of an element into `players`,
// at most MAXPLAYERS of them: the list may come from another device.
class PlayersXMLParser : public XMLParser {
 public:
  static constexpr int MAXPLAYERS = 100;
  bool Parse(const pugi::xml_node& element) override;
  std::vector<std::shared_ptr<Player>> players;
};

// The XML text of a user and of a player, as the settings file and the game header write them.
std::string UserToXML(const User& user);
std::string PlayerToXML(const Player& player);

class UD {
 public:
  static std::shared_ptr<UserData> shared();
  // A fresh settings object (tests).
  static void ResetForTests();

  // The signed-in user of this device; null when nobody is signed in.
  static std::shared_ptr<User> GetOnlineUser();
  static SaveFileResult Save() { return shared()->Save(); }
  static std::string GetLanguage() { return shared()->language; }
  static void SetLocalAttrition(bool state) { shared()->SetLocalAttrition(state); }
  static void SetAutoLosses(bool state) { shared()->SetAutoLosses(state); }
  // A new player; an online game's player is the signed-in user.
  static std::shared_ptr<Player> ThisPlayer(GameType gameType);
  static bool LastGameWas2P() { return shared()->LastGameWas2P(); }
  static void SetLastGameSolo(int slot) { shared()->SetLastGameSolo(slot); }
  static void SetLastGame2P(const std::string& id) { shared()->SetLastGame2P(id); }
  // The option types the user last chose for a scenario title; empty when none.
  static std::vector<OptionType> GetOptionsPreferences(ScenarioTitle scenarioTitle);
  static void RecordOptionsPreferences(const Scenario& scenario);
  static void RecordOptionsPreferences(ScenarioTitle title, const std::vector<OptionType>& optionNames);
  static void AddPlayer(std::shared_ptr<Player> player);
  static void UpdatePlayer(std::shared_ptr<Player> player);
  static bool AchievementDone(const std::string& name);
  static void AddAchievementAndSave(const std::string& name);
  static bool LimitOfOnlineGamesReached() { return shared()->LimitOfOnlineGamesReached(); }
  static void CreateOnlineGame(const std::string& id) { shared()->CreateOnlineGame(id); }
  static void PlayOnlineGame(const std::string& id) { shared()->PlayOnlineGame(id); }
  static void LeaveOnlineGame(const std::string& id) { shared()->LeaveOnlineGame(id); }
  static void ResetNewOnlineGames() { shared()->newOnlineGameIDs.clear(); }
  static void ResetOnlineGames() { shared()->onlineGameIDs.clear(); }
};
