// The online windows in a real window against the local stand-in of the cloud, as a new player uses them: signing
// up, in and out, a password reset, the profile, the opponent chosen three ways, the statistics and a message.
#include <chrono>
#include <thread>

#include "channels/GameGameEvent.h"
#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "online/HttpClient.h"
#include "online/Versions.h"
#include "persistence/GameHeader.h"
#include "scenario/TutorialScenario.h"
#include "screens/menus/FindOpponentViewController.h"
#include "screens/menus/InAppMessageViewController.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/ProfileViewController.h"
#include "screens/menus/StatisticsViewController.h"
#include "screens/menus/UIButtonNew2POnlineGame.h"
#include "support/CloudStandIn.h"
#include "ui/MainMenuWindowFixture.h"
#include "ui/WindowControls.h"
#include "widgets/UIEditText.h"

namespace {

class OnlineScreensWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void SetUp() override {
    MainMenuWindowTest::SetUp();
    // A skip or a fatal failure in the base SetUp ends only that function. Without this check the
    // rest would go on without a window.
    if (IsSkipped() || HasFatalFailure()) return;
    UM::ResetForTests();
    HttpClient::ResetForTests();
    // After the start-up, which reads the settings file.
    cloud.Configure();
    engine::Screen::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture and is removed before anything else. This runs also after a
    // SetUp that returned early.
    engine::Screen::SetUrlOpener(nullptr);
    HttpClient::ResetForTests();
    UM::ResetForTests();
    MainMenuWindowTest::TearDown();
  }
  void OnlineShot(const std::string& name) { window_events::Shot(*window, "online/" + name, 3); }
  // Frames until no request is in flight.
  void Drive() {
    // The limit of 600 rounds ends the wait when an answer never comes, so the test fails on its
    // next check instead of hanging.
    for (int i = 0; i < 600 && HttpClient::Pending() > 0; ++i) {
      Step();
      // Pending is asked again after the frame, so the round in which the last answer arrives does
      // not sleep.
      if (HttpClient::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step(3);
  }
  // The frame before the click brings the layout up to date after whatever the caller has just
  // changed.
  void ClickOn(const void* control) {
    Step();
    ASSERT_TRUE(window_events::ClickControl(window->Window(), control)) << "not reachable";
    Step(2);
  }
  // A click into the field, then the text as the keyboard sends it.
  void TypeInto(UIInputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    ClickOn(field);
    // Text events carry a window but no field. They go to whatever has the focus, so it is checked
    // before any text is sent.
    ASSERT_TRUE(UINavigation::Instance().IsFocused(field));
    for (std::size_t at = 0; at < text.size(); at += 16) {
      SDL_Event event{};
      event.type = SDL_TEXTINPUT;
      event.text.windowID = SDL_GetWindowID(window->Window());
      std::string piece = text.substr(at, 16);
      // No terminator is copied. The event was zeroed when it was made, so a zero already follows
      // the piece.
      std::copy(piece.begin(), piece.end(), event.text.text);
      SDL_PushEvent(&event);
      Step(2);
    }
    // The whole content is compared, so text left in the field from before would fail here.
    EXPECT_EQ(field->text, text);
  }
  // Null when the window has no online switch. SwitchLook uses the result unchecked, which is why
  // OpenNewGameForOnline asserts it first.
  UIButtonNew2POnlineGame* Switch() const {
    return scene.newGame->_Online2P ? scene.newGame->_Online2P->GetComponent<UIButtonNew2POnlineGame>() : nullptr;
  }
  UIToggleGraphic* SwitchLook() const {
    auto toggles = engine::SceneObjectExtensions::GetComponentsInChildren<UIToggleGraphic>(Switch()->Object());
    return toggles.empty() ? nullptr : toggles.front();
  }
  // The new-game window by keyboard, with a scenario two players may play online.
  void OpenNewGameForOnline() {
    Act(ButtonOf(scene.mainMenu->_NewGameButton), false);
    Step(3);
    ASSERT_TRUE(scene.newGame->isVisible());
    // Takes the first row that fits and stops. Tutorials are passed over by their type, even when
    // they call themselves compatible with online play.
    for (auto* row : scene.newGame->Rows())
      if (row->_Scenario && row->_Scenario->IsCompatibleWithGameType(GameType::Online) &&
          !std::dynamic_pointer_cast<TutorialScenario>(row->_Scenario)) {
        Press(row->_Image.Get());
        break;
      }
    Step(3);
    ASSERT_NE(Switch(), nullptr);
    ASSERT_TRUE(Switch()->Object()->ActiveInHierarchy());
  }
  void FlipSwitch() { ClickOn(SwitchLook()); }
  UIButton* UserPanelButton(const char* name) const {
    auto* object = scene.newGame->_UserPanel->FindChild(name);
    return object ? object->GetComponent<UIButton>() : nullptr;
  }
  // The search stays below the root given, because names repeat between windows: the statistics
  // and the message each have a ButtonClose. Null when no button has the name.
  static UIButton* ButtonNamed(engine::SceneObject* root, const std::string& name) {
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(root))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  // A profile field is read-only until its toggle is clicked. The old text is cleared before
  // typing because TypeInto compares the whole content.
  void EditField(UIEditText* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    auto toggles = engine::SceneObjectExtensions::GetComponentsInChildren<UIToggleGraphic>(field->Object());
    ASSERT_FALSE(toggles.empty());
    ClickOn(toggles.front());
    ASSERT_FALSE(field->isReadOnly());
    field->_Input->SetText({});
    TypeInto(field->_Input.Get(), text);
    Click(field->_ButtonValidate.Get());
    // Drive stops waiting as soon as nothing is pending, so these frames let the validation send
    // its request first.
    Step(2);
    Drive();
  }

  test_support::CloudStandIn cloud;
  std::vector<std::string> opened;
};

// Follows one account through the login window's modes: SignUp, SignUpOK, Login, ForgotPassword,
// ForgotPasswordOK and Login again. Each part needs the account as the part before left it.
TEST_F(OnlineScreensWindowTest, ANewPlayerSignsUpSignsInResetsThePasswordAndEditsTheProfile) {
  OpenNewGameForOnline();
  FlipSwitch();
  LoginViewController* login = scene.online.login;
  ASSERT_TRUE(login->isVisible());
  ASSERT_EQ(login->mode(), LoginCommandType::SignUp);
  TypeInto(login->InputEmail.Get(), "new@player.org");
  TypeInto(login->InputPassword.Get(), "s3cretpass");
  TypeInto(login->InputNickName.Get(), "Grognard");
  ASSERT_TRUE(login->ButtonOK->Object()->ActiveSelf());
  OnlineShot("1_sign_up.png");
  Click(login->ButtonOK.Get());
  Drive();
  ASSERT_EQ(login->mode(), LoginCommandType::SignUpOK);
  OnlineShot("2_welcome.png");
  // The same OK button sent the form before; in the welcome mode it closes the window.
  Press(login->ButtonOK.Get());
  Step(3);
  EXPECT_FALSE(login->isVisible());
  ASSERT_TRUE(UM::IsLogguedIn());

  // Signed out from the user panel, then back in: the device knows the account now.
  FlipSwitch();
  FlipSwitch();
  Step(3);
  // Once the player is signed in, the switch leads to the choice of an opponent and not to the
  // login form.
  ASSERT_TRUE(scene.online.findOpponent->isVisible());
  Press(scene.online.findOpponent->ButtonOK.Get());
  Step(3);
  ASSERT_TRUE(scene.newGame->_UserPanel->ActiveSelf());
  Click(UserPanelButton("ButtonSignOut"));
  Step(3);
  EXPECT_FALSE(UM::IsLogguedIn());
  // Signing out also turns the online switch off.
  EXPECT_FALSE(Switch()->Toggle->isOn());
  FlipSwitch();
  ASSERT_TRUE(login->isVisible());
  ASSERT_EQ(login->mode(), LoginCommandType::Login);
  Click(login->ButtonForgotPassword.Get());
  ASSERT_EQ(login->mode(), LoginCommandType::ForgotPassword);
  TypeInto(login->InputEmail.Get(), "new@player.org");
  Click(login->ButtonOK.Get());
  Drive();
  ASSERT_EQ(login->mode(), LoginCommandType::ForgotPasswordOK);
  OnlineShot("3_password_reset.png");
  Click(login->ButtonOK.Get());
  // Confirming the reset notice goes back to the sign-in form and leaves the window open.
  ASSERT_EQ(login->mode(), LoginCommandType::Login);
  // The address typed for the reset stays in its field.
  EXPECT_EQ(login->Email(), "new@player.org");
  TypeInto(login->InputPassword.Get(), "s3cretpass");
  OnlineShot("4_sign_in.png");
  Click(login->ButtonOK.Get());
  Drive();
  EXPECT_FALSE(login->isVisible());
  ASSERT_TRUE(UM::IsLogguedIn());

  FlipSwitch();
  Step(3);
  Click(scene.online.findOpponent->ButtonOK.Get());
  Step(3);
  Click(UserPanelButton("ButtonProfile"));
  ProfileViewController* profile = scene.online.profile;
  ASSERT_TRUE(profile->isVisible());
  // The order matters below: the name is at 0, the address at 1 and the password at 2.
  ASSERT_EQ(profile->TextComponents.size(), 3u);
  EditField(profile->TextComponents[0].Get(), "Marshal");
  EditField(profile->TextComponents[1].Get(), "marshal@player.org");
  EditField(profile->TextComponents[2].Get(), "n3wsecret");
  EXPECT_EQ(UD::shared()->user->name, "Marshal");
  EXPECT_EQ(UD::shared()->user->email, "marshal@player.org");
  // The password is shown as three stars although nine characters were typed, so neither the text
  // nor its length appears.
  EXPECT_EQ(profile->TextComponents[2]->text(), "***");
  OnlineShot("5_profile.png");
  Click(ButtonNamed(profile->Object(), "ButtonOK"));
  Step(3);
  EXPECT_FALSE(profile->isVisible());
  // Still one user after three edits: they changed the stored record and did not add another.
  ASSERT_EQ(cloud.Users().size(), 1u);
  EXPECT_EQ(cloud.Users().begin()->second.name, "Marshal");
}

// The opponent picked in one window has to reach the game stored in the cloud. Two players share
// the name Bobby, so only the right choice in the list leads to the second one's address.
TEST_F(OnlineScreensWindowTest, APlayerChoosesAnOpponentThreeWaysStartsTheGameAndSeesStatisticsAndAMessage) {
  cloud.AddAccount("me@player.org", "mypass12");
  // The local user takes the id of the cloud's record before signing in, so both sides speak of
  // the same player.
  UD::shared()->user->cloudID = cloud.AddUser({"me@player.org", "Moi", 0});
  cloud.AddUser({"bob@player.org", "Bobby", 0});
  // The last value tells namesakes apart: 0 shows as "Bobby" and 1 as "Bobby(1)".
  cloud.AddUser({"bo2@player.org", "Bobby", 1});
  auto met = std::make_shared<Player>();
  met->user->cloudID = "friend-id";
  met->user->email = "friend@player.org";
  met->user->name = "Old Friend";
  // The device mode lists players already known locally, so this one entry is all it should offer.
  UD::shared()->playersByCloudID["friend-id"] = met;
  // Signs in without the login window. The callback ignores its result, and the check after Drive
  // takes its place.
  UM::LoginByEmail("me@player.org", "mypass12", [](UserManagerReturnType) {});
  Drive();
  ASSERT_TRUE(UM::IsLogguedIn());

  OpenNewGameForOnline();
  FlipSwitch();
  FindOpponentViewController* finder = scene.online.findOpponent;
  ASSERT_TRUE(finder->isVisible());
  EXPECT_EQ(finder->mode(), FindOpponentCommandType::Any);
  OnlineShot("6_opponent_any.png");
  Press(finder->ButtonDevice.Get());
  Step(2);
  ASSERT_EQ(finder->mode(), FindOpponentCommandType::Device);
  EXPECT_EQ(finder->Dropdown->options, std::vector<std::string>{"Old Friend"});
  OnlineShot("7_opponent_device.png");
  Click(finder->ButtonOnline.Get());
  TypeInto(finder->InputSearch.Get(), "Bob");
  window_events::Key(window->Window(), SDL_SCANCODE_RETURN);
  Drive();
  ASSERT_EQ(finder->Dropdown->options, (std::vector<std::string>{"Bobby", "Bobby(1)"}));
  // The second one chosen with the keyboard, as the list's keys allow.
  ASSERT_TRUE(window_events::TabTo(window->Window(), finder->Dropdown.Get(), 40));
  window_events::Key(window->Window(), SDL_SCANCODE_PAGEDOWN);
  // Page Down moves from the first of the two entries to the second, at index 1.
  EXPECT_EQ(finder->Dropdown->value(), 1);
  OnlineShot("8_opponent_by_name.png");
  Click(finder->ButtonOK.Get());
  Step(3);
  EXPECT_FALSE(finder->isVisible());
  // The windows share the choice through this channel, so it can be read after the finder has
  // closed.
  auto opponent = GE::GetOrCreate<GameGameEvent>()->selectedOpponent();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->user->DisplayName(), "Bobby(1)");

  UIButtonStartScenario* start = scene.newGame->_Sides[0].Get();
  ASSERT_TRUE(start->Object()->ActiveSelf());
  OnlineShot("9_online_new_game.png");
  Click(start->_Button.Get());
  Drive();
  ASSERT_EQ(cloud.Games().size(), 1u);
  // All the game's fields are searched as one text, so the check does not depend on which field
  // holds the address.
  std::string stored = cloud.Games().begin()->second.fields.dump();
  EXPECT_NE(stored.find("bo2@player.org"), std::string::npos) << "the game is made against the chosen opponent";

  // Every value is wrapped in its type, and integers travel as strings. The scenarios are a single
  // string of name and count pairs, each closed by a semicolon, the last one too.
  cloud.PutStats({{"timestamp", {{"integerValue", std::to_string(std::time(nullptr))}}},
                  {"players", {{"integerValue", "14"}}},
                  {"newGames", {{"integerValue", "3"}}},
                  {"ongoingGames", {{"integerValue", "9"}}},
                  {"scenarios",
                   {{"stringValue",
                     "Marengo -- 9 ; Waterloo -- 7 ; Austerlitz -- 6 ; Wagram -- 5 ; Egypt -- 4 ; Russia -- 3 ; "
                     "Spain -- 2 ; TheItalianCampaign -- 1 ; "}}}});
  ASSERT_TRUE(scene.newGame->_UserPanel->ActiveSelf());
  Click(UserPanelButton("ButtonStats"));
  Drive();
  StatisticsViewController* stats = scene.online.statistics;
  ASSERT_TRUE(stats->isVisible());
  // The window must show the display title and not the raw name from the string. Russia is sixth
  // of eight, so the list has to reach well past its start.
  EXPECT_NE(stats->textRight->text.find(Scenario::DisplayTitle(ScenarioTitle::Russia)), std::string::npos);
  OnlineShot("10_statistics.png");
  Press(ButtonNamed(stats->Object(), "ButtonClose"));
  Step(3);
  EXPECT_FALSE(stats->isVisible());

  auto message = std::make_shared<InAppMessage>("spring-update", "0", "A new campaign",
                                                "The spring update brings the "
                                                "Peninsular War to online play. Read what changed before you play.",
                                                0, false, "https://pellmoor.example/news");
  // The message is handed straight to the channel, with no request to the cloud.
  GE::GetOrCreate<UserGameEvent>()->NewMessage(message);
  Step(3);
  InAppMessageViewController* shown = scene.online.message;
  ASSERT_TRUE(shown->isVisible());
  OnlineShot("11_message.png");
  Click(shown->linkButton.Get());
  EXPECT_EQ(opened, std::vector<std::string>{"https://pellmoor.example/news"});
  // Following the link leaves the message open; it takes the close button to dismiss it.
  EXPECT_TRUE(shown->isVisible());
  Press(ButtonNamed(shown->Object(), "ButtonClose"));
  Step(2);
  EXPECT_FALSE(shown->isVisible());
  // The message's id, its first argument, is what gets recorded as done.
  EXPECT_TRUE(UD::AchievementDone("spring-update"));
}

}  // namespace
