// The root of the in-game interface: windows, dialogs, command panel, step indicator, blocking, escape, next phase.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"
#include "state/SceneViews.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameSubWindowViewController.h"
#include "widgets/GameViewController.h"
#include "widgets/IHudOperations.h"

class HUDCommandPanel;
class HUDContextMenuMap;
class HUDInGameEvents;
class HUDMapPort;
class HUDMapSelector;
class IMapPieceContainer;
class HUDStepIndicator;
class UIGameMessageBox;

// What the HUD asks of the cloud while this device watches an online game.
class IOnlineGamesRefresher {
 public:
  virtual ~IOnlineGamesRefresher() = default;
  virtual bool IsLogguedIn() const = 0;
  virtual void RefreshMyOnlineGames() = 0;
};

// The game's port and the windows' both name ShowCommandPanel(bool), with two meanings: for the
// game false hides the panel, for the windows the flag only asks for the animation.
class HUDGamePort : public IHud {
 public:
  void ShowCommandPanel(bool state) final { ShowOrHideCommandPanel(state); }
  virtual void ShowOrHideCommandPanel(bool state) = 0;
};
class HUDWindowsPort : public IHudOperations {
 public:
  void ShowCommandPanel(bool withAnimation) final { ShowCommandPanelAnimated(withAnimation); }
  virtual void ShowCommandPanelAnimated(bool withAnimation) = 0;
};

class HUDManager : public engine::Component, public HUDGamePort, public HUDWindowsPort {
 public:
  using HUDWindowsPort::ShowCommandPanel;
  static constexpr int MULTIPLAYERREFRESH_MAXFRAMECHECK = 500000;
  // The refresh schedule, counted from the last reset. The entries are frames of a 60-frame
  // second, so that an uncapped frame rate does not poll the cloud faster.
  static constexpr std::array<int, 16> kRefreshSchedule{600,  900,  1200,  1500,  1800,  2100,   2500,   3000,
                                                        5000, 8000, 12000, 30000, 60000, 120000, 250000, 500000};
  static constexpr double kScheduleFramesPerSecond = 60;

  // The live HUD, or null.
  static HUDManager* Instance();

  HUDManager();
  ~HUDManager() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- Windows --------------------------------------------------------------------------------
  void ShowWindow(BaseViewController* view) override;
  template <class T>
  T* ShowWindow() {
    T* view = FirstWindow<T>();
    ShowWindowSteps(view);
    return view;
  }
  template <class T>
  T* GetWindow() const {
    GameViewController* stack = _ViewsController.Get();
    if (!stack) return nullptr;
    for (int i = 0; i < stack->count(); ++i)
      if (BaseViewController* view = stack->Item(i); view && typeid(*view) == typeid(T)) return static_cast<T*>(view);
    return nullptr;
  }
  // The first window of the stack that is a W, or of the kind W marks (widgets/WindowKinds.h);
  // null when the stack holds none.
  template <class W>
  BaseViewController* WindowOf() const {
    GameViewController* stack = _ViewsController.Get();
    if (!stack) return nullptr;
    for (int i = 0; i < stack->count(); ++i)
      if (BaseViewController* view = stack->Item(i); dynamic_cast<W*>(view)) return view;
    return nullptr;
  }
  BaseViewController* CurrentWindow() const override;
  void HideCurrentWindow() override;
  void HideAllWindows() override;

