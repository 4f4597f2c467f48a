// Painting the object tree with the toolkit: the controls' drawing and hit tests, keyboard focus, shortcuts.
#include "widgets/UIPainter.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "infra/LogUtil.h"
#include "infra/Utf8Text.h"
#include "widgets/BaseViewController.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/IHudOperations.h"
#include "widgets/InterfaceLayer.h"
#include "widgets/RichText.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace {

// Presses and pointer crossings found while painting run after the walk, so that a callback
// that hides or destroys objects never does so under the walk.
std::vector<std::function<void()>>& Deferred() {
  // One queue is shared by the canvases; each UICanvas::Paint empties it after its own walk.
  static std::vector<std::function<void()>> calls;
  return calls;
}

// Queues a member call together with a handle to the component's object, so the call is dropped if
// an earlier one in the queue destroyed that object. A null component, or one without an object,
// queues nothing.
template <class T>
void Defer(T* component, void (T::*operation)()) {
  if (!component || !component->Object()) return;
  engine::Handle<engine::SceneObject> alive = component->Object()->GetHandle();
  Deferred().push_back([alive, component, operation] {
    if (alive) (component->*operation)();
  });
}

// The queue is taken whole before it runs: a callback that queues another call adds to the emptied
// queue, not to the vector being looped over, and that call waits for the next run.
void RunDeferred() {
  auto calls = std::move(Deferred());
  // A vector that was moved from is valid but its content is unspecified, so it is emptied
  // explicitly.
  Deferred().clear();
  for (auto& call : calls) call();
}

// The extra alpha multiplies the colour's own: 0.9 drawn at 0.5 gives 0.45.
ImU32 U32(const Color& c, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

// Capped at 1 but not at 0, since a negative amount is used to darken; the conversion in U32
// saturates what falls below 0.
Color Lighter(const Color& c, float amount) {
  return {std::min(1.0f, c.r + amount), std::min(1.0f, c.g + amount), std::min(1.0f, c.b + amount), c.a};
}

const Color kFocusRing{1.0f, 0.72f, 0.2f, 1};
const Color kText{0.95f, 0.93f, 0.88f, 1};

ImGuiRichTextMetrics& Metrics() {
  static ImGuiRichTextMetrics metrics;
  return metrics;
}

// Walks one object depth first: its enabled elements paint in component order, then its children,
// then the elements end in reverse order. The reversal closes nested ImGui windows, groups and
// style pushes innermost first. An inactive object takes its whole subtree out of the walk.
void PaintObject(engine::SceneObject* object, UIPaintContext& context) {
  if (!object || object->IsDestroyed() || !object->ActiveSelf()) return;
  // The object's address scopes the ImGui IDs below it, so that many buttons can share the fixed
  // label "##button".
  ImGui::PushID(object);
  std::vector<UIElement*> elements;
  for (const auto& component : object->Components())
    if (auto* element = dynamic_cast<UIElement*>(component.get()); element && element->Enabled())
      elements.push_back(element);
  for (UIElement* element : elements) element->Paint(context);
  // One element that refuses is enough to leave the children out. An object without elements
  // paints them, as all_of is true for an empty list.
  bool children = std::all_of(elements.begin(), elements.end(), [](UIElement* e) { return e->PaintsChildren(); });
  if (children) {
    auto kids = object->Children();
    // Counts painted children only: if the first of three is hidden, the second gets index 0, and
    // a row or grid starts with it instead of leaving a gap.
    int index = 0;
    for (const auto& kid : kids) {
      if (kid->IsDestroyed() || !kid->ActiveSelf()) continue;
      for (UIElement* element : elements) element->BeforeChild(context, index);
      PaintObject(kid.get(), context);
      ++index;
    }
  }
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->EndPaint(context);
  ImGui::PopID();
}

}  // namespace

// Drawn 3 units outside the given rectangle, and only while the focus is shown for the keyboard; a
// control focused by a click gets no ring.
void DrawFocusRing(ImVec2 a, ImVec2 b, float rounding) {
  if (!UINavigation::Instance().ringVisible()) return;
  ImGui::GetWindowDrawList()->AddRect(ImVec2(a.x - 3, a.y - 3), ImVec2(b.x + 3, b.y + 3), U32(kFocusRing), rounding, 0,
                                      2.5f);
}

void PaintSubtree(engine::SceneObject* object, UIPaintContext& context) { PaintObject(object, context); }

// Must be paired with EndOverlayWindow, which pops exactly the one colour and three style
// variables pushed here.
void BeginOverlayWindow(const void* owner, const char* name, ImVec2 position, ImVec2 size, float padding) {
  ImGui::SetNextWindowPos(position);
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(padding, padding));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8, 8));
  // ImGui does not display what follows "##" but counts it in the window's identity, so two owners
  // can use the same name.
  std::string id = std::string(name) + "##" + std::to_string(reinterpret_cast<std::uintptr_t>(owner));
  ImGui::Begin(id.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoScrollWithMouse);
  // Raised at each call, so an overlay opened later in the frame lies over those raised before it.
  // The flag above only stops a click from changing that order.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

void EndOverlayWindow() {
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
}

namespace {

// The last argument allows key repeat: an arrow held down goes on moving the focus.
bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), true); }

}  // namespace

// --- Keyboard focus ---------------------------------------------------------------------------

UINavigation& UINavigation::Instance() {
  static UINavigation navigation;
  return navigation;
}

