// The reinforcement notice on the game's HUD over the map of Europe: what it shows, the placement of
// its choices through the hex-picking bar, and when it comes back.
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "eventlog/ReinforcementLogEvent.h"
#include "hud/HUDFixture.h"
#include "hud/HUDMapSelector.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "screens/decisions/ReinforcementNotificationSubWindow.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/MapSelector.h"

namespace hud_test {
namespace {

// Shows the reinforcement notice through the HUD, confirms it and plays the player's clicks by
// calling the selector's callback, then reads the result from the forces on the map, the page
// index and the log. This map view hands out one real selector and records the hexes it is asked
// to centre on. Automatic arrivals are just displayed, while choices become pages that are placed
// in order once the notice is confirmed. The notice, the selector and the segment share the game
// state, so a test calls Show first, then OnConfirm, and only then picks.
class PickingMapView : public test_support::RecordingMapView {
 public:
  std::shared_ptr<IMapSelector> MapSelector_() override { return picker; }
  void CenterOnBaryCenterHex(const std::vector<int>& hexes) override { centred = hexes; }
  std::shared_ptr<MapSelector> picker = std::make_shared<MapSelector>();
  std::vector<int> centred;
};

// The map of Europe is built once for the program: the tests change forces, not the map.
std::shared_ptr<HexGrid> Europe() {
  // A function-local static is built on the first call and kept until the program ends, so
  // whatever a test writes on the map is still there for the next one.
  static std::shared_ptr<HexGrid> europe = HexGrid::BuildMap(MapType::MapEurope);
  return europe;
}

class ReinforcementNotificationTest : public HUDTest {
 protected:
  void SetUp() override {
    // The view is assigned before the base set-up runs, so that whatever the base connects to
    // mapView gets this one and not another.
    mapView = picking;
    HUDTest::SetUp();
    picking->SetMap(Europe());
    // Replacement counts are kept on the shared map and would otherwise carry over from an earlier
    // test.
    Europe()->ResetReplacementsPerHex();
    auto france = GD::GetNation(NationType::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    // The segment is held here and by the sequence at once, which lets a test read its placed flag
    // directly after the notice has worked on it.
    step = std::make_shared<ReinforcementSegment>(SideType::ProFrench);
    sequence->segment = step;
    sequence->year = 1805;
    sequence->month = 6;
    paris = Europe()->GetHexFromName("Paris");
    lyon = Europe()->GetHexFromName("Lyon");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with an
    // unknown hex. Both fields start at 0, which counts as not found.
    ASSERT_GT(paris, 0);
    ASSERT_GT(lyon, 0);
    BeginGame();
  }

  // Each call builds new units, so two reinforcements made by these helpers never share one. A
  // quantity of 0 gives an empty list.
  static std::vector<LandUnitPtr> Units(LandUnitType type, int quantity) {
    std::vector<LandUnitPtr> units;
    for (int i = 0; i < quantity; ++i) units.push_back(LandUnit::BuildLandUnit(NationType::FR, type));
    return units;
  }
  // Two hexes leave the player something to decide, so the reinforcement suits the list of
  // choices. Its date is the June 1805 set on the sequence.
  std::shared_ptr<Reinforcement> Choice(LandUnitType type, int quantity) const {
    return Reinforcement::Schedule(1805, 6, {std::make_shared<LandUnitGroup>(Units(type, quantity))},
                                   std::make_shared<MapLocationHexes>(std::vector<int>{paris, lyon}),
                                   ReinforcementType::Scheduled);
  }
  // The single hex leaves nothing to choose. Despite the name, no unit is put on the map here: the
  // result is passed to the notice as an automatic arrival.
  static std::shared_ptr<Reinforcement> Arrived(LandUnitType type, int quantity, int hex) {
    return Reinforcement::Schedule(1805, 6, {std::make_shared<LandUnitGroup>(Units(type, quantity))},
                                   std::make_shared<MapLocationHexes>(std::vector<int>{hex}),
                                   ReinforcementType::Scheduled);
  }

  // The notice is looked up on each call instead of being kept, so a test always asks the HUD for
  // the current one.
  ReinforcementNotificationSubWindow* Notice() const { return hud->GetSubWindow<ReinforcementNotificationSubWindow>(); }
  void Show(const std::vector<std::shared_ptr<Reinforcement>>& automatic,
            const std::vector<std::shared_ptr<Reinforcement>>& choices) {
    // The flag is set before the notice is shown and follows from the choices: with none pending
    // the step already counts as placed.
    step->allReinforcementPlaced = choices.empty();
    hud->ShowReinforcementNotification(automatic, choices);
    ASSERT_NE(Notice(), nullptr);
  }
  // A missing panel or text reads as an empty string, so a test can ask before the bar has been
  // set up.
  std::string BarText() {
    auto* panel = Notice()->SelectorPanel();
    return panel && panel->_GeneralText ? panel->_GeneralText->text : "";
  }
  // The unit built here is a pattern to compare with and is never placed. The result counts the
  // French units of that type on the map, whichever reinforcement they came from.
  static int OnMap(LandUnitType type) {
    return LandUnit::BuildLandUnit(NationType::FR, type)->FindSimilarUnitsOnMap(false)->Count();
  }
  // The cast gives null for other kinds of log entry, so just the reinforcement ones are counted.
  static int Logs() {
    int n = 0;
    for (const auto& entry : GD::GetLogEvents())
      if (std::dynamic_pointer_cast<ReinforcementLogEvent>(entry)) ++n;
    return n;
  }
  // The player's click on the hex while the bar runs.
  void Pick(int hex) { Picker().onSelect(hex, false); }
  MapSelector& Picker() { return *picking->picker; }

  std::shared_ptr<PickingMapView> picking = std::make_shared<PickingMapView>();
  std::shared_ptr<ReinforcementSegment> step;
  int paris = 0, lyon = 0;
};

TEST_F(ReinforcementNotificationTest, OnlyForcePoolArrivalsHideTheOnMapTextAndShowNoCounter) {
  auto pool =
      Reinforcement::ScheduleForcePool({1805, 6}, {NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 2)});
  Show({pool}, {Choice(LandUnitType::I, 1)});
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_FALSE(Notice()->TextOnMapShown());
  EXPECT_TRUE(Notice()->ShownCounters().empty());

