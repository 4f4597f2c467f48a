// The cloud game document: the bodies and masks of its six writes, its reader's defaults, the
// refusal of a damaged document and the texts that must travel unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/GameManager.h"
#include "online/OnlineGame.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "support/TestSupport.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

std::shared_ptr<Player> MakePlayer(const std::string& cloudID, const std::string& name, SideType side,
                                   bool archived = false) {
  auto player = std::make_shared<Player>();
  player->user = std::make_shared<User>();
  if (!cloudID.empty()) player->user->cloudID = cloudID;
  player->user->name = name;
  player->user->email = cloudID.empty() ? "" : name + "@example.org";
  player->side = side;
  player->archived = archived;
  return player;
}

class CloudGameDocumentTest : public test_support::PellmoorTest {
 protected:
  // The base is set up before the reset here and torn down after the reset in TearDown, so both
  // resets run while the base's set-up is in force. Resetting at both ends keeps one test's user
  // data out of the next.
  void SetUp() override {
    PellmoorTest::SetUp();
    UD::ResetForTests();
  }
  void TearDown() override {
    UD::ResetForTests();
    PellmoorTest::TearDown();
  }
  // Each call builds a new game, so a test may change it freely. The expected texts are spelled
  // from these values: a change here must be repeated in kPlayers and in the bodies of the six
  // writes.
  std::shared_ptr<OnlineGame> Game() {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    header->gameName = "Ab12";
    header->scenarioTitle = ScenarioTitle::Marengo;
    header->activeSide = SideType::ProFrench;
    header->status = GameStatusType::Ongoing;
    header->navalInterception_MaxAttempts = 3;
    // Bob is archived so that both encodings of the flag are covered: archived="True" in the
    // players text, and the id c2* with its asterisk in playerIds. Ann stays a plain c1.
    header->players = {MakePlayer("c1", "Ann", SideType::ProFrench),
                       MakePlayer("c2", "Bob", SideType::AntiFrench, true)};
    auto game = std::make_shared<OnlineGame>();
    game->header = header;
    game->data = "<GameData version=\"1\">\n</GameData>\n";
    game->tempMessages = "<TempMessages></TempMessages>\n";
    game->emailMessageId = "<42@relay>";
    return game;
  }
};

// The body with its "now" replaced by NOW once it is checked to be the time of writing.
std::string WithNow(const std::string& body) {
  // The ordered type keeps the members as written, and the result is compared as text; plain Json
  // would sort them by name and hide a changed order.
  auto json = OrderedJson::parse(body);
  for (const char* field : {"lastUpdated", "lastReminder", "timestamp"}) {
    if (!json["fields"].contains(field)) continue;
    // The time travels as a text of digits inside integerValue, so get<std::string> throws if a
    // body carries a bare number.
    std::int64_t stamped = std::stoll(json["fields"][field]["integerValue"].get<std::string>());
    // Two seconds either way allow for the clock moving on between building the body and this
    // check.
    EXPECT_LE(std::abs(stamped - std::int64_t(std::time(nullptr))), 2) << field;
    json["fields"][field]["integerValue"] = "NOW";
  }
  return json.dump();
}

// Escaped twice: the C++ literal yields \" and \n as two characters each, which is how a quote and
// a line break stand inside a JSON string. The text can therefore be pasted straight into an
// expected body.
const char* kPlayers =
    "<Players><Player side=\\\"ProFrench\\\" ><User email=\\\"Ann@example.org\\\" name=\\\"Ann\\\" "
    "cloudID=\\\"c1\\\" /></Player>\\n<Player side=\\\"AntiFrench\\\" archived=\\\"True\\\" ><User "
    "email=\\\"Bob@example.org\\\" name=\\\"Bob\\\" cloudID=\\\"c2\\\" /></Player>\\n</Players>";

