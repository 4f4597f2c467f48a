// Button behaviours, the message box, the edit field, the radio group, badges and the side picture.
#include <gtest/gtest.h>

#include <stdexcept>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "screens/MenusTestSupport.h"
#include "screens/menus/SurrenderButton.h"
#include "state/GD.h"
#include "support/TestSupport.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/RichText.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIEditText.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIMenuButtonBase.h"
#include "widgets/UIRadioButtonGroup.h"
#include "widgets/UISideImageSwitcher.h"
#include "widgets/UIToolkit.h"
#include "widgets/UIWindowShadow.h"

namespace {

// Counts short and long clicks separately, so a test can tell which of the two a handler passed
// on.
class CountingAction : public UIButtonAction {
 public:
  void OnAction() override { ++actions; }
  void OnLongClick() override { ++longClicks; }
  int actions = 0;
  int longClicks = 0;
};

class WidgetsTest : public menus_test::MenusTest {
 protected:
  UIButton* MakeButton(const char* name, engine::SceneObject* parent = nullptr) {
    auto object = engine::SceneObject::Create(name, parent);
    return object->AddComponent<UIButton>();
  }
};

// --- Action handlers --------------------------------------------------------------------------

TEST_F(WidgetsTest, AHandlerRunsItsActionsInOrderThenClicksAndWithoutActionsStaysSilent) {
  // With no action beside it the handler has nothing to run and makes no click, so a button
  // without a function stays quiet.
  auto* silent = MakeButton("Silent")->Object()->AddComponent<UIButtonActionHandler>();
  silent->OnAction();
  EXPECT_EQ(Clicks(), 0);

  auto* button = MakeButton("Acting");
  auto* first = button->Object()->AddComponent<CountingAction>();
  auto* second = button->Object()->AddComponent<CountingAction>();
  // Nothing is wired by hand: the handler finds the button and both actions on its own object.
  auto* handler = button->Object()->AddComponent<UIButtonActionHandler>();
  EXPECT_EQ(handler->_TargetButton.Get(), button);
  handler->OnAction();
  EXPECT_EQ(first->actions, 1);
  EXPECT_EQ(second->actions, 1);
  EXPECT_EQ(Clicks(), 1);
  // A long click reaches the actions but adds no click of its own, so the count stays at the 1
  // left by OnAction.
  handler->OnLongClick();
  EXPECT_EQ(first->longClicks, 1);
  EXPECT_EQ(Clicks(), 1);
}

// The expected result follows one rule: a button acts if the interface is not blocked, or if it
// has an emphasis graphic and that graphic is switched on. Each row fixes one combination of the
// three flags.
struct BlockCase {
  const char* name;
  bool blocked;
  bool hasEmphasizedGraphic;
  bool emphasize;
  bool acts;
};

class BlockedHandlerTest : public WidgetsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockedHandlerTest, ALockedInterfaceLetsOnlyEmphasizedButtonsAct) {
  hud->blocked = GetParam().blocked;
  auto* button = MakeButton("Button");
  auto* action = button->Object()->AddComponent<CountingAction>();
  auto* handler = button->Object()->AddComponent<UIButtonActionHandler>();
  // The graphic must be attached before SetEmphasize, because the emphasis is read back from it.
  // Without a graphic the request is lost and IsEmphasized stays false.
  if (GetParam().hasEmphasizedGraphic)
    handler->_EmphasizedGraphic = engine::SceneObject::Create("Glow", button->Object())->GetHandle();
  handler->SetEmphasize(GetParam().emphasize);
  EXPECT_EQ(handler->IsEmphasized(), GetParam().hasEmphasizedGraphic && GetParam().emphasize);
  handler->OnAction();
  EXPECT_EQ(action->actions, GetParam().acts ? 1 : 0);
  // A blocked press is silent as well as without effect, so the click count follows the action
  // count.
  EXPECT_EQ(Clicks(), GetParam().acts ? 1 : 0);
}

