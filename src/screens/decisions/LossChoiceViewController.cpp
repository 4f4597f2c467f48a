// The loss choice window, its force rows and its checklist.
#include "screens/decisions/LossChoiceViewController.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "channels/HUDGameEvent.h"
#include "channels/LossChoice.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "scenarios/tutorials/AttritionTutorial.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/RuleTables.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

// Runs a window where the player marks units and ships as lost until the loss rules are met. A
// request or a set of forces enters through Set, and UpdateView then redraws everything: the
// window checklist first, then one row per force, then the buttons, whose state depends on both. A
// tap on a counter changes the units themselves and sends an update on the loss channel, which
// comes back through OnLossUpdate to UpdateView. With globalRules one checklist judges the whole
// window; without it each row judges its own force. Validate and Cancel both clear the loss
// channel before they call the requester back.
constexpr float kPieceSide = 70;

// The mobile factor multiplies the width factor, so a wide mobile screen gives 1.15 * 0.95 =
// 1.0925 and a narrow one 0.85 * 0.95 = 0.8075. UpdateView uses the result for the preferred
// widths of the lists.
float ScreenScale() {
  float scale = ScreenUtil::IsWideScreen() ? 1.15f : ScreenUtil::IsNarrowScreen() ? 0.85f : 1.0f;
  return ScreenUtil::IsMobile() ? scale * 0.95f : scale;
}

// False without a sequence or a current segment. The cast also accepts segments derived from
// AttritionSegment.
bool InAttritionSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<AttritionSegment>(segment) != nullptr;
}

// The value of the list's first row of that type; 0 without one.
int FirstValue(const GameEntityRulesList* rules, GameEntityRulesType type) {
  // The search stops at the first match, so later rows of the same type are not added up. A result
  // of 0 can mean a missing list, no such row, or a row whose value is 0.
  if (rules)
    for (const auto& row : *rules)
      if (row && row->ruleType == type) return row->value;
  return 0;
}

// A checklist shown anew starts over from the segment's rows: it is shown first, and only then
// given the force's own rows.
void ShowOwnRules(LossRulesHandler& checklist, const std::shared_ptr<GameEntityRulesList>& rules) {
  checklist.Object()->SetActive(true);
  checklist.Set(rules);
  checklist.UpdateRules();
}

// Builds a new group on each call, so the force's own unit list is left as it is. A force without
// units gives an empty group, not null.
std::shared_ptr<LandUnitGroup> CombatUnits(const LandForce& force) {
  auto units = std::make_shared<LandUnitGroup>();
  if (force.landUnits())
    for (const auto& unit : force.landUnits()->ToList())
      if (unit && unit->IsCombat()) units->AddUnique(unit);
  return units;
}

// The attrition table page of the loss window.
class AttritionTableView : public UIElement {
 public:
  // Takes 90% of the free width but at least 200: 1000 gives 900, while 150 gives 200 and not 135.
  void Paint(UIPaintContext&) override {
    DrawAttritionTable(std::max(200.0f, ImGui::GetContentRegionAvail().x * 0.9f));
  }
};

}  // namespace

// --- Checklist -------------------------------------------------------------------------------------

void LossRulesRowEntity::Validate() {
  if (!_Data || !GameRunning()) return;
  const ILossRulesHandler* handler = nullptr;
  // Climbs from the row's parent to the nearest checklist, since the rules are judged against that
  // checklist's forces and losses. The climb relies on rows being built under the object that
  // holds the handler, as BuildChecklist does. Without one, the null handler is passed on.
  for (auto* object = Object() ? Object()->Parent() : nullptr; object && !handler; object = object->Parent())
    if (auto* found = object->GetComponent<LossRulesHandler>()) handler = found;
  LossRulesEntity::Validate(*_Data, handler);
  ShowValid(_Data->isValid);
}

// Lets the Required queries below be asked before anything has filled the checklist: a null list
// is built on first use, and one already present is left unchanged.
void LossRulesHandler::EnsureRules() {
  if (!rules) UpdateRules();
}

int LossRulesHandler::RequiredStepLoss() {
  EnsureRules();
  return FirstValue(rules.get(), GameEntityRulesType::LossSteps);
}

