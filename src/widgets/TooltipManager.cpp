// The tooltip panel: which rows show, where it stands, its fade and the sound of its first row.
#include "widgets/TooltipManager.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "infra/LogUtil.h"
#include "infra/RandomSource.h"
#include "persistence/UserData.h"
#include "widgets/IHudOperations.h"
#include "widgets/InputManager.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/ScreenUtil.h"
#include "widgets/SoundManager.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

namespace {
constexpr float kRowHeight = 30;
constexpr float kPadding = 10;
constexpr float kPictureSize = 26;
// Between the panel and the edge of the element it explains.
constexpr float kGap = 4;
// The pointer's arrow as drawn: it hangs below and right of its tip.
constexpr float kPointerWidth = 14, kPointerHeight = 22, kPointerMargin = 2;

// The sides tried, the asked one first, then its opposite, then the other two; empty for a side
// that is no side (at the pointer).
std::vector<TooltipPositionType> SidesFrom(TooltipPositionType asked) {
  using P = TooltipPositionType;
  switch (asked) {
    case P::Up:
      return {P::Up, P::Down, P::Right, P::Left};
    case P::Down:
      return {P::Down, P::Up, P::Right, P::Left};
    case P::Left:
      return {P::Left, P::Right, P::Up, P::Down};
    case P::Right:
      return {P::Right, P::Left, P::Up, P::Down};
    default:
      return {};
  }
}

}  // namespace

// --- Rows -------------------------------------------------------------------------------------------

void TooltipManagerEntityData::SetEntry(const TooltipEntry& entry) {
  SetIcon(entry.image);
  SetText(entry.text, entry.color);
}

void TooltipManagerEntityData::SetIcon(const std::string& name) {
  picture = name;
  pictureShown = !name.empty();
}

void TooltipManagerEntityData::SetText(const std::string& value, Color tint) {
  textShown = !value.empty();
  if (!textShown) return;
  text = value;
  color = tint;
}

void TooltipManagerEntityData::Show(bool state) {
  if (Object()) Object()->SetActive(state);
}

// --- Panel ------------------------------------------------------------------------------------------

std::vector<TooltipManagerEntityData*> TooltipManagerEntity::Rows() const {
  std::vector<TooltipManagerEntityData*> rows;
  if (!Object()) return rows;
  for (const auto& child : Object()->Children())
    if (auto* row = child->GetComponent<TooltipManagerEntityData>()) rows.push_back(row);
  return rows;
}

void TooltipManagerEntity::Clear() {
  for (auto* row : Rows()) row->Show(false);
}

void TooltipManagerEntity::Add(const TooltipEntry& entry) {
  if (entry.identifier < 0) return;
  for (auto* row : Rows())
    if (!row->Object()->ActiveSelf()) {
      row->SetEntry(entry);
      row->Show(true);
      return;
    }
  auto object = engine::SceneObject::Create("TooltipRow", Object());
  object->AddComponent<TooltipManagerEntityData>()->SetEntry(entry);
}

void TooltipManagerEntity::SetPosition(TooltipPositionType direction) {
  if (direction == _Position) return;
  switch (direction) {
    case TooltipPositionType::Up:
      pivot = {0.5f, 0};
      break;
    case TooltipPositionType::Down:
      pivot = {0.5f, 1};
      break;
    case TooltipPositionType::Left:
      pivot = {1, 0.5f};
      break;
    case TooltipPositionType::Right:
      pivot = {0, 0.5f};
      break;
    default:
      break;
  }
  _Position = direction;
}

void TooltipManagerEntity::EstimateSize() {
  ImFont* font = UIFonts::Font(false, 18);
  // With the font at hand the rows are measured as they will be painted, so that the placement
  // keeps the real panel, not a guess of it, clear of the controls.
  float scale = InterfaceLayer::Scale();
  if (font && font->IsLoaded()) {
    size = MeasureRows(font, nullptr);
    size = {size.x * scale, size.y * scale};
    return;
  }
  float width = 0, height = kPadding * 2;
  for (auto* row : Rows()) {
    if (!row->Object()->ActiveSelf()) continue;
    float textWidth = row->textShown ? 9.0f * float(row->text.size()) : 0;
    float lines = std::max(1.0f, std::ceil(textWidth / kTextWrap));
    width = std::max(width, (row->pictureShown ? kPictureSize + 8 : 0) + std::min(textWidth, kTextWrap));
    height += kRowHeight + (lines - 1) * kLineHeight;
  }
  size = {(width + kPadding * 2) * scale, height * scale};
}

