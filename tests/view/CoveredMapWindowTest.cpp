// A map made under a covering window, as under the loading screen, in a real window: once its labels
// are made it is drawn under the window over the next frames from the items of the frame that made
// them, without collecting the map again each frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "view/MapWindowFixture.h"

namespace {

// Counts the frames that collect the map: each asks every live renderer for its items.
class CountingRenderer : public engine::Renderer {
 public:
  void Emit(const engine::Camera&, engine::FrameBuilder&) const override { ++emitted; }
  mutable int emitted = 0;
};

// Announces, in the frame it is armed for, that the covering window lifts at the next frame, as the
// loading screen does in its LateUpdate.
class Announcer : public engine::Component {
 public:
  void LateUpdate() override {
    if (!armed) return;
    armed = false;
    engine::Engine::Instance().AnnounceUncover();
  }
  bool armed = false;
};

class CoveredMapWindowTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Engine::Instance().Step();
    // A label in the middle of the view, so that the covered frames have one to make.
    const engine::Camera& camera = engine::MainCamera();
    auto ground = camera.ScreenPointToGround({float(camera.width) / 2, float(camera.height) / 2});
    ASSERT_TRUE(ground.has_value());
    auto label = engine::SceneObject::Create("Label");
    auto* text = label->AddComponent<engine::TextRenderer>();
    text->text = "Austerlitz";
    text->position = *ground;
    counting = engine::SceneObject::Create("Counter")->AddComponent<CountingRenderer>();
    announcer = engine::SceneObject::Create("Announcer")->AddComponent<Announcer>();
  }
  void TearDown() override {
    if (window) engine::Engine::Instance().CoverWorld(false);
    MapWindowFixture::TearDown();
  }
  // The pixels of the next frame, written to the screenshots folder and read back.
  std::vector<std::uint8_t> Shot(const std::string& name) {
    const std::string path = std::string(PELLMOOR_SCREENSHOT_DIR) + "/" + name;
    window->RequestScreenshot(path);
    engine::Engine::Instance().Step();
    std::vector<std::uint8_t> pixels;
    if (!window->LastScreenshotWritten()) return pixels;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pixels;
    if (SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
      const auto* bytes = static_cast<const std::uint8_t*>(picture->pixels);
      pixels.assign(bytes, bytes + std::size_t(picture->pitch) * std::size_t(picture->h));
      SDL_FreeSurface(picture);
    }
    SDL_FreeSurface(loaded);
    return pixels;
  }
  CountingRenderer* counting = nullptr;
  Announcer* announcer = nullptr;
};

TEST_F(CoveredMapWindowTest, TheDrawingUnderTheWindowGoesOnWithoutCollectingTheMapAgain) {
  auto& engine = engine::Engine::Instance();
  engine.CoverWorld(true, true);
  // The first covered frame with the time for it collects the map and makes its label.
  for (int frame = 0; frame < 10 && counting->emitted == 0; ++frame) engine.Step();
  ASSERT_EQ(counting->emitted, 1);
  // The next frame draws the map under the window from those items.
  engine.Step();
  EXPECT_EQ(counting->emitted, 1);
  // A frame in view collects the map again, as every frame in view does.
  const int covered = counting->emitted;
  engine.CoverWorld(false);
  engine.Step();
  EXPECT_EQ(counting->emitted, covered + 1);
}

// The frame before the window lifts draws the whole map under it, in one batch, from the items the
// covered frames kept, or from the map when none are kept yet; it looks as a frame in view does, and
// the first frame in view after it is drawn as one that nothing was drawn under the window for.
class WholeDrawTest : public CoveredMapWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeDrawTest, TheFrameBeforeTheLiftDrawsTheMapAsTheFirstFrameInViewWill) {
  const bool itemsKept = GetParam();
  auto& engine = engine::Engine::Instance();
  const std::vector<std::uint8_t> inView = Shot("covered-in-view.png");
  ASSERT_FALSE(inView.empty());
  const int inViewCollects = counting->emitted;

  engine.CoverWorld(true, true);
  if (itemsKept) {
    // The covered frame that collects the map draws nothing of it.
    std::vector<std::uint8_t> collecting;
    for (int frame = 0; frame < 10 && counting->emitted == inViewCollects; ++frame)
      collecting = Shot("covered-collecting.png");
    ASSERT_EQ(counting->emitted, inViewCollects + 1);
    EXPECT_FALSE(collecting == inView);
  }
  const int collects = counting->emitted;
  announcer->armed = true;
  const std::vector<std::uint8_t> whole = Shot(itemsKept ? "covered-whole-kept.png" : "covered-whole-collected.png");
  // Kept items are drawn as they are; without them the map is collected once.
  EXPECT_EQ(counting->emitted, itemsKept ? collects : collects + 1);
  EXPECT_TRUE(whole == inView);

  engine.CoverWorld(false);
  EXPECT_TRUE(Shot("covered-first-in-view.png") == inView);
}

INSTANTIATE_TEST_SUITE_P(Items, WholeDrawTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "NoneKept"; });

}  // namespace
