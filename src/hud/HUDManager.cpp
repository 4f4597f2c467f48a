// The HUD root: windows, dialogs, the command panel, the step indicator, blocking and the game's reactions.
#include "hud/HUDManager.h"

#include <algorithm>
#include <cmath>

#include "channels/GameGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "channels/TutorialGameEvent.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDInGameEvents.h"
#include "hud/HUDMapPort.h"
#include "hud/HUDMapSelector.h"
#include "hud/HUDStatusWidgets.h"
#include "hud/HUDStepPanel.h"
#include "hud/dialogs/SetUpWindow.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "phases/NextPhaseCommand.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Side.h"
#include "widgets/TooltipManager.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"
#include "widgets/WindowKinds.h"

namespace {

// Returning a reference to the pointer lets the same call read, set and clear the live HUD. It is
// a static inside the function, so it is ready on first use whatever the order in which other
// statics are built.
HUDManager*& Live() {
  static HUDManager* live = nullptr;
  return live;
}

// Forwards to the static cloud helpers, so that OnlineRefresh only knows an interface that can be
// replaced.
class CloudRefresher : public IOnlineGamesRefresher {
 public:
  bool IsLogguedIn() const override { return UM::IsLogguedIn(); }
  void RefreshMyOnlineGames() override { GM::RefreshMyOnlineGames(""); }
};

// The cloud version is built on the first call. The reference returned is the slot itself, which
// SetOnlineGamesRefresher overwrites.
std::shared_ptr<IOnlineGamesRefresher>& Refresher() {
  static std::shared_ptr<IOnlineGamesRefresher> refresher = std::make_shared<CloudRefresher>();
  return refresher;
}

// A game that has ended still counts as running, so the command panel and the banner keep being
// updated behind its result. Without a runtime channel the answer is false.
bool GameRunning() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  return GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded());
}

bool TutorialActive() {
  std::shared_ptr<TutorialGameEvent> tutorial;
  return GE::TryGet(tutorial) && tutorial->isActive();
}

}  // namespace

HUDManager* HUDManager::Instance() { return Live(); }

void HUDManager::SetOnlineGamesRefresher(std::shared_ptr<IOnlineGamesRefresher> refresher) {
  // Null brings back the cloud version, so the slot is never empty and OnlineRefresh may use it
  // without a test.
  Refresher() = refresher ? std::move(refresher) : std::make_shared<CloudRefresher>();
}

// self_ has a deleter that does nothing: the HUD can be handed out as a shared pointer while its
// lifetime stays with whoever created it. Dropping the last share therefore frees nothing.
HUDManager::HUDManager() : self_(this, [](HUDManager*) {}), mapPort_(std::make_shared<HUDMapPort>(*this)) {}

HUDManager::~HUDManager() {
  // Cleared only if this HUD is still the registered one: the destruction of an older HUD must not
  // unregister a newer one.
  if (Live() == this) Live() = nullptr;
}

void HUDManager::Awake() {
  // A slot that is already wired is kept; otherwise the first match below the HUD fills it. With
  // no match the slot stays empty, which is why the methods that use these references test them
  // first.
  auto find = [this]<class T>(InterfaceRef<T>& slot) {
    if (slot) return;
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<T>(Object());
    if (!found.empty()) slot = found.front();
  };
  find(_ViewsController);
  find(_SubWindowViewsController);
  find(_CommandPanel);
  find(_StepIndicator);
  find(_GameMessageBox);
  find(_ContextMenu);
  find(_MapSelector);
  _isUIInteractionsBlocked = false;
  Live() = this;
  SceneViews::SetHud(self_);
  IHudOperations::Register(self_);
  IMapHud::Register(mapPort_);
  // The online helper sits below the interface channels: the HUD passes its refresh notice on.
  GM::onMyOnlineGamesUpdated = [] { GE::GetOrCreate<GameGameEvent>()->SendMyOnlineGmaesUpdated(); };
  // Each handler added here has its Remove in OnDestroy. The events are given the raw this
  // pointer, so one left out there would be called on a destroyed HUD.
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->onOpponentToPlay.Add(this, &HUDManager::ReactToOpponentPhase);
  game->onSurrender.Add(this, &HUDManager::UpdateView);
  auto tutorial = GE::GetOrCreate<TutorialGameEvent>();
  tutorial->onStart.Add(this, &HUDManager::ReactToStartTutorial);
  tutorial->onEnd.Add(this, &HUDManager::ReactToEndTutorial);
  tutorial->onNextStep.Add(this, &HUDManager::ReactToTutorialStep);
  subscribed_ = true;
}

