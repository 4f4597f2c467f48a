// The force pool window and its three panels.
#include "screens/forcepool/ForcePoolViewController.h"

#include <map>

#include "engine/SceneObjectExtensions.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "screens/decisions/ReinforcementScreens.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/MapPieceUIGroup.h"
#include "widgets/TooltipManager.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

namespace {

// Fills and switches the panels of one window: the stacks in the force pool, the month rows of
// coming additions and the captured land stacks. A change of panel goes through SetMode, which
// stores the mode and calls UpdateView; that shows one panel, hides the button leading to it and
// runs the matching Update method. Data is read from GD at each refresh. Pieces and rows already
// in a list are reused and the surplus hidden, so repeated refreshes do not pile up objects. Build
// makes the whole object tree before it calls InitData and UpdateView.
constexpr float kPieceSide = 72;

// Land stacks then ships under one parent: pieces of each kind are reused in order, the rest hidden.
void FillPieces(engine::SceneObject* root, const std::vector<std::shared_ptr<LandUnitGroup>>& land,
                const std::vector<std::shared_ptr<NavalUnitGroup>>& naval) {
  // The list roots are null again after OnDestroy, and a null root simply means nothing to fill.
  if (!root) return;
  std::vector<StackPiece*> landPieces, navalPieces;
  // Land and naval pieces are told apart by their component, because a piece built for one kind is
  // only reused for that kind.
  for (auto* piece : engine::SceneObjectExtensions::GetComponentsInChildren<StackPiece>(root)) {
    (piece->Object()->GetComponent<MapPieceUINavalUnitGroup>() ? navalPieces : landPieces).push_back(piece);
    // Everything is hidden first and the loops show again what they need. With five land pieces
    // and three stacks, pieces 0 to 2 come back and 3 and 4 stay hidden.
    piece->Object()->SetActive(false);
  }
  for (std::size_t i = 0; i < land.size(); ++i) {
    // A new piece is built only once the existing ones of its kind are used up; later refreshes
    // find it under the root and reuse it.
    StackPiece* piece = i < landPieces.size() ? landPieces[i] : DecisionWidgets::NewStackPiece(root, false, kPieceSide);
    piece->Object()->SetActive(true);
    piece->Set(land[i]);
  }
  for (std::size_t i = 0; i < naval.size(); ++i) {
    StackPiece* piece =
        i < navalPieces.size() ? navalPieces[i] : DecisionWidgets::NewStackPiece(root, true, kPieceSide);
    piece->Object()->SetActive(true);
    piece->Set(naval[i]);
  }
}

}  // namespace

void ForcePoolViewController::InitData() {
  BaseViewController::InitData();
  // Only the stored mode is reset here; the panels follow at the next UpdateView, which Build
  // calls right after.
  mode_ = ForcePoolViewMode::Main;
}

void ForcePoolViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  // The base class has the last word on whether the window really shows, so visibility is asked
  // for again after its Show.
  if (!state || !isVisible()) return;
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  // Each opening during or after a game starts on the main panel with fresh data. Otherwise the
  // panels keep what the last UpdateView gave them.
  if ((runtime->gameBegan() || runtime->gameEnded()) && GD::map()) SetMode(ForcePoolViewMode::Main);
}

void ForcePoolViewController::SetMode(ForcePoolViewMode value) {
  // The button that was hovered may be the one the new mode hides: its tooltip goes with it.
  TM::Hide();
  mode_ = value;
  // Refreshes even when the mode is unchanged: Show relies on this to refill the main panel when
  // it was already the current one.
  UpdateView();
}

