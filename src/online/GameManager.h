// The requests behind GM on the cloud games, the statistics and the turn e-mails, and the cloud
// service that online play installs by default once the settings name the services.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/CloudServices.h"

// The single requests on the collections "games" and "stats", without the token refresh before them.
class GameManager {
 public:
  // What a query answer may list before it is taken as damaged.
  static constexpr std::size_t MaximumGamesPerAnswer = 1000;

  static std::string CloudCollectionName() { return "/games"; }
  static std::string CloudDataBaseURL();
  static std::string StatisticsCollectionName() { return "/stats"; }
  static std::string StatisticsCloudDataBaseURL();
  static std::string StatiticsDocumentName() { return "main"; }
  // Now minus one day, in Unix seconds: a statistics document older than this is recomputed.
  static std::int64_t OutdatedThreshold();
  static int OutdatedThresholdDays_Games() { return 30; }
  static int OutdatedThresholdDays_Cache() { return 1; }

  // The code of a failed request; an answer of 401 signs the user out first.
  static GameManagerReturnType ErrorTypeFromException(const std::optional<RequestFailure>& error);
  // The code of a failed write made only while the document was unchanged: GAME_STARTED when it
  // had changed since it was read, else as any failure.
  static GameManagerReturnType ErrorTypeOfConditionalWrite(const std::optional<RequestFailure>& error);
  // The first member name, in declaration order, found in the message; ERROR when none is.
  static GameManagerReturnType ParseReturnType(const std::string& message);
  static std::string ErrorMessage(GameManagerReturnType type);

  // The readers of the store's answers, which another device or a hostile server may have written.
  // A game from a document answer; null, with one log line, when the answer is no JSON document,
  // nests deeper than nesting::MaximumDepth or holds a document that may not be opened. The game
  // carries the document id as its header's gameName.
  static std::shared_ptr<OnlineGame> GameOfAnswer(const std::string& answer, const std::string& what);
  // The games of a query answer in its order, those that may not be opened left out; none when
  // the answer is no list of at most MaximumGamesPerAnswer elements.
  static std::optional<std::vector<std::shared_ptr<OnlineGame>>> GamesOfAnswer(const std::string& answer,
                                                                               const std::string& what);
  // The statistics cache of an answer for stats/main; all counts 0 when it holds no fields.
  static std::shared_ptr<OnlineGameStatisticsCache> StatisticsCacheOfAnswer(const std::string& answer);

  // The structured queries, as sent.
  static std::string NewGamesQuery();
  static std::string MyGamesQuery(const std::string& userCloudID);
  // The user's games updated in the last OutdatedThresholdDays_Games() days and not finished.
  static std::string StatisticsQuery(std::int64_t now, const std::string& userCloudID);

  // Creates the document; the answer's game carries the new id as its header's gameName.
  static void CreateCloudGame(std::shared_ptr<GameHeader> header, GetCloudGameCallback callback);
  static void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback);
  static void SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void SaveCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback);
  static void DeleteCloudGame(const std::string& gameID, CloudGameCallback callback);

  // The games waiting for an opponent, newest first; rebuilds the user's list of created games.
  static void GetNewCloudGames(GetCloudGamesCallback callback);
  // The user's running, then finished games, newest first, the excluded one and archived ones
  // left out; rebuilds the user's list of online games and the my-turn list.
  static void GetMyCloudGames(const std::string& userCloudID, const std::string& excludedCloudID,
                              GetCloudGamesCallback callback);

  static void ReadStatisticsCache(GetStatisticsCacheCallback callback);
  static void GetStatistics(GetStatisticsCallback callback);
  static void SaveStatisticsCache(std::shared_ptr<OnlineGameStatisticsCache> cache, CloudGameCallback callback);

  static const std::vector<std::shared_ptr<OnlineGame>>& MyTurnGames() { return GM::myTurnGames; }
  static void SetMyTurnGames(std::vector<std::shared_ptr<OnlineGame>> games) { GM::myTurnGames = std::move(games); }
  static void AddMyTurnGame(std::shared_ptr<OnlineGame> game);
  static void RemoveMyTurnGame(const std::shared_ptr<OnlineGame>& game);
  static void ClearMyTurnGames() { GM::myTurnGames.clear(); }
};

// The turn, invitation, surrender and reminder e-mails through the transactional e-mail service.
class MessagingManager {
 public:
  static constexpr int EMAIL_DELAY_MINUTES = 30;
  static constexpr const char* ReminderText = "Gentleman reminder, your turn to play";

  // The send request's body, scheduled EMAIL_DELAY_MINUTES after now.
  static std::string SendPayLoad(const SimpleEmail& email, std::chrono::system_clock::time_point now);
  // A UTC time as "2026-12-27T22:30:00.000Z".
  static std::string ScheduledAt(std::chrono::system_clock::time_point time);
  // Schedules one e-mail; a reminder inside the reminder interval of the same game is refused.
  static void SendSimpleEmail_ByAPI(const SimpleEmail& email, SendEmailCallback callback);
  // "Pellmoor", " (BETA)" in the beta build, " - ", the scenario, " - " and the signed-in user's name.
  static std::string Subject(const GameHeader& header);
  // Sends the game e-mail of that game to the opponent and stores its id in that game's document.
  static void SendGameDataToOpponent_Online(std::shared_ptr<GameHeader> header, const std::string& recipient,
                                            const std::string& message);
  // Cancels a scheduled e-mail; nobody is called back.
  static void CancelMessage(const std::string& messageId);
  static MessageManagerReturnType ErrorTypeFromException(const std::optional<RequestFailure>& error);
  static std::string ErrorMessage(MessageManagerReturnType type);
  // The saved-games window offers one reminder per game in this many seconds.
  static std::int64_t ReminderIntervalSeconds();
  // Forgets the reminders sent in this run (tests).
  static void ResetForTests();
};

// The cloud services of the settings: every operation on one game first refreshes the sign-in token.
class CloudGameServices : public ICloudServices {
 public:
  void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) override;
  void SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  // Nothing, and no answer, unless the player on this device is to play and an e-mail is pending.
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void SendTurnNotice(const std::string& email, const std::string& message) override;
  void GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                       CloudGameCallback callback) override;
  void CreateCloudGame(std::shared_ptr<GameHeader> header, CloudGameCallback callback) override;
  void ListNewCloudGames(GetCloudGamesCallback callback) override;
  void ListMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                        GetCloudGamesCallback callback) override;
  void DeleteCloudGame(const std::string& gameName, CloudGameCallback callback) override;
  void SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void DuplicateCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void SendSimpleEmail(const SimpleEmail& email, std::function<void(MessageManagerReturnType)> callback) override;
  void SaveCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override;
  void GetStatistics(GetStatisticsCacheCallback callback) override;
};
