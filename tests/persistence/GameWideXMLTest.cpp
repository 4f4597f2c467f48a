// The saved <AI> and <GameHeader> elements, and the logged reading of numbers, names and bounds
// that every reader of a saved game shares.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "persistence/AIXMLParser.h"
#include "persistence/GameHeader.h"
#include "persistence/GameHeaderXMLParser.h"
#include "persistence/UserData.h"
#include "persistence/XMLParser.h"
#include "state/AI.h"
#include "state/SideType.h"
#include "support/TestSupport.h"

using test_support::LogContains;

namespace {

// Feeds small XML texts to the readers of saved games and checks both the values that come out and
// the lines that reach the log. Each test loads its text through Element and hands the resulting
// node to a reader, or straight to the xml_attribute helpers those readers log through. Bad input
// is expected to give a fallback value and a log line, while an unknown root element makes Parse
// return false. The AI counter is static and outlives a test, so the fixture sets it to zero on
// both sides of each one.
class GameWideXMLTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    AI::leader_uncoveredMoves = 0;
  }
  void TearDown() override {
    AI::leader_uncoveredMoves = 0;
    PellmoorTest::TearDown();
  }
  // Uses EXPECT rather than ASSERT because a fatal gtest assertion cannot stand in a function that
  // returns a value. After a parse failure the test therefore runs on with whatever root the
  // document has. The message is cut to 200 characters because some tests pass texts with 500
  // players.
  pugi::xml_node Element(const std::string& text) {
    EXPECT_TRUE(document_.load_string(text.c_str())) << text.substr(0, 200);
    return document_.document_element();
  }

 private:
  // Owns the nodes that Element hands out. A pugi::xml_node is just a handle into this document,
  // so the next Element call invalidates the nodes of the previous one.
  pugi::xml_document document_;
};

// A recognised element writes the counter even when lum is missing or bad, and then writes 0. The
// name is matched with its case, so <ai> is refused and the counter stays as it was.
TEST_F(GameWideXMLTest, TheAIElementSetsTheComputersCounter) {
  struct Case {
    const char* text;
    bool recognised;
    int moves;
  };
  const Case cases[] = {
      {"<AI lum=\"3\" />", true, 3},           {"<AI />", true, 0},
      {"<AI lum=\" 12 \" />", true, 12},       {"<AI lum=\"2000000000\" />", true, 0},
      {"<AI lum=\"99999999999\" />", true, 0}, {"<AI lum=\"-4\" />", true, 0},
      {"<AI lum=\"x\" />", true, 0},           {"<ai lum=\"3\" />", false, 7},
      {"<Other lum=\"3\" />", false, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from 7, a value no recognised row expects, so that "set to 0" and "left untouched"
    // can be told apart: <AI /> must turn 7 into 0, while <Other lum="3" /> must leave 7.
    AI::leader_uncoveredMoves = 7;
    AIXMLParser reader;
    EXPECT_EQ(reader.Parse(Element(c.text)), c.recognised);
    EXPECT_EQ(AI::leader_uncoveredMoves, c.moves);
  }
  // Two kinds of refusal are logged differently. 99999999999 does not fit an int and counts as no
  // number at all; 2000000000 does fit but lies outside the accepted range, so the line gives the
  // number and what it was read as.
  EXPECT_TRUE(LogContains("AI element: lum \"99999999999\" is not a number"));
  EXPECT_TRUE(LogContains("AI element: lum 2000000000 read as 0"));
}

TEST_F(GameWideXMLTest, AHeaderWithoutGameTypeIsAnOnlineGame) {
  GameHeaderXMLParser reader;
  ASSERT_TRUE(reader.Parse(Element(
      "<GameHeader gameName=\"Friday &amp; co\" scenarioTitle=\"Marengo\" activeSide=\"AntiFrench\" status=\"Ongoing\" "
      "lastUpdated=\"1700000000\" lastReminder=\"1700000001\">"
      "<Players><Player side=\"ProFrench\"><User email=\"a@b.c\" name=\"Ann\" /></Player>"
      "<Player side=\"AntiFrench\"><User email=\"d@e.f\" name=\"Bob\" cloudID=\"b1\" /></Player></Players>"
      "</GameHeader>")));
  auto header = reader.gameHeader;
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->gameName, "Friday & co");
  EXPECT_EQ(header->scenarioTitle, ScenarioTitle::Marengo);
  EXPECT_EQ(header->activeSide, SideType::AntiFrench);
  EXPECT_EQ(header->status, GameStatusType::Ongoing);
  EXPECT_EQ(header->gameType, GameType::Online);
  // Both times are present in the text with non-zero values, yet the header keeps 0: this reader
  // does not take them over from the element.
  EXPECT_EQ(header->lastUpdated, 0);
  EXPECT_EQ(header->lastReminder, 0);
  // Fatal, because the lines below index the first two players.
  ASSERT_EQ(header->players.size(), 2u);
  EXPECT_EQ(header->players[0]->side, SideType::ProFrench);
  EXPECT_EQ(header->players[0]->user->name, "Ann");
  EXPECT_EQ(header->players[1]->cloudID(), std::optional<std::string>("b1"));
}

