// Button behaviours.
#include "widgets/UIButtonActions.h"

#include <cmath>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/GameEvent.h"
#include "infra/SceneLoadManager.h"
#include "scenario/TutorialScenario.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "widgets/BaseViewController.h"
#include "widgets/IHudOperations.h"

// Turns presses of a UIButton into actions, window changes, scene loads and quitting, and scales a
// button under the pointer. Several components find their button with OwnButton and bind OnAction
// to its click, while UIButtonActionHandler runs the UIButtonAction components on its own object.
// The handler and the show-window action ask the registered HUD whether interactions are blocked;
// emphasis on the handler lifts that block. The HUD is looked up at each use, and a missing one is
// tolerated.
UIButton* OwnButton(const engine::Component* component) {
  if (!component || !component->Object()) return nullptr;
  auto buttons = engine::SceneObjectExtensions::GetComponentsInChildren<UIButton>(component->Object());
  return buttons.empty() ? nullptr : buttons.front();
}

namespace {
// Without a registered HUD nothing counts as blocked.
bool InteractionsBlocked() {
  auto hud = IHudOperations::Registered();
  return hud && hud->isUIInteractionsBlocked();
}
}  // namespace

// --- The action handler -------------------------------------------------------------------

void UIButtonActionHandler::OnEnable() {
  // A target assigned beforehand wins over the search; if none was found, the next enabling
  // searches again.
  if (!_TargetButton) _TargetButton = OwnButton(this);
}

bool UIButtonActionHandler::IsActionBlocked() const { return InteractionsBlocked() && !IsEmphasized(); }

void UIButtonActionHandler::OnAction() {
  if (IsActionBlocked()) return;
  // Actions may add or remove components of the object: take them first.
  std::vector<UIButtonAction*> actions;
  for (const auto& component : Object()->Components())
    if (auto* action = dynamic_cast<UIButtonAction*>(component.get())) actions.push_back(action);
  // An object without actions stays silent: the click sound below is skipped too.
  if (actions.empty()) return;
  // An action may destroy this object, so the handle is tested before each action and the loop
  // stops once the object is gone. That return also skips the sound.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  for (UIButtonAction* action : actions) {
    if (!alive) return;
    action->OnAction();
  }
  PlayClickSound();
}

// Collects the actions as OnAction does, but calls their long-click hook, which does nothing
// unless overridden, and plays no sound.
void UIButtonActionHandler::OnLongClick() {
  if (IsActionBlocked()) return;
  std::vector<UIButtonAction*> actions;
  for (const auto& component : Object()->Components())
    if (auto* action = dynamic_cast<UIButtonAction*>(component.get())) actions.push_back(action);
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  for (UIButtonAction* action : actions) {
    if (!alive) return;
    action->OnLongClick();
  }
}

void UIButtonActionHandler::SetSelected(bool state) {
  if (auto* graphic = _SelectedGraphic.Get()) graphic->SetActive(state);
}

void UIButtonActionHandler::SetEmphasize(bool state) {
  auto* graphic = _EmphasizedGraphic.Get();
  if (!graphic) return;
  graphic->SetActive(state);
  // The flag does more than mirror the graphic: IsActionBlocked reads it, so it decides whether
  // presses pass while the HUD blocks.
  _IsEmphasized = state;
}

// --- Showing a window ------------------------------------------------------------------------

bool UIButtonActionShowView::IsActionBlocked() const {
  if (!InteractionsBlocked()) return false;
  // During a block the handler on the same object decides, through its emphasis; without a handler
  // the action stays blocked.
  auto* handler = Object()->GetComponent<UIButtonActionHandler>();
  return !handler || handler->IsActionBlocked();
}

bool UIButtonActionShowView::ViewVisible() const {
  auto hud = IHudOperations::Registered();
  return _ViewToLoad && hud && hud->CurrentWindow() == _ViewToLoad.Get();
}

