// Tests of the land battle's creation, odds, die modifier, end of battle, declining, cavalry
// inferiority, large stacks and per-round reset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map/HexCell.h"
#include "operations/NavalBattle.h"
#include "operations/OperationsFixture.h"
#include "units/Leader.h"

namespace {

using LT = LandUnitType;
using operations_test::OperationsTest;

// SetUpBattle is called by the tests that want it. Tests of LandBattle::Init place their own
// forces instead, since a battle already in the table would take number 1.
class LandBattleModelTest : public OperationsTest {
 protected:
  // Three French infantry steps on 505 attack two Austrian ones on 506, both at morale 3.
  void SetUpBattle() {
    // Three steps against two make the attackers the larger force. Tests that add units must keep
    // an eye on this, because the sign of the combat table modifier depends on it.
    battle = AddBattle(1, 505, 506, SideType::ProFrench);
    attacker = Fighting(battle, 505, French(LT::I, 3));
    defender = Fighting(battle, 506, Austrian(LT::I, 2));
  }

  std::shared_ptr<Leader> LeaderOf(LeaderName name, int leadership) {
    // The leadership is stored in the rules under the leader's name, not in the leader, so it
    // holds for every leader object of that name.
    rules->leaderships[name] = leadership;
    return std::make_shared<Leader>(name);
  }

  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(LandBattleModelTest, InitCommitsTheAttackerAndTheEnemiesOnTheHexWithTheirLeaders) {
  auto napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
  auto french = Place(505, Join(French(LT::I, 3), {napoleon}));
  auto austrians = Place(506, Austrian(LT::I, 2));
  // A second force on the attacked hex shows that Init commits every enemy there, not just the
  // first.
  auto more = Place(506, Austrian(LT::C, 1));
  // This force stands next to the battle but not on the attacked hex, so it must keep battle
  // number -1.
  auto neighbour = Place(507, Austrian(LT::I, 1));
  auto created = LandBattle::Init(french, 506);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->number, 1);
  EXPECT_EQ(GD::GetLandBattle(1), created);
  EXPECT_EQ(created->attackHexNumber, 505);
  EXPECT_EQ(created->defenseHexNumber, 506);
  EXPECT_EQ(created->attackerSide, SideType::ProFrench);
  // The order matters: the attacker comes first, then the defenders in the order they were placed.
  EXPECT_EQ(created->AllCommittedForces().ToList(), (std::vector<LandForcePtr>{french, austrians, more}));
  for (const auto& force : created->AllCommittedForces()) EXPECT_TRUE(force->firstIntoBattle);
  EXPECT_EQ(neighbour->battleNumber, -1);
  EXPECT_EQ(created->attackingLeader, napoleon);
  // The Austrians brought no leader, so the pointer stays null; readers of either leader field
  // must allow for that.
  EXPECT_EQ(created->defendingLeader, nullptr);
  // Creating the battle already uses up the leader for this combat phase.
  EXPECT_TRUE(napoleon->hasFoughtThisCombatPhase);
  // The flag starts out false although only the Austrians have cavalry here.
  EXPECT_FALSE(created->lossDuetoEnemyCav);
  // The next battle takes the lowest free number.
  auto second = LandBattle::Init(Place(606, French(LT::I, 1)), 607);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->number, 2);
}

TEST_F(LandBattleModelTest, TheHundredAndFirstBattleIsRefusedAndTheLiveOnesStayAsTheyWere) {
  std::vector<std::shared_ptr<LandBattle>> live;
  // The defended hex is 100 plus the number and the attackers are anti-French, unlike the French
  // attack tried below. An overwritten entry would therefore show in the checks on hex and side.
  for (int number = 1; number <= LandBattle::kMaxBattleNumber; ++number)
    live.push_back(AddBattle(number, 101, 100 + number, SideType::AntiFrench));
  auto french = Place(505, French(LT::I, 3));
  auto austrians = Place(506, Austrian(LT::I, 2));
  // Battle numbers start at 1, so 0 can mean that none is free.
  EXPECT_EQ(LandBattle::GetFreeBattleNumberForThisTurn(), 0);
  // With no number left, Init returns null and callers must check for it.
  EXPECT_EQ(LandBattle::Init(french, 506), nullptr);
  EXPECT_TRUE(test_support::LogContains("all 100 battle numbers are in use"));
  ASSERT_EQ(GD::landBattles().size(), live.size());
  for (const auto& battle : live) {
    EXPECT_EQ(GD::GetLandBattle(battle->number), battle);
    EXPECT_EQ(battle->attackerSide, SideType::AntiFrench) << battle->number;
    EXPECT_EQ(battle->defenseHexNumber, 100 + battle->number);
  }
  // Both forces keep -1, so the refusal comes before any force is committed and there is nothing
  // to undo.
  EXPECT_EQ(french->battleNumber, -1) << "nothing committed";
  EXPECT_EQ(austrians->battleNumber, -1);
  EXPECT_FALSE(french->firstIntoBattle);
  // A number set free is given again.
  GD::DeleteLandBattle(37);
  auto created = LandBattle::Init(french, 506);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->number, 37);
}

