// Tests of a land force in battle: attacks, joining, pincer attacks, counter-attacks, charges, the
// Guard, advance after combat and the withdrawal questions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forces/BattleFixture.h"
#include "map/HexCell.h"
#include "map/HexConnection.h"
#include "map/HexGrid.h"
#include "support/TestSupport.h"

namespace {

using forces_test::BattleTest;
using forces_test::OneBattleTest;
using LT = LandUnitType;

// Adds nothing to the fixture; it gives the tests that place their own forces a suite name of
// their own.
class LandForceBattleTest : public BattleTest {};

// Attack.

class AttackTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The French stand on 505; the Austrians on 506 (east) and 507 (two hexes east).
    attacker = Place(505, Units(LT::I, 2));
    Place(506, Units(LT::I, 2, NationType::AU));
    Place(507, Units(LT::I, 2, NationType::AU));
  }
  // The case lambdas below capture this, so they act on whichever force this member holds when
  // they run, not on the one it held when the list was built.
  std::shared_ptr<LandForce> attacker;
};

TEST_F(AttackTest, MayAttackHexFollowsTheAttackRules) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int target;
    bool expected;
  };
  std::vector<Case> cases = {
      {"an enemy next door", [] {}, 506, true},
      {"an empty neighbour", [] {}, 504, false},
      {"a hex already under attack", [this] { AddBattle(1, 606, 506, SideType::ProFrench); }, 506, false},
      {"another hex than the battle the force attacks from", [this] { AddBattle(1, 505, 405, SideType::ProFrench); },
       506, false},
      {"a neutral unit in the force",
       [this] {
         // The nation's side is changed before its unit joins the French force. A single neutral
         // unit is enough to bar the whole force from attacking.
         GD::GetNation(NationType::Ba)->side = SideType::Neutral;
         attacker->AddLandUnit(LandUnit::BuildLandUnit(NationType::Ba, LT::I));
       },
       506, false},
      {"the scenario forbids it", [this] { battleScenario->forbiddenAttacks = {506}; }, 506, false},
      {"an all-sea hex side", [this] { grid->AddHexConnection(505, 506, HexSideType::AllSea); }, 506, false},
      {"a landing hex beyond the neighbours", [this] { battleScenario->landingHexes = {507}; }, 507, true},
      {"only a leader on the hex", [this] { Place(504, {NamedLeader(LeaderName::Charles)}); }, 504, false},
      {"a destroyed combat unit still counts",
       [this] {
         // The unit is destroyed before it is placed, so the hex holds no living enemy combat
         // unit. It still makes the hex a target, unlike the lone leader in the row above.
         auto unit = LandUnit::BuildLandUnit(NationType::AU, LT::I);
         unit->DestroyWithoutRecordingLoss(true);
         Place(504, {unit});
       },
       504, true},
      {"a friend on the hex", [this] { Place(504, Units(LT::I, 2)); }, 504, false},
  };
  for (const auto& c : cases) {
    // Arrangements change the map, the scenario and the forces, so each case starts from a fresh
    // position. Without this the all-sea side or the forbidden hex would carry over into later
    // rows.
    Fresh();
    c.arrange();
    EXPECT_EQ(attacker->MayAttackHex(c.target), c.expected) << c.name;
  }
}

// Both enemies lie beyond the neighbours of 505. Naming 908 as a landing hex opens 908 and nothing
// else: 507 stays closed although it is nearer.
TEST_F(LandForceBattleTest, AnEnemyBeyondTheNeighboursMayBeAttackedOnlyFromTheLandingHexes) {
  auto force = Place(505, Units(LT::I, 2));
  Place(507, Units(LT::I, 2, NationType::AU));
  Place(908, Units(LT::I, 2, NationType::AU));
  EXPECT_FALSE(force->MayAttackHex(507));
  EXPECT_FALSE(force->MayAttackHex(908));
  // Landing hexes elsewhere do not open the rest of the map either.
  battleScenario->landingHexes = {908};
  EXPECT_FALSE(force->MayAttackHex(507));
  EXPECT_TRUE(force->MayAttackHex(908));
}

TEST_F(LandForceBattleTest, AttackableHexesListTheLandingHexesThenTheAttackableNeighboursInDeclareCombat) {
  auto force = Place(505, Units(LT::I, 2));
  Place(506, Units(LT::I, 2, NationType::AU));
  Place(504, Units(LT::I, 1, NationType::AU));
  battleScenario->landingHexes = {909};
  // The enemies are already in place here, so the empty list comes from the step alone. The same
  // force finds its targets once the declare-combat step begins.
  EXPECT_TRUE(force->AttackableHexes().empty()) << "a human side's movement";
  EXPECT_FALSE(force->MayAttack());

  SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
  // Landing hex 909 comes first, and it is listed although the test puts no enemy there. The
  // neighbours are then added in the grid's own order, so the test does not assume that 504
  // precedes 506.
  std::vector<int> expected = {909};
  for (int hex : grid->AdjacentHexes(505).GetHexNumbers())
    if (hex == 504 || hex == 506) expected.push_back(hex);
  EXPECT_EQ(force->AttackableHexes(), expected);
  EXPECT_TRUE(force->MayAttack());

  // Targets remain on the map, but a force that is committed to a battle may not open another.
  auto battle = AddBattle(1, 505, 506, SideType::ProFrench);
  Commit(force, *battle);
  EXPECT_FALSE(force->MayAttack()) << "already committed";
}

