// Tests of the saved <NavalBattles> and <NB> elements: the exact texts, a round trip, duplicates and damaged input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "forces/NavalFixture.h"
#include "operations/NavalBattleXMLParser.h"
#include "support/TestSupport.h"

namespace naval_test {
namespace {

// The tests build a battle in memory, write it with ToXML and compare the text to the last space,
// or parse a text and look at the battle it gives. Read handles a single <NB> element and returns
// its battle; ReadTable handles the whole table, whose battles end up in the game data, so those
// tests look them up there by number.
class NavalBattleXMLTest : public NavalTest {
 protected:
  // A battle at sea with no leader, no pursuit and no blockade.
  static std::shared_ptr<NavalBattle> AtSea() {
    // Fields not set here keep their defaults and still appear in the text: dr2="0", ar="None" and
    // ad="0".
    auto battle = std::make_shared<NavalBattle>();
    battle->number = 3;
    battle->attackerSide = SideType::AntiFrench;
    battle->round = 1;
    battle->logRound = 2;
    battle->dieRoll1 = 6;
    battle->ratio = BattleRatioType::R2vs1;
    battle->modifier = 1;
    battle->hexNumber = 0;
    battle->seaAreaName = SeaAreaName::NorthSea;
    battle->lastSegmentNumberDone = 1220;
    battle->winnerSide = SideType::AntiFrench;
    battle->attackerMorale = 3;
    battle->defenderMorale = 2;
    battle->defenderResult = NavalCombatLossType::C;
    battle->defenderDamage = 1;
    return battle;
  }

  // Null stands both for text that is not XML and for an element the parser refuses.
  static std::shared_ptr<NavalBattle> Read(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return nullptr;
    NavalBattleXMLParser reader;
    if (!reader.Parse(document.first_child())) return nullptr;
    return reader.navalBattle;
  }

