// Who takes part in a land battle between its rounds: joins, the morale boost of a reinforced side,
// withdrawals, the counter-attack and its cancel, calling a battle off, and the large-stack,
// victory and vacated hexes with the victory markers they put on the map.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eventlog/LandCombatLogEvent.h"
#include "forces/BattleFixture.h"
#include "map/HexCell.h"
#include "support/InterfaceFakes.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace {

using forces_test::BattleScenario;
using forces_test::OneBattleTest;
using LT = LandUnitType;
using S = SideType;

// The battle hooks of the fixture, with the alliance rules switchable.
class AllianceBattleScenario : public BattleScenario {
 public:
  // Both answers come from the public fields below, so a test can switch the rules while its
  // battle is running.
  bool AllianceInUse() const override { return allianceInUse; }
  bool AlliancePhaseDeleted() const override { return phaseDeleted; }
  bool allianceInUse = true;
  bool phaseDeleted = false;
};

// A pro-French force on 505 attacks two Austrian steps on 506 (battle 1), with the alliance rules in use.
class ParticipationTest : public OneBattleTest {
 protected:
  void SetUp() override {
    OneBattleTest::SetUp();
    // The alliance scenario goes in after the base set-up and before the battle is made, so the
    // battle starts under these rules. The fixture's own battleScenario must point to the same
    // object, or its helpers would work on another one.
    alliance = UseScenario<AllianceBattleScenario>();
    battleScenario = alliance;
    SetUpBattle(3);
    // The display is installed after the battle is set up, so it starts without the calls of the
    // set-up. Tests that make further changes first clear the list themselves.
    display = std::make_shared<test_support::RecordingLandForceDisplay>();
    SceneViews::SetLandForceDisplay(display);
  }

  // Picks the counter-attack entries out of the whole log and keeps their order, so other entries
  // do not disturb the counts.
  static std::vector<std::shared_ptr<CounterAttackLogEvent>> CounterAttackLog() {
    std::vector<std::shared_ptr<CounterAttackLogEvent>> entries;
    for (const auto& entry : GD::GetLogEvents())
      if (auto counter = std::dynamic_pointer_cast<CounterAttackLogEvent>(entry)) entries.push_back(counter);
    return entries;
  }

  // The force must carry a leader; a test adds one before it asks.
  std::shared_ptr<Leader> LeaderOf(const std::shared_ptr<LandForce>& force) const { return force->Leaders().at(0); }

  std::shared_ptr<AllianceBattleScenario> alliance;
  std::shared_ptr<test_support::RecordingLandForceDisplay> display;
};

TEST_F(ParticipationTest, AJoinCommitsTheForceAndOutsideASimulationRecordsItsLargeStackAndCommitsTheLeaders) {
  struct Case {
    std::string name;
    int steps;
    bool simu;
    bool allianceInUse;
    std::vector<int> largeStacks;
    int napoleonHex;
    bool leadersFought;
  };
  const std::vector<Case> cases = {
      {"a real join of five steps", 5, false, true, {504}, 504, true},
      {"four steps make no large stack", 4, false, true, {}, LandBattle::kOutOfMapHex, true},
      {"a simulated join", 5, true, true, {}, LandBattle::kOutOfMapHex, false},
      {"no alliance rules: no large stack, Napoleon still found", 5, false, false, {}, 504, true},
  };
  for (const Case& c : cases) {
    Fresh();
    // The switch is set before the join, because the join is the moment when a large stack is
    // recorded.
    alliance->allianceInUse = c.allianceInUse;
    // These leaders go into forces that are already in the battle. A real join must mark them too,
    // not just the leader who arrives.
    attacker->AddLandUnit(NamedLeader(LeaderName::Lannes));
    defender->AddLandUnit(NamedLeader(LeaderName::Charles));
    auto joiner = Place(504, Join(Units(LT::I, c.steps), {NamedLeader(LeaderName::Napoleon)}));
    LandBattle::ForceJoinBattle(battle, joiner, c.simu);
    EXPECT_EQ(joiner->battleNumber, 1) << c.name;
    // A joiner counts as committed but not as first into battle. A side with nothing but joiners
    // left cannot carry the battle on.
    EXPECT_FALSE(joiner->firstIntoBattle) << c.name;
    // Two things can keep the list empty: fewer than five steps, or a simulated join. With the
    // alliance rules off it stays empty as well, while Napoleon's hex is still noted.
    EXPECT_EQ(battle->LargeStacksBySide(S::ProFrench), c.largeStacks) << c.name;
    EXPECT_EQ(battle->NapoleonHex(), c.napoleonHex) << c.name;
    for (const auto& force : {attacker, defender, joiner})
      EXPECT_EQ(LeaderOf(force)->hasFoughtThisCombatPhase, c.leadersFought) << c.name;
  }
}

