// The join-battle and pincer-attack dialogs: the faces that succeed, the roll saved at once, the
// result applied on every way out and only once, and the hex picked after a join.
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "forces/BattleFixture.h"
#include "forces/MoveOption.h"
#include "hud/dialogs/BattleEntryDialogs.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "screens/DecisionScreensFixture.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/Leader.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

using LT = LandUnitType;

// Gives the tests a join modifier they can set through a field. It is the same for whatever force
// asks and stays 0 unless a test changes it.
class EntryScenario : public forces_test::BattleScenario {
 public:
  int ForceJoinBattleModifier(const LandForce&) const override { return joinModifier; }
  int joinModifier = 0;
};

// A selector that remembers whether its pick may be cancelled.
class CancelAwareSelector : public test_support::FakeMapSelector {
 public:
  // Puts mayCancel back to true as well, so a false seen during a pick was set after the last
  // clearing.
  void Clear() override {
    FakeMapSelector::Clear();
    mayCancel = true;
  }
  void SetMayCancel(bool state) override { mayCancel = state; }
  bool mayCancel = true;
};

// Writes the six cells as a string in which position n stands for face n. For example "x+++++"
// means that only a 1 fails; any cell text other than "OK" counts as a failure.
std::string Faces(const BattleEntrySubWindow& window) {
  std::string faces;
  for (int face = 1; face <= 6; ++face) faces += window.CellText(face) == "OK" ? '+' : 'x';
  return faces;
}

// Each test starts with battle 1, fought from hex 505 against 506, with one committed force of two
// infantry on each side. The forces that try to enter it are placed by the tests, mostly at 507,
// and do not belong to it yet.
class BattleEntryDialogsTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    rules = UseScenario<EntryScenario>();
    SetSegment<JoinBattleSegment>(1740, SideType::ProFrench);
    mapView->selector = selector;
    join = JoinBattleSubWindow::Build(root.get());
    pincer = PincerAttackSubWindow::Build(root.get());
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackHexNumber = 505;
    battle->defenseHexNumber = 506;
    battle->attackerSide = SideType::ProFrench;
    battle->round = 1;
    battle->combatOccuredThisRound = true;
    GD::AddLandBattle(battle);
    attacker = Commit(Place(505, Units(LT::I, 2)));
    defender = Commit(Place(506, Units(LT::I, 2, NationType::AU)));
  }

  // Ties a force to the battle by its number. Forces that skip this step keep another number, -1
  // in the cancel test, and this is how the tests tell whether a join was applied.
  std::shared_ptr<LandForce> Commit(const std::shared_ptr<LandForce>& force) {
    force->battleNumber = battle->number;
    force->firstIntoBattle = true;
    return force;
  }
  std::shared_ptr<LandForce> Led(int hex, int leadership) {
    // The rating is stored in the scenario by leader name, so a later call changes it for every
    // Ney still in play, not just for the new force.
    rules->leaderships[LeaderName::Ney] = leadership;
    return Place(hex, Join(Units(LT::I, 2), {std::make_shared<Leader>(LeaderName::Ney)}));
  }

  std::shared_ptr<EntryScenario> rules;
  std::shared_ptr<CancelAwareSelector> selector = std::make_shared<CancelAwareSelector>();
  JoinBattleSubWindow* join = nullptr;
  PincerAttackSubWindow* pincer = nullptr;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> attacker;
  std::shared_ptr<LandForce> defender;
};

TEST_F(BattleEntryDialogsTest, ALeaderOfThreeNeedsATwoToJoin) {
  join->Set(Led(507, 3), battle);
  // A 1 with leadership 3 makes 4 and fails, while a 2 makes 5 and succeeds.
  EXPECT_EQ(Faces(*join), "x+++++");
  for (int face = 1; face <= 6; ++face) EXPECT_TRUE(join->CellShown(face));
  EXPECT_TRUE(join->CancelShown());
  EXPECT_EQ(join->Subtitle->text, L::Str("JoinBattle_1"));
}

TEST_F(BattleEntryDialogsTest, PincerFacesFollowTheModifierAndWellingtonLeavesNoFace) {
  auto led = Led(507, 2);
  pincer->Set(led, battle);
  EXPECT_EQ(pincer->modifier, 2);
  // With modifier 2, a 2 makes 4 and fails and a 3 makes 5 and succeeds, the same total of 5 as
  // for joining.
  EXPECT_EQ(Faces(*pincer), "xx++++");
  auto plain = Place(507, Units(LT::I, 2));
  rules->leaderships[LeaderName::Wellington] = 3;
  // Wellington is committed on the defending side, so his 3 counts against the attempt. The
  // leaderless force brings nothing to offset it, giving -3, and even a 6 then reaches only 3.
  Commit(Place(506, Join(Units(LT::I, 1, NationType::AU), {std::make_shared<Leader>(LeaderName::Wellington)})));
  pincer->Set(plain, battle);
  EXPECT_EQ(pincer->modifier, -3);
  EXPECT_EQ(Faces(*pincer), "xxxxxx") << "six failures, no face asked outside a die";
}

TEST_F(BattleEntryDialogsTest, TheScenarioModifierShowsANaturalFiveAsASix) {
  rules->joinModifier = 2;
  join->Set(Led(507, 0), battle);
  test_support::ScriptRolls({5});
  join->OnConfirm();
  // The 5 plus the scenario's 2 would be 7, but the shown die stops at 6. Leadership is 0 here, so
  // the change comes from the scenario alone.
  EXPECT_EQ(join->dieRoll, 6);
  for (int face = 1; face <= 6; ++face) EXPECT_EQ(join->CellShown(face), face == 6) << face;
  EXPECT_TRUE(join->Success());
  EXPECT_EQ(join->TextResult->text, L::Str("JoinBattle_OK"));
}

