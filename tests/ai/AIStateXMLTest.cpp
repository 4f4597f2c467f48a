// The computer opponent's saved tables, <AIState>: written and read back into emptied workers, they
// name the very forces, units and lists they held; damaged entries are dropped with a log line.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "ai/AIStateXML.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/MoveOption.h"
#include "units/Leader.h"

namespace ai_test {
namespace {

using U = LandUnitType;
constexpr SideType AFR = SideType::AntiFrench;
constexpr SideType PFR = SideType::ProFrench;

// Three forces go into the save and a fourth, merged, is left out of it, so tables that name it
// show how a force out of play is written and read. The forces outlive a reset of the workers,
// which lets a test compare the tables read back with the same pointers.
class AIStateXMLTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    Major(NationType::FR, PFR);
    Major(NationType::AU, AFR);
    vienna = Hex("Vienna");
    // Two columns west of Vienna, on the same row.
    linz = vienna - 2;
    munich = Hex("Munich");
    austrians = Place(vienna, NationType::AU, {U::I, U::I, U::C});
    // One Leader object is put into two stacks, the army at Vienna and the merged one. A reader
    // that built a second Charles for the merged stack would fail the pointer comparison in the
    // round-trip test.
    charles = std::make_shared<Leader>(LeaderName::Charles);
    austrians->AddLandUnit(charles);
    reserve = Place(linz, NationType::AU, {U::I});
    french = Place(munich, NationType::FR, {U::I, U::I});
    // A stack the computer detached and merged again: out of play, yet holding Charles still.
    merged = std::make_shared<LandForce>();
    // Built by hand and not through Place, so that it does not join the forces in play.
    merged->SetHexNumber(vienna);
    merged->AddLandUnit(charles);
  }

  // The order is the numbering used in the saved text, counted from 1: austrians is 1, reserve is
  // 2, french is 3. Forces out of play follow from 4, and 0 names nothing. Changing the order
  // changes the meaning of the numbers written out in the tests below.
  std::vector<std::shared_ptr<LandForce>> Saved() const { return {austrians, reserve, french}; }

  // False means either that the text is not XML or that the parser refused the element. The
  // element under test must be the root, since the first child of the document is what gets
  // parsed. The workers are not emptied here, so a caller that has filled them does that first.
  static bool Read(const std::string& text, const std::vector<std::shared_ptr<LandForce>>& forces) {
    pugi::xml_document document;
    if (!document.load_string(text.c_str())) return false;
    return AIStateXML::Parse(document.first_child(), forces);
  }

  // Every table of the three workers holds something, as after the computer's movement phase.
  void FillTables() {
    auto& moves = Worker();
    moves.side = AFR;
    AIMoveManager::round = 2;
    // The order of the attackers matters: the army comes first and the merged stack second, and
    // the round-trip test reads them back by those positions.
    auto attack = std::make_shared<SimulatedLandBattle>(
        LandForceGroup(std::vector<std::shared_ptr<LandForce>>{austrians, merged}), LandForceGroup(french), vienna,
        munich, AFR, SimulatedLandBattle::SupplyPlan{{NationType::AU, AIForceSupplyType::Reserve}},
        SimulatedLandBattle::SupportGroup{{linz, LandForceGroup(reserve)}}, SimulatedLandBattle::SupportGroup{});
    attack->AssignLeader(charles, true);
    // In doubles this sum is 0.30000000000000004 and differs from 0.3 in the last bit, so a score
    // written with too few digits would not compare equal after reading.
    attack->computedScore = 0.1 + 0.2;
    attack->isAssault = true;
    moves.landAttacks = {attack};
    moves.committedForcesToBattle = LandForceGroup(austrians);
    moves.enemyCommittedForcesToBattle = LandForceGroup(french);
    // This one list is given to two forces below, so that sharing, and not just equal content, can
    // be checked after the read.
    auto options = std::make_shared<MoveOptionList>();
    options->push_back(std::make_shared<MoveOption>(vienna, 0, CellMoveStatusType::MoveOrigin));
    // A negative distance, then a very large one for the same hex. Both entries have to survive in
    // their order, since a list of options may name a hex twice.
    options->push_back(std::make_shared<MoveOption>(linz, -89, CellMoveStatusType::BySea));
    options->push_back(std::make_shared<MoveOption>(linz, 99999, CellMoveStatusType::BySea));
    // Two status flags joined in one value, together with a list of hexes, so that the fuller form
    // of an option is written too.
    options->push_back(std::make_shared<MoveOption>(
        munich, 5, CellMoveStatusType::MoveOK | CellMoveStatusType::ForcedMarch1, std::vector<int>{vienna, linz}));
    moves.moveHexesPerForce[austrians] = options;
    moves.moveHexesPerForce[reserve] = options;
    // An empty list is different from no entry: the force must come back as a key whose list has
    // size 0.
    moves.moveHexesPerForce[merged] = std::make_shared<MoveOptionList>();
    moves.garrisonNeeds = {{vienna, 4}};
    auto zone = std::make_shared<Hedgehog>();
    zone->AddHex(vienna, SizeType::L);
    zone->AddHexes({linz, munich}, SizeType::M);
    moves.hedgehogs = {zone};

    auto& battles = AIBattleManagerSingleton::Instance();
    battles.potentialAttackDefenseHexes[{vienna, munich}] =
        LandForceGroup(std::vector<std::shared_ptr<LandForce>>{austrians, merged});
    battles.potentialAttackedHexes[munich] = LandForceGroup(austrians);
    battles.threatenedHexes[munich] = {LandForceGroup(austrians), LandForceGroup(french)};
    battles.attackableHexesCache[{vienna, AFR}] = {munich};
    battles.BestAttackScorePerEnemyForce(AFR)[french] = 1.0 / 3.0;
    // Called for its effect. It leaves an entry for this side with no scores in it, and that entry
    // has to come back as well.
    battles.BestAttackScorePerEnemyForce(PFR);
    battles.threatScorePerHex[munich] = 0.5;
    battles.globalThreatScore = 0.75;
    // The supply tables are built by the real code and not by hand. For the computer's own side
    // this also builds the virtual areas, which the round-trip test asserts before it goes on.
    AISupplyManager::InitSupplySources(AFR);
  }

