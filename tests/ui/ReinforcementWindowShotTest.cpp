// The reinforcement step in a real window over the drawn map of the fixture game: the notice, a
// placement page with its hexes and panel, a removal page, the force pool window in its three modes
// and the naval repair page of the production window, as a player goes through them.
#include <gtest/gtest.h>

#include <filesystem>

#include "forces/NavalForce.h"
#include "hud/HUDFixture.h"
#include "hud/HUDMapSelector.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenes/HUDScene.h"
#include "screens/decisions/ReinforcementNotificationSubWindow.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/forcepool/ForcePoolViewController.h"
#include "screens/production/NavalRepairEntity.h"
#include "screens/production/ProductionViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/Nation.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/DrawnTooltip.h"
#include "ui/HudGame.h"
#include "ui/WindowControls.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/MapSelector.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"

namespace {

using hud_test::ScriptedSequence;

// Walks a player through the reinforcement step: the notice hands its choices to a map selector,
// whose panel shows one page per choice until all are placed. The tests share the step object with
// the running sequence, clear its allReinforcementPlaced flag and watch the selector set it again.
// Hexes are chosen by calling the selector directly, while buttons are pressed by real mouse and
// key events. The last test goes on in the same game to the force pool window and the naval repair
// page, so its parts depend on their order.
class ArrivingScenario : public test_support::TestScenario {
 public:
  bool UseForcePool() const override { return true; }
  bool UseForcePoolAddition() const override { return true; }
  bool MayUnitsBeCaptured() const override { return true; }
  bool IsUsingCampaignProductionRules() const override { return true; }
  ProductionTriple ProductionPoints(NationType nation, const YearMonth&) const override {
    return nation == NationType::FR ? ProductionTriple{4, 0, 3} : ProductionTriple{};
  }
  // Hands out clones of the entries for the asked month, so a caller that changes a reinforcement
  // leaves schedule as the test wrote it. With entries for July and September, asking for June
  // gives an empty list.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    std::vector<std::shared_ptr<Reinforcement>> list;
    for (const auto& item : schedule)
      if (item->GetYearMonth() == ym) list.push_back(item->Clone());
    return list;
  }
  // Empty until a test fills it, so the game begins with no scheduled arrivals. The last test
  // assigns it just before opening the force pool window.
  std::vector<std::shared_ptr<Reinforcement>> schedule;
};

// Replaces the recording view's selector with a real MapSelector. It is held as a member, so
// repeated calls return the same one and its state lasts as long as the view.
class PickingMapView : public test_support::RecordingMapView {
 public:
  std::shared_ptr<IMapSelector> MapSelector_() override { return picker; }
  std::shared_ptr<MapSelector> picker = std::make_shared<MapSelector>();
};

// Builds one unit per list entry, so a repeated type means another unit: I, I, C makes three
// units, two of them of the same type.
std::shared_ptr<LandUnitGroup> Group(NationType nation, std::vector<LandUnitType> types) {
  auto group = std::make_shared<LandUnitGroup>();
  for (auto type : types) group->Add(LandUnit::BuildLandUnit(nation, type));
  return group;
}

class ReinforcementWindowShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // The base fixture can skip the test, and its return does not end this function. Going on
    // would use a map that may not have been loaded.
    if (IsSkipped()) return;
    scenario = std::make_shared<ArrivingScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    auto france = GD::GetNation(NationType::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    sequence = std::make_shared<ScriptedSequence>(&calls);
    sequence->SetScenario(scenario);
    sequence->year = 1805;
    sequence->month = 6;
    sequence->segmentNumber = 1550;
    // Kept in a member as well as in the sequence, because the tests clear and read
    // allReinforcementPlaced on this very object.
    step = std::make_shared<ReinforcementSegment>(SideType::ProFrench);
    sequence->segment = step;
    hud = window_test::BeginTheGameUnderTheHud(sequence, mapView, map);
    test_support::PlaceFixtureForces(*map);
    window_events::Step(2);
  }
  void TearDown() override {
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "reinforcement/" + name, 3); }
  // Aims at the centre of the last drawn rectangle, so a frame must have been drawn since the
  // element appeared. That is why the tests step a few frames after opening something. A failed
  // assertion ends this helper, not the test.
  void ClickOn(const UIElement* element) {
    ASSERT_GT(element->drawnWidth, 0) << element->Object()->Name() << " was never drawn";
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }
  // Returns a value, so it can report an unknown name with EXPECT but cannot stop the test.
  // Callers assert that the numbers are positive before they use them.
  int Hex(const char* name) const {
    int hex = map->GetHexFromName(name);
    EXPECT_GT(hex, 0) << name;
    return hex;
  }
  // The default month, 6, and the year match the date that SetUp gives the sequence. The hexes are
  // the places allowed for the group, not one place per unit.
  std::shared_ptr<Reinforcement> Arrival(std::shared_ptr<LandUnitGroup> group, std::vector<int> hexes,
                                         int month = 6) const {
    return Reinforcement::Schedule(1805, month, {std::move(group)}, std::make_shared<MapLocationHexes>(hexes),
                                   ReinforcementType::Scheduled);
  }
  ReinforcementNotificationSubWindow* Notice() const { return hud->GetSubWindow<ReinforcementNotificationSubWindow>(); }

  std::vector<std::string> calls;
  std::shared_ptr<ArrivingScenario> scenario;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ReinforcementSegment> step;
  std::shared_ptr<PickingMapView> mapView = std::make_shared<PickingMapView>();
  HUDManager* hud = nullptr;
};

// The pages of the placement are walked by the panel's buttons, by mouse and by keyboard: on to the
// next choice, leaving one for later, and back to the first.
TEST_F(ReinforcementWindowShotTest, APlayerWalksThePagesOfThePlacementBackAndForth) {
  int metz = Hex("Metz"), mainz = Hex("Mainz");
  ASSERT_TRUE(metz > 0 && mainz > 0);
  // Each choice holds a single unit, so one placement is enough to finish its page. The two have
  // different hexes, which lets the marks on the map tell the pages apart.
  std::vector<std::shared_ptr<Reinforcement>> choices = {Arrival(Group(NationType::FR, {LandUnitType::I}), {metz}),
                                                         Arrival(Group(NationType::FR, {LandUnitType::C}), {mainz})};
  step->allReinforcementPlaced = false;
  // The first list holds automatic arrivals and the second the player's choices. With the first
  // empty, the pages are exactly the two choices, in this order.
  hud->ShowReinforcementNotification({}, choices);
  auto* notice = Notice();
  ASSERT_NE(notice, nullptr);
  window_events::Step(3);
  ClickOn(notice->ButtonOK);
  auto* selector = HUDMapSelector::Selector();
  ASSERT_TRUE(selector && selector->running());
  auto* panel = notice->SelectorPanel();
  ASSERT_NE(panel, nullptr);
  UIButton* first = panel->_FirstPageButton;
  UIButton* next = panel->_NextPageButton;
  ASSERT_TRUE(first && next);
  window_events::Step(3);
  // The page index counts from 0 and becomes -1 when no page is left to do. It is read afresh at
  // each call because clicks and placements both change it.
  auto page = [&] { return notice->rules()->ChoicesIndex(); };
  // Asks about the whole hierarchy, so a button whose parent is hidden counts as hidden too.
  auto shown = [](UIButton* button) { return button->Object()->ActiveInHierarchy(); };
  // Presses a button as a keyboard user would: at most 40 Tabs to reach it, then Enter. Failing to
  // reach it leaves the lambda without the key press, and the page check after the call then fails
  // as well.
  auto press = [&](UIButton* button) {
    ASSERT_TRUE(window_events::TabTo(window->Window(), button, 40)) << button->Object()->Name();
    window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
    window_events::Step(2);
  };
  ASSERT_EQ(page(), 0);
  EXPECT_FALSE(shown(first));
  ASSERT_TRUE(shown(next));
  // The selector marks the hexes open to the current page with the Battle status, so this shows
  // which page the map is on independently of the page index.
  EXPECT_TRUE(map->HexWithNumber(metz)->HasMoveStatus(CellMoveStatusType::Battle));

  // On to the second choice by mouse, back to the first by keyboard, and the other way round.
  EXPECT_EQ(selector->reinforcement(), choices[0]);
  ClickOn(next);
  ASSERT_EQ(page(), 1);
  ASSERT_TRUE(shown(first));
  // Compares pointers: the selector must be working on the very object passed in, not on an equal
  // copy.
  EXPECT_EQ(selector->reinforcement(), choices[1]);
  EXPECT_TRUE(map->HexWithNumber(mainz)->HasMoveStatus(CellMoveStatusType::Battle));
  // The pointer off the bar, so that no tooltip hides the panel in the picture.
  SDL_WarpMouseInWindow(window->Window(), 1100, 700);
  // Enough frames for a tooltip left over from the last hover to go before the picture is taken.
  window_events::Step(30);
  Shot("8_second_page.png");
  press(first);
  ASSERT_EQ(page(), 0);
  EXPECT_FALSE(shown(first));
  EXPECT_EQ(selector->reinforcement(), choices[0]);
  press(next);
  ASSERT_EQ(page(), 1);
  ClickOn(first);
  ASSERT_EQ(page(), 0);

  // The first choice placed, the second page comes; back on the first, done, the next page not done
  // is still reached.
  for (int i = 0; i < 4 && page() == 0; ++i) selector->onSelect(metz, false);
  ASSERT_EQ(page(), 1);
  ClickOn(first);
  ASSERT_EQ(page(), 0);
  ClickOn(next);
  ASSERT_EQ(page(), 1);
  for (int i = 0; i < 4 && page() == 1; ++i) selector->onSelect(mainz, false);
  // Both pages are done, so there is none to move to: the index is -1, the step is marked as
  // placed and both page buttons disappear.
  EXPECT_EQ(page(), -1);
  EXPECT_TRUE(step->allReinforcementPlaced);
  EXPECT_FALSE(shown(first));
  EXPECT_FALSE(shown(next));
  EXPECT_TRUE(notice->rules()->PageDone(0));
  EXPECT_TRUE(notice->rules()->PageDone(1));
  Shot("9_pages_done.png");
}

