// The battle round in a real window over the drawn map of the fixture game: a field battle before and
// after the player clicks the dice, an assault with its siege button, the loss window with a row
// not met, and the join-battle dialog after its roll.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forces/LandForce.h"
#include "hud/dialogs/BattleEntryDialogs.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "screens/decisions/BattleViewController.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "support/TestSupport.h"
#include "ui/GameWindowFixture.h"
#include "ui/LayoutCheck.h"
#include "ui/WindowControls.h"
#include "ui/WindowEvents.h"
#include "units/Leader.h"

namespace {

class BattleWindowShotTest : public game_window_test::GameWindowFixture {
 protected:
  void BeforeGame() override { stepTitle = "Land combat"; }
  void Shot(const std::string& name) { window_events::ReferenceShot(*window, "battle/" + name, 3); }
  void ClickOn(const UIElement* element) {
    ASSERT_GT(element->drawnWidth, 0);
    window_events::Click(window->Window(), element->drawnX + element->drawnWidth / 2,
                         element->drawnY + element->drawnHeight / 2);
    window_events::Step(2);
  }
  std::shared_ptr<LandForce> Army(int hex, NationType nation, int infantry, bool leader) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < infantry; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::C));
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::L));
    if (leader) force->AddLandUnit(std::make_shared<Leader>(LeaderName::Ney));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  // The French camp force attacks Austrians put next to it.
  std::shared_ptr<LandBattle> FieldBattle() {
    auto french = forces.front();
    int hex = FreeNeighbour(french->hexNumber());
    EXPECT_GT(hex, 0);
    Army(hex, NationType::AU, 3, false);
    auto battle = LandBattle::Init(french, hex);
    GD::SetCurrentLandBattle(battle);
    return battle;
  }
};

TEST_F(BattleWindowShotTest, APlayerFightsAFieldBattleRoundWithTheMouse) {
  auto battle = FieldBattle();
  ASSERT_NE(battle, nullptr);
  hud->ShowBattleWindow(battle);
  auto* screen = hud->GetWindow<BattleViewController>();
  ASSERT_NE(screen, nullptr);
  window_events::Step(3);
  EXPECT_EQ(hud->CurrentWindow(), screen);
  ASSERT_TRUE(screen->Shown(screen->_Dice));
  Shot("FieldBattleBeforeRoll.png");

  test_support::ScriptRolls({5, 6});
  ClickOn(screen->_Dice);
  EXPECT_TRUE(battle->combatOccuredThisRound) << "the click rolled the round";
  EXPECT_FALSE(screen->Shown(screen->_Dice));
  EXPECT_TRUE(screen->Shown(screen->_Next));
  Shot("FieldBattleAfterRoll.png");

  ClickOn(screen->_InfoButton);
  EXPECT_TRUE(screen->_Details->Object()->ActiveSelf());
  Shot("FieldBattleModifiers.png");
  ClickOn(screen->_TableButton);
  Shot("FieldBattleTable.png");
}

TEST_F(BattleWindowShotTest, AnAssaultOffersTheSiegeButton) {
  int city = map->GetHexFromName("Ulm");
  ASSERT_GT(city, 0);
  for (const auto& force : GD::RegisteredForcesAtHex(city)) force->inCity = true;
  int from = FreeNeighbour(city);
  ASSERT_GT(from, 0);
  auto french = Army(from, NationType::FR, 6, true);
  auto battle = LandBattle::Init(french, city);
  ASSERT_NE(battle, nullptr);
  GD::SetCurrentLandBattle(battle);
  ASSERT_TRUE(battle->IsAssault());
  hud->ShowBattleWindow(battle);
  auto* screen = hud->GetWindow<BattleViewController>();
  window_events::Step(3);
  EXPECT_TRUE(screen->Shown(screen->_Siege));
  EXPECT_TRUE(screen->Shown(screen->_Dice));
  Shot("AssaultWithSiege.png");
}

TEST_F(BattleWindowShotTest, TheLossWindowShowsARowNotMetInRed) {
  auto battle = FieldBattle();
  ASSERT_NE(battle, nullptr);
  ShowOneStepLoss(battle);
  auto* screen = hud->GetWindow<LossChoiceViewController>();
  ASSERT_NE(screen, nullptr);
  window_events::Step(3);
  auto entries = screen->Entries();
  ASSERT_FALSE(entries.empty());
  auto pieces = entries.front()->Pieces();
  ASSERT_GE(pieces.size(), 2u);
  ClickOn(pieces[0]);
  ClickOn(screen->Entries().front()->Pieces()[1]);
  EXPECT_FALSE(screen->ValidateShown()) << "two steps marked where one is asked";
  auto rows = screen->_Rules->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(rows.front()->isValid());
  Shot("LossWindowRedRow.png");
}

