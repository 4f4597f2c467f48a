// Tests of the land force: defaults and copies, side, counter type, leaders, morale, entrenchment,
// units and attrition read-outs.
#include <gtest/gtest.h>

#include "forces/ForcesFixture.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "support/TestSupport.h"

namespace {

using forces_test::ForcesTest;

// Tests that look only at a force's own state build a bare LandForce, which has the number -1;
// those that depend on the map or on other forces use Place. Named makes a new leader object on
// each call, so a test that needs the same leader twice must keep the pointer.
class LandForceTest : public ForcesTest {
 protected:
  static std::shared_ptr<Leader> Named(LeaderName name) { return std::make_shared<Leader>(name); }
};

TEST_F(LandForceTest, AForceWithoutUnitsHasNoSideNationTypeOrLeader) {
  LandForce force;
  EXPECT_EQ(force.side(), SideType::None);
  EXPECT_EQ(force.nationType(), NationType::Undefined);
  EXPECT_EQ(force.GetForceType(), ForceType::Empty);
  EXPECT_EQ(force.BattleLeader(), nullptr);
  EXPECT_EQ(force.Count(), 0);
  // Indexing an empty force gives null, so callers can ask for the first unit without checking the
  // count.
  EXPECT_EQ(force[0], nullptr);
  EXPECT_EQ(force.number, -1);
  EXPECT_EQ(force.battleNumber, -1);
  EXPECT_EQ(force.objectiveHex, -1);
  // No entrenchment is marked by a hex number taken from the grid, not by -1 as for the battle and
  // the objective.
  EXPECT_EQ(force.entrenchmentHex, grid->outOfMapMinimalHex);
}

TEST_F(LandForceTest, TheSideFollowsTheMainNationOrTheExpeditionaryNation) {
  LandForce force(Units(LandUnitType::I, 2, NationType::AU).front());
  EXPECT_EQ(force.side(), SideType::AntiFrench);
  // The change is made on the unit, with no call on the force, and the side follows: an Austrian
  // step sent out for France counts as ProFrench.
  force.LandUnits->First()->expeditionaryForce = NationType::FR;
  EXPECT_EQ(force.side(), SideType::ProFrench);
}

TEST_F(LandForceTest, TheCounterTypeFollowsTheUnitsTheForceHolds) {
  struct Case {
    std::string name;
    std::vector<LandUnitPtr> units;
    ForceType type;
  };
  // A leader decides the type even with ten steps beside him. Otherwise one nation and one kind of
  // unit give a Single type, and a second nation or a second kind of cavalry gives the plural one.
  // Supply does not count once infantry is present, while a token beside cavalry makes the force
  // Mixed.
  std::vector<Case> cases{
      {"a leader with ten steps", Join({Named(LeaderName::Massena)}, Units(LandUnitType::I, 10)), ForceType::Leader},
      {"one stack of infantry", Units(LandUnitType::I, 2), ForceType::SingleInfantry},
      {"infantry of two nations", Join(Units(LandUnitType::I, 1), Units(LandUnitType::I, 1, NationType::AU)),
       ForceType::Infantry},
      {"infantry and cavalry", Join(Units(LandUnitType::I, 1), Units(LandUnitType::C, 1)), ForceType::Mixed},
      {"two kinds of cavalry", Join(Units(LandUnitType::C, 1), Units(LandUnitType::CC, 1)), ForceType::Cavalry},
      {"one cavalry", Units(LandUnitType::C, 1), ForceType::SingleCavalry},
      {"a supply unit alone", Units(LandUnitType::Supply, 1), ForceType::SingleSupply},
      {"a supply unit with infantry", Join(Units(LandUnitType::Supply, 1), Units(LandUnitType::I, 2)),
       ForceType::SingleInfantry},
      {"production points alone", Units(LandUnitType::Production, 2), ForceType::Token},
      {"cavalry with a token", Join(Units(LandUnitType::C, 1), Units(LandUnitType::ForeignWarSupport, 1)),
       ForceType::Mixed},
  };
  for (const Case& c : cases) {
    LandForce force;
    force.AddLandUnits(c.units);
    EXPECT_EQ(force.GetForceType(), c.type) << c.name;
  }
}

// Augereau stands first among the leaders and is still not chosen, so leadership is compared
// before order; order only settles the tie.
TEST_F(LandForceTest, TheBattleLeaderIsTheFirstBestLeaderOfTheMainColours) {
  auto force = Place(606, Join(Units(LandUnitType::I, 3),
                               {Named(LeaderName::Augereau), Named(LeaderName::Lannes), Named(LeaderName::Davout)}));
  // Lannes and Davout share the best leadership; the first in unit order leads.
  ASSERT_TRUE(force->BattleLeader());
  EXPECT_EQ(force->BattleLeader()->leaderName, LeaderName::Lannes);
  // An Austrian leader of higher leadership in a French stack is passed over.
  auto mixed = Place(605, Join(Units(LandUnitType::I, 3), {Named(LeaderName::Bernadotte), Named(LeaderName::Charles)}));
  ASSERT_TRUE(mixed->BattleLeader());
  // The three French infantry make French the main colours, which leaves Bernadotte as the only
  // candidate.
  EXPECT_EQ(mixed->BattleLeader()->leaderName, LeaderName::Bernadotte);
}

TEST_F(LandForceTest, TheScenarioPrevailingLeaderOfTheBattleWins) {
  auto force = Place(606, Join(Units(LandUnitType::I, 3), {Named(LeaderName::Lannes), Named(LeaderName::Augereau)}));
  auto battle = std::make_shared<LandBattle>();
  battle->number = 4;
  // The force refers to its battle by number alone, so the battle must be registered under 4
  // before the force can be linked to it.
  GD::AddLandBattle(battle);
  force->battleNumber = 4;
  // Augereau now leads although Lannes is the better leader and comes first.
  movement->prevailing = LeaderName::Augereau;
  EXPECT_EQ(force->BattleLeader()->leaderName, LeaderName::Augereau);
  // With -1 the force has no battle, and the usual choice returns although the prevailing leader
  // is still set.
  force->battleNumber = -1;
  EXPECT_EQ(force->BattleLeader()->leaderName, LeaderName::Lannes);
}

TEST_F(LandForceTest, DemoralisationAddsUpToThreeAndResets) {
  LandForce force;
  force.Demoralize(2);
  // 2 + 2 would be 4; the level stops at 3.
  force.Demoralize(2);
  EXPECT_EQ(force.DemoralizedLevel(), 3);
  EXPECT_TRUE(force.IsDemoralized());
  force.UnDemoralize();
  EXPECT_EQ(force.DemoralizedLevel(), 0);
}

TEST_F(LandForceTest, MoraleIsTheMostCommonUnitMoraleLessDemoralisation) {
  // French line infantry has morale 2; militia less. The stack's morale is that of most steps.
  auto force = Place(606, Units(LandUnitType::I, 3));
  // The expected value is read from a unit, so the expectations follow the unit tables. The cast
  // is needed because First returns the general unit type, while Morale is asked of a combat unit.
  int lineMorale = std::dynamic_pointer_cast<CombatLandUnit>(force->LandUnits->First())->Morale();
  EXPECT_EQ(force->Morale(false), lineMorale);
  force->Demoralize(1);
  EXPECT_EQ(force->Morale(false), std::max(0, lineMorale - 1));
  // The level was 1 and is capped at 3, more than the line morale of 2, so the result is held at 0
  // and not shown as negative.
  force->Demoralize(3);
  EXPECT_EQ(force->DisplayedMorale(), 0);
}

TEST_F(LandForceTest, EntrenchmentNeedsThreeStepsThatStayedAndNoMajorCity) {
  struct Case {
    std::string name;
    int steps;
    TerrainType terrain;
    bool entrenched;
  };
  for (const Case& c : std::vector<Case>{{"three steps on clear", 3, TerrainType::Clear, true},
                                         {"two steps", 2, TerrainType::Clear, false},
                                         {"a capital", 3, TerrainType::Capital, false},
                                         {"a major city", 3, TerrainType::MajorCity, false},
                                         {"a minor city", 3, TerrainType::City, true}}) {
    // Every case uses hex 505, and friendly steps on the same hex count together. Without
    // clearing, the force of one case would lend its steps to the next, and "two steps" would find
    // enough to entrench.
    GD::RemoveAllForcesAndTheirUnits();
    grid->HexWithNumber(505)->ResetTerrain(c.terrain);
    auto force = Place(505, Units(LandUnitType::I, c.steps));
    // Steps count only if they began the phase on this hex, so the force must be marked as having
    // stayed.
    force->hexBeforePlayerMove = 505;
    force->BuildEntrenchment();
    EXPECT_EQ(force->IsEntrenched(), c.entrenched) << c.name;
  }
}

// Two steps stayed and two came from 404, so only 2 of the 4 count and 3 are needed. Once the
// second force is marked as having stayed too, all 4 count.
TEST_F(LandForceTest, FriendlyStepsThatStayedCountTowardEntrenchmentButMovedOnesDoNot) {
  auto force = Place(505, Units(LandUnitType::I, 2));
  force->hexBeforePlayerMove = 505;
  auto arrived = Place(505, Units(LandUnitType::I, 2));
  arrived->hexBeforePlayerMove = 404;
  force->BuildEntrenchment();
  EXPECT_FALSE(force->IsEntrenched());
  arrived->hexBeforePlayerMove = 505;
  force->BuildEntrenchment();
  EXPECT_TRUE(force->IsEntrenched());
  // The stored entrenchment hex is still 505 after the move; IsEntrenched turns false because it
  // no longer matches the force's position.
  force->SetHexNumber(506);
  EXPECT_FALSE(force->IsEntrenched());
  // This call clears the stored hex, which the move alone leaves for it to do.
  force->CheckEntrenchment();
  EXPECT_EQ(force->entrenchmentHex, grid->outOfMapMinimalHex);
}

TEST_F(LandForceTest, EntrenchingOffTheMapIsLoggedAndChangesNothing) {
  auto force = Place(505, Units(LandUnitType::I, 3));
  force->SetHexNumber(9999);
  // Both positions are the same and there are three steps, so the other conditions are met and
  // only the missing hex stops the entrenchment.
  force->hexBeforePlayerMove = 9999;
  force->BuildEntrenchment();
  EXPECT_TRUE(test_support::LogContains("Build entranchment error 9999"));
  EXPECT_EQ(force->entrenchmentHex, grid->outOfMapMinimalHex);
}

TEST_F(LandForceTest, AttritionReadOutsSplitStepsAndTheCavalryFraction) {
  LandForce force;
  force.AddLandUnits(Join(Units(LandUnitType::I, 2), Units(LandUnitType::C, 1)));
  // The value carries two facts: the whole part is the steps lost, here 2, and a decimal other
  // than zero says that cavalry suffers as well.
  force.attrition = 2.1;
  EXPECT_EQ(force.attritionLoss(), 2);
  EXPECT_TRUE(force.cavalryAttrition());
  force.attrition = 2.0;
  EXPECT_FALSE(force.cavalryAttrition());
  LandForce infantry;
  infantry.AddLandUnits(Units(LandUnitType::I, 2));
  // The same 2.1 gives no cavalry attrition in a force that has no cavalry.
  infantry.attrition = 2.1;
  EXPECT_FALSE(infantry.cavalryAttrition());
}

TEST_F(LandForceTest, AUniqueUnitIsHeldOnceAndOtherUnitsAsOftenAsAdded) {
  LandForce force;
  auto leader = Named(LeaderName::Ney);
  force.AddLandUnit(leader);
  force.AddLandUnit(leader);
  auto step = Units(LandUnitType::I, 1).front();
  force.AddLandUnit(step);
  force.AddLandUnit(step);
  force.AddLandUnit(nullptr);
  // The leader added twice counts once, the infantry step added twice counts twice, and the null
  // is ignored: 1 + 2 + 0 = 3.
  EXPECT_EQ(force.Count(), 3);
}

TEST_F(LandForceTest, RemainingLeaderCapacityNeverGoesBelowZero) {
  LandForce force;
  force.AddLandUnits(Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 12)));
  EXPECT_EQ(force.LeaderSPCapacity(), 10);
  // Ney can lead 10 steps and 12 are present, so the plain difference of -2 is raised to 0. The
  // smaller force below has 10 - 4 = 6 left.
  EXPECT_EQ(force.RemainingLeaderSPCapacity(), 0);
  LandForce small;
  small.AddLandUnits(Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 4)));
  EXPECT_EQ(small.RemainingLeaderSPCapacity(), 6);
}