TEST_F(CloudGameDocumentTest, TheSixWritesHaveTheirBodiesAndMasks) {
  auto game = Game();
  std::string players = kPlayers;
  // The create and the full body share these members in this order; the full one appends its own
  // after them. Since the comparison is textual, moving a member here breaks both.
  std::string header = R"("scenarioTitle":{"stringValue":"Marengo"},"activeSide":{"stringValue":"ProFrench"},)"
                       R"("status":{"stringValue":"Ongoing"},"lastUpdated":{"integerValue":"NOW"},)"
                       R"("players":{"stringValue":")" +
                       players +
                       R"("},"playerIds":{"arrayValue":{"values":[{"stringValue":"c1"},{"stringValue":"c2*"}]}},)"
                       R"("navalInterceptionMaxAttempts":{"integerValue":"3"})";
  // The create body keeps the creator's address off the document.
  std::string created = header;
  // The address must be found, since replace throws when given npos as its position. Only the
  // first player's address is taken out; Bob's stays in the created document.
  created.replace(created.find("Ann@example.org"), std::string("Ann@example.org").size(), "");
  EXPECT_EQ(WithNow(game->header->REST_POST_CreatePayLoad(true)), "{\"fields\":{" + created + "}}");

  // tempMessages is expected empty although the game holds some: a full write clears the messages
  // stored so far. They have their own write, checked below.
  EXPECT_EQ(WithNow(game->REST_PATCH_FullPayLoad(true)),
            "{\"fields\":{" + header +
                R"(,"victoriusSide":{"stringValue":"None"},"victoryLevel":{"stringValue":""},)"
                R"("zdata":{"stringValue":"<GameData version=\"1\">\n</GameData>\n"},)"
                R"("tempMessages":{"stringValue":""}}})");
  // The mask also names options and optionsAtRandom, which the body above does not carry. In a
  // Firestore patch a field that is masked but missing from the body is deleted from the stored
  // document, so mask and body must be changed with each other in mind.
  EXPECT_EQ(OnlineGame::REST_PATCH_FullQueryParameters(),
            "updateMask.fieldPaths=zdata&updateMask.fieldPaths=tempMessages&updateMask.fieldPaths=lastUpdated&"
            "updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds&updateMask.fieldPaths=activeSide&"
            "updateMask.fieldPaths=scenarioTitle&updateMask.fieldPaths=status&updateMask.fieldPaths=victoriusSide&"
            "updateMask.fieldPaths=victoryLevel&updateMask.fieldPaths=options&updateMask.fieldPaths=optionsAtRandom&"
            "updateMask.fieldPaths=navalInterceptionMaxAttempts");

  // Bodies without a time are compared exactly as written, including spacing and escapes. Those
  // that pass through WithNow are parsed and dumped first, which evens out such differences.
  EXPECT_EQ(game->REST_PATCH_TempMessagesPayLoad(true),
            R"({"fields":{"tempMessages":{"stringValue":"<TempMessages></TempMessages>\n"}}})");
  EXPECT_EQ(OnlineGame::REST_PATCH_TempMessagesQueryParameters(), "updateMask.fieldPaths=tempMessages");
  EXPECT_EQ(game->REST_PATCH_EmailMessageIdPayLoad(true),
            R"({"fields":{"emailMessageId":{"stringValue":"<42@relay>"}}})");
  EXPECT_EQ(OnlineGame::REST_PATCH_EmailMessageIdQueryParameters(), "updateMask.fieldPaths=emailMessageId");
  // A reminder stamps lastReminder alone. A lastUpdated in this body would fail the comparison, so
  // sending a reminder does not count as a change of the game.
  EXPECT_EQ(WithNow(game->header->REST_PATCH_ReminderPayLoad(true)),
            R"({"fields":{"lastReminder":{"integerValue":"NOW"}}})");
  EXPECT_EQ(GameHeader::REST_PATCH_ReminderQueryParameters(), "updateMask.fieldPaths=lastReminder");
  EXPECT_EQ(game->header->REST_PATCH_PlayersPayLoad(true),
            "{\"fields\":{\"players\":{\"stringValue\":\"" + players +
                R"("},"playerIds":{"arrayValue":{"values":[{"stringValue":"c1"},{"stringValue":"c2*"}]}}}})");
  EXPECT_EQ(GameHeader::REST_PATCH_PlayersQueryParameters(),
            "updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds");
}

TEST_F(CloudGameDocumentTest, AGameWithoutDataOrPlayersWritesEmptyDataAndLeavesThePlayersOut) {
  auto game = Game();
  game->data.clear();
  game->header->players.clear();
  auto fields = Json::parse(game->REST_PATCH_FullPayLoad(true)).at("fields");
  EXPECT_EQ(fields["zdata"], Json({{"stringValue", ""}}));
  // Without players both fields are missing altogether, not present with an empty text or list;
  // zdata, by contrast, is written as an empty string.
  EXPECT_FALSE(fields.contains("players"));
  EXPECT_FALSE(fields.contains("playerIds"));
  auto back = OnlineGame::FromJSON(fields);
  EXPECT_TRUE(back->data.empty()) << "an empty zdata reads as no game";
  // Without headers the fields can follow another payload's members.
  EXPECT_TRUE(game->REST_PATCH_TempMessagesPayLoad(false).starts_with("\"tempMessages\":"));
}

