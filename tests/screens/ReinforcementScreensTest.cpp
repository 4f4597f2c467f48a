// The reinforcement schedule and the placement panel: stacking, pre-selection, taps and what the placement reads.
#include <gtest/gtest.h>

#include <map>

#include "channels/HUDGameEvent.h"
#include "forces/LandForce.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

// A location whose hexes and choice the test sets.
class TestLocation : public MapLocation {
 public:
  // In the initialiser list the outer name is the member and the inner one the parameter, so the
  // shared name choice is no self-assignment. The hexes and the choice are independent: two hexes
  // with choice false still report no choice.
  TestLocation(std::vector<int> offered, bool choice) : hexes(std::move(offered)), choice(choice) {}
  std::string DisplayedText(SideType, const YearMonth&) const override { return "Testburg"; }
  bool HasChoice(SideType, const YearMonth&) const override { return choice; }
  // Side and month are ignored, so the location offers the same hexes for any turn. An empty list
  // makes an arrival that has nowhere to go.
  std::vector<int> Hexes(SideType, const YearMonth&) const override { return hexes; }
  std::vector<int> hexes;
  bool choice;
};

// The schedule by month (year * 100 + month), and whether replacements are used.
class ScheduleScenario : public forces_test::MovementScenario {
 public:
  // June 1805 is looked up as 1805 * 100 + 6 = 180506. A month without an entry gives an empty
  // list and not an error, so a test fills in just the months it needs.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    auto found = byMonth.find(ym.year * 100 + ym.month);
    return found == byMonth.end() ? std::vector<std::shared_ptr<Reinforcement>>{} : found->second;
  }
  bool UseReplacement() const override { return replacement; }
  std::map<int, std::vector<std::shared_ptr<Reinforcement>>> byMonth;
  // Read through UseReplacement; a test may change it after the window is built, but must set the
  // window again to see the effect.
  bool replacement = false;
};

// Takes the scenario in force when it is constructed, so it has to be created after the fixture
// has installed its own. Run counts and does nothing else, so the game stays where it is.
class CountingSequence : public GameSequence {
 public:
  CountingSequence() : GameSequence(GD::scenario()) {}
  void Run() override { ++runs; }
  int runs = 0;
};

class ReinforcementScreensTest : public DecisionScreensTest {
 protected:
  // The panel is built under the bar, wrapped in a selection, and the selection is handed to the
  // HUD. That last link matters for placement: Reinforcement::PlaceOnMapAt is given no units, and
  // what it places is the stack picked in this panel.
  void SetUp() override {
    DecisionScreensTest::SetUp();
    schedule = UseScenario<ScheduleScenario>();
    movement->endYear = 1806;
    movement->endMonth = 12;
    bar = engine::SceneObject::Create("MapSelectorBar", root.get());
    panel = ReinforcementSelectorEntity::Build(bar.get());
    selection = std::make_shared<ReinforcementPanelSelection>(panel);
    hud->placementBar = selection;
    // Counts the notices the selector receives about a changed selection. Tests use it to tell an
    // accepted tap from a refused one and from a pre-selection, neither of which of the latter two
    // may raise it.
    mapView->selector->onEntryParametersUpdated = [this] { ++updates; };
  }
  static std::shared_ptr<LandUnitGroup> Group(const std::vector<LandUnitPtr>& units) {
    auto group = std::make_shared<LandUnitGroup>();
    for (const auto& unit : units) group->Add(unit);
    return group;
  }
  // Each group in the list is one composition, and two groups are alternatives between which the
  // player chooses. The hexes are always 606 and 607; whether they count as a choice depends on
  // the flag alone. The year is fixed at 1805, so a test varies the month.
  std::shared_ptr<Reinforcement> Land(std::vector<std::shared_ptr<LandUnitGroup>> stacks,
                                      ReinforcementType type = ReinforcementType::Scheduled, bool choice = false,
                                      int month = 6) {
    return Reinforcement::Schedule(1805, month, std::move(stacks),
                                   std::make_shared<TestLocation>(std::vector<int>{606, 607}, choice), type);
  }
  // Must run before any tap that is meant to count, because the pieces ignore taps while the
  // selector is not started.
  void StartSelector() { mapView->selector->Start("MapSelector_Reinforcement"); }
  ReinforcementUnitsEntity* Entity() const { return panel->_Entity; }
  // Writes one character per piece in list order, so "x-" means two pieces with the first
  // selected. An empty list gives an empty string.
  static std::string Marks(const std::vector<StackPiece*>& pieces) {
    std::string marks;
    for (auto* piece : pieces) marks += piece->selected ? 'x' : '-';
    return marks;
  }