TEST_F(LandForceTest, AClonekeepsTheStateButNotTheNumberAttritionOrReplays) {
  auto force = Place(606, Units(LandUnitType::I, 2));
  force->hasMoved = true;
  force->demoralizedLevel = 2;
  force->attrition = 1.1;
  force->entrenchmentHex = 606;
  force->supplyPath[NationType::FR] = {606, 505};
  force->replayMoveHexPath->push_back(606);
  auto clone = force->Clone();
  // The clone has no number of its own and so does not stand in for the original.
  EXPECT_EQ(clone->number, -1);
  EXPECT_EQ(clone->hexNumber(), 606);
  EXPECT_TRUE(clone->hasMoved);
  EXPECT_EQ(clone->demoralizedLevel, 2);
  EXPECT_EQ(clone->entrenchmentHex, 606);
  EXPECT_EQ(clone->attrition, 0);
  EXPECT_TRUE(clone->replays.empty());
  EXPECT_EQ(clone->Count(), 2);
  // The units are copied too: the clone's first unit is another object, so a loss in one force
  // does not touch the other.
  EXPECT_NE(clone->LandUnits->First(), force->LandUnits->First());
  // The move path stays one list; the supply paths are the copy's own.
  EXPECT_EQ(clone->replayMoveHexPath, force->replayMoveHexPath);
  clone->supplyPath[NationType::FR].push_back(404);
  EXPECT_EQ(force->supplyPath[NationType::FR], (std::vector<int>{606, 505}));
}

