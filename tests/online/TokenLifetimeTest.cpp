// Id tokens that expire: a game left open past the token's lifetime still saves its turn, because
// every cloud operation refreshes the token first; an answer of 401 signs the player out and the
// caller gets the code whose text asks him to sign in again.
#include <gtest/gtest.h>
#include <httplib.h>

#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "online/CloudGameFixture.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using namespace std::chrono_literals;

int logouts = 0;
void CountLogout() { ++logouts; }

class TokenLifetimeTest : public CloudGameTest {
 protected:
  void SetUp() override {
    CloudGameTest::SetUp();
    logouts = 0;
    GE::GetOrCreate<UserGameEvent>()->onLogout.Add(&CountLogout);
    bob = SignIn("bob@x.org", "Bob");
    ann = SignIn("ann@x.org", "Ann");
    // A running game in which Ann is to move, opened on her device.
    auto header = NewHeader(ann.user, bob.user);
    header->status = GameStatusType::Ongoing;
    EXPECT_EQ(Create(header), GameManagerReturnType::OK);
    id = OnlyGameId();
    game = Read(id).second;
  }
  void TearDown() override {
    GE::GetOrCreate<UserGameEvent>()->onLogout.Remove(&CountLogout);
    CloudGameTest::TearDown();
  }
  // The methods and paths of the requests heard since `from`.
  std::vector<std::string> HeardSince(std::size_t from) const {
    std::vector<std::string> heard;
    auto all = cloud.HeardRequests();
    for (std::size_t i = from; i < all.size(); ++i) heard.push_back(all[i].method + " " + all[i].path);
    return heard;
  }

  Device bob, ann;
  std::string id;
  std::shared_ptr<OnlineGame> game;
};

TEST_F(TokenLifetimeTest, AGameLeftOpenPastTheTokensLifetimeStillSavesItsTurn) {
  ASSERT_TRUE(game);
  std::string before = UD::shared()->TokenId;
  cloud.AdvanceClock(61min);
  // The token the game was opened with is refused by now.
  httplib::Client client(cloud.Address());
  auto refused =
      client.Get("/v1/projects/" + std::string(test_support::CloudStandIn::ProjectId) +
                     "/databases/(default)/documents/games/" + id + "?key=" + test_support::CloudStandIn::WebAPIKey,
                 httplib::Headers{{"Authorization", "Bearer " + before}});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  game->data = "<GameData turn=\"1\" />";
  game->header->activeSide = SideType::AntiFrench;
  GameManagerReturnType saved = GameManagerReturnType::ERROR;
  std::size_t heard = cloud.HeardRequests().size();
  GM::SaveCloudGame(game, [&](GameManagerReturnType code) { saved = code; });
  Drive();
  EXPECT_EQ(saved, GameManagerReturnType::OK);
  auto requests = HeardSince(heard);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0], "POST /v1/token") << "the token is refreshed before the save";
  EXPECT_EQ(requests[1].rfind("PATCH ", 0), 0u);
  EXPECT_NE(UD::shared()->TokenId, before);
  EXPECT_EQ(StoredText(id, "zdata"), "<GameData turn=\"1\" />");
  EXPECT_EQ(StoredText(id, "activeSide"), "AntiFrench");
  EXPECT_TRUE(UM::IsLogguedIn());
  EXPECT_EQ(logouts, 0);
}

TEST_F(TokenLifetimeTest, AnExpiredTokenTheServiceNoLongerRenewsSignsThePlayerOutWithAMessage) {
  ASSERT_TRUE(game);
  // The account's sessions were ended elsewhere, and the token has lived its hour.
  cloud.RevokeRefreshTokens();
  cloud.AdvanceClock(61min);
  game->data = "<GameData turn=\"1\" />";
  GameManagerReturnType code = GameManagerReturnType::OK;
  int answers = 0;
  GM::SaveCloudGame(game, [&](GameManagerReturnType c) {
    code = c;
    ++answers;
  });
  Drive();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(code, GameManagerReturnType::UNAUTHENTICATED);
  EXPECT_FALSE(UM::IsLogguedIn());
  EXPECT_FALSE(UM::DidLogguedBefore());
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(GM::ErrorMessage(code), "Your sign-in could not be checked. Please sign in again.");
  EXPECT_TRUE(test_support::LogContains("Error when saving game:" + id));
  EXPECT_NE(StoredText(id, "zdata"), "<GameData turn=\"1\" />");
}

TEST_F(TokenLifetimeTest, EveryCloudOperationRefreshesTheTokenFirst) {
  ASSERT_TRUE(game);
  struct Case {
    const char* what;
    std::function<void(std::function<void(GameManagerReturnType)>)> operation;
  } cases[] = {
      {"read", [&](auto done) { GM::GetCloudGame(id, [done](GameManagerReturnType c, auto) { done(c); }); }},
      {"messages", [&](auto done) { GM::SaveCloudGameTempMessages(game, done); }},
      {"players", [&](auto done) { GM::SaveCloudGamePlayers(game, done); }},
      {"my games", [&](auto done) { GM::GetMyCloudGames(*ann.user->cloudID, "", done); }},
      {"waiting games", [&](auto done) { GM::GetNewCloudGames([done](GameManagerReturnType c, auto) { done(c); }); }},
  };
  for (const auto& c : cases) {
    // The token the last operation renewed has lived its hour by the time the next one starts.
    cloud.AdvanceClock(61min);
    GameManagerReturnType code = GameManagerReturnType::ERROR;
    c.operation([&](GameManagerReturnType answered) { code = answered; });
    Drive();
    EXPECT_EQ(code, GameManagerReturnType::OK) << c.what;
  }
  EXPECT_TRUE(UM::IsLogguedIn());
}

}  // namespace
}  // namespace online_test
