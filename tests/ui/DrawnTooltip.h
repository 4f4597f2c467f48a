// The tooltip panel as the toolkit drew it in a real window, for the tests that check what it covers.
#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "ui/WindowEvents.h"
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
    // Active until the next frame begins: drawn in the frame just ended (WasActive tells of the one
    // before).
    if (std::strncmp(shown->Name, "Tooltip##", 9) == 0 && shown->Active)
      return Rect{shown->Pos.x / scale, shown->Pos.y / scale, (shown->Pos.x + shown->Size.x) / scale,
                  (shown->Pos.y + shown->Size.y) / scale};
  return std::nullopt;
}

// The pointer moved onto the middle of the element, and left there for that many frames. The
// display's pointer itself moves (its motion reaches the queue): the toolkit reads the pointer of
// the display while no button is held, over any motion pushed.
inline void HoverByMouse(SDL_Window* window, const UIElement& element, int frames = 40) {
  SDL_WarpMouseInWindow(window, int(element.drawnX + element.drawnWidth / 2),
                        int(element.drawnY + element.drawnHeight / 2));
  window_events::Step(frames);
}

// The shown texts, buttons and fields under the root that lie under the rectangle, by name.
inline std::vector<std::string> ControlsUnder(const Rect& tooltip, engine::SceneObject& root) {
  std::vector<std::string> covered;
  for (UIElement* element : engine::SceneObjectExtensions::GetComponentsInChildren<UIElement>(&root)) {
    bool readable =
        dynamic_cast<UIButton*>(element) || dynamic_cast<UITextLabel*>(element) || dynamic_cast<UIInputField*>(element);
    if (!readable || !element->Object()->ActiveInHierarchy() || element->drawnWidth <= 0) continue;
    if (auto* label = dynamic_cast<UITextLabel*>(element); label && label->text.empty()) continue;
    if (Overlap(tooltip, DrawnRect(*element))) covered.push_back(element->Object()->Name());
  }
  return covered;
}

}  // namespace drawn_tooltip
