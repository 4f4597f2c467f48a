// Tests of the saved <LandBattles> and <LB> elements: the exact texts, a round trip of every saved
// field, and damaged or hostile elements read with log lines and the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "operations/LandBattleXMLParser.h"
#include "operations/OperationsFixture.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

using LT = LandUnitType;
using operations_test::OperationsTest;

// Tests write a battle to text, read text back into a battle, or do both and compare. Plain()
// supplies the battle, Read() parses a single element without touching the game's table, and
// ReadTable() fills that table. The map has to be installed first, because the reader checks hex
// numbers against it.
class LandBattleXMLTest : public OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    europe = InstallEurope(false);
    // The tests use these three hexes as valid ones. Were one missing from the map, the reader
    // would drop it and many tests would fail for a misleading reason; a failed assertion here
    // stops the test before its body runs.
    ASSERT_TRUE(europe->IsHexOnMap(1203));
    ASSERT_TRUE(europe->IsHexOnMap(1304));
    ASSERT_TRUE(europe->IsHexOnMap(1305));
  }

  // A battle with only the attributes every element carries.
  static std::shared_ptr<LandBattle> Plain() {
    // Fields not set here keep their defaults, and the tests rely on that: attackerMoraleLoss
    // stays 0 and is still written, while flags, lists, leaders and lost units stay unset and are
    // left out.
    auto battle = std::make_shared<LandBattle>();
    battle->number = 4;
    battle->attackerSide = SideType::ProFrench;
    battle->round = 1;
    battle->logRound = 2;
    battle->dieRoll1 = 3;
    battle->dieRoll2 = 5;
    battle->ratio = BattleRatioType::R2vs1;
    battle->modifier = -1;
    battle->defenseHexNumber = 1305;
    battle->attackHexNumber = 1304;
    battle->lastSegmentNumberDone = 1630;
    battle->attackerMorale = 3;
    battle->defenderMorale = 2;
    battle->attackerLoss = 1;
    battle->defenderLoss = 2;
    battle->defenderMoraleLoss = 3;
    return battle;
  }

  // The battle read back from the text of one <LB> element; null when the reader refused it.
  static std::shared_ptr<LandBattle> Read(const std::string& text) {
    // The document owns the nodes and is gone on return, but the battle is held by a shared
    // pointer and outlives it. Text that is not well-formed XML also gives null, so a null result
    // alone does not tell which step refused.
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return nullptr;
    LandBattleXMLParser reader;
    if (!reader.Parse(document.first_child())) return nullptr;
    return reader.landBattle;
  }

  // Reads a <LandBattles> element into the game's table.
  static bool ReadTable(const std::string& text) {
    // The battles land in the table behind GD::landBattles(), not in the return value. True means
    // the element was accepted, even if some battles inside it were skipped.
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return false;
    LandBattlesXMLParser reader;
    return reader.Parse(document.first_child());
  }

  static const std::string kPlainText;
  std::shared_ptr<HexGrid> europe;
};

// The spacing is part of the expected text: two spaces stand before the closing bracket, and aml
// is present although it is 0.
const std::string LandBattleXMLTest::kPlainText =
    "<LB n=\"4\" as=\"ProFrench\" r=\"1\" lr=\"2\" dr1=\"3\" dr2=\"5\" ratio=\"R2vs1\" drm=\"-1\" dh=\"1305\" "
    "ah=\"1304\" s=\"1630\" am=\"3\" dm=\"2\" al=\"1\" dl=\"2\" aml=\"0\" dml=\"3\"  ></LB>\n";

TEST_F(LandBattleXMLTest, APlainBattleWritesOnlyTheAttributesEveryBattleCarries) {
  EXPECT_EQ(Plain()->ToXML(), kPlainText);
  // The qualified call runs the base class writer, which knows neither hexes nor losses and closes
  // its own element.
  EXPECT_EQ(Plain()->Battle::ToXML(),
            "<Battle n=\"4\" as=\"ProFrench\" r=\"1\" lr=\"2\" dr1=\"3\" dr2=\"5\" ratio=\"R2vs1\" drm=\"-1\"  />\n");
}