// The runtime handlers have a flag of their own, apart from the one set in Awake, so a HUD
// destroyed before it started removes only what it had added.
void HUDManager::Start() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->onNextSegment.Add(this, &HUDManager::ReactToNextPhase);
  runtime->onPlayerPhase.Add(this, &HUDManager::ReactToPlayerPhase);
  runtime->onEndGame.Add(this, &HUDManager::ReactToEndGame);
  runtimeSubscribed_ = true;
  HideCommandPanel(false);
  HideAllSubWindows();
  InitAllTutorialComponent();
}

void HUDManager::InitAllTutorialComponent() {
  auto panels = engine::SceneObjectExtensions::GetComponentsInChildren<HUDStepPanel>(Object());
  LogUtil::LogMessage("tcs size=" + std::to_string(panels.size()));
  for (HUDStepPanel* panel : panels) panel->Init();
}

void HUDManager::OnDestroy() {
  if (subscribed_) {
    std::shared_ptr<GameGameEvent> game;
    // A channel that no longer exists has no handler left to remove, so a failed TryGet is simply
    // passed over.
    if (GE::TryGet(game)) {
      game->onOpponentToPlay.Remove(this, &HUDManager::ReactToOpponentPhase);
      game->onSurrender.Remove(this, &HUDManager::UpdateView);
    }
    std::shared_ptr<TutorialGameEvent> tutorial;
    if (GE::TryGet(tutorial)) {
      tutorial->onStart.Remove(this, &HUDManager::ReactToStartTutorial);
      tutorial->onEnd.Remove(this, &HUDManager::ReactToEndTutorial);
      tutorial->onNextStep.Remove(this, &HUDManager::ReactToTutorialStep);
    }
    subscribed_ = false;
  }
  if (runtimeSubscribed_) {
    std::shared_ptr<RuntimeGameEvent> runtime;
    if (GE::TryGet(runtime)) {
      runtime->onNextSegment.Remove(this, &HUDManager::ReactToNextPhase);
      runtime->onPlayerPhase.Remove(this, &HUDManager::ReactToPlayerPhase);
      runtime->onEndGame.Remove(this, &HUDManager::ReactToEndGame);
    }
    runtimeSubscribed_ = false;
  }
  _AuthorizedActions.clear();
  _ViewsController = nullptr;
  _SubWindowViewsController = nullptr;
  _CommandPanel = nullptr;
  _StepIndicator = nullptr;
  _GameMessageBox = nullptr;
  // The refresh notice is one static callback shared by all HUDs. Only the live HUD clears it, or
  // an older one going away would silence the one that replaced it.
  if (Live() == this) {
    Live() = nullptr;
    GM::onMyOnlineGamesUpdated = nullptr;
  }
  self_.reset();
  mapPort_.reset();
}

// --- Per frame ------------------------------------------------------------------------------------

void HUDManager::Update() {
  // Whether a sequence is stored is asked first, and GameEnds only after that; with no game loaded
  // the interface is simply unblocked.
  auto sequence = GD::GameSequence();
  // A finished game never stays blocked; unchanged, this touches no button.
  if (!GD::shared()->gameSequence || sequence->GameEnds()) EnableUIInteractions(true);
  OnlineRefresh();
  BringBackTheBar();
  // Escape in a text field belongs to the field.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::Input::TypingInInterface()) OnEscape();
}

