// The menu scene built headless against the local stand-in of the cloud: the sign-in, profile, opponent,
// statistics and message sub-windows driven as the player drives them.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "online/HttpClient.h"
#include "screens/MainMenuFixture.h"
#include "screens/menus/FindOpponentViewController.h"
#include "screens/menus/InAppMessageViewController.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/ProfileViewController.h"
#include "screens/menus/StatisticsViewController.h"
#include "support/CloudStandIn.h"

namespace menus_test {

// Counts the raises of a channel's event.
struct Counter {
  void Count() { ++n; }
  int n = 0;
};

class OnlineScreensTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    UD::ResetForTests();
    UM::ResetForTests();
    HttpClient::ResetForTests();
    Build();
    // After the start-up, which reads the settings file.
    cloud.Configure();
  }
  void TearDown() override {
    HttpClient::ResetForTests();
    UM::ResetForTests();
    UD::ResetForTests();
    MainMenuTest::TearDown();
  }
  // Steps frames until no request is in flight, for at most a few seconds.
  void Drive() {
    for (int i = 0; i < 1000 && HttpClient::Pending() > 0; ++i) {
      Step();
      if (HttpClient::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step();
  }
  // Requests the stand-in heard whose path contains the text.
  int Heard(const std::string& pathPart) const {
    int count = 0;
    for (const auto& heard : cloud.HeardRequests()) count += heard.path.find(pathPart) != std::string::npos;
    return count;
  }
  // This device signed in as "Me", whose users document the stand-in holds.
  std::string SignIn(const std::string& name = "Me", int occurence = 0) {
    cloud.AddAccount("me@x.org", "mypass12");
    std::string id = cloud.AddUser({"me@x.org", name, occurence});
    UD::shared()->user->cloudID = id;
    UM::LoginByEmail("me@x.org", "mypass12", [](UserManagerReturnType) {});
    Drive();
    EXPECT_TRUE(UM::IsLogguedIn());
    return id;
  }
  static void Type(UIInputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    field->Edit(text);
  }
  static bool ShownSelf(const InterfaceRef<UIButton>& button) { return button && button->Object()->ActiveSelf(); }
  bool Visible(const SubWindowViewController* window) const { return window && window->isVisible(); }

  test_support::CloudStandIn cloud;
};

}  // namespace menus_test
