// How the HUD's own pieces look: the command column, the step banner, the chronometer, the event icons.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/CanvasScaler.h"
#include "engine/Screen.h"
#include "eventlog/LogEvent.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDInGameEvents.h"
#include "hud/HUDManager.h"
#include "hud/HUDStatusWidgets.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"

namespace {

// Draws the HUD's own pieces with ImGui, from the command column to the event icons. A piece with
// children works in two steps: Paint opens an overlay window, sets began_ and raises the window
// depth, the children are then laid out inside it, and EndPaint undoes this only if began_ is set.
// Some results outlive the frame: the command column measures itself at the end of one frame to
// fit the next, and the banner and the icons record the rectangle they were drawn in.
ImU32 U32(const Color& c, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

const Color kGold{0.86f, 0.66f, 0.25f, 1};
const Color kParchment{0.95f, 0.91f, 0.80f, 1};
const Color kWoodDark{0.16f, 0.11f, 0.07f, 0.97f};
const Color kWoodLight{0.30f, 0.20f, 0.11f, 0.97f};

// One metrics object, created on first use and kept for the rest of the run.
ImGuiRichTextMetrics& Metrics() {
  static ImGuiRichTextMetrics metrics;
  return metrics;
}

// The kind of an entry as a figure: what the player recognises before reading.
enum class EventFigure { War, Leader, Message, Scenario, Other };

// The first matching class wins, and classes derived from it match too; an entry of none of these
// kinds gets the general notice.
EventFigure FigureOf(const LogEvent& ev) {
  if (dynamic_cast<const WarLogEvent*>(&ev)) return EventFigure::War;
  if (dynamic_cast<const LeaderLogEvent*>(&ev)) return EventFigure::Leader;
  if (dynamic_cast<const MessageLogEvent*>(&ev)) return EventFigure::Message;
  if (dynamic_cast<const ScenarioLogEvent*>(&ev)) return EventFigure::Scenario;
  return EventFigure::Other;
}

Color SideColor(SideType side) {
  switch (side) {
    case SideType::ProFrench:
      return {0.17f, 0.29f, 0.62f, 1};
    case SideType::AntiFrench:
      return {0.62f, 0.15f, 0.13f, 1};
    default:
      return {0.33f, 0.30f, 0.24f, 1};
  }
}

void DrawEventFigure(ImDrawList* list, EventFigure figure, ImVec2 a, ImVec2 b) {
  ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  // The figure is sized from the icon's width alone: 56 gives a radius of 16.8.
  float r = (b.x - a.x) * 0.3f;
  ImU32 ink = U32(kParchment);
  switch (figure) {
    case EventFigure::War:  // crossed sabres
      list->AddLine(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r), ink, 3.5f);
      list->AddLine(ImVec2(c.x + r, c.y - r), ImVec2(c.x - r, c.y + r), ink, 3.5f);
      list->AddLine(ImVec2(c.x - r * 0.9f, c.y + r * 0.45f), ImVec2(c.x - r * 0.45f, c.y + r * 0.9f), ink, 3);
      list->AddLine(ImVec2(c.x + r * 0.9f, c.y + r * 0.45f), ImVec2(c.x + r * 0.45f, c.y + r * 0.9f), ink, 3);
      break;
    case EventFigure::Leader: {  // a star of rank
      ImVec2 points[10];
      // Ten points, 36 degrees apart and starting straight up, alternate between the star's tips
      // at even indices and its inner corners at odd ones.
      for (int i = 0; i < 10; ++i) {
        float angle = -IM_PI / 2 + i * IM_PI / 5;
        float radius = i % 2 == 0 ? r * 1.15f : r * 0.48f;
        points[i] = ImVec2(c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius);
      }
      list->AddConvexPolyFilled(points, 10, ink);
      // A star is concave and the fill above is meant for convex shapes, so each tip is filled
      // again with the inner corners on either side: tip 0 takes points 1 and 9. The modulo wraps
      // the indices round the ring.
      for (int i = 0; i < 10; i += 2)
        list->AddTriangleFilled(points[i], points[(i + 1) % 10], points[(i + 9) % 10], ink);
      // Radius 0.5 reaches just past the inner corners at 0.48, closing the middle between the
      // tips.
      list->AddCircleFilled(c, r * 0.5f, ink, 16);
      break;
    }
    case EventFigure::Message:  // a sealed letter
      list->AddRect(ImVec2(c.x - r * 1.2f, c.y - r * 0.8f), ImVec2(c.x + r * 1.2f, c.y + r * 0.8f), ink, 2, 0, 2.5f);
      list->AddLine(ImVec2(c.x - r * 1.2f, c.y - r * 0.8f), ImVec2(c.x, c.y + r * 0.15f), ink, 2.5f);
      list->AddLine(ImVec2(c.x + r * 1.2f, c.y - r * 0.8f), ImVec2(c.x, c.y + r * 0.15f), ink, 2.5f);
      list->AddCircleFilled(ImVec2(c.x, c.y + r * 0.15f), r * 0.28f, U32({0.75f, 0.10f, 0.08f, 1}), 12);
      break;
    case EventFigure::Scenario:  // a scroll
      list->AddRectFilled(ImVec2(c.x - r * 0.8f, c.y - r), ImVec2(c.x + r * 0.8f, c.y + r), ink, 2);
      list->AddCircleFilled(ImVec2(c.x - r * 0.8f, c.y - r), r * 0.3f, ink, 12);
      list->AddCircleFilled(ImVec2(c.x + r * 0.8f, c.y + r), r * 0.3f, ink, 12);
      for (int line = 0; line < 3; ++line) {
        float y = c.y - r * 0.5f + line * r * 0.5f;
        list->AddLine(ImVec2(c.x - r * 0.5f, y), ImVec2(c.x + r * 0.5f, y), U32({0.35f, 0.25f, 0.15f, 1}), 1.5f);
      }
      break;
    case EventFigure::Other: {  // a notice
      list->AddTriangleFilled(ImVec2(c.x, c.y - r * 1.1f), ImVec2(c.x + r * 1.15f, c.y + r * 0.9f),
                              ImVec2(c.x - r * 1.15f, c.y + r * 0.9f), ink);
      ImU32 mark = U32({0.25f, 0.16f, 0.08f, 1});
      list->AddLine(ImVec2(c.x, c.y - r * 0.45f), ImVec2(c.x, c.y + r * 0.3f), mark, 3);
      list->AddCircleFilled(ImVec2(c.x, c.y + r * 0.6f), 2.2f, mark, 8);
      break;
    }
  }
}

}  // namespace