engine::Vec2 TooltipManagerEntity::MeasureRows(ImFont* font, std::vector<float>* rowHeights) const {
  // A long text wraps onto more lines rather than running out of the box.
  float width = 0, height = kPadding * 2;
  for (auto* row : Rows()) {
    if (!row->Object()->ActiveSelf()) continue;
    ImVec2 text =
        row->textShown && font ? font->CalcTextSizeA(18, FLT_MAX, kTextWrap, row->text.c_str()) : ImVec2(0, 0);
    width = std::max(width, (row->pictureShown ? kPictureSize + 8 : 0) + text.x);
    float rowHeight = std::max(kRowHeight, text.y + 10);
    if (rowHeights) rowHeights->push_back(rowHeight);
    height += rowHeight;
  }
  return {width + kPadding * 2, height};
}

void TooltipManagerEntity::Show(const UITooltipComponent& holder) {
  const auto* entries = holder.entries();
  if (!entries || entries->empty()) return;
  Clear();
  SetPosition(holder.position);
  for (const auto& entry : *entries)
    if (entry.identifier >= 0) Add(entry);
  EstimateSize();
  anchor = Place(holder);
  Show(true);
}

void TooltipManagerEntity::Show(const MapTooltipComponent& holder) {
  const auto* entries = holder.entries();
  if (!entries || entries->empty()) return;
  Clear();
  // The map's own side, never the one the last interface tooltip was moved to.
  SetPosition(holder.position);
  for (const auto& entry : *entries)
    if (entry.identifier >= 0) Add(entry);
  EstimateSize();
  anchor = Place(holder, engine::Input::MousePosition());
  Show(true);
}

namespace {

// A rectangle in pixels from the bottom-left corner.
struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
};

float Overlap(const Box& a, const Box& b) {
  float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
  return w > 0 && h > 0 ? w * h : 0;
}

// Where the element was drawn, in the window's pixels; false for one never drawn.
bool DrawnBox(const UIElement& element, float screenHeight, Box& box) {
  if (element.drawnWidth <= 0 || element.drawnHeight <= 0) return false;
  float scale = InterfaceLayer::Scale();
  float x = element.drawnX * scale, y = element.drawnY * scale;
  float width = element.drawnWidth * scale, height = element.drawnHeight * scale;
  box = {x, screenHeight - y - height, x + width, screenHeight - y};
  return true;
}

// The controls a tooltip must leave readable: the element it explains and the shown controls of its
// row or column (its siblings), then those of the rows or columns around (its parent's siblings),
// each with the controls it holds.
struct KeepClear {
  std::vector<Box> title, near, around;
};

bool Holds(const engine::SceneObject& ancestor, const engine::SceneObject* object) {
  for (; object; object = object->Parent())
    if (object == &ancestor) return true;
  return false;
}

// The title bands of the windows the element stands in: a window's title is never covered, unless
// the element explained stands in the band itself.
std::vector<Box> TitleBands(const engine::SceneObject* self, float screenHeight) {
  std::vector<Box> bands;
  for (const engine::SceneObject* window = self ? self->Parent() : nullptr; window; window = window->Parent())
    for (const auto& child : window->Children()) {
      if (!child->ActiveInHierarchy() || (child->Name() != "TitleBand" && child->Name() != "TitleBg")) continue;
      if (Holds(*child, self)) continue;
      const auto* band = child->GetComponent<UIElement>();
      Box box;
      if (band && DrawnBox(*band, screenHeight, box)) bands.push_back(box);
    }
  return bands;
}