TEST_F(LandForceBattleTest, TheComputerSideFindsItsAttacksWhileMoving) {
  auto force = Place(505, Units(LT::I, 2));
  Place(506, Units(LT::I, 2, NationType::AU));
  // No declare-combat step is set. Making the French the computer's side is enough to fill the
  // list that stays empty for a human side in the test above.
  battleScenario->aiSide = SideType::ProFrench;
  EXPECT_EQ(force->AttackableHexes(), std::vector<int>{506});
}

TEST_F(LandForceBattleTest, ABesiegedForceMayAttackOnlyItsOwnHexUntilItIsUnderAttack) {
  SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
  MakeCity(505);
  auto garrison = Place(505, Units(LT::I, 2));
  garrison->inCity = true;
  // Three Austrians on the garrison's own hex make the siege. The Austrians on 506 are there to
  // show that a besieged force does not get its neighbours as targets.
  Place(505, Units(LT::I, 3, NationType::AU));
  Place(506, Units(LT::I, 2, NationType::AU));
  // Without a real siege the check below would be testing the ordinary attack rules.
  ASSERT_TRUE(garrison->InBesiegedPosition());
  EXPECT_EQ(garrison->AttackableHexes(), std::vector<int>{505});
  // The besiegers now attack 505 themselves. The garrison's one target is a hex already under
  // attack, so nothing is left in the list.
  AddBattle(1, 505, 505, SideType::AntiFrench);
  EXPECT_TRUE(garrison->AttackableHexes().empty());
}

TEST_F(LandForceBattleTest, StartBattleCommitsTheForceAsOneThatOpenedIt) {
  auto force = Place(505, Units(LT::I, 2));
  auto battle = AddBattle(7, 505, 506, SideType::ProFrench);
  // StartBattle sets firstIntoBattle, while JoinBattle and PincerAttack leave it false. The flag
  // matters later: a battle whose defender has lost it is treated as having lost a side.
  force->StartBattle(*battle);
  EXPECT_TRUE(force->firstIntoBattle);
  EXPECT_EQ(force->battleNumber, 7);
  EXPECT_EQ(force->CommittedBattle(), battle);
}

// Joining a battle.

TEST_F(LandForceBattleTest, TheRollToJoinFallsWithTheBestLeadershipButNeverBelowOne) {
  // The minimum is 5 less the leadership, held at 1 or more. Leadership 2 gives 5 - 2 = 3;
  // leadership 5 would give 0 and 6 would give -1, and both are raised to 1.
  struct Case {
    int leadership;
    int minimum;
  };
  auto force = Place(505, Units(LT::I, 2));
  EXPECT_EQ(force->JoinBattleModifier(), 0);
  EXPECT_EQ(force->MinimumRollToJoinBattle(), 5);
  force->AddLandUnit(NamedLeader(LeaderName::Lannes));
  for (const Case& c : std::vector<Case>{{1, 4}, {2, 3}, {4, 1}, {5, 1}, {6, 1}}) {
    // The same leader stays in the force while his rating changes, so the modifiers must be worked
    // out anew on each call.
    battleScenario->leaderships[LeaderName::Lannes] = c.leadership;
    EXPECT_EQ(force->JoinBattleModifier(), c.leadership);
    EXPECT_EQ(force->MinimumRollToJoinBattle(), c.minimum) << c.leadership;
    EXPECT_EQ(force->PincerAttackModifier(), c.leadership);
  }
}

TEST_F(LandForceBattleTest, JoinAndPincerRollsSucceedFromTheirMinimumAndRefuseImpossibleDice) {
  auto force = Place(505, Join(Units(LT::I, 2), {NamedLeader(LeaderName::Lannes)}));
  // Leadership 2 makes 5 - 2 = 3 the lowest roll that joins. The pincer roll with a modifier of 2
  // has the same border: 3 succeeds and 2 fails.
  battleScenario->leaderships[LeaderName::Lannes] = 2;
  EXPECT_FALSE(force->JoinBattleRollSucceeds(2));
  EXPECT_TRUE(force->JoinBattleRollSucceeds(3));
  EXPECT_TRUE(force->PincerAttackRollSucceeds(3, 2));
  EXPECT_FALSE(force->PincerAttackRollSucceeds(2, 2));
  // A 7 lies above the minimum and would pass a plain comparison, so the range of the die must be
  // checked separately. Values outside 1 to 6 fail and are logged.
  for (int die : {0, 7, -1}) {
    EXPECT_FALSE(force->JoinBattleRollSucceeds(die)) << die;
    EXPECT_FALSE(force->PincerAttackRollSucceeds(die, 4)) << die;
  }
  EXPECT_TRUE(test_support::LogContains("die roll 7"));
  EXPECT_TRUE(test_support::LogContains("die roll 0"));
}

class JoinBattleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SetSegment<JoinBattleSegment>(1740, SideType::ProFrench);
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    // Combat has to have taken place this round. If not, the battle counts as being in its last
    // round and nobody may join, which one of the cases below shows by clearing the flag.
    battle->combatOccuredThisRound = true;
    attacker = Place(505, Units(LT::I, 2));
    defender = Place(506, Units(LT::I, 2, NationType::AU));
    // Both sides are committed because a battle with one side missing cannot be joined.
    Commit(attacker, *battle);
    Commit(defender, *battle);
    // The joiner is next to the attacker on 505 but not to the defender on 506. It may therefore
    // join, but has to move when it does.
    joiner = Place(504, Units(LT::I, 2));
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
  std::shared_ptr<LandForce> joiner;
};

TEST_F(JoinBattleTest, MayJoinBattleFollowsTheJoinRules) {
  // The withdrawn flag works in opposite directions in the two steps. In the join step a withdrawn
  // force is barred, while in the voluntary withdrawal step only a withdrawn one may join.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool expected;
  };
  std::vector<Case> cases = {
      {"a free force next to a force of the battle", [] {}, true},
      {"in the movement step", [this] { SetSegment<MovementSegment>(1570, SideType::ProFrench); }, false},
      {"withdrawn, in the join step", [this] { joiner->hasWithdrawn = true; }, false},
      {"withdrawn, in the voluntary withdrawal step",
       [this] {
         joiner->hasWithdrawn = true;
         SetSegment<VoluntaryWithdrawalSegment>(1710, SideType::ProFrench);
       },
       true},
      {"not withdrawn, in the voluntary withdrawal step",
       [this] { SetSegment<VoluntaryWithdrawalSegment>(1710, SideType::ProFrench); }, false},
      {"already tried to join", [this] { joiner->hasAttemptedToJoinBattle = true; }, false},
      {"made a successful pincer attack", [this] { joiner->hasAttemptedAPincerAttackWithSucess = true; }, false},
      {"demoralised", [this] { joiner->Demoralize(1); }, false},
      {"the scenario forbids it", [this] { battleScenario->mayJoin = false; }, false},
      {"holding a supply unit", [this] { joiner->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LT::Supply)); },
       false},
      {"already committed to it", [this] { Commit(joiner, *battle, false); }, false},
      {"committed to another battle still fought",
       [this] {
         // The other battle has forces of both sides, so it is still being fought and holds the
         // joiner. The next case leaves out the Austrian force, and the joiner is free although it
         // is still committed there.
         auto other = AddBattle(2, 504, 404, SideType::ProFrench);
         Commit(joiner, *other);
         Commit(Place(404, Units(LT::I, 1, NationType::AU)), *other);
       },
       false},
      {"committed to another battle that lost a side",
       [this] {
         auto other = AddBattle(2, 504, 404, SideType::ProFrench);
         Commit(joiner, *other);
       },
       true},
      {"inside a city elsewhere", [this] { joiner->inCity = true; }, false},
      {"inside a city elsewhere under siege",
       [this] {
         // Being in a city away from the battle normally bars the force. The siege value lifts
         // that bar, which the row above confirms by leaving it out.
         joiner->inCity = true;
         joiner->siegeValue = 1;
       },
       true},
      {"the battle lost a side", [this] { defender->firstIntoBattle = false; }, false},
      {"the battle is in its last round", [this] { battle->combatOccuredThisRound = false; }, false},
      {"nowhere near the battle", [this] { joiner->SetHexNumber(502); }, false},
      {"in read-only mode", [this] { MakeReadOnly(); }, false},
  };
  for (const auto& c : cases) {
    Fresh();
    c.arrange();
    EXPECT_EQ(joiner->MayJoinBattle(*battle), c.expected) << c.name;
    // The general question must agree with the one about battle 1, also in the two cases that open
    // a second battle.
    EXPECT_EQ(joiner->MayJoinABattle(), c.expected) << c.name;
  }
}

TEST_F(JoinBattleTest, AForceNextToTheEnemyNeedNotMoveAndJoinsWithoutOptions) {
  // Hex 507 touches the defender on 506, so this force can fight from where it stands. Its empty
  // option list means that no move is needed, not that joining is impossible.
  auto beside = Place(507, Units(LT::I, 2));
  EXPECT_FALSE(beside->NeedToMoveAfterJoiningBattle(1));
  EXPECT_TRUE(beside->MovementOptionsAfterJoiningBattle(1).empty());
  EXPECT_TRUE(beside->MayJoinBattle(*battle));
  EXPECT_TRUE(joiner->NeedToMoveAfterJoiningBattle(1));
  // No battle 2 exists here, so there is no enemy that the joiner could be standing next to, and
  // the answer is that it must move.
  EXPECT_TRUE(joiner->NeedToMoveAfterJoiningBattle(2)) << "no enemy of that battle";
}

