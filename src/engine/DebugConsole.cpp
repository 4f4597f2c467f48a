// The developer's console on standard error, with a sink for tests.
#include "engine/DebugConsole.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void DebugConsole::Write(const std::string& line) {
  if (Sink()) return Sink()(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void DebugConsole::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace engine
