// The drawing layer: the camera's projection and ground ray, culling, sorting layers and the recorded frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "support/TestSupport.h"

namespace {

using engine::Camera;
using engine::DrawItem;
using engine::DrawItemKind;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// Checks drawing from the camera's arithmetic to the finished list of draw items. Tests build
// small trees of square meshes under a camera looking down, collect a frame and compare names,
// triangles and points. Where renderers, projections or item storage are kept between frames, a
// test collects once to fill what is kept, applies one change, collects again and compares with
// the expected names or a frame built anew. Screen, main camera and sorting layers are global, so
// the fixture sets them before each test, and tests that move the camera put it back between
// cases.
Camera At(Vec3 position, float pitch, int width = 1280, int height = 800) {
  Camera camera;
  camera.position = position;
  camera.pitch = pitch;
  camera.width = width;
  camera.height = height;
  return camera;
}

TEST(Camera, GroundPointsProjectAndComeBackOverPitchesAndHeights) {
  // The view is 60 degrees high, so its top ray lies 30 degrees above the centre. At the flattest
  // pitch, 60, that ray still points 30 degrees down, so every screen point has a ground point.
  for (float pitch : {60.0f, 67.5f, 75.0f, 82.5f, 90.0f}) {
    for (float height : {50.0f, 125.0f, 200.0f}) {
      Camera camera = At({-710.1408f, height, -420}, pitch);
      // A grid of screen points: each reaches the ground, and the ground point projects back onto it.
      for (float sx : {0.0f, 320.0f, 640.0f, 1279.0f})
        for (float sy : {0.0f, 200.0f, 400.0f, 799.0f}) {
          auto ground = camera.ScreenPointToGround({sx, sy});
          ASSERT_TRUE(ground) << pitch << " " << height << " " << sx << "," << sy;
          // The height is compared exactly, because a ground point lies on the plane by
          // definition. The way back to the screen gets 0.05 pixel for float rounding.
          EXPECT_EQ(ground->y, 0.0f);
          auto back = camera.WorldToScreenPoint(*ground);
          ASSERT_TRUE(back);
          EXPECT_NEAR(back->x, sx, 0.05f) << pitch << " " << height;
          EXPECT_NEAR(back->y, sy, 0.05f) << pitch << " " << height;
        }
    }
  }
}

TEST(Camera, LookingStraightDownTheCentreIsUnderTheCameraNorthIsUpAndEastIsRight) {
  Camera camera = At({100, 200, -50}, 90);
  // Half of 1280 by 800, the middle of the screen.
  auto centre = camera.ScreenPointToGround({640, 400});
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 100, 1e-3f);
  EXPECT_NEAR(centre->z, -50, 1e-3f);
  auto north = camera.WorldToScreenPoint({100, 0, -40});
  auto east = camera.WorldToScreenPoint({110, 0, -50});
  ASSERT_TRUE(north && east);
  // Screen points count y upwards from the bottom edge, so north of the centre is above 400. The
  // raster points of draw items count the other way.
  EXPECT_GT(north->y, 400);
  EXPECT_NEAR(north->x, 640, 1e-3f);
  EXPECT_GT(east->x, 640);
  // Vertical field of view 60 degrees: half the screen's height covers height * tan 30 on the ground.
  auto top = camera.ScreenPointToGround({640, 800});
  ASSERT_TRUE(top);
  // 200 * tan 30 is about 115.5, so the top edge of the screen meets the ground near z 65.5.
  EXPECT_NEAR(top->z - (-50), 200 * std::tan(30 * 3.14159265f / 180), 1e-2f);
}

TEST(Camera, ATiltedCameraSeesTheGroundAheadOfItAndNothingBehind) {
  Camera camera = At({0, 100, 0}, 60);
  auto centre = camera.ScreenPointToGround({640, 400});
  ASSERT_TRUE(centre);
  // 100 / tan 60 is about 57.7: the centre ray meets the ground that far ahead, towards positive
  // z.
  EXPECT_NEAR(centre->z, 100 / std::tan(60 * 3.14159265f / 180), 1e-2f);
  // This point has negative depth. Dividing by it would mirror the point back into the view, so
  // the projection has to give none.
  EXPECT_FALSE(camera.WorldToScreenPoint({0, 200, -300}));
  // Turned down by 20 degrees only, the top of a 60-degree view looks above the horizon.
  Camera flat = At({0, 100, 0}, 20);
  // The top ray is 20 - 30 = 10 degrees above the horizon and never comes down to the ground,
  // while the bottom ray points 50 degrees down and does.
  EXPECT_FALSE(flat.ScreenPointToGround({640, 799}));
  EXPECT_TRUE(flat.ScreenPointToGround({640, 0}));
}

