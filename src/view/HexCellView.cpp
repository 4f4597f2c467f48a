// The drawn hex: highlight, label, distance marks, the marks of the map's facts and its counters.
#include "view/HexCellView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <typeinfo>
#include <vector>

#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/NavalForce.h"
#include "infra/ApplicationChannels.h"
#include "infra/Colors.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/MathUtil.h"
#include "infra/PrefabManager.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/MapHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "view/CameraManager.h"
#include "view/HexGridView.h"
#include "view/HexMetrics.h"
#include "view/MapBackdrop.h"
#include "view/MapCamera.h"
#include "view/MapInputHud.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceStack.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/Tooltips.h"
#include "widgets/UIPictures.h"

namespace {

using engine::Mesh;
using engine::Rgba;
using engine::Vec3;

Rgba ToRgba(const Color& c) { return Rgba::FromFloats(c.r, c.g, c.b, c.a); }

// The squared distance over the four channels is held against 1e-10, a distance of 1e-5. Rounding
// is forgiven, while one step of an 8-bit channel (1/255, squared about 1.5e-5) counts as another
// colour.
bool SameColor(const Color& a, const Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// A regular polygon of n corners (a circle for large n) around the origin, starting at `turn`.
void Polygon(Mesh& mesh, float radius, int n, Rgba color, float turn = 0, float y = 0) {
  // The corners follow the centre without a gap, so corner i has the index centre + 1 + i.
  // Counting from the returned index lets one mesh hold several polygons, as the discs of the
  // supply mark do.
  int centre = mesh.AddVertex({0, y, 0}, color);
  for (int i = 0; i < n; ++i) {
    float a = turn + 2.0f * std::numbers::pi_v<float> * float(i) / float(n);
    mesh.AddVertex({radius * std::sin(a), y, radius * std::cos(a)}, color);
  }
  // The remainder closes the fan: with n = 20 the last triangle joins corner 19 to corner 0.
  for (int i = 0; i < n; ++i) mesh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % n);
}

// A five-pointed star pointing north.
void Star(Mesh& mesh, float outer, Rgba color) {
  int centre = mesh.AddVertex({0, 0, 0}, color);
  for (int i = 0; i < 10; ++i) {
    // Even corners are the points at the full radius, odd ones the notches at 0.42 of it, 36
    // degrees apart. Corner 0 lies at angle 0, straight along +z, which turns the star north.
    float r = i % 2 == 0 ? outer : outer * 0.42f;
    float a = std::numbers::pi_v<float> * float(i) / 5.0f;
    mesh.AddVertex({r * std::sin(a), 0, r * std::cos(a)}, color);
  }
  for (int i = 0; i < 10; ++i) mesh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % 10);
}

// A band along the hexagon's outline, from `inner` to `outer` of the corner radius.
void HexRing(Mesh& mesh, float inner, float outer, Rgba color) {
  const auto& corners = HexMetrics::corners();
  // Each corner adds its inner vertex, then its outer one, so corner i owns first + 2i and first +
  // 2i + 1. The two triangles of a side depend on this interleaving, and side 5 wraps round to
  // corner 0.
  int first = int(mesh.vertices.size());
  for (int i = 0; i < 6; ++i) {
    const Vector3& c = corners[std::size_t(i)];
    mesh.AddVertex({c.x * inner, 0, c.z * inner}, color);
    mesh.AddVertex({c.x * outer, 0, c.z * outer}, color);
  }
  for (int i = 0; i < 6; ++i) {
    int a = first + 2 * i, b = first + 2 * ((i + 1) % 6);
    mesh.AddTriangle(a, a + 1, b + 1);
    mesh.AddTriangle(a, b + 1, b);
  }
}

// A text of `units` map units high at the point, or nothing (false) where it would be too small to
// read. `dropPixels` moves it down the screen.
bool MapTextItem(const engine::Camera& camera, const Vec3& at, const std::string& text, float units,
                 float pixelsPerUnit, Rgba color, Rgba halo, bool bold, float smallestPixels, float dropPixels,
                 engine::DrawItem& item) {
  if (text.empty()) return false;
  // A label of 1.7 units at 5 pixels a unit comes to 8.5 pixels and is dropped under the default
  // limit of 9. PixelsPerUnit gives 0 for a point behind the camera, which fails the same test.
  float pixels = units * pixelsPerUnit;
  if (pixels < smallestPixels) return false;
  auto screen = camera.WorldToScreenPoint(at);
  if (!screen) return false;
  // Screen points count y upwards and draw items count it downwards, hence the flip by the
  // camera's height. After the flip a positive drop moves the text down.
  const engine::Vec2 place{screen->x, float(camera.height) - screen->y + dropPixels};
  // The cap comes after the test for the smallest size, so close to the map a text stops growing
  // at 64 pixels and is still drawn.
  const float size = std::min(pixels, 64.0f);
  // Most of a frame's numbers lie outside the window, and the back end would leave them out unseen: a
  // text none of whose letters can reach the window is not handed on. Its width is not known before
  // its letters are laid out, so a byte of it is taken as a letter two of its size wide.
  const float lines = float(1 + std::count(text.begin(), text.end(), '\n'));
  // For a four-letter text at 12 pixels the reach is 12 * 2 * 5 + 4 = 124 pixels to either side
  // and 12 * 2 * 2 + 4 = 52 up and down. Placed at x = -130 it is left out, at x = -120 it is
  // handed on.
  const float reachX = size * 2 * float(text.size() + 1) + 4, reachY = size * 2 * (lines + 1) + 4;
  if (place.x + reachX < 0 || place.x - reachX > float(camera.width) || place.y + reachY < 0 ||
      place.y - reachY > float(camera.height))
    return false;
  // The item is written only after the last test, so a false return leaves the caller's item as it
  // was.
  item.kind = engine::DrawItemKind::Text;
  item.text = text;
  item.at = place;
  item.pixelSize = size;
  item.color = color;
  item.halo = halo;
  item.bold = bold;
  return true;
}

void MapText(const engine::Renderer& source, const engine::Camera& camera, engine::FrameBuilder& frame, const Vec3& at,
             const std::string& text, float units, float pixelsPerUnit, Rgba color, Rgba halo, bool bold,
             float smallestPixels = 9.0f, float dropPixels = 0) {
  engine::DrawItem item;
  if (MapTextItem(camera, at, text, units, pixelsPerUnit, color, halo, bold, smallestPixels, dropPixels, item))
    frame.AddItem(source, std::move(item));
}

// Marks are cheap meshes made once when they are set, moved to their hex when drawn.
std::shared_ptr<Mesh> NewMesh(const char* name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  return mesh;
}

// The city marks' places inside a hex, by city name; the first row naming the city decides.
struct CityPlace {
  std::vector<const char*> names;
  float x, z;
};

// Built on first use and shared by all hexes. The names are compared byte for byte, which is why
// one is spelt out in its UTF-8 bytes: a name spelt any other way finds no row and its mark goes
// to the hex's centre.
const std::vector<CityPlace>& ProductionPlaces() {
  static const std::vector<CityPlace> places = {
      {{"Stockholm"}, -2, 4},
      {{"Antwerp"}, -7, 4},
      {{"Madrid"}, -5, 1},
      {{"Copenhagen", "Moscow", "Berlin"}, -6, 1},
      {{"Vienna"}, -8, 0},
      {{"Kiev", "St. Petersburg"}, -5, 0},
      {{"Munich", "Amsterdam", "K\xc3\xb6nigsberg", "Geneva", "Milan"}, -4, 0},
      {{"Prague"}, -3, 0},
      {{"Paris", "London"}, -6, -3},
      {{"Lisbon", "Frankfurt"}, 4, -1},
      {{"Plymouth"}, 0, -1},
      {{"Dresden", "Stuttgart"}, 0, -4},
      {{"Brussels", "Hanover", "Budapest", "Naples"}, 4, -2},
      {{"Innsbruck"}, 3, -3},
      {{"Cassel", "Brunswick"}, -5, -3},
      {{"Warsaw"}, -4, -4},
      {{"Trieste"}, 2, -4},
  };
  return places;
}

