// The whole saved-game document: its root attributes, the order of its sections, a save that reads
// back to the same text, and documents that must fail to load without leaving half a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"

using namespace test_support;

namespace {

// These tests drive the game that GD holds through ToXML and LoadXMLText and compare text and
// state on both sides. Most build a small state, save it and look at the root tag or the whole
// text; the round trips then load that text and require the next save to equal it. The state
// reaches beyond GameData, since the root also carries the die of ProductionSegment, the used
// supply points of LandForce and the current battles of GD. Bad input ends in one of two ways: an
// entry is skipped with a log line while the rest loads, or the whole document is refused.
class SavedGameDocumentTest : public GameStateTest {
 protected:
  std::shared_ptr<GameData> game() { return GD::shared(); }
  // A game with nothing in it but a scenario of the test's own.
  std::shared_ptr<TestScenario> UseTestScenario() {
    // The scenario is assigned straight to the game and GD::NewGame is not called, so no scenario
    // set-up runs. The title matters to tests that load the written text again, because the
    // document names its scenario by title.
    auto scenario = std::make_shared<TestScenario>();
    scenario->title = ScenarioTitle::Marengo;
    game()->scenario = scenario;
    return scenario;
  }
  // The root start tag of the document.
  std::string RootTag(const std::string& document) {
    // The tag is cut at the line break rather than at the first '>', so the result includes the
    // closing bracket and relies on the writer ending the tag with a new line. If the tag is
    // missing, start is npos and substr throws std::out_of_range, which fails the test.
    auto start = document.find("<GameData ");
    return document.substr(start, document.find('\n', start) - start);
  }
};

TEST_F(SavedGameDocumentTest, TheDeclarationAndAnEmptyRootTag) {
  UseTestScenario();
  std::string document = game()->ToXML(false);
  // The + 1 takes the line break into the comparison, so the declaration must stand on a line of
  // its own.
  EXPECT_EQ(document.substr(0, document.find('\n') + 1), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
  // No pool: the losses are written even empty; every attribute ends on one blank.
  EXPECT_EQ(RootTag(document), "<GameData version=\"0.0\" LandUnitsLost=\"\" >");
  EXPECT_TRUE(document.ends_with("</Logs>\n</GameData>\n"));
}

TEST_F(SavedGameDocumentTest, RootAttributesInTheirOrderWithTrailingSeparators) {
  UseTestScenario();
  auto data = game();
  // The name holds all five characters that XML escapes, so the expected tag shows each of the
  // five entities once or more.
  data->nickName = "Jo & \"Al\" <'x'>";
  // The key is written as nation, comma, unit type. " ; " parts the key from its value and " -- "
  // closes each entry, the last one too, so 3 lost FR infantry become "FR,I ; 3 -- ".
  data->landUnitsLost[GameData::LandUnitLossKey(NationType::FR, LandUnitType::I)] = 3;
  ProductionSegment::SetDieRoll(4);
  data->injuredLeaders[LeaderName::Napoleon] = 2;
  data->killedLeaders = {LeaderName::Napoleon};
  data->savedProductionPoints[{NationType::FR, ProductionCityType::Landwehr}] = 5;
  // An entry of 0 points sits in the map but must not reach the text: the expected spp holds only
  // the 5 Landwehr points of FR.
  data->savedProductionPoints[{NationType::AU, ProductionCityType::Production}] = 0;
  // The whole tag is compared, so an attribute out of place or one written without need fails as
  // surely as a wrong value.
  EXPECT_EQ(RootTag(data->ToXML(false)),
            "<GameData version=\"0.0\" nickName=\"Jo &amp; &quot;Al&quot; &lt;&apos;x&apos;&gt;\" "
            "LandUnitsLost=\"FR,I ; 3 -- \" pdr=\"4\" injuredLeaders=\"Napoleon ; 2 -- \" "
            "killedLeaders=\"Napoleon -- \" spp=\"FR,Landwehr ; 5 -- \" >");
}

TEST_F(SavedGameDocumentTest, AScenarioWithAPoolWritesThePoolsAndNoLosses) {
  // UseForcePool decides which of two records is saved. Without a pool the losses stand in the
  // root tag even when empty; with one the attribute is gone and two pool sections take its place.
  class PoolScenario : public TestScenario {
   public:
    bool UseForcePool() const override { return true; }
  };
  game()->scenario = std::make_shared<PoolScenario>();
  std::string document = game()->ToXML(false);
  EXPECT_EQ(document.find("LandUnitsLost"), std::string::npos);
  // Both pools are empty here and are still written with start and end tags. Searching for them as
  // one string also proves that the naval pool follows the land pool directly.
  EXPECT_NE(document.find("<LandForcePool>\n</LandForcePool>\n<NavalForcePool>\n</NavalForcePool>\n"),
            std::string::npos);
}

TEST_F(SavedGameDocumentTest, SectionsFollowTheOrderTheReaderNeeds) {
  UseTestScenario();
  std::string document = game()->ToXML(false);
  // Each tag must lie beyond the one before it. Starting from 0 works for the first tag too, since
  // the XML declaration comes before the scenario and its position is therefore above 0.
  std::size_t last = 0;
  for (const char* tag : {"<Scenario ", "<GameSequence", "<HexGrid ", "<Nations>", "<LandForces>", "<NavalForces>",
                          "<LandBattles>", "<NavalBattles>", "<Logs>"}) {
    std::size_t at = document.find(tag);
    // The comparison goes through string_view so that the characters are compared, not the two
    // pointers. The sequence is left out of the order check, and last keeps the position of the
    // scenario for the next tag.
    if (std::string_view(tag) == "<GameSequence") {
      // Only a game with a calendar writes one.
      EXPECT_EQ(at, std::string::npos);
      continue;
    }
    ASSERT_NE(at, std::string::npos) << tag;
    EXPECT_GT(at, last) << tag;
    last = at;
  }
}

TEST_F(SavedGameDocumentTest, OnlyAnOnlineGameWritesItsHeaderAndOnlyAGameAgainstTheComputerItsAIRecord) {
  UseTestScenario();
  auto header = std::make_shared<GameHeader>();
  header->gameName = "duel";
  for (GameType type : {GameType::Solo, GameType::SoloAI, GameType::HotSeat, GameType::Online}) {
    header->gameType = type;
    // The header is set for every type, including the offline ones, so when it is absent from the
    // text the reason is the game type and not a missing header.
    GD::SetGameHeader(header);
    game()->scenario->gameType = type;
    std::string document = game()->ToXML(false);
    // Comparing "found" with "expected" checks presence and absence in one line. For HotSeat, for
    // example, both right-hand sides are false, so neither the header nor the AI record may
    // appear.
    EXPECT_EQ(document.find("<GameHeader ") != std::string::npos, type == GameType::Online) << EnumName(type);
    EXPECT_EQ(document.find("<AI lum=") != std::string::npos, type == GameType::SoloAI) << EnumName(type);
  }
}

// A real scenario set up from scratch, with records of every kind, reads back to the same text.
TEST_F(SavedGameDocumentTest, ASavedGameLoadedAndSavedAgainIsTheSameText) {
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Egypt));
  auto data = game();
  ASSERT_NE(data->scenario, nullptr);
  data->nickName = "O'Neil & \"Sons\" <1798>";
  data->landUnitsLost[GameData::LandUnitLossKey(NationType::FR, LandUnitType::C)] = 2;
  data->killedLeaders = {LeaderName::Napoleon};
  data->injuredAdmirals[AdmiralName::None] = 1;
  data->savedProductionPoints[{NationType::FR, ProductionCityType::Naval}] = 7;
  auto grid = GD::map();
  const auto& hexes = grid->AllOnMapHexes();
  // The indices 10, 20 and 30 are used below. Index 30 needs at least 31 hexes, and the assertion
  // ends the test before a smaller list would be read out of range.
  ASSERT_GT(hexes.size(), 30u);
  int first_hex = hexes[10], second_hex = hexes[20];
  grid->SetControl(first_hex, "AntiFrench**");
  grid->SetControl(second_hex, "*");
  grid->AddLimitedSupplySource("FR" + std::to_string(second_hex), 0);
  grid->AddTokenUnit(LandUnit::BuildLandUnits(NationType::AU, LandUnitType::I, 2), hexes[30]);
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 3));
  GD::SetNewForceInPlayInHex(force, first_hex);
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 2));
  GD::SetNewNavalForceInPlayInHex(fleet, second_hex);
  data->AddDynamicLandReinforcement(YearMonth(1799, 3), LandUnit::BuildLandUnits(NationType::FR, LandUnitType::C, 1));
  std::string first = data->ToXML(false);
  // Each kind of record must be present in the first save. Without this check a record that the
  // writer left out would be absent from both texts, and their equality would prove nothing about
  // it.
  for (const char* part : {"<LF ", "<NF ", "<Nation ", "control=\"", "lss=\"", "<TKU ", "<Scenario ", "<GameSequence ",
                           "<DynamicLandReinforcement "})
    EXPECT_NE(first.find(part), std::string::npos) << part;

  // The game is emptied before loading, so whatever the second save contains has to come from the
  // text and not from what was still in memory.
  GD::Clear();
  ASSERT_TRUE(data->LoadXMLText(first));
  EXPECT_EQ(data->nickName, "O'Neil & \"Sons\" <1798>");
  EXPECT_EQ(data->scenario->title, ScenarioTitle::Egypt);
  std::string second = data->ToXML(false);
  EXPECT_EQ(second, first);
}

