// The production window in a real window over the drawn map of the fixture game: a player buys stacks with the
// mouse and with the keyboard, sees the points and the rules change, looks at the map and comes back, and confirms.
#include <gtest/gtest.h>

#include <filesystem>

#include "channels/ProductionGameEvent.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "scenes/HUDScene.h"
#include "screens/production/ProductionRulesEntity.h"
#include "screens/production/ProductionViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/Nation.h"
#include "support/FixtureGame.h"
#include "support/RecordingViews.h"
#include "ui/HudGame.h"
#include "ui/WindowEvents.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/GameEntityRulesEntity.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"

namespace {

using hud_test::ScriptedSequence;

// Plays one production step through the real window: a French player and a German group of minors
// buy from a force pool that SetUp fills. ProducingScenario supplies the points, the fixed die
// rounds them, and the window turns them into one entry per buyer. The test clicks or tabs to
// stacks, then compares the labels with what each entry says is selected. Its stages build on each
// other in one window, so a selection made early is still there at the confirmation. The scripted
// sequence writes into calls, which shows at the end that the game went on.
class ProducingScenario : public test_support::TestScenario {
 public:
  bool UseForcePool() const override { return true; }
  bool IsUsingCampaignProductionRules() const override { return true; }
  // France gets 5.5 general points, a fraction chosen so that the die matters, and every other
  // nation gets an empty triple. Bavaria-like minors are paid through the group overload instead.
  ProductionTriple ProductionPoints(NationType nation, const YearMonth&) const override {
    return nation == NationType::FR ? ProductionTriple{5.5, 1, 2} : ProductionTriple{};
  }
  ProductionTriple ProductionPoints(MinorNationGroupType group, SideType, const YearMonth&) const override {
    return group == MinorNationGroupType::German ? ProductionTriple{2, 0, 0} : ProductionTriple{};
  }
};

class ProductionWindowShotTest : public view_test::MapWindowFixture {
 protected:
  // The scenario, side, segment and die are set before the game begins under the HUD, and the pool
  // is filled after it. The window is opened later, by Open, so it sees all of this.
  void SetUp() override {
    MapWindowFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to stop by itself
    // before it touches a map or window that may not exist.
    if (IsSkipped()) return;
    scenario = std::make_shared<ProducingScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    auto france = GD::GetNation(NationType::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    for (auto minor : {NationType::Ba, NationType::Wu}) GD::GetNation(minor)->side = SideType::ProFrench;
    sequence = std::make_shared<ScriptedSequence>(&calls);
    sequence->SetScenario(scenario);
    sequence->year = 1805;
    sequence->month = 6;
    sequence->segmentNumber = 1540;
    sequence->segment = std::make_shared<ProductionSegment>(SideType::ProFrench);
    // The roll is static state shared beyond this fixture. It is fixed here so that 5.5 gives the
    // same result on each run, and TearDown resets it for later tests.
    ProductionSegment::SetDieRoll(4);
    hud = window_test::BeginTheGameUnderTheHud(sequence, mapView, map);
    test_support::PlaceFixtureForces(*map);
    using U = LandUnitType;
    for (auto [nation, type, count] : std::vector<std::tuple<NationType, U, int>>{{NationType::FR, U::I, 4},
                                                                                  {NationType::FR, U::C, 2},
                                                                                  {NationType::FR, U::L, 2},
                                                                                  {NationType::Ba, U::I, 2},
                                                                                  {NationType::Wu, U::C, 1}})
      for (int i = 0; i < count; ++i) GD::AddToForcePool(LandUnit::BuildLandUnit(nation, type));
    auto ship = NavalUnit::BuildNavalUnit(NavalUnitType::S);
    ship->SetNationType(NationType::FR);
    GD::AddToForcePool(ship);
    GD::ApplyTempLossAndForcePool();
    window_events::Step(2);
  }
  // GoogleTest calls this after a skipped SetUp too, so it uses nothing that SetUp creates. The
  // base fixture is torn down last.
  void TearDown() override {
    ProductionSegment::ResetDieRoll();
    SceneViews::ResetForTests();
    MapWindowFixture::TearDown();
  }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "production/" + name, 3); }
  // Clicks the middle of the rectangle last drawn: an element at x 100 with width 40 is hit at
  // 120. A width of 0 means there is nothing to hit. The assertion then leaves this helper but not
  // the calling test, which goes on without the click.
  void ClickOn(const UIElement* element) {
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }
  // Uses EXPECT because ASSERT needs a function that returns void. The caller must check the
  // pointer before using it.
  ProductionViewController* Open() {
    hud->ShowProductionWindow({NationType::FR}, {MinorNationGroupType::German});
    window_events::Step(3);
    auto* production = hud->GetWindow<ProductionViewController>();
    EXPECT_EQ(hud->CurrentWindow(), production);
    return production;
  }
  static std::string Points(const ProductionEntityView& view) { return view.ProductionPoints_1->text; }
  static std::vector<GameEntityRulesEntity*> ShownRows(ProductionRulesHandler* handler) {
    std::vector<GameEntityRulesEntity*> rows;
    for (auto* row : handler->Rows())
      if (row->isVisible()) rows.push_back(row);
    return rows;
  }

  std::vector<std::string> calls;
  std::shared_ptr<ProducingScenario> scenario;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  HUDManager* hud = nullptr;
};