TEST_F(JoinBattleTest, TheMoveOptionsAreTheEnterableHexesNextToTheBattle) {
  // Each expected row starts with the hex and ends with the move status. A force inside a city
  // gets its own hex back as the origin instead of a neighbour, and a hex its side vacated is
  // closed even when the vacating is recorded in a different battle.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::vector<std::string> expected;
  };
  // The attacker's hex 505 is the only neighbour of 504 next to the defender on 506.
  std::vector<Case> cases = {
      {"the attacker's hex", [] {}, {"505 1 MoveOK"}},
      {"inside a city", [this] { joiner->inCity = true; }, {"504 0 MoveOrigin"}},
      {"a friend of no battle stands there",
       [this] {
         // The attacker stays on 505 but no longer belongs to a battle. The new force on 405 is
         // committed in its place, so the French side is still present and the block on 505 is the
         // one reason for the empty list.
         attacker->CleanUpBattleData();
         Commit(Place(405, Units(LT::I, 1)), *battle);
       },
       {}},
      {"a friend of another battle stands there",
       [this] {
         auto other = AddBattle(2, 505, 605, SideType::ProFrench);
         // Only the attacker's battle number changes. It still stands on 505, now as part of
         // battle 2, and the force on 405 keeps battle 1 going.
         attacker->battleNumber = 2;
         Commit(Place(405, Units(LT::I, 1)), *battle);
       },
       {}},
      {"the side vacated it",
       [this] { AddBattle(3, 301, 302, SideType::ProFrench)->AddVacatedHex(505, SideType::ProFrench); },
       {}},
      {"an enemy field force stands there", [this] { Place(505, Units(LT::I, 1, NationType::AU)); }, {}},
      {"the force may not stack", [this] { joiner->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LT::P)); }, {}},
      {"a force there may not stack",
       [this] { attacker->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LT::P)); },
       {}},
  };
  for (const auto& c : cases) {
    Fresh();
    c.arrange();
    EXPECT_EQ(Rows(joiner->MovementOptionsAfterJoiningBattle(1)), c.expected) << c.name;
  }
  // Battle number 0 stands for no battle here and gives no options.
  EXPECT_TRUE(joiner->MovementOptionsAfterJoiningBattle(0).empty());
}

TEST_F(JoinBattleTest, JoiningCommitsTheForceButNotAsOneThatOpenedTheBattle) {
  // The flag is raised beforehand to show that JoinBattle clears it and does not merely leave it
  // alone.
  joiner->firstIntoBattle = true;
  joiner->JoinBattle(battle);
  EXPECT_EQ(joiner->battleNumber, 1);
  EXPECT_FALSE(joiner->firstIntoBattle);
  EXPECT_TRUE(battle->AllCommittedForces().Contains(joiner));
}

// Pincer attacks.

class PincerTest : public BattleTest {
 protected:
  // The three hexes form a line: attacker on 506, defender on 505 and pincer force on 504, which
  // puts the pincer force behind the defender. The leader is needed too, as a force without one
  // gets no pincer hexes.
  void SetUp() override {
    BattleTest::SetUp();
    PlayOption(OptionType::ManoeuvreSurLesArrieres);
    SetSegment<DeclareCombatSegment>(1590, SideType::ProFrench);
    // An Austrian on 505 fights one French force attacking from 506; the pincer comes from 504.
    battle = AddBattle(1, 506, 505, SideType::ProFrench);
    attacker = Place(506, Units(LT::I, 2));
    defender = Place(505, Units(LT::I, 2, NationType::AU));
    Commit(attacker, *battle);
    Commit(defender, *battle);
    pincer = Place(504, Join(Units(LT::I, 2), {NamedLeader(LeaderName::Lannes)}));
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
  std::shared_ptr<LandForce> pincer;
};

TEST_F(PincerTest, PincerHexesAreTheRearsOfBattlesAtMostOneFriendFights) {
  // The expected hex is the enemy's, not the friend's. In the last row the attacker moves to 503,
  // on the same side as the pincer force, so 504 is no longer the enemy's rear and the list is
  // empty.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::vector<int> expected;
  };
  std::vector<Case> cases = {
      {"a battle fought by one friend", [] {}, {505}},
      {"without the option", [this] { battleScenario->ResetOptions(); }, {}},
      {"without a leader",
       [this] { pincer->RemoveLandUnits([](const LandUnitPtr& unit) { return unit->type() == LT::Leader; }); },
       {}},
      {"outside the declare-combat step", [this] { SetSegment<MovementSegment>(1570, SideType::ProFrench); }, {}},
      {"already committed", [this] { Commit(pincer, *battle); }, {}},
      {"already tried", [this] { pincer->hasAttemptedAPincerAttack = true; }, {}},
      {"already succeeded", [this] { pincer->hasAttemptedAPincerAttackWithSucess = true; }, {}},
      {"two friends fight it", [this] { Commit(Place(606, Units(LT::I, 1)), *battle, false); }, {}},
      {"its friend stands next to the attacker", [this] { attacker->SetHexNumber(503); }, {}},
  };
  for (const auto& c : cases) {
    Fresh();
    c.arrange();
    EXPECT_EQ(pincer->PincerAttackHexes(), c.expected) << c.name;
    // The yes-or-no question must match the list in each case: true exactly when there is a hex to
    // attack.
    EXPECT_EQ(pincer->MayPincerAttack(), !c.expected.empty()) << c.name;
  }
  Fresh();
  // The single-hex question accepts the defender's hex and refuses the one held by the friendly
  // attacker.
  EXPECT_TRUE(pincer->MayPincerAttackAt(505));
  EXPECT_FALSE(pincer->MayPincerAttackAt(506));
}

