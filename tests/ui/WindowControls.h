// Controls of a real window found as the keyboard focus knows them: clicked where they were drawn, or tabbed to.
#pragma once

#include <SDL.h>

#include "ui/WindowEvents.h"
#include "widgets/UIPainter.h"

namespace window_events {

// A control's place among those the focus can reach, from the frame before; null when absent.
inline const UINavigation::Entry* Reachable(const void* control) {
  for (const auto& entry : UINavigation::Instance().reachable())
    if (entry.key == control) return &entry;
  return nullptr;
}

// A click at that fraction of the control's width, halfway down; false when it is not reachable.
inline bool ClickControl(SDL_Window* window, const void* control, float fraction = 0.5f) {
  const UINavigation::Entry* entry = Reachable(control);
  if (!entry) return false;
  float x = entry->x0 + (entry->x1 - entry->x0) * fraction, y = (entry->y0 + entry->y1) / 2;
  Click(window, x, y);
  return true;
}

// Tab until the control has the focus; false when it does not come within `limit` presses.
inline bool TabTo(SDL_Window* window, const void* control, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (UINavigation::Instance().IsFocused(control)) return true;
    Key(window, SDL_SCANCODE_TAB);
  }
  return UINavigation::Instance().IsFocused(control);
}

}  // namespace window_events
