// The hex-picking bar and its default panel.
#include "hud/HUDMapSelector.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "hud/HUDManager.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "view/HexGridView.h"
#include "view/MapSelector.h"
#include "widgets/ScreenUtil.h"
#include "widgets/UILocalizedText.h"

namespace {
// Runs the bar shown while the player picks a hex. Open clears the other HUD pieces away and
// activates the bar, Close hides it and brings them back, and UpdateView chooses the panel and
// height from the type of the map view's current selector. That selector is looked up anew at each
// use, so the bar never holds a pointer to a finished pick. The name below joins Open's delayed
// menu close to its cancellation in Close, so both must use the same one.
const char* kDelayedMenuClose = "HideContextualMenu";

bool InATutorial() { return ScenarioCore::IsTutorial(hooks::Core(GD::scenario())); }
}  // namespace

// Null when there is no map view, or when what the view holds is not a MapSelector; callers test
// for it.
MapSelector* HUDMapSelector::Selector() {
  auto view = GD::mapView();
  return view ? dynamic_cast<MapSelector*>(view->MapSelector_().get()) : nullptr;
}

void HUDMapSelector::Awake() {
  // The deleter does nothing, so Shared() can hand out the bar without owning it: releasing the
  // last copy does not delete the component.
  self_ = std::shared_ptr<HUDMapSelector>(this, [](HUDMapSelector*) {});
  if (!_Classic) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<ClassicSelectorEntity>(Object());
    if (!found.empty()) _Classic = found.front();
  }
}

void HUDMapSelector::OnDestroy() { self_.reset(); }

void HUDMapSelector::OnEnable() {
  MapSelector* selector = Selector();
  if (!selector) return;
  UpdateView();
  // Zero is a valid target; a negative one means there is no hex to centre on.
  if (selector->target() >= 0)
    if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) view->CenterOnHex(selector->target());
}

float HUDMapSelector::height() const {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  // The difference of the offsets is the full height because Build puts both vertical anchors on
  // the same edge: offsets of 0 and -100 give 100.
  return rect ? rect->offsetMax.y - rect->offsetMin.y : 0;
}

void HUDMapSelector::Open() {
  if (HUDManager* hud = HUDManager::Instance()) {
    hud->HideCurrentWindow();
    hud->HideCurrentSubWindow();
    hud->HideCommandPanel(false);
    hud->HideStepIndicator();
  }
  Show(true, true);
  // On mobile the contextual menu stays for 0.3 seconds after the bar appears; elsewhere it goes
  // at once.
  if (ScreenUtil::IsMobile()) {
    // Tied to the bar: a bar closed before the delay ends takes the pending close with it.
    engine::Engine::Instance().DelayedCall(Object()->GetHandle(), kDelayedMenuClose, 0.3f, [] {
      if (HUDManager* hud = HUDManager::Instance()) hud->HideContextualMenu();
    });
  } else if (HUDManager* hud = HUDManager::Instance()) {
    hud->HideContextualMenu();
  }
}

void HUDMapSelector::Close() {
  // Without this, a close soon after Open would leave the delayed call pending, and it could hide
  // a menu opened in the meantime.
  engine::Engine::Instance().CancelDelayedCalls(Object(), kDelayedMenuClose);
  Show(false, true);
  HUDManager* hud = HUDManager::Instance();
  if (!hud) return;
  hud->ShowStepIndicator();
  BaseViewController* window = hud->CurrentWindow();
  // The window still open decides about the command panel: one that asks for it hidden keeps it
  // hidden, and otherwise the panel slides back.
  if (window && window->hideCommandPanel())
    hud->HideCommandPanel(false);
  else
    hud->ShowCommandPanelAnimated(true);
}

void HUDMapSelector::Show(bool state, bool) {
  // Nothing happens when the bar is already in the wanted state, so repeated calls are harmless to
  // the object's activation. The animation argument is ignored.
  if (Object() && Object()->ActiveSelf() != state) Object()->SetActive(state);
}

