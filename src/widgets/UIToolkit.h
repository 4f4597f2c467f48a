// The interface toolkit's controls on the object tree: rectangles, panels, buttons, texts, pictures, inputs, layouts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "infra/Color.h"
#include "infra/TextElement.h"
#include "infra/Vector.h"
#include "widgets/UISafeArea.h"

class UIPaintContext;
struct RichLayout;

// The click of every button, tab, toggle and counter: "SND_UI_Click1" through the sound player.
void PlayClickSound();

// A pointer gesture as the controls hear it, in screen pixels from the top-left corner.
struct PointerEventData {
  Vector2 pressPosition;
  Vector2 position;
  // The movement since the previous event of the gesture.
  Vector2 delta;
};

// Ordered listeners without arguments or with one, each removable by the id Add returns.
template <class... Args>
class ListenerList {
 public:
  int Add(std::function<void(Args...)> listener) {
    int id = nextId_++;
    entries_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  // Calls the listeners as they were when the call began.
  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& [id, listener] : snapshot)
      if (listener) listener(args...);
  }

 private:
  int nextId_ = 1;
  std::vector<std::pair<int, std::function<void(Args...)>>> entries_;
};

// The rectangle of an interface object: anchors in fractions of the parent, offsets in pixels,
// from the bottom-left corner; the pivot and scale of what is drawn.
class RectTransform : public PanelRect {
 public:
  Vector2 offsetMin{0, 0};
  Vector2 offsetMax{0, 0};
  Vector2 pivot{0.5f, 0.5f};
  Vector3 localScale{1, 1, 1};
  // Rotation about the axis facing the viewer, in degrees.
  float rotationZ = 0;

  // The size the offsets add to the anchored size.
  Vector2 sizeDelta() const { return offsetMax - offsetMin; }
  void SetSizeDelta(Vector2 size);
  // The rectangle inside a parent rectangle, in pixels from the bottom-left corner.
  engine::PixelRect RectIn(const engine::PixelRect& parent) const;
};

// A control the interface layer paints each frame. The painter walks the live tree in child order:
// Paint of each element of an object, its children, then EndPaint in reverse component order.
class UIElement : public engine::Component {
 public:
  virtual void Paint(UIPaintContext&) {}
  virtual void EndPaint(UIPaintContext&) {}
  // Before the child at that index is painted (layouts place their children here).
  virtual void BeforeChild(UIPaintContext&, int) {}
  // False when the element draws its children itself, or not at all.
  virtual bool PaintsChildren() const { return true; }
  // The size asked for in the layout; 0 lets the content decide.
  Vector2 preferredSize{0, 0};
  // Where the element was last drawn, in pixels from the top-left corner of the screen.
  float drawnX = 0, drawnY = 0, drawnWidth = 0, drawnHeight = 0;
  // The object's scale, from its rectangle when it has one.
  Vector2 Scale() const;
};

// A full-screen window or a dialog: a toolkit window at the object's rectangle (full screen
// without one), or centred at its preferred size when it is a dialog.
class UIPanel : public UIElement {
 public:
  void OnDisable() override;
  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

  bool centred = false;
  // A modal panel dims what lies behind and takes every click and key while shown.
  bool modal = false;
  // What Escape does while this modal panel is on top; without it Escape goes to the HUD.
  std::function<void()> onEscape;
  Color background{0.11f, 0.13f, 0.17f, 0.97f};
  // A picture drawn as the panel's background; empty for the plain colour.
  std::string backgroundPicture;
  float padding = 16;
  // A panel inside another shows a scroll bar when its content is taller than the room it has.
  bool scrollbar = false;
  // Where its window was last drawn, frame included, in the interface's pixels from the top-left
  // corner; zero before the first frame.
  float windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;

 private:
  bool began_ = false;
  bool child_ = false;
  // Given less height than it asked for: it scrolls.
  bool shrunk_ = false;
  // Where the box ended in the frame before, in a window that does not scroll: what its window laid
  // out below it then is kept room for.
  float lastBottom_ = 0;
  struct Saved {
    bool modal = false;
    float x = 0, y = 0, width = 0, height = 0;
  };
  Saved previous_;
};

// The toolkit's push button. Its caption is rich text; children are painted over its top-right
// corner (badges).
class UIButton : public UIElement, public TextElement {
 public:
  // A press that listeners hear: a click, or Enter on the focused button. Nothing while not
  // interactable.
  void Click();
  void LongClick();
  void PointerEnter();
  void PointerExit();
  // A button hidden under the pointer is left by it: its tooltip goes with it.
  void OnDisable() override { PointerExit(); }
  // The largest caption size, up to `largest`, at which the caption fits between the picture and
  // the button's right edge with `margin` pixels to spare at either side.
  int FittingFontSize(int largest, float margin) const;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool state) { interactable_ = state; }
  bool isPointerInside() const { return pointerInside_; }

  // The toolkit's selection state: how a selected button looks.
  bool selectedState = false;
  std::string caption;
  // A picture drawn left of the caption; empty for none.
  std::string picture;
  Color tint{0.23f, 0.30f, 0.40f, 1.0f};
  ListenerList<> onClick;
  ListenerList<> onLongClick;
  ListenerList<> onPointerEnter;
  ListenerList<> onPointerExit;
  // For a control that makes its own gestures of press and release (the command panel's buttons):
  // while set, the mouse gives onPointerDown and onPointerUp (true for the right button) instead of
  // clicks and long clicks, both buttons counting; Enter on the focused button still clicks.
  bool rawPointer = false;
  ListenerList<> onPointerDown;
  ListenerList<bool> onPointerUp;

  std::string TextKey() const override { return key; }
  void SetText(std::string text) override { caption = std::move(text); }
  void SetFontSize(int size) override { fontSize = size; }
  void SetFont(std::shared_ptr<const FontAsset>) override {}
  void SetMargins(float) override {}

  std::string key;
  int fontSize = 20;

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool longClickSent_ = false;
  bool paintedChildren_ = false;
};

