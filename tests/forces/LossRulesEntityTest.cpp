// Tests of the loss rule check on land and naval loss rows.
#include <gtest/gtest.h>

#include "forces/LossesFixture.h"
#include "operations/LossRulesEntity.h"
#include "support/TestNames.h"
#include "units/Leader.h"

namespace forces_test {
namespace {

// Puts a force, a battle or a fleet on the loss channel, marks losses directly on the units and
// then puts one rule row at a time to the check. A test can change the marks between two checks,
// as the row is built anew for each.
class LossRulesEntityTest : public LossesTest {
 protected:
  // A French force of the units on hex 503, put on the loss channel, with the first `marked`
  // units marked.
  std::shared_ptr<LandForce> Losing(const std::vector<LandUnitPtr>& units, int marked) {
    auto force = Place(503, units);
    // Marks go by position, so the order of the units handed in decides which of them are lost.
    // The flag only marks: the units stay in the force, and passing false later takes the mark off
    // again.
    for (int i = 0; i < marked; ++i) (*force)[i]->DestroyWithoutRecordingLoss(true);
    event->SetForces(std::make_shared<LandForceGroup>(force->landForceGroup()));
    return force;
  }

  std::shared_ptr<LandBattle> Battle(int moraleLoss, int stepLoss) {
    auto battle = GuardBattle();
    // The figures go on the attacker's side of the battle, which is the side the tests' French
    // force is judged on.
    battle->attackerMoraleLoss = moraleLoss;
    battle->attackerLoss = stepLoss;
    event->SetLandBattle(battle);
    return battle;
  }

  // The null handler makes the check use what the channel holds. Each use also confirms that the
  // returned answer and the one written to the row agree.
  bool Check(GameEntityRulesType type, int value) {
    GameEntityRulesData row = Row(type, value);
    bool answer = LossRulesEntity::Validate(row, nullptr);
    EXPECT_EQ(answer, row.isValid);
    return answer;
  }

