// The named colour table and the random colour.
#include <gtest/gtest.h>

#include "infra/Colors.h"
#include "support/TestSupport.h"

namespace {

// Compares named colours with CSS keyword values and tests the range, alpha and repeatability of
// random ones. Expected table colours come from 0-255 channels divided by 255 with alpha 1, so 128
// becomes about 0.502. Random draws depend on generator state that carries over from call to call,
// which is why the repeat test seeds right before each draw.
Color Css(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

TEST(ColorsTest, NamedColoursAreTheCssKeywordValues) {
  struct Case {
    const char* name;
    Color color;
    Color expected;
  };
  const Case cases[] = {
      {"White", Colors::White, Css(255, 255, 255)},
      {"Black", Colors::Black, Css(0, 0, 0)},
      {"Gray", Colors::Gray, Css(128, 128, 128)},
      {"DarkGray", Colors::DarkGray, Css(169, 169, 169)},
      {"Green", Colors::Green, Css(0, 128, 0)},
      {"Lime", Colors::Lime, Css(0, 255, 0)},
      {"Cyan", Colors::Cyan, Css(0, 255, 255)},
      {"Aqua", Colors::Aqua, Css(0, 255, 255)},
      {"LightGreen", Colors::LightGreen, Css(144, 238, 144)},
      {"LightGoldenodYellow", Colors::LightGoldenodYellow, Css(250, 250, 210)},
      {"CornflowerBlue", Colors::CornflowerBlue, Css(100, 149, 237)},
      {"Olivedrab", Colors::Olivedrab, Css(107, 142, 35)},
      {"PaleVioletred", Colors::PaleVioletred, Css(219, 112, 147)},
      {"MediumPurple", Colors::MediumPurple, Css(147, 112, 219)},
      {"YellowGreen", Colors::YellowGreen, Css(154, 205, 50)},
  };
  // The colour values alone would not tell which row failed, so the name is added to the message.
  for (const auto& c : cases) EXPECT_EQ(c.color, c.expected) << c.name;
}

TEST(ColorsTest, ClearIsTransparentWhite) { EXPECT_EQ(Colors::Clear, Color(1, 1, 1, 0)); }

class ColorsRandomTest : public test_support::PellmoorTest {};

TEST_F(ColorsRandomTest, RandomColoursStayInRangeAndKeepFullAlphaWhenAsked) {
  bool alphaVaried = false;
  for (int i = 0; i < 200; ++i) {
    Color full = Colors::Random(true);
    EXPECT_EQ(full.a, 1.0f);
    Color any = Colors::Random(false);
    // full.a is left out because it has already been held to exactly 1.
    for (float channel : {full.r, full.g, full.b, any.r, any.g, any.b, any.a}) {
      ASSERT_GE(channel, 0.0f);
      ASSERT_LE(channel, 1.0f);
    }
    // One draw below 1 among the 200 is enough; it shows that passing false really randomises
    // alpha.
    if (any.a < 1.0f) alphaVaried = true;
  }
  EXPECT_TRUE(alphaVaried);
}

TEST_F(ColorsRandomTest, SeededGeneratorRepeatsTheColour) {
  test_support::SeedRandom(5);
  Color once = Colors::Random(false);
  // Seeding again rewinds the generator. Without it the second draw would continue the sequence
  // and give another colour.
  test_support::SeedRandom(5);
  EXPECT_EQ(Colors::Random(false), once);
}

}  // namespace