// The window of the dialog the element stands in (the nearest centred panel above it), in the
// window's pixels; none for an element of a full-screen window.
std::optional<Box> DialogBox(const engine::SceneObject* self, float screenHeight) {
  for (const engine::SceneObject* object = self; object; object = object->Parent()) {
    const auto* panel = object->GetComponent<UIPanel>();
    if (!panel || !panel->centred || panel->windowWidth <= 0 || panel->windowHeight <= 0) continue;
    float scale = InterfaceLayer::Scale();
    float x = panel->windowX * scale, y = panel->windowY * scale;
    float width = panel->windowWidth * scale, height = panel->windowHeight * scale;
    return Box{x, screenHeight - y - height, x + width, screenHeight - y};
  }
  return std::nullopt;
}

// The drawn boxes of the shown object and of the objects below it; a ground drawn behind the
// element explained (a box holding it whole) is no neighbour to keep clear.
void CollectDrawn(const engine::SceneObject& object, float screenHeight, const Box* element, std::vector<Box>& boxes) {
  for (const auto& component : object.Components())
    // A band or a ground is no control to read: what it holds is collected below.
    if (const auto* drawn = dynamic_cast<const UIElement*>(component.get());
        drawn && !dynamic_cast<const UIBackground*>(drawn)) {
      Box box;
      if (!DrawnBox(*drawn, screenHeight, box)) continue;
      bool behind = element && box.left <= element->left && box.right >= element->right &&
                    box.bottom <= element->bottom && box.top >= element->top;
      if (!behind) boxes.push_back(box);
    }
  for (const auto& child : object.Children())
    if (child->ActiveSelf()) CollectDrawn(*child, screenHeight, element, boxes);
}

KeepClear Neighbours(const UITooltipComponent& holder, float screenHeight) {
  KeepClear keep;
  std::optional<Box> element;
  if (holder.drawnWidth > 0 && holder.drawnHeight > 0) {
    element = Box{holder.drawnX, screenHeight - holder.drawnY - holder.drawnHeight, holder.drawnX + holder.drawnWidth,
                  screenHeight - holder.drawnY};
    keep.near.push_back(*element);
  }
  const engine::SceneObject* self = holder.Object();
  keep.title = TitleBands(self, screenHeight);
  for (int level = 0; level < 2 && self && self->Parent(); ++level, self = self->Parent()) {
    std::vector<Box>& boxes = level == 0 ? keep.near : keep.around;
    for (const auto& sibling : self->Parent()->Children()) {
      if (sibling.get() == self || !sibling->ActiveInHierarchy()) continue;
      CollectDrawn(*sibling, screenHeight, level > 0 && element ? &*element : nullptr, boxes);
    }
  }
  return keep;
}

// The panel on the asked side unless it would lie over a box there; then on the first side where
// it covers none, else on the side where it covers least, the title bands weighing first, then the
// near boxes, then the others. Where every side of the element is taken, the panel may stand beside the near boxes
// together (the element's whole row or column) on the first side free there.
template <class Holder>
engine::Vec2 PlaceClear(TooltipManagerEntity& tooltip, const Holder& holder, const std::vector<Box>& title,
                        const std::vector<Box>& near, const std::vector<Box>& around) {
  TooltipPositionType asked = tooltip._Position;
  std::vector<TooltipPositionType> sides = SidesFrom(asked);
  if (sides.empty() || ScreenUtil::IsMobile()) return tooltip.TooltipPosition(holder);
  const engine::Vec2& pivot = tooltip.pivot;
  const engine::Vec2& size = tooltip.size;
  auto cover = [&](engine::Vec2 at) {
    Box panel{at.x - pivot.x * size.x, at.y - pivot.y * size.y, at.x + (1 - pivot.x) * size.x,
              at.y + (1 - pivot.y) * size.y};
    std::tuple<float, float, float> covered{0, 0, 0};
    for (const Box& box : title) std::get<0>(covered) += Overlap(panel, box);
    for (const Box& box : near) std::get<1>(covered) += Overlap(panel, box);
    for (const Box& box : around) std::get<2>(covered) += Overlap(panel, box);
    return covered;
  };
  const std::tuple<float, float, float> none{0, 0, 0};
  TooltipPositionType best = asked;
  std::tuple<float, float, float> bestCover{FLT_MAX, FLT_MAX, FLT_MAX};
  for (TooltipPositionType side : sides) {
    tooltip.SetPosition(side);
    std::tuple<float, float, float> covered = cover(tooltip.TooltipPosition(holder));
    if (covered < bestCover) best = side, bestCover = covered;
    if (covered == none) break;
  }
  if (bestCover != none && near.size() > 1) {
    Box row = near.front();
    for (const Box& box : near)
      row = {std::min(row.left, box.left), std::min(row.bottom, box.bottom), std::max(row.right, box.right),
             std::max(row.top, box.top)};
    engine::Vec2 centre{(row.left + row.right) / 2, (row.bottom + row.top) / 2};
    engine::Vec2 extent{row.right - row.left, row.top - row.bottom};
    for (TooltipPositionType side : sides) {
      tooltip.SetPosition(side);
      engine::Vec2 beside = tooltip.Beside(centre, extent);
      engine::Vec3 kept = tooltip.CheckScreenLimits(beside.x, beside.y);
      if (cover({kept.x, kept.y}) == none) return {kept.x, kept.y};
    }
  }
  tooltip.SetPosition(best);
  return tooltip.TooltipPosition(holder);
}

}  // namespace