  // --- Sub-windows ------------------------------------------------------------------------------
  void ShowSubWindow(SubWindowViewController* view, bool modal);
  template <class T>
  T* ShowSubWindow(std::function<void()> onValidate, std::function<void()> onCancel, bool modal) {
    T* view = nullptr;
    if (GameSubWindowViewController* stack = _SubWindowViewsController.Get())
      view = stack->Show<T>(std::move(onValidate), std::move(onCancel), modal);
    AfterSubWindowShown();
    return view;
  }
  template <class T>
  T* GetSubWindow() const {
    GameSubWindowViewController* stack = _SubWindowViewsController.Get();
    return stack ? stack->Get<T>() : nullptr;
  }
  SubWindowViewController* CurrentSubWindow() const override;
  void HideCurrentSubWindow();
  void HideAllSubWindows() override;
  // The information windows of a counter, placed beside the force's own position.
  void ShowForceInfo(const std::shared_ptr<LandForce>& force) override;
  void ShowNavalForceInfo(const std::shared_ptr<NavalForce>& fleet) override;
  // The alliance window, in the mode it was left in (screens/diplomacy/AllianceViewController.cpp).
  void ShowAllianceWindow() override;
  // The decision screens the game opens: the forced-march dialog
  // (screens/decisions/ForcedMarchingSubWindow.cpp), the siege window
  // (screens/decisions/SiegeViewController.cpp).
  void ShowForcedMarchWindow(const std::shared_ptr<LandForce>& force,
                             const std::shared_ptr<ForcedMarchingMoveOption>& path) override;
  void ShowSiegeWindow(const std::shared_ptr<LandForceGroup>& forces) override;
  // The battle round's windows (screens/decisions/BattleWindows.cpp); a replay of the battle a
  // force fought shows its result again and calls onEnd when the window closes.
  void ShowBattleWindow(const std::shared_ptr<LandBattle>& battle) override;
  void ShowLossChoice(const std::shared_ptr<LossChoiceRequest>& request) override;
  void ShowBattleReplay(const std::shared_ptr<LandBattle>& battle, std::function<void()> onEnd);
  // The naval windows: move, battle, and the interception and blockade dialogs (screens/naval/NavalWindows.cpp).
  void ShowNavalBattleWindow(const std::shared_ptr<NavalBattle>& battle) override;
  void ShowNavalMoveWindow(const std::shared_ptr<NavalForce>& fleet) override;
  void ShowInterceptionWindow(const std::shared_ptr<NavalForce>& fleet) override;
  void ShowBlockadeWindow(const std::shared_ptr<NavalForce>& moving,
                          const std::shared_ptr<NavalForce>& blockading) override;
  void ShowNavalInterceptionSettings(const std::shared_ptr<NavalForce>& fleet);
  // The notice of the reinforcement step, which then walks the choices on the map
  // (screens/decisions/ReinforcementNotificationSubWindow.cpp).
  void ShowReinforcementNotification(const std::vector<std::shared_ptr<Reinforcement>>& automatic,
                                     const std::vector<std::shared_ptr<Reinforcement>>& choices) override;
  // Production window (screens/production/ProductionViewController.cpp).
  void ShowProductionWindow(const std::vector<NationType>& nations,
                            const std::vector<MinorNationGroupType>& groups) override;

  // --- Map context menu ----------------------------------------------------------------------------
  // Opens the menu on a hex view or a naval box; allowSelection hands a lone counter to a running pick.
  void ShowContextualMenu(IMapPieceContainer* region, bool allowSelection);
  void HideContextualMenu();
  bool IsContextMenuVisible() const;
  bool IsMousePositionInContextMenu() const;
  void SetIntermediateContextMenuPosY(float y);
  HUDContextMenuMap* ContextMenu() const { return _ContextMenu.Get(); }
  void RefreshContextalMenuLand() override;
  void RefreshContextalMenuSea() override;
  void OnCameraMoved() { HideContextualMenu(); }

  // --- Command panel ----------------------------------------------------------------------------
  void ShowCommandPanelAnimated(bool withAnimation) override;
  void ShowOrHideCommandPanel(bool state) override;
  void HideCommandPanel(bool withAnimation) override;
  bool IsCommandPanelVisible() const;
  float CommandPanelWidth() const override;
  float CommandPanelBaseWidth() const;
  bool IsMousePositionOverCommandPanel() const;
  void UpdateFlag() override;
  void UpdateView() override;
  // The map button of the command panel redraws after a move; nothing without either.
  void UpdateMoveBadge() override;

  // --- Hex picking (its bar comes with the map interaction) -------------------------------------
  // True hides the banner while a hex is picked; false asks again whether it shows.
  void ShowMapSelector(bool state, bool notifying);
  bool IsMousePositionOverMapSelector() const;
  std::shared_ptr<IHudMapSelector> HUDMapSelector() override;

  // --- Step indicator, messages, events -----------------------------------------------------------
  void ShowStepIndicator() override;
  void HideStepIndicator();
  void ShowMessage(std::optional<std::string> title, const std::string& message, std::function<void()> onValidate,
                   std::function<void()> onCancel, GameMessageBoxIconType icon) override;
  HUDInGameEvents* GetHUDInGameEvents() const;
  void HideHUDInGameEvents();
  // The log window, when the HUD holds one, lists the journal again (screens/eventlog/LogViewController.cpp).
  void UpdateLogs() override;

  // --- Blocking and tutorial gates ----------------------------------------------------------------
  void EnableUIInteractions(bool state) override;
  bool isUIInteractionsBlocked() const override { return _isUIInteractionsBlocked; }
  void AddAuthorization(HUDAuthorizationType auth);
  void RemoveAuthorization(HUDAuthorizationType auth);
  void ResetAuthorizations();
  bool IsActionAuthorized(HUDAuthorizationType auth) const override;
  const std::vector<HUDAuthorizationType>& authorizedActions() const { return _AuthorizedActions; }
  // False on a device that only watches an online game: nothing there may change the game.
  bool MayChangeTheGame() const override;

