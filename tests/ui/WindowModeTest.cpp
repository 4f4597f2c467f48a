// The real window takes the requested screen mode, and the frame loop holds the target frame rate.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/WindowMode.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowMode.h"
#include "support/TestSupport.h"

namespace {

class WindowModeTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    auto backend = engine::SdlBackend::Open("Pellmoor", 640, 400);
    ASSERT_NE(backend, nullptr);
    window = backend->Window();
    engine::Engine::Instance().SetBackend(std::move(backend));
  }
  void TearDown() override {
    engine::WindowModes::ResetForTests();
    engine::Engine::Instance().SetBackend(nullptr);
    PellmoorTest::TearDown();
  }

  std::pair<int, int> Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
  }
  SDL_Rect Usable() const {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
    return usable;
  }

  // Frames, so that the display server has answered the window's changes.
  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step();
  }

  SDL_Window* window = nullptr;
};

TEST_F(WindowModeTest, ARequestedModeResizesTheWindowWithinTheScreenAndGoesFullScreen) {
  engine::InstallSdlWindowMode(window);
  engine::WindowModes::Request({800, 600, false, 0});
  EXPECT_EQ(Size(), std::make_pair(800, 600));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);

  // Larger than the screen: the window stops at its edges.
  SDL_Rect usable = Usable();
  ASSERT_GT(usable.w, 0);
  engine::WindowModes::Request({usable.w + 500, usable.h + 500, false, 0});
  auto [width, height] = Size();
  EXPECT_LE(width, usable.w);
  EXPECT_LE(height, usable.h);

  engine::WindowModes::Request({usable.w, usable.h, true, 0});
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  engine::WindowModes::Request({640, 400, false, 0});
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(Size(), std::make_pair(640, 400));
  EXPECT_EQ(engine::WindowModes::Requested().size(), 4u);
}

// The window opens small in the display's middle; grown, or asked for in full screen at a size the
// display does not have, it lies on the display whole.
TEST_F(WindowModeTest, AWindowThatGrowsOrCannotTakeItsFullScreenSizeLiesOnTheDisplay) {
  engine::InstallSdlWindowMode(window);
  SDL_Rect usable = Usable();
  ASSERT_GT(usable.w, 640);
  auto onTheDisplay = [&](const char* what) {
    Step(3);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    auto [width, height] = Size();
    EXPECT_GE(x, usable.x) << what;
    EXPECT_GE(y, usable.y) << what;
    EXPECT_LE(x + width, usable.x + usable.w) << what;
    EXPECT_LE(y + height, usable.y + usable.h) << what;
  };
  engine::WindowModes::Request({usable.w, usable.h, false, 0});
  onTheDisplay("as large as the display");
  EXPECT_EQ(Size(), std::make_pair(usable.w, usable.h));
  engine::WindowModes::Request({640, 400, false, 0});
  engine::WindowModes::Request({usable.w + 640, usable.h + 280, false, 0});
  onTheDisplay("larger than the display");
  // Full screen at a size larger than every mode of the display: the display's own size.
  engine::WindowModes::Request({usable.w + 640, usable.h + 280, true, 0});
  onTheDisplay("full screen");
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  int drawnWidth = 0, drawnHeight = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &drawnWidth, &drawnHeight);
  EXPECT_EQ(std::make_pair(drawnWidth, drawnHeight), Size());
}

TEST_F(WindowModeTest, WithoutTheWindowModeInstalledARequestIsOnlyRecorded) {
  engine::WindowModes::Request({800, 600, false, 0});
  EXPECT_EQ(Size(), std::make_pair(640, 400));
  EXPECT_EQ(engine::WindowModes::Requested().back(), (engine::WindowMode{800, 600, false, 0}));
}

TEST_F(WindowModeTest, FramesAreHeldToTheTargetRate) {
  engine::InstallSdlWindowMode(window);
  engine::WindowModes::SetTargetFrameRate(30);
  Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(engine::Engine::Instance().Step());
  double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
  // Four frames at 30 a second: the last one starts a tenth of a second after the first at least.
  EXPECT_GE(seconds, 0.099);
}

}  // namespace