engine::Vec2 TooltipManagerEntity::Place(const UITooltipComponent& holder) {
  // Clear of the element and its row or column first, then of the rows or columns around.
  const float screenHeight = float(engine::Screen::Current().height);
  KeepClear keep = Neighbours(holder, screenHeight);
  engine::Vec2 at = PlaceClear(*this, holder, keep.title, keep.near, keep.around);
  std::optional<Box> dialog = DialogBox(holder.Object(), screenHeight);
  if (!dialog) return at;
  Box panel{at.x - pivot.x * size.x, at.y - pivot.y * size.y, at.x + (1 - pivot.x) * size.x,
            at.y + (1 - pivot.y) * size.y};
  bool inside = panel.left >= dialog->left && panel.right <= dialog->right && panel.bottom >= dialog->bottom &&
                panel.top <= dialog->top;
  if (inside || Overlap(panel, *dialog) <= 0) return at;
  // Across the dialog's edge the panel would hide its frame and read as a part of the dialog: it
  // stands past that edge, on the side it was given.
  switch (_Position) {
    case TooltipPositionType::Up:
      at.y += dialog->top + kGap - panel.bottom;
      break;
    case TooltipPositionType::Down:
      at.y -= panel.top - (dialog->bottom - kGap);
      break;
    case TooltipPositionType::Left:
      at.x -= panel.right - (dialog->left - kGap);
      break;
    case TooltipPositionType::Right:
      at.x += dialog->right + kGap - panel.left;
      break;
    default:
      return at;
  }
  engine::Vec3 kept = CheckScreenLimits(at.x, at.y);
  return {kept.x, kept.y};
}

engine::Vec2 TooltipManagerEntity::Place(const MapTooltipComponent& holder, engine::Vec2 pointer) {
  // Clear of the element's counters and of the pointer, which the person is looking at.
  std::vector<Box> near;
  engine::Vec2 at = holder.ScreenPosition();
  engine::Vec2 extent = holder.Size();
  if (extent.x > 0 && extent.y > 0)
    near.push_back({at.x - extent.x / 2, at.y - extent.y / 2, at.x + extent.x / 2, at.y + extent.y / 2});
  if (pointer.x >= 0 && pointer.y >= 0)
    near.push_back({pointer.x - kPointerMargin, pointer.y - kPointerHeight, pointer.x + kPointerWidth,
                    pointer.y + kPointerMargin});
  // The counters of the hexes around weigh only after the element's own and the pointer.
  std::vector<Box> around;
  for (const MapTooltipComponent::ScreenBox& box : holder.AroundOnScreen())
    around.push_back({box.left, box.bottom, box.right, box.top});
  return PlaceClear(*this, holder, {}, near, around);
}