// The last argument turns each row's name into the test's suffix. GoogleTest wants these names
// unique and made of letters and digits, so a new row needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Locks, BlockedHandlerTest,
    ::testing::Values(BlockCase{"Free", false, false, false, true}, BlockCase{"Locked", true, false, false, false},
                      BlockCase{"LockedButEmphasized", true, true, true, true},
                      BlockCase{"LockedWithoutGraphicCannotBeEmphasized", true, false, true, false},
                      BlockCase{"LockedGraphicNotShown", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One action serves both ways: it shows the window if hidden and hides it if shown. With no window
// of its own it hides whatever the stack currently shows.
TEST_F(WidgetsTest, TheShowViewButtonTogglesItsWindowAndStopsTheMapSelector) {
  auto root = engine::SceneObject::Create("HUD");
  auto* mine = engine::SceneObject::Create("Mine", root.get())->AddComponent<ClassicViewController>();
  auto* other = engine::SceneObject::Create("Other", root.get())->AddComponent<ClassicViewController>();
  hud->stack = root->AddComponent<GameViewController>();
  auto* button = MakeButton("Show");
  auto* show = button->Object()->AddComponent<UIButtonActionShowView>();
  show->_ViewToLoad = mine;

  show->OnAction();
  EXPECT_TRUE(mine->isVisible());
  EXPECT_TRUE(show->ViewVisible());
  EXPECT_EQ(hud->Count("StopMapSelector"), 1);
  show->OnAction();
  EXPECT_FALSE(mine->isVisible());
  EXPECT_FALSE(show->ViewVisible());

  // Another window is opened directly on the stack, so the button can only learn about it from the
  // stack and not from its own field.
  hud->stack->Show(other, true);
  show->_ViewToLoad = nullptr;
  show->OnAction();
  EXPECT_FALSE(other->isVisible());
  // One hide came from the second press on the button's own window, the other from the press
  // without a window.
  EXPECT_EQ(hud->Count("HideCurrentWindow"), 2);
}

TEST_F(WidgetsTest, ValidateAndCancelPlayTheClickThenCallBack) {
  auto* validateButton = MakeButton("Validate");
  auto* validate = validateButton->Object()->AddComponent<UIButtonValidate>();
  auto* cancelButton = MakeButton("Cancel");
  auto* cancel = cancelButton->Object()->AddComponent<UIButtonCancel>();
  std::vector<std::string> heard;
  validate->onPointerClick = [&] { heard.push_back("validate"); };
  cancel->onPointerClick = [&] { heard.push_back("cancel"); };
  // Validate is bound as soon as it is added, so this click counts before any frame has run. The
  // cancel click on the next line is lost, sound included, which is why three presses leave two
  // entries and two clicks.
  validateButton->Click();
  cancelButton->Click();  // the cancel button binds itself at start only
  engine::Engine::Instance().Step();
  cancelButton->Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"validate", "cancel"}));
  EXPECT_EQ(Clicks(), 2);
  // Switching off the validate part also switches off the button beneath it: a click sent to the
  // button itself is no longer heard.
  validate->SetInteractable(false);
  EXPECT_FALSE(validate->interactable());
  validateButton->Click();
  EXPECT_EQ(heard.size(), 2u);
}

// The button sits in a row inside the window, so its direct parent has no controller. The search
// has to climb past the row to find one.
TEST_F(WidgetsTest, TheCloseButtonHidesTheNearestWindowAbove) {
  auto window = engine::SceneObject::Create("Window");
  auto* controller = window->AddComponent<ClassicViewController>();
  auto row = engine::SceneObject::Create("Row", window.get());
  auto* button = MakeButton("Close", row.get());
  button->Object()->AddComponent<UIButtonCloseViewController>();
  // The components get a frame to start before the button is pressed.
  engine::Engine::Instance().Step();
  button->Click();
  EXPECT_FALSE(controller->isVisible());
}

class QuitListener : public engine::Component {
 public:
  void OnApplicationQuit() override { ++heard; }
  int heard = 0;
};

// The listener sits on an object unrelated to the button, so the notice must reach the whole
// scene. Step returns true while the main loop runs and false once the quit was requested, which
// is how the test sees the end without closing the program.
TEST_F(WidgetsTest, TheQuitButtonTellsEveryComponentThenLeavesTheMainLoop) {
  auto* listener = engine::SceneObject::Create("Listener")->AddComponent<QuitListener>();
  auto* button = MakeButton("Quit");
  button->Object()->AddComponent<UIButtonQuit>();
  ASSERT_TRUE(engine::Engine::Instance().Step());
  button->Click();
  EXPECT_EQ(listener->heard, 1);
  EXPECT_FALSE(engine::Engine::Instance().Step());
}

