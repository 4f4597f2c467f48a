// The real window: it opens, draws frames with the interface toolkit, and its picture can be read back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestSupport.h"
#include "widgets/InterfaceLayer.h"

namespace {

// Opens a 640 by 400 window, counts three builds of a panel, reads a screenshot back from disk to
// check its middle pixel, and closes on a quit event. The engine takes over the backend, and the
// interface layer is uninstalled before that backend is dropped.
class WindowTest : public test_support::PellmoorTest {};

TEST_F(WindowTest, TheWindowOpensDrawsAndClosesOnQuit) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
  auto backend = engine::SdlBackend::Open("Pellmoor", 640, 400);
  ASSERT_NE(backend, nullptr);
  // Taken before the move below, which leaves `backend` empty.
  engine::SdlBackend* window = backend.get();
  EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "Pellmoor");
  EXPECT_TRUE(SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_RESIZABLE);
  engine::Engine::Instance().SetBackend(std::move(backend));
  ASSERT_TRUE(InterfaceLayer::Install(*window));
  int built = 0;
  int panel = InterfaceLayer::AddPanel([&] { ++built; });

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine::Engine::Instance().Step());
  EXPECT_EQ(built, 3);

  std::string shot = Documents() + "/window.png";
  window->RequestScreenshot(shot);
  // The request alone is not enough: the test runs one more frame before it asks whether the
  // picture was written.
  ASSERT_TRUE(engine::Engine::Instance().Step());
  ASSERT_TRUE(window->LastScreenshotWritten());
  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  // Rows are stepped by pitch, the row's length in bytes, which may exceed width times 4. In a 640
  // by 400 picture this is row 200, 320 * 4 = 1280 bytes in.
  const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
  // The empty screen is the clear colour of the window.
  EXPECT_EQ(pixel[0], 24);
  EXPECT_EQ(pixel[1], 28);
  EXPECT_EQ(pixel[2], 36);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(picture);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(engine::Engine::Instance().Step());
  InterfaceLayer::RemovePanel(panel);
  InterfaceLayer::Uninstall();
  engine::Engine::Instance().SetBackend(nullptr);
}

}  // namespace
