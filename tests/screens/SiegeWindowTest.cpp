// The siege window: the entry of each tested garrison, its die and colour, the look at the map, and continuing.
#include <gtest/gtest.h>

#include "forces/LandForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/SiegeViewController.h"
#include "support/TestSupport.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

// The garrison, the besieging army and the recorded die all sit on this hex. One log check below
// spells the number out as 506, so the two must change together.
constexpr int kCity = 506;

// A selector that remembers being put in dummy mode.
class DummyAwareSelector : public test_support::FakeMapSelector {
 public:
  // The flag is kept where a test can read it, once during the look at the map and again after it
  // has ended.
  void SetDummy(bool state) override { dummy = state; }
  bool isDummy() const override { return dummy; }
  bool dummy = false;
};

// Counts the runs the screen asks for.
class CountingSequence : public GameSequence {
 public:
  // The base gets the current scenario, but Run never calls the base, so continuing adds one to
  // the counter and no turn is played.
  CountingSequence() : GameSequence(GD::scenario()) {}
  void Run() override { ++runs; }
  int runs = 0;
};

// Each test places forces on the map, hands them to the window through Show, then reads the
// entries the window built for them.
class SiegeWindowTest : public DecisionScreensTest {
 protected:
  // The base set-up goes first because grid and root, used right after it, come from there.
  void SetUp() override {
    DecisionScreensTest::SetUp();
    grid->AddTerrain(TerrainType::City, kCity);
    grid->AddNameOnMap(kCity, "Testburg");
    window = SiegeViewController::Build(root.get());
    MakeStack();
  }
  // The first units of the list are the destroyed ones: Garrison(1, 2) makes three units, marks
  // indices 0 and 1 and leaves index 2 alive. inCity is set by hand after placing.
  std::shared_ptr<LandForce> Garrison(int live, int destroyed) {
    auto units = Units(LandUnitType::I, live + destroyed);
    for (int i = 0; i < destroyed; ++i) units[std::size_t(i)]->destroyed = true;
    auto garrison = Place(kCity, units);
    garrison->inCity = true;
    return garrison;
  }
  // The army shares the garrison's hex but is not marked inCity, and it is given a supply path
  // through 1012.
  void Besiege() {
    auto army = Place(kCity, Units(LandUnitType::I, 5, NationType::AU));
    army->SetSupplyPath({1012}, NationType::AU);
  }
  // Returns the first entry, or null when the window built none, so a test checks the pointer
  // before reading from it.
  SiegeEntity* Show(const std::vector<std::shared_ptr<LandForce>>& forces) {
    auto group = std::make_shared<LandForceGroup>();
    for (const auto& force : forces) group->Add(force);
    window->Set(group);
    windowsHud->ShowWindow(window);
    auto entries = window->Entries();
    return entries.empty() ? nullptr : entries.front();
  }

  SiegeViewController* window = nullptr;
};

TEST_F(SiegeWindowTest, OneLiveStepHoldsAndDestroyedStepsOnlySurrender) {
  struct Case {
    int live, destroyed;
    const char* key;
  };
  // The live count decides, not the share of losses: one live unit beside two destroyed ones still
  // holds, and with none alive the garrison surrenders.
  for (const Case& c : {Case{2, 0, "Siege_Hold"}, Case{1, 2, "Siege_Hold"}, Case{0, 2, "Siege_Surrender"}}) {
    auto garrison = Garrison(c.live, c.destroyed);
    auto* entry = Show({garrison});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->resultKey(), c.key) << c.live << " live";
    EXPECT_EQ(entry->_TextResult->text, L::Str(c.key));
    EXPECT_EQ(entry->_Hex->text, grid->DisplayedLocation(kCity));
    int shown = 0;
    // A piece can stand for several units, so the stack sizes are added up. The case with 1 live
    // and 2 destroyed must give 3.
    for (auto* piece : entry->Pieces()) shown += piece->land->Count();
    EXPECT_EQ(shown, c.live + c.destroyed) << "every unit in its stack";
    // The cases share one hex, so this garrison has to leave before the next one is placed.
    GD::RemoveForceFromPlay(garrison);
  }
}

