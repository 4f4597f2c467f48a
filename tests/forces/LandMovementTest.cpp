// Tests of land movement: entering a hex, overrun, allowance, the may-move family, the move, the
// end of a move with its leaders split off, and the turns to reach a hex.
#include <gtest/gtest.h>

#include <vector>

#include "forces/ForcesFixture.h"
#include "forces/LandForceAI.h"
#include "infra/Enum.h"
#include "map/HexGrid.h"

namespace {

using forces_test::ForcesTest;

// Adds to the forces fixture just a way to build a leader by name, so that a test can choose who
// commands a stack while the other units are made by type.
class LandMovementTest : public ForcesTest {
 protected:
  static std::shared_ptr<Leader> Named(LeaderName name) { return std::make_shared<Leader>(name); }
};

// Sets up one map with an obstacle of each sort and asks a force on 606 about one hex per case.
// Several neighbouring cases differ by a single flag, so a wrong answer points at the rule that
// flag belongs to.
TEST_F(LandMovementTest, MayMoveIntoHexDecisionTable) {
  auto neutral = GD::GetNation(NationType::Sz);
  neutral->side = SideType::Neutral;
  // The two hexes leave France before the neutral nation receives them, so that their owner is not
  // in doubt when the neutral cases ask.
  for (int hex : {1101, 1102}) {
    france->RemoveTerritory(hex);
    neutral->AddTerritory(hex);
  }
  // 1103 is taken from France and given to nobody, which makes it the hex no nation owns. Its case
  // ignores borders, so the refusal there cannot come from a closed border.
  france->RemoveTerritory(1103);
  grid->HexWithNumber(1104)->AddTerrain(TerrainType::Hidden);
  // The sea side bars the way in a supply check as well, unlike the stacking of partisans, which a
  // supply check overlooks.
  grid->AddHexConnection(606, 605, HexSideType::AllSea);
  // The two stacks mirror each other: at 506 an ordinary stack would join a partisan, at 507
  // partisans would join an ordinary stack. Both are refused as a move and accepted in a supply
  // check.
  Place(506, Units(LandUnitType::P, 1));
  Place(507, Units(LandUnitType::I, 1));
  struct Case {
    std::string name;
    std::vector<LandUnitPtr> units;
    int hex;
    // The flags reach the code by two routes: supplyCheck and ignoreBorders are arguments of the
    // call, while enterNeutral is written to the fixture's movement object before it.
    bool supplyCheck, ignoreBorders, enterNeutral, expected;
  };
  auto infantry = [&] { return Units(LandUnitType::I, 1); };
  auto partisans = [&] { return Units(LandUnitType::P, 1); };
  auto militia = [&] { return Units(LandUnitType::M, 1); };
  std::vector<Case> cases{
      {"a clear hex of a nation at war", infantry(), 707, false, false, false, true},
      {"a hex no nation owns", infantry(), 1103, true, true, false, false},
      {"a neutral hex", infantry(), 1102, false, false, false, false},
      {"a neutral hex the scenario opens", infantry(), 1102, false, false, true, true},
      {"a hidden hex", infantry(), 1104, true, true, false, false},
      {"across an all-sea side", infantry(), 605, false, false, false, false},
      {"across an all-sea side in a supply check", infantry(), 605, true, false, false, false},
      {"beside a friendly partisan", infantry(), 506, false, false, false, false},
      {"beside a friendly partisan in a supply check", infantry(), 506, true, false, false, true},
      {"partisans into a friendly stack", partisans(), 507, false, false, false, false},
      {"partisans into a friendly stack in a supply check", partisans(), 507, true, false, false, true},
      {"militia abroad", militia(), 607, false, false, false, false},
      {"militia abroad across open borders", militia(), 607, false, true, false, true},
      {"militia at home", militia(), 706, false, false, false, true},
  };
  for (const Case& c : cases) {
    // Written on every pass, because the true value of the one case that opens neutral hexes would
    // otherwise stay in force for the cases after it.
    movement->mayEnterNeutral = c.enterNeutral;
    // The force is built by hand and not through Place: its units and a hex number are enough for
    // the question.
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(c.units);
    force->SetHexNumber(606);
    EXPECT_EQ(force->MayMoveIntoHex(c.hex, c.supplyCheck, c.ignoreBorders), c.expected) << c.name;
  }
}

// The neighbours held in place are those of the listed form, in its order, around the force's own
// hex, a hex beyond it and a hex across water from it, whatever the force and the flags.
TEST_F(LandMovementTest, EnterableNeighboursInPlaceAreTheListedOnes) {
  // A neutral, a hidden, a sea-bound and a partisan-held hex are set up again, so that there are
  // rules for the two ways of listing neighbours to disagree on.
  auto neutral = GD::GetNation(NationType::Sz);
  neutral->side = SideType::Neutral;
  neutral->AddTerritory(1102);
  france->RemoveTerritory(1102);
  grid->HexWithNumber(707)->AddTerrain(TerrainType::Hidden);
  grid->AddHexConnection(606, 605, HexSideType::AllSea);
  Place(506, Units(LandUnitType::P, 1));
  for (auto type : {LandUnitType::I, LandUnitType::P, LandUnitType::M}) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(Units(type, 1));
    force->SetHexNumber(606);
    for (int hex : {606, 1002, 605, 708})
      for (bool supplyCheck : {false, true})
        for (bool ignoreBorders : {false, true}) {
          const HexesAround around = force->EnterableLandHexes(hex, supplyCheck, ignoreBorders);
          // Whole vectors are compared, so the same hexes in another order would fail too.
          EXPECT_EQ(std::vector<int>(around.begin(), around.end()),
                    force->AdjacentLandHexesAsInt(hex, supplyCheck, ignoreBorders))
              << EnumName(type) << " around " << hex << " supply " << supplyCheck << " borders " << ignoreBorders;
        }
  }
  auto infantry = std::make_shared<LandForce>();
  infantry->AddLandUnits(Units(LandUnitType::I, 1));
  infantry->SetHexNumber(606);
  const HexesAround around = infantry->EnterableLandHexes(606, false, false);
  // These fixed answers back up the comparison above, which two lists that were both wrongly empty
  // would also pass.
  EXPECT_FALSE(around.empty());
  EXPECT_FALSE(around.Contains(605)) << "across the all-sea side";
  EXPECT_FALSE(around.Contains(707)) << "hidden";
  EXPECT_TRUE(infantry->EnterableLandHexes(605, false, false).empty()) << "a hex across water from the force";
}