int LossRulesHandler::RequiredNavalLoss() {
  EnsureRules();
  return FirstValue(rules.get(), GameEntityRulesType::NavalLoss);
}

int LossRulesHandler::RequiredNavalDamage() {
  EnsureRules();
  return FirstValue(rules.get(), GameEntityRulesType::NavalDamage);
}

// The presence of a cavalry row is enough; its value is not read, unlike in the step and naval
// queries.
bool LossRulesHandler::RequiredCavalryLoss() {
  EnsureRules();
  if (rules)
    for (const auto& row : *rules)
      if (row && row->ruleType == GameEntityRulesType::Cavalry) return true;
  return false;
}

// --- Force rows ------------------------------------------------------------------------------------

int LossEntityRow::MaxItemsOneSingleRow() {
  // Gives 15, 14 or 13 columns for wide, normal and narrow screens, and one fewer on mobile, so a
  // narrow mobile screen gets 12.
  int columns = ScreenUtil::IsWideScreen() ? 15 : ScreenUtil::IsNarrowScreen() ? 13 : 14;
  return ScreenUtil::IsMobile() ? columns - 1 : columns;
}

// A hidden checklist counts as satisfied. This lets a force without rules of its own pass when
// UpdateView asks every shown row, instead of blocking the Validate button.
bool LossEntityRow::AllValid() const {
  if (!_Rules || !_Rules->Object()->ActiveSelf()) return true;
  return _Rules->AllValid();
}

void LossEntityRow::UpdateRules() {
  if (_Rules && _Rules->Object()->ActiveSelf()) _Rules->UpdateRules();
}

std::vector<StackPiece*> LossEntityRow::Pieces() const { return DecisionWidgets::ShownStackPieces(_ListRoot); }

void LossEntityRow::Arrange(const std::vector<StackPiece*>& pieces) {
  if (_Grid) {
    _Grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
    _Grid->constraintCount = MaxItemsOneSingleRow();
  }
  // The tap handlers capture this copy of the window pointer and not the row, so they do not read
  // the row's _Window, which OnDestroy clears. The window itself must outlive the counters.
  LossChoiceViewController* window = _Window;
  for (StackPiece* piece : pieces) {
    piece->lossUnder = true;
    piece->onTap = [window](StackPiece* tapped) {
      if (!window) return;
      // A ship tap steps through damage states, while a land tap switches the whole stack between
      // lost and kept.
      if (tapped->isNaval())
        window->Cycle(tapped);
      else
        window->Toggle(tapped);
    };
  }
}

void LossEntityRow::OnDestroy() {
  _ListRoot = nullptr;
  _Grid = nullptr;
  _Location = nullptr;
  _Rules = nullptr;
  _Window = nullptr;
}

void LossForceEntity::Set(const std::shared_ptr<LandForce>& aForce, bool globalRules, int requiredSteps,
                          bool cavalryRequired) {
  force = aForce;
  if (!force) return;
  auto grid = GD::map();
  if (_Location) _Location->caption = grid ? grid->DisplayedLocation(force->hexNumber()) : "";
  if (_Rules) {
    _Rules->Reset();
    // Under global rules the row's checklist is hidden and the window's requiredSteps and
    // cavalryRequired are used as passed in. Otherwise the force's own rules replace them.
    if (globalRules) {
      _Rules->Object()->SetActive(false);
      _Rules->_LandForces.reset();
    } else {
      // The rules are built before lossRules is read, so that the test below sees the rows of this
      // force as they stand now.
      force->BuildAttritionRules();
      if (force->lossRules && !force->lossRules->empty()) {
        // A group holding just this force is set before ShowOwnRules runs, because the update
        // there judges the rows against the handler's groups. The naval group is dropped so that a
        // reused row carries no fleet over.
        auto alone = std::make_shared<LandForceGroup>();
        alone->Add(force);
        _Rules->_LandForces = alone;
        _Rules->_NavalForces.reset();
        ShowOwnRules(*_Rules, force->lossRules);
        requiredSteps = _Rules->RequiredStepLoss();
        cavalryRequired = _Rules->RequiredCavalryLoss();
      } else {
        _Rules->Object()->SetActive(false);
        // With no rules of its own the force owes nothing, so the stacks are laid out for 0 steps
        // whatever number the caller passed.
        requiredSteps = 0;
      }
    }
  }
  // The stacks are rebuilt from the units on every redraw, which is how a unit just marked or
  // restored moves to its right place. The requirement must be settled by now, as it is an input
  // to the stacking.
  auto stacks = CombatUnits(*force)->AllStacks(OrganizeForceStackingType::Losses, requiredSteps, cavalryRequired);
  Arrange(DecisionWidgets::FillStackPieces(_ListRoot, stacks, kPieceSide));
}

