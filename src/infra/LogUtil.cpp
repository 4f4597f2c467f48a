// The technical log.
#include "infra/LogUtil.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <typeinfo>

#include "engine/Folders.h"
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

LogUtil::ForTests::Clock& StampClock() {
  static LogUtil::ForTests::Clock clock = nullptr;
  return clock;
}

std::chrono::system_clock::time_point Now() { return StampClock() ? StampClock()() : std::chrono::system_clock::now(); }

// "yyyy-MM-ddTHH:mm:ss" of the last second stamped. Local time is a function of the second alone
// (a change of the offset falls on a second's boundary), so the text holds for the whole second; a
// change of the process's zone shows from the next second.
struct KeptSeconds {
  bool known = false;
  std::time_t second = 0;
  char text[64] = {};
  std::size_t size = 0;
};

KeptSeconds& Seconds() {
  static KeptSeconds kept;
  return kept;
}

std::string TypeNameWithoutNamespace(const std::exception& e) {
  const char* mangled = typeid(e).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// One entry's block of the file: its size, and its text copied to `out`.
std::size_t BlockSize(const Logs& entry) {
  return entry.dateTime.View().size() + 3 + entry.condition.size() + 1 + entry.stackTrace.size() + 2;
}

void CopyBlock(char* out, const Logs& entry) {
  const std::string_view stamp = entry.dateTime.View();
  std::memcpy(out, stamp.data(), stamp.size());
  out += stamp.size();
  std::memcpy(out, " - ", 3);
  out += 3;
  std::memcpy(out, entry.condition.data(), entry.condition.size());
  out += entry.condition.size();
  *out++ = '\n';
  std::memcpy(out, entry.stackTrace.data(), entry.stackTrace.size());
  out += entry.stackTrace.size();
  std::memcpy(out, "\n\n", 2);
}

}  // namespace

LogUtil& LogUtil::Instance() {
  if (!Slot()) Slot() = new LogUtil();
  return *Slot();
}

void LogUtil::ResetForTests() {
  delete Slot();
  Slot() = nullptr;
  StampClock() = nullptr;
  Seconds() = KeptSeconds();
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

LogStamp::LogStamp(std::string_view text) {
  size_ = static_cast<unsigned char>(std::min(text.size(), sizeof text_));
  std::memcpy(text_, text.data(), size_);
}

void LogUtil::ForTests::SetClock(Clock clock) { StampClock() = clock; }

std::string LogUtil::OwnTimeStamp() { return OwnTimeStamp(Now()).ToString(); }

LogStamp LogUtil::OwnTimeStamp(std::chrono::system_clock::time_point time) {
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  const std::time_t second = std::chrono::system_clock::to_time_t(time);
  KeptSeconds& kept = Seconds();
  if (!kept.known || kept.second != second) {
    std::tm local = LocalTime(second);
    kept.size = std::strftime(kept.text, sizeof kept.text, "%Y-%m-%dT%H:%M:%S", &local);
    kept.second = second;
    kept.known = true;
  }
  char result[80];
  std::memcpy(result, kept.text, kept.size);
  std::size_t size = kept.size;
  if (millis >= 0) {
    const int ms = int(millis);
    result[size++] = '.';
    result[size++] = char('0' + ms / 100);
    result[size++] = char('0' + ms / 10 % 10);
    result[size++] = char('0' + ms % 10);
  } else {
    // Before 1970 the remainder is negative, and printf's padding of it is kept as it was.
    size += std::size_t(std::snprintf(result + size, sizeof result - size, ".%03d", int(millis)));
  }
  return LogStamp(std::string_view(result, size));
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
  AddLog(Logs{std::move(text), std::string(), logType, LogStamp()});
}

void LogUtil::LogException(const std::exception& e) {
  AddLog(Logs{TypeNameWithoutNamespace(e) + "," + e.what(), std::string(), engine::LogType::Exception, LogStamp()});
}

void LogUtil::AddLog(Logs logInfo) {
  LogUtil& log = Instance();
  const auto now = Now();
  logInfo.dateTime = OwnTimeStamp(now);
  log.logInfoList.push_back(std::move(logInfo));
  log.Write(std::chrono::system_clock::to_time_t(now));
}

void LogUtil::AppendBlock(std::string& text, const Logs& entry) {
  const std::size_t at = text.size();
  text.resize(at + BlockSize(entry));
  CopyBlock(text.data() + at, entry);
}

// The game folder lies in the documents folder. A test or the player moves it through its
// setting, seen at once; the default folder's inputs (the environment, the user-dirs file) are
// read again at each new second.
const std::string& LogUtil::CurrentLogFilePath(bool newSecond) {
  const unsigned long setting = engine::DocumentsFolderSetting();
  if (!pathKnown_ || newSecond || setting != pathSetting_) {
    path_ = LogFilePath();
    pathSetting_ = setting;
    pathKnown_ = true;
  }
  return path_;
}

// Appends the entries not yet in the file; the first write of a run replaces the old file. The
// file stays open between entries (opening it cost more than the line), and every entry goes to
// the system at once, so that the file holds the run up to a crash.
void LogUtil::Write(std::time_t second) {
  const bool newSecond = !checkedOnce_ || second != checkedSecond_;
  checkedSecond_ = second;
  checkedOnce_ = true;
  const std::string& path = CurrentLogFilePath(newSecond);
  // Reopened when the game folder moved or the file was taken away, so that lines never go to a
  // file nobody will read for long. Whether the name is gone is asked of the open file once a
  // second: the lines of that second that went to the removed file come back, as the new file is
  // written whole.
  bool reopen = fd_ < 0 || !fileStarted_ || outPath_ != path;
  if (!reopen && newSecond) {
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || status.st_nlink == 0) reopen = rewriteWhole_ = true;
  }
  if (reopen) {
    CloseFile();
    const bool truncate = !fileStarted_ || rewriteWhole_;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0644);
    outPath_ = path;
    if (rewriteWhole_) written_ = 0;
  }
  // The pending text is built only once the file is open: while the folder is unwritable the
  // entries pile up, and rebuilding them all at every new line would grow with its square.
  bool written = fd_ >= 0;
  if (written) {
    std::string& text = pending_;
    // The usual case, the one new entry of a line or two, is put together on the stack: building
    // the text piece by piece in the kept string cost more than the rest of the entry.
    char block[512];
    const char* data = block;
    std::size_t left = 0;
    if (written_ + 1 == logInfoList.size() && BlockSize(logInfoList.back()) <= sizeof block) {
      left = BlockSize(logInfoList.back());
      CopyBlock(block, logInfoList.back());
    } else {
      text.clear();
      for (std::size_t i = written_; i < logInfoList.size(); ++i) AppendBlock(text, logInfoList[i]);
      data = text.data();
      left = text.size();
    }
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
  rewriteWhole_ = false;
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
  log.rewriteWhole_ = false;
}

const std::deque<Logs>& LogUtil::Entries() { return Instance().logInfoList; }

void LogUtil::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
  logInfoList.push_back(Logs{condition, stackTrace, type, LogStamp(PlatformTimeStamp())});
}
