// The movement arrows: the ribbon's samples, width and texture coordinates along straight and bent
// paths, the refused shapes, and the arrow of a path of hexes on the map of Europe.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "infra/LogUtil.h"
#include "view/Arrow.h"
#include "view/ArrowPath.h"
#include "view/HexGridViewFixture.h"

namespace view_test {
namespace {

constexpr float kHexStep = 17.320507f;

std::shared_ptr<ArrowModel> FlatModel() {
  auto model = std::make_shared<ArrowModel>();
  model->intersectionVector = {0, 1, 0};
  return model;
}

class ArrowTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Engine::ResetForTests(); }
  Arrow* Build(const std::vector<Vector3>& points, std::shared_ptr<ArrowModel> model) {
    object = engine::SceneObject::Create("Arrow");
    return ArrowBuilder::Create(object.get(), points, model);
  }
  // The vertices in map coordinates.
  static std::vector<engine::Vec3> World(const Arrow& arrow) {
    std::vector<engine::Vec3> points;
    for (const auto& v : arrow.mesh()->vertices) points.push_back(v + arrow.pMeshRenderer->position);
    return points;
  }
  std::shared_ptr<engine::SceneObject> object;
};

TEST_F(ArrowTest, AStraightTwoHexArrowIsARibbonOfConstantHalfWidthWithItsHeadAtTheSecondHex) {
  Arrow* arrow = Build({{0, 0, 0}, {kHexStep, 0, 0}}, FlatModel());
  ASSERT_NE(arrow->mesh(), nullptr);
  const auto& mesh = *arrow->mesh();
  EXPECT_EQ(mesh.name, "ArrowMesh");
  ASSERT_EQ(mesh.vertices.size(), 2u * 174u);
  EXPECT_EQ(mesh.indices.size(), (174u - 1) * 6);
  EXPECT_EQ(arrow->pMeshRenderer->position, (engine::Vec3{kHexStep, 0, 0}));
  auto world = World(*arrow);
  for (std::size_t k = 0; k + 1 < world.size(); k += 2) {
    const engine::Vec3 left = world[k], right = world[k + 1];
    EXPECT_NEAR(std::hypot(left.x - right.x, left.z - right.z), 10.0f, 1e-3f);
    EXPECT_NEAR(left.x, right.x, 1e-3f);
    EXPECT_NEAR(left.y, 0, 1e-6f);
  }
  // From the head at the second hex back to the first.
  EXPECT_NEAR(world[0].x, kHexStep, 1e-4f);
  EXPECT_LT(world.back().x, 0.5f);
  // v: 1 at the tip, 0.5 at head_size (the 101st sample, 10 units on), then the shaft part.
  EXPECT_FLOAT_EQ(mesh.uvs[0].y, 1.0f);
  EXPECT_FLOAT_EQ(mesh.uvs[0].x, 0.0f);
  EXPECT_FLOAT_EQ(mesh.uvs[1].x, 1.0f);
  EXPECT_FLOAT_EQ(mesh.uvs[2 * 100].y, 0.5f);
  EXPECT_GE(mesh.uvs[2 * 101].y, 0.1f);
  EXPECT_LT(mesh.uvs[2 * 101].y, 0.5f);
  EXPECT_LT(mesh.uvs.back().y, 0.5f);
  // The triangles join each pair to the next.
  EXPECT_EQ(std::vector<int>(mesh.indices.begin(), mesh.indices.begin() + 6), (std::vector<int>{2, 0, 1, 2, 1, 3}));
  EXPECT_TRUE(arrow->pMeshModel->array_vertices.empty());
}