  // --- Phase end --------------------------------------------------------------------------------
  // The next-phase command: the click, then the game's own rules for ending the phase.
  void GoToNextPhase();
  void DoNothing() {}
  void ShowBlockingMessage(const std::string& header, const std::string& message) override;
  void AskConfirmation(const std::string& message, std::function<void()> onConfirm) override;
  void ClearForNextPhase() override;

  // --- Game reactions -----------------------------------------------------------------------------
  void ReactToGameStart();
  // Makes ahead of the game's start the look-ups of its reaction to it and of the pictures it then
  // shows first, changing nothing shown: the loading screen asks in a frame with time to spare, so
  // that the frame it lifts in is short.
  void PrepareGameStart() const;
  void ReactToPlayerPhase();
  void ReactToOpponentPhase();
  void ReactToNextPhase();
  void ReactToEndGame();
  void ReactToStartTutorial();
  void ReactToEndTutorial();
  void ReactToTutorialStep();
  // Initialises every step panel under the HUD, hidden ones included, in tree order.
  void InitAllTutorialComponent();
  void ResetMPCheckIndex();
  void ShowNewTurnWindow(SideType side) override;
  // Opens the scenario information on its special rules (screens/menus/ScenarioInfoViewController.cpp).
  void ShowScenarioInformation() override;

  // --- Escape and the in-game menu -------------------------------------------------------------
  void OnEscape() override;
  // The in-game menu that escape and the options button open (screens/menus/MenuWindows.cpp).
  void ShowInGameMenu();
  bool IsInGameMenuShown() const;

  // --- What the windows ask of the HUD ----------------------------------------------------------
  void HideTooltip() override;
  // The rename/duplicate dialog and the loading screen (screens/menus/MenuWindows.cpp).
  void ShowRenameDuplicateWindow() override;
  // The settings window of the window stack, when the scene has one.
  void ShowSettingsWindow() override;
  void ShowLoadingScreen(LoadingScreenPostUnloadType postUnloadType) override;
  void StopMapSelector() override;

  // The online refresh: the cloud, or a stand-in.
  static void SetOnlineGamesRefresher(std::shared_ptr<IOnlineGamesRefresher> refresher);

  int mpCheckIndex = 0;
  InterfaceRef<GameViewController> _ViewsController;
  InterfaceRef<GameSubWindowViewController> _SubWindowViewsController;
  InterfaceRef<HUDCommandPanel> _CommandPanel;
  InterfaceRef<HUDStepIndicator> _StepIndicator;
  InterfaceRef<UIGameMessageBox> _GameMessageBox;
  InterfaceRef<HUDContextMenuMap> _ContextMenu;
  InterfaceRef<::HUDMapSelector> _MapSelector;

 private:
  template <class T>
  T* FirstWindow() const {
    GameViewController* stack = _ViewsController.Get();
    if (!stack) return nullptr;
    for (int i = 0; i < stack->count(); ++i)
      if (auto* view = dynamic_cast<T*>(stack->Item(i))) return view;
    return nullptr;
  }
  void ShowWindowSteps(BaseViewController* view);
  void AfterSubWindowShown();
  void ReactToPhase();
  void OnlineRefresh();
  void Subscribe();
  void Unsubscribe();
  bool InATutorialScenario() const;
  // The pick's bar hidden under a window that covers the map comes back once no such window shows.
  void BringBackTheBar();

  bool _isUIInteractionsBlocked = false;
  std::vector<HUDAuthorizationType> _AuthorizedActions;
  // Game seconds counted under the online conditions since the last reset of the schedule.
  double scheduleSeconds_ = 0;
  long lastEscapeFrame_ = -1;
  bool barUnderWindow_ = false;
  // The rows of events of the HUD, live or not, in the HUD's order, as a walk over the whole HUD (every
  // window and dialog) found them: the game's start and every press on the map ask for the live one.
  // The HUD makes its rows when it is built; the walk is made again once one of them is destroyed.
  mutable std::vector<InterfaceRef<HUDInGameEvents>> inGameEvents_;
  bool subscribed_ = false;
  bool runtimeSubscribed_ = false;
  // A shared owner that does not own: what the game state and the windows hold of the HUD
  // answers none once the HUD is gone.
  std::shared_ptr<HUDManager> self_;
  // What the map asks of the HUD, registered while the HUD lives.
  std::shared_ptr<HUDMapPort> mapPort_;
};
