// Enumeration conversions, parsing and stepping over the name tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "infra/EnumUtil.h"
#include "support/TestSupport.h"

// Checks how EnumUtil turns enumeration values into names and numbers and back, steps through them
// and picks one at random. The four enumerations exist for these tests and differ in what they
// stress: a None in front, combinable flags, numbers that clash or exceed an int, and a single
// value. Unknown input raises no error: parsing falls back to the value the caller passes, and
// stepping goes to an end of the list.
enum class EnumUtilDirection { None = 0, North = 1, East = 2, South = 3, West = 4 };
PELLMOOR_ENUM_NAMES(EnumUtilDirection, None, North, East, South, West);

// The values are single bits, so they can be joined with the | that the operator macro supplies:
// Clear | Port is 4097.
enum class EnumUtilTerrain { Clear = 1, Forest = 2, Swamp = 16, Port = 4096 };
PELLMOOR_FLAG_NAMES(EnumUtilTerrain, Clear, Forest, Swamp, Port);
PELLMOOR_FLAG_OPERATORS(EnumUtilTerrain)

enum class EnumUtilWide : std::int64_t { Small = -1, Alias = 3, Same = 3, Huge = 5000000000LL };
PELLMOOR_ENUM_NAMES(EnumUtilWide, Small, Alias, Same, Huge);

enum class EnumUtilSingle { Only = 0 };
PELLMOOR_ENUM_NAMES(EnumUtilSingle, Only);

namespace {

using D = EnumUtilDirection;
using U = EnumUtil<D>;

class EnumUtilTest : public test_support::PellmoorTest {};

TEST_F(EnumUtilTest, AllValuesComeInAscendingOrder) {
  const std::vector<D> all{D::None, D::North, D::East, D::South, D::West};
  EXPECT_EQ(U::ToList(), all);
  EXPECT_EQ(U::ToArray(), all);
  EXPECT_EQ(U::Enum2ValuesArray(), all);
}

TEST_F(EnumUtilTest, NamesCanLeaveOutTheFirstValue) {
  EXPECT_EQ(U::ToString(false), (std::vector<std::string>{"None", "North", "East", "South", "West"}));
  EXPECT_EQ(U::ToString(true), (std::vector<std::string>{"North", "East", "South", "West"}));
  // The first value is left out by position, whatever it is called, so a single value leaves an
  // empty list.
  EXPECT_TRUE(EnumUtil<EnumUtilSingle>::ToString(true).empty());
}

TEST_F(EnumUtilTest, DictionaryMapsNumbersToNamesSkippingWideNumbers) {
  auto names = EnumUtil<EnumUtilWide>::Enum2Dictionary();
  // Four names shrink to two entries: Alias and Same share the key 3, and Huge does not fit in an
  // int.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names.at(-1), "Small");
  EXPECT_EQ(names.at(3), "Same");  // of two names of one number the later stays
  // Cutting Huge to its low 32 bits would give the key 705032704. Its absence shows that the value
  // is skipped and not cut.
  EXPECT_EQ(names.count(int(5000000000LL & 0xffffffff)), 0u);

  auto directions = U::Enum2Dictionary();
  EXPECT_EQ(directions.begin()->second, "None");
  EXPECT_EQ(directions.at(4), "West");
}

TEST_F(EnumUtilTest, NumbersConvertBothWaysEvenWithoutAName) {
  EXPECT_EQ(U::EnumType2Int(D::South), 3);
  EXPECT_EQ(U::Int2EnumType(2), D::East);
  // 42 has no name, yet it passes through both conversions unchanged.
  EXPECT_EQ(U::EnumType2Int(U::Int2EnumType(42)), 42);
}

TEST_F(EnumUtilTest, ParsingTakesANameANumberOrCommaJoinedNames) {
  struct Case {
    const char* text;
    D expected;
  };
  // Blanks around a name and a plus sign are accepted. Wrong case, empty text, unknown names and
  // null all give the fallback, West.
  const Case cases[] = {
      {"East", D::East},  {"  West ", D::West}, {"3", D::South},      {"+1", D::North},
      {"east", D::West},  {"", D::West},        {"Nowhere", D::West}, {"North,East", D::South},  // 1 | 2
      {nullptr, D::West},
  };
  for (const auto& c : cases) EXPECT_EQ(U::Str2EnumType(c.text, D::West), c.expected) << (c.text ? c.text : "(null)");
  // A number needs no name to be accepted: -7 comes through, not the fallback None.
  EXPECT_EQ(U::Int2EnumType(-7), U::Str2EnumType(std::string("-7"), D::None));

  using T = EnumUtil<EnumUtilTerrain>;
  EXPECT_EQ(T::Str2EnumType("Clear, Port", EnumUtilTerrain::Forest), EnumUtilTerrain::Clear | EnumUtilTerrain::Port);
  // One unknown name spoils the whole text: the answer is the fallback, not the Clear that was
  // recognised.
  EXPECT_EQ(T::Str2EnumType("Clear, Mud", EnumUtilTerrain::Forest), EnumUtilTerrain::Forest);
}

TEST_F(EnumUtilTest, NextWrapsToTheFirstOrPastNone) {
  struct Case {
    D current;
    bool excludeNone;
    D expected;
  };
  // 42 is not in the table, so stepping on from it starts at the front: at None, or at North when
  // None is excluded.
  const Case cases[] = {
      {D::None, false, D::North}, {D::East, true, D::South}, {D::West, false, D::None},
      {D::West, true, D::North},  {D(42), false, D::North},  {D(42), true, D::North},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U::Next(c.current, c.excludeNone), c.expected) << int(c.current) << " " << c.excludeNone;
}

TEST_F(EnumUtilTest, PreviousWrapsToTheLast) {
  struct Case {
    D current;
    bool excludeNone;
    D expected;
  };
  // Here an unknown value such as 42 leads to the last one, West. With None excluded, a step back
  // from North passes over None and wraps to West as well.
  const Case cases[] = {
      {D::South, false, D::East}, {D::East, true, D::North}, {D::None, false, D::West},
      {D::None, true, D::West},   {D(42), false, D::West},   {D::North, true, D::West},  // the second value skips None
      {D::North, false, D::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U::Previous(c.current, c.excludeNone), c.expected) << int(c.current) << " " << c.excludeNone;
}

TEST_F(EnumUtilTest, RandomDrawsAPositionAmongAllValues) {
  // These scripted values are positions counted from 0, unlike die rolls, so 4 is the last of the
  // five values.
  test_support::ScriptRolls({0, 4, 2});
  EXPECT_EQ(U::Random(), D::None);
  EXPECT_EQ(U::Random(), D::West);
  EXPECT_EQ(U::Random(), D::East);
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);

  std::set<D> seen;
  for (int i = 0; i < 500; ++i) seen.insert(U::Random());
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
