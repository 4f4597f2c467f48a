// The loss choice window, its force rows and its checklist.
#include "screens/decisions/LossChoiceViewController.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "channels/HUDGameEvent.h"
#include "channels/LossChoice.h"
#include "engine/SceneObjectExtensions.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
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
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/RuleTables.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

constexpr float kPieceSide = 70;

float ScreenScale() {
  float scale = ScreenUtil::IsWideScreen() ? 1.15f : ScreenUtil::IsNarrowScreen() ? 0.85f : 1.0f;
  return ScreenUtil::IsMobile() ? scale * 0.95f : scale;
}

bool InAttritionSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<AttritionSegment>(segment) != nullptr;
}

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
  void Paint(UIPaintContext&) override {
    DrawAttritionTable(std::max(200.0f, ImGui::GetContentRegionAvail().x * 0.9f));
  }
};

}  // namespace

// --- Checklist -------------------------------------------------------------------------------------

void LossRulesRowEntity::Validate() {
  if (!_Data || !GameRunning()) return;
  const ILossRulesHandler* handler = nullptr;
  for (auto* object = Object() ? Object()->Parent() : nullptr; object && !handler; object = object->Parent())
    if (auto* found = object->GetComponent<LossRulesHandler>()) handler = found;
  LossRulesEntity::Validate(*_Data, handler);
  ShowValid(_Data->isValid);
}

void LossRulesHandler::EnsureRules() {
  if (!rules) UpdateRules();
}

int LossRulesHandler::RequiredStepLoss() {
  EnsureRules();
  if (rules)
    for (const auto& row : *rules)
      if (row && row->ruleType == GameEntityRulesType::LossSteps) return row->value;
  return 0;
}

bool LossRulesHandler::RequiredCavalryLoss() {
  EnsureRules();
  if (rules)
    for (const auto& row : *rules)
      if (row && row->ruleType == GameEntityRulesType::Cavalry) return true;
  return false;
}

// --- Force rows ------------------------------------------------------------------------------------

int LossForceEntity::MaxItemsOneSingleRow() {
  int columns = ScreenUtil::IsWideScreen() ? 15 : ScreenUtil::IsNarrowScreen() ? 13 : 14;
  return ScreenUtil::IsMobile() ? columns - 1 : columns;
}

void LossForceEntity::Set(const std::shared_ptr<LandForce>& aForce, bool globalRules, int requiredSteps,
                          bool cavalryRequired) {
  force = aForce;
  if (!force) return;
  auto grid = GD::map();
  if (_Location) _Location->caption = grid ? grid->DisplayedLocation(force->hexNumber()) : "";
  if (_Rules) {
    _Rules->Reset();
    if (globalRules) {
      _Rules->Object()->SetActive(false);
      _Rules->_LandForces.reset();
    } else {
      force->BuildAttritionRules();
      if (force->_LossRules && !force->_LossRules->empty()) {
        auto alone = std::make_shared<LandForceGroup>();
        alone->Add(force);
        _Rules->_LandForces = alone;
        _Rules->_NavalForces.reset();
        _Rules->Set(force->_LossRules);
        _Rules->Object()->SetActive(true);
        _Rules->UpdateRules();
        requiredSteps = _Rules->RequiredStepLoss();
        cavalryRequired = _Rules->RequiredCavalryLoss();
      } else {
        _Rules->Object()->SetActive(false);
        requiredSteps = 0;
      }
    }
  }
  auto stacks = CombatUnits(*force)->AllStacks(OrganizeForceStackingType::Losses, requiredSteps, cavalryRequired);
  int columns = MaxItemsOneSingleRow();
  if (_Grid) {
    _Grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
    _Grid->constraintCount = columns;
  }
  for (StackPiece* piece : DecisionWidgets::FillStackPieces(_ListRoot, stacks, kPieceSide)) {
    LossChoiceViewController* window = _Window;
    piece->onTap = [window](StackPiece* tapped) {
      if (window) window->Toggle(tapped);
    };
  }
}

bool LossForceEntity::AllValid() const {
  if (!_Rules || !_Rules->Object()->ActiveSelf()) return true;
  return _Rules->AllValid();
}

void LossForceEntity::UpdateRules() {
  if (_Rules && _Rules->Object()->ActiveSelf()) _Rules->UpdateRules();
}

std::vector<StackPiece*> LossForceEntity::Pieces() const { return DecisionWidgets::ShownStackPieces(_ListRoot); }

