// The requests on the cloud games: create, read, the full save and the side-field updates, delete,
// the two lists and the my-turn list they rebuild.
#include "online/GameManager.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/NestingDepth.h"
#include "online/CloudUtil.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace {

using Json = nlohmann::json;
using Method = CloudUtil::HttpRequestType;

// Whole seconds since 1970, the unit in which the day lengths of 86400 below are subtracted.
std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Opens the query string, so whatever is added after it must start with "&", as PatchGame does
// with its mask.
std::string WithKey(const std::string& address) { return address + "?key=" + CloudUtil::ProjectWebAPIKey(); }

// The id goes into the path unescaped; the callers check it with IsDocumentId first.
std::string GameURL(const std::string& gameID) { return GameManager::CloudDataBaseURL() + "/" + gameID; }

// Writes two entries: the line naming the operation, then the cause. Pass no failure when the
// request itself succeeded but its answer made no sense.
void LogFailure(const std::string& line, const std::optional<RequestFailure>& failure) {
  CloudUtil::Log(line);
  // The text is cut to 300 bytes so that a long error page doesn't fill the log.
  CloudUtil::LogException(failure ? "request failed: HTTP " + std::to_string(failure->status) + " " +
                                        failure->text.substr(0, 300)
                                  : std::string("the answer could not be read"));
}

// A settings write failing inside a completion is logged; the list is answered all the same.
void SaveSettings() {
  try {
    UD::Save();
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
  }
}

// Each request starts with this check, so without settings nothing is sent and the caller gets
// ERROR at once, within its own call.
bool Configured(const std::string& what) {
  if (CloudUtil::IsConfigured()) return true;
  LogUtil::LogMessage(what + " failed: online play is not configured");
  return false;
}

// A document answer parsed, unless it is too large to be a game or no JSON object.
std::optional<Json> ParsedAnswer(const std::string& answer, const std::string& what) {
  // Measured before parsing, so an oversized answer costs no parsing work.
  if (answer.size() > OnlineGame::MaximumDocumentBytes) {
    CloudUtil::Log(what + ": the answer is over " + std::to_string(OnlineGame::MaximumDocumentBytes) + " bytes");
    return std::nullopt;
  }
  Json json = nesting::ParseJson(answer, what);
  // Only a text that can't be parsed is refused here. An array or a bare value gets through and is
  // turned away by GameOfDocument, which insists on an object.
  if (json.is_discarded()) {
    CloudUtil::Log(what + ": the answer is no JSON");
    return std::nullopt;
  }
  return json;
}

// The game of one document ("name", "fields", "updateTime"), or null with a log line when the
// document may not be opened.
std::shared_ptr<OnlineGame> GameOfDocument(const Json& document, const std::string& what) {
  if (!document.is_object() || !document.contains(CloudUtil::StoreResponseJSON_Fields)) {
    CloudUtil::Log(what + ": the answer has no fields");
    return nullptr;
  }
  auto id = CloudUtil::GetDocumentID(document);
  // The id comes from the answer but later goes into the addresses of saves and deletes, so it has
  // to pass the same check as an id given by a caller.
  if (!id || !OnlineGame::IsDocumentId(*id)) {
    CloudUtil::Log(what + ": the document has no usable id");
    return nullptr;
  }
  // On a const object, operator[] with a missing member is undefined, so this relies on the
  // contains check above.
  const Json& fields = document[CloudUtil::StoreResponseJSON_Fields];
  // Asked before FromJSON, so that a refused document is never turned into a game. An empty text
  // means there is no objection.
  if (std::string refusal = OnlineGame::Refusal(fields); !refusal.empty()) {
    CloudUtil::Log(what + ": document " + *id + " refused, " + refusal);
    return nullptr;
  }
  auto game = OnlineGame::FromJSON(fields);
  // From here on gameName holds the document's id: PatchGame builds its address from it, and the
  // lists compare games by it.
  game->header->gameName = *id;
  // Kept for PatchGame, which can make a save depend on it. Without this member the time stays as
  // FromJSON left it.
  if (auto time = document.find("updateTime"); time != document.end() && time->is_string())
    game->updateTime = time->get<std::string>();
  return game;
}