TEST_F(PincerTest, TheAntiFrenchSideMakesNoPincerAttack) {
  auto austrian = Place(504, Join(Units(LT::I, 2, NationType::AU), {NamedLeader(LeaderName::Charles)}));
  // The roles are turned round: the Austrians become the attacking side and a French force defends
  // 505. The earlier two forces leave the battle, so no count of friends or wrong role explains
  // the refusal, just the Austrian force's side.
  attacker->CleanUpBattleData();
  battle->attackerSide = SideType::AntiFrench;
  auto french = Place(505, Units(LT::I, 2));
  defender->CleanUpBattleData();
  Commit(french, *battle);
  EXPECT_TRUE(austrian->PincerAttackHexes().empty());
}

TEST_F(PincerTest, APincerAttackJoinsTheBattle) {
  // The call both makes the attack and commits the force, but as a later arrival: it gets the
  // battle's number without being marked as one that opened it.
  pincer->PincerAttack(battle);
  EXPECT_EQ(pincer->battleNumber, 1);
  EXPECT_FALSE(pincer->firstIntoBattle);
}

// Tactical choices of a round.

class RoundTest : public OneBattleTest {
 protected:
  void SetUp() override {
    OneBattleTest::SetUp();
    SetUpBattle(2);
  }
};

// The right belongs to the defending side, in its own counter-attack step, while no combat or
// counter-attack has taken place in the round.
TEST_F(RoundTest, MayCounterAttackFollowsTheCounterAttackRules) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool expected;
  };
  std::vector<Case> cases = {
      {"the defender in its counter-attack step", [] {}, true},
      {"the other side's step", [this] { SetSegment<CounterAttackSegment>(1720, SideType::ProFrench); }, false},
      {"another step", [this] { SetSegment<JoinBattleSegment>(1740, SideType::AntiFrench); }, false},
      {"combat took place", [this] { battle->combatOccuredThisRound = true; }, false},
      {"a counter-attack was made", [this] { battle->counterAttack = true; }, false},
      {"the battle is over", [this] { battle->isOver = true; }, false},
      {"inside a city", [this] { defender->inCity = true; }, false},
      {"the attack hex may not be entered", [this] { grid->AddHexConnection(506, 505, HexSideType::AllSea); }, false},
      {"leaders only",
       [this] {
         // A leader alone keeps the force on the map but gives it nothing to fight with, so the
         // counter-attack is refused.
         defender->RemoveAllLandUnits();
         defender->AddLandUnit(NamedLeader(LeaderName::Charles));
       },
       false},
  };
  for (const auto& c : cases) {
    Fresh();
    // The step is set before the arrangement so that a case can replace it with another.
    SetSegment<CounterAttackSegment>(1730, SideType::AntiFrench);
    c.arrange();
    EXPECT_EQ(defender->MayCounterAttack(), c.expected) << c.name;
  }
  Fresh();
  // The attacker is asked in its own side's counter-attack step, so the refusal rests on its role
  // in the battle and not on the step.
  SetSegment<CounterAttackSegment>(1720, SideType::ProFrench);
  EXPECT_FALSE(attacker->MayCounterAttack()) << "the attacking side";
}

TEST_F(RoundTest, ACavalryChargeNeedsOddsBelowFourInTheOpenAndEightInACity) {
  // The limits are exclusive. In the open 7 to 2 is 3.5 and passes, while 4 to 1 is exactly 4 and
  // fails; in a city 7 to 1 passes and 8 to 1 fails. Being under the limit is not enough, since 1
  // to 4 is refused as well.
  struct Case {
    int attackingSteps;
    int defendingSteps;
    bool city;
    bool expected;
  };
  PlayOption(OptionType::CavalryCharge);
  std::vector<Case> cases = {
      {3, 1, false, true}, {4, 1, false, false}, {7, 2, false, true}, {1, 4, false, false},
      {4, 1, true, true},  {7, 1, true, true},   {8, 1, true, false},
  };
  for (const Case& c : cases) {
    Fresh();
    PlayOption(OptionType::CavalryCharge);
    SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
    if (c.city) MakeCity(505);
    // The standard units are taken out so that the attacking steps are exactly those of the row.
    // Supply() comes after the new units are added, so it covers them too.
    attacker->RemoveAllLandUnits();
    attacker->AddLandUnits(Units(LT::C, c.attackingSteps));
    Supply(attacker);
    defender->RemoveAllLandUnits();
    defender->AddLandUnits(Units(LT::I, c.defendingSteps, NationType::AU));
    EXPECT_EQ(attacker->MayCavalryCharge(), c.expected)
        << c.attackingSteps << " to " << c.defendingSteps << (c.city ? " in a city" : " in the open");
  }
}