// Odds are the stack's own units against the enemy's. Four to one is enough in clear terrain,
// while entrenchment or a mountain raises the need to five. The refused cases with nine units
// against one are far above both thresholds, so another rule must be refusing them.
TEST_F(LandMovementTest, MayOverrunDecisionTable) {
  grid->HexWithNumber(605)->ResetTerrain(TerrainType::LowMountain);
  grid->HexWithNumber(505)->ResetTerrain(TerrainType::City);
  struct Case {
    std::string name;
    std::vector<LandUnitPtr> own;
    int hex;
    std::vector<LandUnitPtr> enemy;
    bool expected;
    // Runs once both stacks are on the map, for state that a list of units cannot express, such as
    // entrenchment or lack of supply. Cases that leave it null skip it.
    std::function<void(LandForce& own, LandForce& enemy)> adjust = nullptr;
  };
  auto I = [&](int n) { return Units(LandUnitType::I, n); };
  auto enemyI = [&](int n) { return Units(LandUnitType::I, n, NationType::AU); };
  std::vector<Case> cases{
      {"odds 4 in clear terrain", I(4), 607, enemyI(1), true},
      {"odds 3", I(3), 607, enemyI(1), false},
      {"no enemy", I(4), 607, {}, false},
      {"an enemy leader alone at any odds", I(1), 607, {Named(LeaderName::Charles)}, true},
      {"odds 4 against an entrenched enemy", I(4), 607, enemyI(1), false,
       [](LandForce&, LandForce& e) { e.Entrench(607); }},
      {"odds 5 against an entrenched enemy", I(5), 607, enemyI(1), true,
       [](LandForce&, LandForce& e) { e.Entrench(607); }},
      {"odds 4 in a mountain", I(4), 605, enemyI(1), false},
      {"odds 5 in a mountain", I(5), 605, enemyI(1), true},
      {"a city held by enemy combat units", I(9), 505, enemyI(1), false},
      {"partisans", I(9), 607, Units(LandUnitType::P, 1, NationType::AU), false},
      {"more enemy cavalry", I(9), 607, Units(LandUnitType::C, 1, NationType::AU), false},
      {"out of supply at the start of the phase", I(9), 607, enemyI(1), false,
       [](LandForce& o, LandForce&) { o.outOfsupplyAtTheStartOfTheMovementPhase = true; }},
      {"no combat steps of its own", {Named(LeaderName::Ney)}, 607, enemyI(1), false},
  };
  for (const Case& c : cases) {
    // Each case starts on an empty board; stacks left from the case before would still stand on
    // 606 and on the enemy hex and change the odds.
    GD::RemoveAllForcesAndTheirUnits();
    auto own = Place(606, c.own);
    auto enemy = Place(c.hex, c.enemy);
    // Both pointers are followed only here, and each case that has an adjust step also has units
    // on both sides.
    if (c.adjust) c.adjust(*own, *enemy);
    EXPECT_EQ(own->MayOverrun(c.hex), c.expected) << c.name;
  }
}

