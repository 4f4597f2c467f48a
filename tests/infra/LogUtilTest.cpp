// The technical log: file format, the previous run's copy, platform messages and quiet failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "engine/Folders.h"
#include "engine/PlatformLog.h"
#include "infra/LogUtil.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadText;
using test_support::WriteText;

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

TEST_F(LogUtilTest, AFileTakenAwayDuringTheRunIsMadeAgainWithTheNextEntry) {
  LogUtil::LogMessage("first");
  fs::remove(LogFile());
  LogUtil::LogMessage("second");
  LogUtil::LogMessage("third");
  EXPECT_TRUE(
      std::regex_match(ReadText(LogFile()), std::regex(kOwnStamp + " - second\n\n\n" + kOwnStamp + " - third\n\n\n")));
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
