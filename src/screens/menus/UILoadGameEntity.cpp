// The saved-games row.
#include "screens/menus/UILoadGameEntity.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "channels/ScenarioLoadEvent.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/Side.h"
#include "widgets/FontAdapter.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

namespace {

bool IsOnline(const SavedGameSummary& summary) {
  return summary.gameHeader && summary.gameHeader->gameType == GameType::Online;
}

bool IsNewOnline(const SavedGameSummary& summary) {
  return IsOnline(summary) && summary.gameHeader->status == GameStatusType::New;
}

std::string Bold(std::string text) { return FontAdapter::UseBoldFormat() ? "<b>" + text + "</b>" : text; }

std::string DateText(std::filesystem::file_time_type date) {
  auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      date - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
  std::time_t time = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&time, &local);
  std::ostringstream text;
  text << std::put_time(&local, "%c");
  return text.str();
}

void Show(const engine::Handle<engine::SceneObject>& object, bool state) {
  if (object) object->SetActive(state);
}

std::optional<std::string> SignedInCloudID() {
  auto user = UD::GetOnlineUser();
  return user ? user->cloudID : std::nullopt;
}

}  // namespace

void UILoadGameEntity::OnDestroy() {
  _SavedGame.reset();
  onDeleteSaveGame = onSupport = onDuplicateSaveGame = onLoadGame = onGameCloudError = onOptions = onModules =
      onReminder = onGiveUp = onLoadXMLBackUp = nullptr;
  onRevenge = nullptr;
  isDialogShown = nullptr;
}

std::string UILoadGameEntity::FormatSavedGametext(SavedGameSummary& summary) {
  std::string text;
  bool dated = false;
  if (IsOnline(summary)) {
    text = EnumName(summary.gameHeader->scenarioTitle) + ", ";
  } else if (!summary.gameHeader || summary.gameHeader->gameType == GameType::Solo) {
    if (auto scenario = summary.GetScenario()) text = hooks::Core(scenario)->DisplayTitle() + ", ";
    dated = true;
  }
  auto sequence = summary.GetGameSequence();
  if ((sequence && sequence->GameEnds()) ||
      (summary.gameHeader && summary.gameHeader->status == GameStatusType::Finished)) {
    text += L::Str("Home_OngoingGame_Finished") + ", ";
  } else if (sequence) {
    text += std::to_string(sequence->year) + ", " + std::to_string(sequence->month) + " .";
  }
  if (dated || summary.slotNumber >= 1) text += DateText(summary.saveDate) + "-" + std::to_string(summary.slotNumber);
  return text;
}

void UILoadGameEntity::SetOpponentText(SavedGameSummary& summary) {
  UITextLabel* label = _Opponent.Get();
  if (!label) return;
  std::string text;
  if (summary.gameHeader) {
    auto opponent = GetOpponent(&summary);
    label->Object()->SetActive(opponent != nullptr);
    if (!opponent) return;
    // The name comes from the cloud: it shows as typed, never as mark-up.
    text = RichText::Escape(opponent->name().value_or(""));
  } else {
    auto scenario = summary.GetScenario();
    GameType type = scenario ? hooks::Core(scenario)->gameType : GameType::Undefined;
    if (type == GameType::Solo)
      text = L::Str("GameMode_Solo");
    else if (type == GameType::SoloAI)
      text = L::Str("GameMode_AI");
    if (!summary.nickName.empty()) text += " - " + RichText::Escape(summary.nickName);
    label->Object()->SetActive(true);
  }
  label->text = Bold(text);
}

std::shared_ptr<Player> UILoadGameEntity::GetOpponent() const { return GetOpponent(_SavedGame.get()); }

std::shared_ptr<Player> UILoadGameEntity::GetOpponent(const SavedGameSummary* summary) {
  if (!summary || !summary->gameHeader) return nullptr;
  const GameHeader& header = *summary->gameHeader;
  if (header.gameType != GameType::Online || header.status != GameStatusType::New) return header.GetFirstOpponent();
  auto creator = header.GetCreatorPlayer();
  if (creator && creator->cloudID() != SignedInCloudID()) return creator;
  auto opponent = header.GetFirstOpponent();
  return opponent && opponent->cloudID() && !opponent->cloudID()->empty() ? opponent : nullptr;
}

bool UILoadGameEntity::ReminderDue(const GameHeader& header, std::int64_t now, bool beta) {
  const std::int64_t period = std::int64_t(86400) * (beta ? 2 : 5);
  return (now - header.lastUpdated) / period >= ReminderPeriods &&
         (now - header.lastReminder) / period >= ReminderPeriods;
}

