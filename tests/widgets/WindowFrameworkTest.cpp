// The window stack: one window shown at a time, escape, the command panel, re-anchoring, shortcuts.
#include <SDL.h>
#include <gtest/gtest.h>

#include "channels/HUDGameEvent.h"
#include "infra/ApplicationChannels.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/InGameMenuViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "widgets/UIToolkit.h"

namespace {

class KeptWindow : public ClassicViewController {
 public:
  bool MayEscape() const override { return false; }
  bool HideAtStart() const override { return false; }
  bool AllowsKeyShortcuts() const override { return false; }
};

// Replaces the redraw with a counter, so a test can tell exactly how often the window was asked to
// draw itself.
class CountingWindow : public ClassicViewController {
 public:
  void UpdateView() override { ++updates; }
  int updates = 0;
};

class WindowFrameworkTest : public menus_test::MenusTest {
 protected:
  // Windows under a HUD root, then the stack on the root, as a layout builds them.
  template <class W = ClassicViewController>
  W* AddWindow(const char* name, bool hideCommandPanel = false) {
    // The parent keeps the new object alive. The local pointer ends with this call, and the caller
    // gets only a borrowed window pointer.
    auto object = engine::SceneObject::Create(name, root.get());
    // The window's left anchor is written to this component, and the re-anchoring test reads it
    // back from here.
    object->AddComponent<RectTransform>();
    auto* window = object->AddComponent<W>();
    window->_HideCommandPanel = hideCommandPanel;
    return window;
  }
  // Call this after the windows are added, because creating the component is what fills the list
  // and hides the windows that start hidden.
  GameViewController* MakeStack() {
    stack = root->AddComponent<GameViewController>();
    // Escape arrives through the HUD, which needs this pointer to reach the stack.
    hud->stack = stack;
    return stack;
  }
  int ShowOrHideRaises() { return int(raised.count); }