enum class UITextAlignment { Left, Centre, Right };

// A rich-text label; a text typed by a player reaches it through RichText::Escape.
class UITextLabel : public UIElement, public TextElement {
 public:
  std::string text;
  std::string key;
  int fontSize = 20;
  Color color{0.93f, 0.91f, 0.86f, 1};
  UITextAlignment alignment = UITextAlignment::Left;
  bool bold = false;
  bool wrap = true;
  float margin = 0;

  std::string TextKey() const override { return key; }
  void SetText(std::string value) override { text = std::move(value); }
  void SetFontSize(int size) override { fontSize = size; }
  void SetFont(std::shared_ptr<const FontAsset>) override {}
  void SetMargins(float value) override { margin = value; }

  // A click that hit a link: its id goes to the link handlers of the object.
  void OnLinkClicked(const std::string& linkId);
  ListenerList<const std::string&> onLinkClicked;

  void Paint(UIPaintContext& context) override;

  // The layout of the text at the width it was last drawn in.
  const RichLayout* LastLayout() const { return cached_.get(); }
  // Lays the text out again when it, the width or the size changed.
  const RichLayout& LayoutFor(float width);

 private:
  std::string cachedMarkup_;
  float cachedWidth_ = -1;
  int cachedSize_ = -1;
  std::shared_ptr<RichLayout> cached_;
};

// A picture by name: a file of a bundle, or one drawn from data when no file has that name.
class UIImage : public UIElement {
 public:
  std::string picture;
  Color color{1, 1, 1, 1};
  // The bundle whose folder holds the picture files.
  std::string bundle;
  // Where no file holds the picture and it is drawn, the text it carries in place of the one its
  // name gives: a scenario's picture bears the scenario's title.
  std::string caption;

  void Paint(UIPaintContext& context) override;
};

// A one-line text input.
class UIInputField : public UIElement {
 public:
  std::string text;
  std::string placeholder;
  std::size_t maxLength = 256;
  // Shows a star for each character typed, as for a password.
  bool password = false;
  // A click into the field selects all it holds, so that typing replaces a name offered for change.
  bool selectAllOnEdit = false;
  ListenerList<const std::string&> onValueChanged;
  // Enter pressed while editing.
  ListenerList<const std::string&> onSubmit;

  void SetText(std::string value) { text = std::move(value); }
  // What typing does; the painter calls it with the toolkit's edited text.
  void Edit(std::string value);

  void Paint(UIPaintContext& context) override;

 private:
  std::vector<char> buffer_;
};

// Draws the Toggle of its object as a check box, or as its two pictures, with a caption.
class UIToggleGraphic : public UIElement {
 public:
  std::string caption;
  std::string onPicture;
  std::string offPicture;
  // The pointer entering and leaving the drawn toggle (tooltips).
  ListenerList<> onPointerEnter;
  ListenerList<> onPointerExit;
  bool isPointerInside() const { return pointerInside_; }
  void PointerEnter();
  void PointerExit();
  void OnDisable() override { PointerExit(); }

  void Paint(UIPaintContext& context) override;

 private:
  bool pointerInside_ = false;
};

// Places the children side by side.
class UIHorizontalLayout : public UIElement {
 public:
  float spacing = 8;
  // Centres the row in the width available, by the width it took in the frame before.
  bool centred = false;
  void Paint(UIPaintContext& context) override;
  void BeforeChild(UIPaintContext& context, int index) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  float lastWidth_ = 0;
  float startX_ = 0;
};

// A band of colour or a picture across the width available, `height` high, under its children.
class UIBackground : public UIElement {
 public:
  Color color{0.35f, 0.22f, 0.10f, 1};
  std::string picture;
  float height = 40;

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  float startY_ = 0;
};

// Places the children in cells of one size, row after row, or column after column with a fixed
// row count.
class UIGridLayout : public UIElement {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{80, 80};
  Vector2 spacing{4, 4};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;

  void Paint(UIPaintContext& context) override;
  void BeforeChild(UIPaintContext& context, int index) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  int columns_ = 1;
  float savedCellWidth_ = 0, savedCellHeight_ = 0;
};

// A view that scrolls its content child sideways. The normalized position runs from 0 (left
// end) to 1 (right end).
class UIScrollRect : public UIElement {
 public:
  engine::Handle<engine::SceneObject> content;
  float horizontalNormalizedPosition = 0;
  float height = 100;

  void Paint(UIPaintContext& context) override;
  void EndPaint(UIPaintContext& context) override;

 private:
  float lastApplied_ = -1;
  bool justApplied_ = false;
};

// Makes a press of the button call the receiver's operation for as long as the receiver's
// object lives; returns the listener's id.
template <class T>
int BindClick(UIButton* button, T* receiver, void (T::*operation)()) {
  if (!button || !receiver || !receiver->Object()) return 0;
  engine::Handle<engine::SceneObject> alive = receiver->Object()->GetHandle();
  return button->onClick.Add([alive, receiver, operation] {
    if (alive) (receiver->*operation)();
  });
}
