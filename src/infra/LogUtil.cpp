// The technical log.
#include "infra/LogUtil.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <typeinfo>

#include "infra/PathData.h"
#include "infra/PathUtil.h"

namespace {

LogUtil*& Slot() {
  static LogUtil* instance = nullptr;
  return instance;
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

std::string TypeNameWithoutNamespace(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

LogUtil& LogUtil::Instance() {
  if (!Slot()) Slot() = new LogUtil();
  return *Slot();
}

void LogUtil::ResetForTests() {
  delete Slot();
  Slot() = nullptr;
}

LogUtil::LogUtil() {
  callbackId_ = engine::PlatformLog::AddMessageCallback(
      [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
        LogCallback(condition, stackTrace, type);
      });
  // The previous run's log moves aside before this run writes anything.
  PathUtil::DeleteFile(PreviousLogFilePath());
  if (PathUtil::FileExists(LogFilePath())) PathUtil::CopyFile(LogFilePath(), PreviousLogFilePath(), true);
}

LogUtil::~LogUtil() {
  engine::PlatformLog::RemoveMessageCallback(callbackId_);
  CloseFile();
}

std::string LogUtil::LogFilePath() { return PathUtil::Combine(PathUtil::GameFolder(), PathData::TechnicalLogFileName); }

std::string LogUtil::PreviousLogFilePath() {
  return PathUtil::Combine(PathUtil::GameFolder(), PathData::TechnicalLogPrevioussFileName);
}

std::string LogUtil::OwnTimeStamp() {
  auto now = std::chrono::system_clock::now();
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local = LocalTime(std::chrono::system_clock::to_time_t(now));
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
  char result[80];
  std::snprintf(result, sizeof result, "%s.%03d", buffer, int(millis));
  return result;
}

std::string LogUtil::PlatformTimeStamp() {
  std::tm local = LocalTime(std::time(nullptr));
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
  long offset = local.tm_gmtoff;
  char sign = offset < 0 ? '-' : '+';
  if (offset < 0) offset = -offset;
  char result[96];
  std::snprintf(result, sizeof result, "%s%c%02ld:%02ld", buffer, sign, offset / 3600, (offset % 3600) / 60);
  return result;
}

void LogUtil::LogMessage(std::string text, engine::LogType logType) {
  AddLog(Logs{std::move(text), std::string(), logType, std::string()});
}

void LogUtil::LogException(const std::exception& e) {
  AddLog(Logs{TypeNameWithoutNamespace(e) + "," + e.what(), std::string(), engine::LogType::Exception, std::string()});
}

void LogUtil::AddLog(Logs logInfo) {
  LogUtil& log = Instance();
  logInfo.dateTime = OwnTimeStamp();
  log.logInfoList.push_back(std::move(logInfo));
  log.Write();
}

void LogUtil::AppendBlock(std::string& text, const Logs& entry) {
  text.append(entry.dateTime)
      .append(" - ")
      .append(entry.condition)
      .append("\n")
      .append(entry.stackTrace)
      .append("\n\n");
}

// The game folder lies in the documents folder, so the path is derived again whenever that moved.
const std::string& LogUtil::CurrentLogFilePath() {
  std::string documents = PathUtil::MyDocuments();
  if (!pathKnown_ || documents != pathDocuments_) {
    path_ = LogFilePath();
    pathDocuments_ = std::move(documents);
    pathKnown_ = true;
  }
  return path_;
}

// Appends the entries not yet in the file; the first write of a run replaces the old file. The
// file stays open between entries (opening it cost more than the line), and every entry goes to
// the system at once, so that the file holds the run up to a crash.
void LogUtil::Write() {
  const std::string& path = CurrentLogFilePath();
  // Reopened when the game folder moved or the file was taken away, so that lines never go to a
  // file nobody will read. The open file tells whether its name is gone, without a look-up.
  bool reopen = fd_ < 0 || !fileStarted_ || outPath_ != path;
  if (!reopen) {
    struct stat status {};
    reopen = ::fstat(fd_, &status) != 0 || status.st_nlink == 0;
  }
  if (reopen) {
    CloseFile();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (fileStarted_ ? 0 : O_TRUNC), 0644);
    outPath_ = path;
  }
  // The pending text is built only once the file is open: while the folder is unwritable the
  // entries pile up, and rebuilding them all at every new line would grow with its square.
  bool written = fd_ >= 0;
  if (written) {
    std::string& text = pending_;
    text.clear();
    for (std::size_t i = written_; i < logInfoList.size(); ++i) AppendBlock(text, logInfoList[i]);
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      ssize_t wrote = ::write(fd_, data, left);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        written = false;
        break;
      }
      data += wrote;
      left -= std::size_t(wrote);
    }
    // A long backlog written at once is not worth keeping the room for.
    if (text.capacity() > (std::size_t(1) << 16)) std::string().swap(text);
  }
  if (!written) {
    CloseFile();
    if (!warnedOnce_) {
      std::fprintf(stderr, "Technical log: cannot write %s; logging in memory only\n", path.c_str());
      warnedOnce_ = true;
    }
    return;
  }
  fileStarted_ = true;
  written_ = logInfoList.size();
}

void LogUtil::CloseFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string LogUtil::ToString() {
  std::string text;
  for (const Logs& entry : Instance().logInfoList) AppendBlock(text, entry);
  return text;
}

std::string LogUtil::ToBytes() {
  std::string text = ToString();
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ascii += char(c);
    } else if ((c & 0xC0) != 0x80) {
      ascii += '?';  // one "?" per character, not per byte of its UTF-8 form
    }
  }
  return ascii;
}

void LogUtil::InitLogs() {
  LogUtil& log = Instance();
  log.logInfoList.clear();
  log.written_ = 0;
  log.fileStarted_ = false;
}

const std::deque<Logs>& LogUtil::Entries() { return Instance().logInfoList; }

void LogUtil::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
  logInfoList.push_back(Logs{condition, stackTrace, type, PlatformTimeStamp()});
}
