// The online figures: counting the games, the stored form of the counts, their order, and the
// one-day cache in the statistics document.
#include <gtest/gtest.h>

#include <ctime>

#include "online/CloudGameFixture.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using Json = nlohmann::json;

std::shared_ptr<GameHeader> Counted(ScenarioTitle title, GameStatusType status, std::vector<std::string> ids) {
  auto header = std::make_shared<GameHeader>();
  header->scenarioTitle = title;
  header->status = status;
  for (const auto& id : ids) {
    auto player = std::make_shared<Player>();
    // An empty id stands for an open seat: the player is still added to the header, but without a
    // cloudID of its own.
    if (!id.empty()) player->user->cloudID = id;
    header->players.push_back(player);
  }
  return header;
}

TEST(OnlineGameStatisticsTest, CountingOrdersByCountThenNameAndSkipsOpenSeats) {
  OnlineGameStatistics stats;
  for (int i = 0; i < 3; ++i) stats.AddGameHeader(Counted(ScenarioTitle::Marengo, GameStatusType::Ongoing, {"a", "b"}));
  // Three new games here and one below give newGames 4, against 3 ongoing. Austerlitz ties with
  // Marengo at 3 and is added second, so its first place in the ordered list comes from the name.
  for (int i = 0; i < 3; ++i) stats.AddGameHeader(Counted(ScenarioTitle::Austerlitz, GameStatusType::New, {"c", ""}));
  stats.AddGameHeader(Counted(ScenarioTitle::Waterloo, GameStatusType::New, {"a", ""}));
  stats.ComputeDataSynthesis();
  EXPECT_EQ(stats.newGames, 4);
  EXPECT_EQ(stats.ongoingGames, 3);
  // Two games between the same players count them once each; the open seats count no one.
  EXPECT_EQ(stats.activePlayersIds, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(stats.orderedPlayedScenarios,
            (std::vector<ScenarioTitle>{ScenarioTitle::Austerlitz, ScenarioTitle::Marengo, ScenarioTitle::Waterloo}));
  auto cache = stats.ToCache();
  EXPECT_EQ(cache->players, 3);
  // The stored text keeps the order in which the scenarios were first counted, so Marengo precedes
  // Austerlitz here, unlike in orderedPlayedScenarios.
  EXPECT_EQ(cache->scenarios, "Marengo -- 3 ; Austerlitz -- 3 ; Waterloo -- 1 ; ");
  // The clock is read once for the cache and again here, so a difference of up to two seconds is
  // accepted.
  EXPECT_LE(std::abs(cache->timestamp - std::int64_t(std::time(nullptr))), 2);
  // Counting again starts from nothing.
  stats.ComputeDataSynthesis();
  EXPECT_EQ(stats.newGames, 4);
}

TEST(OnlineGameStatisticsTest, TheStoredFormReadsBackInItsOrder) {
  // counts lists the entries in the order they were first read, order the ranking by count. A
  // repeated scenario keeps its first place and takes its last number: Waterloo 2, then 5, ends as
  // 5 ahead of Marengo 4. An unknown name is counted under None, an unreadable number becomes 0,
  // and an entry without the separator is dropped. A negative count stays in the counts but is
  // left out of the ranking, where 0 is still listed.
  struct Case {
    const char* stored;
    std::vector<std::pair<ScenarioTitle, int>> counts;
    std::vector<ScenarioTitle> order;
  } cases[] = {
      {"Marengo -- 4 ; Waterloo -- 2 ; ",
       {{ScenarioTitle::Marengo, 4}, {ScenarioTitle::Waterloo, 2}},
       {ScenarioTitle::Marengo, ScenarioTitle::Waterloo}},
      {"Waterloo -- 2 ; Marengo -- 4 ; Waterloo -- 5 ; ",
       {{ScenarioTitle::Waterloo, 5}, {ScenarioTitle::Marengo, 4}},
       {ScenarioTitle::Waterloo, ScenarioTitle::Marengo}},
      {"Atlantis -- 2 ; Marengo -- x ; junk ; ",
       {{ScenarioTitle::None, 2}, {ScenarioTitle::Marengo, 0}},
       {ScenarioTitle::None, ScenarioTitle::Marengo}},
      {"Marengo -- -1 ; Wagram -- 0 ; ",
       {{ScenarioTitle::Marengo, -1}, {ScenarioTitle::Wagram, 0}},
       {ScenarioTitle::Wagram}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    OnlineGameStatisticsCache cache;
    cache.scenarios = c.stored;
    cache.ComputeDataSynthesis();
    // Copying into a vector makes the comparison cover the order of the entries as well as their
    // values.
    std::vector<std::pair<ScenarioTitle, int>> counts(cache.playedScenarios.begin(), cache.playedScenarios.end());
    EXPECT_EQ(counts, c.counts) << c.stored;
    EXPECT_EQ(cache.orderedPlayedScenarios, c.order) << c.stored;
  }
  OnlineGameStatistics stats;
  stats.AddGameHeader(Counted(ScenarioTitle::Marengo, GameStatusType::New, {"a"}));
  stats.ComputeDataSynthesis();
  // The written payload is fed back through the reader, so the field names and value types of both
  // directions must agree.
  auto written = Json::parse(stats.ToCache()->REST_POST_PayLoad(true))["fields"];
  auto read = OnlineGameStatisticsCache::FromJSON(written);
  EXPECT_EQ(read->scenarios, "Marengo -- 1 ; ");
  EXPECT_EQ(read->players, 1);
  EXPECT_EQ(read->newGames, 1);
  EXPECT_EQ(read->ongoingGames, 0);
  // A null document reads as zeros and does not throw. The zero timestamp also makes such a cache
  // count as long out of date.
  auto empty = OnlineGameStatisticsCache::FromJSON(Json());
  EXPECT_EQ(empty->timestamp, 0);
  EXPECT_EQ(empty->players, 0);
}

class OnlineStatisticsTest : public CloudGameTest {
 protected:
  // Asks for the statistics and steps frames until the answer is in. The pair starts as OK with no
  // cache, so it is the count of calls that proves the completion ran, and ran once.
  std::pair<GameManagerReturnType, std::shared_ptr<OnlineGameStatisticsCache>> Get() {
    std::pair<GameManagerReturnType, std::shared_ptr<OnlineGameStatisticsCache>> answer{GameManagerReturnType::OK,
                                                                                        nullptr};
    int calls = 0;
    GM::GetStatistics([&](GameManagerReturnType c, std::shared_ptr<OnlineGameStatisticsCache> cache) {
      answer = {c, cache};
      ++calls;
    });
    Drive();
    EXPECT_EQ(calls, 1);
    return answer;
  }
  // Puts a statistics document whose age is set through its timestamp: 23 hours are 82,800
  // seconds, inside a day of 86,400, and 25 hours are 90,000, past it. Its figures differ from
  // those the games below would give, so a test can tell a cached answer from a recount.
  void StoreCacheWrittenHoursAgo(int hours) {
    cloud.PutStats(Json{{"scenarios", {{"stringValue", "Wagram -- 7 ; "}}},
                        {"players", {{"integerValue", "9"}}},
                        {"newGames", {{"integerValue", "2"}}},
                        {"ongoingGames", {{"integerValue", "5"}}},
                        {"timestamp", {{"integerValue", std::to_string(std::time(nullptr) - hours * 3600)}}}});
  }
  // Stores a game last updated age seconds ago, with one entry in ids per seat and "" for an open
  // one. The players text is the same for every game and carries an e-mail address, so that a test
  // can check that it never reaches the log.
  void PutGame(const std::string& id, const char* status, const char* title, std::int64_t age,
               std::vector<std::string> ids) {
    Json values = Json::array();
    for (const auto& each : ids) values.push_back({{"stringValue", each}});
    cloud.PutGame(
        id, Json{{"status", {{"stringValue", status}}},
                 {"scenarioTitle", {{"stringValue", title}}},
                 {"lastUpdated", {{"integerValue", std::to_string(std::time(nullptr) - age)}}},
                 {"players", {{"stringValue", "<Players><Player><User email=\"secret@x.org\" /></Player></Players>"}}},
                 {"playerIds", {{"arrayValue", {{"values", values}}}}}});
  }
};

TEST_F(OnlineStatisticsTest, ACacheOfADayIsUsedAndAnOlderOneIsRecomputedAndWritten) {
  std::string me = *SignIn("ann@x.org", "Ann").user->cloudID;
  StoreCacheWrittenHoursAgo(23);
  auto before = cloud.Stats()->updateTime;
  auto [code, cache] = Get();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->players, 9);
  EXPECT_EQ(cache->orderedPlayedScenarios, std::vector<ScenarioTitle>{ScenarioTitle::Wagram});
  EXPECT_EQ(cloud.Stats()->updateTime, before) << "a fresh cache is not written again";

  // The store lets the user count his own games only: another's game, and one he archived, are
  // not his to read.
  PutGame("g1", "Ongoing", "Marengo", 3600, {me, "b"});
  // Of the seven games g1, g2 and g3 count. The finished game and the one idle for 31 days are
  // left out although the user plays in both, so neither e nor f adds a player, and Wagram drops
  // out of the ranking.
  PutGame("g2", "New", "Marengo", 7200, {me, ""});
  PutGame("g3", "New", "Austerlitz", 7200, {"c", me});
  PutGame("finished", "Finished", "Wagram", 86400, {me, "e"});
  PutGame("stale", "Ongoing", "Wagram", 31 * 86400, {"f", me});
  PutGame("others", "Ongoing", "Wagram", 60, {"h", "i"});
  PutGame("archived", "Ongoing", "Wagram", 60, {me + "*", "j"});
  // Replaces the document with one past its day, so the next Get has to recount. The old figure of
  // 9 players must then give way to 3.
  StoreCacheWrittenHoursAgo(25);
  std::tie(code, cache) = Get();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->players, 3) << "Ann, b and c; the open seats are nobody";
  EXPECT_EQ(cache->newGames, 2);
  EXPECT_EQ(cache->ongoingGames, 1);
  EXPECT_EQ(cache->orderedPlayedScenarios,
            (std::vector<ScenarioTitle>{ScenarioTitle::Marengo, ScenarioTitle::Austerlitz}));
  auto stored = cloud.Stats();
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->updateTime, before);
  EXPECT_EQ(stored->fields["scenarios"]["stringValue"], "Marengo -- 2 ; Austerlitz -- 1 ; ");
  EXPECT_EQ(stored->fields["players"]["integerValue"], "3");
  EXPECT_TRUE(test_support::LogContains("Stats was successfully cached in the database"));
  // Written joins the log and the console, so the address in the players text may appear in
  // neither.
  EXPECT_EQ(Written().find("secret@x.org"), std::string::npos);
}

