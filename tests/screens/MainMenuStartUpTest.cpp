// The main menu's start-up and window: the settings file, the sign-in, escape, the panels, the clean game state.
#include <gtest/gtest.h>

#include <filesystem>

#include "infra/ApplicationChannels.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "scenario/Scenario.h"
#include "screens/MainMenuFixture.h"
#include "support/TestSupport.h"
#include "widgets/CommandPanelButtonNotification.h"

namespace menus_test {
namespace {

using test_support::LogContains;

// The start-up tests put a settings file, a token or a failing reader or writer in place first,
// and only then call Build(), because the start-up runs in the one frame that Build() steps. They
// read the outcome from the visible windows, the message box, the files on disk and the log. The
// other tests begin from a built menu and drive it through the HUD or through the menu's own
// methods. Several checks come straight after such a call, with no Step(), so they also pin down
// that the change is immediate.
class MainMenuStartUpTest : public MainMenuTest {};

TEST_F(MainMenuStartUpTest, AFirstRunWritesTheSettingsFileAndShowsTheMenu) {
  // Makes this a first run: with a file already there, the later read could not show that the
  // start-up wrote one.
  ASSERT_FALSE(std::filesystem::exists(SettingsPath()));
  Build();
  EXPECT_TRUE(LogContains("MainMenu start"));
  auto text = PathUtil::ReadFile(SettingsPath());
  ASSERT_TRUE(text.has_value());
  // The trailing space makes the match end at the element's name, so a root that merely begins
  // with the same letters would not pass.
  EXPECT_NE(text->find("<UserData "), std::string::npos);
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_FALSE(Shown(scene.newGame));
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_EQ(ShownMessage(), "");
}

struct DamagedCase {
  const char* name;
  const char* content;
};

class DamagedSettingsTest : public MainMenuTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, IsKeptAsACopyOfItsOwnBesideAnOlderOneBeforeTheDefaultsAreWritten) {
  test_support::WriteText(SettingsPath(), GetParam().content);
  // Takes number 1 in advance, so the damaged file has to be kept as number 2. The two contents
  // differ, which shows below that the older copy was not overwritten.
  test_support::WriteText(SettingsPath() + ".1.bad", "an older damaged file");
  Build();
  EXPECT_EQ(PathUtil::ReadFile(SettingsPath() + ".1.bad").value_or(""), "an older damaged file");
  EXPECT_EQ(PathUtil::ReadFile(SettingsPath() + ".2.bad").value_or(""), GetParam().content);
  auto written = PathUtil::ReadFile(SettingsPath());
  ASSERT_TRUE(written.has_value());
  EXPECT_NE(written->find("<UserData "), std::string::npos);
  EXPECT_TRUE(LogContains("User Data: the settings file"));
  // Nothing the player must act on: the file was not denied.
  EXPECT_EQ(ShownMessage(), "");
  EXPECT_TRUE(Shown(scene.mainMenu));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"NotXml", "not a settings file <<<"},
                                           DamagedCase{"WrongRoot", "<Settings language=\"FR\"/>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuStartUpTest, AnUnreadableSettingsFileIsReportedAndLeftAsItIs) {
  test_support::WriteText(SettingsPath(), "<UserData language=\"FR\" />");
  // Only the menu's probe fails. The file itself stays readable, so the test can still compare its
  // content after the start-up and see that no defaults replaced it.
  MainMenu::ForTests::SetReadProbe([](const std::string&) { return false; });
  Build();
  EXPECT_EQ(ShownMessage(), "ReadWriteError_Text");
  EXPECT_EQ(PathUtil::ReadFile(SettingsPath()).value_or(""), "<UserData language=\"FR\" />");
  EXPECT_TRUE(LogContains("UnauthorizedAccessException"));
  // The menu stays usable.
  MessageBox()->OnValidate();
  OpenNewGame();
  EXPECT_TRUE(Shown(scene.newGame));
}

TEST_F(MainMenuStartUpTest, ADeniedSettingsWriteShowsOneMessageAndLaterErrorsShowItAgain) {
  // Must be in place before Build(), since the start-up of a first run already writes the settings
  // and so meets the refusal.
  UserData::ForTests::SetWriter([](const std::string&, const std::string&) { return SaveFileResult::AccessDenied; });
  Build();
  EXPECT_EQ(ShownMessage(), "ReadWriteError_Text");
  // Closes the first message and runs a frame, so that a second one waiting behind it would show
  // up in the next check.
  MessageBox()->OnValidate();
  Step();
  EXPECT_EQ(ShownMessage(), "");
  // The refused writer is still set, so this save fails too and has to bring back the message just
  // dismissed.
  UD::Save();
  EXPECT_EQ(ShownMessage(), "ReadWriteError_Text");
  EXPECT_TRUE(LogContains("Main menu on R/W error User Data Load UnauthorizedAccessException"));
}

struct SignInCase {
  const char* name;
  const char* cloudID;
  bool signedInAfter;
};

class SignInAtStartTest : public MainMenuTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInAtStartTest, ASignInWithoutCloudIdIsSignedOut) {
  auto data = UD::shared();
  if (*GetParam().cloudID) data->user->cloudID = GetParam().cloudID;
  // Saved before Build(), so that the settings file the start-up finds already carries the user's
  // cloud ID.
  UD::Save();
  data->SetTokenId("token");
  Build();
  EXPECT_EQ(UM::IsLogguedIn(), GetParam().signedInAfter);
  // The token has to follow the sign-in state: a signed-out user keeps none, and a user who stays
  // signed in does not lose it.
  EXPECT_EQ(data->TokenId.empty(), !GetParam().signedInAfter);
}