TEST_F(SiegeWindowTest, TheDieTakesTheBesiegersColourOrWithoutThemTheGarrisonsOwn) {
  movement->SetSiegeDieRoll(kCity, 4);
  auto garrison = Garrison(2, 0);
  auto* alone = Show({garrison});
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->dieFace(), 4);
  EXPECT_EQ(alone->_Chance->picture, "Dice4");
  EXPECT_EQ(alone->dieColor(), GD::GetNation(NationType::FR)->color()) << "no besieger left";

  // The besieger arrives after the first showing, so the second one has to work the colour out
  // afresh.
  Besiege();
  // Makes sure the army really counts as a besieger, or the colour checks below would test
  // nothing.
  ASSERT_EQ(garrison->BesiegedBy().Count(), 1);
  auto* besieged = Show({garrison});
  EXPECT_EQ(besieged->dieColor(), GD::GetNation(NationType::AU)->color());
  // Rules out the garrison's colour, which would also pass the line above if both nations shared
  // one.
  EXPECT_NE(besieged->dieColor(), GD::GetNation(NationType::FR)->color());
  EXPECT_EQ(besieged->_Chance->color, besieged->dieColor());
}

TEST_F(SiegeWindowTest, AHexWithoutARecordedDieShowsNoFaceAndSaysSo) {
  auto* entry = Show({Garrison(2, 0)});
  ASSERT_NE(entry, nullptr);
  // Face 0 stands for a missing die, and the picture is switched off rather than showing some
  // face.
  EXPECT_EQ(entry->dieFace(), 0);
  EXPECT_FALSE(entry->_Chance->Object()->ActiveSelf());
  EXPECT_TRUE(test_support::LogContains("no siege die recorded at hex 506"));
}

TEST_F(SiegeWindowTest, EveryTestedForceGetsAnEntryAndTheEnginesAreHeard) {
  grid->AddTerrain(TerrainType::City, 508);
  auto first = Garrison(2, 0);
  auto second = Place(508, Units(LandUnitType::C, 1));
  second->inCity = true;
  Show({first, second});
  ASSERT_EQ(window->Entries().size(), 2u);
  EXPECT_EQ(window->Entries()[1]->hex, 508);
  // Two entries, one sound: it belongs to the showing, not to each entry.
  EXPECT_EQ(Played("SND_Combat_Siege_Engines"), 1);
  Show({second});
  ASSERT_EQ(window->Entries().size(), 1u) << "the surplus entry is hidden";
  EXPECT_EQ(window->Entries()[0]->_BesiegedForce, second);
}

TEST_F(SiegeWindowTest, TheLookAtTheMapMarksTheHexAndComesBackToTheWindow) {
  auto selector = std::make_shared<DummyAwareSelector>();
  mapView->selector = selector;
  auto garrison = Garrison(2, 0);
  auto* entry = Show({garrison});
  ASSERT_NE(entry, nullptr);
  // Taken after the window has opened, so the two clicks expected at the end belong to going to
  // the map and coming back.
  int clicks = Played("SND_UI_Click1");
  entry->GoToMap();
  EXPECT_TRUE(selector->started);
  EXPECT_TRUE(selector->dummy);
  EXPECT_FALSE(selector->InspectMapPiecesOnMouseOverStacks);
  EXPECT_EQ(selector->prompt, L::Str("Step_Siege"));
  EXPECT_EQ(windowsHud->Count("HideCommandPanel"), 1);
  EXPECT_EQ(windowsHud->CurrentWindow(), nullptr) << "the window makes way for the map";
  auto cell = grid->HexWithNumber(kCity);
  EXPECT_TRUE(cell->HasMoveStatus(CellMoveStatusType::Battle));
  EXPECT_TRUE(cell->HasSelectStatus(CellSelectStatusType::Info));

  // A pick during the look moves nothing and does not end it either. Stop is what brings the
  // window back.
  selector->Pick(kCity, false);
  EXPECT_EQ(garrison->hexNumber(), kCity) << "a pick changes nothing";
  EXPECT_TRUE(selector->started);

  selector->Stop();
  EXPECT_EQ(mapView->calls.back(), "ResetAllMoveHexes");
  EXPECT_EQ(windowsHud->CurrentWindow(), window) << "the window is shown again";
  EXPECT_FALSE(selector->dummy);
  EXPECT_EQ(Played("SND_UI_Click1"), clicks + 2);
}

TEST_F(SiegeWindowTest, ContinuingHidesTheWindowAndRunsTheTurnOn) {
  auto counting = std::make_shared<CountingSequence>();
  GD::shared()->gameSequence = counting;
  Show({Garrison(2, 0)});
  window->GoNext();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(counting->runs, 1);
  // The fixture's own sequence goes back into the shared game data before the window is reset.
  GD::shared()->gameSequence = sequence;
  window->InitData();
  EXPECT_EQ(window->besiegedForces, nullptr);
}

}  // namespace
}  // namespace decisions_test
