// The saved-games window and the rename/duplicate dialog.
#include "screens/menus/LoadSavedGameViewController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "game/GameData.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "online/CloudUtil.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "screens/menus/FeedbackForm.h"
#include "screens/menus/LoadingScreenViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OnlineScreens.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Side.h"
#include "widgets/SoundManager.h"
#include "widgets/Tooltips.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

const Color kParchment{0.95f, 0.90f, 0.78f, 1};

void PlaySound(const char* name) {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip(name, -1);
}

// A notice only: both callbacks are null, so nothing follows from the player's answer. Without a
// HUD the message is dropped.
void Box(const std::string& title, const std::string& message) {
  if (auto* hud = HUDManager::Instance())
    hud->ShowMessage(title, message, nullptr, nullptr, GameMessageBoxIconType::None);
}

// Nobody signed in and a user without a cloud ID both come out as nullopt, so callers have a
// single case to handle.
std::optional<std::string> SignedInCloudID() {
  auto user = UD::GetOnlineUser();
  return user ? user->cloudID : std::nullopt;
}

// The header is shared with the summary, not cloned. OnValidateDelete and OnValidateGiveUp rely on
// this: what they set on the summary's header is what goes to the cloud.
std::shared_ptr<OnlineGame> CloudGameOf(const SavedGameSummary& summary) {
  auto game = std::make_shared<OnlineGame>();
  game->header = summary.gameHeader;
  game->data = summary.data;
  return game;
}

}  // namespace

// --- The rename/duplicate dialog.

void SavedGameRenameDuplicateWindow::Awake() { FindInput(); }

void SavedGameRenameDuplicateWindow::OnEnableView() { FindInput(); }

// A field that is already set is kept, so calling this from Awake, OnEnableView and both Set
// methods costs little. Otherwise the first input field below the dialog is taken.
void SavedGameRenameDuplicateWindow::FindInput() {
  if (_InputField || !Object()) return;
  auto fields = engine::SceneObjectExtensions::GetComponentsInChildren<UIInputField>(Object());
  if (!fields.empty()) _InputField = fields.front();
}

void SavedGameRenameDuplicateWindow::OnDestroy() {
  summary_.reset();
  // The callback captures the list window, so it is released together with the dialog.
  onDataUpdated = nullptr;
  SubWindowViewController::OnDestroy();
}

namespace {

// The name a game goes by: its nickname, or the scenario's title for a game never named, as the
// saved-games list and the loading screen call it.
std::string NameShown(const std::string& nickName, const Scenario* scenario) {
  if (!nickName.empty()) return nickName;
  return scenario ? hooks::Core(scenario)->DisplayTitle() : std::string();
}

}  // namespace

// Points the dialog at the game being played. The empty summary_ is the mark of that mode, which
// Typed and both action buttons test later.
void SavedGameRenameDuplicateWindow::Set() {
  summary_.reset();
  FindInput();
  GameData& game = *GD::shared();
  if (UIInputField* field = _InputField.Get())
    field->SetText(NameShown(game.nickName.value_or(std::string()), game.scenario.get()));
}

// Points the dialog at a save from the list. Pass a real summary: a null one empties the field and
// leaves summary_ in the state that means the game being played.
void SavedGameRenameDuplicateWindow::Set(std::shared_ptr<SavedGameSummary> summary) {
  summary_ = std::move(summary);
  FindInput();
  if (UIInputField* field = _InputField.Get())
    field->SetText(summary_ ? NameShown(summary_->nickName, summary_->GetScenario().get()) : std::string());
}

// Without an input field this falls back to the stored nickname, not to the scenario title that
// Set displays, so an unnamed game does not take its title as a name.
std::string SavedGameRenameDuplicateWindow::Typed() const {
  if (UIInputField* field = _InputField.Get()) return field->text;
  return summary_ ? summary_->nickName : GD::shared()->nickName.value_or(std::string());
}

void SavedGameRenameDuplicateWindow::OnValidateButton() {
  PlayClickOnce();
  std::string name = Typed();
  if (!summary_) {
    // Only slots from 1 up are renamed; for a lower slot number the file step is skipped and the
    // dialog still closes.
    GD::AddNickNameInGame(name);
  } else if (summary_->slotNumber >= 1) {
    // The save is read and written again by the game itself, so that the renamed file is the one the
    // game writes under that name, in the version it was written with.
    std::string before = summary_->nickName;
    // AddNickName is given nothing but the summary, so the new name must be in it before the call.
    // If the call fails, the old name goes back and the summary again agrees with the file.
    summary_->nickName = name;
    if (!GD::AddNickName(*summary_)) summary_->nickName = before;
  }
  PlaySound("SND_Typewriter");
  Finish();
}

