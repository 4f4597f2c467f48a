// Move replays: a movement phase recorded, merged and pruned; paths fitted for the animation; the cavalry-first order
// and the move log line.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceReplay.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;
using Path = std::vector<int>;

// The helpers follow the order a game uses: BeginMovementPhase notes where each force stands and
// gives it a replay, MoveAlong moves a force and then brings its replay up to date. Rows turns
// replays into text, so that start, end, path and unit count are compared in one expectation.
class LandForceReplayTest : public ForcesTest {
 protected:
  // What the game does for every force of the moving side when its movement phase begins.
  static void BeginMovementPhase(const std::vector<std::shared_ptr<LandForce>>& forces) {
    for (const auto& force : forces) {
      force->hexBeforePlayerMove = force->hexNumber();
      force->previousHexBeforePlayerMove = force->previousHexNumber;
      land_force_replay::InitReplay(*force);
    }
  }

  // A player's move: the force moves along the path, then its replay follows.
  static void MoveAlong(const std::shared_ptr<LandForce>& force, const Path& path) {
    // The path starts on the hex the force stands on and its last hex is the destination. A failed
    // assertion here leaves only this helper, so the replay is not updated but the calling test
    // goes on.
    ASSERT_TRUE(force->Move(path.back(), std::make_shared<Path>(path), false));
    land_force_replay::UpdateReplayAfterMovement(*force);
  }

  // "start>end path... : units" for each replay, the form the tables are written in.
  static std::vector<std::string> Rows(const std::vector<std::shared_ptr<LandForceReplay>>& replays) {
    std::vector<std::string> rows;
    for (const auto& replay : replays) {
      std::string row = std::to_string(replay->startHex) + ">" + std::to_string(replay->endHex);
      // An empty path adds nothing, which gives rows such as "303>303 : 1". The list itself must
      // exist; a replay built with a null path passes through here as an empty one.
      for (int hex : *replay->hexPath) row += " " + std::to_string(hex);
      row += " : " + std::to_string(replay->units->Count());
      rows.push_back(row);
    }
    return rows;
  }

  static std::shared_ptr<Leader> Named(LeaderName name) { return std::make_shared<Leader>(name); }
};

TEST_F(LandForceReplayTest, AMovementPhaseLeavesOneReplayPerMoveThatWasMade) {
  auto army = Place(505, Join({Named(LeaderName::Massena)}, Units(LandUnitType::I, 2)));
  auto corps = Place(505, Units(LandUnitType::C, 1));
  auto flank = Place(707, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 3)));
  auto garrison = Place(303, Units(LandUnitType::I, 1));
  BeginMovementPhase({army, corps, flank, garrison});
  // A force that has not moved already holds a replay, with start and end on the same hex. That
  // equality is what pruning looks for further down.
  EXPECT_EQ(Rows(garrison->Replays()), (std::vector<std::string>{"303>303 : 1"}));

  // Two moves: one replay from the phase's start to the final hex, along the second move's path.
  MoveAlong(army, {505, 506});
  // The start stays at 505 although this move begins on 506: the second path replaces the first,
  // while the start belongs to the phase.
  MoveAlong(army, {506, 507, 508});
  EXPECT_EQ(Rows(army->Replays()), (std::vector<std::string>{"505>508 506 507 508 : 2"}));
  // This compares pointers: force and replay hold one and the same list, so emptying the force's
  // path in place empties the replay's path as well.
  EXPECT_EQ(army->Replays()[0]->hexPath, army->replayMoveHexPath);
  MoveAlong(corps, {505, 506, 507, 508});
  MoveAlong(flank, {707, 708, 608});

  // The cavalry and the flank join the army: their replays go over and those that share start
  // and end hexes merge, keeping the last recorded path.
  land_force_replay::AddReplays(*army, corps->Replays());
  land_force_replay::AddReplays(*army, flank->Replays());
  // The 2 infantry of the army and the 1 cavalry of the corps both went from 505 to 508 and become
  // one replay of 3. The flank's 707 to 608 matches no other replay and stays apart. Massena and
  // Ney are not in the counts.
  land_force_replay::MergeReplays(*army);
  EXPECT_EQ(Rows(army->Replays()),
            (std::vector<std::string>{"505>508 505 506 507 508 : 3", "707>608 707 708 608 : 3"}));

  // Both replays of the army lead to another hex and stay; the garrison's 303>303 goes, which
  // leaves it with none.
  for (const auto& force : {army, garrison}) land_force_replay::PruinReplays(*force);
  EXPECT_EQ(army->Replays().size(), 2u);
  EXPECT_TRUE(garrison->Replays().empty());
  // The army now stands on 508 while its replays start on 505 and 707, so neither is held back.
  EXPECT_EQ(Rows(land_force_replay::UsefulReplays(*army)), Rows(army->Replays()));
}

