// The reinforcement schedule, its month and units widgets, and the placement panel of the map-selector bar.
#include "screens/decisions/ReinforcementScreens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "channels/HUDGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/ReinforcementRows.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

// Draws reinforcements as rows of unit counters, both in the schedule window and in the placement
// panel of the map selector's bar. Data runs downward: the window fills month widgets, a month
// fills one units widget per reinforcement, and that widget turns stacks into counters. Children
// already built are used again, surplus ones are switched off and missing ones are added. In the
// panel, taps mark counters as selected, and ReinforcementPanelSelection hands that selection to
// the bar. Taps count only while the map's selector is running, which is asked afresh at each tap.
std::shared_ptr<IMapSelector> Selector() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}

// Without a map view or a selector the answer is false, so callers need no null checks of their
// own.
bool SelectorRunning() {
  auto selector = Selector();
  return selector && selector->Started();
}

// Foreign war entries also take units away, so they share the removal display and its rules.
bool IsRemoval(const Reinforcement& reinforcement) {
  return reinforcement.type == ReinforcementType::Removal || reinforcement.type == ReinforcementType::ForeignWar;
}

// The command panel's extra width on a mobile device, which the widgets give up.
float MobilePanelAllowance() {
  // Zero off mobile and while no HUD is registered, in which case the widgets keep their full
  // width.
  if (!ScreenUtil::IsMobile()) return 0;
  auto hud = IHudOperations::Registered();
  return hud ? hud->CommandPanelWidth() - HUDCommandPanel::baseWidth : 0.0f;
}

float ReferenceWidth(float designed) { return ScreenUtil::AspectRatio() * designed / ScreenUtil::ReferenceRatio(); }

// What is still to be taken off: each stack less the like units already marked destroyed.
std::vector<std::shared_ptr<LandUnitGroup>> LandStillToRemove(const LandUnitGroup& group) {
  std::vector<std::shared_ptr<LandUnitGroup>> left;
  for (const auto& stack : group.AllStacks(OrganizeForceStackingType::Compact, 0, false)) {
    // The first unit stands for the whole stack, in the search as well as in the copies. An empty
    // stack has none and is skipped.
    auto first = stack ? stack->First() : nullptr;
    if (!first) continue;
    auto gone = first->FindSimilarUnitsOnMap(true);
    // A stack of four with one like unit already gone leaves three. With four or more gone the
    // result is zero or negative, and the stack disappears from the list.
    int n = stack->Count() - (gone ? gone->Count() : 0);
    if (n <= 0) continue;
    auto copies = std::make_shared<LandUnitGroup>();
    // Clones are shown, so the reinforcement's own units are not moved into a display group.
    for (int i = 0; i < n; ++i) copies->Add(first->Clone());
    left.push_back(copies);
  }
  return left;
}

// The naval counterpart of LandStillToRemove. Ships have no flag argument for the search, so a
// predicate picks out the destroyed ones.
std::vector<std::shared_ptr<NavalUnitGroup>> ShipsStillToRemove(const NavalUnitGroup& group) {
  std::vector<std::shared_ptr<NavalUnitGroup>> left;
  for (const auto& stack : group.AllStacks(OrganizeForceStackingType::Compact, 0)) {
    auto first = stack ? stack->First() : nullptr;
    if (!first) continue;
    auto sunk = first->FindSimilarUnitsOnMap([](const NavalUnitPtr& ship) { return ship && ship->isDestroyed(); });
    int n = stack->Count() - (sunk ? sunk->Count() : 0);
    if (n <= 0) continue;
    auto copies = std::make_shared<NavalUnitGroup>();
    for (int i = 0; i < n; ++i) copies->Add(first->Clone());
    left.push_back(copies);
  }
  return left;
}

}  // namespace

// ---- Units widget ---------------------------------------------------------------------------------