  // The counters stand for arrivals on the map, not for units: two infantry in Paris and one
  // cavalry in Lyon make two counters, and the force pool arrival adds none.
  Show({pool, Arrived(LandUnitType::I, 2, paris), Arrived(LandUnitType::C, 1, lyon)}, {});
  EXPECT_TRUE(Notice()->TextOnMapShown());
  EXPECT_EQ(Notice()->ShownCounters().size(), 2u);
}

TEST_F(ReinforcementNotificationTest, WithoutChoicesOkClosesAndTheStepCountsAsPlaced) {
  Show({Arrived(LandUnitType::I, 1, paris)}, {});
  EXPECT_FALSE(Notice()->TextChoicesShown());
  // With no choices, confirming just closes the notice: the selector is not started and the flag
  // set by Show stays true.
  Notice()->OnConfirm();
  EXPECT_FALSE(Notice()->isVisible());
  EXPECT_FALSE(Picker().running());
  EXPECT_TRUE(step->allReinforcementPlaced);
}

TEST_F(ReinforcementNotificationTest, ThreeChoicesAndNoLandUnitsReadTheCountCentred) {
  Show({}, {Choice(LandUnitType::I, 1), Choice(LandUnitType::C, 1), Choice(LandUnitType::I, 2)});
  EXPECT_TRUE(Notice()->TextChoicesShown());
  // The number is that of the choices, not of the units: 1 + 1 + 2 infantry and cavalry are four
  // units but three pages.
  EXPECT_EQ(Notice()->TextChoicesText(), L::Str("Reinforcement_Choices") + " (3)");
  EXPECT_TRUE(Notice()->TextChoicesCentred());

  // An automatic land arrival now shares the notice with the choice, so the text is no longer
  // centred.
  Show({Arrived(LandUnitType::I, 1, paris)}, {Choice(LandUnitType::I, 1)});
  EXPECT_FALSE(Notice()->TextChoicesCentred());
}

TEST_F(ReinforcementNotificationTest, PagesRunThroughTheBarUntilItSaysThePlacementIsOver) {
  Show({}, {Choice(LandUnitType::I, 2), Choice(LandUnitType::C, 1)});
  Notice()->OnConfirm();
  ASSERT_TRUE(Picker().running());
  EXPECT_EQ(Picker().type(), MapSelectorType::Reinforcement);
  EXPECT_EQ(Picker().reinforcement(), Notice()->rules()->Current());
  EXPECT_FALSE(Picker().isDummy());
  EXPECT_EQ(picking->centred, (std::vector<int>{paris, lyon}));

  // The hex exists on the map but is not among those the page offers, so the pick must neither
  // place a unit nor turn the page.
  Pick(Europe()->GetHexFromName("Vienna"));  // not a hex of the page
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), 0);
  EXPECT_EQ(OnMap(LandUnitType::I), 0);
  // The bar picks one counter at a time: part of the page keeps it open.
  Pick(paris);
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), 0);
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
  // The second infantry completes page 0, and the index moves on to the cavalry on page 1.
  Pick(paris);
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), 1);
  EXPECT_EQ(OnMap(LandUnitType::I), 2);
  EXPECT_NE(BarText(), L::Str("MapSelector_RenforcementOver"));
  Pick(lyon);
  // An index of -1 means that no page is open any more; the bar's text and the segment's flag
  // change with it.
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), -1);
  EXPECT_EQ(OnMap(LandUnitType::C), 1);
  EXPECT_EQ(BarText(), L::Str("MapSelector_RenforcementOver"));
  EXPECT_TRUE(step->allReinforcementPlaced);

  Picker().Stop();
  // Both pages were placed in one run of the selector, which gives one log entry, not one per
  // page.
  EXPECT_EQ(Logs(), 1);
}