// --- The command column -------------------------------------------------------------------------

void HUDCommandPanel::FitTheColumn(float room) {
  // Fits the column into the given height in two stages: the gaps shrink first, and the buttons
  // lose height only if the smallest gaps are not enough.
  UIVerticalLayout* column = _ButtonsVerticalLayoutGroup.Get();
  if (!column || !column->Object()) return;
  // Negative means not yet recorded. The original gap must be kept before it is overwritten below;
  // otherwise a shrunken gap would become the new base and the column could not widen again.
  if (baseSpacing_ < 0) baseSpacing_ = column->spacing;
  // The column's height is what does not change, and a gap for each of its items and the height
  // of each of its buttons: the last frame's column, laid out with the gaps and the heights of
  // then, tells the first.
  float fixed = laidOut_.bottom - laidOut_.gaps * laidOut_.spacing - laidOut_.heights;
  // Each padding counts as an item, because UIVerticalLayout draws it as a dummy that takes a gap
  // like any other item.
  int items = (column->paddingTop > 0) + (column->paddingBottom > 0);
  std::vector<std::pair<UIButton*, float>> shown;
  float baseHeights = 0;
  for (const auto& child : column->Object()->Children()) {
    if (!child->ActiveSelf()) continue;
    ++items;
    auto* button = child->GetComponent<UIButton>();
    // A child that is not a button still adds a gap, but its height stays within the fixed part.
    if (!button) continue;
    auto base = std::find_if(baseHeights_.begin(), baseHeights_.end(),
                             [button](const auto& entry) { return entry.first.Get() == button; });
    // A button's height is recorded when it is first seen, before any shrinking, so later frames
    // scale from the original and not from an already reduced value.
    if (base == baseHeights_.end()) base = baseHeights_.insert(baseHeights_.end(), {button, button->preferredSize.y});
    shown.emplace_back(button, base->second);
    baseHeights += base->second;
  }
  int gaps = std::max(0, items - 1);
  constexpr float kLeastSpacing = 4, kLeastHeight = 34;
  float spacing = baseSpacing_, scale = 1;
  // A bottom of zero means no measured frame yet, so the full sizes are used. Example: room 600,
  // fixed 100, 9 gaps of 10 and buttons totalling 500 need 690. The gaps drop to the least, 4,
  // which still needs 636, so the scale becomes (600 - 100 - 36) / 500 = 0.928.
  if (laidOut_.bottom > 0 && fixed + gaps * spacing + baseHeights > room) {
    if (gaps > 0) spacing = std::max(kLeastSpacing, (room - fixed - baseHeights) / float(gaps));
    if (fixed + gaps * spacing + baseHeights > room && baseHeights > 0)
      scale = (room - fixed - gaps * spacing) / baseHeights;
  }
  column->spacing = std::min(baseSpacing_, spacing);
  // Starts the record for this frame, after the old one has been read above. The heights are
  // summed below and EndPaint fills in the bottom; until it does, the zero marks the column as
  // unmeasured.
  laidOut_ = {0, gaps, column->spacing, 0};
  for (const auto& [button, base] : shown) {
    // The floor of 34 wins over the scale, so in a very low window the column can still be taller
    // than the room.
    button->preferredSize.y = std::max(kLeastHeight, base * std::min(1.0f, scale));
    laidOut_.heights += button->preferredSize.y;
  }
}