  static bool ReadTable(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return false;
    return NavalBattlesXMLParser().Parse(document.first_child());
  }
};

// The double spaces belong to the format: the body starts and ends with a space of its own,
// between "<NB " and " />". Changing the spacing in the writer breaks this comparison.
const char kAtSeaText[] =
    "<NB  n=\"3\" as=\"AntiFrench\" r=\"1\" lr=\"2\" dr1=\"6\" dr2=\"0\" ratio=\"R2vs1\" drm=\"1\"  h=\"0\" "
    "sea=\"NorthSea\" s=\"1220\" ws=\"AntiFrench\" am=\"3\" dm=\"2\" ar=\"None\" dr=\"C\" ad=\"0\" dd=\"1\"  />\n";

TEST_F(NavalBattleXMLTest, APlainBattleAtSeaWritesOnlyTheAttributesEveryBattleCarries) {
  EXPECT_EQ(AtSea()->ToXML(), kAtSeaText);
}

TEST_F(NavalBattleXMLTest, ABattleAtAHexWritesItsHexAndNoSeaAndTheOptionalAttributesInOrder) {
  // Nelson has to be in a fleet on the map, because the reader looks the admiral up by name and is
  // expected to return this same object.
  auto fleet = Fleet(N::EN, kPlymouth, 1);
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  fleet->AddNavalUnit(nelson);
  auto battle = AtSea();
  battle->hexNumber = kBrest;
  // The sea attribute is still written for a battle at a hex, with the value None; likewise a
  // battle at sea writes h="0".
  battle->seaAreaName = SeaAreaName::None;
  battle->attackingLeader = nelson;
  battle->isStationaryInterception = true;
  battle->pursuitFailed = true;
  battle->pursuitAttempted = true;
  battle->pursuingSide = SideType::ProFrench;
  battle->blockadedSide = SideType::ProFrench;
  battle->blockadeRunDirection = RunTheBlockadeDirection::Entry;
  EXPECT_EQ(battle->ToXMLWithOutHeader(),
            " n=\"3\" as=\"AntiFrench\" r=\"1\" lr=\"2\" dr1=\"6\" dr2=\"0\" ratio=\"R2vs1\" drm=\"1\"  h=\"505\" "
            "sea=\"None\" s=\"1220\" ws=\"AntiFrench\" am=\"3\" dm=\"2\" ar=\"None\" dr=\"C\" ad=\"0\" dd=\"1\" "
            "aln=\"Nelson\" si=\"YES\" pf=\"YES\" pa=\"YES\" ps=\"ProFrench\" bks=\"ProFrench\" bkd=\"Entry\" ");

  auto back = Read(battle->ToXML());
  ASSERT_NE(back, nullptr);
  // Comparing the two texts covers every written attribute at once, so one that is written but not
  // read back shows up here.
  EXPECT_EQ(back->ToXML(), battle->ToXML());
  EXPECT_EQ(back->attackingLeader, nelson);
  EXPECT_EQ(back->defendingLeader, nullptr);
}

// The battle of the turn keeps an admiral killed or captured in it: the record names him still.
TEST_F(NavalBattleXMLTest, AnAdmiralNoLongerOnTheMapReadsBackByNameAndWritesTheSameBattle) {
  auto battle = AtSea();
  battle->defendingLeader = std::make_shared<Admiral>(AdmiralName::Nelson);
  // The case depends on Nelson being in no fleet. The lookup then finds nobody, and the reader has
  // to make an Admiral from the name instead of dropping the leader.
  ASSERT_EQ(GD::FindAdmiral(AdmiralName::Nelson), nullptr);
  auto back = Read(battle->ToXML());
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->defendingLeader, nullptr);
  EXPECT_EQ(back->defendingLeader->admiralName, AdmiralName::Nelson);
  EXPECT_EQ(back->attackingLeader, nullptr);
  EXPECT_EQ(back->ToXML(), battle->ToXML());
  EXPECT_EQ(GD::FindAdmiral(AdmiralName::Nelson), nullptr) << "reading him puts him in no fleet";
}

// The writer leaves bkd out while blockadedSide is None, whatever the direction is. The reader has
// no such condition: it takes bkd without a bks, so the Entry below is kept.
TEST_F(NavalBattleXMLTest, WithoutABlockadedSideTheDirectionIsNeitherWrittenNorReadAndDefaultsToExit) {
  auto battle = AtSea();
  battle->blockadeRunDirection = RunTheBlockadeDirection::Entry;
  EXPECT_EQ(battle->ToXML().find("bkd"), std::string::npos);
  auto back = Read("<NB n=\"2\" bkd=\"Entry\" />");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->blockadedSide, SideType::None);
  EXPECT_EQ(back->blockadeRunDirection, RunTheBlockadeDirection::Entry);
  // With only a number given, the direction falls back to Exit and the hex to 0.
  auto plain = Read("<NB n=\"2\" />");
  EXPECT_EQ(plain->blockadeRunDirection, RunTheBlockadeDirection::Exit);
  EXPECT_EQ(plain->hexNumber, 0);
}

// Four children leave two battles: Other is passed over although it has an n, and the second
// battle 3 replaces the first, as its side ProFrench shows. A duplicate does not make the parse
// fail, but a different root element does.
TEST_F(NavalBattleXMLTest, TheTableSkipsOtherChildrenAndKeepsTheLaterOfTwoBattlesOfOneNumber) {
  std::string text = "<NavalBattles>\n<Other n=\"1\" />\n" + AtSea()->ToXML() +
                     "<NB n=\"3\" as=\"ProFrench\" />\n<NB n=\"5\" as=\"AntiFrench\" />\n</NavalBattles>\n";
  ASSERT_TRUE(ReadTable(text));
  ASSERT_EQ(GD::navalBattles().size(), 2u);
  EXPECT_EQ(GD::GetNavalBattle(3)->attackerSide, SideType::ProFrench);
  EXPECT_EQ(GD::GetNavalBattle(5)->attackerSide, SideType::AntiFrench);
  EXPECT_FALSE(ReadTable("<LandBattles />"));
  // The table is written in the order 3, 5, with each battle's own text between the two tags.
  EXPECT_EQ(NavalBattle::NavalBattlesToXML(),
            "<NavalBattles>\n" + GD::GetNavalBattle(3)->ToXML() + GD::GetNavalBattle(5)->ToXML() + "</NavalBattles>\n");
}

