// The drawn map of Europe in a real window: screenshots at three zooms over three places, with pixel checks.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "game/GameData.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/TestScenario.h"
#include "view/MapBackdrop.h"
#include "view/MapFont.h"
#include "view/MapWindowFixture.h"
#include "widgets/InterfaceLayer.h"

using namespace test_support;

namespace {

struct Picture {
  SDL_Surface* surface = nullptr;
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
  engine::Rgba At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

bool Near(engine::Rgba a, engine::Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class MapWindowTest : public view_test::MapWindowFixture {
 protected:
  Vector3 CentreOf(int hex) const {
    return map->HexWithNumber(hex)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
  }

  void LookAt(Vector3 at, float height, float pitch = 90) {
    engine::MainCamera().position = {at.x, height, at.z};
    engine::MainCamera().pitch = pitch;
  }

  // Draws a frame, writes it under the screenshots folder and reads it back.
  void Shoot(const std::string& name, Picture& picture) {
    ASSERT_TRUE(engine::Engine::Instance().Step());
    std::string path = std::string(PELLMOOR_SCREENSHOT_DIR) + "/" + name;
    window->RequestScreenshot(path);
    ASSERT_TRUE(engine::Engine::Instance().Step());
    ASSERT_TRUE(window->LastScreenshotWritten()) << path;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture.surface, nullptr);
  }

  // The raster pixel of a ground point in the last frame's camera.
  static std::pair<int, int> PixelOf(Vector3 ground) {
    auto screen = engine::MainCamera().WorldToScreenPoint({ground.x, 0, ground.z});
    EXPECT_TRUE(screen);
    if (!screen) return {0, 0};
    return {int(std::lround(screen->x)), int(std::lround(float(engine::MainCamera().height) - screen->y))};
  }
};

TEST_F(MapWindowTest, TheMapIsDrawnAtThreeZoomsOverParisViennaAndTheCentre) {
  const std::pair<const char*, int> places[] = {
      {"paris", map->GetHexFromName("Paris")}, {"vienna", map->GetHexFromName("Vienna")}, {"centre", 2729}};
  for (auto [name, hex] : places) {
    ASSERT_GT(hex, 0) << name;
    for (float height : {50.0f, 125.0f, 200.0f}) {
      LookAt(CentreOf(hex), height);
      Picture picture;
      std::string file = std::string("map_") + name + "_" + std::to_string(int(height)) + ".png";
      Shoot(file, picture);
      // Land under the camera: the centre pixel is neither the window's clear colour nor the sea.
      engine::Rgba middle = picture.At(640, 400);
      EXPECT_FALSE(Near(middle, {24, 28, 36, 255}, 2)) << file;
      EXPECT_FALSE(Near(middle, MapBackdrop::SeaColor(), 2)) << file;
    }
  }
  // The tilted view of the campaign maps' default pitch, for a person to look at.
  LookAt(CentreOf(2729) + Vector3(0, 0, -230), 200, 60);
  Picture tilted;
  Shoot("map_centre_200_tilted.png", tilted);
}

TEST_F(MapWindowTest, TheSeaWestOfBrestIsSeaColoured) {
  int brest = map->GetHexFromName("Brest");
  ASSERT_GT(brest, 0);
  LookAt(CentreOf(brest), 125);
  Picture picture;
  Shoot("map_brest_125.png", picture);
  // Three hexes west of Brest lies open water.
  auto [x, y] = PixelOf(CentreOf(brest) + Vector3(-3 * 17.320507f, 0, 0));
  EXPECT_TRUE(Near(picture.At(x, y), MapBackdrop::SeaColor(), 3))
      << int(picture.At(x, y).r) << "," << int(picture.At(x, y).g) << "," << int(picture.At(x, y).b);
  // And Brest itself is land.
  auto [bx, by] = PixelOf(CentreOf(brest) + Vector3(4, 0, 4));
  EXPECT_FALSE(Near(picture.At(bx, by), MapBackdrop::SeaColor(), 10));
}

TEST_F(MapWindowTest, ARhineSideByCoblenzCarriesABlueStroke) {
  int coblenz = map->GetHexFromName("Coblenz");
  ASSERT_GT(coblenz, 0);
  int other = -1;
  for (const auto& cell : map->AdjacentHexes(coblenz)) {
    HexSideType type = map->GetHexConnection(coblenz, cell->hexNumber);
    if (HasAllFlags(type, HexSideType::River) && !HasAllFlags(type, HexSideType::Bridge)) {
      other = cell->hexNumber;
      break;
    }
  }
  ASSERT_NE(other, -1) << "the Rhine passes Coblenz";
  Vector3 a = CentreOf(coblenz), b = CentreOf(other);
  LookAt(a, 50);
  Picture picture;
  Shoot("map_coblenz_50.png", picture);
  // A third of the way along the side from its middle, clear of any bridge.
  Vector3 middle = (a + b) * 0.5f;
  Vector3 along(-(b.z - a.z) / 17.320507f, 0, (b.x - a.x) / 17.320507f);
  auto [x, y] = PixelOf(middle + along * 2.5f);
  EXPECT_TRUE(Near(picture.At(x, y), MapBackdrop::RiverColor(), 6))
      << int(picture.At(x, y).r) << "," << int(picture.At(x, y).g) << "," << int(picture.At(x, y).b);
  // Beside the stroke, in the hex itself, the ground is not blue.
  auto [gx, gy] = PixelOf(a + (middle - a) * 0.55f + along * 2.5f);
  EXPECT_FALSE(Near(picture.At(gx, gy), MapBackdrop::RiverColor(), 30));
}

TEST_F(MapWindowTest, TheNameOfParisIsWrittenBelowItsMarkAndTheInterfaceLiesOverTheMap) {
  int paris = map->GetHexFromName("Paris");
  panel = InterfaceLayer::AddPanel([] {
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::SetNextWindowSize(ImVec2(200, 100));
    ImGui::Begin("Pellmoor");
    ImGui::Text("Over the map");
    ImGui::End();
  });
  LookAt(CentreOf(paris), 125);
  Picture picture;
  Shoot("map_paris_label_125.png", picture);
  // The label's top is 3.4 units south of the centre; it is some 16 pixels high.
  auto [x, y] = PixelOf(CentreOf(paris) + Vector3(0, 0, -3.4f));
  int ink = 0, light = 0;
  for (int py = y; py < y + 20; ++py)
    for (int px = x - 30; px <= x + 30; ++px) {
      engine::Rgba c = picture.At(px, py);
      if (c.r < 70 && c.g < 70 && c.b < 70) ++ink;
      if (c.r > 235 && c.g > 230 && c.b > 215) ++light;
    }
  EXPECT_GT(ink, 40) << "dark letters";
  EXPECT_GT(light, 40) << "their pale outline";
  // Right of Paris by a hex, at the same height, nothing is written.
  int stray = 0;
  for (int py = y; py < y + 20; ++py)
    for (int px = x + 90; px <= x + 150; ++px) {
      engine::Rgba c = picture.At(px, py);
      if (c.r < 70 && c.g < 70 && c.b < 70) ++stray;
    }
  EXPECT_LT(stray, 5);
  // The interface window covers the map in its corner.
  engine::Rgba inside = picture.At(100, 80);
  EXPECT_LT(int(inside.r) + inside.g + inside.b, 120);
}

}  // namespace