// Entries are separated by " -- " and the items within one by " ; ". The vacated list 1203, -200,
// 1305 is written with a blank between two separators, because -200 stands for a position off the
// map.
TEST_F(LandBattleXMLTest, HexListsWriteEverySideAndLeaveOffMapVacatedPositionsEmpty) {
  auto battle = Plain();
  battle->vacatedHexesPerSide[SideType::ProFrench] = {1203, -200, 1305};
  // A side with an empty list is still written, as its name followed by a separator with nothing
  // after it.
  battle->vacatedHexesPerSide[SideType::AntiFrench] = {};
  battle->victoryHexesPerSide[SideType::AntiFrench] = {1203};
  battle->largeStacksPerSide[SideType::ProFrench] = {1304, 1305};
  battle->napoleonHex = 1304;
  battle->frenchImperialGuard = true;
  // The sides are written in the order they were added, not in the order of the enumeration's use
  // elsewhere in the element.
  battle->cavalryCharge = {SideType::AntiFrench, SideType::ProFrench};
  battle->counterAttack = true;
  battle->isOver = true;
  battle->combatOccuredThisRound = true;
  battle->reinforcementHexes = {1203, 1305};
  EXPECT_EQ(battle->ToXML(),
            "<LB n=\"4\" io=\"YES\" as=\"ProFrench\" r=\"1\" lr=\"2\" co=\"YES\" dr1=\"3\" dr2=\"5\" ratio=\"R2vs1\" "
            "drm=\"-1\" dh=\"1305\" ah=\"1304\" s=\"1630\" rh=\"1203 -- 1305\" "
            "vah=\"ProFrench ; 1203 ;  ; 1305 -- AntiFrench ; \" vih=\"AntiFrench ; 1203\" "
            "ls=\"ProFrench ; 1304 ; 1305\" napo=\"1304\" fig=\"YES\" cc=\"AntiFrench -- ProFrench\" am=\"3\" "
            "dm=\"2\" al=\"1\" dl=\"2\" aml=\"0\" dml=\"3\" ca=\"YES\"  ></LB>\n");
  // Switches alliances on before the text is read; without that the reader leaves out the victory
  // and large stack hexes.
  rules->allianceInUse = true;
  auto back = Read(battle->ToXML());
  ASSERT_NE(back, nullptr);
  // The blank position does not come back as a hex: the query yields just the two on the map, in
  // their order.
  EXPECT_EQ(back->VacatedHexesBySide(SideType::ProFrench), (std::vector<int>{1203, 1305}));
  EXPECT_TRUE(back->VacatedHexesBySide(SideType::AntiFrench).empty());
}

// A list holding only -200 gives the same text as an empty list. Whatever the reader makes of the
// blank, writing it again must give identical text, and the query must report no hexes.
TEST_F(LandBattleXMLTest, ASideVacatedOnlyOffTheMapReadsBackAsItWasWritten) {
  auto battle = Plain();
  battle->vacatedHexesPerSide[SideType::AntiFrench] = {-200};
  const std::string written = battle->ToXML();
  ASSERT_NE(written.find("vah=\"AntiFrench ; \""), std::string::npos);
  auto back = Read(written);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ToXML(), written);
  EXPECT_TRUE(back->VacatedHexesBySide(SideType::AntiFrench).empty());
}

// Battle 7 is added before battle 2 and must be written first, so the order is that of insertion
// and not of the numbers.
TEST_F(LandBattleXMLTest, TheTableIsWrittenInTableOrderWithLostUnitsAsChildren) {
  auto first = Plain();
  first->number = 7;
  first->defenderLostUnits->Add(LandUnit::BuildLandUnit(NationType::AU, LT::I));
  auto second = Plain();
  second->number = 2;
  GD::AddLandBattle(first);
  GD::AddLandBattle(second);
  std::string text = LandBattle::LandBattlesToXML();
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text.
  EXPECT_EQ(text.rfind("<LandBattles>\n<LB n=\"7\"", 0), 0u) << text;
  EXPECT_NE(text.find("  >\n<DefLostUnits><LU "), std::string::npos) << text;
  EXPECT_EQ(text.find("AttLostUnits"), std::string::npos) << "an empty group is not written";
  EXPECT_NE(text.find("</DefLostUnits></LB>\n<LB n=\"2\""), std::string::npos) << text;
  // 21 is the length of the expected ending: 5 characters and a line break, then 14 and a line
  // break.
  EXPECT_EQ(text.substr(text.size() - 21), "</LB>\n</LandBattles>\n");
}

