// The main menu's start-up, window and rulebook entry.
#include "screens/menus/MainMenu.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/Screen.h"
#include "game/GameData.h"
#include "hud/HUDManager.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/PathUtil.h"
#include "online/BuildInfo.h"
#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "screens/menus/CreditsView.h"
#include "screens/menus/FeedbackView.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/OnlineScreens.h"
#include "screens/menus/SettingsViewController.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Rule.h"
#include "widgets/CommandPanelButtonNotification.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UIToolkit.h"

namespace {
// A static inside the function is built on first use, so the probe can be set or read regardless
// of the order in which other globals are initialised. It starts empty, which means that the disk
// is asked.
MainMenu::ForTests::ReadProbe& Probe() {
  static MainMenu::ForTests::ReadProbe probe;
  return probe;
}

// Whether an existing file can be opened for reading; a file that is not there counts as readable,
// since a first run writes it.
bool SettingsReadable(const std::string& path) {
  // The probe is consulted before the existence test, so a test can pose an unreadable file
  // without having one on disk.
  if (Probe()) return Probe()(path);
  if (!PathUtil::FileExists(path)) return true;
  // Cleared first, because a permission error left by an earlier call would otherwise be taken for
  // this one's.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  // Only EACCES and EPERM count as unreadable. Any other failure to open passes as readable here
  // and is left to the loading that follows.
  return in.good() || (errno != EACCES && errno != EPERM);
}
}  // namespace

void MainMenu::ForTests::SetReadProbe(ReadProbe probe) { Probe() = std::move(probe); }

// --- Start-up -------------------------------------------------------------------------------------

void MainMenu::Awake() {
  // Subscribed in Awake, ahead of Start, so the handler is in place before the settings are
  // written for the first time.
  GE::GetOrCreate<RuntimeGameEvent>()->onReadWriteError.Add(this, &MainMenu::OnReadWriteError);
  subscribed_ = true;
}

// Entering the menu ends whatever game was running.
void MainMenu::OnEnable() { GE::GetOrCreate<RuntimeGameEvent>()->QuitCurrentGame(); }

void MainMenu::OnDestroy() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // TryGet is used during teardown so that a channel already gone is simply passed over.
  if (subscribed_ && GE::TryGet(runtime)) runtime->onReadWriteError.Remove(this, &MainMenu::OnReadWriteError);
  subscribed_ = false;
}

void MainMenu::Start() {
  LogUtil::LogMessage("MainMenu start");
  // The game state is what turns a denied settings write into the read/write-error notice.
  GD::shared();
  // Has to precede the user check below, which reads what this loads.
  InitialiseUserData();
  VersionManager::GetAllVersions();
  VersionManager::CheckForInAppMessage();
  auto user = UD::shared()->user;
  // A cloud session without a matching local account is dropped: no user, no cloudID, or an empty
  // one each lead to signing out. The order of the tests matters, as each protects the dereference
  // in the next.
  if (UM::IsLogguedIn() && (!user || !user->cloudID || user->cloudID->empty())) UM::LogOut();
}

// Loads the settings and writes them back at once, so a denied file shows up at start-up and not
// at some later save. Failures derived from std::exception end here, which lets Start go on with
// the version list and message.
void MainMenu::InitialiseUserData() {
  // A denied write can also reach OnReadWriteError through the event. The flag mutes that path, so
  // the player sees one notice and not two.
  startingUp_ = true;
  try {
    std::string path = FileManager::PathForUserData();
    if (!SettingsReadable(path)) {
      // The file stays as it is: writing the defaults over it would lose what it holds.
      UD::shared();
      // Leaves the block before InitUserData, Save and the token refresh, so nothing is written
      // over the unreadable file.
      throw std::runtime_error("UnauthorizedAccessException: cannot read " + path);
    }
    auto data = UD::shared();
    data->InitUserData();
    if (data->Save() == SaveFileResult::AccessDenied)
      throw std::runtime_error("UnauthorizedAccessException: cannot write " + path);
    // The answer is deliberately ignored by an empty function; start-up does not depend on it.
    if (UM::DidLogguedBefore()) UM::RefreshAuthenticationToken([](GameManagerReturnType) {}, true);
  } catch (const std::runtime_error& e) {
    // This handler must stand before the one for std::exception, its base class, which would
    // otherwise catch everything. Only this branch shows the notice; the other just logs.
    LogUtil::LogException(e);
    ShowReadWriteError();
  } catch (const std::exception& e) {
    LogUtil::LogMessage("Exception in MainMenu while initializing UserData");
    LogUtil::LogException(e);
  }
  startingUp_ = false;
}

