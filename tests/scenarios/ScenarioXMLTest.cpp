// The saved <Scenario> element: its exact text, the reading rules, a round trip with <Option>
// children, and damaged or hostile elements read with log lines and without harm.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "persistence/GameHeader.h"
#include "scenarios/ScenarioXMLParser.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;

// A scenario whose alliance rules are in use, so that its alliance points are saved.
class AllianceScenario : public Scenario {
 public:
  // The base class writes no aVP attribute for the same points, as the first test shows with a
  // plain Scenario. Returning true here is what makes ToXML include them. The parser builds its
  // scenario from the title, so what it returns is not of this class.
  bool AllianceInUse() const override { return true; }
};

// Both helpers end in ScenarioXMLParser::Parse and hand back the scenario it built. Read goes
// through real XML text, so escaping and child elements take part. ReadAttribute builds the
// element in memory and suits a single value under test.
class ScenarioXMLTest : public ForcesTest {
 protected:
  // The scenario read from the text; null when the element is not a <Scenario>.
  std::shared_ptr<Scenario> Read(const std::string& text) {
    // The document owns the nodes the parser walks, so it has to live until Parse returns. The
    // scenario is held by a shared pointer and outlives both the document and the parser.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    ScenarioXMLParser parser;
    if (!parser.Parse(document.document_element())) return nullptr;
    return parser.scenario;
  }

  // An element holding only the attribute.
  std::shared_ptr<Scenario> ReadAttribute(const std::string& name, const std::string& value) {
    pugi::xml_document document;
    auto element = document.append_child("Scenario");
    // Every element but the one testing the title itself gets a valid title. Adding it in that
    // case too would put two title attributes on the element, and the damaged one would come
    // second.
    if (name != "title") element.append_attribute("title").set_value("Help");
    // The value goes straight into the node without passing through XML text, so a case may hold
    // any characters without escaping them.
    element.append_attribute(name.c_str()).set_value(value.c_str());
    ScenarioXMLParser parser;
    EXPECT_TRUE(parser.Parse(element));
    return parser.scenario;
  }
};

// Every attribute is followed by its own blank and the closing bracket brings one more, which
// gives the two blanks. In the aVP list each entry ends with " -- ", the last one too, and
// ProFrench stands before AntiFrench.
TEST_F(ScenarioXMLTest, APlainSoloScenarioWritesItsTitleAndGameTypeWithTwoBlanksBeforeTheBracket) {
  Scenario plain;
  EXPECT_EQ(plain.ToXML(), "<Scenario title=\"Help\" gameType=\"Solo\"  >\n</Scenario>\n");
  auto alliance = Scenario::Create<AllianceScenario>();
  EXPECT_EQ(alliance->ToXML(),
            "<Scenario title=\"Help\" gameType=\"Solo\" aVP=\"ProFrench ; 0 -- AntiFrench ; 0 -- \"  >\n</Scenario>\n");
}

// The alliance points read back are those written, no more: a table emptied when the alliance
// rules start again stays empty, and one side's points do not bring the other's zero before them.
// A save without the attribute keeps the zeros a new scenario starts with.
TEST_F(ScenarioXMLTest, AlliancePointsReadBackAsWrittenAndNoMore) {
  // An attribute that is present but empty differs from one that is absent: the first replaces the
  // starting zeros with an empty table, the second leaves them alone.
  auto emptied = ReadAttribute("aVP", "");
  ASSERT_NE(emptied, nullptr);
  EXPECT_TRUE(emptied->allianceVP.empty());

  // The map compared against has a single key, so a ProFrench zero left over from the new scenario
  // would fail the test.
  auto oneSide = ReadAttribute("aVP", "AntiFrench ; 3 -- ");
  ASSERT_NE(oneSide, nullptr);
  EXPECT_EQ(oneSide->allianceVP, (tsl::ordered_map<SideType, int>{{SideType::AntiFrench, 3}}));

  auto none = Read("<Scenario title=\"Help\" />");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->allianceVP, Scenario::Create<Scenario>()->allianceVP);
  // Without this line the comparison above would also pass if a new scenario began with no
  // alliance points at all.
  EXPECT_FALSE(none->allianceVP.empty());
}

