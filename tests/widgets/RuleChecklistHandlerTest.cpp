// The rule checklist handler's binding of rules to rows: lists longer or shorter than the rows, a null list, a
// segment's rules taken once, and a checklist that only listens when shown.
#include <gtest/gtest.h>

#include "screens/DecisionScreensFixture.h"
#include "support/TestSupport.h"
#include "widgets/GameEntityRulesEntity.h"
#include "widgets/GameEntityRulesHandler.h"

namespace decisions_test {
namespace {

// A row that holds when its rule's value is 1 and counts its checks.
class CountingRow : public GameEntityRulesEntity {
 public:
  void Validate() override {
    ++checks;
    if (!_Data) return;
    _Data->isValid = _Data->value == 1;
    ShowValid(_Data->isValid);
  }
  int checks = 0;
};

class HandlerEvent : public GameEntityRulesGameEvent {};
using Handler = GameEntityRulesHandler<CountingRow, HandlerEvent>;

class RulesSegment : public MovementSegment {
 public:
  GameEntityRulesList RuleSet() override {
    ++asked;
    return {std::make_shared<GameEntityRulesData>(GameEntityRulesType::Cavalry, "segment", false, 1)};
  }
  int asked = 0;
};

class RuleChecklistHandlerTest : public DecisionScreensTest {
 protected:
  void Build(int rows) {
    auto object = engine::SceneObject::Create("Checklist", root.get());
    handler = object->AddComponent<Handler>();
    for (int i = 0; i < rows; ++i) GameEntityRulesEntity::Build<CountingRow>(object.get());
    button = engine::SceneObject::Create("Validate", root.get())->AddComponent<UIButton>();
    handler->_ButtonValidate = button;
  }
  // One rule per value: 1 holds, anything else fails; warnings where the flag says.
  static std::shared_ptr<GameEntityRulesList> Rules(const std::vector<std::pair<int, bool>>& rules) {
    auto list = std::make_shared<GameEntityRulesList>();
    for (auto [value, warning] : rules)
      list->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps, "r", warning, value));
    return list;
  }
  int ShownRows() const {
    int shown = 0;
    for (auto* row : handler->Rows()) shown += row->isVisible() ? 1 : 0;
    return shown;
  }

  Handler* handler = nullptr;
  UIButton* button = nullptr;
};

TEST_F(RuleChecklistHandlerTest, RulesAndRowsOfEveryLength) {
  struct Case {
    const char* name;
    int rows;
    std::shared_ptr<GameEntityRulesList> rules;
    int shownRows;
    bool confirm;
    bool checklistShown;
  };
  std::vector<Case> cases = {
      {"null list", 2, nullptr, 0, true, false},
      {"empty list", 2, Rules({}), 0, true, false},
      {"as many passing rules as rows", 2, Rules({{1, false}, {1, false}}), 2, true, true},
      // A rule without a row is never checked, so it blocks unless it is a warning.
      {"more rules than rows", 1, Rules({{1, false}, {1, false}}), 1, false, true},
      {"more rules than rows, surplus a warning", 1, Rules({{1, false}, {1, true}}), 1, true, true},
      {"more rows than rules", 3, Rules({{1, false}}), 1, true, true},
      {"a failing warning", 2, Rules({{1, false}, {0, true}}), 2, true, true},
      {"a failing rule", 2, Rules({{0, false}, {1, true}}), 2, false, true},
  };
  for (const auto& c : cases) {
    root = engine::SceneObject::Create("HUD");
    Build(c.rows);
    // Checked against a list of its own: no segment list is asked for.
    SetSegment<Segment>(1570, SideType::ProFrench);
    handler->Set(c.rules);
    handler->UpdateRules();
    EXPECT_EQ(ShownRows(), c.shownRows) << c.name;
    EXPECT_EQ(button->Object()->ActiveSelf(), c.confirm) << c.name;
    EXPECT_EQ(handler->AllValid(), c.confirm) << c.name;
    EXPECT_EQ(handler->Object()->ActiveSelf(), c.checklistShown) << c.name;
    // Hidden rows are checked too.
    for (auto* row : handler->Rows()) EXPECT_EQ(row->checks, 1) << c.name;
  }
}

TEST_F(RuleChecklistHandlerTest, ASegmentsRulesAreTakenOnceAndKeptThroughAChangeOfSegment) {
  Build(2);
  auto first = SetSegment<RulesSegment>(1570, SideType::ProFrench);
  handler->Reset();
  handler->UpdateRules();
  auto taken = handler->rules;
  auto second = SetSegment<RulesSegment>(1580, SideType::ProFrench);
  handler->UpdateRules();
  EXPECT_EQ(first->asked, 1);
  EXPECT_EQ(second->asked, 0) << "the list taken stays bound";
  EXPECT_EQ(handler->rules, taken);
  EXPECT_TRUE(button->Object()->ActiveSelf());
  handler->Reset();
  handler->UpdateRules();
  EXPECT_EQ(second->asked, 1);
}

TEST_F(RuleChecklistHandlerTest, AShownChecklistListensToItsChannelUntilHidden) {
  Build(1);
  SetSegment<RulesSegment>(1570, SideType::ProFrench);
  auto channel = GE::GetOrCreate<HandlerEvent>();
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  handler->Object()->SetActive(false);
  handler->Object()->SetActive(true);
  auto* row = handler->Rows()[0];
  ASSERT_TRUE(handler->Object()->ActiveSelf()) << "shown with the segment's rule";
  int checks = row->checks;
  channel->SendUpdate();
  EXPECT_EQ(row->checks, checks + 1);
  handler->Object()->SetActive(false);
  channel->SendUpdate();
  EXPECT_EQ(row->checks, checks + 1) << "a hidden checklist no longer listens";
}

}  // namespace
}  // namespace decisions_test