void ReinforcementUnitsEntity::Set(const std::shared_ptr<Reinforcement>& aReinforcement,
                                   OrganizeForceStackingType aStackingType) {
  reinforcement = aReinforcement;
  stackingType = aStackingType;
  // Runs before the null check, so setting a null reinforcement still takes the old counters off
  // the screen.
  ClearUnitsLists();
  // These point at counters of the previous reinforcement; FillList sets them again.
  mpGroup = mpNavalGroup = nullptr;
  if (!reinforcement) return;
  bool naval = reinforcement->IsNaval();
  std::size_t count = naval ? reinforcement->navalStacks.size() : reinforcement->stacks.size();
  bool removal = IsRemoval(*reinforcement);
  if (naval) {
    const auto& stacks = reinforcement->navalStacks;
    // Two stacks are alternatives to choose between, so each gets a list of its own. A null
    // alternative leaves its list empty.
    if (count >= 2) {
      if (stacks[0]) SetUnitList(stacks[0]->AllStacks(stackingType, 0), 0);
      if (stacks[1]) SetUnitList(stacks[1]->AllStacks(stackingType, 0), 1);
    } else if (count == 1 && stacks[0]) {
      // A single stack has three displays: an arrival uses the caller's stacking, a removal under
      // way shows just what is still to be taken off, and a removal seen at any other time shows
      // the full amount in compact stacks.
      if (!removal)
        SetUnitList(stacks[0]->AllStacks(stackingType, 0), 0);
      else if (SelectorRunning())
        SetUnitList(ShipsStillToRemove(*stacks[0]), 0);
      else
        SetUnitList(stacks[0]->AllStacks(OrganizeForceStackingType::Compact, 0), 0);
    }
  } else {
    // The same cases as for ships; land stacks differ only in the extra argument of AllStacks and
    // in the helper for removals.
    const auto& stacks = reinforcement->stacks;
    if (count >= 2) {
      if (stacks[0]) SetUnitList(stacks[0]->AllStacks(stackingType, 0, false), 0);
      if (stacks[1]) SetUnitList(stacks[1]->AllStacks(stackingType, 0, false), 1);
    } else if (count == 1 && stacks[0]) {
      if (!removal)
        SetUnitList(stacks[0]->AllStacks(stackingType, 0, false), 0);
      else if (SelectorRunning())
        SetUnitList(LandStillToRemove(*stacks[0]), 0);
      else
        SetUnitList(stacks[0]->AllStacks(OrganizeForceStackingType::Compact, 0, false), 0);
    }
  }

  std::string location;
  // The text depends on side and month. Without locations it stays empty, and the label is
  // overwritten all the same.
  if (reinforcement->locations)
    location = reinforcement->locations->DisplayedText(reinforcement->side,
                                                       YearMonth(reinforcement->year, reinforcement->month));
  auto hud = IHudOperations::Registered();
  bool scheduleShown = hud && dynamic_cast<ReinforcementViewController*>(hud->CurrentWindow()) != nullptr;
  // The mark belongs to the schedule, where the replacement is still uncertain. With another
  // window or none open, the plain location is shown.
  if (reinforcement->type == ReinforcementType::PotentialReplacement && scheduleShown) location = "(?) " + location;
  if (_Location) _Location->text = location;

  bool both = count > 1;
  if (_Alternative) _Alternative->SetActive(both);
  if (_Separator) _Separator->SetActive(both);
}

// Shared by both kinds of units; naval chooses the type of counter, the tap handler and the
// remembered counter. It expects ClearUnitsLists to have run, since it does not switch off surplus
// counters itself.
template <class Group>
void ReinforcementUnitsEntity::FillList(const std::vector<std::shared_ptr<Group>>& stacks, int list, bool naval) {
  engine::SceneObject* root = List(list);
  if (!root) return;
  int max = MaxItemsOneSingleRow();
  if (auto* grid = root->GetComponent<UIGridLayout>()) {
    grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
    // Between one column and the row maximum. With a maximum of 8, five stacks give 5 columns,
    // twelve give 8, and none still gives 1.
    grid->constraintCount = std::max(1, std::min(max, int(stacks.size())));
  }
  engine::SceneObject* panel = list == 0 ? _Main : _Alternative;
  // Twelve stacks at 8 to a row make ceil(1.5) = 2 rows, and so a height of 2 * 110 + 10 = 230.
  // The float division matters: integers would round down to one row.
  float rows = std::ceil(float(stacks.size()) / float(max));
  if (auto* element = panel ? panel->GetComponent<UIElement>() : nullptr) {
    element->preferredSize = {UnitListWidth(list), rows * 110 + 10};
  }
  if (auto* own = Object()->GetComponent<UIElement>()) {
    own->preferredSize = {ReferenceWidth(1700), rows * 110 + 10};
  }
  auto pieces = engine::SceneObjectExtensions::GetComponentsInChildren<StackPiece>(root);
  std::vector<StackPiece*> ofKind;
  // A counter that holds neither kind of group is blank and may be reused; one that holds the
  // other kind is passed over.
  for (auto* piece : pieces)
    if (piece->isNaval() == naval || (!piece->land && !piece->naval)) ofKind.push_back(piece);
  bool dashed = reinforcement && reinforcement->type == ReinforcementType::PotentialReplacement;
  for (std::size_t i = 0; i < stacks.size(); ++i) {
    StackPiece* piece = i < ofKind.size() ? ofKind[i] : DecisionWidgets::NewStackPiece(root, naval, kCellSize);
    piece->Object()->SetActive(true);
    piece->Set(stacks[i]);
    piece->SetSelected(false);
    piece->SetDashed(dashed);
    // The counter keeps this callback, which holds a raw this; the handle tells whether the widget
    // still exists when the tap comes.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    piece->onTap = [this, alive, list, naval](StackPiece* tapped) {
      if (!alive) return;
      naval ? OnNavalUnitsSelected(tapped, list) : OnLandUnitsSelected(tapped, list);
    };
    // Overwritten on each pass, so the last counter of the main list is the one remembered for
    // SelectFirstGroup.
    if (list == 0) (naval ? mpNavalGroup : mpGroup) = piece;
  }
  alternative = list;
}