TEST_F(WidgetsTest, QuittingTheGameClearsTheLoadRequestAndShowsTheLoadingScreenForTheMenu) {
  auto* button = MakeButton("QuitGame");
  button->Object()->AddComponent<UIButtonQuitCurrentGame>();
  // The button registers itself with SceneViews when it is added, before any frame has run, so
  // other code can find it there.
  EXPECT_NE(SceneViews::QuitCurrentGame(), nullptr);
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  // Leaves a half finished progress behind, so that the zero after the click proves a reset and
  // not just a starting value.
  load->SetProgress(0.5f);
  engine::Engine::Instance().Step();
  button->Click();
  EXPECT_EQ(load->progress(), 0.0f);
  EXPECT_EQ(load->slot(), -1);
  EXPECT_EQ(hud->Count("ShowLoadingScreen Main"), 1);
  EXPECT_EQ(Clicks(), 1);
  // Outside a tutorial that asks for it, the end of a tutorial leaves nothing.
  SceneViews::QuitCurrentGame()->ReactToEndTutorial();
  EXPECT_EQ(hud->Count("ShowLoadingScreen Main"), 1);
}

// At 60 frames a second a tenth of a second is 6 frames. After 3 the scale must lie strictly
// between 1.0 and 1.1, and after 10 more it must rest at 1.1 exactly, without overshooting.
// Leaving the button plays the same way back.
TEST_F(WidgetsTest, TheHoverScaleGrowsAnInteractableButtonInATenthOfASecond) {
  auto* button = MakeButton("Grow");
  auto* grow = button->Object()->AddComponent<UIButtonScaleOnMouseOver>();
  engine::Engine::Instance().Step();
  button->PointerEnter();
  for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step();
  auto* rect = button->Object()->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_GT(rect->localScale.x, 1.0f);
  EXPECT_LT(rect->localScale.x, 1.1f);
  for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step();
  EXPECT_FLOAT_EQ(rect->localScale.x, 1.1f);
  // The growth is flat: depth keeps its scale.
  EXPECT_FLOAT_EQ(rect->localScale.z, 1.0f);
  button->PointerExit();
  for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step();
  EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
  button->SetInteractable(false);
  button->PointerEnter();
  // The target is checked and not the current scale, so no frames are needed: a disabled button
  // does not even start to grow.
  EXPECT_FLOAT_EQ(grow->targetScale().x, 1.0f);
}

// --- The message box --------------------------------------------------------------------------

class MessageBoxTest : public WidgetsTest {
 protected:
  // The box is registered with the HUD so that code asking for a message box, such as the
  // surrender button, gets this very one. The base SetUp has to run first, since it provides the
  // HUD.
  void SetUp() override {
    WidgetsTest::SetUp();
    box = UIGameMessageBox::Build(nullptr);
    hud->box = box;
  }
  // The title and its background are separate objects that have to switch together, so one of them
  // alone does not count as shown.
  bool TitleShown() const { return box->_Title->Object()->ActiveSelf() && box->_TitleBg->ActiveSelf(); }
  // A box may have no cancel button at all, so the pointer is tested before its object is read.
  bool CancelShown() const { return box->_CancelBtn && box->_CancelBtn->Object()->ActiveSelf(); }
  bool IconShown() const { return box->_Icon->Object()->ActiveSelf(); }
  UIGameMessageBox* box = nullptr;
};