void LossForceEntity::GoToMap() {
  if (!force) return;
  PlayClickSound();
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
  _ListRoot = nullptr;
  _Grid = nullptr;
  _Location = nullptr;
  _Rules = nullptr;
  _Window = nullptr;
}

// --- The window ------------------------------------------------------------------------------------

void LossChoiceViewController::Set(const std::shared_ptr<LossChoiceRequest>& aRequest) {
  request = aRequest;
  if (!request) return;
  mayCancel = request->mayCancel;
  destroyLosses = request->destroyLosses;
  globalRules = request->globalRules;
  onValidate = request->onValidate;
  onCancel = request->onCancel;
  Set(request->forces);
}

void LossChoiceViewController::Set(const std::shared_ptr<LandForceGroup>& forces) {
  landForces = forces;
  navalForces.reset();
  mode = LossChoiceMode::None;
  SetBackground();
  UpdateView();
}

void LossChoiceViewController::SetMode(LossChoiceMode aMode) {
  mode = aMode;
  UpdateView();
  GE::GetOrCreate<HUDGameEvent>()->SendLossChoiceViewControllerModeChanged();
}

void LossChoiceViewController::SetBackground() {
  if (!_Background) return;
  if (landForces && landForces->Count() > 0) {
    _Background->backgroundPicture = "Image_Background_Attrition";
    _Background->background = {0.16f, 0.13f, 0.11f, 0.98f};
  }
}

void LossChoiceViewController::UpdateView() {
  if (redrawing_) return;
  redrawing_ = true;
  const float scale = ScreenScale();
  int requiredSteps = 0;
  bool cavalryRequired = false;
  const bool land = landForces && landForces->Count() > 0;
  if (_Rules) {
    if (globalRules) {
      _Rules->_LandForces.reset();
      _Rules->Reset();
      _Rules->Object()->SetActive(true);
      _Rules->UpdateRules();
      if (land) {
        requiredSteps = _Rules->RequiredStepLoss();
        cavalryRequired = _Rules->RequiredCavalryLoss();
      }
    } else {
      _Rules->Object()->SetActive(false);
    }
  }
  auto entries = engine::SceneObjectExtensions::GetComponentsInChildren<LossForceEntity>(_ListRoot);
  int shownCount = land ? landForces->Count() : 0;
  std::shared_ptr<LandForce> firstShown;
  for (int i = 0; i < std::max(shownCount, int(entries.size())); ++i) {
    LossForceEntity* entry = i < int(entries.size()) ? entries[std::size_t(i)] : nullptr;
    if (i >= shownCount) {
      if (entry) entry->Object()->SetActive(false);
      continue;
    }
    if (!entry) entry = NewEntry();
    if (!entry) continue;
    entry->Object()->SetActive(true);
    entry->Set((*landForces)[i], globalRules, requiredSteps, cavalryRequired);
    if (i == 0) firstShown = (*landForces)[i];
  }
  if (shouldArriveOnMap) {
    shouldArriveOnMap = false;
    if (firstShown && firstShown->hexNumber() > 0 && !entries.empty()) entries.front()->GoToMap();
  }
  if (_ListRoot)
    if (auto* layout = _ListRoot->GetComponent<UIVerticalLayout>()) layout->preferredSize = {scale * 1880, 0};
  if (_Rules) _Rules->Object()->GetComponent<UIVerticalLayout>()->preferredSize = {scale * 1820, 0};

  if (_MainPanel) _MainPanel->SetActive(mode == LossChoiceMode::None);
  if (_TablePanel) _TablePanel->SetActive(mode == LossChoiceMode::Table);
  if (_Die) _Die->Object()->SetActive(false);
  if (_TableButton) _TableButton->Object()->SetActive(false);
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
  bool allValid = true;
  if (globalRules) {
    allValid = !_Rules || _Rules->AllValid();
  } else {
    for (auto* entry : Entries()) allValid = allValid && entry->AllValid();
  }
  const bool tutorial = ScenarioCore::IsTutorial(hooks::Core(scenario));
  if (_Validate) _Validate->Object()->SetActive(allValid && mode == LossChoiceMode::None && !tutorial);
  redrawing_ = false;
}

std::vector<LossForceEntity*> LossChoiceViewController::Entries() const {
  std::vector<LossForceEntity*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* entry = child->GetComponent<LossForceEntity>(); entry && child->ActiveSelf()) shown.push_back(entry);
  return shown;
}

