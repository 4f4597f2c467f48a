// The sign-in sub-window and the user panel.
#include "screens/menus/LoginViewController.h"

#include "channels/GameGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "persistence/UserData.h"
#include "state/Player.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

// --- The nickname rule.

bool NicknameRule::Accepted(std::string_view nickname) {
  if (nickname.empty()) return true;
  for (char c : nickname) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
    if (plain) return true;
  }
  return false;
}

// Each UTF-8 character has exactly one byte that is not of the continuation form 10xxxxxx, so
// counting those bytes counts characters. For the bytes C3 A9 (one accented letter), C3 is counted
// and A9 is not, which gives 1. Empty text gives 0.
std::size_t NicknameRule::Length(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The two limits leave a gap on purpose to keep in mind: a nickname of 20 characters passes
// untouched, while one of 21 drops to 19. The result is always shorter than CutFrom, so cutting it
// again changes nothing.
std::string NicknameRule::Cut(std::string_view nickname) {
  if (Length(nickname) < CutFrom) return std::string(nickname);
  // The byte where the character after the kept ones begins, so that no character is split.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < nickname.size(); ++i) {
    // Continuation bytes neither raise the count nor end the text, so a cut can only fall where a
    // character begins.
    if ((static_cast<unsigned char>(nickname[i]) & 0xC0) == 0x80) continue;
    // Here seen is the number of characters begun before byte i. When it reaches 19, i is the
    // first byte of the twentieth character, and the bytes before it hold exactly 19 whole ones.
    if (seen == KeptLength) return std::string(nickname.substr(0, i));
    ++seen;
  }
  return std::string(nickname);
}

// --- The sign-in sub-window.

namespace {

// An unset handle is skipped, so a window laid out without one of the panels still refreshes.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component, so whatever hangs below it goes with it.
template <class T>
void SetShown(const InterfaceRef<T>& component, bool shown) {
  if (T* target = component.Get()) target->Object()->SetActive(shown);
}

// A missing field reads as empty text, which the OK condition then treats as not filled in.
std::string TextOf(const InterfaceRef<UIInputField>& field) {
  UIInputField* input = field.Get();
  return input ? input->text : std::string();
}

const char* TitleKey(LoginCommandType mode) {
  switch (mode) {
    case LoginCommandType::Login:
      return "Login_Login";
    case LoginCommandType::SignUp:
      return "Login_SignUp";
    case LoginCommandType::SignUpOK:
      return "Login_Welcome";
    case LoginCommandType::ForgotPassword:
    case LoginCommandType::ForgotPasswordOK:
      return "Login_ForgotMyPassword";
  }
  // Reached only by a value outside the enumeration, since each named mode returns above.
  return "Login_Login";
}

}  // namespace

// Finds the three fields and hooks their events, once per window. Several entry points call it
// because any of them may come first; the flag keeps the handlers from being added twice. The
// panels must be assigned before the first call, as later ones return at once.
void LoginViewController::TakeInputs() {
  if (inputsTaken_) return;
  inputsTaken_ = true;
  auto first = [](const engine::Handle<engine::SceneObject>& panel) -> UIInputField* {
    if (!panel) return nullptr;
    auto fields = engine::SceneObjectExtensions::GetComponentsInChildren<UIInputField>(panel.Get());
    return fields.empty() ? nullptr : fields.front();
  };
  // A field assigned beforehand wins; the search through the panel only fills a gap.
  if (!InputEmail) InputEmail = first(PanelEmail);
  if (!InputPassword) InputPassword = first(PanelPassword);
  if (!InputNickName) InputNickName = first(PanelNickName);
  // The handlers keep this handle beside the bare pointer and test it first, because a field's
  // event does not by itself prove that the window still exists.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  for (UIInputField* field : {InputEmail.Get(), InputPassword.Get(), InputNickName.Get()}) {
    if (!field) continue;
    field->onValueChanged.Add([this, alive](const std::string&) {
      if (alive) OnValuesChanged();
    });
    // Submitting a field only re-evaluates the OK button; it does not start the sign-in.
    field->onSubmit.Add([this, alive](const std::string&) {
      if (alive) OnEndEdit();
    });
  }
}

