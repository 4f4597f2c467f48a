// The store's access rules against the stand-in, with raw requests as a modified client would send
// them: Ann (A) and Bob (B) play a game, Sam (S) is a stranger. Each rule has its allowed and its
// refused cases, and a refused write leaves the stored document as it was.
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "online/CloudGameFixture.h"
#include "support/StoreRules.h"
#include "support/TestSupport.h"

namespace online_test {
namespace {

using Json = nlohmann::json;
using test_support::CloudStandIn;

// The status stays 0 when no HTTP answer came back at all. None of the tests expects 0, so a lost
// connection fails a check instead of passing for a refusal.
struct Answer {
  int status = 0;
  std::string body;
};

// Who sends a request: a signed-in account, nobody, or a token that is no id token.
enum class Who { A, B, S, Nobody };

class StoreRulesTest : public CloudGameTest {
 protected:
  void SetUp() override {
    CloudGameTest::SetUp();
    s = SignIn("sam@x.org", "Sam");
    b = SignIn("bob@x.org", "Bob");
    a = SignIn("ann@x.org", "Ann");
  }

  // Nobody gives an empty token, and Send then leaves the Authorization header out, so the request
  // is anonymous. That is a different case from a token the service can't verify, which is
  // answered 401.
  std::string Token(Who who) const {
    switch (who) {
      case Who::A:
        return a.token;
      case Who::B:
        return b.token;
      case Who::S:
        return s.token;
      case Who::Nobody:
        break;
    }
    return "";
  }
  // Whatever isn't A or B falls through to Sam, Nobody included, so Id and BuiltBy are meant for
  // the three real accounts.
  const Device& DeviceOf(Who who) const { return who == Who::A ? a : who == Who::B ? b : s; }
  std::string Id(Who who) const { return *DeviceOf(who).user->cloudID; }
  // Fields built on that player's device, as it writes its own entry of the players.
  Json BuiltBy(Who who, const std::function<Json()>& build) {
    // The first argument of Use receives the device being left and the second is the one to switch
    // to. The second call therefore returns to the device held in `was`, and the fields are kept
    // in a local so that they are built before the switch back.
    Device was, back;
    Use(was, DeviceOf(who));
    Json fields = build();
    Use(back, was);
    return fields;
  }

  static std::string Documents() {
    return "/v1/projects/" + std::string(CloudStandIn::ProjectId) + "/databases/(default)/documents";
  }
  // Two names, players and playerIds, give
  // "updateMask.fieldPaths=players&updateMask.fieldPaths=playerIds". An empty list gives an empty
  // string, so the request carries no mask and asks to replace the whole document.
  static std::string Mask(const std::vector<std::string>& fields) {
    std::string mask;
    for (const auto& field : fields) mask += (mask.empty() ? "" : "&") + std::string("updateMask.fieldPaths=") + field;
    return mask;
  }

  // One request to the store, with the right web API key unless another is given.
  Answer Send(const std::string& method, const std::string& path, const std::string& token,
              const std::string& query = "", const Json* body = nullptr,
              const std::string& key = CloudStandIn::WebAPIKey) {
    httplib::Client client(cloud.Address());
    httplib::Headers headers;
    // With an empty token the header is left out, rather than sent as a bare "Bearer ".
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // The key parameter is written even when the key is empty, as "?key=". A request with no key
    // parameter can't be made through this method.
    std::string target = path + "?key=" + key + (query.empty() ? "" : "&" + query);
    std::string text = body ? body->dump() : "";
    // Any method name other than GET, POST and PATCH is sent as DELETE. GET and DELETE ignore the
    // body.
    httplib::Result result = method == "GET"     ? client.Get(target, headers)
                             : method == "POST"  ? client.Post(target, headers, text, "application/json")
                             : method == "PATCH" ? client.Patch(target, headers, text, "application/json")
                                                 : client.Delete(target, headers);
    // No response from the server leaves the default Answer with status 0.
    if (!result) return {};
    return {result->status, result->body};
  }
  // The fields may be a whole document: the mask decides which of them are written. Tests can thus
  // take Stored, change one value and name that field alone. With an empty mask the fields replace
  // the document.
  Answer Patch(Who who, const std::string& id, const Json& fields, const std::vector<std::string>& mask) {
    Json body{{"fields", fields}};
    return Send("PATCH", Documents() + "/games/" + id, Token(who), Mask(mask), &body);
  }
  Answer Query(Who who, const Json& where) {
    // "from" is a list in the query format, hence the extra pair of braces around its one entry.
    Json body{{"structuredQuery", {{"from", {{{"collectionId", "games"}, {"allDescendants", false}}}}}}};
    // A null filter is left out, which turns the request into a query for all the games.
    if (!where.is_null()) body["structuredQuery"]["where"] = where;
    return Send("POST", Documents() + ":runQuery", Token(who), "", &body);
  }

