// The reinforcement notice and the placement of the step's choices on the map.
#include "screens/decisions/ReinforcementNotificationSubWindow.h"

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/HUDMapSelector.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Reinforcement.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/MapSelector.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

namespace {

// Lists the counters that arrive on their own, then leads the player through the remaining choices
// on the map, page by page. Set stores both lists and builds the rules object that holds the
// pages. Either button hides the notice and reaches GoToChoices, which hooks this window to the
// map selector and starts it. Picks, page changes and undo then alter the rules object first, and
// RefreshMapSelector brings selector, panel and map into line with it. Before Set has run there is
// no rules object, and the placement methods return early.
constexpr float kPieceSide = 72;

// The cast yields null in any other kind of step, so callers get the same answer for "no sequence"
// and "not a reinforcement step".
std::shared_ptr<ReinforcementSegment> CurrentReinforcementSegment() {
  auto sequence = GD::GameSequence();
  return sequence ? std::dynamic_pointer_cast<ReinforcementSegment>(sequence->CurrentSegment()) : nullptr;
}

// The stack a picked counter stands for: a force's units, or the group a pile shows.
template <class Group, class ForceView, class GroupView, class Units>
std::shared_ptr<Group> StackOf(engine::SceneObject* picked, Units units) {
  // The click may land on a child of the counter, so the search climbs through the parents. A view
  // without a model does not end it: the climb goes on, and null comes back once the root is
  // passed.
  for (engine::SceneObject* at = picked; at; at = at->Parent()) {
    if (auto* force = at->GetComponent<ForceView>())
      if (auto model = force->Get()) return units(*model);
    if (auto* pile = at->GetComponent<GroupView>())
      if (auto model = pile->Get()) return model;
  }
  return nullptr;
}

}  // namespace

void ReinforcementNotificationSubWindow::Awake() { Subscribe(); }

void ReinforcementNotificationSubWindow::Subscribe() {
  // A second registration would make the handlers run twice for one event.
  if (subscribed_) return;
  auto channel = GE::GetOrCreate<HUDGameEvent>();
  channel->onShowOrHideView.Add(this, &ReinforcementNotificationSubWindow::OnViewChange);
  channel->onNextPhase.Add(this, &ReinforcementNotificationSubWindow::OnNextPhase);
  subscribed_ = true;
}

void ReinforcementNotificationSubWindow::Unsubscribe() {
  std::shared_ptr<HUDGameEvent> channel;
  // TryGet, unlike the GetOrCreate of Subscribe, does not bring a channel into being just to leave
  // it. The flag is cleared even when no channel is found.
  if (subscribed_ && GE::TryGet(channel)) {
    channel->onShowOrHideView.Remove(this, &ReinforcementNotificationSubWindow::OnViewChange);
    channel->onNextPhase.Remove(this, &ReinforcementNotificationSubWindow::OnNextPhase);
  }
  subscribed_ = false;
}

void ReinforcementNotificationSubWindow::OnDestroy() {
  // The channel holds this window as a receiver, so it is left before the widgets are forgotten.
  // The widget pointers are plain references to scene objects and are nulled rather than deleted.
  Unsubscribe();
  rules_.reset();
  TextOnMap = TextChoices = nullptr;
  _ListRoot = nullptr;
  ButtonOK = ButtonCancel = nullptr;
  SubWindowViewController::OnDestroy();
}

bool ReinforcementNotificationSubWindow::ShoudBeDisplayed() const {
  auto segment = CurrentReinforcementSegment();
  // segment_ is weak: once its step is gone, lock() gives null and can't equal the running
  // segment, so an old notice does not come back in a later step.
  if (!segment || segment != segment_.lock() || segment->allReinforcementPlaced || nextPhaseAsked_) return false;
  HUDManager* hud = HUDManager::Instance();
  if (!hud || hud->CurrentWindow() || hud->isUIInteractionsBlocked()) return false;
  // A placement under way is the notice's own: the bar is up, the notice stays away.
  MapSelector* selector = HUDMapSelector::Selector();
  return !(selector && selector->Started());
}

