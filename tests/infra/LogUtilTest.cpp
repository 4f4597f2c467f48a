// The technical log: file format, the previous run's copy, platform messages and quiet failures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"
#include "infra/LogUtil.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

using Time = std::chrono::system_clock::time_point;

const std::string kOwnStamp = R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3})";
const std::string kPlatformStamp = R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2})";

class LogUtilTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    fs::create_directories(GameFolder());
  }
  std::string LogFile() const { return GameFolder() + "/TechnicalLog.txt"; }
  std::string PreviousFile() const { return GameFolder() + "/PreviousTechnicalLog.txt"; }
};

TEST_F(LogUtilTest, APlainMessageIsItsStampedLineFollowedByTwoEmptyLines) {
  LogUtil::LogMessage("Game saved");
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), std::regex(kOwnStamp + " - Game saved\n\n\n")));
}

TEST_F(LogUtilTest, TheFirstEntryMovesThePreviousRunAside) {
  WriteText(LogFile(), "old run\n");
  WriteText(PreviousFile(), "run before the old one\n");
  LogUtil::LogMessage("first of this run");
  EXPECT_EQ(ReadText(PreviousFile()), "old run\n");
  std::string now = ReadText(LogFile());
  EXPECT_TRUE(std::regex_match(now, std::regex(kOwnStamp + " - first of this run\n\n\n"))) << now;
}

TEST_F(LogUtilTest, EveryEntryIsInTheFileRightAfterItWasLogged) {
  LogUtil::LogMessage("one");
  LogUtil::LogMessage("two", engine::LogType::Error);
  LogUtil::LogMessage("three");
  std::regex whole(kOwnStamp + " - one\n\n\n" + kOwnStamp + " - two\n\n\n" + kOwnStamp + " - three\n\n\n");
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), whole));
  EXPECT_EQ(ReadText(LogFile()), LogUtil::ToString());
}

TEST_F(LogUtilTest, PlatformMessagesWaitForTheNextOwnEntryAndKeepArrivalOrder) {
  LogUtil::Instance();  // hooks the platform's log
  engine::PlatformLog::Warning("from the platform");
  EXPECT_FALSE(fs::exists(LogFile()));
  LogUtil::LogMessage("own entry");
  std::regex whole(kPlatformStamp + " - from the platform\n\n\n" + kOwnStamp + " - own entry\n\n\n");
  std::string text = ReadText(LogFile());
  EXPECT_TRUE(std::regex_match(text, whole)) << text;
  EXPECT_EQ(LogUtil::Entries()[0].type, engine::LogType::Warning);
}

TEST_F(LogUtilTest, AnExceptionIsWrittenAsItsTypeNameACommaAndItsMessage) {
  LogUtil::LogException(std::invalid_argument("bad hex 9999"));
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), std::regex(kOwnStamp + " - invalid_argument,bad hex 9999\n\n\n")));
  EXPECT_EQ(LogUtil::Entries().back().type, engine::LogType::Exception);
}

TEST_F(LogUtilTest, WithoutItsFolderTheLogGoesOnInMemoryAndWritesOnceTheFolderExists) {
  fs::remove_all(GameFolder());
  LogUtil::LogMessage("while the folder is missing");
  EXPECT_EQ(LogUtil::Entries().size(), 1u);
  EXPECT_FALSE(fs::exists(LogFile()));
  fs::create_directories(GameFolder());
  LogUtil::LogMessage("after it came back");
  std::regex whole(kOwnStamp + " - while the folder is missing\n\n\n" + kOwnStamp + " - after it came back\n\n\n");
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), whole));
}

TEST_F(LogUtilTest, InitLogsStartsTheFileAgainWithTheNextEntry) {
  LogUtil::LogMessage("before");
  LogUtil::InitLogs();
  LogUtil::LogMessage("after");
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), std::regex(kOwnStamp + " - after\n\n\n")));
}

// The test's clock, read by the log while a test has set it.
Time& TestNow() {
  static Time now;
  return now;
}

Time TestClock() { return TestNow(); }

// 2026-06-15 10:20:30 UTC and the given milliseconds after it.
Time At(long long millisAfter) {
  return Time(std::chrono::seconds(1781518830)) + std::chrono::milliseconds(millisAfter);
}

// The stamp worked out from scratch, as each entry once did.
std::string SlowStamp(Time time) {
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  std::time_t second = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&second, &local);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
  char result[80];
  std::snprintf(result, sizeof result, "%s.%03d", buffer, int(millis));
  return result;
}

std::string Block(Time time, const std::string& message) { return SlowStamp(time) + " - " + message + "\n\n\n"; }