// With allDescendants false, only the collection directly below the documents root is searched,
// not others of the same name deeper down.
Json Collection(const char* name) { return Json::array({Json{{"collectionId", name}, {"allDescendants", false}}}); }

// The value must already be in the store's typed form: "status", "EQUAL" and {"stringValue":"New"}
// compare the status with the text New.
Json FieldFilter(const std::string& field, const std::string& op, Json value) {
  return Json{{"fieldFilter", {{"field", {{"fieldPath", field}}}, {"op", op}, {"value", std::move(value)}}}};
}

// Always descending, so ordering by lastUpdated puts the newest first.
Json Order(const std::string& field) { return Json{{"field", {{"fieldPath", field}}}, {"direction", "DESCENDING"}}; }

// The fields a list entry is made of: never the e-mail id or the messages, which are the player
// to move's; a game waiting for its opponent holds no game yet, so its list asks for none.
Json ListSelection(bool withGame) {
  Json fields = Json::array();
  for (const char* name : {"scenarioTitle", "activeSide", "status", "lastUpdated", "lastReminder", "options",
                           "optionsAtRandom", "players", "victoriusSide", "victoryLevel"})
    fields.push_back(Json{{"fieldPath", name}});
  if (withGame)
    for (const char* name : {"zdata", "data"}) fields.push_back(Json{{"fieldPath", name}});
  fields.push_back(Json{{"fieldPath", GameHeader::NavalInterceptionField}});
  return Json{{"fields", fields}};
}

// Compact output. The replace handler puts a substitute character in place of invalid UTF-8; the
// default handler would throw, and a single bad byte in a name could then stop a request.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Common path of the five saves. The mask names the fields to be written, so the body needs to
// hold only those and the rest of the document stays as stored. The callback may be empty.
void PatchGame(const std::shared_ptr<OnlineGame>& game, const std::string& mask, const std::string& body,
               const std::string& label, const std::string& success, const std::string& failureLine,
               CloudGameCallback callback) {
  // Holds the callback by reference, so it serves only the early exits below. The completion runs
  // after this function may have returned and therefore captures a copy.
  auto answer = [&callback](GameManagerReturnType code) {
    if (callback) callback(code);
  };
  if (!Configured(label)) return answer(GameManagerReturnType::ERROR);
  if (!game || !game->header || !OnlineGame::IsDocumentId(game->header->gameName)) {
    CloudUtil::Log(failureLine + ": the game has no document id");
    return answer(GameManagerReturnType::ERROR);
  }
  std::string url = WithKey(GameURL(game->header->gameName)) + "&" + mask;
  // The condition needs both the caller's wish and a time from an earlier read; with either
  // missing, the save overwrites whatever is there.
  bool conditional = game->onlyIfUnchanged && !game->updateTime.empty();
  // The time contains colons, which are escaped: "10:00:00Z" is sent as "10%3A00%3A00Z". The store
  // then writes only if the document still has this update time.
  if (conditional) url += "&currentDocument.updateTime=" + CloudUtil::URLEscaped(game->updateTime);
  CloudUtil::Trace(label + " req=" + url);
  // Only the first 2000 bytes are traced, since a full save carries the whole game.
  CloudUtil::Trace(label + " payLoad=" + body.substr(0, 2000));
  // Copied so that the log line in the completion depends neither on the game object nor on a
  // later change of its header.
  std::string name = game->header->gameName;
  CloudUtil::Send(
      Method::PATCH, url, CloudUtil::StoreAuthHeader(), body,
      [callback, success, failureLine, name, conditional](std::optional<RequestFailure> failure, const std::string&) {
        if (failure) {
          LogFailure(failureLine + name, failure);
          // Only a conditional save can fail because someone else wrote first, so only then is
          // that meaning looked for in the error.
          GameManagerReturnType code = conditional ? GameManager::ErrorTypeOfConditionalWrite(failure)
                                                   : GameManager::ErrorTypeFromException(failure);
          if (callback) callback(code);
          return;
        }
        CloudUtil::Log(success);
        if (callback) callback(GameManagerReturnType::OK);
      });
}

}  // namespace

// Null covers each way of failing: too large, no JSON, no fields, a bad id or a refused document.
// The reason is in the log, not in the result.
std::shared_ptr<OnlineGame> GameManager::GameOfAnswer(const std::string& answer, const std::string& what) {
  auto json = ParsedAnswer(answer, what);
  return json ? GameOfDocument(*json, what) : nullptr;
}

