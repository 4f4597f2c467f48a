// The drawing layer: layers, the camera's projection and the collection of a frame's items.
#include "engine/Drawing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Engine.h"

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
// Points nearer to the camera than this are behind it for drawing.
constexpr float kNearPlane = 0.05f;

std::uint8_t Channel(float value) {
  if (!(value > 0)) return 0;
  if (value >= 1) return 255;
  return std::uint8_t(std::lround(value * 255.0f));
}

std::vector<std::string> DefaultLayerNames() {
  return {"Background", "Default", "Map", "MapOverlay", "Counters", "Arrows", "Effects", "Foreground"};
}

std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names = DefaultLayerNames();
  return names;
}

// Counts the changes of the layer names, so that an index looked up before one is not taken after it.
std::uint64_t& LayerNamesVersion() {
  static std::uint64_t version = 1;
  return version;
}

std::shared_ptr<FontSource>& FontSlot() {
  static std::shared_ptr<FontSource> source;
  return source;
}

void CollectTree(const SceneObject& object, std::vector<const Renderer*>& renderers) {
  if (!object.HoldsRenderers() || !object.ActiveSelf() || object.IsDestroyed()) return;
  for (const auto& component : object.Components()) {
    const Renderer* renderer = component->AsRenderer();
    if (renderer && renderer->IsLive()) renderers.push_back(renderer);
  }
  for (const auto& child : object.Children()) CollectTree(*child, renderers);
}

// The live renderers in tree order, walked for anew only when the tree changed: a still map's frame
// passes by thousands of objects that hold no renderer, or none on screen.
const std::vector<const Renderer*>& LiveRenderers() {
  static std::vector<const Renderer*> renderers;
  static std::uint64_t walkedAt = 0;
  static bool walked = false;
  if (!walked || walkedAt != TreeVersion()) {
    renderers.clear();
    for (const auto& root : Engine::Instance().Roots()) CollectTree(*root, renderers);
    walkedAt = TreeVersion();
    walked = true;
  }
  return renderers;
}

}  // namespace

Rgba Rgba::FromFloats(float red, float green, float blue, float alpha) {
  return {Channel(red), Channel(green), Channel(blue), Channel(alpha)};
}

void Mesh::Clear() {
  vertices.clear();
  colors.clear();
  uvs.clear();
  indices.clear();
  parts.clear();
}

int Mesh::AddVertex(const Vec3& position, Rgba color) {
  vertices.push_back(position);
  colors.push_back(color);
  return int(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::BeginPart(std::string tag, int key, Rgba color) {
  parts.push_back(MeshPart{std::move(tag), key, int(indices.size()), 0, color});
}

void Mesh::EndPart() {
  if (!parts.empty()) parts.back().indexCount = int(indices.size()) - parts.back().firstIndex;
}

int Mesh::PartCount(std::string_view tag) const {
  return int(std::count_if(parts.begin(), parts.end(), [tag](const MeshPart& part) { return part.tag == tag; }));
}

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  LayerNames() = std::move(names);
  ++LayerNamesVersion();
}

int SortingLayers::IndexOf(std::string_view name) {
  // Every item of a frame asks, and runs of items ask for the same layer.
  thread_local std::string lastName;
  thread_local int lastIndex = -1;
  thread_local std::uint64_t lastVersion = 0;
  if (lastIndex >= 0 && lastVersion == LayerNamesVersion() && name == lastName) return lastIndex;
  const auto& names = LayerNames();
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) found = std::find(names.begin(), names.end(), "Default");
  lastName = name;
  lastIndex = int(found - names.begin());
  lastVersion = LayerNamesVersion();
  return lastIndex;
}

void SortingLayers::ResetForTests() {
  LayerNames() = DefaultLayerNames();
  ++LayerNamesVersion();
}

namespace {

// The sine and cosine of the last pitch and the tangent of the last half field of view: a frame
// projects many thousands of points and marks through one camera, whose angles seldom change.
struct Angles {
  float pitch = 0, sine = 0, cosine = 1;
  float fieldOfView = 0, halfTangent = 0;
  bool pitchKnown = false, fieldKnown = false;
};

Angles& LastAngles() {
  thread_local Angles angles;
  return angles;
}

}  // namespace

void Camera::Basis(Vec3& right, Vec3& up, Vec3& forward) const {
  Angles& angles = LastAngles();
  if (!angles.pitchKnown || !(angles.pitch == pitch)) {
    float p = pitch * kDegrees;
    angles = Angles{pitch, std::sin(p), std::cos(p), angles.fieldOfView, angles.halfTangent, true, angles.fieldKnown};
  }
  right = {1, 0, 0};
  forward = {0, -angles.sine, angles.cosine};
  up = {0, angles.cosine, angles.sine};
}

