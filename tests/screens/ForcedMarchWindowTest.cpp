// The forced-march window: the table before and after the roll, the modifier toggles, and the attempt handed over once.
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "channels/LandMoveGameEvent.h"
#include "forces/ForcedMarchingTable.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "scenario/TutorialScenario.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"
#include "support/TestSupport.h"
#include "units/Leader.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

// Listener registered by address on a channel event. The tests that use it remove the same object
// and method pair at their end, because the counter is a local and the channel outlives it.
struct Counter {
  int count = 0;
  void Heard() { ++count; }
};

class ForcedMarchWindowTest : public DecisionScreensTest {
 protected:
  // The base fixture goes first, because the grid and the root used below come from it.
  void SetUp() override {
    DecisionScreensTest::SetUp();
    grid->defaultMapArea = 2;
    // Italy is put on the French side so that its cavalry can stand in one force with French units
    // and supply the counter that takes neither French modifier.
    GD::GetNation(NationType::It)->side = SideType::ProFrench;
    window = ForcedMarchingSubWindow::Build(root.get());
  }
  // On 606 with one point left, so that a forced march of two points reaches 907.
  std::shared_ptr<LandForce> Force(std::vector<LandUnitPtr> units) {
    // Three hexes lie on the path 707, 806, 907. The one point left pays for the first and the two
    // forced points for the rest.
    auto force = Place(606, units);
    force->ExpandMovementAllowance(3, false);
    return force;
  }
  // Holds a unit for each group of the table: plain French cavalry, Guard cavalry and Italian
  // cavalry. With one of them absent, its cell would be hidden after the roll.
  std::shared_ptr<LandForce> Mixed() {
    return Force(Join(Join(Units(LandUnitType::C, 2), Units(LandUnitType::GC, 1)),
                      Join(Units(LandUnitType::C, 1, NationType::It), {std::make_shared<Leader>(LeaderName::Ney)})));
  }
  // The distance is given apart from the hexes, which stay the same three. A test can thus ask for
  // 0, 4 or -1 points without building another path.
  static std::shared_ptr<ForcedMarchingMoveOption> Path(int distance = 2) {
    return std::make_shared<ForcedMarchingMoveOption>(std::vector<int>{707, 806, 907}, distance);
  }
  // Writes the visible cells as one string, in which position k - 1 stands for die face k.
  // "++...." means that faces 1 and 2 are shown and the other four hidden.
  std::string Shown() const {
    std::string shown;
    for (int k = 1; k <= 6; ++k) shown += window->CellShown(k) ? '+' : '.';
    return shown;
  }

  ForcedMarchingSubWindow* window = nullptr;
};

// ---- The table ----------------------------------------------------------------------------------

struct TableCase {
  // Appears in failure messages. The test's own name is built from the index, because these texts
  // hold spaces and punctuation that gtest does not accept in a name.
  const char* name;
  // "mixed": French, Guard and Italian cavalry; "french": French and Guard only; "plain": no Guard.
  const char* force;
  // 0 means that the die has not been rolled yet.
  int die;
  // The modifiers claimed by the player, whether or not the force has units to match them.
  bool french, guard;
  // Per face 1 to 6: '.' hidden, '+' shown without a counter, else the counter's group.
  const char* cells;
  // Equals the number of cells shown, so ".gfo.." goes with 3.
  int columns;
};

