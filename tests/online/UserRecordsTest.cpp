// Users and players: the shown name, copies, their XML elements and the users document's JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "online/CloudUtil.h"
#include "persistence/UserData.h"
#include "state/Player.h"

namespace {

// Sets just these two members, so the email stays empty and the cloudID unset; the XML test
// further down relies on that when it expects `email=""` and no cloudID attribute.
User Named(std::string name, int occurence) {
  User user;
  user.name = std::move(name);
  user.occurence = occurence;
  return user;
}

// The number is shown from 1 upwards: 1 gives "Bob(1)", while 0 and -3 both give the bare name.
TEST(UserRecordsTest, TheShownNameAddsTheNumberInBracketsFromOneOn) {
  EXPECT_EQ(Named("Bob", 0).DisplayName(), "Bob");
  EXPECT_EQ(Named("Bob", 1).DisplayName(), "Bob(1)");
  EXPECT_EQ(Named("Bob", 12).DisplayName(), "Bob(12)");
  EXPECT_EQ(Named("Bob", -3).DisplayName(), "Bob");
  Player player;
  player.user = std::make_shared<User>(Named("Ann", 2));
  EXPECT_EQ(player.name(), "Ann(2)");
  // Without a user the player answers nullopt for name and email, so callers must be ready for a
  // missing value rather than an empty text.
  player.user = nullptr;
  EXPECT_EQ(player.name(), std::nullopt);
  EXPECT_EQ(player.email(), std::nullopt);
}

// Comparing the XML checks name, email, cloudID and number in one step. Renaming the copy
// afterwards shows that the two objects share no name.
TEST(UserRecordsTest, ACloneIsAnEqualUserThatChangesAlone) {
  User user = Named("Bob", 3);
  user.email = "bob@example.org";
  user.cloudID = "abc";
  auto copy = user.Clone();
  EXPECT_EQ(copy->ToXML(), user.ToXML());
  copy->name = "Robert";
  EXPECT_EQ(user.name, "Bob");
}

// Texts that a nickname or an address may hold and that both forms must carry unchanged.
const char* const Awkward[] = {"Bob \"the\" Great", "Tom & Jerry", "back\\slash",  "<b>bold</b>",
                               "tab\there",         "line\nbreak", "apostrophe's", "Ünïcødé 拿破仑"};

// Each text makes a round trip: ToXML writes it, pugixml reads the element and PlayerXMLParser
// rebuilds player and user from it.
TEST(UserRecordsTest, AwkwardTextsSurviveThePlayerElement) {
  for (const char* text : Awkward) {
    Player player;
    player.side = SideType::AntiFrench;
    player.archived = true;
    player.user = std::make_shared<User>(Named(text, 1));
    player.user->email = text;
    player.user->cloudID = "cloud-1";
    std::string xml = player.ToXML();
    ASSERT_EQ(xml.back(), '\n');
    pugi::xml_document document;
    // By default pugixml turns a literal tab or line feed inside an attribute into a space.
    // "tab\there" and "line\nbreak" therefore come back unchanged only if the writer puts them out
    // as character references.
    ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
    PlayerXMLParser parser;
    // The parse has to succeed before parser.player is dereferenced below, hence ASSERT and not
    // EXPECT.
    ASSERT_TRUE(parser.Parse(document.first_child()));
    EXPECT_EQ(parser.player->user->name, text);
    EXPECT_EQ(parser.player->user->email, text);
    EXPECT_EQ(parser.player->user->cloudID, "cloud-1");
    EXPECT_EQ(parser.player->user->occurence, 1);
    EXPECT_EQ(parser.player->side, SideType::AntiFrench);
    EXPECT_TRUE(parser.player->archived);
  }
}

// An empty cloudID counts as unknown, just like an unset one, and a number of 0 is left out too.
// Email and name are written even when empty.
TEST(UserRecordsTest, TheUserElementWritesCloudIdAndNumberOnlyWhenKnown) {
  User user = Named("Bob", 0);
  user.email = "b@x.org";
  EXPECT_EQ(user.ToXML(), "<User email=\"b@x.org\" name=\"Bob\" />");
  user.cloudID = "";
  EXPECT_EQ(user.ToXML(), "<User email=\"b@x.org\" name=\"Bob\" />");
  user.cloudID = "id7";
  user.occurence = 1;
  EXPECT_EQ(user.ToXML(), "<User email=\"b@x.org\" name=\"Bob\" cloudID=\"id7\" occurence=\"1\" />");
  Player player;
  player.user = std::make_shared<User>(user);
  // A player that is not archived has no such attribute at all, rather than one that says false.
  EXPECT_EQ(player.ToXML().find("archived"), std::string::npos);
  // Control characters other than tab, line feed and carriage return have no place in XML.
  EXPECT_EQ(Named("a\x01"
                  "b",
                  0)
                .ToXML(),
            "<User email=\"\" name=\"ab\" />");
}

// JSON can escape control characters, so "ctl\x01\x1f" must survive here, whereas the XML form
// drops such characters.
TEST(UserRecordsTest, AwkwardTextsSurviveTheUsersDocument) {
  for (std::string text : {std::string(Awkward[0]), std::string(Awkward[2]), std::string("ctl\x01\x1f"),
                           std::string(Awkward[7]), std::string(Awkward[5])}) {
    User user = Named(text, 4);
    user.email = text;
    auto payload = nlohmann::json::parse(user.REST_PostPayLoad(true));
    ASSERT_TRUE(payload.contains("fields"));
    // With true the payload is one object whose single member "fields" wraps the values, as a
    // Firestore document expects.
    ASSERT_EQ(payload.size(), 1u);
    // Firestore's REST form carries integers as strings, so the number 4 is compared with the text
    // "4".
    EXPECT_EQ(payload["fields"]["occurence"]["integerValue"], "4");
    auto back = User::FromJSON(payload["fields"]);
    EXPECT_EQ(back->name, text);
    EXPECT_EQ(back->email, text);
    EXPECT_EQ(back->occurence, 4);
    // The fields hold no id, so a user read from them has no cloudID until someone sets it.
    EXPECT_EQ(back->cloudID, std::nullopt);
  }
}

TEST(UserRecordsTest, TheBarePayloadEmbedsAmongAnotherPayloadsMembers) {
  User user = Named("Bob", 2);
  // With false the text has neither outer braces nor a comma at its start. The caller supplies
  // both, as the next parse does.
  std::string bare = user.REST_PostPayLoad(false);
  EXPECT_EQ(bare.front(), '"');
  auto embedded = nlohmann::json::parse("{\"status\":{\"stringValue\":\"New\"}," + bare + "}");
  EXPECT_EQ(embedded["name"]["stringValue"], "Bob");
  EXPECT_EQ(embedded["status"]["stringValue"], "New");
}

// In a Firestore PATCH the mask decides which fields are touched. A field added to the payload but
// not to this mask would not be written.
TEST(UserRecordsTest, TheFullUpdateMaskNamesEachFieldOnceInOrder) {
  EXPECT_EQ(User::REST_PATCH_FullQueryParameters(),
            "updateMask.fieldPaths=email&updateMask.fieldPaths=name&updateMask.fieldPaths=occurence");
}

TEST(UserRecordsTest, ReadingADocumentToleratesQuotedMissingAndMistypedMembers) {
  using nlohmann::json;
  // The value here is a text that itself contains quotes, and it still reads as 3. A plain JSON
  // number is accepted as well, and "x3" falls back to 0.
  EXPECT_EQ(User::FromJSON(json::parse(R"({"occurence": {"integerValue": "\"3\""}})"))->occurence, 3);
  EXPECT_EQ(User::FromJSON(json::parse(R"({"occurence": {"integerValue": 5}})"))->occurence, 5);
  EXPECT_EQ(User::FromJSON(json::parse(R"({"occurence": {"integerValue": "x3"}})"))->occurence, 0);
  // One bad member does not spoil the others: the email is an array instead of an object and reads
  // as empty, while the name is kept.
  auto partial = User::FromJSON(json::parse(R"({"name": {"stringValue": "Ann"}, "email": [1]})"));
  EXPECT_EQ(partial->name, "Ann");
  EXPECT_EQ(partial->email, "");
  EXPECT_EQ(partial->occurence, 0);
  // A null document or an array yields a user with default values, not a null pointer, so the
  // result can be dereferenced directly.
  EXPECT_EQ(User::FromJSON(json())->name, "");
  EXPECT_EQ(User::FromJSON(json::parse("[1,2]"))->name, "");
}

TEST(UserRecordsTest, DocumentIdsComeFromTheLastPieceOfTheName) {
  using nlohmann::json;
  EXPECT_EQ(CloudUtil::GetDocumentID(json::parse(R"({"name": "projects/p/databases/(default)/documents/games/Ab12"})")),
            "Ab12");
  // The name may sit at the top level or one level down under "document"; both shapes must give
  // the id.
  EXPECT_EQ(CloudUtil::GetDocumentID(json::parse(R"({"document": {"name": "projects/p/documents/stats/main"}})")),
            "main");
  EXPECT_EQ(CloudUtil::GetDocumentID(json::parse(R"({"readTime": "2026"})")), std::nullopt);
  // Nothing follows the last slash, so the result is nullopt and not an empty id.
  EXPECT_EQ(CloudUtil::GetDocumentID(json::parse(R"({"name": "users/"})")), std::nullopt);
  EXPECT_EQ(CloudUtil::GetDocumentID(json::parse(R"({"name": 7})")), std::nullopt);
}

}  // namespace