void HUDManager::OnlineRefresh() {
  // Only a logged-in device that is watching an online game polls. On other frames both counters
  // stand still, so that time is not counted.
  if (!Refresher()->IsLogguedIn() || !GD::IsMultiPlayerGame() || !GD::ReadOnlyMode()) return;
  // The key is looked at before the cutoff below, so it still works once the automatic schedule
  // has run out, and it starts that schedule again from its first entry.
  if (engine::Input::GetKeyDown(engine::KeyCode::F5)) {
    Refresher()->RefreshMyOnlineGames();
    ResetMPCheckIndex();
    return;
  }
  if (mpCheckIndex > MULTIPLAYERREFRESH_MAXFRAMECHECK) return;
  // The counter stands for sixtieths of a second of game time, whatever the frame rate.
  int before = mpCheckIndex;
  scheduleSeconds_ += engine::Engine::Instance().DeltaTime();
  // The small addition absorbs rounding in the summed frame times: ten steps of 0.1 add up to
  // slightly less than 1, which would give 59 instead of 60 after the floor.
  int now = int(std::floor(scheduleSeconds_ * kScheduleFramesPerSecond + 1e-6));
  bool due = std::any_of(kRefreshSchedule.begin(), kRefreshSchedule.end(),
                         [before, now](int entry) { return entry > before && entry <= now; });
  if (due) Refresher()->RefreshMyOnlineGames();
  mpCheckIndex = std::max(now, before + 1);
}

// Both values must go back together. With only the index cleared, the next frame would compute a
// large count from the old seconds and find an entry due at once.
void HUDManager::ResetMPCheckIndex() {
  mpCheckIndex = 0;
  scheduleSeconds_ = 0;
}

bool HUDManager::InATutorialScenario() const { return ScenarioCore::IsTutorial(hooks::Core(GD::scenario())); }

// One press closes one layer. The order of the tests is the order of closing: modal panel, event
// window, dialog, context menu, window; the in-game menu opens only when none of them took the
// key.
void HUDManager::OnEscape() {
  // The toolkit and the frame both hear one press of the key.
  long frame = engine::Engine::Instance().FrameCount();
  // Without this test the second report of the same press would close another layer, or open the
  // in-game menu right after the last window closed.
  if (frame == lastEscapeFrame_) return;
  lastEscapeFrame_ = frame;
  if (InATutorialScenario()) return;
  // A modal panel that closes on Escape lies over every window.
  if (UINavigation::Instance().TakeEscape()) return;
  if (HUDInGameEvents* events = GetHUDInGameEvents(); events && events->isVisible()) {
    events->HideCurrentWindow();
    return;
  }
  if (SubWindowViewController* sub = CurrentSubWindow()) {
    sub->OnCancel();
    return;
  }
  if (IsContextMenuVisible()) {
    HideContextualMenu();
    return;
  }
  if (BaseViewController* window = CurrentWindow()) {
    // The window decides what the key means to it; the HUD does not hide it here.
    window->OnEscape();
    return;
  }
  ShowInGameMenu();
}

// --- Windows --------------------------------------------------------------------------------------

void HUDManager::ShowWindow(BaseViewController* view) { ShowWindowSteps(view); }

void HUDManager::ShowSettingsWindow() {
  GameViewController* stack = _ViewsController.Get();
  if (!stack) return;
  // The window is recognised by its kind marker, so its concrete class need not be known here. An
  // empty entry fails the cast and is passed over.
  for (int i = 0; i < stack->count(); ++i)
    if (BaseViewController* view = stack->Item(i); dynamic_cast<SettingsWindowKind*>(view)) {
      ShowWindowSteps(view);
      return;
    }
}

// Both forms of ShowWindow end here. The view may be null when the stack holds no window of the
// type asked for; the clean-up and the notice still happen then. The return window is read before
// the stack changes, since afterwards the current window could be the loading screen itself, and
// showing that screen again keeps the one it had.
void HUDManager::ShowWindowSteps(BaseViewController* view) {
  // A load that fails goes back to the window it was started from.
  if (auto* loading = dynamic_cast<LoadingScreenWindowKind*>(view); loading && CurrentWindow() != view)
    loading->SetReturnWindow(CurrentWindow());
  HideTooltip();
  HideAllSubWindows();
  // This also decides the banner anew and may show it, so the banner is hidden further down, after
  // this call.
  HideContextualMenu();
  if (GameViewController* stack = _ViewsController.Get()) stack->Show(view, true);
  // The stack shows the new window before it hides the ones after it in its list, and a window
  // that covers the command panel gives the panel back when it hides while a game still runs:
  // the loading screen that unloads a game does so just as the main menu comes back. The window
  // left shown decides, and the main menu has no game to command.
  bool coversPanel = view && (view->hideCommandPanel() || dynamic_cast<MainMenuWindowKind*>(view));
  // coversPanel already implies a view. The visibility test leaves the panel alone when the stack
  // did not show the window.
  if (coversPanel && view->isVisible()) HideCommandPanel(false);
  // Nor has it a step to show: the banner of the game left would lie over the menus' titles.
  if (view && view->isVisible() && (!GameRunning() || dynamic_cast<MainMenuWindowKind*>(view))) HideStepIndicator();
  // A pick's bar hangs over the top of the screen, where such windows have their titles and buttons:
  // it waits under a window that covers the map, and goes with the game.
  if (::HUDMapSelector* bar = _MapSelector.Get(); bar && bar->isVisible() && view && view->isVisible()) {
    // Without a game the pick is over, so the bar goes and the flag is cleared. With a game
    // running the flag is set and BringBackTheBar shows the bar again later. A window that leaves
    // the panel free changes neither.
    if (!GameRunning()) {
      bar->Show(false, false);
      barUnderWindow_ = false;
    } else if (coversPanel) {
      bar->Show(false, false);
      barUnderWindow_ = true;
    }
  }
  UpdateView();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideView();
}