  std::shared_ptr<ScheduleScenario> schedule;
  std::shared_ptr<engine::SceneObject> bar;
  ReinforcementSelectorEntity* panel = nullptr;
  std::shared_ptr<ReinforcementPanelSelection> selection;
  int updates = 0;
};

// ---- The placement panel ---------------------------------------------------------------------------

struct StackingCase {
  // Printed when a check fails; the test's own name comes from the index instead.
  const char* name;
  LandUnitType type;
  int quantity;
  bool choice;
  OrganizeForceStackingType stacking;
  // The pieces of the first list, 'x' for the one pre-selected.
  const char* marks;
};

// Joins the fixture with the parameter interface, so each case gets a fresh panel and selector
// from SetUp.
class StackingChoiceTest : public ReinforcementScreensTest, public ::testing::WithParamInterface<StackingCase> {};

TEST_P(StackingChoiceTest, TheStackingFollowsTheUnitsAndTheLocationAndOneStackIsPreselected) {
  const StackingCase& c = GetParam();
  StartSelector();
  auto reinforcement = Land({Group(Units(c.type, c.quantity, NationType::FR))}, ReinforcementType::Scheduled, c.choice);
  // The stacking is chosen by the panel from the reinforcement and not passed in, and this is the
  // decision under test. Tests that need a fixed stacking call Set on the entity instead.
  panel->Set(reinforcement);
  EXPECT_EQ(Entity()->stackingType, c.stacking) << c.name;
  EXPECT_EQ(Marks(Entity()->Pieces(0)), c.marks) << c.name;
  EXPECT_FALSE(panel->_ValidateButton->Object()->ActiveSelf());
  EXPECT_TRUE(Entity()->Object()->ActiveSelf());
  EXPECT_FALSE(Entity()->AlternativeShown());
  EXPECT_EQ(updates, 0) << "a pre-selection is no tap";
}

