// Where each hex is drawn, the directions toward an angle, and the shared hex meshes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "infra/Constants.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "view/HexMesh.h"
#include "view/HexMetrics.h"

namespace {

using D = HexDirection;

// Cell (x, z) of the Europe array bears hex number (53 - z) * 100 + 57 - x.
TEST(HexGeometry, ViewPositionsOfTheEuropeMapMatchTheWorkedExamples) {
  struct Case {
    int hex;
    float x, z;
  };
  // Hex 5357 is cell (0, 0), the origin. A step in x moves 17.320507 to the left and a step in z
  // 15 down, with odd rows shifted right by half a width. Hex 201 is cell (56, 51): -56 *
  // 17.320507 + 8.660254 gives -961.288, and 51 * -15 gives -765.
  const Case cases[] = {{5357, 0, 0},
                        {5356, -17.320507f, 0},
                        {5257, 8.660254f, -15},
                        {101, -969.94836f, -780},
                        {201, -961.28815f, -765},
                        {1009, -822.72406f, -645},
                        {2516, -710.1408f, -420}};
  for (const Case& c : cases) {
    int x = 57 - HexGrid::ColumnFromHex(c.hex);
    int z = 53 - HexGrid::RowFromHex(c.hex);
    Vector3 p = HexCoordinates::FromOffsetCoordinates(x, z).ToViewPos(HexOffsetType::BottomLeft,
                                                                      HexGridTopology::PeakNS_OddRowToTheLeft);
    // The tolerance for x is wider than for z because x is built from multiples of a rounded
    // irrational width, while z is a multiple of 15.
    EXPECT_NEAR(p.x, c.x, 2e-3f) << c.hex;
    EXPECT_EQ(p.y, 0.0f) << c.hex;
    EXPECT_NEAR(p.z, c.z, 1e-3f) << c.hex;
  }
}

TEST(HexGeometry, TheTopRightLayoutMirrorsTheGridThroughTheOrigin) {
  // Four rows and columns cover both even and odd rows, so the mirroring is checked with and
  // without the half-hex shift, for either way the odd rows lean.
  for (auto topology : {HexGridTopology::PeakNS_OddRowToTheLeft, HexGridTopology::PeakNS_OddRowToTheRight}) {
    for (int z = 0; z < 4; ++z)
      for (int x = 0; x < 4; ++x) {
        auto coordinates = HexCoordinates::FromOffsetCoordinates(x, z);
        Vector3 bottomLeft = coordinates.ToViewPos(HexOffsetType::BottomLeft, topology);
        Vector3 topRight = coordinates.ToViewPos(HexOffsetType::TopRight, topology);
        EXPECT_FLOAT_EQ(topRight.x, -bottomLeft.x);
        EXPECT_FLOAT_EQ(topRight.z, -bottomLeft.z);
      }
  }
  Vector3 origin = HexCoordinates::FromOffsetCoordinates(0, 0).ToViewPos(HexOffsetType::TopRight,
                                                                         HexGridTopology::PeakNS_OddRowToTheLeft);
  EXPECT_EQ(origin, Vector3(0, 0, 0));
  // Cell (0, 1) lies at (8.660254, -15) in the bottom-left layout, as hex 5257 shows above; both
  // signs turn here.
  Vector3 nextRow = HexCoordinates::FromOffsetCoordinates(0, 1).ToViewPos(HexOffsetType::TopRight,
                                                                          HexGridTopology::PeakNS_OddRowToTheLeft);
  EXPECT_NEAR(nextRow.x, -8.660254f, 1e-4f);
  EXPECT_NEAR(nextRow.z, 15.0f, 1e-4f);
}

TEST(HexGeometry, CornersRunClockwiseFromTheTopAndTheSeventhRepeatsTheFirst) {
  // The corners lie 10 from the centre: the top one at z = 10, the next at x = 10 * 0.8660254 and
  // z = 5. The repeated seventh lets side d read corners d and d + 1 without wrapping, even for
  // the last side, NW.
  const auto& corners = HexMetrics::corners();
  EXPECT_EQ(corners[0], Vector3(0, 0, 10));
  EXPECT_NEAR(corners[1].x, 8.660254f, 1e-5f);
  EXPECT_EQ(corners[1].z, 5.0f);
  EXPECT_NEAR(corners[4].x, -8.660254f, 1e-5f);
  EXPECT_EQ(corners[4].z, -5.0f);
  EXPECT_EQ(corners[6], corners[0]);
  // The side of a direction runs from its corner to the next; the solid corners are scaled.
  EXPECT_EQ(HexMetrics::GetSecondCorner(D::NW), corners[0]);
  EXPECT_EQ(HexMetrics::GetFirstCorner(D::SE), corners[2]);
  // With no factor given, the solid corner lies at 98% of the radius: 10 * 0.98 = 9.8. The next
  // line passes 0.9, so corner 4 gives -8.660254 * 0.9 = -7.794229.
  EXPECT_NEAR(HexMetrics::GetFirstSolidCorner(D::NE).z, 9.8f, 1e-5f);
  EXPECT_NEAR(HexMetrics::GetSecondSolidCorner(D::SW, 0.9f).x, -7.794229f, 1e-5f);
}

TEST(HexGeometry, AnglesTurnIntoOneDirectionOrTwoOnABandEdge) {
  struct Case {
    float angle;
    std::vector<D> expected;
  };
  // Each direction owns 60 degrees clockwise from north, and an angle on or very near a shared
  // edge yields both neighbours, the anticlockwise one first. Angles outside one turn are brought
  // back: -420 + 720 = 300 gives W and NW. Near north the band is one-sided: 0.4 gives two
  // directions, 359.6 only NW.
  const Case cases[] = {{-30, {D::NW}},        {359.6f, {D::NW}},      {0.4f, {D::NW, D::NE}}, {30.5f, {D::NE}},
                        {31.5f, {D::NE}},      {60, {D::NE, D::E}},    {0, {D::NW, D::NE}},    {1, {D::NE}},
                        {59, {D::NE}},         {61, {D::E}},           {119, {D::E}},          {120, {D::E, D::SE}},
                        {121, {D::SE}},        {179, {D::SE}},         {180, {D::SE, D::SW}},  {-180, {D::SE, D::SW}},
                        {181, {D::SW}},        {239, {D::SW}},         {240, {D::SW, D::W}},   {241, {D::W}},
                        {299, {D::W}},         {300, {D::W, D::NW}},   {301, {D::NW}},         {720, {D::NW, D::NE}},
                        {-420, {D::W, D::NW}}, {59.5f, {D::NE, D::E}}, {60.5f, {D::NE, D::E}}, {61.5f, {D::E}}};
  for (const Case& c : cases) EXPECT_EQ(HexMetrics::HexDirections4Angle(c.angle), c.expected) << c.angle;
}

TEST(HexGeometry, SignedAngleIsClockwiseFromNorthAndOppositeTurnsADirectionAround) {
  Vector3 centre(-710.1408f, 0, -420);
  EXPECT_NEAR(HexMetrics::SignedAngle(centre, centre + Vector3(0, 0, 15)), 0.0f, 1e-4f);
  EXPECT_NEAR(HexMetrics::SignedAngle(centre, centre + Vector3(17.320507f, 0, 0)), 90.0f, 1e-4f);
  // The offset points down and to the left, 30 degrees past south, so the signed result is -150
  // rather than 210.
  EXPECT_NEAR(HexMetrics::SignedAngle(centre, centre + Vector3(-8.660254f, 0, -15)), -150.0f, 1e-3f);
  EXPECT_NEAR(HexMetrics::SignedAngle(centre, centre + Vector3(-17.320507f, 0, 0)), -90.0f, 1e-4f);
  // A neighbour to the north-east of a hex lies in the NE band.
  EXPECT_EQ(HexMetrics::HexDirections4Angle(HexMetrics::SignedAngle(centre, centre + Vector3(8.660254f, 0, 15))),
            std::vector<D>{D::NE});
  const std::pair<D, D> pairs[] = {{D::NE, D::SW}, {D::E, D::W}, {D::SE, D::NW},
                                   {D::SW, D::NE}, {D::W, D::E}, {D::NW, D::SE}};
  // Going through all six directions also shows that taking the opposite twice leads back to the
  // start.
  for (auto [direction, opposite] : pairs) EXPECT_EQ(Opposite(direction), opposite);
}

class HexMeshTest : public ::testing::Test {
 protected:
  // The mesh cache is shared by all HexMesh objects, so it is emptied before each test and after
  // it; otherwise the count of cached meshes would depend on which tests ran earlier.
  void SetUp() override { HexMesh::ResetCacheForTests(); }
  void TearDown() override { HexMesh::ResetCacheForTests(); }