TEST_F(LandBattleModelTest, ASimulatedBattleStaysOutOfTheTable) {
  auto french = Place(505, French(LT::I, 3));
  Place(506, Austrian(LT::I, 2));
  // Simulation covers the Init call alone and is ended before the checks, so that a failing
  // assertion cannot leave the mode switched on.
  GD::StartSimulationMode();
  auto simulated = LandBattle::Init(french, 506);
  GD::EndSimulationMode();
  // The caller still gets a usable battle in a simulation; it is just not registered, so it cannot
  // be found by number.
  ASSERT_NE(simulated, nullptr);
  EXPECT_TRUE(GD::landBattles().empty());
}

TEST_F(LandBattleModelTest, LargeStacksAreRecordedOnlyWhileAlliancesAreInUse) {
  struct Case {
    bool inUse;
    bool deleted;
    std::vector<int> frenchStacks;
  };
  // The first two cases switch the rules on and off. The third shows that a deleted alliance phase
  // wins over alliances being in use.
  for (const Case& c : {Case{true, false, {505}}, Case{false, false, {}}, Case{true, true, {}}}) {
    Fresh();
    rules->allianceInUse = c.inUse;
    rules->alliancePhaseDeleted = c.deleted;
    auto napoleon = std::make_shared<Leader>(LeaderName::Napoleon);
    // Five steps are the smallest large stack and the four Austrian steps below fall just short,
    // so the pair pins the limit from both sides. Napoleon adds no step.
    auto french = Place(505, Join(French(LT::I, 5), {napoleon}));
    Place(506, Austrian(LT::I, 4));
    auto created = LandBattle::Init(french, 506);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->LargeStacksBySide(SideType::ProFrench), c.frenchStacks) << c.inUse << c.deleted;
    EXPECT_TRUE(created->LargeStacksBySide(SideType::AntiFrench).empty()) << "four steps are no large stack";
    // Napoleon's hex is recorded in all three cases, so it does not depend on the alliance rules.
    EXPECT_EQ(created->napoleonHex, 505);
  }
}

TEST_F(LandBattleModelTest, TiesMakeTheAttackerTheLargerForce) {
  SetUpBattle();
  // The third Austrian step makes it 3 against 3, and a tie goes to the attackers.
  Fighting(battle, 506, Austrian(LT::I, 1));
  EXPECT_TRUE(battle->AttackersAreLargerOrEqual());
  EXPECT_EQ(battle->LargerSide(), SideType::ProFrench);
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R1vs1);
  // Now it is 3 against 4 and the roles swap. The answers follow at once, because no query scope
  // is open.
  Fighting(battle, 506, Austrian(LT::I, 1));
  EXPECT_FALSE(battle->AttackersAreLargerOrEqual());
  EXPECT_EQ(battle->LargerSide(), SideType::AntiFrench);
  EXPECT_EQ(battle->SmallerSide(), SideType::ProFrench);
  EXPECT_EQ(battle->LargerForceCombatSteps(), 4);
  EXPECT_EQ(battle->SmallerForceCombatSteps(), 3);
  EXPECT_EQ(battle->SmallerCombatSteps(), 3);
}