void SavedGameRenameDuplicateWindow::OnDuplicateButton() {
  PlayClickOnce();
  std::string name = Typed();
  bool copied = false;
  if (!summary_) {
    // The game is saved once under the new name so that the copy carries it, then again under its own.
    GameData& game = *GD::shared();
    // Kept as an optional, so that a game that never had a nickname returns to having none instead
    // of an empty one.
    std::optional<std::string> own = game.nickName;
    GD::AddNickNameInGame(name);
    // Take a game called A with B typed in: the slot is saved as B, copied, then saved again as A,
    // which leaves A in its own slot and B in the copy. The copy has to be made between the two
    // saves.
    copied = FileManager::DuplicateSavedSoloGame(game.saveSlot1P, false) != nullptr;
    if (!copied)
      LogUtil::LogMessage("The game being played could not be copied from slot " + std::to_string(game.saveSlot1P));
    // Done whether or not the copy succeeded, since the slot already carries the typed name by
    // now.
    game.nickName = own;
    GD::Save();
  } else if (summary_->slotNumber >= 1) {
    if (auto copy = FileManager::DuplicateSavedSoloGame(summary_->slotNumber, false)) {
      copy->nickName = name;
      // Copying and naming must both succeed for the success message; a null copy or a failed
      // naming leaves the flag false.
      copied = GD::AddNickName(*copy);
    } else {
      LogUtil::LogMessage("The save of slot " + std::to_string(summary_->slotNumber) + " could not be copied");
    }
  }
  PlaySound("SND_Typewriter");
  // The list is refreshed and the dialog hidden before the result box opens, so the box does not
  // appear over a dialog still waiting for input.
  Finish();
  // The copy lies in a slot of its own, out of sight from here: the player is told it was made.
  if (copied)
    Box(L::Str("LoadSavedGames_Duplicate"), L::Str("RenameDuplicate_Copied") + "\n" + name);
  else
    Box(L::Str("LoadSavedGames_Duplicate"), L::Str("RenameDuplicate_NotCopied"));
}

// Leaves without calling onDataUpdated: nothing was changed, so the list need not be read again.
void SavedGameRenameDuplicateWindow::OnCancel() {
  PlayClickOnce();
  Hide(true);
}

// Common end of renaming and duplicating, reached after failures too. The owner's callback runs
// before the dialog hides and may be unset.
void SavedGameRenameDuplicateWindow::Finish() {
  if (onDataUpdated) onDataUpdated();
  Hide(true);
}

SavedGameRenameDuplicateWindow* SavedGameRenameDuplicateWindow::Build(engine::SceneObject* parent) {
  using engine::SceneObject;
  SceneObject* object = DecisionWidgets::ModalDialog(parent, "_DuplicateWindow", 560, {0.3f, 0.35f}, {0.7f, 0.65f});
  auto* band = SceneObject::Create("TitleBg", object)->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  band->height = 60;
  auto* title = SceneObject::Create("Title", band->Object())->AddComponent<UITextLabel>();
  title->fontSize = 30;
  title->bold = true;
  title->alignment = UITextAlignment::Centre;
  title->margin = 12;
  title->color = kParchment;
  title->Object()->AddComponent<UILocalizedText>()->key = "RenameDuplicate_Title";
  auto* field = SceneObject::Create("_InputField", object)->AddComponent<UIInputField>();
  field->preferredSize = {530, 40};
  // The field offers the game's name: a click selects it whole, to be typed over or edited.
  field->selectAllOnEdit = true;
  auto* dialog = object->AddComponent<SavedGameRenameDuplicateWindow>();
  // Set directly, so the later FindInput calls return at once.
  dialog->_InputField = field;
  auto buttons = SceneObject::Create("Buttons", object);
  buttons->AddComponent<UIHorizontalLayout>()->spacing = 10;
  // Creates a captioned button with its tooltip and hands it back unbound. It captures the row by
  // reference, so it must not outlive Build.
  auto button = [&buttons](const char* name, const char* key, const char* tooltip) {
    auto row = SceneObject::Create(name, buttons.get());
    auto* widget = row->AddComponent<UIButton>();
    widget->preferredSize = {170, 46};
    widget->tint = {0.36f, 0.20f, 0.08f, 1};
    widget->fontSize = 22;
    row->AddComponent<UILocalizedText>()->key = key;
    row->AddComponent<UIButtonScaleOnMouseOver>();
    UITooltipComponent::AttachTo(widget, tooltip, TooltipPositionType::Up);
    return widget;
  };
  using W = SavedGameRenameDuplicateWindow;
  BindClick(button("Rename", "LoadSavedGames_Rename", "RenameDuplicate_Rename_Tooltip"), dialog, &W::OnValidateButton);
  BindClick(button("Duplicate", "LoadSavedGames_Duplicate", "RenameDuplicate_Duplicate_Tooltip"), dialog,
            &W::OnDuplicateButton);
  BindClick(button("Cancel", "Cancel", "RenameDuplicate_Cancel_Tooltip"), dialog, &W::OnCancel);
  // Return in the field confirms the name, as the rename button does.
  engine::Handle<SceneObject> alive = object->GetHandle();
  // The closure keeps a plain pointer to the dialog, so the handle is tested before it is used.
  // The second test ignores a submit that arrives while the dialog is hidden.
  field->onSubmit.Add([dialog, alive](const std::string&) {
    if (alive && alive->ActiveInHierarchy()) dialog->OnValidateButton();
  });
  return dialog;
}

