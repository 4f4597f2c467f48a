// The command panel's buttons and map filters.
#include "hud/CommandPanelButtons.h"

#include <imgui.h>

#include <cmath>
#include <exception>

#include "channels/GameGameEvent.h"
#include "channels/HUDGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "channels/TutorialGameEvent.h"
#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "infra/Colors.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/AllianceHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenarios/DiplomacyRules.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "view/HexGridView.h"
#include "widgets/ScreenUtil.h"
#include "widgets/SoundManager.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIPainter.h"

namespace {

// A game that has ended still counts as loaded, so buttons that matter after the last turn, such
// as the next-game button, keep working on the final map. Without a runtime channel nothing is
// loaded.
bool GameLoaded() {
  auto runtime = GE::Get<RuntimeGameEvent>();
  return runtime && (runtime->gameBegan() || runtime->gameEnded());
}

// Accepts null and acts on a real change alone, so the frequent UpdateView calls don't switch an
// object to the state it already has.
void SetActive(engine::SceneObject* object, bool state) {
  if (object && object->ActiveSelf() != state) object->SetActive(state);
}

}  // namespace

// --- Window toggles --------------------------------------------------------------------------------

void CommandPanelWindowButton::OnLeftClick() {
  // The base click runs first, then the press closes the window if it is current, else opens it.
  // Window() is searched afresh on each press; when it finds nothing, the press changes no window.
  CommandPanelButton::OnLeftClick();
  if (HUDManager* hud = HUDManager::Instance()) {
    if (WindowCurrent())
      hud->HideCurrentWindow();
    else if (BaseViewController* window = Window())
      hud->ShowWindow(window);
  }
  // Runs after the window change, because UpdateView reads WindowCurrent() to set the selected
  // look.
  UpdateView();
}

// The stack is searched only when the caller's own condition holds. The result tells the caller
// whether to go on: after false the object is already hidden and its look needs no refresh.
bool CommandPanelWindowButton::ShowWhen(bool shown) {
  shown = shown && Window() != nullptr;
  SetActive(Object(), shown);
  return shown;
}

// With no scenario the button keeps its present state; with a scenario that doesn't use alliances
// it is hidden.
void CommandPanelAlliance::UpdateView() {
  auto scenario = GD::scenario();
  if (!scenario) return;
  if (!ShowWhen(hooks::Alliance(scenario)->AllianceInUse())) return;
  if (UIImage* dice = _Dice.Get()) {
    // The die shows only while nothing forbids the roll: a null reason and an empty one both mean
    // the roll is allowed.
    auto reason = hooks::Alliance(scenario)->AllianceReasonToNotRoll();
    bool roll = !reason || reason->empty();
    SetActive(dice->Object(), roll);
    if (roll) {
      // The clamp keeps the picture name within Dice1 to Dice6: a value of 0 gives Dice1, a 4
      // gives Dice4.
      dice->picture = "Dice" + std::to_string(std::clamp(DiplomacyRules::DieValue(), 1, 6));
      dice->color = DiplomacyRules::DieColor();
    }
  }
  SetSelected(WindowCurrent());
}

// The reference to the image is dropped before the base teardown, so nothing reached from there
// can use it.
void CommandPanelAlliance::OnDestroy() {
  _Dice = nullptr;
  CommandPanelButton::OnDestroy();
}

void CommandPanelEvents::Awake() {
  CommandPanelButton::Awake();
  ShowNotification(false, 0);
}

// An entry counts when it is visible in the log, meant for this side and not yet displayed to it.
// Of five visible entries meant for the side, two of them already displayed, the result is 3. No
// log manager gives 0.
int CommandPanelEvents::UnreadCount(SideType side) {
  auto manager = GD::logEventManager();
  if (!manager) return 0;
  int n = 0;
  for (const auto& entry : manager->Get())
    if (entry && entry->visibleInLog && entry->ShouldBeReadBySide(side) && !entry->HasBeenDisplayedToSide(side)) ++n;
  return n;
}

// The badge is switched by the count, and the number is set only above zero, so a fully read log
// shows no 0.
void CommandPanelEvents::UpdateView() {
  ShowWhen(true);
  int n = UnreadCount(GD::SidePlayedByHumanPlayerOnThisDevice());
  ShowNotification(n > 0, 0);
  SetNotificationColor(Colors::Red, 0);
  SetNotificationTextColor(Colors::White, 0);
  if (n > 0) SetNotification(n, 0);
  SetSelected(WindowCurrent());
}

