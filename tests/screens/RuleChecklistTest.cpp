// The rule checklist: its rows' spots, where its list comes from, and when it lets the player confirm.
#include <gtest/gtest.h>

#include "channels/OrganizeForceGameEvent.h"
#include "screens/DecisionScreensFixture.h"
#include "screens/organize/OrganizeForceRulesEntity.h"
#include "support/TestSupport.h"
#include "widgets/GameEntityRulesHandler.h"

namespace decisions_test {
namespace {

// A row that holds when its rule's value is 1.
class ValueRow : public GameEntityRulesEntity {
 public:
  // With `_Data` set, the outcome goes both into the data and onto the spot, so a test can read
  // either. Value 1 gives true, and values such as 0 give false.
  void Validate() override {
    if (!_Data) return;
    _Data->isValid = _Data->value == 1;
    ShowValid(_Data->isValid);
  }
};

class TestRulesEvent : public GameEntityRulesGameEvent {};
using TestHandler = GameEntityRulesHandler<ValueRow, TestRulesEvent>;

// A segment that counts how often its rows are asked for.
class CountingSegment : public MovementSegment {
 public:
  // Hands out one new row per call: a warning with value 0, so it fails its check without
  // blocking. The counter shows whether the handler kept its list or asked again.
  GameEntityRulesList RuleSet() override {
    ++asked;
    return {std::make_shared<GameEntityRulesData>(GameEntityRulesType::MovementSteps, "steps", true, 0)};
  }
  int asked = 0;
};

class RuleChecklistTest : public DecisionScreensTest {
 protected:
  void SetUp() override {
    DecisionScreensTest::SetUp();
    auto object = engine::SceneObject::Create("Checklist", root.get());
    handler = object->AddComponent<TestHandler>();
    // Three rows are one more than the longest list used here, so at least one row is surplus in
    // each test.
    for (int i = 0; i < 3; ++i) GameEntityRulesEntity::Build<ValueRow>(object.get());
    // The button gets its own object beside the checklist, so its active state can be checked
    // apart from the checklist's.
    button = engine::SceneObject::Create("Validate", root.get())->AddComponent<UIButton>();
    handler->_ButtonValidate = button;
  }
  // Each pair is warning, then value: `{false, 1}` is a blocking row that will hold, `{true, 0}` a
  // warning that will fail.
  static std::shared_ptr<GameEntityRulesList> Rows(const std::vector<std::pair<bool, int>>& rows) {
    auto list = std::make_shared<GameEntityRulesList>();
    for (auto [warning, value] : rows)
      list->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps, "row", warning, value));
    return list;
  }
  ::Color Spot(int i) const { return handler->Rows()[std::size_t(i)]->spotColor(); }

  TestHandler* handler = nullptr;
  UIButton* button = nullptr;
};

TEST_F(RuleChecklistTest, RowsNotYetCheckedBlockUnlessTheyAreAllWarnings) {
  // The values would pass, but `UpdateRules` has not run, so the one blocking row is still
  // unchecked and `AllValid` is false.
  handler->Set(Rows({{false, 1}, {true, 1}}));
  EXPECT_FALSE(handler->AllValid());
  handler->Set(Rows({{true, 0}, {true, 0}}));
  EXPECT_TRUE(handler->AllValid());
  // Copying a row makes it unchecked again.
  GameEntityRulesData checked(GameEntityRulesType::LossSteps, "row", false, 1);
  // Set by hand, so that a false flag in the copy can only come from the copying.
  checked.isValid = true;
  EXPECT_FALSE(GameEntityRulesData(checked).isValid);
}