TEST_F(ProductionWindowShotTest, APlayerBuysByMouseAndKeyboardLooksAtTheMapAndConfirms) {
  auto* production = Open();
  ASSERT_NE(production, nullptr);
  auto entries = production->Entries();
  // The nation comes first and the minor group second, the order in which the rest of the test
  // reads them.
  ASSERT_EQ(entries.size(), 2u);
  auto* france = entries[0];
  // 5.5 rounds up on a die of 4: 6 general points, 1 of landwehr and 2 naval.
  EXPECT_EQ(Points(*france), "6 ");
  EXPECT_EQ(france->ProductionPoints_2->text, "1 ");
  EXPECT_EQ(france->ProductionPoints_3->text, "2 ");
  EXPECT_TRUE(production->Die->Object()->ActiveSelf());
  EXPECT_EQ(production->Die->picture, "Dice4");
  EXPECT_TRUE(france->_Flag->Object()->ActiveSelf());
  EXPECT_FALSE(entries[1]->_Flag->Object()->ActiveSelf()) << "two German members: the group's name";
  EXPECT_FALSE(production->ButtonCancel->Object()->ActiveSelf());
  EXPECT_FALSE(production->MayEscape());
  EXPECT_FALSE(production->AllowsKeyShortcuts());
  Shot("Open.png");

  // The mouse buys the infantry stack.
  auto pieces = france->Pieces();
  ASSERT_GE(pieces.size(), 3u);
  ClickOn(pieces[0]);
  auto bought = france->entry->SelectedLandMapPieces();
  ASSERT_EQ(bought.size(), 1u);
  // The cost is read from the stack and not written into the test. The label shows whole points: a
  // cost of 2 leaves "4 ", and a cost of 1.5 would leave 4.5, cut by int() to "4 ".
  double cost = bought[0]->ProductionCost();
  EXPECT_EQ(Points(*france), std::to_string(int(6 - cost)) + " ");
  // The keyboard buys the ship: Tab to its button, Enter.
  auto buttons = france->CostButtons();
  // The keyboard part takes the last button for the ship's, so there has to be one button per
  // piece.
  ASSERT_EQ(buttons.size(), pieces.size());
  // Focus is tested before each press, so a button that already has it needs no Tab. The limit of
  // 80 turns a broken focus chain into a failure below and not an endless loop.
  for (int i = 0; i < 80 && !UINavigation::Instance().IsFocused(buttons.back()); ++i) {
    window_events::Key(window->Window(), SDL_SCANCODE_TAB);
    window_events::Step(1);
  }
  ASSERT_TRUE(UINavigation::Instance().IsFocused(buttons.back())) << "Tab reaches the ship's button";
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  window_events::Step(2);
  EXPECT_EQ(france->entry->SelectedNavalMapPieces().size(), 1u) << "Enter on the focused button buys the ship";
  EXPECT_EQ(france->ProductionPoints_3->text, "0 ");
  Shot("Selected.png");

  // The German group buys more than its two points: the budget fails and confirming is hidden.
  auto german = entries[1];
  // The first pass over the pieces buys all the German stacks. The same clicks further down take
  // them back, which leaves France's purchases as the only ones to confirm.
  for (auto* piece : german->Pieces()) ClickOn(piece);
  ASSERT_GT(german->entry->SpentProductionPoints().general, 2);
  auto budget = ShownRows(production->rulesHandler);
  ASSERT_EQ(budget.size(), 1u);
  EXPECT_EQ(budget[0]->spotColor(), GameEntityRulesEntity::kInvalid);
  EXPECT_FALSE(production->ButtonValid->Object()->ActiveSelf());
  Shot("FailingRule.png");
  for (auto* piece : german->Pieces()) ClickOn(piece);
  // The row found while the budget failed is read again, so this also expects the handler to
  // recolour that row in place.
  EXPECT_EQ(budget[0]->spotColor(), GameEntityRulesEntity::kValid);

  // A look at the map and back: the selection is kept.
  ClickOn(production->ButtonMap);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);
  Shot("Map.png");
  hud->StopMapSelector();
  window_events::Step(3);
  EXPECT_EQ(hud->CurrentWindow(), production);
  EXPECT_EQ(france->entry->SelectedLandMapPieces().size(), 1u);
  Shot("Back.png");

  ASSERT_TRUE(production->ButtonValid->Object()->ActiveSelf());
  // Counted before the click, because confirming takes the bought units out of the pool. The ship
  // does not enter into it: this is the land pool, so the expected drop is the infantry stack
  // alone.
  int inPool = GD::LandForcePoolUncloned()->Count();
  ClickOn(production->ButtonValid);
  // Units the player could still afford were left: the storage warning asks first.
  ASSERT_TRUE(hud->_GameMessageBox->isVisible());
  EXPECT_EQ(hud->CurrentWindow(), production) << "nothing happens before the answer";
  Shot("StorageWarning.png");
  ClickOn(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
  window_events::Step(2);
  EXPECT_NE(hud->CurrentWindow(), production);
  EXPECT_EQ(GD::LandForcePoolUncloned()->Count(), inPool - bought[0]->Count());
  EXPECT_EQ(calls.back(), "Run") << "the sequence runs on";
}

}  // namespace
