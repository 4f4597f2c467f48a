// The engine's input layer: named axes, what lasts one frame, buttons, the wheel and touches, fed by the script.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/headless/Headless.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::ScriptedInput;

// Checks the input state along two routes: Input::Apply changes it at once, while
// ScriptedInput::Send queues an event that a later Headless::Step delivers with its frame. Tests
// that use Apply call Input::BeginFrame themselves where a frame boundary matters. The state is
// static and shared by all the tests, so the fixture resets the engine before and after each one,
// and no held key or queued event reaches the next.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::ResetForTests(); }
  void TearDown() override { engine::Engine::ResetForTests(); }
};

// Opposite keys cancel and two keys for one direction count once: A with LeftArrow gives -1, not
// -2.
TEST_F(InputTest, TheKeyboardMoveAxesFollowTheLettersAndTheArrows) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  } cases[] = {
      {{}, 0, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::S}, 0, -1},
      {{KeyCode::UpArrow}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
      {{KeyCode::A, KeyCode::LeftArrow, KeyCode::W}, -1, 1},
      {{KeyCode::Q}, 0, 0},
  };
  for (const auto& c : cases) {
    // No row releases its keys, so without this reset the A of the second row would still be held
    // in the third and turn D's 1 into 0.
    Input::ResetForTests();
    for (KeyCode key : c.held) Input::Apply(InputEvent::KeyDown(key));
    EXPECT_EQ(Input::GetAxis(Input::horizontalAxis), c.horizontal) << c.held.size();
    EXPECT_EQ(Input::GetAxis(Input::verticalAxis), c.vertical) << c.held.size();
  }
  EXPECT_EQ(Input::GetAxis("No Such Axis"), 0);
}

TEST_F(InputTest, PressesAndReleasesLastOneFrameWhileHoldingLasts) {
  // The last argument of Send counts frames from the coming one: left out, the event arrives with
  // the first Step below; 1 means the second and 2 the third.
  ScriptedInput::Send(InputEvent::KeyDown(KeyCode::W));
  ScriptedInput::Send(InputEvent::ButtonDown(0, {10, 20}));
  ScriptedInput::Send(InputEvent::Wheel(2));
  // A key the system repeats while held is not pressed again.
  ScriptedInput::Send(InputEvent::KeyDown(KeyCode::W), 1);
  ScriptedInput::Send(InputEvent::KeyUp(KeyCode::W), 2);
  ScriptedInput::Send(InputEvent::ButtonUp(0, {30, 40}), 2);
  ScriptedInput::Send(InputEvent::ButtonDown(1, {30, 40}), 2);

  engine::Headless::Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::GetAxis(Input::wheelAxis), 2 * Input::wheelAxisPerNotch);
  EXPECT_EQ(Input::MousePosition(), (engine::Vec2{10, 20}));

  engine::Headless::Step();
  // The repeated KeyDown arrives in this very frame, but W is already down, so it makes no new
  // press.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetAxis(Input::wheelAxis), 0);

  engine::Headless::Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition(), (engine::Vec2{30, 40}));

  engine::Headless::Step();
  // Nothing was scripted for this fourth frame: the releases are over, while button 1 stays held
  // because no ButtonUp was sent for it.
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(ScriptedInput::PendingFrames(), 0u);
}

