// One row of the saved-games window: a local save or an online game, its texts, flags, state icon and buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"

class GameHeader;
class Player;
class SavedGameSummary;
class UIImage;
class UITextLabel;

class UILoadGameEntity : public engine::Component {
 public:
  using SummaryCallback = std::function<void(std::shared_ptr<SavedGameSummary>)>;

  // Whole periods without an update and without a reminder before a reminder may be sent.
  static constexpr int ReminderPeriods = 2;

  void OnDestroy() override;

  // Draws the row; true when it shows the newer-version warning. Everything drawn per frame is
  // computed here, once.
  bool Set(std::shared_ptr<SavedGameSummary> summary);
  static std::string FormatSavedGametext(SavedGameSummary& summary);
  void SetOpponentText(SavedGameSummary& summary);
  std::shared_ptr<Player> GetOpponent() const;
  static std::shared_ptr<Player> GetOpponent(const SavedGameSummary* summary);
  bool Warning_TooMamyOnlineGames_IsOn() const;
  bool InteractionEnabled() const;
  // Whether an ongoing game read-only on this device may be reminded at `now` (seconds since 1970):
  // two whole periods of 5 days (2 in a beta build) since the last update and the last reminder.
  static bool ReminderDue(const GameHeader& header, std::int64_t now, bool beta);

  // The row's controls.
  void LoadGame();
  void SeeOptions();
  void SeeModules();
  void Revenge();
  void Reminder();
  void GiveUp();
  void LoadXMLBackUp();
  void DeleteSavedGame();
  void Support();
  void DuplicateSavedGame();

  // Puts the row's game into a new scenario-load request.
  void UpdateScenarioLoadEvent();

  std::shared_ptr<SavedGameSummary> savedGame() const { return _SavedGame; }
  GameManagerReturnType gameCloudError = GameManagerReturnType::OK;

  InterfaceRef<UIImage> _Icon, _IconWait, _Flags, _MiniFlags;
  std::string _LaunchIcon = "Icon_Launch", _ReadOnlyIcon = "Icon_Lock", _WarningIcon = "Icon_Warning",
              _LimitIcon = "Icon_Limit";
  InterfaceRef<UITextLabel> _Description, _Opponent;
  engine::Handle<engine::SceneObject> _Delete, _Support, _Duplicate, _Options, _Modules, _GiveUp, _LoadXML, _Reminder;
  // The whole row's button, which loads the game.
  engine::Handle<engine::SceneObject> _Load;
  std::shared_ptr<SavedGameSummary> _SavedGame;

  SummaryCallback onDeleteSaveGame, onSupport, onDuplicateSaveGame, onLoadGame, onGameCloudError, onOptions, onModules,
      onReminder, onGiveUp, onLoadXMLBackUp;
  std::function<void(std::shared_ptr<Player>)> onRevenge;
  // Whether the owning window's rename/duplicate dialog is shown; null counts as not shown.
  std::function<bool()> isDialogShown;

 private:
  void Invoke(const SummaryCallback& callback) {
    if (callback) callback(_SavedGame);
  }
};