float Camera::FocalLength() const {
  Angles& angles = LastAngles();
  if (!angles.fieldKnown || !(angles.fieldOfView == fieldOfView)) {
    angles.fieldOfView = fieldOfView;
    angles.halfTangent = std::tan(fieldOfView * 0.5f * kDegrees);
    angles.fieldKnown = true;
  }
  float half = angles.halfTangent;
  return half > 0 ? float(height) * 0.5f / half : 1.0f;
}

Camera::Projection Camera::Projector() const {
  Vec3 right;
  Projection projection;
  Basis(right, projection.up, projection.forward);
  projection.position = position;
  projection.focal = FocalLength();
  projection.centreX = float(width) * 0.5f;
  projection.centreY = float(height) * 0.5f;
  return projection;
}

std::optional<Vec3> Camera::Projection::operator()(const Vec3& point) const {
  Vec3 d = point - position;
  float depth = d.y * forward.y + d.z * forward.z;
  if (depth < kNearPlane) return std::nullopt;
  // The camera's right is east, +x.
  float yc = d.y * up.y + d.z * up.z;
  float scale = focal / depth;
  return Vec3{centreX + d.x * scale, centreY + yc * scale, depth};
}

std::optional<Vec3> Camera::WorldToScreenPoint(const Vec3& point) const { return Projector()(point); }

Camera::Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  Vec3 right, up, forward;
  Basis(right, up, forward);
  float focal = FocalLength();
  float xc = (screen.x - float(width) * 0.5f) / focal;
  float yc = (screen.y - float(height) * 0.5f) / focal;
  Vec3 direction = right * xc + up * yc + forward;
  float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  return Ray{position, direction * (1.0f / length)};
}

std::optional<Vec3> Camera::ScreenPointToGround(const Vec2& screen) const {
  Ray ray = ScreenPointToRay(screen);
  if (!(ray.direction.y < 0) || position.y <= 0) return std::nullopt;
  float t = -ray.origin.y / ray.direction.y;
  Vec3 ground = ray.origin + ray.direction * t;
  ground.y = 0;
  return ground;
}

Camera& MainCamera() {
  static Camera camera;
  return camera;
}

void MeshRenderer::Emit(const Camera&, FrameBuilder& frame) const {
  if (mesh) frame.AddMesh(*this, mesh, position, &kept_);
}

void SpriteRenderer::Emit(const Camera&, FrameBuilder& frame) const {
  if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0) return;
  auto quad = std::make_shared<Mesh>();
  float hx = size.x * 0.5f, hz = size.y * 0.5f;
  float tw = float(sprite->texture->width), th = float(sprite->texture->height);
  float u0 = sprite->x / tw, u1 = (sprite->x + sprite->width) / tw;
  float v0 = sprite->y / th, v1 = (sprite->y + sprite->height) / th;
  // The picture's top edge lies to the north.
  quad->AddVertex({-hx, 0, hz}, tint);
  quad->AddVertex({hx, 0, hz}, tint);
  quad->AddVertex({hx, 0, -hz}, tint);
  quad->AddVertex({-hx, 0, -hz}, tint);
  quad->uvs = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  quad->AddTriangle(0, 1, 2);
  quad->AddTriangle(0, 2, 3);
  quad->texture = sprite->texture;
  frame.AddMesh(*this, quad, position);
}

void TextRenderer::Emit(const Camera& camera, FrameBuilder& frame) const {
  if (text.empty()) return;
  auto screen = camera.WorldToScreenPoint(position);
  if (!screen) return;
  DrawItem item;
  item.kind = DrawItemKind::Text;
  item.text = text;
  item.at = {screen->x + pixelOffset.x, float(camera.height) - screen->y + pixelOffset.y};
  // Labels far outside the viewport are left out; a label's width is not known here, so the margin is wide.
  float margin = pixelSize * 20;
  if (item.at.x < -margin || item.at.x > float(camera.width) + margin || item.at.y < -margin ||
      item.at.y > float(camera.height) + margin)
    return;
  item.pixelSize = pixelSize;
  item.color = color;
  item.halo = halo;
  item.bold = bold;
  item.italic = italic;
  item.anchor = anchor;
  frame.AddItem(*this, std::move(item));
}