  int vienna = 0, linz = 0, munich = 0;
  std::shared_ptr<LandForce> austrians, reserve, french, merged;
  std::shared_ptr<Leader> charles;
};

TEST_F(AIStateXMLTest, TheTablesReadBackAsWrittenAndNameTheVeryForcesUnitsAndLists) {
  FillTables();
  const std::string text = AIStateXML::ToXML(Saved());
  auto& supply = AISupplyManagerSingleton::Instance();
  ASSERT_TRUE(supply.HasVirtualMaps()) << "the computer's side builds the virtual areas";
  // Empties the workers but leaves the forces of the fixture alone. The two assertions that follow
  // make sure the later checks cannot be met by what FillTables left behind.
  AIComputerOpponent::StartGame();
  ASSERT_TRUE(Worker().landAttacks.empty());
  ASSERT_FALSE(supply.IsBuilt());

  ASSERT_TRUE(Read(text, Saved()));
  // Writing the tables again and comparing the text covers every entry that is written, including
  // those not looked at one by one below.
  EXPECT_EQ(AIStateXML::ToXML(Saved()), text);
  auto& moves = Worker();
  EXPECT_EQ(moves.side, AFR);
  EXPECT_EQ(AIMoveManager::round, 2);
  ASSERT_EQ(moves.landAttacks.size(), 1u);
  const auto& attack = *moves.landAttacks.front();
  ASSERT_EQ(attack.attackingForces.Count(), 2);
  EXPECT_EQ(attack.attackingForces[0], austrians);
  // The merged stack is not among the forces handed to the reader, so a new stack takes its place,
  // and the checks use that one in place of merged. It must be the same object wherever a table
  // names it, as the option list and the defence hexes confirm further down.
  const auto gone = attack.attackingForces[1];
  EXPECT_FALSE(GD::GetForces(true).Contains(gone)) << "the merged stack stays out of play";
  ASSERT_EQ(gone->Count(), 1);
  EXPECT_EQ(gone->GetLandUnits()[0], charles) << "the very leader who stands in the army";
  EXPECT_EQ(attack.attackingLeader, charles);
  EXPECT_EQ(attack.defendingForces[0], french);
  EXPECT_EQ(attack.attackingSupportGroup.at(linz)[0], reserve);
  EXPECT_EQ(attack.computedScore, 0.1 + 0.2) << "a score reads back to the last bit";
  EXPECT_TRUE(attack.isAssault);
  EXPECT_EQ(moves.moveHexesPerForce.at(austrians), moves.moveHexesPerForce.at(reserve))
      << "forces that shared their options share them still";
  EXPECT_EQ(moves.moveHexesPerForce.at(austrians)->at(1)->distance, -89);
  EXPECT_EQ(moves.moveHexesPerForce.at(gone)->size(), 0u);
  EXPECT_EQ(moves.committedForcesToBattle[0], austrians);
  ASSERT_EQ(moves.hedgehogs.size(), 1u);
  EXPECT_EQ(moves.hedgehogs[0]->Size(vienna), SizeType::L);

  auto& battles = AIBattleManagerSingleton::Instance();
  EXPECT_TRUE(battles.HasSurveyed());
  EXPECT_TRUE(battles.BestAttackScorePerEnemyForce(PFR).empty()) << "a side surveyed without a score";
  EXPECT_EQ(battles.BestAttackScorePerEnemyForce(AFR).at(french), 1.0 / 3.0);
  EXPECT_EQ(battles.potentialAttackDefenseHexes.at({vienna, munich})[1], gone);
  EXPECT_EQ(AIBattleManager::CachedEnemyThreatScore(munich), 0.5);

  EXPECT_TRUE(supply.IsBuilt());
  EXPECT_TRUE(supply.HasVirtualMaps());
  EXPECT_EQ(supply.virtualSuppliedHexesPerNationType.at({NationType::AU, 0}),
            supply.mainSuppliedHexesPerNationType.at(NationType::AU))
      << "depth 0 of the virtual areas is the main area itself";
}