void LoginViewController::OnEnableView() {
  TakeInputs();
  // Subscribing and emptying the fields happen at the first enabling only. Hiding and reopening
  // the window therefore keeps what was typed, while the view is refreshed each time.
  if (!subscribed_) {
    subscribed_ = true;
    GE::GetOrCreate<GameGameEvent>()->onMultiPlayerDeActivated.Add(this, &LoginViewController::OnMultiPlayerOff);
    ClearInputArea();
  }
  RefreshView();
}

// Hides directly and not through Close, which would itself call ActivateMultiPlayer again.
void LoginViewController::OnMultiPlayerOff() { Hide(true); }

// Makes pending answers stale: if request 4 is under way, disabling moves the counter to 5, and
// the answer carrying 4 fails IsCurrent even when the window has been reopened meanwhile.
void LoginViewController::OnDisable() { ++request_; }

void LoginViewController::OnDestroy() {
  if (subscribed_)
    if (auto game = GE::Get<GameGameEvent>())
      game->onMultiPlayerDeActivated.Remove(this, &LoginViewController::OnMultiPlayerOff);
  subscribed_ = false;
  // Releases whatever the callback captured.
  callback = nullptr;
  SubWindowViewController::OnDestroy();
}

std::string LoginViewController::Email() const { return TextOf(InputEmail); }
std::string LoginViewController::Password() const { return TextOf(InputPassword); }
std::string LoginViewController::NickName() const { return TextOf(InputNickName); }

// Mode has to be stored before RefreshView, which derives everything from it. The typed texts
// stay, so an address entered for signing in is still there in ForgotPassword mode.
void LoginViewController::SetMode(LoginCommandType mode, bool playSound) {
  Mode = mode;
  if (playSound) PlayClickSound();
  ShowError({});
  if (UITextLabel* success = SuccessMessage.Get()) success->text.clear();
  RefreshView();
}

// Derives the whole window from Mode. SignUp, for example, shows all three panels and the buttons
// to Login and ForgotPassword. In the two OK modes the three flags are false, so the panels and
// mode buttons all vanish and the title, the success message and the OK button remain.
void LoginViewController::RefreshView() {
  TakeInputs();
  const bool login = Mode == LoginCommandType::Login;
  const bool signUp = Mode == LoginCommandType::SignUp;
  const bool forgot = Mode == LoginCommandType::ForgotPassword;
  SetShown(PanelEmail, login || signUp || forgot);
  SetShown(PanelPassword, login || signUp);
  SetShown(PanelNickName, signUp);
  // Each mode button is hidden in the mode it leads to.
  SetShown(ButtonSignUp, login || forgot);
  SetShown(ButtonLogin, signUp || forgot);
  SetShown(ButtonForgotPassword, login || signUp);
  if (UITextLabel* title = Title.Get()) title->text = L::Str(TitleKey(Mode));
  if (UITextLabel* success = SuccessMessage.Get()) {
    const bool done = Mode == LoginCommandType::SignUpOK || Mode == LoginCommandType::ForgotPasswordOK;
    success->text =
        done ? L::Str(Mode == LoginCommandType::SignUpOK ? "Login_SignUpOK" : "Login_PasswordResentOK") : std::string();
    success->Object()->SetActive(done);
  }
  // In SignUp mode this check can also show the nickname error or shorten the field, so it comes
  // after the panels and texts are settled.
  RefreshButtonOK();
}

