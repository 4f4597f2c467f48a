// The technical log: every entry of the run, kept in memory and in "TechnicalLog.txt".
#pragma once

#include <chrono>
#include <ctime>
#include <deque>
#include <exception>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PlatformLog.h"

// A formatted time stamp held inside its entry: a stamp is longer than a string's inline room, and
// a run keeps thousands of entries.
class LogStamp {
 public:
  LogStamp() = default;
  // Cut at the room there is; no stamp of ours comes near it.
  explicit LogStamp(std::string_view text);
  std::string_view View() const { return {text_, size_}; }
  std::string ToString() const { return std::string(View()); }

 private:
  char text_[31] = {};
  unsigned char size_ = 0;
};

// One entry of the technical log.
struct Logs {
  std::string condition;   // the message
  std::string stackTrace;  // empty where none is known
  engine::LogType type = engine::LogType::Log;
  LogStamp dateTime;  // already formatted, local time
};

// The file holds the whole run after each entry of the game's own (one taken away is made again, whole, in
// the next second); platform messages wait for the next such entry. The run before: "PreviousTechnicalLog.txt".
class LogUtil {
 public:
  // Taken by value: most messages are built for the call, and the entry keeps the text itself.
  static void LogMessage(std::string text, engine::LogType logType = engine::LogType::Log);
  static void LogException(const std::exception& e);
  static void AddLog(Logs logInfo);
  // The whole log text, as the file holds it.
  static std::string ToString();
  // The whole log text in 7-bit ASCII: each character outside ASCII becomes "?".
  static std::string ToBytes();
  static void InitLogs();
  static const std::deque<Logs>& Entries();

  // The handler of the platform's log messages: kept in the list, written with the next entry.
  void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type);

  static LogUtil& Instance();
  // Forgets the instance and its hook, so that the next entry starts a new run, the clock a test
  // set and the kept text of the last second stamped (tests).
  static void ResetForTests();

  static std::string LogFilePath();
  static std::string PreviousLogFilePath();

  // "yyyy-MM-ddTHH:mm:ss.fff" and "yyyy-MM-ddTHH:mm:sszzz" of the current local time.
  static std::string OwnTimeStamp();
  static std::string PlatformTimeStamp();
  // The own format of a given time. The text up to the seconds is kept until the second changes:
  // local time and strftime cost more than the rest of an entry.
  static LogStamp OwnTimeStamp(std::chrono::system_clock::time_point time);

  struct ForTests {
    using Clock = std::chrono::system_clock::time_point (*)();
    // The clock the entries of the game's own are stamped by; null restores the system's.
    static void SetClock(Clock clock);
  };

 private:
  LogUtil();
  ~LogUtil();
  // second: the second of the entry's stamp, by which the file's questions are rationed.
  void Write(std::time_t second);
  void CloseFile();
  const std::string& CurrentLogFilePath(bool newSecond);
  static void AppendBlock(std::string& text, const Logs& entry);

  // A deque: a long run appends thousands of entries, and a vector doubling would stall a frame.
  std::deque<Logs> logInfoList;
  int callbackId_ = 0;
  std::size_t written_ = 0;   // entries already in the file
  bool fileStarted_ = false;  // this run's file replaced the previous run's
  bool warnedOnce_ = false;
  // The file lost its name (or could not be made again yet): the next file opened is written whole.
  bool rewriteWhole_ = false;
  int fd_ = -1;
  std::string outPath_;  // the file fd_ was opened on
  // The log file's path, made again when the documents folder's setting moves or a new second
  // begins: the derivation costs more than a line of the log.
  std::string path_;
  unsigned long pathSetting_ = 0;
  bool pathKnown_ = false;
  // The second whose entries went out without asking whether the file was taken away.
  std::time_t checkedSecond_ = 0;
  bool checkedOnce_ = false;
  std::string pending_;  // the text of the entries not yet in the file, kept for its capacity
};
