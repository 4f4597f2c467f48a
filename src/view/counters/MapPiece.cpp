// Map counters: their layer, their place among containers, and the land and naval kinds.
#include "view/counters/MapPiece.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "map/HexCellView.h"
#include "state/GD.h"
#include "state/GameEntity.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterFaceInputs.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceUI.h"

namespace {

template <class I>
I* NearestAncestor(const engine::SceneObject* object) {
  for (const engine::SceneObject* at = object; at; at = at->Parent())
    for (const auto& component : at->Components())
      if (auto* found = dynamic_cast<I*>(component.get())) return found;
  return nullptr;
}

template <class C>
C* FirstBelow(const engine::SceneObject* object) {
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<C>(object);
  return found.empty() ? nullptr : found.front();
}

// One call a face made on its canvas; a text's words are in `name`.
struct FaceCall {
  enum class Kind { Fill, Picture, Text };
  Kind kind = Kind::Fill;
  std::string bundle, name;
  Color color;
  CounterRect rect;
  float size = 0;
  CounterTextAlignment alignment = CounterTextAlignment::Center;
  bool bold = false;
};

// Asks a face what it paints and compares that, call by call, with what it painted last: while the
// calls match, nothing is taken down; from the first that differs on, the calls are recorded.
class AskingCanvas : public CounterCanvas {
 public:
  AskingCanvas(const std::vector<FaceCall>& last, std::vector<FaceCall>& asked) : last_(last), asked_(asked) {}
  void Fill(const CounterRect& rect, const Color& color) override {
    Take([&](const FaceCall& c) { return c.kind == FaceCall::Kind::Fill && c.color == color && SameRect(c, rect); },
         [&] {
           return FaceCall{FaceCall::Kind::Fill, {}, {}, color, rect};
         });
  }
  void Picture(const std::string& bundle, const std::string& name, const Color& tint,
               const CounterRect& rect) override {
    Take(
        [&](const FaceCall& c) {
          return c.kind == FaceCall::Kind::Picture && c.color == tint && SameRect(c, rect) && c.name == name &&
                 c.bundle == bundle;
        },
        [&] {
          return FaceCall{FaceCall::Kind::Picture, bundle, name, tint, rect};
        });
  }
  void Text(const std::string& text, const Color& color, const CounterRect& rect, float size,
            CounterTextAlignment alignment, bool bold) override {
    Take(
        [&](const FaceCall& c) {
          return c.kind == FaceCall::Kind::Text && c.color == color && SameRect(c, rect) && c.size == size &&
                 c.alignment == alignment && c.bold == bold && c.name == text;
        },
        [&] { return FaceCall{FaceCall::Kind::Text, {}, text, color, rect, size, alignment, bold}; });
  }
  // Whether the face painted just what it painted last.
  bool Same() const { return !differs_ && matched_ == last_.size(); }
  // Completes the record of a face that differs: its calls are then all in `asked`.
  void Finish() {
    if (!differs_) asked_.assign(last_.begin(), last_.begin() + std::ptrdiff_t(matched_));
    differs_ = true;
  }

 private:
  static bool SameRect(const FaceCall& c, const CounterRect& r) {
    return c.rect.x0 == r.x0 && c.rect.y0 == r.y0 && c.rect.x1 == r.x1 && c.rect.y1 == r.y1;
  }
  template <class Same, class Make>
  void Take(Same same, Make make) {
    if (!differs_ && matched_ < last_.size() && same(last_[matched_])) {
      ++matched_;
      return;
    }
    Finish();
    asked_.push_back(make());
  }

  const std::vector<FaceCall>& last_;
  std::vector<FaceCall>& asked_;
  std::size_t matched_ = 0;
  bool differs_ = false;
};

void Replay(const std::vector<FaceCall>& calls, CounterCanvas& canvas) {
  for (const FaceCall& call : calls) switch (call.kind) {
      case FaceCall::Kind::Fill:
        canvas.Fill(call.rect, call.color);
        break;
      case FaceCall::Kind::Picture:
        canvas.Picture(call.bundle, call.name, call.color, call.rect);
        break;
      case FaceCall::Kind::Text:
        canvas.Text(call.name, call.color, call.rect, call.size, call.alignment, call.bold);
        break;
    }
}

// What the toolkit draws the pictures' shapes with: it takes its settings (smoothed edges, the
// circles' segments) at its first frame, which may come after a face was first drawn.
struct Toolkit {
  bool present = false;
  ImDrawListFlags flags = 0;
  float curves = 0, circles = 0, fontSize = 0;
  ImVec2 whitePixel;
  ImVec4 clip;
  const void* font = nullptr;
  const void* lines = nullptr;

