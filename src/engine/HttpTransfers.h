// Web requests over libcurl's multi interface, advanced once per frame so that completions run on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpTransferRequest {
  // "GET", "POST", "PATCH" or "DELETE".
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpTransferResult {
  // The HTTP status; 0 when no answer came (refused, unreachable, timed out, too large).
  long status = 0;
  std::string body;
  // Why no answer came, or empty.
  std::string error;
};

// Peers are always verified; plain http reaches only the loopback interface, so that nothing
// leaves the machine unencrypted. Nothing here blocks a frame.
class HttpTransfers {
 public:
  using Completion = std::function<void(HttpTransferResult)>;

  static constexpr long ConnectTimeoutSeconds = 10;
  static constexpr long TotalTimeoutSeconds = 60;
  // An answer past this size fails rather than fill memory.
  static constexpr std::size_t MaximumAnswerBytes = 32u * 1024u * 1024u;

  // Starts the request; its completion runs once, from a later Poll. A refused request (an
  // address it may not reach, a method it does not know) completes with an error at the next Poll.
  // Returns the request's id.
  static int Start(HttpTransferRequest request, Completion completion);
  // Called by the frame loop: advances the transfers and runs the completions of those finished.
  static void Poll();
  // Requests started whose completion has not run yet.
  static int InFlight();
  // https anywhere; http only to localhost, 127.x.x.x or [::1].
  static bool MayReach(const std::string& url);
  // Drops every transfer without completing it (tests).
  static void ResetForTests();
};

}  // namespace engine