// Nine to one is ample for an overrun, so each answer below depends on the scenario flag, the list
// of cities and the segment alone.
TEST_F(LandMovementTest, OverrunNeedsAMovementSegmentAndTheScenario) {
  auto own = Place(606, Units(LandUnitType::I, 9));
  Place(607, Units(LandUnitType::I, 1, NationType::AU));
  EXPECT_TRUE(own->MayOverrun(607));
  movement->mayOverrun = false;
  EXPECT_FALSE(own->MayOverrun(607));
  // mayOverrun is still false here. Listing the hex as occupiable is therefore an exception to
  // that flag, not a further condition beside it.
  movement->occupiableCities = {607};
  EXPECT_TRUE(own->MayOverrun(607));
  // The occupiable city is still listed, yet it does not help outside a movement segment.
  SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
  EXPECT_FALSE(own->MayOverrun(607));
  // A group without forces answers false.
  EXPECT_FALSE(LandForceGroup().MayOverrun(607));
}

TEST_F(LandMovementTest, OverrunCostsOnePointBelowOddsSixUnlessTheCityMayBeOccupied) {
  auto five = Place(606, Units(LandUnitType::I, 5));
  Place(607, Units(LandUnitType::I, 1, NationType::AU));
  EXPECT_EQ(five->OverrunCost(607), 1);
  five->AddLandUnits(Units(LandUnitType::I, 1));
  EXPECT_EQ(five->OverrunCost(607), 0);
  // Going back to five units matters: at six the cost is already zero, so the city list would
  // prove nothing. At five the cost was one, and the listing alone brings it to zero.
  five->RemoveLandUnit(five->LandUnits->First());
  movement->occupiableCities = {607};
  EXPECT_EQ(five->OverrunCost(607), 0);
}

TEST_F(LandMovementTest, AllowanceIsTheSmallestOfTheUnitsAndSpendingFollowsTheLeaderRule) {
  LandForce empty;
  // With no units there is no smallest allowance, and the answer is 99999, not zero. Callers must
  // therefore expect an empty force to look almost unlimited, not unable to move.
  EXPECT_EQ(empty.MovementAllowanceRemaining(), 99999);
  EXPECT_EQ(empty.MovementAllowance(), 99999);
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::C, 2)));
  EXPECT_EQ(force->MovementAllowanceRemaining(), 4);
  // With true as the second argument the point is charged to the leader, who stands first, and the
  // unit behind him keeps its count at zero.
  force->ExpandMovementAllowance(1, true);
  EXPECT_EQ(force->LandUnits->First()->movementAllowanceUsed, 1);
  EXPECT_EQ((*force)[1]->movementAllowanceUsed, 0);
  // Ending the move with false writes 99 to the unit, far above the allowance of 4, but leaves the
  // leader's count at 1. Ending it with true, further down, uses up the leader as well.
  force->EndMove(false);
  EXPECT_EQ(force->LandUnits->First()->movementAllowanceUsed, 1);
  EXPECT_EQ((*force)[1]->movementAllowanceUsed, 99);
  EXPECT_TRUE(force->hasMoved);
  EXPECT_TRUE(force->hasForcedMarch);
  force->EndMove(true);
  EXPECT_EQ(force->LandUnits->First()->movementAllowanceUsed, 99);
  // The reset brings back the full 4 even after 99 was written, and it clears both the moved and
  // the forced march flags.
  force->ResetMovementAllowance();
  EXPECT_EQ(force->MovementAllowanceRemaining(), 4);
  EXPECT_FALSE(force->hasMoved);
  EXPECT_FALSE(force->hasForcedMarch);
}