TEST_F(CloudGameDocumentTest, FromJSONDefaultsAndTheOlderDataField) {
  // An absent value and an unknown one read differently: no title gives None but "Atlantis" gives
  // Help, no status gives New but "Paused" gives Finished. When both data fields are there, zdata
  // wins over data. The attempts are held between 1 and 10, so "0" becomes 1, "99" becomes 10, "4"
  // stays 4, and a missing value is 1.
  struct Case {
    const char* fields;
    ScenarioTitle title;
    GameStatusType status;
    SideType active;
    const char* data;
    int attempts;
  } cases[] = {
      {"{}", ScenarioTitle::None, GameStatusType::New, SideType::None, "", 1},
      {R"({"scenarioTitle":{"stringValue":"Atlantis"},"status":{"stringValue":"Paused"}})", ScenarioTitle::Help,
       GameStatusType::Finished, SideType::None, "", 1},
      {R"({"data":{"stringValue":"<old/>"},"activeSide":{"stringValue":"AntiFrench"}})", ScenarioTitle::None,
       GameStatusType::New, SideType::AntiFrench, "<old/>", 1},
      {R"({"data":{"stringValue":"<old/>"},"zdata":{"stringValue":"<new/>"}})", ScenarioTitle::None,
       GameStatusType::New, SideType::None, "<new/>", 1},
      {R"({"navalInterceptionMaxAttempts":{"integerValue":"4"},"status":{"stringValue":"Ongoing"}})",
       ScenarioTitle::None, GameStatusType::Ongoing, SideType::None, "", 4},
      {R"({"navalInterceptionMaxAttempts":{"integerValue":"0"}})", ScenarioTitle::None, GameStatusType::New,
       SideType::None, "", 1},
      {R"({"navalInterceptionMaxAttempts":{"integerValue":"99"}})", ScenarioTitle::None, GameStatusType::New,
       SideType::None, "", 10},
  };
  for (const auto& c : cases) {
    // The reader itself turns nothing down here: "Paused" still yields a game, although Refusal
    // rejects that same status. A caller that wants damaged documents stopped has to ask Refusal
    // before reading.
    auto game = OnlineGame::FromJSON(Json::parse(c.fields));
    // This one is an ASSERT because the lines after it dereference the header.
    ASSERT_TRUE(game->header) << c.fields;
    EXPECT_EQ(game->header->scenarioTitle, c.title) << c.fields;
    EXPECT_EQ(game->header->status, c.status) << c.fields;
    EXPECT_EQ(game->header->activeSide, c.active) << c.fields;
    EXPECT_EQ(game->header->gameType, GameType::Online) << c.fields;
    EXPECT_EQ(game->data, c.data) << c.fields;
    EXPECT_EQ(game->header->navalInterception_MaxAttempts, c.attempts) << c.fields;
  }
  // Json() is null, which is not the same as the "{}" of the first row: an empty object still gets
  // a header filled with defaults.
  auto none = OnlineGame::FromJSON(Json());
  EXPECT_FALSE(none->header) << "no fields object gives an empty record";
}

TEST_F(CloudGameDocumentTest, TextsTravelUnchangedThroughTheEncoder) {
  auto game = Game();
  // A backslash before a quote and a vertical tab are game text like any other.
  game->data = "<GameData note=\"a \\\" b\">line\vnext \xE2\x82\xAC</GameData>";
  // The name is encoded twice, as an attribute in the players text and then as part of a JSON
  // string, so its quotes and backslash must survive both layers.
  game->header->players[0]->user->name = "Ann \"the \\\" quote\"";
  auto fields = Json::parse(game->REST_PATCH_FullPayLoad(true)).at("fields");
  // The full body has no emailMessageId, as that field has its own write, so it is added by hand
  // to let the reader meet it.
  fields["emailMessageId"] = {{"stringValue", "<x\\\"y@relay>"}};
  auto back = OnlineGame::FromJSON(fields);
  EXPECT_EQ(back->data, game->data);
  EXPECT_EQ(back->emailMessageId, "<x\\\"y@relay>");
  ASSERT_EQ(back->header->players.size(), 2u);
  EXPECT_EQ(back->header->players[0]->user->name, "Ann \"the \\\" quote\"");
  EXPECT_EQ(back->header->navalInterception_MaxAttempts, 3);
  // The player's id comes back as the bare c2, without the asterisk that marks an archived player
  // in playerIds.
  EXPECT_EQ(back->header->players[1]->cloudID(), "c2");
}