// Forces out of play take the places earlier saves gave them: those of the battle worker's tables
// first (a threat's defenders before its attackers), then the move worker's (the enemy's committed
// forces before the computer's own), though the move worker's tables are written first.
TEST_F(AIStateXMLTest, ForcesOutOfPlayArePlacedAsEarlierSavesPlacedThem) {
  // Makes a force with a chosen number that is not put into play. The numbers have three digits
  // because the search below cuts out exactly three characters.
  auto outOfPlay = [&](int number) {
    auto force = std::make_shared<LandForce>();
    force->number = number;
    force->SetHexNumber(munich);
    force->AddLandUnits(LandUnit::BuildLandUnits(NationType::AU, U::I, 1));
    return force;
  };
  auto& moves = Worker();
  moves.committedForcesToBattle = LandForceGroup(outOfPlay(901));
  moves.enemyCommittedForcesToBattle = LandForceGroup(outOfPlay(902));
  // The pair holds the attackers first and the defenders second, so 903 attacks and 904 defends.
  AIBattleManagerSingleton::Instance().threatenedHexes[munich] = {LandForceGroup(outOfPlay(903)),
                                                                  LandForceGroup(outOfPlay(904))};
  const std::string text = AIStateXML::ToXML(Saved());

  std::vector<std::string> written;
  // The searched text is 7 characters long, so the number begins at at + 7. Searching on from at +
  // 1 finds the next force.
  for (auto at = text.find("<LF n=\""); at != std::string::npos; at = text.find("<LF n=\"", at + 1))
    written.push_back(text.substr(at + 7, 3));
  // With three saved forces the first free place is 4. Defender 904 takes 4, attacker 903 takes 5,
  // the enemy's committed 902 takes 6 and the computer's own 901 takes 7. The two elements checked
  // next carry just these numbers.
  EXPECT_EQ(written, (std::vector<std::string>{"904", "903", "902", "901"}));
  EXPECT_NE(text.find("<Committed f=\"7\" e=\"6\" />\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<Threatened h=\"" + std::to_string(munich) + "\" a=\"5\" d=\"4\" />\n"), std::string::npos)
      << text;

  AIComputerOpponent::StartGame();
  ASSERT_TRUE(Read(text, Saved()));
  EXPECT_EQ(AIStateXML::ToXML(Saved()), text);
}

// With nothing in the workers the element has its two attributes and no children, and reading it
// must not mark the survey or the supply model as done. That would pass off missing tables as
// finished ones.
TEST_F(AIStateXMLTest, EmptyWorkersWriteAnElementThatReadsBackEmpty) {
  const std::string text = AIStateXML::ToXML(Saved());
  EXPECT_EQ(text, "<AIState s=\"None\" r=\"0\" >\n</AIState>\n");
  ASSERT_TRUE(Read(text, Saved()));
  EXPECT_FALSE(AIBattleManagerSingleton::Instance().HasSurveyed());
  EXPECT_FALSE(AISupplyManagerSingleton::Instance().IsBuilt());
  EXPECT_FALSE(Read("<AI lum=\"0\" />", Saved())) << "another element is not its own";
}

