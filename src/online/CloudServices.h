// The cloud games, the turn e-mails and the sign-in state that online play reaches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "online/HttpClient.h"
#include "online/OnlineGame.h"
#include "online/OnlineGameStatistics.h"
#include "online/Versions.h"
#include "state/Player.h"

class GameHeader;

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

enum class MessageManagerReturnType { OK = 0, MESSAGE_CANCELLED = 1, MESSAGE_NOTFOUND = 2, ERROR = 3 };
PELLMOOR_ENUM_NAMES(MessageManagerReturnType, OK, MESSAGE_CANCELLED, MESSAGE_NOTFOUND, ERROR);

// The member names are also the error names the account services write in their messages.
enum class UserManagerReturnType {
  OK = 0,
  UNAUTHENTICATED = 1,
  WEAK_PASSWORD = 2,
  INVALID_PASSWORD = 3,
  EMAIL_EXISTS = 4,
  EMAIL_NOT_FOUND = 5,
  MISSING_EMAIL = 6,
  INVALID_EMAIL = 7,
  USER_DISABLED = 8,
  USER_NOTFOUND = 9,
  USER_NOTRECORDED = 10,
  USERSEARCH_EMPTY = 11,
  USERNAME_INVALID = 12,
  USERNAME_EXISTS = 13,
  EXPIRED_OOB_CODE = 14,
  INVALID_OOB_CODE = 15,
  OPERATION_NOT_ALLOWED = 16,
  TOO_MANY_ATTEMPTS_TRY_LATER = 17,
  INVALID_ID_TOKEN = 18,
  CREDENTIAL_TOO_OLD_LOGIN_AGAIN = 19,
  TOKEN_EXPIRED = 20,
  FORBIDDEN = 21,
  BADREQUEST = 22,
  ERROR = 23
};
PELLMOOR_ENUM_NAMES(UserManagerReturnType, OK, UNAUTHENTICATED, WEAK_PASSWORD, INVALID_PASSWORD, EMAIL_EXISTS,
                    EMAIL_NOT_FOUND, MISSING_EMAIL, INVALID_EMAIL, USER_DISABLED, USER_NOTFOUND, USER_NOTRECORDED,
                    USERSEARCH_EMPTY, USERNAME_INVALID, USERNAME_EXISTS, EXPIRED_OOB_CODE, INVALID_OOB_CODE,
                    OPERATION_NOT_ALLOWED, TOO_MANY_ATTEMPTS_TRY_LATER, INVALID_ID_TOKEN,
                    CREDENTIAL_TOO_OLD_LOGIN_AGAIN, TOKEN_EXPIRED, FORBIDDEN, BADREQUEST, ERROR);

using PostUserCallback = std::function<void(UserManagerReturnType)>;
using GetUserCallback = std::function<void(std::shared_ptr<User>, UserManagerReturnType)>;
using GetUsersCallback = std::function<void(std::vector<std::shared_ptr<User>>, UserManagerReturnType)>;

using GetCloudGameCallback = std::function<void(GameManagerReturnType, std::shared_ptr<OnlineGame>)>;
using GetCloudGamesCallback = std::function<void(GameManagerReturnType, std::vector<std::shared_ptr<OnlineGame>>)>;

// A plain e-mail: sender, receiver, subject and body.
struct SimpleEmail {
  std::string senderAddress;
  std::string senderName;
  std::string receiverAddress;
  std::string subject;
  std::string body;
};
using CloudGameCallback = std::function<void(GameManagerReturnType)>;
using GetStatisticsCacheCallback =
    std::function<void(GameManagerReturnType, std::shared_ptr<OnlineGameStatisticsCache>)>;
using GetStatisticsCallback = std::function<void(GameManagerReturnType, std::shared_ptr<OnlineGameStatistics>)>;
// The message id (none on failure) comes before the code.
using SendEmailCallback = std::function<void(std::optional<std::string> messageId, MessageManagerReturnType)>;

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

  // --- The saved-games window's requests. A service that does not offer one answers ERROR.
  // Every cloud game of status New, newest update first.
  virtual void ListNewCloudGames(GetCloudGamesCallback callback) {
    if (callback) callback(GameManagerReturnType::ERROR, {});
  }
  // The games the user plays whose status is not New, by status name descending, then newest update first.
  virtual void ListMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                                GetCloudGamesCallback callback) {
    (void)userCloudID;
    (void)excludedGameID;
    if (callback) callback(GameManagerReturnType::ERROR, {});
  }
  virtual void DeleteCloudGame(const std::string& gameName, CloudGameCallback callback) {
    (void)gameName;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // Writes the document's players alone.
  virtual void SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
    (void)game;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // Sets the document's lastReminder to the current time.
  virtual void SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
    (void)game;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // Stores a copy as a new cloud game, which the service names.
  virtual void DuplicateCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
    (void)game;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // A plain e-mail through the transactional e-mail service.
  virtual void SendSimpleEmail(const SimpleEmail& email, std::function<void(MessageManagerReturnType)> callback) {
    (void)email;
    if (callback) callback(MessageManagerReturnType::ERROR);
  }
  // Writes the document's pending e-mail id alone.
  virtual void SaveCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
    (void)game;
    if (callback) callback(GameManagerReturnType::ERROR);
  }
  // The online figures, at most a day old; a failure answers its code and no figures.
  virtual void GetStatistics(GetStatisticsCacheCallback callback) {
    if (callback) callback(GameManagerReturnType::ERROR, nullptr);
  }
};