namespace {

// Most of a still frame's items are made in the room of the same item of the last frame, whose strings
// read the same already.
void AssignChanged(std::string& to, const std::string& from) {
  if (to != from) to = from;
}

}  // namespace

FrameBuilder::FrameBuilder(const Camera& camera, FrameOrder* order)
    : camera_(camera), order_(order ? order : &ownOrder_) {
  static std::atomic<std::uint64_t> last{0};
  serial_ = ++last;
}

void FrameBuilder::Stamp(const Renderer& source, DrawItem& item) const {
  item.layer = SortingLayers::IndexOf(source.sortingLayerName);
  item.order = source.sortingOrder;
  if (source.Object()) AssignChanged(item.objectName, source.Object()->Name());
}

namespace {

// The points of the mesh's vertices moved by offset, and its triangles in front of the camera that touch the
// viewport.
void ProjectMesh(const Mesh& mesh, const Vec3& offset, const Camera::Projection& project, float w, float h,
                 std::vector<Vec2>& points, std::vector<int>& indices) {
  const std::size_t count = mesh.vertices.size();
  points.assign(count, Vec2{});
  indices.clear();
  // 0 in front and inside, else bits of the sides it lies beyond (1 left, 2 right, 4 top, 8 bottom), 16 behind.
  // Kept between the many meshes of a frame.
  thread_local std::vector<std::uint8_t> outside;
  outside.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    auto screen = project(mesh.vertices[i] + offset);
    if (!screen) {
      outside[i] = 16;
      continue;
    }
    Vec2 raster{screen->x, h - screen->y};
    points[i] = raster;
    std::uint8_t code = 0;
    if (raster.x < 0) code |= 1;
    if (raster.x > w) code |= 2;
    if (raster.y < 0) code |= 4;
    if (raster.y > h) code |= 8;
    outside[i] = code;
  }
  indices.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    int a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    if (a < 0 || b < 0 || c < 0 || std::size_t(a) >= count || std::size_t(b) >= count || std::size_t(c) >= count)
      continue;
    std::uint8_t ca = outside[std::size_t(a)], cb = outside[std::size_t(b)], cc = outside[std::size_t(c)];
    if ((ca | cb | cc) & 16) continue;
    if (ca & cb & cc) continue;
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
}

// The mesh's colours and texture coordinates, one per vertex, white and zero where the mesh gives none.
void CopyLook(const Mesh& mesh, DrawItem& item) {
  const std::size_t count = mesh.vertices.size();
  item.colors = mesh.colors;
  item.colors.resize(count, Rgba{255, 255, 255, 255});
  if (mesh.texture) {
    item.uvs = mesh.uvs;
    item.uvs.resize(count);
  }
}

// Byte for byte, which is stricter than comparing the values and much quicker for a map's meshes.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

std::uint64_t NewKeptId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void KeptProjection::Project(const Mesh& mesh, const Vec3& offset, const Camera::Projection& project, float width,
                             float height, DrawItem& item) {
  CopyLook(mesh, item);
  const bool sameSource = SameBytes(mesh.vertices, vertices_) && SameBytes(mesh.indices, sourceIndices_);
  const bool sameView = offset == offset_ && project == projection_ && width == width_ && height == height_;
  const bool sameLook = SameBytes(item.colors, colors_) && SameBytes(item.uvs, uvs_);
  if (sameSource && sameView) {
    item.points = points_;
    item.indices = indices_;
    ++reused_;
  } else {
    ProjectMesh(mesh, offset, project, width, height, item.points, item.indices);
    ++projected_;
    // A moving camera changes the points only: the source is copied again only when it changed.
    if (!sameSource) {
      vertices_ = mesh.vertices;
      sourceIndices_ = mesh.indices;
    }
    offset_ = offset;
    projection_ = project;
    width_ = width;
    height_ = height;
    points_ = item.points;
    indices_ = item.indices;
  }
  if (!sameLook) {
    colors_ = item.colors;
    uvs_ = item.uvs;
  }
  // Every kept state of every mesh has an id of its own.
  if (id_ == 0 || !sameSource || !sameView || !sameLook) id_ = NewKeptId();
  item.keptId = id_;
}