TEST_F(LandForceReplayTest, AReplayIsACopyOfTheCombatUnitsThatLaterLossesLeaveAlone) {
  auto army =
      Place(505, Join({Named(LeaderName::Massena)}, Join(Units(LandUnitType::I, 2), Units(LandUnitType::Supply, 1))));
  land_force_replay::InitReplay(*army);
  auto replay = army->Replays()[0];
  // Of the four units only the two infantry are taken over; the leader and the supply unit are
  // left out.
  ASSERT_EQ(replay->units->Count(), 2);
  for (const auto& unit : *replay->units) {
    EXPECT_NE(dynamic_cast<const Infantry*>(unit.get()), nullptr);
    EXPECT_FALSE(army->landUnits()->Contains(unit));
  }
  // Index 1 is an infantry step, since the leader was added first. The replay must still count 2
  // afterwards.
  army->RemoveLandUnit((*army)[1]);
  EXPECT_EQ(replay->units->Count(), 2);

  // The ways of setting units prune as well.
  replay->SetLandUnits(army->landUnits());
  // Setting replaces what was there: one infantry is left in the army, and its leader and supply
  // unit are again not taken.
  EXPECT_EQ(replay->units->Count(), 1);
  // Adding keeps what is there, so the one remaining infantry is counted a second time: 1 + 1 = 2.
  replay->AddLandUnits(army->landUnits());
  EXPECT_EQ(replay->units->Count(), 2);
}

// With two replays it would be unclear which one the move belongs to, so both stay as they were;
// with none, no new one is made.
TEST_F(LandForceReplayTest, UpdateAfterMovementNeedsExactlyOneReplay) {
  auto army = Place(505, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  // Without an end hex the replay ends where it starts, hence "404>404" below.
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(army->landUnits(), 404));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(army->landUnits(), 303));
  MoveAlong(army, {505, 506});
  EXPECT_EQ(Rows(army->Replays()), (std::vector<std::string>{"404>404 : 2", "303>303 : 2"}));

  land_force_replay::ClearReplays(*army);
  MoveAlong(army, {506, 507});
  EXPECT_TRUE(army->Replays().empty());
}

// What counts is the force's present hex, 505. The replay from 505 to 606 starts there and is held
// back; the one from 404 has a start to show the force coming from.
TEST_F(LandForceReplayTest, OnlyAReplayStartingAwayFromTheForceIsOffered) {
  auto army = Place(505, Units(LandUnitType::I, 2));
  auto units = army->landUnits();
  land_force_replay::AddReplay(
      *army, std::make_shared<LandForceReplay>(units, 505, 606, std::make_shared<Path>(Path{505, 606})));
  land_force_replay::AddReplay(
      *army, std::make_shared<LandForceReplay>(units, 404, 505, std::make_shared<Path>(Path{404, 505})));
  EXPECT_EQ(Rows(land_force_replay::UsefulReplays(*army)), (std::vector<std::string>{"404>505 404 505 : 2"}));
}