// The map's view as the grid view, or none. Asked for every drawn number in every frame: the view is
// nearly always the grid view itself, whose type is told apart from its kin more cheaply than a cast
// finds it.
HexGridView* GridView() {
  // Only an exact match of the type may take the static_cast. A class derived from the grid view
  // still comes through the dynamic_cast, and so does a null view, for which the cast gives null.
  IMapView* view = GD::mapView().get();
  return view && typeid(*view) == typeid(HexGridView) ? static_cast<HexGridView*>(view)
                                                      : dynamic_cast<HexGridView*>(view);
}

MapBackdrop* GridBackdrop() {
  HexGridView* grid = GridView();
  return grid ? grid->backdrop() : nullptr;
}

// The backdrop of the map's grid view, looked up once for all the numbers of the frame being made:
// the game's views are not registered or replaced while a frame's items are made.
MapBackdrop* FrameBackdrop(const engine::FrameBuilder& frame) {
  thread_local std::uint64_t serial = 0;
  thread_local MapBackdrop* backdrop = nullptr;
  // The first label of a frame does the lookup and the others reuse its answer, null included. The
  // remembered serial starts at 0, so frames have to be numbered from above 0 for the first one to
  // look anything up.
  if (serial != frame.serial()) {
    backdrop = GridBackdrop();
    serial = frame.serial();
  }
  return backdrop;
}

}  // namespace

static std::shared_ptr<engine::Mesh> ProductionGlyph(const Color& tint);

// ---- the marks ----

HexCellView* HexCellComponent::Cell() const {
  // Every mark asks this each frame: the walk up with its casts is done again only once the mark or
  // an object above it changed.
  if (!Object()) return nullptr;
  if (cellFound_.Holds(*Object())) return cell_;
  // Cleared before the walk, as the loop runs only while no cell is found; a pointer left from an
  // earlier parent would end it at once.
  cell_ = nullptr;
  for (engine::SceneObject* at = Object()->Parent(); at && !cell_; at = at->Parent())
    cell_ = at->GetComponent<HexCellView>();
  // Noted after the walk whether or not a cell was found, so a mark outside any hex does not climb
  // the tree again each frame either.
  cellFound_.Take(*Object());
  return cell_;
}

// The hex's centre plus the mark's own offset; the offsets of objects between the two are not
// added. A mark without a hex is placed relative to the map's origin.
engine::Vec3 HexCellComponent::WorldPosition() const {
  HexCellView* cell = Cell();
  Vec3 centre = cell ? cell->WorldPosition() : Vec3{};
  return centre + localPosition;
}

void HexCellComponent::Show(bool state) {
  if (Object()) Object()->SetActive(state);
}

float HexCellComponent::PixelsPerUnit(const engine::Camera& camera) const {
  // The depth along the view, as the hexes are projected: the distance to the eye made the marks
  // and numbers towards the screen's sides and far up a tilted view smaller than their hexes, and
  // left the numbers out there a row or more before they were too small to read.
  const float pitch = camera.pitch * std::numbers::pi_v<float> / 180.0f;
  // Only the part of the distance along the line of sight counts. Looking straight down (pitch 90)
  // the depth is the camera's height over the mark; at pitch 45, a mark 100 below and 100 ahead
  // has a depth of 70.7 + 70.7 = 141.4.
  const Vec3 d = WorldPosition() - camera.position;
  const float depth = -d.y * std::sin(pitch) + d.z * std::cos(pitch);
  // At or behind the camera the scale is 0 instead of a negative or huge number, and the texts
  // sized from it drop out as too small.
  return depth > 1e-3f ? camera.FocalLength() / depth : 0;
}

void HexCellComponentHex::SetColor(const Color& color) {
  // An unchanged colour keeps the mesh, so repeated status updates build nothing. The mesh is
  // tested too, so that the first call builds one even when the colour equals the one the field
  // started with.
  if (mesh_ && SameColor(color, color_)) return;
  color_ = color;
  mesh_ = NewMesh("ColoredHex");
  const auto& corners = HexMetrics::corners();
  Rgba fill = ToRgba(color);
  int centre = mesh_->AddVertex({0, 0, 0}, fill);
  for (int i = 0; i < 6; ++i) mesh_->AddVertex({corners[std::size_t(i)].x, 0, corners[std::size_t(i)].z}, fill);
  for (int i = 0; i < 6; ++i) mesh_->AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % 6);
}

void HexCellComponentHex::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  if (mesh_) frame.AddMesh(*this, mesh_, WorldPosition(), &kept_);
}

void HexCellComponentControl::Set(std::string bundle, std::string picture) {
  if (mesh_ && bundle == _Bundle && picture == _Picture) return;
  _Bundle = std::move(bundle);
  _Picture = std::move(picture);
  // A pole and a small flag in the bands of the side's or the nation's colours.
  mesh_ = NewMesh("Control");
  // Adds one upright rectangle. Each call uses four vertices of its own, so neighbouring bands do
  // not blend their colours at the shared edge.
  auto quad = [this](float x0, float z0, float x1, float z1, Rgba color) {
    int v = mesh_->AddVertex({x0, 0, z0}, color);
    mesh_->AddVertex({x1, 0, z0}, color);
    mesh_->AddVertex({x1, 0, z1}, color);
    mesh_->AddVertex({x0, 0, z1}, color);
    mesh_->AddTriangle(v, v + 1, v + 2);
    mesh_->AddTriangle(v, v + 2, v + 3);
  };
  quad(-0.3f, -2.2f, 0.15f, 2.1f, Rgba{40, 30, 24, 255});
  // This dark panel reaches 0.2 units beyond the bands on each side (0.1 to 4.3 against 0.3 to
  // 4.1), which leaves a border around the flag. It has to be added before the bands, which lie
  // over it at the same height.
  quad(0.1f, -0.1f, 4.3f, 2.3f, Rgba{20, 20, 20, 255});
  std::vector<Color> bands{Color(0.8f, 0.8f, 0.8f, 1)};
  std::optional<Color> sideBand;
  // A picture that is unknown, or known without bands, keeps the single grey band set above, so
  // the width below is never divided by zero.
  if (auto drawn = UIPictures::Drawn(_Picture); drawn && !drawn->bands.empty()) {
    bands = drawn->bands;
    sideBand = drawn->sideBand;
  }
  // With a side band the upright bands start at 0.5 and leave the strip from 0.1 to 0.5 free for
  // it. The width is shared evenly: three bands take 3.8 / 3, about 1.27 units each.
  float x0 = 0.3f, x1 = 4.1f, z0 = sideBand ? 0.5f : 0.1f, z1 = 2.1f;
  float w = (x1 - x0) / float(bands.size());
  for (std::size_t i = 0; i < bands.size(); ++i)
    quad(x0 + w * float(i), z0, x0 + w * float(i + 1), z1, ToRgba(bands[i]));
  if (sideBand) quad(x0, 0.1f, x1, z0, ToRgba(*sideBand));
}

void HexCellComponentControl::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  // Set builds a pole and a grey flag even for an empty picture name, which it gets when the
  // nation of a specific flag is not found. The test of the name keeps that flag off the map.
  if (mesh_ && !_Picture.empty()) frame.AddMesh(*this, mesh_, WorldPosition(), &kept_);
}

void HexCellComponentSupplySource::Set(const Color& tint, std::string label) {
  // The label is compared as well as the tint: a change between an empty and a filled label adds
  // or removes the white disc, so the mesh has to be made again for it.
  if (mesh_ && SameColor(tint, _Tint) && label == _Label) return;
  _Tint = tint;
  _Label = std::move(label);
  mesh_ = NewMesh("SupplySource");
  // The discs are stacked from the largest to the smallest: the dark one shows as a rim, the tint
  // as a ring and the white one, made for a limited source only, as the ground of its number.
  Polygon(*mesh_, 1.9f, 20, Rgba{20, 20, 20, 255});
  // The alpha is forced to 1 so that a translucent nation colour does not let the dark disc
  // beneath shine through.
  Polygon(*mesh_, 1.55f, 20, ToRgba(Color(_Tint.r, _Tint.g, _Tint.b, 1)));
  if (!_Label.empty()) Polygon(*mesh_, 1.0f, 16, Rgba{255, 255, 255, 235});
}

void HexCellComponentSupplySource::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  if (!mesh_) return;
  Vec3 at = WorldPosition();
  frame.AddMesh(*this, mesh_, at, &kept_);
  MapText(*this, camera, frame, at, _Label, 1.7f, PixelsPerUnit(camera), Rgba{10, 10, 10, 255}, Rgba{0, 0, 0, 0}, true);
}