TEST_F(LandBattleModelTest, OddsAgainstNoStepAreCappedAndTwoEmptySidesFightEven) {
  SetUpBattle();
  // The scenario's highest ratio is the cap used when the odds have no finite value.
  rules->highestRatio = 2;
  attacker->RemoveAllLandUnits();
  // A leader keeps the force from being empty but brings no combat step, so this side counts 0.
  attacker->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
  // The larger force is divided by the smaller: 2 / 0 gives infinity in floating point.
  EXPECT_TRUE(std::isinf(battle->RawRatio()));
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R2vs1);
  // The battle is unchanged and only the limit moves from 2 to 4, so the result must move with it;
  // the cap is read when the question is asked.
  rules->highestRatio = 4;
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R4vs1);
  defender->RemoveAllLandUnits();
  defender->AddLandUnit(std::make_shared<Leader>(LeaderName::Mack));
  // 0 / 0 gives NaN, which compares false with every number. A cap made by comparison would not
  // catch it, so the result to rely on is the 1 to 1 below.
  EXPECT_TRUE(std::isnan(battle->RawRatio()));
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R1vs1);
  EXPECT_TRUE(battle->AttackersAreLargerOrEqual());
}

TEST_F(LandBattleModelTest, EachModifierTermCountsFromTheAttackersSide) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int expected;
  };
  // The lambdas capture this and read the members when they run, so they work on the battle that
  // SetUpBattle makes for each case, not on one from when the table was built.
  const std::vector<Case> cases = {
      {"nothing", [] {}, 0},
      {"river", [this] { grid->AddHexConnection(505, 506, HexSideType::River); }, -2},
      {"attacking leader", [this] { battle->attackingLeader = LeaderOf(LeaderName::Ney, 2); }, 2},
      {"defending leader", [this] { battle->defendingLeader = LeaderOf(LeaderName::Mack, 1); }, -1},
      {"weaker defenders' morale",
       [this] {
         // Two steps are replaced by two others, so the attackers stay the larger force and only
         // the morale changes: 3 - 1 = 2 in their favour.
         defender->RemoveAllLandUnits();
         defender->AddLandUnits(Austrian(LT::L, 2));
         rules->morales[LT::L] = 1;
       },
       2},
      {"entrenched defender", [this] { defender->Entrench(506); }, -1},
      {"assault ignores terrain and entrenchment",
       [this] {
         // In the field the river gives -2 and the entrenchment -1, together -3. Against a
         // garrison both drop out and the assault modifier of 2 alone counts against the
         // attackers, which gives -2.
         grid->AddHexConnection(505, 506, HexSideType::River);
         MakeCity(506);
         // An assault needs both the city on the hex and the defender inside it; the flag on the
         // force tells a garrison from a force outside the walls.
         defender->inCity = true;
         defender->Entrench(506);
         rules->assaultDRM = 2;
         // The garrison counts twice: two more steps keep the attackers the larger force.
         attacker->AddLandUnits(French(LT::I, 2));
       },
       -2},
      {"pincer in round 1", [this] { attacker->hasAttemptedAPincerAttackWithSucess = true; }, 1},
      {"pincer after round 1",
       [this] {
         attacker->hasAttemptedAPincerAttackWithSucess = true;
         // The flag is the same as in the case before, so only the round number takes the +1 away.
         battle->round = 2;
       },
       0},
      {"attacker charges", [this] { battle->cavalryCharge = {SideType::ProFrench}; }, 1},
      {"defender charges", [this] { battle->cavalryCharge = {SideType::AntiFrench}; }, -1},
      {"both charge",
       [this] {
         // The two charges give +1 and -1. Both sides can be in the list at once.
         battle->cavalryCharge = {SideType::AntiFrench, SideType::ProFrench};
       },
       0},
      {"side modifiers",
       [this] {
         // Each side's modifier is a plus for that side, so seen from the attackers it is 2 - 1 =
         // 1.
         rules->battleDRM[SideType::ProFrench] = 2;
         rules->battleDRM[SideType::AntiFrench] = 1;
       },
       1},
      {"Guard with a demoralised main force",
       [this] {
         battle->frenchImperialGuard = true;
         attacker->Demoralize(1);
       },
       -1},
      {"+6 is applied as +4", [this] { rules->battleDRM[SideType::ProFrench] = 6; }, 4},
      {"-7 is applied as -4", [this] { rules->battleDRM[SideType::AntiFrench] = 7; }, -4},
  };
  for (const auto& c : cases) {
    Fresh();
    // Fresh() comes first, the battle second and the case's changes last, so no term of one case
    // carries over to the next.
    SetUpBattle();
    c.arrange();
    // The sum is held between -4 and +4, as the last two cases show with 6 and -7. The expected
    // values are those after the limit.
    EXPECT_EQ(battle->AttackerModifier(), c.expected) << c.name;
    EXPECT_EQ(battle->CombatTableModifier(), c.expected) << c.name << ": the attackers are the larger force";
  }
}