void ReinforcementNotificationSubWindow::OnViewChange() {
  // The HUD event also arrives while the notice is up; the visibility test keeps it from being
  // opened a second time.
  if (isVisible() || !ShoudBeDisplayed()) return;
  if (HUDManager* hud = HUDManager::Instance()) hud->ShowSubWindow(this, true);
}

// Asks the running sequence and not segment_, so the wording chosen in Set follows the step under
// way at that moment.
bool ReinforcementNotificationSubWindow::IsRemovalMode() const {
  auto sequence = GD::GameSequence();
  return sequence && std::dynamic_pointer_cast<RemovalSegment>(sequence->CurrentSegment()) != nullptr;
}

void ReinforcementNotificationSubWindow::Set(const ReinforcementList& automatic, const ReinforcementList& choices) {
  autoReinforcements = automatic;
  choiceReinforcements = choices;
  // Kept as a weak pointer so that the notice does not prolong the life of a finished step. It is
  // empty when the current step is not a reinforcement step, and the rules object then receives
  // null.
  segment_ = CurrentReinforcementSegment();
  // Left true from an earlier step, this flag would keep ShoudBeDisplayed false for the new
  // notice.
  nextPhaseAsked_ = false;
  rules_ = std::make_unique<ReinforcementNotification>(segment_.lock(), automatic, choices);
  if (TextChoices) {
    // With no choices the line is hidden, though its text is still written. Three choices give the
    // localized text followed by " (3)".
    TextChoices->Object()->SetActive(!choices.empty());
    TextChoices->text = L::Str(IsRemovalMode() ? "Step_Removal_Details" : "Reinforcement_Choices") + " (" +
                        std::to_string(choices.size()) + ")";
  }
  bool onMap = false;
  // Force pool entries are left out of the counter table too, so a list made up of them alone
  // leaves this label hidden. One entry of another type is enough to show it.
  for (const auto& reinforcement : automatic)
    if (reinforcement && reinforcement->type != ReinforcementType::ForcePool) onMap = true;
  if (TextOnMap) TextOnMap->Object()->SetActive(onMap);
  FillTable();
}

// Pools the stacks of all the automatic entries into one land and one naval group and stacks those
// again, so the counters no longer follow the single reinforcements. The list is read from its
// end, which puts the last entry's units in first.
void ReinforcementNotificationSubWindow::FillTable() {
  auto land = std::make_shared<LandUnitGroup>();
  auto naval = std::make_shared<NavalUnitGroup>();
  for (auto it = autoReinforcements.rbegin(); it != autoReinforcements.rend(); ++it) {
    const auto& reinforcement = *it;
    if (!reinforcement || reinforcement->HasChoice() || reinforcement->type == ReinforcementType::ForcePool) continue;
    for (const auto& stack : reinforcement->stacks)
      if (stack) land->Add(stack);
    for (const auto& stack : reinforcement->navalStacks)
      if (stack) naval->Add(stack);
  }
  // Done before the list check, so the label is placed even when there is no counter list to fill.
  AdjustAnchorsChoice(land->Count() == 0);
  if (!_ListRoot) return;
  std::vector<StackPiece*> landPieces, navalPieces;
  // Existing counters are sorted by kind, because a land counter can't stand in for a naval one,
  // and all are switched off first. With five land counters and three stacks, the first three are
  // reused and two stay hidden; with seven stacks, two more are built.
  for (auto* piece : engine::SceneObjectExtensions::GetComponentsInChildren<StackPiece>(_ListRoot)) {
    (piece->Object()->GetComponent<MapPieceUINavalUnitGroup>() ? navalPieces : landPieces).push_back(piece);
    piece->Object()->SetActive(false);
  }
  auto landStacks = land->AllStacks(OrganizeForceStackingType::Compact, 0, false);
  for (std::size_t i = 0; i < landStacks.size(); ++i) {
    StackPiece* piece =
        i < landPieces.size() ? landPieces[i] : DecisionWidgets::NewStackPiece(_ListRoot, false, kPieceSide);
    piece->Object()->SetActive(true);
    piece->Set(landStacks[i]);
  }
  auto navalStacks = naval->AllStacks(OrganizeForceStackingType::Compact, 0);
  for (std::size_t i = 0; i < navalStacks.size(); ++i) {
    StackPiece* piece =
        i < navalPieces.size() ? navalPieces[i] : DecisionWidgets::NewStackPiece(_ListRoot, true, kPieceSide);
    piece->Object()->SetActive(true);
    piece->Set(navalStacks[i]);
  }
}