class ForcedMarchTableTest : public ForcedMarchWindowTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ForcedMarchTableTest, TheRollAndTheClaimedModifiersChooseTheCellsAndTheirCounters) {
  const TableCase& c = GetParam();
  // Copied into a string so that == below compares the text and not the addresses of two literals.
  std::string kind = c.force;
  auto force = kind == "mixed"    ? Mixed()
               : kind == "french" ? Force(Join(Units(LandUnitType::C, 2), Units(LandUnitType::GC, 1)))
                                  : Force(Join(Units(LandUnitType::C, 2), Units(LandUnitType::C, 1, NationType::It)));
  auto view = FillForcedMarchingTable(2, *force, c.die, c.french, c.guard);
  ASSERT_EQ(view.cells.size(), 6u);
  std::string cells;
  for (const auto& cell : view.cells) {
    // Hidden is tested first, so a cell that is not shown gives '.' whatever group it holds. The
    // last branch takes the remaining group, the Guard.
    char mark = !cell.shown                                      ? '.'
                : cell.group == ForcedMarchingUnitsGroup::None   ? '+'
                : cell.group == ForcedMarchingUnitsGroup::Others ? 'o'
                : cell.group == ForcedMarchingUnitsGroup::French ? 'f'
                                                                 : 'g';
    cells += mark;
    // The letter tells which group a cell claims; this loop checks that its units really belong
    // there. Guard cavalry is French too, so the French group must exclude it by type.
    for (const auto& unit : cell.units) {
      bool frenchUnit = unit->nationType() == NationType::FR;
      bool guardUnit = unit->type() == LandUnitType::GC;
      if (cell.group == ForcedMarchingUnitsGroup::Others) {
        EXPECT_FALSE(frenchUnit) << c.name;
      } else if (cell.group == ForcedMarchingUnitsGroup::French) {
        EXPECT_TRUE(frenchUnit && !guardUnit) << c.name;
      } else {
        EXPECT_TRUE(guardUnit) << c.name;
      }
    }
  }
  EXPECT_EQ(cells, c.cells) << c.name;
  EXPECT_EQ(view.columns, c.columns) << c.name;
}

// The roll applies unchanged to other units, one row up to French ones and two rows up to the
// Guard. With die 4 and both claims, others stay on 4, French go to 3 and the Guard to 2, giving
// ".gfo..". With die 2 the Guard would land on row 0, is held at row 1 and takes that cell from
// the French, giving "go....". With die 1 the French cannot rise, and their counter takes the cell
// that others share. A claim without matching units leaves its cell hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForcedMarchTableTest,
    ::testing::Values(
        TableCase{"before the roll every face", "mixed", 0, true, true, "++++++", 6},
        TableCase{"without modifiers the face rolled alone", "mixed", 4, false, false, "...+..", 1},
        TableCase{"French one row up, Guard two", "mixed", 4, true, true, ".gfo..", 3},
        TableCase{"die 2: the Guard's row 1 replaces the French row 1", "mixed", 2, true, true, "go....", 2},
        TableCase{"no other units: the face rolled is hidden", "french", 2, true, true, "g.....", 1},
        TableCase{"die 1: the French row is the face rolled", "mixed", 1, true, false, "f.....", 1},
        TableCase{"a Guard claim without Guard units hides its cell", "plain", 3, true, true, ".fo...", 2}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ForcedMarchWindowTest, ResultsThatCostStepsCarryARaisedStar) {
  auto force = Mixed();
  struct Row {
    int extra;
    std::vector<std::string> texts;
  };
  // Each row lists the points gained on faces 1 to 6. For an attempt of 2, faces 1 to 3 give both
  // points, face 4 gives one at the price of a step, and faces 5 and 6 give none.
  for (const Row& row : {Row{1, {"1", "1", "1", "1", "1", "0"}}, Row{2, {"2", "2", "2", "1<sup>*</sup>", "0", "0"}},
                         Row{3, {"3", "3", "2<sup>*</sup>", "1<sup>*</sup>", "0", "0"}}}) {
    // The same window is set three times over, so each opening must replace the texts of the one
    // before.
    ASSERT_TRUE(window->Set(force, Path(row.extra)));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(window->CellText(k), row.texts[std::size_t(k - 1)]) << row.extra << " " << k;
    EXPECT_EQ(Shown(), "++++++");
    EXPECT_EQ(window->Columns(), 6);
  }
}