// --- The window.

void LoadSavedGameViewController::Awake() { _HideCommandPanel = true; }

void LoadSavedGameViewController::Start() { Subscribe(); }

// The flag keeps the handlers from being added twice, which would run each of them twice per
// event. Unsubscribe clears it, so the pair can be repeated.
void LoadSavedGameViewController::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  auto user = GE::GetOrCreate<UserGameEvent>();
  user->onLogout.Add(this, &LoadSavedGameViewController::UpdateView);
  user->onGoToProfile.Add(this, &LoadSavedGameViewController::GotoProfile);
  user->onGoToStats.Add(this, &LoadSavedGameViewController::GotoStats);
  GE::GetOrCreate<RuntimeGameEvent>()->onReadWriteError.Add(this, &LoadSavedGameViewController::OnReadWriteError);
}

void LoadSavedGameViewController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // Uses Get, not GetOrCreate: if the channel is already gone there is nothing to remove, and
  // teardown should not create it again.
  if (auto user = GE::Get<UserGameEvent>()) {
    user->onLogout.Remove(this, &LoadSavedGameViewController::UpdateView);
    user->onGoToProfile.Remove(this, &LoadSavedGameViewController::GotoProfile);
    user->onGoToStats.Remove(this, &LoadSavedGameViewController::GotoStats);
  }
  if (auto runtime = GE::Get<RuntimeGameEvent>())
    runtime->onReadWriteError.Remove(this, &LoadSavedGameViewController::OnReadWriteError);
}

void LoadSavedGameViewController::OnDestroy() {
  Unsubscribe();
  rows_.clear();
  // The template is a function supplied from outside; clearing it releases whatever it captured.
  rowTemplate = nullptr;
  BaseViewController::OnDestroy();
}

// Runs each time the window opens: finds the dialog if none is set, hooks its callback up again
// and chooses the list to show first.
void LoadSavedGameViewController::OnEnable() {
  if (!_DuplicateWindow) {
    auto dialogs = engine::SceneObjectExtensions::GetComponentsInChildren<SavedGameRenameDuplicateWindow>(Object());
    if (!dialogs.empty()) _DuplicateWindow = dialogs.front();
  }
  if (SavedGameRenameDuplicateWindow* dialog = _DuplicateWindow.Get()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    // A rename or copy made in the dialog refills the list. The handle is checked because the
    // dialog might call back after this window is gone.
    dialog->onDataUpdated = [this, alive] {
      if (alive) FillList();
    };
  }
  GameType mode = GameType::Solo;
  auto game = GE::GetOrCreate<GameGameEvent>();
  // A current game of type Online opens the list of games waiting for an opponent. Failing that, a
  // last game for two opens the player's own online games, and everything else opens the solo
  // saves.
  if (game->GameType() == GameType::Online)
    mode = GameType::OnlineWaitingForOpponent;
  else if (UD::LastGameWas2P())
    mode = GameType::Online;
  SetMode(mode);
}

void LoadSavedGameViewController::SwitchMode(GameType mode) {
  PlayClickSound();
  // The mode changes before the login is offered, so the window already shows the chosen list with
  // its sign-in note, and still does if the player backs out of the login.
  SetMode(mode);
  // Login is offered only where it can help: for an online mode, with a cloud service set up and
  // nobody signed in. Success comes back through AfterLogin.
  if (mode != GameType::Solo && GM::IsConfigured() && !UM::IsLogguedIn()) {
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    OnlineScreens::ShowLogin([this, alive] {
      if (alive) AfterLogin();
    });
  }
}

void LoadSavedGameViewController::GotoProfile() {
  // The profile and statistics events come over a shared channel, so this window answers them only
  // while it is on screen.
  if (isVisible()) OnlineScreens::ShowProfile();
}

