// Texts coloured for a light page, drawn on the game's dark panels.
#include <gtest/gtest.h>

#include "widgets/InkContrast.h"

namespace {

// Contrast ratios are checked at their known ends, then inks that are too faint on a dark or light
// ground go through ReadableOn, which must bring them to a ratio of at least 4.5 without
// overshooting.
const Color kDark{0.10f, 0.09f, 0.08f, 1};
const Color kLight{0.95f, 0.91f, 0.80f, 1};

TEST(InkContrastTest, TheRatioRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  // The usual formula adds 0.05 to both luminances, so white on black gives 1.05 / 0.05 = 21.
  EXPECT_NEAR(ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
  EXPECT_NEAR(ContrastRatio(kDark, kDark), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(ContrastRatio(kDark, kLight), ContrastRatio(kLight, kDark));
}

struct InkCase {
  const char* name;
  Color ink;
  Color ground;
};

class ReadableInkTest : public ::testing::TestWithParam<InkCase> {};

TEST_P(ReadableInkTest, AnInkTooCloseToItsGroundIsMixedJustFarEnoughToRead) {
  const InkCase& c = GetParam();
  // Guards the case itself: an ink that already reads well would be returned unchanged and prove
  // nothing.
  ASSERT_LT(ContrastRatio(c.ink, c.ground), 4.5f);
  Color shown = ReadableOn(c.ink, c.ground);
  EXPECT_GE(ContrastRatio(shown, c.ground), 4.5f);
  // No further than needed: not simply white or black.
  EXPECT_LT(ContrastRatio(shown, c.ground), 4.8f);
  // Only the colour is mixed; RedOnDark keeps its alpha of 0.8.
  EXPECT_EQ(shown.a, c.ink.a);
}

INSTANTIATE_TEST_SUITE_P(Inks, ReadableInkTest,
                         ::testing::Values(InkCase{"BlackOnDark", {0, 0, 0, 1}, kDark},
                                           InkCase{"BlueOnDark", {0, 0, 1, 1}, kDark},
                                           InkCase{"RedOnDark", {0.6f, 0, 0, 0.8f}, kDark},
                                           InkCase{"YellowOnLight", {1, 0.92f, 0.016f, 1}, kLight}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InkContrastTest, AReadableInkIsKeptAndABlueStaysBlue) {
  Color white(1, 1, 1, 1);
  EXPECT_EQ(ReadableOn(white, kDark), white);
  Color blue = ReadableOn({0, 0, 1, 1}, kDark);
  EXPECT_GT(blue.b, blue.r + 0.3f);
  // Red and green both start at 0 and rise by the same amount, so the hue is kept.
  EXPECT_FLOAT_EQ(blue.r, blue.g);
}

}  // namespace