TEST_F(LandBattleModelTest, ASmallerAttackerReadsTheTableWithTheModifierNegated) {
  SetUpBattle();
  // The defenders now have 2 + 4 = 6 steps against 3, so the table is read from their side.
  Fighting(battle, 506, Austrian(LT::I, 4));
  grid->AddHexConnection(505, 506, HexSideType::River);
  EXPECT_EQ(battle->AttackerModifier(), -2);
  // The river's -2 for the attackers is +2 for the larger force. AttackerModifier itself keeps its
  // sign whatever the sizes.
  EXPECT_EQ(battle->CombatTableModifier(), 2);
}

TEST_F(LandBattleModelTest, TheBattleEndsInTheSixCasesOfTheLastRound) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool last;
  };
  const std::vector<Case> cases = {
      {"both sides fought", [] {}, false},
      {"no defender committed", [this] { defender->CleanUpBattleData(); }, true},
      {"the defenders withdrew", [this] { defender->hasWithdrawn = true; }, true},
      {"a withdrawn garrison still holds its city",
       [this] {
         // Withdrawal ends the battle for a field force, but a force inside the city counts as
         // still holding it. Without inCity this case would be the same as the one before.
         MakeCity(506);
         defender->inCity = true;
         defender->hasWithdrawn = true;
       },
       false},
      {"the attackers withdrew", [this] { attacker->hasWithdrawn = true; }, true},
      {"only joined defenders are left", [this] { defender->firstIntoBattle = false; }, true},
      {"only joined attackers are left", [this] { attacker->firstIntoBattle = false; }, true},
      {"no combat and no counter-attack", [this] { battle->combatOccuredThisRound = false; }, true},
      {"a counter-attack is declared",
       [this] {
         // No combat would end the battle on its own; the declared counter-attack is what keeps it
         // going for another round.
         battle->combatOccuredThisRound = false;
         battle->counterAttack = true;
       },
       false},
  };
  for (const auto& c : cases) {
    Fresh();
    SetUpBattle();
    // Set before arrange, so that cases about the roll can clear it. If it were left false, the
    // rule about a round without combat would end the battle and hide the condition a case is
    // meant to test.
    battle->combatOccuredThisRound = true;
    c.arrange();
    EXPECT_EQ(battle->IsLastRound(), c.last) << c.name;
  }
}

TEST_F(LandBattleModelTest, CavalryInferiorityGoesToTheFewerHorseUnlessTheScenarioSaysOtherwise) {
  struct Case {
    int frenchCavalry;
    int austrianCavalry;
    // A set of sides, empty when the scenario names none and the count of horse decides.
    std::set<SideType> superior;
    SideType inferior;
  };
  // A named side makes its enemy inferior even with fewer horse, as with 1 against 2. That needs
  // cavalry of its own: with 2 against 0 and the anti-French side named, nobody is inferior, and
  // the plain count is not used instead.
  const std::vector<Case> cases = {
      {0, 0, {}, SideType::None},
      {1, 2, {}, SideType::ProFrench},
      {2, 1, {}, SideType::AntiFrench},
      {2, 2, {}, SideType::None},
      {1, 2, {SideType::ProFrench}, SideType::AntiFrench},
      {2, 2, {SideType::AntiFrench}, SideType::ProFrench},
      {0, 0, {SideType::AntiFrench}, SideType::None},
      {2, 0, {SideType::AntiFrench}, SideType::None},
  };
  for (const auto& c : cases) {
    Fresh();
    SetUpBattle();
    // With a count of 0 the force keeps just its infantry, which does not matter for this
    // question.
    if (c.frenchCavalry > 0) attacker->AddLandUnits(French(LT::C, c.frenchCavalry));
    if (c.austrianCavalry > 0) defender->AddLandUnits(Austrian(LT::C, c.austrianCavalry));
    rules->cavalrySuperiority = c.superior;
    EXPECT_EQ(battle->SideWithCavalryInferiority(), c.inferior)
        << c.frenchCavalry << " against " << c.austrianCavalry << ", superior: " << c.superior.size();
  }
}