// A missing scenario counts as not using the pool, so the button hides rather than keeping its old
// state.
void CommandPanelForcePool::UpdateView() {
  auto scenario = GD::scenario();
  if (!ShowWhen(scenario && hooks::Reinforcements(scenario)->UseForcePool())) return;
  SetSelected(WindowCurrent());
}

void CommandPanelReinforcement::UpdateView() {
  auto scenario = GD::scenario();
  if (!ShowWhen(scenario && hooks::Reinforcements(scenario)->UseReinforcement())) return;
  SetSelected(WindowCurrent());
}

void CommandPanelRules::Awake() {
  CommandPanelButton::Awake();
  ShowNotification(false, 0);
}

void CommandPanelRules::UpdateView() {
  if (!ShowWhen(true)) return;
  SetSelected(WindowCurrent());
}

// Until set-up is done there is no date to show: the month label carries the set-up text and the
// year is blank. Afterwards month 3 is looked up under the key Month_Short_3. Each label and the
// background may be absent.
void CommandPanelScenarioInfos::UpdateView() {
  auto sequence = GD::GameSequence();
  UITextLabel* month = _Month.Get();
  UITextLabel* year = _Year.Get();
  if (sequence && sequence->SetUpDone()) {
    if (year) year->text = std::to_string(sequence->year);
    if (month) month->text = L::Str("Month_Short_" + std::to_string(sequence->month));
  } else {
    if (month) month->text = L::Str("SetUp");
    if (year) year->text.clear();
  }
  // Winter selects both the background sprite and the ink, so the two must change together to keep
  // the date matched to its background. A missing sequence takes the clear look.
  bool winter = sequence && sequence->IsWinter();
  if (UIImage* background = _BackgroundImg.Get()) background->picture = winter ? _SpriteWinter : _SpriteClear;
  const Color& ink = winter ? ImageUtil::colorMainThemeBrown : ImageUtil::colorMainThemeOrange;
  if (month) month->color = ink;
  if (year) year->color = ink;
  // The date is worth showing even when the information window is not in the scene: the button
  // then shows the date and its press does nothing.
  SetSelected(WindowCurrent());
}

void CommandPanelScenarioInfos::OnDestroy() {
  _Month = nullptr;
  _Year = nullptr;
  _BackgroundImg = nullptr;
  CommandPanelButton::OnDestroy();
}

// --- Map ------------------------------------------------------------------------------------------

void CommandPanelMap::Awake() {
  CommandPanelButton::Awake();
  ShowNotification(false, 0);
}

// Does nothing until a game and its map exist. Both badges, 0 and 1, are kept hidden here.
void CommandPanelMap::UpdateView() {
  if (!GameLoaded() || !GD::map()) return;
  ShowNotification(false, 1);
  SetNotification(0, 0);
  ShowNotification(false, 0);
  SetNotificationTextColor(Colors::White, 0);
  HUDManager* hud = HUDManager::Instance();
  // The map counts as selected when no window covers it, which includes having no HUD at all.
  SetSelected(!hud || !hud->CurrentWindow());
}

// One press does one thing: with a window open it only closes it, and the next press moves on to a
// map piece.
void CommandPanelMap::OnLeftClick() {
  CommandPanelButton::OnLeftClick();
  HUDManager* hud = HUDManager::Instance();
  if (hud && hud->CurrentWindow()) {
    hud->HideCurrentWindow();
  } else if (auto view = GD::mapView()) {
    view->SelectNextMapPiece();
  }
}

// The current sub-window and the contextual menu are closed before the legend is looked for, so
// they close even when the HUD holds no legend. The legend gets its content before it is shown.
void CommandPanelMap::OnRightClick() {
  CommandPanelButton::OnRightClick();
  HUDManager* hud = HUDManager::Instance();
  if (!hud) return;
  hud->HideCurrentSubWindow();
  hud->HideContextualMenu();
  if (auto* legend = hud->GetSubWindow<TerrainInfoSubView>()) {
    legend->Set(0);
    hud->ShowSubWindow(legend, true);
  }
}

// --- Next game ------------------------------------------------------------------------------------

