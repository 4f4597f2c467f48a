// Refreshing the user's online games after a hand-over.
#include <gtest/gtest.h>

#include <string>

#include "online/CloudServices.h"
#include "persistence/UserData.h"
#include "support/TestScenario.h"

namespace {

// Answers every refresh with a fixed code and remembers what it was asked.
class GamesList : public ICloudServices {
 public:
  // The other operations do nothing and don't call back, so a test that came to wait on one of
  // them would get no answer.
  void GetCloudGame(const std::string&, GetCloudGameCallback) override {}
  void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void SendTurnNotice(const std::string&, const std::string&) override {}
  void GetMyCloudGames(const std::string& userCloudID, const std::string& excludedGameID,
                       CloudGameCallback callback) override {
    // Joins both arguments into one string, so "me|duel" shows the user and the excluded game in a
    // single comparison, and "|duel" an empty user id.
    asked = userCloudID + "|" + excludedGameID;
    // Answers within the call, which is why these tests can check the result at once without
    // driving any pending work.
    callback(answer);
  }
  GameManagerReturnType answer = GameManagerReturnType::OK;
  std::string asked;
};

using CloudServicesTest = test_support::GameStateTest;

TEST_F(CloudServicesTest, RefreshAsksForTheSignedInUsersGamesWithoutTheOneHandedOver) {
  auto cloud = std::make_shared<GamesList>();
  GM::Install(cloud);
  UD::shared()->TokenId = "token";
  UD::shared()->user->cloudID = "me";
  GM::RefreshMyOnlineGames("duel");
  EXPECT_EQ(cloud->asked, "me|duel");
  EXPECT_FALSE(test_support::LogContains("Error while updating my games"));
}

TEST_F(CloudServicesTest, AFailedRefreshIsOnlyLogged) {
  auto cloud = std::make_shared<GamesList>();
  cloud->answer = GameManagerReturnType::TOKEN_EXPIRED;
  GM::Install(cloud);
  // No id is set in this test, yet the refresh still goes out, with an empty user id. The failure
  // has no callback to reach; the log line is its one visible trace here.
  GM::RefreshMyOnlineGames("duel");
  EXPECT_EQ(cloud->asked, "|duel") << "nobody is signed in";
  EXPECT_TRUE(test_support::LogContains("Error while updating my games after passign the hand TOKEN_EXPIRED"));
  // Without an installed service the refresh must neither crash nor keep quiet: it logs the same
  // message with ERROR in place of a service's code.
  GM::Install(nullptr);
  GM::RefreshMyOnlineGames("duel");
  EXPECT_TRUE(test_support::LogContains("Error while updating my games after passign the hand ERROR"));
}

}  // namespace
