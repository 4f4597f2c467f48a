// The game's HTTP client: every web request of online play, answered once, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// How a request failed: with an answer carrying a status that is not 2xx (and its text), or
// without any answer (status 0). An answer the caller could not read is no request failure.
struct RequestFailure {
  long status = 0;
  std::string text;
};

// A request completes exactly once, from the frame loop: with the HTTP status and the answer's
// body, or with a failure that carries no status (refused, unreachable, timed out, too large).
// The installed client is the libcurl one of the engine layer unless a test installs another.
class HttpClient {
 public:
  struct Request {
    // "GET", "POST", "PATCH" or "DELETE".
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
  };
  struct Response {
    // The HTTP status; 0 when no answer came.
    long status = 0;
    std::string body;
    // Why no answer came, or empty.
    std::string error;
    bool answered() const { return status > 0; }
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
  };
  using Callback = std::function<void(const Response&)>;

  virtual ~HttpClient() = default;
  // Returns the request's id.
  virtual int Send(Request request, Callback callback) = 0;
  // Requests sent whose callback has not run yet.
  virtual int InFlight() const = 0;

  static HttpClient& Current();
  // Null installs the libcurl client again.
  static void Install(std::shared_ptr<HttpClient> client);

  // Posts the body with its content type through the current client. An address that is not
  // http or https answers at once with an error. Returns the request's id (0 when it was refused).
  static int Post(const std::string& url, std::string body, const std::string& contentType, Callback callback);
  static int Pending() { return Current().InFlight(); }
  // An http or https address with something after the scheme.
  static bool IsWebAddress(const std::string& url);
  // Drops every transfer of the libcurl client without calling back, and installs it again (tests).
  static void ResetForTests();
};