// Called by a control each time it paints, with its rectangle on the screen; answers whether it
// has the focus. Key and part together identify the control, so that one label can register
// several links. The entry gathers in painted_ and is reached by the keys only after the next
// BeginFrame.
bool UINavigation::Register(const void* key, int part, float x0, float y0, float x1, float y1,
                            std::function<void()> activate, bool modal) {
  // Without an ImGui context there is no window to ask: the window stays 0 and the whole rectangle
  // counts as shown.
  ImGuiWindow* drawnIn = ImGui::GetCurrentContext() ? ImGui::GetCurrentWindowRead() : nullptr;
  unsigned window = drawnIn && drawnIn->RootWindow ? drawnIn->RootWindow->ID : 0;
  Entry entry{key, part, x0, y0, x1, y1, std::move(activate), modal, window};
  entry.shownX0 = x0, entry.shownY0 = y0, entry.shownX1 = x1, entry.shownY1 = y1;
  if (drawnIn) {
    // The shown rectangle is the part inside the clip: a control from y 90 to 130 in a region that
    // ends at 100 is shown from 90 to 100. One wholly below, from 120 to 160, gets 120 and 100,
    // its start past its end.
    const ImRect& clip = drawnIn->ClipRect;
    entry.shownX0 = std::max(x0, clip.Min.x), entry.shownY0 = std::max(y0, clip.Min.y);
    entry.shownX1 = std::min(x1, clip.Max.x), entry.shownY1 = std::min(y1, clip.Max.y);
    entry.inScroll = drawnIn->ScrollbarY || drawnIn->ScrollbarX;
  }
  painted_.push_back(std::move(entry));
  // Grants a wish left by FocusWhenPainted. Focus clears the wish, so it is granted once, and
  // without the ring.
  if (focusWhenPainted_ && focusWhenPainted_ == key && focusWhenPaintedPart_ == part) Focus(key, part, false);
  bool focused = IsFocused(key, part);
  // Only a region with a scroll bar moves: one without shows all it means to show.
  if (focused && revealFocus_) {
    // Spent on the first paint after the move, so that the region can be scrolled away from the
    // focused control afterwards.
    revealFocus_ = false;
    if (drawnIn && (drawnIn->ScrollbarY || drawnIn->ScrollbarX))
      ImGui::ScrollToRect(drawnIn, ImRect(x0, y0, x1, y1),
                          ImGuiScrollFlags_KeepVisibleEdgeY | ImGuiScrollFlags_NoScrollParent);
  }
  return focused;
}

// Drops a wish still waiting from FocusWhenPainted, which would otherwise take the focus back once
// its control appears. A focus with the ring also asks Register to scroll the control into view.
void UINavigation::Focus(const void* key, int part, bool showRing) {
  focusWhenPainted_ = nullptr;
  focused_ = key;
  focusedPart_ = part;
  ringVisible_ = showRing;
  revealFocus_ = showRing;
}

// Records a wish only, for a control that may not have been painted yet, such as the button of a
// box just shown. A later wish replaces it.
void UINavigation::FocusWhenPainted(const void* key, int part) {
  focusWhenPainted_ = key;
  focusWhenPaintedPart_ = part;
}

void UINavigation::Move(int delta) {
  if (reachable_.empty()) return;
  int count = int(reachable_.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (reachable_[std::size_t(i)].key == focused_ && reachable_[std::size_t(i)].part == focusedPart_) at = i;
  // Wraps at both ends. The second "+ count" is there because C++ keeps the sign of a remainder:
  // with 5 controls, one step back from 0 gives -1 % 5 = -1, then 4. With nothing focused, a step
  // forward starts at the first control and a step back at the last.
  int next = at < 0 ? (delta > 0 ? 0 : count - 1) : ((at + delta) % count + count) % count;
  Focus(reachable_[std::size_t(next)].key, reachable_[std::size_t(next)].part, true);
}

bool UINavigation::Activate() {
  for (const Entry& entry : reachable_)
    if (entry.key == focused_ && entry.part == focusedPart_ && entry.activate) {
      // Run from a copy, so that the function does not depend on the entry staying in reachable_
      // during the call.
      auto activate = entry.activate;
      activate();
      return true;
    }
  return false;
}

// Offered again at each paint. The last offer of a frame replaces the earlier ones, so of two
// modal panels the one painted later gets the key.
void UINavigation::OfferEscape(const void* key, std::function<void()> action) {
  paintedEscape_ = {key, std::move(action)};
}

// Clears the offer of the frame being painted as well as the one the keys reach now, but only
// where it belongs to this key: another panel's offer stays.
void UINavigation::WithdrawEscape(const void* key) {
  if (paintedEscape_.key == key) paintedEscape_ = {};
  if (reachableEscape_.key == key) reachableEscape_ = {};
}

bool UINavigation::TakeEscape() {
  if (!reachableEscape_.action) return false;
  // Taken out and cleared before the call: an action that hides its panel leads to WithdrawEscape,
  // which would otherwise destroy the function while it runs.
  auto action = std::move(reachableEscape_.action);
  reachableEscape_ = {};
  action();
  return true;
}

// Every canvas calls this before painting, and the frame number lets only the first call through.
// A second BeginFrame in the same frame would read the keys twice and take the first canvas's
// controls for a whole frame.
void UINavigation::BeginFrameOnce() {
  int frame = ImGui::GetFrameCount();
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  BeginFrame();
}

void UINavigation::BeginFrame() {
  // What the frame before painted is what keys reach now; a modal panel keeps them to itself.
  painted_.erase(painted_.begin(), painted_.begin() + std::ptrdiff_t(std::min(veiled_, painted_.size())));
  // The count applies to the entries at the front of one frame's list, and is used up here.
  veiled_ = 0;
  bool anyModal = std::any_of(painted_.begin(), painted_.end(), [](const Entry& e) { return e.modal; });
  reachable_.clear();
  for (auto& entry : painted_)
    if (!anyModal || entry.modal) reachable_.push_back(std::move(entry));
  painted_.clear();
  // Escape follows the same one-frame delay as the controls: a panel that was not painted in the
  // last frame made no offer and drops out.
  reachableEscape_ = std::move(paintedEscape_);
  paintedEscape_ = {};
  // A focus is lost when its control was not painted or lies behind a modal panel. The next Tab
  // then starts at the first control.
  if (std::none_of(reachable_.begin(), reachable_.end(),
                   [this](const Entry& e) { return e.key == focused_ && e.part == focusedPart_; }))
    focused_ = nullptr;

  // The lists above are kept up without a context too; only reading the keys needs one.
  if (!ImGui::GetCurrentContext()) return;
  ImGuiIO& io = ImGui::GetIO();
  // While a text field has the keyboard, Enter, Escape, the shortcuts and the left and right
  // arrows are left to it. Tab and the up and down arrows still move the focus out of it.
  bool typing = io.WantTextInput;
  // Tab moves once a press: on a slow frame a press outlasts the repeat delay, and a repeat then
  // skipped every other control, so that a keyboard alone could not reach some of them.
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab), false)) Move(io.KeyShift ? -1 : 1);
  // In a game with nothing over the map the arrows pan the map, as W, A, S and D do; in the menus
  // and the windows they move the focus.
  auto hud = IHudOperations::Registered();
  bool arrowsPanTheMap = !typing && !anyModal && hud && !hud->CurrentWindow() && !hud->CurrentSubWindow();
  if (!arrowsPanTheMap) {
    if (KeyPressed(ImGuiKey_DownArrow) || (!typing && KeyPressed(ImGuiKey_RightArrow))) Move(1);
    if (KeyPressed(ImGuiKey_UpArrow) || (!typing && KeyPressed(ImGuiKey_LeftArrow))) Move(-1);
  }
  // Enter presses once however long it is held: a slow frame must not turn one press into several.
  if (!typing && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                  ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))) {
    // Shows the ring even for a focus that was set without one, as FocusWhenPainted does, so that
    // it is seen which control was pressed.
    ringVisible_ = true;
    Activate();
  }
  if (!typing && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
    // The HUD's escape order asks the modal panel first; without a HUD the panel still hears it.
    if (auto hud = IHudOperations::Registered())
      hud->OnEscape();
    else
      TakeEscape();
  }
  // A modal panel silences the shortcuts. The loop passes raw SDL scancodes, where the named keys
  // above go through GetKeyIndex. Escape, Tab and Return are left out, having been dealt with
  // above.
  if (!typing && !anyModal)
    for (int scancode = SDL_SCANCODE_A; scancode < SDL_SCANCODE_APPLICATION; ++scancode)
      if (scancode != SDL_SCANCODE_ESCAPE && scancode != SDL_SCANCODE_TAB && scancode != SDL_SCANCODE_RETURN &&
          ImGui::IsKeyPressed(scancode, false))
        UIKeyShortcuts::Press(scancode);
}

