// The sign-in sub-window in its five modes, and the small user panel of the new-game and saved-games windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"
#include "widgets/SubWindowViewController.h"

class UIButton;
class UIInputField;
class UITextLabel;

enum class LoginCommandType { Login = 0, SignUp = 1, ForgotPassword = 2, SignUpOK = 3, ForgotPasswordOK = 4 };
PELLMOOR_ENUM_NAMES(LoginCommandType, Login, SignUp, ForgotPassword, SignUpOK, ForgotPasswordOK);

// Called once the player is signed in.
using CloseLoginWindowCallback = std::function<void()>;

// The rule a nickname must meet, wherever it is chosen.
struct NicknameRule {
  // The longest text kept, and the length from which a nickname is cut back to it, in characters.
  static constexpr std::size_t KeptLength = 19;
  static constexpr std::size_t CutFrom = 21;
  // Empty, or holding at least one plain letter, digit, underscore or blank somewhere.
  static bool Accepted(std::string_view nickname);
  // The characters (not bytes) of a UTF-8 text.
  static std::size_t Length(std::string_view text);
  // A nickname of CutFrom characters or more keeps its first KeptLength; a shorter one is unchanged.
  static std::string Cut(std::string_view nickname);
};

class LoginViewController : public SubWindowViewController {
 public:
  void OnEnableView() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Typing an address or a password must not reach the game's shortcuts.
  bool AllowsKeyShortcuts() const override { return false; }
  // The close button and Escape: online play is switched off as the window goes.
  void OnCancel() override { Close(); }

  void SetMode(LoginCommandType mode, bool playSound);
  void GoToLogin() { SetMode(LoginCommandType::Login, true); }
  void GoToFSignUp() { SetMode(LoginCommandType::SignUp, true); }
  void GoToForGotPassword() { SetMode(LoginCommandType::ForgotPassword, true); }
  void ClearInputArea();
  // The OK condition of the mode; in SignUp mode it also applies the nickname rule to the field.
  bool MayValidate();
  // The OK condition for these texts, the nickname rule aside.
  static bool MayValidate(LoginCommandType mode, const std::string& email, const std::string& password,
                          const std::string& nickName);
  void Validate();
  void Close();
  void OnEndEdit() { RefreshButtonOK(); }
  void OnValuesChanged() { RefreshButtonOK(); }

  LoginCommandType mode() const { return Mode; }
  std::string Email() const;
  std::string Password() const;
  std::string NickName() const;

  InterfaceRef<UITextLabel> Title, ErrorMessage, SuccessMessage;
  InterfaceRef<UIButton> ButtonOK, ButtonSignUp, ButtonLogin, ButtonForgotPassword;
  engine::Handle<engine::SceneObject> PanelEmail, PanelPassword, PanelNickName;
  InterfaceRef<UIInputField> InputEmail, InputPassword, InputNickName;
  CloseLoginWindowCallback callback;

 private:
  void TakeInputs();
  void OnMultiPlayerOff();
  void RefreshButtonOK();
  void RefreshView();
  void ShowError(const std::string& text);
  void AfterLogin(UserManagerReturnType code);
  void AfterSignUp(UserManagerReturnType code);
  void AfterPasswordResetRequest(UserManagerReturnType code);
  // A new request number; closing the window or signing out makes every earlier one stale.
  int NextRequest() { return ++request_; }
  bool IsCurrent(const engine::Handle<engine::SceneObject>& alive, int request) const {
    return alive && request == request_ && isVisible();
  }

  LoginCommandType Mode = LoginCommandType::SignUp;
  int request_ = 0;
  bool subscribed_ = false;
  bool inputsTaken_ = false;
};

// The signed-in nickname with the sign-out, profile and statistics buttons.
class LoginUserInfo : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override { UpdateView(); }
  void OnDestroy() override;

  void UpdateView();
  void LogOut();
  void EditProfile();
  void SeeStats();

  InterfaceRef<UITextLabel> NickName;
  InterfaceRef<UIButton> ButtonSignOut, ButtonLogin, ButtonStats;

 private:
  bool subscribed_ = false;
};