TEST_F(AIStateXMLTest, DamagedEntriesAreDroppedWithALogLineAndTheRestIsKept) {
  // A row is a damaged child element, a piece of the log line it must cause, and a condition on
  // the tables afterwards. The condition is a function because it has to be evaluated after the
  // read.
  struct Case {
    std::string child;
    std::string logged;
    std::function<bool()> holds;
  };
  // The references are taken once and stay good through the resets in the loop, which empty the
  // singletons in place.
  auto& moves = Worker();
  auto& battles = AIBattleManagerSingleton::Instance();
  const std::string m = std::to_string(munich);
  const std::string v = std::to_string(vienna);
  // A bad hex costs the whole attack, while a bad name in a list costs that name alone: of
  // \"1,7,x\" force 1 stays, 7 is beyond the three saved forces and x is no number.
  const std::vector<Case> cases = {
      {"<Attack ah=\"99999\" dh=\"" + m + "\" as=\"AntiFrench\" a=\"1\" />", "ah \"99999\"",
       [&] { return moves.landAttacks.empty(); }},
      {"<Attack ah=\"" + v + "\" dh=\"" + m + "\" as=\"AntiFrench\" a=\"1,7,x\" sup=\"AU ; Everything -- \" />",
       "names force 7",
       [&] { return moves.landAttacks.size() == 1 && moves.landAttacks[0]->attackingForces.Count() == 1; }},
      {"<Committed f=\"0,2\" />", "names force 0", [&] { return moves.committedForcesToBattle[0] == reserve; }},
      // A long damaged list leaves one line, not one per piece.
      {"<Committed f=\"x,y,z,2,0,99\" />", "\"x\" is not a number; dropped with 2 more",
       [&] {
         // Two kinds of damage give two lines. In \"x,y,z,2,0,99\" the pieces x, y and z share the
         // first, which names x and counts 2 more; 0 and 99 share the second, which names 0 and
         // counts 1 more. Force 2 remains.
         return moves.committedForcesToBattle.Count() == 1 &&
                test_support::LogContains("names force 0, which the document lacks; dropped with 1 more");
       }},
      {"<MoveOptions f=\"1\" l=\"1\" ><O h=\"-5\" d=\"1\" st=\"1\" /><O h=\"" + v +
           "\" d=\"99999999\" st=\"-3\" /></MoveOptions>",
       "h \"-5\"",
       [&] {
         // The option on hex -5 is dropped. The one at Vienna is kept, and its impossible status
         // of -3 becomes None.
         auto list = moves.moveHexesPerForce.at(austrians);
         return list->size() == 1 && list->front()->status == CellMoveStatusType::None;
       }},
      {"<Scores s=\"AntiFrench\" v=\"3 ; nan -- 3 ; 1e300 -- 9 ; 1 -- 3 ; 0.5 -- \" />", "is no score",
       [&] { return battles.BestAttackScorePerEnemyForce(AFR).at(french) == 0.5; }},
      {"<Threat h=\"" + v + "\" v=\"much\" />", "v \"much\"", [&] { return battles.threatScorePerHex.empty(); }},
      {"<Hedgehog z=\"Huge ; " + v + " -- M ; 12345678 -- \" />", "z entry \"Huge",
       [&] { return moves.hedgehogs.size() == 1 && moves.hedgehogs[0]->AllHexes().empty(); }},
      {"<Supply s=\"AntiFrench\" ><Supplied n=\"Atlantis\" h=\"" + v + "\" /><Supplied n=\"AU\" h=\"" + v +
           ",1,x\" /></Supply>",
       "names no nation",
       [&] {
         // The unknown nation is skipped, and of the Austrian list just Vienna remains. The model
         // still counts as built after such losses.
         auto& supply = AISupplyManagerSingleton::Instance();
         return supply.IsBuilt() &&
                *supply.mainSuppliedHexesPerNationType.at(NationType::AU) == std::vector<int>{vienna};
       }},
      {"<Gone u=\"9.9\" />", "no force", [&] { return true; }},
      {"<Orders />", "\"Orders\" is unknown", [&] { return true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    // Each row starts from emptied workers, or the tables of an earlier row could satisfy its
    // condition.
    AIComputerOpponent::StartGame();
    // Damage inside the element does not make the parser refuse it: the read must still answer
    // true. The round of 1000 is out of range on purpose and comes back as 99 in every row.
    ASSERT_TRUE(Read("<AIState s=\"AntiFrench\" r=\"1000\" >" + c.child + "</AIState>", Saved()));
    EXPECT_TRUE(test_support::LogContains(c.logged)) << c.logged;
    EXPECT_TRUE(c.holds());
    EXPECT_EQ(moves.side, AFR) << "the rest of the element is kept";
    EXPECT_EQ(AIMoveManager::round, 99) << "the attack rounds held to what a phase plays";
  }
}

}  // namespace
}  // namespace ai_test
