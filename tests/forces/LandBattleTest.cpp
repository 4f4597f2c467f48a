// Tests of the land battle's committed forces, odds, morale, end tests, vacated hexes, look-ups,
// calling off, and of the move requests forwarded to the move controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "map/HexCell.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;
using forces_test::OneBattleTest;
using LT = LandUnitType;

// Exercises one land battle directly, without playing its rounds: the French attacker stands on
// 505 and the Austrian defender on 506. Forces belong to a battle through the battle number they
// carry, and most answers, such as who fights, the odds, the morale and whether the rounds end,
// are worked out from those forces and the battle's flags when asked. The tests therefore change a
// flag or a force and ask again. Further battles are added to the game's table where look-ups span
// several, and the last test covers the static move requests.
class LandBattleTest : public OneBattleTest {
 protected:
  void SetUp() override {
    OneBattleTest::SetUp();
    SetUpBattle(3);
  }
};

TEST_F(LandBattleTest, CommittedForcesAreTheForcesInPlayWithTheBattlesNumber) {
  auto joiner = Place(504, Units(LT::I, 1));
  auto stranger = Place(605, Units(LT::I, 1));
  // Committing with false adds the joiner to the battle without making it the main force, which
  // stays the attacker.
  Commit(joiner, *battle, false);
  EXPECT_EQ(battle->defenderSide(), SideType::AntiFrench);
  EXPECT_EQ(battle->AllCommittedForces().ToList(), (std::vector<LandForcePtr>{attacker, defender, joiner}));
  EXPECT_EQ(battle->AllCommittedForces(SideType::ProFrench).ToList(), (std::vector<LandForcePtr>{attacker, joiner}));
  EXPECT_EQ(battle->CommittedForces(SideType::AntiFrench).ToList(), (std::vector<LandForcePtr>{defender}));
  EXPECT_EQ(battle->MainForce(SideType::ProFrench), attacker);
  EXPECT_FALSE(battle->IsForceCommitted(*stranger));
  // No leader stands with the Austrians, and the answer is null, so callers have to check it.
  EXPECT_EQ(battle->Leader(SideType::AntiFrench), nullptr);
}

TEST_F(LandBattleTest, ABesiegedGarrisonSalliesAloneOrWithTheFieldForces) {
  MakeCity(506);
  // The French are shut in on 506 and the Austrians outside its walls attack from 506 too.
  battle->attackerSide = SideType::AntiFrench;
  // Both forces of the fixture are released first, so that only the garrison and the besiegers are
  // in this battle.
  attacker->CleanUpBattleData();
  defender->CleanUpBattleData();
  auto garrison = Place(506, Units(LT::I, 2));
  garrison->inCity = true;
  auto besiegers = Place(506, Units(LT::I, 3, NationType::AU));
  Commit(garrison, *battle);
  Commit(besiegers, *battle);
  // Turning the attacking side round makes the shut-in garrison the attacker: this is the sally.
  // It counts as besieged because it is inside the city while enemies stand on the same hex.
  battle->attackerSide = SideType::ProFrench;
  ASSERT_TRUE(garrison->InBesiegedPosition());
  EXPECT_EQ(battle->AttackingForces().ToList(), std::vector<LandForcePtr>{garrison}) << "sallying alone";
  auto field = Place(507, Units(LT::I, 1));
  Commit(field, *battle, false);
  // A French force on another hex joins in, and the garrison still attacks beside it.
  EXPECT_EQ(battle->AttackingForces().ToList(), (std::vector<LandForcePtr>{garrison, field}));
  EXPECT_EQ(battle->AttackingForces(true).ToList(), (std::vector<LandForcePtr>{garrison, field}));
}