TEST_F(RuleChecklistTest, AFailingWarningKeepsTheButtonAndAFailingBlockingRowHidesIt) {
  // Row 0 has value 1 and turns valid. Row 1 has value 0 and stays invalid, but as a warning it
  // only changes its colour and leaves the button.
  handler->Set(Rows({{false, 1}, {true, 0}}));
  handler->UpdateRules();
  EXPECT_TRUE(button->Object()->ActiveSelf());
  EXPECT_EQ(Spot(0), GameEntityRulesEntity::kValid);
  EXPECT_EQ(Spot(1), GameEntityRulesEntity::kWarning);
  EXPECT_TRUE(handler->Rows()[0]->isValid());
  EXPECT_FALSE(handler->Rows()[1]->isValid());
  EXPECT_FALSE(handler->Rows()[2]->isVisible()) << "a row beyond the list is hidden";

  // The same values with the roles swapped: now the blocking row has value 0, which takes the
  // button away while the checklist stays shown.
  handler->Set(Rows({{false, 0}, {true, 1}}));
  handler->UpdateRules();
  EXPECT_FALSE(button->Object()->ActiveSelf());
  EXPECT_EQ(Spot(0), GameEntityRulesEntity::kInvalid);
  EXPECT_TRUE(handler->Object()->ActiveSelf());
}

TEST_F(RuleChecklistTest, AnEmptyListHidesTheChecklistAndLetsThePlayerConfirm) {
  SetSegment<Segment>(1570, SideType::ProFrench);
  handler->Reset();
  handler->UpdateRules();
  EXPECT_FALSE(handler->Object()->ActiveSelf());
  EXPECT_TRUE(button->Object()->ActiveSelf());
  EXPECT_TRUE(handler->AllValid());
}

TEST_F(RuleChecklistTest, TheSegmentsRowsAreTakenOnceUntilReset) {
  auto segment = SetSegment<CountingSegment>(1570, SideType::ProFrench);
  // The first update after a reset asks the segment and the second reuses that list, so `asked` is
  // 1. Only the next reset lets it rise to 2.
  handler->Reset();
  handler->UpdateRules();
  handler->UpdateRules();
  EXPECT_EQ(segment->asked, 1);
  ASSERT_EQ(handler->rules->size(), 1u);
  EXPECT_EQ(handler->Rows()[0]->_Text->text, "steps");
  handler->Reset();
  handler->UpdateRules();
  EXPECT_EQ(segment->asked, 2);
}

TEST_F(RuleChecklistTest, ARowsTextIsShownAsItIsGiven) {
  handler->Set(Rows({{false, 1}}));
  (*handler->rules)[0]->textKey = "Force_Valid_Siege (3)";
  handler->Rows()[0]->UpdateRuleText();
  EXPECT_EQ(handler->Rows()[0]->_Text->text, "Force_Valid_Siege (3)");
}

TEST_F(RuleChecklistTest, AnOrganiseCheckThatMissesItsForceIsLoggedAndLeavesTheSpot) {
  auto channel = GE::GetOrCreate<OrganizeForceGameEvent>();
  // With no force in the channel, the stacking check has nothing on the left to work on.
  channel->ClearForces();
  channel->SetMode(OrganizeTFModeType::Merge);
  auto object = engine::SceneObject::Create("Organise", root.get());
  auto* row = GameEntityRulesEntity::Build<OrganizeForceRulesEntity>(object.get());
  auto data = std::make_shared<GameEntityRulesData>(GameEntityRulesType::CityStacking, "stacking", false, 0);
  row->Set(data);
  // Gives the spot a known colour first, so a `Validate` that repainted it before giving up would
  // be noticed.
  row->ShowValid(true);
  row->Validate();
  EXPECT_EQ(row->spotColor(), GameEntityRulesEntity::kValid);
  EXPECT_FALSE(data->isValid) << "the row stays unchecked";
  bool logged = false;
  // Other messages may be in the log too, so a single matching line is enough, and `logged` stays
  // true once set.
  for (const auto& line : test_support::LoggedMessages())
    logged = logged ||
             line.find("OrganizeForceRulesEntity validate error no force selected on the left") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace decisions_test