// Two partisans give two pieces with the first selected, "x-". Four infantry with a choice of
// hexes give three pieces with the last selected, "--x". Three infantry without a choice stay in
// one piece, "x". The generated names are Case0 to Case2, since test names may not contain the
// spaces and colons of the descriptions.
INSTANTIATE_TEST_SUITE_P(Cases, StackingChoiceTest,
                         ::testing::Values(StackingCase{"partisans may not stack: one by one", LandUnitType::P, 2,
                                                        false, OrganizeForceStackingType::Single, "x-"},
                                           StackingCase{"a choice of hexes cuts the stack", LandUnitType::I, 4, true,
                                                        OrganizeForceStackingType::Mixed, "--x"},
                                           StackingCase{"otherwise one stack per kind", LandUnitType::I, 3, false,
                                                        OrganizeForceStackingType::Compact, "x"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ReinforcementScreensTest, TheTwoCompositionsExcludeEachOther) {
  StartSelector();
  auto infantry = Group(Units(LandUnitType::I, 2));
  auto cavalry = Group(Units(LandUnitType::C, 1));
  // Two groups in one reinforcement are two compositions: the infantry fills list 0 and the
  // cavalry list 1.
  panel->Set(Land({infantry, cavalry}));
  EXPECT_TRUE(Entity()->AlternativeShown());
  EXPECT_TRUE(Entity()->_Separator->ActiveSelf());
  ASSERT_EQ(Entity()->Pieces(1).size(), 1u);
  EXPECT_EQ(Marks(Entity()->Pieces(0)), "x") << "two compositions: the first unit is pre-selected";

  // Selecting in one list clears the other, yet the swap counts as one update and one click. A
  // listener is thus not told about the moment in between.
  Entity()->Pieces(1)[0]->Tap();
  EXPECT_EQ(Marks(Entity()->Pieces(0)), "-");
  EXPECT_EQ(Marks(Entity()->Pieces(1)), "x");
  ASSERT_EQ(panel->SelectedMapPieces().size(), 1u);
  EXPECT_EQ(panel->SelectedMapPieces()[0]->First(), cavalry->First());
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Played("SND_UI_Click1"), 1);

  Entity()->Pieces(0)[0]->Tap();
  EXPECT_EQ(Marks(Entity()->Pieces(0)), "x");
  EXPECT_EQ(Marks(Entity()->Pieces(1)), "-");
  // The two infantry stand in one piece, so a single tap brings back a strength of 2.
  EXPECT_EQ(panel->SelectedSP(), 2);
}

TEST_F(ReinforcementScreensTest, TwoFleetsExcludeEachOtherToo) {
  StartSelector();
  auto first = std::make_shared<NavalUnitGroup>();
  first->Add(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S));
  auto second = std::make_shared<NavalUnitGroup>();
  second->Add(NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::T));
  panel->Set(Reinforcement::Schedule(1805, 6, std::vector<std::shared_ptr<NavalUnitGroup>>{first, second},
                                     std::make_shared<TestLocation>(std::vector<int>{606}, false),
                                     ReinforcementType::Scheduled));
  ASSERT_TRUE(Entity()->IsNaval());
  EXPECT_TRUE(Entity()->AlternativeShown());
  // Fleets follow the same rule of exclusion, but the picks come back through the naval list. The
  // land list must stay empty, so that a placement does not mix the two.
  Entity()->Pieces(1)[0]->Tap();
  EXPECT_EQ(Marks(Entity()->Pieces(0)), "-");
  ASSERT_EQ(panel->SelectedNavalMapPieces().size(), 1u);
  EXPECT_EQ(panel->SelectedNavalMapPieces()[0]->First(), second->First());
  EXPECT_TRUE(panel->SelectedMapPieces().empty());
}

TEST_F(ReinforcementScreensTest, TheReplacementLimitRefusesAStackWhileDeselectingAlwaysWorks) {
  StartSelector();
  auto reinforcement = Land({Group(Units(LandUnitType::I, 3))}, ReinforcementType::Replacement);
  // Setting the entity directly forces one piece per unit and leaves nothing pre-selected, so the
  // taps below start from "---".
  Entity()->Set(reinforcement, OrganizeForceStackingType::Single);
  auto pieces = Entity()->Pieces(0);
  ASSERT_EQ(pieces.size(), 3u);
  pieces[0]->Tap();
  pieces[1]->Tap();
  EXPECT_EQ(Entity()->SelectedSP(), 2);
  pieces[2]->Tap();
  EXPECT_EQ(Marks(pieces), "xx-") << "a third step would pass the hex's maximum of 2";
  // Three taps were made but the refused one raises no update.
  EXPECT_EQ(updates, 2);
  // Dropping one step brings the total from 2 to 1, which makes room for the third piece. The two
  // accepted taps raise the count from 2 to 4.
  pieces[0]->Tap();
  EXPECT_EQ(Marks(pieces), "-x-") << "deselecting is always allowed";
  pieces[2]->Tap();
  EXPECT_EQ(Marks(pieces), "-xx");
  EXPECT_EQ(updates, 4);
}