TEST_F(OnlineStatisticsTest, AMissingDocumentIsRecomputedAndAFailureIsAnswered) {
  std::string me = *SignIn("ann@x.org", "Ann").user->cloudID;
  PutGame("g1", "Ongoing", "Marengo", 60, {me, "b"});
  auto [code, cache] = Get();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->ongoingGames, 1);
  EXPECT_TRUE(cloud.Stats());

  // The document written by the recount above is fresh, so it is the read itself that fails here.
  // The message in the error body is turned into the return value of the same name, and no cache
  // comes with it.
  cloud.AnswerOnce("/stats/main", 500, R"({"error":{"message":"TOO_MANY_ATTEMPTS_TRY_LATER"}})");
  std::tie(code, cache) = Get();
  EXPECT_EQ(code, GameManagerReturnType::TOO_MANY_ATTEMPTS_TRY_LATER);
  EXPECT_FALSE(cache);
  // At 30 hours the document reads well but is too old, which moves the failure on to the games
  // query. Its message matches no known value and so becomes ERROR.
  StoreCacheWrittenHoursAgo(30);
  cloud.AnswerOnce(":runQuery", 500, R"({"error":{"message":"boom"}})");
  std::tie(code, cache) = Get();
  EXPECT_EQ(code, GameManagerReturnType::ERROR) << "a failed recount is answered too";
  EXPECT_TRUE(test_support::LogContains("Error when reading stats"));
}

}  // namespace
}  // namespace online_test
