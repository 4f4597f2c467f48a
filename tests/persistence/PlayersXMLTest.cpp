// The readers of players and users, updating the players met online, and the bounds of what one settings file may hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "support/TestScenario.h"
#include "support/TestSupport.h"

namespace {

using PlayersXMLTest = test_support::GameStateTest;
using test_support::ReadText;
using test_support::WriteText;

// Checks how players and users are read from XML and written back, how UserData files them, and
// how much of a settings file it accepts. The reader tests parse a short text and inspect the
// result; the others work on the shared UserData, either filled through AddPlayer or loaded from a
// file that LoadedWithRoot writes. UserData keeps players with a cloud id and players known by
// e-mail in two separate maps, and many checks turn on which map a player lands in. The document
// is passed in by the caller, who must keep it alive while using the returned node.
pugi::xml_node Element(pugi::xml_document& document, const std::string& text) {
  EXPECT_TRUE(document.load_string(text.c_str())) << text;
  return document.document_element();
}

// Without a cloud id the player is known by e-mail alone, which decides the map UserData files it
// in.
std::shared_ptr<Player> MakePlayer(const std::string& email, const std::string& name,
                                   std::optional<std::string> cloudID = std::nullopt) {
  auto player = std::make_shared<Player>();
  player->user->email = email;
  player->user->name = name;
  player->user->cloudID = std::move(cloudID);
  return player;
}

// Both arguments go into the XML as they stand, so the caller must pass text that is already well
// formed and escaped.
std::shared_ptr<UserData> LoadedWithRoot(const std::string& attributes, const std::string& children = "") {
  // The order matters: the shared instance is dropped first and the file written next, so that
  // UD::shared() loads this file instead of returning the data of an earlier call.
  UD::ResetForTests();
  WriteText(FileManager::PathForUserData(),
            "<UserData screenWidth=\"800\" screenHeight=\"600\" " + attributes + " >" + children + "</UserData>");
  return UD::shared();
}

// A side may be a name or a number, 5 being ProFrench, and an unknown name gives None without
// rejecting the player. The attributes on the element itself count just when there is no User
// child, so "new@x" wins over "old@x".
TEST_F(PlayersXMLTest, APlayerTakesItsLastUserOrElseTheOlderFormOfItsOwnAttributes) {
  struct Case {
    const char* text;
    bool recognised;
    std::string email, name;
    std::optional<std::string> cloudID;
    SideType side;
    bool archived;
  };
  const Case cases[] = {
      {R"(<Player side="AntiFrench" archived="True" ><User email="a@x" name="A" cloudID="c1" occurence="2" /></Player>)",
       true, "a@x", "A", "c1", SideType::AntiFrench, true},
      // Two users: the last one is the player's.
      {R"(<Player side="5" ><User email="a@x" name="A" /><User email="b@x" name="B" /></Player>)", true, "b@x", "B",
       std::nullopt, SideType::ProFrench, false},
      // The older form: no User child, e-mail and name on the element.
      {R"(<Player side="Nowhere" email="old@x" name="Old &amp; Grey" />)", true, "old@x", "Old & Grey", std::nullopt,
       SideType::None, false},
      // A User child wins over the older attributes.
      {R"(<Player email="old@x" name="Old" ><User email="new@x" name="New" /></Player>)", true, "new@x", "New",
       std::nullopt, SideType::None, false},
      {R"(<player side="ProFrench" />)", false, "", "", std::nullopt, SideType::None, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    pugi::xml_document document;
    PlayerXMLParser parser;
    ASSERT_EQ(parser.Parse(Element(document, c.text)), c.recognised);
    // A refused element leaves the parser without a player, so there are no fields to compare.
    if (!c.recognised) {
      EXPECT_FALSE(parser.player);
      continue;
    }
    ASSERT_TRUE(parser.player && parser.player->user);
    EXPECT_EQ(parser.player->user->email, c.email);
    EXPECT_EQ(parser.player->user->name, c.name);
    EXPECT_EQ(parser.player->cloudID(), c.cloudID);
    EXPECT_EQ(parser.player->side, c.side);
    EXPECT_EQ(parser.player->archived, c.archived);
  }
}

// An empty cloudID is the same as none. This matters because an empty string held as an id would
// make players without one look like the same player. An element with no attributes still gives a
// user, with occurence 0.
TEST_F(PlayersXMLTest, AUserReadsItsCloudIdOnlyWhenWrittenAndABadOccurenceAsZero) {
  const std::pair<const char*, std::pair<std::optional<std::string>, int>> cases[] = {
      {R"(<User email="e" name="n" cloudID="c9" occurence=" 3 " />)", {"c9", 3}},
      {R"(<User email="e" name="n" cloudID="" occurence="3x" />)", {std::nullopt, 0}},
      {R"(<User />)", {std::nullopt, 0}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    pugi::xml_document document;
    UserXMLParser parser;
    ASSERT_TRUE(parser.Parse(Element(document, text)));
    EXPECT_EQ(parser.user->cloudID, expected.first);
    EXPECT_EQ(parser.user->occurence, expected.second);
  }
  pugi::xml_document document;
  UserXMLParser parser;
  // A wrong element name, unlike bad attributes, makes Parse fail and leaves user null.
  EXPECT_FALSE(parser.Parse(Element(document, "<Player />")));
  EXPECT_FALSE(parser.user);
}

// The root's name is not checked here: <Anything /> succeeds with an empty list, so a true result
// does not mean that players were found. Elements other than players, such as a User directly
// under the header, are skipped.
TEST_F(PlayersXMLTest, PlayersAreReadFromPlayersListsAndDirectChildrenWithDuplicatesKept) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      // The cloud form of a header: the root is the list itself.
      {R"(<Players><Player><User email="a" /></Player><Other /><Player email="b" /></Players>)", {"a", "b"}},
      // A header holding a list, players beside it, and the same player twice.
      {R"(<GameHeader><Players><Player><User email="a" /></Player><Player><User email="a" /></Player></Players>)"
       R"(<Player email="c" /><User email="not a player" /></GameHeader>)",
       {"a", "a", "c"}},
      {R"(<Anything />)", {}},
  };
  for (const auto& [text, emails] : cases) {
    SCOPED_TRACE(text);
    pugi::xml_document document;
    PlayersXMLParser parser;
    EXPECT_TRUE(parser.Parse(Element(document, text)));
    std::vector<std::string> read;
    for (const auto& player : parser.players) read.push_back(player->user->email);
    // Compares whole lists, so order and duplicates count as well: the repeated "a" must appear
    // twice, before "c".
    EXPECT_EQ(read, emails);
  }
}

TEST_F(PlayersXMLTest, AWrittenPlayerReadsBackAsTheSamePlayer) {
  auto player = MakePlayer("k@x", "Kutuzov \"old fox\" & <co>", "c7");
  player->side = SideType::AntiFrench;
  player->archived = true;
  player->user->occurence = 4;
  std::string text = PlayerToXML(*player);
  // The name contains quotes, an ampersand and angle brackets, which would break the attribute if
  // written unescaped.
  EXPECT_EQ(text,
            "<Player side=\"AntiFrench\" archived=\"True\" ><User email=\"k@x\" name=\"Kutuzov &quot;old fox&quot; "
            "&amp; &lt;co&gt;\" cloudID=\"c7\" occurence=\"4\" /></Player>\n");
  pugi::xml_document document;
  PlayerXMLParser parser;
  ASSERT_TRUE(parser.Parse(Element(document, text)));
  // Writing the parsed player again and comparing texts covers all the written fields at once,
  // including side, archived and occurence.
  EXPECT_EQ(PlayerToXML(*parser.player), text);
}

// The cloud id identifies a player even when the e-mail has changed: "a2@x" with "c1" replaces the
// entry added as "a@x". A player without a cloud id is matched by e-mail.
TEST_F(PlayersXMLTest, UpdatingAPlayerReplacesTheKnownEntryAndSavesOnlyThen) {
  auto data = UD::shared();
  data->AddPlayer(MakePlayer("a@x", "Cloud", "c1"));
  data->AddPlayer(MakePlayer("m@x", "Mail"));
  int writes = 0;
  // Installed after the two AddPlayer calls, so the count covers updates alone. It reports success
  // without touching the file.
  UserData::ForTests::SetWriter([&writes](const std::string&, const std::string&) {
    ++writes;
    return SaveFileResult::Written;
  });

  auto renamed = MakePlayer("a2@x", "Cloud renamed", "c1");
  data->UpdatePlayer(renamed);
  // Compares pointers: the map must now hold the very object passed in, not the old one with
  // changed fields.
  EXPECT_EQ(data->GetPlayer(std::string("c1")), renamed);
  EXPECT_EQ(writes, 1);

  auto byMail = MakePlayer("m@x", "Mail renamed");
  data->UpdatePlayer(byMail);
  EXPECT_EQ(data->GetPlayer(std::string("m@x")), byMail);
  EXPECT_EQ(writes, 2);

  // Nobody known under that cloud id nor that e-mail: nothing is added and nothing saved.
  data->UpdatePlayer(MakePlayer("new@x", "Stranger", "c9"));
  // A null player is accepted and ignored, again without saving.
  data->UpdatePlayer(nullptr);
  EXPECT_FALSE(data->GetPlayer(std::string("c9")));
  EXPECT_FALSE(data->GetPlayer(std::string("new@x")));
  EXPECT_EQ(writes, 2);
  // One entry in each map shows that the updates replaced entries instead of adding more, and that
  // the player with a cloud id is not filed by e-mail too.
  EXPECT_EQ(data->playersByCloudID.size(), 1u);
  EXPECT_EQ(data->playersByEmail.size(), 1u);
}

// The first player under a cloud id stays. The second has a different e-mail but the same "c1",
// and is not filed under "b@x" either.
TEST_F(PlayersXMLTest, AddingAKnownPlayerOrOneWithoutIdNorEmailChangesNothing) {
  auto data = UD::shared();
  auto first = MakePlayer("a@x", "First", "c1");
  data->AddPlayer(first);
  // Taken after the first player was saved. The comparison at the end is of content, so it shows
  // that the file's text stayed the same, not how often it was written.
  std::string written = ReadText(FileManager::PathForUserData());
  data->AddPlayer(MakePlayer("b@x", "Second", "c1"));
  data->AddPlayer(MakePlayer("", "Nobody"));
  EXPECT_EQ(data->GetPlayer(std::string("c1")), first);
  EXPECT_TRUE(data->playersByEmail.empty());
  EXPECT_EQ(ReadText(FileManager::PathForUserData()), written);
}

TEST_F(PlayersXMLTest, ListsOfTheFileAreCutAtTheirBoundsWithOneLogLineEach) {
  struct Case {
    const char* attribute;
    std::size_t bound;
    const char* logged;
    // A pointer to member lets one loop check three different lists of UserData.
    std::vector<std::string> UserData::*list;
  };
  const Case cases[] = {
      {"Achievements", UserData::MaximumAchievements, "User Data: achievements cut to 1000", &UserData::achievements},
      {"onlineGames", UserData::MaximumIdsPerList, "User Data: online games cut to 100", &UserData::onlineGameIDs},
      {"newOnlineGames", UserData::MaximumIdsPerList, "User Data: new online games cut to 100",
       &UserData::newOnlineGameIDs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    // Tries the exact bound, one more and fifty more. For achievements that is 1000, 1001 and 1050
    // entries: the first must pass without a log line, and the other two must each give exactly
    // one.
    for (std::size_t given : {c.bound, c.bound + 1, c.bound + 50}) {
      std::string entries;
      // Each entry is followed by the separator, the last one included. That trailing separator
      // must not count as an empty entry, or a list of exactly the bound would be reported as cut.
      for (std::size_t i = 0; i < given; ++i) entries += "e" + std::to_string(i) + " -- ";
      // The log keeps growing over the loads of this test, so lines are counted from this position
      // on.
      std::size_t logBefore = test_support::LoggedMessages().size();
      auto data = LoadedWithRoot(std::string(c.attribute) + "=\"" + entries + "\"");
      const auto& read = (*data).*(c.list);
      ASSERT_EQ(read.size(), c.bound) << given;
      EXPECT_EQ(read.front(), "e0");
      EXPECT_EQ(read.back(), "e" + std::to_string(c.bound - 1));
      auto log = test_support::LoggedMessages();
      int lines = 0;
      for (std::size_t i = logBefore; i < log.size(); ++i) lines += log[i].find(c.logged) != std::string::npos;
      EXPECT_EQ(lines, given > c.bound ? 1 : 0) << given;
    }
  }
}

// The 250 players with a cloud id and the 250 with an e-mail alone alternate in the file. Each map
// has its own bound of 200, so 400 are kept in all, and one full map does not use up the room of
// the other.
TEST_F(PlayersXMLTest, PlayersOfTheFileAreCutAtTwoHundredPerMapWithOneLogLineEach) {
  std::string children;
  for (int i = 0; i < 250; ++i) {
    children +=
        "<Player><User email=\"c" + std::to_string(i) + "@x\" cloudID=\"c" + std::to_string(i) + "\" /></Player>";
    children += "<Player email=\"m" + std::to_string(i) + "@x\" />";
  }
  auto data = LoadedWithRoot("", children);
  EXPECT_EQ(data->playersByCloudID.size(), UserData::MaximumPlayersPerMap);
  EXPECT_EQ(data->playersByEmail.size(), UserData::MaximumPlayersPerMap);
  // The earliest players in the file are kept: c0 to c199 are in and c200 is the first left out.
  EXPECT_TRUE(data->GetPlayer(std::string("c199")));
  EXPECT_FALSE(data->GetPlayer(std::string("c200")));
  int byCloud = 0, byEmail = 0;
  for (const auto& line : test_support::LoggedMessages()) {
    byCloud += line.find("players by cloud id cut to 200") != std::string::npos;
    byEmail += line.find("players by e-mail cut to 200") != std::string::npos;
  }
  // Fifty players are dropped from each map, yet a single line reports each cut, so an oversized
  // file cannot flood the log.
  EXPECT_EQ(byCloud, 1);
  EXPECT_EQ(byEmail, 1);
}

}  // namespace
