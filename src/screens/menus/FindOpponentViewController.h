// The opponent of a new online game: a player found by nickname, one met before on this device, or anyone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"
#include "widgets/SubWindowViewController.h"

class Player;
class UIButton;
class UIDropdown;
class UIInputField;
class UITextLabel;

enum class FindOpponentCommandType { Online = 0, Device = 1, Any = 2 };
PELLMOOR_ENUM_NAMES(FindOpponentCommandType, Online, Device, Any);

class FindOpponentViewController : public SubWindowViewController {
 public:
  // The shortest search text sent to the cloud, in characters.
  static constexpr std::size_t MinimumSearchLength = 3;

  void OnEnableView() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool AllowsKeyShortcuts() const override { return false; }

  void SetMode(FindOpponentCommandType mode, bool playSound);
  void GoToOnline() { SetMode(FindOpponentCommandType::Online, true); }
  void GoToDevice() { SetMode(FindOpponentCommandType::Device, true); }
  void GoToAny() { SetMode(FindOpponentCommandType::Any, true); }
  void SearchByName();
  void AfterSearch(std::vector<std::shared_ptr<User>> users, UserManagerReturnType result);
  bool MayValidate() const;
  // OK is offered always for anyone; otherwise for a selected player with a cloud id.
  static bool MayValidate(FindOpponentCommandType mode, const std::vector<std::shared_ptr<Player>>& players,
                          int selected);
  void Validate();
  void OnConfirm() override { Validate(); }
  void OnPlayerSelected(int index);
  void UpdateView();
  void FillList();
  void ClearList();
  void ClearInputArea();
  void ClearInputSearch();
  void ButtonOKUpdate();
  void DeActivate2P() { Hide(true); }

  FindOpponentCommandType mode() const { return Mode; }
  const std::vector<std::shared_ptr<Player>>& players() const { return Players; }
  // The players met on this device, in the settings' order.
  static std::vector<std::shared_ptr<Player>> PlayersMet();

  InterfaceRef<UITextLabel> Title, Explanation, ErrorMessage;
  InterfaceRef<UIButton> ButtonOK, ButtonAny, ButtonDevice, ButtonOnline;
  engine::Handle<engine::SceneObject> InputArea;
  InterfaceRef<UIInputField> InputSearch;
  InterfaceRef<UIDropdown> Dropdown;

 private:
  void ShowError(const std::string& text);
  FindOpponentCommandType Mode = FindOpponentCommandType::Any;
  std::vector<std::shared_ptr<Player>> Players;
  int request_ = 0;
  bool firstEnable_ = true;
  bool dropdownBound_ = false;
};