void LossForceEntity::GoToMap() {
  if (!force) return;
  PlayClickSound();
  // The hex and the window pointer are copied out here because the two callbacks may run after
  // this method has returned. They then depend neither on the row nor on its force, which a later
  // Set can replace.
  int hex = force->hexNumber();
  LossChoiceViewController* window = _Window;
  MapLook::Start(
      Object(), L::Str("Loss_Choice"),
      [hex] {
        if (auto hud = IHudOperations::Registered()) {
          hud->HideCommandPanel(false);
          hud->HideCurrentWindow();
        }
        MapLook::MarkHex(hex);
      },
      [window] { MapLook::End(window); });
}

void LossForceEntity::OnDestroy() {
  force.reset();
  LossEntityRow::OnDestroy();
}

void LossNavalForceEntity::Set(const std::shared_ptr<NavalForce>& aForce, bool globalRules, int requiredSteps) {
  force = aForce;
  if (!force) return;
  if (_Location) _Location->caption = force->DisplayedLocation();
  if (_Rules) {
    _Rules->Reset();
    // Starts from -1 on each fill, so that a reused row does not keep the total of the fleet it
    // showed before. Only the branch with own rules puts a real total in.
    _Rules->_LossToTake = -1;
    const auto& own = force->lossRules();
    if (globalRules) {
      _Rules->Object()->SetActive(false);
      _Rules->_NavalForces.reset();
    } else if (own && !own->empty()) {
      auto alone = std::make_shared<NavalForceGroup>();
      alone->Add(force);
      _Rules->_NavalForces = alone;
      // Ships to lose and damage to take are summed into one total: a row of 1 loss and a row of 2
      // damage give 3. It is set before ShowOwnRules, whose update needs it.
      _Rules->_LandForces.reset();
      // The fleet's rows are judged on its own losses, whatever land losses the channel holds.
      _Rules->_LossToTake = FirstValue(own.get(), GameEntityRulesType::NavalLoss) +
                            FirstValue(own.get(), GameEntityRulesType::NavalDamage);
      ShowOwnRules(*_Rules, own);
      requiredSteps = _Rules->RequiredNavalLoss() + _Rules->RequiredNavalDamage();
    } else {
      _Rules->Object()->SetActive(false);
      requiredSteps = 0;
    }
  }
  auto ships = force->GetAllNavalUnitsAsGroup([](const NavalUnitPtr& unit) { return unit->IsShip(); });
  Arrange(DecisionWidgets::FillStackPieces(
      _ListRoot, ships->AllStacks(OrganizeForceStackingType::Single, requiredSteps), kPieceSide));
}

void LossNavalForceEntity::GoToMap() {
  if (!force) return;
  PlayClickSound();
  const int hex = force->hexNumber();
  // A fleet at sea is found by its sea area and any other by its hex. None therefore selects the
  // hex branch in the callback below.
  const SeaAreaName sea = force->AtSea() ? force->seaAreaName : SeaAreaName::None;
  LossChoiceViewController* window = _Window;
  MapLook::Start(
      Object(), L::Str("Loss_Choice"),
      [hex, sea] {
        if (auto hud = IHudOperations::Registered()) {
          hud->HideCommandPanel(false);
          hud->HideCurrentWindow();
        }
        if (sea == SeaAreaName::None) {
          MapLook::MarkHex(hex);
        } else if (auto seas = SceneViews::SeaAreasView()) {
          seas->CenterMapOn(sea);
        }
      },
      [window] { MapLook::End(window); });
}