// Gives each test the same screen, layers and camera. From 100 above the origin, looking straight
// down, one ground unit covers focal / 100 pixels, about 6.93 at a height of 800.
class DrawingTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    // Layer names are global and one test replaces them, so they are reset both before and after
    // each test.
    engine::SortingLayers::ResetForTests();
    engine::Screen::SetForTests({1280, 800, 96, engine::ScreenOrientation::LandscapeLeft, {0, 0, 1280, 800}});
    engine::MainCamera() = At({0, 100, 0}, 90);
  }
  void TearDown() override {
    engine::Screen::ResetForTests();
    engine::SortingLayers::ResetForTests();
    PellmoorTest::TearDown();
  }

  // Lays out the corners as north-west, north-east, south-east, south-west, with both triangles
  // sharing the diagonal from 0 to 2. Tests rely on this order: points 0 and 1 are the northern
  // edge and point 3 is the southern corner below point 0. The side is twice half.
  static std::shared_ptr<Mesh> Square(float x, float z, float half, engine::Rgba color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->BeginPart("square", 1, color);
    mesh->AddVertex({x - half, 0, z + half}, color);
    mesh->AddVertex({x + half, 0, z + half}, color);
    mesh->AddVertex({x + half, 0, z - half}, color);
    mesh->AddVertex({x - half, 0, z - half}, color);
    mesh->AddTriangle(0, 1, 2);
    mesh->AddTriangle(0, 2, 3);
    mesh->EndPart();
    return mesh;
  }

  // Returns a plain pointer to a renderer that lives as long as its object. The local reference
  // ends here, so the parent keeps the object, or the engine does when the parent is null and the
  // object becomes a root.
  static engine::MeshRenderer* Add(engine::SceneObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                                   const std::string& layer, int order) {
    auto object = engine::SceneObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
    return renderer;
  }
};

TEST_F(DrawingTest, ItemsDrawByLayerThenOrderThenTreeOrder) {
  auto root = engine::SceneObject::Create("Map");
  Add(root.get(), "counter", Square(0, 0, 5, {}), "Counters", 0);
  Add(root.get(), "sea", Square(0, 0, 5, {}), "Map", 0);
  // The highest order of all, yet drawn first: the layer decides before the order does.
  Add(root.get(), "unknown layer", Square(0, 0, 5, {}), "No such layer", 7);
  Add(root.get(), "terrain", Square(0, 0, 5, {}), "Map", 1);
  // Same layer and same order as its twin, so only the place in the tree can put it second.
  Add(root.get(), "terrain twin", Square(0, 0, 5, {}), "Map", 1);
  auto items = engine::CollectFrame(engine::MainCamera());
  std::vector<std::string> names;
  for (const DrawItem& item : items) names.push_back(item.objectName);
  // "Default" lies below "Map": an unknown layer name draws there.
  EXPECT_EQ(names, (std::vector<std::string>{"unknown layer", "sea", "terrain", "terrain twin", "counter"}));
  // "Default" is not in the given list but still comes out lowest. With "Map" now above "Counters"
  // the last item changes, although nothing in the tree did.
  engine::SortingLayers::SetNames({"Counters", "Map"});
  EXPECT_EQ(engine::SortingLayers::Names(), (std::vector<std::string>{"Default", "Counters", "Map"}));
  items = engine::CollectFrame(engine::MainCamera());
  EXPECT_EQ(items.back().objectName, "terrain twin");
}