// A game saved in a battle round reads back fighting the battles it was fighting; a cleared game
// keeps none of those of the game left behind.
TEST_F(SavedGameDocumentTest, TheBattlesBeingFoughtAreNamedByTheRootAndReadBack) {
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Egypt));
  auto data = game();
  // Two battles of each kind are made, and later land battle 5 and naval battle 2 become current.
  // A reader that swapped the two numbers, or simply took the first battle, would pick the wrong
  // one.
  for (int number : {2, 5}) {
    auto land = std::make_shared<LandBattle>();
    land->number = number;
    GD::AddLandBattle(land);
    auto naval = std::make_shared<NavalBattle>();
    naval->number = number;
    naval->hexNumber = 0;
    GD::AddNavalBattle(naval);
  }
  EXPECT_EQ(RootTag(data->ToXML(false)).find("clb"), std::string::npos) << "no battle is being fought";
  GD::SetCurrentLandBattle(GD::GetLandBattle(5));
  GD::SetCurrentNavalBattle(GD::GetNavalBattle(2));
  const std::string saved = data->ToXML(false);
  // clb names the land battle and cnb the naval one, each by its number, and they are the last
  // attributes of the root tag.
  EXPECT_TRUE(RootTag(saved).ends_with(" clb=\"5\" cnb=\"2\" >")) << RootTag(saved);

  GD::Clear();
  EXPECT_EQ(GD::currentLandBattle(), nullptr);
  EXPECT_EQ(GD::currentNavalBattle(), nullptr);
  ASSERT_TRUE(data->LoadXMLText(saved));
  // This comes before the pointer comparison because two null pointers would compare equal and let
  // a failed load pass.
  ASSERT_NE(GD::currentLandBattle(), nullptr);
  // shared_ptr compares addresses, so the current battle has to be the very object in the table. A
  // separate copy with number 5 would fail, and changes made to it would not reach the table.
  EXPECT_EQ(GD::currentLandBattle(), GD::GetLandBattle(5)) << "the battle of the table read";
  EXPECT_EQ(GD::currentNavalBattle(), GD::GetNavalBattle(2));
  EXPECT_EQ(data->ToXML(false), saved);

  std::string damaged = saved;
  const std::string named = " clb=\"5\"";
  // The tables hold only battles 2 and 5, so 7 points nowhere. The document still loads, no land
  // battle is current, and the log says why.
  damaged.replace(damaged.find(named), named.size(), " clb=\"7\"");
  ASSERT_TRUE(data->LoadXMLText(damaged));
  EXPECT_EQ(GD::currentLandBattle(), nullptr);
  EXPECT_TRUE(LogContains("clb 7 names no battle of the table"));
  // This battle was never added with AddLandBattle. Writing its number would name something that a
  // later load could not find in the table.
  GD::SetCurrentLandBattle(std::make_shared<LandBattle>());
  EXPECT_EQ(RootTag(data->ToXML(false)).find("clb"), std::string::npos) << "a battle outside the table is not named";
}

