// The game header: its cloud payloads and their masks, its reading back from the cloud, its
// saved section, the permissions on a listed game and the sides of a new online game.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "persistence/GameHeader.h"
#include "persistence/GameHeaderXMLParser.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "support/TestSupport.h"

using test_support::LogContains;

namespace {

// Checks that a game header survives its trips out and back: to the cloud as typed JSON fields,
// into a saved file as XML, and from both again into an object. Players travel as XML inside a
// JSON string, so names pass through two kinds of escaping. Further tests cover who may delete or
// archive a game, how sides are dealt and what a clone shares. Most start from one two-player
// header and alter only what they examine, while the permission tests also depend on the signed-in
// user in shared state.
std::shared_ptr<Player> MakePlayer(const std::string& cloudID, const std::string& name, SideType side,
                                   bool archived = false) {
  auto player = std::make_shared<Player>();
  player->user = std::make_shared<User>();
  player->user->cloudID = cloudID;
  player->user->name = name;
  player->user->email = name + "@example.org";
  player->side = side;
  player->archived = archived;
  return player;
}

class GameHeaderTest : public test_support::PellmoorTest {
 protected:
  // Writes to the user data shared by the whole process, so a test that signs in repeatedly has to
  // reset it between cases.
  void SignIn(const std::string& cloudID) {
    auto data = UD::shared();
    data->TokenId = "token";
    data->user = std::make_shared<User>();
    data->user->cloudID = cloudID;
    data->user->name = "me";
  }
  // The second player is already archived, which later tests rely on: the id is sent as "c2*" and
  // the flag must return from the cloud. The Online type is needed for a saved section to be
  // written.
  std::shared_ptr<GameHeader> OnlineHeader() {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = "g1";
    header->scenarioTitle = ScenarioTitle::Egypt;
    header->activeSide = SideType::ProFrench;
    header->status = GameStatusType::Ongoing;
    header->players = {MakePlayer("c1", "Ann", SideType::ProFrench),
                       MakePlayer("c2", "Bob", SideType::AntiFrench, true)};
    return header;
  }
};

TEST_F(GameHeaderTest, TheNewPayloadCarriesTypedValuesInTableOrder) {
  auto header = OnlineHeader();
  header->options = "CavalryCharge? -- LocalAttrition -- ";
  header->optionsAtRandom = true;
  // The clock is read before and after the call, so the stamp can be checked as a range without
  // freezing time.
  std::int64_t before = std::time(nullptr);
  // The ordered parser keeps the fields as written; the plain one would sort the names and hide a
  // change of order.
  auto body = nlohmann::ordered_json::parse(header->REST_POST_NewPayLoad(true));
  const auto& fields = body.at("fields");
  std::vector<std::string> names;
  for (const auto& [name, value] : fields.items()) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"scenarioTitle", "activeSide", "status", "lastUpdated", "options",
                                      "optionsAtRandom", "players", "playerIds", "navalInterceptionMaxAttempts"}));
  EXPECT_EQ(fields["scenarioTitle"], nlohmann::json({{"stringValue", "Egypt"}}));
  EXPECT_EQ(fields["status"], nlohmann::json({{"stringValue", "Ongoing"}}));
  // The cloud format carries 64-bit integers as strings, so a bare JSON number would be wrong here
  // even with the right value.
  ASSERT_TRUE(fields["lastUpdated"]["integerValue"].is_string());
  std::int64_t stamped = std::stoll(fields["lastUpdated"]["integerValue"].get<std::string>());
  EXPECT_GE(stamped, before);
  EXPECT_LE(stamped, std::int64_t(std::time(nullptr)));
  EXPECT_EQ(fields["optionsAtRandom"], nlohmann::json({{"booleanValue", true}}));
  EXPECT_EQ(fields["players"]["stringValue"], header->PlayersXML());
  // The id list marks an archived player with a star, so the entries are "c1" and "c2*".
  EXPECT_EQ(fields["playerIds"],
            nlohmann::json({{"arrayValue", {{"values", {{{"stringValue", "c1"}}, {{"stringValue", "c2*"}}}}}}}));

  // Without headers, the bare fields for a larger body.
  std::string bare = header->REST_POST_NewPayLoad(false);
  // The bare form begins directly with the first field and has no enclosing brace, so the caller
  // has to supply the object around it.
  EXPECT_TRUE(bare.starts_with("\"scenarioTitle\":{\"stringValue\":\"Egypt\"},")) << bare;
  header->options.clear();
  header->optionsAtRandom = false;
  header->players.clear();
  auto plain = nlohmann::json::parse(header->REST_POST_NewPayLoad(true)).at("fields");
  // Empty options, a false flag and an empty player list are left out altogether rather than sent
  // as empty values.
  EXPECT_FALSE(plain.contains("options"));
  EXPECT_FALSE(plain.contains("optionsAtRandom"));
  EXPECT_FALSE(plain.contains("players"));
  EXPECT_FALSE(plain.contains("playerIds"));
}

