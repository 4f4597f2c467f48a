// The computer's movement phase on the map of Europe: its steps in their order, one a call; the land
// attacks it confirms; the moves that keep a force supplied; and the computer side of a game the
// computer plays on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "infra/LogUtil.h"
#include "units/Leader.h"

namespace {

using ai_test::AITest;

// The tests index this list by call number, so the entry at position n is the step that call n,
// counted from zero, has to record. End must stay last, because one loop stops just before it to
// tell the steps that resume the segment from the one that moves the sequence on.
const std::vector<SegmentStepType> kRunOrder = {SegmentStepType::AIMove_SupplyCoverage,
                                                SegmentStepType::AIMove_InitAttack,
                                                SegmentStepType::AIMove_SplitForces,
                                                SegmentStepType::AIMove_LandAttacks,
                                                SegmentStepType::AIMove_MoveReserves,
                                                SegmentStepType::AIMove_MoveLeaders,
                                                SegmentStepType::End};

// Gives the tests three tools over the fixture's segment and the technical log: which steps are
// done, what was logged after a given moment, and a loop that plays the phase to its end.
class ComputerMovementPhaseTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    AIComputerOpponent::StartGame();
    // Seeding comes last, so random numbers drawn during the set-up do not shift the sequence a
    // test works with.
    test_support::SeedRandom(17);
  }
  // The steps the segment has recorded, in the order recorded.
  std::vector<SegmentStepType> Recorded() const {
    // The segment is asked about each step in turn, so the list follows kRunOrder and its length
    // is the number of steps done. A caller who needs to know which step a call added has to ask
    // for that step as well.
    std::vector<SegmentStepType> steps;
    for (SegmentStepType step : kRunOrder)
      if (segment->HasStepBeenPerformed(step)) steps.push_back(step);
    return steps;
  }
  // The technical log lines written since the mark.
  static std::vector<std::string> LinesSince(std::size_t mark) {
    // The mark is the size of the log before the action under test. Entries from that index on are
    // copied, and a mark equal to the present size gives an empty list.
    std::vector<std::string> lines;
    const auto& entries = LogUtil::Entries();
    for (std::size_t i = mark; i < entries.size(); ++i) lines.push_back(entries[i].condition);
    return lines;
  }
  static bool Logged(const std::vector<std::string>& lines, const std::string& start) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test; the same text further along a line does not count.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  }
  // Calls the phase until it records End; the calls it took.
  int PlayPhase(int limit = 40) {
    // The limit stops the loop when End is never recorded. Nothing fails here in that case: the
    // caller gets the limit back and has to check the outcome itself. Without attack rounds the
    // phase takes seven calls, one for each entry of kRunOrder.
    int calls = 0;
    while (!segment->HasStepBeenPerformed(SegmentStepType::End) && calls < limit) {
      AIMoveManager::MoveLandForces(*segment);
      ++calls;
    }
    return calls;
  }
};

TEST_F(ComputerMovementPhaseTest, EachCallRecordsTheNextStepInTheRunOrder) {
  Place(Hex("Vienna"), NationType::AU, {LandUnitType::I, LandUnitType::I});
  Place(Hex("Paris"), NationType::FR, {LandUnitType::I});
  // With no attack allowed, the land-attack step is finished in a single call, which is what lets
  // call number and step number run together.
  scenario->maxLandAttacks = 0;
  for (std::size_t call = 0; call < kRunOrder.size(); ++call) {
    AIMoveManager::MoveLandForces(*segment);
    const auto recorded = Recorded();
    // Call 0 must leave one step recorded and call 6 seven. The size shows that a call adds
    // exactly one step, and the next check shows that it is the expected one.
    ASSERT_EQ(recorded.size(), call + 1) << "call " << call;
    EXPECT_TRUE(segment->HasStepBeenPerformed(kRunOrder[call])) << EnumName(kRunOrder[call]);
  }
  EXPECT_EQ(AIMoveManager::round, 0) << "no attack may be made, so no round is played";
  EXPECT_EQ(scenario->scriptedMoves, 1);

  // The mark is taken once End is recorded, so the comparison sees just the eighth call. It covers
  // the whole list: any second line would fail it.
  const std::size_t mark = LogUtil::Entries().size();
  AIMoveManager::MoveLandForces(*segment);
  EXPECT_EQ(LinesSince(mark), std::vector<std::string>{"AI MoveLandForces"}) << "after End a call does nothing";
}