TEST_F(LandForceReplayTest, MergingGroupsByStartAndEndInOrderOfFirstAppearance) {
  auto army = Place(505, Units(LandUnitType::I, 1));
  auto units = army->landUnits();
  // Each call makes a list of its own, so the four replays do not share a path before they are
  // merged.
  auto path = [](Path hexes) { return std::make_shared<Path>(std::move(hexes)); };
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 404, 505, path({404, 505})));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 303, 505, path({})));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 404, 505, path({})));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 303, 505, path({})));
  land_force_replay::MergeReplays(*army);
  // A group whose paths are all empty keeps the first one's; an empty later path does not
  // replace a recorded one.
  EXPECT_EQ(Rows(army->Replays()), (std::vector<std::string>{"404>505 404 505 : 2", "303>505 : 2"}));
}

// The first replay starts and ends on 505, the second holds a leader only and so has no combat
// unit, and the third passes both conditions.
TEST_F(LandForceReplayTest, PruningDropsUnmovedAndEmptyReplays) {
  auto army = Place(505, Units(LandUnitType::I, 1));
  auto units = army->landUnits();
  auto leaderOnly = std::make_shared<LandUnitGroup>(LandUnitPtr(Named(LeaderName::Massena)));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 505));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(leaderOnly, 404, 505, nullptr));
  land_force_replay::AddReplay(*army, std::make_shared<LandForceReplay>(units, 404, 505, nullptr));
  land_force_replay::PruinReplays(*army);
  EXPECT_EQ(Rows(army->Replays()), (std::vector<std::string>{"404>505 : 1"}));
}

TEST_F(LandForceReplayTest, ASplitForceTakesOverItsParentsMove) {
  auto parent = Place(505, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 3)));
  BeginMovementPhase({parent});
  MoveAlong(parent, {505, 506, 507});
  // The new force is placed on 507, where the parent's move ended, so that the parent's 505>507
  // fits it too. The replay takes the route from the parent but the 2 cavalry from the new force.
  auto detached = Place(507, Units(LandUnitType::C, 2));
  land_force_replay::InitReplay(*detached, *parent);
  EXPECT_EQ(Rows(detached->Replays()), (std::vector<std::string>{"505>507 505 506 507 : 2"}));
  // The path list is shared with the parent, not copied.
  EXPECT_EQ(detached->Replays()[0]->hexPath, parent->replayMoveHexPath);
}