// Each saved field gets a value other than its default, since a field the reader ignored would
// otherwise pass unnoticed. Comparing the two texts catches differences in what is written; the
// checks by field also catch a value that is lost or swapped on both ways.
TEST_F(LandBattleXMLTest, WriteThenReadGivesBackEverySavedField) {
  rules->allianceInUse = true;
  auto ney = std::make_shared<Leader>(LeaderName::Ney);
  auto mack = std::make_shared<Leader>(LeaderName::Mack);
  // The leaders must stand on the map before the read, because the reader looks them up by name
  // and should return these same objects.
  Place(1304, Join(French(LT::I, 2), {ney}));
  Place(1305, Join(Austrian(LT::I, 2), {mack}));
  auto battle = Plain();
  battle->isOver = true;
  battle->combatOccuredThisRound = true;
  battle->reinforcementHexes = {1203};
  battle->vacatedHexesPerSide[SideType::AntiFrench] = {1305};
  battle->victoryHexesPerSide[SideType::ProFrench] = {1305};
  battle->largeStacksPerSide[SideType::AntiFrench] = {1305, 1203};
  battle->napoleonHex = 1203;
  battle->attackingLeader = ney;
  battle->defendingLeader = mack;
  battle->frenchImperialGuard = true;
  battle->cavalryCharge = {SideType::ProFrench};
  battle->counterAttack = true;
  battle->attackerMoraleLoss = 2;
  battle->attackerLostUnits->Add(LandUnit::BuildLandUnit(NationType::FR, LT::C));
  battle->defenderLostUnits->Add(LandUnit::BuildLandUnit(NationType::AU, LT::I));
  battle->defenderLostUnits->Add(LandUnit::BuildLandUnit(NationType::AU, LT::I));
  // This and the next field are set only to show that they are lost: they must come back as false
  // and 0.
  battle->lossDuetoEnemyCav = true;
  battle->attackingStepsBeforeJoinSegment = 5;

  auto back = Read(battle->ToXML());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ToXML(), battle->ToXML());
  EXPECT_EQ(back->number, 4);
  EXPECT_TRUE(back->isOver);
  EXPECT_EQ(back->attackerSide, SideType::ProFrench);
  EXPECT_EQ(back->round, 1);
  EXPECT_EQ(back->logRound, 2);
  EXPECT_TRUE(back->combatOccuredThisRound);
  EXPECT_EQ(back->dieRoll1, 3);
  EXPECT_EQ(back->dieRoll2, 5);
  EXPECT_EQ(back->ratio, BattleRatioType::R2vs1);
  EXPECT_EQ(back->modifier, -1);
  EXPECT_EQ(back->defenseHexNumber, 1305);
  EXPECT_EQ(back->attackHexNumber, 1304);
  EXPECT_EQ(back->lastSegmentNumberDone, 1630);
  EXPECT_EQ(back->reinforcementHexes, std::vector<int>{1203});
  EXPECT_EQ(back->vacatedHexesPerSide, battle->vacatedHexesPerSide);
  EXPECT_EQ(back->victoryHexesPerSide, battle->victoryHexesPerSide);
  EXPECT_EQ(back->largeStacksPerSide, battle->largeStacksPerSide);
  EXPECT_EQ(back->napoleonHex, 1203);
  EXPECT_EQ(back->attackingLeader, ney) << "the very leader on the map";
  EXPECT_EQ(back->defendingLeader, mack);
  EXPECT_TRUE(back->frenchImperialGuard);
  EXPECT_EQ(back->cavalryCharge, std::vector<SideType>{SideType::ProFrench});
  EXPECT_TRUE(back->counterAttack);
  EXPECT_EQ(back->attackerMorale, 3);
  EXPECT_EQ(back->defenderMorale, 2);
  EXPECT_EQ(back->attackerLoss, 1);
  EXPECT_EQ(back->defenderLoss, 2);
  EXPECT_EQ(back->attackerMoraleLoss, 2);
  EXPECT_EQ(back->defenderMoraleLoss, 3);
  ASSERT_EQ(back->attackerLostUnits->Count(), 1);
  EXPECT_EQ(back->attackerLostUnits->First()->type(), LT::C);
  EXPECT_EQ(back->defenderLostUnits->Count(), 2);
  EXPECT_FALSE(back->lossDuetoEnemyCav) << "not saved";
  EXPECT_EQ(back->attackingStepsBeforeJoinSegment, 0) << "not saved";
}

