// A vector with some of its components replaced.
#include <gtest/gtest.h>

#include "infra/VectorExtensions.h"

namespace {

// Checks that components passed to With replace the old ones and that omitted or nullopt ones keep
// their value.
TEST(VectorExtensionsTest, WithReplacesOnlyTheGivenComponents) {
  const Vector2 flat(1, 2);
  EXPECT_EQ(VectorExtensions::With(flat), flat);
  // 0.0f is a given value, not a missing one: y becomes 0 while nullopt keeps x at 1.
  EXPECT_EQ(VectorExtensions::With(flat, std::nullopt, 0.0f), Vector2(1, 0));
  EXPECT_EQ(VectorExtensions::With(flat, 5.0f), Vector2(5, 2));

  const Vector3 space(1, 2, 3);
  EXPECT_EQ(VectorExtensions::With(space), space);
  EXPECT_EQ(VectorExtensions::With(space, std::nullopt, std::nullopt, -1.0f), Vector3(1, 2, -1));
  EXPECT_EQ(VectorExtensions::With(space, 7.0f, 8.0f), Vector3(7, 8, 3));
}

}  // namespace