BaseViewController* HUDManager::CurrentWindow() const {
  GameViewController* stack = _ViewsController.Get();
  return stack ? stack->Current() : nullptr;
}

void HUDManager::HideCurrentWindow() {
  if (GameViewController* stack = _ViewsController.Get()) stack->HideCurrent();
  UpdateView();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideView();
}

void HUDManager::HideAllWindows() {
  if (GameViewController* stack = _ViewsController.Get()) stack->HideAll();
  UpdateView();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideView();
}

// --- Sub-windows ----------------------------------------------------------------------------------

void HUDManager::ShowSubWindow(SubWindowViewController* view, bool modal) {
  if (GameSubWindowViewController* stack = _SubWindowViewsController.Get()) stack->Show(view, modal);
  AfterSubWindowShown();
}

// Common end of both ways to show a dialog, so they close the tooltip and the context menu and
// send the notice alike, even when there is no dialog stack.
void HUDManager::AfterSubWindowShown() {
  HideTooltip();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
  HideContextualMenu();
}

SubWindowViewController* HUDManager::CurrentSubWindow() const {
  GameSubWindowViewController* stack = _SubWindowViewsController.Get();
  return stack ? stack->Current() : nullptr;
}

void HUDManager::HideCurrentSubWindow() {
  if (GameSubWindowViewController* stack = _SubWindowViewsController.Get()) stack->HideCurrent();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}

void HUDManager::HideAllSubWindows() {
  if (GameSubWindowViewController* stack = _SubWindowViewsController.Get()) stack->HideAll();
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideSubView();
}

void HUDManager::HideTooltip() { TM::Hide(); }

// --- Context menu ---------------------------------------------------------------------------------

void HUDManager::ShowContextualMenu(IMapPieceContainer* region, bool allowSelection) {
  HideTooltip();
  if (HUDContextMenuMap* menu = _ContextMenu.Get()) menu->Show(region, allowSelection);
  // With the menu now open this call hides the banner, despite its name: ShowStepIndicator tests
  // the menu's visibility.
  ShowStepIndicator();
}

void HUDManager::HideContextualMenu() {
  // The banner is decided while the menu is still up: a menu that was open keeps it hidden
  // until the next decision.
  ShowStepIndicator();
  if (HUDContextMenuMap* menu = _ContextMenu.Get()) menu->Hide();
}

bool HUDManager::IsContextMenuVisible() const {
  HUDContextMenuMap* menu = _ContextMenu.Get();
  return menu && menu->isVisible();
}

bool HUDManager::IsMousePositionInContextMenu() const {
  HUDContextMenuMap* menu = _ContextMenu.Get();
  return menu && menu->IsMousePositionInContextMenu();
}

void HUDManager::SetIntermediateContextMenuPosY(float y) {
  if (HUDContextMenuMap* menu = _ContextMenu.Get()) menu->SetIntermdiateMenuPosY(y);
}

void HUDManager::RefreshContextalMenuLand() {
  if (HUDContextMenuMap* menu = _ContextMenu.Get()) menu->RefreshDetailsLand();
}

void HUDManager::RefreshContextalMenuSea() {
  if (HUDContextMenuMap* menu = _ContextMenu.Get()) menu->RefreshDetailsSea();
}

// --- Command panel --------------------------------------------------------------------------------

void HUDManager::ShowCommandPanelAnimated(bool withAnimation) {
  if (HUDCommandPanel* panel = _CommandPanel.Get()) panel->Show(withAnimation);
}