void HUDCommandPanel::Paint(UIPaintContext& context) {
  ImGuiIO& io = ImGui::GetIO();
  // This must come before the children are drawn, since they take their gaps and heights from it
  // in this same frame.
  FitTheColumn(io.DisplaySize.y);
  // Turns the panel's width from window pixels into interface units, with a least width of 40: 300
  // pixels in a window 1920 wide, over a display of 1280, give 200.
  float width = std::max(40.0f, Width() * io.DisplaySize.x / float(std::max(1, engine::Screen::Current().width)));
  BeginOverlayWindow(this, "CommandPanel", ImVec2(0, 0), ImVec2(width, io.DisplaySize.y), 8);
  began_ = true;
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImVec2 a(0, 0), b(width, io.DisplaySize.y);
  list->AddRectFilledMultiColor(a, b, U32(kWoodLight), U32(kWoodDark), U32(kWoodDark), U32(kWoodLight));
  list->AddLine(ImVec2(b.x - 2, 0), ImVec2(b.x - 2, b.y), U32(kGold), 2.5f);
  list->AddLine(ImVec2(b.x - 6, 0), ImVec2(b.x - 6, b.y), U32(kGold, 0.35f), 1);
  // Studs down the edge, as on a campaign chest.
  for (float y = 24; y < b.y; y += 96) list->AddCircleFilled(ImVec2(b.x - 4, y), 2.5f, U32(kGold), 8);
  context.panelX = 0;
  context.panelY = 0;
  context.panelWidth = width;
  context.panelHeight = io.DisplaySize.y;
  ++context.windowDepth;
}

void HUDCommandPanel::EndPaint(UIPaintContext& context) {
  // Guards against closing a window that Paint did not open, and keeps the depth count balanced.
  if (!began_) return;
  began_ = false;
  --context.windowDepth;
  // The bottom of the last line laid out: what is drawn at places of its own, the background, does
  // not count.
  const ImGuiWindow* drawn = ImGui::GetCurrentWindowRead();
  // Has to be read before the overlay window is closed, while it is still the current one. The
  // window starts at y 0, so this screen position is also the column's full height, with the
  // bottom padding included.
  laidOut_.bottom = drawn->DC.CursorPosPrevLine.y + drawn->DC.PrevLineSize.y + ImGui::GetStyle().WindowPadding.y;
  EndOverlayWindow();
}

void UIVerticalLayout::Paint(UIPaintContext&) {
  // The vertical item spacing set here makes the gaps between the children, so it has to stay
  // pushed until EndPaint.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8, spacing));
  pushed_ = true;
  if (paddingTop > 0) ImGui::Dummy(ImVec2(1, paddingTop));
}

// Empty because the pushed item spacing already separates the children.
void UIVerticalLayout::BeforeChild(UIPaintContext&, int) {}

void UIVerticalLayout::EndPaint(UIPaintContext&) {
  // Drawn before the style is popped, so the gap above it is the column's own, as FitTheColumn
  // counts it.
  if (paddingBottom > 0) ImGui::Dummy(ImVec2(1, paddingBottom));
  if (pushed_) ImGui::PopStyleVar();
  pushed_ = false;
}

// --- The step banner ----------------------------------------------------------------------------

