// The saved-games window: the solo saves, the player's online games and the online games waiting for an opponent,
// with the requests of their rows; and the rename/duplicate dialog of a solo save.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/InterfaceRef.h"
#include "online/CloudServices.h"
#include "state/GameType.h"
#include "widgets/BaseViewController.h"
#include "widgets/SubWindowViewController.h"

class Player;
class SavedGameSummary;
class UIInputField;
class UILoadGameEntity;
class UITextLabel;

// Renames a solo save or copies it under a new nickname; without a save, the game being played.
class SavedGameRenameDuplicateWindow : public SubWindowViewController {
 public:
  // The dialog, hidden, under that parent: the field and the rename, copy and cancel buttons.
  static SavedGameRenameDuplicateWindow* Build(engine::SceneObject* parent);

  void Awake() override;
  void OnEnableView() override;
  void OnDestroy() override;
  // Prepares the dialog for the game being played: the field shows its nickname.
  void Set();
  // Prepares the dialog for that solo save: the field shows its nickname.
  void Set(std::shared_ptr<SavedGameSummary> summary);
  // The save, or the game being played, takes the typed nickname.
  void OnValidateButton();
  // A copy under the typed nickname in the next free slot; the original keeps its own.
  void OnDuplicateButton();
  // Closes and changes nothing.
  void OnCancel() override;
  // Typing a name must not reach the game's shortcuts.
  bool AllowsKeyShortcuts() const override { return false; }
  // Writes the nickname into a save file; false when the file cannot be read or written.
  static bool WriteNickName(const std::string& path, const std::string& nickName);

  std::shared_ptr<SavedGameSummary> summary() const { return summary_; }
  InterfaceRef<UIInputField> _InputField;
  std::function<void()> onDataUpdated;

 private:
  void FindInput();
  std::string Typed() const;
  void Finish();
  std::shared_ptr<SavedGameSummary> summary_;
};

class LoadSavedGameViewController : public BaseViewController {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnEscape() override;

  // The tabs.
  void Go1P() { SwitchMode(GameType::Solo); }
  void Go2P() { SwitchMode(GameType::Online); }
  void Go2PWaitingGames() { SwitchMode(GameType::OnlineWaitingForOpponent); }
  void GoToMainMenu();
  void HideSubwindows();

  void SetMode(GameType mode);
  GameType mode() const { return mode_; }
  // The title, the tabs and the rows of the mode.
  void UpdateView() override;
  void FillList();
  void FillListWithData(const std::vector<std::shared_ptr<SavedGameSummary>>& summaries);
  // The summaries of cloud games; a game whose summary cannot be read is logged and left out.
  static std::vector<std::shared_ptr<SavedGameSummary>> Summaries(
      const std::vector<std::shared_ptr<OnlineGame>>& games);
  // Whether the waiting list keeps the game for the signed-in user.
  static bool KeepsWaitingGame(const SavedGameSummary& summary);

  // The rows' requests.
  void GotoLoading(std::shared_ptr<SavedGameSummary> summary);
  void DisplayOptions(std::shared_ptr<SavedGameSummary> summary);
  void DisplayModules(std::shared_ptr<SavedGameSummary> summary);
  void OnDeleteSaveGame(std::shared_ptr<SavedGameSummary> summary);
  void OnValidateDelete(std::shared_ptr<SavedGameSummary> summary);
  void OnGiveUp(std::shared_ptr<SavedGameSummary> summary);
  void OnValidateGiveUp(std::shared_ptr<SavedGameSummary> summary);
  void GotoRenameDuplicate(std::shared_ptr<SavedGameSummary> summary);
  void OnReminder(std::shared_ptr<SavedGameSummary> summary);
  void LoadXMLBackUp(std::shared_ptr<SavedGameSummary> summary);
  void GotoRevengeGame(std::shared_ptr<Player> opponent);
  void CallTosupport(std::shared_ptr<SavedGameSummary> summary);
  void OnJoinFailed(UILoadGameEntity* row);
  void OnReadWriteError();

  // The subject of the reminder e-mail.
  static std::string ReminderSubject(const SavedGameSummary& summary);

  std::vector<UILoadGameEntity*> Rows() const;
  bool IsDialogShown() const;

  InterfaceRef<UITextLabel> _Title, _NotConfigured;
  engine::Handle<engine::SceneObject> _Go1P, _Go2P, _Go2PWaitingGames;
  engine::Handle<engine::SceneObject> _Warning, _Warning10, _UserPanel, _ListRoot;
  InterfaceRef<SavedGameRenameDuplicateWindow> _DuplicateWindow;
  std::function<UILoadGameEntity*(engine::SceneObject* container)> rowTemplate;

 private:
  void SwitchMode(GameType mode);
  void ShowCodeBox(GameManagerReturnType code);
  void Bind(UILoadGameEntity* row);
  void Subscribe();
  void Unsubscribe();
  void AfterLogin();
  void GotoProfile();
  void GotoStats();

  GameType mode_ = GameType::Solo;
  // Each request to fill the list bears a number; an answer to an older request is dropped.
  int fillRequest_ = 0;
  std::vector<InterfaceRef<UILoadGameEntity>> rows_;
  bool subscribed_ = false;
};