bool UILoadGameEntity::Set(std::shared_ptr<SavedGameSummary> summary) {
  _SavedGame = std::move(summary);
  gameCloudError = GameManagerReturnType::OK;
  if (UIImage* wait = _IconWait.Get()) wait->Object()->SetActive(false);
  if (UIImage* icon = _Icon.Get()) icon->Object()->SetActive(false);
  if (!_SavedGame) return false;
  SavedGameSummary& game = *_SavedGame;
  const bool online = IsOnline(game);
  const bool newOnline = IsNewOnline(game);

  if (UITextLabel* description = _Description.Get()) description->text = Bold(FormatSavedGametext(game));
  SetOpponentText(game);

  auto scenario = game.GetScenario();
  SideType p = game.PlayerSide();
  SideType o = Side::Opposite(p);
  if (p == SideType::None && newOnline) {
    auto creator = game.gameHeader->GetCreatorPlayer();
    SideType c = creator ? creator->side : SideType::None;
    if (c == SideType::Both) {
      p = SideType::Both;
      o = SideType::None;
    } else {
      o = c;
      p = Side::Opposite(c);
    }
  } else if (scenario && hooks::Core(scenario)->gameType == GameType::Solo && !online) {
    p = SideType::Both;
    o = SideType::None;
  }
  if (UIImage* flags = _Flags.Get()) {
    flags->Object()->SetActive(p != SideType::None);
    if (p != SideType::None) {
      flags->picture = Side::FlagImageName(p);
      flags->bundle = "flag";
    }
  }
  if (UIImage* mini = _MiniFlags.Get()) {
    bool shown = game.gameHeader && o != SideType::None;
    mini->Object()->SetActive(shown);
    if (shown) {
      mini->picture = Side::FlagImageName(o);
      mini->bundle = "flag";
    }
  }

  if (newOnline)
    if (UIImage* wait = _IconWait.Get()) wait->Object()->SetActive(!game.gameHeader->MayBeJoinedOnThisDevice());

  bool warning = false;
  if (UIImage* icon = _Icon.Get()) {
    if (newOnline) {
      bool joinable = game.gameHeader->MayBeJoinedOnThisDevice();
      icon->Object()->SetActive(joinable);
      icon->picture = UD::LimitOfOnlineGamesReached() ? _LimitIcon : _LaunchIcon;
    } else if (game.IsPlayerPartOfThisGame()) {
      icon->Object()->SetActive(true);
      if (online && VersionManager::IsAppVersionObsolete()) {
        icon->picture = _WarningIcon;
        warning = true;
      } else {
        icon->picture = game.ReadOnly() ? _ReadOnlyIcon : _LaunchIcon;
      }
    }
  }
  // Restoring from the local back-up is not offered from the list.
  Show(_LoadXML, false);

  auto sequence = game.GetGameSequence();
  const bool ended = sequence && sequence->GameEnds();
  Show(_Duplicate, !game.gameHeader);
  Show(_Delete, !game.gameHeader || (online && (game.gameHeader->MayArchive() || ended)));
  Show(_GiveUp, online && sequence && !ended && game.gameHeader->status == GameStatusType::Ongoing &&
                    game.gameHeader->victoryLevel != "Victory_Surrender");
  Show(_Options, newOnline);
  Show(_Modules, newOnline);
  Show(_Reminder, online && game.gameHeader->status == GameStatusType::Ongoing && game.ReadOnly() &&
                      ReminderDue(*game.gameHeader, std::int64_t(std::time(nullptr)), VersionManager::IsBetaVersion()));
  return warning;
}

bool UILoadGameEntity::Warning_TooMamyOnlineGames_IsOn() const {
  UIImage* icon = _Icon.Get();
  return icon && icon->Object()->ActiveSelf() && icon->picture == _LimitIcon;
}

bool UILoadGameEntity::InteractionEnabled() const { return !(isDialogShown && isDialogShown()); }

void UILoadGameEntity::UpdateScenarioLoadEvent() {
  if (!_SavedGame) return;
  GE::Remove<ScenarioLoadEvent>();
  std::shared_ptr<ScenarioLoadEvent> request =
      IsOnline(*_SavedGame)
          ? std::make_shared<ScenarioLoadEvent>(_SavedGame->gameHeader, _SavedGame->GetScenario(), false)
          : std::make_shared<ScenarioLoadEvent>(_SavedGame->slotNumber, _SavedGame->GetScenario(), false);
  GE::Add(request);
  request->SetSavedGameSummary(_SavedGame);
  request->SendUpdate();
}

void UILoadGameEntity::LoadGame() {
  if (!InteractionEnabled() || !_SavedGame) return;
  PlayClickSound();
  auto header = _SavedGame->gameHeader;
  if (header && header->MayBeJoinedOnThisDevice()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    GM::JoinCloudGame(header, [this, alive](GameManagerReturnType code, std::shared_ptr<OnlineGame> game) {
      if (!alive) return;
      if (code != GameManagerReturnType::OK || !game) {
        gameCloudError = code == GameManagerReturnType::OK ? GameManagerReturnType::ERROR : code;
        return Invoke(onGameCloudError);
      }
      // The joined game is what the loading screen takes.
      GE::Remove<ScenarioLoadEvent>();
      auto request = std::make_shared<ScenarioLoadEvent>(game->header);
      GE::Add(request);
      Invoke(onLoadGame);
    });
    return;
  }
  UpdateScenarioLoadEvent();
  Invoke(onLoadGame);
}

void UILoadGameEntity::SeeOptions() {
  PlayClickSound();
  UpdateScenarioLoadEvent();
  Invoke(onOptions);
}

void UILoadGameEntity::SeeModules() {
  PlayClickSound();
  UpdateScenarioLoadEvent();
  Invoke(onModules);
}

void UILoadGameEntity::Revenge() {
  PlayClickSound();
  if (onRevenge) onRevenge(GetOpponent());
}

void UILoadGameEntity::Reminder() {
  PlayClickSound();
  Invoke(onReminder);
}

void UILoadGameEntity::GiveUp() {
  PlayClickSound();
  Invoke(onGiveUp);
}

void UILoadGameEntity::LoadXMLBackUp() {
  PlayClickSound();
  Invoke(onLoadXMLBackUp);
}

void UILoadGameEntity::DeleteSavedGame() {
  if (InteractionEnabled()) Invoke(onDeleteSaveGame);
}

void UILoadGameEntity::Support() {
  if (InteractionEnabled()) Invoke(onSupport);
}

void UILoadGameEntity::DuplicateSavedGame() {
  if (InteractionEnabled()) Invoke(onDuplicateSaveGame);
}