// Whether a round is an assault follows from where the defenders stand at that moment, so it can
// change during a battle as forces come and go.
TEST_F(LandBattleTest, DefendersInsideTheWallsMakeTheRoundAnAssault) {
  EXPECT_FALSE(battle->IsAssault());
  MakeCity(506);
  defender->inCity = true;
  EXPECT_TRUE(battle->IsAssault());
  EXPECT_EQ(battle->DefendingForces().ToList(), std::vector<LandForcePtr>{defender});
  // A defender outside the walls of the defended hex fights instead of the garrison.
  auto outside = Place(506, Units(LT::I, 1, NationType::AU));
  Commit(outside, *battle);
  EXPECT_FALSE(battle->IsAssault());
  EXPECT_EQ(battle->DefendingForces().ToList(), std::vector<LandForcePtr>{outside});
  // With true the garrison behind the fighting force is listed as well.
  EXPECT_EQ(battle->DefendingForces(true).ToList(), (std::vector<LandForcePtr>{defender, outside}));
}

TEST_F(LandBattleTest, TheRatioCountsGarrisonsTwiceAndUnsuppliedAttackersHalfRoundedUp) {
  struct Case {
    std::string name;
    int supplied;
    int unsupplied;
    bool inCity;
    double ratio;
  };
  // The ratio is the larger strength over the smaller, so it does not tell which side is stronger.
  // Three unsupplied steps halve to 1.5 and count 2, giving 5 / 2 = 2.5. Two defenders inside
  // count 4 against 3, giving 4 / 3. One unsupplied step counts 1 against 2, giving 2.
  std::vector<Case> cases = {
      {"3 supplied against 2", 3, 0, false, 1.5},
      {"3 supplied and 3 unsupplied count 5", 3, 3, false, 2.5},
      {"2 steps inside count 4", 3, 0, true, 4.0 / 3.0},
      {"1 unsupplied counts 1", 0, 1, false, 2.0},
  };
  for (const auto& c : cases) {
    Fresh();
    attacker->RemoveAllLandUnits();
    attacker->ResetSupply();
    attacker->AddLandUnits(Units(LT::I, c.supplied));
    // Supply is drawn while the force holds only its French units, so the Prussians added next
    // stay unsupplied. With no supplied steps the call is skipped, and French units serve as the
    // unsupplied ones.
    if (c.supplied > 0) Supply(attacker);
    // Steps of a nation the force draws no supply for.
    attacker->AddLandUnits(Units(LT::I, c.unsupplied, c.supplied > 0 ? NationType::PR : NationType::FR));
    defender->inCity = c.inCity;
    EXPECT_DOUBLE_EQ(battle->RawRatio(), c.ratio) << c.name;
  }
}

TEST_F(LandBattleTest, BattleMoraleFollowsTheGuardTheAssaultAndTheMainForce) {
  // Infantry of either side gets this morale, since the scenario's table goes by unit kind and not
  // by nation.
  battleScenario->morales[LT::I] = 2;
  EXPECT_EQ(battle->Morale(SideType::ProFrench, false), 2);
  attacker->Demoralize(1);
  EXPECT_EQ(battle->Morale(SideType::ProFrench, false), 1);
  // With true the demoralization is left out: 2 again instead of 2 - 1.
  EXPECT_EQ(battle->Morale(SideType::ProFrench, true), 2);
  battle->frenchImperialGuard = true;
  // The Guard adds 1: 2 - 1 + 1 = 2.
  EXPECT_EQ(battle->Morale(SideType::ProFrench, false), 2);
  attacker->Demoralize(3);
  EXPECT_EQ(battle->Morale(SideType::ProFrench, false), 0);
  // The same force reads 3 without its demoralization, 2 for the infantry and 1 for the Guard,
  // though its present morale is down to 0.
  EXPECT_EQ(battle->Morale(SideType::ProFrench, true), 3);
  // Starting the defender from 0 makes the city bonus the whole of the 1 expected below.
  battleScenario->morales[LT::I] = 0;
  EXPECT_EQ(battle->Morale(SideType::AntiFrench, false), 0);
  MakeCity(506);
  defender->inCity = true;
  EXPECT_EQ(battle->Morale(SideType::AntiFrench, false), 1) << "the city bonus of an assault";
}