// No value means the answer was unreadable, an empty list that nothing matched; callers report the
// first as ERROR and the second as OK.
std::optional<std::vector<std::shared_ptr<OnlineGame>>> GameManager::GamesOfAnswer(const std::string& answer,
                                                                                   const std::string& what) {
  Json json = nesting::ParseJson(answer, what);
  // A text that failed to parse is no array either, so this one test covers both cases. The limit
  // applies to the elements received, before any is opened.
  if (!json.is_array() || json.size() > MaximumGamesPerAnswer) {
    CloudUtil::Log(what + ": the answer is no list of at most " + std::to_string(MaximumGamesPerAnswer) + " documents");
    return std::nullopt;
  }
  std::vector<std::shared_ptr<OnlineGame>> games;
  for (const Json& element : json) {
    // The store answers one element with only a read time when nothing matches.
    if (!element.is_object() || !element.contains(CloudUtil::StoreResponseJSON_Document)) continue;
    // A document that can't be opened is left out and logged, and the others are still returned.
    if (auto game = GameOfDocument(element[CloudUtil::StoreResponseJSON_Document], what)) games.push_back(game);
  }
  return games;
}

// When the answer has no fields, FromJSON receives a null value. ReadStatisticsCache reads the
// timestamp of the result without a null check, so FromJSON must return an object in that case
// too.
std::shared_ptr<OnlineGameStatisticsCache> GameManager::StatisticsCacheOfAnswer(const std::string& answer) {
  Json json = nesting::ParseJson(answer, "Error when reading stats:");
  return OnlineGameStatisticsCache::FromJSON(json.is_object() && json.contains(CloudUtil::StoreResponseJSON_Fields)
                                                 ? json[CloudUtil::StoreResponseJSON_Fields]
                                                 : Json());
}

// Nothing is put between the two parts, so the collection name has to bring its own leading slash.
std::string GameManager::CloudDataBaseURL() { return CloudUtil::StoreDatabaseURL() + CloudCollectionName(); }

std::string GameManager::StatisticsCloudDataBaseURL() {
  return CloudUtil::StoreDatabaseURL() + StatisticsCollectionName();
}

// One day back. A cache stamped 90000 seconds ago is older than this and expired; one stamped 3600
// seconds ago is current.
std::int64_t GameManager::OutdatedThreshold() { return Now() - 86400; }

// For saves sent with an update time. 401 and 403 keep their usual meaning, and the logout on 401
// still happens, because both go on to ErrorTypeFromException.
GameManagerReturnType GameManager::ErrorTypeOfConditionalWrite(const std::optional<RequestFailure>& error) {
  // The seat was taken by another player since the document was read.
  if (error && error->status != 401 && error->status != 403 &&
      CloudUtil::ErrorMessageOf(error->text).find("FAILED_PRECONDITION") != std::string::npos)
    return GameManagerReturnType::GAME_STARTED;
  return ErrorTypeFromException(error);
}

// Turns a failure into the code the caller shows. The status decides first; the service's message
// is read only when it is neither 401 nor 403.
GameManagerReturnType GameManager::ErrorTypeFromException(const std::optional<RequestFailure>& error) {
  if (!error) return GameManagerReturnType::ERROR;
  if (error->status == 403) return GameManagerReturnType::FORBIDDEN;
  // More than a translation: the user is logged out here, since the store no longer accepts the
  // token. Don't call this merely to describe an error.
  if (error->status == 401) {
    UM::LogOut();
    return GameManagerReturnType::UNAUTHENTICATED;
  }
  std::string message = CloudUtil::ErrorMessageOf(error->text);
  if (message.empty()) return GameManagerReturnType::ERROR;
  return ParseReturnType(message);
}

// Looks for each code's name anywhere in the message, and the first match in the order of the
// enumeration wins. A name contained in another one must therefore come after it.
GameManagerReturnType GameManager::ParseReturnType(const std::string& message) {
  for (const auto& entry : EnumTraits<GameManagerReturnType>::entries) {
    // OK is passed over because its two letters also occur within other words: a message with
    // "TOKEN" would otherwise be read as success.
    if (entry.value == GameManagerReturnType::OK) continue;
    if (message.find(entry.name) != std::string::npos) return entry.value;
  }
  return GameManagerReturnType::ERROR;
}