// --- Shortcuts ----------------------------------------------------------------------------------

namespace {
struct Shortcut {
  // Given out by Add and taken by Remove. Numbering starts at 1, so that 0 can mean that nothing
  // was added.
  int id;
  int scancode;
  std::function<void()> action;
};
std::vector<Shortcut>& Shortcuts() {
  static std::vector<Shortcut> shortcuts;
  return shortcuts;
}
int& NextShortcut() {
  static int next = 1;
  return next;
}
}  // namespace

// Answers 0 for Escape, which has its own order in the HUD, and for an empty action, which would
// throw when Press calls it.
int UIKeyShortcuts::Add(int scancode, std::function<void()> action) {
  if (scancode == SDL_SCANCODE_ESCAPE || !action) return 0;
  int id = NextShortcut()++;
  Shortcuts().push_back({id, scancode, std::move(action)});
  return id;
}

// An unknown id, 0 included, removes nothing.
void UIKeyShortcuts::Remove(int id) {
  std::erase_if(Shortcuts(), [id](const Shortcut& s) { return s.id == id; });
}

// Without a HUD or an open window the shortcuts are free; otherwise the open window decides.
bool UIKeyShortcuts::MayAct() {
  auto hud = IHudOperations::Registered();
  if (!hud) return true;
  BaseViewController* window = hud->CurrentWindow();
  return !window || window->AllowsKeyShortcuts();
}

// Runs every shortcut registered for the key, not only the first, and answers whether there was
// one.
bool UIKeyShortcuts::Press(int scancode) {
  if (scancode == SDL_SCANCODE_ESCAPE || !MayAct()) return false;
  bool ran = false;
  // Looped over as a copy, because an action may add or remove shortcuts. One removed by an
  // earlier action still runs this time, and one added waits for the next press.
  auto shortcuts = Shortcuts();
  for (auto& shortcut : shortcuts)
    if (shortcut.scancode == scancode) {
      shortcut.action();
      ran = true;
    }
  return ran;
}

// The ids go on counting, so an id from before the reset cannot remove a shortcut added after it.
void UIKeyShortcuts::ResetForTests() { Shortcuts().clear(); }

// --- The canvas ---------------------------------------------------------------------------------

void UICanvas::OnEnable() {
  // The layer holds the callback, so the handle is asked before this is used.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  panel_ = InterfaceLayer::AddPanel([this, alive] {
    if (alive && IsLive()) Paint();
  });
}

void UICanvas::OnDisable() {
  InterfaceLayer::RemovePanel(panel_);
  panel_ = 0;
}

// The order matters: BeginFrameOnce must empty painted_ before the controls of this frame
// register, and RunDeferred must wait until the loop over the children has ended.
void UICanvas::Paint() {
  UINavigation::Instance().BeginFrameOnce();
  ImGuiIO& io = ImGui::GetIO();
  UIPaintContext context;
  context.panelWidth = io.DisplaySize.x;
  context.panelHeight = io.DisplaySize.y;
  for (const auto& child : Object()->Children()) PaintObject(child.get(), context);
  RunDeferred();
}

// --- Panels -------------------------------------------------------------------------------------

void UIPanel::OnDisable() {
  previous_ = {};
  // The offer would otherwise stay within reach of the key, and Escape could still answer a panel
  // that has just been hidden.
  UINavigation::Instance().WithdrawEscape(this);
}

