// The battle round x600 to x790 and the declaration before it: a battle fought over two rounds by a
// person and by the computer, the loop back to x600, what the last round settles, and the queries
// the interface reads without changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "infra/LocalizeManager.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "support/TurnFixture.h"
#include "units/LandUnit.h"

namespace {

using test_support::TurnTest;

// Records the computer's battle questions; attacks when asked, declines the second round.
class ScriptedDecisions : public IBattleDecisions {
 public:
  // Gives the same plan whatever side asks, so a test decides alone what is declared.
  std::vector<PlannedLandAttack> LandAttacks(SideType) override { return planned; }
  bool DoesAIAttackThisRound(LandBattle& battle) override {
    asked.push_back("attack? round " + std::to_string(battle.round));
    // True in the first round and false from the second, so a battle of the computer has one
    // combat and then ends because the attacker declines.
    return battle.round == 1;
  }
  void AdvanceAfterCombat(LandBattle&) override { asked.push_back("advance"); }
  void DoesAICounterAttack(LandBattle&) override { asked.push_back("counter-attack"); }
  // Each planned attack names the attacking hex first and the defending hex second.
  std::vector<PlannedLandAttack> planned;
  std::vector<std::string> asked;
};

class VictoryScenario : public test_support::TurnScenario {
 public:
  // Asked once per side as the alliance victories are recorded: the points of both sides then.
  bool AllianceUseLargeBattle() const override {
    // The override serves as a probe: it notes the points at the moment the question is put, which
    // shows what had been counted by then. The method is const, so the list it fills is mutable.
    recorded.push_back(std::to_string(AllianceVP(SideType::ProFrench)) + "/" +
                       std::to_string(AllianceVP(SideType::AntiFrench)));
    return true;
  }
  bool AllianceInUse() const override { return true; }
  mutable std::vector<std::string> recorded;
};

// Sets up a French and an Austrian side and plays the real sequence frame by frame, while started,
// defenderSteps and lossSegments keep the trace the tests compare. The computer's decisions are
// prepared here but take effect only in a test that installs them.
class BattleRoundTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    // The fixture's scenario, the game's scenario and victory must be one object: a test sets
    // aiSide through the first, the game reads the second, and the last gives access to the
    // recorded points.
    victory = std::make_shared<VictoryScenario>();
    scenario = victory;
    GD::shared()->scenario = victory;
    UseNewSequence();
    GD::GetNation(NationType::FR)->side = SideType::ProFrench;
    GD::GetNation(NationType::AU)->side = SideType::AntiFrench;
    decisions = std::make_shared<ScriptedDecisions>();
    // A fixed seed makes the dice that are not scripted repeat from run to run.
    test_support::SeedRandom(7);
  }
  void TearDown() override {
    // The installed decisions and the scripted dice lie outside the fixture and would otherwise
    // reach into the next test.
    BattleDecisions::Install(nullptr);
    test_support::ScriptRolls({});
    TurnTest::TearDown();
  }

  std::shared_ptr<LandForce> Place(NationType nation, int hex, LandUnitType type, int count) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < count; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    // The force to go on with is the one the game hands back, so the tests hold that and not the
    // local one.
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  // French infantry on 505 attack Austrian infantry on 506; both sides are large.
  void DeclareOneBattle() {
    attacker = Place(NationType::FR, 505, LandUnitType::I, 8);
    defender = Place(NationType::AU, 506, LandUnitType::I, 8);
    battle = LandBattle::Init(attacker, 506);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(battle);
  }

  // The game begun at the battle phase's first segment (1600) and played to the sieges (1800).
  void PlayTheBattlePhase() {
    AddScheduler();
    // The listener has to be in place before the sequence resumes, or 1600 would not be the first
    // segment heard.
    Listen();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    sequence->segmentNumber = 1600;
    sequence->Resume();
    PlayUntil(1800);
  }

  // Steps frames; whenever the game waits for the person, the recording HUD answers: the battle
  // window rolls in the first round and declines after, a loss window is validated, the phase is
  // ended and a confirmation accepted.
  void PlayUntil(int lastNumber) {
    // The limit on frames ends a sequence that got stuck. The trace is then too short, and the
    // length check in the test fails instead of the run hanging.
    for (int frame = 0; frame < 400; ++frame) {
      engine::Headless::Step(1);
      if (!started.empty() && started.back() == lastNumber) return;
      // While segments are scheduled the game moves on by itself, and an answer now would come too
      // early.
      if (sequence->scheduledSegmentsCount() > 0) continue;
      if (auto shown = hud->battleWindow) {
        // Cleared before the answer is given, because a window opened by that answer would
        // otherwise be wiped out with the old one.
        hud->battleWindow = nullptr;
        if (shown->round == 1)
          shown->RollDice();
        else
          shown->Decline();
      }
      if (auto choice = hud->lossChoice) {
        hud->lossChoice = nullptr;
        // Noted before validating, since validating may let the sequence move to another segment.
        lossSegments.push_back(sequence->segmentNumber);
        choice->Validate();
        // Gives the game a frame to act on the losses before the phase is ended.
        continue;
      }
      // Ending the phase may raise a question first, so the confirmation follows at once.
      NextPhaseCommand::GoToNextPhase();
      hud->Confirm();
    }
  }

  void Listen() { GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &BattleRoundTest::HeardStart); }
  // Runs at each segment start and adds one entry to started and, when there is a defender, one to
  // defenderSteps. The two lists therefore share their index: entry 3 belongs to 1630, entry 6 to
  // 1660.
  void HeardStart() {
    started.push_back(sequence->segmentNumber);
    // The two dice of the first round, just before the attacker rolls them.
    if (sequence->segmentNumber == 1630 && battle && battle->round == 1) test_support::ScriptRolls({6, 6});
    if (defender) defenderSteps.push_back({defender->CombatSteps(false), defender->CombatSteps(true)});
  }

  std::shared_ptr<VictoryScenario> victory;
  std::shared_ptr<ScriptedDecisions> decisions;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
  // At each segment start: the defender's steps with its units marked destroyed, and without them.
  std::vector<std::pair<int, int>> defenderSteps;
  // The segments in which the person was asked to choose losses.
  std::vector<int> lossSegments;
};

