// The names of the places on the map of a game started from the menu, in a real window: a place with
// one counter on it, a stack, and a place with none, at three zooms in Marengo, Waterloo and the grand
// campaign; the pictures are kept for a person to look at.
#include <string>
#include <vector>

#include "forces/LandForce.h"
#include "hud/HUDStatusWidgets.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "ui/MainMenuWindowFixture.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/MapCamera.h"
#include "view/MapNameChecks.h"

namespace {

class CityNamesInGameWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void CloseWindows() {
    for (int i = 0; i < 600 && GD::GameSequence()->scheduledSegmentsCount() > 0; ++i) Step();
    for (int i = 0; i < 6 && (scene.hud->CurrentWindow() || scene.hud->CurrentSubWindow()); ++i) {
      window_events::Key(window->Window(), SDL_SCANCODE_ESCAPE);
      Step(2);
    }
    view = dynamic_cast<HexGridView*>(GD::mapView().get());
    ASSERT_NE(view, nullptr);
    // The shots are taken from fixed places: the map camera stands aside.
    ASSERT_NE(CM::main(), nullptr);
    CM::main()->SetEnabled(false);
  }
  // The counters shown on the hex.
  int Counters(int hex) const {
    int shown = 0;
    for (const auto& force : LandForce::ForcesInHex(hex))
      if (force && view->GetMapPiece(force)) ++shown;
    return shown;
  }
  // A named hex with that many counters (or at least that many, for a stack), the nearest to `near`.
  int NamedHex(int counters, bool orMore, int near) const {
    auto map = GD::map();
    int best = -1;
    float bestDistance = 1e30f;
    Vector3 from =
        near > 0 ? map->HexWithNumber(near)->coordinates.ToViewPos(map->hexOffsetType, map->topology) : Vector3{};
    for (const auto& [hex, key] : map->_NamesOnMap) {
      int shown = Counters(hex);
      if (shown != counters && !(orMore && shown > counters)) continue;
      auto cell = map->HexWithNumber(hex);
      if (!cell || hex == near) continue;
      Vector3 at = cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
      float d = near > 0 ? (at.x - from.x) * (at.x - from.x) + (at.z - from.z) * (at.z - from.z) : 0;
      if (d < bestDistance) bestDistance = d, best = hex;
    }
    return best;
  }
  void LookAt(int hex, float height) {
    // The pointer moves on, to a corner of the map, before each shot: resting, it would call up the
    // tooltip of the hex under it.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window->Window());
    motion.motion.x = 1275 - (shots_ % 2) * 4;
    motion.motion.y = 795;
    ++shots_;
    SDL_PushEvent(&motion);
    auto map = GD::map();
    Vector3 c = map->HexWithNumber(hex)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    engine::MainCamera().pitch = 90;
    engine::MainCamera().position = {c.x, height, c.z};
    Step(2);
  }
  // Shots of the three places at three zooms; at the two nearer ones, the names of the places with
  // counters are held against the counters drawn after them.
  void ShootThePlaces(const std::string& prefix) {
    int single = NamedHex(1, false, 0);
    ASSERT_GT(single, 0) << "no named place holds one counter";
    int stack = NamedHex(2, true, single);
    int none = NamedHex(0, false, single);
    ASSERT_GT(none, 0);
    struct Target {
      const char* name;
      int hex;
      bool counters;
    };
    for (const Target& target :
         {Target{"one_counter", single, true}, Target{"stack", stack, true}, Target{"no_counter", none, false}}) {
      if (target.hex <= 0) continue;
      const std::string name = L::Str(GD::map()->_NamesOnMap.at(target.hex));
      for (auto [zoom, height] : {std::pair{"near", 75.0f}, std::pair{"middle", 120.0f}, std::pair{"far", 420.0f}}) {
        LookAt(target.hex, height);
        window_events::Shot(*window, "citynames/" + prefix + "_" + target.name + "_" + zoom + ".png");
        if (std::string(zoom) == "far") continue;
        auto items = engine::CollectFrame(engine::MainCamera());
        if (target.counters) map_names::CheckName(items, name, prefix + " " + target.name + " " + zoom);
      }
    }
  }

  // The named places at three zooms: nothing the map draws after a name lies across it.
  void ShootNamesClear(const std::string& prefix, const std::vector<std::string>& places) {
    auto map = GD::map();
    for (const std::string& key : places) {
      int hex = map->GetHexFromName(key);
      ASSERT_GT(hex, 0) << key;
      const std::string name = L::Str(key);
      for (auto [zoom, height] : {std::pair{"near", 75.0f}, std::pair{"middle", 120.0f}, std::pair{"far", 420.0f}}) {
        LookAt(hex, height);
        window_events::Shot(*window, "citynames/" + prefix + "_" + key + "_" + zoom + ".png");
        auto items = engine::CollectFrame(engine::MainCamera());
        int found = -1;
        for (int i = 0; i < int(items.size()); ++i)
          if (items[std::size_t(i)].kind == engine::DrawItemKind::Text && items[std::size_t(i)].text == name &&
              map_names::IsPlaceName(items[std::size_t(i)]))
            found = i;
        // The lesser names give way at the far zoom.
        if (found < 0 && std::string(zoom) == "far") continue;
        ASSERT_GE(found, 0) << key << " " << zoom << ": the name is not drawn";
        for (const std::string& across : map_names::DrawnAcross(items, found))
          ADD_FAILURE() << key << " " << zoom << ": " << across << " lies across the name";
      }
    }
  }