void HexCellComponentProductionCity::Set(ProductionCityType type) {
  _Type = type;
  // The picture's name plays no part in the drawing: what stands on the map is the cog built
  // below.
  _Picture = HexTerrain::ProductionCityTooltipSpriteName(type);
  // Landwehr cities take their glyph in black, as the other kinds keep their own colours.
  _Tint = type == ProductionCityType::Landwehr ? Color(0, 0, 0, 1)
          : type == ProductionCityType::Naval  ? Color(0.1f, 0.2f, 0.55f, 1)
                                               : Color(0.55f, 0.3f, 0.08f, 1);
  mesh_ = ProductionGlyph(_Tint);
}

void HexCellComponentProductionCity::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  if (_Type != ProductionCityType::None && mesh_) frame.AddMesh(*this, mesh_, WorldPosition(), &kept_);
}

static std::shared_ptr<engine::Mesh> ProductionGlyph(const Color& tint) {
  // A cog: eight teeth around a wheel with a light hub.
  auto mesh = NewMesh("ProductionCity");
  Rgba ink = ToRgba(tint);
  for (int i = 0; i < 8; ++i) {
    // s and c point outwards along the tooth, and (c, -s) runs across it. For tooth 0 the corners
    // are (-0.35, 1.35), (0.35, 1.35), (0.3, 1.85) and (-0.3, 1.85), a tooth narrowing slightly
    // towards its tip; the others are the same shape turned by 45 degrees each.
    float a = std::numbers::pi_v<float> * float(i) / 4.0f;
    float s = std::sin(a), c = std::cos(a);
    int base = mesh->AddVertex({1.35f * s - 0.35f * c, 0, 1.35f * c + 0.35f * s}, ink);
    mesh->AddVertex({1.35f * s + 0.35f * c, 0, 1.35f * c - 0.35f * s}, ink);
    mesh->AddVertex({1.85f * s + 0.3f * c, 0, 1.85f * c - 0.3f * s}, ink);
    mesh->AddVertex({1.85f * s - 0.3f * c, 0, 1.85f * c + 0.3f * s}, ink);
    mesh->AddTriangle(base, base + 1, base + 2);
    mesh->AddTriangle(base, base + 2, base + 3);
  }
  // The wheel's radius of 1.45 laps over the feet of the teeth at 1.35, so no gap shows between
  // them even along the polygon's flat sides. The hub comes last to lie on top.
  Polygon(*mesh, 1.45f, 16, ink);
  Polygon(*mesh, 0.6f, 12, Rgba{240, 232, 210, 255});
  return mesh;
}

void HexCellComponentVictory::Set(SideType side) {
  // The side alone decides the look, so the same side again keeps the mesh. The mesh test lets the
  // first call through even if the side equals the field's starting value.
  if (mesh_ && side == _Side) return;
  _Side = side;
  _Picture = side == SideType::ProFrench ? "ObjectiveStarMap_Gold" : "ObjectiveStarMap_Silver";
  mesh_ = NewMesh("Victory");
  // The larger dark star goes in first and shows as an outline around the coloured one.
  Star(*mesh_, 3.0f, Rgba{30, 25, 10, 255});
  Star(*mesh_, 2.5f, _Side == SideType::ProFrench ? Rgba{236, 188, 32, 255} : Rgba{206, 210, 218, 255});
}

void HexCellComponentVictory::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  // The shift to the hex's north-west corner is added here, on top of localPosition, so the star
  // leaves the centre free without its creator having to place it.
  if (mesh_) frame.AddMesh(*this, mesh_, WorldPosition() + Vec3{-3.5f, 0, 3.5f}, &kept_);
}

void HexCellComponentStarHex::Emit(const engine::Camera&, engine::FrameBuilder& frame) const {
  // No state of the mark enters the ring, so one mesh, built at the first draw, serves all of
  // these marks. Its outer edge at 0.97 stops short of the hex's side, which keeps the rings of
  // two neighbours apart.
  static const std::shared_ptr<Mesh> ring = [] {
    auto mesh = NewMesh("StarHex");
    HexRing(*mesh, 0.8f, 0.97f, Rgba{240, 190, 30, 230});
    return mesh;
  }();
  frame.AddMesh(*this, ring, WorldPosition(), &kept_);
}

void HexCellComponentAtSeaHex::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  // Three waves across a pale roundel.
  auto mesh = NewMesh("AtSeaHex");
  Polygon(*mesh, 5.0f, 24, Rgba{235, 240, 250, 220});
  // Three waves at z -1.6, 0 and 1.6, each of six slanted bars that run from x -3.2 to 3.4. Each
  // bar starts at its row's height and ends 0.35 above or below it in turn.
  for (int row = -1; row <= 1; ++row) {
    float z = float(row) * 1.6f;
    for (int i = 0; i < 6; ++i) {
      float x0 = -3.2f + float(i) * 1.1f, x1 = x0 + 1.1f;
      float dz = i % 2 == 0 ? 0.35f : -0.35f;
      int a = mesh->AddVertex({x0, 0, z}, Rgba{30, 70, 150, 255});
      mesh->AddVertex({x1, 0, z + dz}, Rgba{30, 70, 150, 255});
      mesh->AddVertex({x1, 0, z + dz - 0.35f}, Rgba{30, 70, 150, 255});
      mesh->AddVertex({x0, 0, z - 0.35f}, Rgba{30, 70, 150, 255});
      mesh->AddTriangle(a, a + 1, a + 2);
      mesh->AddTriangle(a, a + 2, a + 3);
    }
  }
  frame.AddMesh(*this, mesh, WorldPosition(), &kept_);
  MapText(*this, camera, frame, WorldPosition(), _Label, 2.0f, PixelsPerUnit(camera), Rgba{10, 10, 10, 255},
          Rgba{255, 255, 255, 200}, false);
}

// Remakes the label only when something it is drawn from has changed, and hands the remembered
// items to the frame either way. The backdrop is looked up once here and passed down, so that the
// test and the remaking ask the same one.
void HexCellLabel::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  const Vec3 centre = WorldPosition();
  MapBackdrop* backdrop = FrameBackdrop(frame);
  if (!EmittedStill(camera, centre, backdrop)) {
    // A dash or circle needs meshes, which a builder of the label's own collects together with the
    // texts; its finished list then replaces the remembered one. The number alone skips that
    // builder.
    if (dashShown || circleShown) {
      engine::FrameBuilder own(camera);
      EmitAnew(camera, centre, &own, backdrop);
      emitted_.items = own.Finish();
      // Handed out unchanged until the label is made again: the drawer knows the marks by their ids.
      for (engine::DrawItem& item : emitted_.items)
        if (!item.points.empty()) item.keptId = engine::NewKeptId();
    } else {
      // The number alone is made in the room of the last: a moving camera makes every label again.
      EmitAnew(camera, centre, nullptr, backdrop);
    }
  }
  // The frame gets copies, so the remembered items stay behind for the next frame.
  frame.AddCopies(*this, emitted_.items);
}

// Lists what decides the look of the label, except for the place's name, which EmittedStill checks
// apart. A new field that changes the drawing has to be added here, or a still camera goes on
// showing the old items. The tuple refers to the caller's centre, so it must not outlive the call.
auto HexCellLabel::InputsNow(const engine::Camera& camera, const Vec3& centre) const {
  // References but for the font, so that the still frame compares without copying the texts.
  return std::tuple_cat(
      std::tie(camera.position, camera.pitch, camera.fieldOfView, camera.width, camera.height, centre),
      std::make_tuple(static_cast<const engine::FontSource*>(engine::Fonts())),
      std::tie(text, color, numberShown, circleShown, dashShown, distanceText, dashAngle));
}

bool HexCellLabel::EmittedStill(const engine::Camera& camera, const Vec3& centre, MapBackdrop* backdrop) const {
  const Emitted& e = emitted_;
  if (!e.known || !(e.inputs == InputsNow(camera, centre))) return false;
  // The place's name can change while these inputs stay the same, so a drawn number also asks
  // whether it would still sink as far as last time. The remembered scale still holds here, as it
  // follows from the camera and the centre just found equal.
  return !e.numberDrawn || NumberDropBelowName(camera, centre + numberOffset, e.ppu, backdrop) == e.drop;
}

