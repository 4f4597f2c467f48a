// The HUD over the drawn map in a real window: the command column, the banner, dialogs, the message box, the new turn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eventlog/LogEventManager.h"
#include "hud/HUDFixture.h"
#include "ui/WindowEvents.h"
#include "view/MapWindowFixture.h"
#include "widgets/GameMessageBoxIconType.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"

namespace {

using hud_test::ScriptedSegment;
using hud_test::ScriptedSequence;

class HUDWindowTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    if (IsSkipped()) return;
    UINavigation::Instance().ResetForTests();
    sequence = std::make_shared<ScriptedSequence>(&calls);
    segment = std::make_shared<ScriptedSegment>(&calls);
    segment->title = "Movement of the French Empire";
    segment->details = "Move your land forces. A force may force-march one hex further.";
    sequence->segment = segment;
    GD::shared()->gameSequence = sequence;
    hud = HUDScene::Build();
    // The HUD starts with the scene, before the loading screen announces the game.
    Step();
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    hud->ReactToGameStart();
    GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
    Step(4);
  }
  void TearDown() override {
    IHudOperations::Register({});
    MapWindowFixture::TearDown();
  }

  bool Step(int frames = 1) { return window_events::Step(frames); }
  void Key(SDL_Scancode scancode) { window_events::Key(window->Window(), scancode); }
  void Click(float x, float y) { window_events::Click(window->Window(), x, y); }
  void ClickOn(const UIElement* element) {
    ASSERT_GT(element->drawnWidth, 0) << "never drawn";
    Click(element->drawnX + element->drawnWidth / 2, element->drawnY + element->drawnHeight / 2);
  }
  void Shot(const std::string& name) { window_events::Shot(*window, name); }
  UIButton* ButtonOf(CommandPanelButton* command) { return command->Object()->GetComponent<UIButton>(); }
  HUDCommandPanel* Panel() const { return hud->_CommandPanel.Get(); }

  std::vector<std::string> calls;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  HUDManager* hud = nullptr;
};

