// The lists of cloud games against the stand-in: the games waiting for an opponent, the user's own
// games, and the my-turn list they rebuild.
#include <gtest/gtest.h>

#include "online/CloudGameFixture.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using Json = nlohmann::json;

// The stored fields of a game between these players, as a device would have written them.
Json GameFields(const std::string& status, const std::string& active, std::int64_t lastUpdated,
                const std::vector<std::pair<std::string, std::string>>& players, bool secondArchived = false) {
  // The seats are written twice, as XML for the players field and as the plain array playerIds.
  // One loop builds both, so seat i of the XML is entry i of the array unless a test replaces one
  // of them.
  std::string xml = "<Players>";
  Json ids = Json::array();
  for (std::size_t i = 0; i < players.size(); ++i) {
    // The flag touches seat 1 alone. With the players {u9, me} the XML marks the second Player
    // archived and the ids become "u9" and "me*", which no longer equals the plain id a query
    // looks for.
    bool archived = secondArchived && i == 1;
    // An empty id leaves the cloudID attribute out altogether instead of writing it empty; this is
    // how an open seat, or a creator without an id, gets into the XML.
    xml += "<Player side=\"" + players[i].second + "\" " + (archived ? "archived=\"True\" " : "") + "><User name=\"p" +
           std::to_string(i) + "\" " + (players[i].first.empty() ? "" : "cloudID=\"" + players[i].first + "\" ") +
           "/></Player>\n";
    ids.push_back({{"stringValue", players[i].first + (archived ? "*" : "")}});
  }
  xml += "</Players>";
  // These are Firestore's typed REST values. A 64-bit integerValue travels as a JSON string there,
  // hence the to_string on the time.
  return Json{{"scenarioTitle", {{"stringValue", "Marengo"}}},
              {"activeSide", {{"stringValue", active}}},
              {"status", {{"stringValue", status}}},
              {"lastUpdated", {{"integerValue", std::to_string(lastUpdated)}}},
              {"players", {{"stringValue", xml}}},
              {"playerIds", {{"arrayValue", {{"values", ids}}}}}};
}

// The order of the games is kept, so comparing the result with a literal vector checks the sorting
// as well as the selection.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<OnlineGame>>& games) {
  std::vector<std::string> ids;
  for (const auto& game : games) ids.push_back(game->header->gameName);
  return ids;
}

class CloudGameListsTest : public CloudGameTest {};

TEST_F(CloudGameListsTest, WaitingGamesAreListedNewestFirstWhenTheirCreatorHasAnId) {
  Device ann = SignIn("ann@x.org", "Ann");
  std::string me = *ann.user->cloudID;
  // The leftover id shows that an empty answer also clears the stored list; without it the check
  // for emptiness below would pass even if nothing were written.
  UD::shared()->newOnlineGameIDs = {"stale"};
  auto [none, empty] = NewGames();
  EXPECT_EQ(none, GameManagerReturnType::OK);
  EXPECT_TRUE(empty.empty());
  EXPECT_TRUE(UD::shared()->newOnlineGameIDs.empty());

  cloud.PutGame("old", GameFields("New", "ProFrench", 100, {{"u9", "ProFrench"}, {"", "AntiFrench"}}));
  // The times are out of order on purpose. Sorted by time the four are running 400, mine 300,
  // orphan 200, old 100; running drops out by its status and orphan by its creator's empty id,
  // which leaves mine, old.
  cloud.PutGame("mine", GameFields("New", "ProFrench", 300, {{me, "ProFrench"}, {"", "AntiFrench"}}));
  cloud.PutGame("orphan", GameFields("New", "ProFrench", 200, {{"", "ProFrench"}, {"", "AntiFrench"}}));
  cloud.PutGame("running", GameFields("Ongoing", "ProFrench", 400, {{"u9", "ProFrench"}, {me, "AntiFrench"}}));
  auto [code, games] = NewGames();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  EXPECT_EQ(Ids(games), (std::vector<std::string>{"mine", "old"}));
  // Both waiting games are returned, but just the one the signed-in user created goes into the
  // stored ids; "old" belongs to u9.
  EXPECT_EQ(UD::shared()->newOnlineGameIDs, std::vector<std::string>{"mine"});
  EXPECT_TRUE(test_support::LogContains("Games were successfully retieved from database") ||
              Written().find("Games were successfully retieved from database") != std::string::npos);
}