// Records the inputs, then makes the parts. With a builder in marks all parts go to it and the
// caller stores its list; with null only the number is made, straight into the remembered items.
// The caller passes null only when neither dash nor circle is shown.
void HexCellLabel::EmitAnew(const engine::Camera& camera, const Vec3& centre, engine::FrameBuilder* marks,
                            MapBackdrop* backdrop) const {
  const float ppu = PixelsPerUnit(camera);
  Emitted& e = emitted_;
  e.known = true;
  e.inputs = InputsNow(camera, centre);
  // The same limit as in MapTextItem, tested early so that a number too small to read costs no
  // lookup of the place's name, neither now nor in the next frames' check.
  e.numberDrawn = numberShown && !text.empty() && !(numberUnits * ppu < numberSmallestPixels);
  e.ppu = ppu;
  e.drop = 0;
  if (marks && dashShown) {
    auto mesh = NewMesh("DistanceDash");
    float a = dashAngle * std::numbers::pi_v<float> / 180.0f;
    float s = std::sin(a), c = std::cos(a);
    // A short bar across the side at the angle, half a hex out from the centre.
    Vec3 mid{HexMetrics::innerRadius * s, 0, HexMetrics::innerRadius * c};
    // (s, c) points from the centre to the side, along runs at right angles to it and across
    // follows it, which makes a bar of 6 by 0.8 units. At 90 degrees the bar stands upright on the
    // hex's eastern side.
    Vec3 along{c * 3.0f, 0, -s * 3.0f}, across{s * 0.4f, 0, c * 0.4f};
    Rgba ink{20, 20, 60, 230};
    int v = mesh->AddVertex(mid - along - across, ink);
    mesh->AddVertex(mid + along - across, ink);
    mesh->AddVertex(mid + along + across, ink);
    mesh->AddVertex(mid - along + across, ink);
    mesh->AddTriangle(v, v + 1, v + 2);
    mesh->AddTriangle(v, v + 2, v + 3);
    marks->AddMesh(*this, mesh, centre);
  }
  if (marks && circleShown) {
    auto mesh = NewMesh("DistanceCircle");
    Polygon(*mesh, 2.6f, 20, Rgba{20, 20, 60, 220});
    Polygon(*mesh, 2.2f, 20, Rgba{250, 250, 250, 235});
    marks->AddMesh(*this, mesh, centre);
    MapText(*this, camera, *marks, centre, distanceText, 2.6f, ppu, Rgba{20, 20, 60, 255}, Rgba{0, 0, 0, 0}, true);
  }
  // Cleared before the number is tested, so a number that is no longer drawn leaves an empty list.
  // Clearing instead of replacing the list keeps its storage for the next number.
  if (!marks) e.items.clear();
  // The hex number sits low in the hex, small, and only once the hexes are large enough on screen
  // for it to be read.
  // The drop is asked for only where the number is drawn: most of the map's numbers are too small to be.
  if (e.numberDrawn) {
    e.drop = NumberDropBelowName(camera, centre + numberOffset, ppu, backdrop);
    // The halo contrasts with the ink, and the red channel is enough to tell the two inks of
    // SetLabel apart: white letters (1) get a dark halo, black ones (0) a light one.
    const Rgba halo = color.r > 0.5f ? Rgba{0, 0, 0, 140} : Rgba{255, 255, 255, 140};
    if (marks) {
      MapText(*this, camera, *marks, centre + numberOffset, text, numberUnits, ppu, ToRgba(color), halo, false,
              numberSmallestPixels, e.drop);
    } else {
      engine::DrawItem number;
      if (MapTextItem(camera, centre + numberOffset, text, numberUnits, ppu, ToRgba(color), halo, false,
                      numberSmallestPixels, e.drop, number))
        e.items.push_back(std::move(number));
    }
  }
}

// Gives the number's box where it is drawn, drop included, or nothing while the number is switched
// off or its object is inactive. No frame is being built here, so the backdrop is asked for
// directly instead of through the frame's remembered one.
std::optional<MapBackdrop::ScreenBox> HexCellLabel::NumberBox(const engine::Camera& camera) const {
  if (!numberShown || !Enabled() || !Object() || !Object()->ActiveInHierarchy()) return std::nullopt;
  const float ppu = PixelsPerUnit(camera);
  const Vec3 at = WorldPosition() + numberOffset;
  auto box = LaidOutNumber(camera, at, ppu);
  if (!box) return std::nullopt;
  const float drop = NumberDropBelowName(camera, at, ppu, GridBackdrop());
  box->y0 += drop;
  box->y1 += drop;
  return box;
}

std::optional<MapBackdrop::ScreenBox> HexCellLabel::LaidOutNumber(const engine::Camera& camera, const Vec3& at,
                                                                  float ppu) const {
  engine::FontSource* font = engine::Fonts();
  // The limits match those of the drawing, the smallest size here and the cap of 64 below; if they
  // parted, the box would no longer fit the number on the screen.
  if (text.empty() || numberUnits * ppu < numberSmallestPixels || !font) return std::nullopt;
  auto screen = camera.WorldToScreenPoint(at);
  if (!screen) return std::nullopt;
  // The glyphs are not kept, only the size: one list serves every number of the frame.
  static std::vector<engine::GlyphQuad> quads;
  quads.clear();
  engine::Vec2 size = font->Layout(text, std::min(numberUnits * ppu, 64.0f), false, false, quads);
  const float x = screen->x, y = float(camera.height) - screen->y;
  // The box is centred on the point both ways and does not yet include a drop. A number of 30 by
  // 12 pixels at (100, 200) gives x 85 to 115 and y 194 to 206.
  return MapBackdrop::ScreenBox{x - size.x / 2, y - size.y / 2, x + size.x / 2, y + size.y / 2};
}

// Returns how many pixels the number must move down to clear the place's name, 0 where they do not
// meet. A name reaching down to y 198 over a number from 190 to 202 gives 198 - 190 = 8, so the
// number then starts where the name ends. Both the name found and the last result are remembered.
float HexCellLabel::NumberDropBelowName(const engine::Camera& camera, const Vec3& at, float ppu,
                                        MapBackdrop* backdrop) const {
  // The place's name is written in pixels of a fixed size, the number in map units: where the hexes
  // are small on screen (high up, or far up a tilted view) the name reaches down over the number,
  // which then goes just below it. Most hexes have no name, so the name is asked for first.
  // The backdrop makes and drops its names with their objects, and a hex's cell stays under its view:
  // the name found for the hex holds until the tree changes or another backdrop is asked.
  NameFound& found = nameFound_;
  // A hex without a name is remembered too, as a null label, so most numbers are done after this
  // test and the next one.
  if (!found.known || found.backdrop != backdrop || found.treeVersion != engine::TreeVersion()) {
    HexCellView* cell = Cell();
    found = NameFound{true, backdrop, engine::TreeVersion(),
                      cell && backdrop ? backdrop->NameLabel(cell->hexNumber()) : nullptr};
  }
  const engine::TextRenderer* label = found.label;
  if (!label) return 0;
  // Everything the two boxes are laid out from; the name's box is the backdrop's, from the same.
  const bool nameShown = label->Enabled() && label->Object() && label->Object()->ActiveInHierarchy();
  // The label's text, style and place can change without the tree changing, so they are compared
  // field by field with those of the last result. Whatever else comes to shift either box has to
  // join both this comparison and the record below.
  const engine::FontSource* font = engine::Fonts();
  const engine::Camera::Projection projection = camera.Projector();
  Drop& d = drop_;
  if (d.known && d.projection == projection && d.height == camera.height && d.at == at && d.ppu == ppu &&
      d.text == text && d.backdrop == backdrop && d.name == label && d.nameShown == nameShown &&
      d.nameText == label->text && d.namePixels == label->pixelSize && d.nameBold == label->bold &&
      d.nameItalic == label->italic && d.namePosition == label->position && d.nameOffset == label->pixelOffset &&
      d.font == font)
    return d.pixels;
  HexCellView* cell = Cell();
  if (!cell) return 0;
  // The backdrop cannot be null here: without one no label would have been found above. The number
  // is laid out only if the name has a box on the screen.
  auto name = backdrop->NameBox(cell->hexNumber(), camera);
  auto number = name ? LaidOutNumber(camera, at, ppu) : std::nullopt;
  float pixels = 0;
  // Boxes that merely touch do not count as overlapping. This lets a number that has been moved
  // down stand directly against the name's lower edge.
  if (number && !(number->x1 <= name->x0 || number->x0 >= name->x1 || number->y0 >= name->y1 || number->y1 <= name->y0))
    pixels = name->y1 - number->y0;
  // A result of 0 is kept like any other, so a number clear of its name is not laid out again
  // while nothing moves.
  d = Drop{true,
           projection,
           camera.height,
           at,
           ppu,
           text,
           backdrop,
           label,
           nameShown,
           label->text,
           label->pixelSize,
           label->bold,
           label->italic,
           label->position,
           label->pixelOffset,
           font,
           pixels};
  return pixels;
}