TEST_F(LandBattleModelTest, DestroyedCavalryDoesNotCountForInferiority) {
  SetUpBattle();
  attacker->AddLandUnits(French(LT::C, 2));
  defender->AddLandUnits(Austrian(LT::C, 1));
  EXPECT_EQ(battle->SideWithCavalryInferiority(), SideType::AntiFrench);
  // One of the two French cavalry units is destroyed but not taken out by the test. It is 1
  // against 1 afterwards, so the count has to skip destroyed units.
  attacker->GetAllLandUnitsAsGroup([](const LandUnitPtr& unit) { return unit->type() == LT::C; })
      ->First()
      ->DestroyWithoutRecordingLoss(true);
  EXPECT_EQ(battle->SideWithCavalryInferiority(), SideType::None);
}

TEST_F(LandBattleModelTest, DecliningWaitsForRoundTwoUnlessTheCityMayNotBeAssaulted) {
  struct Case {
    std::string name;
    int round;
    bool assault;
    bool unassailable;
    bool fought;
    bool attackerMay;
    bool defenderMay;
  };
  // Before the roll both sides may decline from round two on, and from round one if the city may
  // not be assaulted. In the first round of an assault the attacker alone may. Once combat has
  // taken place this round, nobody may, whatever the round number.
  const std::vector<Case> cases = {
      {"first field round", 1, false, false, false, false, false},
      {"second round", 2, false, false, false, true, true},
      {"after the roll", 2, false, false, true, false, false},
      {"first round of an assault", 1, true, false, false, true, false},
      {"the city may not be assaulted", 1, false, true, false, true, true},
  };
  for (const auto& c : cases) {
    Fresh();
    SetUpBattle();
    battle->round = c.round;
    battle->combatOccuredThisRound = c.fought;
    // The assault cases need the city and the garrison; the unassailable case works without
    // either, from the rule on the hex alone.
    if (c.assault) {
      MakeCity(506);
      defender->inCity = true;
    }
    if (c.unassailable) rules->unassailable.insert(506);
    EXPECT_EQ(battle->MaySideDeclineCombat(SideType::ProFrench), c.attackerMay) << c.name;
    EXPECT_EQ(battle->MaySideDeclineCombat(SideType::AntiFrench), c.defenderMay) << c.name;
  }
}

TEST_F(LandBattleModelTest, OnlyTheAttackerAttacksAndAssaultsBeforeTheRoll) {
  SetUpBattle();
  EXPECT_TRUE(battle->MaySideAttack(SideType::ProFrench));
  EXPECT_FALSE(battle->MaySideAttack(SideType::AntiFrench));
  // MaySideAttack is true at this point, so an assault asks for more than the right to attack: a
  // garrison in a city.
  EXPECT_FALSE(battle->MaySideAssault(SideType::ProFrench)) << "no assault in the field";
  MakeCity(506);
  defender->inCity = true;
  EXPECT_TRUE(battle->MaySideAssault(SideType::ProFrench));
  // The garrison is unchanged, so the refusal comes from the scenario's rule on hex 506.
  rules->unassailable.insert(506);
  EXPECT_FALSE(battle->MaySideAssault(SideType::ProFrench));
  // The roll ends the right to attack for the rest of the round; CleanBattleRound clears this flag
  // again.
  battle->combatOccuredThisRound = true;
  EXPECT_FALSE(battle->MaySideAttack(SideType::ProFrench));
}