// Alliances are not switched on here, so the same three attributes that survive elsewhere are
// treated differently: vih and ls are dropped, vah is kept.
TEST_F(LandBattleXMLTest, WithoutAlliancesVictoryAndLargeStackHexesAreNotRecorded) {
  auto battle = Read(
      "<LB n=\"3\" as=\"ProFrench\" vah=\"AntiFrench ; 1305\" vih=\"ProFrench ; 1305\" "
      "ls=\"AntiFrench ; 1305\"  ></LB>");
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->victoryHexesPerSide.empty());
  EXPECT_TRUE(battle->largeStacksPerSide.empty());
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::AntiFrench), std::vector<int>{1305}) << "vacated hexes stay";
}

// The battle of the turn keeps a defender killed or captured in it: the record names him still,
// and a game read back at the next segment writes the same battle.
TEST_F(LandBattleXMLTest, ALeaderNoLongerOnTheMapReadsBackByNameAndWritesTheSameBattle) {
  // Only Ney is placed. Mack appears in the text alone, so the reader cannot find him on the map
  // and has to supply a leader object by name.
  Place(1304, Join(French(LT::I, 2), {std::make_shared<Leader>(LeaderName::Ney)}));
  const std::string text = "<LB n=\"3\" aln=\"Ney\" dln=\"Mack\"  ></LB>";
  auto battle = Read(text);
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->attackingLeader, nullptr);
  EXPECT_EQ(battle->attackingLeader, GD::FindLeader(LeaderName::Ney)) << "a leader on the map is his counter";
  ASSERT_NE(battle->defendingLeader, nullptr);
  EXPECT_EQ(battle->defendingLeader->leaderName, LeaderName::Mack);
  // The leader made for the record must not become findable on the map, or reading a save would
  // bring a lost leader back into play.
  EXPECT_EQ(GD::FindLeader(LeaderName::Mack), nullptr) << "reading him puts him on no map";
  auto again = Read(battle->ToXML());
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->defendingLeader, nullptr);
  EXPECT_EQ(again->ToXML(), battle->ToXML());
  // An unknown name, an empty one and the literal None all leave the leader null, and the battle
  // itself is still read.
  for (const char* nobody : {"aln=\"Caesar\"", "aln=\"\"", "aln=\"None\""}) {
    auto unknown = Read(std::string("<LB n=\"3\" ") + nobody + "  ></LB>");
    ASSERT_NE(unknown, nullptr) << nobody;
    EXPECT_EQ(unknown->attackingLeader, nullptr) << nobody;
  }
}

