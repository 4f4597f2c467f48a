// The operations on one cloud game against the stand-in: create and its invitation, join and its
// guards, read, the full save and the side-field updates, the e-mail cancel, duplicate, delete.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "infra/LocalizeManager.h"
#include "online/CloudGameFixture.h"
#include "online/CloudUtil.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using test_support::LogContains;

class CloudGameOperationsTest : public CloudGameTest {};

TEST_F(CloudGameOperationsTest, CreatingWithoutAPlayerIdAnswersErrorAndSendsNothing) {
  // A default User has no cloudID, so the game would have no owner. This case and the null header
  // must both be turned down before any request leaves, which the empty request list confirms.
  auto header = NewHeader(std::make_shared<User>());
  EXPECT_EQ(Create(header), GameManagerReturnType::ERROR);
  EXPECT_EQ(Create(nullptr), GameManagerReturnType::ERROR);
  EXPECT_TRUE(cloud.HeardRequests().empty());
  EXPECT_TRUE(LogContains("attempt to create a game without player ID"));
}

TEST_F(CloudGameOperationsTest, CreatingForAChosenOpponentInvitesHimAndKeepsTheIdOnTheNewDocument) {
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  // The game state's header still carries the name made on this device.
  auto header = NewHeader(ann.user, bob.user);
  // The document gets its id from the store, while the header in the game state keeps its local
  // name. Storing the invitation's id under that local name would make a second document, which
  // the count of one below rules out.
  GD::SetGameHeader(header);
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  EXPECT_EQ(UD::shared()->lastGameID_2P, id);
  EXPECT_EQ(UD::shared()->onlineGameIDs, std::vector<std::string>{id});
  auto mails = cloud.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].to, "bob@x.org");
  EXPECT_EQ(mails[0].subject, "Pellmoor - Marengo - Ann");
  // The expected text goes through the same localisation lookup as the code, so the check holds
  // whatever wording the string table has.
  EXPECT_EQ(mails[0].text, L::Str("OnlineGame_Invited_Long") + " Ann");
  // The mail is sent during creation, and the id its service returned has to be written back to
  // the game, where a later cancel finds it.
  EXPECT_EQ(StoredText(id, "emailMessageId"), mails[0].id) << "the invitation's id is on the created document";
  EXPECT_EQ(cloud.Games().size(), 1u) << "no stray document under the device-built name";
  // The creator's address is not on the document that waiting players read.
  EXPECT_EQ(StoredText(id, "players").find("ann@x.org"), std::string::npos);
  EXPECT_NE(StoredText(id, "players").find("bob@x.org"), std::string::npos);
}

TEST_F(CloudGameOperationsTest, CreatingForNoParticularOpponentSendsNoInvitation) {
  Device ann = SignIn("ann@x.org", "Ann");
  // The game-mode screen leaves the second seat empty until an opponent is chosen.
  auto header = NewHeader(ann.user);
  // A null player, as opposed to a User without an id, is the input here. Creation has to cope
  // with it and still write a second seat with its side and an empty id.
  header->players[1] = nullptr;
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  EXPECT_TRUE(cloud.Mails().empty());
  auto ids = cloud.Game(OnlyGameId())->fields["playerIds"]["arrayValue"]["values"];
  ASSERT_EQ(ids.size(), 2u) << "the open seat is written, to be taken by the joining player";
  EXPECT_EQ(ids[1]["stringValue"], "");
  EXPECT_NE(StoredText(OnlyGameId(), "players").find("side=\"AntiFrench\""), std::string::npos);
  EXPECT_EQ(StoredText(OnlyGameId(), "status"), "New");
  EXPECT_EQ(StoredText(OnlyGameId(), "navalInterceptionMaxAttempts"), "1");
}

// One row of the join table: how the second seat and the status stand in the store before Bob
// joins, and the code he should get. The name becomes part of the test's name.
struct JoinCase {
  const char* name;
  // The second seat as the creator left it: open, kept for the joiner, or another player's.
  enum Seat { Open, Joiner, Other, Missing } seat;
  GameStatusType status;
  GameManagerReturnType answer;
};

