// The game's HTTP client: requests through libcurl's multi interface, advanced once per frame on the main thread.
#pragma once

#include <functional>
#include <string>

// Every completion runs on the main thread, from the frame loop: while a request is pending the
// client polls libcurl once per frame, never blocking the frame. Only web addresses are reached.
class HttpClient {
 public:
  struct Response {
    // The HTTP status; 0 when no answer came.
    long status = 0;
    std::string body;
    // Why no answer came, or empty.
    std::string error;
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
  };
  using Callback = std::function<void(const Response&)>;

  static constexpr long TimeoutSeconds = 60;
  // What an answer may hold before the rest is dropped.
  static constexpr std::size_t MaximumResponseBytes = 1 << 20;

  // Posts the body with its content type. An address that is not http or https answers at once
  // with an error. Returns the request's id (0 when it was refused).
  static int Post(const std::string& url, std::string body, const std::string& contentType, Callback callback);
  // Advances the transfers and runs the callbacks of those finished.
  static void Poll();
  static int Pending();
  // An http or https address with something after the scheme.
  static bool IsWebAddress(const std::string& url);
  // Drops every transfer without calling back (tests).
  static void ResetForTests();
};