// The flags are switched one at a time, and each is put back before the next, so that a single
// cause explains each answer.
TEST_F(LandBattleTest, TheRoundsEndWhenASideIsGoneOrNothingHappened) {
  battle->combatOccuredThisRound = true;
  EXPECT_TRUE(battle->RequireADieRoll());
  EXPECT_FALSE(battle->IsLastRound());
  EXPECT_FALSE(battle->ASideHasBeenEliminated());

  battle->combatOccuredThisRound = false;
  EXPECT_TRUE(battle->IsLastRound()) << "neither combat nor counter-attack";
  // The counter-attack stays set from here on, so each later end of the battle comes from a
  // withdrawal or a missing side and not from an idle round.
  battle->counterAttack = true;
  EXPECT_FALSE(battle->IsLastRound());

  attacker->hasWithdrawn = true;
  EXPECT_TRUE(battle->IsLastRound()) << "the attacker has withdrawn";
  attacker->hasWithdrawn = false;
  defender->hasWithdrawn = true;
  EXPECT_TRUE(battle->IsLastRound());
  // Being inside the city outweighs the withdrawal mark, because the garrison still holds the hex.
  defender->inCity = true;
  EXPECT_FALSE(battle->IsLastRound()) << "a withdrawn defender inside the walls stays";
  defender->inCity = false;
  defender->hasWithdrawn = false;

  // The units are marked destroyed but stay in the force, which is why the side counts as
  // eliminated while its steps still call for a roll.
  for (const auto& unit : defender->GetLandUnits()) unit->DestroyWithoutRecordingLoss(true);
  EXPECT_TRUE(battle->ASideHasBeenEliminated());
  EXPECT_TRUE(battle->RequireADieRoll()) << "destroyed steps still count for the roll";
  defender->RemoveAllLandUnits();
  // A leader has no steps, so a force of Charles alone needs no die roll.
  defender->AddLandUnit(NamedLeader(LeaderName::Charles));
  EXPECT_FALSE(battle->RequireADieRoll());
  // Cleaning up takes the defender out of the battle, although the force itself remains in play.
  defender->CleanUpBattleData();
  EXPECT_TRUE(battle->IsLastRound()) << "no defender left";
}

TEST_F(LandBattleTest, VacatedHexesAreKeptPerSideAndJoinedOverAllBattlesWithoutRepeats) {
  auto second = AddBattle(2, 808, 809, SideType::AntiFrench);
  battle->AddVacatedHex(504, SideType::ProFrench);
  battle->AddVacatedHex(504, SideType::ProFrench);
  battle->AddVacatedHex(404, SideType::ProFrench);
  battle->AddVacatedHex(607, SideType::AntiFrench);
  second->AddVacatedHex(303, SideType::ProFrench);
  second->AddVacatedHex(404, SideType::ProFrench);
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::ProFrench), (std::vector<int>{504, 404}));
  // Battles are read in table order and a hex already listed is skipped: 504 and 404 from the
  // first, then only 303 from the second, whose 404 is a repeat.
  EXPECT_EQ(LandBattle::VacatedHexesBySideInAllBattles(SideType::ProFrench), (std::vector<int>{504, 404, 303}));
  EXPECT_EQ(LandBattle::VacatedHexesBySideInAllBattles(SideType::AntiFrench), std::vector<int>{607});
  battle->RemoveVacatedHex(504, SideType::ProFrench);
  // Removing a hex that was not recorded, or asking for a side with no list, changes nothing.
  battle->RemoveVacatedHex(999, SideType::AntiFrench);
  battle->RemoveVacatedHex(999, SideType::Neutral);
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::ProFrench), std::vector<int>{404});
  EXPECT_TRUE(battle->VacatedHexesBySide(SideType::Neutral).empty());
}