// ---- the view ----

void HexCellView::Awake() {
  // The model holds the view weakly: it finds the view gone once this component is destroyed.
  self_ = std::shared_ptr<HexCellView>(this, [](HexCellView*) {});
  // The label gets a child object of its own, so that ShowHex can switch it off without hiding the
  // counters and marks under the same hex.
  auto label = engine::SceneObject::Create("Label", Object());
  _CellIDLabel = label->AddComponent<HexCellLabel>();
  Object()->AddComponent<MapTooltipComponent>();
}

// A tooltip set on the view goes before the component made in Awake; the component answers only
// while none is set. The result is null once the view has no object.
IHexTooltip* HexCellView::Tooltip() const {
  if (tooltip_) return tooltip_.get();
  return Object() ? Object()->GetComponent<MapTooltipComponent>() : nullptr;
}

void HexCellView::OnEnable() {
  // The flag pairs each Add with one Remove: enabling twice does not subscribe the view twice, and
  // OnDestroy may call OnDisable again after an earlier one.
  if (listening_) return;
  GE::GetOrCreate<OptionGameEvent>()->onLanguageChanged.Add(this, &HexCellView::UpdateWording);
  listening_ = true;
}

void HexCellView::OnDisable() {
  if (!listening_) return;
  // Get is used here, not GetOrCreate, so that a view leaving while the game is taken down does
  // not bring the channel back to life just to unsubscribe.
  if (auto options = GE::Get<OptionGameEvent>()) options->onLanguageChanged.Remove(this, &HexCellView::UpdateWording);
  listening_ = false;
}

void HexCellView::OnDestroy() {
  // The subscription goes first, so no change of language can reach the view after its pointers
  // are cleared.
  OnDisable();
  self_.reset();
  _CellIDLabel = nullptr;
  tooltip_.reset();
  _Cell.reset();
}

// Gives -1 when the view has no model or its model is gone, as the view holds the cell weakly.
int HexCellView::hexNumber() const {
  auto cell = _Cell.lock();
  return cell ? cell->hexNumber : -1;
}

void HexCellView::InitView() {
  auto cell = _Cell.lock();
  HexDirectionGroup group{HexDirection::None};
  if (cell) {
    for (int i = 0; i < cell->hexConnectionCount(); ++i) {
      HexDirection d = cell->GetHexConnectionDirection(i);
      // Only three of the six directions are taken. The opposite ones are the neighbours'
      // business: the side between two hexes lying east and west is kept by the western one and
      // not a second time by the eastern one.
      if (d == HexDirection::NE || d == HexDirection::E || d == HexDirection::SE) group.Add(d);
    }
  }
  _HexMesh._HexDirections = group;
  _HexMesh.Initialize();
  _HexMesh.Triangulate();
}

void HexCellView::SetLabel(const std::string& text) {
  if (_CellIDLabel) {
    _CellIDLabel->text = text;
    // The winter map is pale, so its labels are black.
    bool winter = GD::GameSequence() && GD::GameSequence()->IsWinter();
    _CellIDLabel->color = winter ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
  }
  // The object takes the label's text as its name even if the label component is gone.
  if (Object()) Object()->SetName(text);
}

Vector3 HexCellView::size() const { return {HexGrid::HexWidth(), 0, 20.0f}; }

// A negative distance asks for the bar across the side that the direction names; zero or more asks
// for the circle with the number. So -1 shows a dash and 3 a circled 3. Each case switches the
// other mark off, as both belong to the same label.
void HexCellView::SetDistance(int distance, DirectionType direction) {
  if (!_CellIDLabel) return;
  if (distance < 0) {
    _CellIDLabel->dashShown = true;
    _CellIDLabel->circleShown = false;
    float angle = MathUtil::DirectionToDegrees_Middle(direction);
    _CellIDLabel->dashAngle = angle;
    _DistanceRotatedAngle = angle;
  } else {
    _CellIDLabel->dashShown = false;
    _CellIDLabel->distanceText = std::to_string(distance);
    _CellIDLabel->circleShown = true;
  }
}

void HexCellView::ClearDistance() {
  if (!_CellIDLabel) return;
  _CellIDLabel->dashShown = false;
  _CellIDLabel->circleShown = false;
  _CellIDLabel->distanceText.clear();
}

void HexCellView::ShowHex(bool state) {
  auto cell = _Cell.lock();
  // Hidden terrain overrules the request: such a hex stays unshown even when state is true, and so
  // does a view without a model. Only the label is switched here; counters have their own methods.
  hexShown_ = state && cell && !cell->HasTerrain(TerrainType::Hidden);
  if (_CellIDLabel) _CellIDLabel->Show(hexShown_);
}

void HexCellView::ShowForce(bool state) {
  if (MapPieceStack* pile = pieceStack())
    for (auto* piece : pile->GetAll<MapPieceForce>().value_or(std::vector<MapPieceForce*>{}))
      if (piece->Object()) piece->Object()->SetActive(state);
  if (auto* token = tokenUnit()) token->Object()->SetActive(state);
  // This pass sets the token counter and the force row from the grid view's forceVisible(), not
  // from state. The grid's flag has to hold the new value before this call, or the token just
  // switched is switched back.
  UpdateStatus(false);
}

void HexCellView::ShowNavalForce(bool state) {
  if (MapPieceStack* pile = pieceStack())
    for (auto* piece : pile->GetAll<MapPieceNavalForce>().value_or(std::vector<MapPieceNavalForce*>{}))
      if (piece->Object()) piece->Object()->SetActive(state);
  UpdateStatus(false);
}

// Does the work of the two methods above in one go, so that the costly status pass runs once and
// not twice for each hex.
void HexCellView::ShowForces(bool land, bool naval) {
  if (MapPieceStack* pile = pieceStack()) {
    for (auto* piece : pile->GetAll<MapPieceForce>().value_or(std::vector<MapPieceForce*>{}))
      if (piece->Object()) piece->Object()->SetActive(land);
    for (auto* piece : pile->GetAll<MapPieceNavalForce>().value_or(std::vector<MapPieceNavalForce*>{}))
      if (piece->Object()) piece->Object()->SetActive(naval);
  }
  if (auto* token = tokenUnit()) token->Object()->SetActive(land);
  UpdateStatus(false);
}

void HexCellView::ShowCountries(bool state, SideType side) {
  auto cell = _Cell.lock();
  if (!cell) return;
  // Switching off removes both sides' marks without regard to side, so a caller need not know
  // which one was set. When switching on, a side other than the two warring ones adds no mark.
  if (!state) {
    cell->RemoveSelectStatus(CellSelectStatusType::CountrySideProFR);
    cell->RemoveSelectStatus(CellSelectStatusType::CountrySideAntiFR);
  } else if (side == SideType::ProFrench) {
    cell->PushSelectStatus(CellSelectStatusType::CountrySideProFR);
  } else if (side == SideType::AntiFrench) {
    cell->PushSelectStatus(CellSelectStatusType::CountrySideAntiFR);
  }
  UpdateSelectStatus();
  UpdateStatus(false);
}

// Paints the hex in the colour of the cell's last select status. Callers push or remove a status
// first and then call this, so taking one away brings back the colour of the status that is last
// now.
void HexCellView::UpdateSelectStatus() {
  auto cell = _Cell.lock();
  if (!cell) return;
  SetColor(CellDisplayManager::CellInnerColor(cell->LastSelectStatus()));
}