void HUDMapSelector::UpdateView() {
  // Repeats the search made in Awake, for a default panel that was not among the children then.
  if (!_Classic) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<ClassicSelectorEntity>(Object());
    if (!found.empty()) _Classic = found.front();
  }
  MapSelector* selector = Selector();
  // No selector counts as an ordinary pick: the default panel shows, with an empty prompt.
  MapSelectorType type = selector ? selector->type() : MapSelectorType::None;
  if (ClassicSelectorEntity* classic = _Classic.Get()) {
    classic->Object()->SetActive(type == MapSelectorType::None);
    if (type == MapSelectorType::None) classic->Set(selector ? selector->messageHUD : "");
  }
  AdjustHeight();
  // The two tests are separate, so a type that is neither None nor Reinforcement shows neither
  // panel.
  if (engine::SceneObject* panel = _Reinforcement.Get()) panel->SetActive(type == MapSelectorType::Reinforcement);
}

void HUDMapSelector::AdjustHeight() {
  auto* rect = Object() ? Object()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  MapSelector* selector = Selector();
  float value = selector && selector->type() == MapSelectorType::Reinforcement ? 140 : 100;
  // The top edge stays put and the bottom moves: with offsetMax.y at 0, a reinforcement sets
  // offsetMin.y to -140.
  rect->offsetMin.y = rect->offsetMax.y - value;
}

void HUDMapSelector::OnCancel() {
  // The bar is hidden before the pick is stopped. The step indicator and the command panel are not
  // restored here, as they are in Close.
  Show(false, true);
  if (MapSelector* selector = Selector()) selector->Stop();
}

bool HUDMapSelector::IsMousePositionInRect() const {
  // This is also false when the object is missing, which makes the dereference below valid.
  if (!isVisible()) return false;
  auto* rect = Object()->GetComponent<RectTransform>();
  if (!rect) return false;
  return ScreenUtil::IsMousePositionInAnchors(rect->anchorMin, rect->anchorMax);
}

std::vector<std::shared_ptr<LandUnitGroup>> HUDMapSelector::SelectedMapPieces() const {
  MapSelector* selector = Selector();
  // The type is checked as well as the panel, so choices left from an earlier placement are not
  // reported during an ordinary pick.
  if (!selector || selector->type() != MapSelectorType::Reinforcement || !_ReinforcementSelection) return {};
  return _ReinforcementSelection->SelectedMapPieces();
}

std::vector<std::shared_ptr<NavalUnitGroup>> HUDMapSelector::SelectedNavalMapPieces() const {
  MapSelector* selector = Selector();
  if (!selector || selector->type() != MapSelectorType::Reinforcement || !_ReinforcementSelection) return {};
  return _ReinforcementSelection->SelectedNavalMapPieces();
}

int HUDMapSelector::SelectedSP() const { return _ReinforcementSelection ? _ReinforcementSelection->SelectedSP() : 0; }

// --- Default panel ----------------------------------------------------------------------------------

void ClassicSelectorEntity::OnDestroy() {
  _Text = {};
  _CancelButton = {};
  _UndoButton = {};
  _HideUnitsButton = {};
  _ShowUnitsButton = {};
}

void ClassicSelectorEntity::Set(const std::string& text) {
  // Build sets the label itself; the search serves a panel made another way and takes the first
  // label found.
  if (!_Text) {
    auto found = engine::SceneObjectExtensions::GetComponentsInChildren<UITextLabel>(Object());
    if (!found.empty()) _Text = found.front();
  }
  if (UITextLabel* label = _Text.Get()) label->text = text;
  MapSelector* selector = HUDMapSelector::Selector();
  bool tutorial = InATutorial();
  // A pick that must not be abandoned offers no cancel; neither does a tutorial's.
  if (UIButton* cancel = _CancelButton.Get())
    cancel->Object()->SetActive((!selector || selector->mayCancel) && !tutorial);
  // Undo needs a selector that allows it, whereas cancel is also offered when there is no selector
  // at all.
  if (UIButton* undo = _UndoButton.Get()) undo->Object()->SetActive(selector && selector->mayUndo && !tutorial);
  UpdateFilterButton();
}