engine::Vec2 TooltipManagerEntity::TooltipPosition(const UITooltipComponent& holder) const {
  engine::Vec2 at = holder.ScreenPosition();
  engine::Vec2 extent = holder.Size();
  float x = at.x, y = at.y;
  if (ScreenUtil::IsMobile()) {
    int half = engine::Screen::Current().width / 2;
    x = x <= float(half) ? 0.9f * float(engine::Screen::Current().width) - extent.x : 0;
  } else {
    engine::Vec2 beside = Beside(at, extent);
    x = beside.x, y = beside.y;
  }
  engine::Vec3 kept = CheckScreenLimits(x, y);
  return {kept.x, kept.y};
}

engine::Vec2 TooltipManagerEntity::Beside(engine::Vec2 centre, engine::Vec2 extent) const {
  // A few pixels apart, so that the panel does not read as part of the text it explains.
  float x = extent.x / 2 + kGap, y = extent.y / 2 + kGap;
  switch (_Position) {
    case TooltipPositionType::Up:
      return {centre.x, centre.y + y};
    case TooltipPositionType::Down:
      return {centre.x, centre.y - y};
    case TooltipPositionType::Left:
      return {centre.x - x, centre.y};
    default:
      return {centre.x + x, centre.y};
  }
}

engine::Vec2 TooltipManagerEntity::TooltipPosition(const MapTooltipComponent& holder) const {
  engine::Vec2 at = holder.ScreenPosition();
  if (ScreenUtil::IsMobile()) {
    int width = engine::Screen::Current().width;
    at.x = at.x < float(width / 2) ? float(width) : 0;
  } else if (!SidesFrom(_Position).empty()) {
    at = Beside(at, holder.Size());
  }
  engine::Vec3 kept = CheckScreenLimits(at.x, at.y);
  return {kept.x, kept.y};
}

engine::Vec3 TooltipManagerEntity::CheckScreenLimits(float px, float py) const {
  float e = ScreenUtil::IsMobile() ? 0.2f : 0.1f;
  const engine::ScreenInfo& screen = engine::Screen::Current();
  const engine::PixelRect& safe = screen.safeArea;
  float W = float(screen.width), H = float(screen.height);
  auto hud = IHudOperations::Registered();
  float c = hud ? hud->CommandPanelWidth() : 0;
  float L = std::max(safe.x, (1 + e) * c);
  float R = std::min((1 - e) * W, safe.x + safe.width);
  float B = std::max(e * H, safe.y);
  float T = std::min((1 - e) * H, safe.y + safe.height);
  float w = size.x, h = size.y;
  float left = px, right = px, bottom = py, top = py;
  switch (_Position) {
    case TooltipPositionType::Up:
      left = px - w / 2, right = px + w / 2, bottom = py, top = py + h;
      break;
    case TooltipPositionType::Down:
      left = px - w / 2, right = px + w / 2, bottom = py - h, top = py;
      break;
    case TooltipPositionType::Left:
      left = px - w, right = px, bottom = py - h / 2, top = py + h / 2;
      break;
    case TooltipPositionType::Right:
      left = px, right = px + w, bottom = py - h / 2, top = py + h / 2;
      break;
    default:
      break;
  }
  float dx = left < L ? left - L : (right > R ? right - R : 0);
  float dy = bottom < B ? bottom - B : (top > T ? top - T : 0);
  return {px - dx, py - dy, 0};
}

void TooltipManagerEntity::HideNow() {
  opacity = fadeFrom_ = fadeTo_ = 0;
  fadeStart_ = -1;
  if (Object()) Object()->SetActive(false);
}

void TooltipManagerEntity::Show(bool state) {
  fadeFrom_ = opacity;
  fadeTo_ = state ? 1.0f : 0.0f;
  fadeStart_ = engine::Engine::Instance().Time();
  if (state && Object()) Object()->SetActive(true);
}

void TooltipManagerEntity::Update() {
  if (fadeStart_ < 0) return;
  engine::Engine::Instance().RequestFrames();
  float t = float(engine::Engine::Instance().Time() - fadeStart_) / _FadeDelay;
  if (t >= 1) {
    opacity = fadeTo_;
    fadeStart_ = -1;
    if (fadeTo_ == 0 && Object()) Object()->SetActive(false);
    return;
  }
  opacity = fadeFrom_ + (fadeTo_ - fadeFrom_) * std::max(0.0f, t);
}

