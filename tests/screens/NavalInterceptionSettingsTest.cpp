// The interception settings dialog and its toggle buttons: working copies written only on confirm,
// the ratio range kept in order, the attempts of an online game left as the game carries them, and
// a toggle group that sounds once per button and calls back once.
#include <gtest/gtest.h>

#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "screens/NavalScreensFixture.h"
#include "screens/naval/NavalInterceptionSettingsSubWindow.h"

namespace naval_screens_test {
namespace {

using N = NationType;
using M = NavalInterceptionMode;
using R = NavalRatioType;
using P = NavalInterceptionPriorityType;

// Returns the first button whose mode equals the value, or null when there is none. The value's
// type is a separate template parameter, so it serves the enum buttons and the attempt buttons,
// whose value is a plain number.
template <class Button, class Value>
Button* Find(const std::vector<Button*>& buttons, Value value) {
  for (Button* button : buttons)
    if (button->mode == value) return button;
  return nullptr;
}

// Opens the dialog on a conditional fleet with a ratio range of 1:1 to 3:2, medium priority and
// two attempts. The tests then tell three places apart: the buttons, the dialog's working copies,
// and the stored values of the fleet and the user settings.
class NavalInterceptionSettingsTest : public NavalScreensTest {
 protected:
  void SetUp() override {
    NavalScreensTest::SetUp();
    dialog = NavalInterceptionSettingsSubWindow::Build(root.get());
    dialog->Object()->SetActive(true);
    fleet = Fleet(N::FR, kBrest, 2);
    fleet->navalInterceptionMode = M::Conditional;
    fleet->navalInterceptionMinRatio = R::R1vs1;
    fleet->navalInterceptionMaxRatio = R::R3vs2;
    fleet->navalInterceptionPriority = P::Medium;
    // The user settings are shared beyond one test, and a confirm writes to them, so the value is
    // set anew each time. It must be in place before Set, which loads it into the dialog.
    UD::shared()->navalInterception_MaxAttempts = 2;
    dialog->Set(fleet);
  }
  // A tap on the button, as the player gives it.
  template <class Button>
  static void Tap(Button* button) {
    // ASSERT leaves only this function, not the calling test. A missing button is therefore
    // reported, and the test runs on without the tap.
    ASSERT_NE(button, nullptr);
    // The word template is needed because the button's type depends on the parameter; without it
    // the compiler would read the angle bracket as a comparison.
    button->Object()->template GetComponent<UIButton>()->Click();
  }
  NavalInterceptionSettingsSubWindow* dialog = nullptr;
  std::shared_ptr<NavalForce> fleet;
};

// Each group must open with the stored value lit, since a wrong button would mislead the player
// and could be confirmed unnoticed. The top ratio reads "3:1+" because it stands for that ratio
// and better.
TEST_F(NavalInterceptionSettingsTest, TheButtonsOpenOnTheFleetsValuesAndTheRatiosReadAsOdds) {
  EXPECT_TRUE(Find(dialog->ModeButtons(), M::Conditional)->selected());
  EXPECT_FALSE(Find(dialog->ModeButtons(), M::Never)->selected());
  EXPECT_TRUE(Find(dialog->MinRatioButtons(), R::R1vs1)->selected());
  EXPECT_TRUE(Find(dialog->MaxRatioButtons(), R::R3vs2)->selected());
  EXPECT_TRUE(Find(dialog->AttemptButtons(), 2)->selected());
  const std::pair<R, const char*> labels[] = {{R::R1vs2, "1:2"}, {R::R2vs3, "2:3"}, {R::R1vs1, "1:1"},
                                              {R::R3vs2, "3:2"}, {R::R2vs1, "2:1"}, {R::R3vs1, "3:1+"}};
  for (const auto& [ratio, label] : labels) EXPECT_EQ(Find(dialog->MinRatioButtons(), ratio)->ValueToString(), label);
  EXPECT_EQ(Find(dialog->AttemptButtons(), 2)->ValueToString(), "2") << "an untranslated number shows as itself";
  EXPECT_EQ(Find(dialog->ModeButtons(), M::Always)->ValueToString(), L::Str("Always"));
  EXPECT_EQ(dialog->_Title->text,
            L::Str("NavalForce_Menu_Interception") + " - " + L::Str("NavalInterception_Settings_This"));
}

// The range starts at 1:1 to 3:2. A minimum of 2:1 would pass the maximum and a maximum of 2:3
// would fall below the minimum, so both taps leave the working copies alone.
TEST_F(NavalInterceptionSettingsTest, AMinimumAboveTheMaximumAndAMaximumBelowTheMinimumAreRefused) {
  Tap(Find(dialog->MinRatioButtons(), R::R2vs1));
  EXPECT_EQ(dialog->navalInterceptionMinRatio, R::R1vs1);
  // The tap lights the refused button first, so refusing also means putting the light back on the
  // old value.
  EXPECT_TRUE(Find(dialog->MinRatioButtons(), R::R1vs1)->selected()) << "the kept minimum stays lit";
  EXPECT_FALSE(Find(dialog->MinRatioButtons(), R::R2vs1)->selected());
  Tap(Find(dialog->MaxRatioButtons(), R::R2vs3));
  EXPECT_EQ(dialog->navalInterceptionMaxRatio, R::R3vs2);
  // Within the range both ends move.
  Tap(Find(dialog->MinRatioButtons(), R::R3vs2));
  // The minimum may equal the maximum: 3:2 to 3:2 is a valid range. Raising the maximum to 3:1
  // afterwards widens it again.
  EXPECT_EQ(dialog->navalInterceptionMinRatio, R::R3vs2);
  Tap(Find(dialog->MaxRatioButtons(), R::R3vs1));
  EXPECT_EQ(dialog->navalInterceptionMaxRatio, R::R3vs1);
}

// The first half changes values on both panels and cancels; the second half does the same and
// confirms. The priorities differ, High and then Low, so a change that survived the cancel could
// not pass for the confirmed one.
TEST_F(NavalInterceptionSettingsTest, CancelWritesNothingAndConfirmWritesTheFleetAndTheUserSettings) {
  Tap(Find(dialog->ModeButtons(), M::Always));
  Tap(Find(dialog->PriorityButtons(), P::High));
  dialog->SetAll();
  Tap(Find(dialog->AttemptButtons(), 4));
  dialog->OnCancel();
  EXPECT_EQ(fleet->navalInterceptionMode, M::Conditional);
  EXPECT_EQ(fleet->navalInterceptionPriority, P::Medium);
  EXPECT_EQ(UD::shared()->navalInterception_MaxAttempts, 2);

  // Opening the dialog again reloads the working copies from the fleet and the settings, which
  // drops what was left from the cancelled round.
  dialog->Set(fleet);
  Tap(Find(dialog->ModeButtons(), M::Always));
  Tap(Find(dialog->PriorityButtons(), P::Low));
  dialog->SetAll();
  Tap(Find(dialog->AttemptButtons(), 3));
  dialog->SetThis();
  EXPECT_EQ(dialog->navalInterceptionMode, M::Always) << "switching panels keeps the working copies";
  dialog->OnConfirm();
  EXPECT_EQ(fleet->navalInterceptionMode, M::Always);
  EXPECT_EQ(fleet->navalInterceptionPriority, P::Low);
  // A value that was not tapped is written back as it was loaded, so confirming does not reset the
  // ratio range.
  EXPECT_EQ(fleet->navalInterceptionMinRatio, R::R1vs1);
  EXPECT_EQ(UD::shared()->navalInterception_MaxAttempts, 3);
  EXPECT_NE(fleet->ToXML().find("Always"), std::string::npos) << "the fleet keeps the mode by its name";
}

// The ratios matter only to the conditional mode. The panel has to follow each tap at once and
// return when the mode does, with the explanation text changing alongside it.
TEST_F(NavalInterceptionSettingsTest, TheRatioPanelsShowOnlyForAConditionalMode) {
  EXPECT_TRUE(dialog->_ConditionsPanel->ActiveSelf());
  EXPECT_EQ(dialog->_ModeExplanation->text, L::Str("NavalInterception_Settings_ConditionExplanation_Cond"));
  Tap(Find(dialog->ModeButtons(), M::Never));
  EXPECT_FALSE(dialog->_ConditionsPanel->ActiveSelf());
  EXPECT_EQ(dialog->_ModeExplanation->text, L::Str("NavalInterception_Settings_ConditionExplanation_Never"));
  Tap(Find(dialog->ModeButtons(), M::Always));
  EXPECT_FALSE(dialog->_ConditionsPanel->ActiveSelf());
  Tap(Find(dialog->ModeButtons(), M::Conditional));
  EXPECT_TRUE(dialog->_ConditionsPanel->ActiveSelf());
}

// The game header says 1 and the user settings say 2, so the lit button shows which source was
// read. The tap on 5 and the confirm must change neither of them: the header belongs to the game,
// and the player's own setting must not pick up an online value.
TEST_F(NavalInterceptionSettingsTest, AnOnlineGameShowsItsOwnAttemptsAndNeverChangesThem) {
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->navalInterception_MaxAttempts = 1;
  // Installed before Set, because the dialog chooses the source of the attempts when it opens.
  GD::SetGameHeader(header);
  dialog->Set(fleet);
  EXPECT_TRUE(Find(dialog->AttemptButtons(), 1)->selected());
  dialog->SetAll();
  Tap(Find(dialog->AttemptButtons(), 5));
  dialog->OnConfirm();
  EXPECT_EQ(header->navalInterception_MaxAttempts, 1);
  EXPECT_EQ(UD::shared()->navalInterception_MaxAttempts, 2);
  // The header is global state; left in place it would make later tests see an online game.
  GD::SetGameHeader(nullptr);
}

TEST_F(NavalInterceptionSettingsTest, ATapInAToggleGroupSoundsOncePerButtonAndCallsBackOnce) {
  auto* always = Find(dialog->ModeButtons(), M::Always);
  auto* conditional = Find(dialog->ModeButtons(), M::Conditional);
  int alwaysCalls = 0;
  int conditionalCalls = 0;
  // These counters take the place of the buttons' callbacks and are captured by reference, so the
  // buttons may be tapped only while this test's locals exist.
  always->onSelected = [&] { ++alwaysCalls; };
  conditional->onSelected = [&] { ++conditionalCalls; };
  // Taken as a baseline, so that clicks played while the dialog was being set up are not counted.
  const int clicks = Played("SND_UI_Click1");
  Tap(always);
  // Lighting one button turns another off, and both changes sound. The callback runs only for the
  // button turned on; otherwise one tap would handle a choice twice.
  EXPECT_EQ(Played("SND_UI_Click1") - clicks, 2) << "the button turned on and the one turned off";
  EXPECT_EQ(alwaysCalls, 1);
  EXPECT_EQ(conditionalCalls, 0);
  EXPECT_TRUE(always->selected());
  EXPECT_FALSE(conditional->selected());
  EXPECT_TRUE(always->_Text->selectedState);
  EXPECT_FALSE(conditional->_Text->selectedState) << "the turned-off button refreshed its look";
  Tap(always);
  EXPECT_EQ(alwaysCalls, 1) << "a selected button stays as it is";
}

// Select changes the state alone. The highlight and the coloured label wait for UpdateGraphics and
// SetText, so code that selects a button directly must call them too or the screen shows the old
// look.
TEST_F(NavalInterceptionSettingsTest, SelectChangesNoLookUntilTheGraphicsAreUpdated) {
  auto* never = Find(dialog->ModeButtons(), M::Never);
  // Kept as a copy, because the label's own caption is rewritten further down.
  const std::string caption = never->_Text->caption;
  never->Select();
  EXPECT_TRUE(never->selected());
  EXPECT_FALSE(never->_Text->selectedState);
  EXPECT_EQ(never->_Text->caption, caption);
  never->UpdateGraphics();
  never->SetText();
  EXPECT_TRUE(never->_Text->selectedState);
  EXPECT_NE(never->_Text->caption, caption) << "the label takes the selected colour";
}

}  // namespace
}  // namespace naval_screens_test