void ReinforcementNotificationSubWindow::AdjustAnchorsChoice(bool displayCenter) {
  // Recorded before the label is looked up, so TextChoicesCentred answers even without a label.
  choicesCentred_ = displayCenter;
  if (!TextChoices) return;
  auto* rect = TextChoices->Object()->GetComponent<RectTransform>();
  if (!rect) return;
  // Both bands are 0.08 of the parent high (0.46 to 0.54, or 0.23 to 0.31), so the label moves
  // without changing its height.
  rect->anchorMin.y = displayCenter ? 0.46f : 0.23f;
  rect->anchorMax.y = displayCenter ? 0.54f : 0.31f;
}

void ReinforcementNotificationSubWindow::OnConfirm() {
  PlayClickSound();
  GoToChoices();
}

void ReinforcementNotificationSubWindow::OnCancel() {
  PlayClickSound();
  PlayClickSound();
  GoToChoices();
}

// Reached from both buttons and again after a global undo. The notice is hidden first, and with no
// choices the map selector is left untouched.
void ReinforcementNotificationSubWindow::GoToChoices() {
  Hide(true);
  if (!rules_) return;
  rules_->GoToChoices();
  if (rules_->choices().empty()) return;
  // The callbacks must be in place before RefreshMapSelector, because that is where the selector
  // is started.
  SetUpSelector();
  RefreshMapSelector();
}

void ReinforcementNotificationSubWindow::SetUpSelector() {
  MapSelector* selector = HUDMapSelector::Selector();
  if (!selector) return;
  selector->Clear();
  selector->SetIsDummy(false);
  selector->SetInspectMapPiecesOnMouseOver(false);
  // The selector belongs to the HUD and can outlive this window. The lambdas hold a raw this, so
  // each tests the handle before using it.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  selector->onStart = [this, alive] {
    if (alive) OnStartSelector();
  };
  // Both the counter and the hex are passed on: a removal page needs the counter, a placement page
  // the hex.
  selector->onSelect = [this, alive, selector](int hex, bool) {
    if (alive) OnSelect(selector->lastSelected(), hex);
  };
  selector->onStop = [this, alive] {
    if (alive) OnStopSelector();
  };
  selector->onGlobalUndo = [this, alive] {
    if (alive) OnGlobalUndoSelector();
  };
  selector->onEntryParametersUpdated = [this, alive] {
    if (alive) OnMapSelectorEntryParametersUpdated();
  };
}

ReinforcementSelectorEntity* ReinforcementNotificationSubWindow::SelectorPanel() {
  HUDManager* hud = HUDManager::Instance();
  ::HUDMapSelector* bar = hud ? hud->_MapSelector.Get() : nullptr;
  if (!bar) return nullptr;
  // The bar remembers its panel through a handle, so later calls reuse it and a new one is built
  // only when that handle is empty.
  if (engine::SceneObject* panel = bar->_Reinforcement.Get()) return panel->GetComponent<ReinforcementSelectorEntity>();
  auto* panel = ReinforcementSelectorEntity::Build(bar->Object());
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  panel->onFirstPage = [this, alive] {
    if (alive) GoToFirstPage();
  };
  panel->onNextPage = [this, alive] {
    if (alive) GoToNextPage();
  };
  bar->_Reinforcement = panel->Object()->GetHandle();
  // Gives the bar a way to read the counters selected in the panel without knowing the panel's
  // type.
  bar->_ReinforcementSelection = std::make_shared<ReinforcementPanelSelection>(panel);
  panel->Object()->SetActive(false);
  return panel;
}