void TooltipManagerEntity::Paint(UIPaintContext&) {
  if (opacity <= 0) return;
  ImGuiIO& io = ImGui::GetIO();
  float scale = io.DisplaySize.y / float(std::max(1, engine::Screen::Current().height));
  ImFont* font = UIFonts::Font(false, 18);
  std::vector<float> rowHeights;
  // The panel is placed in the window's pixels and its rows drawn in units of the interface.
  float grown = InterfaceLayer::Scale();
  size = MeasureRows(font, &rowHeights);
  size = {size.x * grown, size.y * grown};
  float x0 = (anchor.x - pivot.x * size.x) * scale;
  float y0 = (float(engine::Screen::Current().height) - anchor.y - (1 - pivot.y) * size.y) * scale;
  ImGui::SetNextWindowPos(ImVec2(x0, y0));
  ImGui::SetNextWindowSize(ImVec2(size.x * scale, size.y * scale));
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, opacity);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.10f, 0.08f, 0.06f, 0.94f));
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.86f, 0.66f, 0.25f, 1));
  std::string id = "Tooltip##" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImDrawList* list = ImGui::GetWindowDrawList();
  // One unit of the rows, measured in the interface's units, in the toolkit's.
  float unit = scale * grown;
  float y = y0 + kPadding * unit;
  std::size_t shown = 0;
  for (auto* row : Rows()) {
    if (!row->Object()->ActiveSelf()) continue;
    float rowHeight = shown < rowHeights.size() ? rowHeights[shown] : kRowHeight;
    ++shown;
    float x = x0 + kPadding * unit;
    if (row->pictureShown) {
      UIPictures::Draw(list, row->picture, "", x, y + 2 * unit, x + kPictureSize * unit, y + (kPictureSize + 2) * unit,
                       Color(1, 1, 1, opacity), false);
      x += (kPictureSize + 8) * unit;
    }
    if (row->textShown && font) {
      Color c = row->color;
      list->AddText(font, 18 * unit, ImVec2(x, y + 5 * unit),
                    ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * opacity)), row->text.c_str(), nullptr,
                    kTextWrap * unit);
    }
    y += rowHeight * unit;
  }
  ImGui::End();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar();
}

// --- Manager ----------------------------------------------------------------------------------------

TooltipManager* TooltipManager::Instance() { return engine::RememberedComponent<TooltipManager>::Find(); }

void TooltipManager::ResetForTests() { engine::RememberedComponent<TooltipManager>::Forget(); }

void TooltipManager::Awake() { engine::RememberedComponent<TooltipManager>::Register(this); }

void TooltipManager::OnEnable() {
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // Above every other interface layer, so that no window covers the tooltip.
  panel_ = InterfaceLayer::AddPanel(
      [this, alive] {
        if (!alive || !IsLive()) return;
        if (auto* panel = tooltip_ ? tooltip_->GetComponent<TooltipManagerEntity>() : nullptr)
          if (panel->Object()->ActiveSelf()) {
            UIPaintContext context;
            panel->Paint(context);
          }
      },
      99);
}