TEST_F(ReinforcementScreensTest, TapsCountOnlyWhileTheSelectorRuns) {
  // The selector is deliberately not started here, so the tap must change neither the mark nor the
  // count.
  auto reinforcement = Land({Group(Units(LandUnitType::I, 2))});
  Entity()->Set(reinforcement, OrganizeForceStackingType::Single);
  Entity()->Pieces(0)[0]->Tap();
  EXPECT_EQ(Marks(Entity()->Pieces(0)), "--");
  EXPECT_EQ(updates, 0);
  Entity()->OnLandUnitsSelected(nullptr, 0);
  EXPECT_EQ(updates, 0) << "a missing piece is ignored";
}

TEST_F(ReinforcementScreensTest, ARemovalShowsWhatIsStillToGoAndRefusesTaps) {
  auto gone = Units(LandUnitType::I, 1);
  gone[0]->destroyed = true;
  // One of the two infantry on the hex is marked destroyed and the other is intact. Just the
  // destroyed one counts towards the removal: 3 - 1 = 2 are still to go.
  Place(808, Join(gone, Units(LandUnitType::I, 1)));
  StartSelector();
  auto removal = Land({Group(Units(LandUnitType::I, 3))}, ReinforcementType::Removal);
  panel->Set(removal);
  auto pieces = Entity()->Pieces(0);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->land->Count(), 2) << "three to take off, one already marked destroyed";
  EXPECT_EQ(Marks(pieces), "-") << "nothing is pre-selected for a removal";
  pieces[0]->Tap();
  EXPECT_EQ(Marks(pieces), "-");
  EXPECT_EQ(updates, 0);

  // The remainder is worked out when the panel is set, so the removal is set again after the stop
  // to show the full 3.
  mapView->selector->Stop();
  panel->Set(removal);
  EXPECT_EQ(Entity()->Pieces(0)[0]->land->Count(), 3) << "without a running selection the whole removal shows";
}

TEST_F(ReinforcementScreensTest, ThePlacementPutsThePickedStacksOnTheHex) {
  StartSelector();
  auto infantry = Units(LandUnitType::I, 2);
  auto cavalry = Units(LandUnitType::C, 1);
  auto reinforcement = Land({Group(Join(infantry, cavalry))});
  // Infantry and cavalry are in one group here, so they form two stacks of the same composition
  // and can be selected independently, unlike two groups.
  panel->Set(reinforcement);
  auto pieces = Entity()->Pieces(0);
  ASSERT_EQ(pieces.size(), 2u);
  // Taps a piece only if its state differs from the wanted one, which leaves exactly the infantry
  // selected whichever stack was pre-selected. With the cavalry pre-selected both pieces are
  // tapped; with the infantry pre-selected, neither is.
  for (auto* piece : pieces)
    if (piece->selected != (piece->land->First() == infantry[0])) piece->Tap();
  EXPECT_EQ(selection->SelectedSP(), 2);
  ASSERT_EQ(selection->SelectedMapPieces().size(), 1u);

  std::vector<std::shared_ptr<LandUnitGroup>> log;
  std::vector<std::shared_ptr<NavalUnitGroup>> navalLog;
  EXPECT_EQ(reinforcement->PlaceOnMapAt(606, log, navalLog), 1) << "the cavalry is still to place";
  std::shared_ptr<LandForce> placed;
  // Searches the forces for the hex that was used; the pointer stays null if nothing was placed
  // there, which the assertion below catches before it is used.
  for (const auto& force : GD::GetForces(false))
    if (force->hexNumber() == 606) placed = force;
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetLandUnits(), infantry) << "the very units of the picked stack";
}