// Local time in a zone with summer time, set for one test and put back after it.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST_F(LogUtilTest, TheKeptSecondsOfTheStampReadAsAFreshFormattingAcrossEveryBoundary) {
  // Central European time: summer time starts 2026-03-29 01:00 UTC and ends 2026-10-25 01:00 UTC.
  ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const Time june = At(0);
  struct Case {
    const char* name;
    Time before;  // the last millisecond before the boundary
  };
  const Case cases[] = {
      {"second", june + std::chrono::milliseconds(999)},
      {"minute", june + std::chrono::milliseconds(29'999)},
      {"hour", june + std::chrono::minutes(39) + std::chrono::milliseconds(29'999)},
      // 22:00 UTC is local midnight in summer.
      {"day", june + std::chrono::hours(11) + std::chrono::minutes(39) + std::chrono::milliseconds(29'999)},
      {"year", Time(std::chrono::seconds(1798757999)) + std::chrono::milliseconds(999)},
      {"summer time starts", Time(std::chrono::seconds(1774745999)) + std::chrono::milliseconds(999)},
      {"summer time ends", Time(std::chrono::seconds(1792889999)) + std::chrono::milliseconds(999)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Time after = c.before + std::chrono::milliseconds(1);
    // Into the next second, on within it, and back again as a clock set back would.
    for (Time time : {c.before - std::chrono::milliseconds(990), c.before, after, after + std::chrono::milliseconds(7),
                      after + std::chrono::milliseconds(70), c.before})
      EXPECT_EQ(LogUtil::OwnTimeStamp(time).ToString(), SlowStamp(time));
    EXPECT_NE(SlowStamp(c.before).substr(0, 19), SlowStamp(after).substr(0, 19));
  }
  // The zone is the one set: 10:20 UTC is 12:20 in summer.
  const Time summer = june + std::chrono::milliseconds(300);
  EXPECT_EQ(LogUtil::OwnTimeStamp(summer).ToString(), "2026-06-15T12:20:30.300");
}

TEST_F(LogUtilTest, EntriesAreStampedByTheClockWithTheirMilliseconds) {
  LogUtil::ForTests::SetClock(TestClock);
  TestNow() = At(5);
  LogUtil::LogMessage("one");
  TestNow() = At(1042);
  LogUtil::LogMessage("two");
  EXPECT_EQ(ReadText(LogFile()), Block(At(5), "one") + Block(At(1042), "two"));
}

// Short blocks are put together apart from long ones and from several entries at once: each
// reaches the file whole, up to and across the size where the one way gives way to the other (a
// stamp of 23 characters and a message of 483 make a block of 512).
TEST_F(LogUtilTest, EntriesOfEveryLengthAndWithAStackTraceReachTheFileWhole) {
  LogUtil::ForTests::SetClock(TestClock);
  struct Case {
    std::size_t length;
    std::string stackTrace;
  };
  const std::vector<Case> cases{{0, ""},      {1, ""},    {482, ""},          {483, ""},
                                {484, ""},    {5000, ""}, {20, "at A\nat B"}, {470, "at A\nat B"},
                                {483, "at A"}};
  std::string run;
  long long millis = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " characters, trace \"" << c.stackTrace << "\"");
    TestNow() = At(millis += 7);
    const std::string message(c.length, char('a' + c.length % 26));
    LogUtil::AddLog(Logs{message, c.stackTrace, engine::LogType::Error, LogStamp()});
    run += SlowStamp(At(millis)) + " - " + message + "\n" + c.stackTrace + "\n\n";
    EXPECT_EQ(ReadText(LogFile()), run);
  }
  EXPECT_EQ(LogUtil::ToString(), run);
}

TEST_F(LogUtilTest, AFileTakenAwayDuringTheRunIsMadeAgainHoldingTheWholeRun) {
  LogUtil::ForTests::SetClock(TestClock);
  TestNow() = At(100);
  LogUtil::LogMessage("first");
  fs::remove(LogFile());
  // Lines of the second in which the file went may go to the removed file; they come back.
  TestNow() = At(600);
  LogUtil::LogMessage("second");
  TestNow() = At(1200);
  LogUtil::LogMessage("third");
  const std::string run = Block(At(100), "first") + Block(At(600), "second") + Block(At(1200), "third");
  EXPECT_EQ(ReadText(LogFile()), run);
  TestNow() = At(1300);
  LogUtil::LogMessage("fourth");
  EXPECT_EQ(ReadText(LogFile()), run + Block(At(1300), "fourth"));
}

TEST_F(LogUtilTest, AFolderTakenAwayAndMadeAgainGetsTheWholeRunWithTheNextEntry) {
  LogUtil::ForTests::SetClock(TestClock);
  TestNow() = At(100);
  LogUtil::LogMessage("first");
  fs::remove_all(GameFolder());
  TestNow() = At(2100);
  LogUtil::LogMessage("while the folder is missing");
  EXPECT_FALSE(fs::exists(LogFile()));
  fs::create_directories(GameFolder());
  // In the same second: the file could not be made, so it is tried again at once.
  TestNow() = At(2200);
  LogUtil::LogMessage("after it came back");
  EXPECT_EQ(ReadText(LogFile()), Block(At(100), "first") + Block(At(2100), "while the folder is missing") +
                                     Block(At(2200), "after it came back"));
}

TEST_F(LogUtilTest, AfterTheDocumentsFolderMovedTheNextEntriesGoToTheFileOfTheNewOne) {
  LogUtil::LogMessage("first");
  const std::string moved = GameFolder() + "/moved";
  fs::create_directories(moved + "/Pellmoor");
  engine::SetDocumentsFolder(moved);
  LogUtil::LogMessage("second");
  LogUtil::LogMessage("third");
  EXPECT_TRUE(std::regex_match(ReadText(LogFile()), std::regex(kOwnStamp + " - first\n\n\n")));
  EXPECT_TRUE(std::regex_match(ReadText(moved + "/Pellmoor/TechnicalLog.txt"),
                               std::regex(kOwnStamp + " - second\n\n\n" + kOwnStamp + " - third\n\n\n")));
}

TEST_F(LogUtilTest, ToBytesReplacesEachCharacterOutsideAsciiByAQuestionMark) {
  LogUtil::LogMessage("K\xC3\xB6nigsberg");
  std::string bytes = LogUtil::ToBytes();
  EXPECT_NE(bytes.find(" - K?nigsberg\n"), std::string::npos);
}

}  // namespace