void MainMenu::ShowReadWriteError() {
  ShowMessage(L::Str("ReadWriteError"), L::Str("ReadWriteError_Text"), nullptr, nullptr, GameMessageBoxIconType::None);
}

void MainMenu::OnReadWriteError() {
  if (startingUp_) return;
  ShowReadWriteError();
  LogUtil::LogMessage("Main menu on R/W error User Data Load UnauthorizedAccessException", engine::LogType::Error);
}

// Without a registered HUD the message is dropped and neither function is called, so callers must
// not rely on one of them running.
void MainMenu::ShowMessage(std::optional<std::string> title, const std::string& message,
                           std::function<void()> onValidate, std::function<void()> onCancel,
                           GameMessageBoxIconType icon) {
  if (auto hud = IHudOperations::Registered())
    hud->ShowMessage(std::move(title), message, std::move(onValidate), std::move(onCancel), icon);
}

// --- Window ---------------------------------------------------------------------------------------

void MainMenuViewController::Awake() {
  GE::GetOrCreate<UserGameEvent>()->onNewMessage.Add(this, &MainMenuViewController::NewMessage);
  subscribed_ = true;
}

void MainMenuViewController::OnEnable() { GD::shared()->InitGameData(); }

void MainMenuViewController::Start() {
  // The lookup runs in Start, by which time the windows built after the menu are in the stack too.
  FindWindows();
  Show(true);
  SetMode(MainMenuModeType::Home);
}

namespace {
// Returns the first match in search order, or null for a missing root or an empty result, so
// callers can pass a parent or panel without testing it.
template <class T>
T* FirstBelow(engine::SceneObject* root) {
  if (!root) return nullptr;
  auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(root);
  return found.empty() ? nullptr : found.front();
}
}  // namespace

// Called again before each opening. A window already found is skipped, so its way back is bound
// once; one still missing is searched for again.
void MainMenuViewController::FindWindows() {
  if (!Object()) return;
  // The way back holds the menu's handle, not the menu: a window that outlives it goes nowhere.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  auto home = [this, alive] {
    if (alive) ShowHome();
  };
  // The settings window is a sibling, hence the search from the parent; the feedback and credits
  // views lie inside the menu's own panels.
  if (!settings_)
    if ((settings_ = FirstBelow<SettingsViewController>(Object()->Parent()))) settings_->onMainMenu = home;
  if (!feedback_)
    if ((feedback_ = FirstBelow<FeedbackView>(_PanelFeedback.Get()))) feedback_->onMainMenu = home;
  if (!credits_)
    if ((credits_ = FirstBelow<CreditsView>(_PanelCredits.Get()))) credits_->onMainMenu = home;
}

void MainMenuViewController::OnSettings() {
  FindWindows();
  SettingsViewController::Open(settings_.Get());
}

void MainMenuViewController::OnFeedback() {
  FindWindows();
  FeedbackView::Open(feedback_.Get());
}

void MainMenuViewController::OnCredits() {
  FindWindows();
  CreditsView::Open(credits_.Get());
}

// Home mode is set first, so the window never reappears with the feedback or credits panel. With a
// HUD its window stack does the switching; without one the settings are hidden and the menu is
// shown by hand.
void MainMenuViewController::ShowHome() {
  SetMode(MainMenuModeType::Home);
  if (auto hud = IHudOperations::Registered()) return hud->ShowWindow(this);
  if (SettingsViewController* settings = settings_.Get()) settings->Hide(false);
  Show(true);
}

void MainMenuViewController::OnDestroy() {
  BaseViewController::OnDestroy();
  std::shared_ptr<UserGameEvent> user;
  if (subscribed_ && GE::TryGet(user)) user->onNewMessage.Remove(this, &MainMenuViewController::NewMessage);
  subscribed_ = false;
  // Dropping the handles and references leaves nothing here that could still reach the windows
  // after the menu is gone.
  _NewGameButton = _SavedGamesButton = _CreditsButton = _FeedbackButton = _QuitButton = _BetaButton = {};
  _RulesButton = _PanelHome = _PanelFeedback = _PanelCredits = {};
  settings_ = nullptr;
  feedback_ = nullptr;
  credits_ = nullptr;
}

