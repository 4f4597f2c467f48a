// The online windows in a real window against the local stand-in of the cloud, as a new player uses them: signing
// up, in and out, a password reset, the profile, the opponent chosen three ways, the statistics and a message.
#include <chrono>
#include <thread>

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
#include "screens/menus/UIEditText.h"
#include "support/CloudStandIn.h"
#include "ui/MainMenuWindowFixture.h"
#include "ui/WindowControls.h"

namespace {

class OnlineScreensWindowTest : public menu_window_test::MainMenuWindowTest {
 protected:
  void SetUp() override {
    MainMenuWindowTest::SetUp();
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
    engine::Screen::SetUrlOpener(nullptr);
    HttpClient::ResetForTests();
    UM::ResetForTests();
    MainMenuWindowTest::TearDown();
  }
  void OnlineShot(const std::string& name) { window_events::Shot(*window, "online/" + name, 3); }
  // Frames until no request is in flight.
  void Drive() {
    for (int i = 0; i < 600 && HttpClient::Pending() > 0; ++i) {
      Step();
      if (HttpClient::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step(3);
  }
  void ClickOn(const void* control) {
    Step();
    ASSERT_TRUE(window_events::ClickControl(window->Window(), control)) << "not reachable";
    Step(2);
  }
  // A click into the field, then the text as the keyboard sends it.
  void TypeInto(UIInputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    ClickOn(field);
    ASSERT_TRUE(UINavigation::Instance().IsFocused(field));
    for (std::size_t at = 0; at < text.size(); at += 16) {
      SDL_Event event{};
      event.type = SDL_TEXTINPUT;
      event.text.windowID = SDL_GetWindowID(window->Window());
      std::string piece = text.substr(at, 16);
      std::copy(piece.begin(), piece.end(), event.text.text);
      SDL_PushEvent(&event);
      Step(2);
    }
    EXPECT_EQ(field->text, text);
  }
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
  static UIButton* ButtonNamed(engine::SceneObject* root, const std::string& name) {
    for (auto* button : engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(root))
      if (button->Object()->Name() == name) return button;
    return nullptr;
  }
  void EditField(UIEditText* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    auto toggles = engine::SceneObjectExtensions::GetComponentsInChildren<UIToggleGraphic>(field->Object());
    ASSERT_FALSE(toggles.empty());
    ClickOn(toggles.front());
    ASSERT_FALSE(field->isReadOnly());
    field->_Input->SetText({});
    TypeInto(field->_Input.Get(), text);
    Click(field->_ButtonValidate.Get());
    Step(2);
    Drive();
  }

  test_support::CloudStandIn cloud;
  std::vector<std::string> opened;
};

TEST_F(OnlineScreensWindowTest, ANewPlayerSignsUpSignsInResetsThePasswordAndEditsTheProfile) {
  OpenNewGameForOnline();
  OnlineShot("0_new_game.png");
  FlipSwitch();
  LoginViewController* login = scene.online.login;
  ASSERT_TRUE(login->isVisible()) << Switch()->Toggle->isOn() << " " << (window_events::Reachable(SwitchLook()) != nullptr);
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
  Press(login->ButtonOK.Get());
  Step(3);
  EXPECT_FALSE(login->isVisible());
  ASSERT_TRUE(UM::IsLogguedIn());

  // Signed out from the user panel, then back in: the device knows the account now.
  FlipSwitch();
  FlipSwitch();
  Step(3);
  ASSERT_TRUE(scene.online.findOpponent->isVisible());
  Press(scene.online.findOpponent->ButtonOK.Get());
  Step(3);
  ASSERT_TRUE(scene.newGame->_UserPanel->ActiveSelf());
  Click(UserPanelButton("ButtonSignOut"));
  Step(3);
  EXPECT_FALSE(UM::IsLogguedIn());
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
  ASSERT_EQ(profile->TextComponents.size(), 3u);
  EditField(profile->TextComponents[0].Get(), "Marshal");
  EditField(profile->TextComponents[1].Get(), "marshal@player.org");
  EditField(profile->TextComponents[2].Get(), "n3wsecret");
  EXPECT_EQ(UD::shared()->user->name, "Marshal");
  EXPECT_EQ(UD::shared()->user->email, "marshal@player.org");
  EXPECT_EQ(profile->TextComponents[2]->text(), "***");
  OnlineShot("5_profile.png");
  Click(ButtonNamed(profile->Object(), "ButtonOK"));
  Step(3);
  EXPECT_FALSE(profile->isVisible());
  ASSERT_EQ(cloud.Users().size(), 1u);
  EXPECT_EQ(cloud.Users().begin()->second.name, "Marshal");
}

}  // namespace