TEST_F(RoundTest, ACavalryChargeNeedsTheOptionTheStepCavalryAndNoGuard) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool expected;
  };
  std::vector<Case> cases = {
      {"cavalry in the city-shelter step", [] {}, true},
      {"without the option", [this] { battleScenario->ResetOptions(); }, false},
      {"in another step", [this] { SetSegment<JoinBattleSegment>(1740, SideType::ProFrench); }, false},
      {"without cavalry",
       [this] { attacker->RemoveLandUnits([](const LandUnitPtr& unit) { return unit->type() == LT::C; }); }, false},
      {"the Guard is committed", [this] { battle->frenchImperialGuard = true; }, false},
      {"not committed", [this] { attacker->CleanUpBattleData(); }, false},
  };
  for (const auto& c : cases) {
    Fresh();
    PlayOption(OptionType::CavalryCharge);
    SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
    // The battle's standard force has no charge ready, so each case first gets a cavalry unit. The
    // arrangement comes last and takes away a single condition.
    attacker->AddLandUnits(Units(LT::C, 1));
    Supply(attacker);
    c.arrange();
    EXPECT_EQ(attacker->MayCavalryCharge(), c.expected) << c.name;
  }
  // The Guard of the other side does not hold back Austrian cavalry.
  Fresh();
  PlayOption(OptionType::CavalryCharge);
  SetSegment<CityShelterSegment>(1610, SideType::AntiFrench);
  // The Guard flag stops a French charge in the row above. Here it is set while the Austrian
  // defender is asked in its own side's step, and it must have no effect.
  battle->frenchImperialGuard = true;
  defender->AddLandUnits(Units(LT::C, 1, NationType::AU));
  EXPECT_TRUE(defender->MayCavalryCharge());
}

TEST_F(RoundTest, TheGuardMayBeCommittedAtTheSameOddsWithoutChargeOrPincer) {
  // The Guard and the other special attacks of the French side exclude each other. A French charge
  // in this battle bars it, and so does a pincer attempt by a French force that is nowhere near,
  // on 909. The same acts by the Austrian side do not.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool expected;
  };
  std::vector<Case> cases = {
      {"the Guard at even odds", [] {}, true},
      {"odds just below 4 in the open",
       [this] {
         // Eight more steps make 3 + 8 = 11 against 3, about 3.67, which is still below 4.
         attacker->AddLandUnits(Units(LT::I, 8));
         Supply(attacker);
       },
       true},
      {"odds of 4 in the open",
       [this] {
         // Nine more steps make 3 + 9 = 12 against 3, exactly 4, and the limit itself is already
         // too much in the open.
         attacker->AddLandUnits(Units(LT::I, 9));
         Supply(attacker);
       },
       false},
      {"odds of 4 in a city",
       [this] {
         // The odds are again 12 to 3, but a city raises the limit, so what was refused in the row
         // above is now allowed.
         MakeCity(505);
         attacker->AddLandUnits(Units(LT::I, 9));
         Supply(attacker);
       },
       true},
      {"without the option", [this] { battleScenario->ResetOptions(); }, false},
      {"without a guard unit",
       [this] { attacker->RemoveLandUnits([](const LandUnitPtr& unit) { return unit->type() == LT::GI; }); }, false},
      {"its side charged", [this] { battle->cavalryCharge = {SideType::ProFrench}; }, false},
      {"the other side charged", [this] { battle->cavalryCharge = {SideType::AntiFrench}; }, true},
      {"already committed", [this] { battle->frenchImperialGuard = true; }, false},
      {"a French force elsewhere tried a pincer attack",
       [this] { Place(909, Units(LT::I, 1))->hasAttemptedAPincerAttack = true; }, false},
      {"an Austrian force tried one",
       [this] { Place(909, Units(LT::I, 1, NationType::AU))->hasAttemptedAPincerAttack = true; }, true},
      {"in another step", [this] { SetSegment<CounterAttackSegment>(1720, SideType::ProFrench); }, false},
  };
  for (const auto& c : cases) {
    Fresh();
    PlayOption(OptionType::FrenchImperialGuard);
    SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
    attacker->AddLandUnits(Units(LT::GI, 1));
    Supply(attacker);
    // 3 French steps against 3 Austrian ones.
    defender->AddLandUnits(Units(LT::I, 1, NationType::AU));
    c.arrange();
    EXPECT_EQ(attacker->MayCommitFrenchGuard(), c.expected) << c.name;
  }
}

// Advance after combat.

TEST_F(RoundTest, MayAdvanceAfterCombatFollowsTheAdvanceRules) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    // The two answers are for a force that may leave units behind and for one that must advance
    // whole. They differ only under partial supply, where the supplied units can go ahead if the
    // rest may be detached.
    bool withDetach;
    bool withoutDetach;
  };
  std::vector<Case> cases = {
      {"after combat, supplied", [] {}, true, true},
      {"partially supplied", [this] { attacker->AddLandUnits(Units(LT::I, 1, NationType::PR)); }, true, false},
      {"out of supply", [this] { attacker->ResetSupply(); }, false, false},
      {"inside a city", [this] { attacker->inCity = true; }, false, false},
      {"withdrawn", [this] { attacker->hasWithdrawn = true; }, false, false},
      {"already advanced", [this] { attacker->hasAdvancedAfterCombat = true; }, false, false},
      {"no combat while a roll is needed", [this] { battle->combatOccuredThisRound = false; }, false, false},
      {"no combat and nobody to fight",
       [this] {
         // Combat is normally needed before an advance. With just a leader left on the other side
         // there is nobody to fight, so the missing combat does not hold the force back.
         battle->combatOccuredThisRound = false;
         defender->RemoveAllLandUnits();
         defender->AddLandUnit(NamedLeader(LeaderName::Charles));
       },
       true, true},
      {"holding a supply unit", [this] { attacker->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LT::Supply)); },
       false, false},
      {"in the counter-attack step", [this] { SetSegment<CounterAttackSegment>(1720, SideType::ProFrench); }, false,
       false},
      {"not committed", [this] { attacker->CleanUpBattleData(); }, false, false},
      {"in read-only mode", [this] { MakeReadOnly(); }, false, false},
  };
  for (const auto& c : cases) {
    Fresh();
    // The baseline meets the conditions for an advance, and each arrangement then takes one away.
    battle->combatOccuredThisRound = true;
    SetSegment<EndOfBattleRoundSegment>(1780, SideType::ProFrench);
    c.arrange();
    EXPECT_EQ(attacker->MayAdvanceAfterCombat(true), c.withDetach) << c.name;
    EXPECT_EQ(attacker->MayAdvanceAfterCombat(false), c.withoutDetach) << c.name;
  }
}

