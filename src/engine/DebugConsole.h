// The developer's console: request traces that must never reach the technical log or its file.
#pragma once

#include <functional>
#include <string>

namespace engine {

class DebugConsole {
 public:
  // Writes one line on standard error, or to the installed sink.
  static void Write(const std::string& line);
  // Takes the lines in place of standard error (tests); null gives them back to it.
  static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace engine