TEST_F(ParticipationTest, APincerAttackJoinsAsARealJoin) {
  auto rear = Place(507, Join(Units(LT::I, 5), {NamedLeader(LeaderName::Lannes)}));
  // There is no simulation argument here: the large stack is recorded and the leaders are
  // committed, as for a real join.
  LandBattle::ForcePincerAttackInBattle(battle, rear);
  EXPECT_EQ(rear->battleNumber, 1);
  EXPECT_FALSE(rear->firstIntoBattle);
  EXPECT_EQ(battle->LargeStacksBySide(S::ProFrench), std::vector<int>{507});
  EXPECT_TRUE(LeaderOf(rear)->hasFoughtThisCombatPhase);
}

TEST_F(ParticipationTest, ASideIsNoLongerDemoralisedOnceJoinsAtLeastDoubledItsSteps) {
  struct Case {
    std::string name;
    S side;
    int joining;
    bool undemoralized;
  };
  // The attacker had 3 steps before the joins, the defender 2.
  const std::vector<Case> cases = {
      {"attacker 3 to 6", S::ProFrench, 3, true},  {"attacker 3 to 5", S::ProFrench, 2, false},
      {"defender 2 to 4", S::AntiFrench, 2, true}, {"defender 2 to 3", S::AntiFrench, 1, false},
      {"attacker 3 to 3", S::ProFrench, 0, false},
  };
  for (const Case& c : cases) {
    Fresh();
    // The steps are counted before anyone joins. If this came after the join, the gain would be
    // part of the starting figure and no side would seem to have doubled.
    battle->RecordStepsBeforeJoinSegment();
    ASSERT_EQ(battle->attackingStepsBeforeJoinSegment, 3);
    ASSERT_EQ(battle->defendingStepsBeforeJoinSegment, 2);
    auto main = c.side == S::ProFrench ? attacker : defender;
    auto enemy = c.side == S::ProFrench ? defender : attacker;
    // The two sides get different levels, so a reset of the wrong side would show.
    main->Demoralize(2);
    enemy->Demoralize(1);
    // With nothing joining, the steps stay at 3 against a starting 3, which is not double, so the
    // level stays too.
    if (c.joining > 0) {
      auto joiner = Place(c.side == S::ProFrench ? 504 : 507,
                          Units(LT::I, c.joining, c.side == S::ProFrench ? NationType::FR : NationType::AU));
      // The joiner arrives demoralised itself; the test then looks at the force that was there
      // before.
      joiner->Demoralize(1);
      LandBattle::ForceJoinBattle(battle, joiner, false);
    }
    battle->CheckMoraleBoostAfterJoining(c.side);
    // The limit is twice the earlier steps: 3 needs 6, so 5 is not enough, and 2 needs 4. The
    // level drops to 0 in one go or stays at 2; there is no part recovery.
    EXPECT_EQ(main->DemoralizedLevel(), c.undemoralized ? 0 : 2) << c.name;
    EXPECT_EQ(enemy->DemoralizedLevel(), 1) << c.name << ": the other side is left as it was";
  }
}

