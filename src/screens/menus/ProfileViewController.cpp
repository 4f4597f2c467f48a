// The profile sub-window.
#include "screens/menus/ProfileViewController.h"

#include <algorithm>

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "screens/menus/LoginViewController.h"
#include "state/Player.h"
#include "widgets/RichText.h"
#include "widgets/UIEditText.h"
#include "widgets/UIToolkit.h"

// Lets the player change the nickname, email and password of the current user, each by a request
// of its own. Enabling the view collects the three edit fields, binds them to their update methods
// by position and fills them from the stored user. Nickname and email changes are made on a clone,
// which replaces the stored user only once the answer is OK. Each request takes a number, and an
// answer is dropped when its window is gone or its number is no longer current.
int ProfileViewController::FirstFreeOccurence(std::vector<std::shared_ptr<User>> users) {
  // Null entries must go before the sort, whose comparison dereferences both sides. The list was
  // passed by value, so the caller's copy stays as it was.
  std::erase(users, nullptr);
  std::stable_sort(users.begin(), users.end(),
                   [](const auto& a, const auto& b) { return a->occurence < b->occurence; });
  // The walk stops at the first gap; without one the number is the count.
  int counter = 0;
  // Numbers 0, 1, 1, 3 give 2: the second 1 is passed over and 3 ends the walk. Numbers 1, 2 give
  // 0 at once.
  for (const auto& other : users) {
    if (other->occurence > counter) break;
    if (other->occurence == counter) ++counter;
  }
  return counter;
}

// Null means either an index beyond the fields found or a field that has since been destroyed, so
// callers test the result.
UIEditText* ProfileViewController::Field(std::size_t index) const {
  return index < TextComponents.size() ? TextComponents[index].Get() : nullptr;
}

void ProfileViewController::OnEnableView() {
  // The flag keeps a repeated enable from subscribing twice; OnDisable clears it.
  if (!listening_) {
    GE::GetOrCreate<UserGameEvent>()->onLogout.Add(this, &ProfileViewController::OnLogOut);
    listening_ = true;
  }
  TextComponents.clear();
  for (auto* field : engine::SceneObjectExtensions::GetComponentsInChildren<UIEditText>(Object()))
    TextComponents.emplace_back(field);
  using P = ProfileViewController;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // This order must match the order in which the fields are built in the window: nickname, email,
  // password.
  void (P::*callbacks[])() = {&P::NicknameUpdate, &P::EmailUpdate, &P::PasswwordUpdate};
  for (std::size_t i = 0; i < 3; ++i)
    if (UIEditText* field = Field(i))
      field->SetCallBack([this, alive, operation = callbacks[i]] {
        if (alive) (this->*operation)();
      });
  Fill();
  ShowError({});
}

void ProfileViewController::Fill() {
  auto user = UD::shared()->user;
  if (!user) return;
  if (UIEditText* field = Field(0)) field->SetValue(user->name);
  if (UIEditText* field = Field(1)) field->SetValue(user->email);
  // The real password is not available here, so a fixed mask stands in, which PasswwordUpdate
  // recognizes as no change.
  if (UIEditText* field = Field(2)) field->SetValue(HiddenPassword);
  for (std::size_t i = 0; i < 3; ++i)
    if (UIEditText* field = Field(i)) field->SetReadOnly(true);
}

void ProfileViewController::OnDisable() {
  // Moving the number on makes answers still under way out of date, so they cannot touch a closed
  // window.
  ++request_;
  if (listening_)
    if (auto user = GE::Get<UserGameEvent>()) user->onLogout.Remove(this, &ProfileViewController::OnLogOut);
  listening_ = false;
}

void ProfileViewController::OnDestroy() {
  // Covers a window destroyed while still enabled. If OnDisable has already run, the flag prevents
  // a second removal.
  OnDisable();
  TextComponents.clear();
  SubWindowViewController::OnDestroy();
}

void ProfileViewController::ShowError(const std::string& text) {
  if (UITextLabel* error = ErrorMessage.Get()) {
    // Escaping shows any markup characters in the text literally. An empty text hides the label.
    error->text = RichText::Escape(text);
    error->Object()->SetActive(!text.empty());
  }
}