void ReinforcementUnitsEntity::SetUnitList(const std::vector<std::shared_ptr<LandUnitGroup>>& stacks, int list) {
  FillList(stacks, list, false);
}

void ReinforcementUnitsEntity::SetUnitList(const std::vector<std::shared_ptr<NavalUnitGroup>>& stacks, int list) {
  FillList(stacks, list, true);
}

// Gives the direct children that are switched on. A list hidden by itself or by any parent counts
// as empty, so selections inside it are ignored by the methods that read them from here.
std::vector<StackPiece*> ReinforcementUnitsEntity::Pieces(int list) const {
  std::vector<StackPiece*> shown;
  engine::SceneObject* root = List(list);
  if (!root || !root->ActiveInHierarchy()) return shown;
  for (const auto& child : root->Children())
    if (auto* piece = child->GetComponent<StackPiece>(); piece && child->ActiveSelf()) shown.push_back(piece);
  return shown;
}

void ReinforcementUnitsEntity::SelectFirstUnit() {
  auto pieces = Pieces(0);
  // The kind is compared because one list can hold counters of both kinds from earlier uses.
  bool naval = IsNaval();
  for (auto* piece : pieces)
    if (piece->isNaval() == naval) {
      piece->SetSelected(true);
      return;
    }
}

void ReinforcementUnitsEntity::SelectFirstGroup() {
  // Uses the counter remembered by FillList and not Pieces, so it works even while the list is
  // hidden by a parent.
  StackPiece* remembered = IsNaval() ? mpNavalGroup : mpGroup;
  if (remembered) remembered->SetSelected(true);
}

std::vector<std::shared_ptr<LandUnitGroup>> ReinforcementUnitsEntity::SelectedMapPieces() const {
  std::vector<std::shared_ptr<LandUnitGroup>> picked;
  // Both lists are searched, the main one first. A tap clears the other list, so after a tap the
  // result comes from one alternative.
  for (int list : {0, 1})
    for (auto* piece : Pieces(list))
      if (piece->selected && piece->land) picked.push_back(piece->land);
  return picked;
}

std::vector<std::shared_ptr<NavalUnitGroup>> ReinforcementUnitsEntity::SelectedNavalMapPieces() const {
  std::vector<std::shared_ptr<NavalUnitGroup>> picked;
  for (int list : {0, 1})
    for (auto* piece : Pieces(list))
      if (piece->selected && piece->naval) picked.push_back(piece->naval);
  return picked;
}

int ReinforcementUnitsEntity::SelectedSP() const {
  int steps = 0;
  // Adds up land units only; selected ships contribute nothing.
  for (const auto& group : SelectedMapPieces()) steps += group->CombatSteps(false);
  return steps;
}

bool ReinforcementUnitsEntity::IsNaval() const { return reinforcement && reinforcement->IsNaval(); }

// Counters are switched off and stay children of the list, so that FillList finds them again.
// Their selection is dropped too, or it would carry over to the next reinforcement.
void ReinforcementUnitsEntity::ClearUnitsLists() {
  for (int list : {0, 1})
    if (engine::SceneObject* root = List(list))
      for (auto* piece : engine::SceneObjectExtensions::GetComponentsInChildren<StackPiece>(root)) {
        piece->SetSelected(false);
        piece->Object()->SetActive(false);
      }
}

int ReinforcementUnitsEntity::MaxItemsOneSingleRow() {
  // Worked out at each call and not stored, so a change of screen shape takes effect at the next
  // fill.
  return reinforcement_rows::LandStacks(ScreenUtil::AspectRatio(), ScreenUtil::IsMobile());
}