// The twenty segments of one battle round in playing order. An x of 1000 gives 1600 to 1790. The
// steps are not regular: 705 stands between 700 and 710, and there is no 780.
std::vector<int> Round(int x) {
  return {x + 600, x + 610, x + 620, x + 630, x + 640, x + 650, x + 660, x + 670, x + 680, x + 690,
          x + 700, x + 705, x + 710, x + 720, x + 730, x + 740, x + 750, x + 760, x + 770, x + 790};
}

TEST_F(BattleRoundTest, APersonsBattleRunsTwoRoundsThenTheSequenceGoesOnToTheSieges) {
  // The computer has the defending side, so the person attacks and gets the battle windows.
  scenario->aiSide = SideType::AntiFrench;
  DeclareOneBattle();
  battle->AddVictoryHex(707, SideType::ProFrench);
  PlayTheBattlePhase();

  // Two rounds of twenty segments and the first siege segment, 41 numbers in all: 1790 is followed
  // by 1600 once and then by 1800.
  std::vector<int> expected = Round(1000);
  for (int number : Round(1000)) expected.push_back(number);
  expected.push_back(1800);
  // Has to be an ASSERT, because the next line steps that far into started and would run past the
  // end of a shorter list.
  ASSERT_GE(started.size(), expected.size());
  EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + expected.size()), expected);
  EXPECT_EQ(hud->Count("ShowBattleWindow " + std::to_string(battle->number)), 2) << "one window per round";
  // The roll marks the defender's losses; only the defender's loss segment (1660) removes them.
  ASSERT_GE(defenderSteps.size(), 8u);
  // The first number of a pair counts units marked destroyed and the second leaves them out, so
  // the two differ exactly while losses are chosen but not yet removed.
  const int full = defenderSteps[0].first;
  EXPECT_EQ(defenderSteps[3], std::make_pair(full, full)) << "as 1630 starts";
  EXPECT_EQ(defenderSteps[4].first, full) << "as 1640 starts";
  EXPECT_LT(defenderSteps[4].second, full) << "losses pre-selected by the roll";
  EXPECT_EQ(defenderSteps[6].first, full) << "the attacker's loss segment 1640 removed nothing";
  EXPECT_EQ(defenderSteps[7].first, defenderSteps[6].second) << "removed when 1660 is left";
  // The first question comes before any point is counted, and the second finds the pro-French
  // point already there. With the sides in the other order the second entry would not read 1/0.
  EXPECT_EQ(victory->recorded, (std::vector<std::string>{"0/0", "1/0"})) << "once per side, pro-French first";
  EXPECT_TRUE(GD::landBattles().empty());
  EXPECT_FALSE(GD::currentLandBattle());
  // With the battle gone no force may still carry its traces: -1 is the battle number of a force
  // that is in no battle.
  for (const auto& force : GD::GetForces(false)) {
    EXPECT_EQ(force->DemoralizedLevel(), 0);
    EXPECT_EQ(force->battleNumber, -1);
  }
}

