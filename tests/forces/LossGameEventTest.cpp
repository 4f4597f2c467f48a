// The loss channel: one kind of battle and one kind of forces at a time, and a clear that drops both.
#include <gtest/gtest.h>

#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "support/InterfaceFakes.h"
#include "support/TestSupport.h"

using interface_fakes::SidedForce;

namespace {

// A fleet that reports a fixed side through both accessors, so that the tests need neither ships
// nor a nation to give it one.
class SidedFleet : public NavalForce {
 public:
  explicit SidedFleet(SideType side) : side_(side) {}
  SideType GetSide() const override { return side_; }
  SideType side() const override { return side_; }

 private:
  SideType side_;
};

class LossGameEventTest : public test_support::PellmoorTest {
 protected:
  // GoogleTest builds the fixture anew for each test, so every test starts with a fresh channel of
  // its own.
  std::shared_ptr<LossGameEvent> channel = std::make_shared<LossGameEvent>();
};

std::shared_ptr<NavalForceGroup> Fleets(std::initializer_list<SideType> sides) {
  auto group = std::make_shared<NavalForceGroup>();
  for (SideType side : sides) group->Add(std::make_shared<SidedFleet>(side));
  return group;
}

std::shared_ptr<LandForceGroup> Forces(std::initializer_list<SideType> sides) {
  auto group = std::make_shared<LandForceGroup>();
  for (SideType side : sides) group->Add(std::make_shared<SidedForce>(side));
  return group;
}

TEST_F(LossGameEventTest, StartsMixedWithAnEmptyRuleListAndNothingElse) {
  EXPECT_EQ(channel->stackingType(), OrganizeForceStackingType::Mixed);
  // The rule list exists from the start and is merely empty, whereas the forces are null until
  // they are set. Callers may walk the rules at once but must check the forces.
  ASSERT_NE(channel->rules(), nullptr);
  EXPECT_TRUE(channel->rules()->empty());
  EXPECT_FALSE(channel->HasRule(GameEntityRulesType::LossSteps));
  EXPECT_EQ(channel->forces(), nullptr);
  EXPECT_EQ(channel->Side(), SideType::None);
}

TEST_F(LossGameEventTest, LandForcesEmptyTheNavalGroupInPlaceAndClearDropsBoth) {
  auto fleets = Fleets({SideType::AntiFrench});
  channel->SetNavalForces(fleets);
  auto forces = Forces({SideType::ProFrench});
  channel->SetForces(forces);

  // The channel keeps the same naval group and empties it, so whoever else holds that group sees
  // its fleets vanish too. Pass a group of its own if the list is still needed elsewhere.
  EXPECT_EQ(channel->navalForces(), fleets);
  EXPECT_EQ(fleets->Count(), 0);
  EXPECT_EQ(channel->Side(), SideType::ProFrench);

  channel->SetNavalForces(Fleets({SideType::AntiFrench}));
  EXPECT_EQ(forces->Count(), 0);
  EXPECT_EQ(channel->Side(), SideType::AntiFrench);

  // Holding the old list keeps it alive, so the new one cannot land at the same address and the
  // pointer comparison below means something.
  auto oldRules = channel->rules();
  channel->lossToTake = 3;
  channel->Clear();
  EXPECT_EQ(channel->forces(), nullptr);
  EXPECT_EQ(channel->navalForces(), nullptr);
  EXPECT_NE(channel->rules(), oldRules);
  EXPECT_TRUE(channel->rules()->empty());
  EXPECT_EQ(channel->lossToTake, 0);
}

TEST_F(LossGameEventTest, AtMostOneKindOfBattleIsSet) {
  auto land = std::make_shared<LandBattle>();
  auto naval = std::make_shared<NavalBattle>();
  // Both orders are tried, since setting either kind of battle must reset the other to null.
  channel->SetNavalBattle(naval);
  channel->SetLandBattle(land);
  EXPECT_EQ(channel->landBattle(), land);
  EXPECT_EQ(channel->navalBattle(), nullptr);
  channel->SetNavalBattle(naval);
  EXPECT_EQ(channel->landBattle(), nullptr);
  EXPECT_EQ(channel->navalBattle(), naval);
  channel->Clear();
  EXPECT_EQ(channel->navalBattle(), nullptr);
}

TEST_F(LossGameEventTest, TheSideComesFromTheFirstLandForceElseTheFirstFleet) {
  channel->SetNavalForces(Fleets({SideType::AntiFrench, SideType::ProFrench}));
  channel->SetForces(std::make_shared<LandForceGroup>());
  // Setting the empty land group emptied the fleets: nothing tells the side.
  EXPECT_EQ(channel->Side(), SideType::None);
  // The two fleets are of opposite sides, so the answer shows that the first one decides.
  channel->SetNavalForces(Fleets({SideType::AntiFrench, SideType::ProFrench}));
  EXPECT_EQ(channel->Side(), SideType::AntiFrench);
}

TEST_F(LossGameEventTest, RulesAreTheVeryListGivenAndAreSearchedByType) {
  auto rules = std::make_shared<GameEntityRulesList>();
  rules->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::Cavalry, "cavalry", false, 1));
  channel->SetRules(rules);
  // This row is added through the caller's pointer after the list was handed over, and HasRule
  // still finds it: the channel shares the list and takes no copy.
  rules->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::LossSteps, "steps", false, 2));
  EXPECT_EQ(channel->rules(), rules);
  EXPECT_TRUE(channel->HasRule(GameEntityRulesType::LossSteps));
  EXPECT_FALSE(channel->HasRule(GameEntityRulesType::NavalLoss));
}

TEST_F(LossGameEventTest, ARowIsUncheckedWhenBuiltOrCopied) {
  GameEntityRulesData row(GameEntityRulesType::NavalDamage, "damage", true, 4);
  // Set on the source so that the copy has something to lose: the type, key, warning and value
  // carry over, while the verdict falls back to false.
  row.isValid = true;
  GameEntityRulesData copy(row);
  EXPECT_EQ(copy.ruleType, GameEntityRulesType::NavalDamage);
  EXPECT_EQ(copy.textKey, "damage");
  EXPECT_TRUE(copy.isWarning);
  EXPECT_EQ(copy.value, 4);
  EXPECT_FALSE(copy.isValid);
  auto steps = GameEntityRulesData::LossStepsDefaultRule(3);
  EXPECT_EQ(steps.ruleType, GameEntityRulesType::LossSteps);
  EXPECT_EQ(steps.value, 3);
  // Only the last four characters are checked: the number of steps is appended to the key in
  // brackets, whatever text comes before it.
  EXPECT_EQ(steps.textKey.substr(steps.textKey.size() - 4), " (3)");
}

}  // namespace
