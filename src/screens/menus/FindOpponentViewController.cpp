// The opponent finder.
#include "screens/menus/FindOpponentViewController.h"

#include "channels/GameGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "state/Player.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

namespace {

// Lets the user choose an opponent and puts the choice on the game channel. The mode decides where
// candidates come from: a cloud search, the players kept in the user data, or nobody in
// particular. A change of mode redraws the window through UpdateView and FillList, while the
// answer of a search enters through AfterSearch and joins the same path at FillList. Dropdown rows
// and Players share their indexes, which Validate relies on, and a request counter tells the
// current search from an outdated one.
const char* TitleKey(FindOpponentCommandType mode) {
  switch (mode) {
    case FindOpponentCommandType::Online:
      return "OnlineGame_FinOpponent_ByName";
    case FindOpponentCommandType::Device:
      return "OnlineGame_FinOpponent_Device";
    case FindOpponentCommandType::Any:
      return "OnlineGame_FinOpponent_Any";
  }
  return "OnlineGame_FinOpponent_Any";
}

template <class T>
void SetShown(const InterfaceRef<T>& component, bool shown) {
  if (T* target = component.Get()) target->Object()->SetActive(shown);
}

}  // namespace

void FindOpponentViewController::OnEnableView() {
  // firstEnable_ doubles as the record of the subscriptions: OnDestroy removes them when it is
  // false, so both handlers must be added in the block that clears it.
  if (firstEnable_) {
    firstEnable_ = false;
    ClearInputArea();
    GE::GetOrCreate<GameGameEvent>()->onMultiPlayerDeActivated.Add(this, &FindOpponentViewController::DeActivate2P);
    GE::GetOrCreate<UserGameEvent>()->onLogout.Add(this, &FindOpponentViewController::DeActivate2P);
  }
  // The dropdown has a flag of its own because it may still be missing on the first enable; a
  // later enable then binds it, once.
  if (UIDropdown* list = Dropdown.Get(); list && !dropdownBound_) {
    dropdownBound_ = true;
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    list->onValueChanged.Add([this, alive](int index) {
      if (alive) OnPlayerSelected(index);
    });
  }
  UpdateView();
}

// Moving the counter on makes the answer to a search still under way fail its comparison in
// SearchByName.
void FindOpponentViewController::OnDisable() { ++request_; }

void FindOpponentViewController::OnDestroy() {
  if (!firstEnable_) {
    if (auto game = GE::Get<GameGameEvent>())
      game->onMultiPlayerDeActivated.Remove(this, &FindOpponentViewController::DeActivate2P);
    if (auto user = GE::Get<UserGameEvent>()) user->onLogout.Remove(this, &FindOpponentViewController::DeActivate2P);
  }
  Players.clear();
  SubWindowViewController::OnDestroy();
}

void FindOpponentViewController::SetMode(FindOpponentCommandType mode, bool playSound) {
  Mode = mode;
  if (playSound) PlayClickSound();
  ClearInputArea();
  UpdateView();
}

void FindOpponentViewController::UpdateView() {
  if (UITextLabel* title = Title.Get()) title->text = L::Str("OnlineGame_FinOpponent") + "\n" + L::Str(TitleKey(Mode));
  // The explanation's key is the title key plus a suffix, so a new key in TitleKey needs a text
  // under both.
  if (UITextLabel* explanation = Explanation.Get())
    explanation->text = L::Str(std::string(TitleKey(Mode)) + "_Explanation");
  SetShown(ButtonOnline, Mode != FindOpponentCommandType::Online);
  SetShown(ButtonDevice, Mode != FindOpponentCommandType::Device);
  SetShown(ButtonAny, Mode != FindOpponentCommandType::Any);
  if (InputArea) InputArea->SetActive(Mode == FindOpponentCommandType::Online);
  FillList();
}

std::vector<std::shared_ptr<Player>> FindOpponentViewController::PlayersMet() {
  std::vector<std::shared_ptr<Player>> met;
  for (const auto& [id, player] : UD::shared()->playersByCloudID)
    if (player) met.push_back(player);
  return met;
}

void FindOpponentViewController::FillList() {
  ClearList();
  // AfterSearch fills Players itself before it calls here, so there is no case for Online.
  if (Mode == FindOpponentCommandType::Device) Players = PlayersMet();
  if (Mode == FindOpponentCommandType::Any) Players.clear();
  UIDropdown* list = Dropdown.Get();
  // A player without a user still gets an empty row; skipping it would shift the later rows away
  // from their indexes in Players.
  if (list) {
    list->Object()->SetActive(Mode != FindOpponentCommandType::Any);
    // The nickname alone: another player's e-mail address is never shown.
    for (const auto& player : Players)
      list->options.push_back(player && player->user ? player->user->DisplayName() : "");
    // Set without notice, since OnPlayerSelected would just repeat the ButtonOKUpdate below.
    if (!list->options.empty()) list->SetValueWithoutNotify(0);
  }
  ButtonOKUpdate();
}