TEST_F(DrawingTest, InactiveObjectsAndDisabledRenderersDrawNothingAndOffScreenTrianglesAreLeftOut) {
  auto root = engine::SceneObject::Create("Map");
  Add(root.get(), "hidden", Square(0, 0, 5, {}), "Map", 0)->Object()->SetActive(false);
  Add(root.get(), "disabled", Square(0, 0, 5, {}), "Map", 0)->SetEnabled(false);
  Add(root.get(), "far away", Square(5000, 0, 5, {}), "Map", 0);
  auto both = std::make_shared<Mesh>(*Square(0, 0, 5, {}));
  // A second square far off screen in the same mesh: only the first one's two triangles stay.
  auto far = Square(5000, 0, 5, {});
  for (const auto& v : far->vertices) both->AddVertex(v, {});
  // The first square has four vertices, so the second one's indices 0 to 3 become 4 to 7.
  for (int index : far->indices) both->indices.push_back(index + 4);
  Add(root.get(), "half", both, "Map", 0);
  auto items = engine::CollectFrame(engine::MainCamera());
  // The mesh that is wholly off screen leaves no item at all, not an item without triangles.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].objectName, "half");
  EXPECT_EQ(items[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // The square of side 10 under a camera at 100: 10 * focal / 100 pixels, centred on the screen.
  float focal = engine::MainCamera().FocalLength();
  // The focal length is 400 / tan 30, about 692.8, so the side of 10 measures about 69.3 pixels
  // and its left edge lies near x 605.4.
  EXPECT_NEAR(items[0].points[1].x - items[0].points[0].x, 10 * focal / 100, 1e-3f);
  EXPECT_NEAR(items[0].points[0].x, 640 - 5 * focal / 100, 1e-3f);
  // North is up on screen: the northern edge has the smaller raster y.
  EXPECT_LT(items[0].points[0].y, items[0].points[3].y);
}

// The frame passes by objects that never held a renderer: one added deep below objects made
// before it, or an object moved with its renderer under others that held none, still draws.
TEST_F(DrawingTest, RenderersAddedDeepOrMovedUnderPlainObjectsAreStillDrawn) {
  auto root = engine::SceneObject::Create("Map");
  auto plain = engine::SceneObject::Create("plain", root.get());
  auto deeper = engine::SceneObject::Create("deeper", plain.get());
  auto names = [] {
    std::vector<std::string> drawn;
    for (const DrawItem& item : engine::CollectFrame(engine::MainCamera())) drawn.push_back(item.objectName);
    return drawn;
  };
  // This frame has to come first: it passes over the whole tree while there is nothing to draw, so
  // anything remembered about empty branches is in place before a renderer arrives.
  EXPECT_TRUE(names().empty());
  Add(deeper.get(), "deep", Square(0, 0, 5, {}), "Map", 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"deep"}));
  auto other = engine::SceneObject::Create("Other");
  auto holder = engine::SceneObject::Create("holder", other.get());
  auto* moved = Add(root.get(), "moved", Square(0, 0, 5, {}), "Map", 1);
  // The renderer existed before the move, so adding a component cannot be what marks the new
  // parents; SetParent has to do it.
  moved->Object()->SetParent(holder.get());
  EXPECT_EQ(names(), (std::vector<std::string>{"deep", "moved"}));
  // Two levels above the moved renderer. The new object in the next check sits under a parent that
  // holds renderers, but the mark goes upwards only, so it has none.
  EXPECT_TRUE(other->HoldsRenderers());
  EXPECT_FALSE(engine::SceneObject::Create("empty", root.get())->HoldsRenderers());
}