// The true in both branches asks for the animation. Inside this class ShowCommandPanel is the
// windows' version, whose flag never hides the panel.
void HUDManager::ShowOrHideCommandPanel(bool state) { state ? ShowCommandPanel(true) : HideCommandPanel(true); }

void HUDManager::HideCommandPanel(bool withAnimation) {
  if (HUDCommandPanel* panel = _CommandPanel.Get()) panel->Hide(withAnimation);
}

bool HUDManager::IsCommandPanelVisible() const {
  HUDCommandPanel* panel = _CommandPanel.Get();
  return panel && panel->isVisible();
}

float HUDManager::CommandPanelWidth() const {
  HUDCommandPanel* panel = _CommandPanel.Get();
  return panel ? panel->Width() : 0.0f;
}

// The constant base width, whatever the panel's present width; 0 when the HUD has no panel.
float HUDManager::CommandPanelBaseWidth() const { return _CommandPanel ? HUDCommandPanel::baseWidth : 0.0f; }

bool HUDManager::IsMousePositionOverCommandPanel() const {
  HUDCommandPanel* panel = _CommandPanel.Get();
  return panel && panel->IsMousePositionInRect();
}

void HUDManager::UpdateFlag() {
  if (HUDCommandPanel* panel = _CommandPanel.Get()) panel->UpdateFlag();
}

void HUDManager::UpdateView() {
  // Callers need not ask whether a game runs: window changes in the menus come through here too
  // and leave the panel untouched.
  if (!GameRunning()) return;
  if (HUDCommandPanel* panel = _CommandPanel.Get()) panel->UpdateView2();
}

void HUDManager::UpdateMoveBadge() {
  HUDCommandPanel* panel = _CommandPanel.Get();
  if (!panel || !panel->Object()) return;
  auto maps = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelMap>(panel->Object());
  if (!maps.empty()) maps.front()->UpdateView();
}

// --- Hex picking ----------------------------------------------------------------------------------

void HUDManager::BringBackTheBar() {
  // Runs every frame, so the common case leaves on one flag.
  if (!barUnderWindow_) return;
  ::HUDMapSelector* bar = _MapSelector.Get();
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  // If the pick ended or the game was left while the bar was covered, the flag is dropped, or the
  // bar would come back for a pick that no longer exists.
  if (!bar || !GameRunning() || !selector || !selector->Started()) {
    barUnderWindow_ = false;
    return;
  }
  BaseViewController* window = CurrentWindow();
  // The flag is kept here, so the question is asked again next frame until the covering window is
  // gone.
  if (window && window->hideCommandPanel()) return;
  barUnderWindow_ = false;
  bar->Show(true, false);
  bar->UpdateView();
}

void HUDManager::ShowMapSelector(bool state, bool notifying) {
  if (::HUDMapSelector* bar = _MapSelector.Get()) state ? bar->Open() : bar->Close();
  // Closing the bar does not force the banner to show. While the map's selector still counts as
  // started, ShowStepIndicator keeps it hidden.
  state ? HideStepIndicator() : ShowStepIndicator();
  if (notifying) GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideMapSelector();
}

bool HUDManager::IsMousePositionOverMapSelector() const {
  ::HUDMapSelector* bar = _MapSelector.Get();
  return bar && bar->IsMousePositionInRect();
}

std::shared_ptr<IHudMapSelector> HUDManager::HUDMapSelector() {
  ::HUDMapSelector* bar = _MapSelector.Get();
  return bar ? bar->Shared() : nullptr;
}

// --- Step indicator, messages, events -------------------------------------------------------------

void HUDManager::ShowStepIndicator() {
  // Decides from scratch each time: once an indicator is found, every path ends either in Hide or
  // in Set followed by Show. Callers can therefore ask after any change, without knowing whether
  // the banner should be up.
  HUDStepIndicator* indicator = _StepIndicator.Get();
  if (!indicator) {
    LogUtil::LogMessage("HUDManager ShowStepIndicator: no step indicator", engine::LogType::Warning);
    return;
  }
  if (InATutorialScenario()) return indicator->Hide();
  auto view = GD::mapView();
  auto selector = view ? view->MapSelector_() : nullptr;
  if (selector && selector->Started()) return indicator->Hide();
  if (IsContextMenuVisible()) return indicator->Hide();
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // Without a segment no game runs (it was left, or is not loaded yet): a banner kept from the last
  // game would lie over the menus.
  if (!segment) return indicator->Hide();
  if (!segment->ShouldShowStepIndicator()) return indicator->Hide();
  std::string title = segment->DisplayTitle();
  // Between two segments of the computer the title may be empty for a frame: an empty ribbon says nothing.
  if (title.empty()) return indicator->Hide();
  // The text is set before the banner shows, so the previous step's title never appears with it.
  indicator->Set(title, segment->Details());
  indicator->Show();
}