// Leaves Mode alone and does not refresh the view; OnEnableView does that right after.
void LoginViewController::ClearInputArea() {
  TakeInputs();
  for (UIInputField* field : {InputEmail.Get(), InputPassword.Get(), InputNickName.Get()})
    if (field) field->SetText({});
  ShowError({});
  if (UITextLabel* success = SuccessMessage.Get()) success->text.clear();
}

void LoginViewController::ShowError(const std::string& text) {
  if (UITextLabel* error = ErrorMessage.Get()) {
    // Escaped so that markup characters in a message are shown as text. Visibility follows the
    // original text: an empty one hides the label.
    error->text = RichText::Escape(text);
    error->Object()->SetActive(!text.empty());
  }
}

bool LoginViewController::MayValidate(LoginCommandType mode, const std::string& email, const std::string& password,
                                      const std::string& nickName) {
  switch (mode) {
    case LoginCommandType::Login:
      return !email.empty() && !password.empty();
    case LoginCommandType::SignUp:
      // The nickname needs its own emptiness test because Accepted lets an empty one through.
      return NicknameRule::Accepted(nickName) && !email.empty() && !password.empty() && !nickName.empty();
    case LoginCommandType::ForgotPassword:
      return !email.empty();
    // Nothing is typed in these modes, so OK is always available.
    case LoginCommandType::SignUpOK:
    case LoginCommandType::ForgotPasswordOK:
      return true;
  }
  return false;
}

// Not a pure question in SignUp mode: it sets or clears the error label and may rewrite the
// nickname field.
bool LoginViewController::MayValidate() {
  TakeInputs();
  if (Mode == LoginCommandType::SignUp) {
    const std::string nickName = NickName();
    if (!NicknameRule::Accepted(nickName)) {
      // Uses the same CloudError_ keys as the answers of the service, so a nickname refused here
      // is reported like one refused there.
      ShowError(L::Str("CloudError_" + EnumName(UserManagerReturnType::USERNAME_INVALID)));
      return false;
    }
    // Also removes an error left by an earlier sign-up attempt, as soon as the next change
    // triggers this check.
    ShowError({});
    // Should SetText report a change and lead back here, the cut text has 19 characters, below the
    // 21 that start a cut, so the second pass leaves it alone.
    if (UIInputField* field = InputNickName.Get(); field && NicknameRule::Length(nickName) >= NicknameRule::CutFrom)
      field->SetText(NicknameRule::Cut(nickName));
  }
  // The field is read again instead of reusing nickName, since it may just have been cut.
  return MayValidate(Mode, Email(), Password(), NickName());
}

void LoginViewController::RefreshButtonOK() { SetShown(ButtonOK, MayValidate()); }

// Carries out the OK action of the current mode. The condition is checked again here, which in
// SignUp mode also means that the nickname is cut before it is sent.
void LoginViewController::Validate() {
  if (!MayValidate()) return;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  switch (Mode) {
    case LoginCommandType::SignUpOK: {
      GE::GetOrCreate<UserGameEvent>()->Login();
      Hide(true);
      if (callback) {
        // The copy keeps the function alive while it runs, even if it replaces callback or brings
        // the window down.
        auto done = callback;
        done();
      }
      return;
    }
    case LoginCommandType::Login: {
      PlayClickSound();
      // Every attempt takes a new number, so with two in a row only the answer to the second is
      // acted on. The window must also still be visible.
      const int request = NextRequest();
      UM::LoginByEmail(Email(), Password(), [this, alive, request](UserManagerReturnType code) {
        if (IsCurrent(alive, request)) AfterLogin(code);
      });
      return;
    }
    case LoginCommandType::SignUp: {
      PlayClickSound();
      // The record carries the address and nickname; the password travels only as a separate
      // argument.
      auto user = std::make_shared<User>();
      user->email = Email();
      user->name = NickName();
      const int request = NextRequest();
      UM::SignUpByEmail(Email(), Password(), user,
                        [this, alive, request](std::shared_ptr<User>, UserManagerReturnType code) {
                          if (IsCurrent(alive, request)) AfterSignUp(code);
                        });
      return;
    }
    case LoginCommandType::ForgotPassword: {
      PlayClickSound();
      const int request = NextRequest();
      UM::SendPasswordReset(Email(), [this, alive, request](UserManagerReturnType code) {
        if (IsCurrent(alive, request)) AfterPasswordResetRequest(code);
      });
      return;
    }
    case LoginCommandType::ForgotPasswordOK:
      SetMode(LoginCommandType::Login, true);
      return;
  }
}