TEST_F(BattleEntryDialogsTest, TheRollIsSavedBeforeItIsAppliedAndClosingAppliesAndSavesOnce) {
  // After the roll a player can leave by confirming again or by cancelling, and both must apply
  // the same result.
  for (bool byCancel : {false, true}) {
    auto force = Led(507, 3);
    join->Set(force, battle);
    join->Show(false);
    // Taken inside the loop because the save counter keeps rising from the first pass to the
    // second.
    int before = saves;
    test_support::ScriptRolls({4});
    join->OnConfirm();
    // Mode 1 means that the die is cast and its result is waiting to be applied; the next press
    // applies it instead of rolling.
    EXPECT_EQ(join->mode, 1);
    EXPECT_TRUE(force->hasAttemptedToJoinBattle);
    EXPECT_EQ(saves, before + 1) << "saved at the roll";
    EXPECT_NE(force->battleNumber, battle->number) << "nothing applied yet";
    EXPECT_FALSE(join->CancelShown());
    if (byCancel)
      join->OnCancel();
    else
      join->OnConfirm();
    EXPECT_EQ(force->battleNumber, battle->number) << (byCancel ? "cancel" : "confirm");
    EXPECT_EQ(saves, before + 2) << "the applied result is saved on every way out";
    // Another press rolls nothing and applies nothing again.
    test_support::ScriptRolls({1});
    join->OnConfirm();
    join->OnCancel();
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u) << "no die was drawn";
    // Draws the unused scripted 1, so that it cannot be taken for the roll of the next pass.
    DiceUtil::D6();
    // The stored die is still the natural 4, although the leader is rated 3: leadership decides
    // which faces succeed and is not added to the die, unlike the scenario's modifier.
    EXPECT_EQ(join->dieRoll, 4);
    EXPECT_EQ(saves, before + 2);
    // The next try comes from a fresh force, not one merged with this one.
    GD::RemoveForceFromPlay(force);
  }
}

TEST_F(BattleEntryDialogsTest, CancellingBeforeTheRollChangesNothing) {
  auto force = Led(507, 3);
  join->Set(force, battle);
  join->OnCancel();
  EXPECT_FALSE(force->hasAttemptedToJoinBattle);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(force->battleNumber, -1);
}

TEST_F(BattleEntryDialogsTest, InVoluntaryWithdrawalTheWarningSaysAFailureIsUndone) {
  join->Set(Led(507, 3), battle);
  EXPECT_EQ(join->TextWarning->text, L::Str("NoCancel"));
  // The segment changes before the second Set, which has to work out the warning for the new
  // segment.
  SetSegment<VoluntaryWithdrawalSegment>(1710, SideType::ProFrench);
  join->Set(Led(507, 3), battle);
  EXPECT_EQ(join->TextWarning->text, L::Str("NoCancel") + ". " + L::Str("JoinBattle_Warning"));
}

TEST_F(BattleEntryDialogsTest, AJoinWithTwoHexesToReachStartsAPickThatOnlyAnOfferedHexEnds) {
  // The first hex from which a joining force has two ways next to the battle.
  std::shared_ptr<LandForce> force;
  std::vector<std::shared_ptr<MoveOption>> options;
  // Tries hexes in turn until a force led by Ney has at least two moves to choose from. Hexes
  // missing from the grid and the two battle hexes are skipped, and the previous candidate is
  // removed so that only one is in play at a time.
  for (int hex = 300; hex <= 800 && options.size() < 2; ++hex) {
    if (!grid->HexWithNumber(hex) || hex == 505 || hex == 506) continue;
    if (force) GD::RemoveForceFromPlay(force);
    force = Led(hex, 3);
    options = force->NeedToMoveAfterJoiningBattle(1) ? force->MovementOptionsAfterJoiningBattle(1)
                                                     : std::vector<std::shared_ptr<MoveOption>>{};
  }
  // Both the need for a pick and the use of options[1] below depend on there being two options.
  ASSERT_GE(options.size(), 2u);
  int start = force->hexNumber();
  join->Set(force, battle);
  // Sets a successful roll by hand, so the confirm that follows goes straight to applying it and
  // no die is needed.
  join->dieRoll = 6;
  join->mode = 1;
  join->OnConfirm();
  ASSERT_TRUE(selector->Started());
  EXPECT_FALSE(selector->mayCancel);
  EXPECT_EQ(selector->prompt, L::Str("MapSelector_JoinBattle_Adjacent"));
  // The force stays where it is while the pick is open; it moves only once an offered hex is
  // chosen.
  EXPECT_EQ(force->hexNumber(), start);
  join->OnSelect(start == 900 ? 901 : 900);
  EXPECT_TRUE(selector->Started()) << "a hex not offered is ignored";
  EXPECT_EQ(force->hexNumber(), start);
  int dieEvents = 0;
  struct Counter {
    int* count;
    void Heard() { ++*count; }
  } counter{&dieEvents};
  // Listening starts after the ignored hex and just before the valid one, so the single event
  // counted belongs to the completed join.
  GE::GetOrCreate<HUDGameEvent>()->onJoinBattleDieRoll.Add(&counter, &Counter::Heard);
  join->OnSelect(options[1]->hex);
  // The counter is a local variable, so it must be taken off the event before the test ends or the
  // event would keep a dangling pointer.
  GE::GetOrCreate<HUDGameEvent>()->onJoinBattleDieRoll.Remove(&counter, &Counter::Heard);
  EXPECT_FALSE(selector->Started());
  EXPECT_EQ(force->hexNumber(), options[1]->hex);
  EXPECT_EQ(force->previousHexNumber, start);
  EXPECT_EQ(dieEvents, 1);
}

}  // namespace
}  // namespace decisions_test
