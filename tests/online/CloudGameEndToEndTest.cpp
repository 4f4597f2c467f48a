// Two devices playing one online game against the stand-in, in one process that switches the
// whole device state (tokens, user, lists) between them: create, list, join, hand-overs with
// their turn e-mails, messages for the player to move, and the store refusing a write out of turn.
#include <gtest/gtest.h>

#include "online/CloudGameFixture.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using namespace std::chrono_literals;

class CloudGameEndToEndTest : public CloudGameTest {
 protected:
  // Opens the game on the device in use, as the game state does: read, then cancel the pending e-mail.
  std::shared_ptr<OnlineGame> Open(const std::string& id) {
    auto [code, game] = Read(id);
    EXPECT_EQ(code, GameManagerReturnType::OK);
    if (!game) return nullptr;
    GD::SetGameHeader(game->header);
    GM::DeleteCloudGameEmailMessageId(game, [](GameManagerReturnType) {});
    Drive();
    return game;
  }
  // The player to move ends his turn: the turn e-mail, the save with the other side to move, the
  // refresh of his games without this one.
  void HandOver(const std::shared_ptr<OnlineGame>& game, int turn) {
    auto header = game->header;
    header->activeSide = header->activeSide == SideType::ProFrench ? SideType::AntiFrench : SideType::ProFrench;
    auto opponent = header->GetFirstOpponent();
    ASSERT_TRUE(opponent);
    MM::SendGameDataToOpponentByEmail(opponent->email(), "");
    game->data = "<GameData turn=\"" + std::to_string(turn) + "\" />";
    EXPECT_EQ(Save(game), GameManagerReturnType::OK);
    GM::RefreshMyOnlineGames(header->gameName);
    Drive();
  }
  bool MyTurnHas(const std::string& id) {
    GM::RefreshMyOnlineGames("");
    Drive();
    for (const auto& game : GM::myTurnGames)
      if (game->header->gameName == id) return true;
    return false;
  }
};

TEST_F(CloudGameEndToEndTest, TwoDevicesPlayAGameThroughTheCloud) {
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  Device was;

  // Ann creates a game for any opponent; Bob finds it among the waiting games and joins.
  ASSERT_EQ(Create(NewHeader(ann.user)), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  Use(ann, bob);
  auto [listed, waiting] = NewGames();
  ASSERT_EQ(listed, GameManagerReturnType::OK);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0]->header->gameName, id);
  std::shared_ptr<OnlineGame> joined;
  GM::JoinCloudGame(waiting[0]->header, [&](GameManagerReturnType code, std::shared_ptr<OnlineGame> game) {
    EXPECT_EQ(code, GameManagerReturnType::OK);
    joined = game;
  });
  Drive();
  ASSERT_TRUE(joined);
  // The new game begins on Bob's device: it is running from now on.
  joined->header->status = GameStatusType::Ongoing;
  joined->data = "<GameData turn=\"0\" />";
  ASSERT_EQ(Save(joined), GameManagerReturnType::OK);
  EXPECT_EQ(StoredText(id, "status"), "Ongoing");
  EXPECT_FALSE(MyTurnHas(id)) << "Ann's side plays first";

  // While Ann is to play, Bob's write of the game is refused and reported; his messages go through.
  joined->data = "<GameData turn=\"1\" />";
  EXPECT_EQ(Save(joined), GameManagerReturnType::FORBIDDEN);
  joined->data = "<GameData turn=\"0\" />";
  EXPECT_TRUE(test_support::LogContains("Error when saving game:" + id));
  auto note = std::make_shared<OnlineGame>();
  note->header = joined->header;
  note->tempMessages = "<TempMessages><Message text=\"Good luck\" /></TempMessages>\n";
  GameManagerReturnType posted = GameManagerReturnType::ERROR;
  GM::SaveCloudGameTempMessages(note, [&](GameManagerReturnType code) { posted = code; });
  Drive();
  EXPECT_EQ(posted, GameManagerReturnType::OK);

  Use(bob, ann);
  ASSERT_TRUE(MyTurnHas(id));
  auto game = Open(id);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->tempMessages, note->tempMessages) << "the messages arrive with the game";
  EXPECT_EQ(game->data, "<GameData turn=\"0\" />");

  // Five hand-overs; each e-mail is opened after 10 minutes but the last, opened after 40.
  Device* devices[2] = {&ann, &bob};
  for (int turn = 1; turn <= 5; ++turn) {
    Device& mover = *devices[(turn - 1) % 2];
    Device& next = *devices[turn % 2];
    std::size_t mailsBefore = cloud.Mails().size();
    // The service's clock runs with this device's again: each turn e-mail is timed from its request.
    cloud.ResetClock();
    auto requested = std::chrono::system_clock::now();
    HandOver(game, turn);
    if (turn == 1) {
      EXPECT_EQ(StoredText(id, "tempMessages"), "") << "the next full save empties the messages";
    }
    EXPECT_FALSE(MyTurnHas(id)) << turn;
    auto mails = cloud.Mails();
    ASSERT_EQ(mails.size(), mailsBefore + 1) << turn;
    const auto& mail = mails.back();
    EXPECT_EQ(mail.to, *next.user->cloudID == *bob.user->cloudID ? "bob@x.org" : "ann@x.org") << turn;
    EXPECT_EQ(mail.subject, "Pellmoor - Marengo - " + mover.user->name) << turn;
    EXPECT_LE(std::chrono::abs(mail.scheduledAt - (requested + 30min)), 5s) << turn;
    EXPECT_EQ(StoredText(id, "emailMessageId"), mail.id) << turn;

    Use(mover, next);
    ASSERT_TRUE(MyTurnHas(id)) << turn;
    bool late = turn == 5;
    cloud.AdvanceClock(late ? 40min : 10min);
    game = Open(id);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->data, "<GameData turn=\"" + std::to_string(turn) + "\" />");
    auto after = cloud.Mails().back();
    EXPECT_EQ(after.cancelled, !late) << turn;
    auto delivered = cloud.Delivered();
    bool arrived = std::any_of(delivered.begin(), delivered.end(), [&](const auto& m) { return m.id == mail.id; });
    EXPECT_EQ(arrived, late) << turn;
    EXPECT_EQ(StoredText(id, "emailMessageId"), "") << turn;
  }
  EXPECT_TRUE(test_support::LogContains("Error when cancelling an email: ")) << "the late cancel is only logged";
  EXPECT_EQ(Written().find("ann@x.org"), std::string::npos);
  EXPECT_EQ(Written().find("bob@x.org"), std::string::npos);
}

}  // namespace
}  // namespace online_test