  // A game between Ann (ProFrench, first) and Bob (AntiFrench) stored as the game writes it; the
  // open seat when Bob has not joined.
  std::string Seed(GameStatusType status, SideType active, bool joined = true, const std::string& data = "") {
    // Without a joined player the second seat gets a null user, which makes the game one that
    // waits for an opponent.
    auto header = NewHeader(a.user, joined ? b.user : nullptr);
    header->status = status;
    header->activeSide = active;
    OnlineGame game;
    game.header = header;
    game.data = data;
    Json fields = Json::parse(game.REST_PATCH_FullPayLoad(true))["fields"];
    std::string id = "g" + std::to_string(++seeded);
    // The document goes in without a player's request, so a test can start from any state, such as
    // a game that is already finished. The ids run g1, g2 and so on within one test.
    cloud.PutGame(id, fields);
    return id;
  }
  // The game must exist, as the result is dereferenced. The fields come back as a copy, so a test
  // may change them freely before sending them.
  Json Stored(const std::string& id) const { return cloud.Game(id)->fields; }
  std::string UpdateTime(const std::string& id) const { return cloud.Game(id)->updateTime; }

  static void Set(Json& fields, const std::string& name, const std::string& text) {
    fields[name] = {{"stringValue", text}};
  }
  // Takes the value inside the type wrapper, whatever the wrapper's name: {"stringValue": "New"}
  // gives "New". The field must be present, because a const object can't add a missing one.
  static std::string Text(const Json& fields, const std::string& name) {
    return fields[name].begin().value().get<std::string>();
  }
  // The order is that of the seats, the creator's id first and the opponent's second.
  static Json Ids(const std::vector<std::string>& ids) {
    Json values = Json::array();
    for (const auto& id : ids) values.push_back({{"stringValue", id}});
    return {{"arrayValue", {{"values", values}}}};
  }

  // A write expected to be refused: the answer's status, and the document untouched.
  void ExpectRefused(const Answer& answer, int status, const std::string& id, const std::string& before,
                     const std::string& what) {
    // The request has already run when this is called, so `before` must have been read after the
    // last accepted write and ahead of this one. A stale value would make a proper refusal look
    // like a write.
    EXPECT_EQ(answer.status, status) << what << ": " << answer.body;
    // If the game doesn't exist there is no update time to compare, and the status is the whole
    // check.
    if (cloud.Game(id)) {
      EXPECT_EQ(UpdateTime(id), before) << what << ": a refused write writes nothing";
    }
  }

