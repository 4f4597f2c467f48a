// The interface on windows of common sizes, read from the pixels drawn: on a window larger than
// 1920 x 1080 the menu keeps the share of the window it has at that size, and a smaller window
// keeps the menu's own size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/MainMenuWindowFixture.h"
#include "ui/ShotReference.h"
#include "ui/WindowEvents.h"
#include "widgets/InterfaceLayer.h"

namespace menu_window_test {
namespace {

// The rows, from the top, of the first and the last gold pixel down the window's middle column:
// the main menu's name plate is the only gold there.
std::pair<int, int> PlateRows(const shot_reference::Picture& picture) {
  int first = -1, last = -1;
  int x = picture.width / 2;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* p = picture.at(x, y);
    bool gold = p[0] > 140 && p[1] > 90 && p[2] < 100 && p[0] > p[2] + 60;
    if (!gold) continue;
    if (first < 0) first = y;
    last = y;
  }
  return {first, last};
}

class InterfaceScaleWindowTest : public MainMenuWindowTest {
 protected:
  void BeforeScene() override {
    auto settings = UD::shared();
    settings->fullScreen = false;
    settings->screenWidth = 1280;
    settings->screenHeight = 800;
    ASSERT_EQ(UD::Save(), SaveFileResult::Written);
  }
  // The plate's height in pixels with the window at that size.
  int PlateHeightAt(int width, int height) {
    SDL_SetWindowSize(window->Window(), width, height);
    Step(5);
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window->Window(), &shownWidth, &shownHeight);
    EXPECT_EQ(std::make_pair(shownWidth, shownHeight), std::make_pair(width, height));
    std::string path = window_events::Shot(
        *window, "scale/main_menu_" + std::to_string(width) + "x" + std::to_string(height) + ".png", 3);
    shot_reference::Picture picture = shot_reference::Load(path);
    EXPECT_EQ(picture.width, width);
    auto [first, last] = PlateRows(picture);
    EXPECT_GE(first, 0) << "no plate drawn at " << width << "x" << height;
    return last - first;
  }
};

TEST_F(InterfaceScaleWindowTest, ALargerWindowShowsTheMenuAtItsShareOfTheScreen) {
  ASSERT_TRUE(scene.mainMenu->isVisible());
  int small = PlateHeightAt(1280, 800);
  int reference = PlateHeightAt(1920, 1080);
  int large = PlateHeightAt(2560, 1440);
  ASSERT_GT(reference, 40);
  // Up to 1920 x 1080 the menu keeps its own size: shrunk, its texts would no longer read.
  EXPECT_NEAR(small, reference, 2);
  // Larger, it grows with the window: the same share of the height as at 1920 x 1080.
  EXPECT_NEAR(double(large) / 1440, double(reference) / 1080, 0.01) << "plate " << large << " px at 1440";
  EXPECT_FLOAT_EQ(InterfaceLayer::Scale(), 4.0f / 3.0f);
}

}  // namespace
}  // namespace menu_window_test
