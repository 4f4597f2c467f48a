// What land and naval unit groups do alike: the same expectations run on both.
#include <gtest/gtest.h>

#include "units/NavalUnitGroup.h"
#include "units/UnitsFixture.h"

using namespace units_test;

namespace {

// Runs the same two tests on land and on naval groups. Twin gives each group type two units that
// differ in nation and type, and the tests reach them through TypeParam, so they name no unit
// class. A further group type needs its own Twin, because the general template is only declared
// and using it would not compile.
template <class Group>
struct Twin;

template <>
struct Twin<LandUnitGroup> {
  static LandUnitPtr First() { return LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I); }
  static LandUnitPtr Second() { return LandUnit::BuildLandUnit(NationType::AU, LandUnitType::C); }
};

template <>
struct Twin<NavalUnitGroup> {
  static NavalUnitPtr First() { return NavalUnit::BuildNavalUnit(NationType::FR, NavalUnitType::S); }
  static NavalUnitPtr Second() { return NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T); }
};

template <class Group>
class GroupOfUnitsTest : public UnitsTest {};

using Groups = ::testing::Types<LandUnitGroup, NavalUnitGroup>;
TYPED_TEST_SUITE(GroupOfUnitsTest, Groups);

TYPED_TEST(GroupOfUnitsTest, EmptyCallbacksAreIgnoredQuietly) {
  auto first = Twin<TypeParam>::First();
  auto second = Twin<TypeParam>::Second();
  TypeParam group(std::vector<decltype(first)>{second, first});
  const auto order = group.ToList();

  EXPECT_EQ(group.GetAll(nullptr)->ToList(), order);
  // A default-made predicate is empty; one that were taken to match would drop units and fail the
  // comparison with `order` below.
  group.Remove(typename TypeParam::Predicate());
  group.Sort(nullptr);
  int calls = 0;
  group.ForEach(nullptr);
  group.ForEach([&calls](const auto&) { ++calls; });
  EXPECT_EQ(group.ToList(), order);
  EXPECT_EQ(calls, 2);
}

TYPED_TEST(GroupOfUnitsTest, NullUnitsAreNeverHeld) {
  auto first = Twin<TypeParam>::First();
  TypeParam group(std::vector<decltype(first)>{nullptr, first, nullptr});
  group.Add(decltype(first)());
  group.AddAtIndex(decltype(first)(), 0);
  group.Add(decltype(first)(), 3);
  // One real unit went in among the nulls, so a null kept by the constructor or by an adder would
  // lengthen this list.
  EXPECT_EQ(group.ToList(), std::vector<decltype(first)>{first});
  EXPECT_FALSE(group.Contains(static_cast<decltype(first.get())>(nullptr)));
}

}  // namespace