void ClassicSelectorEntity::UpdateFilterButton() {
  auto* view = dynamic_cast<HexGridView*>(GD::mapView().get());
  // Without a hex view the counters count as shown, so the hide button is the one offered. The two
  // buttons take opposite states, and exactly one of them is active.
  bool forcesShown = view ? view->forceVisible() : true;
  if (UIButton* show = _ShowUnitsButton.Get()) show->Object()->SetActive(!forcesShown);
  if (UIButton* hide = _HideUnitsButton.Get()) hide->Object()->SetActive(forcesShown);
}

void ClassicSelectorEntity::OnCancel() {
  PlayClickSound();
  // The click is heard even in a tutorial, but the pick goes on.
  if (InATutorial()) return;
  // Hiding goes through the HUD root, not directly through the bar's own Show; the pick is stopped
  // after that.
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowMapSelector(false, true);
  if (MapSelector* selector = HUDMapSelector::Selector()) selector->Stop();
}

void ClassicSelectorEntity::OnGlobalUndol() {
  if (MapSelector* selector = HUDMapSelector::Selector()) selector->OnGlobalUndo();
}

void ClassicSelectorEntity::OnFilterUnits() {
  PlayClickSound();
  if (auto* view = dynamic_cast<HexGridView*>(GD::mapView().get())) {
    // Each kind of counter is flipped from its own state; the button that follows reflects
    // forceVisible alone.
    view->ShowForce(!view->forceVisible());
    view->ShowNavalForce(!view->navalForceVisible());
  }
  // Both filter buttons share this handler, so they are swapped once the view has changed.
  UpdateFilterButton();
}

HUDMapSelector* ClassicSelectorEntity::Build(engine::SceneObject* hud) {
  auto bar = engine::SceneObject::Create("MapSelector", hud);
  auto* rect = bar->AddComponent<RectTransform>();
  // The anchors span the middle half of the parent's top edge: in a parent 1920 wide the bar runs
  // from 480 to 1440. The offsets then hang it 100 below that edge.
  rect->anchorMin = {0.25f, 1};
  rect->anchorMax = {0.75f, 1};
  rect->offsetMin = {0, -100};
  rect->offsetMax = {0, 0};
  auto* panel = bar->AddComponent<UIPanel>();
  panel->background = {0.16f, 0.11f, 0.07f, 0.94f};
  panel->padding = 14;
  auto classicObject = engine::SceneObject::Create("Classic", bar.get());
  classicObject->AddComponent<UIHorizontalLayout>()->spacing = 14;
  auto* classic = classicObject->AddComponent<ClassicSelectorEntity>();
  auto* text = engine::SceneObject::Create("Prompt", classicObject.get())->AddComponent<UITextLabel>();
  text->fontSize = 22;
  text->bold = true;
  text->color = {0.97f, 0.93f, 0.82f, 1};
  text->wrap = false;
  classic->_Text = text;
  // Makes one button in the default panel's row, with its caption given by a localisation key and
  // its click bound to a method of that panel.
  auto button = [&](const char* name, const char* key, void (ClassicSelectorEntity::*handler)()) {
    auto object = engine::SceneObject::Create(name, classicObject.get());
    auto* control = object->AddComponent<UIButton>();
    control->preferredSize = {150, 44};
    object->AddComponent<UILocalizedText>()->key = key;
    BindClick(control, classic, handler);
    return control;
  };
  classic->_CancelButton = button("Cancel", "MapSelector_Cancel", &ClassicSelectorEntity::OnCancel);
  classic->_UndoButton = button("Undo", "MapSelector_Undo", &ClassicSelectorEntity::OnGlobalUndol);
  classic->_HideUnitsButton = button("HideUnits", "MapSelector_HideUnits", &ClassicSelectorEntity::OnFilterUnits);
  classic->_ShowUnitsButton = button("ShowUnits", "MapSelector_ShowUnits", &ClassicSelectorEntity::OnFilterUnits);
  auto* selector = bar->AddComponent<HUDMapSelector>();
  selector->_Classic = classic;
  // The bar starts inactive, so the first Open finds a state to change and activates it.
  bar->SetActive(false);
  return selector;
}