  // A fleet of intact English ships on the loss channel; statuses are (before, now) pairs.
  std::shared_ptr<NavalForce> Fleet(const std::vector<std::pair<NavalUnitDamageStatus, NavalUnitDamageStatus>>& ships,
                                    bool withAdmiral, NationType nation = NationType::EN) {
    auto fleet = std::make_shared<NavalForce>();
    for (auto [before, now] : ships) {
      auto ship = NavalUnit::BuildNavalUnit(nation, NavalUnitType::S);
      // The earlier status lets the rules tell the losses of this step from older ones: None then
      // Sunk is an intact ship sunk now, while Sunk then Sunk was lost before and no longer
      // counts.
      ship->SetDamageStatusBeforeCasualty(before);
      ship->SetDamageStatus(now);
      fleet->AddNavalUnits(std::vector<NavalUnitPtr>{ship});
    }
    if (withAdmiral)
      fleet->AddNavalUnits(std::vector<NavalUnitPtr>{NavalUnit::BuildNavalUnit(nation, NavalUnitType::Admiral)});
    auto group = std::make_shared<NavalForceGroup>();
    group->Add(fleet);
    // A new group takes the place of the one on the channel, so a test may call this repeatedly to
    // judge one fleet after another.
    event->SetNavalForces(group);
    return fleet;
  }
};

constexpr auto None = NavalUnitDamageStatus::None;
constexpr auto Damaged = NavalUnitDamageStatus::Damaged;
constexpr auto Sunk = NavalUnitDamageStatus::Sunk;

// The automatic loss choice asks outside any game screen: the answer is the judgement, and it is
// what the row records, whether or not a game runs.
TEST_F(LossRulesEntityTest, WithoutARunningGameTheRowIsStillJudgedAndAnswersWhatItRecords) {
  Losing(Units(LandUnitType::I, 3), 2);
  // The game is ended only after the force is placed and marked, so that the check alone runs
  // without one.
  GE::GetOrCreate<RuntimeGameEvent>()->QuitCurrentGame();
  GameEntityRulesData met = Row(GameEntityRulesType::LossSteps, 2);
  EXPECT_TRUE(LossRulesEntity::Validate(met, nullptr));
  EXPECT_TRUE(met.isValid);
  GameEntityRulesData missed = Row(GameEntityRulesType::LossSteps, 3);
  EXPECT_FALSE(LossRulesEntity::Validate(missed, nullptr));
  EXPECT_FALSE(missed.isValid);
}

TEST_F(LossRulesEntityTest, TheStepsRowIsExact) {
  Losing(Join(Units(LandUnitType::I, 3), Units(LandUnitType::Leader, 1)), 2);
  // Two of the three infantry are marked and the leader is not. Marking too many is as wrong as
  // marking too few: a row of 1 fails just as a row of 3 does.
  EXPECT_TRUE(Check(GameEntityRulesType::LossSteps, 2));
  EXPECT_FALSE(Check(GameEntityRulesType::LossSteps, 1));
  EXPECT_FALSE(Check(GameEntityRulesType::LossSteps, 3));
}

TEST_F(LossRulesEntityTest, LeadersAndSupplyMarkedAreNoCombatSteps) {
  Losing(Join(Units(LandUnitType::Leader, 1), Units(LandUnitType::Supply, 1)), 2);
  // Two units are marked, yet the row that asks for zero steps is met, as neither of them counts.
  EXPECT_TRUE(Check(GameEntityRulesType::LossSteps, 0));
}

TEST_F(LossRulesEntityTest, TheColourRowNeedsHalfTheStepsInTheLeadersColour) {
  auto force = Losing(Units(LandUnitType::I, 4), 2);
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossColor, 3)) << "no battle";
  auto battle = Battle(0, 3);
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossColor, 3)) << "no leader";
  auto leaderOf = [](NationType nation) {
    return std::dynamic_pointer_cast<Leader>(LandUnit::BuildLandUnit(nation, LandUnitType::Leader));
  };
  // Two French steps of three required: 2 x 2 >= 3.
  battle->attackingLeader = leaderOf(NationType::FR);
  // A failed cast would leave the leader null, and the row would then pass for want of a leader,
  // so the test stops here instead.
  ASSERT_TRUE(battle->attackingLeader);
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossColor, 3));
  (*force)[1]->DestroyWithoutRecordingLoss(false);
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossColor, 3)) << "2 x 1 < 3";
  // The same single step is enough when two are required: 2 x 1 >= 2. The half is thus reached
  // exactly and need not be exceeded.
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossColor, 2));
  // A leader of another colour: no lost step is of his colour.
  battle->attackingLeader = leaderOf(NationType::AU);
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossColor, 1));
}

TEST_F(LossRulesEntityTest, TheMoraleRowCountsStepsOfTheBattlesMoraleIgnoringDemoralisation) {
  // The marks start on the two units of morale 1 and move one at a time to the two of morale 3.
  // Two units stay marked throughout, so only their morale can change the answer: with none or one
  // of morale 3 the row fails, with two it passes.
  movement->morales[LandUnitType::I] = 3;
  movement->morales[LandUnitType::L] = 1;
  auto force = Losing(Join(Units(LandUnitType::L, 2), Units(LandUnitType::I, 2)), 2);
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossMorale, 3)) << "no battle";
  Battle(0, 3);
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossMorale, 3));
  (*force)[0]->DestroyWithoutRecordingLoss(false);
  (*force)[2]->DestroyWithoutRecordingLoss(true);
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossMorale, 3));
  (*force)[1]->DestroyWithoutRecordingLoss(false);
  (*force)[3]->DestroyWithoutRecordingLoss(true);
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossMorale, 3));
}

// One situation for the cavalry row. moraleLoss and stepLoss matter only when battle is set, and
// cavalryMarked only when the force has cavalry to mark.
struct CavalryCase {
  const char* name;
  bool attrition;
  bool battle;
  int moraleLoss;
  int stepLoss;
  bool forceHasCavalry;
  bool cavalryMarked;
  bool valid;
};

