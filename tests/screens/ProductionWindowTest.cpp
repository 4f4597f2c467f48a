// The production window over the production entries: what shows on opening, the confirm button and the budget, the
// storage question, cancelling, the naval repair mode, the look at the map, and the checklist's subscription.
#include <gtest/gtest.h>

#include "channels/ProductionGameEvent.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/production/ProductionRulesEntity.h"
#include "screens/production/ProductionViewController.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "units/LandUnitGroup.h"
#include "widgets/UIToolkit.h"

namespace decisions_test {
namespace {

// Runs the production window against a scenario whose budgets are plain fields, so a test sets the
// points first and then opens the window on France and the German minor group. SetUp fills a force
// pool of four infantry through the global game data, and the window turns pool and budget into
// pieces to tap. Taps change a selection held by the entries, and validating or cancelling acts on
// that selection. The game sequence is replaced by one that counts runs, so confirming is seen as
// a number and the game does not move on.
class ProducingScenario : public forces_test::MovementScenario {
 public:
  bool UseForcePool() const override { return true; }
  ProductionTriple ProductionPoints(NationType nation, const YearMonth&) const override {
    return nation == NationType::FR ? france : ProductionTriple{};
  }
  ProductionTriple ProductionPoints(MinorNationGroupType, SideType, const YearMonth&) const override { return german; }
  ProductionTriple france{2, 0, 0};
  ProductionTriple german{0, 0, 0};
};

// Stands in for the real sequence: Run only adds to the counter, so a test can tell whether the
// window let the game continue without the next step changing the state it is about to check.
class RunCountingSequence : public GameSequence {
 public:
  explicit RunCountingSequence(std::shared_ptr<::Scenario> scenario) : GameSequence(std::move(scenario)) {}
  void Run() override { ++runs; }
  int runs = 0;
};

class ProductionWindowTest : public DecisionScreensTest {
 protected:
  // The base set-up comes first because the scenario, the sequence and the window are laid over
  // what it creates. The same counting object goes into both the global game data and the
  // fixture's own pointer, so the two cannot disagree about the date or the segment.
  void SetUp() override {
    DecisionScreensTest::SetUp();
    production = UseScenario<ProducingScenario>();
    counting = std::make_shared<RunCountingSequence>(production);
    counting->year = 1805;
    counting->month = 6;
    GD::shared()->gameSequence = counting;
    sequence = counting;
    SetSegment<ProductionSegment>(1540, SideType::ProFrench);
    ProductionSegment::SetDieRoll(3);
    // Both minors join the French side and each gets one infantry in the pool. These are the two
    // pieces the German entry offers once it has a point to spend.
    for (auto minor : {NationType::Ba, NationType::Wu}) GD::GetNation(minor)->side = SideType::ProFrench;
    for (int i = 0; i < 2; ++i) GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::Ba, LandUnitType::I));
    GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::Wu, LandUnitType::I));
    GD::ApplyTempLossAndForcePool();
    window = ProductionViewController::Build(root.get());
    MakeStack();
  }
  // The die roll is static state of the segment class, so without the reset the fixed 3 would
  // carry over into later tests of the same program.
  void TearDown() override {
    ProductionSegment::ResetDieRoll();
    DecisionScreensTest::TearDown();
  }
  // Budgets must be set before this call, as the entries are filled here. The order of the two
  // lists gives the order of the entries: France is entry 0, the German group entry 1.
  void Open() {
    windowsHud->ShowWindow(window);
    window->Clear();
    window->Set({NationType::FR}, {MinorNationGroupType::German});
    window->OnProductionUpdate();
  }
  // A tap toggles, so a second call on the same view gives everything back, and a piece that was
  // already selected would be dropped rather than bought.
  static void BuyAll(ProductionEntityView* view) {
    for (auto* piece : view->Pieces()) piece->Tap();
  }
  bool Shown(UIElement* element) const { return element->Object()->ActiveSelf(); }

  std::shared_ptr<ProducingScenario> production;
  std::shared_ptr<RunCountingSequence> counting;
  ProductionViewController* window = nullptr;
};

TEST_F(ProductionWindowTest, OpeningShowsEveryEntryWithItsPointsAndHidesCancel) {
  Open();
  auto entries = window->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->ProductionPoints_1->text, "2 ");
  EXPECT_FALSE(entries[0]->ProductionPoints_2->Object()->ActiveSelf()) << "no landwehr points, no landwehr text";
  EXPECT_EQ(entries[1]->ProductionPoints_1->text, "0 ") << "an entry with nothing to spend is shown";
  // The pool does hold one infantry for each of the two minors, but with a budget of 0 none is
  // offered.
  EXPECT_TRUE(entries[1]->Pieces().empty());
  EXPECT_FALSE(Shown(window->ButtonCancel));
  EXPECT_TRUE(Shown(window->ButtonValid));
  EXPECT_FALSE(Shown(window->ButtonNavalRepair)) << "no repairs without campaign rules";
  EXPECT_FALSE(Shown(window->Die)) << "the die only under campaign rules";
  EXPECT_EQ(window->title->text, L::Str("Step_Production"));
  EXPECT_FALSE(window->MayEscape());
  EXPECT_FALSE(window->AllowsKeyShortcuts());
}