void HUDStepIndicator::Paint(UIPaintContext& context) {
  ImGuiIO& io = ImGui::GetIO();
  // The banner is centred in the part of the screen to the right of the command panel, or in all
  // of it when that panel is hidden.
  float left = 0;
  if (HUDManager* hud = HUDManager::Instance(); hud && hud->IsCommandPanelVisible())
    left = hud->CommandPanelWidth() * io.DisplaySize.x / float(std::max(1, engine::Screen::Current().width));
  RichLayout title = RichText::Layout("<b>" + stepTitle + "</b>", 24, 0, Metrics());
  // The band grows with its title but leaves 40 units of the free width. With a display of 1280, a
  // panel of 200 and a title of 250, the width is 400 and the banner starts at 200 + (1080 - 400)
  // / 2 = 540.
  float width = std::min(io.DisplaySize.x - left - 40, title.width + 150);
  float height = 56;
  ImVec2 position(left + (io.DisplaySize.x - left - width) / 2, 10);
  BeginOverlayWindow(this, "StepIndicator", position, ImVec2(width, height), 0);
  began_ = true;
  // Kept in interface units for HUDMapPort::BannerOverMap, which converts them to window pixels.
  drawnX = position.x, drawnY = position.y, drawnWidth = width, drawnHeight = height;
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImVec2 a = position, b(position.x + width, position.y + height);
  // A ribbon with swallow-tailed ends.
  float notch = 16;
  // The last point is the notch, 16 units in from the outer edge, which makes the outline concave.
  ImVec2 tailL[] = {ImVec2(a.x, a.y + 6), ImVec2(a.x + 40, a.y + 6), ImVec2(a.x + 40, b.y - 2), ImVec2(a.x, b.y - 2),
                    ImVec2(a.x + notch, (a.y + b.y) / 2 + 2)};
  ImVec2 tailR[] = {ImVec2(b.x, a.y + 6), ImVec2(b.x - notch, (a.y + b.y) / 2 + 2), ImVec2(b.x, b.y - 2),
                    ImVec2(b.x - 40, b.y - 2), ImVec2(b.x - 40, a.y + 6)};
  ImU32 tail = U32({0.42f, 0.08f, 0.07f, 1});
  // Each tail is filled as three triangles meeting at its notch, since a convex fill would not
  // follow the cut.
  list->AddTriangleFilled(tailL[0], tailL[1], tailL[4], tail);
  list->AddTriangleFilled(tailL[1], tailL[2], tailL[4], tail);
  list->AddTriangleFilled(tailL[2], tailL[3], tailL[4], tail);
  list->AddTriangleFilled(tailR[0], tailR[4], tailR[1], tail);
  list->AddTriangleFilled(tailR[4], tailR[3], tailR[1], tail);
  list->AddTriangleFilled(tailR[3], tailR[2], tailR[1], tail);
  ImVec2 bandA(a.x + 22, a.y), bandB(b.x - 22, b.y - 8);
  // Painted after the tails so that it covers their inner ends: they reach 40 units in, and the
  // band begins at 22.
  list->AddRectFilledMultiColor(bandA, bandB, U32({0.66f, 0.14f, 0.12f, 1}), U32({0.66f, 0.14f, 0.12f, 1}),
                                U32({0.48f, 0.09f, 0.08f, 1}), U32({0.48f, 0.09f, 0.08f, 1}));
  list->AddRect(bandA, bandB, U32(kGold), 0, 0, 2);
  list->AddLine(ImVec2(bandA.x + 4, bandA.y + 5), ImVec2(bandB.x - 4, bandA.y + 5), U32(kGold, 0.5f), 1);
  list->AddLine(ImVec2(bandA.x + 4, bandB.y - 5), ImVec2(bandB.x - 4, bandB.y - 5), U32(kGold, 0.5f), 1);
  // The title and the info control are the banner's children, laid along the band.
  ImGui::SetCursorScreenPos(ImVec2(bandA.x + 24, (bandA.y + bandB.y) / 2 - 17));
  context.panelX = position.x;
  context.panelY = position.y;
  context.panelWidth = width;
  context.panelHeight = height;
  ++context.windowDepth;
}

void HUDStepIndicator::EndPaint(UIPaintContext& context) {
  if (!began_) return;
  began_ = false;
  --context.windowDepth;
  EndOverlayWindow();
}

// --- The chronometer ----------------------------------------------------------------------------