TEST_F(ParticipationTest, ASideWithNoStepsBeforeTheJoinsIsUndemoralisedWhateverJoins) {
  attacker->RemoveAllLandUnits();
  // A leader has no steps, so the side is present with a strength of 0.
  attacker->AddLandUnit(NamedLeader(LeaderName::Lannes));
  attacker->Demoralize(3);
  battle->RecordStepsBeforeJoinSegment();
  ASSERT_EQ(battle->attackingStepsBeforeJoinSegment, 0);
  // Twice 0 is 0, so the side meets the condition without any join. Its level falls from 3 to 0.
  battle->CheckMoraleBoostAfterJoining(S::ProFrench);
  EXPECT_EQ(attacker->DemoralizedLevel(), 0);
}

TEST_F(ParticipationTest, OnlyAJoiningForceWithdrawsFromTheBattleAndItsCounterFollows) {
  auto joiner = Place(504, Units(LT::I, 1));
  LandBattle::ForceJoinBattle(battle, joiner, false);
  auto elsewhere = Place(909, Units(LT::I, 1));
  // Set by hand to the number of another battle, so this force is committed, but not here.
  elsewhere->battleNumber = 2;
  // The join may have redrawn counters already; the list is emptied so that it shows the
  // withdrawals alone.
  display->synchronized.clear();
  battle->WithdrawForce(attacker);
  battle->WithdrawForce(elsewhere);
  // A null force is accepted and changes nothing.
  battle->WithdrawForce(nullptr);
  EXPECT_EQ(attacker->battleNumber, 1) << "the force that opened the battle stays";
  EXPECT_EQ(elsewhere->battleNumber, 2);
  EXPECT_TRUE(display->synchronized.empty());
  battle->WithdrawForce(joiner);
  EXPECT_EQ(joiner->battleNumber, -1);
  // Just the joiner's counter is redrawn, and once. The three refused calls above left no trace.
  EXPECT_EQ(display->synchronized, std::vector<LandForcePtr>{joiner});
}

TEST_F(ParticipationTest, WithdrawnFieldForcesAreTheCommittedOnesOutsideTheWallsThatWithdrew) {
  MakeCity(506);
  auto garrison = Place(506, Units(LT::I, 1, NationType::AU));
  Commit(garrison, *battle);
  // The garrison is committed and will be flagged as withdrawn, so being inside the walls is the
  // only reason to leave it out.
  garrison->inCity = true;
  auto joiner = Place(507, Units(LT::I, 1, NationType::AU));
  Commit(joiner, *battle, false);
  // This one stands on the defended hex but was never committed to the battle.
  auto stranger = Place(506, Units(LT::I, 1, NationType::AU));
  // All four carry the flag, so the result depends on commitment and walls alone.
  for (const auto& force : {defender, garrison, joiner, stranger}) force->hasWithdrawn = true;
  EXPECT_EQ(battle->WithdrawnFieldForces(S::AntiFrench).ToList(), (std::vector<LandForcePtr>{defender, joiner}));
  EXPECT_TRUE(battle->WithdrawnFieldForces(S::ProFrench).ToList().empty());
  // The joiner withdrew from 507, so asking for 506 leaves the defender alone.
  EXPECT_EQ(battle->WithdrawnFieldForcesFromHex(506).ToList(), std::vector<LandForcePtr>{defender});
  EXPECT_TRUE(battle->WithdrawnFieldForcesFromHex(505).ToList().empty());
}