TEST_F(ArrowTest, AtABendTheRibbonKeepsTheOldSideDirectionAndTurnsOverTheTransition) {
  const Vector3 a{0, 0, 0}, b{kHexStep, 0, 0}, c{kHexStep + kHexStep / 2, 0, 15};
  Arrow* arrow = Build({a, b, c}, FlatModel());
  auto world = World(*arrow);
  // Head first: the first segment runs from c back to b, the second from b to a. The second's
  // first pair stands at the bend, offset along the first segment's side direction.
  const float first = std::hypot(c.x - b.x, c.z - b.z);
  const int firstPairs = int(std::ceil(first / 0.1f));
  const engine::Vec3 atBend = world[std::size_t(2 * firstPairs)];
  // The side of the segment from c to b: its direction crossed with the vertical, times 5.
  const float ux = (b.x - c.x) / first, uz = (b.z - c.z) / first;
  const engine::Vec3 oldSide{-uz * 5, 0, ux * 5};
  EXPECT_NEAR(atBend.x, b.x + oldSide.x, 1e-3f);
  EXPECT_NEAR(atBend.z, b.z + oldSide.z, 1e-3f);
  // Past the transition the side is the new segment's: straight across the line from b to a.
  const engine::Vec3 later = world[std::size_t(2 * firstPairs + 2 * 100)];
  const engine::Vec3 laterRight = world[std::size_t(2 * firstPairs + 2 * 100 + 1)];
  EXPECT_NEAR(later.x, laterRight.x, 1e-3f);
  EXPECT_NEAR(std::fabs(later.z - laterRight.z), 10.0f, 1e-3f);
}

TEST_F(ArrowTest, AShapeThatWouldNeverFinishSamplingIsRefusedWithALogLine) {
  for (float bad : {0.0f, -1.0f}) {
    auto model = FlatModel();
    model->precision = bad;
    Arrow* arrow = Build({{0, 0, 0}, {kHexStep, 0, 0}}, model);
    EXPECT_TRUE(arrow->mesh()->vertices.empty());
    model = FlatModel();
    model->head_size = bad;
    arrow = Build({{0, 0, 0}, {kHexStep, 0, 0}}, model);
    EXPECT_TRUE(arrow->mesh()->vertices.empty());
  }
  bool logged = false;
  for (const auto& entry : LogUtil::Entries())
    if (entry.condition.find("Arrow: model refused") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

TEST_F(ArrowTest, TheCatmullRomSegmentRunsFromItsSecondPointToItsThird) {
  const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 1}, p3{3, 0, 3};
  EXPECT_EQ(Arrow::ReturnCatmullRom(0, p0, p1, p2, p3), p1);
  Vector3 end = Arrow::ReturnCatmullRom(1, p0, p1, p2, p3);
  EXPECT_NEAR(end.x, p2.x, 1e-6f);
  EXPECT_NEAR(end.z, p2.z, 1e-6f);
}

class ArrowPathTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    UseEurope();
    path = engine::SceneObject::Create("ArrowPath")->AddComponent<ArrowPath>();
  }
  ArrowPath* path = nullptr;
};

TEST_F(ArrowPathTest, APathOfHexesIsDrawnThroughTheirCentresAndAnEmptyOneIsHidden) {
  int ulm = Hex("Ulm");
  path->Set({ulm, ulm + 1, ulm + 2}, FlatModel());
  ASSERT_NE(path->_Arrow, nullptr);
  EXPECT_TRUE(path->Object()->ActiveSelf());
  Vector3 head = Cell(ulm + 2)->position();
  EXPECT_EQ(path->_Arrow->pMeshRenderer->position, (engine::Vec3{head.x, head.y, head.z}));
  EXPECT_EQ(path->_Arrow->mesh()->vertices.size(), 2u * 2u * 174u);

  // One hex: shown at that hex with an empty ribbon.
  path->Set({ulm}, FlatModel());
  EXPECT_TRUE(path->Object()->ActiveSelf());
  EXPECT_TRUE(path->_Arrow->mesh()->vertices.empty());
  Vector3 at = Cell(ulm)->position();
  EXPECT_EQ(path->_Arrow->pMeshRenderer->position, (engine::Vec3{at.x, at.y, at.z}));

  // No hexes, or no model: hidden, the last mesh kept.
  path->Set({}, FlatModel());
  EXPECT_FALSE(path->Object()->ActiveSelf());
  path->Set({ulm, ulm + 1}, nullptr);
  EXPECT_FALSE(path->Object()->ActiveSelf());
}

TEST_F(ArrowPathTest, AHexOffTheMapEndsTheArrowBeforeIt) {
  int ulm = Hex("Ulm");
  path->Set({ulm, ulm + 1, 9999, ulm + 2}, FlatModel());
  auto points = path->Waypoints();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(path->_Arrow->mesh()->vertices.size(), 2u * 174u);
}

}  // namespace
}  // namespace view_test