void HexCellView::SetColor(const Color& color) {
  // A clear colour removes the mark's object instead of drawing an invisible mesh, so a hex
  // without a highlight adds nothing to the frame.
  if (SameColor(color, Colors::Clear)) {
    RemoveOverlay<HexCellComponentHex>();
    return;
  }
  auto* hex = GetOrCreateOverlay<HexCellComponentHex>("ColoredHex");
  hex->Show(true);
  hex->SetColor(color);
}

// ---- marks and rows ----

template <class T>
T* HexCellView::FindOverlay() const {
  if (!Object()) return nullptr;
  // Only direct children are looked at and the first match wins. Children already destroyed are
  // passed over: a mark just taken away is not found again, and the loop in RemoveOverlay depends
  // on that to end.
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed())
      if (auto* found = child->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* HexCellView::GetOrCreateOverlay(const std::string& name) {
  // An existing mark is reused, so a hex keeps one mark of each kind that comes through here. The
  // result is null when the view has no object to put the mark under.
  if (T* found = FindOverlay<T>()) return found;
  if (!Object()) return nullptr;
  return engine::SceneObject::Create(name, Object())->AddComponent<T>();
}

template <class T>
void HexCellView::RemoveOverlay() {
  while (T* found = FindOverlay<T>()) {
    // Switched off before it is destroyed, so that it stops showing at once whenever the object
    // itself is dropped.
    found->Object()->SetActive(false);
    found->Object()->Destroy();
  }
}

HexCellComponentHex* HexCellView::coloredHex() const { return FindOverlay<HexCellComponentHex>(); }
HexCellComponentControl* HexCellView::control() const { return FindOverlay<HexCellComponentControl>(); }
HexCellComponentProductionCity* HexCellView::productionCity() const {
  return FindOverlay<HexCellComponentProductionCity>();
}
HexCellComponentVictory* HexCellView::victory() const { return FindOverlay<HexCellComponentVictory>(); }
HexCellComponentStarHex* HexCellView::starHex() const { return FindOverlay<HexCellComponentStarHex>(); }
HexCellComponentTokenUnit* HexCellView::tokenUnit() const { return FindOverlay<HexCellComponentTokenUnit>(); }
HexCellComponentAtSeaHex* HexCellView::atSeaHex() const { return FindOverlay<HexCellComponentAtSeaHex>(); }

// A hex may have several of these marks, so all are returned, in the order of the children.
// UpdateSupplySources pairs the first mark with the first source and so on.
std::vector<HexCellComponentSupplySource*> HexCellView::supplySources() const {
  std::vector<HexCellComponentSupplySource*> marks;
  if (!Object()) return marks;
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed())
      if (auto* mark = child->GetComponent<HexCellComponentSupplySource>()) marks.push_back(mark);
  return marks;
}

// Brings one tooltip row in line with present: a row no longer wanted is deleted if it exists and
// a new one is added with its picture. A row already there keeps its picture, and its text as well
// unless updateWording is set, as a change of language needs it.
void HexCellView::SetRow(int id, bool present, const std::string& text, const std::string& bundle,
                         const std::string& picture, bool updateWording) {
  IHexTooltip* tooltip = Tooltip();
  if (!tooltip) return;
  if (!present) {
    if (tooltip->HasEntry(id)) tooltip->DeleteEntry(id);
    return;
  }
  if (!tooltip->HasEntry(id))
    tooltip->AddEntry(text, id, bundle, picture);
  else if (updateWording)
    tooltip->UpdateEntry(id, text);
}

// Gives an empty string when there is no map, no model or no name for the hex. The placing
// functions below then fall through to their default places.
std::string HexCellView::CityName() const {
  auto grid = GD::map();
  auto cell = _Cell.lock();
  if (!grid || !cell) return "";
  auto found = grid->_NamesOnMap.find(cell->hexNumber);
  return found == grid->_NamesOnMap.end() ? "" : found->second;
}

// The flag stands north of the centre unless the city is listed here: Naples has it 5 units to the
// west, Memel to the north-west.
engine::Vec3 HexCellView::ControlFlagPosition(const std::string& cityName) {
  for (const char* name : {"Bordeaux", "Naples", "Amiens", "Barcelona", "Lisbon"})
    if (cityName == name) return {-5, 0, 0};
  if (cityName == "Memel") return {-3, 0, 3};
  return {1, 0, 7};
}

engine::Vec3 HexCellView::ProductionCityPosition(const std::string& cityName) {
  for (const CityPlace& place : ProductionPlaces())
    for (const char* name : place.names)
      if (cityName == name) return {place.x, 0, place.z};
  return {0, 0, 0};
}

// Further marks step right and down from the first, so that they do not cover each other: index 0
// is at (0, -6), index 1 at (2, -7), index 2 at (4, -8).
engine::Vec3 HexCellView::SupplySourcePosition(int index) {
  if (index <= 0) return {0, 0, -6};
  return {2.0f * float(index), 0, -6.0f - float(index)};
}

void HexCellView::UpdateStatus(bool updateWording) {
  auto cell = _Cell.lock();
  if (!cell) return;
  if (cell->HasTerrain(TerrainType::Hidden)) {
    hexShown_ = false;
    if (_CellIDLabel) _CellIDLabel->Show(false);
    // A hidden hex that is not at sea ends here, so none of its other marks or rows is touched.
    // One at sea goes on through the whole pass below.
    if (!cell->HasStatus(CellStatusType::AtSeaHex)) {
      RemoveOverlay<HexCellComponentAtSeaHex>();
      return;
    }
    auto* mark = GetOrCreateOverlay<HexCellComponentAtSeaHex>("AtSeaHex");
    mark->Show(true);
    mark->SetLabel("");
    // An at-sea hex off the land map still carries the forces waiting at sea, their tokens and
    // the star of an emphasised hex.
  }
  auto view = GD::mapView();
  auto* grid = dynamic_cast<HexGridView*>(view.get());
  // Without a grid view there is no switch to ask, and the forces count as visible.
  bool forceVisible = grid ? grid->forceVisible() : true;
  SetRow(RowForce, forceVisible && cell->HasStatus(CellStatusType::LandForce),
         L::Str("Force_Tooltip_Details") + "\n" + L::Str("Counter_Rightclick"), "ships", "forces_rule", updateWording);
  UpdateControl();
  UpdateSupplySources(updateWording);
  UpdateVictory(updateWording);
  UpdateStarHex();
  UpdateTokenUnitOverlay(updateWording);
  UpdateProductionCity(updateWording);
}

void HexCellView::UpdateControl() {
  auto cell = _Cell.lock();
  auto scenario = GD::scenario();
  // Only hexes with a city carry a flag; for the others nothing is looked up or removed.
  if (!cell || !cell->HasCity() || !scenario) return;
  SideType side = hooks::Map(scenario)->DisplayedControllingSide(cell->hexNumber);
  // No side at all takes the mark away, while a neutral, absent or unformed side only hides it and
  // keeps its object for a later change of hands.
  if (side == SideType::None) {
    RemoveOverlay<HexCellComponentControl>();
    return;
  }
  auto* flag = GetOrCreateOverlay<HexCellComponentControl>("Control");
  if (side == SideType::Neutral || side == SideType::NotInPlay || side == SideType::Unformed) {
    flag->Show(false);
    return;
  }
  flag->Show(true);
  std::string picture;
  std::string bundle = "flag";
  if (hooks::Core(scenario)->UseSpecificControlFlag(side)) {
    // If the nation is not found the picture stays empty, and the mark then draws nothing at all.
    if (auto nation = GD::GetNation(hooks::Core(scenario)->SpecificControlFlag(side))) picture = nation->Flag();
    bundle = "land";
  } else {
    picture = Side::FlagImageName(side);
  }
  flag->Set(bundle, picture);
  flag->localPosition = ControlFlagPosition(CityName());
}