TEST_F(ParticipationTest, ACounterAttackThenItsCancelRestoreSidesHexesAndLeadersWithTwoLogEntries) {
  attacker->AddLandUnit(NamedLeader(LeaderName::Lannes));
  defender->AddLandUnit(NamedLeader(LeaderName::Charles));
  // Fills the battle's two leader fields from the leaders in the forces. They are remembered below
  // so that the swap can be checked by identity.
  battle->AssignLeaders();
  battle->logRound = 2;
  auto lannes = battle->attackingLeader;
  auto charles = battle->defendingLeader;
  ASSERT_EQ(lannes->leaderName, LeaderName::Lannes);
  ASSERT_EQ(charles->leaderName, LeaderName::Charles);

  // False declares the counter-attack. Side, hexes and leaders all change places together;
  // changing one without the others would leave the battle in two minds about who attacks.
  battle->CounterAttack(false);
  EXPECT_TRUE(battle->counterAttack);
  EXPECT_EQ(battle->attackerSide, S::AntiFrench);
  EXPECT_EQ(battle->attackHexNumber, 506);
  EXPECT_EQ(battle->defenseHexNumber, 505);
  EXPECT_EQ(battle->attackingLeader, charles);
  EXPECT_EQ(battle->defendingLeader, lannes);
  // The attacking forces follow from the battle's attacking side, so the forces themselves need no
  // change when the roles swap.
  EXPECT_EQ(battle->AttackingForces().ToList(), std::vector<LandForcePtr>{defender});

  battle->logRound = 3;
  // True takes it back by the same swap, so declaring and cancelling in turn restores the starting
  // position.
  battle->CounterAttack(true);
  EXPECT_FALSE(battle->counterAttack);
  EXPECT_EQ(battle->attackerSide, S::ProFrench);
  EXPECT_EQ(battle->attackHexNumber, 505);
  EXPECT_EQ(battle->defenseHexNumber, 506);
  EXPECT_EQ(battle->attackingLeader, lannes);
  EXPECT_EQ(battle->defendingLeader, charles);

  auto log = CounterAttackLog();
  ASSERT_EQ(log.size(), 2u);
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i]->battleNumber, 1);
    // The entries carry the log round at the time of each call: 0 + 2 = 2 for the declaration and
    // 1 + 2 = 3 for the cancel.
    EXPECT_EQ(log[i]->battleRound, int(i) + 2);
    EXPECT_FALSE(log[i]->isAttacking);
    EXPECT_EQ(log[i]->side, S::Both);
  }
}

TEST_F(ParticipationTest, CallingOffRedrawsTheCountersAndTheContextMenuAndForgetsTheAllianceHexes) {
  auto hud = std::make_shared<test_support::RecordingHud>();
  SceneViews::SetHud(hud);
  display->synchronized.clear();
  // The table holds the only reference, which goes during the call (a sanitized build checks the
  // rest of the call runs on a live battle); nothing holds the battle afterwards.
  std::weak_ptr<LandBattle> watched = battle;
  // The fixture's reference must go too, or it would keep the battle alive and the check with the
  // weak pointer could not succeed.
  battle.reset();
  GD::landBattles().at(1)->Cancel();
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(GD::GetLandBattle(1), nullptr);
  EXPECT_EQ(attacker->battleNumber, -1);
  EXPECT_EQ(defender->battleNumber, -1);
  // The counters are redrawn in the order of commitment, attacker first.
  EXPECT_EQ(display->synchronized, (std::vector<LandForcePtr>{attacker, defender}));
  EXPECT_EQ(hud->Count("RefreshContextalMenuLand"), 1);
}

TEST_F(ParticipationTest, ACancelledBattleKeepsNoLargeStackVictoryHexOrRound) {
  // 2 + 3 = 5 steps, just enough for a large stack.
  defender->AddLandUnits(Units(LT::I, 3, NationType::AU));
  battle->CheckLargeStack(*defender);
  ASSERT_EQ(battle->LargeStacksBySide(S::AntiFrench), std::vector<int>{506});
  battle->AddVictoryHex(505, S::ProFrench);
  battle->SetNapoleonHex(505);
  battle->logRound = 2;
  // The fixture still holds the battle here, so its fields can be read after the call although the
  // table has let it go.
  battle->Cancel();
  EXPECT_TRUE(battle->LargeStacksBySide(S::AntiFrench).empty());
  EXPECT_TRUE(battle->VictoryHexesBySide(S::ProFrench).empty());
  EXPECT_EQ(battle->NapoleonHex(), LandBattle::kOutOfMapHex);
  EXPECT_EQ(battle->logRound, 0);
}