TEST_F(CloudGameDocumentTest, ADocumentFromOutsideIsRefusedWhenDamaged) {
  // The accepted pair: one seat with an id and one open seat with the side Random and a user
  // without attributes. The quotes are escaped for pasting into a JSON string.
  std::string two =
      "<Players><Player side=\\\"ProFrench\\\" ><User cloudID=\\\"a\\\" /></Player>"
      "<Player side=\\\"Random\\\" ><User /></Player></Players>";
  // Three seats, one more than the accepted pair above.
  std::string three =
      "<Players><Player side=\\\"ProFrench\\\" /><Player side=\\\"AntiFrench\\\" /><Player /></Players>";
  // The refused rows cover broken players text, names outside the known values, and numbers that
  // do not parse whole: "12x" has a trailing letter, and 99999999999999999999 is beyond the 64-bit
  // maximum of 9223372036854775807. Neutral is refused for Marengo both as the active side and as
  // a player's side, so a side is checked against its scenario and not just by name.
  struct Case {
    std::string fields;
    bool refused;
  } cases[] = {
      {R"({"scenarioTitle":{"stringValue":"Marengo"},"status":{"stringValue":"New"},"players":{"stringValue":")" + two +
           R"("}})",
       false},
      {R"({"players":{"stringValue":")" + three + R"("}})", true},
      {R"({"players":{"stringValue":"<Players><Player"}})", true},
      {R"({"status":{"stringValue":"Paused"}})", true},
      {R"({"activeSide":{"stringValue":"Martians"}})", true},
      {R"({"victoriusSide":{"stringValue":"3x"}})", true},
      {R"({"scenarioTitle":{"stringValue":"Marengo"},"activeSide":{"stringValue":"Neutral"}})", true},
      {R"({"scenarioTitle":{"stringValue":"Marengo"},"players":{"stringValue":"<Players><Player side=\"Neutral\" /></Players>"}})",
       true},
      {R"({"scenarioTitle":{"stringValue":"Nowhere"}})", true},
      {R"({"lastUpdated":{"integerValue":"12x"}})", true},
      {R"({"lastReminder":{"integerValue":"99999999999999999999"}})", true},
      {R"({"lastUpdated":{"integerValue":"1700000000"}})", false},
      // Without a scenario this device writes the title None back, and the other device then
      // checks the side against that scenario: refused here before anything is written.
      {R"({"activeSide":{"stringValue":"Neutral"}})", true},
      {R"({"activeSide":{"stringValue":"ProFrench"}})", false},
  };
  // Refusal answers with the reason as text, and an empty text means the document is accepted;
  // hence the negated empty() against the expected flag.
  for (const auto& c : cases) EXPECT_EQ(!OnlineGame::Refusal(Json::parse(c.fields)).empty(), c.refused) << c.fields;
  EXPECT_FALSE(OnlineGame::Refusal(Json()).empty());
}

// A document without a scenario, as this device writes it back, read on the other device.
TEST_F(CloudGameDocumentTest, ADocumentOpenedHereIsOneTheOtherDeviceOpensOnceWrittenBack) {
  Json fields = Json::parse(R"({"activeSide":{"stringValue":"Neutral"},"status":{"stringValue":"Ongoing"}})");
  // Looking for this phrase proves which rule refused the document; a mere non-empty answer could
  // come from any other check.
  EXPECT_NE(OnlineGame::Refusal(fields).find("once written back"), std::string::npos) << OnlineGame::Refusal(fields);
  // A document opened here stays one to open once written back.
  auto game = Game();
  Json written = Json::parse(game->REST_PATCH_FullPayLoad(true))["fields"];
  // Comparing with "" instead of calling empty() makes a failure print the reason.
  ASSERT_EQ(OnlineGame::Refusal(written), "");
  auto read = OnlineGame::FromJSON(written);
  // The written fields carry no game name, so the game read from them is given one before it is
  // written a second time.
  read->header->gameName = "Ab12";
  EXPECT_EQ(OnlineGame::Refusal(Json::parse(read->REST_PATCH_FullPayLoad(true))["fields"]), "");
}