void LossChoiceViewController::Toggle(StackPiece* piece) {
  if (!piece || !piece->land || piece->land->Count() == 0) return;
  auto first = (*piece->land)[0];
  if (!first || !first->IsCombat()) return;
  const bool lose = !first->isDestroyed();
  for (const auto& unit : piece->land->ToList())
    if (unit) unit->DestroyWithoutRecordingLoss(lose);
  PlayClickSound();
  GE::GetOrCreate<LossGameEvent>()->SendUpdate();
}

void LossChoiceViewController::OnLossUpdate() {
  if (!isVisible() || mode != LossChoiceMode::None) return;
  UpdateView();
}

void LossChoiceViewController::Validate() {
  auto scenario = GD::scenario();
  if (std::dynamic_pointer_cast<AttritionTutorial>(scenario)) return;
  PlayClickSound();
  auto battle = GD::currentLandBattle();
  if (landForces && battle && !battle->isOver) {
    for (const auto& force : *landForces) {
      if (!force || force->hasWithdrawn) continue;
      SideType side = force->side();
      int hex = force->hexNumber();
      bool held = false;
      for (const auto& friendly : LandForce::ForcesInHex(side, hex, false))
        if (friendly && friendly->NonDestroyedCombatSteps() > 0) held = true;
      if (!held) battle->AddVacatedHex(hex, side);
    }
  }
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  if (request) {
    request->Validate();
  } else if (onValidate) {
    onValidate();
  }
}

void LossChoiceViewController::Cancel() {
  PlayClickSound();
  if (mode == LossChoiceMode::Table) {
    SetMode(LossChoiceMode::None);
    return;
  }
  if (destroyLosses && landForces)
    for (const auto& force : *landForces) {
      if (!force || !force->landUnits()) continue;
      for (const auto& unit : force->landUnits()->ToList())
        if (unit && unit->isDestroyed()) unit->DestroyWithoutRecordingLoss(false);
      force->CleanUp(true);
    }
  if (auto loss = GE::Get<LossGameEvent>()) loss->Clear();
  if (request)
    request->Cancel();
  else if (onCancel)
    onCancel();
  Hide(true);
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
  if (state == subscribed_) return;
  auto channel = GE::GetOrCreate<LossGameEvent>();
  if (state)
    channel->onUpdate.Add(this, &LossChoiceViewController::OnLossUpdate);
  else
    channel->onUpdate.Remove(this, &LossChoiceViewController::OnLossUpdate);
  subscribed_ = state;
}

void LossChoiceViewController::OnDestroy() {
  if (subscribed_)
    if (auto channel = GE::Get<LossGameEvent>())
      channel->onUpdate.Remove(this, &LossChoiceViewController::OnLossUpdate);
  subscribed_ = false;
  landForces.reset();
  navalForces.reset();
  request.reset();
  onCancel = onValidate = nullptr;
  _Validate = _Cancel = _TableButton = nullptr;
  _ListRoot = _MainPanel = _TablePanel = nullptr;
  _Rules = nullptr;
  _Subtitle = nullptr;
  _Die = nullptr;
  _Background = nullptr;
  BaseViewController::OnDestroy();
}

namespace {

using engine::SceneObject;

LossRulesHandler* BuildChecklist(SceneObject* parent, int rows) {
  auto object = SceneObject::Create("Rules", parent);
  object->AddComponent<UIVerticalLayout>()->spacing = 4;
  auto* handler = object->AddComponent<LossRulesHandler>();
  for (int i = 0; i < rows; ++i) GameEntityRulesEntity::Build<LossRulesRowEntity>(object.get());
  return handler;
}

}  // namespace

LossForceEntity* LossChoiceViewController::NewEntry() {
  if (!_ListRoot) return nullptr;
  auto object = SceneObject::Create("LossForce", _ListRoot);
  object->AddComponent<UIVerticalLayout>()->spacing = 6;
  auto* entry = object->AddComponent<LossForceEntity>();
  entry->_Window = this;
  auto* location = DecisionWidgets::Button(object.get(), "Location", "Loss_GoToMap");
  location->preferredSize = {360, 40};
  UITooltipComponent::AttachTo(location, "Loss_GoToMap_Tooltip", TooltipPositionType::Right);
  BindClick(location, entry, &LossForceEntity::GoToMap);
  entry->_Location = location;
  entry->_Rules = BuildChecklist(object.get(), 3);
  entry->_Rules->Object()->SetActive(false);
  auto list = SceneObject::Create("Units", object.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->cellSize = {kPieceSide * 1.15f, kPieceSide * 1.15f};
  entry->_Grid = grid;
  entry->_ListRoot = list.get();
  return entry;
}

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