// The renderers of one frame are kept for the next: every change of the tree between two frames
// shows in the second.
TEST_F(DrawingTest, EachChangeOfTheTreeBetweenFramesShowsInTheNextFrame) {
  // One change to a tree of two renderers a and b, and the names the next frame must then draw.
  struct Case {
    const char* change;
    std::function<void(engine::SceneObject& root, engine::MeshRenderer& a, engine::MeshRenderer& b)> apply;
    std::vector<std::string> drawn;
  };
  // All renderers share one layer and order, so the names come out in tree order, a parent before
  // its children. That is why a moved under b gives b, a.
  const std::vector<Case> cases = {
      {"hidden", [](auto&, auto& a, auto&) { a.Object()->SetActive(false); }, {"b"}},
      {"parent hidden", [](auto& root, auto&, auto&) { root.SetActive(false); }, {}},
      {"disabled", [](auto&, auto&, auto& b) { b.SetEnabled(false); }, {"a"}},
      {"destroyed", [](auto&, auto& a, auto&) { a.Object()->Destroy(); }, {"b"}},
      {"reordered", [](auto&, auto&, auto& b) { b.Object()->SetSiblingIndex(0); }, {"b", "a"}},
      {"moved under the other", [](auto&, auto& a, auto& b) { a.Object()->SetParent(b.Object()); }, {"b", "a"}},
      {"a renderer added",
       [](auto&, auto& a, auto&) {
         // A second renderer on the same object draws under the same name, hence a twice. The word
         // template is needed because the type of a is only deduced in this lambda.
         a.Object()->template AddComponent<engine::MeshRenderer>()->mesh = Square(0, 0, 5, {});
       },
       {"a", "a", "b"}},
      {"an object added",
       [](auto& root, auto&, auto&) { Add(&root, "c", Square(0, 0, 5, {}), "Map", 0); },
       {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    auto root = engine::SceneObject::Create("Map");
    auto* a = Add(root.get(), "a", Square(0, 0, 5, {}), "Map", 0);
    auto* b = Add(root.get(), "b", Square(0, 0, 5, {}), "Map", 0);
    auto names = [] {
      std::vector<std::string> drawn;
      for (const DrawItem& item : engine::CollectFrame(engine::MainCamera())) drawn.push_back(item.objectName);
      return drawn;
    };
    // Besides checking the start, this collects the frame whose renderers are kept, so the change
    // below meets a filled list.
    ASSERT_EQ(names(), (std::vector<std::string>{"a", "b"})) << c.change;
    c.apply(*root, *a, *b);
    EXPECT_EQ(names(), c.drawn) << c.change;
    // The engine would go on drawing a root left standing, and its names would show up in the next
    // case.
    root->Destroy();
  }
}

// Renderers under several roots come in the roots' order: a change under one root shows in the
// next frame, in the place of that root's renderers among the others'.
TEST_F(DrawingTest, AChangeUnderOneRootShowsAmongTheRenderersKeptForTheOthers) {
  struct Case {
    const char* change;
    std::function<void(engine::SceneObject& map, engine::SceneObject& hud, engine::MeshRenderer& a,
                       engine::MeshRenderer& u)>
        apply;
    std::vector<std::string> drawn;
  };
  // The place of a name shows which root it belongs to: c, made last but under the first root,
  // comes before u, while a moved to the other root comes after u. A new root goes behind both.
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&, auto&, auto&) {}, {"a", "b", "u"}},
      {"the last root's renderer hidden",
       [](auto&, auto&, auto&, auto& u) { u.Object()->SetActive(false); },
       {"a", "b"}},
      {"the first root's renderer disabled", [](auto&, auto&, auto& a, auto&) { a.SetEnabled(false); }, {"b", "u"}},
      {"a renderer moved to the other root",
       [](auto&, auto& hud, auto& a, auto&) { a.Object()->SetParent(&hud); },
       {"b", "u", "a"}},
      {"a renderer added under the first root",
       [](auto& map, auto&, auto&, auto&) { Add(&map, "c", Square(0, 0, 5, {}), "Map", 0); },
       {"a", "b", "c", "u"}},
      {"a root made",
       [](auto&, auto&, auto&, auto&) { Add(nullptr, "r", Square(0, 0, 5, {}), "Map", 0); },
       {"a", "b", "u", "r"}},
      {"the first root destroyed", [](auto& map, auto&, auto&, auto&) { map.Destroy(); }, {"u"}},
      {"the last root hidden", [](auto&, auto& hud, auto&, auto&) { hud.SetActive(false); }, {"a", "b"}},
  };
  auto names = [] {
    std::vector<std::string> drawn;
    for (const DrawItem& item : engine::CollectFrame(engine::MainCamera())) drawn.push_back(item.objectName);
    return drawn;
  };
  for (const Case& c : cases) {
    auto map = engine::SceneObject::Create("Map");
    auto* a = Add(map.get(), "a", Square(0, 0, 5, {}), "Map", 0);
    Add(map.get(), "b", Square(0, 0, 5, {}), "Map", 0);
    auto hud = engine::SceneObject::Create("Hud");
    auto* u = Add(hud.get(), "u", Square(0, 0, 5, {}), "Map", 0);
    ASSERT_EQ(names(), (std::vector<std::string>{"a", "b", "u"})) << c.change;
    c.apply(*map, *hud, *a, *u);
    EXPECT_EQ(names(), c.drawn) << c.change;
    // Whatever the change left, the roots go and so do their renderers.
    std::vector<engine::SceneObject*> made;
    // The root made by a case is known only by its name. The matches are gathered first and
    // destroyed after the loop, so the list of roots does not change while it is being walked.
    for (const auto& root : engine::Engine::Instance().Roots())
      if (root->Name() == "r") made.push_back(root.get());
    for (engine::SceneObject* root : made) root->Destroy();
    // In one case this root is already destroyed. The shared pointer keeps the object itself
    // alive, and destroying it again must change nothing.
    map->Destroy();
    hud->Destroy();
    EXPECT_TRUE(names().empty()) << c.change;
  }
}