TEST_F(ScenarioXMLTest, EachAttributeIsWrittenInItsOrderOnlyWhenItsConditionHolds) {
  // A case changes a fresh scenario and names the attributes this adds after gameType, each with
  // its closing blank. An empty string means that the change must leave no trace of its own.
  struct Case {
    std::string name;
    std::function<void(Scenario&)> change;
    std::string attributes;
  };
  // Zero is treated in two ways. A cached modifier of 0 is a real value and is written as
  // aDRMc="0", while alliance event counts of 0 are left out. The separators differ as well:
  // events end with " -- ", but rolls, strategies and sieges have it only between entries.
  const std::vector<Case> cases = {
      {"one event flag", [](Scenario& s) { s.events["K"] = "V"; }, "events=\"K ; V -- \" "},
      {"one local roll", [](Scenario& s) { s.SetAttritionLocalDieRoll(NationType::FR, 2, 4); }, "attLocal=\"FR,2,4\" "},
      {"two local rolls",
       [](Scenario& s) {
         // The rolls come out in the order they were set, so FR stays before AU, and the text has
         // no separator after the last.
         s.SetAttritionLocalDieRoll(NationType::FR, 2, 4);
         s.SetAttritionLocalDieRoll(NationType::AU, 1, 6);
       },
       "attLocal=\"FR,2,4 -- AU,1,6\" "},
      {"a cached modifier of 0", [](Scenario& s) { s.SetAllianceDRMUnlimitedCache(0); }, "aDRMc=\"0\" "},
      {"a negative cached modifier", [](Scenario& s) { s.SetAllianceDRMUnlimitedCache(-3); }, "aDRMc=\"-3\" "},
      {"alliance events of 0", [](Scenario& s) { s.allianceZero = 0; }, ""},
      {"alliance events", [](Scenario& s) { s.allianceZero = 2, s.allianceSeven = 1; }, "a0=\"2\" a7=\"1\" "},
      {"strategies",
       [](Scenario& s) {
         s.aiStrategies = {AIStrategy::Attack, AIStrategy::Italy};
       },
       "aiSt=\"Attack -- Italy\" "},
      {"options at random", [](Scenario& s) { s.optionsAtRandom = true; }, "optionsAtRandom=\"YES\" "},
      {"dice",
       [](Scenario& s) { s.SetAttritionGlobalDieRoll(3), s.SetSiegeDieRoll(505, 2), s.SetSiegeDieRoll(606, 6); },
       "attGlobal=\"3\" sieges=\"505,2 -- 606,6\" "},
      {"an immediate victory", [](Scenario& s) { s.immediateVictoryConditionType = VictoryConditionType(1); },
       "ivc=\"" + EnumName(VictoryConditionType(1)) + "\" "},
      {"no game type", [](Scenario& s) { s.gameType = GameType::Undefined; }, ""},
  };
  for (const Case& c : cases) {
    Scenario s;
    c.change(s);
    // An undefined game type drops the whole attribute, blank included. That leaves title="Help"
    // with its own blank and the one before the bracket.
    std::string gameType = s.gameType == GameType::Undefined ? "" : "gameType=\"Solo\" ";
    EXPECT_EQ(s.ToXML(), "<Scenario title=\"Help\" " + gameType + c.attributes + " >\n</Scenario>\n") << c.name;
  }
}

// Whether aiSide is written depends on the game header and not on the scenario's own game type. In
// the second half the header says Online while the scenario still writes gameType="Solo", yet
// aiSide is gone.
TEST_F(ScenarioXMLTest, TheComputerSideIsTheGamesOutsideOnlineGames) {
  scenario->aiSide = SideType::AntiFrench;
  scenario->title = ScenarioTitle::Marengo;
  EXPECT_EQ(scenario->ToXML(), "<Scenario title=\"Marengo\" aiSide=\"AntiFrench\" gameType=\"Solo\"  >\n</Scenario>\n");
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  GD::SetGameHeader(header);
  EXPECT_EQ(scenario->ToXML(), "<Scenario title=\"Marengo\" gameType=\"Solo\"  >\n</Scenario>\n");
  // The header is shared through GD and would outlive this test, so it is taken away again;
  // otherwise a later test could find itself in an online game.
  GD::SetGameHeader(nullptr);
}

TEST_F(ScenarioXMLTest, OptionsAreWrittenAsChildrenAndReadBackMarked) {
  Scenario s;
  // A question mark after an option's name marks it as still to be confirmed. In XML the mark
  // becomes toBeConfirmed="YES" on the child element, and OptionsToString turns it back into the
  // question mark.
  s.LoadOptionsFromString("CavalryCharge? -- FrenchImperialGuard");
  std::string text = s.ToXML();
  EXPECT_EQ(text,
            "<Scenario title=\"Help\" gameType=\"Solo\"  >\n<Option name=\"CavalryCharge\" toBeConfirmed=\"YES\" />\n"
            "<Option name=\"FrenchImperialGuard\" />\n</Scenario>\n");
  auto read = Read(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->OptionsToString(), "CavalryCharge? -- FrenchImperialGuard");
}

