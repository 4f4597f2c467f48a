// The force pool window: its three panels and their buttons, the pool's counters, the months of
// additions, the prisoners, and what the window shows again on a later turn.
#include <gtest/gtest.h>

#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/forcepool/ForcePoolViewController.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

// A scenario whose pool is in use while additions and captures start switched off. The tests
// change the switches after the window is built but before it is opened, so the window has to read
// them on opening.
class PoolScenario : public forces_test::MovementScenario {
 public:
  bool UseForcePool() const override { return true; }
  bool UseForcePoolAddition() const override { return additions; }
  bool MayUnitsBeCaptured() const override { return captures; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    std::vector<std::shared_ptr<Reinforcement>> list;
    // Hands out clones of the entries for the month asked for, so whatever is done with them
    // leaves the schedule as it was and the same month can be asked for again.
    for (const auto& item : schedule)
      if (item->GetYearMonth() == ym) list.push_back(item->Clone());
    return list;
  }
  bool additions = false;
  bool captures = false;
  std::vector<std::shared_ptr<Reinforcement>> schedule;
};

class ForcePoolWindowTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    // The game runs from June to December 1805, so the months from 7 to 11 used in the schedules
    // all lie between the current turn and the end.
    pool = UseScenario<PoolScenario>();
    pool->endYear = 1805;
    pool->endMonth = 12;
    sequence->year = 1805;
    sequence->month = 6;
    window = ForcePoolViewController::Build(root.get());
    MakeStack();
  }
  void Open() { windowsHud->ShowWindow(window); }
  static bool Shown(const UIElement* element) { return element->Object()->ActiveSelf(); }
  static bool Shown(const engine::SceneObject* object) { return object->ActiveSelf(); }

  // An addition to the pool: it names no hexes and has the type ForcePool. Arrival, below, names a
  // hex and has the type Scheduled, which is the difference the additions panel goes by.
  std::shared_ptr<Reinforcement> ToPool(int month, LandUnitType type, int quantity) {
    std::vector<LandUnitPtr> units;
    for (int i = 0; i < quantity; ++i) units.push_back(LandUnit::BuildLandUnit(NationType::FR, type));
    return Reinforcement::Schedule(1805, month, {std::make_shared<LandUnitGroup>(units)},
                                   std::make_shared<MapLocationHexes>(std::vector<int>{}),
                                   ReinforcementType::ForcePool);
  }
  std::shared_ptr<Reinforcement> Arrival(int month) {
    return Reinforcement::Schedule(
        1805, month,
        {std::make_shared<LandUnitGroup>(
            std::vector<LandUnitPtr>{LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I)})},
        std::make_shared<MapLocationHexes>(std::vector<int>{505}), ReinforcementType::Scheduled);
  }

  std::shared_ptr<PoolScenario> pool;
  ForcePoolViewController* window = nullptr;
};

