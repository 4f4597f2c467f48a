// Dotted versions, the version table, obsolete apps and saves, and the choice of the in-app message.
#include <gtest/gtest.h>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "online/OnlineFixture.h"

namespace {

using online_test::OnlineTest;
using VersionsTest = OnlineTest;

// The depth is the number of leading pieces to compare, and expected is -1, 0 or 1 as a is lower
// than, equal to or higher than b.
struct CompareCase {
  const char* a;
  const char* b;
  int depth;
  int expected;
};

TEST_F(VersionsTest, VersionsCompareAsNumbersPieceByPieceUpToTheDepth) {
  const CompareCase cases[] = {{"1.4.2", "1.4.10", 3, -1},   {"1.4.2", "1.4.10", 2, 0}, {"1.4.2", "1.4.10", 5, 0},
                               {"1.4.2", "1.4.10", 0, 0},    {"1.4", "1.4.0.0", 1, 0},  {"1.4", "1.4.0.0", 4, 0},
                               {"10.0", "9.9", 1, 1},        {"2.0", "10.0", 2, -1},    {"1.4.x", "1.4.0", 3, 0},
                               {"1.5", "1.4.9.9", 4, 1},     {"", "0.0.0.0", 4, 0},     {"1.4.0.2", "1.4.0.1", 4, 1},
                               {"1.4.0.2", "1.4.0.1", -1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(VersionManager::CompareVersions(c.a, c.b, c.depth), c.expected) << c.a << " " << c.b << " " << c.depth;
}

TEST_F(VersionsTest, PiecesMajorAndSeriesAreReadAsIntegers) {
  // Pieces are indexed from 0. Index 2 of "1.4" does not exist and reads as 0, and reading "04" as
  // an integer drops its leading zero.
  EXPECT_EQ(VersionManager::VersionPartialNumber("1.4", 2), 0);
  EXPECT_EQ(VersionManager::VersionPartialNumber("12.04.7", 1), 4);
  EXPECT_EQ(VersionManager::VersionPartialNumber("a.b", 0), 0);
  EXPECT_EQ(VersionManager::MajorVersion("1.04.2"), "1.4");
  EXPECT_EQ(VersionManager::RevolutionVersion("10.2.3"), "10");
  // The keys of the version table use a hyphen where versions use a dot. The series comes back as
  // an integer, the major version as dotted text, and an empty key yields nullopt.
  EXPECT_EQ((Version{"10-2", false, std::nullopt}.GetRevolutionVersion()), 10);
  EXPECT_EQ((Version{"1-4", false, std::nullopt}.GetMajorVersion()), "1.4");
  EXPECT_EQ(Version{}.GetMajorVersion(), std::nullopt);
}

TEST_F(VersionsTest, TheShownVersionCarriesTheBetaMarkOnlyInABetaBuild) {
  VersionManager::SetAppVersionForTests("1.4.2");
  // The expected text is worked out from the build, so the test holds in beta and release builds
  // alike.
  std::string expected = VersionManager::IsBetaVersion() ? "v 1.4.2-BETA" : "v 1.4.2";
  EXPECT_EQ(VersionManager::DisplayedVersionString(), expected);
  EXPECT_EQ(VersionManager::AppVersionVariant(false), "1.4.2");
}

// Also used for saves further down, where app is the version that wrote the save.
struct ObsoleteAppCase {
  const char* app;
  bool obsolete;
};

TEST_F(VersionsTest, AnEntryMakesOnlyOlderAppsOfItsOwnSeriesObsolete) {
  VersionManager::SetAllVersions({Version{"2-0", false, "2.1.0.0"}, Version{"10-1", false, "10.2"}});
  const ObsoleteAppCase cases[] = {{"2.0.9.9", true}, {"2.1.0.0", false}, {"2.3", false}, {"1.9", false},
                                   {"10.1.5", true},  {"10.2", false},    {"1.0", false}, {"11.0", false}};
  for (const auto& c : cases) {
    VersionManager::SetAppVersionForTests(c.app);
    EXPECT_EQ(VersionManager::IsAppVersionObsolete(), c.obsolete) << c.app;
  }
  VersionManager::SetAllVersions({});
  VersionManager::SetAppVersionForTests("0.1");
  EXPECT_FALSE(VersionManager::IsAppVersionObsolete());
  // Without a minimum nothing is obsolete. With -1 as second argument even a minimum of 9.0 has no
  // effect on app 0.1.
  EXPECT_FALSE(VersionManager::IsAppVersionObsolete(std::nullopt, 4));
  EXPECT_FALSE(VersionManager::IsAppVersionObsolete("9.0", -1));
}

TEST_F(VersionsTest, SavesOfAnObsoleteMajorVersionAndOfOlderOnesAreObsolete) {
  // Unlike the app check, this one reaches across series: the obsolete 1-5 covers 1.5.3, 1.3.9 and
  // also 0.9. The empty text and "beta" would read as version 0 and so look older than 1.5, yet
  // they count as not obsolete.
  VersionManager::SetAllVersions({Version{"1-5", true, std::nullopt}, Version{"12-0", false, std::nullopt}});
  const ObsoleteAppCase cases[] = {{"1.5.3", true}, {"1.3.9", true}, {"1.6.0", false}, {"12.0", false},
                                   {"10.0", false}, {"0.9", true},   {"", false},      {"beta", false}};
  for (const auto& c : cases) EXPECT_EQ(VersionManager::IsGameDataObsolete(c.app), c.obsolete) << c.app;
  // The pieces are compared as numbers: 10.4 lies below 11.0 and is obsolete, 11.1 lies above.
  VersionManager::SetAllVersions({Version{"11-0", true, std::nullopt}});
  EXPECT_TRUE(VersionManager::IsGameDataObsolete("10.4"));
  EXPECT_FALSE(VersionManager::IsGameDataObsolete("11.1"));
}

// The two flags are the expected answers for the same app, first from a plain message, then from a
// retroactive one.
struct RelevanceCase {
  const char* app;
  bool plain;
  bool retroactive;
};

TEST_F(VersionsTest, AMessageConcernsTheVersionsItsDepthAndRetroactivityName) {
  // At depth 2 the plain message concerns apps whose first two pieces are 1.4. The retroactive one
  // concerns later apps that still share the first piece: 1.5 and 1.12 (12 > 4), but neither 1.4
  // itself nor 2.0.
  InAppMessage plain("k", "1.4", "t", "x", 2, false, "");
  InAppMessage retro("k", "1.4", "t", "x", 2, true, "");
  const RelevanceCase cases[] = {{"1.4.0.0", true, false}, {"1.4.7", true, false}, {"1.5", false, true},
                                 {"1.12", false, true},    {"1.3", false, false},  {"2.0", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(plain.IsRelevantToVersion(c.app), c.plain) << c.app;
    EXPECT_EQ(retro.IsRelevantToVersion(c.app), c.retroactive) << c.app;
  }
  // At depth 1 no earlier piece has to match, so a later series is enough.
  InAppMessage series("k", "9.0", "t", "x", 1, true, "");
  EXPECT_TRUE(series.IsRelevantToVersion("10.0")) << "10 is a later series than 9";
  EXPECT_FALSE(series.IsRelevantToVersion("9.5"));
  // Depth 0 compares no piece, so the message concerns an app of any version, here 1.0 for a
  // message of 3.0.
  EXPECT_TRUE(InAppMessage("k", "3.0", "t", "x", 0, false, "").IsRelevantToVersion("1.0"));
  // A depth outside 0 to 4 makes the message irrelevant even to its own version.
  for (int depth : {-1, 5})
    EXPECT_FALSE(InAppMessage("k", "1.4", "t", "x", depth, false, "").IsRelevantToVersion("1.4")) << depth;
}

TEST_F(VersionsTest, TheMostRecentMessageWinsAndTheFirstIsTakenWhenNoneIsLater) {
  auto a = std::make_shared<InAppMessage>("a", "1.4.0.1", "t", "x", 0, false, "");
  auto b = std::make_shared<InAppMessage>("b", "1.4.0.2", "t", "x", 0, false, "");
  auto tie = std::make_shared<InAppMessage>("tie", "1.4.0.2", "t", "x", 0, false, "");
  auto zero = std::make_shared<InAppMessage>("zero", "0.0.0.0", "t", "x", 0, false, "");
  // A later message replaces the choice only if its version is strictly higher, so b is kept
  // against the equal tie. The order of the list therefore matters.
  EXPECT_EQ(VersionManager::MostRecentInAppMessage({a, b, tie}), b);
  EXPECT_EQ(VersionManager::MostRecentInAppMessage({zero}), zero);
  EXPECT_EQ(VersionManager::MostRecentInAppMessage({}), nullptr);
}

TEST_F(VersionsTest, TheVersionTableIsReadOnceAndKeysComeFromMemberNames) {
  cloud.Configure();
  cloud.SetTable("versions",
                 R"({"1-4": {"isObsolete": true, "minimumVersion": "1.4.2"}, "2-0": {"isObsolete": false}})");
  // The call only starts the request; the table is filled once Drive has let the answer arrive.
  VersionManager::GetAllVersions();
  Drive();
  ASSERT_EQ(VersionManager::AllVersions().size(), 2u);
  EXPECT_EQ(VersionManager::AllVersions()[0].majorKey, "1-4");
  EXPECT_TRUE(VersionManager::AllVersions()[0].isObsolete);
  EXPECT_EQ(VersionManager::AllVersions()[0].minimumVersion, "1.4.2");
  EXPECT_EQ(VersionManager::AllVersions()[1].minimumVersion, std::nullopt);
  // With a filled table a second call sends nothing, which the count of one heard request
  // confirms.
  VersionManager::GetAllVersions();
  Drive();
  EXPECT_EQ(cloud.HeardRequests().size(), 1u);
  EXPECT_TRUE(test_support::LogContains("GetAllVersions RestURL :" + cloud.Address() + "/versions.json"));
}

TEST_F(VersionsTest, ADamagedVersionTableLeavesNothingObsoleteAndIsAskedAgain) {
  cloud.Configure();
  // The three damages are text that is not JSON, a member of the wrong type, and an array in place
  // of the object. Each leaves the table empty, and as an empty table counts as not yet read, the
  // following call asks again: three calls, three requests.
  for (const char* damaged : {"not json", R"({"1-4": {"isObsolete": "yes"}})", R"([1, 2])"}) {
    cloud.SetTable("versions", damaged);
    VersionManager::GetAllVersions();
    Drive();
    EXPECT_TRUE(VersionManager::AllVersions().empty()) << damaged;
  }
  EXPECT_EQ(cloud.HeardRequests().size(), 3u);
  std::string big = "{";
  // Builds keys "0-0" to "200-0", which is 201 entries and one more than allowed. The table is
  // refused as a whole, not cut down to 200.
  for (int i = 0; i < 201; ++i) big += std::string(i ? "," : "") + "\"" + std::to_string(i) + "-0\": {}";
  cloud.SetTable("versions", big + "}");
  VersionManager::GetAllVersions();
  Drive();
  EXPECT_TRUE(VersionManager::AllVersions().empty());
  EXPECT_TRUE(test_support::LogContains("over 200 entries"));
}

TEST_F(VersionsTest, TheMessageCheckAnnouncesTheNewestUnseenRelevantMessageOncePerRun) {
  cloud.Configure();
  VersionManager::SetAppVersionForTests("1.4.3");
  cloud.SetTable("messages", R"({
    "m1": {"version": "1.4.0.1", "depth": 2, "isRetroactive": false, "title": "One", "text": "a", "link": ""},
    "m2": {"version": "1.4.0.2", "depth": 2, "isRetroactive": false, "title": "Two", "text": "b", "link": "https://x"},
    "m3": {"version": "1.9", "depth": 2, "isRetroactive": false, "title": "Other", "text": "c", "link": ""},
    "seen": {"version": "1.4.5", "depth": 2, "isRetroactive": false, "title": "Seen", "text": "d", "link": ""}})");
  // The keys of messages already seen are looked up among the achievements of the shared user
  // data.
  UD::shared()->achievements.push_back("seen");
  VersionManager::CheckForInAppMessage();
  Drive();
  auto message = GE::GetOrCreate<UserGameEvent>()->message();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->key, "m2");
  EXPECT_EQ(message->link, "https://x");
  EXPECT_TRUE(VersionManager::InAppMessagesChecked());
  // A completed check is remembered, so this call sends no second request.
  VersionManager::CheckForInAppMessage();
  Drive();
  EXPECT_EQ(cloud.HeardRequests().size(), 1u);
}

TEST_F(VersionsTest, AMessageCheckThatFailsIsTriedAgainAtTheNextStart) {
  cloud.Configure();
  // The entry has neither "isRetroactive" nor "link" and must still be read. Depth 0 makes it
  // relevant to whatever app version is set.
  cloud.SetTable("messages", R"({"m": {"version": "0.0.0.0", "depth": 0, "title": "Every", "text": "x"}})");
  // Only the first request gets the error 500; the next one receives the table set above.
  cloud.AnswerOnce("messages.json", 500, "oops");
  VersionManager::CheckForInAppMessage();
  Drive();
  // The check is marked as done only after a usable answer. Were the flag set when the request
  // goes out, the second call would do nothing.
  EXPECT_FALSE(VersionManager::InAppMessagesChecked());
  EXPECT_EQ(GE::GetOrCreate<UserGameEvent>()->message(), nullptr);
  VersionManager::CheckForInAppMessage();
  Drive();
  EXPECT_TRUE(VersionManager::InAppMessagesChecked());
  ASSERT_NE(GE::GetOrCreate<UserGameEvent>()->message(), nullptr);
  EXPECT_EQ(GE::GetOrCreate<UserGameEvent>()->message()->key, "m") << "a message of version 0.0.0.0 is shown";
}

TEST_F(VersionsTest, WithoutADatabaseAddressNothingIsAsked) {
  VersionManager::GetAllVersions();
  VersionManager::CheckForInAppMessage();
  // Checked before Drive, to show that neither call has queued a request, not merely that none was
  // heard. Configure is deliberately not called in this test.
  EXPECT_EQ(HttpClient::Pending(), 0);
  Drive();
  EXPECT_TRUE(cloud.HeardRequests().empty());
  EXPECT_FALSE(VersionManager::InAppMessagesChecked());
}

}  // namespace