// Opens the panel's window and points the context at it; EndPaint closes the window and puts back
// the values saved here. A centred panel is sized by preferredSize, others by their RectTransform,
// by the room left in the surrounding window, or by the whole display.
void UIPanel::Paint(UIPaintContext& context) {
  ImGuiIO& io = ImGui::GetIO();
  previous_ = Saved{context.modal, context.panelX, context.panelY, context.panelWidth, context.panelHeight};
  // Inside another window a panel becomes a child region in that window's flow; a centred one
  // opens a window of its own at any depth.
  child_ = context.windowDepth > 0 && !centred;
  shrunk_ = false;
  ImVec2 position(0, 0), size = io.DisplaySize;
  if (centred) {
    size = ImVec2(preferredSize.x > 0 ? preferredSize.x : 480, preferredSize.y);
  } else if (auto* rect = Object()->GetComponent<RectTransform>()) {
    engine::PixelRect parent{0, 0, context.panelWidth, context.panelHeight};
    engine::PixelRect r = rect->RectIn(parent);
    // The rectangle is measured up from the parent's bottom edge, ImGui's position down from the
    // top: in a parent 600 high, a rectangle at 100 with height 50 starts 600 - 150 = 450 below
    // the top.
    position = ImVec2(context.panelX + r.x, context.panelY + context.panelHeight - (r.y + r.height));
    size = ImVec2(r.width, r.height);
  } else if (child_) {
    position = ImGui::GetCursorScreenPos();
    // A negative height keeps that much of the room below the panel for what follows it.
    float room = ImGui::GetContentRegionAvail().y;
    // With 400 units of room, a preferred height of 150 is taken as it is, 0 gives all 400, -100
    // gives 300, and -380 is held at the floor of 60.
    size = ImVec2(preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x,
                  preferredSize.y > 0   ? preferredSize.y
                  : preferredSize.y < 0 ? std::max(60.0f, room + preferredSize.y)
                                        : room);
    // In a window that does not scroll, a box asking for more height than is left would run past
    // the window's edge, it or what follows it, out of reach: it takes the room left but for what
    // followed it in the frame before, and scrolls what does not fit. In a window that scrolls the
    // room is only the part in sight, and the box keeps its height.
    ImGuiWindow* parent = ImGui::GetCurrentWindow();
    if (!(parent->Flags & ImGuiWindowFlags_NoScrollbar) || preferredSize.y <= 0) {
      lastBottom_ = 0;
    } else {
      // ContentSize describes the last frame, so the content's end less the box's old bottom is
      // what followed the box. With 300 left and 80 below it, the box may have 220: a wish for 260
      // is cut to that and scrolls. On the first frame nothing is known to follow.
      float below = lastBottom_ > 0 ? parent->DC.CursorStartPos.y + parent->ContentSize.y - lastBottom_ : 0;
      float left = room - std::max(0.0f, below);
      // With less than 60 units left the box is not cut and keeps its height.
      shrunk_ = left >= 60 && size.y > left;
      if (shrunk_) size.y = left;
      lastBottom_ = position.y + size.y;
    }
  }
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_NoResize;
  // The dimming is a window of its own over the whole display, so the pointer does not reach the
  // windows beneath. It is raised first, and a centred panel then raises itself above it.
  if (modal) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0.55f));
    ImGui::Begin(("##dim" + std::to_string(reinterpret_cast<std::uintptr_t>(this))).c_str(), nullptr,
                 flags | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::End();
    ImGui::PopStyleColor();
    // Controls painted below this panel register as modal through the context, which is what makes
    // BeginFrame leave the others out.
    context.modal = true;
    if (onEscape) UINavigation::Instance().OfferEscape(this, onEscape);
  }
  // Both colours are set because the panel may open as a window or as a child region. EndPaint
  // pops two colours and four variables: a push added here must be counted there.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(background.r, background.g, background.b, background.a));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(background.r, background.g, background.b, background.a));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(padding, padding));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10, 10));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, centred ? 8.0f : 0.0f);
  // A panel without a ground of its own lays its content over what lies below, without a frame.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, background.a > 0 ? ImGui::GetStyle().WindowBorderSize : 0.0f);
  std::string id = Object()->Name() + "##" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  if (child_) {
    // A box that was cut gets its scroll bar even with scrollbar off, since part of its content
    // would otherwise be out of reach.
    ImGui::BeginChild(id.c_str(), size, false,
                      scrollbar || shrunk_ ? ImGuiWindowFlags_None : ImGuiWindowFlags_NoScrollbar);
  } else {
    if (centred) {
      ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x / 2, io.DisplaySize.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
      // Equal limits pin the width, and auto-resizing fits the height to the content, without an
      // upper limit when none is preferred.
      ImGui::SetNextWindowSizeConstraints(ImVec2(size.x, size.y), ImVec2(size.x, size.y > 0 ? size.y : FLT_MAX));
      flags |= ImGuiWindowFlags_AlwaysAutoResize;
    } else {
      ImGui::SetNextWindowPos(position);
      ImGui::SetNextWindowSize(size);
      // A panel that may fill the screen must not come over the other windows when it is clicked.
      flags |= ImGuiWindowFlags_NoBringToFrontOnFocus;
    }
    ImGui::Begin(id.c_str(), nullptr, flags);
    if (centred) ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  }
  began_ = true;
  // Read back from ImGui, because the size of a window that fits itself to its content is not the
  // one asked for.
  ImVec2 windowPos = ImGui::GetWindowPos(), windowSize = ImGui::GetWindowSize();
  windowX = windowPos.x, windowY = windowPos.y, windowWidth = windowSize.x, windowHeight = windowSize.y;
  if (!backgroundPicture.empty())
    UIPictures::Draw(ImGui::GetWindowDrawList(), backgroundPicture, "backgrounds", windowPos.x, windowPos.y,
                     windowPos.x + windowSize.x, windowPos.y + windowSize.y, {1, 1, 1, 1}, false);
  // Children with a RectTransform are placed relative to these values, and so to this window,
  // until EndPaint.
  context.panelX = windowPos.x;
  context.panelY = windowPos.y;
  context.panelWidth = windowSize.x;
  context.panelHeight = windowSize.y;
  ++context.windowDepth;
}

void UIPanel::EndPaint(UIPaintContext& context) {
  if (!began_) return;
  began_ = false;
  // ImGui wants the end call whatever the begin call answered, which is why Paint ignores that
  // answer.
  if (child_)
    ImGui::EndChild();
  else
    ImGui::End();
  ImGui::PopStyleVar(4);
  ImGui::PopStyleColor(2);
  --context.windowDepth;
  context.modal = previous_.modal;
  context.panelX = previous_.x;
  context.panelY = previous_.y;
  context.panelWidth = previous_.width;
  context.panelHeight = previous_.height;
}

// --- Buttons ------------------------------------------------------------------------------------

const RichLayout& UITextLabel::LayoutFor(float width) {
  std::string markup = bold ? "<b>" + text + "</b>" : text;
  // The markup itself is compared at each paint, so other code can assign text directly without
  // telling the label. The returned reference holds until a call that lays the text out again.
  if (!cached_ || markup != cachedMarkup_ || width != cachedWidth_ || fontSize != cachedSize_) {
    cached_ = std::make_shared<RichLayout>(RichText::Layout(markup, float(fontSize), wrap ? width : 0, Metrics()));
    cachedMarkup_ = std::move(markup);
    cachedWidth_ = width;
    cachedSize_ = fontSize;
  }
  return *cached_;
}