TEST_F(ReinforcementNotificationTest, TheUndoOfTheBarRestartsAtTheFirstPageWithTheForcesAsTheyWere) {
  Show({}, {Choice(LandUnitType::I, 2), Choice(LandUnitType::C, 1)});
  Notice()->OnConfirm();
  Pick(paris);
  Pick(paris);
  ASSERT_EQ(OnMap(LandUnitType::I), 2);
  ASSERT_EQ(Notice()->rules()->ChoicesIndex(), 1);

  // Page 0 is complete and page 1 open at this point, so the undo has to go back over a page
  // already finished, not just the last pick.
  Picker().OnGlobalUndo();

  EXPECT_EQ(OnMap(LandUnitType::I), 0);
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), 0);
  EXPECT_TRUE(Picker().running());
  // The infantry can be placed again, this time on the other hex. A count of 1 and not 3 shows
  // that the first two were really taken back.
  Pick(lyon);
  EXPECT_EQ(OnMap(LandUnitType::I), 1);
}

// A window opened after the picking stopped in mid-placement: closing it brings the notice back,
// whose OK resumes at the first page still open, so the first page's units cannot arrive twice.
TEST_F(ReinforcementNotificationTest, AWindowClosedInMidPlacementBringsTheNoticeBackAtTheFirstOpenPage) {
  Show({}, {Choice(LandUnitType::I, 2), Choice(LandUnitType::C, 1)});
  Notice()->OnConfirm();
  Pick(paris);
  Pick(paris);
  Picker().Stop();
  ASSERT_FALSE(Notice()->isVisible());

  // Opening and closing any window is the trigger: the HUD looks for pending choices when the
  // window goes.
  hud->ShowWindow(stubWindow);
  hud->HideCurrentWindow();

  ASSERT_TRUE(Notice()->isVisible());
  Notice()->OnConfirm();
  EXPECT_EQ(Notice()->rules()->ChoicesIndex(), 1);
  // Page 1 accepts Paris too, so the click there places the cavalry. Were page 0 offered again,
  // the infantry count would rise to 3.
  Pick(paris);
  EXPECT_EQ(OnMap(LandUnitType::I), 2);
  EXPECT_EQ(OnMap(LandUnitType::C), 1);
  Picker().Stop();
  // Two runs of the selector each placed something, so there is one entry for each.
  EXPECT_EQ(Logs(), 2);

  // Everything placed: closing a window no longer brings the notice.
  hud->ShowWindow(stubWindow);
  hud->HideCurrentWindow();
  EXPECT_FALSE(Notice()->isVisible());
}

TEST_F(ReinforcementNotificationTest, NextPhaseWithChoicesPendingDoesNotBringTheNoticeBack) {
  Show({}, {Choice(LandUnitType::I, 1)});
  Notice()->OnConfirm();
  Picker().Stop();
  // The choice is still unplaced here. The phase change must therefore make the HUD forget the
  // notice, or closing the window below would bring it back as it does in mid-placement.
  hud->ClearForNextPhase();
  GE::GetOrCreate<HUDGameEvent>()->SendNextPhase();
  hud->EnableUIInteractions(true);

  hud->ShowWindow(stubWindow);
  hud->HideCurrentWindow();

  EXPECT_FALSE(Notice()->isVisible());
}

}  // namespace
}  // namespace hud_test
