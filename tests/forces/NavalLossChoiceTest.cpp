// The player's side of a naval loss choice: a tapped ship takes its next damage, a ship its fleet gives up to
// the enemy stays as it is, and validating may sink the marked ships before calling back.
#include <gtest/gtest.h>

#include "channels/LossChoice.h"
#include "forces/NavalFixture.h"
#include "units/NavalUnitGroup.h"

namespace naval_test {
namespace {

constexpr auto None = NavalUnitDamageStatus::None;
constexpr auto Damaged = NavalUnitDamageStatus::Damaged;
constexpr auto Sunk = NavalUnitDamageStatus::Sunk;

class NavalLossChoiceTest : public NavalTest {
 protected:
  static NavalUnitGroup StackOf(std::vector<NavalUnitPtr> ships) { return NavalUnitGroup(std::move(ships)); }
};

TEST_F(NavalLossChoiceTest, ATappedShipTakesItsNextDamageAndASunkShipComesBackAsItWas) {
  struct Case {
    NavalUnitDamageStatus before;
    NavalUnitDamageStatus now;
    NavalUnitDamageStatus next;
  };
  const Case cases[] = {
      {None, None, Damaged},    {None, Damaged, Sunk},    {None, Sunk, None},
      {Damaged, Damaged, Sunk}, {Damaged, Sunk, Damaged},
  };
  for (const Case& c : cases) {
    auto ship = NavalUnit::BuildNavalUnit(N::FR, T::S);
    ship->SetDamageStatusBeforeCasualty(c.before);
    ship->SetDamageStatus(c.now);
    EXPECT_EQ(LossChoiceRequest::NextNavalDamage(*ship), c.next) << EnumName(c.before) << " " << EnumName(c.now);
  }
}

// A ship damaged before the battle cycles between damaged and sunk only; the stack follows its first ship.
TEST_F(NavalLossChoiceTest, EveryShipOfAStackTakesTheNextDamageOfItsFirst) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  auto first = (*fleet)[0], second = (*fleet)[1];
  first->SetDamageStatusBeforeCasualty(Damaged);
  first->SetDamageStatus(Damaged);
  const NavalUnitGroup stack = StackOf({first, second});
  std::vector<std::pair<NavalUnitDamageStatus, NavalUnitDamageStatus>> seen;
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(LossChoiceRequest::CycleNavalDamage(stack));
    seen.emplace_back(first->DamageStatus(), second->DamageStatus());
  }
  EXPECT_EQ(seen, (std::vector<std::pair<NavalUnitDamageStatus, NavalUnitDamageStatus>>{
                      {Sunk, Sunk}, {Damaged, Damaged}, {Sunk, Sunk}}));
  EXPECT_FALSE(LossChoiceRequest::CycleNavalDamage(NavalUnitGroup{})) << "an empty stack";
}

// The round's captures are not the player's to change: a ship taken sails on under its new flag.
TEST_F(NavalLossChoiceTest, AShipItsFleetGivesUpToTheEnemyIsLeftAsItIs) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 2);
  SetRows({Row(GameEntityRulesType::NavalCapture, 1)});
  ASSERT_TRUE(fleet->PreComputeLosses(0, 0, 1));
  ASSERT_EQ(fleet->UnitsToCapture().size(), 1u);
  auto taken = fleet->UnitsToCapture().front();
  auto free = (*fleet)[0] == taken ? (*fleet)[1] : (*fleet)[0];
  EXPECT_FALSE(LossChoiceRequest::CycleNavalDamage(StackOf({taken})));
  EXPECT_FALSE(LossChoiceRequest::CycleNavalDamage(StackOf({free, taken})));
  EXPECT_EQ(taken->DamageStatus(), None);
  EXPECT_EQ(free->DamageStatus(), None);
  EXPECT_TRUE(LossChoiceRequest::CycleNavalDamage(StackOf({free})));
  EXPECT_EQ(free->DamageStatus(), Damaged);
}

TEST_F(NavalLossChoiceTest, ValidatingWithDestroyLossesSinksTheMarkedShipsBeforeCallingBack) {
  auto fleet = FleetAtSea(N::FR, S::NorthSea, 3);
  (*fleet)[0]->SetDamageStatus(Sunk);
  (*fleet)[1]->SetDamageStatus(Damaged);
  LossChoiceRequest request;
  request.navalForces = std::make_shared<NavalForceGroup>(fleet);
  int countAtCallback = -1;
  request.onValidate = [&] { countAtCallback = fleet->Count(); };
  request.Validate();
  EXPECT_EQ(countAtCallback, 3) << "without destroyLosses the marks stay for the segment to carry out";
  request.destroyLosses = true;
  request.Validate();
  EXPECT_EQ(countAtCallback, 2);
  EXPECT_EQ(CountStatus(*fleet, Damaged), 1);
}

}  // namespace
}  // namespace naval_test