TEST_F(GameHeaderTest, FullPlayersAndReminderPayloadsAndTheirMasks) {
  auto header = OnlineHeader();
  header->victoriusSide = SideType::AntiFrench;
  auto full = nlohmann::json::parse(header->REST_PATCH_FullPayLoad(true)).at("fields");
  EXPECT_EQ(full["victoriusSide"], nlohmann::json({{"stringValue", "AntiFrench"}}));
  // An unset victory level is still sent as an empty string, unlike the optional fields of a new
  // game.
  EXPECT_EQ(full["victoryLevel"], nlohmann::json({{"stringValue", ""}}));
  // Mask and payload must be changed together: Firestore ignores body fields that the mask does
  // not name, and deletes named fields that the body lacks.
  EXPECT_EQ(GameHeader::REST_PATCH_FullQueryParameters(),
            "updateMask.fieldPaths=lastUpdated&updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds&"
            "updateMask.fieldPaths=activeSide&updateMask.fieldPaths=scenarioTitle&updateMask.fieldPaths=status&"
            "updateMask.fieldPaths=victoriusSide&updateMask.fieldPaths=victoryLevel&updateMask.fieldPaths=options&"
            "updateMask.fieldPaths=optionsAtRandom&updateMask.fieldPaths=navalInterceptionMaxAttempts");

  auto players = nlohmann::json::parse(header->REST_PATCH_PlayersPayLoad(true)).at("fields");
  // The exact size shows that a players update carries nothing else, so it cannot overwrite the
  // status or the time stamp.
  EXPECT_EQ(players.size(), 2u);
  EXPECT_TRUE(players.contains("players"));
  EXPECT_TRUE(players.contains("playerIds"));
  EXPECT_EQ(GameHeader::REST_PATCH_PlayersQueryParameters(),
            "updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds");

  auto reminder = nlohmann::json::parse(header->REST_PATCH_ReminderPayLoad(true)).at("fields");
  // A reminder touches one field only, and that field is absent from the full mask above, so
  // neither update overwrites the other.
  EXPECT_EQ(reminder.size(), 1u);
  EXPECT_TRUE(reminder["lastReminder"]["integerValue"].is_string());
  EXPECT_EQ(GameHeader::REST_PATCH_ReminderQueryParameters(), "updateMask.fieldPaths=lastReminder");
}