// Builds the key of the localized text from the code's name, so FORBIDDEN looks up
// "CloudError_FORBIDDEN". A new code needs a text under its own key.
std::string GameManager::ErrorMessage(GameManagerReturnType type) { return L::Str("CloudError_" + EnumName(type)); }

// Asks for the open games of all players, newest first, so it takes no user id.
std::string GameManager::NewGamesQuery() {
  Json query{{"structuredQuery",
              {{"select", ListSelection(false)},
               {"from", Collection("games")},
               {"where", FieldFilter("status", "EQUAL", {{"stringValue", "New"}})},
               {"orderBy", Json::array({Order("lastUpdated")})}}}};
  return Dump(query);
}

// Leaves out games still waiting for an opponent, which NewGamesQuery lists. The result is grouped
// by status, with the newest first in each group.
std::string GameManager::MyGamesQuery(const std::string& userCloudID) {
  Json filters = Json::array({FieldFilter("playerIds", "ARRAY_CONTAINS", {{"stringValue", userCloudID}}),
                              FieldFilter("status", "NOT_EQUAL", {{"stringValue", "New"}})});
  Json query{{"structuredQuery",
              {{"select", ListSelection(true)},
               {"from", Collection("games")},
               {"where", {{"compositeFilter", {{"op", "AND"}, {"filters", filters}}}}},
               {"orderBy", Json::array({Order("status"), Order("lastUpdated")})}}}};
  return Dump(query);
}

// The time is a parameter, so the same arguments always give the same query.
std::string GameManager::StatisticsQuery(std::int64_t now, const std::string& userCloudID) {
  // With a threshold of 10 days this is now minus 864000. The cast comes before the multiplication
  // because a 32-bit product would overflow from 24856 days on. In the filter the number is
  // written as text, the form the store's JSON uses for 64-bit integers.
  std::int64_t since = now - std::int64_t(OutdatedThresholdDays_Games()) * 86400;
  // The store lets an account read its own games only, and refuses a query that could return
  // another's: the figures are those of the games the user plays.
  Json filters = Json::array({FieldFilter("playerIds", "ARRAY_CONTAINS", {{"stringValue", userCloudID}}),
                              FieldFilter("lastUpdated", "GREATER_THAN", {{"integerValue", std::to_string(since)}}),
                              FieldFilter("status", "NOT_EQUAL", {{"stringValue", "Finished"}})});
  // The ids stand for the players: the players' XML would carry their addresses to everyone.
  Json select = Json::array();
  // Just what GetStatistics needs for its headers; the game data stays in the store.
  for (const char* name : {"status", "scenarioTitle", "playerIds", "lastUpdated"})
    select.push_back(Json{{"fieldPath", name}});
  Json query{{"structuredQuery",
              {{"select", Json{{"fields", select}}},
               {"from", Collection("games")},
               {"where", {{"compositeFilter", {{"op", "AND"}, {"filters", filters}}}}}}}};
  return Dump(query);
}

// The callback is called without a check, so it must be set; the saves and the delete accept an
// empty one.
void GameManager::CreateCloudGame(std::shared_ptr<GameHeader> header, GetCloudGameCallback callback) {
  if (!Configured("CreateCloudGame") || !header) return callback(GameManagerReturnType::ERROR, nullptr);
  std::string url = WithKey(CloudDataBaseURL());
  std::string body = header->REST_POST_CreatePayLoad(true);
  CloudUtil::Trace("CreateCloudGame req=" + url);
  CloudUtil::Trace("CreateCloudGame payLoad=" + body);
  // Posted to the collection, not to a document: the store chooses the id, and the caller learns
  // it from gameName of the game handed to the callback.
  CloudUtil::Send(Method::POST, url, CloudUtil::StoreAuthHeader(), body,
                  [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when creaitng new game", failure);
                      return callback(ErrorTypeFromException(failure), nullptr);
                    }
                    auto game = GameOfAnswer(answer, "Error when creaitng new game");
                    // By now the store has accepted the creation, so ERROR here means that the
                    // answer could not be opened, not that nothing was stored.
                    if (!game) return callback(GameManagerReturnType::ERROR, nullptr);
                    CloudUtil::Trace("The game was successfully created in the database");
                    callback(GameManagerReturnType::OK, game);
                  });
}

