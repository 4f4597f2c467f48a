// The loss choice window: the checklist follows the stacks toggled, validation is offered only
// while every row holds, validating records vacated hexes and hands back, cancelling revives.
#include <gtest/gtest.h>

#include "channels/LossChoice.h"
#include "forces/LandForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/decisions/LossChoiceViewController.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"

namespace decisions_test {
namespace {

using LT = LandUnitType;

// A loss step whose checklist is the list it is given.
class ListedLossSegment : public CombatLossSegment {
 public:
  // Reads the list at each call, so Open can fill it after the segment has been installed.
  GameEntityRulesList RuleSet() override { return rows; }
  GameEntityRulesList rows;
};

class LossChoiceWindowTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    // The step belongs to the side that takes the losses, here the Austrian defender's.
    segment = SetSegment<ListedLossSegment>(1640, SideType::AntiFrench);
    window = LossChoiceViewController::Build(root.get());
    MakeStack();
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackHexNumber = 505;
    battle->defenseHexNumber = 506;
    battle->attackerSide = SideType::ProFrench;
    battle->round = 1;
    GD::AddLandBattle(battle);
    GD::SetCurrentLandBattle(battle);
    // Two infantry and one cavalry, three units in all: a loss of 1 leaves the hex held, a loss of
    // 3 empties it.
    defender = Place(506, Join(Units(LT::I, 2, NationType::AU), Units(LT::C, 1, NationType::AU)));
    // Ties the force to the battle numbered 1 above.
    defender->battleNumber = 1;
    defender->firstIntoBattle = true;
  }

  // The defender must lose `steps`, chosen on the window.
  void Open(int steps, bool destroyLosses = false, bool mayCancel = false) {
    // The checklist asks for the same number of steps as the loss channel below, and it is in
    // place before the window is given its request.
    segment->rows = {std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps, "Steps", false, steps)};
    auto forces = std::make_shared<LandForceGroup>();
    forces->Add(defender);
    auto loss = GE::GetOrCreate<LossGameEvent>();
    // The channel is shared through GE, so it is emptied before this loss is written to it.
    loss->Clear();
    loss->SetForces(forces);
    loss->SetLandBattle(battle);
    loss->lossToTake = steps;
    request = std::make_shared<LossChoiceRequest>();
    request->forces = forces;
    // The callbacks just count, so a test can tell which way the window handed back and how often.
    request->onValidate = [this] { ++validated; };
    request->onCancel = [this] { ++cancelled; };
    request->globalRules = true;
    request->destroyLosses = destroyLosses;
    request->mayCancel = mayCancel;
    window->InitData();
    windowsHud->ShowWindow(window);
    window->Set(request);
  }

  // Open gives the window a single force, so the first entry holds all the stacks of interest.
  // Without entries the list is empty.
  std::vector<StackPiece*> Stacks() const {
    auto entries = window->Entries();
    return entries.empty() ? std::vector<StackPiece*>{} : entries.front()->Pieces();
  }
  // The stack whose units are of that type.
  StackPiece* StackOf(LT type) const {
    // Judges a stack by its first unit and skips pieces without land units. Gives null if no stack
    // matches.
    for (auto* piece : Stacks())
      if (piece->land && piece->land->Count() > 0 && (*piece->land)[0]->type() == type) return piece;
    return nullptr;
  }
  std::vector<LossRulesRowEntity*> ShownRows() const {
    std::vector<LossRulesRowEntity*> rows;
    // The widget's list can include hidden rows, so only the visible ones count as the checklist.
    for (auto* row : window->_Rules->Rows())
      if (row->isVisible()) rows.push_back(row);
    return rows;
  }

  std::shared_ptr<ListedLossSegment> segment;
  LossChoiceViewController* window = nullptr;
  std::shared_ptr<LandBattle> battle;
  std::shared_ptr<LandForce> defender;
  std::shared_ptr<LossChoiceRequest> request;
  int validated = 0;
  int cancelled = 0;
};