void HUDManager::HideStepIndicator() {
  if (HUDStepIndicator* indicator = _StepIndicator.Get()) indicator->Hide();
}

void HUDManager::ShowMessage(std::optional<std::string> title, const std::string& message,
                             std::function<void()> onValidate, std::function<void()> onCancel,
                             GameMessageBoxIconType icon) {
  if (UIGameMessageBox* box = _GameMessageBox.Get())
    box->Show(std::move(title), message, std::move(onValidate), std::move(onCancel), icon);
}

HUDInGameEvents* HUDManager::GetHUDInGameEvents() const {
  if (!Object()) return nullptr;
  // A reference turns empty once its row is destroyed. A single empty one makes the whole list be
  // built again, which also picks up rows created in the meantime.
  const bool lost = std::any_of(inGameEvents_.begin(), inGameEvents_.end(), [](const auto& row) { return !row; });
  if (inGameEvents_.empty() || lost) {
    inGameEvents_.clear();
    for (auto* events : engine::SceneObjectExtensions::GetComponentsInChildren<HUDInGameEvents>(Object()))
      inGameEvents_.emplace_back(events);
  }
  // Which row is live is asked on every call and not remembered, so a change of live row needs no
  // new walk.
  for (const auto& row : inGameEvents_)
    if (row->IsLive()) return row.Get();
  return nullptr;
}

void HUDManager::HideHUDInGameEvents() {
  if (HUDInGameEvents* events = GetHUDInGameEvents()) events->HideCurrentWindow();
}

// --- Blocking and gates ---------------------------------------------------------------------------

void HUDManager::EnableUIInteractions(bool state) {
  // Called every frame once a game is over: an unchanged state must leave the buttons alone.
  if (_isUIInteractionsBlocked == !state) return;
  // Stored before the panel is looked for, so that IsActionAuthorized answers correctly even in a
  // HUD without a panel.
  _isUIInteractionsBlocked = !state;
  HUDCommandPanel* panel = _CommandPanel.Get();
  if (!panel) return;
  // The whole panel is switched first and the options button after it; the other way round the
  // blocking would disable the options again.
  panel->EnableInteractions(state);
  // The player can always reach the options.
  if (!state) panel->EnableInteractions<CommandPanelOptions>(true);
}

void HUDManager::AddAuthorization(HUDAuthorizationType auth) {
  // An action is listed once however often it is granted, so a single RemoveAuthorization
  // withdraws it. The notice goes out even when the list did not change.
  if (std::find(_AuthorizedActions.begin(), _AuthorizedActions.end(), auth) == _AuthorizedActions.end())
    _AuthorizedActions.push_back(auth);
  GE::GetOrCreate<HUDGameEvent>()->SendAuthorizationUpdated();
}

void HUDManager::RemoveAuthorization(HUDAuthorizationType auth) {
  std::erase(_AuthorizedActions, auth);
  GE::GetOrCreate<HUDGameEvent>()->SendAuthorizationUpdated();
}

// Unlike granting and withdrawing, this sends no notice. Both tutorial reactions call
// EnableUIInteractions right after it.
void HUDManager::ResetAuthorizations() { _AuthorizedActions = {}; }

bool HUDManager::IsActionAuthorized(HUDAuthorizationType auth) const {
  // The list only matters while the interface is blocked. Unblocked, an action that was never
  // granted is allowed too.
  if (!_isUIInteractionsBlocked) return true;
  return std::find(_AuthorizedActions.begin(), _AuthorizedActions.end(), auth) != _AuthorizedActions.end();
}

bool HUDManager::MayChangeTheGame() const { return !GD::ReadOnlyMode(); }

// --- Phase end ------------------------------------------------------------------------------------

