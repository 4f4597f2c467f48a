// The tooltip panel as the toolkit drew it in a real window, for the tests that check what it covers.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/Screen.h"
#include "widgets/UIToolkit.h"

namespace drawn_tooltip {

// A rectangle in the interface's pixels, from the top-left corner.
struct Rect {
  float x0, y0, x1, y1;
};

inline bool Overlap(const Rect& a, const Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

inline Rect DrawnRect(const UIElement& element) {
  return {element.drawnX, element.drawnY, element.drawnX + element.drawnWidth, element.drawnY + element.drawnHeight};
}

// The window of the tooltip panel drawn in the last frame, if any.
inline std::optional<Rect> Shown() {
  float scale = ImGui::GetIO().DisplaySize.y / float(std::max(1, engine::Screen::Current().height));
  for (ImGuiWindow* shown : ImGui::GetCurrentContext()->Windows)
    if (std::strncmp(shown->Name, "Tooltip##", 9) == 0 && shown->WasActive)
      return Rect{shown->Pos.x / scale, shown->Pos.y / scale, (shown->Pos.x + shown->Size.x) / scale,
                  (shown->Pos.y + shown->Size.y) / scale};
  return std::nullopt;
}

}  // namespace drawn_tooltip