TEST_F(LandForceReplayTest, ResettingTheMovePathEmptiesTheReplaysPathToo) {
  auto army = Place(505, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  auto other = Place(303, Join({Named(LeaderName::Soult)}, Units(LandUnitType::I, 2)));
  BeginMovementPhase({army, other});
  MoveAlong(army, {505, 506});
  MoveAlong(other, {303, 304});
  // Only the list of the given force is emptied; the replay object itself stays, with an empty
  // path.
  land_force_replay::ResetReplayMoveHexPath(*army);
  EXPECT_TRUE(army->Replays()[0]->hexPath->empty());
  EXPECT_FALSE(other->Replays()[0]->hexPath->empty());

  land_force_replay::ResetAllReplayMoveHexPaths();
  EXPECT_TRUE(other->Replays()[0]->hexPath->empty());
  land_force_replay::GlobalClearReplays();
  EXPECT_TRUE(army->Replays().empty());
  EXPECT_TRUE(other->Replays().empty());
}

TEST_F(LandForceReplayTest, ThePathShownEndsOnTheEndHexAndHasAtLeastTwoHexes) {
  struct Case {
    Path recorded;
    Path shown;
  };
  // The replay runs from 505 to 507. Hexes after the end hex are cut off, but in the third case
  // the cut is at the 507 at index 2, since the one at index 0 would leave a single hex. A path
  // that misses 507, or has fewer than two hexes, gives way to the pair 505, 507.
  const Case cases[] = {
      {{505, 506, 507}, {505, 506, 507}},
      {{505, 506, 507, 508}, {505, 506, 507}},
      {{507, 506, 507, 508}, {507, 506, 507}},
      {{505, 506}, {505, 507}},
      {{507}, {505, 507}},
      {{}, {505, 507}},
  };
  for (const auto& c : cases) {
    // No units are needed to fit a path, so the group may be null here.
    LandForceReplay replay(nullptr, 505, 507, std::make_shared<Path>(c.recorded));
    replay.CheckHexPath();
    EXPECT_EQ(*replay.hexPath, c.shown) << ::testing::PrintToString(c.recorded);
  }
}

TEST_F(LandForceReplayTest, TheReplayCounterStandsOnTheStartHexWithTheReplaysUnits) {
  auto army = Place(505, Units(LandUnitType::I, 2));
  LandForceReplay replay(army->landUnits(), 404, 505, nullptr);
  auto counter = replay.BuildLandForce();
  EXPECT_EQ(counter->hexNumber(), 404);
  EXPECT_EQ(counter->number, -1);
  EXPECT_FALSE(counter->IsInPlay());
  ASSERT_EQ(counter->Count(), 2);
  // The counter holds the replay's own unit objects, not further copies of them.
  EXPECT_EQ((*counter)[0], (*replay.units)[0]);
}

TEST_F(LandForceReplayTest, SortedUnitsPutCavalryBeforeInfantry) {
  auto army = Place(505, Join(Join(Units(LandUnitType::I, 2), {Named(LeaderName::Massena)}),
                              Join(Units(LandUnitType::C, 2), Units(LandUnitType::I, 1))));
  auto sorted = land_force_replay::SortedLandUnits(*army);
  ASSERT_EQ(sorted.size(), 6u);
  // The two marks start at opposite ends: lastCavalry only rises and firstInfantry only falls, so
  // the comparison after the loop covers every cavalry and infantry unit in the list.
  std::size_t lastCavalry = 0;
  std::size_t firstInfantry = sorted.size();
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (dynamic_cast<const Cavalry*>(sorted[i].get())) lastCavalry = i;
    if (dynamic_cast<const Infantry*>(sorted[i].get())) firstInfantry = std::min(firstInfantry, i);
  }
  EXPECT_LT(lastCavalry, firstInfantry);
  // A result of -1 puts the first argument earlier in the list; swapping the arguments must turn
  // the sign.
  EXPECT_EQ(land_force_replay::CompareLandUnitDesc(sorted.front(), sorted.back()), -1);
  EXPECT_EQ(land_force_replay::CompareLandUnitDesc(sorted.back(), sorted.front()), 1);
}

TEST_F(LandForceReplayTest, AComputerMoveIsLoggedWithItsStepsAndLeaders) {
  auto army =
      Place(505, Join({Named(LeaderName::Massena)}, Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1))));
  land_force_ai::LogMove(*army, 506, "attack");
  // The start is the hex the force stands on and the number is the one it got when placed. A comma
  // follows the leader's name too, so the line ends with one.
  EXPECT_TRUE(test_support::LogContains("Move force number, from, to, context, inf, cav, leaders " +
                                        std::to_string(army->number) + ", 505, 506, attack, 2, 1, Massena,"));
}

TEST_F(LandForceReplayTest, TheReplayElement) {
  auto army = Place(505, Units(LandUnitType::I, 1));
  LandForceReplay unrecorded(army->landUnits(), 2415, 2516, nullptr);
  // The blanks are part of the expected text: two before eh, and one before the closing bracket.
  // Without a recorded path the rmhp attribute is left out altogether.
  EXPECT_EQ(unrecorded.ToXML(), "<LFR sh=\"2415\"  eh=\"2516\" >\n<LU t=\"I\" n=\"FR\" q=\"1\" />\n</LFR>\n");
  LandForceReplay recorded(army->landUnits(), 2415, 2516, std::make_shared<Path>(Path{2415, 2516}));
  EXPECT_EQ(recorded.ToXML(),
            "<LFR sh=\"2415\"  eh=\"2516\" rmhp=\"2415 ; 2516\" >\n<LU t=\"I\" n=\"FR\" q=\"1\" />\n</LFR>\n");
}

}  // namespace