TEST_F(BattleRoundTest, AComputersBattleGivesTheSameKindOfTrace) {
  // Now the computer attacks, and the segments must be the same as for a person, down to the
  // second round that it declines.
  scenario->aiSide = SideType::ProFrench;
  BattleDecisions::Install(decisions);
  DeclareOneBattle();
  PlayTheBattlePhase();
  std::vector<int> expected = Round(1000);
  for (int number : Round(1000)) expected.push_back(number);
  expected.push_back(1800);
  ASSERT_GE(started.size(), expected.size());
  EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + expected.size()), expected);
  EXPECT_EQ(hud->Count("ShowBattleWindow " + std::to_string(battle->number)), 0);
  EXPECT_EQ(std::count(decisions->asked.begin(), decisions->asked.end(), "advance"), 1)
      << "the end of the first round asks; the battle is over before the end of the second";
  // The question for round 2 must have been put, so the battle ended by a refusal and not because
  // nobody asked.
  EXPECT_NE(std::find(decisions->asked.begin(), decisions->asked.end(), "attack? round 2"), decisions->asked.end());
  EXPECT_TRUE(GD::landBattles().empty());
}

// Attacked by the computer, the person is not only told by the journal: the defender's loss segment waits for
// them to choose which of their units take the losses.
TEST_F(BattleRoundTest, WhenTheComputerAttacksThePersonChoosesTheDefendersLossesInTheirOwnSegment) {
  scenario->aiSide = SideType::ProFrench;
  BattleDecisions::Install(decisions);
  attacker = Place(NationType::FR, 505, LandUnitType::I, 8);
  defender = Place(NationType::AU, 506, LandUnitType::I, 4);
  // Two types of unit in the defending force make the losses a matter of choice.
  for (int i = 0; i < 4; ++i) defender->AddLandUnit(LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C));
  battle = LandBattle::Init(attacker, 506);
  ASSERT_TRUE(battle);
  PlayTheBattlePhase();
  EXPECT_EQ(hud->Count("ShowBattleWindow " + std::to_string(battle->number)), 0) << "the computer rolls";
  // Stops the test on an empty list, on which front() would be undefined.
  ASSERT_FALSE(lossSegments.empty()) << "the person chose no loss";
  EXPECT_EQ(lossSegments.front(), 1660) << "the defender's own loss segment";
}