TEST_F(LandForceTest, ACloneKeepsTheUnitsInTheForcesOrderNotInDisplayOrder) {
  auto force = Place(606, Join(Join(Units(LandUnitType::I, 1), Units(LandUnitType::C, 1)),
                               Join({Named(LeaderName::Ney)}, Units(LandUnitType::I, 1, NationType::AU))));
  // The clone's units are other objects, so order is compared by nation and name and not by
  // pointer.
  auto describe = [](const LandUnitGroup& group) {
    std::vector<std::string> units;
    for (const auto& unit : group) units.push_back(EnumName(unit->nationType()) + " " + unit->DisplayedName());
    return units;
  };
  const auto order = describe(*force->LandUnits);
  // This guards the test itself: if the two orders were equal, the expectations below could not
  // tell which of them the clone had kept.
  ASSERT_NE(order, describe(*force->LandUnits->All())) << "the force's order must differ from display order";
  auto clone = force->Clone();
  EXPECT_EQ(describe(*clone->LandUnits), order);
  EXPECT_NE(clone->LandUnits->First(), force->LandUnits->First());
}

TEST_F(LandForceTest, TheForcesOfASideAreFoundOnAHexAndAroundIt) {
  auto french = Place(606, Units(LandUnitType::I, 1));
  auto austrian = Place(606, Units(LandUnitType::I, 1, NationType::AU));
  auto neighbour = Place(707, Units(LandUnitType::I, 1));
  // This force stands farther off and must not turn up in any of the lists below.
  Place(909, Units(LandUnitType::I, 1));
  // A force without units has no side, so it is missing from the lists although it stands on 606.
  auto empty = Place(606, {});
  EXPECT_EQ(LandForce::ForcesInHex(SideType::ProFrench, 606, false).ToList(), (std::vector<LandForcePtr>{french}));
  // With the last argument true the surrounding hexes are searched and the hex itself is left out,
  // which is why the French force on 606 is missing.
  EXPECT_EQ(LandForce::ForcesInHex(SideType::ProFrench, 606, true).ToList(), (std::vector<LandForcePtr>{neighbour}));
  // The member function starts from the force's own side and hex; false as its first argument asks
  // for the other side.
  EXPECT_EQ(french->ForcesInHex(false, false).ToList(), (std::vector<LandForcePtr>{austrian}));
  // The index follows a move.
  french->SetHexNumber(707);
  // The moved force is listed first although it reached the hex after its neighbour.
  EXPECT_EQ(LandForce::ForcesInHex(SideType::ProFrench, 707, false).ToList(),
            (std::vector<LandForcePtr>{french, neighbour}));
}

