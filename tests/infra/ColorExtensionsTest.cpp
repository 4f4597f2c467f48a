// A colour with some of its channels replaced.
#include <gtest/gtest.h>

#include "infra/ColorExtensions.h"

namespace {

TEST(ColorExtensionsTest, WithReplacesOnlyTheGivenChannels) {
  const Color orig(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(ColorExtensions::With(orig), orig);
  EXPECT_EQ(ColorExtensions::With(orig, std::nullopt, std::nullopt, std::nullopt, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(ColorExtensions::With(orig, 1.0f, std::nullopt, 0.0f), Color(1.0f, 0.2f, 0.0f, 0.4f));
  EXPECT_EQ(ColorExtensions::With(orig, 0.9f, 0.8f, 0.7f, 0.6f), Color(0.9f, 0.8f, 0.7f, 0.6f));
  // A given zero replaces too; only an absent value keeps the channel.
  EXPECT_EQ(ColorExtensions::With(orig, std::nullopt, 0.0f), Color(0.1f, 0.0f, 0.3f, 0.4f));
}

}  // namespace
