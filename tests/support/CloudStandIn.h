// A local stand-in of the cloud services on 127.0.0.1: accounts, tokens, users, games and stats
// documents, the two tables and the e-mail service.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test_support {

// Speaks the wire format of the sign-in and token services, of the document store's "users",
// "games" and "stats" collections (create, GET, PATCH with masks and the update-time
// precondition, DELETE, runQuery), of the realtime database's "versions.json" and
// "messages.json" and of the e-mail service (scheduled sends and cancels on a clock the test
// moves). It keeps the store's write rules: users documents are written by their owner; a game
// by its players (and by the one taking the open seat of a New game); while a game runs, only
// the player to move writes its game or its side to move (a surrender of the other is let through).
// Started on a free port by the constructor, stopped by the destructor; every request it hears is
// recorded.
class CloudStandIn {
 public:
  static constexpr const char* ProjectId = "pellmoor-test";
  static constexpr const char* WebAPIKey = "AIzaStandInWebApiKey0123456789abcdefgh";

  struct Heard {
    std::string method;
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Account {
    std::string email;
    std::string password;
  };
  struct UserDocument {
    std::string email;
    std::string name;
    int occurence = 0;
  };
  static constexpr const char* EmailKey = "xkeysib-standin-0123456789abcdef0123456789abcdef";
  static constexpr const char* EmailSender = "turns@pellmoor.test";
  // An e-mail the service was asked to schedule.
  struct Mail {
    std::string id;
    std::string to;
    std::string senderName;
    std::string subject;
    std::string text;
    std::chrono::system_clock::time_point scheduledAt;
    bool cancelled = false;
  };
  // A document of "games" or "stats": its typed fields and the time of its last write.
  struct StoredDocument {
    nlohmann::json fields;
    std::string updateTime;
  };

  CloudStandIn();
  ~CloudStandIn();

  // "http://127.0.0.1:port".
  std::string Address() const;
  // Points the settings of UD at this stand-in (store, sign-in, token service, database, e-mail).
  void Configure() const;

  // The next request whose path contains the text gets this status and body (once).
  void AnswerOnce(const std::string& pathPart, int status, std::string body);
  // Stops listening: later requests get no answer at all.
  void Refuse();

  void AddAccount(const std::string& email, const std::string& password);
  // Adds a users document; returns its id.
  std::string AddUser(const UserDocument& user);
  void SetTable(const std::string& name, std::string json);

  std::vector<Heard> HeardRequests() const;
  std::map<std::string, UserDocument> Users() const;
  // The refresh token handed out last.
  std::string LastRefreshToken() const;

  // The games documents by id; one of them, none when missing.
  std::map<std::string, StoredDocument> Games() const;
  std::optional<StoredDocument> Game(const std::string& id) const;
  // Seeds or replaces a document as it would be stored (no write rule applies).
  void PutGame(const std::string& id, nlohmann::json fields);
  void PutStats(nlohmann::json fields);
  std::optional<StoredDocument> Stats() const;
  // The users document id of the account with this e-mail; empty when none.
  std::string CloudIdOf(const std::string& email) const;

  // The e-mail service's clock: the real time moved by what the test added.
  std::chrono::system_clock::time_point Now() const;
  void AdvanceClock(std::chrono::minutes by);
  // The clock shows the real time again.
  void ResetClock();
  // Every e-mail asked for, in order; those that left by the service's clock (due and not cancelled).
  std::vector<Mail> Mails() const;
  std::vector<Mail> Delivered() const;

 private:
  void Routes();
  // Records the request; true when a scripted answer (or a missing key) answered it.
  bool Intercept(const httplib::Request& request, httplib::Response& response);
  std::string NewTokens(const std::string& email, bool refreshForm);
  // The users document id of the caller's token; empty when the token is unknown.
  std::string CallerId(const httplib::Request& request) const;
  std::string CallerEmail(const httplib::Request& request) const;
  // Why the caller may not write the game this way; empty when it may.
  std::string GameWriteRefusal(const std::string& caller, const StoredDocument* stored, const nlohmann::json& fields,
                               const std::vector<std::string>& mask) const;
  std::string NextUpdateTime();
  void GameRoutes();
  void EmailRoutes();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Heard> heard_;
  std::vector<std::pair<std::string, std::pair<int, std::string>>> once_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> refreshTokens_;  // token -> e-mail
  std::map<std::string, UserDocument> users_;
  std::map<std::string, std::string> tables_;
  int nextId_ = 1;
  std::string lastRefresh_;
  std::map<std::string, std::string> idTokens_;      // token -> e-mail
  std::map<std::string, std::string> formerEmails_;  // e-mail -> the account's e-mail before it
  std::map<std::string, StoredDocument> games_;
  std::optional<StoredDocument> stats_;
  std::vector<Mail> mails_;
  std::chrono::minutes clockOffset_{0};
  long long writes_ = 0;
};

}  // namespace test_support