  static Toolkit Now() {
    Toolkit toolkit;
    toolkit.present = ImGui::GetCurrentContext() != nullptr;
    if (!toolkit.present) return toolkit;
    const ImDrawListSharedData* shared = ImGui::GetDrawListSharedData();
    toolkit.flags = shared->InitialFlags;
    toolkit.curves = shared->CurveTessellationTol;
    toolkit.circles = shared->CircleSegmentMaxError;
    toolkit.fontSize = shared->FontSize;
    toolkit.whitePixel = shared->TexUvWhitePixel;
    toolkit.clip = shared->ClipRectFullscreen;
    toolkit.font = shared->Font;
    toolkit.lines = shared->TexUvLines;
    return toolkit;
  }
  bool operator==(const Toolkit& o) const {
    return present == o.present && flags == o.flags && curves == o.curves && circles == o.circles &&
           fontSize == o.fontSize && whitePixel.x == o.whitePixel.x && whitePixel.y == o.whitePixel.y &&
           clip.x == o.clip.x && clip.y == o.clip.y && clip.z == o.clip.z && clip.w == o.clip.w && font == o.font &&
           lines == o.lines;
  }
};

bool SameView(const engine::Camera& a, const engine::Camera& b) {
  return a.position == b.position && a.pitch == b.pitch && a.fieldOfView == b.fieldOfView && a.width == b.width &&
         a.height == b.height;
}

}  // namespace

// Drawing a face's pictures costs far more than asking what it shows: the items are kept and handed
// out again for as long as the face, its place and the camera stay the same. Asking, in turn, walks
// every part: while what the face was painted from reads the same, it is not asked.
struct MapPieceLayer::DrawnFace {
  bool drawn = false;
  CounterFaceInputs inputs;
  std::vector<FaceCall> calls, asked;
  engine::Camera camera;
  engine::Vec3 centre;
  Toolkit toolkit;
  std::vector<engine::DrawItem> items;
};

bool MapPieceLayer::FindPieceAndView() const {
  const engine::SceneObject* object = Object();
  if (!object) return false;
  // The view stands below the piece, which stands above the layer; either moved, they are looked for anew.
  auto below = [](const engine::SceneObject* inner, const engine::SceneObject* outer) {
    for (const engine::SceneObject* at = inner ? inner->Parent() : nullptr; at; at = at->Parent())
      if (at == outer) return true;
    return false;
  };
  const engine::SceneObject* viewObject = viewObject_.Get();
  if (piece_ && view_ && viewObject && object->Parent() == parentSeen_ && below(viewObject, piece_->Object()))
    return true;
  piece_ = NearestAncestor<MapPiece>(object);
  view_ = piece_ ? FirstBelow<MapPieceUIBase>(piece_->Object()) : nullptr;
  parentSeen_ = object->Parent();
  viewObject_ = view_ && view_->Object() ? view_->Object()->GetHandle() : engine::Handle<engine::SceneObject>();
  return piece_ && view_ && view_->Object();
}

void MapPieceLayer::Emit(const engine::Camera& camera, engine::FrameBuilder& frame) const {
  if (!FindPieceAndView() || !piece_->GetEntity()) return;
  if (!drawn_) drawn_ = std::make_shared<DrawnFace>();
  DrawnFace& face = *drawn_;
  bool sameFace = face.drawn && face.inputs.Same(*view_);
  if (!sameFace) {
    face.asked.clear();
    AskingCanvas asking(face.calls, face.asked);
    face.inputs.Paint(*view_, asking);
    sameFace = face.drawn && asking.Same();
    if (!sameFace) {
      asking.Finish();
      face.calls.swap(face.asked);
    }
  }
  const engine::Vec3 centre = piece_->mapPosition() + localPosition;
  // Pictures are drawn through the interface toolkit, and are left out without it.
  const Toolkit toolkit = Toolkit::Now();
  if (!sameFace || !(centre == face.centre) || !(toolkit == face.toolkit) || !SameView(camera, face.camera)) {
    engine::FrameBuilder own(camera);
    {
      MapCounterCanvas canvas(camera, own, *this, centre, TileSize);
      Replay(face.calls, canvas);
    }
    face.items = own.Finish();
    // Handed out unchanged until the face is drawn again: the drawer knows them by their ids.
    for (engine::DrawItem& item : face.items) item.keptId = engine::NewKeptId();
    face.camera = camera;
    face.centre = centre;
    face.toolkit = toolkit;
    face.drawn = true;
  }
  for (const engine::DrawItem& item : face.items) frame.AddCopy(*this, item);
}