// A mesh renderer keeps its projection between frames: after any change the frame shows what a projection
// made anew shows, and only a frame in which nothing it was made from changed takes the kept points.
TEST_F(DrawingTest, AKeptProjectionShowsEachChangeOfTheMeshTheRendererOrTheCamera) {
  // The flag says whether the second frame may take the kept points. It is false for each change
  // that can move a point or alter the choice of triangles.
  struct Case {
    const char* change;
    std::function<void(engine::MeshRenderer& renderer, Mesh& mesh, Camera& camera)> apply;
    bool reused;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&, auto&) {}, true},
      {"a colour changed in place",
       [](auto&, Mesh& mesh, auto&) {
         // Colours are no part of the projection, so the points are reused and the new colour must
         // show all the same. The item's id does change.
         mesh.colors[1] = {1, 2, 3, 255};
       },
       true},
      {"a vertex moved in place", [](auto&, Mesh& mesh, auto&) { mesh.vertices[2].x += 3; }, false},
      {"a triangle turned in place", [](auto&, Mesh& mesh, auto&) { std::swap(mesh.indices[4], mesh.indices[5]); },
       false},
      {"a triangle added in place", [](auto&, Mesh& mesh, auto&) { mesh.AddTriangle(1, 2, 3); }, false},
      {"a mesh put in its place", [](engine::MeshRenderer& r, auto&, auto&) { r.mesh = Square(20, 5, 8, {}); }, false},
      {"the renderer moved", [](engine::MeshRenderer& r, auto&, auto&) { r.position.z += 1; }, false},
      {"the camera panned", [](auto&, auto&, Camera& camera) { camera.position.x += 0.5f; }, false},
      {"the camera tilted", [](auto&, auto&, Camera& camera) { camera.pitch = 70; }, false},
      {"the viewport grew", [](auto&, auto&, Camera& camera) { camera.width = 1600; }, false},
      {"the camera turned away", [](auto&, auto&, Camera& camera) { camera.position.x = 4000; }, false},
  };
  for (const Case& c : cases) {
    engine::MainCamera() = At({0, 100, 0}, 90);
    auto root = engine::SceneObject::Create("Map");
    auto mesh = Square(0, 0, 5, {10, 20, 30, 255});
    // Half of it reaches off the screen's left edge, so that the kept triangles are a choice.
    const auto offScreen = Square(-80, 0, 6, {});
    for (const auto& v : offScreen->vertices) mesh->AddVertex(v, {40, 50, 60, 255});
    // The second square's corners follow the first one's four, so its triangles use indices 4 to
    // 7.
    mesh->AddTriangle(4, 5, 6);
    mesh->AddTriangle(4, 6, 7);
    auto* renderer = Add(root.get(), "kept", mesh, "Map", 0);
    const std::vector<DrawItem> first = engine::CollectFrame(engine::MainCamera());
    ASSERT_EQ(first.size(), 1u) << c.change;
    ASSERT_EQ(renderer->keptProjection().projected(), 1u);
    // The main camera is passed by reference, so a case moves the very camera that the next frame
    // is collected with.
    c.apply(*renderer, *mesh, engine::MainCamera());
    const std::vector<DrawItem> items = engine::CollectFrame(engine::MainCamera());
    // Projects the mesh directly into a separate builder for comparison. This must leave the
    // renderer's own counts alone, since they are checked below and allow for the two collected
    // frames only.
    engine::FrameBuilder fresh(engine::MainCamera());
    fresh.AddMesh(*renderer, renderer->mesh, renderer->position);
    const std::vector<DrawItem> expected = fresh.Finish();
    // With the camera turned away both lists are empty, so the loop does nothing and the id check
    // is skipped.
    ASSERT_EQ(items.size(), expected.size()) << c.change;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].points, expected[i].points) << c.change;
      EXPECT_EQ(items[i].indices, expected[i].indices) << c.change;
      EXPECT_EQ(items[i].colors, expected[i].colors) << c.change;
    }
    // The id of what the frame holds stays only while all of it stays.
    if (!items.empty()) {
      // Wrapping one side in a string compares the text; two plain character pointers would
      // compare addresses.
      EXPECT_EQ(items[0].keptId == first[0].keptId, c.change == std::string("nothing")) << c.change;
    }
    // The first frame always projects once. The second adds one either to reused or to projected,
    // so the pair is 1 and 1, or 0 and 2.
    EXPECT_EQ(renderer->keptProjection().reused(), c.reused ? 1u : 0u) << c.change;
    EXPECT_EQ(renderer->keptProjection().projected(), c.reused ? 1u : 2u) << c.change;
    root->Destroy();
  }
  // The last case leaves the camera at x 4000, and TearDown does not restore it.
  engine::MainCamera() = At({0, 100, 0}, 90);
}

