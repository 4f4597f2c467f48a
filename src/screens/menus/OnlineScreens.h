// Laying out the online sub-windows (sign-in, profile, opponent, statistics, message) and the user panel, and
// opening them from the menus.
#pragma once

#include <functional>
#include <memory>

#include "engine/SceneObject.h"

class FindOpponentViewController;
class InAppMessage;
class InAppMessageViewController;
class LoginUserInfo;
class LoginViewController;
class ProfileViewController;
class StatisticsViewController;
class UIButtonNew2POnlineGame;

class OnlineScreens {
 public:
  struct Windows {
    LoginViewController* login = nullptr;
    ProfileViewController* profile = nullptr;
    FindOpponentViewController* findOpponent = nullptr;
    StatisticsViewController* statistics = nullptr;
    InAppMessageViewController* message = nullptr;
  };
  // The five sub-windows, hidden, under the HUD's sub-window stack.
  static Windows Build(engine::SceneObject* subWindows);
  // The user panel, hidden, under that parent.
  static LoginUserInfo* BuildUserPanel(engine::SceneObject* parent);
  // The switch of the new-game window to a two-player online game, under that parent.
  static UIButtonNew2POnlineGame* BuildOnlineSwitch(engine::SceneObject* parent);

  // The sign-in sub-window, cleared, in Login mode when this device's user has a cloud id (it
  // signed in before) and SignUp mode otherwise; the callback runs once the player is signed in.
  static LoginViewController* ShowLogin(std::function<void()> afterLogin);
  static ProfileViewController* ShowProfile();
  static StatisticsViewController* ShowStatistics();
  static FindOpponentViewController* ShowFindOpponent();
  static InAppMessageViewController* ShowMessage(std::shared_ptr<InAppMessage> message);
};