TEST_F(ForcedMarchWindowTest, AfterTheRollTheCellsShowACounterOfTheGroupTheyApplyTo) {
  auto force = Mixed();
  ASSERT_TRUE(window->Set(force, Path()));
  // The Guard claim alone is made by hand, since Set has already turned the French one on for a
  // force with French units.
  window->useFrenchGuardModifier = true;
  // Must come before OnConfirm, which rolls the die.
  test_support::ScriptRolls({2});
  window->OnConfirm();
  ASSERT_EQ(window->dieRoll, 2);
  // Both claims with die 2 give the Guard on face 1 and the Italians on face 2; the French counter
  // has lost face 1 to the Guard.
  EXPECT_EQ(Shown(), "++....");
  EXPECT_EQ(window->Columns(), 2);
  auto guard = window->CellUnit(1);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->type(), LandUnitType::GC);
  auto other = window->CellUnit(2);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->nationType(), NationType::It);
}

// ---- Toggles and buttons -------------------------------------------------------------------------

TEST_F(ForcedMarchWindowTest, AForceWithoutFrenchUnitsOffersNoModifierAndClearsTheFrenchFlag) {
  auto force = Force(Units(LandUnitType::C, 2, NationType::It));
  // Starts from a claim left on, so that the check below proves Set clears it and does not merely
  // find it off.
  window->useFrenchModifier = true;
  ASSERT_TRUE(window->Set(force, Path()));
  EXPECT_FALSE(window->FrenchToggleShown());
  EXPECT_FALSE(window->GuardToggleShown());
  EXPECT_FALSE(window->useFrenchModifier);
  EXPECT_EQ(window->TextWarning->text, L::Str("ForcedMarching_NoCancel"));
  EXPECT_EQ(window->Subtitle->text, L::Str("ForcedMarching_1"));
}

TEST_F(ForcedMarchWindowTest, EachOpeningSetsTheFrenchFlagAgainAndKeepsTheGuardFlag) {
  auto force = Mixed();
  ASSERT_TRUE(window->Set(force, Path()));
  EXPECT_TRUE(window->FrenchToggleShown());
  EXPECT_TRUE(window->GuardToggleShown());
  EXPECT_TRUE(window->useFrenchModifier);
  EXPECT_TRUE(window->OptionFrench->isOn());
  EXPECT_EQ(window->TextWarning->text,
            L::Str("ForcedMarching_NoCancel") + "\n" + L::Str("ForcedMarching_FrenchWarning"));
  // Goes through the toggles and not the fields, which also proves that a toggle writes its flag
  // back to the window.
  window->OptionFrench->SetIsOn(false);
  window->OptionFrenchGuard->SetIsOn(true);
  EXPECT_FALSE(window->useFrenchModifier);
  EXPECT_TRUE(window->useFrenchGuardModifier);

  // Opened again with French off and Guard on, the two flags part ways: the first is reset, the
  // second survives.
  ASSERT_TRUE(window->Set(force, Path()));
  EXPECT_TRUE(window->useFrenchModifier) << "offered again, so set again";
  EXPECT_TRUE(window->useFrenchGuardModifier) << "the Guard claim is kept between uses";
  EXPECT_TRUE(window->OptionFrenchGuard->isOn());
  EXPECT_EQ(window->mode, ForcedMarchingSubWindowMode::Probabilities);
  EXPECT_EQ(window->dieRoll, 0);
}

TEST_F(ForcedMarchWindowTest, CancelIsOfferedOnlyBeforeTheRollAndNeverInATutorial) {
  auto force = Mixed();
  ASSERT_TRUE(window->Set(force, Path()));
  EXPECT_TRUE(window->ButtonCancel->Object()->ActiveSelf());
  window->OnConfirm();
  EXPECT_FALSE(window->ButtonCancel->Object()->ActiveSelf()) << "the die is rolled";

  // The scenario is shared game data, so the one in place is kept and put back after the tutorial
  // check.
  auto kept = GD::scenario();
  GD::shared()->scenario = std::make_shared<TutorialScenario>();
  // Setting the window again returns it to the state before the roll, so here the tutorial is what
  // withholds the button.
  ASSERT_TRUE(window->Set(force, Path()));
  EXPECT_FALSE(window->ButtonCancel->Object()->ActiveSelf());
  GD::shared()->scenario = kept;
}