// The trip has three legs: write a scenario with many fields set, read it and compare field by
// field, then copy what was read into a second scenario and compare its text with the first. The
// last leg also catches changes in the order of entries.
TEST_F(ScenarioXMLTest, AScenarioReadBackWritesTheSameElement) {
  auto written = Scenario::Create<AllianceScenario>();
  written->title = ScenarioTitle::Austerlitz;
  written->gameType = GameType::Online;
  written->allianceZero = 1;
  written->allianceSeven = 3;
  written->SetAllianceDRMUnlimitedCache(-2);
  written->allianceVP[SideType::ProFrench] = 4;
  written->allianceVP[SideType::AntiFrench] = -1;
  written->events["GCG_TILSIT"] = "14";
  // The value holds the characters XML must escape inside a quoted attribute, plus an apostrophe,
  // which may stay as it is. It avoids " ; " and " -- ", since those separate keys, values and
  // entries.
  written->events["ODD"] = "say \"hi\" <b> & 'bye'";
  written->aiStrategies = {AIStrategy::Defense, AIStrategy::North};
  written->optionsAtRandom = true;
  written->SetAttritionGlobalDieRoll(5);
  written->SetAttritionLocalDieRoll(NationType::FR, 2, 4);
  written->SetAttritionLocalDieRoll(NationType::RU, 4, 1);
  written->SetSiegeDieRoll(505, 3);
  written->LoadOptionsFromString("AutoLosses? -- CavalryCharge");
  std::string text = written->ToXML();
  // This looks at the saved text itself. The comparison after reading could not tell which
  // characters were escaped on the way.
  EXPECT_NE(text.find("ODD ; say &quot;hi&quot; &lt;b&gt; &amp; 'bye' -- "), std::string::npos) << text;

  auto read = Read(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->title, ScenarioTitle::Austerlitz);
  EXPECT_EQ(read->gameType, GameType::Online);
  EXPECT_EQ(read->allianceZero, 1);
  EXPECT_EQ(read->allianceSeven, 3);
  EXPECT_EQ(read->allianceDRMUnlimitedCache, -2);
  EXPECT_EQ(read->allianceVP.at(SideType::ProFrench), 4);
  EXPECT_EQ(read->allianceVP.at(SideType::AntiFrench), -1);
  EXPECT_EQ(read->events, written->events);
  EXPECT_EQ(read->events.at("ODD"), "say \"hi\" <b> & 'bye'");
  EXPECT_EQ(read->aiStrategies, written->aiStrategies);
  EXPECT_TRUE(read->optionsAtRandom);
  EXPECT_EQ(read->GetAttritionGlobalDieRoll(), 5);
  EXPECT_EQ(read->GetAttritionLocalDieRoll(NationType::FR, 2), 4);
  EXPECT_EQ(read->GetAttritionLocalDieRoll(NationType::RU, 4), 1);
  EXPECT_EQ(read->GetSiegeDieRoll(505), 3);
  EXPECT_EQ(read->OptionsToString(), "AutoLosses? -- CavalryCharge");
  // The read scenario writes the same text once its alliance points are written as well.
  auto rewritten = Scenario::Create<AllianceScenario>();
  // The copy is needed because the scenario read has the class belonging to Austerlitz, not
  // AllianceScenario. A new field that is saved and set in this test has to be copied here too, or
  // the final texts will differ.
  rewritten->title = read->title;
  rewritten->gameType = read->gameType;
  rewritten->allianceZero = read->allianceZero;
  rewritten->allianceSeven = read->allianceSeven;
  rewritten->allianceDRMUnlimitedCache = read->allianceDRMUnlimitedCache;
  rewritten->allianceVP = read->allianceVP;
  rewritten->events = read->events;
  rewritten->aiStrategies = read->aiStrategies;
  rewritten->optionsAtRandom = read->optionsAtRandom;
  rewritten->attritionGlobalDieRoll = read->attritionGlobalDieRoll;
  rewritten->attritionLocalDieRolls = read->attritionLocalDieRolls;
  rewritten->siegeDieRolls = read->siegeDieRolls;
  rewritten->options = read->options;
  EXPECT_EQ(rewritten->ToXML(), text);
}

