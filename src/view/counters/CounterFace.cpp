// The drawing of counter faces: the parts' elements, the symbols and texts a face shows, and the
// two canvases of the map plane and the interface lists.
#include "view/counters/CounterFace.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "state/GD.h"
#include "state/GameEntity.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterFaceInputs.h"
#include "view/counters/CounterPartSupport.h"
#include "view/counters/CounterStatusParts.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPictures.h"

namespace {

// Paints a counter's face by walking its object tree and sending fills, pictures and texts to a
// CounterCanvas, in shares of the counter's side from 0,0 at the top left to 1,1 at the bottom
// right. Paint lays the tile first, then PaintBelow lets the parts paint themselves, many of them
// through PaintElements. The front and the short name fall back on a symbol or text worked out
// from the entity. While a CounterFaceInputs records, what is read is reported to it.
// ImGuiCounterCanvas draws into an ImGui list; MapCounterCanvas turns the same calls into items of
// the map's frame.
constexpr const char* kLandBundle = "land";

// A cast answered by the component's type once: every frame asks the same few types of every face's
// many components, and a failed dynamic_cast compares type names all the way up the classes.
template <class T>
const T* PartAs(const engine::Component* component) {
  // The offset is the distance in bytes from the component to its T part. It is the same for every
  // object of one dynamic type, so a remembered cast is a single pointer addition.
  struct Answer {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool is;
  };
  // One list for each T, kept for the whole run and growing by one entry per new component type.
  // It has no lock, so the calls have to come from one thread.
  static std::vector<Answer> answers;
  // The component must not be null: typeid on a null pointer's target throws std::bad_typeid.
  const std::type_info* type = &typeid(*component);
  const char* start = reinterpret_cast<const char*>(component);
  // Types are compared by address. Should one type have two type_info objects, the second merely
  // gets an entry of its own and the answer stays right.
  for (const Answer& answer : answers)
    if (answer.type == type) return answer.is ? reinterpret_cast<const T*>(start + answer.offset) : nullptr;
  const T* cast = dynamic_cast<const T*>(component);
  // A failed cast is remembered too, with an offset that is never used, because misses are the
  // costly answers.
  answers.push_back({type, cast ? reinterpret_cast<const char*>(cast) - start : 0, cast != nullptr});
  return cast;
}

// PaintElements uses this to stop at a child that is a part of its own; PaintBelow reaches that
// child separately, and without the stop its elements would be painted twice.
bool HoldsPart(const engine::SceneObject& object) {
  for (const auto& component : object.Components())
    if (PartAs<MapPieceComponent>(component.get())) return true;
  return false;
}

// A null element counts as not shown, so callers can pass an unset field and use it only after a
// true answer.
bool ElementShown(const engine::Component* element) {
  return element && element->Object() && element->Object()->ActiveInHierarchy();
}

CounterRect RectOf(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y1}; }

// The arms of the units a face stands for, and the symbol and strength they give.
struct Arms {
  bool foot = false, horse = false, guard = false, leader = false, supply = false;
  int units = 0, combat = 0;

  // Flags are only ever switched on, so the order of the units does not matter. A null unit is not
  // counted.
  void Add(const LandUnit* unit) {
    if (!unit) return;
    ++units;
    combat += unit->IsCombat() ? 1 : 0;
    foot |= unit->IsKind(LandUnitKind::Infantry);
    horse |= unit->IsKind(LandUnitKind::Cavalry);
    leader |= unit->IsLeaderUnit();
    supply |= unit->IsKind(LandUnitKind::Supply);
    // IsGuard is asked of CombatLandUnit, so a unit of another class leaves the flag as it was.
    if (auto* fighting = dynamic_cast<const CombatLandUnit*>(unit)) guard |= fighting->IsGuard();
  }
  template <class Units>
  static Arms Of(const Units& all) {
    Arms arms;
    for (const auto& unit : all) arms.Add(unit.get());
    return arms;
  }
  // The order of the tests is the ranking. Guard infantry alone gives Counter_Guard, but with
  // cavalry beside it the force gives Counter_Mixed; a leader shows only when no foot, horse,
  // guard or supply is present. Units of none of these arms give Counter_Token, and no units at
  // all give an empty name.
  std::string Symbol() const {
    if (foot && horse) return "Counter_Mixed";
    if (guard) return "Counter_Guard";
    if (horse) return "Counter_Cavalry";
    if (foot) return "Counter_Infantry";
    if (supply) return "Counter_Supply";
    if (leader) return "Counter_Leader";
    return units ? "Counter_Token" : "";
  }
  // Combat units are a force's strength; a force of leaders alone counts its leaders.
  int Strength() const { return combat > 0 ? combat : units; }
};

}  // namespace