// Reserves the button's unscaled place with an invisible ImGui button, reads the pointer from
// that, and then draws the scaled button over it. Callbacks are queued, not run here.
void UIButton::Paint(UIPaintContext& context) {
  Vector2 scale = Scale();
  float size = float(fontSize);
  RichLayout caption = RichText::Layout("<b>" + this->caption + "</b>", size, 0, Metrics());
  float pictureSide = picture.empty() ? 0 : 32;
  // A caption 100 wide gives a button 136 wide, or 168 with a picture, unless a width is
  // preferred.
  ImVec2 base(preferredSize.x > 0 ? preferredSize.x : caption.width + pictureSide + 36,
              preferredSize.y > 0 ? preferredSize.y : std::max(caption.height, pictureSide) + 16);
  // Inside a grid the cell's size overrides both the preferred and the measured one.
  if (context.cellWidth > 0) base = ImVec2(context.cellWidth, context.cellHeight);
  ImGui::InvisibleButton("##button", base,
                         rawPointer ? ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight : 0);
  // A press counts on release and only with the pointer still over the button, so it can be called
  // off by dragging away.
  bool pressed = ImGui::IsItemDeactivated() && ImGui::IsItemHovered();
  bool hovered = ImGui::IsItemHovered();
  bool held = ImGui::IsItemActive();
  ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  drawnX = min.x, drawnY = min.y, drawnWidth = base.x, drawnHeight = base.y;

  // The keyboard's focus stands where the pointer would: what the control shows to a hovering
  // pointer (its tooltip) it shows to the keys too.
  bool keyed = UINavigation::Instance().IsFocused(this, 0) && UINavigation::Instance().ringVisible();
  bool inside = hovered || keyed;
  // Compared with the state already reported, so that a call is queued on a crossing and not at
  // every frame.
  if (inside != pointerInside_) Defer(this, inside ? &UIButton::PointerEnter : &UIButton::PointerExit);
  if (rawPointer) {
    // The control judges interactability and timing itself: it hears every press and release.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    if (ImGui::IsItemActivated())
      Deferred().push_back([this, alive] {
        if (alive) onPointerDown.Invoke();
      });
    if (pressed) {
      bool right = ImGui::IsMouseReleased(ImGuiMouseButton_Right);
      Deferred().push_back([this, alive, right] {
        if (alive) onPointerUp.Invoke(right);
      });
      if (interactable_) UINavigation::Instance().Focus(this, 0, false);
    }
  } else {
    // Sent once, after 0.6 seconds of holding. The flag then keeps the release of the same press
    // from counting as a click too.
    if (held && interactable_ && !longClickSent_ && ImGui::GetIO().MouseDownDuration[0] > 0.6f) {
      longClickSent_ = true;
      Defer(this, &UIButton::LongClick);
    }
    if (pressed && interactable_) {
      if (!longClickSent_) Defer(this, &UIButton::Click);
      UINavigation::Instance().Focus(this, 0, false);
    }
    // Must come after the test of the release: reset any earlier, the flag would let a long click
    // end in an ordinary one.
    if (!held) longClickSent_ = false;
  }

  // Drawn grown about its centre, the layout keeping its unscaled place; a button grows at most
  // into half the gap the layout leaves beside it, so that it never lies over its neighbours, and
  // no further than its panel shows: a button at the panel's edge would be cut there.
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImVec2 centre((min.x + max.x) / 2, (min.y + max.y) / 2);
  ImVec2 gap = ImGui::GetStyle().ItemSpacing;
  ImVec2 clipMin = list->GetClipRectMin(), clipMax = list->GetClipRectMax();
  // The nearer edge counts on each axis, because the button grows by the same amount on both
  // sides.
  ImVec2 room(std::max(0.0f, std::min(min.x - clipMin.x, clipMax.x - max.x)),
              std::max(0.0f, std::min(min.y - clipMin.y, clipMax.y - max.y)));
  // For a button 160 wide at scale 1.2, with a gap of 10 and 20 units of room, the choices are
  // 192, 170 and 200: it is drawn 170 wide.
  ImVec2 half(std::min({base.x * scale.x, base.x + gap.x, base.x + 2 * room.x}) / 2,
              std::min({base.y * scale.y, base.y + gap.y, base.y + 2 * room.y}) / 2);
  ImVec2 a(centre.x - half.x, centre.y - half.y), b(centre.x + half.x, centre.y + half.y);
  Color fill = !interactable_ ? Color(0.3f, 0.3f, 0.3f, 1)
               : held         ? Lighter(tint, -0.05f)
               : hovered      ? Lighter(tint, 0.1f)
                              : tint;
  list->AddRectFilled(a, b, U32(fill), 6);
  list->AddRect(a, b, U32(selectedState ? kFocusRing : Lighter(fill, 0.18f)), 6, 0, selectedState ? 3.0f : 1.2f);
  float textLeft = a.x;
  if (!picture.empty()) {
    // Beside a caption the picture stands 8 units in from the left and is at most 32 wide: a
    // height of 44 allows 36, so 32 is used. Alone, it is centred and fills the shorter side less
    // 8.
    float side = std::min(b.y - a.y - 8, caption.width > 0 ? 32.0f : std::min(b.x - a.x, b.y - a.y) - 8);
    float px = caption.width > 0 ? a.x + 8 : centre.x - side / 2;
    UIPictures::Draw(list, picture, "miscellaneoussprites", px, centre.y - side / 2, px + side, centre.y + side / 2,
                     interactable_ ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.5f), false);
    textLeft = px + side;
  }
  if (caption.width > 0) {
    float scaledSize = size * scale.y;
    RichLayout drawn =
        scale.y == 1 ? caption : RichText::Layout("<b>" + this->caption + "</b>", scaledSize, 0, Metrics());
    // A caption wider than the room beside the picture is set smaller, rather than run over the
    // picture and past the button's edge.
    constexpr float kCaptionMargin = 6;
    float room = b.x - textLeft - 2 * kCaptionMargin;
    if (drawn.width > room && room > 0) {
      // A caption 200 wide at size 20 with room for 150 is set at size 15.
      scaledSize *= room / drawn.width;
      drawn = RichText::Layout("<b>" + this->caption + "</b>", scaledSize, 0, Metrics());
    }
    float x = textLeft + (b.x - textLeft - drawn.width) / 2;
    float y = centre.y - drawn.height / 2;
    DrawRichText(list, drawn, x, y, kText, interactable_ ? 1.0f : 0.5f);
  }
  // The drawn rectangle is registered, grown or not. Enter queues the same Click as the pointer,
  // and it runs when the canvas has finished its walk.
  bool focused = UINavigation::Instance().Register(
      this, 0, a.x, a.y, b.x, b.y, [this] { Defer(this, &UIButton::Click); }, context.modal);
  if (focused) DrawFocusRing(a, b);
  // Children (badges) sit on the top-right corner.
  paintedChildren_ = false;
  // Remembered for EndPaint, which must close the group exactly when it was opened here.
  for (const auto& child : Object()->Children())
    if (child->ActiveSelf()) paintedChildren_ = true;
  if (paintedChildren_) {
    ImGui::SetCursorScreenPos(ImVec2(b.x - 18, a.y - 8));
    ImGui::BeginGroup();
  }
}

// Tries the sizes downwards from the largest and answers the first at which the caption fits. If
// none above 10 does, the answer is 10, or the largest if that is smaller still.
int UIButton::FittingFontSize(int largest, float margin) const {
  // A button without a preferred width grows with its caption, so there is nothing to fit.
  if (caption.empty() || preferredSize.x <= 0) return largest;
  // The picture's room as Paint gives it: 8 units in from the left edge, at most 32 wide.
  float height = preferredSize.y > 0 ? preferredSize.y : 48;
  float pictureRoom = picture.empty() ? 0 : 8 + std::min(height - 8, 32.0f);
  // A button of 160 by 44 with a picture and a margin of 6 has 160 - 40 - 12 = 108 units for its
  // caption.
  float room = preferredSize.x - pictureRoom - 2 * margin;
  constexpr int kSmallest = 10;
  for (int size = largest; size > kSmallest; --size)
    if (RichText::Layout("<b>" + caption + "</b>", float(size), 0, Metrics()).width <= room) return size;
  return std::min(largest, kSmallest);
}