// The titles, details and map tests the interface reads change no battle, flag or table.
TEST_F(BattleRoundTest, AskingTitlesDetailsAndMapTestsChangesNothing) {
  DeclareOneBattle();
  battle->round = 1;
  // The battles written out as XML serve as the snapshot, so a change to any field in that text
  // shows up without naming the fields here.
  std::string before = LandBattle::LandBattlesToXML();
  int numbers[] = {1590, 1610, 1630, 1640, 1670, 1720, 1740, 1760, 1790};
  for (int number : numbers) {
    // The number alone selects the segment; nothing is started or run, as when the interface
    // merely draws it.
    sequence->segmentNumber = number;
    auto segment = sequence->CurrentSegment();
    ASSERT_TRUE(segment);
    // Asked many times over, because a screen asks in each frame and a small change could add up.
    for (int i = 0; i < 100; ++i) {
      (void)segment->Title();
      (void)segment->Details();
      (void)segment->DisplayTitle();
      (void)segment->SomethingToDoThisSegmentOnMapByThePlayer(nullptr);
    }
    EXPECT_EQ(LandBattle::LandBattlesToXML(), before) << number;
  }
  EXPECT_EQ(GD::landBattles().size(), 1u);
  EXPECT_EQ(battle->lastSegmentNumberDone, 0);
  // The probe in the scenario stayed silent, so no query went as far as recording victories.
  EXPECT_EQ(victory->recorded.size(), 0u);
}

TEST_F(BattleRoundTest, TheComputerDeclaresEachPlannedAttackOnceAndSkipsUsedHexes) {
  scenario->aiSide = SideType::ProFrench;
  Place(NationType::FR, 505, LandUnitType::I, 3);
  Place(NationType::AU, 506, LandUnitType::I, 2);
  // A real defender stands on 406 too, so the second planned attack can fail only because 505 is
  // already in use.
  Place(NationType::AU, 406, LandUnitType::I, 2);
  // The first pair is declared. The second starts from 505 again and is skipped, and the third
  // names two hexes without a force.
  decisions->planned = {{505, 506}, {505, 406}, {707, 708}};
  BattleDecisions::Install(decisions);
  sequence->segmentNumber = 1590;
  auto segment = std::dynamic_pointer_cast<DeclareCombatSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(segment);
  ASSERT_TRUE(segment->PrepareRun()) << "the computer always gets its run";
  segment->AIRun();
  ASSERT_EQ(GD::landBattles().size(), 1u) << "two attacks from one hex give one battle, an empty hex none";
  auto only = GD::landBattles().begin()->second;
  EXPECT_EQ(only->defenseHexNumber, 506);
  // Round 0 means declared but not yet begun.
  EXPECT_EQ(only->round, 0);
}