// Null and empty mean different things here. After "Surrender", a null title keeps both the text
// and its visibility, while an empty title hides the text and the background behind it.
TEST_F(MessageBoxTest, ANullTitleKeepsTheTitleBeforeAndAnEmptyOneHidesItWithItsBackground) {
  box->Show(
      std::string("Surrender"), "First", [] {}, nullptr, GameMessageBoxIconType::None);
  EXPECT_TRUE(TitleShown());
  box->Show(
      std::nullopt, "Second", [] {}, nullptr, GameMessageBoxIconType::None);
  EXPECT_EQ(box->_Title->text, "Surrender");
  EXPECT_TRUE(TitleShown());
  EXPECT_EQ(box->_Message->text, "Second");
  box->Show(
      std::string(), "Third", [] {}, nullptr, GameMessageBoxIconType::None);
  EXPECT_FALSE(box->_Title->Object()->ActiveSelf());
  EXPECT_FALSE(box->_TitleBg->ActiveSelf());
}

TEST_F(MessageBoxTest, TheCancelButtonShowsOnlyWithACancelCallbackAndTheIconOnlyForWarning) {
  // One box serves every icon, so each round after the first also checks that a Show without a
  // cancel callback hides the button that the round before left visible.
  for (GameMessageBoxIconType icon : EnumValues<GameMessageBoxIconType>()) {
    box->Show(
        std::string("T"), "M", [] {}, nullptr, icon);
    EXPECT_FALSE(CancelShown()) << EnumName(icon);
    EXPECT_EQ(IconShown(), icon == GameMessageBoxIconType::Warning) << EnumName(icon);
    box->Show(
        std::string("T"), "M", [] {}, [] {}, icon);
    EXPECT_TRUE(CancelShown()) << EnumName(icon);
  }
}

// The box must hide first and call back afterwards. In the other order, the hide would close the
// second message that the callback has just opened. The callback also replaces the box's stored
// callbacks while it is itself still running.
TEST_F(MessageBoxTest, TheBoxHidesBeforeItsCallbackSoThatTheCallbackMayShowItAgain) {
  std::vector<std::string> heard;
  box->Show(
      std::string("Sure?"), "First",
      [&] {
        heard.push_back("validate");
        EXPECT_FALSE(box->isVisible());
        // This second Show passes no cancel callback, so the cancel button left by the first
        // message has to disappear.
        box->Show(
            std::nullopt, "Again", [&] { heard.push_back("second validate"); }, nullptr, GameMessageBoxIconType::Info);
      },
      [&] { heard.push_back("cancel"); }, GameMessageBoxIconType::Warning);
  engine::Engine::Instance().Step();
  box->_ValidateBtn->Object()->GetComponent<UIButton>()->Click();
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->_Message->text, "Again");
  EXPECT_FALSE(CancelShown());
  // The same button now runs the callback of the second message, not the first one again. That
  // callback shows nothing, so the box stays hidden this time.
  box->_ValidateBtn->Object()->GetComponent<UIButton>()->Click();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(heard, (std::vector<std::string>{"validate", "second validate"}));
  EXPECT_EQ(Clicks(), 2);
}

// The validate callback is given as well, so the single entry shows that the two buttons do not
// share one path.
TEST_F(MessageBoxTest, CancelHidesTheBoxAndRunsOnlyTheCancelCallback) {
  std::vector<std::string> heard;
  box->Show(
      std::string("Sure?"), "M", [&] { heard.push_back("validate"); }, [&] { heard.push_back("cancel"); },
      GameMessageBoxIconType::None);
  engine::Engine::Instance().Step();
  box->_CancelBtn->Object()->GetComponent<UIButton>()->Click();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
}

TEST_F(MessageBoxTest, SurrenderAsksThroughTheBoxAndIsOfferedOnlyOnline) {
  for (GameType type : {GameType::Solo, GameType::SoloAI, GameType::HotSeat, GameType::Online}) {
    auto header = std::make_shared<GameHeader>();
    header->gameType = type;
    // The header is in place before the button is created, because the button decides whether to
    // stay active when it is added: the check follows with no frame in between.
    GD::SetGameHeader(header);
    auto object = engine::SceneObject::Create("Surrender");
    object->AddComponent<UIButton>();
    object->AddComponent<SurrenderButton>();
    EXPECT_EQ(object->ActiveSelf(), type == GameType::Online) << EnumName(type);
    // The object is removed so that the next game type starts without the earlier button.
    object->Destroy();
  }
  // The loop ended with Online, so the header still allows surrender for this second button.
  auto object = engine::SceneObject::Create("Surrender");
  auto* button = object->AddComponent<SurrenderButton>();
  // The question goes through the box registered with the HUD. A visible cancel button means a
  // cancel callback was passed, so the player can back out.
  button->OnSurrender();
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->_Title->text, L::Str("OnlineGame_Surrender"));
  EXPECT_FALSE(IconShown());
  EXPECT_TRUE(CancelShown());
}