INSTANTIATE_TEST_SUITE_P(Users, SignInAtStartTest,
                         ::testing::Values(SignInCase{"EmptyCloudId", "", false},
                                           SignInCase{"WithCloudId", "cloud-7", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuStartUpTest, AStoredRefreshTokenWithoutANetworkLetsTheMenuStart) {
  UD::shared()->SetRefreshToken("refresh");
  // Confirms that the stored token alone counts as an earlier sign-in; otherwise the start-up
  // would have no reason to try the refresh whose failure is checked below.
  ASSERT_TRUE(UM::DidLogguedBefore());
  Build();
  EXPECT_TRUE(LogContains("RefreshAuthenticationToken failed"));
  EXPECT_FALSE(UM::IsLogguedIn());
  OpenNewGame();
  EXPECT_TRUE(Shown(scene.newGame));
}

TEST_F(MainMenuStartUpTest, EscapeOnTheMainMenuDoesNothing) {
  Build();
  scene.hud->OnEscape();
  Step();
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_EQ(scene.hud->CurrentSubWindow(), nullptr);
}

TEST_F(MainMenuStartUpTest, FeedbackAndCreditsHideTheHomeButtonsAndGoHomeShowsThemAgain) {
  Build();
  // Braces with auto give an initializer_list, whose array holds copies of the members and lives
  // as long as this variable, so both loops below can walk it.
  auto homeButtons = {scene.mainMenu->_NewGameButton, scene.mainMenu->_SavedGamesButton, scene.mainMenu->_CreditsButton,
                      scene.mainMenu->_FeedbackButton, scene.mainMenu->_QuitButton};
  for (auto mode : {MainMenuModeType::Feedback, MainMenuModeType::Credits}) {
    // GoHome() ends each pass, so the credits are entered from home and not from the feedback
    // panel.
    mode == MainMenuModeType::Feedback ? scene.mainMenu->GoToFeedback() : scene.mainMenu->GoToCredits();
    for (const auto& button : homeButtons) EXPECT_FALSE(button->ActiveSelf()) << EnumName(mode);
    // Compares with the mode instead of a fixed value: in the feedback pass this expects true and
    // the credits line false, and in the credits pass the reverse.
    EXPECT_EQ(scene.mainMenu->_PanelFeedback->ActiveSelf(), mode == MainMenuModeType::Feedback);
    EXPECT_EQ(scene.mainMenu->_PanelCredits->ActiveSelf(), mode == MainMenuModeType::Credits);
    EXPECT_FALSE(scene.mainMenu->_PanelHome->ActiveSelf());
    scene.mainMenu->GoHome();
    for (const auto& button : homeButtons) EXPECT_TRUE(button->ActiveSelf()) << EnumName(mode);
    EXPECT_TRUE(scene.mainMenu->_PanelHome->ActiveSelf());
    // The beta button is the exception: going home must not switch it on together with the others.
    EXPECT_FALSE(scene.mainMenu->_BetaButton->ActiveSelf());
  }
}

TEST_F(MainMenuStartUpTest, TheRulesEntryShowsWithoutBadgeWhileNoChapterIsUnread) {
  Build();
  ASSERT_TRUE(scene.mainMenu->_RulesButton);
  EXPECT_TRUE(scene.mainMenu->_RulesButton->ActiveSelf());
  auto* rules = scene.mainMenu->_RulesButton->GetComponent<MainMenuRulesButton>();
  ASSERT_NE(rules, nullptr);
  // Raises the achievement event by hand, so the badge is judged after an update and not just in
  // its initial state.
  GE::GetOrCreate<UserGameEvent>()->UpdateAchievement();
  ASSERT_TRUE(rules->_Notification);
  EXPECT_FALSE(rules->_Notification->Object()->ActiveSelf());
}

TEST_F(MainMenuStartUpTest, EveryActivationOfTheMenuLeavesACleanGameState) {
  Build();
  // The list has to be filled at this point, or the last check could not tell that cleaning the
  // state leaves scenarios available.
  ASSERT_FALSE(GD::shared()->Scenarios().empty());
  // Stands for a game left behind, which the next activation of the menu has to drop.
  GD::shared()->scenario = std::make_shared<test_support::TestScenario>();
  // Another window must come in between: the menu is already the current one after Build(), and
  // the test needs it to be activated anew.
  scene.hud->ShowWindow<HistoricalScenariosViewController>();
  scene.hud->ShowWindow<MainMenuViewController>();
  EXPECT_EQ(GD::scenario(), nullptr);
  EXPECT_FALSE(GD::shared()->Scenarios().empty());
}

TEST_F(MainMenuStartUpTest, QuitLeavesTheFrameLoop) {
  Build();
  scene.mainMenu->Quit();
  // Quitting is a request recorded on the engine, so it can be read without stepping another
  // frame.
  EXPECT_TRUE(engine::Engine::Instance().QuitRequested());
}

}  // namespace
}  // namespace menus_test