// Brings selector, panel, bar and map marks in line with the rules object; call it after every
// change to the page or to what has been placed. The current reinforcement may be null here, and
// the panel then switches to its closing state.
void ReinforcementNotificationSubWindow::RefreshMapSelector() {
  MapSelector* selector = HUDMapSelector::Selector();
  if (!selector || !rules_) return;
  auto current = rules_->Current();
  bool removal = rules_->IsRemovalPage();
  selector->SetIsDummy(removal);
  selector->SetInspectMapPiecesOnMouseOver(!current || !removal);
  selector->Start(current);
  ReinforcementSelectorEntity* panel = SelectorPanel();
  if (panel) {
    panel->Set(current);
    int page = rules_->ChoicesIndex();
    // With three choices, page 0 offers just the next page, page 1 offers both buttons, and a
    // negative index offers neither.
    panel->ShowPaging(page > 0, page >= 0 && rules_->choices().size() > 1);
  }
  if (HUDManager* hud = HUDManager::Instance())
    if (::HUDMapSelector* bar = hud->_MapSelector.Get()) bar->Refresh();
  CenteRMapOnChoices();
  // Has to follow panel->Set, which empties the text.
  if (panel && rules_->AllChoicePagesDone()) panel->SetText(L::Str("MapSelector_RenforcementOver"));
}

void ReinforcementNotificationSubWindow::GoToFirstPage() {
  if (!rules_) return;
  rules_->GoToPreviousChoicePage();
  RefreshMapSelector();
}

void ReinforcementNotificationSubWindow::GoToNextPage() {
  if (!rules_) return;
  rules_->Next();
  RefreshMapSelector();
}

void ReinforcementNotificationSubWindow::CenteRMapOnChoices() {
  if (!rules_ || !rules_->Current()) return;
  auto view = GD::mapView();
  // Old marks go first, or the hexes of the previous page would stay marked beside the new ones. A
  // removal page has no hexes, so it clears the marks and leaves the camera where it is.
  if (view) view->ResetAllMoveHexes();
  auto hexes = rules_->IsRemovalPage() ? std::vector<int>{} : rules_->Hexes();
  for (int hex : hexes) MapLook::MarkHex(hex);
  if (view && !hexes.empty()) view->CenterOnBaryCenterHex(hexes);
}

void ReinforcementNotificationSubWindow::OnSelect(engine::SceneObject* picked, int hex) {
  if (!rules_ || !rules_->Current()) return;
  if (!rules_->IsRemovalPage()) {
    int left = rules_->PlaceAt(hex);
    // A negative result means the hex was not accepted, and nothing is redrawn. Zero is a success
    // and still needs the refresh, since the page may have changed.
    if (left < 0) return;
    RefreshMapSelector();
    return;
  }
  // Both searches start from the same picked object, and a kind that isn't found gives null.
  // SelectForRemoval receives both and decides whether the pick counts.
  auto land = StackOf<LandUnitGroup, MapPieceUIForce, MapPieceUILandUnitGroup>(
      picked, [](const LandForce& force) { return force.landUnits(); });
  auto naval = StackOf<NavalUnitGroup, MapPieceUINavalForce, MapPieceUINavalUnitGroup>(
      picked, [](const NavalForce& fleet) { return fleet.navalUnits(); });
  if (!rules_->SelectForRemoval(land, naval)) return;
  if (HUDManager* hud = HUDManager::Instance()) {
    if (land) hud->RefreshContextalMenuLand();
    if (naval) hud->RefreshContextalMenuSea();
  }
  if (auto view = GD::mapView()) view->ResetMapPieces();
  RefreshMapSelector();
}

void ReinforcementNotificationSubWindow::OnStartSelector() {
  if (HUDManager* hud = HUDManager::Instance()) hud->HideCommandPanel(true);
  CenteRMapOnChoices();
}