void UIButton::EndPaint(UIPaintContext&) {
  if (!paintedChildren_) return;
  ImGui::EndGroup();
  // The button's own place in the layout, again, so that what follows comes after it.
  ImGui::SetCursorScreenPos(ImVec2(drawnX, drawnY));
  ImGui::Dummy(ImVec2(drawnWidth, drawnHeight));
}

void CommandPanelButtonNotification::Paint(UIPaintContext&) {
  ImGui::Dummy(ImVec2(26, 26));
  ImVec2 min = ImGui::GetItemRectMin();
  ImVec2 centre(min.x + 13, min.y + 13);
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddCircleFilled(centre, 13, U32(color_), 24);
  list->AddCircle(centre, 13, U32({1, 1, 1, 0.9f}), 24, 1.5f);
  // Escaped, so that the badge's text is shown as it is and not read as markup; the bold tags
  // around it still work.
  RichLayout number = RichText::Layout("<b>" + RichText::Escape(text_) + "</b>", 16, 0, Metrics());
  DrawRichText(list, number, centre.x - number.width / 2, centre.y - number.height / 2, textColor_, 1);
}

// --- Texts, pictures, inputs, toggles ------------------------------------------------------------

void UITextLabel::Paint(UIPaintContext& context) {
  // The label's own width comes first, then the grid cell's, then the room left in the window.
  float avail = preferredSize.x > 0     ? preferredSize.x
                : context.cellWidth > 0 ? context.cellWidth
                                        : ImGui::GetContentRegionAvail().x;
  float inner = std::max(10.0f, avail - 2 * margin);
  const RichLayout& layout = LayoutFor(inner);
  // Only an unwrapped, left-aligned label takes no more than its text's width; the others need the
  // full width to wrap or align in.
  float width = wrap || alignment != UITextAlignment::Left ? avail : layout.width + 2 * margin;
  float height = std::max(layout.height + 2 * margin, preferredSize.y);
  ImVec2 origin = ImGui::GetCursorScreenPos();
  bool hasLinks =
      std::any_of(layout.runs.begin(), layout.runs.end(), [](const RichRun& r) { return !r.style.link.empty(); });
  // Links need an item that can be hovered and clicked. ImGui asserts on an invisible button of
  // zero size, hence the minimum of 1. A label without links takes no clicks.
  if (hasLinks)
    ImGui::InvisibleButton("##label", ImVec2(std::max(1.0f, width), std::max(1.0f, height)));
  else
    ImGui::Dummy(ImVec2(width, height));
  float x = origin.x + margin;
  if (alignment == UITextAlignment::Centre) x = origin.x + (width - layout.width) / 2;
  if (alignment == UITextAlignment::Right) x = origin.x + width - margin - layout.width;
  float y = origin.y + (height - layout.height) / 2;
  drawnX = x, drawnY = y, drawnWidth = layout.width, drawnHeight = layout.height;
  DrawRichText(ImGui::GetWindowDrawList(), layout, x, y, color, 1);
  if (!hasLinks) return;
  ImVec2 mouse = ImGui::GetIO().MousePos;
  // The pointer is turned into the layout's own coordinates, which start at the text's corner
  // rather than the label's.
  std::string hovered = ImGui::IsItemHovered() ? layout.LinkAt(mouse.x - x, mouse.y - y) : std::string();
  if (!hovered.empty()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (ImGui::IsItemClicked(ImGuiMouseButton_Left) && !hovered.empty()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    // The link is captured by value, since the layout may be rebuilt before the call runs.
    Deferred().push_back([this, alive, hovered] {
      if (alive) OnLinkClicked(hovered);
    });
  }
  // Every link is reached by the keyboard too.
  std::vector<std::string> seen;
  for (const RichPlacedRun& piece : layout.placed) {
    const std::string& link = layout.runs[piece.run].style.link;
    // A link broken over two lines is placed in two pieces, and only the first registers, so Tab
    // stops there once. Two links with the same target count as one as well. The parts are
    // numbered from 1 in the order of appearance.
    if (link.empty() || std::find(seen.begin(), seen.end(), link) != seen.end()) continue;
    seen.push_back(link);
    ImVec2 a(x + piece.x, y + piece.y), b(x + piece.x + piece.width, y + piece.y + piece.height);
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    bool focused = UINavigation::Instance().Register(
        this, int(seen.size()), a.x, a.y, b.x, b.y,
        [this, alive, link] {
          Deferred().push_back([this, alive, link] {
            if (alive) OnLinkClicked(link);
          });
        },
        context.modal);
    if (focused) DrawFocusRing(a, b);
  }
}

void UIImage::Paint(UIPaintContext& context) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  // With a RectTransform the picture is placed within the panel and takes no room in the layout;
  // without one it takes its place in the flow.
  if (auto* rect = Object()->GetComponent<RectTransform>()) {
    engine::PixelRect parent{0, 0, context.panelWidth, context.panelHeight};
    engine::PixelRect r = rect->RectIn(parent);
    // Whole turns are folded away, so 540 and -180 both count as 180, with half a degree of
    // tolerance. Pictures at other angles are drawn unrotated.
    bool halfTurn = std::fabs(std::fmod(std::fabs(rect->rotationZ), 360.0f) - 180.0f) < 0.5f;
    // A half-turn about a shifted pivot moves the picture by the pivot's shift.
    float dx = halfTurn ? (rect->pivot.x - 0.5f) * r.width : 0;
    float dy = halfTurn ? -(rect->pivot.y - 0.5f) * r.height : 0;
    float x0 = context.panelX + r.x + dx;
    float y0 = context.panelY + context.panelHeight - (r.y + r.height) + dy;
    drawnX = x0, drawnY = y0, drawnWidth = r.width, drawnHeight = r.height;
    // The clip replaces the window's instead of being cut by it, so the picture may reach past its
    // panel.
    list->PushClipRect(ImVec2(0, 0), ImGui::GetIO().DisplaySize, false);
    UIPictures::Draw(list, picture, bundle, x0, y0, x0 + r.width, y0 + r.height, color, halfTurn, caption);
    list->PopClipRect();
    return;
  }
  Vector2 scale = Scale();
  ImVec2 size(preferredSize.x > 0     ? preferredSize.x
              : context.cellWidth > 0 ? context.cellWidth
                                      : 64,
              preferredSize.y > 0      ? preferredSize.y
              : context.cellHeight > 0 ? context.cellHeight
                                       : 64);
  ImGui::Dummy(size);
  ImVec2 a = ImGui::GetItemRectMin();
  ImVec2 centre(a.x + size.x / 2, a.y + size.y / 2);
  ImVec2 half(size.x * scale.x / 2, size.y * scale.y / 2);
  // The scaled rectangle is recorded here, while the layout keeps the unscaled size reserved
  // above.
  drawnX = centre.x - half.x, drawnY = centre.y - half.y, drawnWidth = 2 * half.x, drawnHeight = 2 * half.y;
  UIPictures::Draw(list, picture, bundle, centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y,
                   color, false, caption);
}