void UIButtonActionShowView::OnAction() {
  // OnAction can be called directly, without the handler's own check, so the block is tested here
  // again.
  if (IsActionBlocked()) return;
  auto hud = IHudOperations::Registered();
  if (!hud) return;
  // With no window set, the button just closes the current window and returns before the map
  // selector is stopped.
  if (!_ViewToLoad) {
    hud->HideCurrentWindow();
    return;
  }
  // Repeated presses toggle: the first shows the window, the next finds it current and hides it.
  // Both stop the map selector.
  if (hud->CurrentWindow() == _ViewToLoad.Get())
    hud->HideCurrentWindow();
  else
    hud->ShowWindow(_ViewToLoad.Get());
  hud->StopMapSelector();
}

void UIButtonActionLoadScene::OnAction() { SM::LoadScene(sceneToLoad, mode); }

// --- Validate and cancel ---------------------------------------------------------------------

void UIButtonCallbackBase::Bind() {
  // UIButtonValidate calls Bind at each enabling. Without this early return every enabling would
  // add another listener, and one press would run OnAction several times.
  if (_Target) return;
  _Target = OwnButton(this);
  listener_ = BindClick(_Target.Get(), this, &UIButtonCallbackBase::OnAction);
}

void UIButtonCallbackBase::OnDestroy() {
  // Only the listener that Bind registered is removed, so others on the same button remain.
  if (UIButton* button = _Target.Get()) button->onClick.Remove(listener_);
  _Target = nullptr;
  listener_ = 0;
}

void UIButtonCallbackBase::OnAction() {
  PlayClickSound();
  // The callback is optional, and calling an empty std::function would throw.
  if (onPointerClick) onPointerClick();
}

bool UIButtonCallbackBase::interactable() const { return _Target && _Target->interactable(); }

void UIButtonCallbackBase::SetInteractable(bool state) {
  if (UIButton* button = _Target.Get()) button->SetInteractable(state);
}

// --- Closing a window, quitting ---------------------------------------------------------------

void UIButtonCloseViewController::Start() { BindClick(OwnButton(this), this, &UIButtonCloseViewController::OnAction); }

void UIButtonCloseViewController::OnAction() {
  // The walk starts at the component's own object, so a window there is the nearest. The return
  // leaves outer windows open; with no window up to the root, the press does nothing.
  for (engine::SceneObject* object = Object(); object; object = object->Parent())
    if (auto* window = object->GetComponent<BaseViewController>()) {
      window->Hide(withAnimation);
      return;
    }
}

void UIButtonQuit::Start() { BindClick(OwnButton(this), this, &UIButtonQuit::OnAction); }

void UIButtonQuit::OnAction() {
  PlayClickSound();
  // The components are told before the engine is asked to quit.
  engine::SceneObjectExtensions::NotifyApplicationQuit();
  engine::Engine::Instance().Quit();
}

namespace {
// Forwards the core's call to a static method, so ending a tutorial needs no button instance.
class QuitCurrentGameReaction : public IQuitCurrentGame {
 public:
  void ReactToEndTutorial() override { UIButtonQuitCurrentGame::ReactToEndTutorial(); }
};
}  // namespace

void UIButtonQuitCurrentGame::RegisterAsQuitCurrentGame() {
  // The reaction is stateless and lives for the whole process; the core holds it weakly.
  static const std::shared_ptr<IQuitCurrentGame> reaction = std::make_shared<QuitCurrentGameReaction>();
  // Each call passes the same static object, so registering again from another button's Awake
  // changes nothing.
  SceneViews::SetQuitCurrentGame(reaction);
}

void UIButtonQuitCurrentGame::Awake() { RegisterAsQuitCurrentGame(); }

void UIButtonQuitCurrentGame::Start() { BindClick(OwnButton(this), this, &UIButtonQuitCurrentGame::OnAction); }

void UIButtonQuitCurrentGame::Quit() {
  PlayClickSound();
  // The selection is reset even when no HUD is there to show the loading screen.
  GE::GetOrCreate<ScenarioLoadEvent>()->ResetSelection();
  if (auto hud = IHudOperations::Registered()) hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
}

void UIButtonQuitCurrentGame::ReactToEndTutorial() {
  // The cast gives null for a missing scenario or one of another type, so only a tutorial that
  // asks for it quits here.
  auto tutorial = std::dynamic_pointer_cast<TutorialScenario>(GD::scenario());
  if (tutorial && tutorial->QuitAtTheEnd()) Quit();
}