void GameManager::GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) {
  if (!Configured("GetCloudGame")) return callback(GameManagerReturnType::ERROR, nullptr);
  // Checked before the address is built, since a slash or question mark in the id would point the
  // request somewhere else.
  if (!OnlineGame::IsDocumentId(gameID)) {
    CloudUtil::Log("Error when reading game: not a document id");
    return callback(GameManagerReturnType::ERROR, nullptr);
  }
  std::string url = WithKey(GameURL(gameID));
  CloudUtil::Trace("GetCloudGame req=" + url);
  CloudUtil::Send(Method::GET, url, CloudUtil::StoreAuthHeader(), "",
                  [gameID, callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    std::string line = "Error when reading game:" + gameID;
                    if (failure) {
                      LogFailure(line, failure);
                      return callback(ErrorTypeFromException(failure), nullptr);
                    }
                    // The game also takes along the document's update time, which a later
                    // conditional save compares with.
                    auto game = GameOfAnswer(answer, line);
                    if (!game) return callback(GameManagerReturnType::ERROR, nullptr);
                    CloudUtil::Trace("The game was successfully retieved from database");
                    callback(GameManagerReturnType::OK, game);
                  });
}

void GameManager::SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  // The body is built before PatchGame checks the game, hence the guard: a null game gives an
  // empty body, and PatchGame then answers ERROR without sending it.
  std::string body = game ? game->REST_PATCH_FullPayLoad(true) : "";
  PatchGame(game, OnlineGame::REST_PATCH_FullQueryParameters(), body, "SaveCloudGame",
            "The game was successfully updated in the database", "Error when saving game:", std::move(callback));
}

// The payload and the mask come as a pair, here and in the saves below. They must name the same
// fields: a field in the mask but not in the body is deleted by the store, and one only in the
// body is ignored.
void GameManager::SaveCloudGameTempMessages(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  std::string body = game ? game->REST_PATCH_TempMessagesPayLoad(true) : "";
  PatchGame(game, OnlineGame::REST_PATCH_TempMessagesQueryParameters(), body, "SaveCloudGameTempMessages",
            "The game  temp messages were successfully updated in the database", "Error when saving game temp messages",
            std::move(callback));
}

void GameManager::SaveCloudGameEmailMessageId(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  std::string body = game ? game->REST_PATCH_EmailMessageIdPayLoad(true) : "";
  PatchGame(game, OnlineGame::REST_PATCH_EmailMessageIdQueryParameters(), body, "SaveCloudGameEmailMessageId",
            "The game email messgae id was successfully updated in the database",
            "Error when saving game mail message id", std::move(callback));
}

void GameManager::SaveCloudGameReminder(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  // This payload is built by the header, so the header is checked as well as the game before
  // PatchGame gets to look at either.
  std::string body = game && game->header ? game->header->REST_PATCH_ReminderPayLoad(true) : "";
  PatchGame(game, GameHeader::REST_PATCH_ReminderQueryParameters(), body, "SaveCloudGameReminder",
            "The game reminders were successfully updated in the database", "Error when saving game reminder",
            std::move(callback));
}

// Sends the header's list of players. With onlyIfUnchanged set on the game, a change of the
// document since it was read is reported as GAME_STARTED instead of being overwritten.
void GameManager::SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) {
  std::string body = game && game->header ? game->header->REST_PATCH_PlayersPayLoad(true) : "";
  PatchGame(game, GameHeader::REST_PATCH_PlayersQueryParameters(), body, "SaveCloudGamePlayers",
            "The game players were successfully updated in the database", "Error when saving game players",
            std::move(callback));
}