  Device a, b, s;
  int seeded = 0;
};

// The mask of the game's full save, and the fields of the store value objects.
const std::vector<std::string> kFullSave = test_support::store_rules::FullSaveFields();

// The same stranger gets 403 for a running game, 200 for a waiting one and 404 for an id that
// isn't stored. The status of the game decides for him, while a request without a token is refused
// even for the waiting game.
TEST_F(StoreRulesTest, AGameIsReadByItsPlayersAndAWaitingGameByEverySignedInAccount) {
  std::string running = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string waiting = Seed(GameStatusType::New, SideType::ProFrench, false);
  struct Case {
    const char* what;
    Who who;
    std::string id;
    int status;
  } cases[] = {
      {"the first player reads his game", Who::A, running, 200},
      {"the second player reads his game", Who::B, running, 200},
      {"a stranger reads another's game", Who::S, running, 403},
      {"nobody reads a game without a token", Who::Nobody, running, 403},
      {"a stranger reads a waiting game", Who::S, waiting, 200},
      {"nobody reads a waiting game without a token", Who::Nobody, waiting, 403},
      {"a signed-in account learns a game is missing", Who::S, "missing", 404},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Send("GET", Documents() + "/games/" + c.id, Token(c.who)).status, c.status) << c.what;
}

// The store judges a query by its filter and refuses it as a whole; it doesn't leave out the games
// the caller may not read. Ann's query for every game shows this: she is a player in both seeded
// games, yet it is refused, because nothing in it limits the result to games she may read.
TEST_F(StoreRulesTest, AQueryIsAllowedOnlyWhenEveryGameItMayReturnMayBeRead) {
  Seed(GameStatusType::Ongoing, SideType::ProFrench);
  Seed(GameStatusType::New, SideType::ProFrench, false);
  // One comparison of a field with a string value, in the store's query format.
  auto filter = [](const std::string& field, const std::string& op, const std::string& value) {
    return Json{{"fieldFilter", {{"field", {{"fieldPath", field}}}, {"op", op}, {"value", {{"stringValue", value}}}}}};
  };
  // Both conditions must hold. Ann's own query needs this to ask for games that carry her id and
  // are no longer waiting.
  auto both = [](Json first, Json second) {
    return Json{{"compositeFilter", {{"op", "AND"}, {"filters", Json::array({first, second})}}}};
  };
  struct Case {
    const char* what;
    Who who;
    Json where;
    int status;
  } cases[] = {
      {"the waiting games, to a stranger", Who::S, filter("status", "EQUAL", "New"), 200},
      {"the waiting games, without a token", Who::Nobody, filter("status", "EQUAL", "New"), 403},
      {"a player's own games", Who::A,
       both(filter("playerIds", "ARRAY_CONTAINS", Id(Who::A)), filter("status", "NOT_EQUAL", "New")), 200},
      {"another's games", Who::S, filter("playerIds", "ARRAY_CONTAINS", Id(Who::A)), 403},
      {"every running game", Who::S, filter("status", "EQUAL", "Ongoing"), 403},
      {"every game", Who::A, Json(), 403},
  };
  for (const auto& c : cases) {
    Answer answer = Query(c.who, c.where);
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    // A query that matches nothing is answered 200 as well. Looking for a document in the answer
    // proves that the filter really found one of the two seeded games.
    if (c.status == 200) {
      EXPECT_NE(answer.body.find("\"document\""), std::string::npos) << c.what;
    }
  }
}

TEST_F(StoreRulesTest, TheWebApiKeyIsCheckedByValue) {
  std::string id = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string path = Documents() + "/games/" + id;
  EXPECT_EQ(Send("GET", path, a.token).status, 200);
  // The token is good in both of these requests, so the 400 comes from the key alone, whether it
  // has another value or is empty.
  EXPECT_EQ(Send("GET", path, a.token, "", nullptr, "AIzaSomebodyElsesKey0123456789abcdefgh").status, 400);
  EXPECT_EQ(Send("GET", path, a.token, "", nullptr, "").status, 400);
  // Send adds the key parameter to each request, so leaving it out takes a client of its own. A
  // missing key is answered 403, a wrong one 400.
  httplib::Client client(cloud.Address());
  auto keyless = client.Get(path, httplib::Headers{{"Authorization", "Bearer " + a.token}});
  ASSERT_TRUE(keyless);
  EXPECT_EQ(keyless->status, 403);
  Json sign{{"email", "ann@x.org"}, {"password", "password-Ann"}, {"returnSecureToken", true}};
  // The sign-in body is right in both requests. The 200 that follows shows that the first was
  // turned away for its key and not for the password.
  EXPECT_EQ(Send("POST", "/v1/accounts:signInWithPassword", "", "", &sign, "wrong").status, 400);
  EXPECT_EQ(Send("POST", "/v1/accounts:signInWithPassword", "", "", &sign).status, 200);
}

TEST_F(StoreRulesTest, AnIdTokenIsAcceptedOnlyWhileItLivesAndOnlyAsItself) {
  std::string id = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string path = Documents() + "/games/" + id;
  // The plain read comes first, so that the refusals below can be put down to the token and not to
  // the path or the key.
  EXPECT_EQ(Send("GET", path, a.token).status, 200);
  EXPECT_EQ(Send("GET", path, "garbage").status, 401);
  EXPECT_EQ(Send("GET", path, *a.refresh).status, 401) << "a refresh token is no id token";
  std::string before = UpdateTime(id);
  Json fields = Stored(id);
  Set(fields, "zdata", "<GameData turn=\"9\" />");
  // With no token the request is anonymous and the rules refuse it with 403. A token that is
  // present but not valid fails earlier, with 401.
  ExpectRefused(Patch(Who::Nobody, id, fields, {"zdata"}), 403, id, before, "a write without a token");
  // One minute more than the hour a token lives.
  cloud.AdvanceClock(std::chrono::minutes(61));
  EXPECT_EQ(Send("GET", path, a.token).status, 401) << "an hour has passed";
  // The clock goes back first, so that the next 401 comes from the lifetime of zero and not from
  // the 61 minutes. The token is still the one from SetUp, which means the new lifetime also holds
  // for tokens already handed out.
  cloud.ResetClock();
  cloud.SetTokenLifetime(std::chrono::seconds(0));
  // Lets the token's age grow past zero before it is used again.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Send("GET", path, a.token).status, 401);
  // The refresh token outlives the id token and still buys a new one. The answer gives the
  // lifetime as text, so the check compares with "0" and not with a number.
  Json refresh{{"grant_type", "refresh_token"}, {"refresh_token", *a.refresh}};
  Answer renewed = Send("POST", "/v1/token", "", "", &refresh);
  ASSERT_EQ(renewed.status, 200);
  EXPECT_EQ(Json::parse(renewed.body)["expires_in"], "0");
}

TEST_F(StoreRulesTest, AGameIsCreatedOnlyInOnesOwnName) {
  // The header names Sam first and Ann second in each case, and the ids alone are replaced. When
  // they are swapped they no longer agree with the players, and Ann stands as the creator of a
  // game that Sam sends.
  auto body = [&](const std::vector<std::string>& ids) {
    auto header = NewHeader(s.user, a.user);
    Json fields = Json::parse(header->REST_POST_CreatePayLoad(true))["fields"];
    fields["playerIds"] = Ids(ids);
    return fields;
  };
  auto create = [&](Json fields) {
    Json request{{"fields", fields}};
    return Send("POST", Documents() + "/games", s.token, "", &request);
  };
  // The players' XML names Sam first and Ann second, as the ids must.
  EXPECT_EQ(create(body({Id(Who::S), Id(Who::A)})).status, 200) << "Sam's game for Ann";
  EXPECT_EQ(create(body({Id(Who::A), Id(Who::S)})).status, 403) << "a game in Ann's name";
  // The ids are those of the accepted creation, so the added zdata is the one reason for the
  // refusal.
  Json withGame = body({Id(Who::S), Id(Who::A)});
  Set(withGame, "zdata", "<GameData />");
  EXPECT_EQ(create(withGame).status, 403) << "a new game holds no game";
  // A creation without an id lets the store choose one, so there is no known document to look at
  // afterwards. The number of games, counted after the accepted creation, has to stay the same
  // instead.
  std::size_t games = cloud.Games().size();
  Json anonymous{{"fields", body({Id(Who::S), Id(Who::A)})}};
  EXPECT_EQ(Send("POST", Documents() + "/games", "", "", &anonymous).status, 403);
  EXPECT_EQ(cloud.Games().size(), games);
}

TEST_F(StoreRulesTest, JoiningTakesTheOpenSeatAndChangesNothingElse) {
  // The players as the joining device writes them: its own entry in the second seat.
  auto joined = [&](const std::string& id, SideType creatorSide = SideType::ProFrench) {
    // Built on Sam's device, since the seat he takes must carry his entry as his own device writes
    // it.
    return BuiltBy(Who::S, [&] {
      auto header = GameHeader::FromJSON(Stored(id).dump());
      header->gameType = GameType::Online;
      header->players[0]->side = creatorSide;
      header->players[1] = PlayerOf(s.user, SideType::AntiFrench);
      Json fields = Stored(id);
      // Only the fields of the players' payload replace the stored ones; the rest stays as it is.
      // The refused cases below each start from this valid join and spoil one thing.
      fields.update(Json::parse(header->REST_PATCH_PlayersPayLoad(true))["fields"]);
      return fields;
    });
  };
  std::string id = Seed(GameStatusType::New, SideType::ProFrench, false);
  std::string before = UpdateTime(id);

  // S took the game by writing itself alone into playerIds, and its game in the same call.
  Json takeover = joined(id);
  // Ann's id is missing from the list. Accepting it would put the creator out of her own game.
  takeover["playerIds"] = Ids({Id(Who::S)});
  Set(takeover, "zdata", "<GameData hacked=\"1\" />");
  ExpectRefused(Patch(Who::S, id, takeover, {"playerIds", "zdata"}), 403, id, before, "the creator dropped");
  Json started = joined(id);
  Set(started, "status", "Ongoing");
  ExpectRefused(Patch(Who::S, id, started, {"players", "playerIds", "status"}), 403, id, before,
                "a join that begins the game");
  // The creator was stored as ProFrench, so a join that writes her as AntiFrench alters her
  // choice, though the mask is the same as that of the valid join.
  ExpectRefused(Patch(Who::S, id, joined(id, SideType::AntiFrench), {"players", "playerIds"}), 403, id, before,
                "a join that changes the side the creator chose");
  EXPECT_EQ(Patch(Who::S, id, joined(id), {"players", "playerIds"}).status, 200) << "the join";
  // The creator keeps the first place and the joiner is added second.
  EXPECT_EQ(Stored(id)["playerIds"], Ids({Id(Who::A), Id(Who::S)}));

  // Once taken, the seat is nobody else's.
  std::string taken = UpdateTime(id);
  Json again = Stored(id);
  // Bob puts his id where Sam's is now. He could have joined a moment earlier, but the second seat
  // is no longer open.
  again["playerIds"] = Ids({Id(Who::A), Id(Who::B)});
  ExpectRefused(Patch(Who::B, id, again, {"playerIds"}), 403, id, taken, "a second joiner");

  // A creator who left his side open has it drawn by the joining device.
  auto header = NewHeader(a.user, nullptr, SideType::Random);
  OnlineGame open;
  open.header = header;
  cloud.PutGame("open", Json::parse(open.REST_PATCH_FullPayLoad(true))["fields"]);
  // The same AntiFrench entry for the creator was refused above. Here it passes because the stored
  // side is Random, which leaves it to the joining device to settle.
  EXPECT_EQ(Patch(Who::S, "open", joined("open", SideType::AntiFrench), {"players", "playerIds"}).status, 200);
}

TEST_F(StoreRulesTest, TheGameIsWrittenOnlyByThePlayerToMoveAndOnlyInTheFieldsOfTheMask) {
  std::string id = Seed(GameStatusType::Ongoing, SideType::ProFrench, true, "<GameData turn=\"1\" />");
  // The document after Ann's move: new game data, and the turn handed to Bob. Each refused case
  // sends these same fields, so the sender and the mask are what differ.
  Json saved = Stored(id);
  Set(saved, "zdata", "<GameData turn=\"2\" />");
  Set(saved, "activeSide", "AntiFrench");
  std::string before = UpdateTime(id);
  struct Case {
    const char* what;
    Who who;
    std::vector<std::string> mask;
    int status;
  } refused[] = {
      // B replaced the whole document, activeSide and zdata included, with no mask at all.
      {"the waiting player's write without a mask", Who::B, {}, 403},
      {"the waiting player's full save", Who::B, kFullSave, 403},
      {"the waiting player's side to move", Who::B, {"activeSide"}, 403},
      {"the waiting player's game", Who::B, {"zdata"}, 403},
      {"a stranger's full save", Who::S, kFullSave, 403},
  };
  for (const auto& c : refused) ExpectRefused(Patch(c.who, id, saved, c.mask), c.status, id, before, c.what);
  Json stamped = Stored(id);
  // Whole numbers travel as text inside integerValue in this format.
  stamped["lastUpdated"] = {{"integerValue", "1"}};
  ExpectRefused(Patch(Who::B, id, stamped, {"lastUpdated"}), 403, id, before, "the waiting player's time");

  // The waiting player's own fields: messages for the player to move and a reminder.
  Json note = Stored(id);
  Set(note, "tempMessages", "<TempMessages><Message text=\"hi\" /></TempMessages>\n");
  note["lastReminder"] = {{"integerValue", std::to_string(std::time(nullptr))}};
  // This write is accepted and changes the update time, so `before` has to be read again ahead of
  // the next refusal.
  EXPECT_EQ(Patch(Who::B, id, note, {"tempMessages", "lastReminder"}).status, 200);

  // The player to move may not drop the reminder by replacing the whole document.
  before = UpdateTime(id);
  // The saved fields were copied before the reminder was stored and don't contain it. Replacing
  // the whole document with them would erase it, so even the player to move needs a mask.
  ExpectRefused(Patch(Who::A, id, saved, {}), 403, id, before, "the player to move's write without a mask");
  EXPECT_EQ(Patch(Who::A, id, saved, kFullSave).status, 200) << "the player to move's full save";
  EXPECT_EQ(Text(Stored(id), "zdata"), "<GameData turn=\"2\" />");
  // A field that is named in the mask but absent from the body would be deleted. The reminder
  // survives because the full save's mask doesn't name it.
  EXPECT_TRUE(Stored(id).contains("lastReminder"));

  // Now Bob is to move, and Ann's write of the game is refused.
  before = UpdateTime(id);
  // Read after the save, so it holds Bob's turn. Ann and Bob then send the same fields and mask,
  // and the side to move alone decides between 403 and 200.
  Json late = Stored(id);
  Set(late, "zdata", "<GameData turn=\"3\" />");
  ExpectRefused(Patch(Who::A, id, late, {"zdata"}), 403, id, before, "the player who handed over");
  EXPECT_EQ(Patch(Who::B, id, late, {"zdata"}).status, 200);
}

TEST_F(StoreRulesTest, AfterJoiningThePlayersChangeOnlyByOnesOwnArchivedMark) {
  std::string id = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string before = UpdateTime(id);
  // Parses the stored game on the sender's device, applies one change to the header and writes
  // back players and playerIds together. All the refusals come before the first accepted write,
  // which is why one `before` serves them all.
  auto players = [&](Who who, std::function<void(GameHeader&)> change) {
    Json fields = BuiltBy(who, [&] {
      auto header = GameHeader::FromJSON(Stored(id).dump());
      header->gameType = GameType::Online;
      change(*header);
      Json built = Stored(id);
      built.update(Json::parse(header->REST_PATCH_PlayersPayLoad(true))["fields"]);
      return built;
    });
    return Patch(who, id, fields, {"players", "playerIds"});
  };
  // B removed A from playerIds.
  Json removed = Stored(id);
  // Bob's own id stays in place, so the loss of Ann's is the one change he asks for.
  removed["playerIds"] = Ids({"", Id(Who::B)});
  ExpectRefused(Patch(Who::B, id, removed, {"playerIds"}), 403, id, before, "the first player removed");
  // B swapped the sides, to be the player to move.
  ExpectRefused(
      players(Who::B, [](GameHeader& header) { std::swap(header.players[0]->side, header.players[1]->side); }), 403, id,
      before, "the sides swapped");
  ExpectRefused(players(Who::B, [](GameHeader& header) { header.players[1]->side = SideType::ProFrench; }), 403, id,
                before, "his own side changed");
  // Putting another address into Ann's entry is refused, while leaving her address out is accepted
  // further down.
  ExpectRefused(players(Who::B, [](GameHeader& header) { header.players[0]->user->email = "bob@x.org"; }), 403, id,
                before, "the other player's address changed");
  ExpectRefused(players(Who::B, [](GameHeader& header) { header.players[0]->archived = true; }), 403, id, before,
                "the other player archived");
  EXPECT_EQ(players(Who::B, [](GameHeader& header) { header.players[1]->archived = true; }).status, 200)
      << "his own archived mark";
  // An archived mark shows in two places: in the player's entry and as a "*" after his id, so
  // Bob's id becomes the id followed by "*".
  EXPECT_EQ(Stored(id)["playerIds"], Ids({Id(Who::A), Id(Who::B) + "*"}));
  // A device that opened the game before the creator's address was added writes it back without.
  EXPECT_EQ(players(Who::B,
                    [](GameHeader& header) {
                      header.players[0]->user->email.clear();
                      // Bob's mark is set as it was just stored, which leaves Ann's missing
                      // address as the one difference.
                      header.players[1]->archived = true;
                    })
                .status,
            200)
      << "the other player's entry as it was before his address was added";
  // Without this check the last one would prove nothing, since the address might have been there
  // all along.
  ASSERT_EQ(Text(Stored(id), "players").find("ann@x.org"), std::string::npos);
  // Ann's own entry as her device knows it now, address included.
  EXPECT_EQ(players(Who::A, [](GameHeader&) {}).status, 200) << "his own entry as it is now";
  // The change passed in does nothing. The address returns because the payload was built on Ann's
  // device, which fills in her own entry from what it knows of her.
  EXPECT_NE(Text(Stored(id), "players").find("ann@x.org"), std::string::npos);
}

TEST_F(StoreRulesTest, AGameEndsBySurrenderOfEitherPlayerOrAtTheMoveOfThePlayerToMove) {
  // Starts from the stored game and sets the result and the time. The side to move is left alone,
  // so the rules still see who is to move.
  auto ended = [&](const std::string& id, const std::string& winner, const std::string& level) {
    Json fields = Stored(id);
    Set(fields, "status", "Finished");
    Set(fields, "victoriusSide", winner);
    Set(fields, "victoryLevel", level);
    fields["lastUpdated"] = {{"integerValue", std::to_string(std::time(nullptr))}};
    return fields;
  };
  std::string id = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string before = UpdateTime(id);
  // Bob plays AntiFrench, so his surrender has to name ProFrench the winner.
  ExpectRefused(Patch(Who::B, id, ended(id, "AntiFrench", "Victory_Surrender"), kFullSave), 403, id, before,
                "a surrender that names the surrendering side the winner");
  ExpectRefused(Patch(Who::B, id, ended(id, "AntiFrench", "Victory_Decisive"), kFullSave), 403, id, before,
                "the waiting player ending the game");
  // Sam sends the result that is accepted from Bob just below, so he is refused for who he is and
  // not for what he writes.
  ExpectRefused(Patch(Who::S, id, ended(id, "ProFrench", "Victory_Surrender"), kFullSave), 403, id, before,
                "a stranger's surrender");
  EXPECT_EQ(Patch(Who::B, id, ended(id, "ProFrench", "Victory_Surrender"), kFullSave).status, 200)
      << "the waiting player surrenders";
  // A finished game takes archived marks and the id of the surrender e-mail, and nothing else.
  before = UpdateTime(id);
  Json reopened = Stored(id);
  Set(reopened, "status", "Ongoing");
  ExpectRefused(Patch(Who::A, id, reopened, {"status"}), 403, id, before, "a finished game reopened");
  Json mail = Stored(id);
  Set(mail, "emailMessageId", "<5@relay>");
  EXPECT_EQ(Patch(Who::B, id, mail, {"emailMessageId"}).status, 200);

  // The first game is finished and takes no further result, so this case needs a new one. Ann is
  // to move and may end it with the same Victory_Decisive that Bob was refused.
  std::string won = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  EXPECT_EQ(Patch(Who::A, won, ended(won, "ProFrench", "Victory_Decisive"), kFullSave).status, 200)
      << "the player to move ends the game";
}

TEST_F(StoreRulesTest, AGameIsDeletedWaitingForItsOpponentOrOnceEveryOtherPlayerArchivedIt) {
  std::string running = Seed(GameStatusType::Ongoing, SideType::ProFrench);
  std::string path = Documents() + "/games/";
  // B deleted the running game.
  EXPECT_EQ(Send("DELETE", path + running, b.token).status, 403);
  // Ann created the game and is to move, but neither gives her the right to delete it while it
  // runs.
  EXPECT_EQ(Send("DELETE", path + running, a.token).status, 403);
  EXPECT_TRUE(cloud.Game(running));
  std::string waiting = Seed(GameStatusType::New, SideType::ProFrench, false);
  // Sam may read a waiting game, but that doesn't let him delete it.
  EXPECT_EQ(Send("DELETE", path + waiting, s.token).status, 403);
  EXPECT_EQ(Send("DELETE", path + waiting, a.token).status, 200);
  EXPECT_FALSE(cloud.Game(waiting));
  std::string finished = Seed(GameStatusType::Finished, SideType::ProFrench);
  EXPECT_EQ(Send("DELETE", path + finished, b.token).status, 403) << "Ann has not archived it";
  Json archived = Stored(finished);
  // The mark has to be set both here and in the players' XML, as the game stores it in both.
  archived["playerIds"] = Ids({Id(Who::A) + "*", Id(Who::B)});
  std::string players = Text(archived, "players");
  std::string side = "side=\"ProFrench\" ";
  // Ann's entry is the one with this side, so side="ProFrench" becomes side="ProFrench"
  // archived="True". If the text weren't found, replace would throw and the test would fail here.
  players.replace(players.find(side), side.size(), side + "archived=\"True\" ");
  Set(archived, "players", players);
  cloud.PutGame(finished, archived);
  EXPECT_EQ(Send("DELETE", path + finished, s.token).status, 403);
  // Bob hasn't archived the game himself. It is enough that Ann, the other player, has.
  EXPECT_EQ(Send("DELETE", path + finished, b.token).status, 200);
  EXPECT_FALSE(cloud.Game(finished));
}

TEST_F(StoreRulesTest, TheStatisticsAreWrittenOnlyAsTheGameWritesThemAndAtMostDaily) {
  auto stats = [](std::int64_t timestamp, const std::string& scenarios = "Marengo -- 2 ; ") {
    return Json{{"scenarios", {{"stringValue", scenarios}}},
                {"players", {{"integerValue", "2"}}},
                {"newGames", {{"integerValue", "1"}}},
                {"ongoingGames", {{"integerValue", "1"}}},
                {"timestamp", {{"integerValue", std::to_string(timestamp)}}}};
  };
  std::int64_t now = std::time(nullptr);
  std::string path = Documents() + "/stats/main";
  // Sent without a mask, so the write replaces the whole document and has to hold all the fields
  // the game writes.
  auto write = [&](Who who, const Json& fields) {
    Json body{{"fields", fields}};
    return Send("PATCH", path, Token(who), "", &body).status;
  };
  cloud.PutStats(stats(now - 3600));
  std::string fresh = cloud.Stats()->updateTime;
  // Any signed-in account overwrote the shared figures.
  EXPECT_EQ(write(Who::S, stats(now, "Waterloo -- 999999 ; ")), 403) << "an hour-old document";
  EXPECT_EQ(cloud.Stats()->updateTime, fresh);
  // 25 hours are 90000 seconds, just over the 86400 of a day, so the document is old enough to be
  // written again. The refusals that follow are then due to their content or the missing token.
  cloud.PutStats(stats(now - 25 * 3600));
  std::string stale = cloud.Stats()->updateTime;
  Json junk = stats(now);
  junk["note"] = {{"stringValue", "hello"}};
  EXPECT_EQ(write(Who::S, junk), 403) << "a field the game does not write";
  EXPECT_EQ(write(Who::S, stats(now, "<script> -- 1 ; ")), 403);
  // Seven days ahead. A date in the future would otherwise keep the figures from being renewed
  // until it had passed.
  EXPECT_EQ(write(Who::S, stats(now + 7 * 86400)), 403) << "a time that is not now";
  Json negative = stats(now);
  negative["players"] = {{"integerValue", "-5"}};
  EXPECT_EQ(write(Who::S, negative), 403);
  EXPECT_EQ(write(Who::Nobody, stats(now)), 403);
  // One comparison covers all the refusals since the old document was put in place.
  EXPECT_EQ(cloud.Stats()->updateTime, stale);
  EXPECT_EQ(write(Who::S, stats(now)), 200) << "the game's own write of a day-old document";
  EXPECT_EQ(Send("GET", path, s.token).status, 200);
  EXPECT_EQ(Send("GET", path, "").status, 403);
}

TEST_F(StoreRulesTest, AUsersDocumentIsWrittenByItsOwnAccountOnly) {
  auto user = [](const std::string& email, const std::string& name) {
    return Json{
        {"email", {{"stringValue", email}}}, {"name", {{"stringValue", name}}}, {"occurence", {{"integerValue", "0"}}}};
  };
  std::string path = Documents() + "/users/";
  Json stolen{{"fields", user("sam@x.org", "Ann")}};
  // The address in the body is Sam's own, so the refusal rests on the document belonging to Ann's
  // account.
  EXPECT_EQ(Send("PATCH", path + Id(Who::A), s.token, Mask({"email", "name", "occurence"}), &stolen).status, 403);
  EXPECT_EQ(cloud.Users().at(Id(Who::A)).name, "Ann");
  Json renamed{{"fields", user("sam@x.org", "Samuel")}};
  EXPECT_EQ(Send("PATCH", path + Id(Who::S), s.token, Mask({"email", "name", "occurence"}), &renamed).status, 200);
  Json otherAddress{{"fields", user("ann@x.org", "Samuel")}};
  EXPECT_EQ(Send("PATCH", path + Id(Who::S), s.token, Mask({"email", "name", "occurence"}), &otherAddress).status, 403)
      << "a users document carries its account's own address";
  Json made{{"fields", user("sam@x.org", "Sam")}};
  // The documentId parameter picks the id of a new document. Sam's own data doesn't help him when
  // the id isn't that of his account.
  EXPECT_EQ(Send("POST", Documents() + "/users", s.token, "documentId=someoneElse", &made).status, 403);
  // Reading is wider than writing: a signed-in account may read another's document, an anonymous
  // request may not.
  EXPECT_EQ(Send("GET", path + Id(Who::A), s.token).status, 200);
  EXPECT_EQ(Send("GET", path + Id(Who::A), "").status, 403);
}

}  // namespace
}  // namespace online_test
