// The engine's input layer.
#include "engine/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Turns a stream of input events into state that the rest of a frame can query. BeginFrame clears
// what lasts one frame, Apply then folds in the events one by one, and the getters read the
// result, so the calls must come in that order. Held keys, held buttons, touches and the pointer
// position carry over between frames. ScriptedInput keeps a queue with one list of events per
// coming frame and feeds them through the same Apply. Everything lives in two function-local
// statics.
struct State {
  std::vector<KeyCode> held, pressed, released;
  std::vector<AxisBinding> axes;
  // Until the pointer first moves into the window it is nowhere on the screen.
  Vec2 mouse{-1, -1};
  std::array<bool, Input::buttonCount> buttonHeld{}, buttonDown{}, buttonUp{};
  float wheel = 0;
  float pinch = 0;
  std::vector<Touch> touches;
  bool overInterface = false;
  bool typing = false;
};

// Each direction has a letter and an arrow key, and either one is enough to move the axis.
std::vector<AxisBinding> DefaultAxes() {
  return {{Input::horizontalAxis, {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
          {Input::verticalAxis, {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}}};
}

State Fresh() {
  State state;
  state.axes = DefaultAxes();
  return state;
}

State& S() {
  static State state = Fresh();
  return state;
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool AnyHeld(const std::vector<KeyCode>& keys) {
  return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::GetKey(key); });
}

// Guards the indexing of the button arrays; with a count of 3 the valid buttons are 0, 1 and 2.
bool ValidButton(int button) { return button >= 0 && button < Input::buttonCount; }

std::deque<std::vector<InputEvent>>& Script() {
  static std::deque<std::vector<InputEvent>> frames;
  return frames;
}

}  // namespace

void Input::BeginFrame() {
  State& s = S();
  s.pressed.clear();
  s.released.clear();
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.wheel = 0;
  s.pinch = 0;
  // Only the movement is cleared; the touch, its position and its interface flag stay until
  // changed or lifted.
  for (auto& touch : s.touches) touch.deltaPosition = {};
}

void Input::Apply(const InputEvent& event) {
  State& s = S();
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
      // A key the system repeats while held is pressed once.
      if (event.key == KeyCode::None || Contains(s.held, event.key)) return;
      s.held.push_back(event.key);
      s.pressed.push_back(event.key);
      return;
    case Kind::KeyUp:
      // A release without a known press is ignored, so released lists only keys that were held. A
      // key pressed and released within one frame ends up in both pressed and released, though no
      // longer in held, and GetKeyDown still sees it.
      if (!Contains(s.held, event.key)) return;
      s.held.erase(std::find(s.held.begin(), s.held.end(), event.key));
      s.released.push_back(event.key);
      return;
    case Kind::PointerMove:
      s.mouse = event.position;
      return;
    case Kind::PointerLeave:
      s.mouse = {-1, -1};
      return;
    case Kind::ButtonDown:
      s.mouse = event.position;
      // The pointer has already moved by this point, even if the button is out of range or already
      // down. A repeated press does not set buttonDown again.
      if (!ValidButton(event.button) || s.buttonHeld[std::size_t(event.button)]) return;
      s.buttonHeld[std::size_t(event.button)] = true;
      s.buttonDown[std::size_t(event.button)] = true;
      return;
    case Kind::ButtonUp:
      s.mouse = event.position;
      if (!ValidButton(event.button) || !s.buttonHeld[std::size_t(event.button)]) return;
      s.buttonHeld[std::size_t(event.button)] = false;
      s.buttonUp[std::size_t(event.button)] = true;
      return;
    case Kind::Wheel:
      // A wheel that reports nonsense is ignored rather than thrown across the map.
      if (event.wheel == event.wheel) s.wheel += event.wheel * wheelAxisPerNotch;
      return;
    case Kind::Pinch:
      // The comparison with itself is false only for NaN, which would otherwise spoil the sum for
      // the rest of the frame.
      if (event.pinch == event.pinch) s.pinch += event.pinch;
      return;
    case Kind::TouchDown: {
      auto found =
          std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.id == event.touchId; });
      // A second touch-down with a known id is dropped, so ids stay unique in the list and the
      // lookups by id find one finger.
      if (found != s.touches.end()) return;
      s.touches.push_back(Touch{event.touchId, event.position, {}, false});
      return;
    }
    case Kind::TouchMove: {
      auto found =
          std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.id == event.touchId; });
      if (found == s.touches.end()) return;
      // Several moves in one frame add up: from x 10 to 12 and then to 15 gives a delta of 5. The
      // delta must be taken before the position is overwritten.
      found->deltaPosition = found->deltaPosition + (event.position - found->position);
      found->position = event.position;
      return;
    }
    case Kind::TouchUp: {
      auto& t = s.touches;
      // Erasing keeps the remaining fingers in order, but moves later ones down an index.
      t.erase(std::remove_if(t.begin(), t.end(), [&](const Touch& touch) { return touch.id == event.touchId; }),
              t.end());
      return;
    }
  }
}

float Input::PinchSpread() { return S().pinch; }

bool Input::GetKey(KeyCode key) { return Contains(S().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(S().pressed, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(S().released, key); }

float Input::GetAxis(const std::string& name) {
  // The wheel is answered before the bindings are searched, so a binding under its name would have
  // no effect. Two notches forward in a frame give 0.5.
  if (name == wheelAxis) return S().wheel;
  for (const auto& axis : S().axes) {
    if (axis.name != name) continue;
    bool negative = AnyHeld(axis.negative), positive = AnyHeld(axis.positive);
    // Opposite keys held together cancel out to 0, the same as none held.
    return negative == positive ? 0.0f : positive ? 1.0f : -1.0f;
  }
  return 0;
}

void Input::SetAxisBinding(AxisBinding binding) {
  auto& axes = S().axes;
  // Replaces the binding of the same name, so each name occurs once and GetAxis can stop at its
  // first match.
  for (auto& axis : axes)
    if (axis.name == binding.name) {
      axis = std::move(binding);
      return;
    }
  axes.push_back(std::move(binding));
}

Vec2 Input::MousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().buttonHeld[std::size_t(button)]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().buttonDown[std::size_t(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().buttonUp[std::size_t(button)]; }

const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::PointerOverInterface() { return S().overInterface; }
void Input::SetPointerOverInterface(bool over) { S().overInterface = over; }
bool Input::TypingInInterface() { return S().typing; }
void Input::SetTypingInInterface(bool typing) { S().typing = typing; }
void Input::SetTouchOverInterface(std::size_t index, bool over) {
  // An index past the end is ignored, as the finger may have been lifted since the caller counted.
  if (index < S().touches.size()) S().touches[index].overInterface = over;
}

void Input::ResetForTests() { S() = Fresh(); }

void ScriptedInput::Send(const InputEvent& event, int framesAhead) {
  auto& frames = Script();
  // A negative framesAhead counts as 0. With an empty queue, 2 grows it to three lists and fills
  // the last; the two empty ones make the event wait.
  std::size_t index = std::size_t(std::max(0, framesAhead));
  if (frames.size() <= index) frames.resize(index + 1);
  frames[index].push_back(event);
}

void ScriptedInput::Deliver() {
  auto& frames = Script();
  if (frames.empty()) return;
  // The list is moved out before pop_front destroys its slot. One list goes per call, even an
  // empty one, which is what makes the queue count frames.
  auto events = std::move(frames.front());
  frames.pop_front();
  for (const auto& event : events) Input::Apply(event);
}

std::size_t ScriptedInput::PendingFrames() { return Script().size(); }

void ScriptedInput::ResetForTests() { Script().clear(); }

}  // namespace engine
