// The platform's log: plain, warning and error messages, delivered to every registered listener.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class PlatformLog {
 public:
  // Called on the main thread for every message, with its stack trace (empty where none is known).
  using MessageCallback =
      std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

  static void Log(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Message(const std::string& message, LogType type);

  // Returns an id for RemoveMessageCallback.
  static int AddMessageCallback(MessageCallback callback);
  static void RemoveMessageCallback(int id);

  // Also print messages on standard error (the developer console of a desktop build).
  static void SetConsoleEcho(bool echo);
};

}  // namespace engine