// --- Rename and duplicate, settings ------------------------------------------------------------

void UIButtonRenameDuplicate::OnEnable() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // The object may be enabled before a game exists; the view is then left as it is until
  // onBeginGame calls UpdateView.
  if (GE::TryGet(runtime) && (runtime->gameBegan() || runtime->gameEnded()) && GD::map()) UpdateView();
}

void UIButtonRenameDuplicate::Start() {
  BindClick(OwnButton(this), this, &UIButtonRenameDuplicate::OnAction);
  GE::GetOrCreate<RuntimeGameEvent>()->onBeginGame.Add(this, &UIButtonRenameDuplicate::UpdateView);
  subscribed_ = true;
}

void UIButtonRenameDuplicate::OnDestroy() {
  std::shared_ptr<RuntimeGameEvent> runtime;
  // The flag keeps an object that never started from removing a subscription it never made.
  if (subscribed_ && GE::TryGet(runtime)) runtime->onBeginGame.Remove(this, &UIButtonRenameDuplicate::UpdateView);
  subscribed_ = false;
}

// Switches the whole object, not just its button. The onBeginGame subscription lasts until
// OnDestroy, so a later game can show the object again.
void UIButtonRenameDuplicate::UpdateView() { Object()->SetActive(!GD::IsMultiPlayerGame()); }

void UIButtonRenameDuplicate::OnAction() {
  PlayClickSound();
  auto hud = IHudOperations::Registered();
  if (!hud) return;
  hud->HideAllSubWindows();
  hud->ShowRenameDuplicateWindow();
}

void UIButtonSettingsInGame::Start() { BindClick(OwnButton(this), this, &UIButtonSettingsInGame::OnAction); }

void UIButtonSettingsInGame::OnAction() {
  PlayClickSound();
  if (auto hud = IHudOperations::Registered()) hud->ShowSettingsWindow();
}

// --- Hover scale -----------------------------------------------------------------------------

void UIButtonScaleOnMouseOver::Start() {
  if (!_Target) _Target = OwnButton(this);
  if (UIButton* button = _Target.Get()) {
    // The button may sit on a child object and holds these lambdas itself, so they test the handle
    // before using the captured pointer.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    enterListener_ = button->onPointerEnter.Add([this, alive] {
      if (alive) OnPointerEnter();
    });
    exitListener_ = button->onPointerExit.Add([this, alive] {
      if (alive) OnPointerExit();
    });
  }
}

void UIButtonScaleOnMouseOver::OnDestroy() {
  if (UIButton* button = _Target.Get()) {
    button->onPointerEnter.Remove(enterListener_);
    button->onPointerExit.Remove(exitListener_);
  }
}

namespace {
RectTransform* RectOf(engine::SceneObject* object) {
  return engine::SceneObjectExtensions::GetOrAddComponent<RectTransform>(object);
}
}  // namespace

void UIButtonScaleOnMouseOver::OnPointerEnter() {
  if (!_Target || !_Target->interactable()) return;
  // Starting from the present scale avoids a jump when the pointer returns during a shrink: at
  // 1.05 the growth resumes from 1.05, not from 1.
  from_ = RectOf(Object())->localScale;
  target_ = _ScaleEnter;
  elapsed_ = 0;
}

void UIButtonScaleOnMouseOver::OnPointerExit() {
  if (!_Target || !_Target->interactable()) return;
  from_ = RectOf(Object())->localScale;
  target_ = _ScaleExit;
  elapsed_ = 0;
}

void UIButtonScaleOnMouseOver::Update() {
  // elapsed_ starts equal to Duration, so nothing moves until a pointer event sets it to 0.
  if (elapsed_ >= Duration) return;
  engine::Engine::Instance().RequestFrames();
  // The clamp ends the motion exactly on the target: with 0.09 s elapsed, a 0.02 s frame gives 0.1
  // and t = 1, not 1.1.
  elapsed_ = std::min(Duration, elapsed_ + float(engine::Engine::Instance().DeltaTime()));
  float t = elapsed_ / Duration;
  // Growing from 1 to 1.1, the scale is 1.05 after 0.05 s, where t is 0.5.
  RectOf(Object())->localScale = from_ + (target_ - from_) * t;
}