// --- The edit field ---------------------------------------------------------------------------

TEST_F(WidgetsTest, AnEditFieldNeverEnabledIgnoresValidateAndEditing) {
  auto object = engine::SceneObject::Create("Field");
  // The object is switched off before the field is added, so the field is not enabled at any point
  // in the test.
  object->SetActive(false);
  auto* field = object->AddComponent<UIEditText>();
  auto* input = engine::SceneObject::Create("Input", object.get())->AddComponent<UIInputField>();
  field->_Input = input;
  input->SetText("typed");
  bool called = false;
  field->SetCallBack([&] { called = true; });
  field->OnValidate();
  // Asking for edit mode has no effect on such a field: it still reports itself as read-only, and
  // the typed text has not become its value.
  field->SetReadOnly(false);
  EXPECT_FALSE(called);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(Clicks(), 0);
}

// The flag decides what the input holds when editing begins: the current value, or nothing.
struct EditCase {
  const char* name;
  bool resetBeforeEdit;
  const char* inputAtStart;
};

class EditStartTest : public WidgetsTest, public ::testing::WithParamInterface<EditCase> {};

// SetValue leaves the field in display mode with its input hidden. Turning the toggle on starts
// the edit: the input and its validate button appear, the toggle's picture goes, and one click is
// heard.
TEST_P(EditStartTest, EditingStartsFromTheValueOrFromAnEmptyInput) {
  auto* field = UIEditText::Build(nullptr, "Profile_Name");
  field->resetBeforeEdit = GetParam().resetBeforeEdit;
  field->SetValue("Marshal Ney");
  EXPECT_FALSE(field->_Input->Object()->ActiveSelf());
  field->_ToggleEdit->SetIsOn(true);
  EXPECT_FALSE(field->isReadOnly());
  EXPECT_EQ(field->_Input->text, GetParam().inputAtStart);
  EXPECT_TRUE(field->_Input->Object()->ActiveSelf());
  EXPECT_TRUE(field->_ButtonValidate->Object()->ActiveSelf());
  EXPECT_FALSE(field->_ToggleImage->Object()->ActiveSelf());
  EXPECT_EQ(Clicks(), 1);
}