void FindOpponentViewController::ClearList() {
  if (UIDropdown* list = Dropdown.Get()) {
    list->ClearOptions();
    list->SetValueWithoutNotify(0);
  }
}

void FindOpponentViewController::ClearInputSearch() {
  if (UIInputField* search = InputSearch.Get()) search->SetText({});
}

void FindOpponentViewController::ClearInputArea() {
  ShowError({});
  ClearList();
  ClearInputSearch();
}

void FindOpponentViewController::ShowError(const std::string& text) {
  if (UITextLabel* error = ErrorMessage.Get()) {
    // Escaped so that markup characters in the message are displayed and not read as rich text.
    error->text = RichText::Escape(text);
    error->Object()->SetActive(!text.empty());
  }
}

void FindOpponentViewController::SearchByName() {
  if (Mode != FindOpponentCommandType::Online) return;
  UIInputField* search = InputSearch.Get();
  const std::string text = search ? search->text : std::string();
  // A text of two characters stops here, before the list and the error of the last search are
  // cleared.
  if (NicknameRule::Length(text) < MinimumSearchLength) return;
  ClearList();
  ShowError({});
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // The callback keeps this number: if search 4 is answered after search 5 has begun, 4 no longer
  // equals request_ and the answer is dropped.
  const int request = ++request_;
  UM::SearchCloudUsersByName(
      text, [this, alive, request](std::vector<std::shared_ptr<User>> users, UserManagerReturnType result) {
        // A late answer, for a window closed or a mode left since, is dropped.
        if (alive && request == request_ && isVisible() && Mode == FindOpponentCommandType::Online)
          AfterSearch(std::move(users), result);
      });
}

void FindOpponentViewController::AfterSearch(std::vector<std::shared_ptr<User>> users, UserManagerReturnType result) {
  Log("after search =" + EnumName(result));
  if (result != UserManagerReturnType::OK) {
    ClearList();
    ButtonOKUpdate();
    return ShowError(UM::ErrorMessage(result));
  }
  ShowError({});
  PlayClickSound();
  auto me = UD::shared()->user;
  std::optional<std::string> myId = me ? me->cloudID : std::nullopt;
  Players.clear();
  for (const auto& user : users) {
    // The user's own account is left out of the results. myId is tested first because two empty
    // ids compare equal, which would drop users without an id whenever the user has none either.
    if (!user || (myId && user->cloudID == myId)) continue;
    auto player = std::make_shared<Player>();
    player->user = user;
    Players.push_back(player);
  }
  FillList();
}

bool FindOpponentViewController::MayValidate(FindOpponentCommandType mode,
                                             const std::vector<std::shared_ptr<Player>>& players, int selected) {
  if (mode == FindOpponentCommandType::Any) return true;
  // The range is checked before the indexing: with two players, both -1 and 2 are refused.
  if (selected < 0 || std::size_t(selected) >= players.size() || !players[std::size_t(selected)]) return false;
  auto id = players[std::size_t(selected)]->cloudID();
  return id && !id->empty();
}

bool FindOpponentViewController::MayValidate() const {
  UIDropdown* list = Dropdown.Get();
  // ClearList empties the options but leaves Players filled, so without this test a cleared list
  // could still pass with an old player.
  if (Mode != FindOpponentCommandType::Any && (!list || list->options.empty())) return false;
  return MayValidate(Mode, Players, list ? list->value() : -1);
}

void FindOpponentViewController::ButtonOKUpdate() { SetShown(ButtonOK, MayValidate()); }

void FindOpponentViewController::OnPlayerSelected(int) { ButtonOKUpdate(); }

void FindOpponentViewController::Validate() {
  // OnConfirm can arrive while the OK button is hidden, hence the repeated test; it also
  // guarantees that the index used below lies within Players.
  if (!MayValidate()) return;
  PlayClickOnce();
  auto game = GE::GetOrCreate<GameGameEvent>();
  if (Mode == FindOpponentCommandType::Any) {
    game->ResetSelectedOpponent();
  } else if (UIDropdown* list = Dropdown.Get()) {
    game->SelectOpponent(Players[std::size_t(list->value())]);
  }
  Hide(true);
}