TEST_F(ScenarioXMLTest, MissingAttributesReadAsTheirDefaults) {
  auto read = Read("<Scenario/>");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->title, ScenarioTitle::Help);
  // The title alone proves little, as any scenario can carry it. The cast shows that the parser
  // chose the object's class by the title, even when the title was only the default.
  EXPECT_NE(std::dynamic_pointer_cast<HelpScenario>(read), nullptr) << "built from its title";
  EXPECT_EQ(read->aiSide, SideType::None);
  EXPECT_EQ(read->gameType, GameType::Solo);
  EXPECT_EQ(read->immediateVictoryConditionType, VictoryConditionType::None);
  EXPECT_FALSE(read->optionsAtRandom);
  EXPECT_EQ(read->allianceZero, 0);
  // The "no cache" mark has to differ from 0, because 0 is a modifier that can be cached and
  // saved.
  EXPECT_EQ(read->allianceDRMUnlimitedCache, Scenario::ALLIANCE_NOCACHE);
  EXPECT_TRUE(read->events.empty());
  EXPECT_EQ(Read("<Scenery title=\"Help\" />"), nullptr) << "not this element";
  auto marengo = Read("<Scenario title=\"Marengo\" aiSide=\"ProFrench\" gameType=\"Online\" />");
  EXPECT_EQ(marengo->title, ScenarioTitle::Marengo);
  EXPECT_EQ(marengo->aiSide, SideType::ProFrench);
  EXPECT_EQ(marengo->gameType, GameType::Online);
}

// Attack and Defense exclude each other. Reading Defense removes the earlier Attack, while Center,
// which opposes neither, keeps its place, so the list ends as Center, Defense.
TEST_F(ScenarioXMLTest, OfTwoOppositeStrategiesTheLaterStays) {
  auto read = ReadAttribute("aiSt", "Attack -- Center -- Defense");
  EXPECT_EQ(read->aiStrategies, (std::vector<AIStrategy>{AIStrategy::Center, AIStrategy::Defense}));
}

TEST_F(ScenarioXMLTest, PiecesOfTheWrongShapeAreSkipped) {
  // Cut at " -- ", the text gives "A ; 1", an empty piece, "B" without a separator, "; 2" without
  // a key, "C ; " without a value, and "D ; ON". Only the first and last have both key and value.
  auto events = ReadAttribute("events", "A ; 1 --  -- B -- ; 2 -- C ;  -- D ; ON -- ");
  EXPECT_EQ(events->events, (tsl::ordered_map<std::string, std::string>{{"A", "1"}, {"D", "ON"}}));
  // A local roll needs three parts and a siege roll two, so "FR,2" and the lone "505" are passed
  // over and the entries after them are still read.
  auto local = ReadAttribute("attLocal", "FR,2 -- FR,2,4 -- ");
  EXPECT_EQ(local->attritionLocalDieRolls.size(), 1u);
  auto sieges = ReadAttribute("sieges", "505 -- 606,2");
  EXPECT_EQ(sieges->siegeDieRolls, (tsl::ordered_map<int, int>{{606, 2}}));
}