class LossRulesCavalry : public LossRulesEntityTest, public ::testing::WithParamInterface<CavalryCase> {};

TEST_P(LossRulesCavalry, ACavalryStepIsDemandedOnlyWhereTheRuleApplies) {
  const CavalryCase& c = GetParam();
  // The segment alone brings the rule into play in attrition: with neither this segment nor a
  // battle, the row passes even though the cavalry is spared.
  if (c.attrition) SetSegment<AttritionSegment>(2505, SideType::ProFrench);
  std::vector<LandUnitPtr> units =
      c.forceHasCavalry ? Join(Units(LandUnitType::C, 1), Units(LandUnitType::I, 2)) : Units(LandUnitType::I, 3);
  // Nothing is marked yet; the loop below takes indices 0 and 1, or 1 and 2 when the cavalry is to
  // be spared, so two steps are lost either way.
  auto force = Losing(units, 0);
  // Two steps lost: the cavalry (first) when asked, else two infantry.
  for (int i = c.cavalryMarked ? 0 : 1; i < (c.cavalryMarked ? 2 : 3); ++i)
    (*force)[i]->DestroyWithoutRecordingLoss(true);
  if (c.battle) Battle(c.moraleLoss, c.stepLoss);
  // In a battle the demand needs both a morale loss and a second step: with the cavalry spared,
  // morale 1 and two steps fail, while morale 1 with one step and morale 0 with three steps pass.
  // In attrition a force without cavalry passes, having none to give.
  EXPECT_EQ(Check(GameEntityRulesType::Cavalry, 2), c.valid) << c.name;
}

// The case names hold spaces and commas, which GoogleTest does not accept in a test name, so they
// go through PlainName first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LossRulesCavalry,
    ::testing::Values(CavalryCase{"attrition, no cavalry", true, false, 0, 0, false, false, true},
                      CavalryCase{"attrition, cavalry kept", true, false, 0, 0, true, false, false},
                      CavalryCase{"attrition, cavalry lost", true, false, 0, 0, true, true, true},
                      CavalryCase{"no battle", false, false, 0, 0, true, false, true},
                      CavalryCase{"battle, morale and two steps", false, true, 1, 2, true, false, false},
                      CavalryCase{"battle, cavalry lost", false, true, 1, 2, true, true, true},
                      CavalryCase{"battle, one step", false, true, 1, 1, true, false, true},
                      CavalryCase{"battle, no morale loss", false, true, 0, 3, true, false, true}),
    [](const auto& info) { return test_support::PlainName(info.param.name); });

TEST_F(LossRulesEntityTest, GuardAndChargeRowsDemandTheirStepInABattleOnly) {
  auto force = Losing(Join(Join(Units(LandUnitType::GI, 1), Units(LandUnitType::C, 1)), Units(LandUnitType::I, 1)), 0);
  (*force)[2]->DestroyWithoutRecordingLoss(true);
  // Only the last unit is marked, so neither demanded step is lost. Both rows pass all the same,
  // because there is no battle yet.
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossGuard, 0));
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossCavalryCharge, 0));
  Battle(0, 1);
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossGuard, 0));
  EXPECT_FALSE(Check(GameEntityRulesType::CombatLossCavalryCharge, 0));
  (*force)[0]->DestroyWithoutRecordingLoss(true);
  (*force)[1]->DestroyWithoutRecordingLoss(true);
  // Each row now finds its own step among the marks: index 0 for the guard, index 1 for the
  // charge.
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossGuard, 0));
  EXPECT_TRUE(Check(GameEntityRulesType::CombatLossCavalryCharge, 0));
}

