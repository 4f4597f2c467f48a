// The schedule, a siege window and its look at the map, and the forced-march window in a real window over
// the drawn map, driven by mouse and keyboard; the pictures are kept for a person to look at.
#include <gtest/gtest.h>
#include <imgui.h>

#include "channels/LandMoveGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenes/HUDScene.h"
#include "screens/decisions/ForcedMarchingSubWindow.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "screens/decisions/SiegeViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "ui/HudGame.h"
#include "ui/WindowEvents.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIPainter.h"

namespace {

using hud_test::ScriptedSegment;
using hud_test::ScriptedSequence;

// Each test here seeds the scenario or places forces, has the HUD show a window, then sends clicks
// and keys to the positions the last drawn frame left on the widgets. The checks read the window's
// own state and what came out of it: the current window, the map selector, the attempt event and
// the strings in calls. SetUp gives the same scenario to GD and to the scripted sequence before
// the HUD begins the game, so a test fills byMonth or the siege rolls before it shows its window.
// Coordinates are stale until a few frames are stepped, which is why steps stand between input and
// the next look.
class NamedLocation : public MapLocation {
 public:
  explicit NamedLocation(std::vector<int> offered) : hexes(std::move(offered)) {}
  std::string DisplayedText(SideType, const YearMonth&) const override { return "Paris"; }
  std::vector<int> Hexes(SideType, const YearMonth&) const override { return hexes; }
  std::vector<int> hexes;
};

class ShotScenario : public test_support::TestScenario {
 public:
  // Months are looked up under year * 100 + month, so July 1805 is 1805 * 100 + 7 = 180507. A
  // month without an entry answers an empty list.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    auto found = byMonth.find(ym.year * 100 + ym.month);
    return found == byMonth.end() ? std::vector<std::shared_ptr<Reinforcement>>{} : found->second;
  }
  bool UseReplacement() const override { return true; }
  std::map<int, std::vector<std::shared_ptr<Reinforcement>>> byMonth;
};

class DecisionScreensShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // A skip inside the base SetUp leaves only that function, so it has to be asked for again here
    // before the map and window are used.
    if (IsSkipped()) return;
    scenario = std::make_shared<ShotScenario>();
    scenario->startYear = 1805;
    scenario->startMonth = 6;
    scenario->endYear = 1806;
    scenario->endMonth = 6;
    GD::shared()->scenario = scenario;
    // The sequence and the segment write to the fixture's own call list through this address.
    sequence = std::make_shared<ScriptedSequence>(&calls);
    sequence->SetScenario(scenario);
    sequence->year = 1805;
    sequence->month = 6;
    segment = std::make_shared<ScriptedSegment>(&calls);
    sequence->segment = segment;
    // The scenario, the date and the segment are in place by now, because the game begins under
    // the HUD inside this call.
    hud = window_test::BeginTheGameUnderTheHud(sequence, mapView, map);
    window_events::Step(2);
    // Keeps the first two city hexes in the map's order. A map with fewer leaves the list short,
    // so tests that index both assert its size first.
    for (int hex : map->CityHexes())
      if (cities.size() < 2) cities.push_back(hex);
  }
  // This runs after a skipped SetUp too, so it must not lean on hud or sequence having been set.
  void TearDown() override {
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  void Shot(const std::string& name) { window_events::Shot(*window, name, 3); }
  // Builds a fresh unit for each count; a quantity of zero gives an empty group.
  static std::shared_ptr<LandUnitGroup> Group(NationType nation, LandUnitType type, int quantity) {
    auto group = std::make_shared<LandUnitGroup>();
    for (int i = 0; i < quantity; ++i) group->Add(LandUnit::BuildLandUnit(nation, type));
    return group;
  }
  // The groups are only a handy way to name the units: they are flattened into one force. Callers
  // keep the pointer GD returns and set flags such as inCity on that.
  std::shared_ptr<LandForce> Place(int hex, const std::vector<std::shared_ptr<LandUnitGroup>>& groups) {
    auto force = std::make_shared<LandForce>();
    for (const auto& group : groups)
      for (const auto& unit : group->ToList()) force->AddLandUnit(unit);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  void ClickOn(const UIElement* element) {
    // A width of zero means the element was not drawn. The assertion leaves only this helper, so
    // the calling test goes on without the click.
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
  }
  // The centre of a control the keyboard can reach, from the frame before.
  void ClickOnReachable(const void* key) {
    // Controls are matched by address, and the rectangle is the one recorded when the frame was
    // drawn. Step the window after a change of layout before calling this again.
    for (const auto& entry : UINavigation::Instance().reachable())
      if (entry.key == key) {
        window_events::Click(window->Window(), (entry.x0 + entry.x1) / 2, (entry.y0 + entry.y1) / 2);
        return;
      }
    // Reached only when no entry matched; the failure is not fatal, so the test's later checks
    // still run.
    ADD_FAILURE() << "the control is not drawn";
  }
  // Tab until the control has the focus, then Enter.
  void PressWithKeyboard(const void* key) {
    // At most 20 tabs are sent, and none if the control already has the focus. The bound keeps a
    // control that the keyboard cannot reach from hanging the test.
    for (int i = 0; i < 20 && !UINavigation::Instance().IsFocused(key); ++i)
      window_events::Key(window->Window(), SDL_SCANCODE_TAB);
    // Without this stop, Enter would go to whichever control has the focus instead.
    ASSERT_TRUE(UINavigation::Instance().IsFocused(key));
    window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  }

  std::vector<std::string> calls;
  std::shared_ptr<ShotScenario> scenario;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  // Stays null when the base fixture skips.
  HUDManager* hud = nullptr;
  std::vector<int> cities;
};

TEST_F(DecisionScreensShotTest, TheScheduleShowsTheMonthsToComeAndEscapeClosesIt) {
  ASSERT_EQ(cities.size(), 2u);
  auto paris = std::make_shared<NamedLocation>(std::vector<int>{cities[0]});
  // The months are filled as July, September, August; the checks below find them in calendar
  // order, at indexes 0, 1 and 2.
  scenario->byMonth[180507] = {Reinforcement::Schedule(
      1805, 7, {Group(NationType::FR, LandUnitType::I, 3), Group(NationType::FR, LandUnitType::C, 2)}, paris,
      ReinforcementType::Scheduled)};
  // September has two entries, and the second is the potential replacement whose pieces are
  // expected dashed.
  scenario->byMonth[180509] = {Reinforcement::Schedule(1805, 9, {Group(NationType::FR, LandUnitType::GI, 1)}, paris,
                                                       ReinforcementType::Scheduled),
                               Reinforcement::Schedule(1805, 9, {Group(NationType::FR, LandUnitType::I, 2)}, paris,
                                                       ReinforcementType::PotentialReplacement)};
  auto ships = std::make_shared<NavalUnitGroup>();
  for (int i = 0; i < 2; ++i) ships->Add(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
  auto transports = std::make_shared<NavalUnitGroup>();
  transports->Add(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::T));
  // Two naval groups in a single reinforcement are alternatives, not a sum: the entry has to show
  // that there is a choice.
  scenario->byMonth[180508] = {Reinforcement::Schedule(
      1805, 8, std::vector<std::shared_ptr<NavalUnitGroup>>{ships, transports}, paris, ReinforcementType::Scheduled)};
  auto* schedule = hud->ShowWindow<ReinforcementViewController>();
  ASSERT_NE(schedule, nullptr);
  // The schedule is filled for a side after it is shown, so the months are read only from here on.
  schedule->Set(SideType::ProFrench);
  // The scenario runs from June 1805 to June 1806, yet only the three months with reinforcements
  // are listed.
  ASSERT_EQ(schedule->Months().size(), 3u);
  EXPECT_TRUE(schedule->Months()[1]->Entries()[0]->AlternativeShown()) << "two fleets to choose from";
  // Month 2 is September and entry 1 its second reinforcement; the first piece of that entry is
  // looked at.
  EXPECT_TRUE(schedule->Months()[2]->Entries()[1]->Pieces(0)[0]->dashed);
  Shot("reinforcement_schedule.png");
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(hud->CurrentWindow(), nullptr) << "escape closes the schedule";
}

// A campaign's schedule runs past the window's foot: its months scroll under the titles, which stay.
TEST_F(DecisionScreensShotTest, ALongScheduleScrollsItsMonthsUnderTheTitles) {
  ASSERT_EQ(cities.size(), 2u);
  auto paris = std::make_shared<NamedLocation>(std::vector<int>{cities[0]});
  // Keys run from 180501 to 180512. January to May lie before the sequence's June 1805, which
  // leaves July to December, six months, ahead of it.
  for (int month = 1; month <= 12; ++month)
    scenario->byMonth[180500 + month] = {Reinforcement::Schedule(
        1805, month, {Group(NationType::FR, LandUnitType::I, 2), Group(NationType::FR, LandUnitType::C, 1)}, paris,
        ReinforcementType::Scheduled)};
  auto* schedule = hud->ShowWindow<ReinforcementViewController>();
  ASSERT_NE(schedule, nullptr);
  schedule->Set(SideType::ProFrench);
  // The schedule looks a few months ahead.
  ASSERT_GE(schedule->Months().size(), 6u);
  Shot("reinforcement_schedule_long.png");
  float display = ImGui::GetIO().DisplaySize.y;
  UITextLabel* subtitle = schedule->_SubTitle;
  ReinforcementMonthEntity* last = schedule->Months().back();
  ASSERT_TRUE(subtitle && last->_Date);
  // Copied now because drawnY follows the drawing, and the later check needs the position from
  // before the scroll.
  float subtitleY = subtitle->drawnY;
  // If the last month already fitted, the final check would pass without any scrolling.
  ASSERT_GT(last->_Date->drawnY, display) << "the schedule is long enough to overflow";
  // The wheel acts on what lies under the pointer, so it is first put over the months: halfway
  // across and 70% down, which is y = 504 in a window 720 high.
  SDL_WarpMouseInWindow(window->Window(), int(ImGui::GetIO().DisplaySize.x / 2), int(display * 0.7f));
  for (int turn = 0; turn < 40; ++turn) window_events::Wheel(window->Window(), -3);
  // The drawn positions read below are from the last frame, so the scroll needs frames to reach
  // them.
  window_events::Step(3);
  Shot("reinforcement_schedule_long_scrolled.png");
  EXPECT_EQ(subtitle->drawnY, subtitleY) << "the titles stay";
  EXPECT_LT(last->_Date->drawnY, display) << "the last month came into view";
}

TEST_F(DecisionScreensShotTest, ASiegeWindowAndItsLookAtTheMap) {
  ASSERT_EQ(cities.size(), 2u);
  auto held = Place(cities[0], {Group(NationType::FR, LandUnitType::I, 2), Group(NationType::FR, LandUnitType::C, 1)});
  held->inCity = true;
  auto lost = Place(cities[1], {Group(NationType::AU, LandUnitType::I, 2)});
  // The whole second force is marked destroyed, and its siege is the one expected to end in
  // surrender.
  for (const auto& unit : lost->GetLandUnits()) unit->destroyed = true;
  lost->inCity = true;
  // The rolls are stored by city hex and must be there before the window reads them.
  scenario->SetSiegeDieRoll(cities[0], 2);
  scenario->SetSiegeDieRoll(cities[1], 5);
  auto group = std::make_shared<LandForceGroup>();
  // The order of adding is the order of the entries: entry 0 is the held city, entry 1 the lost
  // one.
  group->Add(held);
  group->Add(lost);
  hud->ShowSiegeWindow(group);
  auto* siege = hud->GetWindow<SiegeViewController>();
  ASSERT_NE(siege, nullptr);
  ASSERT_EQ(hud->CurrentWindow(), siege);
  ASSERT_EQ(siege->Entries().size(), 2u);
  EXPECT_EQ(siege->Entries()[1]->resultKey(), "Siege_Surrender");
  Shot("siege_window.png");

  // The map button of the first entry, by mouse.
  auto* mapButton = siege->Entries()[0]->Object()->Child(3)->GetComponent<UIButton>();
  // The button is found by its place among the entry's children, so reordering them breaks this
  // lookup and not the window.
  ASSERT_NE(mapButton, nullptr);
  ClickOn(mapButton);
  EXPECT_TRUE(mapView->selector->started);
  // The siege window steps aside while the map is looked at, and the city's hex carries the Info
  // mark.
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  EXPECT_TRUE(map->HexWithNumber(cities[0])->HasSelectStatus(CellSelectStatusType::Info));
  Shot("siege_look_at_map.png");
  // Ending the selection is what brings the window back; the test never asks the HUD for it again.
  mapView->selector->Stop();
  window_events::Step(2);
  EXPECT_EQ(hud->CurrentWindow(), siege) << "back to the window";

  // Continue, by keyboard.
  auto* next = siege->Object()->Child(2)->Child(0)->GetComponent<UIButton>();
  ASSERT_NE(next, nullptr);
  PressWithKeyboard(next);
  // The count covers the whole test, so it also shows that looking at the map did not run the turn
  // on.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Run"), 1) << "continuing runs the turn on";
}

TEST_F(DecisionScreensShotTest, AForcedMarchWindowTogglesRollsAndCloses) {
  // Falls back to hex 1010 on a map without cities, since this test needs just one hex to stand
  // on.
  auto force = Place(cities.empty() ? 1010 : cities[0],
                     {Group(NationType::FR, LandUnitType::C, 2), Group(NationType::FR, LandUnitType::GC, 1),
                      Group(NationType::AU, LandUnitType::I, 1)});
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
  struct Heard {
    int count = 0;
    void On() { ++count; }
  } attempts;
  // The listener is registered before the window opens, so an attempt sent at any point from here
  // on is counted.
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Add(&attempts, &Heard::On);
  auto path = std::make_shared<ForcedMarchingMoveOption>(std::vector<int>{force->hexNumber()}, 2);
  hud->ShowForcedMarchWindow(force, path);
  auto* dialog = hud->GetSubWindow<ForcedMarchingSubWindow>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  Shot("forced_march_probabilities.png");

  // The French modifier off and on again, by mouse.
  auto* french = dialog->OptionFrench->Object()->GetComponent<UIToggleGraphic>();
  // The toggle graphic found above is the key the keyboard navigation knows, not the option that
  // holds it.
  ClickOnReachable(french);
  EXPECT_FALSE(dialog->useFrenchModifier);
  // Redraws the window so that the second click uses current positions.
  window_events::Step(2);
  ClickOnReachable(french);
  EXPECT_TRUE(dialog->useFrenchModifier);
  // Switched on in code, so the roll below is made with both the French and the guard option on.
  dialog->OptionFrenchGuard->SetIsOn(true);

  // The roll is taken during the click on OK, so the 2 has to be queued first.
  test_support::ScriptRolls({2});
  ClickOn(dialog->ButtonOK);
  EXPECT_EQ(dialog->mode, ForcedMarchingSubWindowMode::Result);
  // The attempt is sent when the dice are rolled, not when the result is closed; the count must
  // therefore stay at 1 after escape.
  EXPECT_EQ(attempts.count, 1);
  Shot("forced_march_result.png");
  window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(dialog->isVisible()) << "escape closes the result";
  EXPECT_EQ(attempts.count, 1) << "and hands nothing more";

  // Opened again and closed before the roll by keyboard.
  hud->ShowForcedMarchWindow(force, path);
  window_events::Step(2);
  ASSERT_TRUE(dialog->isVisible());
  // Cancelling before a roll sends no attempt, so the count is still the one from the first
  // opening.
  PressWithKeyboard(dialog->ButtonCancel);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(attempts.count, 1);
  // The event is shared and holds the address of a local, so the listener is taken off before
  // attempts goes out of scope.
  GE::GetOrCreate<LandMoveGameEvent>()->onForcedMarchingAttempted.Remove(&attempts, &Heard::On);
}

}  // namespace
