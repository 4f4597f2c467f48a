// Painting the object tree with the toolkit each frame, keyboard focus, and the HUD's keyboard shortcuts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

struct ImVec2;

// What a paint walk carries from element to element.
class UIPaintContext {
 public:
  // Inside a modal panel: its focusable controls are the only ones keys reach.
  bool modal = false;
  // Open toolkit windows: a panel inside another becomes a child region.
  int windowDepth = 0;
  // The rectangle of the innermost panel, in pixels from the top-left corner.
  float panelX = 0, panelY = 0, panelWidth = 0, panelHeight = 0;
  // A layout's cell size for the next child; 0 when none.
  float cellWidth = 0, cellHeight = 0;
};

// Paints the object and its subtree as the canvas would (a list that paints only the rows in sight).
void PaintSubtree(engine::SceneObject* object, UIPaintContext& context);

// A borderless toolkit window at a fixed place, drawn above what was painted before it; the owner
// keeps its window apart from another's of the same name. Every begin is closed by an end.
void BeginOverlayWindow(const void* owner, const char* name, ImVec2 position, ImVec2 size, float padding);
void EndOverlayWindow();

// The keyboard's focus ring around a control drawn from a to b, in the current window, while the ring
// shows (UINavigation::ringVisible); its corners rounded as the control's.
void DrawFocusRing(ImVec2 a, ImVec2 b, float rounding = 6);

// Keyboard focus over the focusable controls painted in the frame before, in painting order:
// Tab and the arrows move it, Enter presses the focused control, Escape goes to the HUD's
// escape order.
class UINavigation {
 public:
  struct Entry {
    const void* key = nullptr;
    int part = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::function<void()> activate;
    bool modal = false;
    // The toolkit's top window the control was drawn in (0 outside any): a click reaches the
    // control only where no other top window lies over it.
    unsigned window = 0;
    // The part of the control in sight: a list that scrolls shows its rows one part at a time.
    float shownX0 = 0, shownY0 = 0, shownX1 = 0, shownY1 = 0;
    // Drawn in a region that shows a scroll bar.
    bool inScroll = false;
  };

  static UINavigation& Instance();
  // Once per toolkit frame: takes the controls painted before and acts on the keys pressed.
  void BeginFrameOnce();
  void BeginFrame();
  // A control painted in this frame; answers whether it has the focus.
  bool Register(const void* key, int part, float x0, float y0, float x1, float y1, std::function<void()> activate,
                bool modal);
  bool IsFocused(const void* key, int part = 0) const { return focused_ == key && focusedPart_ == part; }
  // Moves the focus by that many controls, wrapping round.
  void Move(int delta);
  // Presses the focused control; false when none has the focus.
  bool Activate();
  void Focus(const void* key, int part, bool showRing);
  // The focus for that control once it is next painted, its ring hidden until a key moves it: a
  // window opening now gives its default button the keys before its first frame has shown it.
  void FocusWhenPainted(const void* key, int part);
  void ClearFocus() { focused_ = nullptr; }
  // A veil that takes the clicks of everything painted before it in this frame takes their keys
  // too: what lies dimmed under a page is neither pressed nor focused.
  void VeilWhatIsPainted() { veiled_ = painted_.size(); }
  bool ringVisible() const { return ringVisible_; }
  const std::vector<Entry>& reachable() const { return reachable_; }
  // A modal panel painted in this frame that closes on Escape; the last painted lies on top.
  void OfferEscape(const void* key, std::function<void()> action);
  // A panel that stops being shown takes its offer back.
  void WithdrawEscape(const void* key);
  // Escape for the modal panel of the frame before, when it has an action: runs it once.
  bool TakeEscape();
  void ResetForTests() { *this = UINavigation(); }

 private:
  std::vector<Entry> painted_;
  std::vector<Entry> reachable_;
  // How many of the controls painted so far lie under a veil.
  std::size_t veiled_ = 0;
  const void* focused_ = nullptr;
  int focusedPart_ = 0;
  const void* focusWhenPainted_ = nullptr;
  int focusWhenPaintedPart_ = 0;
  bool ringVisible_ = false;
  // A control that the keys have just given the focus is scrolled into sight once.
  bool revealFocus_ = false;
  int lastFrame_ = -1;
  struct EscapeOffer {
    const void* key = nullptr;
    std::function<void()> action;
  };
  EscapeOffer paintedEscape_, reachableEscape_;
};

// The HUD's keyboard shortcuts. They act only while no window is shown or the shown window
// allows them; Escape is never a shortcut.
class UIKeyShortcuts {
 public:
  // The key is an SDL scancode; 0 when refused (Escape).
  static int Add(int scancode, std::function<void()> action);
  static void Remove(int id);
  static bool MayAct();
  // A press of the key: its shortcuts run when allowed; false when none ran.
  static bool Press(int scancode);
  static void ResetForTests();
};

// The root of an interface tree: while enabled it paints its object's subtree every frame.
class UICanvas : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // One paint of the subtree; the interface layer calls it inside its toolkit frame.
  void Paint();

 private:
  int panel_ = 0;
};