void LossNavalForceEntity::OnDestroy() {
  force.reset();
  LossEntityRow::OnDestroy();
}

// --- The window ------------------------------------------------------------------------------------

void LossChoiceViewController::Set(const std::shared_ptr<LossChoiceRequest>& aRequest) {
  request = aRequest;
  if (!request) return;
  // The flags and callbacks are copied before the call to Set at the end, because that call
  // redraws at once and the redraw reads globalRules and mayCancel. A null request returns earlier
  // and leaves the former values in place.
  mayCancel = request->mayCancel;
  destroyLosses = request->destroyLosses;
  globalRules = request->globalRules;
  onValidate = request->onValidate;
  onCancel = request->onCancel;
  Set(request->forces, request->navalForces);
}

void LossChoiceViewController::Set(const std::shared_ptr<LandForceGroup>& forces) {
  landForces = forces;
  navalForces.reset();
  mode = LossChoiceMode::None;
  SetBackground();
  UpdateView();
}

void LossChoiceViewController::Set(const std::shared_ptr<NavalForceGroup>& fleets) {
  landForces.reset();
  navalForces = fleets;
  mode = LossChoiceMode::None;
  SetBackground();
  UpdateView();
}

void LossChoiceViewController::Set(const std::shared_ptr<LandForceGroup>& forces,
                                   const std::shared_ptr<NavalForceGroup>& fleets) {
  // Picks the land or naval form when the other side is null or empty, and that form also resets
  // the unused group. With both empty, the land form runs and no rows are shown. Both lists are
  // filled when each holds at least one force.
  if (!fleets || fleets->Count() == 0) {
    Set(forces);
    return;
  }
  if (!forces || forces->Count() == 0) {
    Set(fleets);
    return;
  }
  landForces = forces;
  navalForces = fleets;
  mode = LossChoiceMode::None;
  SetBackground();
  UpdateView();
}

// The window is redrawn before the event goes out, so listeners find the panels and buttons
// already in the new mode.
void LossChoiceViewController::SetMode(LossChoiceMode aMode) {
  mode = aMode;
  UpdateView();
  GE::GetOrCreate<HUDGameEvent>()->SendLossChoiceViewControllerModeChanged();
}

void LossChoiceViewController::SetBackground() {
  if (!_Background) return;
  // Land forces decide the picture when both kinds are present. With neither, the previous
  // background stays.
  if (landForces && landForces->Count() > 0) {
    _Background->backgroundPicture = "Image_Background_Attrition";
    _Background->background = {0.16f, 0.13f, 0.11f, 0.98f};
  } else if (navalForces && navalForces->Count() > 0) {
    _Background->backgroundPicture = "Image_Background_Naval_Losses";
    _Background->background = {0.09f, 0.12f, 0.16f, 0.98f};
  }
}