// A frame collected into the items of an earlier one is the frame collected anew, whatever the earlier
// one held: nothing of an item whose room is taken again is left over.
bool SameItem(const DrawItem& a, const DrawItem& b) {
  // Compares field by field and exactly, the kept id included. A field added to DrawItem has to be
  // added here too, or something left over in it would go unnoticed.
  return a.kind == b.kind && a.layer == b.layer && a.order == b.order && a.objectName == b.objectName &&
         a.points == b.points && a.colors == b.colors && a.uvs == b.uvs && a.indices == b.indices &&
         a.texture == b.texture && a.mesh == b.mesh && a.keptId == b.keptId && a.text == b.text && a.at == b.at &&
         a.pixelSize == b.pixelSize && a.color == b.color && a.halo == b.halo && a.bold == b.bold &&
         a.italic == b.italic && a.anchor == b.anchor;
}

TEST_F(DrawingTest, AFrameMadeInTheRoomOfAnEarlierOneIsTheFrameMadeAnew) {
  auto same = SameItem;
  // No expected names here: whatever the change does, the result is measured against a frame
  // collected into a new list.
  struct Case {
    const char* change;
    std::function<void(engine::SceneObject& root, engine::MeshRenderer& big, engine::TextRenderer& text)> apply;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&, auto&) {}},
      {"a mesh gone", [](auto&, auto& big, auto&) { big.Object()->Destroy(); }},
      {"a mesh added",
       [](auto& root, auto&, auto&) {
         Add(&root, "added", Square(-20, 10, 3, {9, 9, 9, 255}), "Map", 2);
       }},
      {"a text gone", [](auto&, auto&, auto& text) { text.SetEnabled(false); }},
      {"a text changed",
       [](auto&, auto&, auto& text) {
         // Longer than the first text, so the room taken again has to grow, and bold must not stay
         // as it was.
         text.text = "Another and much longer line";
         text.bold = true;
       }},
      {"the layers turned", [](auto&, auto& big, auto&) { big.sortingLayerName = "Foreground"; }},
      {"the camera panned", [](auto&, auto&, auto&) { engine::MainCamera().position.x += 7; }},
  };
  for (const Case& c : cases) {
    engine::MainCamera() = At({0, 100, 0}, 90);
    auto root = engine::SceneObject::Create("Map");
    // A name this long needs heap storage in a string, so a shorter one written over it shows
    // whether the end of the old name is left behind.
    auto* big = Add(root.get(), "a long name for the big square, beyond any short string",
                    Square(0, 0, 30, {1, 2, 3, 255}), "Map", 0);
    Add(root.get(), "small", Square(10, 10, 2, {4, 5, 6, 128}), "Counters", 1);
    auto* text = engine::SceneObject::Create("label", root.get())->AddComponent<engine::TextRenderer>();
    text->text = "Paris";
    text->sortingLayerName = "Counters";
    std::vector<DrawItem> items;
    engine::CollectFrame(engine::MainCamera(), items);
    ASSERT_EQ(items.size(), 3u) << c.change;
    c.apply(*root, *big, *text);
    // The same vector goes in still holding the first frame. Without the big mesh, for example,
    // three items become two and the first slot, which held that mesh, takes a different item.
    engine::CollectFrame(engine::MainCamera(), items);
    // Nothing changes between these two calls, so any difference comes from what the reused list
    // held before.
    const std::vector<DrawItem> fresh = engine::CollectFrame(engine::MainCamera());
    ASSERT_EQ(items.size(), fresh.size()) << c.change;
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(same(items[i], fresh[i])) << c.change << " item " << i;
    root->Destroy();
  }
  engine::MainCamera() = At({0, 100, 0}, 90);
}

