// The profile sub-window: the nickname, the e-mail address and the password, changed one at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"
#include "widgets/SubWindowViewController.h"

class UIEditText;
class UITextLabel;

// Every change works on a copy of the signed-in user, which becomes the settings' user only once
// the cloud has accepted it.
class ProfileViewController : public SubWindowViewController {
 public:
  // What the password field shows in place of the password.
  static constexpr const char* HiddenPassword = "***";

  void OnEnableView() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool AllowsKeyShortcuts() const override { return false; }

  void NicknameUpdate();
  void EmailUpdate();
  void PasswwordUpdate();
  void OnConfirm() override;
  void OnLogOut() { Hide(true); }
  // The first number that none of these users of the same nickname bears.
  static int FirstFreeOccurence(std::vector<std::shared_ptr<User>> users);

  InterfaceRef<UITextLabel> Title, ErrorMessage;
  // The nickname, the e-mail address and the password fields.
  std::vector<InterfaceRef<UIEditText>> TextComponents;

 private:
  UIEditText* Field(std::size_t index) const;
  void ShowError(const std::string& text);
  void Fill();
  void AfterNicknameUpdate(std::shared_ptr<User> copy, UserManagerReturnType code);
  int NextRequest() { return ++request_; }
  bool IsCurrent(const engine::Handle<engine::SceneObject>& alive, int request) const {
    return alive && request == request_ && isVisible();
  }

  int request_ = 0;
  bool listening_ = false;
};