void LossChoiceViewController::UpdateView() {
  // Filling rows and checklists can lead back here, and a nested call returns at once instead of
  // rebuilding rows that are being filled. The flag is cleared on the last line, so any early
  // return added in between must clear it too, or the window would stop redrawing.
  if (redrawing_) return;
  redrawing_ = true;
  const float scale = ScreenScale();
  int requiredSteps = 0;
  bool cavalryRequired = false;
  const bool land = landForces && landForces->Count() > 0;
  const bool naval = navalForces && navalForces->Count() > 0;
  if (_Rules) {
    if (globalRules) {
      // The window checklist is untied from any group before it is updated, then asked for the
      // totals. This has to come before FillRows, which hands those totals to every row.
      _Rules->_LandForces.reset();
      _Rules->_NavalForces.reset();
      _Rules->Reset();
      _Rules->Object()->SetActive(true);
      _Rules->UpdateRules();
      if (land) {
        requiredSteps = _Rules->RequiredStepLoss();
        cavalryRequired = _Rules->RequiredCavalryLoss();
      } else if (naval) {
        requiredSteps = _Rules->RequiredNavalLoss() + _Rules->RequiredNavalDamage();
      }
    } else {
      _Rules->Object()->SetActive(false);
    }
  }
  FillRows<LossForceEntity>(_ListRoot, land ? landForces : nullptr, requiredSteps, cavalryRequired);
  FillRows<LossNavalForceEntity>(_NavalListRoot, naval ? navalForces : nullptr, requiredSteps, false);
  if (shouldArriveOnMap) {
    // Cleared before the jump, so it happens once per request even if a redraw follows. It goes to
    // the first shown land row, and is skipped when that force has no hex above 0.
    shouldArriveOnMap = false;
    auto entries = Entries();
    if (!entries.empty() && entries.front()->force && entries.front()->force->hexNumber() > 0)
      entries.front()->GoToMap();
  }
  if (_ListRoot)
    if (auto* layout = _ListRoot->GetComponent<UIVerticalLayout>()) layout->preferredSize = {scale * 1880, 0};
  if (_Rules) _Rules->Object()->GetComponent<UIVerticalLayout>()->preferredSize = {scale * 1820, 0};

  if (_MainPanel) _MainPanel->SetActive(mode == LossChoiceMode::None);
  if (_TablePanel) _TablePanel->SetActive(mode == LossChoiceMode::Table);
  // The die and the table button are hidden first, and the attrition block below brings them back
  // when its conditions hold. Nothing is left over from an earlier segment.
  if (_Die) _Die->Object()->SetActive(false);
  if (_TableButton) _TableButton->Object()->SetActive(false);
  // On the table page Cancel is the way back to the list, so it is shown there even when the
  // choice itself may not be cancelled.
  if (_Cancel) _Cancel->Object()->SetActive(mode == LossChoiceMode::Table || mayCancel);
  auto scenario = GD::scenario();
  if (InAttritionSegment() && scenario && !hooks::Core(scenario)->IsOptionPlayed(OptionType::LocalAttrition)) {
    if (_TableButton) _TableButton->Object()->SetActive(mode != LossChoiceMode::Table);
    int face = hooks::Core(scenario)->GetAttritionGlobalDieRoll();
    // A die outside 1 to 6 is not a face to draw.
    if (_Die && face >= 1 && face <= 6) {
      _Die->Object()->SetActive(true);
      _Die->picture = "Dice" + std::to_string(face);
      auto sequence = GD::GameSequence();
      auto segment = sequence ? sequence->CurrentSegment() : nullptr;
      // A ProFrench segment takes the colour of FR and any other side that of AU. If the nation is
      // not found, the picture keeps its colour.
      bool proFrench = segment && segment->side == SideType::ProFrench;
      if (auto nation = GD::GetNation(proFrench ? NationType::FR : NationType::AU)) _Die->color = nation->color();
    }
  }
  if (_Subtitle) {
    auto sequence = GD::GameSequence();
    auto segment = sequence ? sequence->CurrentSegment() : nullptr;
    std::string subtitle = mode == LossChoiceMode::Table || !segment ? std::string() : segment->Title();
    // The heading already says the losses are chosen: a step of that very name is not repeated under it.
    if (subtitle == L::Str("Loss_Choice")) subtitle.clear();
    _Subtitle->text = subtitle;
  }
  // Starts true, so a window with no rows or no checklist counts as valid. The rows are asked
  // after FillRows has given them their current forces; asking earlier would judge the previous
  // ones.
  bool allValid = true;
  if (globalRules) {
    allValid = !_Rules || _Rules->AllValid();
  } else {
    for (auto* entry : Entries()) allValid = allValid && entry->AllValid();
    for (auto* entry : NavalEntries()) allValid = allValid && entry->AllValid();
  }
  const bool tutorial = ScenarioCore::IsTutorial(hooks::Core(scenario));
  // Three conditions must hold: the rules are met, the list page is open, and the scenario is not
  // a tutorial.
  if (_Validate) _Validate->Object()->SetActive(allValid && mode == LossChoiceMode::None && !tutorial);
  redrawing_ = false;
}

namespace {
template <class Row>
std::vector<Row*> ShownRows(const engine::SceneObject* listRoot) {
  std::vector<Row*> shown;
  if (!listRoot) return shown;
  // Looks at direct children and leaves out inactive ones. Spare rows that FillRows has hidden
  // still hold an old force, and counting them would let it affect validity.
  for (const auto& child : listRoot->Children())
    if (auto* entry = child->GetComponent<Row>(); entry && child->ActiveSelf()) shown.push_back(entry);
  return shown;
}
}  // namespace

