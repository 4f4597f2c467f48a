// The libcurl client: what it may reach, what it answers, and how it fails.
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/HttpTransfers.h"
#include "online/OnlineFixture.h"

namespace {

using online_test::OnlineTest;

// Runs requests through HttpClient against an httplib server that SetUp starts on a loopback port
// and a thread of its own. Send queues one request, and Drive then steps frames until none is
// pending, because completions run inside those frames and not inside the call. The echo routes
// return method and body, so a test can see what reached the server. Refusals by address, method
// or answer size come back through the same completion, as an error text without an answered
// status.
class HttpClientTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      // One byte past the limit is the smallest answer that must be refused, so a check that is
      // off by one shows up here.
      response.set_content(std::string(engine::HttpTransfers::MaximumAnswerBytes + 1, 'x'), "text/plain");
    });
    server.Get("/fits", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(1 << 20, 'y'), "text/plain");
    });
    // The caller picks the status through X-Status, and without that header it is 200. The value
    // must be a number, since std::stoi throws on anything else.
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.status = request.has_header("X-Status") ? std::stoi(request.get_header_value("X-Status")) : 200;
      response.set_content(request.method + " " + request.body, "text/plain");
    };
    server.Post("/echo", echo);
    server.Patch("/echo", echo);
    server.Delete("/echo", echo);
    server.Get("/echo", echo);
    // With one request per connection, no idle connection stays open between requests.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known here and can go into addresses.
    // The system picks a free one.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // listen_after_bind returns only once the server is stopped, so joining first would wait
    // forever.
    server.stop();
    thread.join();
    OnlineTest::TearDown();
  }
  // Sends one request and returns its answer after the frames have run. The completion writes into
  // locals by reference, which holds because Drive finishes before this method returns.
  HttpClient::Response Send(std::string method, std::string path, std::string body = "",
                            std::vector<std::pair<std::string, std::string>> headers = {}) {
    HttpClient::Response answer;
    int calls = 0;
    HttpClient::Request request{std::move(method), "http://127.0.0.1:" + std::to_string(port) + path,
                                std::move(headers), std::move(body)};
    HttpClient::Current().Send(std::move(request), [&](const HttpClient::Response& r) { answer = r, ++calls; });
    Drive();
    EXPECT_EQ(calls, 1);
    return answer;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(HttpClientTest, EveryMethodReachesTheServerWithItsBody) {
  for (const char* method : {"POST", "PATCH", "DELETE", "GET"}) {
    // GET goes out with an empty body, so its echo is the method and the separating space, "GET ".
    auto answer = Send(method, "/echo", std::string(method) == "GET" ? "" : "{\"a\":1}");
    EXPECT_TRUE(answer.ok()) << method << " " << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, std::string(method) + (std::string(method) == "GET" ? " " : " {\"a\":1}"));
  }
}

TEST_F(HttpClientTest, AnErrorStatusComesWithItsBody) {
  auto answer = Send("POST", "/echo", "x", {{"X-Status", "401"}});
  EXPECT_FALSE(answer.ok());
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(answer.status, 401);
  EXPECT_EQ(answer.body, "POST x");
}

TEST_F(HttpClientTest, AnAnswerOverTheLimitFailsWithoutStatus) {
  // The answer fails as a whole: neither the status the server sent nor the part of the body
  // already received is passed on.
  auto answer = Send("GET", "/big");
  EXPECT_FALSE(answer.answered());
  EXPECT_TRUE(answer.body.empty());
  EXPECT_EQ(answer.error, "answer too large");
  EXPECT_EQ(Send("GET", "/fits").body.size(), std::size_t(1 << 20));
}

TEST_F(HttpClientTest, CompletionsRunFromTheFrameLoopOnly) {
  int calls = 0;
  HttpClient::Current().Send({"GET", "http://127.0.0.1:" + std::to_string(port) + "/echo", {}, ""},
                             [&](const HttpClient::Response&) { ++calls; });
  // A refused address is also reported through a later frame. Both requests therefore count as
  // pending, and no completion has run when Send returns.
  HttpClient::Current().Send({"GET", "ftp://127.0.0.1/x", {}, ""}, [&](const HttpClient::Response&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HttpClient::Pending(), 2);
  Drive();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(HttpClient::Pending(), 0);
}

struct ReachCase {
  const char* url;
  bool allowed;
};

TEST_F(HttpClientTest, PlainHttpReachesOnlyTheLoopback) {
  // Any https host passes, while plain http needs a loopback host: localhost, [::1] or an address
  // in 127.x.x.x. The host must match as a whole, so 127.0.0.1.evil.example fails although it
  // begins like a loopback address. The scheme is compared without regard to case.
  const ReachCase cases[] = {{"https://firestore.example.com/v1", true},
                             {"http://127.0.0.1:8080/x", true},
                             {"http://127.9.9.9/x", true},
                             {"http://localhost:1/x", true},
                             {"http://[::1]:80/x", true},
                             {"http://example.com/x", false},
                             {"http://127.0.0.1.evil.example/x", false},
                             {"http://10.0.0.1/x", false},
                             {"file:///etc/passwd", false},
                             {"ftp://127.0.0.1/x", false},
                             {"not a url", false},
                             {"HTTPS://EXAMPLE.COM/", true}};
  for (const auto& c : cases) EXPECT_EQ(engine::HttpTransfers::MayReach(c.url), c.allowed) << c.url;
  HttpClient::Response answer;
  // The preset 99 keeps an answer that no completion has touched from looking like a fresh
  // Response.
  answer.status = 99;
  HttpClient::Current().Send({"GET", "http://example.com/", {}, ""},
                             [&](const HttpClient::Response& r) { answer = r; });
  Drive();
  EXPECT_FALSE(answer.answered());
  EXPECT_EQ(answer.error, "address not allowed");
  // This address is allowed, as https, so the method is the one reason left for the refusal.
  HttpClient::Current().Send({"PUT", "https://example.com/", {}, ""},
                             [&](const HttpClient::Response& r) { answer = r; });
  Drive();
  EXPECT_EQ(answer.error, "unknown method");
}

TEST_F(HttpClientTest, NobodyListeningFailsWithoutStatus) {
  // The port number stays in use for the address, so the request passes the loopback rule and
  // fails at connecting. TearDown still joins the thread.
  server.stop();
  auto answer = Send("GET", "/echo");
  EXPECT_FALSE(answer.answered());
  EXPECT_FALSE(answer.error.empty());
}

}  // namespace