  // A place with a counter on it at the map's top edge, just under the step banner: its plate lies
  // clear of the banner.
  void ShootAPlateUnderTheBanner(const std::string& prefix) {
    HUDStepIndicator* banner = scene.hud->_StepIndicator.Get();
    ASSERT_NE(banner, nullptr);
    int hex = NamedHex(1, true, 0);
    ASSERT_GT(hex, 0);
    const std::string name = L::Str(GD::map()->_NamesOnMap.at(hex));
    LookAt(hex, 120);
    ASSERT_TRUE(banner->isVisible()) << "no banner over the map";
    // The place moved up until its counter's foot stands a few pixels below the banner's top.
    auto& camera = engine::MainCamera();
    auto map = GD::map();
    Vector3 c = map->HexWithNumber(hex)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    auto centre = camera.WorldToScreenPoint({c.x, 0, c.z}), north = camera.WorldToScreenPoint({c.x, 0, c.z + 10});
    ASSERT_TRUE(centre && north);
    float pixelsPerUnit = (north->y - centre->y) / 10;
    float wantedY = banner->drawnY + 20, wantedX = banner->drawnX + banner->drawnWidth / 2;
    float fromTop = float(camera.height) - centre->y;
    camera.position.z -= (fromTop - wantedY) / pixelsPerUnit;
    camera.position.x -= (wantedX - centre->x) / pixelsPerUnit;
    Step(2);
    window_events::Shot(*window, "citynames/" + prefix + "_plate_under_banner.png");
    auto items = engine::CollectFrame(camera);
    int plate = map_names::CheckName(items, name, prefix + " under the banner");
    ASSERT_GT(plate, 0);
    const engine::DrawItem& ground = items[std::size_t(plate) - 1];
    ASSERT_EQ(ground.objectName, "City name plates");
    map_names::Box back{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : ground.points)
      back = {std::min(back.x0, p.x), std::min(back.y0, p.y), std::max(back.x1, p.x), std::max(back.y1, p.y)};
    const map_names::Box band{banner->drawnX, banner->drawnY, banner->drawnX + banner->drawnWidth,
                              banner->drawnY + banner->drawnHeight};
    EXPECT_FALSE(back.Meets(band)) << "the plate of " << name << " lies under the banner";
  }

  // The scenario chosen in the new-game window and begun by one person, its opening windows closed.
  void BeginFromTheNewGameWindow(ScenarioTitle title) {
    ASSERT_NE(ChooseInNewGame(title), nullptr);
    Act(ButtonOf(scene.newGame->_ButtonGameMode), false);
    Step(2);
    ASSERT_TRUE(scene.gameMode->isVisible());
    BeginAsOnePlayer(false);
    if (HasFatalFailure()) return;
    ASSERT_EQ(GD::scenario()->title, title);
    CloseWindows();
  }

  HexGridView* view = nullptr;
  int shots_ = 0;
};

TEST_F(CityNamesInGameWindowTest, MarengosPlacesShowTheirNamesBesideTheirCounters) {
  StartAGame(false, "");
  if (HasFatalFailure()) return;
  ASSERT_EQ(GD::scenario()->title, ScenarioTitle::Marengo);
  CloseWindows();
  if (HasFatalFailure()) return;
  ShootThePlaces("marengo");
}

TEST_F(CityNamesInGameWindowTest, TheGrandCampaignsPlacesShowTheirNamesBesideTheirCounters) {
  BeginFromTheNewGameWindow(ScenarioTitle::TheGrandCampaign);
  if (HasFatalFailure()) return;
  ShootThePlaces("grand");
}

TEST_F(CityNamesInGameWindowTest, WaterloosPlacesShowTheirNamesBesideTheirCounters) {
  BeginFromTheNewGameWindow(ScenarioTitle::Waterloo);
  if (HasFatalFailure()) return;
  ShootThePlaces("waterloo");
}

// Capitals with no counter on them, whose hex numbers and supply marks lie below their marks.
TEST_F(CityNamesInGameWindowTest, TheGrandCampaignsCapitalsWithoutCountersKeepTheirNamesClear) {
  BeginFromTheNewGameWindow(ScenarioTitle::TheGrandCampaign);
  if (HasFatalFailure()) return;
  ShootNamesClear("grand", {"Strasbourg", "Toulouse", "Avignon"});
}

TEST_F(CityNamesInGameWindowTest, APlateAtTheMapsTopEdgeKeepsClearOfTheSetUpBanner) {
  StartAGame(false, "");
  if (HasFatalFailure()) return;
  CloseWindows();
  if (HasFatalFailure()) return;
  ShootAPlateUnderTheBanner("marengo");
}

}  // namespace