std::vector<LossForceEntity*> LossChoiceViewController::Entries() const {
  return ShownRows<LossForceEntity>(_ListRoot);
}

std::vector<LossNavalForceEntity*> LossChoiceViewController::NavalEntries() const {
  return ShownRows<LossNavalForceEntity>(_NavalListRoot);
}

// Row i shows force i; rows beyond the forces are hidden.
template <class Row, class Forces>
void LossChoiceViewController::FillRows(engine::SceneObject* listRoot, const std::shared_ptr<Forces>& forces,
                                        int requiredSteps, bool cavalryRequired) {
  auto entries = engine::SceneObjectExtensions::GetComponentsInChildren<Row>(listRoot);
  const int shownCount = forces ? forces->Count() : 0;
  // Runs to the larger of the two counts. With 2 forces and 3 rows, rows 0 and 1 are reused and
  // row 2 is hidden; with 3 forces and 1 row, two rows are created. Rows are kept for reuse and
  // not destroyed.
  for (int i = 0; i < std::max(shownCount, int(entries.size())); ++i) {
    Row* entry = i < int(entries.size()) ? entries[std::size_t(i)] : nullptr;
    if (i >= shownCount) {
      if (entry) entry->Object()->SetActive(false);
      continue;
    }
    if (!entry) entry = NewEntry<Row>(listRoot);
    if (!entry) continue;
    entry->Object()->SetActive(true);
    // Must be resolved at compile time, since the fleet row's Set has no cavalry parameter and a
    // plain if would not compile for it.
    if constexpr (std::is_same_v<Row, LossNavalForceEntity>)
      entry->Set((*forces)[i], globalRules, requiredSteps);
    else
      entry->Set((*forces)[i], globalRules, requiredSteps, cavalryRequired);
  }
}

void LossChoiceViewController::Toggle(StackPiece* piece) {
  if (!piece || !piece->land || piece->land->Count() == 0) return;
  auto first = (*piece->land)[0];
  if (!first || !first->IsCombat()) return;
  // The first unit decides for the whole stack, so its counters end up alike: if the first is
  // already lost, all are restored, even in a mixed stack.
  const bool lose = !first->isDestroyed();
  for (const auto& unit : piece->land->ToList())
    if (unit) unit->DestroyWithoutRecordingLoss(lose);
  PlayClickSound();
  // The redraw comes from this event through OnLossUpdate, not from a direct call, so other
  // listeners on the channel learn of the change too.
  GE::GetOrCreate<LossGameEvent>()->SendUpdate();
}

void LossChoiceViewController::Cycle(StackPiece* piece) {
  // When the damage cannot be cycled, the tap ends here with no sound and no update.
  if (!piece || !piece->naval || !LossChoiceRequest::CycleNavalDamage(*piece->naval)) return;
  PlayClickSound();
  GE::GetOrCreate<LossGameEvent>()->SendUpdate();
}

void LossChoiceViewController::OnLossUpdate() {
  // Updates that arrive on the table page are skipped without loss, because returning to the list
  // goes through SetMode, which redraws from the units' current state.
  if (!isVisible() || mode != LossChoiceMode::None) return;
  UpdateView();
}

void LossChoiceViewController::Validate() {
  auto scenario = GD::scenario();
  if (std::dynamic_pointer_cast<AttritionTutorial>(scenario)) return;
  PlayClickSound();
  auto battle = GD::currentLandBattle();
  // Hexes left empty by the losses are reported to a running battle before the channel is cleared
  // and the requester is called, so what follows can already see them.
  if (landForces && battle && !battle->isOver) {
    for (const auto& force : *landForces) {
      if (!force || force->hasWithdrawn) continue;
      SideType side = force->side();
      int hex = force->hexNumber();
      bool held = false;
      // The hex counts as held if any friendly force there, not just this one, keeps a combat
      // step. If one of two stacked forces is wiped out and the other has 2 steps left, nothing is
      // vacated.
      for (const auto& friendly : LandForce::ForcesInHex(side, hex, false))
        if (friendly && friendly->NonDestroyedCombatSteps() > 0) held = true;
      if (!held) battle->AddVacatedHex(hex, side);
    }
  }
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  // The request takes precedence; the window's own callback serves callers that passed forces
  // directly. Running both could report the same choice twice.
  if (request) {
    request->Validate();
  } else if (onValidate) {
    onValidate();
  }
}

