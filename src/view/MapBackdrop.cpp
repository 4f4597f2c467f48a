// The drawn map under the cell views.
#include "view/MapBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/SeaArea.h"
#include "state/Nation.h"
#include "view/HexMetrics.h"

using engine::Mesh;
using engine::Rgba;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

Rgba C(float r, float g, float b, float a = 1.0f) { return Rgba::FromFloats(r, g, b, a); }

const Rgba kSea = C(0.46f, 0.65f, 0.82f);
const Rgba kShallow = C(0.62f, 0.78f, 0.90f);
const Rgba kLake = C(0.55f, 0.74f, 0.89f);
const Rgba kCoast = C(0.20f, 0.29f, 0.38f);
const Rgba kRiver = C(0.16f, 0.40f, 0.80f);
const Rgba kBridge = C(0.33f, 0.22f, 0.12f);
const Rgba kCrossing = C(0.10f, 0.22f, 0.50f);
const Rgba kPass = C(0.40f, 0.18f, 0.08f);
const Rgba kBorder = C(0.45f, 0.16f, 0.40f);
const Rgba kInk = C(0.10f, 0.09f, 0.08f);
const Rgba kWhite = C(1, 1, 1);

Vec3 CentreOf(const HexGrid& map, const HexCell& cell) {
  Vector3 p = cell.coordinates.ToViewPos(map.hexOffsetType, map.topology);
  return {p.x, 0, p.z};
}

Vec3 Corner(int index) {
  const Vector3& c = HexMetrics::corners()[std::size_t(index)];
  return {c.x, 0, c.z};
}

// A filled convex polygon around a centre point.
void Fan(Mesh& mesh, const Vec3& centre, const std::vector<Vec3>& ring, Rgba color) {
  int middle = mesh.AddVertex(centre, color);
  int first = int(mesh.vertices.size());
  for (const Vec3& point : ring) mesh.AddVertex(point, color);
  int n = int(ring.size());
  for (int i = 0; i < n; ++i) mesh.AddTriangle(middle, first + i, first + (i + 1) % n);
}

// Four triangles, a cap, two across the middle and a cap: half the rows of a fan from the centre, which
// matters to a renderer filling row by row.
void Hexagon(Mesh& mesh, const Vec3& centre, float scale, Rgba color) {
  int first = int(mesh.vertices.size());
  for (int i = 0; i < 6; ++i) mesh.AddVertex(centre + Corner(i) * scale, color);
  mesh.AddTriangle(first + 0, first + 1, first + 5);
  mesh.AddTriangle(first + 5, first + 1, first + 2);
  mesh.AddTriangle(first + 5, first + 2, first + 4);
  mesh.AddTriangle(first + 4, first + 2, first + 3);
}

void Circle(Mesh& mesh, const Vec3& centre, float radius, Rgba color, int segments = 16) {
  std::vector<Vec3> ring;
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * float(i) / float(segments);
    ring.push_back(centre + Vec3{radius * std::sin(a), 0, radius * std::cos(a)});
  }
  Fan(mesh, centre, ring, color);
}

void Triangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, Rgba color) {
  int i = mesh.AddVertex(a, color);
  mesh.AddVertex(b, color);
  mesh.AddVertex(c, color);
  mesh.AddTriangle(i, i + 1, i + 2);
}

// A straight band from a to b, halfWidth to each side, its two edges in their own colours.
void Stroke(Mesh& mesh, const Vec3& a, const Vec3& b, float halfWidth, Rgba color, Rgba farColor) {
  float dx = b.x - a.x, dz = b.z - a.z;
  float length = std::sqrt(dx * dx + dz * dz);
  if (!(length > 1e-6f)) return;
  Vec3 n{-dz / length * halfWidth, 0, dx / length * halfWidth};
  int i = mesh.AddVertex(a + n, color);
  mesh.AddVertex(b + n, color);
  mesh.AddVertex(b - n, farColor);
  mesh.AddVertex(a - n, farColor);
  mesh.AddTriangle(i, i + 1, i + 2);
  mesh.AddTriangle(i, i + 2, i + 3);
}

void Stroke(Mesh& mesh, const Vec3& a, const Vec3& b, float halfWidth, Rgba color) {
  Stroke(mesh, a, b, halfWidth, color, color);
}

// A band from a to b only on one side of the line (toward `side`), fading from color to farColor.
void Band(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& toward, float width, Rgba color, Rgba farColor) {
  int i = mesh.AddVertex(a, color);
  mesh.AddVertex(b, color);
  mesh.AddVertex(b + toward * width, farColor);
  mesh.AddVertex(a + toward * width, farColor);
  mesh.AddTriangle(i, i + 1, i + 2);
  mesh.AddTriangle(i, i + 2, i + 3);
}

// The two ends of the side two neighbouring hexes share, from their centres.
struct Side {
  Vec3 a, b, middle, across;  // across: the unit step from the first hex toward the second
};

Side SideBetween(const Vec3& first, const Vec3& second) {
  float dx = second.x - first.x, dz = second.z - first.z;
  float length = std::sqrt(dx * dx + dz * dz);
  Vec3 across{dx / length, 0, dz / length};
  Vec3 middle{(first.x + second.x) * 0.5f, 0, (first.z + second.z) * 0.5f};
  // A side is as long as the outer radius.
  Vec3 along{-across.z * HexMetrics::outerRadius * 0.5f, 0, across.x * HexMetrics::outerRadius * 0.5f};
  return {middle + along, middle - along, middle, across};
}