void TooltipManager::Update() {
  // A press carried past a few pixels is a drag (a counter, the map, a list): the tooltip shown
  // goes at once, over neither the counter carried nor the place it goes to, and none shows until
  // the button is let go.
  constexpr float kDragStart = 6;
  engine::Vec2 at = engine::Input::MousePosition();
  if (engine::Input::GetMouseButtonDown(0)) pressedAt_ = at, dragging_ = false;
  if (!engine::Input::GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  float dx = at.x - pressedAt_.x, dy = at.y - pressedAt_.y;
  if (dragging_ || dx * dx + dy * dy < kDragStart * kDragStart) return;
  dragging_ = true;
  if (auto* panel = tooltip_ ? tooltip_->GetComponent<TooltipManagerEntity>() : nullptr) panel->HideNow();
  StopOwnSound();
}

void TooltipManager::OnDisable() {
  InterfaceLayer::RemovePanel(panel_);
  panel_ = 0;
}

void TooltipManager::OnDestroy() { engine::RememberedComponent<TooltipManager>::Unregister(this); }

TooltipManagerEntity* TooltipManager::tooltip() {
  if (auto* existing = tooltip_ ? tooltip_->GetComponent<TooltipManagerEntity>() : nullptr) return existing;
  if (!Object()) return nullptr;
  auto object = engine::SceneObject::Create("Tooltip", Object());
  auto* panel = object->AddComponent<TooltipManagerEntity>();
  panel->opacity = 0;
  object->SetActive(false);
  tooltip_ = object->GetHandle();
  return panel;
}

bool TooltipManager::Showable(const TooltipHolder& holder, std::string& sound) const {
  if (!UD::shared()->toolTips) return false;
  const auto* entries = holder.entries();
  if (!entries) return false;
  bool showable = false;
  int best = 1000;
  for (const auto& entry : *entries) {
    if (entry.identifier < 0) continue;
    showable = true;
    if (entry.soundName.empty()) continue;
    // A cosmetic draw: how often tooltips show must not change the game's rolls.
    int roll = RandomSource::CosmeticRange(1, 101);
    if (entry.chanceToPlaySound >= roll && entry.identifier < best) {
      best = entry.identifier;
      sound = entry.soundName;
    }
  }
  return showable;
}

void TooltipManager::Present(const std::string& sound) {
  if (sound.empty()) return;
  if (auto* player = SoundManager::Instance()) player->PlayAudioClip(sound, 5);
  _SoundName = sound;
}

void TooltipManager::ShowTooltip(const MapTooltipComponent& holder) {
  std::string sound;
  if (dragging_ || !Showable(holder, sound)) return;
  // Map tooltips appear only over the bare map.
  if (auto hud = IHudOperations::Registered(); hud && (hud->CurrentWindow() || hud->CurrentSubWindow())) return;
  if (auto* panel = tooltip()) panel->Show(holder);
  Present(sound);
}

void TooltipManager::ShowTooltip(const UITooltipComponent& holder) {
  std::string sound;
  if (dragging_ || !Showable(holder, sound)) return;
  if (auto* panel = tooltip()) panel->Show(holder);
  Present(sound);
}

void TooltipManager::StopOwnSound() {
  if (_SoundName.empty()) return;
  // The player plays one effect at a time: stop it only while it still plays the tooltip's own.
  if (auto* player = SoundManager::Instance(); player && player->playingSound == _SoundName) player->StopAudioClip();
  _SoundName.clear();
}

void TooltipManager::HideTooltip(const TooltipHolder& holder) {
  if (const auto* entries = holder.entries())
    if (std::any_of(entries->begin(), entries->end(), [](const TooltipEntry& e) { return !e.soundName.empty(); }))
      StopOwnSound();
  if (auto* panel = tooltip()) panel->Show(false);
}

void TooltipManager::HideTooltipNow(const TooltipHolder& holder) {
  HideTooltip(holder);
  if (auto* panel = tooltip_ ? tooltip_->GetComponent<TooltipManagerEntity>() : nullptr) panel->HideNow();
}

void TooltipManager::HideTooltip() {
  if (auto* panel = tooltip()) panel->Show(false);
  StopOwnSound();
}

// --- Facade -----------------------------------------------------------------------------------------

void TM::Show(const MapTooltipComponent& holder) {
  if (auto* manager = TooltipManager::Instance()) manager->ShowTooltip(holder);
}

void TM::Show(const UITooltipComponent& holder) {
  if (auto* manager = TooltipManager::Instance()) manager->ShowTooltip(holder);
}

void TM::Hide(const TooltipHolder& holder) {
  if (auto* manager = TooltipManager::Instance()) manager->HideTooltip(holder);
}

void TM::HideNow(const TooltipHolder& holder) {
  if (auto* manager = TooltipManager::Instance()) manager->HideTooltipNow(holder);
}

void TM::Hide() {
  if (auto* manager = TooltipManager::Instance()) manager->HideTooltip();
}

bool TM::MapMayShowTooltips() {
  if (InputManager::GetTouchZoom() != InputManager::ZoomDirection::None) return false;
  return engine::Input::TouchCount() <= 1;
}