// A unit the player marks as lost is labelled under its counter, not across it: marking it adds no letter
// over the counter, whose symbol and numbers stay as they were, and writes the word on the line below.
TEST_F(BattleWindowShotTest, TheLossWindowLabelsALostUnitUnderItsCounter) {
  auto battle = FieldBattle();
  ASSERT_NE(battle, nullptr);
  ShowOneStepLoss(battle);
  auto* screen = hud->GetWindow<LossChoiceViewController>();
  ASSERT_NE(screen, nullptr);
  window_events::Step(3);
  ASSERT_FALSE(screen->Entries().empty());
  StackPiece* piece = screen->Entries().front()->Pieces().front();
  ASSERT_GT(piece->drawnWidth, 0);
  const float x0 = piece->drawnX, y0 = piece->drawnY;
  const float x1 = x0 + piece->drawnWidth, y1 = y0 + piece->drawnHeight;
  const layout_check::Box counter{x0, y0, x1, y1};
  const layout_check::Box line{x0 - 10, y1, x1 + 10, y1 + StackPiece::kLossLineHeight + piece->drawnHeight * 0.1f};
  const std::size_t onTheCounter = layout_check::GlyphsIn(counter).size();
  EXPECT_TRUE(layout_check::GlyphsIn(line).empty()) << "a word under a counter not lost";
  ClickOn(piece);
  window_events::Step(3);
  piece = screen->Entries().front()->Pieces().front();
  ASSERT_TRUE(piece->land && piece->land->First()->isDestroyed()) << "the click did not mark the unit lost";
  EXPECT_EQ(layout_check::GlyphsIn(counter).size(), onTheCounter) << "letters written across the lost counter";
  EXPECT_GE(layout_check::GlyphsIn(line).size(), 5u) << "no word under the lost counter";
  // Within the counter's width: the words under two lost neighbours never meet.
  for (const auto& glyph : layout_check::GlyphsIn(line)) {
    EXPECT_GE(glyph.x0, x0 - 0.5f) << layout_check::Describe(glyph);
    EXPECT_LE(glyph.x1, x1 + 0.5f) << layout_check::Describe(glyph);
  }
  // The word's line lies under the counters' row: the row keeps its counters side by side.
  for (StackPiece* other : screen->Entries().front()->Pieces())
    EXPECT_FLOAT_EQ(other->drawnY, piece->drawnY) << "a counter pushed off the row by the word's line";
  window_events::Shot(*window, "battle/LossWindowLostUnit.png");
  // The keys reach the counter as the pointer does: Tab to it, and Return takes the mark back.
  ASSERT_TRUE(window_events::TabTo(window->Window(), piece, 20)) << "Tab never reaches the counter";
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  window_events::Step(3);
  piece = screen->Entries().front()->Pieces().front();
  EXPECT_FALSE(piece->land->First()->isDestroyed()) << "Return on the counter did not take its mark back";
  EXPECT_TRUE(layout_check::GlyphsIn(line).empty()) << "the word stays under a counter no longer lost";
}

TEST_F(BattleWindowShotTest, TheJoinDialogShowsItsRoll) {
  auto battle = FieldBattle();
  ASSERT_NE(battle, nullptr);
  battle->combatOccuredThisRound = true;
  int hex = FreeNeighbour(forces.front()->hexNumber());
  ASSERT_GT(hex, 0);
  auto joiner = Army(hex, NationType::FR, 2, true);
  auto* dialog = hud->GetSubWindow<JoinBattleSubWindow>();
  ASSERT_NE(dialog, nullptr);
  dialog->Set(joiner, battle);
  hud->ShowSubWindow(dialog, true);
  window_events::Step(3);
  Shot("JoinDialogBeforeRoll.png");
  test_support::ScriptRolls({4});
  ClickOn(dialog->ButtonOK);
  EXPECT_EQ(dialog->mode, 1);
  EXPECT_EQ(dialog->dieRoll, 4);
  Shot("JoinDialogAfterRoll.png");
}

}  // namespace