TEST_F(BattleRoundTest, AnAttackRefusedForWantOfABattleNumberIsSkippedWithOneLogLine) {
  // Uses up every battle number from 1 to the maximum. The fillers have different hexes and none
  // touches 505 or 506, so the attack below is refused for the number and not for an occupied hex.
  for (int number = 1; number <= LandBattle::kMaxBattleNumber; ++number) {
    auto filler = std::make_shared<LandBattle>();
    filler->number = number;
    filler->attackHexNumber = 1100 + number;
    filler->defenseHexNumber = 1300 + number;
    GD::AddLandBattle(filler);
  }
  auto force = Place(NationType::FR, 505, LandUnitType::I, 3);
  Place(NationType::AU, 506, LandUnitType::I, 2);
  EXPECT_FALSE(DeclareCombatSegment::DeclareAttack(force, 506));
  EXPECT_EQ(GD::landBattles().size(), static_cast<std::size_t>(LandBattle::kMaxBattleNumber));
  // Battle numbers start at 1, so zero or less means the refusal left no number on the force.
  EXPECT_LE(force->battleNumber, 0);
  int lines = 0;
  // Exactly one line is wanted: none would hide the refusal, and several would flood the log.
  for (const auto& message : test_support::LoggedMessages())
    lines += message.find("Declare land combat refused") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST_F(BattleRoundTest, APersonWithNothingToAttackSkipsTheDeclarationAndOneWhoCouldIsAsked) {
  sequence->segmentNumber = 1590;
  auto segment = std::dynamic_pointer_cast<DeclareCombatSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(segment);
  // A false answer makes the sequence pass over the segment, so a person with no possible attack
  // is not kept waiting.
  EXPECT_FALSE(segment->PrepareRun()) << "no force to attack with";
  EXPECT_FALSE(segment->ShouldAskConfirmationBeforeNextSegment());
  auto force = Place(NationType::FR, 505, LandUnitType::I, 3);
  Place(NationType::AU, 506, LandUnitType::I, 2);
  // Makes sure the force really could attack; otherwise the two checks that follow would say
  // nothing about the question.
  ASSERT_TRUE(force->MayAttack());
  EXPECT_TRUE(segment->PrepareRun());
  EXPECT_TRUE(segment->ShouldAskConfirmationBeforeNextSegment());
  EXPECT_EQ(segment->ConfirmationMessageBeforeNextSegment(), L::Str("Step_DeclareCombat_Warning"));
  ASSERT_TRUE(DeclareCombatSegment::DeclareAttack(force, 506));
  EXPECT_FALSE(segment->ShouldAskConfirmationBeforeNextSegment()) << "a declared battle needs no question";
}

TEST_F(BattleRoundTest, SegmentSixNinetyNeverFightsAndACounterAttackStartsTheRoundsAgain) {
  DeclareOneBattle();
  // Past the first round and under way, so the refusal comes from the segment and not from a
  // battle that has not begun.
  battle->round = 2;
  sequence->segmentNumber = 1690;
  auto combat = std::dynamic_pointer_cast<LandCombatSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(combat);
  EXPECT_FALSE(combat->PrepareRun()) << "where the active side defends it cannot attack";

  // The defender turned the battle in its counter-attack segment, no combat having happened.
  battle->CounterAttack(false);
  ASSERT_EQ(battle->attackerSide, SideType::AntiFrench);
  sequence->segmentNumber = 1730;
  auto counter = std::dynamic_pointer_cast<CounterAttackSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(counter);
  // Leaving the segment finds the sides exchanged and sets the round from 2 back to 0. Without
  // that exchange a battle with no combat would end here, as the next test shows.
  counter->BeforeNextSegment();
  EXPECT_EQ(battle->round, 0);
  EXPECT_FALSE(battle->isOver);
  EXPECT_EQ(battle->lastSegmentNumberDone, 1730);
}

TEST_F(BattleRoundTest, ABattleWhoseAttackerDeclinedEndsInTheDefendersCounterAttackSegment) {
  DeclareOneBattle();
  // Round 1 with no combat recorded stands for an attacker who declined.
  battle->round = 1;
  sequence->segmentNumber = 1720;
  std::dynamic_pointer_cast<CounterAttackSegment>(sequence->CurrentSegment())->BeforeNextSegment();
  EXPECT_FALSE(battle->isOver) << "the attacker's own counter-attack segment only marks it done";
  // The second of the two counter-attack segments is the last chance to turn the battle, so it may
  // be closed only here. Closing it at 1720 would take that chance from the defender.
  sequence->segmentNumber = 1730;
  std::dynamic_pointer_cast<CounterAttackSegment>(sequence->CurrentSegment())->BeforeNextSegment();
  EXPECT_TRUE(battle->isOver);
  // Ending the battle has to free both forces, or they would still count as engaged.
  EXPECT_EQ(attacker->battleNumber, -1);
  EXPECT_EQ(defender->battleNumber, -1);
}

TEST_F(BattleRoundTest, TitlesShowTheLinesOfTheChoicesOffered) {
  // The two flags mean something different for each kind of segment; the chain of casts below puts
  // them into the right fields.
  struct Case {
    int number;
    bool first;
    bool second;
    std::string title;
  };
  const Case cases[] = {
      {1610, false, true, "Step_CityShelter_Options"},
      {1610, true, true, "Step_CityShelter\nStep_CityShelter_Options"},
      {1740, false, true, "Force_Menu_AdvanceAfterCombat"},
      {1740, false, false, ""},
      {1740, true, false, "Step_JoinBattle"},
      {1670, true, true, "Step_VoluntaryWithdrawal\nForce_Menu_AdvanceAfterCombat"},
      {1760, true, false, "Step_MandatoryWithdrawal"},
      {1790, false, true, "Step_EndOfRound\nForce_Menu_AdvanceAfterCombat"},
      {1790, false, false, "Step_EndOfRound"},
  };
  // The choices are set by hand on the segment, so the title is tested without a battle that would
  // offer them.
  for (const Case& c : cases) {
    sequence->segmentNumber = c.number;
    auto segment = sequence->CurrentSegment();
    if (auto shelter = std::dynamic_pointer_cast<CityShelterSegment>(segment)) {
      shelter->maySeekShelterInCity = c.first;
      shelter->mayOpt = c.second;
    } else if (auto join = std::dynamic_pointer_cast<JoinBattleSegment>(segment)) {
      join->mayJoin = c.first;
      join->mayAdvanceAfterBattle = c.second;
    } else if (auto withdrawal = std::dynamic_pointer_cast<WithdrawalSegmentBase>(segment)) {
      withdrawal->mayRetreat = c.first;
      withdrawal->mayAdvanceAfterBattle = c.second;
    } else if (auto end = std::dynamic_pointer_cast<EndOfBattleRoundSegment>(segment)) {
      // This segment has a single flag, so the first of the case is not used; its title line is
      // shown in both cases.
      end->mayAdvanceAfterBattle = c.second;
    }
    // The expected title names its keys, one line each.
    std::string expected, keys = c.title;
    // Cuts the keys at line breaks. For two keys the first pass takes the text before the break
    // and keeps the rest, and the second finds no break, takes all and empties keys. An empty
    // title makes no pass and expects an empty text. The body sets cut before the loop header
    // reads it.
    for (std::size_t cut; !keys.empty(); keys = cut == std::string::npos ? "" : keys.substr(cut + 1)) {
      cut = keys.find('\n');
      expected += (expected.empty() ? "" : "\n") + L::Str(keys.substr(0, cut));
    }
    EXPECT_EQ(segment->Title(), expected) << c.number;
  }
}

TEST_F(BattleRoundTest, TheEndOfARoundForgetsTheLossRowsOfLandAndNavalBattles) {
  // The caches are static and outlive a battle, so rows left in them could turn up in a later
  // round.
  CombatLossSegment::ruleSetCache["1ProFrench"] = std::make_shared<GameEntityRulesList>();
  NavalCombatLossSegment::ruleSetCache["1AntiFrench"] = std::make_shared<GameEntityRulesList>();
  sequence->segmentNumber = 1790;
  auto end = std::dynamic_pointer_cast<EndOfBattleRoundSegment>(sequence->CurrentSegment());
  ASSERT_NE(end, nullptr);
  // There is no battle, so the segment is not run, but the same call must still empty both caches.
  // The clearing may not depend on a battle being found.
  EXPECT_FALSE(end->PrepareRun()) << "no battle under way";
  EXPECT_TRUE(CombatLossSegment::ruleSetCache.empty());
  EXPECT_TRUE(NavalCombatLossSegment::ruleSetCache.empty());
}

TEST_F(BattleRoundTest, TheJoinSegmentChecksTheMoraleBoostOfTheBattlesItPictured) {
  DeclareOneBattle();
  // Set by hand, as no combat is played here.
  battle->combatOccuredThisRound = true;
  // Ten units join eight of the same type and make eighteen, more than twice the eight pictured.
  auto joiner = Place(NationType::AU, 507, LandUnitType::I, 10);
  defender->Demoralize(1);
  sequence->segmentNumber = 1750;
  auto join = std::dynamic_pointer_cast<JoinBattleSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(join);
  join->picture = {battle};
  // The steps must be recorded before the join; taken afterwards they would include the joiner and
  // show no growth.
  battle->RecordStepsBeforeJoinSegment();
  LandBattle::ForceJoinBattle(battle, joiner, false);
  // Leaving the segment compares the steps with those recorded, lifts the demoralization and drops
  // the picture, so that the battles are not checked again.
  join->BeforeNextSegment();
  EXPECT_FALSE(defender->IsDemoralized()) << "the steps more than doubled since the picture";
  EXPECT_TRUE(join->picture.empty());
}

}  // namespace