void HexCellView::UpdateSupplySources(bool updateWording) {
  auto cell = _Cell.lock();
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!cell || !scenario || !grid) return;
  int hex = cell->hexNumber;
  struct Source {
    Color color;
    int capacity;
  };
  std::vector<Source> full, limited;
  // One test force serves every nation of the pass: only its unit's nation changes.
  LandForce probe;
  auto unit = LandUnit::BuildLandUnit(NationType::Undefined, LandUnitType::I);
  probe.AddLandUnit(unit);
  probe.SetHexNumber(hex);
  for (const auto& nation : Nation::MajorNationsInPlay()) {
    if (!nation) continue;
    unit->SetNationType(nation->nationType());
    Color color = nation->color();
    // A nation counts as a full source only if both answers are yes; otherwise its limited
    // capacity is asked for. It therefore lands in one list at most, and a capacity of 0 puts it
    // in neither.
    if (hooks::Supply(scenario)->HexDisplayedAsSupplySource(hex, color) &&
        hooks::Supply(scenario)->IsCitySupplySource(hex, probe, color)) {
      full.push_back({color, 0});
    } else if (int capacity = grid->LimitedSupplyCapacity(color, hex); capacity >= 1) {
      limited.push_back({color, capacity});
    }
  }
  std::size_t n = full.size() + limited.size();
  std::string text = L::Str("Supply_Tooltip");
  if (!limited.empty())
    text += "\n" + L::Str(hooks::Supply(scenario)->LimitedSupplyUnitsInland() ? "Supply_Tooltip_Limited"
                                                                              : "Supply_Tooltip_Limited_Hex");
  SetRow(RowSupply, n > 0, text, "land", "Supply", updateWording);
  auto marks = supplySources();
  // Marks left over from an earlier state are removed first; those before n stay to be reused.
  // With two full sources and one of capacity 3, n is 3: five old marks lose the last two.
  for (std::size_t i = n; i < marks.size(); ++i) {
    marks[i]->Object()->SetActive(false);
    marks[i]->Object()->Destroy();
  }
  for (std::size_t i = 0; i < n; ++i) {
    HexCellComponentSupplySource* mark = i < marks.size() ? marks[i] : nullptr;
    if (!mark)
      mark = engine::SceneObject::Create("SupplySource", Object())->AddComponent<HexCellComponentSupplySource>();
    // Full sources come first and have no number, limited ones follow with their capacity. In the
    // example of 2 and 1, index 2 reads limited[0] and its mark shows a 3.
    const Source& source = i < full.size() ? full[i] : limited[i - full.size()];
    mark->Set(source.color, i < full.size() ? "" : std::to_string(source.capacity));
    mark->localPosition = SupplySourcePosition(int(i));
    mark->Show(true);
  }
}

void HexCellView::UpdateVictory(bool updateWording) {
  auto cell = _Cell.lock();
  if (!cell) return;
  bool pfr = cell->HasStatus(CellStatusType::VictoryPFR), afr = cell->HasStatus(CellStatusType::VictoryAFR);
  if (!pfr && !afr) {
    RemoveOverlay<HexCellComponentVictory>();
    SetRow(RowVictory, false, "", "", "", updateWording);
    return;
  }
  // A hex marked for both sides shows the anti-French star, as that status is tested first.
  SideType side = afr ? SideType::AntiFrench : SideType::ProFrench;
  auto* star = GetOrCreateOverlay<HexCellComponentVictory>("Victory");
  star->Show(true);
  star->Set(side);
  SetRow(RowVictory, true, L::Str("Map_Tooltip_Victory") + " (" + EnumName(side) + ")", "", star->picture(),
         updateWording);
}

void HexCellView::UpdateStarHex() {
  auto cell = _Cell.lock();
  if (!cell) return;
  if (cell->HasStatus(CellStatusType::StarHex))
    GetOrCreateOverlay<HexCellComponentStarHex>("StarHex")->Show(true);
  else
    RemoveOverlay<HexCellComponentStarHex>();
}

void HexCellView::UpdateTokenUnitOverlay(bool updateWording) {
  auto cell = _Cell.lock();
  auto grid = GD::map();
  if (!cell || !grid) return;
  auto tokens = grid->TokenUnitsAtHex(cell->hexNumber);
  if (!tokens || tokens->Count() == 0) {
    if (auto* overlay = tokenUnit()) {
      overlay->Object()->SetActive(false);
      overlay->Object()->Destroy();
    }
    SetRow(RowToken, false, "", "", "", updateWording);
    return;
  }
  HexCellComponentTokenUnit* overlay = tokenUnit();
  if (!overlay) {
    auto object = engine::SceneObject::Create("TokenUnit", Object());
    overlay = object->AddComponent<HexCellComponentTokenUnit>();
    // The token counter is not in the hex's pile: it stands for units that belong to no force.
    overlay->_MP = PM::Get<MapPieceForce>(object.get());
    // The counter is null if no prefab could be had, so each use of it is guarded. The offset sets
    // it to the north-east, beside the centre where the hex's pile belongs.
    if (overlay->_MP) overlay->_MP->localPosition = {3.5f, 0, 3.0f};
  }
  // The token units are wrapped in a fresh force on each pass, because the counter shows forces
  // and not loose units. The overlay keeps the force, so it lives as long as the mark does or
  // until the next pass.
  overlay->force = std::make_shared<LandForce>(tokens, std::nullopt);
  overlay->force->SetHexNumber(cell->hexNumber);
  if (overlay->_MP) overlay->_MP->Set(overlay->force);
  auto view = GD::mapView();
  auto* gridView = dynamic_cast<HexGridView*>(view.get());
  bool shown = gridView ? gridView->forceVisible() : true;
  overlay->Object()->SetActive(shown);
  if (shown) SetRow(RowToken, true, L::Str("LandUnit_Token"), "land", "Counter_Cavalry_SP", updateWording);
}

void HexCellView::UpdateProductionCity(bool updateWording) {
  auto cell = _Cell.lock();
  auto scenario = GD::scenario();
  auto grid = GD::map();
  // Without the campaign production rules the hex is left as it is: no mark or row is made.
  if (!cell || !scenario || !grid || !hooks::Reinforcements(scenario)->IsUsingCampaignProductionRules()) return;
  ProductionCityType type = grid->GetProductionCity(cell->hexNumber);
  if (type == ProductionCityType::None) {
    RemoveOverlay<HexCellComponentProductionCity>();
    SetRow(RowProduction, false, "", "", "", updateWording);
    return;
  }
  auto* glyph = GetOrCreateOverlay<HexCellComponentProductionCity>("ProductionCity");
  glyph->Show(true);
  glyph->Set(type);
  glyph->localPosition = ProductionCityPosition(CityName());
  const char* key = type == ProductionCityType::Landwehr ? "Rule_Production_Type_Landwehr"
                    : type == ProductionCityType::Naval  ? "Rule_Production_Type_Naval"
                                                         : "Rule_Production_Type_Any";
  SetRow(RowProduction, true, L::Str("Rule_Production_City") + "\n" + L::Str(key), "", glyph->picture(), updateWording);
}

// Takes away the token units whose side no longer controls the hex, then redraws the marks only if
// any went.
void HexCellView::UpdateTokenUnits() {
  auto cell = _Cell.lock();
  auto grid = GD::map();
  if (!cell || !grid) return;
  auto it = grid->_TokenUnits.find(cell->hexNumber);
  if (it == grid->_TokenUnits.end() || !it->second) return;
  auto& group = it->second;
  SideType controlling = grid->ControllingSide(cell->hexNumber);
  bool removed = false;
  // Counted downwards because a removal shifts the later units forward: taking out index 2 of 4
  // moves unit 3 to index 2, and that one has already been looked at.
  for (int i = group->Count() - 1; i >= 0; --i) {
    auto unit = group->Item(i);
    if (unit && unit->GetSide() != controlling) {
      group->RemoveAt(i);
      removed = true;
    }
  }
  if (removed) UpdateStatus(false);
}

// ---- pointer and drops ----

void HexCellView::OnPointerEnter(HexCellView* cellView, MapPieceMoved* mapPiece) {
  auto cell = _Cell.lock();
  if (!cell) return;
  // While a counter is dragged the hex shows whether it may be dropped there, and neither the
  // focus colour nor the tooltip gets in the way.
  if (mapPiece && mapPiece->Get()) {
    UpdateDropStatus(mapPiece);
    return;
  }
  (void)cellView;
  cell->PushSelectStatus(CellSelectStatusType::Focus);
  UpdateSelectStatus();
  ShowTooltip();
}

void HexCellView::OnPointerExit(MapPieceMoved* mapPiece) {
  auto cell = _Cell.lock();
  if (!cell) return;
  // The same test as on entering, so that a dragged counter takes back its drop colours and a
  // plain pointer its focus and tooltip.
  if (mapPiece && mapPiece->Get()) {
    ResetDropStatus(mapPiece);
    return;
  }
  cell->RemoveSelectStatus(CellSelectStatusType::Focus);
  UpdateSelectStatus();
  HideTooltip();
}