// Three things must come together: the force is inside its city, an enemy stands on the same hex,
// and for IsBesieged the siege value is above zero as well. Each is added in turn, so each
// expectation shows what is still lacking.
TEST_F(LandForceTest, AForceInItsCityIsBesiegedWhileEnemyCombatUnitsStandOutside) {
  auto garrison = Place(606, Units(LandUnitType::I, 2));
  EXPECT_FALSE(garrison->InBesiegedPosition());
  garrison->inCity = true;
  EXPECT_FALSE(garrison->InBesiegedPosition());
  Place(606, Units(LandUnitType::I, 1, NationType::AU));
  EXPECT_TRUE(garrison->InBesiegedPosition());
  EXPECT_FALSE(garrison->IsBesieged());
  garrison->siegeValue = 1;
  EXPECT_TRUE(garrison->IsBesieged());
}

TEST_F(LandForceTest, CleanUpTakesAForceLeftWithoutUnitsOutOfPlay) {
  auto force = Place(606, Units(LandUnitType::I, 1));
  force->LandUnits->First()->DestroyWithoutRecordingLoss(true);
  // The unit is already destroyed here; the clean-up deals with the emptied force, which ends as a
  // dummy that can no longer be found by its number.
  force->CleanUp(true);
  EXPECT_EQ(force->Count(), 0);
  EXPECT_TRUE(force->isDummy);
  EXPECT_EQ(GD::GetForce(force->number), nullptr);
}

}  // namespace
