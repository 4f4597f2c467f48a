// A local stand-in of the cloud services on 127.0.0.1: accounts, tokens, users, games and stats
// documents, the two tables and the e-mail service.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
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

namespace store_rules {
struct Request;
}  // namespace store_rules

// Speaks the wire format of the sign-in and token services, of the document store's "users",
// "games" and "stats" collections (create, GET, PATCH with masks and the update-time
// precondition, DELETE, runQuery), of the realtime database's "versions.json" and
// "messages.json" and of the e-mail service (scheduled sends and cancels on a clock the test
// moves). The store checks the web API key by value and the id token's lifetime, then the access
// rules of cloud/firestore.rules (support/StoreRules.h) on every read, write and query. An
// account's id is the id of its users document. Started on a free port by the constructor,
// stopped by the destructor; every request it hears is recorded.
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
    // The account's id, bound when it first signs in: the id of the users document of its
    // address when there is one, else a new one under which its users document is made.
    std::string uid;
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
  // The id of the users document of this e-mail; empty when none.
  std::string CloudIdOf(const std::string& email) const;

  // How long an id token it hands out is accepted (an hour unless a test sets it); it is
  // answered as "expires_in" and "expiresIn".
  void SetTokenLifetime(std::chrono::seconds lifetime);
  // Every refresh token handed out so far is refused from now on.
  void RevokeRefreshTokens();
  // The next `count` writes (PATCH) whose path contains the text wait for each other, so that
  // they are all in the store before the first is decided (at most five seconds).
  void HoldWrites(const std::string& pathPart, int count);

  // The services' clock (e-mails, tokens, the store's request time): the real time moved by what
  // the test added.
  std::chrono::system_clock::time_point Now() const;
  void AdvanceClock(std::chrono::minutes by);
  // The clock shows the real time again.
  void ResetClock();
  // Every e-mail asked for, in order; those that left by the service's clock (due and not cancelled).
  std::vector<Mail> Mails() const;
  std::vector<Mail> Delivered() const;

 private:
  // What a store request's token says: the caller (none without a token) or the failure to answer.
  struct Caller {
    std::optional<std::string> uid;
    std::string email;
    int failure = 0;
  };
  void Routes();
  // Records the request; true when a scripted answer, a missing or wrong key answered it.
  bool Intercept(const httplib::Request& request, httplib::Response& response);
  // The handler behind the recording and the scripted answers.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  Handler Recorded(Handler handler);
  // What the store's rules are asked about the caller's request, now.
  store_rules::Request RulesRequest(const Caller& caller) const;
  std::string NewTokens(const std::string& email, bool refreshForm);
  Account* AccountOf(const std::string& email);
  void BindUid(Account& account);
  // The caller of a store request; an unknown or expired id token is answered 401.
  Caller CallerOf(const httplib::Request& request) const;
  std::int64_t NowMillis() const;
  void WaitForHeldWrites(const httplib::Request& request);
  std::string NextUpdateTime();
  void GameRoutes();
  void EmailRoutes();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Heard> heard_;
  std::vector<std::pair<std::string, std::pair<int, std::string>>> once_;
  std::map<std::string, Account> accounts_;  // by e-mail
  struct IdToken {
    std::string uid;
    std::string email;
    std::chrono::system_clock::time_point issued;
  };
  std::map<std::string, std::string> refreshTokens_;  // token -> uid
  std::map<std::string, UserDocument> users_;
  std::map<std::string, std::string> tables_;
  int nextId_ = 1;
  std::string lastRefresh_;
  std::map<std::string, IdToken> idTokens_;
  std::chrono::seconds tokenLifetime_{3600};
  std::map<std::string, StoredDocument> games_;
  std::optional<StoredDocument> stats_;
  std::vector<Mail> mails_;
  std::chrono::minutes clockOffset_{0};
  long long writes_ = 0;
  std::condition_variable held_;
  std::string heldPath_;
  int heldCount_ = 0;
  int heldArrived_ = 0;
};

}  // namespace test_support