// What the limited supply sources have given since their count began is spent for the rest of
// the count: a game read back must not find them full again.
TEST_F(SavedGameDocumentTest, ThePointsTheLimitedSupplySourcesHaveGivenAreSavedAndReadBack) {
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Egypt));
  auto data = game();
  const int hex = GD::map()->AllOnMapHexes()[10];
  // A source is keyed by nation and hex number run together, so hex 2516 would give "TU2516". The
  // hex is taken from the map because the reader checks entries and drops those that name no
  // source.
  const std::string key = "TU" + std::to_string(hex);
  EXPECT_EQ(RootTag(data->ToXML(false)).find("usp"), std::string::npos) << "nothing given, nothing written";
  // usedSupplyPoints hands out a reference to shared state outside the GameData object, so this
  // line changes what the next save sees. GD::Clear has to empty it as well, which is checked
  // below.
  LandForce::usedSupplyPoints()[key] = 3;
  const std::string saved = data->ToXML(false);
  EXPECT_NE(RootTag(saved).find(" usp=\"" + key + " ; 3 -- \" "), std::string::npos) << RootTag(saved);

  GD::Clear();
  EXPECT_TRUE(LandForce::usedSupplyPoints().empty());
  ASSERT_TRUE(data->LoadXMLText(saved));
  ASSERT_EQ(LandForce::usedSupplyPoints().size(), 1u);
  EXPECT_EQ(LandForce::usedSupplyPoints().at(key), 3);
  EXPECT_EQ(data->ToXML(false), saved);

  std::string damaged = saved;
  const std::string entry = key + " ; 3 -- ";
  // Three bad entries come before the good one: an unknown nation, the place TU1 and a negative
  // count. The reader has to carry on past each of them. The negative entry uses the same key as
  // the good one, and one key is left in the end.
  damaged.replace(damaged.find(entry), entry.size(), "Martians12 ; 1 -- TU1 ; 2 -- " + key + " ; -4 -- " + entry);
  ASSERT_TRUE(data->LoadXMLText(damaged));
  EXPECT_EQ(LandForce::usedSupplyPoints().size(), 1u);
  EXPECT_TRUE(LogContains("usp entry \"Martians12 ; 1\" names no limited supply source"));
  EXPECT_TRUE(LogContains("usp entry \"TU1 ; 2\""));
  EXPECT_TRUE(LogContains("usp entry \"" + key + " ; -4\""));
}