// ImGui edits a fixed character buffer, while text is the field's value. A change made to text
// elsewhere is copied into the buffer before the input is drawn, and a change typed by the user is
// handed to Edit after it.
void UIInputField::Paint(UIPaintContext& context) {
  // One byte more than maxLength, for the terminator.
  if (buffer_.size() != maxLength + 1) buffer_.assign(maxLength + 1, '\0');
  if (text != buffer_.data()) {
    std::size_t n = Utf8CutPoint(text, maxLength);
    std::copy_n(text.data(), n, buffer_.begin());
    buffer_[n] = '\0';
  }
  UINavigation& navigation = UINavigation::Instance();
  bool focused = navigation.IsFocused(this);
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  float height = preferredSize.y > 0 ? preferredSize.y : 40;
  ImFont* font = UIFonts::Font(false, 20);
  if (font) ImGui::PushFont(font);
  float fontHeight = ImGui::GetFontSize();
  // The padding gives the field its height: 40 units around a font of 20 leave 10 above and 10
  // below.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, std::max(2.0f, (height - fontHeight) / 2)));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.93f, 0.90f, 0.82f, 1));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.12f, 0.10f, 0.08f, 1));
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, ImVec4(0.45f, 0.42f, 0.38f, 1));
  ImGui::SetNextItemWidth(width);
  // Tab moves the game's own focus; the toolkit's tabbing would fight it.
  ImGui::PushAllowKeyboardFocus(false);
  // The focus returns to the field only while nothing else is held: taking it back from a button
  // being pressed would swallow that button's click.
  if (focused && !ImGui::IsWindowAppearing() && ImGui::GetActiveID() == 0 && !ImGui::IsAnyMouseDown())
    ImGui::SetKeyboardFocusHere();
  // With this flag the call answers true for Enter and not for an edit, which is why edits are
  // found below by comparing the buffer with text.
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue;
  if (password) flags |= ImGuiInputTextFlags_Password;
  if (selectAllOnEdit) flags |= ImGuiInputTextFlags_AutoSelectAll;
  bool submitted = ImGui::InputTextWithHint("##input", placeholder.c_str(), buffer_.data(), buffer_.size(), flags);
  ImGui::PopAllowKeyboardFocus();
  ImGui::PopStyleColor(3);
  ImGui::PopStyleVar();
  if (font) ImGui::PopFont();
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = b.x - a.x, drawnHeight = b.y - a.y;
  if (ImGui::IsItemActivated()) navigation.Focus(this, 0, false);
  // Escape in the field leaves the field, and only a second one reaches the window around it.
  if (ImGui::IsItemDeactivated() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
    navigation.ClearFocus();
  bool active = ImGui::IsItemActive();
  // The field is still active but the focus has moved on, as after Tab, so it lets go of the
  // keyboard. The frame of the click that activates it is exempt, because focused was read before
  // that click moved the focus here.
  if (active && !focused && !ImGui::IsItemActivated()) ImGui::ClearActiveID();
  std::string edited(buffer_.data());
  if (edited != text) Edit(edited);
  if (submitted) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    // The value is read when the call runs, after the edit above has been handed on.
    Deferred().push_back([this, alive] {
      if (alive) onSubmit.Invoke(text);
    });
  }
  // The action does nothing: Enter in a field is reported by the input itself, through submitted.
  // Registering is still needed for Tab to reach the field.
  if (navigation.Register(
          this, 0, a.x, a.y, b.x, b.y, [] {}, context.modal))
    DrawFocusRing(a, b);
}

void UIToggleGraphic::Paint(UIPaintContext& context) {
  Toggle* toggle = Object()->GetComponent<Toggle>();
  // The state lives in the Toggle on the same object; without one nothing is drawn and no room is
  // taken.
  if (!toggle) return;
  RichLayout label = RichText::Layout(caption, 20, 0, Metrics());
  bool pictures = !onPicture.empty() || !offPicture.empty();
  // A box of 34, and for a caption 100 wide another 110, which makes 144.
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : 34 + (label.width > 0 ? label.width + 10 : 0),
              preferredSize.y > 0 ? preferredSize.y : 34);
  ImGui::InvisibleButton("##toggle", size);
  bool pressed = ImGui::IsItemDeactivated() && ImGui::IsItemHovered();
  bool hovered = ImGui::IsItemHovered();
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  drawnX = a.x, drawnY = a.y, drawnWidth = size.x, drawnHeight = size.y;
  if (hovered != isPointerInside())
    Defer(this, hovered ? &UIToggleGraphic::PointerEnter : &UIToggleGraphic::PointerExit);
  ImDrawList* list = ImGui::GetWindowDrawList();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // Shared by the pointer and the keyboard. The state is read when the call runs, so two flips
  // queued in one frame cancel out instead of setting the same value twice.
  auto flip = [toggle, alive] {
    if (alive) {
      PlayClickSound();
      toggle->SetIsOn(!toggle->isOn());
    }
  };
  if (pressed) {
    Deferred().push_back(flip);
    UINavigation::Instance().Focus(this, 0, false);
  }
  float side = std::min(size.x, size.y);
  ImVec2 boxB(a.x + side, a.y + side);
  if (pictures) {
    Color backdrop = toggle->isOn() ? Color(0.89f, 0.58f, 0.05f, 1)
                     : hovered      ? Color(0.35f, 0.40f, 0.48f, 1)
                                    : Color(0.25f, 0.29f, 0.36f, 1);
    list->AddRectFilled(a, boxB, U32(backdrop), 6);
    const std::string& name = toggle->isOn() && !onPicture.empty() ? onPicture : offPicture;
    UIPictures::Draw(list, name, "miscellaneoussprites", a.x + 4, a.y + 4, boxB.x - 4, boxB.y - 4, {1, 1, 1, 1}, false);
  } else {
    list->AddRectFilled(a, boxB, U32(hovered ? Color(0.35f, 0.40f, 0.48f, 1) : Color(0.25f, 0.29f, 0.36f, 1)), 4);
    if (toggle->isOn()) {
      // The tick's corners are fractions of the box's side, so it keeps its shape at any size.
      ImVec2 p1(a.x + side * 0.22f, a.y + side * 0.52f), p2(a.x + side * 0.42f, a.y + side * 0.72f),
          p3(a.x + side * 0.78f, a.y + side * 0.28f);
      list->AddLine(p1, p2, U32(kFocusRing), 3);
      list->AddLine(p2, p3, U32(kFocusRing), 3);
    }
  }
  if (label.width > 0) DrawRichText(list, label, boxB.x + 10, a.y + (side - label.height) / 2, kText, 1);
  if (UINavigation::Instance().Register(
          this, 0, a.x, a.y, b.x, b.y, [flip] { Deferred().push_back(flip); }, context.modal))
    DrawFocusRing(a, b);
}

