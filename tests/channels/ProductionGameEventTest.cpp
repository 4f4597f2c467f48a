// The production channel: look-ups of entries by nation and group, naval repairs summed per nation, fresh lists on
// clear.
#include <gtest/gtest.h>

#include "channels/ProductionGameEvent.h"
#include "infra/GameEvent.h"
#include "support/TestSupport.h"

namespace {

// An entry carries both keys. Tests that look up by one give the other a neutral value, None or
// Undefined, so it does not match by accident.
std::shared_ptr<ProductionEntity> Entry(NationType nation, MinorNationGroupType group) {
  auto entry = std::make_shared<ProductionEntity>();
  entry->nationType = nation;
  entry->minorNationsGroup = group;
  return entry;
}

class RepairRow : public engine::Component, public INavalRepairEntity {
 public:
  explicit RepairRow(tsl::ordered_map<NationType, int> points) : points_(std::move(points)) {}
  tsl::ordered_map<NationType, int> NavalRepairPerNation() const override { return points_; }
  void Repair() override {}

 private:
  tsl::ordered_map<NationType, int> points_;
};

class ProductionGameEventTest : public test_support::PellmoorTest {
 protected:
  // Rows are components, so each is added to a scene object of its own and not constructed
  // directly. The arguments are forwarded to the row's constructor.
  template <class Row, class... Args>
  Row* Make(Args&&... args) {
    return engine::SceneObject::Create("row")->AddComponent<Row>(std::forward<Args>(args)...);
  }
  // Fetched from the registry while the fixture is being constructed, after its base part and
  // before SetUp.
  std::shared_ptr<ProductionGameEvent> channel = GE::GetOrCreate<ProductionGameEvent>();
};

TEST_F(ProductionGameEventTest, RowsAreFoundByNationAndByGroupFirstMatchFirst) {
  // The look-up must cope with an empty list and give null.
  EXPECT_EQ(channel->ProductionEntity(NationType::FR), nullptr);
  auto france = Entry(NationType::FR, MinorNationGroupType::None);
  auto german = Entry(NationType::Undefined, MinorNationGroupType::German);
  auto secondGerman = Entry(NationType::Undefined, MinorNationGroupType::German);
  channel->AddEntity(france);
  channel->AddEntity(german);
  channel->AddEntity(secondGerman);

  EXPECT_EQ(channel->ProductionEntity(NationType::FR), france.get());
  // Two entries share the German group, and the one added first is returned; a later duplicate
  // stays hidden from this look-up.
  EXPECT_EQ(channel->ProductionEntity(MinorNationGroupType::German), german.get());
  EXPECT_EQ(channel->ProductionEntity(MinorNationGroupType::Baltic), nullptr);
  EXPECT_EQ(channel->ProductionEntity(NationType::EN), nullptr);
}

TEST_F(ProductionGameEventTest, RepairsOfOneNationInSeveralPortsAreSummedInTheOrderNationsWereMet) {
  channel->AddEntity(Make<RepairRow>(tsl::ordered_map<NationType, int>{{NationType::EN, 2}, {NationType::SP, 1}}));
  channel->AddEntity(Make<RepairRow>(tsl::ordered_map<NationType, int>{{NationType::FR, 4}, {NationType::EN, 3}}));

  auto total = channel->NavalRepairPerNation();

  // Copying the totals into a vector makes the comparison depend on order. England is met first
  // with 2 and again with 3, so it stays in first place with 5; Spain follows with 1, and France,
  // met last, with 4.
  std::vector<std::pair<NationType, int>> entries(total.begin(), total.end());
  EXPECT_EQ(entries,
            (std::vector<std::pair<NationType, int>>{{NationType::EN, 5}, {NationType::SP, 1}, {NationType::FR, 4}}));
}

TEST_F(ProductionGameEventTest, ClearGivesNewListsAndLeavesTheOldOnesToTheirHolders) {
  channel->AddEntity(Entry(NationType::FR, MinorNationGroupType::None));
  channel->AddEntity(Make<RepairRow>(tsl::ordered_map<NationType, int>{{NationType::EN, 2}}));
  auto rules = std::make_shared<GameEntityRulesList>();
  rules->push_back(std::make_shared<GameEntityRulesData>());
  channel->SetRules(rules);
  // These pointers are taken before the clear, as a window holding the lists would do. Clear has
  // to swap in new lists: emptying the old ones in place would drop these sizes to 0, and the
  // caller's rules list with them.
  auto heldRows = channel->productionEntities();
  auto heldRepairs = channel->navalRepairEntities();

  channel->Clear();

  EXPECT_EQ(heldRows->size(), 1u);
  EXPECT_EQ(heldRepairs->size(), 1u);
  EXPECT_EQ(rules->size(), 1u);
  EXPECT_TRUE(channel->productionEntities()->empty());
  EXPECT_TRUE(channel->navalRepairEntities()->empty());
  EXPECT_TRUE(channel->rules()->empty());
  // Summing over the fresh, empty repair list gives an empty map, with no leftover total for
  // England.
  EXPECT_TRUE(channel->NavalRepairPerNation().empty());
}

TEST_F(ProductionGameEventTest, TheLandAndTheRepairListsAreClearedSeparately) {
  channel->AddEntity(Entry(NationType::FR, MinorNationGroupType::None));
  channel->AddEntity(Make<RepairRow>(tsl::ordered_map<NationType, int>{{NationType::EN, 2}}));
  // Clearing the land rows must leave the repair rows alone, so the English row is still there
  // until its own clear is called.
  channel->CleanLandProduction();
  EXPECT_TRUE(channel->productionEntities()->empty());
  EXPECT_EQ(channel->navalRepairEntities()->size(), 1u);
  channel->ClearNavalRepairEntities();
  EXPECT_TRUE(channel->navalRepairEntities()->empty());
}

}  // namespace
