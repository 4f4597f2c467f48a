// The game channel's operations.
#include "channels/GameGameEvent.h"

#include "eventlog/LogEvent.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/OptionHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/VictoryHooks.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {
// The signed-in user's cloud id; absent when nobody is signed in, which matches no player.
std::optional<std::string> SignedInCloudID() {
  auto user = UD::GetOnlineUser();
  return user ? user->cloudID : std::nullopt;
}
}  // namespace

void GameGameEvent::SelectOpponent(std::shared_ptr<Player> player) {
  _SelectedOpponent = std::move(player);
  onOpponentSelected.Raise();
}

void GameGameEvent::ResetSelectedOpponent() {
  _SelectedOpponent.reset();
  onOpponentSelected.Raise();
}

// Any type but Online drops the game header, because GameType() prefers the header's type and
// would otherwise go on reporting the old one.
void GameGameEvent::SetGameType(::GameType newType, bool notify) {
  type = newType;
  if (newType != ::GameType::Online) _GameHeader.reset();
  if (notify) onGameTypeSelected.Raise();
}

// The first defined source wins: header, then the chosen type, then the running scenario. A header
// of type Undefined is passed over, so a chosen type still counts.
GameType GameGameEvent::GameType() const {
  if (_GameHeader && _GameHeader->gameType != ::GameType::Undefined) return _GameHeader->gameType;
  if (type != ::GameType::Undefined) return type;
  if (auto scenario = GD::scenario()) return hooks::Core(scenario)->gameType;
  return ::GameType::Undefined;
}

void GameGameEvent::ActivateMultiPlayer(bool state) {
  if (state) {
    _SelectedOpponent.reset();
    onOpponentSelected.Raise();
    onMultiPlayerActivated.Raise();
    return;
  }
  // Raised before the header is dropped, so listeners can still read the online game being left.
  // Games of other types keep their header and opponent.
  onMultiPlayerDeActivated.Raise();
  if (GameType() == ::GameType::Online) {
    _GameHeader.reset();
    _SelectedOpponent.reset();
    onOpponentSelected.Raise();
  }
}

void GameGameEvent::SetAsSolo() {
  _GameHeader.reset();
  _SelectedOpponent.reset();
  onOpponentSelected.Raise();
}

// A null scenario clears the selection and still notifies. Listeners run before the options are
// settled. Without a header, or with random options, the preferences stored under the title go
// into the scenario; otherwise the scenario's options are written to the header.
void GameGameEvent::SelectScenario(std::shared_ptr<Scenario> scenario) {
  selectedScenario = std::move(scenario);
  onScenarioSelected.Raise();
  if (!selectedScenario) return;
  if (!_GameHeader || _GameHeader->optionsAtRandom)
    hooks::Options(selectedScenario)->SetOptions(UD::GetOptionsPreferences(hooks::Core(selectedScenario)->title));
  else
    _GameHeader->options = hooks::Options(selectedScenario)->OptionsToString();
}

// Online, the signed-in user's own side, whoever's turn it is. In other games, or if no player has
// that cloud id, the active side.
SideType GameGameEvent::SidePlayedByHumanPlayerOnThisDevice() const {
  if (!_GameHeader) return SideType::None;
  if (GameType() == ::GameType::Online)
    if (auto player = _GameHeader->GetPlayerByCloudID(SignedInCloudID())) return player->side;
  return _GameHeader->activeSide;
}

// Without a header this gives an empty string; a header without an opponent gives no value.
std::optional<std::string> GameGameEvent::OpponentEmail() const {
  if (!_GameHeader) return std::string();
  auto opponent = _GameHeader->GetFirstOpponent();
  return opponent ? opponent->email() : std::nullopt;
}

void GameGameEvent::OpponentToPlay() {
  onOpponentToPlay.Raise();
  MM::SendGameDataToOpponentByEmail(OpponentEmail(), "");
}

// Marks the game finished, fills in winner and level, and saves last so that the save holds the
// result. Without a header it logs an error and changes nothing.
void GameGameEvent::EndOnlineGame(bool surrender) {
  LogUtil::LogMessage("end of the game");
  if (!_GameHeader) {
    LogUtil::LogMessage("EndOnlineGame without a game header", engine::LogType::Error);
    return;
  }
  _GameHeader->status = GameStatusType::Finished;
  if (surrender) {
    auto& players = _GameHeader->players;
    auto sideOf = [&players](std::size_t index) {
      return index < players.size() && players[index] ? players[index]->side : SideType::None;
    };
    std::optional<std::string> me = SignedInCloudID();
    // A surrender by the first player gives the win to the second; in every other case the first
    // player wins. A missing player yields SideType::None.
    bool firstIsMe = me && !players.empty() && players[0] && players[0]->cloudID() == me;
    _GameHeader->victoriusSide = firstIsMe ? sideOf(1) : sideOf(0);
    _GameHeader->victoryLevel = std::string(Constants::Victory_Surrender);
    SideType local = GD::SidePlayedByHumanPlayerOnThisDevice();
    std::string message = L::Str(Side::TranslationKey_The(local)) + L::Str("Log_Surrender");
    auto entry = std::make_shared<ScenarioLogEvent>();
    entry->SetMessage(message);
    entry->side = SideType::Both;
    // The surrendering side has already seen its own message, so the entry is marked as read for
    // it.
    entry->ThisHasJustBeenReadByThisSide(local);
    GD::AddLogEvent(entry);
    MM::SendGameDataToOpponentByEmail(OpponentEmail(), message);
    onSurrender.Raise();
  } else if (auto scenario = GD::scenario()) {
    _GameHeader->victoriusSide = hooks::Victory(scenario)->VictoriusSide();
    _GameHeader->victoryLevel = hooks::Victory(scenario)->Result();
  }
  GD::Save();
}

// Raises no notice and keeps the type last set, which GameType() can still return.
void GameGameEvent::Reset() {
  selectedScenario.reset();
  _GameHeader.reset();
  _SelectedOpponent.reset();
}