TEST_F(SavedGameDocumentTest, RootRecordsReadBackWithTheirDefaults) {
  UseTestScenario();
  auto data = game();
  data->killedLeaders = {LeaderName::Napoleon};
  // This key is planted to tell replacing from merging. The attribute holds three entries and two
  // are expected afterwards, so "old" must be gone and one entry must have been dropped.
  data->landUnitsLost["old"] = 9;
  // The die lives outside the game object, so a value from the game before would survive unless
  // the reader resets it when pdr is missing.
  ProductionSegment::SetDieRoll(5);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<GameData version=\"2.1\" saveSlot1P=\"12\" LandUnitsLost=\"FR,I ; x -- AU,C ; 4 -- bad -- \" "
      "killedLeaders=\"Napoleon -- Napoleon -- \" spp=\"FR ; 3 -- AU,Naval -- FR,Production ; 6 -- \" />"));
  // ParseGameData reads the root's attributes on its own. It is called here on an element without
  // a scenario, which LoadXMLText would refuse.
  data->ParseGameData(document.document_element());
  EXPECT_EQ(data->gameDataVersion, "2.1");
  EXPECT_EQ(data->saveSlot1P, 12);
  EXPECT_EQ(ProductionSegment::DieRoll(), 0) << "no die in the document: none kept from before";
  EXPECT_EQ(data->landUnitsLost.size(), 2u) << "the losses are replaced, the malformed entry skipped";
  EXPECT_EQ(data->GetLandLosses(NationType::FR, LandUnitType::I), 0);
  EXPECT_EQ(data->GetLandLosses(NationType::AU, LandUnitType::C), 4);
  // Napoleon is named twice in the attribute and may appear only once in the list.
  EXPECT_EQ(data->killedLeaders, std::vector<LeaderName>{LeaderName::Napoleon});
  // The malformed points entries are skipped and the rest is read.
  EXPECT_EQ(data->savedProductionPoints.size(), 1u);
  // operator[] adds a missing key, so the size is checked first. The extra parentheses keep the
  // preprocessor from splitting the macro argument at the comma inside the braces.
  EXPECT_EQ((data->savedProductionPoints[{NationType::FR, ProductionCityType::Production}]), 6);
  EXPECT_TRUE(LogContains("spp entry \"FR ; 3\""));
}