// The pointer on each button of the notice, then of the placement bar: the tooltip leaves every
// text and button of the dialog readable.
TEST_F(ReinforcementWindowShotTest, TheTooltipsOfTheNoticeAndOfThePlacementCoverNoneOfTheirTextsOrButtons) {
  int metz = Hex("Metz"), mainz = Hex("Mainz");
  ASSERT_TRUE(metz > 0 && mainz > 0);
  std::vector<std::shared_ptr<Reinforcement>> choices = {Arrival(Group(NationType::FR, {LandUnitType::I}), {metz}),
                                                         Arrival(Group(NationType::FR, {LandUnitType::C}), {mainz})};
  step->allReinforcementPlaced = false;
  hud->ShowReinforcementNotification({}, choices);
  auto* notice = Notice();
  ASSERT_NE(notice, nullptr);
  window_events::Step(3);
  // Hovers the visible buttons in turn and takes a picture for the first one. Comparing the
  // covered controls with an empty list, not just counting them, makes a failure print their
  // names.
  auto hoverEach = [&](std::vector<UIButton*> buttons, engine::SceneObject& dialog, const std::string& shot) {
    int hovered = 0;
    for (UIButton* button : buttons) {
      // Null and hidden buttons are passed over: the placement bar opens on its first page, where
      // the button back to that page is not shown.
      if (!button || !button->Object()->ActiveInHierarchy()) continue;
      SCOPED_TRACE(button->Object()->Name());
      drawn_tooltip::HoverByMouse(window->Window(), *button, 30);
      if (hovered++ == 0) window_events::Shot(*window, "reinforcement/" + shot);
      std::optional<drawn_tooltip::Rect> tooltip = drawn_tooltip::Shown();
      ASSERT_TRUE(tooltip) << "no tooltip drawn";
      EXPECT_EQ(drawn_tooltip::ControlsUnder(*tooltip, dialog), std::vector<std::string>{});
    }
    // Without this, a dialog whose buttons were all missing or hidden would pass with nothing
    // checked.
    EXPECT_GE(hovered, 2);
  };
  hoverEach({notice->ButtonOK, notice->ButtonCancel}, *notice->Object(), "tooltip_notice.png");
  ClickOn(notice->ButtonOK);
  auto* panel = notice->SelectorPanel();
  ASSERT_NE(panel, nullptr);
  window_events::Step(3);
  hoverEach({panel->_UndoButton, panel->_ValidateButton, panel->_FirstPageButton, panel->_NextPageButton},
            *panel->Object(), "tooltip_placement.png");
}