bool AreNeighbours(const Vec3& first, const Vec3& second) {
  float dx = second.x - first.x, dz = second.z - first.z;
  float distance = std::sqrt(dx * dx + dz * dz);
  return std::fabs(distance - 2 * HexMetrics::innerRadius) < 0.5f;
}

int SideKey(int first, int second) { return std::min(first, second) * 10000 + std::max(first, second); }

// Meshes by colour in the order the colours were first asked for. Drawn one after the other, they keep the
// order that matters (a tree's dark foot before its light top) while every colour comes out in one run.
class ColourPasses {
 public:
  Mesh& For(Rgba color) {
    for (auto& [c, mesh] : passes_)
      if (c == color) return mesh;
    passes_.emplace_back(color, Mesh{});
    return passes_.back().second;
  }
  void AppendTo(Mesh& into) const {
    for (const auto& [color, mesh] : passes_) {
      int base = int(into.vertices.size()), firstIndex = int(into.indices.size());
      into.vertices.insert(into.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
      into.colors.insert(into.colors.end(), mesh.colors.begin(), mesh.colors.end());
      for (int index : mesh.indices) into.indices.push_back(base + index);
      for (engine::MeshPart part : mesh.parts) {
        part.firstIndex += firstIndex;
        into.parts.push_back(std::move(part));
      }
    }
  }

 private:
  std::vector<std::pair<Rgba, Mesh>> passes_;
};

enum class Ground { Clear, Desert, Forest, Sand, Swamp, Lake, LowMountain, HighMountain };

Ground GroundOf(const HexCell& cell) {
  if (cell.HasTerrain(TerrainType::Lake)) return Ground::Lake;
  if (cell.HasTerrain(TerrainType::HighMountain)) return Ground::HighMountain;
  if (cell.HasTerrain(TerrainType::LowMountain)) return Ground::LowMountain;
  if (cell.HasTerrain(TerrainType::Swamp)) return Ground::Swamp;
  if (cell.HasTerrain(TerrainType::Forest)) return Ground::Forest;
  if (cell.HasTerrain(TerrainType::Sand)) return Ground::Sand;
  if (cell.HasTerrain(TerrainType::ClearDesert)) return Ground::Desert;
  return Ground::Clear;
}

void Trees(ColourPasses& passes, const Vec3& c) {
  static const float spots[][2] = {{-3.8f, 1.8f}, {0.6f, 4.0f}, {3.9f, 0.9f}, {-1.4f, -2.4f}, {2.6f, -3.6f}};
  const Rgba dark = C(0.16f, 0.38f, 0.18f), light = C(0.24f, 0.50f, 0.25f);
  for (const auto& s : spots) {
    Vec3 p = c + Vec3{s[0], 0, s[1]};
    const Rgba trunk = C(0.36f, 0.25f, 0.14f);
    Triangle(passes.For(dark), p + Vec3{0, 0, 2.4f}, p + Vec3{1.5f, 0, -0.6f}, p + Vec3{-1.5f, 0, -0.6f}, dark);
    Triangle(passes.For(light), p + Vec3{0, 0, 3.2f}, p + Vec3{1.0f, 0, 1.0f}, p + Vec3{-1.0f, 0, 1.0f}, light);
    Stroke(passes.For(trunk), p + Vec3{0, 0, -0.6f}, p + Vec3{0, 0, -1.4f}, 0.3f, trunk);
  }
}

void Hachures(ColourPasses& passes, const Vec3& c) {
  static const float spots[][2] = {{-3.4f, 1.6f}, {2.6f, 2.8f}, {-0.4f, -2.6f}, {4.0f, -1.8f}};
  const Rgba ink = C(0.48f, 0.34f, 0.20f);
  Mesh& mesh = passes.For(ink);
  for (const auto& s : spots) {
    Vec3 p = c + Vec3{s[0], 0, s[1]};
    Vec3 top = p + Vec3{0, 0, 1.3f};
    Stroke(mesh, p + Vec3{-2.0f, 0, -0.9f}, top, 0.28f, ink);
    Stroke(mesh, top, p + Vec3{2.0f, 0, -0.9f}, 0.28f, ink);
    // Short strokes down the slope, as an engraver shades a hill.
    Stroke(mesh, p + Vec3{-0.9f, 0, 0.3f}, p + Vec3{-1.2f, 0, -0.9f}, 0.16f, ink);
    Stroke(mesh, p + Vec3{0.9f, 0, 0.3f}, p + Vec3{1.2f, 0, -0.9f}, 0.16f, ink);
  }
}

void Peaks(ColourPasses& passes, const Vec3& c) {
  static const float spots[][3] = {{-2.6f, 0.6f, 1.0f}, {2.4f, 1.6f, 1.2f}, {0.4f, -3.0f, 0.85f}};
  const Rgba rock = C(0.40f, 0.31f, 0.25f), shade = C(0.30f, 0.23f, 0.19f);
  for (const auto& s : spots) {
    Vec3 p = c + Vec3{s[0], 0, s[1]};
    float k = s[2];
    Vec3 apex = p + Vec3{0, 0, 3.6f * k}, left = p + Vec3{-2.6f * k, 0, -1.2f * k},
         right = p + Vec3{2.6f * k, 0, -1.2f * k};
    Vec3 base = p + Vec3{0, 0, -1.2f * k};
    Triangle(passes.For(rock), apex, base, left, rock);
    Triangle(passes.For(shade), apex, right, base, shade);
    // The snow cap: the top third of the peak.
    Vec3 capLeft = apex + (left - apex) * 0.34f, capRight = apex + (right - apex) * 0.34f;
    Triangle(passes.For(kWhite), apex, capRight, capLeft, kWhite);
  }
}

void Tufts(ColourPasses& passes, const Vec3& c) {
  static const float spots[][2] = {{-3.6f, 1.8f}, {1.2f, 3.6f}, {3.6f, -0.6f}, {-1.2f, -2.8f}, {-4.4f, -2.0f}};
  const Rgba ink = C(0.16f, 0.36f, 0.34f);
  Mesh& mesh = passes.For(ink);
  for (const auto& s : spots) {
    Vec3 p = c + Vec3{s[0], 0, s[1]};
    Stroke(mesh, p + Vec3{-1.6f, 0, 0}, p + Vec3{1.6f, 0, 0}, 0.16f, ink);
    Stroke(mesh, p, p + Vec3{0, 0, 1.6f}, 0.16f, ink);
    Stroke(mesh, p + Vec3{-0.5f, 0, 0}, p + Vec3{-1.3f, 0, 1.1f}, 0.16f, ink);
    Stroke(mesh, p + Vec3{0.5f, 0, 0}, p + Vec3{1.3f, 0, 1.1f}, 0.16f, ink);
  }
}

void Dots(ColourPasses& passes, const Vec3& c) {
  static const float spots[][2] = {{-4.2f, 1.2f}, {-1.6f, 3.8f}, {1.8f, 2.6f},   {4.4f, 0.4f},   {-2.4f, -1.2f},
                                   {0.6f, -0.2f}, {2.8f, -2.8f}, {-0.6f, -4.2f}, {-4.6f, -2.4f}, {0.4f, 5.6f}};
  const Rgba ink = C(0.66f, 0.52f, 0.30f);
  for (const auto& s : spots) Circle(passes.For(ink), c + Vec3{s[0], 0, s[1]}, 0.45f, ink, 6);
}

// A five-pointed star, point up.
void Star(Mesh& mesh, const Vec3& c, float outer, float inner, Rgba color) {
  std::vector<Vec3> ring;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? outer : inner;
    float a = kPi * float(i) / 5.0f;
    ring.push_back(c + Vec3{r * std::sin(a), 0, r * std::cos(a)});
  }
  Fan(mesh, c, ring, color);
}