void GameManager::DeleteCloudGame(const std::string& gameID, CloudGameCallback callback) {
  // As in PatchGame, for the exits before sending only; the completion has its own copy of the
  // callback.
  auto answer = [&callback](GameManagerReturnType code) {
    if (callback) callback(code);
  };
  if (!Configured("DeleteCloudGame")) return answer(GameManagerReturnType::ERROR);
  if (!OnlineGame::IsDocumentId(gameID)) {
    CloudUtil::Log("Error when deleting a game: not a document id");
    return answer(GameManagerReturnType::ERROR);
  }
  std::string url = WithKey(GameURL(gameID));
  CloudUtil::Trace("DeleteCloudGame req=" + url);
  CloudUtil::Send(Method::DELETE, url, CloudUtil::StoreAuthHeader(), "",
                  [gameID, callback](std::optional<RequestFailure> failure, const std::string&) {
                    if (failure) {
                      LogFailure("Error when deleting a game:" + gameID, failure);
                      if (callback) callback(ErrorTypeFromException(failure));
                      return;
                    }
                    CloudUtil::Trace("The game was successfully deleted from the database");
                    // The local record is changed only after the store has confirmed the deletion.
                    // When the request fails, it stays as it was.
                    UD::LeaveOnlineGame(gameID);
                    if (callback) callback(GameManagerReturnType::OK);
                  });
}

void GameManager::GetNewCloudGames(GetCloudGamesCallback callback) {
  if (!Configured("GetNewCloudGames")) return callback(GameManagerReturnType::ERROR, {});
  std::string body = NewGamesQuery();
  CloudUtil::Trace("GetNewCloudGames req=" + CloudUtil::StoreQueryURL());
  CloudUtil::Trace("GetNewCloudGames payLoad=" + body);
  CloudUtil::Send(Method::POST, CloudUtil::StoreQueryURL(), CloudUtil::StoreAuthHeader(), body,
                  [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading new games", failure);
                      return callback(ErrorTypeFromException(failure), {});
                    }
                    auto read = GamesOfAnswer(answer, "Error when reading new games");
                    if (!read) return callback(GameManagerReturnType::ERROR, {});
                    std::vector<std::shared_ptr<OnlineGame>> games;
                    for (const auto& game : *read) {
                      auto creator = game->header->GetCreatorPlayer();
                      // Games without a creator's id are dropped. The loop further down relies on
                      // this when it reads the creator's id without a null check.
                      if (creator && creator->cloudID() && !creator->cloudID()->empty()) games.push_back(game);
                    }
                    CloudUtil::Trace("Games were successfully retieved from database");
                    auto user = UD::GetOnlineUser();
                    // The list of the user's own open games is emptied and filled again from the
                    // answer. This happens only after a successful read, so a failed request
                    // leaves the earlier list in place.
                    UD::ResetNewOnlineGames();
                    for (const auto& game : games)
                      if (user && user->cloudID && game->header->GetCreatorPlayer()->cloudID() == user->cloudID)
                        UD::CreateOnlineGame(game->header->gameName);
                    // Called last, so the callback already finds the rebuilt list. It gets the
                    // open games of all creators, not just the user's.
                    callback(GameManagerReturnType::OK, games);
                  });
}

