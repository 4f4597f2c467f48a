// The drawn map of Europe in a real window, for the tests that take screenshots of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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
#include "widgets/InterfaceLayer.h"

namespace view_test {

// Opens the window with the interface and the map font, and draws the map of a test scenario of
// 1805 under it; without a display the test is skipped.
class MapWindowFixture : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test runs the tests under Xvfb";
    // The engine's camera outlives a test: each starts from the camera a new program has, not
    // from where the test before it left the map.
    engine::MainCamera() = engine::Camera{};
    auto backend = engine::SdlBackend::Open("Pellmoor", 1280, 800);
    ASSERT_NE(backend, nullptr);
    window = backend.get();
    // Every frame lasts a sixtieth of a second however long the machine takes to draw it: a
    // replay caught half way is caught at the same place on every run.
    window->SetClock([this] { return frameClock += 1.0 / 60.0; });
    engine::Engine::Instance().SetBackend(std::move(backend));
    ASSERT_TRUE(InterfaceLayer::Install(*window));
    ASSERT_TRUE(MapFont::Install());
    auto scenario = std::make_shared<test_support::TestScenario>();
    scenario->startYear = 1805;
    GD::shared()->scenario = scenario;
    Nation::ResetAlignmentAsOnMap();
    map = GD::map();
    ASSERT_NE(map, nullptr);
    backdrop = engine::SceneObject::Create("Map backdrop")->AddComponent<MapBackdrop>();
    backdrop->Build(map);
    std::filesystem::create_directories(PELLMOOR_SCREENSHOT_DIR);
  }
  void TearDown() override {
    if (window) {
      if (panel) InterfaceLayer::RemovePanel(panel);
      InterfaceLayer::Uninstall();
      engine::SetFontSource(nullptr);
      engine::Engine::Instance().SetBackend(nullptr);
    }
    GameStateTest::TearDown();
  }

  engine::SdlBackend* window = nullptr;
  std::shared_ptr<HexGrid> map;
  // The map drawn under a test that has no game scene of its own.
  MapBackdrop* backdrop = nullptr;
  // An interface panel a test put over the map; removed before the window closes.
  int panel = 0;
  double frameClock = 0;
};

}  // namespace view_test