TEST_F(ScenarioXMLTest, DamagedAndHostileValuesAreDroppedWithALogLineAndTheRestKept) {
  // The check in kept looks at what remains after the bad value is refused, and logged is a piece
  // of the line that must report it.
  struct Case {
    std::string attribute, value;
    std::function<bool(const Scenario&)> kept;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"title", "Nowhere", [](const Scenario& s) { return s.title == ScenarioTitle::Help; }, "title \"Nowhere\""},
      {"aiSide", "Everyone", [](const Scenario& s) { return s.aiSide == SideType::None; }, "aiSide"},
      {"a0", "-3", [](const Scenario& s) { return s.allianceZero == 0; }, "a0 \"-3\""},
      {"a7", "99999999999", [](const Scenario& s) { return s.allianceSeven == 0; }, "a7 \"99999999999\""},
      {"aDRMc", "zz", [](const Scenario& s) { return s.allianceDRMUnlimitedCache == Scenario::ALLIANCE_NOCACHE; },
       "aDRMc"},
      {"attGlobal", "9", [](const Scenario& s) { return s.attritionGlobalDieRoll == 0; }, "attGlobal \"9\""},
      {"aVP", "Neutral ; 4 -- ProFrench ; 2 -- ",
       [](const Scenario& s) {
         // The refused side does not stop the reading, so ProFrench after it still gets its 2. The
         // next case differs: an unreadable number keeps its side in the table with 0, and at()
         // would throw if the side were missing.
         return !s.allianceVP.contains(SideType::Neutral) && s.allianceVP.at(SideType::ProFrench) == 2;
       },
       "aVP side \"Neutral\""},
      {"aVP", "AntiFrench ; lots -- ", [](const Scenario& s) { return s.allianceVP.at(SideType::AntiFrench) == 0; },
       "aVP value \"lots\""},
      {"aiSt", "Bogus -- Sea",
       [](const Scenario& s) { return s.aiStrategies == std::vector<AIStrategy>{AIStrategy::Sea}; }, "aiSt \"Bogus\""},
      {"attLocal", "XX,1,3 -- FR,5,3 -- FR,1,0 -- FR,1,7 -- FR,x,2 -- AU,3,2",
       [](const Scenario& s) {
         // XX is no nation, 5 is beyond the second number's range, 0 and 7 are no faces of a die,
         // and x is no number. AU,3,2 is the one entry of six that stays.
         return s.attritionLocalDieRolls.size() == 1 && s.GetAttritionLocalDieRoll(NationType::AU, 3) == 2;
       },
       "attLocal \"FR,5,3\""},
      {"sieges", "9999,2 -- 505,0 -- 505,7 -- x,1 -- 4294967801,2 -- 606,4",
       [](const Scenario& s) {
         // The value 4294967801 is 2^32 + 505. Cut to 32 bits it would turn into the accepted hex
         // 505, so this entry shows that the range is checked before the number is narrowed.
         return s.siegeDieRolls == tsl::ordered_map<int, int>{{606, 4}};
       },
       "sieges \"9999,2\""},
  };
  for (const Case& c : cases) {
    auto read = ReadAttribute(c.attribute, c.value);
    ASSERT_NE(read, nullptr) << c.attribute;
    EXPECT_TRUE(c.kept(*read)) << c.attribute << "=\"" << c.value << "\"";
    // One line per case is looked for, even where several entries are refused: attLocal has five
    // bad entries, and the check names FR,5,3.
    EXPECT_TRUE(test_support::LogContains(c.logged)) << c.logged;
  }
}

TEST_F(ScenarioXMLTest, OversizedListsAreCutToTheirBoundsWithOneLine) {
  std::string events, sieges;
  for (int i = 0; i < 600; ++i) events += "K" + std::to_string(i) + " ; ON -- ";
  // All 250 rolls are for the same hex, with values running from 1 to 6 and round again. The limit
  // must therefore count entries read and not hexes stored, since the table never holds more than
  // one.
  for (int i = 0; i < 250; ++i) sieges += std::string(i ? " -- " : "") + "505," + std::to_string(i % 6 + 1);
  pugi::xml_document document;
  auto element = document.append_child("Scenario");
  element.append_attribute("events").set_value(events.c_str());
  element.append_attribute("sieges").set_value(sieges.c_str());
  ScenarioXMLParser parser;
  ASSERT_TRUE(parser.Parse(element));
  EXPECT_EQ(int(parser.scenario->events.size()), ScenarioXMLParser::MAXEVENTS);
  // Keys start at K0, so the first 500 entries end with K499, and K500 is the first one cut.
  EXPECT_TRUE(parser.scenario->events.contains("K499"));
  EXPECT_FALSE(parser.scenario->events.contains("K500"));
  EXPECT_TRUE(test_support::LogContains("events: 100 entries beyond 500"));
  EXPECT_TRUE(test_support::LogContains("sieges: 50 entries beyond 200"));
  // The last entry kept is number 199, and 199 % 6 + 1 is 2. Had all 250 been read, the roll would
  // be 249 % 6 + 1, which is 4, so the value shows where reading stopped.
  EXPECT_EQ(parser.scenario->GetSiegeDieRoll(505), 199 % 6 + 1) << "the last roll kept";
}

// Only Egypt_Plague survives. An unknown name, a missing name and the name None add no option, and
// a child with another tag is passed over even though its name is a valid option. The empty
// toBeConfirmed does not count as a mark, so no question mark follows.
TEST_F(ScenarioXMLTest, UnknownOrNamelessOptionChildrenAreIgnored) {
  auto read = Read(
      "<Scenario title=\"Help\"><Option name=\"Bogus\" /><Option /><Option name=\"None\" />"
      "<Option name=\"Egypt_Plague\" toBeConfirmed=\"\" /><Unknown name=\"CavalryCharge\" /></Scenario>");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->OptionsToString(), "Egypt_Plague");
  EXPECT_TRUE(test_support::LogContains("Option \"Bogus\""));
}

}  // namespace
