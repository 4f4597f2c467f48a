// The arrow ribbon: sampling the spline into a mesh, and the arrow picture drawn by the program.
#include "view/Arrow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Pictures.h"
#include "infra/LogUtil.h"

namespace {

// Builds the mesh of an arrow ribbon and the picture laid over it. ArrowBuilder::Create gives the
// Arrow its model and colour before its points, because set goes straight on to update, which
// samples with what it finds. buildMesh walks the control points from the tip back into the
// working lists, and update copies these into a new mesh and hands it to the renderer.
// ArrowTexture paints pixels and wraps them as a PNG for the picture loader; its layout along v
// and the v values of buildMesh have to match.
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The unit direction from a to b; zero where the two are too close to have one.
Vector3 Direction(const Vector3& a, const Vector3& b) {
  float d = Length(b - a);
  return d > 0.00001f ? (b - a) * (1.0f / d) : Vector3{};
}

engine::Rgba Tint(const std::shared_ptr<ArrowMaterial>& material) {
  const Color c = material ? material->color : Color{1, 1, 1, 1};
  return engine::Rgba::FromFloats(c.r, c.g, c.b, c.a);
}

// ---- a PNG of raw pixels, in stored (uncompressed) deflate blocks, for the picture loader ----

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ std::uint8_t(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBig32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

// The length counts the data alone while the checksum covers type and data, so start is taken
// after the length. type needs four characters.
void Chunk(std::string& png, const char* type, const std::string& data) {
  PutBig32(png, std::uint32_t(data.size()));
  std::size_t start = png.size();
  png.append(type, 4);
  png += data;
  PutBig32(png, Crc32(png, start));
}

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string raw;
  raw.reserve(std::size_t(height) * (std::size_t(width) * 4 + 1));
  for (int y = 0; y < height; ++y) {
    // Each row of a PNG opens with its filter type; 0 leaves the bytes as they are.
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(&rgba[std::size_t(y) * std::size_t(width) * 4]), std::size_t(width) * 4);
  }
  std::string zlib = {char(0x78), char(0x01)};
  // A stored block has a 16-bit length, hence at most 65535 bytes, followed by its complement. The
  // 32 by 128 picture gives 128 × 129 = 16512 bytes in one block: flag 1, length 80 40, complement
  // 7F BF. Testing at == 0 lets empty input still yield a final block.
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    bool last = at + n >= raw.size();
    zlib.push_back(char(last ? 1 : 0));
    zlib.push_back(char(n & 0xFF));
    zlib.push_back(char(n >> 8));
    zlib.push_back(char(~n & 0xFF));
    zlib.push_back(char((~n >> 8) & 0xFF));
    zlib.append(raw, at, n);
    at += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (char ch : raw) {
    // Adler-32 over the raw bytes, not the blocks; the cast keeps bytes above 127 from counting as
    // negative where char is signed.
    a = (a + std::uint8_t(ch)) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(zlib, (b << 16) | a);
  std::string header;
  PutBig32(header, std::uint32_t(width));
  PutBig32(header, std::uint32_t(height));
  header += std::string{char(8), char(6), char(0), char(0), char(0)};
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace

std::shared_ptr<engine::Texture> ArrowTexture() {
  constexpr int W = 32, H = 128;
  constexpr float kOutline = 0.09f;
  constexpr float kShaft = 0.22f;
  std::vector<std::uint8_t> pixels(std::size_t(W) * H * 4, 0);
  for (int y = 0; y < H; ++y) {
    // Texture rows run down with v, so the tip (v 1) is the bottom row.
    float v = (float(y) + 0.5f) / float(H);
    for (int x = 0; x < W; ++x) {
      float u = (float(x) + 0.5f) / float(W);
      float across = std::fabs(u - 0.5f);
      // How far inside the shape the pixel lies, in units of u; negative outside.
      float inside = -1;
      if (v >= 0.5f) {
        // The head: a triangle as wide as the ribbon at v 0.5, coming to a point at the tip; its
        // back edge beside the shaft is outlined too.
        float halfWidth = 1.0f - v;
        // The edge slants at 45 degrees in u and v, so the sideways distance times 0.7071 is the
        // distance square to the edge.
        inside = (halfWidth - across) * 0.7071f;
        // Scaled by 4 because the picture is four times as tall as wide, which makes this outline
        // as thick in pixels as the shaft's. The middle is left out so that the shaft runs into
        // the head without a line across.
        if (across > kShaft - kOutline) inside = std::min(inside, (v - 0.5f) * 4.0f);
      } else if (v >= 0.06f) {
        inside = kShaft - across;
      }
      if (inside < 0) continue;
      std::uint8_t* p = &pixels[(std::size_t(y) * W + std::size_t(x)) * 4];
      bool outline = inside < kOutline;
      std::uint8_t shade = outline ? 30 : 255;
      p[0] = p[1] = p[2] = shade;
      p[3] = 255;
    }
  }
  auto texture = engine::Pictures().Decode(EncodePng(W, H, pixels), engine::TextureFormat::RGBA32);
  if (texture) texture->name = "ArrowTexture";
  return texture;
}

bool ArrowModel::IsUsable() const {
  return std::isfinite(precision) && precision > 0 && std::isfinite(head_size) && head_size > 0 && std::isfinite(width);
}

std::shared_ptr<ArrowModel> ArrowModel::ForMap(const Color& color) {
  // Made once a back end can decode it; without one the ribbon is drawn in its tint alone.
  static std::shared_ptr<engine::Texture> picture;
  // Tried again at each call until decoding succeeds; after that the models share one picture,
  // while each has its own material and so its own tint.
  if (!picture) picture = ArrowTexture();
  auto model = std::make_shared<ArrowModel>();
  model->intersectionVector = {0, 1, 0};
  model->width = 3.5f;
  model->head_size = 8;
  model->material = std::make_shared<ArrowMaterial>();
  model->material->texture = picture;
  model->material->color = color;
  model->color = color;
  return model;
}

void MeshModel::Clear() {
  array_vertices.clear();
  array_uv.clear();
  array_triangles.clear();
}

void Arrow::setColor(const Color& color) {
  if (!pModel || !pModel->material) return;
  pModel->material->color = color;
  if (mesh_) std::fill(mesh_->colors.begin(), mesh_->colors.end(), Tint(pModel->material));
}

void Arrow::set(const std::vector<Vector3>& pointList) {
  if (!pMeshModel) initComponents();
  pControlPointsList.assign(pointList.rbegin(), pointList.rend());
  update();
}

void Arrow::initComponents() {
  if (!Object()) return;
  pMeshRenderer = Object()->GetComponent<engine::MeshRenderer>();
  if (!pMeshRenderer) pMeshRenderer = Object()->AddComponent<engine::MeshRenderer>();
  // Needs the renderer first, since setMaterial ignores the material without one.
  setMaterial(pModel ? pModel->material : nullptr);
  if (!pMeshModel) pMeshModel = std::make_unique<MeshModel>();
}

void Arrow::setMaterial(const std::shared_ptr<ArrowMaterial>& material) {
  if (pMeshRenderer) material_ = material;
}

// Repeats the end points for the spline: with 3 points, -1 gives 0 and 3 gives 2. The 0 for an
// empty list is no valid index.
int Arrow::ClampListPos(int pos) const {
  if (pControlPointsList.empty()) return 0;
  return std::clamp(pos, 0, int(pControlPointsList.size()) - 1);
}

// Runs from p1 at t 0 to p2 at t 1; p0 and p3 only bend the curve between them.
Vector3 Arrow::ReturnCatmullRom(float t, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void Arrow::update() {
  if (!Object()) return;
  if (pControlPointsList.empty()) {
    Object()->SetActive(false);
    return;
  }
  Object()->SetActive(true);
  if (!pMeshModel) initComponents();
  const Vector3 head = pControlPointsList.front();
  if (pMeshRenderer) pMeshRenderer->position = {head.x, head.y, head.z};
  mesh_ = std::make_shared<engine::Mesh>();
  mesh_->name = ARROW_MESH_NAME;
  if (pModel && !pModel->IsUsable()) {
    // A step or head length that is not positive would never finish sampling.
    LogUtil::LogMessage("Arrow: model refused, precision and head_size must be above 0", engine::LogType::Warning);
  } else if (pModel && pMeshModel) {
    buildMesh();
    const engine::Rgba tint = Tint(material_);
    for (std::size_t i = 0; i < pMeshModel->array_vertices.size(); ++i) {
      // The renderer stands at the head, so vertices are stored relative to it: with the head at x
      // 100, 103 becomes 3.
      Vector3 local = pMeshModel->array_vertices[i] - head;
      mesh_->AddVertex({local.x, local.y, local.z}, tint);
      const Vector2& uv = pMeshModel->array_uv[i];
      mesh_->uvs.push_back({uv.x, uv.y});
    }
    mesh_->indices = pMeshModel->array_triangles;
    mesh_->texture = material_ ? material_->texture : nullptr;
    pMeshModel->Clear();
  }
  // Assigned even when the model was refused or missing, so an old ribbon gives way to an empty
  // mesh.
  if (pMeshRenderer) pMeshRenderer->mesh = mesh_;
}

void Arrow::buildMesh() {
  const ArrowModel& m = *pModel;
  MeshModel& out = *pMeshModel;
  out.Clear();
  const auto& P = pControlPointsList;
  const int n = int(P.size());
  auto at = [&](int i) -> const Vector3& { return P[std::size_t(ClampListPos(i))]; };
  // Counts across segments, so that the head can stretch over several of them.
  long sample = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const float d = Length(at(i + 1) - at(i));
    const Vector3 u = Direction(at(i), at(i + 1));
    const Vector3 uPrev = i > 0 ? Direction(at(i - 1), at(i)) : u;
    const Vector3 oMid = Cross(u, m.intersectionVector) * m.width;
    const Vector3 oPrev = Cross(uPrev, m.intersectionVector) * m.width;
    // A segment no longer than the step gives one pair, at its start.
    const float step = d > 0 ? m.precision / d : 2.0f;
    for (long k = 0;; ++k) {
      // t 1 is left to the next segment's start, so joints are not sampled twice. With d 0.35 and
      // precision 0.1 the step is about 0.286 and t takes 0, 0.286, 0.571 and 0.857.
      const float t = float(k) * step;
      if (!(t < 1.0f)) break;
      Vector3 o = oMid;
      // Halfway through the transition, at t 0.15 of 0.3, the offset is the mean of both. With
      // transitionSize 0 the branch is not entered, so nothing is divided by it.
      if (t < m.transitionSize) o = oPrev + (oMid - oPrev) * std::min(1.0f, t / m.transitionSize);
      const Vector3 left = ReturnCatmullRom(t, at(i - 1) + o, at(i) + o, at(i + 1) + o, at(i + 2) + o);
      const Vector3 right = ReturnCatmullRom(t, at(i - 1) - o, at(i) - o, at(i + 1) - o, at(i + 2) - o);
      // The length sampled so far, from the tip.
      const float s = float(sample) * m.precision;
      // With head_size 8, v is 1 at the tip, 0.75 at 4 and 0.5 at 8; beyond that each segment runs
      // through the shaft part from 0.1 towards 0.5 afresh.
      const float v = s <= m.head_size ? 0.5f + 0.5f * (m.head_size - s) / m.head_size : 0.1f + 0.4f * t;
      out.array_vertices.push_back(left);
      out.array_uv.push_back({0, v});
      out.array_vertices.push_back(right);
      out.array_uv.push_back({1, v});
      ++sample;
    }
  }
  const int pairs = int(out.array_vertices.size() / 2);
  // max keeps an empty ribbon from turning -1 into a huge size.
  out.array_triangles.reserve(std::size_t(std::max(0, pairs - 1)) * 6);
  for (int k = 0; k + 1 < pairs; ++k) {
    // Even indices are left, odd ones right. k 0 gives the triangles 2, 0, 1 and 2, 1, 3, which
    // share the edge 1-2 and wind the same way.
    for (int index : {2 * k + 2, 2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 1, 2 * k + 3})
      out.array_triangles.push_back(index);
  }
}

Arrow* ArrowBuilder::Create(engine::SceneObject* object, const std::vector<Vector3>& points,
                            const std::shared_ptr<ArrowModel>& model) {
  if (!object) return nullptr;
  Arrow* arrow = object->GetComponent<Arrow>();
  if (!arrow) arrow = object->AddComponent<Arrow>();
  arrow->setModel(model);
  if (model && model->material) model->material->color = model->color;
  // Without points an arrow that already exists keeps its ribbon.
  if (!points.empty()) arrow->set(points);
  return arrow;
}