// Up to the row maximum the width follows the number of counters that are switched on; above it,
// the grid's column count decides, or the maximum when there is no grid. Three counters take three
// cells with their spacing, plus the padding on both sides.
float ReinforcementUnitsEntity::UnitListWidth(int list) const {
  engine::SceneObject* root = List(list);
  int stacks = 0;
  if (root)
    for (const auto& child : root->Children())
      if (child->ActiveSelf() && child->GetComponent<StackPiece>()) ++stacks;
  int max = MaxItemsOneSingleRow();
  auto* grid = root ? root->GetComponent<UIGridLayout>() : nullptr;
  int columns = stacks <= max ? stacks : grid ? grid->constraintCount : max;
  return (kCellSize + kSpacing) * float(columns) + 2 * kPadding;
}

// Removals are refused because their units are picked on the map, not in this widget. A counter
// whose group is empty can't be tapped either.
bool ReinforcementUnitsEntity::Tappable(StackPiece* piece) const {
  if (!piece || !reinforcement || IsRemoval(*reinforcement) || !SelectorRunning()) return false;
  if (piece->land) return piece->land->Count() > 0;
  return piece->naval && piece->naval->Count() > 0;
}

void ReinforcementUnitsEntity::Deselect(int list) {
  for (auto* piece : Pieces(list)) piece->SetSelected(false);
}

void ReinforcementUnitsEntity::OnLandUnitsSelected(StackPiece* piece, int list) {
  if (!Tappable(piece) || !piece->land) return;
  // The limit applies to replacements and only when a counter is being added, so deselecting
  // always gets through. With a limit of 2 and one step selected, a one-step counter is accepted
  // (2 is not above 2) and a two-step counter is refused (3 is).
  if (!piece->selected && reinforcement->type == ReinforcementType::Replacement) {
    auto scenario = GD::scenario();
    // Without a scenario to ask, the limit falls back to 2 steps per hex.
    int max = scenario ? hooks::Reinforcements(scenario)->MaxReplacementSPPerHex() : 2;
    if (SelectedSP() + piece->land->CombatSteps(false) > max) return;
  }
  piece->SetSelected(!piece->selected);
  // The lists are numbered 0 and 1, so 1 - list is the other one. Clearing it keeps the two
  // alternatives from being selected together.
  Deselect(1 - list);
  PlayClickSound();
  // Comes last, so the selector reads the finished selection when it reacts.
  if (auto selector = Selector()) selector->OnEntryParametersUpdated();
}

// Works like the land version but without a step limit, which covers land replacements only.
void ReinforcementUnitsEntity::OnNavalUnitsSelected(StackPiece* piece, int list) {
  if (!Tappable(piece) || !piece->naval) return;
  piece->SetSelected(!piece->selected);
  Deselect(1 - list);
  PlayClickSound();
  if (auto selector = Selector()) selector->OnEntryParametersUpdated();
}

std::string ReinforcementUnitsEntity::LocationText() const { return _Location ? _Location->text : std::string(); }

bool ReinforcementUnitsEntity::AlternativeShown() const { return _Alternative && _Alternative->ActiveSelf(); }

void ReinforcementUnitsEntity::OnDestroy() {
  // The reinforcement is released, and the child pointers are nulled so that the null checks in
  // the readers above hold after destruction.
  reinforcement.reset();
  mpGroup = mpNavalGroup = nullptr;
  _ListRoot = _Main = _ListRootAlternative = _Alternative = _Separator = nullptr;
  _Location = nullptr;
}

ReinforcementUnitsEntity* ReinforcementUnitsEntity::Build(engine::SceneObject* parent) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ReinforcementUnits", parent);
  object->AddComponent<UIVerticalLayout>()->spacing = 6;
  auto* entity = object->AddComponent<ReinforcementUnitsEntity>();
  entity->_Location = DecisionWidgets::Label(object.get(), "Location", 18, true);
  entity->_Location->color = {0.95f, 0.84f, 0.55f, 1};
  auto row = SceneObject::Create("Compositions", object.get());
  row->AddComponent<UIHorizontalLayout>()->spacing = 14;
  // Builds a holder with a grid inside and writes both to the caller's pointers. The holder is
  // what gets shown or hidden, the grid is what takes the counters.
  auto list = [&](const char* name, SceneObject** panel, SceneObject** root) {
    auto holder = SceneObject::Create(name, row.get());
    holder->AddComponent<UIVerticalLayout>();
    auto grid = SceneObject::Create("List", holder.get());
    auto* layout = grid->AddComponent<UIGridLayout>();
    layout->cellSize = {kCellSize, kCellSize + 10};
    layout->spacing = {kSpacing, kSpacing};
    *panel = holder.get();
    *root = grid.get();
  };
  list("Main", &entity->_Main, &entity->_ListRoot);
  // Created between the two lists because the horizontal layout places its children in order of
  // creation.
  auto separator = SceneObject::Create("Separator", row.get());
  auto* line = separator->AddComponent<UITextLabel>();
  line->text = "|";
  line->fontSize = 60;
  line->wrap = false;
  entity->_Separator = separator.get();
  list("Alternative", &entity->_Alternative, &entity->_ListRootAlternative);
  // Hidden until Set finds more than one composition.
  entity->_Separator->SetActive(false);
  entity->_Alternative->SetActive(false);
  return entity;
}