void ForcePoolViewController::UpdateView() {
  auto scenario = GD::scenario();
  // Without a scenario both flags stay false, so the buttons to the additions and to the prisoners
  // are hidden.
  bool additions = scenario && hooks::Reinforcements(scenario)->UseForcePoolAddition();
  bool captures = scenario && hooks::Supply(scenario)->MayUnitsBeCaptured();
  if (PanelMain) PanelMain->SetActive(mode_ == ForcePoolViewMode::Main);
  if (PanelAddition) PanelAddition->SetActive(mode_ == ForcePoolViewMode::Addition);
  if (PanelPrison) PanelPrison->SetActive(mode_ == ForcePoolViewMode::Prison);
  if (ButtonMain) ButtonMain->Object()->SetActive(mode_ != ForcePoolViewMode::Main);
  if (ButtonAddition) ButtonAddition->Object()->SetActive(mode_ != ForcePoolViewMode::Addition && additions);
  // The flags govern the buttons only; SetMode does not check them. In Addition mode with captures
  // off, ButtonMain is the only button left.
  if (ButtonPrison) ButtonPrison->Object()->SetActive(mode_ != ForcePoolViewMode::Prison && captures);
  if (BackgroundPrison) BackgroundPrison->Object()->SetActive(mode_ == ForcePoolViewMode::Prison);
  // Main and Addition share this band; Prison has its own.
  if (BackgroundReinfrocement) BackgroundReinfrocement->Object()->SetActive(mode_ != ForcePoolViewMode::Prison);
  // Only the panel being shown is filled. The other two keep their old content until their mode is
  // set.
  switch (mode_) {
    case ForcePoolViewMode::Main:
      UpdateMain();
      break;
    case ForcePoolViewMode::Addition:
      UpdateAddition();
      break;
    case ForcePoolViewMode::Prison:
      UpdatePrison();
      break;
  }
}

void ForcePoolViewController::UpdateMain() {
  SetTitle(L::Str("ForcePool"));
  auto land = GD::LandForcePool();
  auto naval = GD::NavalForcePool();
  // A null pool becomes an empty list, not an early return, so that pieces of an earlier refresh
  // get hidden.
  FillPieces(_ListRoot, land ? land->AllStacks() : std::vector<std::shared_ptr<LandUnitGroup>>{},
             naval ? naval->AllStacks() : std::vector<std::shared_ptr<NavalUnitGroup>>{});
}

void ForcePoolViewController::UpdateAddition() {
  SetTitle(L::Str("ForcePool_Addition"));
  auto sequence = GD::GameSequence();
  std::vector<YearMonth> months;
  // With no sequence the list stays empty, and the loop below then hides each existing row.
  if (sequence) months = sequence->RemainingYearsJanuary(SideType::ProFrench);
  // Taken once before the loop, so rows built inside it do not change the loop's bound.
  auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<ReinforcementMonthEntity>(Object());
  // One table for every row, so that a generic leader shows in the first month that has him only.
  std::map<NationType, int> unnamedLeadersPerNation;
  // Runs to the longer of the two lists. Three months and five rows: rows 0 to 2 are set, 3 and 4
  // hidden. Five months and three rows: two rows are built.
  for (std::size_t i = 0; i < std::max(months.size(), rows.size()); ++i) {
    ReinforcementMonthEntity* row = i < rows.size() ? rows[i] : nullptr;
    if (i >= months.size()) {
      if (row) row->Object()->SetActive(false);
      continue;
    }
    if (!row && _ListRootAddition) row = ReinforcementMonthEntity::Build(_ListRootAddition);
    if (!row) continue;
    // The row hides itself when its month brings the pool nothing.
    row->Object()->SetActive(true);
    // Must follow the activation above, or a row that has hidden itself would be shown again. The
    // rows are set in month order because the leader table carries over from one to the next.
    row->Set(months[i], true, &unnamedLeadersPerNation);
  }
}

void ForcePoolViewController::UpdatePrison() {
  SetTitle(L::Str("ForcePool_CapturedUnits"));
  auto captured = GD::GetCapturedLandUnits();
  // Captives are land units only; the empty naval list makes FillPieces hide any ship piece found
  // there.
  FillPieces(_ListRootPrison, captured ? captured->AllStacks() : std::vector<std::shared_ptr<LandUnitGroup>>{}, {});
}

void ForcePoolViewController::SetTitle(const std::string& text) {
  if (Title) Title->text = text;
  if (titlePrison_) titlePrison_->text = text;
}

std::vector<StackPiece*> ForcePoolViewController::ShownPieces(const engine::SceneObject* root) {
  return DecisionWidgets::ShownStackPieces(root);
}

std::vector<ReinforcementMonthEntity*> ForcePoolViewController::ShownMonths() const {
  std::vector<ReinforcementMonthEntity*> shown;
  // Surplus rows stay under the window, merely inactive, so they have to be filtered out here.
  for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<ReinforcementMonthEntity>(Object()))
    if (row->Object()->ActiveSelf()) shown.push_back(row);
  return shown;
}

