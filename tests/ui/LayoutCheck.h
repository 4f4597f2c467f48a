// What the last frame drew, read from the toolkit's draw lists and the controls the keyboard could
// reach, held against the rules of a sound layout: nothing drawn outside the window, no text cut by
// its box, no two controls on top of each other, no control or text of a window under another top
// window that has nothing to do with it.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "widgets/UIPainter.h"

namespace layout_check {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float area() const { return std::max(0.f, x1 - x0) * std::max(0.f, y1 - y0); }
  bool contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

inline Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

inline std::string Describe(const Box& box) {
  std::ostringstream text;
  text << "(" << int(box.x0) << "," << int(box.y0) << ")-(" << int(box.x1) << "," << int(box.y1) << ")";
  return text.str();
}

// The top windows shown in the last frame, back to front, as a click finds them. Tooltips follow
// the pointer and are left out; so are windows that take no pointer.
inline std::vector<ImGuiWindow*> TopWindows() {
  std::vector<ImGuiWindow*> windows;
  ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context) return windows;
  for (ImGuiWindow* window : context->Windows) {
    if (!window->WasActive || window->Hidden || (window->Flags & ImGuiWindowFlags_ChildWindow)) continue;
    if (window->Flags & (ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_NoMouseInputs)) continue;
    windows.push_back(window);
  }
  return windows;
}

// The top window a click at the point lands in; null over none.
inline ImGuiWindow* WindowAt(float x, float y) {
  auto windows = TopWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    ImRect rect = (*it)->Rect();
    if (rect.Contains(ImVec2(x, y))) return *it;
  }
  return nullptr;
}

inline std::string NameOf(const ImGuiWindow* window) {
  if (!window) return "nothing";
  std::string name = window->Name;
  return name.substr(0, name.find("##"));
}

// Lines thicker than a pixel are drawn with strips of the font's texture too: where they lie in it.
inline Box LineStrips(const ImFontAtlas& atlas) {
  Box lines{-1, -1, -1, -1};
  if (const ImFontAtlasCustomRect* rect = atlas.PackIdLines >= 0 ? &atlas.CustomRects[atlas.PackIdLines] : nullptr)
    lines = {float(rect->X) * atlas.TexUvScale.x, float(rect->Y) * atlas.TexUvScale.y,
             float(rect->X + rect->Width) * atlas.TexUvScale.x, float(rect->Y + rect->Height) * atlas.TexUvScale.y};
  return lines;
}

// Whether a corner samples the font's texture for a letter: neither its white pixel nor a line's strip.
inline bool SamplesGlyph(const ImDrawVert& vertex, const Box& lines, ImVec2 white) {
  bool line = vertex.uv.x >= lines.x0 && vertex.uv.x <= lines.x1 && vertex.uv.y >= lines.y0 && vertex.uv.y <= lines.y1;
  return !line && (vertex.uv.x != white.x || vertex.uv.y != white.y);
}

// The box of the command's triangle that starts at index i, each corner handed to `corner` on the way.
template <class Corner>
Box TriangleBox(const ImDrawList& list, const ImDrawCmd& command, unsigned i, Corner corner) {
  Box shape{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (unsigned k = 0; k < 3; ++k) {
    const ImDrawVert& vertex = list.VtxBuffer[int(command.VtxOffset + list.IdxBuffer[int(command.IdxOffset + i + k)])];
    shape.x0 = std::min(shape.x0, vertex.pos.x), shape.x1 = std::max(shape.x1, vertex.pos.x);
    shape.y0 = std::min(shape.y0, vertex.pos.y), shape.y1 = std::max(shape.y1, vertex.pos.y);
    corner(vertex);
  }
  return shape;
}

// The boxes of the glyphs the last frame drew with their middle in the area: one a triangle, two a
// glyph, in the order they were drawn.
inline std::vector<Box> GlyphsIn(const Box& area) {
  std::vector<Box> glyphs;
  ImGuiContext* context = ImGui::GetCurrentContext();
  if (!context) return glyphs;
  const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  const ImVec2 white = atlas->TexUvWhitePixel;
  const Box lines = LineStrips(*atlas);
  for (ImGuiWindow* window : context->Windows) {
    if (!window->WasActive || window->Hidden || !window->DrawList) continue;
    const ImDrawList* list = window->DrawList;
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0 || command.TextureId != atlas->TexID) continue;
      for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
        bool glyph = false;
        const Box shape = TriangleBox(*list, command, i, [&](const ImDrawVert& vertex) {
          if (SamplesGlyph(vertex, lines, white) && (vertex.col & IM_COL32_A_MASK) != 0) glyph = true;
        });
        if (glyph && area.contains((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2)) glyphs.push_back(shape);
      }
    }
  }
  return glyphs;
}

