// The engine's input layer: the window's events turned into per-frame state (keys, named axes, pointer,
// wheel, touches), fed by the SDL back end or, headless, by a scripted source.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Drawing.h"

namespace engine {

// Keys by meaning, free of any window system's codes.
enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Plus,
  Minus,
  Equals,
  KeypadPlus,
  KeypadMinus,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Tab,
  Escape,
  Return,
  Space,
  Backspace,
  Delete,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl
};

// One event of a frame. Positions are screen pixels from the bottom-left corner.
struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    PointerMove,
    PointerLeave,
    ButtonDown,
    ButtonUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp,
    // A pinch the platform recognised itself (a touchpad's gesture): `pinch` is the change of the
    // fingers' spread, positive as they move apart.
    Pinch
  };
  Kind kind = Kind::PointerMove;
  KeyCode key = KeyCode::None;
  int button = 0;
  Vec2 position;
  float wheel = 0;
  float pinch = 0;
  long touchId = 0;

  static InputEvent Make(Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
  }
  static InputEvent KeyDown(KeyCode key) { return Keyed(Kind::KeyDown, key); }
  static InputEvent KeyUp(KeyCode key) { return Keyed(Kind::KeyUp, key); }
  static InputEvent PointerMove(Vec2 at) { return Placed(Kind::PointerMove, at); }
  static InputEvent PointerLeave() { return Make(Kind::PointerLeave); }
  static InputEvent ButtonDown(int button, Vec2 at) { return Pressed(Kind::ButtonDown, button, at); }
  static InputEvent ButtonUp(int button, Vec2 at) { return Pressed(Kind::ButtonUp, button, at); }
  static InputEvent Wheel(float notches) {
    InputEvent event = Make(Kind::Wheel);
    event.wheel = notches;
    return event;
  }
  static InputEvent Pinch(float spread) {
    InputEvent event = Make(Kind::Pinch);
    event.pinch = spread;
    return event;
  }
  static InputEvent TouchDown(long id, Vec2 at) { return Touched(Kind::TouchDown, id, at); }
  static InputEvent TouchMove(long id, Vec2 at) { return Touched(Kind::TouchMove, id, at); }
  static InputEvent TouchUp(long id, Vec2 at) { return Touched(Kind::TouchUp, id, at); }

 private:
  static InputEvent Keyed(Kind kind, KeyCode key) {
    InputEvent event = Make(kind);
    event.key = key;
    return event;
  }
  static InputEvent Placed(Kind kind, Vec2 at) {
    InputEvent event = Make(kind);
    event.position = at;
    return event;
  }
  static InputEvent Pressed(Kind kind, int button, Vec2 at) {
    InputEvent event = Placed(kind, at);
    event.button = button;
    return event;
  }
  static InputEvent Touched(Kind kind, long id, Vec2 at) {
    InputEvent event = Placed(kind, at);
    event.touchId = id;
    return event;
  }
};

// A finger on the screen: where it is and how far it moved since the previous frame.
struct Touch {
  long id = 0;
  Vec2 position;
  Vec2 deltaPosition;
  // The interface layer found a window of the toolkit under it.
  bool overInterface = false;
};

// A named axis of the keyboard: -1 while a negative key is held and no positive one, +1 the other way.
struct AxisBinding {
  std::string name;
  std::vector<KeyCode> negative, positive;
};

class Input {
 public:
  static constexpr const char* horizontalAxis = "Keyboard Move Horizontally";
  static constexpr const char* verticalAxis = "Keyboard Move Vertically";
  static constexpr const char* wheelAxis = "Mouse ScrollWheel";
  // The wheel axis gives this much per notch rolled forward in the frame.
  static constexpr float wheelAxisPerNotch = 0.25f;
  static constexpr int buttonCount = 3;

  // Clears what lasts one frame (presses, releases, the wheel, touch movements); the engine calls it
  // before the back end hands over the frame's events.
  static void BeginFrame();
  static void Apply(const InputEvent& event);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The value of a named axis; 0 for a name without binding.
  static float GetAxis(const std::string& name);
  static void SetAxisBinding(AxisBinding binding);

  static Vec2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // The fingers down, in the order they touched; the map reads the first two and counts the rest.
  static const std::vector<Touch>& Touches();
  // The spread the platform's pinch gestures added in this frame, positive as the fingers part.
  static float PinchSpread();
  static std::size_t TouchCount() { return Touches().size(); }

  // Set each frame by the interface layer from its toolkit, so that the map asks without the toolkit.
  static bool PointerOverInterface();
  static void SetPointerOverInterface(bool over);
  static void SetTouchOverInterface(std::size_t index, bool over);
  // Whether a text field of the interface has the keyboard: its keys are typing, not commands.
  static bool TypingInInterface();
  static void SetTypingInInterface(bool typing);

  static void ResetForTests();
};

// The headless feed: events handed to the frames to come, delivered by the headless back end.
class ScriptedInput {
 public:
  // Delivers the event in the frame `framesAhead` after the next one (0: the next frame).
  static void Send(const InputEvent& event, int framesAhead = 0);
  // The events due this frame, applied in the order sent; the headless back end calls it.
  static void Deliver();
  static std::size_t PendingFrames();
  static void ResetForTests();
};

}  // namespace engine