TEST_F(SavedGameDocumentTest, DamagedSavedProductionPointsReadAsNoneAndAreWrittenSoFromTheFirstSave) {
  // written is the text expected in the root tag after loading spp, and an empty string means that
  // no spp attribute may appear. The first case mixes a value that is no number, an unknown
  // nation, an unknown city kind and a zero with one good entry, so only AU,Naval with 4 remains.
  struct Case {
    const char* spp;
    std::string written;
  } cases[] = {
      {"FR,Production ; abc -- XX,Production ; 3 -- FR,Nowhere ; 2 -- FR,Landwehr ; 0 -- AU,Naval ; 4 -- ",
       "spp=\"AU,Naval ; 4 -- \" "},
      {"FR,Production ; abc -- ", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spp);
    auto data = game();
    ASSERT_TRUE(data->LoadXMLText("<GameData version=\"1\" spp=\"" + std::string(c.spp) +
                                  "\" ><Scenario title=\"Marengo\" /></GameData>"));
    // Bad or zero entries must not stay in the map as zeros either; whatever is kept has at least
    // 1 point.
    for (const auto& [key, points] : data->savedProductionPoints) EXPECT_GE(points, 1);
    std::string first = data->ToXML(false);
    std::string tag = RootTag(first);
    if (c.written.empty())
      EXPECT_EQ(tag.find("spp="), std::string::npos) << tag;
    else
      EXPECT_NE(tag.find(c.written), std::string::npos) << tag;
    // The clean-up happens while loading, so the first save is already in its final form and a
    // second load and save changes nothing.
    ASSERT_TRUE(data->LoadXMLText(first));
    EXPECT_EQ(data->ToXML(false), first);
  }
  EXPECT_TRUE(LogContains("spp entry \"XX,Production ; 3\" holds no nation, city kind and points; skipped"));
}

TEST_F(SavedGameDocumentTest, PointsSpentToNothingLeaveNoEmptyAttributeBehind) {
  UseTestScenario();
  auto data = game();
  data->savedProductionPoints[{NationType::FR, ProductionCityType::Production}] = 0;
  EXPECT_EQ(RootTag(data->ToXML(false)).find("spp="), std::string::npos);
}

// Each of these documents is refused whole before anything is cleared: the game in memory stays
// as it was and the caller learns it.
TEST_F(SavedGameDocumentTest, ARefusedDocumentLeavesTheGameInMemoryAsItWas) {
  std::string many = "<GameData version=\"1\" ><Scenario title=\"Egypt\" /><LandForces>";
  // No group exceeds 100 units, but 201 forces of 100 make 20100, so only a bound on the whole
  // document can refuse this.
  for (int i = 0; i < 201; ++i) many += "<LF h=\"2516\" n=\"FR\"><LU t=\"I\" n=\"FR\" q=\"100\"/></LF>";
  many += "</LandForces></GameData>";
  // Replays hold units of their own: a few forces each repeating small replays would multiply the
  // per-element bounds into millions of units.
  std::string replays = "<GameData version=\"1\" ><Scenario title=\"Egypt\" /><LandForces>";
  for (int force = 0; force < 3; ++force) {
    replays += "<LF h=\"2516\" n=\"FR\"><LU t=\"I\" n=\"FR\" />";
    // The forces themselves hold one unit each. Their replays hold 3 x 100 x 100 = 30000, so a
    // count that looked only at units in play would see 3 and let the document through.
    for (int i = 0; i < 100; ++i) replays += "<LFR eh=\"2516\"><LU t=\"I\" n=\"FR\" q=\"100\"/></LFR>";
    replays += "</LF>";
  }
  replays += "</LandForces></GameData>";
  struct Case {
    std::string name;
    std::string document;
    std::string logged;
  } cases[] = {
      {"no XML", "<GameData version=\"1\" ><Scen", "the document is no XML"},
      {"another root", "<Game version=\"1\" nickName=\"x\"><Scenario title=\"Egypt\" /></Game>", "root element"},
      {"no scenario", "<GameData version=\"1\" nickName=\"x\" ><GameHeader /></GameData>", "has no scenario"},
      {"a section before the scenario",
       "<GameData nickName=\"x\" ><Nations></Nations><Scenario title=\"Egypt\" /></GameData>", "before the scenario"},
      {"too many units", many, "it is refused"},
      {"too many units in replays", replays, "it is refused"},
  };
  UseTestScenario();
  auto data = game();
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 2));
  GD::SetNewForceInPlayInHex(force, 2516);
  data->nickName = "before";
  data->killedLeaders = {LeaderName::Napoleon};
  // The pointer is kept so that identity can be checked. A scenario rebuilt with the same title
  // would write the same text but would be another object.
  const auto scenarioBefore = data->scenario;
  const std::string before = data->ToXML(false);
  for (const auto& c : cases) {
    EXPECT_FALSE(data->LoadXMLText(c.document)) << c.name;
    EXPECT_EQ(data->scenario, scenarioBefore) << c.name;
    EXPECT_EQ(data->nickName, "before") << c.name;
    EXPECT_EQ(data->killedLeaders, std::vector<LeaderName>{LeaderName::Napoleon}) << c.name;
    EXPECT_EQ(data->_Forces.size(), 1u) << c.name;
    // The comparison of the full text covers every saved record that the checks above do not name,
    // the force on hex 2516 among them.
    EXPECT_EQ(data->ToXML(false), before) << c.name;
    EXPECT_TRUE(LogContains(c.logged)) << c.name;
  }
}