// ---- Month widget ---------------------------------------------------------------------------------

void ReinforcementMonthEntity::Awake() {
  // Keeps the handler from being registered twice; OnDestroy uses the same flag to know whether
  // there is anything to remove.
  if (subscribed_) return;
  GE::GetOrCreate<SafeAreaGameEvent>()->onSafeAreaApplied.Add(this, &ReinforcementMonthEntity::UpdatePanelsRect);
  subscribed_ = true;
}

void ReinforcementMonthEntity::OnDestroy() {
  if (subscribed_)
    GE::GetOrCreate<SafeAreaGameEvent>()->onSafeAreaApplied.Remove(this, &ReinforcementMonthEntity::UpdatePanelsRect);
  subscribed_ = false;
  _ListRoot = nullptr;
  _Date = nullptr;
  _Layout.clear();
}

void ReinforcementMonthEntity::Set(const YearMonth& yearMonth, bool forcePool,
                                   std::map<NationType, int>* unnamedLeadersPerNation) {
  _YearMonth = yearMonth;
  if (_Date) _Date->text = GameSequence::DisplayedYearMonth(yearMonth, true);
  auto scenario = GD::scenario();
  std::vector<std::shared_ptr<Reinforcement>> reinforcements;
  if (scenario) {
    auto all = hooks::Reinforcements(scenario)->TurnReinforcement(yearMonth);
    reinforcements =
        forcePool ? Reinforcement::ValidForcePoolReinforcements(all) : Reinforcement::ValidReinforcements(all);
    // Runs after the filter and before the rows are filled, so its changes to the list show up in
    // the rows. The leader counts may be null, as they are when the schedule calls.
    ReinforcementHooks::CleanReinforcementForUnavailabaleLambdaLeaders(reinforcements, unnamedLeadersPerNation);
  }
  auto entries = engine::SceneObjectExtensions::GetComponentsInChildren<ReinforcementUnitsEntity>(_ListRoot);
  // Runs to the larger of the two counts. With two reinforcements and four old rows, two are
  // refilled and two switched off; with four and two, two are refilled and two built.
  for (std::size_t i = 0; i < std::max(reinforcements.size(), entries.size()); ++i) {
    ReinforcementUnitsEntity* entry = i < entries.size() ? entries[i] : nullptr;
    if (i >= reinforcements.size()) {
      if (entry) entry->Object()->SetActive(false);
      continue;
    }
    if (!entry && _ListRoot) entry = ReinforcementUnitsEntity::Build(_ListRoot);
    if (!entry) continue;
    // Switched on before it is filled, because a reused row may have been turned off by an
    // earlier, shorter month.
    entry->Object()->SetActive(true);
    entry->Set(reinforcements[i], OrganizeForceStackingType::Compact);
  }
  // A month without reinforcements hides its whole band, date included, and its width is then not
  // worked out.
  Object()->SetActive(!reinforcements.empty());
  if (!reinforcements.empty()) UpdatePanelsRect();
}

// Also called when the safe area changes. At the reference ratio, with a command panel 40 wider
// than its base on mobile, the width is 1720 - 1.25 * 40 = 1670.
void ReinforcementMonthEntity::UpdatePanelsRect() {
  float width = ReferenceWidth(1720) - 1.25f * MobilePanelAllowance();
  for (auto* element : _Layout)
    if (element) element->preferredSize.x = width;
}

std::vector<ReinforcementUnitsEntity*> ReinforcementMonthEntity::Entries() const {
  std::vector<ReinforcementUnitsEntity*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* entry = child->GetComponent<ReinforcementUnitsEntity>(); entry && child->ActiveSelf())
      shown.push_back(entry);
  return shown;
}