TEST_F(LandBattleModelTest, CleaningTheRoundKeepsTheOddsClassAndTheLogCopyKeepsTheRoundsFigures) {
  SetUpBattle();
  // Without the alliance rules AddLargeStack records nothing, and the check that the stack
  // outlives the round would have nothing to find.
  rules->allianceInUse = true;
  // From here each field gets a value other than its reset value, so a field that is not cleared
  // or not copied shows up below. A field added to the battle needs a line here and a decision for
  // both lists.
  battle->ratio = BattleRatioType::R3vs2;
  battle->modifier = 2;
  battle->dieRoll1 = 4;
  battle->dieRoll2 = 5;
  battle->logRound = 3;
  battle->combatOccuredThisRound = true;
  battle->attackingLeader = LeaderOf(LeaderName::Ney, 2);
  battle->attackerLoss = 2;
  battle->defenderMoraleLoss = 1;
  battle->attackerMorale = 3;
  battle->frenchImperialGuard = true;
  battle->cavalryCharge = {SideType::AntiFrench};
  battle->lastSegmentNumberDone = 1630;
  battle->AddVacatedHex(506, SideType::AntiFrench);
  battle->AddLargeStack(506, SideType::AntiFrench);
  attacker->hasAttemptedAPincerAttackWithSucess = true;

  // The copy is taken before the cleaning, since afterwards the round's figures are gone.
  auto copy = battle->CloneForLogs();
  battle->CleanBattleRound();

  // The odds class is kept on purpose while the modifier next to it goes back to 0.
  EXPECT_EQ(battle->ratio, BattleRatioType::R3vs2);
  EXPECT_EQ(battle->modifier, 0);
  // diceRolled() follows from the two dice, so clearing the dice is enough to make it false.
  EXPECT_FALSE(battle->diceRolled());
  EXPECT_FALSE(battle->combatOccuredThisRound);
  EXPECT_EQ(battle->attackingLeader, nullptr);
  EXPECT_EQ(battle->attackerLoss, 0);
  EXPECT_EQ(battle->defenderMoraleLoss, 0);
  EXPECT_EQ(battle->attackerMorale, 0);
  EXPECT_FALSE(battle->frenchImperialGuard);
  EXPECT_TRUE(battle->cavalryCharge.empty());
  EXPECT_EQ(battle->lastSegmentNumberDone, 0);
  EXPECT_TRUE(battle->VacatedHexesBySide(SideType::AntiFrench).empty());
  // Vacated hexes belong to the round and are dropped; large stacks belong to the battle and stay.
  EXPECT_EQ(battle->LargeStacksBySide(SideType::AntiFrench), std::vector<int>{506}) << "lives as long as the battle";
  // The cleaning reaches beyond the battle itself to the forces committed to it.
  EXPECT_FALSE(attacker->hasAttemptedAPincerAttackWithSucess);
  EXPECT_EQ(battle->logRound, 3);

  EXPECT_EQ(copy->number, 1);
  EXPECT_EQ(copy->ratio, BattleRatioType::R3vs2);
  // 4 + 5 = 9: the copy keeps its own dice although the battle's were cleared in the meantime.
  EXPECT_EQ(copy->dieRoll1 + copy->dieRoll2, 9);
  EXPECT_EQ(copy->logRound, 3);
  EXPECT_EQ(copy->attackerLoss, 2);
  EXPECT_EQ(copy->defenderMoraleLoss, 1);
  EXPECT_NE(copy->attackingLeader, nullptr);
  EXPECT_TRUE(copy->frenchImperialGuard);
  EXPECT_EQ(copy->cavalryCharge, std::vector<SideType>{SideType::AntiFrench});
  EXPECT_FALSE(copy->combatOccuredThisRound) << "not a field the copy keeps";
  // The copy carries the figures of the round but neither of the hex lists, even though both were
  // filled when it was made.
  EXPECT_TRUE(copy->VacatedHexesBySide(SideType::AntiFrench).empty());
  EXPECT_TRUE(copy->LargeStacksBySide(SideType::AntiFrench).empty());
}

TEST_F(LandBattleModelTest, ClearingAVacatedHexTakesItsVictoryMarkersOff) {
  SetUpBattle();
  auto cell = grid->HexWithNumber(506);
  cell->AddStatus(CellStatusType::VictoryPFR);
  cell->AddStatus(CellStatusType::VictoryAFR);
  // This marker is on a hex that is in no vacated list, so clearing must leave it alone.
  auto other = grid->HexWithNumber(606);
  other->AddStatus(CellStatusType::VictoryPFR);
  battle->AddVacatedHex(506, SideType::AntiFrench);
  // The hex was vacated by the anti-French side, so clearing the other side's list changes nothing
  // on the map.
  battle->ClearVacatedHexes(SideType::ProFrench);
  EXPECT_TRUE(cell->HasStatus(CellStatusType::VictoryPFR)) << "another side's list";
  // Without a side, the lists of all sides are cleared, and both victory markers come off each hex
  // in them.
  battle->ClearVacatedHexes();
  EXPECT_FALSE(cell->HasStatus(CellStatusType::VictoryPFR));
  EXPECT_FALSE(cell->HasStatus(CellStatusType::VictoryAFR));
  EXPECT_TRUE(other->HasStatus(CellStatusType::VictoryPFR)) << "never vacated";
  EXPECT_TRUE(battle->VacatedHexesBySide(SideType::AntiFrench).empty());
}

}  // namespace

