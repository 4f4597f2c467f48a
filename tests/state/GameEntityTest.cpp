// The entity base: own nation against owning nation in every answer on production, colour and side.
#include <gtest/gtest.h>

#include "infra/Colors.h"
#include "state/GD.h"
#include "state/GameEntity.h"
#include "state/Nation.h"
#include "support/TestScenario.h"

using namespace test_support;

namespace {

// Checks which nation a GameEntity answers with when its own nation and its owning nation differ.
// The fixture makes FR a blue major on ProFrench and AU a white major on AntiFrench, then gives
// the entity FR, so a wrong choice shows in type, colour and side alike. The tests set or clear
// the owner, or change the shared nation held by GD, and then ask again.
class GameEntityTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    auto france = GD::GetNation(NationType::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    france->counterBackgroundColor = Colors::Blue;
    auto austria = GD::GetNation(NationType::AU);
    austria->isMajor = true;
    austria->side = SideType::AntiFrench;
    austria->counterBackgroundColor = Colors::White;
    entity.SetNationType(NationType::FR);
  }
  GameEntity entity;
};

TEST_F(GameEntityTest, NewEntityHasNoNationOwnerNameOrHex) {
  GameEntity fresh;
  EXPECT_EQ(fresh.nationType(), NationType::Undefined);
  EXPECT_EQ(fresh.owningNationType, NationType::Undefined);
  EXPECT_EQ(fresh.name(), "");
  EXPECT_EQ(fresh.hexNumber(), 0);
  EXPECT_EQ(fresh.SymbolName(), "");
}

TEST_F(GameEntityTest, OwnerAnswersForProductionColourAndSideButNotForNationality) {
  entity.owningNationType = NationType::AU;
  EXPECT_EQ(entity.EffectiveNationType(), NationType::AU);
  EXPECT_EQ(entity.ProductionNationType(), NationType::AU);
  EXPECT_EQ(entity.ProductionNation(), GD::GetNation(NationType::AU));
  EXPECT_EQ(entity.owningNation(), GD::GetNation(NationType::AU));
  EXPECT_EQ(entity.Color(), Colors::White);
  EXPECT_EQ(entity.majorNationType(), NationType::AU);
  EXPECT_EQ(entity.GetSide(), SideType::AntiFrench);
  EXPECT_EQ(entity.side(), SideType::AntiFrench);
  EXPECT_EQ(entity.nationType(), NationType::FR);
  EXPECT_EQ(entity.nation(), GD::GetNation(NationType::FR));
}

TEST_F(GameEntityTest, ClearingTheOwnerMakesEveryAnswerFollowTheOwnNation) {
  entity.owningNationType = NationType::AU;
  // Undefined stands for no owner, so majorNationType goes from AU back to FR without
  // SetNationType being called again.
  entity.owningNationType = NationType::Undefined;
  EXPECT_EQ(entity.EffectiveNationType(), NationType::FR);
  EXPECT_EQ(entity.ProductionNation(), GD::GetNation(NationType::FR));
  EXPECT_EQ(entity.color(), Colors::Blue);
  EXPECT_EQ(entity.majorNationType(), NationType::FR);
  EXPECT_EQ(entity.GetSide(), SideType::ProFrench);
}

TEST_F(GameEntityTest, ColourOfNoMajorInPlayGivesNoMajorNation) {
  // France keeps isMajor and its blue colour; the side alone takes it out of the answer.
  GD::GetNation(NationType::FR)->side = SideType::NotInPlay;
  EXPECT_EQ(entity.majorNationType(), NationType::Undefined);
}

TEST_F(GameEntityTest, SideFollowsTheNationWhenItChangesSides) {
  GameEntity other;
  other.SetNationType(NationType::FR);
  // The side changes after both entities received their type, so a side copied in SetNationType
  // would still read ProFrench here.
  GD::GetNation(NationType::FR)->side = SideType::AntiFrench;
  EXPECT_EQ(entity.GetSide(), SideType::AntiFrench);
  EXPECT_EQ(other.side(), SideType::AntiFrench);
}

// A subclass whose nation answer differs from its stored field, as groups do.
class GroupLike : public GameEntity {
 public:
  // Answers AU whatever SetNationType stored, which lets a test tell the field from the virtual
  // call.
  NationType nationType() const override { return NationType::AU; }
};

TEST_F(GameEntityTest, NationReadsTheFieldWhileEffectiveNationReadsTheVirtualType) {
  GroupLike group;
  group.SetNationType(NationType::FR);
  // No owner is set, so the stored FR decides this answer, while the two below go through
  // nationType() and get AU.
  EXPECT_EQ(group.nation(), GD::GetNation(NationType::FR));
  EXPECT_EQ(group.EffectiveNationType(), NationType::AU);
  EXPECT_EQ(group.ProductionNation(), GD::GetNation(NationType::AU));
}

}  // namespace