TEST_F(LossChoiceWindowTest, TogglingAStackRechecksTheRowsAndOffersValidationOnlyWhenEveryRowHolds) {
  Open(1);
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_FALSE(window->ValidateShown()) << "nothing marked yet";
  auto* cavalry = StackOf(LT::C);
  ASSERT_NE(cavalry, nullptr);
  // Marks the one cavalry unit, which meets the loss of 1 exactly.
  cavalry->Tap();
  EXPECT_TRUE((*cavalry->land)[0]->isDestroyed());
  EXPECT_TRUE(ShownRows().front()->isValid());
  EXPECT_TRUE(window->ValidateShown());
  // One step more than asked: the row is exact.
  StackOf(LT::I)->Tap();
  EXPECT_FALSE(ShownRows().front()->isValid());
  EXPECT_EQ(ShownRows().front()->spotColor().r, GameEntityRulesEntity::kInvalid.r);
  EXPECT_FALSE(window->ValidateShown());
}

// The step of a battle's losses bears the window's own heading; the subtitle does not say it again.
TEST_F(LossChoiceWindowTest, TheSubtitleDoesNotRepeatTheHeading) {
  Open(1);
  ASSERT_NE(window->_Subtitle, nullptr);
  // Checks the premise first: if the segment's title were something else, a subtitle differing
  // from the heading would prove nothing.
  EXPECT_EQ(segment->Title(), L::Str("Loss_Choice"));
  EXPECT_NE(window->_Subtitle->text, L::Str("Loss_Choice"));
  EXPECT_TRUE(window->_Subtitle->text.empty()) << window->_Subtitle->text;
}

TEST_F(LossChoiceWindowTest, ValidatingRecordsTheVacatedHexAndHandsBack) {
  Open(3);
  // Tapping every stack marks all three units, which meets the loss of 3 and leaves nobody in 506.
  for (auto* piece : Stacks()) piece->Tap();
  ASSERT_TRUE(window->ValidateShown());
  window->Validate();
  EXPECT_EQ(validated, 1);
  // The hex is recorded under the side that left it, not under the attacker.
  EXPECT_EQ(battle->VacatedHexesBySide(SideType::AntiFrench), std::vector<int>{506});
  EXPECT_EQ(GE::GetOrCreate<LossGameEvent>()->forces(), nullptr) << "the loss channel is cleared";
}

TEST_F(LossChoiceWindowTest, CancellingWithDestroyLossesRevivesTheMarkedUnits) {
  // Losses are to be destroyed and cancelling is allowed, the two options Open leaves off by
  // default.
  Open(1, true, true);
  ASSERT_TRUE(window->CancelShown());
  StackOf(LT::C)->Tap();
  window->Cancel();
  EXPECT_EQ(cancelled, 1);
  for (const auto& unit : defender->GetLandUnits()) EXPECT_FALSE(unit->isDestroyed());
  // The marked cavalry is still counted in the force: cancelling both revives it and keeps it in
  // its place.
  EXPECT_EQ(defender->Count(), 3);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->globalRules);
  // The request had turned this on; closing puts the window's flags back to their defaults for the
  // next use.
  EXPECT_FALSE(window->destroyLosses);
}

TEST_F(LossChoiceWindowTest, TheTablePageReplacesTheForcesAndCancelGoesBack) {
  Open(1);
  window->OnTable();
  EXPECT_EQ(window->Mode(), LossChoiceMode::Table);
  EXPECT_FALSE(window->_MainPanel->ActiveSelf());
  EXPECT_TRUE(window->_TablePanel->ActiveSelf());
  // This request does not allow cancelling the loss, yet the button is shown, because on the table
  // page it leads back to the forces.
  EXPECT_TRUE(window->CancelShown());
  EXPECT_FALSE(window->ValidateShown());
  window->Cancel();
  EXPECT_EQ(window->Mode(), LossChoiceMode::None);
  EXPECT_TRUE(window->isVisible());
  // Going back is not a cancelled choice: the request's callback stays silent and the window
  // remains open.
  EXPECT_EQ(cancelled, 0);
}

}  // namespace
}  // namespace decisions_test