TEST_F(GameHeaderTest, NamesWithQuotesBackslashesAndBracketsComeBackUnchanged) {
  auto header = OnlineHeader();
  // Mixes the characters that are special in JSON, the quote and backslash, with those of XML, the
  // brackets, ampersand and apostrophe. A missing escape in either layer would alter the name on
  // the way back.
  header->players[0]->user->name = "A \"q\" \\ <b> & 'c'";
  header->players[0]->user->email = "x\\\"@y";
  header->options = "LocalAttrition -- ";
  header->victoryLevel = "Victory_Marginal";
  header->lastReminder = 0;
  auto fields = nlohmann::json::parse(header->REST_PATCH_FullPayLoad(true)).at("fields");
  // Added by hand because the full update does not cover the reminder time; the reader still has
  // to pick it up.
  fields["lastReminder"] = {{"integerValue", "1700000000"}};
  // The reader receives the inner object of fields, without the surrounding "fields" key.
  auto back = GameHeader::FromJSON(fields.dump());
  ASSERT_EQ(back->players.size(), 2u);
  EXPECT_EQ(back->players[0]->user->name, "A \"q\" \\ <b> & 'c'");
  EXPECT_EQ(back->players[0]->user->email, "x\\\"@y");
  EXPECT_TRUE(back->players[1]->archived);
  EXPECT_EQ(back->players[1]->side, SideType::AntiFrench);
  EXPECT_EQ(back->scenarioTitle, ScenarioTitle::Egypt);
  EXPECT_EQ(back->activeSide, SideType::ProFrench);
  EXPECT_EQ(back->status, GameStatusType::Ongoing);
  EXPECT_EQ(back->options, "LocalAttrition -- ");
  EXPECT_EQ(back->victoryLevel, "Victory_Marginal");
  EXPECT_EQ(back->lastReminder, 1700000000);
  EXPECT_GT(back->lastUpdated, 0);
}