void LossChoiceViewController::Cancel() {
  PlayClickSound();
  // On the table page this merely goes back to the list: the marked losses, the request and the
  // window stay as they are.
  if (mode == LossChoiceMode::Table) {
    SetMode(LossChoiceMode::None);
    return;
  }
  // With destroyLosses set, every unit still marked is restored before its force is cleaned up, so
  // that the cleanup works on the restored units. Without the flag the marks are left for the
  // requester to deal with.
  if (destroyLosses && landForces)
    for (const auto& force : *landForces) {
      if (!force || !force->landUnits()) continue;
      for (const auto& unit : force->landUnits()->ToList())
        if (unit && unit->isDestroyed()) unit->DestroyWithoutRecordingLoss(false);
      force->CleanUp(true);
    }
  if (destroyLosses && navalForces)
    for (const auto& fleet : *navalForces)
      if (fleet)
        for (const auto& ship : fleet->GetNavalUnits())
          if (ship) ship->SetDamageStatus(ship->DamageStatusBeforeCasualty());
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  if (request)
    request->Cancel();
  else if (onCancel)
    onCancel();
  Hide(true);
  // Puts the flags back to the values InitData gives, so that a later opening through the forces
  // alone does not inherit this request's settings.
  globalRules = true;
  mayCancel = false;
  destroyLosses = false;
}

void LossChoiceViewController::OnTable() {
  PlayClickSound();
  SetMode(LossChoiceMode::Table);
}

void LossChoiceViewController::InitData() {
  BaseViewController::InitData();
  landForces.reset();
  navalForces.reset();
  request.reset();
  mayCancel = false;
  destroyLosses = false;
  globalRules = true;
}

void LossChoiceViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  Subscribe(state);
}

void LossChoiceViewController::Subscribe(bool state) {
  // Showing a visible window or hiding a hidden one changes nothing here, which keeps one
  // subscription at most. A second one would redraw twice per update.
  if (state == subscribed_) return;
  auto channel = GE::GetOrCreate<LossGameEvent>();
  if (state)
    channel->onUpdate.Add(this, &LossChoiceViewController::OnLossUpdate);
  else
    channel->onUpdate.Remove(this, &LossChoiceViewController::OnLossUpdate);
  subscribed_ = state;
}

void LossChoiceViewController::OnDestroy() {
  // The subscription holds a pointer to this window and must go before the window does. Get is
  // used instead of GetOrCreate so that teardown does not create a channel just to leave it.
  if (subscribed_)
    if (auto channel = GE::Get<LossGameEvent>())
      channel->onUpdate.Remove(this, &LossChoiceViewController::OnLossUpdate);
  subscribed_ = false;
  landForces.reset();
  navalForces.reset();
  request.reset();
  onCancel = onValidate = nullptr;
  _Validate = _Cancel = _TableButton = nullptr;
  _ListRoot = _NavalListRoot = _MainPanel = _TablePanel = nullptr;
  _Rules = nullptr;
  _Subtitle = nullptr;
  _Die = nullptr;
  _Background = nullptr;
  BaseViewController::OnDestroy();
}

namespace {

using engine::SceneObject;

// The number of rows is fixed at building: 3 for a force's checklist and 6 for the window's. Each
// row is placed under the object that carries the handler, where its Validate looks for it.
LossRulesHandler* BuildChecklist(SceneObject* parent, int rows) {
  auto object = SceneObject::Create("Rules", parent);
  object->AddComponent<UIVerticalLayout>()->spacing = 4;
  auto* handler = object->AddComponent<LossRulesHandler>();
  for (int i = 0; i < rows; ++i) GameEntityRulesEntity::Build<LossRulesRowEntity>(object.get());
  return handler;
}

}  // namespace