namespace {

class LandBattleQueryTest : public OperationsTest {};

TEST_F(LandBattleQueryTest, AnswersFollowTheForcesOnceAQuestionIsOver) {
  auto battle = AddBattle(1, 505, 506, SideType::ProFrench);
  Fighting(battle, 505, French(LT::I, 6));
  auto defender = Fighting(battle, 506, Austrian(LT::I, 3));
  // 6 against 3 steps give 2 to 1.
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R2vs1);
  EXPECT_EQ(battle->AttackerModifier(), 0);
  // 6 against 6 now. The units are added to the force directly, without telling the battle, so an
  // answer kept from the questions above would be wrong here.
  defender->AddLandUnits(Austrian(LT::I, 3));
  EXPECT_EQ(battle->LargerForceVSSmallerForceRatio(), BattleRatioType::R1vs1);
  // The joiner stands on 507 and was not first into battle, yet its steps count: 6 against 12.
  auto joiner = Fighting(battle, 507, Austrian(LT::I, 6), false);
  EXPECT_FALSE(battle->AttackersAreLargerOrEqual());
  // Within one scope the answers stay those of its first look at the forces.
  {
    // While this object lives, answers are worked out once and kept. Code that changes forces
    // inside such a scope goes on seeing the old picture until the scope ends.
    LandBattle::QueryScope scope(*battle);
    EXPECT_EQ(battle->LargerSide(), SideType::AntiFrench);
    // The joiner has left the battle, but the question above was already answered in this scope,
    // so the next line must give the same side.
    joiner->CleanUpBattleData();
    EXPECT_EQ(battle->LargerSide(), SideType::AntiFrench);
  }
  EXPECT_EQ(battle->LargerSide(), SideType::ProFrench) << "6 against 6 once the joiner has left";
}

}  // namespace