// Exactly one of the three panels is on for each mode. In Credits, for example, the home panel and
// the five listed buttons go off and _PanelCredits comes on. The settings and rules entries are
// not listed because they lie under _PanelHome and vanish with it.
void MainMenuViewController::UpdateView() {
  bool home = mode == MainMenuModeType::Home;
  for (auto* button : {&_NewGameButton, &_SavedGamesButton, &_CreditsButton, &_FeedbackButton, &_QuitButton})
    if (*button) (*button)->SetActive(home);
  // The beta entry stays hidden in every mode.
  if (_BetaButton) _BetaButton->SetActive(false);
  if (_PanelFeedback) _PanelFeedback->SetActive(mode == MainMenuModeType::Feedback);
  if (_PanelCredits) _PanelCredits->SetActive(mode == MainMenuModeType::Credits);
  if (_PanelHome) _PanelHome->SetActive(home);
}

void MainMenuViewController::SetMode(MainMenuModeType type) {
  mode = type;
  UpdateView();
}

void MainMenuViewController::GoToNewGame() {
  PlayClickSound();
  auto hud = IHudOperations::Registered();
  auto* stack = Object() ? Object()->Parent() : nullptr;
  if (!hud || !stack) return;
  // The return ends the loop at the first match; if there is none, only the click is heard.
  for (auto* window : engine::SceneObjectExtensions::GetComponentsInChildren<HistoricalScenariosViewController>(stack))
    return hud->ShowWindow(window);
}

void MainMenuViewController::GoToSavedGames() {
  PlayClickSound();
  OnSavedGames();
}

// Plays no sound, unlike GoToSavedGames, so it can also be called where no button was pressed. The
// search covers the scene, not just the menu's siblings, and without a HUD the window is shown
// directly.
void MainMenuViewController::OnSavedGames() {
  auto windows = engine::SceneObjectExtensions::FindComponentsInScene<LoadSavedGameViewController>(true);
  if (windows.empty()) return;
  if (auto hud = IHudOperations::Registered())
    hud->ShowWindow(windows.front());
  else
    windows.front()->Show(false);
}

void MainMenuViewController::GoToSettings() {
  PlayClickSound();
  OnSettings();
}

void MainMenuViewController::GoToRules() {
  PlayClickSound();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowWindow(hud->WindowOf<RulePageWindowKind>());
}

void MainMenuViewController::GoToFeedback() {
  PlayClickSound();
  // The mode comes first so that the panel holding the view is switched on before the view is
  // opened; ShowHome undoes both.
  SetMode(MainMenuModeType::Feedback);
  OnFeedback();
}

void MainMenuViewController::GoToCredits() {
  PlayClickSound();
  SetMode(MainMenuModeType::Credits);
  OnCredits();
}

void MainMenuViewController::GoHome() {
  PlayClickSound();
  SetMode(MainMenuModeType::Home);
}

void MainMenuViewController::GoToBeta() {
  PlayClickSound();
  std::string page = PELLMOOR_BETA_PAGE;
  // On a mobile device, or with an empty page address, the entry ends after its click.
  if (ScreenUtil::IsMobile() || page.empty()) return;
  engine::Screen::OpenURL(page);
}

void MainMenuViewController::Quit() {
  PlayClickSound();
  // Must come before the engine is told to quit, so that listeners can still do their work.
  engine::SceneObjectExtensions::NotifyApplicationQuit();
  engine::Engine::Instance().Quit();
}

void MainMenuViewController::NewMessage() {
  auto user = GE::GetOrCreate<UserGameEvent>();
  // The event carries no content; the message is fetched from the channel, and a notification
  // without one is ignored.
  if (!user->message()) return;
  LogUtil::LogMessage("MainMenu: an in-app message arrived");
  OnlineScreens::ShowMessage(user->message());
}

// --- Rulebook entry -------------------------------------------------------------------------------

void MainMenuRulesButton::Start() {
  GE::GetOrCreate<UserGameEvent>()->onAchievement.Add(this, &MainMenuRulesButton::UpdateNotification);
  subscribed_ = true;
}

void MainMenuRulesButton::OnEnable() {
  initView();
  // The badge is brought up to date at every enabling, since achievements reported before Start
  // has subscribed do not reach this button.
  UpdateNotification();
  if (Object()) Object()->SetActive(RulebookAvailable());
}

void MainMenuRulesButton::OnDestroy() {
  std::shared_ptr<UserGameEvent> user;
  if (subscribed_ && GE::TryGet(user)) user->onAchievement.Remove(this, &MainMenuRulesButton::UpdateNotification);
  subscribed_ = false;
}

void MainMenuRulesButton::UpdateNotification() {
  // The value is computed afresh each time and depends on whether the device is mobile.
  SetNotification(Rule::GlobalNotificationValue(ScreenUtil::IsMobile()));
}
