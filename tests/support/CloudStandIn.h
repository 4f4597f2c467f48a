// A local stand-in of the cloud services on 127.0.0.1: accounts, tokens, users documents and the two tables.
#pragma once

#include <map>
#include <memory>
#include <mutex>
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

// Speaks the wire format of the sign-in and token services, of the document store's "users"
// collection (create, GET, PATCH with masks, runQuery) and of the realtime database's
// "versions.json" and "messages.json". Started on a free port by the constructor, stopped by
// the destructor; every request it hears is recorded.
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

  CloudStandIn();
  ~CloudStandIn();

  // "http://127.0.0.1:port".
  std::string Address() const;
  // Points the settings of UD at this stand-in (store, sign-in, token service, database).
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

 private:
  void Routes();
  // Records the request; true when a scripted answer (or a missing key) answered it.
  bool Intercept(const httplib::Request& request, httplib::Response& response);
  std::string NewTokens(const std::string& email, bool refreshForm);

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
};

}  // namespace test_support
