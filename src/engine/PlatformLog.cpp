// The platform's log and its listeners.
#include "engine/PlatformLog.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Listeners {
  // Ids count up from 1 and are not reused after a removal, so a stale id matches no later
  // listener.
  int nextId = 1;
  std::vector<std::pair<int, PlatformLog::MessageCallback>> callbacks;
  bool echo = false;
};

Listeners& State() {
  // Built on first use, so messages logged during static initialisation find it ready.
  static Listeners listeners;
  return listeners;
}

const char* TypeLabel(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Exception:
      return "exception";
    case LogType::Log:
      break;
  }
  return "log";
}

}  // namespace

void PlatformLog::Log(const std::string& message) { Message(message, LogType::Log); }
void PlatformLog::Warning(const std::string& message) { Message(message, LogType::Warning); }
void PlatformLog::Error(const std::string& message) { Message(message, LogType::Error); }

void PlatformLog::Message(const std::string& message, LogType type) {
  Listeners& state = State();
  // Echoed before delivery, so the line is printed even when a listener throws.
  if (state.echo) std::fprintf(stderr, "[%s] %s\n", TypeLabel(type), message.c_str());
  // A listener may add or remove listeners; deliver to those registered when the message came.
  auto snapshot = state.callbacks;
  // With A and B registered, A removing B leaves B in the copy, so B still hears this message; one
  // that A adds hears only later ones. Empty callbacks are skipped.
  for (auto& [id, callback] : snapshot)
    if (callback) callback(message, std::string(), type);
}

int PlatformLog::AddMessageCallback(MessageCallback callback) {
  Listeners& state = State();
  int id = state.nextId++;
  state.callbacks.emplace_back(id, std::move(callback));
  return id;
}

void PlatformLog::RemoveMessageCallback(int id) {
  auto& callbacks = State().callbacks;
  for (auto it = callbacks.begin(); it != callbacks.end(); ++it)
    if (it->first == id) {
      // Erasing invalidates the iterator, so the search must end here; ids are unique, so no other
      // entry could match.
      callbacks.erase(it);
      return;
    }
}

void PlatformLog::SetConsoleEcho(bool echo) { State().echo = echo; }

}  // namespace engine