  void SetUp() override {
    MenusTest::SetUp();
    root = engine::SceneObject::Create("HUD");
    GE::GetOrCreate<HUDGameEvent>()->onShowOrHideView.Add(&raised, &Counter::Heard);
  }
  struct Counter {
    int count = 0;
    void Heard() { ++count; }
  } raised;
  // Owns the whole window tree for the length of a test; the stack and window pointers are
  // borrowed from it.
  std::shared_ptr<engine::SceneObject> root;
  GameViewController* stack = nullptr;
};

TEST_F(WindowFrameworkTest, TheStackShowsOneWindowAtATimeInListOrder) {
  auto* a = AddWindow("A");
  auto* b = AddWindow("B");
  auto* c = AddWindow("C");
  MakeStack();
  ASSERT_EQ(stack->count(), 3);
  // Plain windows are hidden when the stack is created, so none is current until one is shown.
  EXPECT_EQ(stack->Current(), nullptr);
  stack->Show(b, true);
  EXPECT_FALSE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(stack->Current(), b);
  // A window shown by its own code stays beside the current one; the first in list order is current.
  c->Show(false);
  EXPECT_EQ(stack->Current(), b);
  // Showing through the stack hides the others, b included, which is what makes c the current
  // window although it comes last in the list.
  stack->Show(c, true);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(stack->Current(), c);
  stack->HideAll();
  EXPECT_EQ(stack->Current(), nullptr);
}

TEST_F(WindowFrameworkTest, ItemAnswersNullOutsideTheListAndWithoutOne) {
  AddWindow("A");
  AddWindow("B");
  MakeStack();
  // With two windows the count is 2, so the indices tried are one before the list, one past its
  // end and one far beyond.
  for (int index : {-1, stack->count(), 99}) EXPECT_EQ(stack->Item(index), nullptr) << index;
  EXPECT_NE(stack->Item(1), nullptr);
  stack->Clear();
  EXPECT_EQ(stack->count(), 0);
  EXPECT_EQ(stack->Item(0), nullptr);
  EXPECT_EQ(stack->Current(), nullptr);
  // Nothing to check afterwards: a null window on an emptied stack must simply be accepted.
  stack->Show(nullptr, true);
}

TEST_F(WindowFrameworkTest, ShowingAVisibleWindowChangesNothingAndRaisesNothing) {
  auto* a = AddWindow("A", true);
  MakeStack();
  a->Show(true);
  // Taken after the first show, which raises the event itself, so that only the repeated calls are
  // measured.
  int raises = ShowOrHideRaises();
  hud->calls.clear();
  a->Show(true);
  EXPECT_EQ(ShowOrHideRaises(), raises);
  EXPECT_TRUE(hud->calls.empty());
  a->Hide(true);
  a->Hide(true);
  // Two hides raise one event: the first changes the visibility, the second finds the window
  // already hidden.
  EXPECT_EQ(ShowOrHideRaises(), raises + 1);
}

TEST_F(WindowFrameworkTest, AWindowNotInTheStackIsNotShownButTheOthersAreHidden) {
  auto* a = AddWindow("A");
  MakeStack();
  stack->Show(a, true);
  auto outside = engine::SceneObject::Create("Outside");
  auto* stranger = outside->AddComponent<ClassicViewController>();
  // Hidden first, so that the last check proves the stack did not show it.
  stranger->Hide(false);
  stack->Show(stranger, true);
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(stranger->isVisible());
}

TEST_F(WindowFrameworkTest, WindowsHiddenAtStartAreHiddenWhenTheStackIsCreated) {
  // This window answers false to HideAtStart and so stays visible, while the plain one beside it
  // is hidden.
  auto* menu = AddWindow<KeptWindow>("MainMenu");
  auto* other = AddWindow("Other");
  MakeStack();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(other->isVisible());
}

TEST_F(WindowFrameworkTest, WindowsLoadedLaterJoinTheStack) {
  AddWindow("A");
  MakeStack();
  auto* later = AddWindow("Later");
  // A new child of the root does not change the list by itself; only the event below makes the
  // stack look again.
  EXPECT_EQ(stack->count(), 1);
  GE::GetOrCreate<HUDGameEvent>()->SendViewPrefabLoaded();
  ASSERT_EQ(stack->count(), 2);
  EXPECT_EQ(stack->Item(1), later);
}

// One stage of a game's life and whether hiding the window should bring the command panel back.
// The ended case also begins a game first, and the panel still returns.
struct PanelCase {
  const char* name;
  bool began;
  bool ended;
  bool panelShownOnHide;
};

class CommandPanelTest : public WindowFrameworkTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(CommandPanelTest, AWindowThatHidesThePanelGivesItBackOnlyInAGame) {
  auto* window = AddWindow("Saved", true);
  MakeStack();
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  if (GetParam().began) runtime->SendBeginGame();
  if (GetParam().ended) runtime->SendEndGame();
  // Drops whatever was recorded during set-up, so the counts below belong to this one show and
  // hide.
  hud->calls.clear();
  window->Show(true);
  EXPECT_EQ(hud->Count("HideCommandPanel"), 1);
  window->Hide(true);
  EXPECT_EQ(hud->Count("ShowCommandPanel"), GetParam().panelShownOnHide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Games, CommandPanelTest,
                         ::testing::Values(PanelCase{"BeforeAnyGame", false, false, false},
                                           PanelCase{"GameBegun", true, false, true},
                                           PanelCase{"GameEnded", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFrameworkTest, AWindowStartsWhereTheCommandPanelEndsUnlessItHidesThePanel) {
  engine::ScreenInfo screen;
  screen.width = 1280;
  screen.height = 800;
  engine::Screen::SetForTests(screen);
  // A panel of 320 on a screen 1280 wide ends at 320/1280 = 0.25, which becomes the window's left
  // anchor. Widened to 640 further down, it gives 0.5.
  hud->panelWidth = 320;
  auto* plain = AddWindow("Plain");
  auto* saved = AddWindow("Saved", true);
  MakeStack();
  plain->Show(true);
  saved->Show(true);
  EXPECT_FLOAT_EQ(plain->Object()->GetComponent<RectTransform>()->anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(saved->Object()->GetComponent<RectTransform>()->anchorMin.x, 0.0f);
  // After InitData, an applied safe area anchors the window again.
  stack->InitData();
  hud->panelWidth = 640;
  // The offsets are empty because the notice alone must trigger the anchoring, which then reads
  // the new panel width.
  GE::GetOrCreate<SafeAreaGameEvent>()->SendOffset({}, {});
  EXPECT_FLOAT_EQ(plain->Object()->GetComponent<RectTransform>()->anchorMin.x, 0.5f);
  EXPECT_FLOAT_EQ(saved->Object()->GetComponent<RectTransform>()->anchorMin.x, 0.0f);
  // Without a HUD there is no panel.
  IHudOperations::Register({});
  plain->AdjustAnchorsToLeftMenu();
  EXPECT_FLOAT_EQ(plain->Object()->GetComponent<RectTransform>()->anchorMin.x, 0.0f);
}

TEST_F(WindowFrameworkTest, EscapeHidesTheCurrentWindowOnlyWhenItMayEscape) {
  auto* kept = AddWindow<KeptWindow>("Kept");
  auto* plain = AddWindow("Plain");
  MakeStack();
  stack->Show(kept, true);
  hud->OnEscape();
  EXPECT_TRUE(kept->isVisible());
  // This also hides the kept window. Escape does not bring it back, so no window is current at the
  // end.
  stack->Show(plain, true);
  hud->OnEscape();
  EXPECT_FALSE(plain->isVisible());
  EXPECT_EQ(stack->Current(), nullptr);
}

TEST_F(WindowFrameworkTest, AShownWindowRedrawsAtEachPlayerPhaseAndAHiddenOneDoesNot) {
  auto* window = AddWindow<CountingWindow>("Counting");
  MakeStack();
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->SendPlayerPhase();
  EXPECT_EQ(window->updates, 0);
  window->Show(true);
  runtime->SendPlayerPhase();
  // The total covers the show as well as the phase, so showing the window must not redraw it
  // through UpdateView a second time.
  EXPECT_EQ(window->updates, 1);
  window->Hide(true);
  runtime->SendPlayerPhase();
  EXPECT_EQ(window->updates, 1);
}

// A key pressed while a given window is shown. The expected answer applies both to what Press
// returns and to whether the action ran.
struct ShortcutCase {
  const char* name;
  int window;  // 0 none, 1 a window that allows shortcuts, 2 one that does not
  int scancode;
  bool acts;
};

class ShortcutTest : public WindowFrameworkTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, ShortcutsActOnlyWhenTheShownWindowAllowsThem) {
  auto* allowing = AddWindow("Allowing");
  auto* refusing = AddWindow<KeptWindow>("Refusing");
  MakeStack();
  // This window stays visible when the stack is created. Left so, it would block the shortcut in
  // the case that wants no window.
  refusing->Hide(false);
  if (GetParam().window == 1) stack->Show(allowing, true);
  if (GetParam().window == 2) stack->Show(refusing, true);
  int ran = 0;
  int id = UIKeyShortcuts::Add(GetParam().scancode, [&] { ++ran; });
  EXPECT_EQ(UIKeyShortcuts::Press(GetParam().scancode), GetParam().acts);
  EXPECT_EQ(ran, GetParam().acts ? 1 : 0);
  // Escape is refused at registration, with 0 for an id. A refusing window blocks only the press,
  // and the shortcut still gets a real id.
  EXPECT_EQ(id == 0, GetParam().scancode == SDL_SCANCODE_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShortcutTest,
                         ::testing::Values(ShortcutCase{"NoWindow", 0, SDL_SCANCODE_L, true},
                                           ShortcutCase{"AllowingWindow", 1, SDL_SCANCODE_L, true},
                                           ShortcutCase{"RefusingWindow", 2, SDL_SCANCODE_L, false},
                                           ShortcutCase{"EscapeIsNoShortcut", 0, SDL_SCANCODE_ESCAPE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFrameworkTest, TheInGameMenuIsAModalDialogThatResumeCloses) {
  auto* menu = InGameMenuViewController::Build(root.get());
  EXPECT_FALSE(menu->isVisible());
  menu->Show();
  ASSERT_TRUE(menu->isVisible());
  engine::Engine::Instance().Step();
  // The button is looked up by its object's name, so renaming that child in the menu breaks this
  // test.
  auto* resume = menu->Object()->FindChild("Resume")->GetComponent<UIButton>();
  resume->Click();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Clicks(), 1);
}

}  // namespace

namespace {

TEST(KeyboardFocusTest, TheFocusWrapsRoundAndAModalPanelKeepsItToItself) {
  UINavigation navigation;
  // Only the addresses matter: they are the identities by which the navigation knows a control
  // from one frame to the next.
  int a = 0, b = 0, c = 0;
  std::vector<std::string> pressed;
  // Paints one frame. The controls are registered first, and BeginFrame then makes them the set
  // that the keys can reach. The last argument of Register marks a control as part of a modal
  // panel.
  auto paint = [&](bool modalShown) {
    navigation.Register(
        &a, 0, 0, 0, 10, 10, [&] { pressed.push_back("a"); }, false);
    navigation.Register(
        &b, 0, 0, 20, 10, 30, [&] { pressed.push_back("b"); }, false);
    if (modalShown)
      navigation.Register(
          &c, 0, 0, 40, 10, 50, [&] { pressed.push_back("c"); }, true);
    navigation.BeginFrame();
  };
  paint(false);
  // Nothing has the focus yet, so there is nothing to activate and no callback runs.
  EXPECT_FALSE(navigation.Activate());
  navigation.Move(1);
  EXPECT_TRUE(navigation.IsFocused(&a));
  // From a, one step reaches b and the next wraps round to a. The step back below wraps the other
  // way, to b.
  navigation.Move(1);
  navigation.Move(1);
  EXPECT_TRUE(navigation.IsFocused(&a));
  navigation.Move(-1);
  EXPECT_TRUE(navigation.IsFocused(&b));
  paint(true);
  EXPECT_FALSE(navigation.IsFocused(&b));
  // With the modal control as the only one in reach, the second step wraps from c to c.
  navigation.Move(1);
  navigation.Move(1);
  EXPECT_TRUE(navigation.IsFocused(&c));
  EXPECT_TRUE(navigation.Activate());
  // Only c's action ran: the early Activate had no focus, and moving the focus presses nothing.
  EXPECT_EQ(pressed, std::vector<std::string>{"c"});
}

TEST(KeyboardFocusTest, WhatAVeilCoversTakesNoKeysAndWhatIsPaintedOverItDoes) {
  UINavigation navigation;
  int under = 0, over = 0;
  std::vector<std::string> pressed;
  auto paint = [&](bool veiled) {
    navigation.Register(
        &under, 0, 0, 0, 10, 10, [&] { pressed.push_back("under"); }, false);
    // The position between the two registrations is the point: a veil covers what was registered
    // before it and leaves what follows in reach.
    if (veiled) navigation.VeilWhatIsPainted();
    navigation.Register(
        &over, 0, 0, 20, 10, 30, [&] { pressed.push_back("over"); }, false);
    navigation.BeginFrame();
  };
  paint(false);
  navigation.Move(1);
  ASSERT_TRUE(navigation.IsFocused(&under));
  // The veil comes down over the focused control: the focus leaves it, and the keys reach only
  // what lies over the veil.
  paint(true);
  EXPECT_FALSE(navigation.IsFocused(&under));
  // Only the control over the veil counts as reachable, so both steps below end on it.
  ASSERT_EQ(navigation.reachable().size(), 1u);
  navigation.Move(1);
  navigation.Move(1);
  EXPECT_TRUE(navigation.IsFocused(&over));
  EXPECT_TRUE(navigation.Activate());
  EXPECT_EQ(pressed, std::vector<std::string>{"over"});
  // Lifted, the veil leaves both within reach again.
  paint(false);
  // The veil holds for the frame it was painted in, so a covering panel has to ask for it again in
  // each frame.
  EXPECT_EQ(navigation.reachable().size(), 2u);
}

}  // namespace
