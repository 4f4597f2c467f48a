// The local stand-in of the news feeds.
#include "support/FeedStandIn.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace test_support {

// Serves feeds and pictures from two maps that the test fills, on a thread of its own. The
// handlers run on the server's threads while the test sets and reads from its own, so the maps and
// the record of requests share one mutex. The constructor returns once the server is running, so a
// request can follow at once.
FeedStandIn::FeedStandIn() : server_(std::make_unique<httplib::Server>()) {
  server_->Get(R"(/feeds/news/app/(\d+)/)", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so a request answered 404 counts too. The value of "cc" stands
    // without its name, as in "/feeds/news/app/42/?fr"; without the parameter the entry ends in
    // "?".
    heard_.push_back(request.path + "?" + request.get_param_value("cc"));
    auto found = feeds_.find(request.matches[1]);
    if (found == feeds_.end()) {
      response.status = 404;
      return;
    }
    response.set_content(found->second, "application/rss+xml");
  });
  server_->Get(R"(/pictures/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    heard_.push_back(request.path);
    auto found = pictures_.find(request.matches[1]);
    if (found == pictures_.end()) {
      response.status = 404;
      return;
    }
    response.set_content(found->second, "image/png");
  });
  // One request per connection, so that stopping never waits for an idle one.
  server_->set_keep_alive_max_count(1);
  // Bound before the thread starts, so the port is known here and port_ is not written later.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FeedStandIn::~FeedStandIn() {
  // Stopping makes the listening call return, without which the join would wait forever.
  server_->stop();
  thread_.join();
}

std::string FeedStandIn::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FeedStandIn::SetFeed(const std::string& appId, std::string text) {
  std::lock_guard lock(mutex_);
  feeds_[appId] = std::move(text);
}

void FeedStandIn::RemoveFeed(const std::string& appId) {
  std::lock_guard lock(mutex_);
  feeds_.erase(appId);
}

void FeedStandIn::SetPicture(const std::string& name, std::string bytes) {
  std::lock_guard lock(mutex_);
  pictures_[name] = std::move(bytes);
}

std::vector<std::string> FeedStandIn::Heard() const {
  std::lock_guard lock(mutex_);
  return heard_;
}

int FeedStandIn::HeardCount(const std::string& part) const {
  std::lock_guard lock(mutex_);
  // A plain substring match: "app/4" also counts requests for app 42, and an empty text counts
  // them all.
  return int(std::count_if(heard_.begin(), heard_.end(),
                           [&](const std::string& path) { return path.find(part) != std::string::npos; }));
}

}  // namespace test_support