void HUDManager::GoToNextPhase() {
  // The click is heard even on a device that only watches, where the command then stops.
  PlayClickSound();
  if (!MayChangeTheGame()) return;
  NextPhaseCommand::GoToNextPhase();
}

void HUDManager::ShowBlockingMessage(const std::string& header, const std::string& message) {
  HideAllSubWindows();
  ShowMessage(header, message, nullptr, nullptr, GameMessageBoxIconType::Error);
}

void HUDManager::AskConfirmation(const std::string& message, std::function<void()> onConfirm) {
  HideAllSubWindows();
  // The message box may call back after the HUD's object is gone. The handle is copied into the
  // callback and tested before this is touched. onConfirm is passed on as it is, so what it
  // captures is the caller's concern.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  ShowMessage(
      "", message, std::move(onConfirm),
      [this, alive] {
        if (alive) DoNothing();
      },
      GameMessageBoxIconType::Warning);
}

// The interface is still blocked when this returns. ReactToPhase frees it when the next phase
// begins, except during a tutorial, where blocking is left as it stands.
void HUDManager::ClearForNextPhase() {
  HideTooltip();
  // Blocked before the dialogs close, so that nothing they announce reaches a live button.
  EnableUIInteractions(false);
  HideAllSubWindows();
  HideContextualMenu();
  if (auto view = GD::mapView()) {
    view->HideForcedMarchPaths();
    // Only a pick that has started is stopped; a selector at rest is left alone.
    if (auto selector = view->MapSelector_(); selector && selector->Started()) selector->Stop();
  }
  HideCurrentWindow();
}

void HUDManager::StopMapSelector() {
  if (auto view = GD::mapView())
    if (auto selector = view->MapSelector_(); selector && selector->Started()) selector->Stop();
}

// --- Game reactions -------------------------------------------------------------------------------

void HUDManager::ReactToGameStart() {
  LogUtil::LogMessage("HUDManager React to game start");
  HideAllSubWindows();
  HideCurrentWindow();
  // False means without animation here, not hidden: this is the windows' version of
  // ShowCommandPanel, so the panel does come up.
  ShowCommandPanel(false);
  HideHUDInGameEvents();
  if (GameViewController* stack = _ViewsController.Get()) stack->InitData();
  ResetMPCheckIndex();
}

void HUDManager::PrepareGameStart() const {
  // Called for its effect, not its result: it fills the remembered list of event rows, so that
  // HideHUDInGameEvents at the game's start need not walk the whole HUD.
  GetHUDInGameEvents();
  // The command panel and the side's flag show at the start, and a picture is looked for in its
  // bundle's folder, a search of files, the first time it is asked for.
  if (HUDCommandPanel* panel = _CommandPanel.Get(); panel && panel->Object()) {
    // Buttons and toggles draw theirs from the interface's sprites.
    auto look = [](const std::string& name) {
      // The answer is dropped; the look-up itself is what is wanted. Elements without a picture
      // are skipped.
      if (!name.empty()) UIPictures::Exists(name, "miscellaneoussprites");
    };
    using Found = engine::SceneObjectExtensions;
    for (UIButton* button : Found::GetComponentsInChildren<UIButton>(panel->Object())) look(button->picture);
    for (UIToggleGraphic* toggle : Found::GetComponentsInChildren<UIToggleGraphic>(panel->Object())) {
      // Both states are looked up, so the first flip of a toggle needs no search either.
      look(toggle->onPicture);
      look(toggle->offPicture);
    }
  }
  // The flag follows the side of the segment that runs, the device's side between segments.
  UIPictures::Exists(Side::FlagImageName(GD::SidePlayedByHumanPlayerOnThisDevice()), "flag");
  if (auto scenario = GD::scenario())
    for (int order = 0; order < 2; ++order)
      UIPictures::Exists(Side::FlagImageName(hooks::Core(scenario)->Side(order)), "flag");
}

void HUDManager::ReactToPlayerPhase() {
  LogUtil::LogMessage("HUD react to Player Phase");
  ReactToPhase();
}

void HUDManager::ReactToOpponentPhase() {
  LogUtil::LogMessage("HUD react to Opponent Phase");
  ReactToPhase();
  // The refresh schedule starts over each time the opponent gets to play, so polling begins again
  // with its closely spaced early entries.
  ResetMPCheckIndex();
}