TEST_F(ParticipationTest, AStackEmptiedWhileAttacksAreDeclaredCallsItsAttackOff) {
  auto hud = std::make_shared<test_support::RecordingHud>();
  SceneViews::SetHud(hud);
  auto joiner = Place(504, Units(LT::I, 1));
  Commit(joiner, *battle, false);
  joiner->RemoveAllLandUnits();
  // The segment is not the declaration of combat, so an emptied force leaves quietly and the
  // battle remains.
  joiner->CleanUp(true);
  EXPECT_NE(GD::GetLandBattle(1), nullptr) << "outside the declaration the battle goes on";

  // From here the same clean-up has a further effect: an attack without its attacker is called off
  // as a whole.
  SetSegment<DeclareCombatSegment>(1590, S::ProFrench);
  attacker->RemoveAllLandUnits();
  attacker->CleanUp(true);
  EXPECT_EQ(GD::GetLandBattle(1), nullptr);
  EXPECT_EQ(defender->battleNumber, -1) << "the defender is not left committed to a battle gone";
  // One refresh in all, so the first clean-up, outside the declaration, caused none.
  EXPECT_EQ(hud->Count("RefreshContextalMenuLand"), 1);
}

// The alliance hexes of battle 1 with a recording view on every cell of the grid.
class AllianceHexesTest : public ParticipationTest {
 protected:
  void SetUp() override {
    ParticipationTest::SetUp();
    for (int hex : {405, 406, 505, 506}) {
      // Each cell gets its own view, kept in the map, so a test can count the status updates hex
      // by hex.
      auto view = std::make_shared<interface_fakes::CellView>();
      grid->HexWithNumber(hex)->SetView(view);
      views[hex] = view;
    }
  }
  bool Marked(int hex, CellStatusType marker) const { return grid->HexWithNumber(hex)->HasStatus(marker); }
  std::map<int, std::shared_ptr<interface_fakes::CellView>> views;
};

TEST_F(AllianceHexesTest, WithoutTheAllianceRulesOnlyVacatedHexesAreRecordedAndNoMarkerIsSet) {
  struct Case {
    std::string name;
    bool inUse;
    bool deleted;
  };
  // The rules can be off in two ways, and both must have the same effect.
  for (const Case& c : std::vector<Case>{{"not in use", false, false}, {"phase deleted", true, true}}) {
    Fresh();
    alliance->allianceInUse = c.inUse;
    alliance->phaseDeleted = c.deleted;
    // 3 + 2 = 5 steps would be a large stack, so nothing but the missing alliance rules can keep
    // it off the list.
    attacker->AddLandUnits(Units(LT::I, 2));
    battle->CheckLargeStack(*attacker);
    battle->AddLargeStack(506, S::AntiFrench);
    battle->AddVictoryHex(506, S::ProFrench);
    // Vacated hexes are recorded with or without the alliance rules; the rules decide whether a
    // marker follows.
    battle->AddVacatedHex(506, S::AntiFrench);
    battle->UpdateVacatedHexStatus();
    EXPECT_TRUE(battle->LargeStacksBySide(S::ProFrench).empty()) << c.name;
    EXPECT_TRUE(battle->LargeStacksBySide(S::AntiFrench).empty()) << c.name;
    EXPECT_TRUE(battle->VictoryHexesBySide().empty()) << c.name;
    EXPECT_EQ(battle->VacatedHexesBySide(S::AntiFrench), std::vector<int>{506}) << c.name;
    EXPECT_FALSE(grid->HexWithNumber(506)->HasStatus(CellStatusType::VictoryPFR)) << c.name;
  }
}

TEST_F(AllianceHexesTest, LargeStacksAndVictoryHexesAreKeptPerSideOnce) {
  attacker->AddLandUnits(Units(LT::I, 2));
  battle->CheckLargeStack(*attacker);
  // The repeated check and the repeated victory hex below must not add a second entry.
  battle->CheckLargeStack(*attacker);
  battle->CheckLargeStack(*defender);
  battle->AddVictoryHex(506, S::ProFrench);
  battle->AddVictoryHex(506, S::ProFrench);
  battle->AddVictoryHex(505, S::AntiFrench);
  EXPECT_EQ(battle->LargeStacksBySide(S::ProFrench), std::vector<int>{505});
  EXPECT_TRUE(battle->LargeStacksBySide(S::AntiFrench).empty()) << "two steps are no large stack";
  EXPECT_EQ(battle->VictoryHexesBySide(S::ProFrench), std::vector<int>{506});
  EXPECT_EQ(battle->VictoryHexesBySide(S::AntiFrench), std::vector<int>{505});
  EXPECT_TRUE(battle->VictoryHexesBySide(S::Neutral).empty());
  // Without a side, the hexes of both sides come back together: 506 and 505.
  EXPECT_EQ(battle->VictoryHexesBySide().size(), 2u);
}