// Text nested past the bound anywhere in a document answer refuses the document as a whole,
// before anything copies or writes it; the answers come from the other device or the network.
TEST_F(CloudGameDocumentTest, ADocumentNestedPastTheBoundIsRefusedWhole) {
  // nested(2, "1") gives [[1]]; with an empty inner text the innermost array is empty, so the
  // depth is equal to levels in both cases.
  auto nested = [](int levels, const std::string& inner) {
    return std::string(std::size_t(levels), '[') + inner + std::string(std::size_t(levels), ']');
  };
  // The last segment of the document's name, g1, is what the reader is expected to return as the
  // game's name.
  auto answer = [](const std::string& fields) {
    return R"({"name":"projects/p/databases/(default)/documents/games/g1","fields":)" + fields + "}";
  };
  // Counts matching log lines so that callers can compare before and after; the absolute number
  // would include refusals logged earlier in the test.
  auto refusals = [] {
    auto lines = test_support::LoggedMessages();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find(": nests deeper than 64 levels; refused as a whole") != std::string::npos;
    });
  };
  // A valid title, so that nothing but the depth can be the reason for turning these documents
  // down.
  std::string title = R"("scenarioTitle":{"stringValue":"Marengo"})";
  struct Case {
    const char* what;
    std::string fields;
  } cases[] = {
      {"a field of 60,000 arrays", "{" + title + R"(,"options":{"arrayValue":)" + nested(60000, "1") + "}}"},
      {"a time of 100,000 arrays", "{" + title + R"(,"lastUpdated":{"integerValue":)" + nested(100000, "") + "}}"},
  };
  for (const auto& c : cases) {
    // Three refusals are expected per row, one from each of the next three readers: the single
    // answer, the list answer and the header read from text.
    auto before = refusals();
    EXPECT_FALSE(GameManager::GameOfAnswer(answer(c.fields), "Error when reading game:g1")) << c.what;
    EXPECT_FALSE(GameManager::GamesOfAnswer("[{\"document\":" + answer(c.fields) + "}]", "my games")) << c.what;
    // The header reader still returns an object, which is dereferenced here; a refused text leaves
    // its time at 0.
    EXPECT_EQ(GameHeader::FromJSON(c.fields)->lastUpdated, 0) << c.what;
    EXPECT_EQ(refusals(), before + 3) << c.what;
    // Values handed over already parsed are measured before anything copies them.
    Json deep = Json::parse(c.fields);
    // nlohmann's parser keeps its own stack, so the parse above copes with this depth, but copying
    // or dumping a value recurses once per level and could exhaust the call stack. That is why the
    // depth has to be measured first.
    EXPECT_NE(OnlineGame::Refusal(deep).find("deeper than 64"), std::string::npos) << c.what;
    EXPECT_FALSE(OnlineGame::FromJSON(deep)->header) << c.what;
  }
  // Here the depth lies around a sound document instead of inside one of its fields, so measuring
  // only the fields would miss it.
  EXPECT_FALSE(GameManager::GameOfAnswer(nested(70000, answer("{" + title + "}")), "around the document"));
  EXPECT_TRUE(test_support::LogContains("around the document: nests deeper than 64 levels; refused as a whole"));
  // The answer, "fields" and the value object are three levels: 61 arrays reach the bound.
  auto game = GameManager::GameOfAnswer(answer("{" + title + R"(,"options":{"arrayValue":)" + nested(61, "1") + "}}"),
                                        "at the bound");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->header->gameName, "g1");
  EXPECT_EQ(game->header->scenarioTitle, ScenarioTitle::Marengo);
  // One array more makes 3 + 62 = 65 levels, the first depth that is refused.
  EXPECT_FALSE(GameManager::GameOfAnswer(answer("{" + title + R"(,"options":{"arrayValue":)" + nested(62, "1") + "}}"),
                                         "past the bound"));
}

TEST_F(CloudGameDocumentTest, OnlyPlainIdsOfAtMost128CharactersAreDocumentIds) {
  // Letters, digits, hyphen and underscore are accepted at lengths from 1 to 128, with both 128
  // and 129 tried. The space, slash, question mark, equals sign, percent sign and dots occur in
  // refused rows; several of them would change the meaning of a URL the id is placed in.
  struct Case {
    std::string id;
    bool valid;
  } cases[] = {{"Ab12", true},
               {"a-b_C9", true},
               {std::string(128, 'x'), true},
               {"", false},
               {std::string(129, 'x'), false},
               {"../users/u1", false},
               {"Marengo-20260101 120000", false},
               {"a?key=1", false},
               {"g%2F1", false}};
  for (const auto& c : cases) EXPECT_EQ(OnlineGame::IsDocumentId(c.id), c.valid) << c.id;
}