TEST_F(CloudGameListsTest, MyGamesComeRunningFirstAndRebuildTheMyTurnList) {
  Device ann = SignIn("ann@x.org", "Ann");
  std::string me = *ann.user->cloudID;
  // Here the signed-in user sits on ProFrench while AntiFrench is to move, so the game is running
  // but not on the my-turn list. In myTurnNew the user has the second seat and the active side
  // matches it.
  cloud.PutGame("waitingOnHim", GameFields("Ongoing", "AntiFrench", 500, {{me, "ProFrench"}, {"u9", "AntiFrench"}}));
  cloud.PutGame("myTurnOld", GameFields("Ongoing", "ProFrench", 100, {{me, "ProFrench"}, {"u9", "AntiFrench"}}));
  cloud.PutGame("myTurnNew", GameFields("Ongoing", "AntiFrench", 300, {{"u9", "ProFrench"}, {me, "AntiFrench"}}));
  cloud.PutGame("done", GameFields("Finished", "ProFrench", 900, {{me, "ProFrench"}, {"u9", "AntiFrench"}}));
  // Archived in the players while the ids still hold the plain id: the query finds it, the list leaves it out.
  Json archived = GameFields("Finished", "ProFrench", 950, {{"u9", "ProFrench"}, {me, "AntiFrench"}}, true);
  // Built with the flag, the array would hold the starred id and the query would miss the game.
  // Taking the array from an unarchived build leaves the XML as the one place that says archived,
  // so the list itself has to filter.
  archived["playerIds"] =
      GameFields("Finished", "ProFrench", 950, {{"u9", "ProFrench"}, {me, "AntiFrench"}})["playerIds"];
  cloud.PutGame("archived", archived);
  cloud.PutGame("others", GameFields("Ongoing", "ProFrench", 990, {{"u8", "ProFrench"}, {"u9", "AntiFrench"}}));
  cloud.PutGame("waiting", GameFields("New", "ProFrench", 999, {{me, "ProFrench"}, {"", "AntiFrench"}}));
  int announced = 0;
  // The hook is static and captures a local by reference. It is cleared right after the read, so
  // the second MyGames below can't raise the count and nothing is left pointing at a dead
  // variable.
  GM::onMyOnlineGamesUpdated = [&] { ++announced; };
  auto [code, games] = MyGames();
  GM::onMyOnlineGamesUpdated = nullptr;
  EXPECT_EQ(code, GameManagerReturnType::OK);
  // Status comes before time: done has 900 but follows the running games, which are sorted 500,
  // 300, 100. The New game with 999 and the game between u8 and u9 are absent.
  EXPECT_EQ(Ids(games), (std::vector<std::string>{"waitingOnHim", "myTurnNew", "myTurnOld", "done"}));
  // The finished game has the user's side active too, yet it doesn't count as a turn to play.
  EXPECT_EQ(Ids(GameManager::MyTurnGames()), (std::vector<std::string>{"myTurnNew", "myTurnOld"}));
  EXPECT_EQ(UD::shared()->onlineGameIDs, Ids(games));
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(test_support::LogContains("SetMyTurnGames n = 2"));

  // The game just handed over stays out until the next read without exclusion.
  auto [again, without] = MyGames("myTurnNew");
  // The exclusion reaches the returned list, the my-turn list and the stored ids alike; all three
  // have to agree after one read.
  EXPECT_EQ(Ids(without), (std::vector<std::string>{"waitingOnHim", "myTurnOld", "done"}));
  EXPECT_EQ(Ids(GameManager::MyTurnGames()), std::vector<std::string>{"myTurnOld"});
  EXPECT_EQ(UD::shared()->onlineGameIDs, Ids(without));
}

TEST_F(CloudGameListsTest, AFailedReadLeavesTheListsAsTheyWere) {
  Device ann = SignIn("ann@x.org", "Ann");
  // A bare game without a header is enough, since the test looks at the size of the my-turn list
  // and not into its entries.
  auto kept = std::make_shared<OnlineGame>();
  GameManager::SetMyTurnGames({kept});
  UD::shared()->onlineGameIDs = {"g1"};
  // The prepared 500 takes the place of the query's real answer. Both lists were filled by hand
  // first, so an implementation that cleared them before reading would be caught below.
  cloud.AnswerOnce(":runQuery", 500, R"({"error":{"message":"boom"}})");
  auto [code, games] = MyGames();
  EXPECT_EQ(code, GameManagerReturnType::ERROR);
  EXPECT_EQ(GameManager::MyTurnGames().size(), 1u);
  EXPECT_EQ(UD::shared()->onlineGameIDs, std::vector<std::string>{"g1"});
  EXPECT_TRUE(test_support::LogContains("Error when reading my games"));
  EXPECT_TRUE(test_support::LogContains("GetMyCloudGames return code = ERROR"));
}

TEST_F(CloudGameListsTest, AUserWithoutCloudIdGetsNoGamesEvenWhenHisDocumentIsMadeOnTheWay) {
  cloud.AddAccount("dan@x.org", "password-Dan");
  UD::shared()->user = std::make_shared<User>();
  UD::shared()->user->email = "dan@x.org";
  UD::shared()->user->name = "Dan";
  // Signed in with a token, but the users document was never made.
  UM::LoginByEmail("dan@x.org", "password-Dan", [](UserManagerReturnType) {});
  Drive();
  // The login may have filled in the id, so it is dropped again to bring about the state under
  // test: a valid token without a cloud id.
  UD::shared()->user->cloudID.reset();
  std::size_t users = cloud.Users().size();
  auto [code, games] = MyGames();
  EXPECT_EQ(code, GameManagerReturnType::USER_NOTRECORDED);
  EXPECT_TRUE(games.empty());
  // The check allows for a users document being made during the call, but doesn't demand it.
  // Either way this call answers USER_NOTRECORDED, with no games.
  EXPECT_GE(cloud.Users().size(), users);
}

TEST_F(CloudGameListsTest, ADamagedDocumentIsLeftOutOfTheList) {
  Device ann = SignIn("ann@x.org", "Ann");
  std::string me = *ann.user->cloudID;
  cloud.PutGame("fine", GameFields("Ongoing", "ProFrench", 100, {{me, "ProFrench"}, {"u9", "AntiFrench"}}));
  // Three players, the third with the side "Both", make a document that can't be read as a
  // two-sided game.
  Json crowded = GameFields("Ongoing", "ProFrench", 200, {{me, "ProFrench"}, {"u9", "AntiFrench"}, {"u8", "Both"}});
  cloud.PutGame("crowded", crowded);
  auto [code, games] = MyGames();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  // One bad document costs its own entry and not the read: the code stays OK and the older, intact
  // game is still listed.
  EXPECT_EQ(Ids(games), std::vector<std::string>{"fine"});
  EXPECT_TRUE(test_support::LogContains("crowded refused"));
}

}  // namespace
}  // namespace online_test