// Both rows start from the same stored value, so the difference in the input comes from the flag
// alone.
INSTANTIATE_TEST_SUITE_P(Starts, EditStartTest,
                         ::testing::Values(EditCase{"FromTheValue", false, "Marshal Ney"},
                                           EditCase{"FromEmpty", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The typed text contains markup on purpose. The stored value keeps it character for character,
// while the label holds a form whose plain text equals what was typed, so the tags show as text
// and do not format it.
TEST_F(WidgetsTest, ValidatingAnEditTakesTheInputShowsItAsTypedAndRunsTheCallback) {
  auto* field = UIEditText::Build(nullptr, "Profile_Name");
  int called = 0;
  field->SetCallBack([&] { ++called; });
  field->OnEdit();
  // Puts the text in the input while the field is in edit mode; it becomes the value when the
  // button is pressed.
  field->_Input->Edit("<b>Soult</b> & co");
  field->_ButtonValidate->Click();
  EXPECT_EQ(field->text(), "<b>Soult</b> & co");
  EXPECT_EQ(RichText::PlainText(field->_CurrentValue->text), "<b>Soult</b> & co");
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(called, 1);
  field->OnEdit();
  // Reset empties the input during an edit. The field goes on editing until it is validated.
  field->_ButtonReset->Click();
  EXPECT_EQ(field->_Input->text, "");
}

// The value is stored and the field returns to read-only even though the callback fails. The
// exception is caught and written to the log, so a failed save does not leave the field stuck in
// edit mode.
TEST_F(WidgetsTest, AnEditCallbackThatThrowsIsLoggedAndTheFieldStaysUsable) {
  auto* field = UIEditText::Build(nullptr, "Profile_Name");
  field->SetCallBack([] { throw std::runtime_error("profile not saved"); });
  field->OnEdit();
  field->_Input->Edit("Davout");
  EXPECT_NO_THROW(field->OnValidate());
  EXPECT_TRUE(test_support::LogContains("profile not saved"));
  EXPECT_EQ(field->text(), "Davout");
  EXPECT_TRUE(field->isReadOnly());
  field->OnEdit();
  EXPECT_FALSE(field->isReadOnly());
}

// --- The radio group, badges, the side picture ---------------------------------------------------

TEST_F(WidgetsTest, TheRadioGroupSelectsItsDefaultThenWhatIsPressed) {
  auto root = engine::SceneObject::Create("Group");
  std::vector<UIRadioButton*> buttons;
  for (const char* name : {"Solo", "HotSeat", "Online"})
    buttons.push_back(engine::SceneObject::Create(name, root.get())->AddComponent<UIRadioButton>());
  // The group is added after its buttons and collects them from its children, which gives the
  // count of 3 and the first one as default.
  auto* group = root->AddComponent<UIRadioButtonGroup>();
  EXPECT_EQ(group->count(), 3);
  EXPECT_EQ(group->Selected(), buttons[0]);
  int heard = 0;
  // The listener is attached after the default was chosen, so the single call it hears comes from
  // the press.
  group->onSelected = [&] { ++heard; };
  buttons[2]->Click();
  EXPECT_EQ(group->Selected(), buttons[2]);
  EXPECT_EQ(group->selectedIndex(), 2);
  EXPECT_FALSE(buttons[0]->isSelected());
  EXPECT_EQ(heard, 1);
  // The indices just outside the range, -1 and 3 for three buttons, give null and not a
  // neighbouring button.
  for (int index : {-1, 3}) EXPECT_EQ(group->Item(index), nullptr);
  group->SelectNone();
  EXPECT_EQ(group->Selected(), nullptr);
}

TEST_F(WidgetsTest, AMenuButtonShowsItsBadgeOnlyForACountAboveZero) {
  auto object = engine::SceneObject::Create("Rules");
  auto badgeObject = engine::SceneObject::Create("Badge", object.get());
  auto* badge = badgeObject->AddComponent<CommandPanelButtonNotification>();
  // The menu button finds the badge among its children and hides it at once, before any count is
  // set.
  auto* menu = object->AddComponent<UIMenuButtonBase>();
  EXPECT_FALSE(badgeObject->ActiveSelf());
  menu->SetNotification(1);
  EXPECT_TRUE(badgeObject->ActiveSelf());
  EXPECT_EQ(badge->number(), 1);
  menu->SetNotification(0);
  EXPECT_FALSE(badgeObject->ActiveSelf());
  menu->SetNotification(3);
  // Redrawing the menu button hides the badge even after a count of 3, so a count has to be set
  // again after UpdateView if it is to show.
  menu->UpdateView();
  EXPECT_FALSE(badgeObject->ActiveSelf());
}

// Zero hides the background and a positive count shows it, but a negative count leaves it as it
// was. The text follows each count, negative ones included.
TEST_F(WidgetsTest, ACountBadgeShowsItsBackgroundAboveZeroAndLeavesItForNegativeCounts) {
  auto object = engine::SceneObject::Create("Badge");
  auto* badge = object->AddComponent<UIMenuButtonBaseNotification>();
  auto background = engine::SceneObject::Create("Background", object.get());
  badge->Set(5);
  EXPECT_TRUE(background->ActiveSelf());  // nothing happens without the count text
  badge->_Background = background->GetHandle();
  badge->_Count = engine::SceneObject::Create("Count", object.get())->AddComponent<UITextLabel>();
  struct Step {
    int count;
    bool shown;
  };
  // The order of the steps matters, as each starts from the state before it: -2 comes after a
  // hidden background and keeps it hidden, -1 comes after a shown one and keeps it shown.
  for (Step step : {Step{0, false}, Step{-2, false}, Step{1, true}, Step{-1, true}, Step{0, false}}) {
    badge->Set(step.count);
    EXPECT_EQ(background->ActiveSelf(), step.shown) << step.count;
    EXPECT_EQ(badge->_Count->text, std::to_string(step.count));
  }
}

TEST_F(WidgetsTest, TheSideImageShowsTheSecondPictureForThisGamesSides) {
  auto object = engine::SceneObject::Create("Side");
  // The object stays off while both picture names are filled in, so the switcher makes its choice
  // only once it has them.
  object->SetActive(false);
  auto* image = object->AddComponent<UIImage>();
  auto* switcher = object->AddComponent<UISideImageSwitcher>();
  switcher->_FirstSprite = "HOME_PFR";
  switcher->_SecondSprite = "HOME_AFR";
  object->SetActive(true);
  EXPECT_EQ(image->picture, "HOME_AFR");
}

// The copy becomes the window's first child, so it is drawn before the title and the background
// and lies behind them. Its picture comes from the background, tinted black at 0.6 opacity.
TEST_F(WidgetsTest, AWindowsShadowIsADarkHalfTurnedCopyOfItsBackgroundDrawnFirst) {
  auto window = engine::SceneObject::Create("Window");
  engine::SceneObject::Create("Title", window.get());
  auto backgroundObject = engine::SceneObject::Create("Background", window.get());
  auto* background = backgroundObject->AddComponent<UIImage>();
  background->picture = "UI_Fond_OptionsMenu";
  auto* shadow = window->AddComponent<UIWindowShadow>();
  shadow->_Background = background;
  shadow->CreateShadow();
  ASSERT_TRUE(shadow->_ShadowImage);
  engine::SceneObject* copy = window->Child(0);
  EXPECT_EQ(copy->Name(), "Shadow");
  EXPECT_EQ(shadow->_ShadowImage->picture, "UI_Fond_OptionsMenu");
  EXPECT_EQ(shadow->_ShadowImage->color, Color(0, 0, 0, 0.6f));
  auto* rect = copy->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rect->rotationZ, 180);
  // The pivot is 0.02 off the centre on each axis, so the half turn around it leaves the copy
  // slightly displaced from the background and not exactly behind it.
  EXPECT_FLOAT_EQ(rect->pivot.x, 0.52f);
  EXPECT_FLOAT_EQ(rect->pivot.y, 0.48f);
  shadow->shadowTransparency = 0.3f;
  // A new opacity takes effect at UpdateShadow, which changes the existing copy: the window still
  // has its three children, the two it began with and one shadow.
  shadow->UpdateShadow();
  EXPECT_EQ(shadow->_ShadowImage->color.a, 0.3f);
  EXPECT_EQ(window->ChildCount(), 3u);

  auto bare = engine::SceneObject::Create("Bare");
  // With no background there is nothing to copy, and CreateShadow adds no child.
  bare->AddComponent<UIWindowShadow>()->CreateShadow();
  EXPECT_EQ(bare->ChildCount(), 0u);
}

TEST_F(WidgetsTest, ALocalizedTextShowsItsKeysTextInItsObjectsFirstTextAndAgainAtAChangeOfLanguage) {
  auto* button = MakeButton("Resume");
  auto* localized = button->Object()->AddComponent<UILocalizedText>();
  EXPECT_EQ(button->caption, L::Str(""));
  // Assigning the key does not redraw anything by itself. The stale caption stays until the change
  // of language makes the component look its key up again.
  localized->key = "InGameMenu_Resume";
  button->caption = "stale";
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(button->caption, L::Str("InGameMenu_Resume"));
  // A component on a switched off object does not react to the change of language, so its caption
  // keeps the marker text.
  button->Object()->SetActive(false);
  button->caption = "hidden";
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(button->caption, "hidden");

  auto* label = engine::SceneObject::Create("Label")->AddComponent<UITextLabel>();
  auto* text = label->Object()->AddComponent<UIText>();
  // This component has no separate key: SetText looks up the text it is given.
  text->SetText("Validate");
  EXPECT_EQ(label->text, L::Str("Validate"));
  // UpdateText takes whatever the label holds at that moment as the key, so a text written
  // straight into the label is translated as well.
  label->text = "Cancel";
  text->UpdateText();
  EXPECT_EQ(label->text, L::Str("Cancel"));
}

}  // namespace