TEST_F(RoundTest, TheAdvanceOptionsAreTheEnterableHexesTheEnemyVacated) {
  // Hexes 506 and 406 remain, in the order in which they were vacated and not in numeric order.
  // Hex 606 drops out because of the all-sea side, and 504 because the force's own side vacated
  // it.
  battle->AddVacatedHex(506, SideType::AntiFrench);
  battle->AddVacatedHex(606, SideType::AntiFrench);
  battle->AddVacatedHex(406, SideType::AntiFrench);
  battle->AddVacatedHex(504, SideType::ProFrench);
  grid->AddHexConnection(505, 606, HexSideType::AllSea);
  EXPECT_EQ(attacker->AdvanceAfterCombatOptions(), (std::vector<int>{506, 406}));
  // The vacated hexes are still recorded in the battle, but a force that is no longer committed to
  // it gets no options from them.
  attacker->CleanUpBattleData();
  EXPECT_TRUE(attacker->AdvanceAfterCombatOptions().empty());
}

// Withdrawal from battle.

TEST_F(RoundTest, AForceShouldWithdrawWithoutMoraleOrWhenItNoLongerBesieges) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool should;
  };
  std::vector<Case> cases = {
      {"with morale", [] {}, false},
      {"without morale", [this] { attacker->Demoralize(3); }, true},
      {"without morale, withdrawn",
       [this] {
         // The force has already withdrawn, so its lack of morale asks nothing further of it.
         attacker->Demoralize(3);
         attacker->hasWithdrawn = true;
       },
       false},
      {"without morale, inside a city",
       [this] {
         attacker->Demoralize(3);
         attacker->inCity = true;
       },
       false},
      {"without morale, inside a city under siege",
       [this] {
         // The city protects a force without morale as long as it is not besieged. The siege value
         // takes that protection away, and in the next case so does a way out by sea.
         attacker->Demoralize(3);
         attacker->inCity = true;
         attacker->siegeValue = 1;
       },
       true},
      {"without morale, inside a city with a way out by sea",
       [this] {
         attacker->Demoralize(3);
         attacker->inCity = true;
         battleScenario->mayWithdrawBySea = true;
       },
       true},
      {"without morale, not committed",
       [this] {
         attacker->Demoralize(3);
         attacker->CleanUpBattleData();
       },
       false},
      {"outnumbered outside the walls of a garrison",
       [this] {
         // Morale is intact here. The 2 French steps outside the walls face 3 inside, too few to
         // keep up the siege, so the force has to go. The next case has 2 against 2, which is
         // enough to stay.
         MakeCity(505);
         Place(505, Units(LT::I, 3, NationType::AU))->inCity = true;
       },
       true},
      {"besieging a garrison with enough steps",
       [this] {
         MakeCity(505);
         Place(505, Units(LT::I, 2, NationType::AU))->inCity = true;
       },
       false},
  };
  for (const auto& c : cases) {
    Fresh();
    // With a morale of 3, Demoralize(3) in the cases brings it down to exactly 0, the point at
    // which a force has to withdraw.
    battleScenario->morales[LT::I] = 3;
    SetSegment<MandatoryWithdrawalSegment>(1760, SideType::ProFrench);
    c.arrange();
    EXPECT_EQ(attacker->ShouldWithdrawFromBattle(), c.should) << c.name;
    EXPECT_EQ(attacker->MustWithdrawFromBattle(), c.should) << c.name;
    // The expected value is computed from the force's state because the cases change both parts of
    // it. The question is put in the mandatory step, so a true answer does not depend on being in
    // the voluntary one.
    EXPECT_EQ(attacker->MightVoluntaryWithdrawFromBattle(), !attacker->hasWithdrawn && attacker->Morale(false) >= 1)
        << c.name;
  }
}

TEST_F(RoundTest, AForceMustWithdrawOnlyInTheMandatoryStepAndNotInReadOnlyMode) {
  battleScenario->morales[LT::I] = 3;
  attacker->Demoralize(3);
  // The force has no morale, so it should withdraw in any step, but the duty applies only in the
  // mandatory one. It cannot leave of its own will either, as that takes a morale of at least 1.
  SetSegment<VoluntaryWithdrawalSegment>(1700, SideType::ProFrench);
  EXPECT_TRUE(attacker->ShouldWithdrawFromBattle());
  EXPECT_FALSE(attacker->MustWithdrawFromBattle());
  EXPECT_FALSE(attacker->MightVoluntaryWithdrawFromBattle());
  SetSegment<MandatoryWithdrawalSegment>(1760, SideType::ProFrench);
  EXPECT_TRUE(attacker->MustWithdrawFromBattle());
  // The step is still the mandatory one, so the change to false comes from read-only mode alone.
  MakeReadOnly();
  EXPECT_FALSE(attacker->MustWithdrawFromBattle());
}