// Undoes what OnStartSelector did to the command panel and clears the hex marks. The rules object
// hears of the end last, when selector, HUD and map have been put back.
void ReinforcementNotificationSubWindow::OnStopSelector() {
  PlayClickSound();
  if (MapSelector* selector = HUDMapSelector::Selector()) selector->Clear();
  if (HUDManager* hud = HUDManager::Instance()) {
    hud->ShowCommandPanelAnimated(true);
    hud->ShowStepIndicator();
    hud->RefreshContextalMenuLand();
  }
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  if (rules_) rules_->EndPlacement();
}

void ReinforcementNotificationSubWindow::OnGlobalUndoSelector() {
  if (!rules_) return;
  rules_->GlobalUndo();
  if (auto view = GD::mapView()) view->ResetMapPieces();
  // Sets the selector up again, so the placement resumes at the page the rules object holds after
  // the undo.
  GoToChoices();
}

std::vector<StackPiece*> ReinforcementNotificationSubWindow::ShownCounters() const {
  return _ListRoot ? DecisionWidgets::ShownStackPieces(_ListRoot) : std::vector<StackPiece*>{};
}

bool ReinforcementNotificationSubWindow::TextOnMapShown() const {
  return TextOnMap && TextOnMap->Object()->ActiveSelf();
}
bool ReinforcementNotificationSubWindow::TextChoicesShown() const {
  return TextChoices && TextChoices->Object()->ActiveSelf();
}
std::string ReinforcementNotificationSubWindow::TextChoicesText() const { return TextChoices ? TextChoices->text : ""; }

ReinforcementNotificationSubWindow* ReinforcementNotificationSubWindow::Build(engine::SceneObject* subWindows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ReinforcementNotification", subWindows);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = {0.3f, 0.25f};
  rect->anchorMax = {0.7f, 0.75f};
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->modal = true;
  panel->preferredSize = {640, 0};
  auto* window = object->AddComponent<ReinforcementNotificationSubWindow>();
  DecisionWidgets::Title(object.get(), "Step_Reinforcement");
  window->TextOnMap = DecisionWidgets::Label(object.get(), "TextOnMap", 20, false);
  window->TextOnMap->text = L::Str("Reinforcement_OnMap");
  auto list = SceneObject::Create("Counters", object.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  // Cells are 72 + 16 = 88 wide; six of them with five gaps of 8 take 568, which fits the panel's
  // 640.
  grid->cellSize = {kPieceSide + 16, kPieceSide + 16};
  grid->spacing = {8, 8};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = 6;
  window->_ListRoot = list.get();
  window->TextChoices = DecisionWidgets::Label(object.get(), "TextChoices", 22, true);
  // AdjustAnchorsChoice moves the label through this component and does nothing without it.
  window->TextChoices->Object()->AddComponent<RectTransform>();
  window->TextChoices->alignment = UITextAlignment::Centre;
  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  window->ButtonOK = DecisionWidgets::Button(buttons.get(), "ButtonOK", "Validate");
  UITooltipComponent::AttachTo(window->ButtonOK, "Reinforcement_OK_Tooltip", TooltipPositionType::Up);
  window->ButtonCancel = DecisionWidgets::Button(buttons.get(), "ButtonCancel", "Cancel");
  UITooltipComponent::AttachTo(window->ButtonCancel, "Reinforcement_Cancel_Tooltip", TooltipPositionType::Up);
  // Bound through the base class; the calls are virtual, so the overrides above run.
  BindClick(window->ButtonOK, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnConfirm);
  BindClick(window->ButtonCancel, static_cast<SubWindowViewController*>(window), &SubWindowViewController::OnCancel);
  object->SetActive(false);
  return window;
}

void HUDManager::ShowReinforcementNotification(const std::vector<std::shared_ptr<Reinforcement>>& automatic,
                                               const std::vector<std::shared_ptr<Reinforcement>>& choices) {
  auto* window = GetSubWindow<ReinforcementNotificationSubWindow>();
  if (!window) return;
  // The contents are set before the window is shown, so it never opens with the lists of an
  // earlier step.
  window->Set(automatic, choices);
  ShowSubWindow(window, true);
}
