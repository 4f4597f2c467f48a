// A map made under a covering window, as under the loading screen, in a real window: once its labels
// are made it is drawn under the window over the next frames from the items of the frame that made
// them, without collecting the map again each frame.
#include <gtest/gtest.h>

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

class CoveredMapWindowTest : public view_test::MapWindowFixture {
 protected:
  void TearDown() override {
    if (window) engine::Engine::Instance().CoverWorld(false);
    MapWindowFixture::TearDown();
  }
};

TEST_F(CoveredMapWindowTest, TheDrawingUnderTheWindowGoesOnWithoutCollectingTheMapAgain) {
  auto& engine = engine::Engine::Instance();
  engine.Step();
  // A label in the middle of the view, so that the covered frames have one to make.
  const engine::Camera& camera = engine::MainCamera();
  auto ground = camera.ScreenPointToGround({float(camera.width) / 2, float(camera.height) / 2});
  ASSERT_TRUE(ground.has_value());
  auto label = engine::SceneObject::Create("Label");
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->text = "Austerlitz";
  text->position = *ground;
  auto counter = engine::SceneObject::Create("Counter");
  auto* counting = counter->AddComponent<CountingRenderer>();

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

}  // namespace