bool CommandPanelNextGame::SameGame(const GameHeader& a, const GameHeader& b) {
  // Headers keep no cloud id apart from the name: the name is the game's cloud document id.
  return a.gameName == b.gameName;
}

// The flag keeps a repeated enable from adding the handlers twice. The list here must match the
// one in OnDisable, or a handler would outlast the button's active time.
void CommandPanelNextGame::OnEnable() {
  if (joined_) return;
  joined_ = true;
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->onMyOnlineGamesUpdated.Add(this, &CommandPanelNextGame::UpdateView);
  game->onOpponentToPlay.Add(this, &CommandPanelNextGame::UpdateView);
  game->onSurrender.Add(this, &CommandPanelNextGame::UpdateView);
  GE::GetOrCreate<RuntimeGameEvent>()->onEndGame.Add(this, &CommandPanelNextGame::UpdateView);
}

// Uses Get rather than GetOrCreate, so leaving during teardown doesn't bring a vanished channel
// back to life.
void CommandPanelNextGame::OnDisable() {
  if (!joined_) return;
  joined_ = false;
  if (auto game = GE::Get<GameGameEvent>()) {
    game->onMyOnlineGamesUpdated.Remove(this, &CommandPanelNextGame::UpdateView);
    game->onOpponentToPlay.Remove(this, &CommandPanelNextGame::UpdateView);
    game->onSurrender.Remove(this, &CommandPanelNextGame::UpdateView);
  }
  if (auto runtime = GE::Get<RuntimeGameEvent>()) runtime->onEndGame.Remove(this, &CommandPanelNextGame::UpdateView);
}

// The button appears when this online game is over or only being watched, and another game waits
// for the player's move. If the waiting list holds just the game on screen, it stays hidden;
// without a current header, any listed game with a header is enough.
void CommandPanelNextGame::UpdateView() {
  if (!Object()) return;
  // Read before SetActive below, which would overwrite it; the sound needs the state from before
  // this call.
  bool wasActive = Object()->ActiveSelf();
  bool show = false;
  auto sequence = GD::GameSequence();
  if (GameLoaded() && GD::IsMultiPlayerGame() && ((sequence && sequence->GameEnds()) || GD::ReadOnlyMode())) {
    auto current = GD::GameHeader();
    for (const auto& game : GM::myTurnGames)
      if (game && game->header && (!current || !SameGame(*game->header, *current))) {
        show = true;
        break;
      }
  }
  // Hiding disables the button, which leaves the lists this very call came from; the raise
  // goes on over its snapshot.
  SetActive(Object(), show);
  // Plays on the change from hidden to shown, so repeated list updates while the button is visible
  // stay silent.
  if (!wasActive && show)
    if (auto* sounds = SoundManager::Instance()) sounds->PlayAudioClip("Morse2", -1);
  SetEmphasize(true);
}

// The map loading notice and the selection reset go out before the loading screen. The next game
// isn't chosen here: the loading screen is only told that a next game follows the unload.
void CommandPanelNextGame::OnLeftClick() {
  CommandPanelButton::OnLeftClick();
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  load->SendLoadingMap();
  load->ResetSelection();
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowLoadingScreen(LoadingScreenPostUnloadType::NextGame);
}

// --- Next phase -----------------------------------------------------------------------------------

void CommandPanelPhaseSymbol::Paint(UIPaintContext&) {
  // A preferred size that isn't set falls back to 34 on that axis. A 34 by 34 symbol gives a
  // radius of 34 / 2 - 1 = 16, the 1 leaving room for the rim.
  ImVec2 size(preferredSize.x > 0 ? preferredSize.x : 34, preferredSize.y > 0 ? preferredSize.y : 34);
  // The dummy item reserves the space in the layout; the disc is then drawn over its rectangle, so
  // the position must be read after it.
  ImGui::Dummy(size);
  ImVec2 min = ImGui::GetItemRectMin();
  drawnX = min.x, drawnY = min.y, drawnWidth = size.x, drawnHeight = size.y;
  ImVec2 centre(min.x + size.x / 2, min.y + size.y / 2);
  float radius = std::min(size.x, size.y) / 2 - 1;
  ImDrawList* list = ImGui::GetWindowDrawList();
  const Color& orange = ImageUtil::colorMainThemeOrange;
  list->AddCircleFilled(centre, radius, ImGui::ColorConvertFloat4ToU32(ImVec4(0.2f, 0.1f, 0.05f, 0.9f)), 32);
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f > 0) {
    // Angles start at the right and grow clockwise, as y points down, so minus a quarter turn is
    // the top. A fill of 0.25 runs from the top to three o'clock. The centre comes first in the
    // path to make a wedge; a fill of 0 skips it.
    constexpr float kTop = -3.14159265f / 2;
    list->PathLineTo(centre);
    list->PathArcTo(centre, radius, kTop, kTop + f * 2 * 3.14159265f, 40);
    list->PathFillConvex(ImGui::ColorConvertFloat4ToU32(ImVec4(orange.r, orange.g, orange.b, 1)));
  }
  list->AddCircle(centre, radius, IM_COL32(255, 255, 255, 220), 32, 1.5f);
}