void Anchor(Mesh& mesh, const Vec3& c) {
  const Rgba navy = C(0.07f, 0.18f, 0.42f);
  Circle(mesh, c, 2.7f, C(1, 1, 1, 0.9f), 14);
  const float w = 0.28f;
  // Shank and stock.
  Stroke(mesh, c + Vec3{0, 0, 1.4f}, c + Vec3{0, 0, -1.8f}, w, navy);
  Stroke(mesh, c + Vec3{-1.0f, 0, 0.9f}, c + Vec3{1.0f, 0, 0.9f}, w, navy);
  // The ring at the top.
  Circle(mesh, c + Vec3{0, 0, 1.8f}, 0.55f, navy, 8);
  Circle(mesh, c + Vec3{0, 0, 1.8f}, 0.22f, C(1, 1, 1), 6);
  // The arms: an arc under the shank with a fluke at each end.
  const int steps = 6;
  Vec3 previous;
  for (int i = 0; i <= steps; ++i) {
    float a = kPi * (1.0f + float(i) / float(steps));  // from the left, down under the shank, to the right
    Vec3 point = c + Vec3{1.6f * std::cos(a), 0, -0.3f + 1.5f * std::sin(a)};
    if (i > 0) Stroke(mesh, previous, point, w, navy);
    previous = point;
  }
  Triangle(mesh, c + Vec3{-1.6f, 0, 0.0f}, c + Vec3{-2.0f, 0, -0.9f}, c + Vec3{-1.1f, 0, -0.7f}, navy);
  Triangle(mesh, c + Vec3{1.6f, 0, 0.0f}, c + Vec3{1.1f, 0, -0.7f}, c + Vec3{2.0f, 0, -0.9f}, navy);
}

// The hidden neighbours' directions from the cell, or none for an inland cell.
Vec3 TowardTheSea(const HexGrid& map, const HexCell& cell) {
  Vec3 centre = CentreOf(map, cell);
  Vec3 sum;
  for (int d = 0; d < 6; ++d) {
    auto neighbour = cell.GetNeighbor(d);
    if (!neighbour || !neighbour->HasTerrain(TerrainType::Hidden)) continue;
    Vec3 step = CentreOf(map, *neighbour) - centre;
    sum = sum + step;
  }
  float length = std::sqrt(sum.x * sum.x + sum.z * sum.z);
  if (!(length > 1e-3f)) return {-0.7071f, 0, -0.7071f};
  return sum * (1.0f / length);
}

bool HasAnyFlag(HexSideType value, HexSideType flags) { return ToUnderlying(value & flags) != 0; }

bool IsLand(const std::shared_ptr<HexCell>& cell) { return cell && !cell->HasTerrain(TerrainType::Hidden); }