TEST_F(AllianceHexesTest, AnAbandonedLargeStackShowsTheEnemysVictoryUntilItIsNoLongerVacated) {
  battle->AddLargeStack(506, S::AntiFrench);
  battle->AddLargeStack(505, S::ProFrench);
  battle->AddVacatedHex(506, S::AntiFrench);
  // Each side has now left a hex where its own large stack stood. That needs both entries, large
  // stack and vacated hex, for the same side.
  battle->AddVacatedHex(505, S::ProFrench);
  // A vacated hex where no large stack stood loses a marker it had.
  grid->HexWithNumber(406)->AddStatus(CellStatusType::VictoryPFR);
  battle->AddVacatedHex(406, S::AntiFrench);
  // A hex off the map is skipped.
  battle->AddVacatedHex(9999, S::AntiFrench);
  GD::UpdateLandBattlesVictorySymbolOnMap();
  // The marker belongs to the enemy of the side that left: the Austrians gave up 506, so the
  // French victory shows there, and the other way round on 505.
  EXPECT_TRUE(Marked(506, CellStatusType::VictoryPFR));
  EXPECT_FALSE(Marked(506, CellStatusType::VictoryAFR));
  EXPECT_TRUE(Marked(505, CellStatusType::VictoryAFR));
  EXPECT_FALSE(Marked(505, CellStatusType::VictoryPFR));
  EXPECT_FALSE(Marked(406, CellStatusType::VictoryPFR));
  // Every vacated hex on the map has its view updated once, including 406, where a marker was
  // taken off rather than put on.
  for (int hex : {505, 506, 406}) EXPECT_EQ(views[hex]->statusUpdates, 1) << hex;
  EXPECT_EQ(views[405]->statusUpdates, 0);

  // Removing the hex changes just the list. The map follows when the status is next updated, so a
  // caller has to do both.
  battle->RemoveVacatedHex(506, S::AntiFrench);
  battle->UpdateVacatedHexStatus();
  EXPECT_FALSE(Marked(506, CellStatusType::VictoryPFR)) << "the marker goes at the next update";
  EXPECT_TRUE(Marked(505, CellStatusType::VictoryAFR));
  // The second update reaches 506 although it is no longer in the vacated list; otherwise its
  // marker would stay on the map.
  EXPECT_EQ(views[506]->statusUpdates, 2);
}

// A controller that only advances and retreats on the player's choices.
class ChoicesOnlyController : public IMoveController {
 public:
  // AutoRetreat is not overridden, so a call to it ends in the interface's own version, which logs
  // and moves nothing.
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>&, int) override {}
  void RetreatAllForcesFromHex(int, const std::shared_ptr<LandForce>&, bool) override {}
};

TEST_F(ParticipationTest, AnAutomaticRetreatGoesToTheControllerOrIsLoggedAndTheForceStays) {
  const std::string number = std::to_string(attacker->number);
  // The game installs the land move controller; this case starts with none.
  MoveManager::Install(nullptr);
  // With no controller the call must return without harm and leave a log line naming the force.
  MoveManager::AutoRetreat(attacker);
  EXPECT_TRUE(test_support::LogContains("automatic retreat of force " + number + " ignored"));
  MoveManager::Install(std::make_shared<ChoicesOnlyController>());
  MoveManager::AutoRetreat(attacker);
  EXPECT_TRUE(test_support::LogContains("retreats no force on its own; force " + number + " stays"));
  // Neither of the two calls moved the force; both just logged.
  EXPECT_EQ(attacker->hexNumber(), 505);

  auto recorder = std::make_shared<forces_test::RecordingMoveController>();
  MoveManager::Install(recorder);
  MoveManager::AutoRetreat(attacker);
  // A controller that does handle automatic retreats gets the call once, with the same force.
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"auto retreat " + number});
}

}  // namespace