void HexCellView::UpdateDropStatus(MapPieceMoved*) {
  auto cell = _Cell.lock();
  if (!cell) return;
  cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(cell->moveStatus()));
  UpdateSelectStatus();
}

void HexCellView::ResetDropStatus(MapPieceMoved*) {
  auto cell = _Cell.lock();
  if (!cell) return;
  // All three answers are removed, not just the present one, as the cell's move status may have
  // changed since the pointer came in.
  for (auto status : {CellSelectStatusType::Warning, CellSelectStatusType::OK, CellSelectStatusType::Error})
    cell->RemoveSelectStatus(status);
  UpdateSelectStatus();
}

CellMoveStatusType HexCellView::moveStatus() const {
  auto cell = _Cell.lock();
  return cell ? cell->moveStatus() : CellMoveStatusType::None;
}

void HexCellView::OnDrop(MapPiece& piece) {
  auto* force = dynamic_cast<MapPieceForce*>(&piece);
  auto cell = _Cell.lock();
  // Only land counters are handled: a naval counter fails the cast and the drop ends here without
  // effect, as it does for a view whose model is gone.
  if (!force || !cell) return;
  auto land = force->Get();
  if (!land) return;
  MapPieceUIForce* ui = force->GetUI();
  if (!ui) return;
  // The holder of the dragged counter took the drop for this hex's move status: the move goes on
  // from that answer.
  MoveManager::MoveDroppedByPlayer(ui, Shared(), segment_rules::CurrentSegmentIs<SetUpSegment>());
  SceneViews::PlayAudioClip(land->MovementSoundClipName(), -1);
  // The hover put this status on the hex. It is taken off here, so the hex does not stay coloured
  // until the pointer leaves it.
  cell->RemoveSelectStatus(CellSelectStatusType::OK);
  UpdateSelectStatus();
}

void HexCellView::OnPointerClick() {
  // The cell is announced for either button before the rest, so the channel already names this hex
  // when the menu is asked for. A right click leaves the move highlights alone and goes straight
  // to the menu.
  GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetCurrentCell(Shared());
  if (!GE::GetOrCreate<SelectedMapPieceGameEvent>()->IsRightClick()) UpdateMoveHexes();
  if (auto hud = IMapHud::Registered()) hud->ShowContextualMenu(this, true);
}

void HexCellView::UpdateMoveHexes() {
  auto view = GD::mapView();
  auto* grid = dynamic_cast<HexGridView*>(view.get());
  if (!grid) return;
  // The old highlights go before anything is tested, so a click on a hex without counters still
  // clears them.
  grid->ResetAllMoveHexes();
  MapPieceStack* pile = pieceStack();
  if (!pile) return;
  auto lands = pile->GetAll<MapPieceForce>().value_or(std::vector<MapPieceForce*>{});
  auto* top = dynamic_cast<MapPieceForce*>(pile->GetTop());
  // The counter on top decides: with a naval force on top the cast gives null and no moves are
  // shown, even if land forces lie under it.
  if (lands.empty() || !top) return;
  grid->HighlightMoveHexes(this, nullptr, top);
}

void HexCellView::ShowTooltip() {
  if (auto* holder = Object() ? Object()->GetComponent<MapTooltipComponent>() : nullptr) {
    holder->worldPosition = WorldPosition();
    // The panel leaves the hex's counters readable, and those around it where a side is free of them.
    holder->worldRadius = HexMetrics::outerRadius;
    // The list is filled anew on each entry, because the counters may have moved since the last
    // one.
    holder->around.clear();
    HexGridView* grid = GridView();
    const float half = 0.57f * MapPieceLayer::TileSize;
    auto add = [&](const engine::Handle<engine::SceneObject>& handle) {
      engine::SceneObject* object = handle.Get();
      auto* piece = object ? object->GetComponent<MapPiece>() : nullptr;
      const MapPieceLayer* layer = piece ? piece->layer() : nullptr;
      // This hex's own counters are left out, as the radius around its centre already covers them;
      // so are counters whose layer is not live.
      if (!layer || !layer->IsLive() || piece->HexCellView() == this) return;
      engine::Vec3 c = piece->mapPosition() + layer->localPosition;
      holder->around.push_back({c.x - half, c.z - half, c.x + half, c.z + half});
    };
    if (grid) {
      for (const auto& [number, handle] : grid->mapPiecesByForceNumber()) add(handle);
      for (const auto& [number, handle] : grid->mapPiecesByNavalForceNumber()) add(handle);
    }
  }
  // A panning camera carries the hexes past the pointer: none of them explains itself meanwhile.
  if (MapCamera* camera = CM::main(); camera && camera->IsPanning()) return;
  if (auto* tooltip = Tooltip()) tooltip->OnPointerEnter();
}

void HexCellView::HideTooltip() {
  // Asked even while the camera pans, so that a panel opened before the panning began is still
  // closed.
  if (auto* tooltip = Tooltip()) tooltip->OnPointerExit();
}

// ---- the pile ----

MapPieceStack* HexCellView::pieceStack() const {
  // The pile is looked for among the children each time and not remembered, so a destroyed pile is
  // never handed out.
  if (!Object()) return nullptr;
  for (const auto& child : Object()->Children())
    if (!child->IsDestroyed())
      if (auto* pile = child->GetComponent<MapPieceStack>()) return pile;
  return nullptr;
}

std::shared_ptr<IMapPieceStack> HexCellView::modelStack() const {
  MapPieceStack* pile = pieceStack();
  if (!pile || !self_) return nullptr;
  // The result points at the pile but shares the count of self_, whose deleter does nothing.
  // Holding it therefore keeps neither the pile nor the view alive, and a weak pointer made from
  // it can expire once OnDestroy has reset self_.
  return std::shared_ptr<IMapPieceStack>(self_, pile);
}

// The pile's object is made when first asked for, so a hex that no counter has entered carries no
// empty one.
MapPieceStack* HexCellView::GetOrCreateStack() {
  if (MapPieceStack* pile = pieceStack()) return pile;
  if (!Object()) return nullptr;
  return engine::SceneObject::Create("MapPieceStack", Object())->AddComponent<MapPieceStack>();
}

void HexCellView::Add(MapPiece* piece) {
  if (!piece) return;
  if (MapPieceStack* pile = GetOrCreateStack()) pile->Add(piece);
}

void HexCellView::Add(ILandForceCounter& counter) {
  // The counter is known here only by its interface, so it is cast across to a component to reach
  // its object. From there the walk upwards takes the nearest land counter, which may be on the
  // same object or on one above it; if there is none, nothing is added.
  auto* component = dynamic_cast<engine::Component*>(&counter);
  if (!component || !component->Object()) return;
  for (engine::SceneObject* at = component->Object(); at; at = at->Parent())
    if (auto* piece = at->GetComponent<MapPieceForce>()) {
      Add(piece);
      return;
    }
}

void HexCellView::Remove(MapPiece* piece) {
  // Asks for the pile without making one: a hex without a pile has nothing to remove. The methods
  // below do the same, answering null or doing nothing.
  if (MapPieceStack* pile = pieceStack()) pile->Remove(piece, false);
}

MapPieceForce* HexCellView::GetFirst(const std::shared_ptr<LandForce>& force) const {
  MapPieceStack* pile = pieceStack();
  return pile ? pile->GetFirst(force) : nullptr;
}

MapPieceNavalForce* HexCellView::GetFirst(const std::shared_ptr<NavalForce>& force) const {
  MapPieceStack* pile = pieceStack();
  return pile ? pile->GetFirst(force) : nullptr;
}

MapPiece* HexCellView::GetTop() const {
  MapPieceStack* pile = pieceStack();
  return pile ? pile->GetTop() : nullptr;
}

void HexCellView::SetOnTop(const std::shared_ptr<GameEntity>& entity) {
  if (MapPieceStack* pile = pieceStack()) pile->SetOnTop(entity);
}

void HexCellView::RefreshStack() {
  if (MapPieceStack* pile = pieceStack()) pile->UpdateMapPieceView(false);
}

void HexCellView::ClearStack() {
  if (MapPieceStack* pile = pieceStack()) pile->RemoveAll();
}