// --- Layouts ------------------------------------------------------------------------------------

void UIHorizontalLayout::Paint(UIPaintContext&) {
  // The row's width is known only once it has been painted, so the centring uses the last frame's
  // and the first frame starts at the left. A row of 344 in 600 units of room is moved by 128.
  if (centred && lastWidth_ > 0) {
    float offset = (ImGui::GetContentRegionAvail().x - lastWidth_) / 2;
    if (offset > 0) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + offset);
  }
  ImGui::BeginGroup();
}

void UIHorizontalLayout::BeforeChild(UIPaintContext&, int index) {
  // Not before the first child, which would otherwise join the line of whatever stands before the
  // row.
  if (index > 0) ImGui::SameLine(0, spacing);
}

void UIHorizontalLayout::EndPaint(UIPaintContext&) {
  ImGui::EndGroup();
  // After EndGroup the last item is the whole group, so this is the width of the complete row.
  lastWidth_ = ImGui::GetItemRectSize().x;
}

void UIBackground::Paint(UIPaintContext&) {
  // Draws without moving the cursor, so the children are laid over the band; EndPaint makes up the
  // height they do not use.
  ImVec2 at = ImGui::GetCursorScreenPos();
  float width = ImGui::GetContentRegionAvail().x;
  startY_ = at.y;
  drawnX = at.x, drawnY = at.y, drawnWidth = width, drawnHeight = height;
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (!picture.empty() && UIPictures::Exists(picture, "backgrounds"))
    UIPictures::Draw(list, picture, "backgrounds", at.x, at.y, at.x + width, at.y + height, {1, 1, 1, 1}, false);
  else
    list->AddRectFilled(at, ImVec2(at.x + width, at.y + height), U32(color), 4);
}

void UIBackground::EndPaint(UIPaintContext&) {
  ImVec2 at = ImGui::GetCursorScreenPos();
  // Children that end 30 units down a band of 46 leave the cursor short, and what follows would be
  // drawn over the band.
  if (at.y < startY_ + height) {
    ImGui::SetCursorScreenPos(ImVec2(at.x, startY_ + height));
    // An empty item makes ImGui count the moved cursor in the size of the window's content.
    ImGui::Dummy(ImVec2(0, 0));
  }
}

void UIGridLayout::Paint(UIPaintContext& context) {
  int children = 0;
  for (const auto& child : Object()->Children())
    if (child->ActiveSelf()) ++children;
  // Seven children in 3 fixed rows need (7 + 2) / 3 = 3 columns. With no fixed count, 500 units
  // hold (500 + 10) / 100 = 5 cells of 90 with gaps of 10; the added gap is there because none
  // follows the last cell. The minimum of 1 matters, as BeforeChild divides by the result.
  if (constraint == Constraint::FixedColumnCount)
    columns_ = std::max(1, constraintCount);
  else if (constraint == Constraint::FixedRowCount)
    columns_ = std::max(1, (children + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
  else
    columns_ = std::max(1, int((ImGui::GetContentRegionAvail().x + spacing.x) / (cellSize.x + spacing.x)));
  // Saved so that a grid inside another grid's cell can give the outer cell size back.
  savedCellWidth_ = context.cellWidth;
  savedCellHeight_ = context.cellHeight;
  context.cellWidth = cellSize.x;
  context.cellHeight = cellSize.y;
  ImGui::BeginGroup();
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(spacing.x, spacing.y));
}

void UIGridLayout::BeforeChild(UIPaintContext&, int index) {
  // With 3 columns the indices 0, 3 and 6 begin a new line.
  if (index % columns_ != 0) ImGui::SameLine(0, spacing.x);
}

void UIGridLayout::EndPaint(UIPaintContext& context) {
  // Popped before the group ends, so that the distance to what follows the grid is the surrounding
  // one and not the cells'.
  ImGui::PopStyleVar();
  ImGui::EndGroup();
  context.cellWidth = savedCellWidth_;
  context.cellHeight = savedCellHeight_;
}

void UIScrollRect::Paint(UIPaintContext&) {
  float width = preferredSize.x > 0 ? preferredSize.x : ImGui::GetContentRegionAvail().x;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.08f, 0.09f, 0.12f, 1));
  ImGui::BeginChild("##scroll", ImVec2(width, height), true, ImGuiWindowFlags_HorizontalScrollbar);
  justApplied_ = false;
  // A difference means that other code has set the position since the last paint, so it is passed
  // on to ImGui. Otherwise the user's own scrolling stands, and EndPaint reads it back.
  if (horizontalNormalizedPosition != lastApplied_) {
    horizontalNormalizedPosition = std::clamp(horizontalNormalizedPosition, 0.0f, 1.0f);
    ImGui::SetScrollX(horizontalNormalizedPosition * ImGui::GetScrollMaxX());
    lastApplied_ = horizontalNormalizedPosition;
    justApplied_ = true;
  }
}

void UIScrollRect::EndPaint(UIPaintContext&) {
  float maxX = ImGui::GetScrollMaxX();
  // ImGui applies a new scroll position only when the region next begins. Read in the same frame,
  // the old one would overwrite the position just set.
  if (!justApplied_ && maxX > 0) {
    horizontalNormalizedPosition = ImGui::GetScrollX() / maxX;
    lastApplied_ = horizontalNormalizedPosition;
  }
  if (engine::SceneObject* contentObject = content.Get()) {
    auto* rect = contentObject->GetComponent<RectTransform>();
    // The content is as wide as what can be scrolled out of sight plus the region itself: 300 and
    // 500 make 800. The height is kept.
    if (rect) rect->SetSizeDelta(Vector2(maxX + ImGui::GetWindowWidth(), rect->sizeDelta().y));
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
}