TEST_F(ComputerMovementPhaseTest, WithNothingToAttackTheRoundsEndAtOnce) {
  Place(Hex("Vienna"), NationType::AU, {LandUnitType::I, LandUnitType::I});
  Place(Hex("Paris"), NationType::FR, {LandUnitType::I});
  // Three calls take the phase through supply coverage, attack set-up and splitting, so the
  // fourth, made after the mark, is the first to look for an attack.
  for (int call = 0; call < 3; ++call) AIMoveManager::MoveLandForces(*segment);
  const std::size_t mark = LogUtil::Entries().size();
  AIMoveManager::MoveLandForces(*segment);
  EXPECT_TRUE(segment->HasStepBeenPerformed(SegmentStepType::AIMove_LandAttacks));
  EXPECT_EQ(AIMoveManager::round, 0);
  EXPECT_TRUE(Logged(LinesSince(mark), "BestLandAttack Start 0"));
}

TEST_F(ComputerMovementPhaseTest, EveryStepButTheLastResumesTheSegmentAndTheLastRunsOn) {
  Place(Hex("Vienna"), NationType::AU, {LandUnitType::I});
  auto sequence = GD::GameSequence();
  // The bound leaves out End, so six calls are checked here. The queue length is read anew before
  // each one, since every call has to add exactly one scheduled segment while the sequence stays
  // at the same number.
  for (std::size_t call = 0; call + 1 < kRunOrder.size(); ++call) {
    const int queued = sequence->scheduledSegmentsCount();
    AIMoveManager::MoveLandForces(*segment);
    EXPECT_EQ(sequence->scheduledSegmentsCount(), queued + 1) << "call " << call;
    EXPECT_EQ(sequence->segmentNumber, 1570);
  }
  AIMoveManager::MoveLandForces(*segment);
  EXPECT_NE(sequence->segmentNumber, 1570) << "End moves the sequence on";
}

TEST_F(ComputerMovementPhaseTest, AStrongStackMovesUpAndItsAttackIsConfirmed) {
  // Eight Austrian infantry two hexes from a lone French one, on open ground in Austria.
  const int defense = Hex("Budapest");
  // This force is never placed; it serves only to ask for the land hexes around a given hex.
  LandForce probe;
  const auto around = probe.AdjacentLandHexesAsInt(defense, false, true);
  ASSERT_FALSE(around.empty());
  const int attack = around.front();
  int start = -1;
  // The stack starts on a neighbour of the attack hex that is two hexes from the defender, so it
  // has to move before it can attack. The loop has no break, so the last matching hex is used.
  for (int hex : probe.AdjacentLandHexesAsInt(attack, false, true))
    if (hex != defense && GD::map()->AirDistance(hex, defense) == 2) start = hex;
  ASSERT_GT(start, 0);
  // Infantry moves with a leader.
  auto austrians = Place(start, NationType::AU, std::vector<LandUnitType>(8, LandUnitType::I));
  austrians->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  auto french = Place(defense, NationType::FR, {LandUnitType::I});
  const std::size_t mark = LogUtil::Entries().size();
  PlayPhase();
  const auto lines = LinesSince(mark);
  ASSERT_TRUE(Logged(lines, "Land attack confirmed "));
  // This must stop the test when the list is empty, because the next line takes its first element.
  ASSERT_FALSE(Worker().landAttacks.empty());
  const auto& battle = Worker().landAttacks.front();
  EXPECT_EQ(battle->defenseHexNumber, defense);
  // The flag stays false if the battle has no attacking forces, so it also proves that the loop
  // below checked at least one.
  bool standsNext = false;
  for (const auto& force : battle->attackingForces) {
    EXPECT_EQ(force->hexNumber(), battle->attackHexNumber);
    standsNext = standsNext || GD::map()->AirDistance(force->hexNumber(), defense) == 1;
  }
  EXPECT_TRUE(standsNext);
  EXPECT_TRUE(Worker().committedForcesToBattle.Contains(french)) << "the defender is committed to the battle";
  EXPECT_NE(std::find(Worker().landAttackHexes.begin(), Worker().landAttackHexes.end(), battle->attackHexNumber),
            Worker().landAttackHexes.end());
}