// A failure leaves the mode, the texts and the window as they are, so the player can correct and
// retry. Success raises the Login event first, then runs the callback, then closes.
void LoginViewController::AfterLogin(UserManagerReturnType code) {
  Log("Login=" + EnumName(code));
  if (code != UserManagerReturnType::OK) return ShowError(L::Str("CloudError_" + EnumName(code)));
  ShowError({});
  PlayClickSound();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  GE::GetOrCreate<UserGameEvent>()->Login();
  if (callback) {
    auto done = callback;
    done();
  }
  if (alive) Close();
}

// Success does not yet raise the Login event or run the callback; both wait until OK is pressed in
// SignUpOK mode, in Validate.
void LoginViewController::AfterSignUp(UserManagerReturnType code) {
  Log("Sign Up=" + EnumName(code));
  if (code != UserManagerReturnType::OK) return ShowError(L::Str("CloudError_" + EnumName(code)));
  ShowError({});
  PlayClickSound();
  SetMode(LoginCommandType::SignUpOK, false);
}

void LoginViewController::AfterPasswordResetRequest(UserManagerReturnType code) {
  Log("Password resent=" + EnumName(code));
  if (code != UserManagerReturnType::OK) return ShowError(UM::ErrorMessage(code));
  ShowError({});
  PlayClickSound();
  // Passes false because the click has just been played above.
  SetMode(LoginCommandType::ForgotPasswordOK, false);
}

void LoginViewController::Close() {
  PlayClickSound();
  // Taken before the event, since its listeners, OnMultiPlayerOff among them, run arbitrary code
  // before the window is touched again.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  GE::GetOrCreate<GameGameEvent>()->ActivateMultiPlayer(false);
  // The base version must be named: this class's own OnCancel calls Close and would recurse
  // without end.
  if (alive) SubWindowViewController::OnCancel();
}

// --- The user panel.

void LoginUserInfo::Start() {
  GE::GetOrCreate<UserGameEvent>()->onProfileUpdated.Add(this, &LoginUserInfo::UpdateView);
  subscribed_ = true;
  using P = LoginUserInfo;
  BindClick(ButtonSignOut.Get(), this, &P::LogOut);
  // ButtonLogin opens the profile here, as this panel serves a player who is already signed in.
  BindClick(ButtonLogin.Get(), this, &P::EditProfile);
  BindClick(ButtonStats.Get(), this, &P::SeeStats);
}

void LoginUserInfo::OnDestroy() {
  if (subscribed_)
    if (auto user = GE::Get<UserGameEvent>()) user->onProfileUpdated.Remove(this, &LoginUserInfo::UpdateView);
  subscribed_ = false;
}

void LoginUserInfo::UpdateView() {
  auto user = UD::shared()->user;
  // Without a user the label keeps its last text. The name is escaped because the player chose it
  // and it may contain markup.
  if (UITextLabel* name = NickName.Get(); name && user) name->text = RichText::Escape(user->DisplayName());
}

void LoginUserInfo::LogOut() {
  PlayClickSound();
  UM::LogOut();
}

void LoginUserInfo::EditProfile() {
  PlayClickSound();
  GE::GetOrCreate<UserGameEvent>()->GoToProfile();
}

void LoginUserInfo::SeeStats() {
  PlayClickSound();
  GE::GetOrCreate<UserGameEvent>()->GoToStats();
}