  // The sides must be set before Initialize, so that the widths and colours prepared for
  // triangulating match them.
  static HexMesh Built(HexDirectionGroup directions) {
    HexMesh mesh;
    mesh._HexDirections = std::move(directions);
    mesh.Initialize();
    mesh.Triangulate();
    return mesh;
  }
};

TEST_F(HexMeshTest, TheNoneMeshHasFortyTwoVerticesFiftyFourIndicesAndFaintBordersAllRound) {
  HexMesh hex = Built({D::None});
  // Each of the six sides has 7 vertices, 3 for the inner triangle and 4 for the border quad, and
  // 9 indices for 3 triangles: 6 * 7 = 42 and 6 * 9 = 54.
  ASSERT_EQ(hex._Vertices.size(), 42u);
  ASSERT_EQ(hex._Colors.size(), 42u);
  ASSERT_EQ(hex._Triangles.size(), 54u);
  for (int d = 0; d < 6; ++d) {
    const std::size_t n = std::size_t(7 * d);
    EXPECT_EQ(hex._SolidFactor[std::size_t(d)], 0.98f);
    EXPECT_EQ(hex._Vertices[n], Vector3(0, 0, 0));
    // The inner triangle, then the border quad from the solid edge to the hex's edge.
    EXPECT_NEAR(hex._Vertices[n + 1].z, HexMetrics::corners()[std::size_t(d)].z * 0.98f, 1e-5f);
    EXPECT_EQ(hex._Vertices[n + 5], HexMetrics::corners()[std::size_t(d)]);
    EXPECT_EQ(hex._Vertices[n + 6], HexMetrics::corners()[std::size_t(d) + 1]);
    EXPECT_EQ(hex._Colors[n], Constants::hexMainColor);
    EXPECT_EQ(hex._Colors[n + 5], Constants::hexBorderColor);
    // The quad is split into two triangles that share the edge from n + 4 to n + 5. For side 1, n
    // is 7 and the indices are 7, 8, 9, 10, 12, 11, 11, 12, 13.
    std::vector<int> expected = {int(n),     int(n) + 1, int(n) + 2, int(n) + 3, int(n) + 5,
                                 int(n) + 4, int(n) + 4, int(n) + 5, int(n) + 6};
    EXPECT_EQ(std::vector<int>(hex._Triangles.begin() + 9 * d, hex._Triangles.begin() + 9 * d + 9), expected);
  }
  // The shared mesh holds the same triangles, the faint border white at a fifth of full opacity.
  auto shared = hex.mesh();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->name, "Hex Mesh");
  EXPECT_EQ(shared->vertices.size(), 42u);
  EXPECT_EQ(shared->indices, hex._Triangles);
  // A fifth of 255 is 51. The inner colour has no opacity at all, so only the borders show.
  EXPECT_EQ(shared->colors[5], (engine::Rgba{255, 255, 255, 51}));
  EXPECT_EQ(shared->colors[0].a, 0);
}