// The cloud games. Without an installed service the cloud services of the settings answer, and while
// those are empty every request answers ERROR.
class GM {
 public:
  // Null goes back to the cloud services of the settings (none while they are empty).
  static void Install(std::shared_ptr<ICloudServices> services);
  static std::shared_ptr<ICloudServices> Services();
  // Online play can be offered: the cloud settings are set, or a service is installed.
  static bool IsConfigured();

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
  // Told after every successful read of the user's games; the game channel hangs its announcement here.
  static inline std::function<void()> onMyOnlineGamesUpdated;
  // Stores the id of the latest turn e-mail in the document of the current game.
  static void SaveCloudGameEmailMessageId(const std::string& messageId, CloudGameCallback callback);
  static void GetStatistics(GetStatisticsCacheCallback callback);

  // --- The saved-games window's requests: each first refreshes the sign-in token, then asks the
  // service; without one it answers ERROR.
  static void GetNewCloudGames(GetCloudGamesCallback callback);
  static void GetMyCloudGames(const std::string& userCloudID, GetCloudGamesCallback callback);
  // Takes the second seat of a game still New: the signed-in user becomes its second player, the
  // sides are settled when the creator left them open and the document's players are written,
  // only if nobody wrote it since it was read; the answer carries the joined game for the
  // interface to load. A
  // game no longer New, a seat held by another user or a lost race answers GAME_STARTED; a game
  // without a second seat ERROR.
  static void JoinCloudGame(std::shared_ptr<GameHeader> header, GetCloudGameCallback callback);
  static void DeleteCloudGame(const std::string& gameName, CloudGameCallback callback);
  static void SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void DuplicateCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  // The localised text of "CloudError_" and the code's name.
  static std::string ErrorMessage(GameManagerReturnType code);
};

// The turn e-mails.
class MM {
 public:
  // Nothing without an address, without a current game header or outside an online game.
  static void SendGameDataToOpponentByEmail(const std::optional<std::string>& email, const std::string& message);
  // Sends a plain e-mail; the completion hears the service's answer (ERROR without a service).
  static void SendSimpleEmail(const SimpleEmail& email, std::function<void(MessageManagerReturnType)> completion);
};

// The accounts of online play and the sign-in of this device. Every operation calls back exactly
// once, on the main thread; while the cloud settings are empty each answers at once and sends nothing.
class UM {
 public:
  // The user's sign-in token is not empty.
  static bool IsLogguedIn();
  // A refresh token is stored: the account signed in on this device before.
  static bool DidLogguedBefore();
  // Creates the account, numbers the nickname among the users of the same one and records the
  // users document; the answer is the signed-in user.
  static void SignUpByEmail(const std::string& email, const std::string& password, std::shared_ptr<User> user,
                            GetUserCallback callback);
  // Signs in, then makes sure the user has its users document and keeps it as the signed-in user.
  static void LoginByEmail(const std::string& email, const std::string& password, PostUserCallback callback);
  // Forgets both tokens and tells the interface.
  static void LogOut();
  // New tokens from the refresh token; with refreshProfile (or without a known cloud id) the
  // signed-in user is read again from its users document. One refresh runs at a time: callers
  // arriving meanwhile hear its answer.
  static void RefreshAuthenticationToken(PostUserCallback callback, bool refreshProfile);
  // The same for the cloud-game operations, which go on whatever the refresh answered.
  static void RefreshAuthenticationToken(std::function<void(GameManagerReturnType)> callback, bool refreshProfile);
  static void SendPasswordReset(const std::string& email, PostUserCallback callback);
  static void ChangePassword(const std::string& password, PostUserCallback callback);
  static void ChangeEmail(const std::string& email, PostUserCallback callback);
  static void GetCloudUser(const std::string& cloudID, GetUserCallback callback);
  static void GetCloudUserByEmail(const std::string& email, GetUserCallback callback);
  // Users whose nickname is exactly the text.
  static void GetCloudUsersByName(const std::string& name, GetUsersCallback callback);
  // Users whose nickname starts with the text.
  static void SearchCloudUsersByName(const std::string& searchString, GetUsersCallback callback);
  static void UpdateCloudUser(std::shared_ptr<User> user, PostUserCallback callback);
  // Creates the users document of the user's e-mail unless one exists (EMAIL_EXISTS).
  static void PostNewOrGetCloudUser(std::shared_ptr<User> user, GetUserCallback callback);
  static std::string ErrorMessage(UserManagerReturnType type);
  // Forgets a refresh in flight and its waiting callers (tests).
  static void ResetForTests();
};

