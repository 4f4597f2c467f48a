// A run of consecutive integers.
#include <gtest/gtest.h>

#include "infra/NSRange.h"

namespace {

// An item is the location plus its index while the index runs from 0 to length - 1; other indexes
// give 0.
TEST(NSRangeTest, ItemsRunFromTheLocationAndAreZeroOutside) {
  NSRange range(3301, 4);
  EXPECT_EQ(range.location, 3301);
  EXPECT_EQ(range.length, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(range.Item(i), 3301 + i);
  EXPECT_EQ(range.Item(4), 0);
  EXPECT_EQ(range.Item(-1), 0);
  EXPECT_EQ(range[2], 3303);
  EXPECT_EQ(NSRange(101, 0).Item(0), 0);
  EXPECT_EQ(NSRange().Item(0), 0);
}

}  // namespace