void HUDManager::ReactToPhase() {
  HideCurrentWindow();
  bool tutorial = TutorialActive();
  // During a tutorial the blocking is left as it is; freeing it at each phase would open buttons
  // the tutorial has not granted.
  if (!tutorial) EnableUIInteractions(true);
  UpdateView();
  PlayClickSound();
  if (tutorial && !CurrentWindow())
    HideStepIndicator();
  else
    ShowStepIndicator();
  // The set-up dialog opens only where the set-up is to be played. Offline that is always this
  // device. Online the header's active side must be the one played here, and a missing header
  // counts as no.
  if (!GD::GameSequence()->SetUpDone()) {
    auto header = GD::GameHeader();
    bool thisDevicePlays =
        !GD::IsMultiPlayerGame() || (header && header->activeSide == GD::SidePlayedByHumanPlayerOnThisDevice());
    if (thisDevicePlays) ShowSubWindow<SetUpWindow>(nullptr, nullptr, true);
  }
  // Sent last, once the view shows the final phase. The HUD itself listens to this event with
  // ReactToEndGame.
  if (GD::GameSequence()->GameEnds()) GE::GetOrCreate<RuntimeGameEvent>()->SendEndGame();
}

void HUDManager::ReactToNextPhase() {
  // A new segment only changes the banner; windows and blocking are left to the phase reactions.
  if (GameRunning()) ShowStepIndicator();
}

void HUDManager::ReactToEndGame() {
  LogUtil::LogMessage("HUD react to end game");
  // Unlike ReactToPhase, this unblocks even while a tutorial is active.
  EnableUIInteractions(true);
  HideCurrentWindow();
  UpdateView();
  PlayClickSound();
}

// The HUD outlives the games played under it: what one tutorial granted and never withdrew must
// not open the next tutorial's interface.
void HUDManager::ReactToStartTutorial() {
  LogUtil::LogMessage("HUD react to start tuto");
  ResetAuthorizations();
  EnableUIInteractions(false);
}

void HUDManager::ReactToEndTutorial() {
  LogUtil::LogMessage("HUD react to end tuto");
  // Grants have no effect once the interface is free, but left in the list they would count again
  // at the next blocking.
  ResetAuthorizations();
  EnableUIInteractions(true);
}

void HUDManager::ReactToTutorialStep() {
  LogUtil::LogMessage("HUD React to Tutorial Step");
  // While the tutorial is active a step leaves the blocking untouched; a step heard when none is
  // active frees the interface.
  if (!TutorialActive()) EnableUIInteractions(true);
}

void HUDManager::ShowNewTurnWindow(SideType side) {
  // GetWindow compares exact types, so a class derived from this one would not be found. The side
  // is set before the window shows.
  NewTurnViewController* banner = GetWindow<NewTurnViewController>();
  if (!banner) return;
  banner->Set(side);
  ShowWindow(banner);
}

namespace {
// Where a force's counter stands on the map: the centre of its hex.
engine::Vec3 CounterPosition(int hex) {
  // Without a map, or for a number no hex has, the result is the origin. Otherwise the hex's x and
  // z are kept and the height is set to 0.
  auto map = GD::map();
  auto cell = map ? map->HexWithNumber(hex) : nullptr;
  if (!cell) return {};
  Vector3 centre = cell->coordinates.ToViewPos(map->hexOffsetType, map->topology);
  return {centre.x, 0, centre.z};
}
}  // namespace

void HUDManager::ShowForceInfo(const std::shared_ptr<LandForce>& force) {
  auto* window = GetSubWindow<SubWindowForceInfo>();
  if (!window || !force) return;
  // The window gets its content, then its place beside the counter, and shows last, so it never
  // appears with the previous force or in the old position.
  window->Set(force);
  window->AdjustAnchors(CounterPosition(force->hexNumber()));
  ShowSubWindow(window, true);
}

void HUDManager::ShowNavalForceInfo(const std::shared_ptr<NavalForce>& fleet) {
  auto* window = GetSubWindow<SubWindowNavalForceInfo>();
  // Same order as for land forces. A missing window or a null fleet leaves the dialogs as they
  // are.
  if (!window || !fleet) return;
  window->Set(fleet);
  window->AdjustAnchors(CounterPosition(fleet->hexNumber()));
  ShowSubWindow(window, true);
}
