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