ReinforcementMonthEntity* ReinforcementMonthEntity::Build(engine::SceneObject* parent) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ReinforcementMonth", parent);
  auto* band = object->AddComponent<UIBackground>();
  band->color = {0.30f, 0.22f, 0.12f, 1};
  band->height = 34;
  auto* month = object->AddComponent<ReinforcementMonthEntity>();
  month->_Date = DecisionWidgets::Label(object.get(), "Date", 22, true);
  month->_Date->margin = 6;
  auto list = SceneObject::Create("List", object.get());
  // Entered in _Layout so that UpdatePanelsRect can set its width.
  month->_Layout.push_back(list->AddComponent<UIVerticalLayout>());
  month->_ListRoot = list.get();
  return month;
}

// ---- Schedule window ------------------------------------------------------------------------------

void ReinforcementViewController::InitData() {
  BaseViewController::InitData();
  // The side shown until Set names another.
  side = SideType::ProFrench;
}

void ReinforcementViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  // Fills the schedule on opening, and only with a game running and a map present. Closing the
  // window, or opening it after the game has ended, leaves the rows as they were.
  if (state && runtime->gameBegan() && !runtime->gameEnded() && GD::map()) UpdateScheduleView();
}

void ReinforcementViewController::UpdateScheduleView() {
  auto sequence = GD::GameSequence();
  std::vector<YearMonth> months;
  // Without a sequence the list stays empty, and the loop below then switches every existing month
  // off.
  if (sequence) months = sequence->RemainingYearMonths(side);
  auto entries = engine::SceneObjectExtensions::GetComponentsInChildren<ReinforcementMonthEntity>(_ListRoot);
  for (std::size_t i = 0; i < std::max(months.size(), entries.size()); ++i) {
    ReinforcementMonthEntity* entry = i < entries.size() ? entries[i] : nullptr;
    if (i >= months.size()) {
      if (entry) entry->Object()->SetActive(false);
      continue;
    }
    if (!entry && _ListRoot) entry = ReinforcementMonthEntity::Build(_ListRoot);
    if (!entry) continue;
    // Has to come before Set, which may hide the month again when it has nothing to show. In the
    // other order, empty months would appear.
    entry->Object()->SetActive(true);
    // The schedule asks for ordinary reinforcements, not the force pool, and passes no leader
    // counts.
    entry->Set(months[i], false, nullptr);
  }
  auto scenario = GD::scenario();
  // The line is shown only when the scenario works with replacements.
  if (_SubTitle) _SubTitle->Object()->SetActive(scenario && hooks::Reinforcements(scenario)->UseReplacement());
}

// Redraws at once, without the checks on a running game that Show makes.
void ReinforcementViewController::Set(SideType aSide) {
  side = aSide;
  UpdateScheduleView();
}

std::vector<ReinforcementMonthEntity*> ReinforcementViewController::Months() const {
  std::vector<ReinforcementMonthEntity*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* month = child->GetComponent<ReinforcementMonthEntity>(); month && child->ActiveSelf())
      shown.push_back(month);
  return shown;
}

void ReinforcementViewController::OnDestroy() {
  _ListRoot = nullptr;
  _SubTitle = nullptr;
  BaseViewController::OnDestroy();
}

ReinforcementViewController* ReinforcementViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("Reinforcements", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* window = object->AddComponent<ReinforcementViewController>();
  DecisionWidgets::Title(object.get(), "Reinforcement_Title");
  window->_SubTitle = DecisionWidgets::Label(object.get(), "SubTitle", 18, false);
  window->_SubTitle->text = L::Str("Reinforcement_SubTitle");
  // The months scroll in the room under the titles: a campaign's schedule stays reachable.
  auto scroll = SceneObject::Create("ListScroll", object.get());
  auto* room = scroll->AddComponent<UIPanel>();
  // Fully transparent, so the window's own background shows through the scroll area.
  room->background = {0, 0, 0, 0};
  room->padding = 0;
  room->scrollbar = true;
  auto list = SceneObject::Create("List", scroll.get());
  list->AddComponent<UIVerticalLayout>()->spacing = 12;
  window->_ListRoot = list.get();
  return window;
}

// ---- Placement panel ------------------------------------------------------------------------------