void HUDChronoRing::Paint(UIPaintContext&) {
  ImGuiIO& io = ImGui::GetIO();
  float radius = 34;
  ImVec2 centre(io.DisplaySize.x - radius - 24, io.DisplaySize.y - radius - 24);
  // The ring has no EndPaint: its window is opened and closed within this call. The margin of 8
  // leaves room for the gold rim at radius + 6 and its stroke.
  BeginOverlayWindow(this, "Chrono", ImVec2(centre.x - radius - 8, centre.y - radius - 8),
                     ImVec2(2 * radius + 16, 2 * radius + 16), 0);
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddCircleFilled(centre, radius + 6, U32(kWoodDark), 48);
  list->AddCircle(centre, radius + 6, U32(kGold), 48, 2);
  list->AddCircle(centre, radius - 2, U32({0.45f, 0.38f, 0.28f, 1}), 48, 7);
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount > 0) {
    // The arc starts at the top and runs clockwise, since y grows downwards: an amount of 0.25
    // ends at angle 0, pointing right.
    list->PathArcTo(centre, radius - 2, -IM_PI / 2, -IM_PI / 2 + amount * 2 * IM_PI, 64);
    list->PathStroke(U32({0.95f, 0.76f, 0.30f, 1}), 0, 7);
  }
  for (int tick = 0; tick < 12; ++tick) {
    float angle = tick * IM_PI / 6;
    ImVec2 dir(std::cos(angle), std::sin(angle));
    list->AddLine(ImVec2(centre.x + dir.x * (radius - 16), centre.y + dir.y * (radius - 16)),
                  ImVec2(centre.x + dir.x * (radius - 11), centre.y + dir.y * (radius - 11)), U32(kParchment), 1.5f);
  }
  // The hand uses the same clamped amount as the arc, so it points at the arc's end; at zero it
  // stands straight up.
  float hand = -IM_PI / 2 + amount * 2 * IM_PI;
  list->AddLine(centre, ImVec2(centre.x + std::cos(hand) * (radius - 14), centre.y + std::sin(hand) * (radius - 14)),
                U32(kParchment), 2.5f);
  list->AddCircleFilled(centre, 3.5f, U32(kGold), 12);
  EndOverlayWindow();
}

// --- The event icons ----------------------------------------------------------------------------

void HUDInGameEvents::Paint(UIPaintContext& context) {
  ImGuiIO& io = ImGui::GetIO();
  bool any = false;
  for (UIInGameEvent* icon : icons())
    if (icon->Object()->ActiveSelf()) any = true;
  // Cleared before the early return, so that with no active icon EndPaint does not try to close a
  // window that was not opened.
  began_ = false;
  if (!any) return;
  float width = 76;
  ImVec2 position(io.DisplaySize.x - width - 12, 84);
  BeginOverlayWindow(this, "InGameEvents", position, ImVec2(width, io.DisplaySize.y - 200), 10);
  began_ = true;
  context.panelX = position.x;
  context.panelY = position.y;
  ++context.windowDepth;
}

void HUDInGameEvents::EndPaint(UIPaintContext& context) {
  if (!began_) return;
  began_ = false;
  --context.windowDepth;
  EndOverlayWindow();
}

void UIInGameEvent::Paint(UIPaintContext& context) {
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : 56, preferredSize.y > 0 ? preferredSize.y : 56);
  // Reserves the icon's place in the column and supplies the hit test; everything visible is drawn
  // over its rectangle afterwards.
  ImGui::InvisibleButton("##event", size);
  // A press counts on release, and only with the pointer still over the icon, so dragging off it
  // cancels the press.
  bool pressed = ImGui::IsItemDeactivated() && ImGui::IsItemHovered();
  bool hovered = ImGui::IsItemHovered();
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = size.x, drawnHeight = size.y;
  ImDrawList* list = ImGui::GetWindowDrawList();
  // An icon with no entry takes the neutral colour that SideColor gives by default.
  Color fill = _LogEvent ? SideColor(_LogEvent->side) : SideColor(SideType::None);
  list->AddRectFilled(a, b, U32(fill), 8);
  list->AddRect(a, b, U32(hovered ? kParchment : kGold), 8, 0, hovered ? 3.0f : 2.0f);
  if (_LogEvent && hasPicture_) DrawEventFigure(list, FigureOf(*_LogEvent), a, b);
  // The action is handed to the navigation as well and may be run from there, so it tests this
  // handle before touching the icon, whose object might be gone by then.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  auto select = [this, alive] {
    if (alive) OnSelected();
  };
  bool focused = UINavigation::Instance().Register(this, 0, a.x, a.y, b.x, b.y, select, context.modal);
  if (focused) DrawFocusRing(a, b, 8);
  // Done last: nothing in this method touches the icon once OnSelected has run.
  if (pressed) select();
}