// An empty result means no symbol, and the front then draws nothing.
std::string CounterFace::FrontSymbol(const GameEntity& entity) {
  if (auto* force = dynamic_cast<const LandForce*>(&entity)) return Arms::Of(force->GetLandUnits()).Symbol();
  if (dynamic_cast<const NavalForce*>(&entity)) return "Counter_Fleet";
  if (auto* unit = dynamic_cast<const LandUnit*>(&entity)) {
    // A single unit goes through the same ranking as a force, so it shows the symbol that a force
    // of it alone would show.
    Arms arms;
    arms.Add(unit);
    return arms.Symbol();
  }
  if (auto* ship = dynamic_cast<const NavalUnit*>(&entity)) {
    if (ship->type() == NavalUnitType::T) return "Counter_Transport";
    return ship->type() == NavalUnitType::Admiral ? "Counter_Leader" : "Counter_Fleet";
  }
  if (auto* group = dynamic_cast<const LandUnitGroup*>(&entity)) return Arms::Of(group->ToList()).Symbol();
  if (dynamic_cast<const NavalUnitGroup*>(&entity)) return "Counter_Fleet";
  return "";
}

// Forces and groups give a number, single units a name or type. A land force of three combat units
// and a leader reads "3", one of two leaders "2", and an empty one "0".
std::string CounterFace::ShortText(const GameEntity& entity) {
  if (auto* force = dynamic_cast<const LandForce*>(&entity))
    return std::to_string(Arms::Of(force->GetLandUnits()).Strength());
  if (auto* fleet = dynamic_cast<const NavalForce*>(&entity))
    return fleet->navalUnits() ? std::to_string(fleet->navalUnits()->Count()) : "0";
  if (auto* unit = dynamic_cast<const LandUnit*>(&entity))
    return unit->IsLeaderUnit() ? unit->DisplayedName() : unit->DisplayedType();
  if (auto* ship = dynamic_cast<const NavalUnit*>(&entity))
    return ship->type() == NavalUnitType::Admiral ? ship->DisplayedName() : ship->DisplayedType();
  if (auto* group = dynamic_cast<const LandUnitGroup*>(&entity))
    return std::to_string(Arms::Of(group->ToList()).Strength());
  if (auto* ships = dynamic_cast<const NavalUnitGroup*>(&entity)) return std::to_string(ships->Count());
  return "";
}

std::shared_ptr<Nation> CounterFace::DisplayedNation(const GameEntity& entity) {
  // For anything but a land force the cast gives null, and the entity's own nation is used.
  auto* force = dynamic_cast<const LandForce*>(&entity);
  // The nation of a force without units is a placeholder of no side's colours.
  if (!force || force->Count() > 0) return entity.nation();
  std::shared_ptr<Nation> beside;
  // A force of this device's player wins as soon as it is met; otherwise the first other force
  // with units lends its nation. With an enemy force listed first and the player's second, the
  // player's nation is returned.
  for (const auto& other : LandForce::ForcesInHex(force->hexNumber())) {
    if (!other || other.get() == force || other->Count() < 1) continue;
    if (other->side() == GD::SidePlayedByHumanPlayerOnThisDevice()) return other->nation();
    if (!beside) beside = other->nation();
  }
  return beside ? beside : entity.nation();
}

// Opaque black stands in when there is no nation.
Color CounterFace::Ink(const GameEntity& entity) {
  auto nation = DisplayedNation(entity);
  if (auto* inputs = CounterFaceInputs::Recording()) inputs->ReadNation(nation);
  return nation ? nation->CounterForegroundColor() : Color(0, 0, 0, 1);
}

void CounterFace::PaintTile(const GameEntity& entity, CounterCanvas& canvas) {
  auto nation = DisplayedNation(entity);
  if (auto* inputs = CounterFaceInputs::Recording()) inputs->ReadNation(nation);
  // Without a nation only the tile is missing: the caller goes on to paint the parts.
  if (!nation) return;
  // The three fills cover one another, so their order matters. This shadow is shifted by 0.07 and
  // stays visible only as a strip along the right and bottom edges, outside the 0 to 1 square.
  canvas.Fill(RectOf(0.07f, 0.07f, 1.07f, 1.07f), Color(0, 0, 0, 110.0f / 255));
  canvas.Fill(RectOf(0, 0, 1, 1), nation->CounterForegroundColor());
  // The inset of 0.06 on each side leaves the foreground colour below showing as a border.
  canvas.Fill(RectOf(0.06f, 0.06f, 0.94f, 0.94f), counter_parts::CounterGround(nation->CounterBackgroundColor()));
}