// A bad value costs only its own attribute. It falls back to a default and the log names the
// attribute with the text as it was read, while the battle and its other attributes survive.
TEST_F(NavalBattleXMLTest, DamagedOrHostileValuesFallBackWithALogLineAndTheRestIsKept) {
  struct Case {
    std::string attributes;
    std::function<bool(const NavalBattle&)> holds;
    std::string logged;
  };
  // The cases cover several kinds of bad value: a hex out of range, digits followed by a letter,
  // unknown names, a die above 6, a negative damage and one too large for a 32-bit int. A refused
  // die also leaves diceRolled false.
  const std::vector<Case> cases = {
      {"h=\"99999\"", [](const NavalBattle& b) { return b.hexNumber == 0; }, "h \"99999\""},
      {"h=\"5x\"", [](const NavalBattle& b) { return b.hexNumber == 0; }, "h \"5x\""},
      {"sea=\"Atlantis\"", [](const NavalBattle& b) { return b.seaAreaName == SeaAreaName::None; }, "sea \"Atlantis\""},
      {"dr1=\"7\"", [](const NavalBattle& b) { return b.dieRoll1 == 0 && !b.diceRolled; }, "dr1 \"7\""},
      {"ar=\"K9\" dr=\"AllK\"",
       [](const NavalBattle& b) {
         // AllK stands beside the unknown K9 to show that the attackers' fallback does not touch
         // the defenders' result.
         return b.attackerResult == NavalCombatLossType::None && b.defenderResult == NavalCombatLossType::AllK;
       },
       "ar \"K9\""},
      {"ws=\"Martians\"", [](const NavalBattle& b) { return b.winnerSide == SideType::None; }, "ws \"Martians\""},
      {"ad=\"-1\" dd=\"99999999999\"",
       [](const NavalBattle& b) { return b.attackerDamage == 0 && b.defenderDamage == 0; }, "dd \"99999999999\""},
      {"aln=\"Nemo\"", [](const NavalBattle& b) { return b.attackingLeader == nullptr; }, "aln \"Nemo\""},
      {"bks=\"Both\" bkd=\"Sideways\"",
       [](const NavalBattle& b) {
         // Both is accepted as a blockaded side; only the unknown direction falls back.
         return b.blockadedSide == SideType::Both && b.blockadeRunDirection == RunTheBlockadeDirection::Exit;
       },
       "bkd \"Sideways\""},
  };
  for (const auto& c : cases) {
    auto battle = Read("<NB n=\"5\" am=\"2\" " + c.attributes + " />");
    ASSERT_NE(battle, nullptr) << c.attributes;
    EXPECT_TRUE(c.holds(*battle)) << c.attributes;
    EXPECT_EQ(battle->number, 5) << c.attributes;
    EXPECT_EQ(battle->attackerMorale, 2) << c.attributes << ": the rest is kept";
    EXPECT_TRUE(test_support::LogContains(c.logged)) << c.logged;
  }
  // The number is the exception to the fallback: a battle whose number is not within 1 to 100 is
  // dropped, since it could not be stored under it. The table still parses, and battle 100, the
  // highest allowed, is kept.
  for (const std::string number : {"0", "101", "-3", "x"}) {
    // Without this, battle 100 of the pass before would satisfy the checks even if this pass read
    // nothing.
    GD::ClearNavalBattles();
    ASSERT_TRUE(ReadTable("<NavalBattles><NB n=\"" + number + "\" /><NB n=\"100\" /></NavalBattles>"));
    EXPECT_EQ(GD::navalBattles().size(), 1u) << number;
    EXPECT_NE(GD::GetNavalBattle(100), nullptr) << number;
  }
}

}  // namespace
}  // namespace naval_test