TEST_F(InputTest, ButtonsOutsideTheThreeAndANonsenseWheelAreIgnored) {
  // 5 and -1 lie on either side of the valid buttons 0 to 2; asking for them must answer false as
  // well.
  Input::Apply(InputEvent::ButtonDown(5, {1, 1}));
  Input::Apply(InputEvent::ButtonDown(-1, {1, 1}));
  EXPECT_FALSE(Input::GetMouseButton(5));
  EXPECT_FALSE(Input::GetMouseButton(-1));
  // A NaN let into the wheel's sum would stay there, since adding anything to NaN gives NaN.
  Input::Apply(InputEvent::Wheel(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(Input::GetAxis(Input::wheelAxis), 0);
}

TEST_F(InputTest, ThePointerIsNowhereUntilItMovesInAndAfterItLeaves) {
  // A negative position stands for no pointer, so code that reads the position has to expect it.
  EXPECT_LT(Input::MousePosition().x, 0);
  Input::Apply(InputEvent::PointerMove({100, 200}));
  EXPECT_EQ(Input::MousePosition(), (engine::Vec2{100, 200}));
  Input::Apply(InputEvent::PointerLeave());
  EXPECT_LT(Input::MousePosition().x, 0);
  EXPECT_LT(Input::MousePosition().y, 0);
}

TEST_F(InputTest, TouchesKeepTheirOrderAndTheirMovementOfTheFrame) {
  Input::BeginFrame();
  // The ids are out of numeric order on purpose: Touches() is ordered by arrival, so 7 stands
  // before 3.
  Input::Apply(InputEvent::TouchDown(7, {100, 100}));
  Input::Apply(InputEvent::TouchDown(3, {300, 100}));
  Input::Apply(InputEvent::TouchDown(9, {500, 100}));
  ASSERT_EQ(Input::TouchCount(), 3u);
  Input::Apply(InputEvent::TouchUp(9, {500, 100}));

  Input::BeginFrame();
  Input::Apply(InputEvent::TouchMove(3, {310, 95}));
  // Movement adds up within a frame: from (300, 100) through (310, 95) to (320, 90) is (20, -10),
  // not just the last step's (10, -5).
  Input::Apply(InputEvent::TouchMove(3, {320, 90}));
  ASSERT_EQ(Input::TouchCount(), 2u);
  EXPECT_EQ(Input::Touches()[0].id, 7);
  EXPECT_EQ(Input::Touches()[0].deltaPosition, (engine::Vec2{0, 0}));
  EXPECT_EQ(Input::Touches()[1].position, (engine::Vec2{320, 90}));
  EXPECT_EQ(Input::Touches()[1].deltaPosition, (engine::Vec2{20, -10}));

  Input::BeginFrame();
  EXPECT_EQ(Input::Touches()[1].deltaPosition, (engine::Vec2{0, 0}));
  // A lifted touch leaves the list at once and those after it move up: id 3 goes from index 1 to
  // 0. Follow a finger by its id, not its index.
  Input::Apply(InputEvent::TouchUp(7, {100, 100}));
  ASSERT_EQ(Input::TouchCount(), 1u);
  EXPECT_EQ(Input::Touches()[0].id, 3);
}

TEST_F(InputTest, ThePointerOverTheInterfaceStaysUntilTheInterfaceSaysOtherwise) {
  Input::SetPointerOverInterface(true);
  // Unlike presses and wheel turns, this flag outlives the start of a frame; it changes when it is
  // set again.
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerOverInterface());
  Input::Apply(InputEvent::TouchDown(1, {5, 5}));
  // The first argument is an index into Touches(), not an id: the touch with id 1 stands at index
  // 0. Index 4 has no touch, and that call must leave the list usable.
  Input::SetTouchOverInterface(0, true);
  Input::SetTouchOverInterface(4, true);
  EXPECT_TRUE(Input::Touches()[0].overInterface);
  Input::SetPointerOverInterface(false);
  EXPECT_FALSE(Input::PointerOverInterface());
}

TEST_F(InputTest, LateUpdatesRunAfterEveryUpdateOfTheFrame) {
  struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Update() override { log->push_back(name + " update"); }
    void LateUpdate() override { log->push_back(name + " late"); }
  };
  std::vector<std::string> log;
  auto root = engine::SceneObject::Create("root");
  auto* first = root->AddComponent<Recorder>();
  // Update and LateUpdate write through this pointer unchecked, so it has to be set before the
  // first Step.
  first->log = &log;
  first->name = "first";
  auto child = engine::SceneObject::Create("child", root.get());
  auto* second = child->AddComponent<Recorder>();
  second->log = &log;
  second->name = "second";
  engine::Headless::Step();
  // Parent and child tell two passes over the tree from one: running both methods object by object
  // would put "first late" before "second update".
  EXPECT_EQ(log, (std::vector<std::string>{"first update", "second update", "first late", "second late"}));
}

}  // namespace