bool KeptProjection::Holds(const Mesh& mesh, const Vec3& offset, const Camera::Projection& project, float width,
                           float height) const {
  if (id_ == 0 || !(offset == offset_) || !(project == projection_) || width != width_ || height != height_ ||
      !SameBytes(mesh.vertices, vertices_) || !SameBytes(mesh.indices, sourceIndices_))
    return false;
  // The look as CopyLook makes it: the mesh's own, cut or filled out to a value per vertex.
  const std::size_t count = mesh.vertices.size();
  if (colors_.size() != count) return false;
  const std::size_t given = std::min(count, mesh.colors.size());
  if (given > 0 && std::memcmp(mesh.colors.data(), colors_.data(), given * sizeof(Rgba)) != 0) return false;
  for (std::size_t i = given; i < count; ++i)
    if (!(colors_[i] == Rgba{255, 255, 255, 255})) return false;
  if (!mesh.texture) return uvs_.empty();
  if (uvs_.size() != count) return false;
  const std::size_t mapped = std::min(count, mesh.uvs.size());
  if (mapped > 0 && std::memcmp(mesh.uvs.data(), uvs_.data(), mapped * sizeof(Vec2)) != 0) return false;
  for (std::size_t i = mapped; i < count; ++i)
    if (!(uvs_[i] == Vec2{})) return false;
  return true;
}

void FrameBuilder::AddMesh(const Renderer& source, const std::shared_ptr<const Mesh>& mesh, const Vec3& offset,
                           KeptProjection* kept) {
  const float w = float(camera_.width), h = float(camera_.height);
  const Camera::Projection project = camera_.Projector();
  const bool held = kept && kept->Holds(*mesh, offset, project, w, h);
  // Off the screen as it was last frame: there is nothing to hand out.
  if (held && kept->Empty()) {
    kept->Reused();
    return;
  }
  // A mesh seen as it was last frame is the item made of it then, taken back without a copy of its lists.
  const std::size_t at = held ? KeptPlace(kept->id()) : kNone;
  const bool taken = at != kNone;
  DrawItem& item = taken ? items_.emplace_back(std::move(spare_[at])) : AddSpare();
  if (taken) spare_[at].keptId = 0;
  item.kind = mesh->texture ? DrawItemKind::Sprite : DrawItemKind::Mesh;
  if (item.mesh != mesh) item.mesh = mesh;
  if (item.texture != mesh->texture) item.texture = mesh->texture;
  if (taken) {
    if (!source.Object()) item.objectName.clear();
    kept->Reused();
  } else if (kept) {
    kept->Project(*mesh, offset, project, w, h, item);
  } else {
    CopyLook(*mesh, item);
    ProjectMesh(*mesh, offset, project, w, h, item.points, item.indices);
  }
  if (item.indices.empty()) {
    spare_.push_back(std::move(item));
    items_.pop_back();
    return;
  }
  Stamp(source, item);
}

DrawItem& FrameBuilder::AddSpare() {
  if (spare_.empty()) return items_.emplace_back();
  DrawItem& item = items_.emplace_back(std::move(spare_.back()));
  spare_.pop_back();
  // Emptied, with the room of its lists and strings kept.
  item.kind = DrawItemKind::Mesh;
  item.layer = item.order = 0;
  item.objectName.clear();
  item.points.clear();
  item.colors.clear();
  item.uvs.clear();
  item.indices.clear();
  item.texture.reset();
  item.mesh.reset();
  item.keptId = 0;
  item.text.clear();
  item.at = {};
  item.pixelSize = 0;
  item.color = item.halo = Rgba{};
  item.bold = item.italic = false;
  item.anchor = TextAnchor::Center;
  return item;
}

namespace {

std::size_t KeptSlot(std::uint64_t id, int shift) { return std::size_t((id * 0x9E3779B97F4A7C15ull) >> shift); }

}  // namespace

std::size_t FrameBuilder::KeptPlace(std::uint64_t id) const {
  if (keptIds_.empty()) return kNone;
  const std::size_t mask = keptIds_.size() - 1;
  for (std::size_t slot = KeptSlot(id, keptShift_);; slot = (slot + 1) & mask) {
    if (keptIds_[slot] == 0) return kNone;
    if (keptIds_[slot] != id) continue;
    // A place taken since, or handed out as a spare, holds another item or none of that id.
    const std::size_t at = keptPlaces_[slot];
    return at < spare_.size() && spare_[at].keptId == id ? at : kNone;
  }
}