// Covers the defaults of an empty header, the second accepted root name, unknown names, and
// enumerations written as numbers: "2" is read as Egypt for the title and as Finished for the
// status. An unknown name falls back to the same value as a missing attribute, so one bad
// attribute does not reject the header.
TEST_F(GameWideXMLTest, HeaderDefaultsNamesAndPlayerForms) {
  struct Case {
    const char* text;
    bool recognised;
    ScenarioTitle title;
    SideType active;
    GameStatusType status;
    GameType type;
    std::size_t players;
  };
  const Case cases[] = {
      {"<GameHeader />", true, ScenarioTitle::Help, SideType::None, GameStatusType::New, GameType::Online, 0},
      {"<OnlineGameHeader gameType=\"HotSeat\" />", true, ScenarioTitle::Help, SideType::None, GameStatusType::New,
       GameType::HotSeat, 0},
      {"<GameHeader scenarioTitle=\"Atlantis\" activeSide=\"Martians\" status=\"Lost\" gameType=\"Chess\" />", true,
       ScenarioTitle::Help, SideType::None, GameStatusType::New, GameType::Online, 0},
      {"<GameHeader scenarioTitle=\"2\" status=\"2\" />", true, ScenarioTitle::Egypt, SideType::None,
       GameStatusType::Finished, GameType::Online, 0},
      // Players written directly under the header are appended; a <Players> list replaces them.
      {"<GameHeader><Player side=\"ProFrench\" email=\"a@b.c\" /><Player side=\"AntiFrench\" /></GameHeader>", true,
       ScenarioTitle::Help, SideType::None, GameStatusType::New, GameType::Online, 2},
      {"<GameHeader><Player side=\"ProFrench\" /><Players><Player side=\"AntiFrench\" /></Players></GameHeader>", true,
       ScenarioTitle::Help, SideType::None, GameStatusType::New, GameType::Online, 1},
      {"<Header gameType=\"Solo\" />", false, ScenarioTitle::None, SideType::None, GameStatusType::New, GameType::Solo,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GameHeaderXMLParser reader;
    EXPECT_EQ(reader.Parse(Element(c.text)), c.recognised);
    // For a refused root only the null header is checked. The remaining columns of that row, such
    // as GameType::Solo, are fillers that are not compared.
    if (!c.recognised) {
      EXPECT_EQ(reader.gameHeader, nullptr);
      continue;
    }
    ASSERT_NE(reader.gameHeader, nullptr);
    EXPECT_EQ(reader.gameHeader->scenarioTitle, c.title);
    EXPECT_EQ(reader.gameHeader->activeSide, c.active);
    EXPECT_EQ(reader.gameHeader->status, c.status);
    EXPECT_EQ(reader.gameHeader->gameType, c.type);
    EXPECT_EQ(reader.gameHeader->players.size(), c.players);
  }
  EXPECT_TRUE(LogContains("GameHeader element: scenarioTitle \"Atlantis\" is unknown; read as Help"));
  EXPECT_TRUE(LogContains("GameHeader element: gameType \"Chess\" is unknown; read as Online"));
}

// Offers 500 players in both forms a header accepts, directly under the root and inside a
// <Players> list, since each form has to respect the bound. Parse still succeeds: surplus players
// are dropped and the rest of the header stays usable.
TEST_F(GameWideXMLTest, AHeaderKeepsAtMostItsPlayers) {
  std::string players;
  for (int i = 0; i < 500; ++i) players += "<Player side=\"ProFrench\" />";
  for (const std::string& text :
       {"<GameHeader>" + players + "</GameHeader>", "<GameHeader><Players>" + players + "</Players></GameHeader>"}) {
    GameHeaderXMLParser reader;
    ASSERT_TRUE(reader.Parse(Element(text)));
    EXPECT_EQ(int(reader.gameHeader->players.size()), GameHeaderXMLParser::MAXPLAYERS);
  }
  PlayersXMLParser list;
  ASSERT_TRUE(list.Parse(Element("<Players>" + players + "</Players>")));
  EXPECT_EQ(int(list.players.size()), PlayersXMLParser::MAXPLAYERS);
  // The bound is spelled out here as 100, while the size checks above follow the constants.
  EXPECT_TRUE(LogContains("Players element: players beyond 100 are ignored"));
}

// The fallback is the fourth argument. Surrounding spaces are accepted, so " 7 " gives 7, but
// trailing letters spoil the whole value: "12x" gives the fallback 1 and not 12.
TEST_F(GameWideXMLTest, LoggedReadingFallsBackAndSaysWhat) {
  pugi::xml_node element = Element("<E n=\" 7 \" big=\"99999999999\" word=\"12x\" side=\"6\" bad=\"Sideways\" />");
  EXPECT_EQ(xml_attribute::LoggedNumber(element, "E", "n", 1), 7);
  EXPECT_EQ(xml_attribute::LoggedNumber(element, "E", "absent", 1), 1);
  EXPECT_EQ(xml_attribute::LoggedNumber(element, "E", "big", 1), 1);
  EXPECT_EQ(xml_attribute::LoggedNumber(element, "E", "word", 1), 1);
  // With a range of 0 to 5, the 7 is brought to the nearest bound, 5, and not to the fallback 0.
  // Fallbacks are for values that are missing or unreadable.
  EXPECT_EQ(xml_attribute::LoggedNumber(element, "E", "n", 0, 0, 5), 5);
  // An enumeration may be written as its number, and 6 stands for AntiFrench.
  EXPECT_EQ(xml_attribute::LoggedEnumeration(element, "E", "side", SideType::None), SideType::AntiFrench);
  EXPECT_EQ(xml_attribute::LoggedEnumeration(element, "E", "bad", SideType::Neutral), SideType::Neutral);
  EXPECT_EQ(xml_attribute::LoggedEnumeration(element, "E", "absent", SideType::Neutral), SideType::Neutral);
  EXPECT_TRUE(LogContains("E element: big \"99999999999\" is not a number; read as 1"));
  EXPECT_TRUE(LogContains("E element: word \"12x\" is not a number"));
  EXPECT_TRUE(LogContains("E element: n 7 read as 5"));
  EXPECT_TRUE(LogContains("E element: bad \"Sideways\" is unknown; read as Neutral"));
  // A missing attribute takes the fallback silently; a log line is kept for values that are
  // present but unusable.
  EXPECT_FALSE(LogContains("E element: absent"));

  // A long value is shortened in the log.
  std::string shown = xml_attribute::Shown(std::string(1000, 'x'));
  // The limit of 40 applies to the value alone; the quotes and the dots come on top of it.
  EXPECT_EQ(shown, "\"" + std::string(40, 'x') + "...\"");

  // An allowance of 5 is used up across calls. The first Take(3) grants 3 and leaves 2, the second
  // asks for 3 and gets 2, and from then on the answer is 0. A caller must go by the returned
  // count, not by what it asked for.
  xml_attribute::Allowance allowance("E", "units", 5);
  EXPECT_EQ(allowance.Take(3), 3);
  EXPECT_EQ(allowance.Take(3), 2);
  EXPECT_TRUE(allowance.Exhausted());
  EXPECT_EQ(allowance.Take(), 0);
  EXPECT_TRUE(LogContains("E element: units beyond 5 are ignored"));
}

// A value quoted in the log is cut between two characters, whatever their length in bytes.
TEST(QuotedValueTest, ALongValueIsCutBetweenCharacters) {
  // The limit counts bytes, not characters. With 39 letters before it, a two-byte é would fill
  // bytes 40 and 41, so the cut moves back to 39; the three-byte and four-byte signs after 38
  // letters move it back to 38. Twenty é make exactly 40 bytes and stay whole, and a twenty-first
  // brings the cut at 40, which already lies between two characters.
  const std::string x38(38, 'x'), x39(39, 'x'), x40(40, 'x');
  std::string e20;
  for (int i = 0; i < 20; ++i) e20 += "\u00e9";
  const struct {
    const char* name;
    std::string value;
    std::string shown;
  } cases[] = {
      {"forty plain letters", x40, "\"" + x40 + "\""},
      {"a two-byte letter across the limit", x39 + "\u00e9y", "\"" + x39 + "...\""},
      {"a three-byte sign across the limit", x38 + "\u20ac", "\"" + x38 + "...\""},
      {"a four-byte sign across the limit", x38 + "\U0001F600", "\"" + x38 + "...\""},
      {"two-byte letters up to the limit", e20, "\"" + e20 + "\""},
      {"two-byte letters beyond the limit", e20 + "\u00e9", "\"" + e20 + "...\""},
  };
  for (const auto& c : cases) EXPECT_EQ(xml_attribute::Shown(c.value), c.shown) << c.name;
}

}  // namespace
