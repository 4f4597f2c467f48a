// The naval battle window: the round played once and saved before the redraw that shows it, the
// title of a pursuit round, the blockade and pursuit notes, and the figures hidden while a side has
// only transports.
#include <gtest/gtest.h>

#include "eventlog/NavalCombatLogEvent.h"
#include "infra/DiceUtil.h"
#include "infra/LocalizeManager.h"
#include "operations/NavalBattle.h"
#include "screens/NavalScreensFixture.h"
#include "screens/naval/NavalBattleViewController.h"
#include "state/Side.h"

namespace naval_screens_test {
namespace {

using N = NationType;
using S = SeaAreaName;

// The tests place fleets in one sea, make a battle of them and hand it to the window with Set().
// They then press the window's actions, DieRoll() and OnNext(), or change the battle's fields
// directly and call UpdateView(), since the battle does not redraw the window by itself. Results
// are read from the widgets, the battle, the saved documents, the log entries and the sequence.
// Random draws are scripted before the action that uses them, which keeps the die and its picture
// predictable.
class NavalBattleWindowTest : public NavalScreensTest {
 protected:
  void SetUp() override {
    NavalScreensTest::SetUp();
    // The last test compares the sequence with this number, 1220, to tell whether OnNext() has
    // moved it on.
    NavalSegments(1220);
    window = NavalBattleViewController::Build(root.get());
    MakeStack();
  }
  // Only the French fleet is passed to Init(), so the English one has to be at sea beforehand to
  // be found as its opponent. Battle(2, 0, 3), for example, sets two French squadrons against
  // three unescorted English transports.
  std::shared_ptr<NavalBattle> Battle(int frenchSquadrons, int englishSquadrons, int englishTransports = 0) {
    auto french = FleetAtSea(N::FR, S::NorthSea, frenchSquadrons);
    FleetAtSea(N::EN, S::NorthSea, englishSquadrons, englishTransports);
    auto battle = NavalBattle::Init(french, false);
    battle->seaAreaName = S::NorthSea;
    return battle;
  }
  NavalBattleViewController* window = nullptr;
};

TEST_F(NavalBattleWindowTest, TheRollResolvesLogsAndSavesBeforeTheRedrawAndRollsOnlyOnce) {
  auto battle = Battle(3, 2);
  window->Set(battle);
  EXPECT_TRUE(window->Shown(window->_Dice));
  EXPECT_FALSE(window->Shown(window->_Next));
  std::vector<bool> rolledWhenSaved;
  // Replaces the save's destination so that the state can be sampled during the save itself. It
  // also fills savedDocuments, which the count at the end of the test relies on.
  FileManager::ForTests::SetSaveSink([&](const std::string&, const std::string& text) {
    savedDocuments.push_back(text);
    // What the window shows at the moment of the save: the dice button still, not the result.
    rolledWhenSaved.push_back(battle->diceRolled && window->Shown(window->_Dice));
    return SaveFileResult::Written;
  });
  // The first draw, 4, becomes dieRoll1 and therefore the picture Dice4. The ones behind it keep
  // further draws of the resolution fixed.
  RandomSource::ForTests::ScriptNextDraws({4, 1, 1, 1, 1, 1, 1});
  window->DieRoll();
  EXPECT_TRUE(battle->diceRolled);
  EXPECT_EQ(battle->dieRoll1, 4);
  // One comparison covers both rules: a second save would add an element, and a save before the
  // roll or after the redraw would record false.
  ASSERT_EQ(rolledWhenSaved, std::vector<bool>{true}) << "saved once, after the roll and before the redraw";
  EXPECT_EQ(Entries<NavalBattleLogEvent>().size(), 1u);
  EXPECT_FALSE(window->Shown(window->_Dice));
  EXPECT_TRUE(window->Shown(window->_Next));
  EXPECT_TRUE(window->_Result->_Die1->Object()->ActiveSelf());
  EXPECT_EQ(window->_Result->_Die1->picture, "Dice4");
  EXPECT_FALSE(window->_Result->_Die2->Object()->ActiveSelf()) << "a naval round shows one die";
  window->DieRoll();
  EXPECT_EQ(savedDocuments.size(), 1u);
  EXPECT_EQ(Entries<NavalBattleLogEvent>().size(), 1u) << "a second press resolves nothing";
}

TEST_F(NavalBattleWindowTest, TheRollWaitsForTheHudsLeave) {
  auto battle = Battle(3, 2);
  // Refused before Set(), because the first drawing of the window already decides whether the dice
  // button is offered.
  hud->refused = {HUDAuthorizationType::BattleDie};
  window->Set(battle);
  EXPECT_FALSE(window->Shown(window->_Dice));
  // Called directly although the button is hidden: the method has to check the leave itself and
  // neither roll nor save.
  window->DieRoll();
  EXPECT_FALSE(battle->diceRolled);
  EXPECT_TRUE(savedDocuments.empty());
}

TEST_F(NavalBattleWindowTest, TheTitleAndPlaceFollowTheRoundAndTheSea) {
  auto battle = Battle(3, 2);
  window->Set(battle);
  EXPECT_EQ(window->_Title->text, L::Str("NavalCombat"));
  EXPECT_EQ(window->_Location->text, Sea(S::NorthSea)->DisplayedName());
  battle->IncreaseRound();
  window->UpdateView();
  EXPECT_EQ(window->_Title->text, L::Str("Step_NavalPursuit"));
  // A second increase shows that the pursuit title holds for later rounds as well, not just for
  // the first one after the battle.
  battle->IncreaseRound();
  window->UpdateView();
  EXPECT_EQ(window->_Title->text, L::Str("Step_NavalPursuit"));
}

TEST_F(NavalBattleWindowTest, TheNoteAfterTheRollTellsOfThePursuitOrOfTheBlockadeRun) {
  struct Case {
    RunTheBlockadeDirection direction;
    SideType winner;
    // Turned into the battle's pursuit fields in the loop. The first row allows a pursuit during a
    // blockade run as well, and expects the pursuit note to win over the blockade one.
    bool pursuitAllowed;
    std::string text;
    // Stays with the blockaded side whoever wins: in the fourth row the winner is AntiFrench, yet
    // the flag is still ProFrench.
    SideType flag;
  } cases[] = {
      {RunTheBlockadeDirection::Exit, SideType::ProFrench, true, "NavalCombat_Pursuit", SideType::ProFrench},
      {RunTheBlockadeDirection::Exit, SideType::ProFrench, false, "RunTheBlockade_OK", SideType::ProFrench},
      {RunTheBlockadeDirection::Entry, SideType::ProFrench, false, "RunTheBlockade_Entry", SideType::ProFrench},
      {RunTheBlockadeDirection::Exit, SideType::AntiFrench, false, "RunTheBlockade_KOAfterBattle", SideType::ProFrench},
      // A run into port that loses its battle: the box with no text and the runner's flag.
      {RunTheBlockadeDirection::Entry, SideType::AntiFrench, false, "", SideType::ProFrench},
  };
  auto battle = Battle(3, 2);
  window->Set(battle);
  EXPECT_FALSE(window->InfoShown()) << "nothing before the roll";
  for (const auto& c : cases) {
    // Set by hand instead of through DieRoll(), so nothing is resolved and the row alone decides
    // the outcome. The battle is shared by the rows, so the fields they vary are written again on
    // each pass.
    battle->diceRolled = true;
    battle->blockadedSide = SideType::ProFrench;
    battle->blockadeRunDirection = c.direction;
    battle->winnerSide = c.winner;
    // A pursuit already made by the winner leaves no pursuit to offer.
    battle->pursuitAttempted = !c.pursuitAllowed;
    battle->pursuitFailed = false;
    // With a pursuit allowed, attempted is false and the pursuing side None. Otherwise attempted
    // is true and the pursuing side is the winner, for example AntiFrench in the fourth row.
    battle->pursuingSide = c.pursuitAllowed ? SideType::None : c.winner;
    // Checks the preparation before the window: if these fields no longer gave the wanted answer,
    // the note checks below would test the wrong case.
    ASSERT_EQ(battle->PursuitAllowed(), c.pursuitAllowed);
    window->UpdateView();
    EXPECT_TRUE(window->InfoShown()) << c.text;
    EXPECT_EQ(window->_Info->text, c.text.empty() ? std::string() : L::Str(c.text));
    EXPECT_EQ(window->FlagShown(), Side::FlagImageName(c.flag)) << c.text;
  }
  // The last row left the pursuit disallowed, so removing the blockade takes away the only
  // remaining reason for a note.
  battle->blockadedSide = SideType::None;
  window->UpdateView();
  EXPECT_FALSE(window->InfoShown()) << "no pursuit and no blockade: no note";
}

TEST_F(NavalBattleWindowTest, ASideOfUnescortedTransportsHidesTheStepsAndMorale) {
  auto battle = Battle(2, 0, 3);
  window->Set(battle);
  // The figures go on both sides, although only the defender lacks an escort.
  EXPECT_FALSE(window->_Attacker->FiguresShown());
  EXPECT_FALSE(window->_Defender->FiguresShown());
  EXPECT_EQ(window->_Defender->Transports().size(), 1u) << "the transports stand in one compact stack";
  EXPECT_TRUE(window->_Defender->Squadrons().empty());
  // Counts entries, not ships: the attacker's two squadrons make one entry, as the three
  // transports do on the other side.
  EXPECT_EQ(window->_Attacker->Squadrons().size(), 1u);
}

TEST_F(NavalBattleWindowTest, RedrawsDrawTheirSoundAndDieColourWithoutMovingTheGamesDice) {
  auto battle = Battle(3, 2);
  // Several colours on the larger side, so that the dice button has a colour to draw.
  for (const auto& fleet : battle->AttackingForces())
    fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(N::EN, naval_test::T::S));
  window->Set(battle);
  // Just one draw is scripted. If any of the five redraws took from the game's source, the 3 would
  // be used up before D6() asks for it at the end.
  RandomSource::ForTests::ScriptNextDraws({3});
  for (int i = 0; i < 5; ++i) window->UpdateView();
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves open
  // which of the sounds was drawn.
  EXPECT_EQ(window->lastSound().rfind("AMB_Combat_Naval_Battle_", 0), 0u);
  EXPECT_EQ(DiceUtil::D6(), 3) << "the game's next die is still the scripted one";
}

TEST_F(NavalBattleWindowTest, NextRunsTheSequenceOnlyAfterTheRoll) {
  auto battle = Battle(3, 2);
  windowsHud->ShowWindow(window);
  window->Set(battle);
  // Pressed before the roll, so the sequence must stay at its segment.
  window->OnNext();
  EXPECT_EQ(sequence->segmentNumber, 1220);
  RandomSource::ForTests::ScriptNextDraws({4, 1, 1, 1, 1, 1, 1});
  window->DieRoll();
  window->OnNext();
  // Checks only that the sequence has left 1220, so the test does not depend on which segment
  // comes next.
  EXPECT_NE(sequence->segmentNumber, 1220);
}

}  // namespace
}  // namespace naval_screens_test
