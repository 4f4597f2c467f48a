// The mesh of one hex.
#include "view/HexMesh.h"

#include "infra/Constants.h"
#include "view/HexMetrics.h"

namespace {

// Builds the coloured triangles of one hex and keeps one engine mesh per set of featured sides in
// a process-wide map. Initialize puts an entry for the key in the map and fills the per-side
// colour and size tables; Triangulate turns those tables into vertices and indices and copies them
// into the shared entry. The tables are filled once, so a key changed after that leaves them
// describing the old sides.
engine::Rgba ToRgba(const Color& color) { return engine::Rgba::FromFloats(color.r, color.g, color.b, color.a); }

// The first six entries that name a side.
template <class F>
void ForFeaturedSides(const HexDirectionGroup& group, F&& apply) {
  for (int i = 0; i < group.count() && i < 6; ++i) {
    HexDirection direction = group.Item(i);
    // The range test keeps the value a valid index into the six-entry tables that the callers
    // write to.
    if (direction != HexDirection::None && int(direction) >= 0 && int(direction) < 6) apply(int(direction));
  }
}

}  // namespace

std::unordered_map<HexDirectionGroup, std::shared_ptr<engine::Mesh>>& HexMesh::Meshes() {
  // A function-local static is built on first use, so the map also works when called while other
  // static objects are being constructed.
  static std::unordered_map<HexDirectionGroup, std::shared_ptr<engine::Mesh>> meshes;
  return meshes;
}

std::size_t HexMesh::CachedMeshCount() { return Meshes().size(); }

void HexMesh::ResetCacheForTests() { Meshes().clear(); }

std::shared_ptr<engine::Mesh> HexMesh::mesh() const {
  auto found = Meshes().find(_HexDirections);
  return found == Meshes().end() ? nullptr : found->second;
}

void HexMesh::Initialize() {
  auto& meshes = Meshes();
  if (meshes.find(_HexDirections) == meshes.end()) {
    auto made = std::make_shared<engine::Mesh>();
    made->name = "Hex Mesh";
    meshes.emplace(_HexDirections, made);
  }
  _Vertices.clear();
  _Colors.clear();
  _Triangles.clear();
  _OuterColor.fill(Constants::hexBorderColor);
  ForFeaturedSides(_HexDirections, [this](int d) { _OuterColor[std::size_t(d)] = Constants::hexProhibitedColor; });
  _InnerColor.fill(Constants::hexMainColor);
  _SolidFactor.fill(HexMetrics::SolidFactor());
  // With corners 10 units from the centre, a featured side ends its inner triangle at 9 instead of
  // 9.8, which makes its ring 1 deep instead of 0.2.
  ForFeaturedSides(_HexDirections, [this](int d) { _SolidFactor[std::size_t(d)] = HexMetrics::solidFactorProhibited; });
  initialized_ = true;
}

void HexMesh::Triangulate() {
  if (!initialized_) Initialize();
  _Vertices.clear();
  _Colors.clear();
  _Triangles.clear();
  const Vector3 c = localPosition;
  for (int d = 0; d < 6; ++d) {
    auto direction = HexDirection(d);
    float f = _SolidFactor[std::size_t(d)];
    Color inner = _InnerColor[std::size_t(d)], outer = _OuterColor[std::size_t(d)];
    // Each side adds seven vertices, three for the inner triangle and four for the ring, so side 2
    // has n = 14 and m = 17.
    int n = int(_Vertices.size());
    Vector3 solid1 = c + HexMetrics::GetFirstSolidCorner(direction, f);
    Vector3 solid2 = c + HexMetrics::GetSecondSolidCorner(direction, f);
    _Vertices.insert(_Vertices.end(), {c, solid1, solid2});
    _Colors.insert(_Colors.end(), {inner, inner, inner});
    _Triangles.insert(_Triangles.end(), {n, n + 1, n + 2});
    int m = n + 3;
    _Vertices.insert(_Vertices.end(), {solid1, solid2, c + HexMetrics::GetFirstCorner(direction),
                                       c + HexMetrics::GetSecondCorner(direction)});
    _Colors.insert(_Colors.end(), {inner, inner, outer, outer});
    // Both ring triangles run clockwise seen from above, like the inner one, so the whole hex
    // faces the same way.
    _Triangles.insert(_Triangles.end(), {m, m + 2, m + 1, m + 1, m + 2, m + 3});
  }
  auto shared = mesh();
  // The entry is absent when the cache was cleared, or the key changed, after Initialize; the
  // lists are then filled but no mesh is written.
  if (!shared) return;
  shared->Clear();
  for (std::size_t i = 0; i < _Vertices.size(); ++i)
    shared->AddVertex({_Vertices[i].x, _Vertices[i].y, _Vertices[i].z}, ToRgba(_Colors[i]));
  shared->indices = _Triangles;
}