TEST_F(ComputerMovementPhaseTest, AMoveToASuppliedHexTakesNoDepot) {
  const int from = Hex("Vienna");
  auto force = Place(from, NationType::AU, {LandUnitType::I, LandUnitType::I});
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  // The phase is not played in this test, so the side and the supply sources are set by hand
  // before the supplied hexes are asked for.
  Worker().side = SideType::AntiFrench;
  AISupplyManager::InitSupplySources(SideType::AntiFrench);
  LandForce probe;
  int target = -1;
  // The list is copied rather than kept by pointer, so the comparison at the end still has the
  // state from before the move.
  const std::vector<int> supplied = *AISupplyManager::MainSuppliedHexes(NationType::AU);
  for (int hex : probe.AdjacentLandHexesAsInt(from, false, true))
    if (std::find(supplied.begin(), supplied.end(), hex) != supplied.end()) target = hex;
  ASSERT_GT(target, 0);
  // A dropped depot would show up as one more registered force, so an unchanged count means the
  // move needed none.
  const int forcesBefore = int(GD::RegisteredForces().size());
  EXPECT_EQ(AIMoveManager::MoveEnsuringSupply(force, target), target);
  EXPECT_EQ(force->hexNumber(), target);
  EXPECT_EQ(int(GD::RegisteredForces().size()), forcesBefore) << "no depot was dropped";
  // The model spreads supply from the new hex: what was supplied stays supplied.
  auto after = AISupplyManager::MainSuppliedHexes(NationType::AU);
  for (int hex : supplied) EXPECT_NE(std::find(after->begin(), after->end(), hex), after->end()) << hex;
}

TEST_F(ComputerMovementPhaseTest, AMoveToAHexOffTheMapMovesNothing) {
  const int from = Hex("Vienna");
  auto force = Place(from, NationType::AU, {LandUnitType::I});
  for (int hex : {-1, 0, 99, 999999}) {
    // A fresh mark for each hex ties the single line to that one call; a mark before the loop
    // would add the four calls together.
    const std::size_t mark = LogUtil::Entries().size();
    EXPECT_EQ(AIMoveManager::MoveEnsuringSupply(force, hex), -1) << hex;
    EXPECT_EQ(force->hexNumber(), from);
    EXPECT_EQ(LinesSince(mark).size(), 1u) << "one line says why";
  }
}

TEST_F(ComputerMovementPhaseTest, AGarrisonAskedForOffTheMapHoldsNothingAndIsNoticedOnce) {
  const int vienna = Hex("Vienna");
  scenario->garrison = {{999999, 3}, {vienna, 2}};
  AIMoveManager::SetGarrisonNeeds({});
  // The mark follows the setting of the needs, so the one line allowed belongs to the three
  // questions below: a known hex gives its need of 2, while the hex off the map and a hex not
  // listed both give 0.
  const std::size_t mark = LogUtil::Entries().size();
  EXPECT_EQ(scenario->AIGarrisonNeedAtHex(vienna), 2);
  EXPECT_EQ(scenario->AIGarrisonNeedAtHex(999999), 0);
  EXPECT_EQ(scenario->AIGarrisonNeedAtHex(vienna + 1), 0);
  EXPECT_EQ(LinesSince(mark).size(), 1u);
}

TEST_F(ComputerMovementPhaseTest, ALeaderSentOffTheMapByTheScenarioStaysDetached) {
  auto force = Place(Hex("Vienna"), NationType::AU, {LandUnitType::I, LandUnitType::I});
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  Worker().side = SideType::AntiFrench;
  scenario->leaderDestination = 999999;
  Worker().MoveReserves();
  // The leader is looked up anew, because the force he was added to may no longer be the one that
  // holds him. The null check has to come before the hex is read.
  auto holder = GD::FindLeader(LeaderName::Charles)->FindForce();
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder, force) << "detached into a force of his own";
  EXPECT_EQ(holder->hexNumber(), Hex("Vienna"));
}

TEST_F(ComputerMovementPhaseTest, WithTheComputerOnBothSidesEachSegmentsSideIsTheComputers) {
  scenario->aiSide = SideType::Both;
  struct Case {
    SideType segmentSide;
    SideType computer;
  };
  // A segment with a side of its own decides which side the computer plays; one with side None
  // falls back to the scenario's setting, Both.
  for (const Case& c :
       {Case{SideType::AntiFrench, SideType::AntiFrench}, Case{SideType::ProFrench, SideType::ProFrench},
        Case{SideType::Both, SideType::Both}, Case{SideType::None, SideType::Both}}) {
    segment->side = c.segmentSide;
    EXPECT_EQ(GD::AISide(), c.computer) << EnumName(c.segmentSide);
  }
  // With the segment on one side, the saved text shows that the scenario's own setting is written
  // and not the side worked out for the moment.
  segment->side = SideType::ProFrench;
  EXPECT_NE(scenario->ToXML().find("aiSide=\"Both\""), std::string::npos) << "the save keeps both sides";
  GD::GameSequence()->segmentNumber = 1;
  EXPECT_EQ(GD::AISide(), SideType::Both) << "outside segments";
  // The segment is French and current again while the scenario names the other side, so the answer
  // can come only from the scenario.
  scenario->aiSide = SideType::AntiFrench;
  segment->side = SideType::ProFrench;
  GD::GameSequence()->segmentNumber = 1570;
  EXPECT_EQ(GD::AISide(), SideType::AntiFrench) << "one computer side is always that side";
}

}  // namespace