void ForcePoolViewController::OnDestroy() {
  // Cleared before the base class runs its own clean-up; UpdateView, SetTitle and FillPieces test
  // for null and skip what is gone.
  _ListRoot = _ListRootAddition = _ListRootPrison = nullptr;
  PanelMain = PanelAddition = PanelPrison = nullptr;
  ButtonMain = ButtonAddition = ButtonPrison = nullptr;
  Title = titlePrison_ = nullptr;
  BackgroundReinfrocement = BackgroundPrison = nullptr;
  BaseViewController::OnDestroy();
}

ForcePoolViewController* ForcePoolViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ForcePool", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* window = object->AddComponent<ForcePoolViewController>();

  auto band = SceneObject::Create("Background", object.get());
  window->BackgroundReinfrocement = band->AddComponent<UIBackground>();
  window->BackgroundReinfrocement->color = {0.30f, 0.22f, 0.12f, 1};
  window->BackgroundReinfrocement->height = 56;
  auto prisonBand = SceneObject::Create("BackgroundPrison", object.get());
  window->BackgroundPrison = prisonBand->AddComponent<UIBackground>();
  window->BackgroundPrison->color = {0.22f, 0.22f, 0.26f, 1};
  window->BackgroundPrison->height = 56;
  // Each band carries the title row; the one of the mode is shown.
  auto titleRow = [&](SceneObject* parent) {
    auto row = SceneObject::Create("Title", parent);
    row->AddComponent<UIHorizontalLayout>()->centred = true;
    return DecisionWidgets::Title(row.get(), "ForcePool");
  };
  window->Title = titleRow(band.get());
  window->titlePrison_ = titleRow(prisonBand.get());
  prisonBand->SetActive(false);

  // Returns the panel, which UpdateView switches on and off, and hands back through `list` the
  // inner object that receives the pieces or rows. Pieces stand in a grid, month rows in a column.
  auto panelOf = [&](const char* name, engine::SceneObject*& list, bool grid) {
    auto made = SceneObject::Create(name, object.get());
    made->AddComponent<UIVerticalLayout>()->spacing = 12;
    auto root = SceneObject::Create("List", made.get());
    if (grid) {
      auto* cells = root->AddComponent<UIGridLayout>();
      // A cell is 72 + 16 = 88 wide, so sixteen columns with gaps of 8 take 16 * 88 + 15 * 8 =
      // 1528.
      cells->cellSize = {kPieceSide + 16, kPieceSide + 16};
      cells->spacing = {8, 8};
      cells->constraint = UIGridLayout::Constraint::FixedColumnCount;
      cells->constraintCount = 16;
    } else {
      root->AddComponent<UIVerticalLayout>()->spacing = 12;
    }
    list = root.get();
    return made.get();
  };
  window->PanelMain = panelOf("Main", window->_ListRoot, true);
  window->PanelAddition = panelOf("Addition", window->_ListRootAddition, false);
  window->PanelPrison = panelOf("Prison", window->_ListRootPrison, true);

  auto buttons = SceneObject::Create("Buttons", object.get());
  buttons->AddComponent<UIHorizontalLayout>()->centred = true;
  // The click binding takes a method without arguments, which is why Set, SetAddtion and SetPrison
  // wrap SetMode.
  auto button = [&](const char* name, const char* key, const char* tooltip, void (ForcePoolViewController::*mode)()) {
    auto* made = DecisionWidgets::Button(buttons.get(), name, key);
    made->preferredSize.x = 340;
    BindClick(made, window, mode);
    UITooltipComponent::AttachTo(made, tooltip, TooltipPositionType::Up);
    return made;
  };
  window->ButtonMain = button("Main", "ForcePool", "ForcePool_Main_Tooltip", &ForcePoolViewController::Set);
  window->ButtonAddition =
      button("Addition", "ForcePool_Addition", "ForcePool_Addition_Tooltip", &ForcePoolViewController::SetAddtion);
  window->ButtonPrison = button("Prison", "ForcePool_CapturedUnits", "ForcePool_CapturedUnits_Tooltip",
                                &ForcePoolViewController::SetPrison);
  // Comes last because UpdateView skips null pointers: called earlier, it would leave the panels
  // not yet assigned as they were.
  window->InitData();
  window->UpdateView();
  return window;
}