void FrameBuilder::AddCopy(const Renderer& source, const DrawItem& item) {
  // Made straight in its place at the end of the frame's list: a counter's face hands over most of a
  // still frame's items, and each move of an item is many fields.
  const std::size_t at = item.keptId != 0 ? KeptPlace(item.keptId) : kNone;
  if (at != kNone) {
    DrawItem& copy = items_.emplace_back(std::move(spare_[at]));
    // What is left there is an empty spare.
    spare_[at].keptId = 0;
    // Its lists are those of the id; the rest is taken from the item, the name by the stamp.
    copy.kind = item.kind;
    if (!source.Object()) AssignChanged(copy.objectName, item.objectName);
    if (copy.texture != item.texture) copy.texture = item.texture;
    if (copy.mesh != item.mesh) copy.mesh = item.mesh;
    AssignChanged(copy.text, item.text);
    copy.at = item.at;
    copy.pixelSize = item.pixelSize;
    copy.color = item.color;
    copy.halo = item.halo;
    copy.bold = item.bold;
    copy.italic = item.italic;
    copy.anchor = item.anchor;
    Stamp(source, copy);
  } else {
    DrawItem& copy = AddSpare();
    copy = item;
    Stamp(source, copy);
  }
}

void FrameBuilder::AddCopies(const Renderer& source, const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) {
    if (item.keptId != 0 && !item.points.empty()) {
      AddCopy(source, item);
      continue;
    }
    Stamp(source, items_.emplace_back(item));
  }
}

void FrameBuilder::Recycle(std::vector<DrawItem>&& items) {
  items_.reserve(items_.size() + items.size());
  if (spare_.empty()) {
    spare_ = std::move(items);
  } else {
    for (DrawItem& item : items) spare_.push_back(std::move(item));
  }
  items.clear();
  std::size_t size = 16;
  int shift = 60;
  while (size < 2 * spare_.size()) {
    size *= 2;
    --shift;
  }
  keptIds_.assign(size, 0);
  keptPlaces_.resize(size);
  keptShift_ = shift;
  for (std::size_t i = 0; i < spare_.size(); ++i) {
    const std::uint64_t id = spare_[i].keptId;
    if (id == 0) continue;
    std::size_t slot = KeptSlot(id, shift);
    while (keptIds_[slot] != 0 && keptIds_[slot] != id) slot = (slot + 1) & (size - 1);
    // The first of two items of one id is taken.
    if (keptIds_[slot] == id) continue;
    keptIds_[slot] = id;
    keptPlaces_[slot] = std::uint32_t(i);
  }
}

void FrameBuilder::AddItem(const Renderer& source, DrawItem&& item) {
  Stamp(source, items_.emplace_back(std::move(item)));
}

std::vector<DrawItem> FrameBuilder::Finish() {
  // The items are large: their places are sorted, and each item moved once. A still frame brings
  // the same layers and orders in the same sequence as the last one, whose stable order is then taken
  // again without sorting.
  std::vector<std::pair<int, int>>&keys = order_->keys, &lastKeys = order_->lastKeys;
  std::vector<std::uint32_t>& places = order_->places;
  keys.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) keys[i] = {items_[i].layer, items_[i].order};
  if (keys != lastKeys || places.size() != items_.size()) {
    places.resize(items_.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = std::uint32_t(i);
    std::stable_sort(places.begin(), places.end(), [&keys](std::uint32_t a, std::uint32_t b) {
      const std::pair<int, int>&x = keys[a], &y = keys[b];
      return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    lastKeys.swap(keys);
  }
  std::vector<DrawItem> sorted;
  // The list of the items handed back holds as many as the last frame: it takes them again.
  if (spare_.capacity() >= items_.size()) {
    sorted.swap(spare_);
    sorted.clear();
  }
  sorted.reserve(items_.size());
  for (std::uint32_t place : places) sorted.push_back(std::move(items_[place]));
  items_.clear();
  spare_.clear();
  keptIds_.clear();
  return sorted;
}

std::vector<DrawItem> CollectFrame(const Camera& camera) {
  FrameBuilder frame(camera);
  for (const Renderer* renderer : LiveRenderers()) renderer->Emit(camera, frame);
  return frame.Finish();
}

void CollectFrame(const Camera& camera, std::vector<DrawItem>& items) {
  // The order of the frame's list, which the lists made by others between two frames (a counter's face
  // drawn again) would otherwise leave to be sorted again.
  thread_local FrameOrder order;
  FrameBuilder frame(camera, &order);
  frame.Recycle(std::move(items));
  for (const Renderer* renderer : LiveRenderers()) renderer->Emit(camera, frame);
  items = frame.Finish();
}

FontSource* Fonts() { return FontSlot().get(); }

void SetFontSource(std::shared_ptr<FontSource> source) { FontSlot() = std::move(source); }

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = length > 0 && i + std::size_t(length) <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if ((next >> 6) != 0x2) ok = false;
      value = (value << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(value);
    i += std::size_t(length);
  }
  return out;
}

}  // namespace engine
