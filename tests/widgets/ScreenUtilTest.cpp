// Screen shape and device class: resolution classes, aspect ratio limits, phones and tablets, counter scale.
#include <gtest/gtest.h>

#include <string>

#include "engine/Screen.h"
#include "persistence/UserData.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/ScreenUtil.h"

namespace {

class ScreenUtilTest : public test_support::PellmoorTest {
 protected:
  // The mobile switch, the screen and the user data are shared by all tests of the program. Left
  // as they are, a phone's screen or a changed width would decide the results of the next test.
  void TearDown() override {
    ScreenUtil::SetMobileForTests(false);
    engine::Screen::ResetForTests();
    UD::ResetForTests();
    PellmoorTest::TearDown();
  }
};

// One screen and what a mobile device makes of it; a dpi of 0 stands for an unknown density.
struct DeviceCase {
  int width, height;
  float dpi;
  DeviceScreenType type;
  float counterScale;
};

// Building on ScreenUtilTest brings its resets, so no row sees the screen of the row before.
class DeviceTypeTest : public ScreenUtilTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTypeTest, OnAMobileDeviceTheScreenDecidesPhoneOrTabletAndTheCounterScale) {
  const auto& c = GetParam();
  // Without this switch the device counts as a desktop and the screen's size and shape are not
  // considered.
  ScreenUtil::SetMobileForTests(true);
  engine::ScreenInfo screen;
  screen.width = c.width;
  screen.height = c.height;
  screen.dpi = c.dpi;
  engine::Screen::SetForTests(screen);
  EXPECT_EQ(ScreenUtil::GetDeviceType(), c.type);
  EXPECT_FLOAT_EQ(ScreenUtil::MapPieceIncreaseRatio(), c.counterScale);
  // Phones and tablets share this step; only the counter scale tells them apart.
  EXPECT_EQ(ScreenUtil::GetMobileSizeIncreaseType(), MobileSizeIncreaseType::S);
}

TEST_F(ScreenUtilTest, ADesktopWindowIsADesktopWhateverTheMonitorsShape) {
  // The last screen, 1280 x 960 at 400 dpi, is a phone on a mobile device, as a row of
  // DeviceTypeTest has it; here it must remain a desktop.
  for (engine::ScreenInfo screen : {engine::ScreenInfo{1920, 1080, 96}, engine::ScreenInfo{3440, 1440, 110},
                                    engine::ScreenInfo{5120, 1440, 0}, engine::ScreenInfo{1280, 960, 400}}) {
    engine::Screen::SetForTests(screen);
    EXPECT_EQ(ScreenUtil::GetDeviceType(), DeviceScreenType::Desktop) << screen.width << "x" << screen.height;
    EXPECT_FLOAT_EQ(ScreenUtil::MapPieceIncreaseRatio(), 1.0f);
    EXPECT_EQ(ScreenUtil::GetMobileSizeIncreaseType(), MobileSizeIncreaseType::None);
  }
}

// The diagonal in inches is weighed together with the shape. 2048 x 1536 at 264 dpi has a diagonal
// of 2560 pixels, about 9.7 inches, and a ratio of 1 in whole numbers: a tablet. 1280 x 960 at 400
// dpi is 1600 pixels, 4 inches: a phone. A height of 0 gives no ratio and ends as a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, DeviceTypeTest,
                         ::testing::Values(
                             // 6.58 inches, and 2400 / 1080 is 2 in whole numbers: a phone.
                             DeviceCase{2400, 1080, 400, DeviceScreenType::Phone, 1.33f},
                             DeviceCase{2048, 1536, 264, DeviceScreenType::Tablet, 1.1f},
                             // A small screen is a phone whatever its shape.
                             DeviceCase{1280, 960, 400, DeviceScreenType::Phone, 1.33f},
                             DeviceCase{1920, 1080, 96, DeviceScreenType::Tablet, 1.1f},
                             // No known density: only the shape counts.
                             DeviceCase{3000, 1000, 0, DeviceScreenType::Phone, 1.33f},
                             DeviceCase{800, 0, 0, DeviceScreenType::Tablet, 1.1f}),
                         [](const auto& info) {
                           // Width, height and density together name a case, so no two rows may
                           // share all three.
                           const DeviceCase& c = info.param;
                           return test_support::PlainName(c.width) + "x" + test_support::PlainName(c.height) + "_" +
                                  test_support::PlainName(c.dpi) + "dpi";
                         });

TEST_F(ScreenUtilTest, DesktopKeepsFullSizeCountersAndFonts) {
  EXPECT_FALSE(ScreenUtil::IsMobile());
  // The type is passed in here, so the answer rests on the argument and not on the screen found.
  EXPECT_FLOAT_EQ(ScreenUtil::MapPieceIncreaseRatio(DeviceScreenType::Desktop), 1.0f);
  EXPECT_EQ(ScreenUtil::GetMobileSizeIncreaseType(DeviceScreenType::Desktop), MobileSizeIncreaseType::None);
}