// Calls visit(landCell, hiddenNeighbour, side) for every side where a land hex meets a hidden
// cell that really lies beside it on the plane.
template <class Visit>
void ForEachCoastSide(const HexGrid& map, Visit&& visit) {
  for (int i = 0; i < map.hexCount(); ++i) {
    auto cell = map.Item(i);
    if (!IsLand(cell)) continue;
    Vec3 centre = CentreOf(map, *cell);
    for (int d = 0; d < 6; ++d) {
      auto neighbour = cell->GetNeighbor(d);
      if (!neighbour || !neighbour->HasTerrain(TerrainType::Hidden)) continue;
      Vec3 other = CentreOf(map, *neighbour);
      if (!AreNeighbours(centre, other)) continue;
      visit(*cell, *neighbour, SideBetween(centre, other));
    }
  }
}

Rgba Mix(Rgba a, Rgba b, float t) {
  auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return std::uint8_t(std::lround(float(x) + (float(y) - float(x)) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

}  // namespace

Rgba MapBackdrop::SeaColor() { return kSea; }

Rgba MapBackdrop::RiverColor() { return kRiver; }

Rgba MapBackdrop::TerrainColor(const HexCell& cell) {
  switch (GroundOf(cell)) {
    case Ground::Lake:
      return kLake;
    case Ground::HighMountain:
      return C(0.72f, 0.63f, 0.55f);
    case Ground::LowMountain:
      return C(0.84f, 0.75f, 0.58f);
    case Ground::Swamp:
      return C(0.66f, 0.78f, 0.70f);
    case Ground::Forest:
      return C(0.60f, 0.76f, 0.48f);
    case Ground::Sand:
      return C(0.94f, 0.86f, 0.62f);
    case Ground::Desert:
      return C(0.96f, 0.91f, 0.76f);
    case Ground::Clear:
      break;
  }
  return C(0.84f, 0.88f, 0.66f);
}

engine::SceneObject* MapBackdrop::Layer(const std::string& name, int order) {
  auto object = engine::SceneObject::Create(name, Object());
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sortingLayerName = SortingLayer;
  renderer->sortingOrder = order;
  return object.get();
}

void MapBackdrop::Build(std::shared_ptr<HexGrid> map) {
  BeginBuild(std::move(map));
  while (!BuildNextPart()) {
  }
}

void MapBackdrop::BeginBuild(std::shared_ptr<HexGrid> map) {
  nextPart_ = kParts;
  if (!Object()) return;
  while (Object()->ChildCount() > 0) Object()->Child(Object()->ChildCount() - 1)->Destroy();
  territoryLayer_ = bordersLayer_ = gridLayer_ = majorNames_ = minorNames_ = seaNames_ = nullptr;
  labels_.clear();
  placeLabels_.clear();
  labelScale_ = 0;
  sea_ = terrain_ = territory_ = borders_ = sides_ = places_ = nullptr;
  map_ = std::move(map);
  if (map_) nextPart_ = 0;
}

bool MapBackdrop::BuildNextPart() {
  if (Built()) return true;
  // The owners' tints come last: they read the owners as they are once the other layers stand.
  switch (nextPart_++) {
    case 0:
      BuildSea();
      break;
    case 1:
      BuildTerrain();
      break;
    case 2:
      BuildSides();
      break;
    case 3:
      BuildPlaces();
      break;
    case 4:
      BuildNames();
      break;
    default:
      RebuildTerritory();
      break;
  }
  return Built();
}

void MapBackdrop::BuildSea() {
  struct Centre {
    Vec3 at;
    bool land;
  };
  std::vector<Centre> centres;
  centres.reserve(std::size_t(std::max(0, map_->hexCount())));
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (!cell) continue;
    Vec3 p = CentreOf(*map_, *cell);
    centres.push_back({p, IsLand(cell)});
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  if (minX > maxX) minX = maxX = minZ = maxZ = 0;
  // Far beyond the map's edge, so that the camera at its limits sees water only.
  const float margin = 400;
  sea_ = std::make_shared<Mesh>();
  sea_->name = "Sea";
  sea_->unordered = true;
  sea_->BeginPart("sea", 0, kSea);
  // In tiles, so that a tilted camera keeps the water in front of it: a triangle reaching behind the
  // camera is not drawn.
  const float tile = 40;
  float x0 = minX - margin, z0 = minZ - margin;
  int columns = int(std::ceil((maxX - minX + 2 * margin) / tile));
  int rows = int(std::ceil((maxZ - minZ + 2 * margin) / tile));
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column)
      sea_->AddVertex({x0 + float(column) * tile, 0, z0 + float(row) * tile}, kSea);
  // A tile that land covers whole is left out: every point of it lies in a hex whose centre is within the
  // outer radius, so when all such hexes are land, no water shows there.
  // Each hex marks the tiles it reaches, as land or as water, instead of each tile asking every hex.
  enum : std::uint8_t { kLandNear = 1, kWaterNear = 2 };
  std::vector<std::uint8_t> near(std::size_t(std::max(0, rows)) * std::size_t(std::max(0, columns)), 0);
  {
    const float reach = HexMetrics::outerRadius;
    for (const Centre& centre : centres) {
      const Vec3& p = centre.at;
      // A band of tiles a little wider than the hex reaches; the test on each is the exact one.
      int firstColumn = std::max(0, int(std::floor((p.x - reach - tile - x0) / tile)) - 1);
      int lastColumn = std::min(columns - 1, int(std::ceil((p.x + reach - x0) / tile)) + 1);
      int firstRow = std::max(0, int(std::floor((p.z - reach - tile - z0) / tile)) - 1);
      int lastRow = std::min(rows - 1, int(std::ceil((p.z + reach - z0) / tile)) + 1);
      for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
          float left = x0 + float(column) * tile, bottom = z0 + float(row) * tile;
          if (p.x < left - reach || p.x > left + tile + reach || p.z < bottom - reach || p.z > bottom + tile + reach)
            continue;
          near[std::size_t(row) * std::size_t(columns) + std::size_t(column)] |= centre.land ? kLandNear : kWaterNear;
        }
    }
  }
  auto coveredByLand = [&](int row, int column) {
    return near[std::size_t(row) * std::size_t(columns) + std::size_t(column)] == kLandNear;
  };
  const float inside = 2 * HexMetrics::outerRadius;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      float left = x0 + float(column) * tile, bottom = z0 + float(row) * tile;
      if (left > minX + inside && left + tile < maxX - inside && bottom > minZ + inside &&
          bottom + tile < maxZ - inside && coveredByLand(row, column))
        continue;
      int i = row * (columns + 1) + column;
      sea_->AddTriangle(i, i + 1, i + columns + 2);
      sea_->AddTriangle(i, i + columns + 2, i + columns + 1);
    }
  sea_->EndPart();
  Layer("Sea", 0)->GetComponent<engine::MeshRenderer>()->mesh = sea_;

  // Shallow water along the coasts, lightening the sea toward the land.
  auto shallows = std::make_shared<Mesh>();
  shallows->name = "Shallows";
  // The outer step first, so that the inner one lies over it where the steps of two sides meet.
  const Rgba offshore = Mix(kShallow, kSea, 0.5f);
  ColourPasses steps;
  steps.For(offshore);
  ForEachCoastSide(*map_, [&](const HexCell&, const HexCell&, const Side& side) {
    // Two steps of depth, as sea charts shade them.
    Vec3 out = side.across * 2.2f;
    Band(steps.For(offshore), side.a + out, side.b + out, side.across, 2.0f, offshore, offshore);
    Band(steps.For(kShallow), side.a - side.across * 0.1f, side.b - side.across * 0.1f, side.across, 2.3f, kShallow,
         kShallow);
  });
  steps.AppendTo(*shallows);
  Layer("Shallows", 1)->GetComponent<engine::MeshRenderer>()->mesh = shallows;
}