void LoadSavedGameViewController::GotoStats() {
  if (isVisible()) OnlineScreens::ShowStatistics();
}

void LoadSavedGameViewController::SetMode(GameType mode) {
  // An open rename dialog refers to a save of the list being left, so it is closed before the mode
  // changes.
  HideSubwindows();
  mode_ = mode;
  UpdateView();
}

void LoadSavedGameViewController::HideSubwindows() {
  if (SavedGameRenameDuplicateWindow* dialog = _DuplicateWindow.Get(); dialog && dialog->isVisible())
    dialog->Hide(false);
}

void LoadSavedGameViewController::GoToMainMenu() {
  PlayClickSound();
  HideSubwindows();
  if (auto* hud = HUDManager::Instance()) hud->ShowWindow<MainMenuViewController>();
}

void LoadSavedGameViewController::OnEscape() { GoToMainMenu(); }

bool LoadSavedGameViewController::IsDialogShown() const {
  SavedGameRenameDuplicateWindow* dialog = _DuplicateWindow.Get();
  return dialog && dialog->isVisible();
}

// Brings the whole window in line with mode_: title, mode buttons, user panel, then either the
// rows or a note saying why there are none. Login, logout, mode changes and finished cloud
// operations all lead here.
void LoadSavedGameViewController::UpdateView() {
  if (UITextLabel* title = _Title.Get())
    title->text = L::Str(mode_ == GameType::Solo     ? "LoadSavedGames_1PGames"
                         : mode_ == GameType::Online ? "LoadSavedGames_2PGames"
                                                     : "LoadSavedGames_2PGamesWaitingForOpponent");
  const bool online = mode_ != GameType::Solo;
  if (_UserPanel) _UserPanel->SetActive(online && UM::IsLogguedIn());
  // Each mode's button is hidden while that mode is shown, leaving the two others to switch to.
  if (_Go1P) _Go1P->SetActive(mode_ != GameType::Solo);
  if (_Go2P) _Go2P->SetActive(mode_ != GameType::Online);
  if (_Go2PWaitingGames) _Go2PWaitingGames->SetActive(mode_ != GameType::OnlineWaitingForOpponent);
  // Hidden first in every case, so a note from an earlier online mode does not stay above a filled
  // list.
  if (UITextLabel* note = _NotConfigured.Get()) note->Object()->SetActive(false);
  if (online && (!GM::IsConfigured() || !UM::IsLogguedIn())) {
    // Raising the counter makes answers still under way stale. If request 4 is pending and the
    // player logs out, the counter becomes 5 and answer 4 no longer refills the list emptied here.
    ++fillRequest_;
    FillListWithData({});
    if (_Warning) _Warning->SetActive(false);
    if (_Warning10) _Warning10->SetActive(false);
    if (UITextLabel* note = _NotConfigured.Get()) {
      // Without a cloud service there is nothing to sign in to.
      note->text = L::Str(GM::IsConfigured() ? "LoadSavedGames_SignIn" : "GameMode_OnlineNotSetUp");
      note->Object()->SetActive(true);
    }
    return;
  }
  FillList();
}

std::vector<std::shared_ptr<SavedGameSummary>> LoadSavedGameViewController::Summaries(
    const std::vector<std::shared_ptr<OnlineGame>>& games) {
  std::vector<std::shared_ptr<SavedGameSummary>> summaries;
  for (const auto& game : games) {
    // A game without a header cannot be handled as a cloud game by the row operations, so it is
    // left out.
    if (!game || !game->header) continue;
    auto summary = std::make_shared<SavedGameSummary>();
    summary->ExtractSummary(game->data);
    // Whether the data could be read is judged by what came out of it: a scenario or a game
    // sequence is enough, and only a summary with neither is dropped.
    if (!summary->scenario && !summary->gameSequence) {
      LogUtil::LogMessage("The cloud game " + game->header->gameName + " has no readable summary; left out");
      continue;
    }
    // The header is also what marks a summary as a cloud game: deleting, duplicating and the
    // support call take the solo path when it is null.
    summary->gameHeader = game->header;
    summaries.push_back(summary);
  }
  return summaries;
}

// Keeps a game whose second seat is free, whose second player is the signed-in user, or which that
// user created. With players A and B, both A and B keep it and C does not; with A alone, everyone
// does.
bool LoadSavedGameViewController::KeepsWaitingGame(const SavedGameSummary& summary) {
  if (!summary.gameHeader) return false;
  const GameHeader& header = *summary.gameHeader;
  auto me = SignedInCloudID();
  auto second = header.players.size() > 1 ? header.players[1] : nullptr;
  auto secondID = second ? second->cloudID() : std::nullopt;
  // A missing ID is sorted out before the comparison, so two absent IDs do not count as the same
  // player.
  if (!secondID || secondID->empty() || secondID == me) return true;
  auto creator = header.GetCreatorPlayer();
  return creator && me && creator->cloudID() == me;
}