TEST_F(LandBattleTest, BattlesAreFoundByTheirDefenceAndAttackHexesInTableOrder) {
  // The hex attacked from comes before the hex defended: the second battle goes from 506 to 606
  // and the third from 707 to 506.
  auto second = AddBattle(2, 506, 606, SideType::AntiFrench);
  auto third = AddBattle(3, 707, 506, SideType::AntiFrench);
  // Two battles are fought over 506, the first and the third, and the earlier one in the table is
  // returned.
  EXPECT_EQ(LandBattle::GetBattleAtHex(506), battle);
  EXPECT_EQ(LandBattle::GetBattleAtHex(606), second);
  EXPECT_EQ(LandBattle::GetBattleStartedFromHex(506), second);
  EXPECT_EQ(LandBattle::GetBattleStartedFromHex(707), third);
  // The first battle starts from 505, but nothing is defended there; the two look-ups do not stand
  // in for each other.
  EXPECT_EQ(LandBattle::GetBattleAtHex(505), nullptr);
  EXPECT_EQ(LandBattle::GetBattleStartedFromHex(101), nullptr);
}

TEST_F(LandBattleTest, CancelReleasesEveryCommittedForceAndLeavesTheTable) {
  auto bystander = Place(909, Units(LT::I, 1));
  // Carries the number of another battle and must keep it, as Cancel may release only the forces
  // with its own number.
  bystander->battleNumber = 2;
  attacker->hasAttemptedToJoinBattle = true;
  battle->cavalryCharge = {SideType::ProFrench};
  battle->AddVacatedHex(504, SideType::ProFrench);
  battle->Cancel();
  EXPECT_EQ(attacker->battleNumber, -1);
  EXPECT_FALSE(attacker->firstIntoBattle);
  EXPECT_FALSE(attacker->hasAttemptedToJoinBattle);
  EXPECT_EQ(defender->battleNumber, -1);
  EXPECT_EQ(bystander->battleNumber, 2);
  EXPECT_EQ(GD::GetLandBattle(1), nullptr);
  // The battle is out of the table, but the test still holds the object. Its hex, side and lists
  // are reset, so a pointer kept elsewhere does not show the old battle.
  EXPECT_EQ(battle->defenseHexNumber, LandBattle::kOutOfMapHex);
  EXPECT_EQ(battle->attackerSide, SideType::None);
  EXPECT_TRUE(battle->cavalryCharge.empty());
  EXPECT_TRUE(battle->VacatedHexesBySide(SideType::ProFrench).empty());
}

TEST_F(LandBattleTest, MoveRequestsGoToTheInstalledControllerOrAreLoggedAndDropped) {
  // The game installs the land move controller; this case starts with none.
  MoveManager::Install(nullptr);
  MoveManager::AdvanceAfterCombat(attacker, 506);
  MoveManager::RetreatAllForcesFromHex(506, defender, true);
  EXPECT_TRUE(test_support::LogContains("advance of force " + std::to_string(attacker->number) + " into hex 506"));
  EXPECT_TRUE(test_support::LogContains("retreat from hex 506"));
  // With no controller the requests leave only log lines, and the attacker has not moved.
  EXPECT_EQ(attacker->hexNumber(), 505);

  auto recorder = std::make_shared<forces_test::RecordingMoveController>();
  MoveManager::Install(recorder);
  MoveManager::AdvanceAfterCombat(attacker, 506);
  MoveManager::RetreatAllForcesFromHex(506, defender, true);
  MoveManager::RetreatAllForcesFromHex(505, nullptr, false);
  // The flag of the retreat arrives as "sea", and a retreat with no force given is recorded as -1,
  // so the null reaches the controller instead of being dropped on the way.
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"advance " + std::to_string(attacker->number) + " 506",
                                      "retreat 506 " + std::to_string(defender->number) + " sea", "retreat 505 -1"}));
}

}  // namespace