// Combines the cloud fixture with gtest's parameter interface, so each row runs with a fixture of
// its own.
class JoinTest : public CloudGameTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTest, JoiningTakesOnlyAFreeOrKeptSeatOfANewGame) {
  const JoinCase& c = GetParam();
  Device carl = SignIn("carl@x.org", "Carl");
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  // Open and Missing both create the game with a null opponent; Missing is then cut down in the
  // store, because creation itself writes the second seat.
  auto header = NewHeader(ann.user, c.seat == JoinCase::Joiner  ? bob.user
                                    : c.seat == JoinCase::Other ? carl.user
                                                                : nullptr);
  header->status = c.status;
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  if (c.seat == JoinCase::Missing) {
    // A document another client wrote with the creator alone.
    auto fields = cloud.Game(id)->fields;
    std::string players = fields["players"]["stringValue"];
    // Keeps everything up to and including the first closing Player tag and its line break, ten
    // characters from where the tag is found, then closes the list again. The id array loses entry
    // 1 to match.
    players = players.substr(0, players.find("</Player>") + std::string("</Player>\n").size()) + "</Players>";
    fields["players"]["stringValue"] = players;
    fields["playerIds"]["arrayValue"]["values"].erase(1);
    cloud.PutGame(id, fields);
  }
  // Taken after the rewrite for the Missing case. Read any earlier, the time would differ because
  // of the test's own PutGame and the refusal check would fail.
  std::string before = cloud.Game(id)->updateTime;
  Device now;
  Use(now, bob);
  // Stands for the entry Bob picked from a list: a copy of the header that carries the id given by
  // the store, by which the join finds the document.
  auto listed = std::make_shared<GameHeader>(*header);
  listed->gameName = id;
  GameManagerReturnType code = GameManagerReturnType::OK;
  std::shared_ptr<OnlineGame> joined;
  GM::JoinCloudGame(listed, [&](GameManagerReturnType r, std::shared_ptr<OnlineGame> g) {
    code = r;
    joined = g;
  });
  Drive();
  // The starting value of code is OK, so a join that never answered would still fail here in the
  // refused rows, and in the accepted rows by the missing game.
  EXPECT_EQ(code, c.answer);
  if (c.answer == GameManagerReturnType::OK) {
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->header->players[1]->cloudID(), bob.user->cloudID);
    EXPECT_EQ(joined->header->players[1]->side, SideType::AntiFrench);
    EXPECT_NE(StoredText(id, "playerIds").find(*bob.user->cloudID), std::string::npos);
  } else {
    EXPECT_FALSE(joined);
    // The store's update time moves with a write, so an equal time proves that the refused join
    // left the document alone, not just that its contents look the same.
    EXPECT_EQ(cloud.Game(id)->updateTime, before) << "a refused join writes nothing";
  }
}