template <class Row>
Row* LossChoiceViewController::NewEntry(SceneObject* listRoot) {
  if (!listRoot) return nullptr;
  std::shared_ptr<SceneObject> object =
      SceneObject::Create(std::is_same_v<Row, LossNavalForceEntity> ? "LossFleet" : "LossForce", listRoot);
  object->AddComponent<UIVerticalLayout>()->spacing = 6;
  auto* entry = object->AddComponent<Row>();
  // Must be set before the row's first Set, because Arrange copies this pointer into the tap
  // handlers; with null, taps would do nothing.
  entry->_Window = this;
  auto* location = DecisionWidgets::Button(object.get(), "Location", "Loss_GoToMap");
  location->preferredSize = {360, 40};
  UITooltipComponent::AttachTo(location, "Loss_GoToMap_Tooltip", TooltipPositionType::Right);
  BindClick(location, entry, &Row::GoToMap);
  entry->_Location = location;
  entry->_Rules = BuildChecklist(object.get(), 3);
  // Hidden until Set finds rules for the force, so a new row counts as valid in the meantime.
  entry->_Rules->Object()->SetActive(false);
  auto list = SceneObject::Create("Units", object.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  // Below each counter, a line for the word of a unit marked lost.
  grid->cellSize = {kPieceSide * 1.15f, kPieceSide * 1.15f + StackPiece::kLossLineHeight};
  entry->_Grid = grid;
  entry->_ListRoot = list.get();
  return entry;
}

// The window keeps raw pointers to the parts built here while the local shared pointers end with
// this method, so it relies on the scene tree to keep them alive. OnDestroy clears those pointers.
LossChoiceViewController* LossChoiceViewController::Build(SceneObject* windows) {
  auto object = SceneObject::Create("LossChoice", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->padding = 70;
  auto* window = object->AddComponent<LossChoiceViewController>();
  window->_Background = panel;
  window->_HideCommandPanel = false;
  DecisionWidgets::Title(object.get(), "Loss_Choice");
  auto head = SceneObject::Create("Head", object.get());
  head->AddComponent<UIHorizontalLayout>()->spacing = 16;
  window->_Subtitle = DecisionWidgets::Label(head.get(), "Subtitle", 22, false);
  window->_Subtitle->wrap = false;
  window->_Die = SceneObject::Create("Die", head.get())->AddComponent<UIImage>();
  window->_Die->preferredSize = {48, 48};

  auto main = SceneObject::Create("Main", object.get());
  main->AddComponent<UIVerticalLayout>()->spacing = 14;
  window->_MainPanel = main.get();
  window->_Rules = BuildChecklist(main.get(), 6);
  auto list = SceneObject::Create("Forces", main.get());
  list->AddComponent<UIVerticalLayout>()->spacing = 14;
  window->_ListRoot = list.get();
  auto fleets = SceneObject::Create("Fleets", main.get());
  fleets->AddComponent<UIVerticalLayout>()->spacing = 14;
  window->_NavalListRoot = fleets.get();

  auto table = SceneObject::Create("Table", object.get());
  table->AddComponent<AttritionTableView>();
  window->_TablePanel = table.get();
  table->SetActive(false);

  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  window->_Validate = DecisionWidgets::Button(buttons.get(), "Validate", "Validate");
  UITooltipComponent::AttachTo(window->_Validate, "Loss_Validate_Tooltip", TooltipPositionType::Up);
  window->_Cancel = DecisionWidgets::Button(buttons.get(), "Cancel", "Cancel");
  UITooltipComponent::AttachTo(window->_Cancel, "Loss_Cancel_Tooltip", TooltipPositionType::Up);
  window->_TableButton = DecisionWidgets::Button(buttons.get(), "TableButton", "Loss_Table");
  UITooltipComponent::AttachTo(window->_TableButton, "Loss_Table_Tooltip", TooltipPositionType::Up);
  BindClick(window->_Validate, window, &LossChoiceViewController::Validate);
  BindClick(window->_Cancel, window, &LossChoiceViewController::Cancel);
  BindClick(window->_TableButton, window, &LossChoiceViewController::OnTable);
  return window;
}