TEST_F(LossRulesEntityTest, AHandlersForcesReplaceTheChannels) {
  Losing(Units(LandUnitType::I, 2), 2);
  auto other = Place(504, Units(LandUnitType::I, 2));
  (*other)[0]->DestroyWithoutRecordingLoss(true);
  struct Handler : ILossRulesHandler {
    std::shared_ptr<LandForceGroup> land;
    std::shared_ptr<LandForceGroup> landForces() const override { return land; }
    // Returning null leaves the naval side empty, which does not matter to a row about land steps.
    std::shared_ptr<NavalForceGroup> navalForces() const override { return nullptr; }
  } handler;
  handler.land = std::make_shared<LandForceGroup>(other->landForceGroup());
  GameEntityRulesData row = Row(GameEntityRulesType::LossSteps, 1);
  // The same row of one step is judged twice: the handler's force has one unit marked and meets
  // it, the channel's has two and fails.
  EXPECT_TRUE(LossRulesEntity::Validate(row, &handler));
  EXPECT_FALSE(LossRulesEntity::Validate(row, nullptr));
}

TEST_F(LossRulesEntityTest, TheNavalLossRowTakesDamagedShipsSunkAsPartOfTheLoss) {
  struct Case {
    std::vector<std::pair<NavalUnitDamageStatus, NavalUnitDamageStatus>> ships;
    bool valid;
  };
  // The row asks for two ships and is exact. A damaged ship sunk now counts in full, three
  // sinkings are too many, a ship merely damaged is no sinking, and one that was sunk beforehand
  // leaves only one new loss.
  const Case cases[] = {
      {{{None, Sunk}, {None, Sunk}, {None, None}}, true},
      {{{None, Sunk}, {Damaged, Sunk}, {None, None}}, true},
      {{{None, Sunk}, {None, Sunk}, {None, Sunk}}, false},
      {{{None, Sunk}, {None, Damaged}, {None, None}}, false},
      {{{Sunk, Sunk}, {None, Sunk}}, false},
  };
  for (const Case& c : cases) {
    Fleet(c.ships, false);
    EXPECT_EQ(Check(GameEntityRulesType::NavalLoss, 2), c.valid);
  }
}

// Captured ships are no sunk ones: the row counts the ships marked to be taken, and while fewer are
// marked, those still afloat and untouched by this step that could make up the number.
TEST_F(LossRulesEntityTest, TheCaptureRowCountsTheShipsMarkedAndThoseStillFreeToBeTaken) {
  struct Case {
    const char* what;
    std::vector<std::pair<NavalUnitDamageStatus, NavalUnitDamageStatus>> ships;
    int marked;
    int value;
    bool valid;
  };
  // With one ship marked and one free, 1 + 1 reaches the two due. With one ship sunk earlier and
  // one intact, only one can still be taken, so two cannot be reached. Marking more than is due
  // fails at once, whatever is still free.
  const Case cases[] = {
      {"as many marked as due", {{None, None}, {None, None}, {None, None}}, 1, 1, true},
      {"more marked than due", {{None, None}, {None, None}, {None, None}}, 2, 1, false},
      {"none marked, ships free to be taken", {{None, None}, {Damaged, Damaged}}, 0, 2, true},
      {"one marked and one more free", {{None, None}, {None, None}}, 1, 2, true},
      {"the only ships sunk or damaged in this step", {{None, Sunk}, {None, Damaged}}, 0, 1, false},
      {"a ship sunk before is not free", {{Sunk, Sunk}, {None, None}}, 0, 2, false},
  };
  for (const Case& c : cases) {
    auto fleet = Fleet(c.ships, false);
    if (c.marked > 0) {
      SetRows({Row(GameEntityRulesType::NavalCapture, c.marked)}, 0);
      // The marks come from the fleet's own loss computation, run with a capture row in place. The
      // two assertions make sure it really marked that many ships, as the verdict below would
      // otherwise judge a different situation.
      ASSERT_TRUE(fleet->PreComputeLosses(0, 0, c.marked)) << c.what;
      ASSERT_EQ(int(fleet->UnitsToCapture().size()), c.marked) << c.what;
    }
    EXPECT_EQ(Check(GameEntityRulesType::NavalCapture, c.value), c.valid) << c.what;
  }
}