// Each case pairs damaged attributes with the state they must leave behind. Hex fields fall back
// to -200, numbers to 0, a side to None and the ratio to R1vs1; within lists only the bad items
// are dropped.
TEST_F(LandBattleXMLTest, DamagedOrHostileValuesFallBackWithALogLineAndTheRestIsKept) {
  struct Case {
    std::string attributes;
    std::function<bool(const LandBattle&)> holds;
    // Text expected in some log line. Left empty where a case expects no particular message.
    std::string logged;
  };
  std::string longList = "ProFrench";
  // Repeats one valid hex 150 times. Duplicates are merged, so the result is a single 1203.
  for (int i = 0; i < 150; ++i) longList += " ; 1203";
  // Builds 300 different numbers, 1010 to 3919, to exceed the limit of 100. The check is for at
  // most 100, not exactly 100, because not every number need be a hex on the map.
  std::string manyHexes = "AntiFrench";
  for (int row = 10; row < 40; ++row)
    for (int column = 10; column < 20; ++column) manyHexes += " ; " + std::to_string(row * 100 + column);
  const std::vector<Case> cases = {
      {"dh=\"99999\"", [](const LandBattle& b) { return b.defenseHexNumber == -200; }, "dh \"99999\""},
      {"ah=\"12x\"", [](const LandBattle& b) { return b.attackHexNumber == -200; }, "ah \"12x\""},
      {"dr1=\"7\" dr2=\"-1\"", [](const LandBattle& b) { return b.dieRoll1 == 0 && b.dieRoll2 == 0; }, "dr2 \"-1\""},
      {"drm=\"9\"", [](const LandBattle& b) { return b.modifier == 0; }, "drm \"9\""},
      {"r=\"-5\" lr=\"1000000\"", [](const LandBattle& b) { return b.round == 0 && b.logRound == 0; },
       "lr \"1000000\""},
      {"al=\"99999999999999\"", [](const LandBattle& b) { return b.attackerLoss == 0; }, "al \"99999999999999\""},
      {"aml=\"4\" dm=\"-2\"", [](const LandBattle& b) { return b.attackerMoraleLoss == 0 && b.defenderMorale == 0; },
       "aml \"4\""},
      {"as=\"Martians\"", [](const LandBattle& b) { return b.attackerSide == SideType::None; }, "as \"Martians\""},
      {"ratio=\"R9vs1\"", [](const LandBattle& b) { return b.ratio == BattleRatioType::R1vs1; }, "ratio \"R9vs1\""},
      {"vah=\"ProFrench ; 1203 ; 99999 ; x -- Romans ; 1305\"",
       [](const LandBattle& b) {
         // The unknown side Romans is read as None, and its hex is kept under that side. For the
         // French, 99999 and x are dropped and 1203 remains.
         return b.VacatedHexesBySide(SideType::ProFrench) == std::vector<int>{1203} &&
                b.VacatedHexesBySide(SideType::None) == std::vector<int>{1305};
       },
       "vah hex 99999"},
      {"vah=\"" + longList + "\"",
       [](const LandBattle& b) { return b.VacatedHexesBySide(SideType::ProFrench) == std::vector<int>{1203}; }, ""},
      {"vah=\"" + manyHexes + "\"",
       [](const LandBattle& b) { return b.VacatedHexesBySide(SideType::AntiFrench).size() <= 100u; },
       "hexes of AntiFrench beyond 100"},
      {"napo=\"-7\"", [](const LandBattle& b) { return b.napoleonHex == -200; }, "napo \"-7\""},
      {"rh=\"1203 -- abc -- 99999 -- 1305\"",
       [](const LandBattle& b) {
         // Bad items in the middle do not end the list: the hexes on both sides of them are kept,
         // in order.
         return b.reinforcementHexes == std::vector<int>{1203, 1305};
       },
       "rh hex \"abc\""},
      {"cc=\"ProFrench -- Bogus -- ProFrench\"",
       [](const LandBattle& b) { return b.cavalryCharge == std::vector<SideType>{SideType::ProFrench}; },
       "cc side \"Bogus\""},
  };
  for (const auto& c : cases) {
    // No case sets n or am, so the checks on 5 and 2 show that damage to one attribute does not
    // spread to the others.
    auto battle = Read("<LB n=\"5\" am=\"2\" " + c.attributes + "  ></LB>");
    ASSERT_NE(battle, nullptr) << c.attributes;
    EXPECT_TRUE(c.holds(*battle)) << c.attributes;
    EXPECT_EQ(battle->number, 5) << c.attributes;
    EXPECT_EQ(battle->attackerMorale, 2) << c.attributes << ": the rest is kept";
    if (!c.logged.empty()) {
      EXPECT_TRUE(test_support::LogContains(c.logged)) << c.logged;
    }
  }
}