// The symbol is refreshed at each new segment through this handler, besides the refresh in
// UpdateView.
void CommandPanelNextPhase::OnEnable() {
  if (joined_) return;
  joined_ = true;
  GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &CommandPanelNextPhase::SetSymbolImage);
}

void CommandPanelNextPhase::OnDisable() {
  if (!joined_) return;
  joined_ = false;
  if (auto runtime = GE::Get<RuntimeGameEvent>())
    runtime->onNextSegment.Remove(this, &CommandPanelNextPhase::SetSymbolImage);
}

void CommandPanelNextPhase::OnDestroy() {
  _ImagePlayerPhase = nullptr;
  CommandPanelButton::OnDestroy();
}

// A full disc means the player may act. While the interface is blocked, progress comes from the
// segment's steps if it uses them, else from executed over scheduled time, and is 0 when neither
// is known.
float CommandPanelNextPhase::SymbolFill() {
  HUDManager* hud = HUDManager::Instance();
  if (!hud || !hud->isUIInteractionsBlocked()) return 1;
  auto sequence = GD::GameSequence();
  if (!sequence) return 0;
  if (auto segment = sequence->CurrentSegment(); segment && segment->IsUsingSteps()) {
    float steps = segment->StepsCompletion();
    // A completion that is not a number or is infinite shows as empty, since clamping would not
    // turn a NaN into a usable fraction.
    return std::isfinite(steps) ? std::clamp(steps, 0.0f, 1.0f) : 0;
  }
  // The zero test avoids a division by zero, and the casts keep the fraction: 3 executed of 12
  // scheduled gives 0.25. Time beyond the schedule, such as 15 of 12, stays at 1.
  if (sequence->timeValueScheduled != 0)
    return std::clamp(float(double(sequence->timeValueExecuted) / double(sequence->timeValueScheduled)), 0.0f, 1.0f);
  return 0;
}

// Serves as the segment handler too, so it must cope with a button that has lost its object or has
// no symbol.
void CommandPanelNextPhase::SetSymbolImage() {
  CommandPanelPhaseSymbol* symbol = _ImagePlayerPhase.Get();
  if (!Object() || !symbol) return;
  try {
    symbol->fillAmount = SymbolFill();
  } catch (const std::exception& e) {
    // The symbol only decorates: a failure to read the progress leaves the last fill.
    LogUtil::LogException(e);
  }
}

// A missing sequence doesn't hide the button; an ended game or read-only mode does.
void CommandPanelNextPhase::UpdateView() {
  SetSymbolImage();
  auto sequence = GD::GameSequence();
  SetActive(Object(), !(sequence && sequence->GameEnds()) && !GD::ReadOnlyMode());
}

// The scheduled advance is cleared after GoToNextPhase, so it still holds its old value while that
// call runs.
void CommandPanelNextPhase::OnLeftClick() {
  CommandPanelButton::OnLeftClick();
  if (HUDManager* hud = HUDManager::Instance()) hud->GoToNextPhase();
  _EnforcedPhaseAdvance = 0;
}

// A scheduled advance keeps the pass menu shut: after SchedulePhaseAdvance(2) this returns at once
// until the count is back at 0, as a press on the button makes it.
void CommandPanelNextPhase::NextPhaseMenu() {
  if (_EnforcedPhaseAdvance != 0) return;
  HUDManager* hud = HUDManager::Instance();
  if (!hud) return;
  hud->HideCurrentSubWindow();
  hud->HideContextualMenu();
  // The pass menu comes with the small dialogs; a scene without it opens nothing.
  if (GameSubWindowViewController* stack = hud->_SubWindowViewsController.Get())
    for (int i = 0; i < stack->count(); ++i)
      if (SubWindowViewController* view = stack->Item(i); dynamic_cast<NextPhasePassWindowKind*>(view)) {
        // The first view of the pass kind wins, and the search stops there.
        hud->ShowSubWindow(view, true);
        return;
      }
}