TEST_F(ProductionWindowTest, OverspendingHidesConfirmUntilTheSelectionFitsAgain) {
  // A point for the group: each member's infantry is offered, both together cost two.
  production->german = {1, 0, 0};
  Open();
  auto* german = window->Entries()[1];
  ASSERT_EQ(german->Pieces().size(), 2u);
  BuyAll(german);
  // Each infantry costs one point, so 1 - 2 = -1. The second tap is accepted although it
  // overspends; the limit is enforced by hiding the confirm button, not by refusing the piece.
  EXPECT_EQ(german->ProductionPoints_1->text, "-1 ");
  EXPECT_FALSE(Shown(window->ButtonValid));
  EXPECT_EQ(window->rulesHandler->Rows()[0]->spotColor(), GameEntityRulesEntity::kInvalid);
  BuyAll(german);
  EXPECT_TRUE(Shown(window->ButtonValid));
  // Two taps to buy and two to give back make four clicks, so the tap that overspends sounds like
  // the others.
  EXPECT_EQ(Played("SND_UI_Click1"), 4);
}

TEST_F(ProductionWindowTest, UnspentAffordableUnitsAskBeforeConfirmingAndCancelDoesNothing) {
  Open();
  // Nothing is bought yet, while two points and two French infantry are there. The question is
  // raised and left unanswered, so the sequence must not have run.
  window->Validate();
  EXPECT_EQ(windowsHud->Count("ShowMessage"), 1);
  EXPECT_EQ(windowsHud->lastMessage, L::Str("Step_Production_Storage"));
  EXPECT_EQ(counting->runs, 0);

  BuyAll(window->Entries()[0]);
  // The count is taken just before confirming, so that saves made earlier in the test do not
  // matter.
  int before = saves;
  window->Validate();
  EXPECT_EQ(windowsHud->Count("ShowMessage"), 1) << "everything affordable bought: no question";
  EXPECT_EQ(counting->runs, 1);
  EXPECT_EQ(saves, before) << "confirming saves nothing";
  EXPECT_FALSE(window->isVisible());
  // Four infantry went into the pool in SetUp; with the two French ones gone, those of the two
  // minors remain.
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), 2) << "the French infantry left the pool";
  EXPECT_FALSE(
      GE::GetOrCreate<ProductionGameEvent>()->ProductionEntity(NationType::FR)->SelectedLandMapPieces().empty())
      << "the selection stays for the arrival";
}

TEST_F(ProductionWindowTest, CancelDropsTheSelectionAndTheRepairModeSwapsThePanels) {
  Open();
  BuyAll(window->Entries()[0]);
  window->Cancel();
  EXPECT_TRUE(window->Entries()[0]->entry->SelectedLandMapPieces().empty());

  // The mode is entered by a direct call, since its button stays hidden without campaign rules.
  window->GoToNavalRepair();
  EXPECT_EQ(window->mode(), ProductionViewControllerMode::NavalRepair);
  EXPECT_TRUE(window->panelNavalRepair->ActiveSelf());
  EXPECT_FALSE(window->panelMain->ActiveSelf());
  EXPECT_FALSE(Shown(window->ButtonValid));
  EXPECT_TRUE(Shown(window->ButtonMain));
  EXPECT_EQ(window->title->text, L::Str("NavalRepair"));
  window->GoToMain();
  EXPECT_TRUE(window->panelMain->ActiveSelf());
  EXPECT_FALSE(Shown(window->ButtonMain));
}

TEST_F(ProductionWindowTest, LookingAtTheMapIsADummyPickThatBringsTheWindowBack) {
  Open();
  window->GoToMap();
  auto selector = mapView->selector;
  EXPECT_TRUE(selector->started);
  EXPECT_EQ(selector->prompt, L::Str("Step_Production"));
  EXPECT_FALSE(window->isVisible());
  selector->Pick(505, false);
  EXPECT_FALSE(window->isVisible()) << "a pick changes nothing";
  // Ending the selection is what brings the window back; the pick before it left the window
  // hidden.
  selector->Stop();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ProductionWindowTest, AnEntrysStorageWarningTurnsValidOnceEverythingAffordableIsBought) {
  Open();
  auto* france = window->Entries()[0];
  auto* row = france->rulesHandler->Rows()[0];
  ASSERT_TRUE(row->isVisible());
  EXPECT_EQ(row->spotColor(), GameEntityRulesEntity::kWarning) << "affordable infantry left";
  EXPECT_TRUE(Shown(window->ButtonValid)) << "a warning does not block";
  // Both infantry cost the whole budget of 2, so nothing affordable is left and the warning has no
  // more ground. The row is then fetched again rather than read through the earlier pointer.
  BuyAll(france);
  EXPECT_EQ(window->Entries()[0]->rulesHandler->Rows()[0]->spotColor(), GameEntityRulesEntity::kValid);
}

}  // namespace
}  // namespace decisions_test