namespace {

void PaintBelow(const engine::SceneObject& object, const GameEntity& shown, CounterCanvas& canvas) {
  // Stopping here leaves out the whole branch, so testing the object's own flag is enough on the
  // way down.
  if (!object.ActiveSelf()) return;
  // An object's parts paint before its children, so what stands deeper in the tree lies on top.
  for (const auto& component : object.Components())
    if (auto* part = PartAs<MapPieceComponent>(component.get())) part->Paint(canvas, shown);
  for (const auto& child : object.Children())
    if (child) PaintBelow(*child, shown, canvas);
}

}  // namespace

void CounterFace::Paint(const engine::SceneObject& counter, CounterCanvas& canvas) {
  const MapPieceUIBase* view = nullptr;
  // Only the counter's own components are searched, not its children, and the first view found is
  // taken. Without one nothing is painted.
  for (const auto& component : counter.Components())
    if ((view = dynamic_cast<const MapPieceUIBase*>(component.get()))) break;
  if (view) Paint(*view, canvas);
}

void CounterFace::Paint(const MapPieceUIBase& view, CounterCanvas& canvas) {
  auto shown = view.Valid() ? view.GetEntity() : nullptr;
  if (!shown || !view.Object()) return;
  PaintTile(*shown, canvas);
  // The walk begins at the children: parts on the view's own object are not asked to paint, and
  // its own active flag is not tested.
  for (const auto& child : view.Object()->Children())
    if (child) PaintBelow(*child, *shown, canvas);
}

// Parts.

void CounterFace::PaintElements(const engine::SceneObject* object, CounterCanvas& canvas) {
  if (!object || !object->ActiveInHierarchy()) return;
  CounterFaceInputs* inputs = CounterFaceInputs::Recording();
  for (const auto& component : object->Components()) {
    if (!component->Enabled()) continue;
    if (auto* picture = PartAs<CounterImage>(component.get())) {
      // Reported before the test for an empty name, so the record also covers a picture that shows
      // nothing at present.
      if (inputs) inputs->Read(*picture);
      if (!picture->name.empty())
        canvas.Picture(picture->bundle, picture->name, picture->tint,
                       RectOf(picture->x0, picture->y0, picture->x1, picture->y1));
    }
    if (auto* line = PartAs<CounterText>(component.get())) {
      if (inputs) inputs->Read(*line);
      if (!line->text.empty())
        canvas.Text(line->text, line->color, RectOf(line->x0, line->y0, line->x1, line->y1), line->size,
                    line->alignment, line->bold);
    }
  }
  // A part below paints its own elements.
  for (const auto& child : object->Children())
    if (child && !HoldsPart(*child)) PaintElements(child.get(), canvas);
}

// A part with elements beside its own (a shadow, a second symbol, a die) paints them all, in tree order.
void MapPieceComponentImage::Paint(CounterCanvas& canvas, const GameEntity&) const {
  CounterFace::PaintElements(Object(), canvas);
}

void MapPieceComponentText::Paint(CounterCanvas& canvas, const GameEntity&) const {
  CounterFace::PaintElements(Object(), canvas);
}

void MapPieceComponentHexSetUp::Paint(CounterCanvas& canvas, const GameEntity&) const {
  CounterFace::PaintElements(Object(), canvas);
}

void MapPieceComponentStamps::Paint(CounterCanvas& canvas, const GameEntity&) const {
  CounterFace::PaintElements(Object(), canvas);
}

void MapPieceComponentNameCount::Paint(CounterCanvas& canvas, const GameEntity&) const {
  CounterFace::PaintElements(Object(), canvas);
}