// excludedCloudID is the id of a game, not of a user: it is compared with gameName. A successful
// answer replaces both the saved list of ids and the my-turn list before the callback runs.
void GameManager::GetMyCloudGames(const std::string& userCloudID, const std::string& excludedCloudID,
                                  GetCloudGamesCallback callback) {
  if (!Configured("GetMyCloudGames")) return callback(GameManagerReturnType::ERROR, {});
  std::string body = MyGamesQuery(userCloudID);
  CloudUtil::Trace("GetMyCloudGames req=" + CloudUtil::StoreQueryURL());
  CloudUtil::Trace("GetMyCloudGames payLoad=" + body);
  CloudUtil::Send(Method::POST, CloudUtil::StoreQueryURL(), CloudUtil::StoreAuthHeader(), body,
                  [excludedCloudID, callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    // Refers to the completion's own copy of the callback, which is alive because
                    // this is only called while the completion runs.
                    auto fail = [&callback](GameManagerReturnType code) {
                      CloudUtil::Log("GetMyCloudGames return code = " + EnumName(code));
                      callback(code, {});
                    };
                    // Each failure leaves before the lists are touched, so the ids and the my-turn
                    // games of the last good answer remain.
                    if (failure) {
                      LogFailure("Error when reading my games", failure);
                      return fail(ErrorTypeFromException(failure));
                    }
                    auto read = GamesOfAnswer(answer, "Error when reading my games");
                    if (!read) return fail(GameManagerReturnType::ERROR);
                    CloudUtil::Log("My Games were successfully retieved from database");
                    std::vector<std::shared_ptr<OnlineGame>> games;
                    for (const auto& game : *read)
                      if (game->header->gameName != excludedCloudID && !game->header->HasPlayerAchivedThisGame())
                        games.push_back(game);
                    // The list is rebuilt in memory and the settings written once, not once per game.
                    auto& ids = UD::shared()->onlineGameIDs;
                    // ids refers to the settings themselves, not to a copy. The excluded game and
                    // the archived ones were filtered out above, so their ids disappear from the
                    // saved list too.
                    ids.clear();
                    std::vector<std::shared_ptr<OnlineGame>> myTurn;
                    for (const auto& game : games) {
                      // Keeps each id once, in the order of the answer. The linear search is
                      // acceptable because GamesOfAnswer limits the number of games.
                      if (std::find(ids.begin(), ids.end(), game->header->gameName) == ids.end())
                        ids.push_back(game->header->gameName);
                      // The active side alone isn't enough: a game that is no longer ongoing still
                      // has one, but there is no move to make in it.
                      if (game->header->status == GameStatusType::Ongoing &&
                          game->header->activeSide == game->header->SideOfThePlayerOnThisDevice())
                        myTurn.push_back(game);
                    }
                    // Written after the whole list is complete. A failed write is only logged, so
                    // the steps below still run and the caller gets its answer.
                    SaveSettings();
                    SetMyTurnGames(std::move(myTurn));
                    // Counts the stored list, because the local one was moved from in the line
                    // above.
                    CloudUtil::Log("SetMyTurnGames n = " + std::to_string(MyTurnGames().size()));
                    // The hook is optional and runs once the my-turn list is in place, but before
                    // the callback.
                    if (GM::onMyOnlineGamesUpdated) GM::onMyOnlineGamesUpdated();
                    callback(GameManagerReturnType::OK, games);
                  });
}

// Ignores null but doesn't look for duplicates: adding the same game twice lists it twice.
void GameManager::AddMyTurnGame(std::shared_ptr<OnlineGame> game) {
  if (game) GM::myTurnGames.push_back(std::move(game));
}

// Compares pointers, not document ids. Each entry with this very object goes, while another object
// read from the same document stays.
void GameManager::RemoveMyTurnGame(const std::shared_ptr<OnlineGame>& game) { std::erase(GM::myTurnGames, game); }

// --- statistics ---

void GameManager::ReadStatisticsCache(GetStatisticsCacheCallback callback) {
  if (!Configured("ReadStatisticsCache")) return callback(GameManagerReturnType::ERROR, nullptr);
  std::string url = WithKey(StatisticsCloudDataBaseURL() + "/" + StatiticsDocumentName());
  CloudUtil::Trace("ReadStatisticsCache req=" + url);
  CloudUtil::Send(Method::GET, url, CloudUtil::StoreAuthHeader(), "",
                  [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading stats:", failure);
                      // Tested before the general translation, as a missing document isn't a fault
                      // here: the cache simply hasn't been written yet, and SaveStatisticsCache
                      // will create it.
                      if (failure->status == 404) return callback(GameManagerReturnType::CACHE_NOTFOUND, nullptr);
                      return callback(ErrorTypeFromException(failure), nullptr);
                    }
                    auto cache = StatisticsCacheOfAnswer(answer);
                    CloudUtil::Trace("Stats Cache was successfully retieved from database");
                    // An expired cache is still handed over along with its code, so the caller can
                    // use the old figures or ask for new ones.
                    callback(cache->timestamp < OutdatedThreshold() ? GameManagerReturnType::EXPIRED_CACHE
                                                                    : GameManagerReturnType::OK,
                             cache);
                  });
}