TEST_F(ForcedMarchWindowTest, APathOfOtherThanOneToThreePointsKeepsTheWindowClosed) {
  auto force = Mixed();
  // 0 and 4 lie just outside the accepted range of 1 to 3.
  for (int distance : {0, 4, -1}) {
    EXPECT_FALSE(window->Set(force, Path(distance))) << distance;
    EXPECT_TRUE(test_support::LogContains("the window stays closed")) << distance;
  }
  // A missing path is refused like a wrong distance, without being read.
  EXPECT_FALSE(window->Set(force, nullptr));
  EXPECT_EQ(window->force, nullptr) << "nothing was stored";
}

// ---- The hand-over -------------------------------------------------------------------------------

class ForcedMarchHandOverTest : public ForcedMarchWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ForcedMarchHandOverTest, TheRollIsHandedOverAndSavedOnceWhicheverWayTheWindowCloses) {
  auto force = Mixed();
  // The manager is a singleton, so a forced march noted earlier is cleared before this one is
  // counted.
  MoveManagerSingleton::Instance().ResetForceDMarching();
  Counter attempts, dieEvents;
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Add(&attempts, &Counter::Heard);
  GE::GetOrCreate<HUDGameEvent>()->onForcedMarchingDieRoll.Add(&dieEvents, &Counter::Heard);
  ASSERT_TRUE(window->Set(force, Path()));
  window->Show(false);
  test_support::ScriptRolls({3});
  window->OnConfirm();
  EXPECT_EQ(window->mode, ForcedMarchingSubWindowMode::Result);
  EXPECT_EQ(attempts.count, 1) << "handed over as soon as the die is rolled";
  EXPECT_EQ(saves, 1) << "the controller applied it and saved";
  EXPECT_EQ(dieEvents.count, 1);
  EXPECT_EQ(Played("battle_dice"), 1);
  // The channel still holds the attempt after its event was sent, so the values handed over can be
  // read from it here.
  auto channel = GE::GetOrCreate<LandMoveGameEvent>();
  EXPECT_EQ(channel->dieRoll, 3);
  EXPECT_EQ(channel->extraMPAttempted, 2);
  EXPECT_EQ(channel->force, force);
  EXPECT_TRUE(channel->useFrenchModifier);
  EXPECT_TRUE(window->isVisible()) << "the result stays shown";

  // The die is already rolled, so each of the three ways just closes the window. A second confirm
  // must not roll or send again.
  std::string way = GetParam();
  if (way == "confirm")
    window->OnConfirm();
  else if (way == "cancel button")
    window->ButtonCancel->Click();
  else
    window->OnCancel();
  EXPECT_FALSE(window->isVisible()) << way;
  EXPECT_EQ(attempts.count, 1) << way << ": nothing more is handed over";
  EXPECT_EQ(saves, 1) << way;
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Remove(&attempts, &Counter::Heard);
  GE::GetOrCreate<HUDGameEvent>()->onForcedMarchingDieRoll.Remove(&dieEvents, &Counter::Heard);
}

INSTANTIATE_TEST_SUITE_P(Ways, ForcedMarchHandOverTest, ::testing::Values("confirm", "cancel button", "escape"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // gtest names may not hold spaces, so "cancel button" becomes
                           // "cancelbutton".
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(ForcedMarchWindowTest, CancellingBeforeTheRollHandsNothingOver) {
  auto force = Mixed();
  MoveManagerSingleton::Instance().ResetForceDMarching();
  Counter attempts;
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Add(&attempts, &Counter::Heard);
  ASSERT_TRUE(window->Set(force, Path()));
  window->Show(false);
  window->OnCancel();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(attempts.count, 0);
  EXPECT_EQ(saves, 0);
  // The force has not left its starting hex, so opening the window moves nothing by itself.
  EXPECT_EQ(force->hexNumber(), 606);
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Remove(&attempts, &Counter::Heard);
}

}  // namespace
}  // namespace decisions_test