void MapPiece::Awake() {
  layer();
  InitAwake();
}

MapPieceLayer* MapPiece::layer() const {
  if (!layer_ && Object()) layer_ = FirstBelow<MapPieceLayer>(Object());
  return layer_;
}

void MapPiece::Destroy() {
  if (Object()) Object()->Destroy();
}

IHexCellView* MapPiece::HexCellView() const {
  if (!Object()) return nullptr;
  if (IMapPieceContainer* container = Container(); container && container->hexCellView())
    return container->hexCellView();
  if (auto* holder = NearestAncestor<MapPieceMoved>(Object()))
    if (IMapPieceContainer* from = holder->lastCellClicked.Get()) return from->hexCellView();
  return nullptr;
}

IMapPieceContainer* MapPiece::Container() const {
  // Asked for every counter in every frame: the walk up with its casts is done again only once the
  // counter or an object above it changed, not for a change elsewhere (a tooltip shown).
  const engine::SceneObject* object = Object();
  if (!object) return nullptr;
  if (containerFound_.Holds(*object)) return container_;
  container_ = NearestAncestor<IMapPieceContainer>(object);
  containerFound_.Take(*object);
  return container_;
}

engine::Vec3 MapPiece::Position() const {
  IMapPieceContainer* container = Container();
  return container ? container->WorldPosition() : engine::Vec3{};
}

engine::Vec3 MapPiece::mapPosition() const { return Position() + localPosition; }

SideType MapPiece::GetSide() const {
  auto entity = GetEntity();
  return entity ? entity->GetSide() : SideType::None;
}

void MapPiece::SetPositionOffset(float x, float y, float z) {
  if (MapPieceLayer* drawn = layer()) drawn->localPosition = {x, y, z};
}

engine::Vec3 MapPiece::GetLocalPositionOffset() const {
  MapPieceLayer* drawn = layer();
  return drawn ? drawn->localPosition : engine::Vec3{};
}

void MapPiece::SetSortOrder(int count) {
  if (MapPieceLayer* drawn = layer(); drawn && count >= 0) drawn->sortingOrder = count;
}

int MapPiece::SortOrder() const {
  MapPieceLayer* drawn = layer();
  return drawn ? drawn->sortingOrder : 0;
}

MapPieceUIForce* MapPieceForce::GetUI() const {
  if (!_Force && Object()) _Force = FirstBelow<MapPieceUIForce>(Object());
  return _Force;
}

void MapPieceForce::Set(const std::shared_ptr<LandForce>& force) {
  if (MapPieceUIForce* view = GetUI()) view->Set(force);
}

std::shared_ptr<LandForce> MapPieceForce::Get() const {
  MapPieceUIForce* view = GetUI();
  return view ? view->Get() : nullptr;
}

std::shared_ptr<GameEntity> MapPieceForce::GetEntity() const { return Get(); }

void MapPieceForce::UpdateView() {
  if (MapPieceUIForce* view = GetUI()) view->UpdateUI();
}

void MapPieceForce::OnContainerPointerEnter() {
  IHexCellView* hex = HexCellView();
  auto map = GD::mapView();
  if (hex && map) map->ShowDistance(hex->hexNumber());
}

MapPieceUINavalForce* MapPieceNavalForce::GetUI() const {
  if (!_NavalForce && Object()) _NavalForce = FirstBelow<MapPieceUINavalForce>(Object());
  return _NavalForce;
}

void MapPieceNavalForce::Set(const std::shared_ptr<NavalForce>& force) {
  if (MapPieceUINavalForce* view = GetUI()) view->Set(force);
}

std::shared_ptr<NavalForce> MapPieceNavalForce::Get() const {
  MapPieceUINavalForce* view = GetUI();
  return view ? view->Get() : nullptr;
}

std::shared_ptr<GameEntity> MapPieceNavalForce::GetEntity() const { return Get(); }

void MapPieceNavalForce::UpdateView() {
  if (MapPieceUINavalForce* view = GetUI()) view->UpdateUI();
}