void LoadSavedGameViewController::FillList() {
  // Rows are hidden at once, so the previous mode's games cannot be clicked while a cloud answer
  // is awaited.
  for (UILoadGameEntity* row : Rows()) row->Object()->SetActive(false);
  if (_Warning) _Warning->SetActive(false);
  if (_Warning10) _Warning10->SetActive(false);
  GE::GetOrCreate<GameGameEvent>()->ResetGameHeader();
  // Each fill takes a new number, so of two requests for the same mode only the later one may fill
  // the list; comparing modes alone would let both through.
  const int request = ++fillRequest_;
  const GameType asked = mode_;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // An answer for a mode no longer shown, or overtaken by a later request, is dropped.
  auto current = [this, alive, request, asked] { return alive && fillRequest_ == request && mode_ == asked; };
  if (mode_ == GameType::OnlineWaitingForOpponent) {
    GM::GetNewCloudGames([this, current](GameManagerReturnType code, std::vector<std::shared_ptr<OnlineGame>> games) {
      // Has to come first: the window may be gone, and nothing else in the callback may touch it
      // until this has passed.
      if (!current()) return;
      std::vector<std::shared_ptr<SavedGameSummary>> kept;
      // The player may have signed out while the request was under way, so the login is checked
      // again. A failure or a logout gives an empty list.
      if (code == GameManagerReturnType::OK && UM::IsLogguedIn())
        for (auto& summary : Summaries(games))
          if (KeepsWaitingGame(*summary)) kept.push_back(summary);
      FillListWithData(kept);
    });
  } else if (mode_ == GameType::Online) {
    auto me = SignedInCloudID();
    GM::GetMyCloudGames(me.value_or(""),
                        [this, current](GameManagerReturnType code, std::vector<std::shared_ptr<OnlineGame>> games) {
                          if (!current()) return;
                          FillListWithData(code == GameManagerReturnType::OK && UM::IsLogguedIn()
                                               ? Summaries(games)
                                               : std::vector<std::shared_ptr<SavedGameSummary>>{});
                        });
  } else {
    std::vector<std::shared_ptr<SavedGameSummary>> saves;
    try {
      // Solo saves are read on the spot, without a callback, so no stale answer has to be guarded
      // against.
      saves = FileManager::ListOfSavedGames(GameType::Solo, false);
    } catch (const std::filesystem::filesystem_error& e) {
      // The player is told, and saves is still empty, so the window ends up with no rows.
      LogUtil::LogException(e);
      Box(L::Str("ReadWriteError"), L::Str("ReadWriteError_Text"));
    }
    FillListWithData(saves);
  }
}

std::vector<UILoadGameEntity*> LoadSavedGameViewController::Rows() const {
  std::vector<UILoadGameEntity*> rows;
  // The references may outlive their rows; a row that no longer exists is skipped, so the result
  // can be shorter than rows_.
  for (const auto& row : rows_)
    if (UILoadGameEntity* entity = row.Get()) rows.push_back(entity);
  return rows;
}

// Rows are reused, not rebuilt. With 3 rows and 5 summaries, three are refilled and two created;
// with 5 rows and 3 summaries, the last two are hidden and kept for a later fill.
void LoadSavedGameViewController::FillListWithData(const std::vector<std::shared_ptr<SavedGameSummary>>& summaries) {
  std::vector<UILoadGameEntity*> rows = Rows();
  bool warning = false, limit = false;
  engine::SceneObject* container = _ListRoot ? _ListRoot.Get() : Object();
  // Runs to the longer of the two counts, so that surplus rows are reached and hidden as well as
  // missing ones created.
  for (std::size_t i = 0; i < std::max(summaries.size(), rows.size()); ++i) {
    UILoadGameEntity* row = i < rows.size() ? rows[i] : nullptr;
    if (row && i >= summaries.size()) {
      row->Object()->SetActive(false);
      continue;
    }
    if (!row) {
      // Without a template, or when it returns null, the fill stops. Existing rows come first, so
      // by this point all of them have been dealt with and only the remaining summaries go
      // unshown.
      if (!rowTemplate) break;
      row = rowTemplate(container);
      if (!row) break;
      // Bound once, at creation. A recycled row needs no new binding, because its callbacks
      // receive the summary as an argument instead of capturing one.
      Bind(row);
      rows_.push_back(row);
    }
    row->Object()->SetActive(true);
    // Set stands on the left of || so that it runs for every row. The other way round, the first
    // warning would short-circuit the rest and leave later rows unfilled.
    warning = row->Set(summaries[i]) || warning;
    limit = row->Warning_TooMamyOnlineGames_IsOn() || limit;
  }
  // One row with a warning is enough to show the window's own.
  if (_Warning) _Warning->SetActive(warning);
  if (_Warning10) _Warning10->SetActive(limit);
}