void GameManager::GetStatistics(GetStatisticsCallback callback) {
  if (!Configured("GetStatistics")) return callback(GameManagerReturnType::ERROR, nullptr);
  auto user = UD::GetOnlineUser();
  // The query filters by the user's own id, so without one there is nothing to ask for, and the
  // caller gets a code of its own for this case.
  if (!user || !user->cloudID || user->cloudID->empty()) {
    CloudUtil::Log("Error when reading stats: the signed-in user has no users document");
    return callback(GameManagerReturnType::USER_NOTRECORDED, nullptr);
  }
  std::string body = StatisticsQuery(Now(), *user->cloudID);
  CloudUtil::Trace("GetStatistics req=" + CloudUtil::StoreQueryURL());
  CloudUtil::Trace("GetStatistics payLoad=" + body);
  CloudUtil::Send(Method::POST, CloudUtil::StoreQueryURL(), CloudUtil::StoreAuthHeader(), body,
                  [callback](std::optional<RequestFailure> failure, const std::string& answer) {
                    if (failure) {
                      LogFailure("Error when reading stats", failure);
                      return callback(ErrorTypeFromException(failure), nullptr);
                    }
                    // Not read through GamesOfAnswer: the query returns four fields per document,
                    // which is enough for a header but not for a game.
                    Json json = nesting::ParseJson(answer, "Error when reading stats");
                    if (!json.is_array()) {
                      LogFailure("Error when reading stats", std::nullopt);
                      return callback(GameManagerReturnType::ERROR, nullptr);
                    }
                    auto stats = std::make_shared<OnlineGameStatistics>();
                    // Elements without a document or fields are skipped, so a query that matches
                    // nothing ends as OK with empty statistics.
                    for (const Json& element : json) {
                      if (!element.is_object() || !element.contains(CloudUtil::StoreResponseJSON_Document)) continue;
                      const Json& document = element[CloudUtil::StoreResponseJSON_Document];
                      if (!document.is_object() || !document.contains(CloudUtil::StoreResponseJSON_Fields)) continue;
                      const Json& fields = document[CloudUtil::StoreResponseJSON_Fields];
                      // FromJSON of the header takes text, so the fields are written out again
                      // first.
                      auto header = GameHeader::FromJSON(Dump(fields));
                      // The players are their ids alone; an archived mark is not part of the id.
                      const Json* ids = nullptr;
                      if (fields.contains("playerIds") && fields["playerIds"].is_object())
                        if (auto array = fields["playerIds"].find("arrayValue"); array != fields["playerIds"].end())
                          if (auto values = array->find("values"); values != array->end() && values->is_array())
                            ids = &*values;
                      // ids points into the parsed answer, which outlives the loop; it stays null
                      // when the document holds no list of players.
                      if (ids) {
                        for (const Json& value : *ids) {
                          auto player = std::make_shared<Player>();
                          std::string id = value.is_object() ? value.value("stringValue", "") : "";
                          // "abc*" and "abc" are the same player: without this step, someone who
                          // archived a game would count as another person.
                          if (!id.empty() && id.back() == '*') id.pop_back();
                          if (!id.empty()) player->user->cloudID = id;
                          // A player is added even when the id is empty, so the number of players
                          // still equals the number of entries in the document.
                          header->players.push_back(player);
                        }
                      }
                      stats->AddGameHeader(header);
                    }
                    CloudUtil::Log("Stats were successfully retieved from database");
                    callback(GameManagerReturnType::OK, stats);
                  });
}

void GameManager::SaveStatisticsCache(std::shared_ptr<OnlineGameStatisticsCache> cache, CloudGameCallback callback) {
  auto answer = [&callback](GameManagerReturnType code) {
    if (callback) callback(code);
  };
  if (!Configured("SaveStatisticsCache") || !cache) return answer(GameManagerReturnType::ERROR);
  // No mask: the body replaces the whole document, which the store makes when it is missing.
  std::string url = WithKey(StatisticsCloudDataBaseURL() + "/" + StatiticsDocumentName());
  // The whole cache has to be in this body, since a field left out would be lost from the stored
  // document.
  std::string body = cache->REST_POST_PayLoad(true);
  CloudUtil::Trace("SaveStatisticsCache req=" + url);
  CloudUtil::Trace("SaveStatisticsCache payLoad=" + body);
  CloudUtil::Send(Method::PATCH, url, CloudUtil::StoreAuthHeader(), body,
                  [callback](std::optional<RequestFailure> failure, const std::string&) {
                    if (failure) {
                      LogFailure("Error when caching stats:", failure);
                      // A failure is only logged and reported: the cache object passed in isn't
                      // changed, so the same one can be sent again.
                      if (callback) callback(ErrorTypeFromException(failure));
                      return;
                    }
                    CloudUtil::Log("Stats was successfully cached in the database");
                    if (callback) callback(GameManagerReturnType::OK);
                  });
}