// --- Objectives and options -----------------------------------------------------------------------

void CommandPanelObjectives::Awake() {
  CommandPanelButton::Awake();
  ShowNotification(false, 0);
  // A reference set beforehand is kept; otherwise the action component on the button's own object
  // is used.
  if (!_ShowView && Object()) _ShowView = Object()->GetComponent<UIButtonActionShowView>();
}

// The window is looked up here rather than in Awake and retried at each refresh until found, so it
// may join the stack later. Until then the button is hidden.
void CommandPanelObjectives::UpdateView() {
  UIButtonActionShowView* show = _ShowView.Get();
  if (show && !show->_ViewToLoad) show->_ViewToLoad = FindWindowOf<ObjectivesWindowKind>();
  bool shown = show && show->_ViewToLoad;
  SetActive(Object(), shown);
  SetSelected(shown && show->ViewVisible());
}

// The action component does the opening or closing; the refresh afterwards picks up the new
// visibility.
void CommandPanelObjectives::OnLeftClick() {
  CommandPanelButton::OnLeftClick();
  if (UIButtonActionShowView* show = _ShowView.Get()) show->OnAction();
  UpdateView();
}

void CommandPanelOptions::Awake() {
  CommandPanelButton::Awake();
  ShowNotification(false, 0);
  if (!_ShowView && Object()) _ShowView = Object()->GetComponent<UIButtonActionShowView>();
}

// Unlike the objectives button, this one never hides itself; only its selected look follows the
// view.
void CommandPanelOptions::UpdateView() {
  UIButtonActionShowView* show = _ShowView.Get();
  SetSelected(show && show->ViewVisible());
}

void CommandPanelOptions::OnLeftClick() {
  CommandPanelButton::OnLeftClick();
  HUDManager* hud = HUDManager::Instance();
  if (!hud) return;
  // In a tutorial the press leaves the lesson: it is ended first, then the windows are closed, the
  // map unload is announced and the loading screen takes over. The return keeps the in-game menu
  // from opening on top.
  if (ScenarioCore::IsTutorial(hooks::Core(GD::scenario()))) {
    GE::GetOrCreate<TutorialGameEvent>()->End();
    hud->HideAllSubWindows();
    hud->HideCurrentWindow();
    auto load = GE::GetOrCreate<ScenarioLoadEvent>();
    load->SendUnloadingMap();
    load->ResetSelection();
    hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Tutorial);
    return;
  }
  // A second press closes the menu by hiding all sub-windows. Opening it, below, first closes the
  // current window.
  if (hud->IsInGameMenuShown()) {
    hud->HideAllSubWindows();
    return;
  }
  hud->HideCurrentWindow();
  hud->ShowInGameMenu();
}

// --- Map filters ----------------------------------------------------------------------------------

Toggle* CommandPanelFilter::toggle() const { return Object() ? Object()->GetComponent<Toggle>() : nullptr; }

// Null when there is no map view or it is of another type, so callers test it. The pointer gives
// no ownership: use it within the call and don't store it.
HexGridView* CommandPanelFilter::MapView() { return dynamic_cast<HexGridView*>(GD::mapView().get()); }

// Runs once, guarded by the flag. The toggle takes the map's state before the filter joins the
// notice, and later notices keep it in step.
void CommandPanelFilter::Start() {
  if (started_) return;
  started_ = true;
  if (Toggle* own = toggle()) {
    // The listener captures this, so it also carries a handle to the object and does nothing once
    // that object is gone.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    listener_ = own->AddValueChangedListener([this, alive](bool state) {
      if (alive) OnValueChanged(state);
    });
  }
  UpdateToggle();
  GE::GetOrCreate<HUDGameEvent>()->onMapFilter.Add(this, &CommandPanelFilter::UpdateToggle);
}