// Connects a row's actions to this window. The closures check the window's handle first, so a row
// that fires late does nothing.
void LoadSavedGameViewController::Bind(UILoadGameEntity* row) {
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  using W = LoadSavedGameViewController;
  // Turns a member function into a guarded callback, which spares the nine plain operations below
  // from repeating the check.
  auto to = [this, alive](void (W::*operation)(std::shared_ptr<SavedGameSummary>)) {
    return [this, alive, operation](std::shared_ptr<SavedGameSummary> summary) {
      if (alive) (this->*operation)(std::move(summary));
    };
  };
  row->onLoadGame = to(&W::GotoLoading);
  row->onOptions = to(&W::DisplayOptions);
  row->onModules = to(&W::DisplayModules);
  row->onDeleteSaveGame = to(&W::OnDeleteSaveGame);
  row->onGiveUp = to(&W::OnGiveUp);
  row->onDuplicateSaveGame = to(&W::GotoRenameDuplicate);
  row->onReminder = to(&W::OnReminder);
  row->onLoadXMLBackUp = to(&W::LoadXMLBackUp);
  row->onSupport = to(&W::CallTosupport);
  row->onRevenge = [this, alive](std::shared_ptr<Player> opponent) {
    if (alive) GotoRevengeGame(std::move(opponent));
  };
  // Needs the row and not the summary, because the error code is kept on the row.
  row->onGameCloudError = [this, alive, row](std::shared_ptr<SavedGameSummary>) {
    if (alive) OnJoinFailed(row);
  };
  row->isDialogShown = [this, alive] { return alive && IsDialogShown(); };
}

void LoadSavedGameViewController::ShowCodeBox(GameManagerReturnType code) { Box("", EnumName(code)); }

void LoadSavedGameViewController::GotoLoading(std::shared_ptr<SavedGameSummary>) {
  PlayClickSound();
  GE::GetOrCreate<ScenarioLoadEvent>()->SendLoadingMap();
  if (auto* hud = HUDManager::Instance()) hud->ShowWindow<LoadingScreenViewController>();
}

void LoadSavedGameViewController::DisplayOptions(std::shared_ptr<SavedGameSummary>) {
  PlayClickSound();
  if (auto* hud = HUDManager::Instance()) hud->ShowSubWindow<ScenarioOptionViewController>(nullptr, nullptr, true);
}

void LoadSavedGameViewController::DisplayModules(std::shared_ptr<SavedGameSummary>) {
  PlayClickSound();
  if (auto* hud = HUDManager::Instance()) hud->ShowSubWindow<ScenarioModuleViewController>(nullptr, nullptr, true);
}

// Only asks; the work is in OnValidateDelete. The closure shares ownership of the summary, so it
// stays valid while the box is open even if the list is refilled meanwhile.
void LoadSavedGameViewController::OnDeleteSaveGame(std::shared_ptr<SavedGameSummary> summary) {
  PlayClickSound();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  auto validate = [this, alive, summary] {
    if (alive) OnValidateDelete(summary);
  };
  if (auto* hud = HUDManager::Instance())
    hud->ShowMessage(
        "", L::Str("SavedGames_DeleteConfirm"), validate, [] {}, GameMessageBoxIconType::None);
}

void LoadSavedGameViewController::OnValidateDelete(std::shared_ptr<SavedGameSummary> summary) {
  PlayClickSound();
  if (!summary) return;
  // A save without a header is a file in a slot: it is deleted immediately and the list read
  // again. What follows is for cloud games only.
  if (!summary->gameHeader) {
    FileManager::DeleteSavedSoloGame(summary->slotNumber);
    UpdateView();
    return;
  }
  auto header = summary->gameHeader;
  if (header->gameType != GameType::Online) return;
  auto me = header->GetPlayerByCloudID(SignedInCloudID());
  UD::LeaveOnlineGame(header->gameName);
  FileManager::DeleteOnlineArchive(header);
  // Must precede the cloud call below: the flag is set on the shared header, and CloudGameOf sends
  // that same header.
  if (me && header->MayArchive()) me->archived = true;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  auto done = [this, alive](GameManagerReturnType code) {
    if (!alive) return;
    if (code == GameManagerReturnType::OK)
      UpdateView();
    else
      ShowCodeBox(code);
  };
  // A game this player may delete is removed from the cloud. Otherwise only its player records are
  // saved, which carries the archived mark set above.
  if (header->MayDelete())
    GM::DeleteCloudGame(header->gameName, done);
  else
    GM::SaveCloudGamePlayers(CloudGameOf(*summary), done);
}