TEST_F(ReinforcementWindowShotTest, APlayerPlacesTheMonthsReinforcementsThenLooksAtThePoolAndTheRepairs) {
  int metz = Hex("Metz"), mainz = Hex("Mainz"), strasbourg = Hex("Strasbourg");
  ASSERT_TRUE(metz > 0 && mainz > 0 && strasbourg > 0);
  // The removal is put second among the choices, so its page comes up once the placement before it
  // is done.
  auto removal = Reinforcement::Schedule(1805, 6, {Group(NationType::FR, {LandUnitType::I})},
                                         std::make_shared<MapLocationRemoval>(), ReinforcementType::Removal);
  std::vector<std::shared_ptr<Reinforcement>> automatic = {
      Arrival(Group(NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::C}), {strasbourg})};
  std::vector<std::shared_ptr<Reinforcement>> choices = {
      Arrival(Group(NationType::FR, {LandUnitType::I, LandUnitType::C}), {metz, mainz}), removal};
  step->allReinforcementPlaced = false;
  hud->ShowReinforcementNotification(automatic, choices);
  auto* notice = Notice();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->TextOnMapShown());
  EXPECT_EQ(notice->ShownCounters().size(), 2u);
  Shot("1_notice.png");

  ClickOn(notice->ButtonOK);
  auto* selector = HUDMapSelector::Selector();
  ASSERT_NE(selector, nullptr);
  ASSERT_TRUE(selector->running());
  // The notice is hidden while the selector runs, but the object stays in use: it still owns the
  // way to the panel and to the page rules.
  EXPECT_FALSE(notice->isVisible());
  auto* panel = notice->SelectorPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Object()->ActiveInHierarchy());
  for (int hex : {metz, mainz}) EXPECT_TRUE(map->HexWithNumber(hex)->HasMoveStatus(CellMoveStatusType::Battle));
  Shot("2_placement_page.png");

  // The panel picks one stack at a time; each click on a hex of the page places it.
  for (int i = 0; i < 4 && notice->rules()->ChoicesIndex() == 0; ++i) selector->onSelect(metz, false);
  ASSERT_EQ(notice->rules()->ChoicesIndex(), 1);
  ASSERT_TRUE(notice->rules()->IsRemovalPage());
  EXPECT_TRUE(selector->isDummy());
  // The removal needs a unit already on the map. The fixture's own force at Strasbourg provides
  // it, so the test stops here if that hex is empty.
  auto fixtureForce = GD::RegisteredForcesAtHex(strasbourg);
  ASSERT_FALSE(fixtureForce.empty());
  auto marked = notice->rules()->SelectForRemoval(fixtureForce[0]->landUnits(), nullptr);
  ASSERT_TRUE(marked.has_value());
  // Two different checks: the optional must hold an answer, and that answer must be false. Testing
  // the optional alone would accept either answer.
  EXPECT_FALSE(*marked);
  // The unit was marked by calling the rules directly and not through a click, so the panel has to
  // be told to update before its text is read.
  notice->RefreshMapSelector();
  EXPECT_EQ(panel->_GeneralText->text, L::Str("MapSelector_RenforcementOver"));
  Shot("3_removal_done.png");
  selector->Stop();
  window_events::Step(2);
  EXPECT_TRUE(step->allReinforcementPlaced);

  // The force pool window from the map.
  GD::AddToForcePool(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 3));
  GD::AddToForcePool(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::C, 1));
  GD::AddToForcePool(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 2));
  GD::ApplyTempLossAndForcePool();
  GD::CaptureLandUnits(Group(NationType::AU, {LandUnitType::I, LandUnitType::I, LandUnitType::C}));
  // Builds an arrival that goes to the force pool, hence the empty hex list: there is no place on
  // the map to choose.
  auto pool = [](int month, std::vector<LandUnitType> types) {
    return Reinforcement::Schedule(1805, month, {Group(NationType::FR, types)},
                                   std::make_shared<MapLocationHexes>(std::vector<int>{}),
                                   ReinforcementType::ForcePool);
  };
  scenario->schedule = {pool(7, {LandUnitType::I, LandUnitType::I}), pool(9, {LandUnitType::C})};
  auto* forcePool = hud->ShowWindow<ForcePoolViewController>();
  ASSERT_NE(forcePool, nullptr);
  window_events::Step(3);
  // Six units went into the pool, 3 infantry, 1 of type C and 2 ships, but the window shows one
  // piece per stack, so three pieces.
  EXPECT_EQ(ForcePoolViewController::ShownPieces(forcePool->_ListRoot).size(), 3u);
  Shot("4_force_pool.png");
  ClickOn(forcePool->ButtonAddition);
  EXPECT_EQ(forcePool->mode(), ForcePoolViewMode::Addition);
  // The two schedule entries fall in different months, July and September, and each gets its own
  // place in the list.
  EXPECT_EQ(forcePool->ShownMonths().size(), 2u);
  Shot("5_additions.png");
  ClickOn(forcePool->ButtonPrison);
  EXPECT_EQ(forcePool->mode(), ForcePoolViewMode::Prison);
  Shot("6_prisoners.png");
  hud->HideCurrentWindow();

  // Damaged ships in a French port: the repair page of the production window.
  int port = -1;
  // Tries the names in turn and stops at the first where the fleet really is in port. A name the
  // map lacks is passed over, and a fleet that lands outside a port is taken out of play again, so
  // a single fleet remains.
  for (const char* name : {"Brest", "Toulon", "Cherbourg", "Rochefort"}) {
    int hex = map->GetHexFromName(name);
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnits(NavalUnit::BuildNavalUnits(NationType::FR, NavalUnitType::S, 3));
    if (hex <= 0) continue;
    GD::SetNewNavalForceInPlayInHex(fleet, hex);
    if (!fleet->AtPort()) {
      GD::RemoveNavalForceFromPlay(fleet);
      continue;
    }
    // The ships are damaged after the port is confirmed, which gives the repair page something to
    // list. With one fleet in one port, one row is expected below.
    for (const auto& ship : fleet->GetNavalUnits()) ship->SetDamageStatus(NavalUnitDamageStatus::Damaged);
    port = hex;
    break;
  }
  ASSERT_GT(port, 0) << "a French port of the fixture map";
  hud->ShowProductionWindow({NationType::FR}, {});
  window_events::Step(3);
  auto* production = hud->GetWindow<ProductionViewController>();
  ASSERT_EQ(hud->CurrentWindow(), production);
  ASSERT_TRUE(production->ButtonNavalRepair->Object()->ActiveSelf());
  ClickOn(production->ButtonNavalRepair);
  ASSERT_EQ(production->mode(), ProductionViewController::Mode::NavalRepair);
  auto rows =
      engine::SceneObjectExtensions::GetComponentsInChildren<NavalRepairEntity>(production->_ListRootNavalRepair);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_FALSE(rows[0]->mapPiecesNaval.empty());
  ClickOn(rows[0]->mapPiecesNaval[0]);
  EXPECT_TRUE(rows[0]->mapPiecesNaval[0]->selected);
  EXPECT_FALSE(rows[0]->NavalRepairPerNation().empty());
  Shot("7_naval_repair.png");
}

}  // namespace