// The table still reads successfully when single battles are refused. Of the elements given, only
// 100 and 1 remain: 0, 101 and -3 are out of range, two numbers cannot be read, and NB is not a
// land battle.
TEST_F(LandBattleXMLTest, ABattleNumberOutsideOneToAHundredSkipsTheElement) {
  ASSERT_TRUE(
      ReadTable("<LandBattles><LB n=\"0\" /><LB n=\"101\" /><LB n=\"abc\" /><LB n=\"99999999999\" /><LB n=\"-3\" />"
                "<LB n=\"100\" dh=\"1305\" /><NB n=\"2\" /><LB n=\"1\" /></LandBattles>"));
  ASSERT_EQ(GD::landBattles().size(), 2u);
  // 100 comes before 1, so the table keeps the order of the document and does not sort by number.
  EXPECT_EQ(GD::landBattles().begin()->first, 100);
  EXPECT_EQ(GD::GetLandBattle(100)->defenseHexNumber, 1305);
  EXPECT_NE(GD::GetLandBattle(1), nullptr);
  EXPECT_TRUE(test_support::LogContains("battle number 101 outside 1 to 100; battle skipped"));
  // Counts the messages that mention 101, a number found nowhere else in the text, so that a
  // battle reported twice would be noticed.
  int lines = 0;
  for (const auto& message : test_support::LoggedMessages())
    if (message.find("101") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1) << "one line for the one battle dropped";
}

// All 150 elements share the number 9, so the table never holds more than one battle, and the
// segment number of the last, 150, is what remains. The range limit applies to battle numbers, not
// to how many elements are read.
TEST_F(LandBattleXMLTest, ALaterBattleOfTheSameNumberReplacesTheEarlierOne) {
  std::string text = "<LandBattles>";
  for (int i = 1; i <= 150; ++i) text += "<LB n=\"9\" s=\"" + std::to_string(i) + "\" />";
  ASSERT_TRUE(ReadTable(text + "</LandBattles>"));
  ASSERT_EQ(GD::landBattles().size(), 1u);
  EXPECT_EQ(GD::GetLandBattle(9)->lastSegmentNumberDone, 150);
}

TEST_F(LandBattleXMLTest, OtherElementsAreRefusedAndLostUnitsAreBounded) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<NavalBattles><LB n=\"1\" /></NavalBattles>"));
  LandBattlesXMLParser tableReader;
  EXPECT_FALSE(tableReader.Parse(document.first_child()));
  // A refused element must leave the table untouched, even though its child would be a valid
  // battle.
  EXPECT_TRUE(GD::landBattles().empty());
  EXPECT_EQ(Read("<NB n=\"1\" />"), nullptr);

  std::string stacks;
  // Five stacks of 100 ask for 500 units in all, so the limit has to hold across the whole group
  // and not just for each stack.
  for (int i = 0; i < 5; ++i) stacks += LandUnit::BuildLandUnit(NationType::AU, LT::I)->ToXML(100);
  auto battle = Read("<LB n=\"2\" ><AttLostUnits><Junk /><LU /></AttLostUnits><DefLostUnits>" + stacks +
                     "</DefLostUnits><Other /></LB>");
  ASSERT_NE(battle, nullptr);
  // Neither an unknown element nor a unit without attributes produces a lost unit, and neither
  // makes the reader refuse the battle.
  EXPECT_EQ(battle->attackerLostUnits->Count(), 0);
  EXPECT_EQ(battle->defenderLostUnits->Count(), LandBattleXMLParser::kMaxListLength);
  EXPECT_TRUE(test_support::LogContains("DefLostUnits: the units beyond 100"));
}

// The parser turns the entities back into a quote, angle brackets and an ampersand. The log shows
// that raw text, but the battle stores only the side None, so the name is not carried into the
// output.
TEST_F(LandBattleXMLTest, MarkupInAReadNameIsLoggedAndNeverReachesTheWrittenElement) {
  auto battle = Read("<LB n=\"2\" as=\"&quot;&lt;x&gt;&amp;\" />");
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->attackerSide, SideType::None);
  EXPECT_TRUE(test_support::LogContains("as \"\"<x>&\""));
  pugi::xml_document document;
  // Parsing the written text again shows that it is still well-formed.
  EXPECT_TRUE(document.load_string(battle->ToXML().c_str()));
}

}  // namespace