// Status and seat are varied apart: AlreadyOngoing has a free seat but the wrong status,
// AnotherPlayers the right status but a taken seat, and both answer GAME_STARTED. The names must
// be unique and alphanumeric, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Seats, JoinTest,
    ::testing::Values(
        JoinCase{"Open", JoinCase::Open, GameStatusType::New, GameManagerReturnType::OK},
        JoinCase{"KeptForTheJoiner", JoinCase::Joiner, GameStatusType::New, GameManagerReturnType::OK},
        JoinCase{"AnotherPlayers", JoinCase::Other, GameStatusType::New, GameManagerReturnType::GAME_STARTED},
        JoinCase{"NoSecondSeat", JoinCase::Missing, GameStatusType::New, GameManagerReturnType::ERROR},
        JoinCase{"AlreadyOngoing", JoinCase::Open, GameStatusType::Ongoing, GameManagerReturnType::GAME_STARTED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudGameOperationsTest, JoiningAGameWhoseCreatorLeftTheSideOpenDrawsTheSides) {
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  auto header = NewHeader(ann.user, nullptr, SideType::Random);
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  Device now;
  Use(now, bob);
  auto listed = std::make_shared<GameHeader>(*header);
  listed->gameName = OnlyGameId();
  std::shared_ptr<OnlineGame> joined;
  GM::JoinCloudGame(listed, [&](GameManagerReturnType, std::shared_ptr<OnlineGame> g) { joined = g; });
  Drive();
  ASSERT_TRUE(joined);
  SideType first = joined->header->players[0]->side;
  SideType second = joined->header->players[1]->side;
  // The draw may go either way, so the test accepts both sides for the creator and then demands
  // the opposite one for the joiner; neither may remain Random.
  EXPECT_TRUE(first == SideType::ProFrench || first == SideType::AntiFrench);
  EXPECT_EQ(second, first == SideType::ProFrench ? SideType::AntiFrench : SideType::ProFrench);
}

TEST_F(CloudGameOperationsTest, OfTwoJoinersAtOnceExactlyOneWins) {
  Device carl = SignIn("carl@x.org", "Carl");
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  auto header = NewHeader(ann.user);
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  // Both devices read the waiting game before either writes.
  Device now;
  Use(now, bob);
  auto bobsRead = Read(id).second;
  Use(now, carl);
  auto carlsRead = Read(id).second;
  ASSERT_TRUE(bobsRead && carlsRead);
  // Equal update times are the precondition of the race: both players hold the same version, so
  // whichever write lands first makes the other's version outdated.
  ASSERT_EQ(bobsRead->updateTime, carlsRead->updateTime);
  // Each writes the players with himself in the second seat, as joining does.
  auto take = [&](const Device& who, std::shared_ptr<OnlineGame> game) {
    Device was;
    Use(was, who);
    game->header->players[1] = PlayerOf(who.user, SideType::AntiFrench);
    // Ties the write to the update time that was read. Without it Carl's later write would simply
    // replace Bob in the second seat.
    game->onlyIfUnchanged = true;
    GameManagerReturnType code = GameManagerReturnType::ERROR;
    GM::SaveCloudGamePlayers(game, [&](GameManagerReturnType c) { code = c; });
    Drive();
    return code;
  };
  // The order decides the winner. Bob's write moves the document's update time, Carl's condition
  // then fails, and that failure is reported as GAME_STARTED and not as a general error.
  EXPECT_EQ(take(bob, bobsRead), GameManagerReturnType::OK);
  EXPECT_EQ(take(carl, carlsRead), GameManagerReturnType::GAME_STARTED);
  EXPECT_NE(StoredText(id, "playerIds").find(*bob.user->cloudID), std::string::npos);
  EXPECT_EQ(StoredText(id, "playerIds").find(*carl.user->cloudID), std::string::npos);
}

// Bob's device joins through the game's own code while Carl's device, on a thread of its own,
// sends the same join at the same moment; the stand-in holds both writes until both are in.
TEST_F(CloudGameOperationsTest, TwoPlayersJoiningAtTheSameMomentOneJoinsAndTheOtherIsToldTheGameIsTaken) {
  Device carl = SignIn("carl@x.org", "Carl");
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  for (int round = 0; round < 3; ++round) {
    Device was;
    // The previous round ended with Bob's device in use, so Ann has to be put back before she
    // creates the next game.
    Use(was, ann);
    ASSERT_EQ(Create(NewHeader(ann.user)), GameManagerReturnType::OK);
    std::string id;
    // Games from earlier rounds are still in the store, so OnlyGameId would not fit here; the new
    // game is looked up by its status.
    for (const auto& [name, game] : cloud.Games())
      if (game.fields["status"]["stringValue"] == "New") id = name;
    ASSERT_FALSE(id.empty());
    // Carl's device reads the waiting game and builds its join as the game does.
    Use(was, carl);
    auto carls = Read(id).second;
    ASSERT_TRUE(carls);
    carls->header->players[1] = PlayerOf(carl.user, SideType::AntiFrench);
    std::string body = carls->header->REST_PATCH_PlayersPayLoad(true);
    // Carl's request is put together by hand, with the same field mask and the update time as its
    // condition. It must be complete before the thread starts, since the payload and parameters
    // come from the game's own code.
    std::string target =
        "/v1/projects/" + std::string(test_support::CloudStandIn::ProjectId) + "/databases/(default)/documents/games/" +
        id + "?key=" + test_support::CloudStandIn::WebAPIKey + "&" + GameHeader::REST_PATCH_PlayersQueryParameters() +
        "&currentDocument.updateTime=" + CloudUtil::URLEscaped(carls->updateTime);
    // Has to be set before either write is sent. It holds them until two have arrived, so that
    // neither player can finish before the other has begun.
    cloud.HoldWrites("/games/" + id, 2);
    // Status 0 stands for no reply at all: if the client gets no result, Carl counts as not having
    // won, and the round fails unless Bob did.
    RequestFailure carlsAnswer{0, ""};
    // The thread works with its own HTTP client and strings already built, and stays out of the
    // game's static state, which the main thread is switching to Bob at the same time.
    std::thread carlsDevice([&] {
      httplib::Client client(cloud.Address());
      auto result =
          client.Patch(target, httplib::Headers{{"Authorization", "Bearer " + carl.token}}, body, "application/json");
      if (result) carlsAnswer = RequestFailure{result->status, result->body};
    });
    Use(was, bob);
    auto listed = std::make_shared<GameHeader>(*carls->header);
    listed->gameName = id;
    GameManagerReturnType bobs = GameManagerReturnType::ERROR;
    std::shared_ptr<OnlineGame> joined;
    GM::JoinCloudGame(listed, [&](GameManagerReturnType code, std::shared_ptr<OnlineGame> game) {
      bobs = code;
      joined = game;
    });
    Drive();
    // Joined before carlsAnswer is read, as the thread writes it without a lock. It must also come
    // after Drive, because Carl's write is held until Bob's arrives.
    carlsDevice.join();
    bool bobWon = bobs == GameManagerReturnType::OK;
    bool carlWon = carlsAnswer.status == 200;
    // Who wins is left to timing. Inequality of the two flags rules out both winning as well as
    // both losing, and the stored ids must then name the winner and not the loser.
    EXPECT_NE(bobWon, carlWon) << "round " << round << ": exactly one joins";
    std::string ids = StoredText(id, "playerIds");
    EXPECT_EQ(ids.find(*bob.user->cloudID) != std::string::npos, bobWon) << round;
    EXPECT_EQ(ids.find(*carl.user->cloudID) != std::string::npos, carlWon) << round;
    // The other is told the game is taken, as the game tells a joiner whose write came second.
    if (bobWon) {
      // Carl's raw reply goes through the same mapping the game uses for conditional writes, so
      // the losing side is checked whichever player it is.
      EXPECT_EQ(GameManager::ErrorTypeOfConditionalWrite(carlsAnswer), GameManagerReturnType::GAME_STARTED)
          << round << ": " << carlsAnswer.text;
    } else {
      EXPECT_EQ(bobs, GameManagerReturnType::GAME_STARTED) << round;
      EXPECT_FALSE(joined) << round;
    }
  }
}

TEST_F(CloudGameOperationsTest, SideFieldUpdatesAndTheFullSaveLeaveEachOthersFieldsAlone) {
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  // A running game in which Bob is to move: Ann, waiting, writes the side fields.
  auto header = NewHeader(ann.user, bob.user);
  header->status = GameStatusType::Ongoing;
  header->activeSide = SideType::AntiFrench;
  // Both option fields are given values at creation so that their removal by Bob's save can be
  // seen; fields that were absent from the start would prove nothing.
  header->options = "LocalAttrition -- ";
  header->optionsAtRandom = true;
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  header->gameName = id;
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  game->tempMessages = "<TempMessages><Msg /></TempMessages>\n";
  game->emailMessageId = "<7@relay>";
  GameManagerReturnType code = GameManagerReturnType::ERROR;
  auto keep = [&](GameManagerReturnType c) { code = c; };
  GM::SaveCloudGameTempMessages(game, keep);
  Drive();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  EXPECT_EQ(StoredText(id, "tempMessages"), game->tempMessages);
  // Both updates report into the same variable, so the code checked after Drive is that of
  // whichever answered last. The stored values and the reminder's log line cover them one by one.
  GM::Services()->SaveCloudGameEmailMessageId(game, keep);
  GM::SaveCloudGameReminder(game, keep);
  Drive();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  std::string reminded = StoredText(id, "lastReminder");
  // StoredText gives "<absent>" for a field the document doesn't have, which differs from a field
  // stored as an empty string.
  EXPECT_NE(reminded, "<absent>");

  // Bob saves the whole game.
  Device was;
  Use(was, bob);
  // Bob reads after Ann's updates, so his copy is current. It is his save because AntiFrench, his
  // side, is to move.
  auto bobs = Read(id).second;
  ASSERT_TRUE(bobs);
  // Emptied options are left out of the request body but still named in its update mask, and
  // Firestore deletes a field that is masked and missing.
  bobs->header->options.clear();
  bobs->header->optionsAtRandom = false;
  bobs->data = "<GameData />";
  EXPECT_EQ(Save(bobs), GameManagerReturnType::OK);
  EXPECT_EQ(StoredText(id, "tempMessages"), "") << "the full save empties the messages";
  EXPECT_EQ(StoredText(id, "zdata"), "<GameData />");
  // The reminder and the e-mail id lie outside the full save's mask, so they come through
  // unchanged while tempMessages is emptied and zdata replaced.
  EXPECT_EQ(StoredText(id, "lastReminder"), reminded);
  EXPECT_EQ(StoredText(id, "emailMessageId"), "<7@relay>");
  EXPECT_EQ(StoredText(id, "options"), "<absent>") << "a masked field left out of the body is removed";
  EXPECT_EQ(StoredText(id, "optionsAtRandom"), "<absent>");
  EXPECT_TRUE(LogContains("The game was successfully updated in the database"));
  EXPECT_TRUE(LogContains("The game reminders were successfully updated in the database"));
}

TEST_F(CloudGameOperationsTest, ReadingRefusesADamagedOrHostileDocument) {
  Device ann = SignIn("ann@x.org", "Ann");
  // Documents of Ann's, so that the store lets her read them.
  nlohmann::json hers = {{"playerIds", {{"arrayValue", {{"values", {{{"stringValue", *ann.user->cloudID}}}}}}}}};
  // Adds Ann's id to the given fields, replacing any playerIds already there, so that a refusal
  // comes from the damaged content and not from the store's access rules.
  auto of = [&hers](nlohmann::json fields) {
    fields.update(hers);
    return fields;
  };
  cloud.PutGame("bad1", of(nlohmann::json::parse(R"({"status":{"stringValue":"Hacked"}})")));
  auto [code, game] = Read("bad1");
  EXPECT_EQ(code, GameManagerReturnType::ERROR);
  EXPECT_FALSE(game);
  EXPECT_TRUE(LogContains("bad1 refused, the status is unknown"));
  // The zdata value alone is as long as the limit, so the field name and the JSON around it push
  // the whole document past it.
  cloud.PutGame("big1",
                of(nlohmann::json{{"zdata", {{"stringValue", std::string(OnlineGame::MaximumDocumentBytes, 'x')}}}}));
  EXPECT_EQ(Read("big1").first, GameManagerReturnType::ERROR);
  std::size_t heard = cloud.HeardRequests().size();
  // With its slashes this id would lead out of the games collection into users. It has to be
  // refused before a read is sent, and the count of requests shows this.
  EXPECT_EQ(Read("../users/x").first, GameManagerReturnType::ERROR);
  EXPECT_EQ(cloud.HeardRequests().size(), heard + 1) << "only the token refresh was sent";
  EXPECT_EQ(Read("missing").first, GameManagerReturnType::ERROR);
  EXPECT_TRUE(LogContains("Error when reading game:missing"));
}

TEST_F(CloudGameOperationsTest, AnAnswerOf401SignsTheUserOut) {
  Device ann = SignIn("ann@x.org", "Ann");
  // The prepared reply matches on part of the path, so it hits the game read and not the token
  // refresh that goes before it.
  cloud.AnswerOnce("/documents/games/", 401, R"({"error":{"code":401,"message":"UNAUTHENTICATED"}})");
  EXPECT_EQ(Read("g1").first, GameManagerReturnType::UNAUTHENTICATED);
  EXPECT_FALSE(UM::IsLogguedIn());
}

TEST_F(CloudGameOperationsTest, TheEmailCancelRunsOnlyForThePlayerToMoveWithAPendingEmail) {
  Device ann = SignIn("ann@x.org", "Ann");
  auto header = NewHeader(ann.user);
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  header->gameName = OnlyGameId();
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  game->emailMessageId = "<9@relay>";
  int answers = 0;
  auto count = [&](GameManagerReturnType) { ++answers; };
  header->activeSide = SideType::AntiFrench;
  // Ann plays ProFrench, so with AntiFrench active there is nothing for her to cancel. The side is
  // changed back before Drive runs, so the guard has to decide at the call itself.
  GM::DeleteCloudGameEmailMessageId(game, count);
  // The copy shares the header pointer with game, so setting the active side below changes it for
  // both; just the e-mail id differs between the two.
  auto without = std::make_shared<OnlineGame>(*game);
  without->emailMessageId.clear();
  header->activeSide = SideType::ProFrench;
  GM::DeleteCloudGameEmailMessageId(without, count);
  Drive();
  EXPECT_EQ(answers, 0) << "nothing to cancel: no answer";
  std::size_t heard = cloud.HeardRequests().size();
  GM::DeleteCloudGameEmailMessageId(game, count);
  Drive();
  EXPECT_EQ(answers, 1);
  // The mail service fails to cancel, yet the id is cleared in memory and in the store. The
  // failure is logged and doesn't stop the operation from answering.
  EXPECT_TRUE(game->emailMessageId.empty());
  EXPECT_GT(cloud.HeardRequests().size(), heard);
  EXPECT_EQ(StoredText(header->gameName, "emailMessageId"), "");
  EXPECT_TRUE(LogContains("Error when cancelling an email: <9@relay>")) << "the service knows no such e-mail";
}

TEST_F(CloudGameOperationsTest, DuplicatingMakesASecondDocumentAndLeavesTheSourceAlone) {
  Device bob = SignIn("bob@x.org", "Bob");
  Device ann = SignIn("ann@x.org", "Ann");
  // A running game in which Ann is to move.
  auto header = NewHeader(ann.user, bob.user);
  header->status = GameStatusType::Ongoing;
  ASSERT_EQ(Create(header), GameManagerReturnType::OK);
  std::string source = OnlyGameId();
  header->gameName = source;
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  game->data = "<GameData turn=\"3\" />";
  ASSERT_EQ(Save(game), GameManagerReturnType::OK);
  auto stored = cloud.Game(source);
  auto copy = std::make_shared<OnlineGame>();
  // Clone gives the copy a header of its own, though still under the source's name. Duplicating
  // must put a new name into it, or the write would land on the source document.
  copy->header = header->Clone();
  copy->data = game->data;
  GameManagerReturnType code = GameManagerReturnType::ERROR;
  GM::DuplicateCloudGame(copy, [&](GameManagerReturnType c) { code = c; });
  Drive();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  ASSERT_EQ(cloud.Games().size(), 2u);
  // An unchanged update time shows that the source wasn't written at all, which comparing its
  // fields would not.
  EXPECT_EQ(cloud.Game(source)->updateTime, stored->updateTime);
  ASSERT_NE(copy->header->gameName, source);
  EXPECT_EQ(StoredText(copy->header->gameName, "zdata"), "<GameData turn=\"3\" />");
  EXPECT_EQ(UD::shared()->lastGameID_2P, copy->header->gameName);
}

TEST_F(CloudGameOperationsTest, DeletingRemovesTheGameFromTheListsUnlessItFails) {
  Device ann = SignIn("ann@x.org", "Ann");
  ASSERT_EQ(Create(NewHeader(ann.user)), GameManagerReturnType::OK);
  std::string id = OnlyGameId();
  GameManagerReturnType code = GameManagerReturnType::OK;
  // The prepared 500 serves one request, so the first delete fails and the second, otherwise
  // identical, reaches the store.
  cloud.AnswerOnce("/documents/games/" + id, 500, R"({"error":{"message":"internal"}})");
  GM::DeleteCloudGame(id, [&](GameManagerReturnType c) { code = c; });
  Drive();
  EXPECT_EQ(code, GameManagerReturnType::ERROR);
  // The id stays listed while the document still exists; dropping it on a failed delete would hide
  // a game that is still there.
  EXPECT_EQ(UD::shared()->onlineGameIDs, std::vector<std::string>{id});
  GM::DeleteCloudGame(id, [&](GameManagerReturnType c) { code = c; });
  Drive();
  EXPECT_EQ(code, GameManagerReturnType::OK);
  EXPECT_TRUE(UD::shared()->onlineGameIDs.empty());
  EXPECT_TRUE(cloud.Games().empty());
}

TEST_F(CloudGameOperationsTest, FailuresMapToTheirCodes) {
  // The rows pin down which clue wins. Status 403 gives FORBIDDEN even when the text says
  // TOKEN_EXPIRED, while at 400 the text decides and TOKEN_EXPIRED goes before FORBIDDEN. Unknown
  // text, a body that isn't JSON and status 0 all end as ERROR.
  struct Case {
    long status;
    const char* body;
    GameManagerReturnType code;
  } cases[] = {
      {403, R"({"error":{"message":"TOKEN_EXPIRED"}})", GameManagerReturnType::FORBIDDEN},
      {400, R"({"error":{"message":"FORBIDDEN and TOKEN_EXPIRED"}})", GameManagerReturnType::TOKEN_EXPIRED},
      {400, R"({"error":{"message":"INVALID_ID_TOKEN"}})", GameManagerReturnType::INVALID_ID_TOKEN},
      {400, R"({"error":{"message":"Something went wrong"}})", GameManagerReturnType::ERROR},
      {500, "not json", GameManagerReturnType::ERROR},
      {0, "", GameManagerReturnType::ERROR},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameManager::ErrorTypeFromException(RequestFailure{c.status, c.body}), c.code) << c.body;
  // No failure details at all must still map to a code, the general ERROR.
  EXPECT_EQ(GameManager::ErrorTypeFromException(std::nullopt), GameManagerReturnType::ERROR);
}

}  // namespace
}  // namespace online_test