namespace {

class LandBattleBookkeepingTest : public OperationsTest {};

TEST_F(LandBattleBookkeepingTest, TheDiceTakeTheLargerSidesLeaderColourElseOneOfItsMainColours) {
  auto battle = AddBattle(1, 505, 506, SideType::ProFrench);
  auto french = Fighting(battle, 505, French(LT::I, 2));
  // 5 steps against 2: the Austrians are the larger force, so their leader and their colours
  // decide.
  Fighting(battle, 506, Austrian(LT::I, 5));
  auto mack = std::make_shared<Leader>(LeaderName::Mack);
  battle->defendingLeader = mack;
  EXPECT_EQ(battle->DieColor(), mack->Color());
  battle->defendingLeader = nullptr;
  // The Austrians alone make the larger force: one colour, drawn with a one-sided die.
  EXPECT_EQ(battle->DieColor(), austria->CounterBackgroundColor());
  battle->attackingLeader = std::make_shared<Leader>(LeaderName::Ney);
  EXPECT_EQ(battle->DieColor(), austria->CounterBackgroundColor()) << "the smaller side's leader does not count";
}

TEST_F(LandBattleBookkeepingTest, ACloneKeepsItsClassItsNumberAndWhetherItIsOver) {
  auto battle = AddBattle(7, 505, 506, SideType::ProFrench);
  battle->isOver = true;
  battle->dieRoll1 = 4;
  // Unlike CloneForLogs, this copy carries just the number and whether the battle is over. The
  // side, dice and hexes are back at their defaults, as the checks below show.
  auto copy = battle->Clone();
  // This has to hold before the static_pointer_cast below, which does no check of its own.
  ASSERT_TRUE(copy->IsLandBattle());
  EXPECT_EQ(copy->number, 7);
  EXPECT_TRUE(copy->isOver);
  EXPECT_EQ(copy->attackerSide, SideType::None);
  EXPECT_EQ(copy->dieRoll1, 0);
  EXPECT_EQ(std::static_pointer_cast<LandBattle>(copy)->defenseHexNumber, LandBattle::kOutOfMapHex);
  NavalBattle naval;
  naval.number = 3;
  // Each class makes a clone of its own kind, so the kind survives a call through the base type.
  EXPECT_TRUE(naval.Clone()->IsNavalBattle());
  EXPECT_EQ(naval.Clone()->number, 3);
}

TEST_F(LandBattleBookkeepingTest, RoundsCountForTheRulesAndForThePlayersApart) {
  LandBattle battle;
  battle.IncreaseRound();
  battle.IncreaseRound();
  EXPECT_EQ(battle.Round(), 2);
  EXPECT_EQ(battle.DisplayedRound(), 2);
  // Only the round the rules use is set back. The next increase gives 1 for the rules and 3 for
  // the players, whose count runs on.
  EXPECT_EQ(battle.SetRound(0), 0);
  battle.IncreaseRound();
  EXPECT_EQ(battle.Round(), 1);
  EXPECT_EQ(battle.DisplayedRound(), 3);
}

TEST_F(LandBattleBookkeepingTest, SideReadsGiveTheAttackersFieldsOnlyToTheAttacker) {
  auto battle = AddBattle(1, 505, 506, SideType::ProFrench);
  battle->attackerMorale = 3;
  battle->defenderMorale = 1;
  battle->attackerLostUnits->Add(LandUnit::BuildLandUnit(NationType::FR, LT::I));
  EXPECT_EQ(battle->MoraleUsedDuringBattleRound(SideType::ProFrench), 3);
  // Any side that is not the attacker gets the defender's morale, Neutral included.
  EXPECT_EQ(battle->MoraleUsedDuringBattleRound(SideType::Neutral), 1);
  EXPECT_EQ(battle->LostUnitsThisRound(SideType::ProFrench), battle->attackerLostUnits);
  EXPECT_EQ(battle->LostUnitsThisRound(SideType::AntiFrench), battle->defenderLostUnits);
  // Lost units work differently: a side that takes no part gets a group of its own that is empty,
  // neither null nor the defender's.
  auto other = battle->LostUnitsThisRound(SideType::Neutral);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Count(), 0);
  // The defender's group is empty here too, so comparing contents would prove nothing; the
  // pointers have to differ.
  EXPECT_NE(other, battle->defenderLostUnits);
}

TEST_F(LandBattleBookkeepingTest, ABattleIsFoundByItsDefendedHexBeforeTheHexItCameFrom) {
  auto first = AddBattle(1, 505, 506, SideType::ProFrench);
  // Hex 506 is now the defended hex of battle 1 and the starting hex of battle 2, which makes the
  // lookup ambiguous.
  auto second = AddBattle(2, 506, 507, SideType::ProFrench);
  // The defended hex is looked for first, so 506 gives battle 1. Hex 505 is defended by nobody, so
  // it is found as the hex an attack came from.
  EXPECT_EQ(LandBattle::GetBattleFromInitialHexes(506), first);
  EXPECT_EQ(LandBattle::GetBattleFromInitialHexes(505), first);
  EXPECT_EQ(LandBattle::GetBattleFromInitialHexes(507), second);
  EXPECT_EQ(LandBattle::GetBattleFromInitialHexes(808), nullptr);
}

TEST_F(LandBattleBookkeepingTest, TheDefenderIsReadyOnlyAfterTheRollInItsOwnSegment) {
  auto battle = AddBattle(1, 505, 506, SideType::ProFrench);
  SetSegment<CombatLossSegment>(1660, SideType::AntiFrench);
  // It is the defender's own segment, but no combat has taken place yet, so the roll is what is
  // lacking.
  EXPECT_FALSE(battle->DefenderReadyOnly());
  battle->combatOccuredThisRound = true;
  EXPECT_TRUE(battle->DefenderReadyOnly());
  // The roll still stands and only the side whose segment it is has changed, so both conditions
  // are needed.
  SetSegment<CombatLossSegment>(1640, SideType::ProFrench);
  EXPECT_FALSE(battle->DefenderReadyOnly());
}

}  // namespace