// Builds the smallest document that loads: a root and a scenario, then the given sections. The
// scenario has to stand first, because a section ahead of it gets the document refused.
std::string Document(const std::string& sections, const std::string& title = "Marengo") {
  return "<GameData version=\"1\" ><Scenario title=\"" + title + "\" />" + sections + "</GameData>";
}

TEST_F(SavedGameDocumentTest, AForceOnAPlaceTheMapLacksIsRefusedAloneAndTheGameLoads) {
  // The values cover zero, a negative number, one far too large, text, an empty attribute, and 1,
  // which is a plain number but no hex of this map.
  for (const char* h : {"0", "-1", "999999", "abc", "", "1"}) {
    SCOPED_TRACE(h);
    auto data = game();
    // The good force comes first and the bad one second, so a count of 1 on hex 2516 shows that
    // only the bad one was dropped. The game is not cleared between rounds, so each load also has
    // to replace the force of the round before.
    ASSERT_TRUE(data->LoadXMLText(Document("<LandForces><LF h=\"2516\" ><LU t=\"I\" n=\"FR\" /></LF><LF h=\"" +
                                               std::string(h) + "\" ><LU t=\"I\" n=\"FR\" q=\"4\" /></LF></LandForces>",
                                           "TheItalianCampaign")));
    ASSERT_EQ(data->GetForces(false).Count(), 1);
    EXPECT_EQ(data->GetForces(false)[0]->hexNumber(), 2516);
    EXPECT_TRUE(LogContains("on hex \"" + std::string(h) + "\", which the map lacks, is refused"));
  }
}

// What a refused element would leave broken refuses the whole document, before anything is cleared.
TEST_F(SavedGameDocumentTest, ABattleOrAFighterOnAPlaceTheMapLacksRefusesTheDocument) {
  const std::string battle = "<LandBattles><LB n=\"1\" as=\"ProFrench\" dh=\"2516\" ah=\"2415\" /></LandBattles>";
  struct Case {
    const char* name;
    std::string sections;
    std::string logged;
  } cases[] = {
      {"a force of the battle", "<LandForces><LF h=\"-1\" bn=\"1\" ><LU t=\"I\" n=\"FR\" /></LF></LandForces>" + battle,
       "a land force on hex \"-1\", which the map lacks, fights battle 1"},
      {"a fleet of a battle",
       "<NavalForces><NF h=\"abc\" s=\"AntiFrench\" bn=\"2\" ><NU t=\"S\" n=\"EN\" /></NF></NavalForces>",
       "a fleet on hex \"abc\", which the map lacks, fights battle 2"},
      {"the defender's hex of a land battle",
       "<LandBattles><LB n=\"1\" as=\"ProFrench\" dh=\"999999\" ah=\"2415\" /></LandBattles>",
       "land battle \"1\" has dh \"999999\", which the map lacks"},
      {"the attacker's hex of a land battle", "<LandBattles><LB n=\"1\" as=\"ProFrench\" dh=\"2516\" /></LandBattles>",
       "land battle \"1\" has ah \"\", which the map lacks"},
      {"a naval battle", "<NavalBattles><NB n=\"3\" h=\"-5\" /></NavalBattles>",
       "naval battle \"3\" has h \"-5\", which the map lacks"},
  };
  UseTestScenario();
  auto data = game();
  data->nickName = "in memory";
  const std::string before = data->ToXML(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(data->LoadXMLText(Document(c.sections)));
    EXPECT_TRUE(LogContains(c.logged));
    EXPECT_EQ(data->ToXML(false), before);
  }
  // The same battle with its forces on the map loads.
  EXPECT_TRUE(
      data->LoadXMLText(Document("<LandForces><LF h=\"2516\" bn=\"1\" ><LU t=\"I\" n=\"AU\" /></LF>"
                                 "<LF h=\"2415\" bn=\"1\" ><LU t=\"I\" n=\"FR\" /></LF></LandForces>" +
                                 battle)));
  EXPECT_EQ(data->GetForces(false).Count(), 2);
}