// The fields of a cloud game as the store hands them back; they also seed the reader's fuzz target.
TEST_F(GameHeaderTest, FromJSONReadsACloudDocumentsFields) {
  // The expectations below repeat what the fixture file contains, so an edit to the file has to be
  // matched here.
  auto header = GameHeader::FromJSON(
      test_support::ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/savedgames/HeaderFields.json"));
  EXPECT_EQ(header->scenarioTitle, ScenarioTitle::Egypt);
  EXPECT_EQ(header->activeSide, SideType::ProFrench);
  EXPECT_EQ(header->status, GameStatusType::Ongoing);
  EXPECT_EQ(header->lastUpdated, 1700000000);
  EXPECT_EQ(header->lastReminder, 1700000100);
  EXPECT_TRUE(header->optionsAtRandom);
  EXPECT_EQ(header->GetOptionNames(), (std::vector<OptionType>{OptionType::CavalryCharge, OptionType::LocalAttrition}));
  ASSERT_EQ(header->players.size(), 2u);
  EXPECT_EQ(header->players[0]->user->name, "A \"q\"");
  EXPECT_EQ(header->players[0]->cloudID(), "c1");
  EXPECT_TRUE(header->players[1]->archived);
  EXPECT_EQ(header->gameType, GameType::Solo) << "the game type is the caller's";
}

// Bad input must never give a null header or throw; each unusable field falls back on its own. A
// missing status reads as New but an unknown one as Finished, and a missing title as None but an
// unknown one as Help. "12x" is rejected whole instead of read as 12, and the twenty-digit number,
// too large for 64 bits, becomes 0. In the row with the unknown title, the valid time stamp beside
// it is still kept.
TEST_F(GameHeaderTest, FromJSONDefaults) {
  struct Case {
    std::string json;
    GameStatusType status;
    std::int64_t lastUpdated;
    ScenarioTitle title;
    const char* logged;
  } cases[] = {
      {"", GameStatusType::New, 0, ScenarioTitle::None, nullptr},
      {"not json", GameStatusType::New, 0, ScenarioTitle::None, "no JSON object"},
      {"{}", GameStatusType::New, 0, ScenarioTitle::None, nullptr},
      {R"({"activeSide":{"stringValue":"AntiFrench"}})", GameStatusType::New, 0, ScenarioTitle::None, nullptr},
      {R"({"status":{"stringValue":"Paused"}})", GameStatusType::Finished, 0, ScenarioTitle::None, "read as Finished"},
      {R"({"lastUpdated":{"integerValue":"12x"}})", GameStatusType::New, 0, ScenarioTitle::None, "not an integer"},
      {R"({"lastUpdated":{"integerValue":"99999999999999999999"}})", GameStatusType::New, 0, ScenarioTitle::None,
       "not an integer"},
      {R"({"lastUpdated":{"integerValue":"1700000001"},"scenarioTitle":{"stringValue":"Nowhere"}})",
       GameStatusType::New, 1700000001, ScenarioTitle::Help, "Nowhere"},
      {R"({"players":{"stringValue":"<Players><Player"}})", GameStatusType::New, 0, ScenarioTitle::None, "are no XML"},
  };
  for (const auto& c : cases) {
    auto header = GameHeader::FromJSON(c.json);
    // A null header would crash the lines below, so this one stops the test.
    ASSERT_NE(header, nullptr) << c.json;
    EXPECT_EQ(header->status, c.status) << c.json;
    EXPECT_EQ(header->lastUpdated, c.lastUpdated) << c.json;
    EXPECT_EQ(header->scenarioTitle, c.title) << c.json;
    EXPECT_TRUE(header->players.empty()) << c.json;
    // A null entry means only that the row makes no claim about the log.
    if (c.logged) {
      EXPECT_TRUE(LogContains(c.logged)) << c.json;
    }
  }
}

// A new game may be deleted or archived by any of its players. An ongoing one needs every player
// archived, so one of two is not enough. A finished game can be archived by anyone, even with
// nobody signed in, but these rows, where no player has archived it, do not allow deleting.
TEST_F(GameHeaderTest, MayDeleteAndMayArchive) {
  struct Case {
    GameStatusType status;
    std::string signedIn;  // empty: nobody
    bool firstArchived, secondArchived;
    bool mayDelete, mayArchive;
  } cases[] = {
      {GameStatusType::New, "c1", false, false, true, true},       // the creator
      {GameStatusType::New, "c2", false, false, true, true},       // a player
      {GameStatusType::New, "zz", false, false, false, false},     // a stranger
      {GameStatusType::New, "", false, false, false, false},       // nobody signed in
      {GameStatusType::Ongoing, "c1", true, false, false, false},  // one archived only
      {GameStatusType::Ongoing, "c1", true, true, true, true},     // every player archived
      {GameStatusType::Finished, "c1", false, false, false, true},
      {GameStatusType::Finished, "", false, false, false, true},
  };
  for (const auto& c : cases) {
    // Without the reset, the rows with nobody signed in would inherit the user of the row before.
    UD::ResetForTests();
    if (!c.signedIn.empty()) SignIn(c.signedIn);
    auto header = OnlineHeader();
    header->status = c.status;
    header->players[0]->archived = c.firstArchived;
    // The helper archives the second player, so both flags are set from the table, the false ones
    // included.
    header->players[1]->archived = c.secondArchived;
    std::string name = EnumName(c.status) + " " + c.signedIn;
    EXPECT_EQ(header->MayDelete(), c.mayDelete) << name;
    EXPECT_EQ(header->MayArchive(), c.mayArchive) << name;
  }
  GameHeader empty;
  empty.status = GameStatusType::Ongoing;
  EXPECT_TRUE(empty.MayDelete()) << "no player left to keep the game";
}

TEST_F(GameHeaderTest, SidesOfANewOnlineGame) {
  Scenario scenario;
  auto header = OnlineHeader();
  // The first player gets the requested side and the second the opposite one.
  header->AssignSideToPlayers(scenario, SideType::ProFrench, true);
  EXPECT_EQ(header->players[0]->side, SideType::ProFrench);
  EXPECT_EQ(header->players[1]->side, SideType::AntiFrench);
  // With the last argument false, Both is taken literally and each player holds both sides; with
  // true, in the loop below, it leads to a draw.
  header->AssignSideToPlayers(scenario, SideType::Both, false);
  EXPECT_EQ(header->players[0]->side, SideType::Both);
  EXPECT_EQ(header->players[1]->side, SideType::Both);
  bool sawEach[2] = {false, false};
  // The draw is random, so a single call could not show that both results occur. If the sides are
  // equally likely, 40 draws all land on one side about once in 2^39 runs.
  for (int draw = 0; draw < 40; ++draw) {
    header->AssignSideToPlayers(scenario, SideType::Both, true);
    SideType creator = header->players[0]->side;
    ASSERT_TRUE(creator == SideType::ProFrench || creator == SideType::AntiFrench);
    // Whatever the draw gives the creator, the other player must get the opposite side; two equal
    // sides would leave one without a player.
    EXPECT_EQ(header->players[1]->side, creator == SideType::ProFrench ? SideType::AntiFrench : SideType::ProFrench);
    // The comparison serves as the index: false marks slot 0 for ProFrench and true slot 1 for
    // AntiFrench.
    sawEach[creator == SideType::AntiFrench] = true;
  }
  EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

TEST_F(GameHeaderTest, OptionNamesDropTheMarks) {
  GameHeader header;
  EXPECT_TRUE(header.GetOptionNames().empty());
  // Three names give three entries: the question mark is dropped, the unknown name becomes None
  // instead of vanishing, and the separator at the end adds no fourth entry.
  header.options = "CavalryCharge? -- LocalAttrition -- NoSuchOption -- ";
  EXPECT_EQ(header.GetOptionNames(),
            (std::vector<OptionType>{OptionType::CavalryCharge, OptionType::LocalAttrition, OptionType::None}));
}

TEST_F(GameHeaderTest, TheSavedSectionOfAnOnlineGameOnly) {
  auto header = OnlineHeader();
  // Contains all five characters that XML escapes, each of which must appear as an entity in the
  // expected text.
  header->gameName = "Tom's \"big\" <game> & co";
  header->lastUpdated = 1700000000;
  // Drops the archived player, so the expected text needs just one player element.
  header->players.resize(1);
  EXPECT_EQ(header->ToXML(),
            "<GameHeader gameName=\"Tom&apos;s &quot;big&quot; &lt;game&gt; &amp; co\" scenarioTitle=\"Egypt\" "
            "activeSide=\"ProFrench\" status=\"Ongoing\" gameType=\"Online\" lastUpdated=\"1700000000\" >\n"
            "<Players>" +
                PlayerToXML(*header->players[0]) + "</Players></GameHeader>\n");
  pugi::xml_document document;
  // Reading the text with a real XML parser proves it well formed, which the comparison of strings
  // alone does not.
  ASSERT_TRUE(document.load_string(header->ToXML().c_str()));
  GameHeaderXMLParser reader;
  ASSERT_TRUE(reader.Parse(document.document_element()));
  EXPECT_EQ(reader.gameHeader->gameName, "Tom's \"big\" <game> & co");
  ASSERT_EQ(reader.gameHeader->players.size(), 1u);
  EXPECT_EQ(reader.gameHeader->players[0]->user->name, "Ann");
  // The first expected text has no lastReminder because the value was zero; a nonzero one is
  // written as the last attribute.
  header->lastReminder = 5;
  EXPECT_NE(header->ToXML().find("lastReminder=\"5\" >"), std::string::npos);
  header->gameType = GameType::Solo;
  // A solo game gives an empty string, not an empty element.
  EXPECT_EQ(header->ToXML(), "");
}

TEST_F(GameHeaderTest, CloneSharesThePlayersAndStartsAfresh) {
  auto header = OnlineHeader();
  header->lastReminder = 77;
  header->victoryLevel = "Victory_Decisive";
  auto copy = header->Clone();
  EXPECT_EQ(copy->gameName, "");
  EXPECT_EQ(copy->lastReminder, 0);
  // The helper sets no time stamp, so a positive value here must come from the cloning itself.
  EXPECT_GT(copy->lastUpdated, 0);
  EXPECT_EQ(copy->victoryLevel, "Victory_Decisive");
  EXPECT_EQ(copy->scenarioTitle, ScenarioTitle::Egypt);
  EXPECT_EQ(copy->gameType, GameType::Online);
  ASSERT_EQ(copy->players.size(), 2u);
  // Compares pointers, not contents: both headers refer to the same player objects, so a side or
  // archived flag changed through the clone also changes in the original.
  EXPECT_EQ(copy->players[0], header->players[0]);
}

}  // namespace