void ReinforcementSelectorEntity::Set(const std::shared_ptr<Reinforcement>& reinforcement) {
  // Clears the message of the previous page. A caller with a message of its own must set it after
  // this call, as RefreshMapSelector does.
  SetText("");
  // Null means nothing is left to place: the units disappear, and the validate button becomes
  // available beside the undo.
  if (!reinforcement) {
    if (_UndoButton) _UndoButton->Object()->SetActive(true);
    if (_ValidateButton) _ValidateButton->Object()->SetActive(true);
    if (_Entity) {
      // Emptied before it is hidden, so no old counter or selection is left behind in it.
      _Entity->Set(nullptr, OrganizeForceStackingType::Compact);
      _Entity->Object()->SetActive(false);
    }
    return;
  }
  auto stacking = OrganizeForceStackingType::Compact;
  // True as soon as one unit of the group refuses to stack. A null group or null units don't
  // count.
  auto mayNotStack = [](const auto& group) {
    if (!group) return false;
    for (const auto& unit : group->ToList())
      if (unit && !unit->MayStack()) return true;
    return false;
  };
  YearMonth month(reinforcement->year, reinforcement->month);
  // The first match wins. A unit that may not stack forces single counters, with land checked only
  // when there is one stack and ships by their first stack. After that a choice of location gives
  // mixed stacks, and anything else stays compact.
  if (reinforcement->IsLand() && reinforcement->stacks.size() == 1 && mayNotStack(reinforcement->stacks[0]))
    stacking = OrganizeForceStackingType::Single;
  else if (!reinforcement->navalStacks.empty() && mayNotStack(reinforcement->navalStacks[0]))
    stacking = OrganizeForceStackingType::Single;
  else if (reinforcement->locations && reinforcement->locations->HasChoice(reinforcement->side, month))
    stacking = OrganizeForceStackingType::Mixed;
  if (_Entity) {
    // Switched on before the first counter is selected, because SelectFirstUnit looks through
    // Pieces, which returns nothing for a hidden list.
    _Entity->Object()->SetActive(true);
    _Entity->Set(reinforcement, stacking);
    // Nothing is preselected for a removal, whose units are picked on the map.
    if (!IsRemoval(*reinforcement)) {
      std::size_t stacks = reinforcement->IsNaval() ? reinforcement->navalStacks.size() : reinforcement->stacks.size();
      // Single counters, or two alternatives, start with the first counter of the main list. One
      // stack starts with the counter that FillList remembered.
      if (stacking == OrganizeForceStackingType::Single || stacks > 1)
        _Entity->SelectFirstUnit();
      else if (stacks == 1)
        _Entity->SelectFirstGroup();
    }
  }
  // Validation stays hidden while a reinforcement is on show and returns once Set is given null.
  if (_ValidateButton) _ValidateButton->Object()->SetActive(false);
}

// A hidden units widget counts as no selection, which is the state after the last page. The naval
// and step versions below follow the same rule.
std::vector<std::shared_ptr<LandUnitGroup>> ReinforcementSelectorEntity::SelectedMapPieces() const {
  return _Entity && _Entity->Object()->ActiveSelf() ? _Entity->SelectedMapPieces()
                                                    : std::vector<std::shared_ptr<LandUnitGroup>>{};
}

std::vector<std::shared_ptr<NavalUnitGroup>> ReinforcementSelectorEntity::SelectedNavalMapPieces() const {
  return _Entity && _Entity->Object()->ActiveSelf() ? _Entity->SelectedNavalMapPieces()
                                                    : std::vector<std::shared_ptr<NavalUnitGroup>>{};
}

int ReinforcementSelectorEntity::SelectedSP() const {
  return _Entity && _Entity->Object()->ActiveSelf() ? _Entity->SelectedSP() : 0;
}

void ReinforcementSelectorEntity::SetText(const std::string& text) {
  if (_GeneralText) _GeneralText->text = text;
}