// Hands out items it keeps, as a counter hands out the items of its face.
class KeptItems : public engine::Renderer {
 public:
  // Open to the test, so that a case can replace, repeat or drop items between frames.
  std::vector<DrawItem> items;
  // Hands out copies and leaves its own list untouched, so the same ids come again in the next
  // frame unless a case changes them.
  void Emit(const Camera&, engine::FrameBuilder& frame) const override {
    for (const DrawItem& item : items) frame.AddCopy(*this, item);
  }
};

// Points are given on the screen, not on the ground, so moving the camera leaves them alone. Each
// call takes a new id, so two triangles with equal contents still count as different items.
DrawItem KeptTriangle(float x, engine::Rgba color) {
  DrawItem item;
  item.points = {{x, 10}, {x + 30, 10}, {x, 40}};
  item.colors = {color, color, color};
  item.indices = {0, 1, 2};
  item.keptId = engine::NewKeptId();
  return item;
}

// A frame made in the room of the last takes back the items of the ids it hands out again without
// copying their lists: whatever changed in between, it is the frame made anew.
TEST_F(DrawingTest, ItemsTakenBackByTheirKeptIdsMakeTheFrameMadeAnew) {
  struct Case {
    const char* change;
    std::function<void(engine::MeshRenderer& mesh, KeptItems& kept)> apply;
    // Whether the last frame adds to the mesh's reused count. It is false for a new projection and
    // also for a hidden mesh, which asks for none.
    bool projectionKept;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&) {}, true},
      {"a colour of the mesh changed in place",
       [](engine::MeshRenderer& r, auto&) {
         // The renderer holds its mesh as const. The cast edits that same mesh in place, since a
         // new mesh would be a different change. The object was made non-const, so writing to it
         // is allowed.
         std::const_pointer_cast<Mesh>(r.mesh)->colors[0] = {200, 0, 0, 255};
       },
       true},
      {"a colour of the mesh cut off",
       [](engine::MeshRenderer& r, auto&) { std::const_pointer_cast<Mesh>(r.mesh)->colors.pop_back(); }, true},
      {"a vertex of the mesh moved in place",
       [](engine::MeshRenderer& r, auto&) { std::const_pointer_cast<Mesh>(r.mesh)->vertices[1].x += 2; }, false},
      {"the camera panned", [](auto&, auto&) { engine::MainCamera().position.x += 3; }, false},
      {"a kept item made anew",
       [](auto&, KeptItems& k) {
         // Same slot but a new id, so the earlier item in that place must not be taken back for
         // it.
         k.items[1] = KeptTriangle(300, {0, 0, 250, 255});
       },
       true},
      {"a kept item's text changed with its id kept",
       [](auto&, KeptItems& k) {
         // The id stays, so the lists may be taken back, but text and position still have to come
         // from the item handed out now.
         k.items[0].text = "Kept";
         k.items[0].at = {5, 6};
       },
       true},
      {"a kept item handed out twice", [](auto&, KeptItems& k) { k.items.push_back(k.items[0]); }, true},
      {"a kept item gone", [](auto&, KeptItems& k) { k.items.erase(k.items.begin()); }, true},
      {"the kept items moved to another layer", [](auto&, KeptItems& k) { k.sortingLayerName = "Arrows"; }, true},
      {"the mesh hidden", [](engine::MeshRenderer& r, auto&) { r.Object()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    engine::MainCamera() = At({0, 100, 0}, 90);
    auto root = engine::SceneObject::Create("Map");
    auto* mesh = Add(root.get(), "kept mesh", Square(0, 0, 5, {10, 20, 30, 255}), "Map", 0);
    auto* kept = engine::SceneObject::Create("kept items", root.get())->AddComponent<KeptItems>();
    kept->sortingLayerName = "Counters";
    kept->items = {KeptTriangle(100, {1, 2, 3, 255}), KeptTriangle(200, {4, 5, 6, 128})};
    std::vector<DrawItem> items;
    engine::CollectFrame(engine::MainCamera(), items);
    ASSERT_EQ(items.size(), 3u) << c.change;
    // Collected a second time into the same list, so items have already been taken back once
    // before the change. The projection is reused here for the first time, which gives the count
    // of 1.
    engine::CollectFrame(engine::MainCamera(), items);
    const std::size_t reusedBefore = mesh->keptProjection().reused();
    EXPECT_EQ(reusedBefore, 1u) << c.change;
    c.apply(*mesh, *kept);
    engine::CollectFrame(engine::MainCamera(), items);
    // Taken back or copied from what it kept, the projection counts as kept.
    EXPECT_EQ(mesh->keptProjection().reused(), reusedBefore + (c.projectionKept ? 1u : 0u)) << c.change;
    // Collected only after the count was checked, because this frame can raise the reused count as
    // well.
    const std::vector<DrawItem> fresh = engine::CollectFrame(engine::MainCamera());
    ASSERT_EQ(items.size(), fresh.size()) << c.change;
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_TRUE(SameItem(items[i], fresh[i])) << c.change << " item " << i;
    root->Destroy();
  }
  engine::MainCamera() = At({0, 100, 0}, 90);
}