TEST_F(CloudGameDocumentTest, TheQueriesAskOnlyTheFieldsTheyUse) {
  // Returns the selected paths in query order, so comparing two of these vectors checks order and
  // repeats as well as content.
  auto fields = [](const std::string& query) {
    std::vector<std::string> names;
    Json parsed = Json::parse(query);
    for (const auto& each : parsed["structuredQuery"]["select"]["fields"]) names.push_back(each["fieldPath"]);
    return names;
  };
  auto lists = fields(GameManager::MyGamesQuery("u7"));
  EXPECT_EQ(std::count(lists.begin(), lists.end(), "zdata"), 1) << "a list entry is made of the game too";
  EXPECT_EQ(std::count(lists.begin(), lists.end(), "emailMessageId"), 0);
  EXPECT_EQ(std::count(lists.begin(), lists.end(), "tempMessages"), 0);
  EXPECT_EQ(std::count(lists.begin(), lists.end(), "playerIds"), 0);
  // Everyone reads the waiting games: their list asks for no game, nor does the store hold one.
  auto open = fields(GameManager::NewGamesQuery());
  // The counts above need the full list, so the erasing comes after them. What remains must equal
  // the waiting list's fields in the same order; erasing a name that is not there changes nothing.
  std::erase(lists, "zdata");
  std::erase(lists, "data");
  EXPECT_EQ(open, lists);
  EXPECT_EQ(fields(GameManager::StatisticsQuery(1'000'000'000, "u7")),
            (std::vector<std::string>{"status", "scenarioTitle", "playerIds", "lastUpdated"}));

  auto query = Json::parse(GameManager::MyGamesQuery("u7"))["structuredQuery"];
  EXPECT_EQ(query["from"], Json::parse(R"([{"collectionId":"games","allDescendants":false}])"));
  // Json objects compare without regard to member order, but arrays do not, so the filters must
  // come in this sequence. Leaving out status New keeps waiting games off this list; the query for
  // new games selects exactly those.
  EXPECT_EQ(query["where"], Json::parse(R"({"compositeFilter":{"op":"AND","filters":[
      {"fieldFilter":{"field":{"fieldPath":"playerIds"},"op":"ARRAY_CONTAINS","value":{"stringValue":"u7"}}},
      {"fieldFilter":{"field":{"fieldPath":"status"},"op":"NOT_EQUAL","value":{"stringValue":"New"}}}]}})"));
  EXPECT_EQ(query["orderBy"], Json::parse(R"([{"field":{"fieldPath":"status"},"direction":"DESCENDING"},
      {"field":{"fieldPath":"lastUpdated"},"direction":"DESCENDING"}])"));
  auto waiting = Json::parse(GameManager::NewGamesQuery())["structuredQuery"];
  EXPECT_EQ(waiting["where"], Json::parse(R"({"fieldFilter":{"field":{"fieldPath":"status"},"op":"EQUAL",
      "value":{"stringValue":"New"}}})"));
  EXPECT_EQ(waiting["orderBy"], Json::parse(R"([{"field":{"fieldPath":"lastUpdated"},"direction":"DESCENDING"}])"));
  auto stats = Json::parse(GameManager::StatisticsQuery(1'000'000'000, "u7"))["structuredQuery"];
  // The time bound is derived from the first argument: 1000000000 - 997408000 = 2592000 seconds,
  // which is 30 days of 86400. This query leaves out Finished games, where the player's own list
  // leaves out New ones.
  EXPECT_EQ(stats["where"], Json::parse(R"({"compositeFilter":{"op":"AND","filters":[
      {"fieldFilter":{"field":{"fieldPath":"playerIds"},"op":"ARRAY_CONTAINS","value":{"stringValue":"u7"}}},
      {"fieldFilter":{"field":{"fieldPath":"lastUpdated"},"op":"GREATER_THAN","value":{"integerValue":"997408000"}}},
      {"fieldFilter":{"field":{"fieldPath":"status"},"op":"NOT_EQUAL","value":{"stringValue":"Finished"}}}]}})"));
  EXPECT_FALSE(stats.contains("orderBy"));
}

}  // namespace