void MapPieceComponentFront::Paint(CounterCanvas& canvas, const GameEntity& shown) const {
  // The parts of the face may stand under the front: they paint themselves.
  const CounterImage* own = Object() ? Object()->GetComponent<CounterImage>() : nullptr;
  if (!ElementShown(own)) return;
  const CounterImage& picture = *own;
  CounterFaceInputs* inputs = CounterFaceInputs::Recording();
  if (inputs) inputs->Read(picture);
  CounterRect rect = RectOf(picture.x0, picture.y0, picture.x1, picture.y1);
  // A name set on the element wins and keeps its own bundle and tint. Otherwise the symbol comes
  // from the entity, is looked up in kLandBundle and takes the nation's ink.
  if (!picture.name.empty()) return canvas.Picture(picture.bundle, picture.name, picture.tint, rect);
  std::string symbol = CounterFace::FrontSymbol(shown);
  if (inputs) inputs->ReadSymbol(symbol);
  if (!symbol.empty()) canvas.Picture(kLandBundle, symbol, CounterFace::Ink(shown), rect);
}

void MapPieceComponentShortName::Paint(CounterCanvas& canvas, const GameEntity& shown) const {
  CounterFaceInputs* inputs = CounterFaceInputs::Recording();
  // Reported ahead of the test below, so a hidden or unset element is recorded as well.
  if (inputs) inputs->ReadElementOf(*this);
  if (!ElementShown(_Value)) return;
  if (inputs) inputs->Read(*_Value);
  // A text set on the element is painted with all the elements of this part; the fallback below
  // paints a single text.
  if (!_Value->text.empty()) return MapPieceComponentText::Paint(canvas, shown);
  std::string text = CounterFace::ShortText(shown);
  if (inputs) inputs->ReadShortText(text);
  if (text.empty()) return;
  // The element lends its rectangle, size and alignment, while the colour is the nation's ink and
  // the text is bold whatever the element says.
  canvas.Text(text, CounterFace::Ink(shown), RectOf(_Value->x0, _Value->y0, _Value->x1, _Value->y1), _Value->size,
              _Value->alignment, true);
}

// Canvases.

namespace {

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

engine::Rgba ToRgba(const Color& c) { return engine::Rgba::FromFloats(c.r, c.g, c.b, c.a); }

// The text's size in pixels: its share of the counter, narrowed until it fits the rectangle's width.
float FittedSize(const std::string& text, float size, float side, float width) {
  // Each character is taken as 0.6 of the size wide. Four characters at size 0.5 on a side of 40
  // start at 20 pixels and are guessed 48 wide; in a width of 36 they shrink to 20 * 36 / 48 = 15.
  // The length is in bytes, so characters of several UTF-8 bytes count more than once and shrink
  // the text sooner.
  float pixels = size * side;
  float guess = float(text.size()) * pixels * 0.6f;
  if (guess > width && guess > 0) pixels *= width / guess;
  return std::max(1.0f, pixels);
}

}  // namespace

void ImGuiCounterCanvas::Fill(const CounterRect& r, const Color& color) {
  if (!list_) return;
  list_->AddRectFilled(ImVec2(x_ + r.x0 * side_, y_ + r.y0 * side_), ImVec2(x_ + r.x1 * side_, y_ + r.y1 * side_),
                       ToU32(color));
}

void ImGuiCounterCanvas::Picture(const std::string& bundle, const std::string& name, const Color& tint,
                                 const CounterRect& r) {
  UIPictures::Draw(list_, name, bundle, x_ + r.x0 * side_, y_ + r.y0 * side_, x_ + r.x1 * side_, y_ + r.y1 * side_,
                   tint, false);
}

void ImGuiCounterCanvas::Text(const std::string& text, const Color& color, const CounterRect& r, float size,
                              CounterTextAlignment alignment, bool bold) {
  if (!list_ || text.empty()) return;
  float width = (r.x1 - r.x0) * side_;
  float pixels = FittedSize(text, size, side_, width);
  ImFont* font = UIFonts::Font(bold, pixels);
  if (!font) font = ImGui::GetFont();
  if (!font) return;
  // The guess in FittedSize only chose the size; alignment uses the font's real measure. The wrap
  // width of 0 keeps the text from being broken into lines.
  ImVec2 extent = font->CalcTextSizeA(pixels, 1e6f, 0, text.c_str());
  float left = x_ + r.x0 * side_;
  float x = alignment == CounterTextAlignment::Left    ? left
            : alignment == CounterTextAlignment::Right ? left + width - extent.x
                                                       : left + (width - extent.x) / 2;
  // The text is centred on the rectangle's middle height, whatever its alignment.
  float y = y_ + (r.y0 + r.y1) / 2 * side_ - extent.y / 2;
  list_->AddText(font, pixels, ImVec2(x, y), ToU32(color), text.c_str());
}