void ReinforcementSelectorEntity::OnValidate() {
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  if (!runtime->gameBegan() && !runtime->gameEnded()) return;
  // Order matters here: the placement is stopped and the bar hidden before the sequence runs on,
  // so the next step does not start with this placement still open.
  if (auto selector = Selector(); selector && selector->Started()) selector->Stop();
  if (auto* bar = _Bar.Get()) bar->SetActive(false);
  GE::GetOrCreate<HUDGameEvent>()->SendShowOrHideMapSelector();
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

void ReinforcementSelectorEntity::OnGlobalUndol() {
  if (auto selector = Selector()) selector->OnGlobalUndo();
}

void ReinforcementSelectorEntity::OnFirstPage() {
  // The callbacks are set by whoever owns the paging; without one, the click does nothing.
  if (onFirstPage) onFirstPage();
}

void ReinforcementSelectorEntity::OnNextPage() {
  if (onNextPage) onNextPage();
}

void ReinforcementSelectorEntity::ShowPaging(bool first, bool next) {
  // The two buttons are set independently, and one that doesn't exist is skipped.
  for (auto [button, state] : {std::pair{_FirstPageButton, first}, std::pair{_NextPageButton, next}}) {
    if (button) button->Object()->SetActive(state);
  }
}

void ReinforcementSelectorEntity::OnDestroy() {
  // Dropping the callbacks also releases what they captured.
  onFirstPage = onNextPage = nullptr;
  _Entity = nullptr;
  _ValidateButton = _UndoButton = _FirstPageButton = _NextPageButton = nullptr;
  _GeneralText = nullptr;
}

ReinforcementSelectorEntity* ReinforcementSelectorEntity::Build(engine::SceneObject* bar) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ReinforcementSelector", bar);
  // The buttons stand beside the counters: under them they would leave the bar's height.
  object->AddComponent<UIHorizontalLayout>()->spacing = 16;
  auto* panel = object->AddComponent<ReinforcementSelectorEntity>();
  // Kept so that OnValidate can hide the whole bar. It is a handle because the bar is not owned
  // here, and it stays empty when no bar is given.
  panel->_Bar = bar ? bar->GetHandle() : engine::Handle<SceneObject>();
  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIColumnGroup>()->spacing = 8;
  panel->_UndoButton = DecisionWidgets::Button(buttons.get(), "Undo", "MapSelector_Undo");
  panel->_ValidateButton = DecisionWidgets::Button(buttons.get(), "Validate", "Validate");
  // A column of their own, the next page on top: it stays where it was when the way back appears.
  auto pages = SceneObject::Create("Pages", object.get());
  pages->AddComponent<UIColumnGroup>()->spacing = 8;
  panel->_NextPageButton = DecisionWidgets::Button(pages.get(), "NextPage", "Reinforcement_NextPage");
  panel->_FirstPageButton = DecisionWidgets::Button(pages.get(), "FirstPage", "Reinforcement_FirstPage");
  for (UIButton* button : {panel->_UndoButton, panel->_ValidateButton, panel->_FirstPageButton, panel->_NextPageButton})
    button->preferredSize = {150, 40};
  UITooltipComponent::AttachTo(panel->_UndoButton, "Reinforcement_Undo_Tooltip", TooltipPositionType::Down);
  UITooltipComponent::AttachTo(panel->_ValidateButton, "Reinforcement_Validate_Tooltip", TooltipPositionType::Down);
  UITooltipComponent::AttachTo(panel->_FirstPageButton, "Reinforcement_FirstPage_Tooltip", TooltipPositionType::Down);
  UITooltipComponent::AttachTo(panel->_NextPageButton, "Reinforcement_NextPage_Tooltip", TooltipPositionType::Down);
  // Both hidden until the owner of the pages says which way there is to go.
  panel->ShowPaging(false, false);
  auto units = SceneObject::Create("Units", object.get());
  units->AddComponent<UIColumnGroup>()->spacing = 6;
  panel->_GeneralText = DecisionWidgets::Label(units.get(), "GeneralText", 18, false);
  panel->_Entity = ReinforcementUnitsEntity::Build(units.get());
  // The clicks arrive at this panel, which passes undo to the selector and paging to the
  // callbacks, so the buttons know nothing of the notice window.
  BindClick(panel->_UndoButton, panel, &ReinforcementSelectorEntity::OnGlobalUndol);
  BindClick(panel->_ValidateButton, panel, &ReinforcementSelectorEntity::OnValidate);
  BindClick(panel->_FirstPageButton, panel, &ReinforcementSelectorEntity::OnFirstPage);
  BindClick(panel->_NextPageButton, panel, &ReinforcementSelectorEntity::OnNextPage);
  return panel;
}

std::vector<std::shared_ptr<LandUnitGroup>> ReinforcementPanelSelection::SelectedMapPieces() const {
  // The bar may hold this object longer than the panel exists. The handle then gives null, and the
  // answer is an empty selection.
  auto* panel = panel_.Get();
  return panel ? panel->SelectedMapPieces() : std::vector<std::shared_ptr<LandUnitGroup>>{};
}

std::vector<std::shared_ptr<NavalUnitGroup>> ReinforcementPanelSelection::SelectedNavalMapPieces() const {
  auto* panel = panel_.Get();
  return panel ? panel->SelectedNavalMapPieces() : std::vector<std::shared_ptr<NavalUnitGroup>>{};
}

int ReinforcementPanelSelection::SelectedSP() const {
  auto* panel = panel_.Get();
  // With the panel gone, no steps are selected, in keeping with the empty lists above.
  return panel ? panel->SelectedSP() : 0;
}