TEST_F(DrawingTest, TheHeadlessBackEndRecordsEachFrameWithTheScreenSizedCamera) {
  auto root = engine::SceneObject::Create("Map");
  Add(root.get(), "terrain", Square(0, 0, 5, {10, 20, 30, 255}), "Map", 0);
  auto* label = root->AddComponent<engine::TextRenderer>();
  label->text = "Königsberg";
  // Six units south of the centre. Draw items count y downwards, so the text must come out below
  // the middle, at more than 400.
  label->position = {0, 0, -6};
  label->italic = true;
  engine::Headless::Step();
  const auto& frame = engine::Headless::LastFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(engine::MainCamera().width, 1280);
  EXPECT_EQ(engine::MainCamera().height, 800);
  // Both on "Default" and "Map"; the text object is the root, drawn on "Default" below the mesh.
  EXPECT_EQ(frame[0].kind, DrawItemKind::Text);
  EXPECT_EQ(frame[0].text, "Königsberg");
  EXPECT_TRUE(frame[0].italic);
  EXPECT_NEAR(frame[0].at.x, 640, 1e-3f);
  EXPECT_GT(frame[0].at.y, 400);
  EXPECT_EQ(frame[1].kind, DrawItemKind::Mesh);
  EXPECT_EQ(frame[1].colors[0], (engine::Rgba{10, 20, 30, 255}));
  // The item refers to its mesh, so the parts recorded while building it can be read from the
  // frame: one part, begun with a count of 1.
  ASSERT_EQ(frame[1].mesh->parts.size(), 1u);
  EXPECT_EQ(frame[1].mesh->PartCount("square"), 1);

  root->Destroy();
  engine::Headless::Step();
  // Asked for again after the second step, which must record an empty frame and not keep showing
  // the last one that had items.
  EXPECT_TRUE(engine::Headless::LastFrame().empty());
}

TEST(Utf8, LatinLettersDecodeAndBrokenBytesBecomeReplacementCharacters) {
  EXPECT_EQ(engine::DecodeUtf8("Kö"), (std::vector<char32_t>{U'K', U'ö'}));
  // 0xC3 opens a two-byte sequence, but the text ends there. The cut sequence gives one
  // replacement character and nothing is read past the end.
  EXPECT_EQ(engine::DecodeUtf8("a\xC3"), (std::vector<char32_t>{U'a', 0xFFFD}));
  // 0xFF occurs nowhere in UTF-8, so it is replaced alone and decoding goes on with the b. The
  // literal is split because the b would otherwise be read as another hex digit.
  EXPECT_EQ(engine::DecodeUtf8("\xFF"
                               "b"),
            (std::vector<char32_t>{0xFFFD, U'b'}));
  // The three bytes carry 2, 2 and 0x2C, and 0x2000 + 0x80 + 0x2C is 0x20AC.
  EXPECT_EQ(engine::DecodeUtf8("\xE2\x82\xAC"), (std::vector<char32_t>{0x20AC}));
}

TEST(Colours, FloatChannelsRoundAndClamp) {
  // 0.2 * 255 is 51, while -1 and 2 are held to 0 and 255.
  EXPECT_EQ(engine::Rgba::FromFloats(1, 0.2f, -1, 2), (engine::Rgba{255, 51, 0, 255}));
  // 0.5 * 255 is 127.5 and rounds up to 128. Converting NaN to an integer is undefined in C++, so
  // it has to be turned into 0 beforehand.
  EXPECT_EQ(engine::Rgba::FromFloats(NAN, 0.5f, 0.5f, 0), (engine::Rgba{0, 128, 128, 0}));
}

}  // namespace