// The point 0.5, 0.5 is the centre. With a tile size of 2, the top left corner 0, 0 lies at x -1
// and z +1 from it.
engine::Vec3 MapCounterCanvas::World(float x, float y) const {
  // The counter's y runs down the screen, which is towards -z on the map plane.
  return centre_ + engine::Vec3{(x - 0.5f) * tileSize_, 0, (0.5f - y) * tileSize_};
}

bool MapCounterCanvas::Screen(const CounterRect& r, engine::Vec2& a, engine::Vec2& b) const {
  auto p = camera_.WorldToScreenPoint(World(r.x0, r.y0));
  auto q = camera_.WorldToScreenPoint(World(r.x1, r.y1));
  // If either corner has no screen point the rectangle is given up, and a and b are left unset for
  // the caller to ignore.
  if (!p || !q) return false;
  float height = float(camera_.height);
  // The camera counts y from the bottom and the frame's items from the top: at a height of 600, y
  // 500 becomes 100. Taking the smaller and larger values makes a the top left and b the bottom
  // right, however the corners fall on the screen.
  a = {std::min(p->x, q->x), std::min(height - p->y, height - q->y)};
  b = {std::max(p->x, q->x), std::max(height - p->y, height - q->y)};
  return true;
}

void MapCounterCanvas::Fill(const CounterRect& r, const Color& color) {
  // Fills in a row share one mesh, which waits here until Flush hands it to the frame.
  if (!fills_) {
    fills_ = std::make_shared<engine::Mesh>();
    fills_->name = "Counter";
  }
  engine::Rgba rgba = ToRgba(color);
  // Corners are stored relative to the centre because Flush passes the centre along as the mesh's
  // place.
  int a = fills_->AddVertex(World(r.x0, r.y0) - centre_, rgba);
  int b = fills_->AddVertex(World(r.x1, r.y0) - centre_, rgba);
  int c = fills_->AddVertex(World(r.x1, r.y1) - centre_, rgba);
  int d = fills_->AddVertex(World(r.x0, r.y1) - centre_, rgba);
  fills_->AddTriangle(a, b, c);
  fills_->AddTriangle(a, c, d);
}

// Has to run before a picture or text is added, or earlier fills would enter the frame after it,
// and once more after the last fill. Calling it with nothing waiting does nothing.
void MapCounterCanvas::Flush() {
  if (!fills_) return;
  frame_.AddMesh(source_, fills_, centre_);
  // Dropping the mesh makes the next Fill start a new one instead of adding to the one already
  // handed over.
  fills_.reset();
}

void MapCounterCanvas::Picture(const std::string& bundle, const std::string& name, const Color& tint,
                               const CounterRect& r) {
  // Pictures are drawn with ImGui's shapes into a list of our own, whose triangles become one
  // item of the map's frame, so the map and the lists share one drawing of every picture.
  Flush();
  // Without an ImGui context pictures are skipped, but the fills before them have already been
  // handed over.
  if (!ImGui::GetCurrentContext()) return;
  engine::Vec2 a, b;
  if (!Screen(r, a, b)) return;
  ImDrawList list(ImGui::GetDrawListSharedData());
  // A newly built list has no draw command yet; this adds the first one, which the clip and
  // texture calls and the shapes write to.
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  list.PushTextureID(ImGui::GetIO().Fonts->TexID);
  std::vector<DrawnLabel> labels;
  // AddShapes carries no texture coordinates, so glyphs could not come across as shapes; labels
  // are collected here and added as text items.
  UIPictures::SetLabelSink(&labels);
  UIPictures::Draw(&list, name, bundle, a.x, a.y, b.x, b.y, tint, false);
  // The sink points to a local vector, so it has to be cleared before this method returns.
  UIPictures::SetLabelSink(nullptr);
  if (!list.VtxBuffer.empty() && !list.IdxBuffer.empty()) AddShapes(list);
  // The labels go over the shapes, as texts of the map's font.
  for (const DrawnLabel& label : labels) AddLabel(label);
}