void MapBackdrop::BuildTerrain() {
  terrain_ = std::make_shared<Mesh>();
  terrain_->name = "Terrain";
  terrain_->unordered = true;
  ColourPasses patterns;
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (!IsLand(cell)) continue;
    Vec3 centre = CentreOf(*map_, *cell);
    Rgba fill = TerrainColor(*cell);
    terrain_->BeginPart("fill", cell->hexNumber, fill);
    // A touch over the full size, so that neighbouring fills leave no seam.
    Hexagon(*terrain_, centre, 1.01f, fill);
    terrain_->EndPart();
    switch (GroundOf(*cell)) {
      case Ground::Forest:
        Trees(patterns, centre);
        break;
      case Ground::LowMountain:
        Hachures(patterns, centre);
        break;
      case Ground::HighMountain:
        Peaks(patterns, centre);
        break;
      case Ground::Swamp:
        Tufts(patterns, centre);
        break;
      case Ground::Sand:
        Dots(patterns, centre);
        break;
      case Ground::Lake: {
        Rgba deep = C(0.62f, 0.80f, 0.93f);
        Hexagon(patterns.For(deep), centre, 0.72f, deep);
        break;
      }
      default:
        break;
    }
  }
  // The fills are shown through the territory layer, which gives owned hexes their tint.
  territoryLayer_ = Layer("Terrain", 2);
  // A faint line along every side between two land hexes, drawn once from the lower-numbered hex.
  auto grid = std::make_shared<Mesh>();
  grid->name = "Hex grid";
  const Rgba line = C(0.10f, 0.12f, 0.06f, 0.16f);
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (!IsLand(cell)) continue;
    Vec3 centre = CentreOf(*map_, *cell);
    for (int d = 0; d < 6; ++d) {
      auto neighbour = cell->GetNeighbor(d);
      if (!IsLand(neighbour) || neighbour->hexNumber < cell->hexNumber) continue;
      Vec3 other = CentreOf(*map_, *neighbour);
      if (!AreNeighbours(centre, other)) continue;
      Side side = SideBetween(centre, other);
      Stroke(*grid, side.a, side.b, 0.22f, line);
    }
  }
  gridLayer_ = Layer("Hex grid", 4);
  gridLayer_->GetComponent<engine::MeshRenderer>()->mesh = grid;
  auto drawn = std::make_shared<Mesh>();
  drawn->name = "Terrain patterns";
  patterns.AppendTo(*drawn);
  Layer("Terrain patterns", 4)->GetComponent<engine::MeshRenderer>()->mesh = drawn;
}

engine::Rgba MapBackdrop::TintedColor(const HexCell& cell, const Color& nationColor) {
  return Mix(TerrainColor(cell), Rgba::FromFloats(nationColor.r, nationColor.g, nationColor.b), tintStrength);
}