// The small document that also seeds the reader's fuzz target.
TEST_F(SavedGameDocumentTest, ASmallHandWrittenDocumentLoads) {
  std::string text = ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/savedgames/Small.xml");
  // Stops here on an empty text, so that trouble with the fixture is not mistaken for trouble with
  // the reader.
  ASSERT_FALSE(text.empty());
  auto data = game();
  ASSERT_TRUE(data->LoadXMLText(text));
  EXPECT_EQ(data->scenario->title, ScenarioTitle::Egypt);
  EXPECT_EQ(data->nickName, "Jo & \"Al\"");
  EXPECT_EQ(data->GetLandLosses(NationType::FR, LandUnitType::I), 3);
  EXPECT_EQ(ProductionSegment::DieRoll(), 4);
  ASSERT_NE(data->gameSequence, nullptr);
  EXPECT_EQ(data->gameSequence->year, 1798);
  EXPECT_EQ(data->GetForces(false).Count(), 1);
  EXPECT_EQ(GD::map()->TokenUnitsAtHex(3529)->Count(), 2);
  EXPECT_EQ(data->dynamicLandReinforcements.size(), 1u);
}

// A small game against the computer, saved in the computer's movement phase, that also seeds the
// reader's fuzz target with every table of the computer.
TEST_F(SavedGameDocumentTest, ASmallHandWrittenGameAgainstTheComputerLoadsWithItsTables) {
  std::string text = ReadText(std::string(PELLMOOR_TEST_FIXTURES) + "/savedgames/SmallAgainstTheComputer.xml");
  ASSERT_FALSE(text.empty());
  auto data = game();
  ASSERT_TRUE(data->LoadXMLText(text));
  // The readers' complaints use these words, as in "names no battle of the table" or "is unknown",
  // so a log without them means that no entry of the tables was passed over.
  EXPECT_FALSE(LogContains("dropped") || LogContains("unknown") || LogContains("names no")) << "every entry is read";
  ASSERT_EQ(data->GetForces(false).Count(), 2);
  EXPECT_EQ(GD::currentLandBattle(), GD::GetLandBattle(1));
  // at throws if the sequence has no segment 1570. The step flag shows that progress within the
  // phase is read back, not just the phase itself.
  auto movement = data->gameSequence->segments.at(1570);
  EXPECT_TRUE(movement->HasStepBeenPerformed(SegmentStepType::AIMove_SupplyCoverage));
  const std::string written = data->ToXML(false);
  for (const char* part :
       {"<Gone u=\"1.3\" >\n<LF n=\"12\"", "<Attack ah=\"2516\" dh=\"3212\" as=\"ProFrench\" a=\"1,3\"",
        "<MoveOptions f=\"3\" l=\"1\" />", "<Virtual n=\"FR\" d=\"0\" m=\"YES\" />",
        "<Scores s=\"AntiFrench\" v=\"\" />", " lah=\"2516\" ldh=\"3212\" "})
    EXPECT_NE(written.find(part), std::string::npos) << part;
  // The comparison starts from the text the game wrote and not from the fixture, whose layout is
  // made by hand and need not match the writer's.
  ASSERT_TRUE(data->LoadXMLText(written));
  EXPECT_EQ(data->ToXML(false), written) << "what was read is written and read back the same";
}

TEST_F(SavedGameDocumentTest, TheHeaderSectionIsSkippedWherever) {
  UseTestScenario();
  std::string document = game()->ToXML(false);
  std::string withHeader = document;
  // Both elements are put ahead of the scenario, where a section such as Nations would get the
  // document refused. The reader has to pass over these two without counting them as sections out
  // of order.
  withHeader.insert(withHeader.find("<Scenario "),
                    "<GameHeader gameName=\"x\" ><Players></Players></GameHeader>\n<AI uncoveredMoves=\"1\" />\n");
  GD::Clear();
  ASSERT_TRUE(game()->LoadXMLText(withHeader));
}

}  // namespace