// The single requests behind UM, without the token refresh before them.
class UserManager {
 public:
  // What an answer may list before it is taken as damaged.
  static constexpr std::size_t MaximumUsersPerAnswer = 1000;

  static std::string CloudCollectionName() { return "/users"; }
  static std::string CloudDataBaseURL();
  // The readers of the store's answers: a users document with its id (null when the answer is no
  // document), and the documents of a query answer in its order (none when the answer is damaged).
  static std::shared_ptr<User> UserOfAnswer(const std::string& answer);
  static std::optional<std::vector<std::shared_ptr<User>>> UsersOfAnswer(const std::string& answer, bool firstOnly);
  static void GetCloudUsersByName(const std::string& name, bool exactMatch, GetUsersCallback callback);
  static void GetCloudUserByEmail(const std::string& email, GetUserCallback callback);
  static void GetCloudUser(const std::string& cloudID, GetUserCallback callback);
  static void PostNewCloudUser(std::shared_ptr<User> user, GetUserCallback callback);
  static void UpdateCloudUser(std::shared_ptr<User> user, PostUserCallback callback);
  // The code of a failed request; an answer of 401 signs the user out first.
  static UserManagerReturnType ErrorTypeFromException(const std::optional<RequestFailure>& error);
  // The first member name, in declaration order, found in the message; ERROR when none is.
  static UserManagerReturnType ParseReturnType(const std::string& message);
  static std::string ErrorMessage(UserManagerReturnType type);
};

// The application's version, the published version table and the in-app messages.
class VersionManager {
 public:
  // The running application's version text.
  static std::string AppVersion();
  // A build whose product name contains "BETA".
  static bool IsBetaVersion();
  static std::string ProductName();
  // The app version, with "-BETA" in a beta build when useSuffix.
  static std::string AppVersionVariant(bool useSuffix);
  // "v " and AppVersionVariant(true).
  static std::string DisplayedVersionString();
  // Piece n (from 0) of a dotted version as an integer; a missing or non-numeric piece is 0.
  static int VersionPartialNumber(const std::string& version, int n);
  // Pieces 0 and 1 as plain integers joined by ".": 1.04.2 gives 1.4.
  static std::string MajorVersion(const std::string& version);
  // Piece 0 as text.
  static std::string RevolutionVersion(const std::string& version);
  static std::string AppRevolutionVersion() { return RevolutionVersion(AppVersion()); }
  // 1, -1 or 0 as vA is later than, earlier than or equal to vB over pieces 0 to depth-1; 0 for
  // a depth outside 1 to 4.
  static int CompareVersions(const std::string& vA, const std::string& vB, int depth);

  // Reads the version table, unless it already holds an entry.
  static void GetAllVersions();
  // The version table says this application is too old for online play.
  static bool IsAppVersionObsolete();
  // The app version is earlier than the minimum over the first depth pieces.
  static bool IsAppVersionObsolete(const std::optional<std::string>& minimumVersion, int depth);
  // Saves written by that version are obsolete: an entry marked obsolete has the same or a
  // later major version. False for an empty text or one that does not start with a number.
  static bool IsGameDataObsolete(const std::string& dataVersion);
  // Once per run that succeeds: reads the message table and announces the message to show.
  static void CheckForInAppMessage();
  // The relevant message with the latest version; the first one when none is later than another.
  static std::shared_ptr<InAppMessage> MostRecentInAppMessage(
      const std::vector<std::shared_ptr<InAppMessage>>& messages);

  // The version table, by key, in table order.
  static const std::vector<Version>& AllVersions();
  static void SetAllVersions(std::vector<Version> versions);
  // A table marking obsolete the major versions of these versions (tests).
  static void SetObsoleteVersions(std::vector<std::string> versions);
  static bool InAppMessagesChecked();
  // Stands in for the application's version; empty gives the real one back (tests).
  static void SetAppVersionForTests(std::string version);
  // Forgets the tables and that the once-per-run reads were made (tests).
  static void ResetForTests();
};