TEST_F(LossRulesEntityTest, TheNavalDamageRowCountsNewDamageAndSpareDamagedShipsSunk) {
  // One loss is due and the row asks for one damage, so an untouched fleet fails and one newly
  // damaged ship is enough.
  event->lossToTake = 1;
  Fleet({{None, Damaged}, {None, None}}, false);
  EXPECT_TRUE(Check(GameEntityRulesType::NavalDamage, 1));
  Fleet({{None, None}, {None, None}}, false);
  EXPECT_FALSE(Check(GameEntityRulesType::NavalDamage, 1));
  // A damaged ship sunk counts as damage when the loss leaves no sinking to spare.
  Fleet({{Damaged, Sunk}}, false);
  EXPECT_TRUE(Check(GameEntityRulesType::NavalDamage, 1));
}

// A fleet's attrition beside land forces' losses: its damage row is judged on the fleet's own
// losses, not on the land steps the channel holds, which would spare damaged ships sunk.
TEST_F(LossRulesEntityTest, AHandlersLossToTakeReplacesTheChannels) {
  event->lossToTake = 3;
  auto fleet = Fleet({{None, Damaged}, {Damaged, Sunk}, {Damaged, Sunk}}, false);
  struct Handler : ILossRulesHandler {
    std::shared_ptr<NavalForceGroup> naval;
    // Negative by default, so the first check below still works with the channel's figure of 3.
    int loss = -1;
    std::shared_ptr<LandForceGroup> landForces() const override { return nullptr; }
    std::shared_ptr<NavalForceGroup> navalForces() const override { return naval; }
    int lossToTake() const override { return loss; }
  } handler;
  handler.naval = std::make_shared<NavalForceGroup>(fleet);
  GameEntityRulesData row = Row(GameEntityRulesType::NavalDamage, 1);
  EXPECT_TRUE(LossRulesEntity::Validate(row, &handler)) << "a negative figure keeps the channel's";
  // The fleet is unchanged and only the loss differs. At 3 the two damaged ships sunk are absorbed
  // by the loss and the one new damage meets the row; at 1 they count as damage themselves and
  // exceed it.
  handler.loss = 1;
  EXPECT_FALSE(LossRulesEntity::Validate(row, &handler)) << "two damaged ships sunk are damage beyond the one due";
  Fleet({{None, Damaged}, {None, None}}, false);
  // The handler holds a group of its own, so it must be pointed at the new fleet, or it would go
  // on judging the old one.
  handler.naval = event->navalForces();
  EXPECT_TRUE(LossRulesEntity::Validate(row, &handler));
}

TEST_F(LossRulesEntityTest, TheNelsonRowBindsOnlyASideWithAnAdmiral) {
  event->lossToTake = 2;
  Fleet({{None, None}, {None, None}}, false);
  // Without an admiral the row passes though no ship is lost; the same untouched fleet with one
  // fails just below.
  EXPECT_TRUE(Check(GameEntityRulesType::NavalLossNelson, 0));
  Fleet({{None, None}, {None, None}}, true);
  EXPECT_FALSE(Check(GameEntityRulesType::NavalLossNelson, 0));
  Fleet({{None, Sunk}, {None, None}}, true);
  EXPECT_TRUE(Check(GameEntityRulesType::NavalLossNelson, 0));
  // Losses and admiral are as in the check before and only the nation differs, so the failure is
  // due to the nation.
  Fleet({{None, Sunk}, {None, None}}, true, NationType::SP);
  EXPECT_FALSE(Check(GameEntityRulesType::NavalLossNelson, 0));
}

TEST_F(LossRulesEntityTest, NavalRowsWithoutAFleetAndUnknownRowsAreValid) {
  // The channel holds an unmarked land force and no fleet. Nothing here could supply the three
  // that each row asks for, so the passes show that the rows do not apply, not that they are met.
  Losing(Units(LandUnitType::I, 1), 0);
  for (auto type : {GameEntityRulesType::NavalLoss, GameEntityRulesType::NavalDamage, GameEntityRulesType::NavalCapture,
                    GameEntityRulesType::NavalLossNelson, GameEntityRulesType::CityStacking})
    EXPECT_TRUE(Check(type, 3)) << EnumName(type);
}

}  // namespace
}  // namespace forces_test