// Undoes Start and nothing else: if Start never ran, there is no listener or handler to remove.
void CommandPanelFilter::OnDestroy() {
  if (!started_) return;
  if (Toggle* own = toggle(); own && listener_) own->RemoveValueChangedListener(listener_);
  if (auto hud = GE::Get<HUDGameEvent>()) hud->onMapFilter.Remove(this, &CommandPanelFilter::UpdateToggle);
  started_ = false;
}

// On desktop a change acts at once. On mobile it acts only inside the filter dialog; elsewhere the
// tap opens that dialog instead.
void CommandPanelFilter::OnValueChanged(bool state) {
  if (!ScreenUtil::IsMobile()) {
    OnAction(state);
    return;
  }
  HUDManager* hud = HUDManager::Instance();
  if (hud && dynamic_cast<MapFilterWindowKind*>(hud->CurrentSubWindow())) {
    OnAction(state);
    return;
  }
  // The tap has already flipped the toggle, so it is put back: a toggle that was on arrives as
  // false and is set to true again. No notification is sent, since that would call this method
  // once more.
  if (Toggle* own = toggle()) own->SetIsOnWithoutNotify(!state);
  if (!hud) return;
  if (GameSubWindowViewController* stack = hud->_SubWindowViewsController.Get())
    for (int i = 0; i < stack->count(); ++i)
      if (SubWindowViewController* view = stack->Item(i); dynamic_cast<MapFilterWindowKind*>(view)) {
        hud->ShowSubWindow(view, true);
        return;
      }
}

// Derived filters change the map view first and call this last, because the notice makes toggles
// reread FilterValue and they would otherwise pick up the old state.
void CommandPanelFilter::OnAction(bool) {
  PlayClickSound();
  GE::GetOrCreate<HUDGameEvent>()->SendMapFilter();
}

// Turns the filter on from code and does nothing if it is on already. The toggle isn't set here;
// it follows through the notice that OnAction sends.
void CommandPanelFilter::Activate() {
  if (Toggle* own = toggle(); own && !own->isOn()) OnAction(true);
}

// Set without notifying, or the refresh would be taken for a press and run the action again.
void CommandPanelFilter::UpdateToggle() {
  if (Toggle* own = toggle()) own->SetIsOnWithoutNotify(FilterValue());
}

bool CommandPanelFilterCountry::FilterValue() const {
  HexGridView* view = MapView();
  return view && view->countryVisible();
}
void CommandPanelFilterCountry::OnAction(bool state) {
  if (HexGridView* view = MapView()) view->ShowCountries(state);
  CommandPanelFilter::OnAction(state);
}

// The base start comes first, so the filter is wired up whether or not it is shown. The range
// simulator setting is read here once; without user settings the filter is hidden.
void CommandPanelFilterDistance::Start() {
  CommandPanelFilter::Start();
  auto settings = UD::shared();
  SetActive(Object(), settings && settings->rangeSimulator);
}
bool CommandPanelFilterDistance::FilterValue() const {
  HexGridView* view = MapView();
  return view && view->distanceVisible();
}
// The view may be missing; the click and the notice still go out, and the toggle then falls back
// to off.
void CommandPanelFilterDistance::OnAction(bool state) {
  if (HexGridView* view = MapView()) view->ActivateDistance(state);
  CommandPanelFilter::OnAction(state);
}

bool CommandPanelFilterForce::FilterValue() const {
  HexGridView* view = MapView();
  return view && view->forceVisible();
}
void CommandPanelFilterForce::OnAction(bool state) {
  if (HexGridView* view = MapView()) view->ShowForce(state);
  CommandPanelFilter::OnAction(state);
}

bool CommandPanelFilterHex::FilterValue() const {
  HexGridView* view = MapView();
  return view && view->hexGridVisible();
}
void CommandPanelFilterHex::OnAction(bool state) {
  if (HexGridView* view = MapView()) view->ShowHexGrid(state);
  CommandPanelFilter::OnAction(state);
}

// The layer being on in the view isn't enough: without a scenario that uses the campaign naval
// rules, the toggle reads as off.
bool CommandPanelFilterNavalForce::FilterValue() const {
  HexGridView* view = MapView();
  auto scenario = GD::scenario();
  return view && view->navalForceVisible() && scenario && hooks::Movement(scenario)->IsUsingCampaignNavalRules();
}
void CommandPanelFilterNavalForce::OnAction(bool state) {
  if (HexGridView* view = MapView()) view->ShowNavalForce(state);
  CommandPanelFilter::OnAction(state);
}