TEST_F(LandMovementTest, ForcedMarchNeedsCombatStepsAndNoEarlierForcedMarchOrSeaMove) {
  auto force = Place(606, Units(LandUnitType::I, 2));
  EXPECT_TRUE(force->MayForcedMarch());
  force->hasMovedBySea = true;
  EXPECT_FALSE(force->MayForcedMarch());
  // hasMovedBySea stays true from here on and landMoveAfterNaval lifts the bar it sets, so each
  // later refusal comes from the flag changed just before it.
  movement->landMoveAfterNaval = true;
  EXPECT_TRUE(force->MayForcedMarch());
  movement->mayForcedMarch = false;
  EXPECT_FALSE(force->MayForcedMarch());
  movement->mayForcedMarch = true;
  force->hasForcedMarch = true;
  EXPECT_FALSE(force->MayForcedMarch());
  EXPECT_FALSE(Place(707, {Named(LeaderName::Ney)})->MayForcedMarch());
}

TEST_F(LandMovementTest, ALeaderCarriesAtMostHisCapacityOfSteps) {
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 11)));
  // Eleven steps are one more than this leader may carry: false refuses them and true accepts
  // them, so the argument waives the capacity. Ten pass without the waiver, which puts the exact
  // limit for this leader at ten.
  EXPECT_FALSE(force->MayLandMove(false));
  EXPECT_TRUE(force->MayLandMove(true));
  // Index 1 is the first unit behind the leader. Removing index 0 would take away the leader, and
  // with him the stack's ability to move.
  force->RemoveLandUnit((*force)[1]);
  EXPECT_TRUE(force->MayLandMove(false));
  // Infantry without a leader cannot move at all.
  EXPECT_FALSE(Place(707, Units(LandUnitType::I, 2))->MayLandMove(true));
}

TEST_F(LandMovementTest, OnlyTheMovingSideMovesInItsMovementOrSetUpSegment) {
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  EXPECT_TRUE(force->MayMove(false));
  SetSegment<MovementSegment>(2570, SideType::AntiFrench);
  EXPECT_FALSE(force->MayMove(false));
  SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
  EXPECT_FALSE(force->MayMove(false));
  SetSegment<SetUpSegment>(50, SideType::ProFrench);
  // The scenario flag is switched off during set-up and the force may still move, so the flag does
  // not bind the set-up segment.
  movement->mayMove = false;
  EXPECT_TRUE(force->MayMove(false));
  // The flag is still false from the step above, and back in a movement segment of the stack's own
  // side it now refuses the move.
  SetSegment<MovementSegment>(1570, SideType::ProFrench);
  EXPECT_FALSE(force->MayMove(false));
  movement->mayMove = true;
  // mayMove is true again, so this refusal is due to the earlier sea move alone.
  force->hasMovedBySea = true;
  EXPECT_FALSE(force->MayMove(false));
}

TEST_F(LandMovementTest, MoveRecordsThePreviousHexAndThePathAndClearsAReachedObjective) {
  auto force = Place(606, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  // 505 and 707 differ from the starting hex 606, so the checks can tell which value was saved
  // into which field.
  force->lastKnownHex = 505;
  force->objectiveHex = 707;
  auto path = std::make_shared<std::vector<int>>(std::vector<int>{606, 707});
  EXPECT_TRUE(force->Move(707, path, false));
  EXPECT_EQ(force->hexNumber(), 707);
  EXPECT_EQ(force->previousHexNumber, 606);
  EXPECT_EQ(force->previousLastKnowHex, 505);
  // This compares pointers: the force keeps the very vector it was given, so changing the path
  // after the move would change the replay as well.
  EXPECT_EQ(force->replayMoveHexPath, path);
  EXPECT_TRUE(force->hasMoved);
  EXPECT_FALSE(force->hasMovedBySea);
  // The objective was the hex just reached, and -1 stands for having none.
  EXPECT_EQ(force->objectiveHex, -1);
  EXPECT_EQ(LandForce::ForcesInHex(707).Count(), 1);
  SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
  // A refused move returns false and leaves the force on 707, even with true as the last argument.
  EXPECT_FALSE(force->Move(808, path, true));
  EXPECT_EQ(force->hexNumber(), 707);
}

TEST_F(LandMovementTest, EndingAMoveSplitsEveryLeaderIntoAForceOfHisOwn) {
  auto force = Place(606, Join({Named(LeaderName::Ney), Named(LeaderName::Lannes)}, Units(LandUnitType::I, 2)));
  force->EndMoveAndDetachAllLeaders();
  LandForceGroup onHex = LandForce::ForcesInHex(606);
  // Two leaders and two units end as three forces. The original one stays first on the hex with
  // both units, and the leaders follow at indices 1 and 2 with a force each.
  ASSERT_EQ(onHex.Count(), 3);
  EXPECT_EQ(force->Count(), 2);
  EXPECT_FALSE(force->HasLeader());
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(onHex[i]->Count(), 1);
    EXPECT_TRUE(onHex[i]->HasLeader());
    // The new forces count as moved and as having made a forced march, although their leaders
    // still have points to spend.
    EXPECT_TRUE(onHex[i]->hasMoved);
    EXPECT_TRUE(onHex[i]->hasForcedMarch);
    // The leaders keep the points they had; the steps left behind have spent everything.
    EXPECT_EQ(onHex[i]->LandUnits->First()->movementAllowanceUsed, 0);
  }
  EXPECT_EQ((*force)[0]->movementAllowanceUsed, 99);
}

