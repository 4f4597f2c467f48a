// The cloud games, the turn e-mails and the sign-in state that online play reaches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Enum.h"

class GameHeader;
class InAppMessage;

enum class GameManagerReturnType {
  OK = 0,
  GAME_NOTFOUND = 1,
  GAME_STARTED = 2,
  NOTLOGGUEDIN = 3,
  UNAUTHENTICATED = 4,
  OPERATION_NOT_ALLOWED = 5,
  TOO_MANY_ATTEMPTS_TRY_LATER = 6,
  INVALID_ID_TOKEN = 7,
  CREDENTIAL_TOO_OLD_LOGIN_AGAIN = 8,
  TOKEN_EXPIRED = 9,
  USER_NOTRECORDED = 10,
  FORBIDDEN = 11,
  EXPIRED_CACHE = 12,
  CACHE_NOTFOUND = 13,
  ERROR = 14
};
PELLMOOR_ENUM_NAMES(GameManagerReturnType, OK, GAME_NOTFOUND, GAME_STARTED, NOTLOGGUEDIN, UNAUTHENTICATED,
                    OPERATION_NOT_ALLOWED, TOO_MANY_ATTEMPTS_TRY_LATER, INVALID_ID_TOKEN,
                    CREDENTIAL_TOO_OLD_LOGIN_AGAIN, TOKEN_EXPIRED, USER_NOTRECORDED, FORBIDDEN, EXPIRED_CACHE,
                    CACHE_NOTFOUND, ERROR);

// A cloud game: its header, the saved-game document and the players' temporary messages.
struct OnlineGame {
  std::shared_ptr<GameHeader> header;
  std::string data;
  std::string tempMessages;
  std::string emailMessageId;
};

using GetCloudGameCallback = std::function<void(GameManagerReturnType, std::shared_ptr<OnlineGame>)>;
using CloudGameCallback = std::function<void(GameManagerReturnType)>;

// The service behind online play. Completions arrive later, on the main thread.
class ICloudServices {
 public:
  virtual ~ICloudServices() = default;
  virtual void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) = 0;
  virtual void SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) = 0;
  // Writes the game document's temporary-message field alone, so that it never overwrites a save
  // of the whole game made meanwhile by the player to play. A service that cannot write one field
  // answers ERROR rather than write the whole document.
  virtual void SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
    (void)game;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  virtual void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) = 0;
  // Schedules the your-turn notice to that address.
  virtual void SendTurnNotice(const std::string& email, const std::string& message) = 0;
  // Re-reads the user's online games, the excluded one left out, and the list of those where it
  // is the user's turn.
  virtual void GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                               CloudGameCallback callback) = 0;
  // Creates the document of a new online game.
  virtual void CreateCloudGame(std::shared_ptr<GameHeader> header, CloudGameCallback callback) {
    (void)header;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // Exchanges the refresh token for new tokens; the answer carries the new id token on OK.
  virtual void RefreshAuthenticationToken(const std::string& refreshToken,
                                          std::function<void(GameManagerReturnType, std::string idToken)> callback) {
    (void)refreshToken;
    if (callback) callback(GameManagerReturnType::ERROR, "");
  }
  // The published versions, and those too old for online play among them.
  virtual void GetAllVersions(std::function<void(GameManagerReturnType, std::vector<std::string> obsolete)> callback) {
    if (callback) callback(GameManagerReturnType::ERROR, {});
  }
  // The newest in-app message meant for this application; none when there is no such message.
  virtual void GetInAppMessage(std::function<void(GameManagerReturnType, std::shared_ptr<InAppMessage>)> callback) {
    if (callback) callback(GameManagerReturnType::ERROR, nullptr);
  }
};

// The cloud games. Without an installed service every request answers ERROR.
class GM {
 public:
  static void Install(std::shared_ptr<ICloudServices> services);
  static std::shared_ptr<ICloudServices> Services();

  static void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback);
  static void SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  // Posts the game's temporary messages (its `tempMessages`) and nothing else of the document.
  static void SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                              CloudGameCallback callback);
  // The signed-in user's games, leaving out the one just handed over (whose document the cloud
  // may not have written yet); a failure is only logged.
  static void RefreshMyOnlineGames(const std::string& excludedGameID);
  static void CreateCloudGame(std::shared_ptr<GameHeader> header, CloudGameCallback callback);
  // The online games in which it is the signed-in user's turn, as the online checks last found them.
  static inline std::vector<std::shared_ptr<OnlineGame>> myTurnGames;
};

// The turn e-mails.
class MM {
 public:
  // Nothing without an address, without a current game header or outside an online game.
  static void SendGameDataToOpponentByEmail(const std::optional<std::string>& email, const std::string& message);
};

// The sign-in of this device.
class UM {
 public:
  // The user's sign-in token is not empty.
  static bool IsLogguedIn();
  // A refresh token is stored: the account signed in on this device before.
  static bool DidLogguedBefore();
  // Exchanges the stored refresh token for a new sign-in token, then calls back; a failure is
  // only logged and leaves the sign-in as it was.
  static void RefreshAuthenticationToken(std::function<void(GameManagerReturnType)> callback, bool refreshProfile);
  // Forgets both tokens and tells the interface.
  static void LogOut();
};

class VersionManager {
 public:
  // The running application's version text.
  static std::string AppVersion();
  // Whether saves written by that version can no longer be read: the version list marks a version
  // obsolete whose major version (its first two numbers) is the same or higher. False for no text.
  static bool IsGameDataObsolete(const std::string& version);
  // The versions the fetched version list marks obsolete.
  static void SetObsoleteVersions(std::vector<std::string> versions);
  // Reads the list of published versions, once per run.
  static void GetAllVersions();
  // Once per run: announces the newest in-app message, when there is one.
  static void CheckForInAppMessage();
  // Whether the version list says this application is too old for online play.
  static bool IsAppVersionObsolete() { return IsGameDataObsolete(AppVersion()); }
  // A build whose product name contains "BETA".
  static bool IsBetaVersion();
  static std::string ProductName();
  // "v " and the application's version, with " beta" for a beta build.
  static std::string DisplayedVersionString();
  // Forgets that the once-per-run reads were made (tests).
  static void ResetForTests();
};