void MapCounterCanvas::AddShapes(const ImDrawList& list) {
  // A vertex's colour through the toolkit's floats and back, worked out once for every byte of a channel:
  // the shapes of every counter have thousands of vertices a frame while the camera moves.
  static const std::array<std::array<std::uint8_t, 256>, 4> channels = [] {
    std::array<std::array<std::uint8_t, 256>, 4> made{};
    for (unsigned v = 0; v < 256; ++v) {
      // The same byte goes into all four channels, so one conversion fills an entry of each of the
      // four tables.
      const ImVec4 c = ImGui::ColorConvertU32ToFloat4(IM_COL32(v, v, v, v));
      const engine::Rgba rgba = engine::Rgba::FromFloats(c.x, c.y, c.z, c.w);
      made[0][v] = rgba.r;
      made[1][v] = rgba.g;
      made[2][v] = rgba.b;
      made[3][v] = rgba.a;
    }
    return made;
  }();
  engine::DrawItem item;
  item.kind = engine::DrawItemKind::Mesh;
  item.points.reserve(std::size_t(list.VtxBuffer.Size));
  item.colors.reserve(std::size_t(list.VtxBuffer.Size));
  // Only positions, colours and indices are taken over. The list's draw commands, with their clip
  // rectangles and textures, are not.
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    item.points.push_back({vertex.pos.x, vertex.pos.y});
    const ImU32 col = vertex.col;
    // The shift macros follow ImGui's own packing of colours, so the order of the channels is not
    // assumed here.
    item.colors.push_back({channels[0][(col >> IM_COL32_R_SHIFT) & 0xFF], channels[1][(col >> IM_COL32_G_SHIFT) & 0xFF],
                           channels[2][(col >> IM_COL32_B_SHIFT) & 0xFF],
                           channels[3][(col >> IM_COL32_A_SHIFT) & 0xFF]});
  }
  // The points were copied in the order of the vertex buffer, so the indices carry over unchanged.
  item.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
  frame_.AddItem(source_, std::move(item));
}

void MapCounterCanvas::AddLabel(const DrawnLabel& label) {
  engine::DrawItem item;
  item.kind = engine::DrawItemKind::Text;
  item.text = label.text;
  float height = label.y1 - label.y0, width = label.x1 - label.x0;
  // The smaller of the height and the width per character decides. A label 100 wide and 20 high
  // with 4 characters gives min(20, 100 / 2.48) * 0.6 = 12 pixels; with 20 characters it gives
  // about 4.8. The inner lower bound of 1 prevents a division by zero for an empty text.
  item.pixelSize =
      std::max(1.0f, std::min(height, width / std::max<float>(1, float(label.text.size()) * 0.62f)) * 0.6f);
  item.color = ToRgba(label.ink);
  item.halo = engine::Rgba{0, 0, 0, 0};
  item.bold = true;
  item.anchor = engine::TextAnchor::Center;
  item.at = {(label.x0 + label.x1) / 2, (label.y0 + label.y1) / 2};
  frame_.AddItem(source_, std::move(item));
}

void MapCounterCanvas::Text(const std::string& text, const Color& color, const CounterRect& r, float size,
                            CounterTextAlignment alignment, bool bold) {
  // Tested before Flush, so an empty text does not split a run of fills into two meshes.
  if (text.empty()) return;
  Flush();
  engine::Vec2 a, b;
  if (!Screen(r, a, b)) return;
  engine::DrawItem item;
  item.kind = engine::DrawItemKind::Text;
  item.text = text;
  // Works back from the projected rectangle to the pixels of a whole counter: one from 0.25 to
  // 0.75 that covers 30 pixels gives 30 / 0.5 = 60. The lower bound keeps a rectangle without
  // width from dividing by zero.
  float side = (b.x - a.x) / std::max(1e-3f, r.x1 - r.x0);
  item.pixelSize = FittedSize(text, size, side, b.x - a.x);
  item.color = ToRgba(color);
  item.halo = engine::Rgba{0, 0, 0, 0};
  item.bold = bold;
  item.anchor = alignment == CounterTextAlignment::Left    ? engine::TextAnchor::Left
                : alignment == CounterTextAlignment::Right ? engine::TextAnchor::Right
                                                           : engine::TextAnchor::Center;
  // The point has to match the anchor: the left edge for Left, the right edge for Right, the
  // middle otherwise. The anchor does the aligning, so the text is not measured here as it is in
  // the ImGui canvas.
  float x = alignment == CounterTextAlignment::Left    ? a.x
            : alignment == CounterTextAlignment::Right ? b.x
                                                       : (a.x + b.x) / 2;
  item.at = {x, (a.y + b.y) / 2};
  frame_.AddItem(source_, std::move(item));
}