TEST_F(ReinforcementScreensTest, WithEverythingPlacedValidateStopsTheSelectorClosesTheBarAndRunsOn) {
  auto counting = std::make_shared<CountingSequence>();
  GD::shared()->gameSequence = counting;
  struct Heard {
    int count = 0;
    void On() { ++count; }
  } heard;
  // The event object is shared beyond this test and the listener is a local variable, so it must
  // be removed before the test returns. The checks in between are all EXPECT, which do not return
  // early; an ASSERT here could skip the removal.
  GE::GetOrCreate<HUDGameEvent>()->onShowOrHideMapSelector.Add(&heard, &Heard::On);
  StartSelector();
  // A null reinforcement means that nothing is left to place: the units disappear and the validate
  // button, hidden during a placement, takes their place.
  panel->Set(nullptr);
  EXPECT_TRUE(panel->_ValidateButton->Object()->ActiveSelf());
  EXPECT_TRUE(panel->_UndoButton->Object()->ActiveSelf());
  EXPECT_FALSE(Entity()->Object()->ActiveSelf());
  EXPECT_TRUE(selection->SelectedMapPieces().empty());
  panel->SetText("MapSelector_RenforcementOver");
  EXPECT_EQ(panel->_GeneralText->text, "MapSelector_RenforcementOver");

  // One click has to do all of it: stop the selector, hide the bar, tell the listeners once and
  // run the sequence once.
  panel->_ValidateButton->Click();
  EXPECT_FALSE(mapView->selector->started);
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(heard.count, 1);
  EXPECT_EQ(counting->runs, 1);
  GE::GetOrCreate<HUDGameEvent>()->onShowOrHideMapSelector.Remove(&heard, &Heard::On);
  // Puts the fixture's sequence back in the global game data, so that the tear-down finds the one
  // it set up.
  GD::shared()->gameSequence = sequence;
}

// ---- The schedule --------------------------------------------------------------------------------

TEST_F(ReinforcementScreensTest, TheScheduleHidesEmptyMonthsAndMarksPotentialReplacements) {
  // This month's arrival has no hex left, so it is not valid; August has nothing at all.
  schedule->byMonth[180506] = {Reinforcement::Schedule(1805, 6, {Group(Units(LandUnitType::I, 1))},
                                                       std::make_shared<TestLocation>(std::vector<int>{}, false),
                                                       ReinforcementType::Scheduled)};
  // The map key and the reinforcement's own month are given separately and have to agree: 180507
  // goes with month 7.
  schedule->byMonth[180507] = {Land({Group(Units(LandUnitType::I, 2))}, ReinforcementType::Scheduled, false, 7)};
  schedule->byMonth[180509] = {
      Land({Group(Units(LandUnitType::I, 1))}, ReinforcementType::PotentialReplacement, false, 9)};
  auto* window = ReinforcementViewController::Build(root.get());
  MakeStack();
  windowsHud->ShowWindow(window);
  ASSERT_EQ(windowsHud->CurrentWindow(), window);

  auto months = window->Months();
  // Of the four months from June to September two remain: June has an arrival without a hex,
  // August has no entry, and July and September are shown in date order.
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0]->_YearMonth, YearMonth(1805, 7));
  EXPECT_EQ(months[0]->_Date->text, GameSequence::DisplayedYearMonth(1805, 7, true));
  EXPECT_EQ(months[1]->_YearMonth, YearMonth(1805, 9));
  auto plain = months[0]->Entries();
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0]->LocationText(), "Testburg");
  EXPECT_FALSE(plain[0]->Pieces(0)[0]->dashed);
  auto potential = months[1]->Entries();
  ASSERT_EQ(potential.size(), 1u);
  EXPECT_EQ(potential[0]->LocationText(), "(?) Testburg");
  EXPECT_TRUE(potential[0]->Pieces(0)[0]->dashed);
  EXPECT_FALSE(window->_SubTitle->Object()->ActiveSelf());

  schedule->replacement = true;
  // The window reads the replacement rule when it is set, so changing the flag alone would leave
  // the subtitle hidden.
  window->Set(SideType::ProFrench);
  EXPECT_TRUE(window->_SubTitle->Object()->ActiveSelf());
  windowsHud->HideCurrentWindow();
  // The same reinforcement is now shown by the panel. The dashed outline comes along with its
  // type, while the "(?)" prefix does not.
  panel->Set(schedule->byMonth[180509][0]);
  EXPECT_EQ(Entity()->LocationText(), "Testburg") << "the mark of doubt belongs to the schedule";
  EXPECT_TRUE(Entity()->Pieces(0)[0]->dashed);
}

}  // namespace
}  // namespace decisions_test