TEST_F(LandMovementTest, DetachingOneLeaderLeavesTheOthers) {
  auto force = Place(606, Join({Named(LeaderName::Ney), Named(LeaderName::Lannes)}, Units(LandUnitType::I, 2)));
  // Only the named leader goes. Ney stays with the units, so the hex holds two forces: the old one
  // and the one made for Lannes.
  force->DetachLeader(LeaderName::Lannes);
  EXPECT_TRUE(force->HasLeader(LeaderName::Ney));
  EXPECT_FALSE(force->HasLeader(LeaderName::Lannes));
  EXPECT_EQ(LandForce::ForcesInHex(606).Count(), 2);
}

TEST_F(LandMovementTest, AComputerStackSheltersOnlyWithinTheCityStackingLimit) {
  grid->HexWithNumber(505)->ResetTerrain(TerrainType::Capital);
  grid->HexWithNumber(404)->ResetTerrain(TerrainType::City);
  struct Case {
    int hex;
    int steps;
    bool expected;
  };
  // Each limit is tried exactly and one step above: six for a capital, four for a city. On 606,
  // which was made neither, even a single step gets no shelter.
  for (const Case& c :
       std::vector<Case>{{505, 6, true}, {505, 7, false}, {404, 4, true}, {404, 5, false}, {606, 1, false}}) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(Units(LandUnitType::I, c.steps));
    force->SetHexNumber(c.hex);
    EXPECT_EQ(land_force_ai::AIMightSeekShelterInCity(*force), c.expected) << c.hex << " " << c.steps;
  }
}

TEST_F(LandMovementTest, TurnsToReachCountsTheHexesOfEachMonthFromTheFirstTurn) {
  // Before the side's movement segment of this month.
  auto movementSegment = std::make_shared<MovementSegment>();
  movementSegment->side = SideType::ProFrench;
  sequence->segments = {{1560, std::make_shared<Segment>()}, {1570, movementSegment}};
  // Segment 1560 comes before the side's movement segment 1570, so the move of this month is still
  // to come and counts as the first turn.
  sequence->segmentNumber = 1560;
  auto force = Place(101, Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 2)));
  // The hex the force already stands on takes one turn, not zero.
  EXPECT_EQ(force->TurnsToReach(101), 1);
  // 9 hexes east leave 8 to cover; map area 1 makes 3.8 a month, so the third month gets there.
  EXPECT_EQ(force->TurnsToReach(110), 3);
  // This month's move is now used up, so the same journey ends one month later: 3 + 1 = 4.
  force->hasMoved = true;
  EXPECT_EQ(force->TurnsToReach(110), 4);
  // Once the leader is marked for an expeditionary force, the answer is a flat 100 in place of a
  // count drawn from the distance.
  force->LandUnits->First()->expeditionaryForce = NationType::FR;
  EXPECT_EQ(force->TurnsToReach(110), 100);
}

TEST_F(LandMovementTest, ContainsAUnitWhichCannotMoveIgnoresSupplyUnits) {
  LandForce force;
  // The supply unit is present in both checks, so the answer changes through the last unit added
  // and nothing else.
  force.AddLandUnits(Join(Units(LandUnitType::I, 1), Units(LandUnitType::Supply, 1)));
  EXPECT_FALSE(force.ContainsAUnitWhichCannotMove());
  force.AddLandUnits(Units(LandUnitType::IG, 1));
  EXPECT_TRUE(force.ContainsAUnitWhichCannotMove());
}

}  // namespace