void MapBackdrop::RebuildTerritory() {
  if (!map_ || !territoryLayer_) return;
  auto mesh = std::make_shared<Mesh>();
  std::vector<std::shared_ptr<Nation>> owners(std::size_t(map_->hexCount()));
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (IsLand(cell)) owners[std::size_t(i)] = map_->OwningNation(cell->hexNumber);
  }
  if (!terrain_) return;
  auto ownerOf = [&](const std::shared_ptr<HexCell>& cell) -> std::shared_ptr<Nation> {
    return IsLand(cell) ? map_->OwningNation(cell->hexNumber) : nullptr;
  };
  // The fills of the terrain again, each owned hex's in its ground colour mixed with its owner's: one
  // opaque layer draws far faster than a translucent tint over the fills.
  *mesh = *terrain_;
  mesh->name = "Territories";
  std::vector<engine::MeshPart> tints;
  for (const auto& part : terrain_->parts) {
    if (part.tag != "fill") continue;
    auto cell = map_->HexWithNumber(part.key);
    if (!cell) continue;
    auto owner = map_->OwningNation(part.key);
    if (!owner) continue;
    Color color = owner->color();
    // A nation without a colour of its own is left untinted.
    if (!(color.a > 0)) continue;
    Rgba tint = TintedColor(*cell, color);
    for (int k = part.firstIndex; k < part.firstIndex + part.indexCount; ++k)
      mesh->colors[std::size_t(mesh->indices[std::size_t(k)])] = tint;
    tints.push_back(engine::MeshPart{"tint", part.key, part.firstIndex, part.indexCount, tint});
  }
  mesh->parts.insert(mesh->parts.end(), tints.begin(), tints.end());
  auto borders = std::make_shared<Mesh>();
  borders->name = "Borders";
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (!IsLand(cell)) continue;
    Vec3 centre = CentreOf(*map_, *cell);
    for (int d = 0; d < 6; ++d) {
      auto neighbour = cell->GetNeighbor(d);
      // Each shared side once, from the lower-numbered hex.
      if (!IsLand(neighbour) || neighbour->hexNumber < cell->hexNumber) continue;
      if (owners[std::size_t(i)] == ownerOf(neighbour)) continue;
      Vec3 other = CentreOf(*map_, *neighbour);
      if (!AreNeighbours(centre, other)) continue;
      Side side = SideBetween(centre, other);
      borders->BeginPart("border", SideKey(cell->hexNumber, neighbour->hexNumber), kBorder);
      Stroke(*borders, side.a, side.b, 0.55f, kBorder);
      borders->EndPart();
    }
  }
  territory_ = mesh;
  borders_ = borders;
  territoryLayer_->GetComponent<engine::MeshRenderer>()->mesh = territory_;
  if (!bordersLayer_) bordersLayer_ = Layer("Borders", 5);
  bordersLayer_->GetComponent<engine::MeshRenderer>()->mesh = borders_;
}

void MapBackdrop::BuildSides() {
  sides_ = std::make_shared<Mesh>();
  sides_->name = "Hex sides";
  // By kind, so that each colour is drawn in one run: coasts, then crossings, rivers, bridges and passes.
  ColourPasses passes;
  passes.For(kCoast);
  passes.For(kCrossing);
  passes.For(kRiver);
  passes.For(kBridge);
  passes.For(kPass);
  // Coasts: a dark line where land meets a hidden cell.
  ForEachCoastSide(*map_, [&](const HexCell& cell, const HexCell& neighbour, const Side& side) {
    Mesh& mesh = passes.For(kCoast);
    mesh.BeginPart("coast", SideKey(cell.hexNumber, neighbour.hexNumber), kCoast);
    // Slightly longer than the side, so that the corners of a coast close.
    Vec3 along = (side.b - side.a) * 0.04f;
    Stroke(mesh, side.a - along, side.b + along, 0.45f, kCoast);
    mesh.EndPart();
  });
  for (const auto& [hexes, type] : map_->_HexConnections) {
    auto first = map_->HexWithNumber(hexes.first);
    auto second = map_->HexWithNumber(hexes.second);
    if (!first || !second) {
      LogUtil::LogMessage("MapBackdrop: the side " + std::to_string(hexes.first) + "-" + std::to_string(hexes.second) +
                          " names a hex off the map; it is not drawn");
      continue;
    }
    Vec3 a = CentreOf(*map_, *first), b = CentreOf(*map_, *second);
    int key = SideKey(hexes.first, hexes.second);
    if (HasAnyFlag(type, HexSideType::SeaCrossing)) {
      // Dashes from one hex toward the other across the water.
      Mesh& mesh = passes.For(kCrossing);
      mesh.BeginPart("crossing", key, kCrossing);
      Vec3 from = a + (b - a) * 0.18f, to = a + (b - a) * 0.82f;
      const int dashes = 5;
      for (int k = 0; k < dashes; ++k) {
        float t0 = float(2 * k) / float(2 * dashes - 1), t1 = float(2 * k + 1) / float(2 * dashes - 1);
        Stroke(mesh, from + (to - from) * t0, from + (to - from) * t1, 0.45f, kCrossing);
      }
      mesh.EndPart();
    }
    bool needsSide = HasAnyFlag(type, HexSideType::River | HexSideType::Bridge | HexSideType::MountainPass);
    if (!needsSide) continue;
    if (!AreNeighbours(a, b)) {
      LogUtil::LogMessage("MapBackdrop: the side " + std::to_string(hexes.first) + "-" + std::to_string(hexes.second) +
                          " joins hexes that are not neighbours; it is not drawn");
      continue;
    }
    Side side = SideBetween(a, b);
    if (HasAnyFlag(type, HexSideType::River)) {
      Mesh& mesh = passes.For(kRiver);
      mesh.BeginPart("river", key, kRiver);
      Vec3 along = (side.b - side.a) * 0.03f;
      Stroke(mesh, side.a - along, side.b + along, 0.8f, kRiver);
      mesh.EndPart();
    }
    if (HasAnyFlag(type, HexSideType::Bridge)) {
      Mesh& mesh = passes.For(kBridge);
      mesh.BeginPart("bridge", key, kBridge);
      Stroke(mesh, side.middle - side.across * 2.0f, side.middle + side.across * 2.0f, 0.6f, kBridge);
      Vec3 rail = (side.b - side.a) * (0.9f / HexMetrics::outerRadius);
      Stroke(mesh, side.middle - side.across * 2.0f + rail, side.middle - side.across * 2.0f - rail, 0.25f, kBridge);
      Stroke(mesh, side.middle + side.across * 2.0f + rail, side.middle + side.across * 2.0f - rail, 0.25f, kBridge);
      mesh.EndPart();
    }
    if (HasAnyFlag(type, HexSideType::MountainPass)) {
      // A chevron across the side, pointing from the first hex into the second.
      Mesh& mesh = passes.For(kPass);
      mesh.BeginPart("pass", key, kPass);
      Vec3 along = (side.b - side.a) * (1.6f / HexMetrics::outerRadius);
      Vec3 tip = side.middle + side.across * 1.4f, back = side.middle - side.across * 1.0f;
      Stroke(mesh, back + along, tip, 0.4f, kPass);
      Stroke(mesh, tip, back - along, 0.4f, kPass);
      mesh.EndPart();
    }
  }
  passes.AppendTo(*sides_);
  Layer("Hex sides", 6)->GetComponent<engine::MeshRenderer>()->mesh = sides_;
}