// Asks before surrendering, with the same guarded callback as deleting; cancelling does nothing.
void LoadSavedGameViewController::OnGiveUp(std::shared_ptr<SavedGameSummary> summary) {
  PlayClickSound();
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  auto validate = [this, alive, summary] {
    if (alive) OnValidateGiveUp(summary);
  };
  if (auto* hud = HUDManager::Instance())
    hud->ShowMessage(
        "", L::Str("OnlineGame_Surrender_Confirm"), validate, [] {}, GameMessageBoxIconType::None);
}

void LoadSavedGameViewController::OnValidateGiveUp(std::shared_ptr<SavedGameSummary> summary) {
  LogUtil::LogMessage("On validate Give Up");
  PlaySound("SND_Elimination_Leader");
  if (!summary || !summary->gameHeader) return;
  auto header = summary->gameHeader;
  header->status = GameStatusType::Finished;
  auto first = header->GetCreatorPlayer();
  auto second = header->players.size() > 1 ? header->players[1] : nullptr;
  // The ID is tested for presence before it is compared. Two empty optionals are equal, so without
  // the test a creator lacking an ID would match a user who is not signed in.
  bool iAmFirst = first && first->cloudID() && first->cloudID() == SignedInCloudID();
  // The other player wins: with A as creator and B second, a surrender by A gives the game to B
  // and one by B gives it to A. Without a second player, A's surrender leaves no winner and the
  // side None.
  auto winner = iAmFirst ? second : first;
  header->victoriusSide = winner ? winner->side : SideType::None;
  header->victoryLevel = "Victory_Surrender";
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  GM::SaveCloudGame(CloudGameOf(*summary), [this, alive, summary](GameManagerReturnType code) {
    if (!alive) return;
    // On failure the code is shown, no e-mail goes out and the list stays as it is.
    if (code != GameManagerReturnType::OK) return ShowCodeBox(code);
    auto header = summary->gameHeader;
    std::string notice =
        L::Str(Side::TranslationKey_The(header->SideOfThePlayerOnThisDevice())) + L::Str("Log_Surrender");
    // The opponent hears of the surrender only after the cloud has accepted it. The notice joins
    // the surrendering side's name to the log's surrender text.
    if (auto opponent = UILoadGameEntity::GetOpponent(summary.get()))
      MM::SendGameDataToOpponentByEmail(opponent->email(), notice);
    UpdateView();
  });
}

void LoadSavedGameViewController::GotoRenameDuplicate(std::shared_ptr<SavedGameSummary> summary) {
  PlayClickSound();
  if (!summary) return;
  if (!summary->gameHeader) {
    if (SavedGameRenameDuplicateWindow* dialog = _DuplicateWindow.Get()) {
      // Set comes before Show, so the dialog appears with this save's name already in its field.
      dialog->Set(summary);
      dialog->Show(true);
    }
    return;
  }
  auto copy = std::make_shared<OnlineGame>();
  // Cloned, unlike in CloudGameOf, so that changes made to the copy's header while duplicating do
  // not reach the game in the list.
  copy->header = summary->gameHeader->Clone();
  copy->data = summary->data;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  GM::DuplicateCloudGame(copy, [this, alive](GameManagerReturnType code) {
    if (!alive) return;
    if (code == GameManagerReturnType::OK)
      UpdateView();
    else
      LogUtil::LogMessage("Error while duplicating Online game:" + EnumName(code));
  });
}

// Joins the game's name, the scenario title and the sender's display name with dashes. A missing
// header or user leaves its part empty, but the dashes stay.
std::string LoadSavedGameViewController::ReminderSubject(const SavedGameSummary& summary) {
  std::string subject = std::string("Pellmoor") + (VersionManager::IsBetaVersion() ? " (BETA)" : "");
  auto user = UD::GetOnlineUser();
  subject += " - " + (summary.gameHeader ? EnumName(summary.gameHeader->scenarioTitle) : std::string()) + " - " +
             (user ? user->DisplayName() : std::string());
  return subject;
}