// The faults of the last drawn frame, one line each; empty when the layout is sound.
inline std::vector<std::string> Faults() {
  std::vector<std::string> faults;
  ImGuiContext* context = ImGui::GetCurrentContext();
  ImDrawData* data = ImGui::GetDrawData();
  if (!context || !data || !data->Valid) return {"no frame was drawn"};
  const Box screen{0, 0, ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y};
  const ImTextureID font = ImGui::GetIO().Fonts->TexID;
  const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  const ImVec2 white = atlas->TexUvWhitePixel;
  const Box lines = LineStrips(*atlas);
  constexpr float kSlack = 1.5f;

  // The top windows holding a control the keyboard reaches: what a person works with now. Their
  // texts (a title, a caption) must show, with nothing of another top window over them.
  std::vector<unsigned> working;
  for (const auto& control : UINavigation::Instance().reachable())
    if (control.window) working.push_back(control.window);
  for (ImGuiWindow* window : context->Windows) {
    if (!window->WasActive || window->Hidden || !window->DrawList) continue;
    ImGuiWindow* top = window->RootWindow ? window->RootWindow : window;
    bool worksWith = std::find(working.begin(), working.end(), top->ID) != working.end();
    int covered = 0;
    Box firstCovered;
    ImGuiWindow* coveredBy = nullptr;
    const ImDrawList* list = window->DrawList;
    // A window that scrolls shows its rows cut at its edges on purpose.
    ImGuiWindow* root = window->RootWindow ? window->RootWindow : window;
    bool scrolls = window->ScrollMax.x > 0 || window->ScrollMax.y > 0 || root->ScrollMax.x > 0 || root->ScrollMax.y > 0;
    int outside = 0, cut = 0;
    Box firstOutside, firstCut;
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      const Box clip{command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w};
      bool text = command.TextureId == font;
      for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
        bool glyph = false, seen = false;
        const Box shape = TriangleBox(*list, command, i, [&](const ImDrawVert& vertex) {
          if (text && SamplesGlyph(vertex, lines, white)) glyph = true;
          if ((vertex.col & IM_COL32_A_MASK) != 0) seen = true;
        });
        Box shown = Intersection(shape, clip);
        if (shown.area() <= 0 || !seen) continue;
        // The toolkit clips every window to the screen: what a window holds past the screen's
        // edge is what its own rectangle would show there.
        Box held = Intersection(
            shape, {window->Rect().Min.x, window->Rect().Min.y, window->Rect().Max.x, window->Rect().Max.y});
        if (held.area() > 0 && (held.x0 < screen.x0 - kSlack || held.y0 < screen.y0 - kSlack ||
                                held.x1 > screen.x1 + kSlack || held.y1 > screen.y1 + kSlack)) {
          if (outside++ == 0) firstOutside = held;
        } else if (shown.x0 < screen.x0 - kSlack || shown.y0 < screen.y0 - kSlack || shown.x1 > screen.x1 + kSlack ||
                   shown.y1 > screen.y1 + kSlack) {
          if (outside++ == 0) firstOutside = shown;
        }
        // A glyph shown only in part: its box cuts it. Across, that is a text too long for its
        // box; downwards it is a row at the edge of a list that scrolls, unless it is the window
        // itself that cuts it.
        bool cutAcross = shape.x0 < clip.x0 - 0.5f || shape.x1 > clip.x1 + 0.5f;
        bool cutByWindow =
            std::abs(clip.y1 - window->InnerClipRect.Max.y) < 1 || std::abs(clip.y0 - window->InnerClipRect.Min.y) < 1;
        if (glyph && worksWith && shown.area() > 4) {
          ImGuiWindow* over = WindowAt((shown.x0 + shown.x1) / 2, (shown.y0 + shown.y1) / 2);
          if (over && over != top && !(over->Flags & ImGuiWindowFlags_Popup) && covered++ == 0)
            firstCovered = shown, coveredBy = over;
        }
        if (glyph && !scrolls && shape.area() > 4 && shown.area() < shape.area() * 0.9f && (cutAcross || cutByWindow)) {
          if (cut++ == 0) firstCut = shape;
        }
      }
    }
    if (outside > 0)
      faults.push_back(NameOf(window) + ": " + std::to_string(outside) + " shapes drawn outside the window, first at " +
                       Describe(firstOutside));
    if (covered > 0)
      faults.push_back(NameOf(window) + ": " + std::to_string(covered) + " glyphs under " + NameOf(coveredBy) +
                       ", first at " + Describe(firstCovered));
    if (cut > 0)
      faults.push_back(NameOf(window) + ": " + std::to_string(cut) + " glyphs cut by their box, first at " +
                       Describe(firstCut));
  }

  const auto& controls = UINavigation::Instance().reachable();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& a = controls[i];
    Box boxA{a.x0, a.y0, a.x1, a.y1};
    if (boxA.area() <= 0) continue;
    // A row of a list with a scroll bar is reached by scrolling it into sight: what a click
    // reaches is the part in sight, and a row out of sight waits for the bar.
    Box shownA{a.shownX0, a.shownY0, a.shownX1, a.shownY1};
    if (a.inScroll && shownA.area() <= 0) continue;
    const Box& reached = a.inScroll ? shownA : boxA;
    // A click at the middle of the control lands in the window that drew it.
    float cx = (reached.x0 + reached.x1) / 2, cy = (reached.y0 + reached.y1) / 2;
    if (!screen.contains(cx, cy)) {
      faults.push_back("a control at " + Describe(boxA) + " lies outside the window");
      continue;
    }
    ImGuiWindow* hit = WindowAt(cx, cy);
    if (a.window && (!hit || hit->ID != a.window)) {
      ImGuiWindow* drawnIn = ImGui::FindWindowByID(a.window);
      faults.push_back("a control of " + NameOf(drawnIn) + " at " + Describe(boxA) + " lies under " + NameOf(hit));
    }
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const auto& b = controls[j];
      if (a.key == b.key) continue;
      if (b.inScroll && Box{b.shownX0, b.shownY0, b.shownX1, b.shownY1}.area() <= 0) continue;
      Box boxB{b.x0, b.y0, b.x1, b.y1};
      float shared = Intersection(boxA, boxB).area();
      float smaller = std::min(boxA.area(), boxB.area());
      // Touching edges and a ring's pixel of overlap are no fault; a control half over another is.
      if (smaller > 0 && shared > std::max(16.f, smaller * 0.2f))
        faults.push_back("two controls on top of each other at " + Describe(boxA) + " and " + Describe(boxB));
    }
  }
  return faults;
}

}  // namespace layout_check