void MapBackdrop::BuildPlaces() {
  places_ = std::make_shared<Mesh>();
  places_->name = "Places";
  Mesh& mesh = *places_;
  for (int i = 0; i < map_->hexCount(); ++i) {
    auto cell = map_->Item(i);
    if (!IsLand(cell)) continue;
    Vec3 c = CentreOf(*map_, *cell);
    if (cell->HasTerrain(TerrainType::Port)) {
      mesh.BeginPart("port", cell->hexNumber, C(0.07f, 0.18f, 0.42f));
      Vec3 toward = TowardTheSea(*map_, *cell);
      // Not straight south, where the place's name is written.
      if (toward.z < -0.3f) toward = toward.x < 0 ? Vec3{-0.96f, 0, -0.28f} : Vec3{0.96f, 0, -0.28f};
      Anchor(mesh, c + toward * 5.4f);
      mesh.EndPart();
    }
    if (cell->HasTerrain(TerrainType::Capital)) {
      const Rgba red = C(0.76f, 0.10f, 0.12f);
      mesh.BeginPart("capital", cell->hexNumber, red);
      Circle(mesh, c, 3.1f, kInk, 20);
      Circle(mesh, c, 2.6f, C(1.0f, 0.94f, 0.80f), 20);
      Circle(mesh, c, 2.2f, red, 20);
      Star(mesh, c, 1.9f, 0.78f, C(1.0f, 0.92f, 0.55f));
      mesh.EndPart();
    } else if (cell->HasTerrain(TerrainType::MajorCity)) {
      mesh.BeginPart("major", cell->hexNumber, kInk);
      Fan(mesh, c,
          {c + Vec3{-2.1f, 0, 2.1f}, c + Vec3{2.1f, 0, 2.1f}, c + Vec3{2.1f, 0, -2.1f}, c + Vec3{-2.1f, 0, -2.1f}},
          kInk);
      Fan(mesh, c,
          {c + Vec3{-1.3f, 0, 1.3f}, c + Vec3{1.3f, 0, 1.3f}, c + Vec3{1.3f, 0, -1.3f}, c + Vec3{-1.3f, 0, -1.3f}},
          C(0.70f, 0.12f, 0.12f));
      mesh.EndPart();
    } else if (cell->HasTerrain(TerrainType::City)) {
      mesh.BeginPart("city", cell->hexNumber, kInk);
      Circle(mesh, c, 1.6f, kInk, 12);
      Circle(mesh, c, 0.7f, kWhite, 8);
      mesh.EndPart();
    }
  }
  Layer("Places", 7)->GetComponent<engine::MeshRenderer>()->mesh = places_;
}

namespace {
// Above the orders of the hexes' own marks and of the map's overlays.
constexpr int kPlaceNameOrder = 100;
}  // namespace