void LoadSavedGameViewController::OnReminder(std::shared_ptr<SavedGameSummary> summary) {
  if (!summary || !summary->gameHeader) return;
  PlaySound("SND_Elimination_Leader");
  SimpleEmail email;
  email.senderAddress = CloudUtil::EmailSender();
  email.senderName = CloudUtil::EmailSenderName();
  auto opponent = summary->gameHeader->GetFirstOpponent();
  email.receiverAddress = opponent ? opponent->email().value_or("") : "";
  email.subject = ReminderSubject(*summary);
  email.body = "Gentleman reminder, your turn to play";
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  // The reminder counts only once the e-mail went out: a failed one leaves the button for another try.
  MM::SendSimpleEmail(email, [this, alive, summary](MessageManagerReturnType sent) {
    if (!alive) return;
    if (sent != MessageManagerReturnType::OK) {
      LogUtil::LogMessage("Error while sending game reminder:" + EnumName(sent));
      return;
    }
    // Second step of a chain: e-mail first, then the record in the cloud. The window can close
    // during either wait, so each callback checks the handle for itself.
    GM::SaveCloudGameReminder(CloudGameOf(*summary), [this, alive](GameManagerReturnType code) {
      if (!alive) return;
      if (code != GameManagerReturnType::OK) LogUtil::LogMessage("Error while saving game reminder:" + EnumName(code));
      // Reached even if recording failed, so the rows are read afresh from the cloud in both
      // cases.
      UpdateView();
    });
  });
}

// Puts the local copy of an online game back into the cloud. The file is loaded into the shared
// game, written out again as XML and sent under the row's header, so the shared game's contents
// are replaced on the way.
void LoadSavedGameViewController::LoadXMLBackUp(std::shared_ptr<SavedGameSummary> summary) {
  if (!summary || !summary->gameHeader) return;
  PlayClickSound();
  auto game = GD::shared();
  if (!game) return;
  std::string xml;
  try {
    // Binary mode hands the loader the file's bytes without line-end conversion.
    std::ifstream in(FileManager::PathForOnlineRestoreFile(summary->gameHeader->gameName), std::ios::binary);
    if (!in) throw std::runtime_error("no local copy of " + summary->gameHeader->gameName);
    std::ostringstream text;
    text << in.rdbuf();
    // A missing file and one that does not load are both thrown to the catch below, which logs and
    // returns, so nothing is uploaded in either case.
    if (!game->LoadXMLText(text.str())) throw std::runtime_error("the local copy does not load");
    // What goes up is the game's own output after loading, not the text of the file.
    xml = game->ToXML(false);
  } catch (const std::exception& e) {
    LogUtil::LogException(e);
    return;
  }
  auto cloud = std::make_shared<OnlineGame>();
  cloud->header = summary->gameHeader;
  cloud->data = xml;
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  GM::SaveCloudGame(cloud, [this, alive](GameManagerReturnType code) {
    if (!alive) return;
    if (code != GameManagerReturnType::OK)
      return LogUtil::LogMessage("Error while loading XML backup for online game:" + EnumName(code));
    PlaySound("SND_Elimination_Leader");
    UpdateView();
  });
}

void LoadSavedGameViewController::GotoRevengeGame(std::shared_ptr<Player> opponent) {
  if (!opponent) return;
  PlayClickSound();
  // The choice is only announced on the game channel; this window does not change its own mode or
  // view.
  GE::GetOrCreate<GameGameEvent>()->SelectOpponent(opponent);
}

void LoadSavedGameViewController::CallTosupport(std::shared_ptr<SavedGameSummary> summary) {
  PlayClickSound();
  if (!summary) return;
  // The game in question is recorded as the last one played before the form opens. A solo save
  // counts only with a slot above 0; a cloud game goes by its name.
  if (!summary->gameHeader && summary->slotNumber > 0)
    UD::SetLastGameSolo(summary->slotNumber);
  else if (summary->gameHeader)
    UD::SetLastGame2P(summary->gameHeader->gameName);
  auto* hud = HUDManager::Instance();
  if (!hud) return;
  // The form is searched for under the HUD at each call; if there is none, recording the last game
  // is all that happens.
  auto forms = engine::SceneObjectExtensions::GetComponentsInChildren<FeedbackFormViewController>(hud->Object());
  if (!forms.empty()) FeedbackFormViewController::Open(forms.front());
}

void LoadSavedGameViewController::OnJoinFailed(UILoadGameEntity* row) {
  if (row) ShowCodeBox(row->gameCloudError);
}

void LoadSavedGameViewController::OnReadWriteError() {
  LogUtil::LogMessage("Main menu on R/W error User Data Load UnauthorizedAccessException", engine::LogType::Error);
  Box(L::Str("ReadWriteError"), L::Str("ReadWriteError_Text"));
}

void LoadSavedGameViewController::AfterLogin() {
  // Solo saves do not depend on the login. For the online modes, setting the same mode again
  // replaces the sign-in note with the list.
  if (mode_ != GameType::Solo) SetMode(mode_);
}
