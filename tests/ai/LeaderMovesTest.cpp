// The computer's leader moves: the minor weights, the leading-nation scan of the major score and its
// cache, the shortage penalty of the minor score, and whole runs on the map of Europe.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/AIFixture.h"
#include "ai/AIMoveManager.h"
#include "state/AI.h"
#include "units/Leader.h"

namespace {

using ai_test::AITest;

// Checks the leader stage at three depths: a bare weight function, the scores for hand-filled
// tables, and full runs of MoveLeaders or DetachAllLeaders on placed forces. The scoring tests
// write the worker's infantryStepsPerHex and assignedLeadersPerHex themselves, while the
// MoveLeaders runs start from the map and then read those tables back as results. The worker plays
// the anti-French side, and the random seed is fixed after the base set-up so that any draw
// repeats from run to run.
class LeaderMovesTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    Worker().side = SideType::AntiFrench;
    test_support::SeedRandom(5);
  }
  static LandForcePtr PlaceLeader(int hex, LeaderName name) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(std::make_shared<Leader>(name));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static std::shared_ptr<Leader> LeaderOf(const LandForcePtr& force) { return force->Leaders().front(); }
};

// Leaders already sent pull the entries down: 11 infantry with none sent give 7, yet 12 with one
// sent give 6. The result stops at zero, as 1 infantry with 1 leader and 11 with 8 both show.
// Growth is slower than the infantry: 10 give 6 entries while 40 give 10.
TEST_F(LeaderMovesTest, MoreInfantryEntersTheMinorDrawMoreOften) {
  struct Case {
    int infantry, assigned, entries;
  };
  const std::vector<Case> cases = {{1, 0, 1}, {4, 0, 3}, {10, 0, 6}, {11, 0, 7}, {40, 0, 10},
                                   {6, 1, 3}, {2, 0, 2}, {1, 1, 0},  {11, 8, 0}, {12, 1, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(AIMoveManagerSingleton::MinorWeightEntries(c.infantry, c.assigned), c.entries)
        << c.infantry << " infantry, " << c.assigned << " leaders sent";
}

TEST_F(LeaderMovesTest, TheSecondLeadingNationScoresItsLeadOverTheFirst) {
  // Five Austrian and eight Russian infantry at the hex: which nation the scan meets first
  // decides whether the smaller one is second at all.
  Major(NationType::RU, SideType::AntiFrench);
  const int hex = Hex("Vienna");
  auto austrian = LeaderOf(PlaceLeader(hex, LeaderName::Charles));
  auto russian = LeaderOf(PlaceLeader(hex, LeaderName::Kutuzov));
  Worker().infantryStepsPerHex[{hex, NationType::AU}] = 5;
  Worker().infantryStepsPerHex[{hex, NationType::RU}] = 8;
  // The order of the majors is read from the game instead of being assumed, since both outcomes
  // for the smaller nation are legitimate.
  const auto order = Nation::MajorNationsTypesInPlay();
  const auto au = std::find(order.begin(), order.end(), NationType::AU);
  const auto ru = std::find(order.begin(), order.end(), NationType::RU);
  // Both nations must be found before the comparison below, because an end iterator would still
  // compare and pick an expectation for a nation that is not in play.
  ASSERT_NE(au, order.end());
  ASSERT_NE(ru, order.end());
  EXPECT_EQ(Worker().LeaderMajorScore(hex, russian), 8);
  // Both iterators point into the same vector, so the smaller one is the nation met first.
  // Austria's 5 rank second only if they were recorded before Russia's 8 took the lead; otherwise
  // the answer is the refusal value, -100.
  EXPECT_EQ(Worker().LeaderMajorScore(hex, austrian), au < ru ? -100 : 2);
}

// The same hex and leader are asked with 0, 4 and 9 infantry in turn. The 0 is refused and leaves
// the cache empty, the 4 is computed and stored, and the 9 is ignored because the stored 4 answers
// first. A table changed in the middle of a run therefore does not reach scores already given.
TEST_F(LeaderMovesTest, ARefusedMajorScoreIsAskedAgainAndAScoreIsKept) {
  const int hex = Hex("Vienna");
  auto leader = LeaderOf(PlaceLeader(hex, LeaderName::Charles));
  Worker().infantryStepsPerHex[{hex, NationType::AU}] = 0;
  EXPECT_EQ(Worker().LeaderMajorScore(hex, leader), -100) << "only the garrison stands there";
  EXPECT_TRUE(Worker().leaderMajorScore.empty());
  Worker().infantryStepsPerHex[{hex, NationType::AU}] = 4;
  EXPECT_EQ(Worker().LeaderMajorScore(hex, leader), 4) << "a refusal is not remembered";
  Worker().infantryStepsPerHex[{hex, NationType::AU}] = 9;
  EXPECT_EQ(Worker().LeaderMajorScore(hex, leader), 4) << "a score is kept for the run";
  // Budapest was never written to the infantry table, which must be refused just like an entry of
  // 0.
  EXPECT_EQ(Worker().LeaderMajorScore(Hex("Budapest"), leader), -100) << "no infantry entry at all";
}

TEST_F(LeaderMovesTest, EveryManCountsDoublesTheShortageButNotTheExcess) {
  const int crowded = Hex("Vienna");
  const int empty = Hex("Budapest");
  Place(crowded, NationType::AU, {LandUnitType::I});
  // The recorded count overrides what stands on the map: one unit was placed, but the shortage
  // expected below is 15.
  Worker().infantryStepsPerHex[{crowded, NationType::AU}] = 15;
  Worker().infantryStepsPerHex[{empty, NationType::AU}] = 1;
  Worker().assignedLeadersPerHex[{empty, NationType::AU}] = 3;
  // An empty combination sends nobody, so the score is made up of penalties alone: 15 for Vienna's
  // leaderless infantry and 4 for Budapest, where 3 leaders are assigned to 1 infantry. Doubling
  // touches the first part only, from -19 to -34 and not to -38.
  LeaderCombo none;
  EXPECT_DOUBLE_EQ(Worker().LeaderMinorScore(none), -15 - 4);
  scenario->everyManCounts = true;
  EXPECT_DOUBLE_EQ(Worker().LeaderMinorScore(none), -30 - 4);
}

TEST_F(LeaderMovesTest, ALeaderAtAHexWithoutInfantryOfHisNationCountsNone) {
  const int hex = Hex("Budapest");
  auto leader = LeaderOf(PlaceLeader(hex, LeaderName::Charles));
  LeaderCombo combo;
  combo[hex].push_back(leader);
  // Neither the command term nor the shortage sees any infantry.
  const double score = Worker().LeaderMinorScore(combo);
  // A lower bound is enough here: a shortage would push the score below zero, and the other terms
  // are not pinned.
  EXPECT_GE(score, 0);
}

TEST_F(LeaderMovesTest, WithoutAttacksTheMinorStageSendsALeaderToUncoveredInfantry) {
  const int infantry = Hex("Vienna");
  ASSERT_GT(infantry, 0);
  Place(infantry, NationType::AU, {LandUnitType::I, LandUnitType::I, LandUnitType::I, LandUnitType::I});
  LandForce probe;
  // The probe is an empty force that serves just to ask for neighbours; the leader starts on the
  // first one, a single step from the infantry.
  const int start = probe.AdjacentLandHexesAsInt(infantry, false, true).front();
  auto leaderForce = PlaceLeader(start, LeaderName::Charles);
  auto leader = LeaderOf(leaderForce);

  Worker().MoveLeaders();
  // The test never fills this table, so the 4 shows that the run counted the infantry from the
  // map.
  EXPECT_EQ(Worker().infantryStepsPerHex.at({infantry, NationType::AU}), 4);
  // The force is looked up through the leader, not through leaderForce, because the run may put
  // him into another force.
  ASSERT_NE(leader->FindForce(), nullptr);
  EXPECT_EQ(leader->FindForce()->hexNumber(), infantry) << "the leader joins the infantry without one";
  EXPECT_EQ(AI::leader_uncoveredMoves, 0) << "every minor hex has its leader";
}

TEST_F(LeaderMovesTest, InfantryLeftWithoutALeaderRaisesTheLeadersWorth) {
  Place(Hex("Vienna"), NationType::AU, {LandUnitType::I});
  Place(Hex("Budapest"), NationType::AU, {LandUnitType::I, LandUnitType::I});
  // The test places no leader, so neither hex can be covered and the run has to report both.
  Worker().MoveLeaders();
  EXPECT_EQ(AI::leader_uncoveredMoves, 3 * 2);
}

TEST_F(LeaderMovesTest, TheGarrisonIsNoInfantryToLead) {
  const int city = Hex("Vienna");
  Place(city, NationType::AU, {LandUnitType::I, LandUnitType::I});
  scenario->garrison = {{city, 2}};
  Worker().MoveLeaders();
  // Two steps less a garrison of two leave 0. Reading with at() also demands that the entry
  // exists, since it throws on a missing key where operator[] would create a 0.
  EXPECT_EQ(Worker().infantryStepsPerHex.at({city, NationType::AU}), 0);
  EXPECT_EQ(AI::leader_uncoveredMoves, 0) << "a hex held only by its garrison is no minor hex";
}

TEST_F(LeaderMovesTest, DetachingLeadersGivesEachAForceOfHisOwn) {
  const int hex = Hex("Vienna");
  auto force = Place(hex, NationType::AU, {LandUnitType::I, LandUnitType::I});
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Charles));
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Mack));
  Worker().DetachAllLeaders();
  EXPECT_FALSE(force->HasLeader());
  int leaderForces = 0;
  // The infantry force still stands in this hex and is passed over by HasLeader, so just the new
  // one-unit forces are counted.
  for (const auto& other : LandForce::ForcesInHex(SideType::AntiFrench, hex, false))
    if (other->HasLeader()) {
      ++leaderForces;
      EXPECT_EQ(other->Count(), 1);
    }
  EXPECT_EQ(leaderForces, 2);
}

TEST_F(LeaderMovesTest, LeadersOnlyCountAtTheHexAndNextMonthsArrivals) {
  const int hex = Hex("Vienna");
  PlaceLeader(hex, LeaderName::Charles);
  auto force = Place(hex, NationType::AU, {LandUnitType::I});
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Mack));
  EXPECT_EQ(Worker().NbLeadersInHex(hex, NationType::AU), 2);
  // This leader is entered in the arrivals table under Austria and is not put on the map.
  // Austria's count thus goes from 2 to 3, while a query for Russia still finds the two on the
  // map.
  Worker().reinforcementLeadersPerHex[{hex, NationType::AU}] = {std::make_shared<Leader>(LeaderName::Ferdinand)};
  EXPECT_EQ(Worker().NbLeadersInHex(hex, NationType::AU), 3);
  EXPECT_EQ(Worker().NbLeadersInHex(hex, NationType::RU), 2) << "arrivals count by nation, leaders on the map do not";
}

}  // namespace