TEST_F(HexMeshTest, AFeaturedSouthEastSideHasAWideRedBorderOnThatSideOnly) {
  HexMesh hex = Built({D::SE});
  for (int d = 0; d < 6; ++d) {
    // The direction's value is the index of its side; SE is 2, so its vertices run from 14 to 20.
    bool featured = d == int(D::SE);
    EXPECT_EQ(hex._SolidFactor[std::size_t(d)], featured ? 0.9f : 0.98f) << d;
    EXPECT_EQ(hex._OuterColor[std::size_t(d)], featured ? Constants::hexProhibitedColor : Constants::hexBorderColor)
        << d;
    // Vertex 6 of a side is an outer corner of the quad and takes the border colour, while vertex
    // 3 lies on the solid edge and keeps the main colour, so the border fades inwards.
    EXPECT_EQ(hex._Colors[std::size_t(7 * d + 6)], hex._OuterColor[std::size_t(d)]) << d;
    EXPECT_EQ(hex._Colors[std::size_t(7 * d + 3)], Constants::hexMainColor) << d;
  }
  // The ring on SE starts at 90% of the radius.
  EXPECT_NEAR(hex._Vertices[7 * 2 + 1].x, 8.660254f * 0.9f, 1e-5f);
  EXPECT_EQ(hex.mesh()->colors[7 * 2 + 6], (engine::Rgba{255, 0, 0, 255}));
}