TEST_F(ForcePoolWindowTest, WithoutAdditionsAndCapturesOnlyThePoolShowsAndNoModeButton) {
  // Two land types and one naval type go in, and the window shows three pieces, one for each type
  // and not one for each unit.
  GD::AddToForcePool(Units(LandUnitType::I, 2));
  GD::AddToForcePool(Units(LandUnitType::C, 1));
  GD::AddToForcePool(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
  GD::ApplyTempLossAndForcePool();
  Open();

  EXPECT_EQ(window->mode(), ForcePoolViewMode::Main);
  EXPECT_TRUE(Shown(window->PanelMain));
  EXPECT_FALSE(Shown(window->PanelAddition));
  EXPECT_FALSE(Shown(window->PanelPrison));
  // With no other panel to go to, even the button for the pool is hidden.
  EXPECT_FALSE(Shown(window->ButtonMain));
  EXPECT_FALSE(Shown(window->ButtonAddition));
  EXPECT_FALSE(Shown(window->ButtonPrison));
  EXPECT_TRUE(Shown(window->BackgroundReinfrocement));
  EXPECT_EQ(window->Title->text, L::Str("ForcePool"));
  auto pieces = ForcePoolViewController::ShownPieces(window->_ListRoot);
  ASSERT_EQ(pieces.size(), 3u);
  int land = 0, ships = 0;
  // The condition picks which counter is raised, so each piece is counted once, as a ship or as
  // land.
  for (auto* piece : pieces) (piece->isNaval() ? ships : land) += 1;
  EXPECT_EQ(land, 2);
  EXPECT_EQ(ships, 1);
}

TEST_F(ForcePoolWindowTest, ThePrisonShowsItsBackgroundAndTheButtonsBack) {
  pool->additions = true;
  pool->captures = true;
  GD::CaptureLandUnits(std::make_shared<LandUnitGroup>(
      std::vector<LandUnitPtr>{LandUnit::BuildLandUnit(NationType::AU, LandUnitType::I)}));
  Open();
  EXPECT_TRUE(Shown(window->ButtonAddition));
  EXPECT_TRUE(Shown(window->ButtonPrison));

  window->SetPrison();

  EXPECT_TRUE(Shown(window->PanelPrison));
  EXPECT_FALSE(Shown(window->PanelMain));
  EXPECT_TRUE(Shown(window->BackgroundPrison));
  EXPECT_FALSE(Shown(window->BackgroundReinfrocement));
  // Each button leads to a panel that is not open, so the pool's button appears and the prison's
  // own disappears.
  EXPECT_TRUE(Shown(window->ButtonMain));
  EXPECT_TRUE(Shown(window->ButtonAddition));
  EXPECT_FALSE(Shown(window->ButtonPrison));
  EXPECT_EQ(window->Title->text, L::Str("ForcePool_CapturedUnits"));
  EXPECT_EQ(ForcePoolViewController::ShownPieces(window->_ListRootPrison).size(), 1u);

  // Opened again, the window starts on the pool.
  windowsHud->HideCurrentWindow();
  // The window was closed on the prison, so this shows that the panel is not remembered from one
  // opening to the next.
  Open();
  EXPECT_EQ(window->mode(), ForcePoolViewMode::Main);
}

TEST_F(ForcePoolWindowTest, AMonthOfScheduledArrivalsOnlyGetsNoRowOfAdditions) {
  pool->additions = true;
  // August has only a scheduled arrival, so three entries give two rows, July and September, and
  // no empty row in between.
  pool->schedule = {ToPool(7, LandUnitType::I, 2), Arrival(8), ToPool(9, LandUnitType::C, 1)};
  Open();
  window->SetAddtion();

  EXPECT_TRUE(Shown(window->PanelAddition));
  EXPECT_EQ(window->Title->text, L::Str("ForcePool_Addition"));
  auto months = window->ShownMonths();
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0]->_YearMonth, YearMonth(1805, 7));
  EXPECT_EQ(months[1]->_YearMonth, YearMonth(1805, 9));
}

TEST_F(ForcePoolWindowTest, FewerMonthsOnALaterTurnHideTheSurplusRows) {
  pool->additions = true;
  pool->schedule = {ToPool(7, LandUnitType::I, 1), ToPool(8, LandUnitType::I, 1), ToPool(11, LandUnitType::C, 1)};
  Open();
  window->SetAddtion();
  // Makes sure that three rows really were on show; otherwise a single row later would not prove
  // that any had been hidden.
  ASSERT_EQ(window->ShownMonths().size(), 3u);
  windowsHud->HideCurrentWindow();

  // From October on only November's addition is still to come. The same window is opened again, so
  // the rows left from the first opening must go from three to one.
  sequence->month = 10;
  Open();
  window->SetAddtion();

  auto months = window->ShownMonths();
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0]->_YearMonth, YearMonth(1805, 11));
}

}  // namespace
}  // namespace decisions_test