void MapBackdrop::BuildNames() {
  majorNames_ = engine::SceneObject::Create("Names", Object()).get();
  minorNames_ = engine::SceneObject::Create("Names Minor", Object()).get();
  seaNames_ = engine::SceneObject::Create("Sea Names", Object()).get();
  auto label = [this](engine::SceneObject* holder, const Vec3& at, std::string text, float size, bool bold) {
    auto* renderer = holder->AddComponent<engine::TextRenderer>();
    renderer->sortingLayerName = SortingLayer;
    renderer->sortingOrder = 8;
    renderer->position = at;
    renderer->text = std::move(text);
    renderer->pixelSize = size;
    renderer->bold = bold;
    renderer->color = C(0.10f, 0.08f, 0.06f);
    renderer->halo = C(1.0f, 0.98f, 0.92f, 0.85f);
    renderer->anchor = engine::TextAnchor::Top;
    labels_.emplace_back(renderer, size);
    return renderer;
  };
  for (const auto& [hex, key] : map_->_NamesOnMap) {
    auto cell = map_->HexWithNumber(hex);
    if (!IsLand(cell)) {
      LogUtil::LogMessage("MapBackdrop: the name " + key + " lies on hex " + std::to_string(hex) +
                          ", which is not on the map; it is not drawn");
      continue;
    }
    // Below the place's mark.
    Vec3 at = CentreOf(*map_, *cell) + Vec3{0, 0, -3.4f};
    if (cell->HasTerrain(TerrainType::Capital))
      placeLabels_[hex] = label(majorNames_, at, L::Str(key), 16, true);
    else if (cell->HasTerrain(TerrainType::MajorCity))
      placeLabels_[hex] = label(majorNames_, at, L::Str(key), 14, true);
    else
      placeLabels_[hex] = label(minorNames_, at, L::Str(key), 12, false);
    // The hex's supply marks and number lie below the place's mark too: the name goes over them and
    // over every other mark of the hexes, under the counters only.
    placeLabels_[hex]->sortingLayerName = "MapOverlay";
    placeLabels_[hex]->sortingOrder = kPlaceNameOrder;
  }
  for (const auto& area : map_->seaAreas) {
    if (!area || area->coastalHexes.empty()) continue;
    // Over open water near the middle of the area's coasts.
    Vec3 mean;
    int counted = 0;
    for (int hex : area->coastalHexes) {
      auto cell = map_->HexWithNumber(hex);
      if (!cell) continue;
      mean = mean + CentreOf(*map_, *cell);
      ++counted;
    }
    if (counted == 0) continue;
    mean = mean * (1.0f / float(counted));
    std::shared_ptr<HexCell> best;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < map_->hexCount(); ++i) {
      auto cell = map_->Item(i);
      if (!cell || !cell->HasTerrain(TerrainType::Hidden)) continue;
      int water = 0;
      for (int d = 0; d < 6; ++d) {
        auto neighbour = cell->GetNeighbor(d);
        if (neighbour && neighbour->HasTerrain(TerrainType::Hidden)) ++water;
      }
      if (water < 6) continue;
      Vec3 p = CentreOf(*map_, *cell) - mean;
      float score = p.x * p.x + p.z * p.z;
      if (score < bestScore) bestScore = score, best = cell;
    }
    if (!best) continue;
    auto* renderer = label(seaNames_, CentreOf(*map_, *best), area->DisplayedName(), 17, false);
    renderer->italic = true;
    renderer->anchor = engine::TextAnchor::Center;
    renderer->color = C(0.12f, 0.26f, 0.46f);
    renderer->halo = C(0.70f, 0.82f, 0.94f, 0.7f);
  }
  FollowCamera(engine::MainCamera());
}

engine::TextRenderer* MapBackdrop::NameLabel(int hex) const {
  auto found = placeLabels_.find(hex);
  return found == placeLabels_.end() ? nullptr : found->second;
}

std::optional<MapBackdrop::ScreenBox> MapBackdrop::NameBox(int hex, const engine::Camera& camera) const {
  const engine::TextRenderer* label = NameLabel(hex);
  engine::FontSource* font = engine::Fonts();
  if (!label || !font || label->text.empty() || !label->Enabled() || !label->Object() ||
      !label->Object()->ActiveInHierarchy())
    return std::nullopt;
  auto at = camera.WorldToScreenPoint(label->position);
  if (!at) return std::nullopt;
  std::vector<engine::GlyphQuad> quads;
  engine::Vec2 size = font->Layout(label->text, label->pixelSize, label->bold, label->italic, quads);
  // The names stand below their anchor, centred on it.
  const float x = at->x + label->pixelOffset.x, y = float(camera.height) - at->y + label->pixelOffset.y;
  return ScreenBox{x - size.x / 2, y, x + size.x / 2, y + size.y};
}

void MapBackdrop::FollowCamera(const engine::Camera& camera) {
  // Names grow a little as the camera comes down, so that they keep their weight beside the marks.
  float height = std::max(camera.position.y, 1.0f);
  float scale = std::clamp(std::sqrt(minorNamesMaxHeight / height), 1.0f, 1.45f);
  if (scale != labelScale_) {
    labelScale_ = scale;
    for (auto& [text, base] : labels_) text->pixelSize = std::round(base * scale);
  }
  if (gridLayer_) {
    bool show = camera.position.y <= gridMaxHeight + 1e-3f;
    if (gridLayer_->ActiveSelf() != show) gridLayer_->SetActive(show);
  }
  if (minorNames_) {
    bool show = camera.position.y <= minorNamesMaxHeight + 1e-3f;
    if (minorNames_->ActiveSelf() != show) minorNames_->SetActive(show);
  }
}
