// The technical log: every entry of the run, kept in memory and in "TechnicalLog.txt".
#pragma once

#include <deque>
#include <exception>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/PlatformLog.h"

// One entry of the technical log.
struct Logs {
  std::string condition;   // the message
  std::string stackTrace;  // empty where none is known
  engine::LogType type = engine::LogType::Log;
  std::string dateTime;  // already formatted, local time
};

// The file holds the whole run after every entry of the game's own; messages of the platform's
// log wait in memory for the next such entry. The run before stays in "PreviousTechnicalLog.txt".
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
  // Forgets the instance and its hook, so that the next entry starts a new run (tests).
  static void ResetForTests();

  static std::string LogFilePath();
  static std::string PreviousLogFilePath();

  // "yyyy-MM-ddTHH:mm:ss.fff" and "yyyy-MM-ddTHH:mm:sszzz" of the current local time.
  static std::string OwnTimeStamp();
  static std::string PlatformTimeStamp();

 private:
  LogUtil();
  ~LogUtil();
  void Write();
  void CloseFile();
  const std::string& CurrentLogFilePath();
  static void AppendBlock(std::string& text, const Logs& entry);

  // A deque: a long run appends thousands of entries, and a vector doubling would stall a frame.
  std::deque<Logs> logInfoList;
  int callbackId_ = 0;
  std::size_t written_ = 0;   // entries already in the file
  bool fileStarted_ = false;  // this run's file replaced the previous run's
  bool warnedOnce_ = false;
  int fd_ = -1;
  std::string outPath_;  // the file fd_ was opened on
  // The log file's path and the documents folder it was derived from: the derivation costs more
  // than a line of the log, and the folder only changes when the player or a test moves it.
  std::string path_;
  std::string pathDocuments_;
  bool pathKnown_ = false;
  std::string pending_;  // the text of the entries not yet in the file, kept for its capacity
};