TEST_F(RoundTest, MayWithdrawFromBattleAfterCombatOrBeforeTheRoundWithSkirmishers) {
  // Each call builds a new unit, so the two added in the case below are separate objects. The
  // nation is set by hand because the unit is not made through BuildLandUnit.
  auto skirmisher = [] {
    auto unit = std::make_shared<forces_test::SkirmishCavalry>();
    unit->SetNationType(NationType::FR);
    return unit;
  };
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool may;
  };
  std::vector<Case> cases = {
      {"after combat in the voluntary step", [] {}, true},
      {"without combat", [this] { battle->combatOccuredThisRound = false; }, false},
      {"after trying to join", [this] { attacker->hasAttemptedToJoinBattle = true; }, false},
      {"withdrawn", [this] { attacker->hasWithdrawn = true; }, false},
      {"advanced", [this] { attacker->hasAdvancedAfterCombat = true; }, false},
      {"inside a city", [this] { attacker->inCity = true; }, false},
      {"the scenario forbids it", [this] { battleScenario->mayWithdraw = false; }, false},
      {"in the mandatory step", [this] { SetSegment<MandatoryWithdrawalSegment>(1760, SideType::ProFrench); }, false},
      {"not committed", [this] { attacker->CleanUpBattleData(); }, false},
      {"in read-only mode", [this] { MakeReadOnly(); }, false},
      {"skirmishers alone before the round",
       [this, skirmisher] {
         // Before the round a force may leave only if its combat units are all skirmishers, so the
         // standard units are removed first. The case after this one keeps them, and a single
         // skirmisher among them does not help.
         SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
         attacker->RemoveAllLandUnits();
         attacker->AddLandUnit(skirmisher());
         attacker->AddLandUnit(skirmisher());
       },
       true},
      {"skirmishers and infantry before the round",
       [this, skirmisher] {
         SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
         attacker->AddLandUnit(skirmisher());
       },
       false},
  };
  for (const auto& c : cases) {
    Fresh();
    // Combat has taken place and the step is the voluntary one, which together allow withdrawal.
    // The skirmisher cases move to the city-shelter step, where a different rule decides.
    battle->combatOccuredThisRound = true;
    SetSegment<VoluntaryWithdrawalSegment>(1700, SideType::ProFrench);
    c.arrange();
    EXPECT_EQ(attacker->MayWithDrawFromBattle(), c.may) << c.name;
  }
}

TEST_F(RoundTest, EarlyWithdrawalCountsTheUnitsThatMayLeaveBeforeTheRound) {
  auto skirmisher = std::make_shared<forces_test::SkirmishCavalry>();
  skirmisher->SetNationType(NationType::FR);
  SetSegment<VoluntaryWithdrawalSegment>(1700, SideType::ProFrench);
  // The two questions differ in reach: May asks whether the whole force can leave before the
  // round, Might whether some unit in it can. With infantry and one skirmisher the first is false
  // and the second true.
  EXPECT_FALSE(attacker->MayWithdrawBeforeBattleRound());
  SetSegment<CityShelterSegment>(1610, SideType::ProFrench);
  EXPECT_FALSE(attacker->MayWithdrawBeforeBattleRound());
  EXPECT_FALSE(attacker->MightWithdrawBeforeBattleRound());
  attacker->AddLandUnit(skirmisher);
  EXPECT_FALSE(attacker->MayWithdrawBeforeBattleRound());
  EXPECT_TRUE(attacker->MightWithdrawBeforeBattleRound());
  attacker->hasWithdrawn = true;
  EXPECT_FALSE(attacker->MightWithdrawBeforeBattleRound());
  // A force without combat units passes.
  auto leaders = Place(505, {NamedLeader(LeaderName::Lannes)});
  // The rule looks for a combat unit that has to stay. A force made up of leaders has none, so it
  // passes without any skirmisher.
  EXPECT_TRUE(leaders->MayWithdrawBeforeBattleRound());
}

TEST_F(RoundTest, WithdrawalBySeaNeedsTheScenarioAndTheVoluntaryStep) {
  SetSegment<VoluntaryWithdrawalSegment>(1700, SideType::ProFrench);
  EXPECT_FALSE(attacker->MayWithDrawBySea());
  battleScenario->mayWithdrawBySea = true;
  EXPECT_TRUE(attacker->MayWithDrawBySea());
  attacker->hasWithdrawn = true;
  EXPECT_FALSE(attacker->MayWithDrawBySea());
  // The flag is put back so that the next refusal can come from the step alone.
  attacker->hasWithdrawn = false;
  SetSegment<MandatoryWithdrawalSegment>(1760, SideType::ProFrench);
  EXPECT_FALSE(attacker->MayWithDrawBySea());
  // The right step is restored first. Otherwise the last check would be false because of the
  // mandatory step and would say nothing about read-only mode.
  SetSegment<VoluntaryWithdrawalSegment>(1700, SideType::ProFrench);
  MakeReadOnly();
  EXPECT_FALSE(attacker->MayWithDrawBySea());
}

}  // namespace