TEST_F(HexMeshTest, GroupsWithTheSameSidesShareOneMeshAndTheCacheHoldsAtMostEight) {
  // The same two sides in a different order must lead to one shared mesh.
  HexMesh first = Built({D::E, D::NE});
  HexMesh second = Built({D::NE, D::E});
  EXPECT_EQ(first.mesh(), second.mesh());
  EXPECT_NE(first.mesh(), Built({D::NE}).mesh());
  // Every cell's key: {None} and the seven non-empty subsets of NE, E and SE, in both orders.
  const std::vector<HexDirectionGroup> keys = {
      {D::None},           {D::NE},        {D::E},        {D::SE},       {D::NE, D::E},        {D::E, D::NE},
      {D::NE, D::SE},      {D::SE, D::NE}, {D::E, D::SE}, {D::SE, D::E}, {D::NE, D::E, D::SE}, {D::SE, D::E, D::NE},
      {D::E, D::SE, D::NE}};
  // Thirteen keys stand for eight sets of sides. The plain pointers are enough to count meshes
  // because the cache keeps them alive after each temporary HexMesh is gone; a freed mesh's
  // address could be used again. The second and third rounds must find everything already cached.
  std::set<engine::Mesh*> distinct;
  for (int round = 0; round < 3; ++round)
    for (const auto& key : keys) distinct.insert(Built(key).mesh().get());
  EXPECT_EQ(distinct.size(), 8u);
  EXPECT_EQ(HexMesh::CachedMeshCount(), 8u);
}

TEST_F(HexMeshTest, TriangulatingBeforeInitialisingInitialisesAndCentresOnTheObject) {
  HexMesh hex;
  hex._HexDirections = {D::W};
  hex.localPosition = Vector3(5, 0, -3);
  // Initialize is left out on purpose: the vertices and the border colour checked below need it to
  // have run from within this call.
  hex.Triangulate();
  ASSERT_EQ(hex._Vertices.size(), 42u);
  EXPECT_EQ(hex._Vertices[0], Vector3(5, 0, -3));
  // Side W is 4, so index 33 is its first outer corner: (5, 0, -3) plus (-8.660254, 0, -5) gives
  // (-3.660254, 0, -8).
  EXPECT_EQ(hex._Vertices[7 * 4 + 5], Vector3(5, 0, -3) + HexMetrics::corners()[4]);
  EXPECT_EQ(hex._OuterColor[4], Constants::hexProhibitedColor);
  // Triangulating again rebuilds the same content rather than adding to it.
  hex.Triangulate();
  // Appending instead of rebuilding would give 84.
  EXPECT_EQ(hex._Vertices.size(), 42u);
  EXPECT_EQ(hex.mesh()->vertices.size(), 42u);
}

}  // namespace