TEST_F(ScreenUtilTest, TheResolutionClassComesFromTheWidthInTheSettings) {
  // The widths stand on both sides of each limit: 1000 and 1900 already belong to the larger
  // class, whereas 2600 still belongs to the smaller and L begins at 2601.
  for (auto [width, size] : std::vector<std::pair<int, ScreenResolutionSize>>{{999, ScreenResolutionSize::XS},
                                                                              {1000, ScreenResolutionSize::S},
                                                                              {1899, ScreenResolutionSize::S},
                                                                              {1900, ScreenResolutionSize::M},
                                                                              {2600, ScreenResolutionSize::M},
                                                                              {2601, ScreenResolutionSize::L}})
    EXPECT_EQ(ScreenUtil::ResolutionSize(width), size) << width;
  // Called without a width, the class is taken from the settings; 640 is below 1000, hence XS.
  UD::shared()->screenWidth = 640;
  EXPECT_EQ(ScreenUtil::ResolutionSize(), ScreenResolutionSize::XS);
}

TEST_F(ScreenUtilTest, AspectRatioLimitsIncludeTheirBounds) {
  // The limits are 3:2 for narrow, 20:9 for wide and 10:3 for ultra-wide. Narrow holds up to its
  // limit and the other two from theirs on, so 2.2222, a little under 20:9, is not wide.
  EXPECT_TRUE(ScreenUtil::IsNarrowScreen(1.5f));
  EXPECT_FALSE(ScreenUtil::IsNarrowScreen(1.5001f));
  EXPECT_TRUE(ScreenUtil::IsWideScreen(2.2222223f));
  EXPECT_FALSE(ScreenUtil::IsWideScreen(2.2222f));
  EXPECT_TRUE(ScreenUtil::IsUltraWideScreen(3.3333333f));
  EXPECT_FALSE(ScreenUtil::IsUltraWideScreen(3.3f));

  engine::ScreenInfo screen;
  screen.width = 1200;
  screen.height = 800;
  engine::Screen::SetForTests(screen);
  // 1200 / 800 is exactly the narrow limit, so the screen's own ratio is also tested at the bound.
  EXPECT_FLOAT_EQ(ScreenUtil::AspectRatio(), 1.5f);
  EXPECT_TRUE(ScreenUtil::IsNarrowScreen());
  // A height of 0 cannot be divided by, so the reference ratio takes its place.
  screen.height = 0;
  engine::Screen::SetForTests(screen);
  EXPECT_FLOAT_EQ(ScreenUtil::AspectRatio(), ScreenUtil::ReferenceRatio());
}

TEST_F(ScreenUtilTest, APointIsOnTheScreenUpToAndIncludingItsEdges) {
  engine::ScreenInfo screen;
  screen.width = 800;
  screen.height = 600;
  engine::Screen::SetForTests(screen);
  EXPECT_TRUE(ScreenUtil::IsInScreen({0, 0}));
  EXPECT_TRUE(ScreenUtil::IsInScreen({800, 600}));
  // Half a pixel past the right edge is already outside, so coordinates are not rounded before the
  // comparison.
  EXPECT_FALSE(ScreenUtil::IsInScreen({800.5f, 10}));
  EXPECT_FALSE(ScreenUtil::IsInScreen({10, -1}));
}

// The interface grows with windows larger than 1920 x 1080 by the geometric mean of the width and
// height ratios, and keeps its size on smaller ones and on a window of no size.
TEST(InterfaceScaleTest, LargerWindowsGrowTheInterfaceByTheMeanOfTheirRatiosSmallerOnesKeepIt) {
  struct Case {
    float width, height, scale;
  };
  // 2560 x 1080 has the ratios 4/3 and 1, and the root of their product is 1.1547; 3840 x 1080 has
  // 2 and 1, which gives 1.4142. For 1920 x 800 the mean would be about 0.86, so the scale is held
  // at 1. The sizes with a zero or negative side also give 1.
  for (const Case& test : {Case{1280, 800, 1}, Case{1280, 720, 1}, Case{1920, 1080, 1}, Case{2560, 1440, 4.0f / 3},
                           Case{3840, 2160, 2}, Case{2560, 1080, 1.1547005f}, Case{3840, 1080, 1.4142135f},
                           Case{1920, 800, 1}, Case{0, 0, 1}, Case{-5, 1080, 1}}) {
    SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
    // The expected roots are rounded decimals, so a small tolerance replaces an exact comparison.
    EXPECT_NEAR(InterfaceLayer::ScaleFor(test.width, test.height), test.scale, 1e-5);
  }
  EXPECT_EQ(InterfaceLayer::Scale(), 1) << "no window, no growth";
}

}  // namespace