void ProfileViewController::NicknameUpdate() {
  UIEditText* field = Field(0);
  auto user = UD::shared()->user;
  if (!field || !user) return;
  std::string nickName = field->text();
  if (nickName.empty() || nickName == user->name) return;
  // The rule of the sign-up holds here too, or a refused nickname would come in by the profile.
  if (!NicknameRule::Accepted(nickName)) {
    field->SetValue(user->name);
    return ShowError(L::Str("CloudError_" + EnumName(UserManagerReturnType::USERNAME_INVALID)));
  }
  // The cut name goes back into the field, so the player sees exactly what is sent.
  nickName = NicknameRule::Cut(nickName);
  field->SetValue(nickName);
  auto copy = user->Clone();
  copy->name = nickName;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  const int request = NextRequest();
  UM::GetCloudUsersByName(
      nickName, [this, alive, request, copy](std::vector<std::shared_ptr<User>> users, UserManagerReturnType code) {
        if (!IsCurrent(alive, request)) return;
        // USER_NOTFOUND is a normal answer here: nobody has the name yet, and the number becomes
        // 0.
        if (code != UserManagerReturnType::OK && code != UserManagerReturnType::USER_NOTFOUND) {
          Log("Could not check for double nickname");
          users.clear();
        }
        if (!users.empty()) Log("USERNAME_EXISTS");
        copy->occurence = users.empty() ? 0 : FirstFreeOccurence(users);
        UM::UpdateCloudUser(copy, [this, alive, request, copy](UserManagerReturnType answer) {
          if (IsCurrent(alive, request)) AfterNicknameUpdate(copy, answer);
        });
      });
}

void ProfileViewController::AfterNicknameUpdate(std::shared_ptr<User> copy, UserManagerReturnType code) {
  Log("Nickname update=" + EnumName(code));
  if (code != UserManagerReturnType::OK) {
    Log("nickname changed error :" + EnumName(code));
    // The field returns to the stored name. The user is tested again because it may have gone
    // while the request was running.
    if (UIEditText* field = Field(0); field && UD::shared()->user) field->SetValue(UD::shared()->user->name);
    return ShowError(UserManager::ErrorMessage(code));
  }
  ShowError({});
  PlayClickSound();
  // The panels that hear the update read the settings' user: it must be the new one first.
  UD::shared()->user = copy;
  UD::Save();
  GE::GetOrCreate<UserGameEvent>()->UpdateProfile();
}

void ProfileViewController::EmailUpdate() {
  UIEditText* field = Field(1);
  auto user = UD::shared()->user;
  if (!field || !user) return;
  const std::string email = field->text();
  if (email.empty() || email == user->email) return;
  auto copy = user->Clone();
  copy->email = email;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  const int request = NextRequest();
  UM::ChangeEmail(email, [this, alive, request, copy](UserManagerReturnType code) {
    if (!IsCurrent(alive, request)) return;
    if (code != UserManagerReturnType::OK) {
      Log("Email changed error :" + EnumName(code));
      // The field is looked up again, since the widget may have gone while the answer was awaited.
      if (UIEditText* field = Field(1); field && UD::shared()->user) field->SetValue(UD::shared()->user->email);
      return ShowError(UM::ErrorMessage(code));
    }
    Log("Email changed");
    ShowError({});
    PlayClickSound();
    UD::shared()->user = copy;
    UD::Save();
  });
}

void ProfileViewController::PasswwordUpdate() {
  UIEditText* field = Field(2);
  if (!field) return;
  const std::string password = field->text();
  // The field never keeps the password: it shows the stars again at once.
  field->SetValue(HiddenPassword);
  // An untouched mask or an empty field sends nothing.
  if (password.empty() || password == HiddenPassword) return;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  const int request = NextRequest();
  // On success nothing is written to the stored user, as the password is not kept there.
  UM::ChangePassword(password, [this, alive, request](UserManagerReturnType code) {
    if (!IsCurrent(alive, request)) return;
    if (code != UserManagerReturnType::OK) {
      Log("Password change error :" + EnumName(code));
      return ShowError(UM::ErrorMessage(code));
    }
    Log("Password changed");
    ShowError({});
    PlayClickSound();
  });
}

// Sends no field values. It announces the profile as updated, which also covers an email change,
// since EmailUpdate raises no event itself, and then hides the window.
void ProfileViewController::OnConfirm() {
  PlayClickOnce();
  GE::GetOrCreate<UserGameEvent>()->UpdateProfile();
  Hide(true);
}
