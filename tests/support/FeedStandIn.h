// A local stand-in of the store's news feeds on 127.0.0.1: feeds by app id and the pictures they name.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test_support {

// Serves "/feeds/news/app/{id}/" and "/pictures/{name}"; what it was not given answers 404.
// Started on a free port by the constructor, stopped by the destructor; every request it hears
// is recorded as its path (a feed's with "?" and its "cc" parameter).
class FeedStandIn {
 public:
  FeedStandIn();
  ~FeedStandIn();

  // "http://127.0.0.1:port".
  std::string Address() const;
  void SetFeed(const std::string& appId, std::string text);
  void RemoveFeed(const std::string& appId);
  void SetPicture(const std::string& name, std::string bytes);

  std::vector<std::string> Heard() const;
  // The requests heard whose path contains the text.
  int HeardCount(const std::string& part) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> heard_;
  std::map<std::string, std::string> feeds_;
  std::map<std::string, std::string> pictures_;
};

}  // namespace test_support