TEST_F(HUDWindowTest, TheColumnAndTheBannerFollowThePhaseAndTheNextPhaseButtonEndsIt) {
  auto war = std::make_shared<WarLogEvent>();
  war->isMajor = true;
  war->title = "Austria declares war";
  GD::logEventManager()->Add(war, false);
  auto note = std::make_shared<LogEvent>();
  note->isMajor = true;
  GD::logEventManager()->Add(note, false);
  hud->GetHUDInGameEvents()->UpdateView();
  Step(3);
  ASSERT_TRUE(hud->IsCommandPanelVisible());
  ASSERT_TRUE(hud->_StepIndicator->isVisible());
  EXPECT_EQ(hud->_StepIndicator->_Text->text, "Movement of the French Empire");
  Shot("hud-command-panel.png");

  // The banner's info control tells the details.
  UIButton* info = hud->_StepIndicator->Object()->FindChild("Row")->FindChild("Info")->GetComponent<UIButton>();
  ClickOn(info);
  ASSERT_TRUE(hud->_GameMessageBox->isVisible());
  EXPECT_EQ(hud->_GameMessageBox->_Message->text, segment->details);
  Shot("hud-message-box.png");
  Key(SDL_SCANCODE_TAB);
  Key(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(hud->_GameMessageBox->isVisible());

  // The next-phase button, by mouse: the phase ends, the interface blocks, the chronometer runs.
  ClickOn(ButtonOf(Panel()->GetCommandPanelButton<CommandPanelNextPhase>()));
  EXPECT_EQ(calls, std::vector<std::string>{"Run"});
  EXPECT_TRUE(hud->isUIInteractionsBlocked());
  sequence->timeValueScheduled = 10;
  sequence->timeValueExecuted = 6;
  segment->title = "Movement of the Coalition";
  segment->side = SideType::AntiFrench;
  GE::GetOrCreate<RuntimeGameEvent>()->SendNextSegment();
  hud->UpdateFlag();
  Step(3);
  EXPECT_EQ(hud->_StepIndicator->_Text->text, "Movement of the Coalition");
  Shot("hud-progress.png");

  // The next player phase gives the interface back.
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  Step(2);
  EXPECT_FALSE(hud->isUIInteractionsBlocked());
}

TEST_F(HUDWindowTest, EscapeClosesWhatIsOpenThenOpensTheInGameMenuOverItsBackdrop) {
  hud->ShowNewTurnWindow(SideType::ProFrench);
  Step(3);
  ASSERT_NE(hud->CurrentWindow(), nullptr);
  Shot("hud-new-turn.png");
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(hud->CurrentWindow(), nullptr);

  Key(SDL_SCANCODE_ESCAPE);
  auto* menu = hud->GetSubWindow<InGameMenuViewController>();
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(hud->_SubWindowViewsController->isBackdropOn());
  Shot("hud-in-game-menu.png");
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_FALSE(hud->_SubWindowViewsController->isBackdropOn());

  // The options button opens it too, by mouse, and its resume button closes it.
  ClickOn(ButtonOf(Panel()->GetCommandPanelButton<CommandPanelOptions>()));
  ASSERT_TRUE(menu->isVisible());
  ClickOn(menu->Object()->FindChild("Resume")->GetComponent<UIButton>());
  EXPECT_FALSE(menu->isVisible());
}

// The box over the map takes Escape before the HUD: the banner's message goes, and no game menu opens
// under it; the next press, with nothing open, opens the menu as before.
TEST_F(HUDWindowTest, EscapeDismissesTheBannersMessageWithoutOpeningTheGameMenuUnderIt) {
  UIButton* info = hud->_StepIndicator->Object()->FindChild("Row")->FindChild("Info")->GetComponent<UIButton>();
  ClickOn(info);
  Step(2);
  ASSERT_TRUE(hud->_GameMessageBox->isVisible());
  auto* menu = hud->GetSubWindow<InGameMenuViewController>();
  Key(SDL_SCANCODE_ESCAPE);
  Step(2);
  EXPECT_FALSE(hud->_GameMessageBox->isVisible());
  EXPECT_FALSE(menu && menu->isVisible()) << "the game menu opened under the message";

  Key(SDL_SCANCODE_ESCAPE);
  menu = hud->GetSubWindow<InGameMenuViewController>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
}

// A question with a cancel button is answered No by Escape: the phase does not end.
TEST_F(HUDWindowTest, EscapeAnswersTheConfirmationOfTheSegmentAsItsCancelButtonDoes) {
  segment->confirm = true;
  ClickOn(ButtonOf(Panel()->GetCommandPanelButton<CommandPanelNextPhase>()));
  ASSERT_TRUE(hud->_GameMessageBox->isVisible());
  Step(2);
  Key(SDL_SCANCODE_ESCAPE);
  Step(2);
  EXPECT_FALSE(hud->_GameMessageBox->isVisible());
  EXPECT_TRUE(calls.empty()) << "Escape ended the phase: " << calls.front();
  auto* menu = hud->GetSubWindow<InGameMenuViewController>();
  EXPECT_FALSE(menu && menu->isVisible()) << "the game menu opened under the question";
}

TEST_F(HUDWindowTest, TheConfirmationOfTheSegmentIsAnsweredByMouse) {
  segment->confirm = true;
  ClickOn(ButtonOf(Panel()->GetCommandPanelButton<CommandPanelNextPhase>()));
  ASSERT_TRUE(hud->_GameMessageBox->isVisible());
  Step(2);
  Shot("hud-confirmation.png");
  ClickOn(hud->_GameMessageBox->_ValidateBtn->Object()->GetComponent<UIButton>());
  EXPECT_EQ(calls, (std::vector<std::string>{"AfterConfirmation", "Run"}));
}

// Every answer of the message box is reached by the keys as by the mouse: Return presses its confirm
// button, the box's default, whether it has one button or two; Tab moves to the cancel button, which
// Return then presses; Escape answers as cancel does, or as the only button does.
TEST_F(HUDWindowTest, TheMessageBoxIsAnsweredByReturnTabAndEscape) {
  struct Case {
    const char* name;
    bool withCancel;
    std::vector<SDL_Scancode> keys;
    const char* answer;
  };
  const std::vector<Case> cases = {
      {"one button, Return", false, {SDL_SCANCODE_RETURN}, "confirmed"},
      {"one button, Escape", false, {SDL_SCANCODE_ESCAPE}, "confirmed"},
      {"two buttons, Return", true, {SDL_SCANCODE_RETURN}, "confirmed"},
      {"two buttons, Tab then Return", true, {SDL_SCANCODE_TAB, SDL_SCANCODE_RETURN}, "cancelled"},
      {"two buttons, Escape", true, {SDL_SCANCODE_ESCAPE}, "cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answer;
    std::function<void()> cancel;
    if (c.withCancel) cancel = [&answer] { answer = "cancelled"; };
    hud->ShowMessage(
        "Supply", "The force is out of supply.", [&answer] { answer = "confirmed"; }, cancel,
        GameMessageBoxIconType::None);
    Step(3);
    ASSERT_TRUE(hud->_GameMessageBox->isVisible());
    for (SDL_Scancode key : c.keys) Key(key);
    Step(2);
    EXPECT_EQ(answer, c.answer);
    EXPECT_FALSE(hud->_GameMessageBox->isVisible());
    auto* menu = hud->GetSubWindow<InGameMenuViewController>();
    EXPECT_FALSE(menu && menu->isVisible()) << "the key went to the map's interface under the box";
    if (menu && menu->isVisible()) Key(SDL_SCANCODE_ESCAPE);
  }
}

}  // namespace
