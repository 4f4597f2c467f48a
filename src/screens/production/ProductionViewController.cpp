// The production window and its entries.
#include "screens/production/ProductionViewController.h"

#include <charconv>
#include <cmath>

#include "channels/ProductionGameEvent.h"
#include "engine/SceneObjectExtensions.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "phases/ProductionPhase.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "screens/production/NavalRepairEntity.h"
#include "screens/production/ProductionRulesEntity.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"

namespace {

constexpr float kPieceSide = 64;
// Checklist rows built in advance under each entry; the window's own checklist gets a single row.
constexpr int kEntryRuleRows = 3;
// The height the rules and the buttons under the rows take.
constexpr float kRoomBelowRows = 150;

std::shared_ptr<ProductionGameEvent> Channel() { return GE::GetOrCreate<ProductionGameEvent>(); }

// The shortest text that reads back as the same double, then one blank.
std::string PointsText(double value) {
  // Wide enough for the shortest form of a double, which takes at most 24 characters. 2.5 becomes
  // "2.5" and 3.0 becomes "3", each followed by the blank; to_chars writes no terminator, hence
  // the string built from the two pointers.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::to_string(value);
  // A negative zero would otherwise show its sign to the player.
  if (text == "-0") text = "0";
  return text + " ";
}

// One cell of the stack grid: a land pile and a ship pile (one of them shown) and the button under
// them that buys or drops the stack from the keyboard.
struct Cell {
  engine::SceneObject* object = nullptr;
  StackPiece* land = nullptr;
  StackPiece* naval = nullptr;
  UIButton* toggle = nullptr;
};

// A cell is one group in the grid; its column holds, in order, the land pile, the ship pile and the button.
Cell CellOf(engine::SceneObject* object) {
  Cell cell;
  cell.object = object;
  // The positions 0, 1 and 2 read here are the order in which NewCell adds the piles and the
  // button. Changing one without the other would hand out the wrong component.
  auto* column = object->Child(0);
  cell.land = engine::TransformExtensions::GetComponentAtChild<StackPiece>(column, 0);
  cell.naval = engine::TransformExtensions::GetComponentAtChild<StackPiece>(column, 1);
  cell.toggle = engine::TransformExtensions::GetComponentAtChild<UIButton>(column, 2);
  return cell;
}

// The parent holds the created objects, so the plain pointers in the returned cell stay usable
// after the local references go. Both piles are built at once, because a later refill may turn a
// land cell into a ship cell.
Cell NewCell(engine::SceneObject* root) {
  auto object = engine::SceneObject::Create("Stack", root);
  object->AddComponent<UIHorizontalLayout>();
  auto column = engine::SceneObject::Create("Column", object.get());
  column->AddComponent<UIVerticalLayout>()->spacing = 4;
  Cell cell;
  cell.object = object.get();
  cell.land = DecisionWidgets::NewStackPiece(column.get(), false, kPieceSide);
  cell.naval = DecisionWidgets::NewStackPiece(column.get(), true, kPieceSide);
  cell.toggle = DecisionWidgets::Button(column.get(), "Buy", "Production_Buy");
  cell.toggle->preferredSize = {84, 30};
  cell.toggle->fontSize = 16;
  return cell;
}

}  // namespace

// --- Entry ---------------------------------------------------------------------------------------

int ProductionEntityView::MaxItemsOneSingleRow() {
  // Gives 15, 14 or 13 columns from wide to narrow screens, and one fewer on mobile: 14, 13 or 12.
  // The naval repair rows take their column count from here too.
  int columns = ScreenUtil::IsWideScreen() ? 15 : ScreenUtil::IsNarrowScreen() ? 13 : 14;
  return ScreenUtil::IsMobile() ? columns - 1 : columns;
}

// Can be called again on a filled view: cells are reused, handlers replaced and surplus cells
// hidden. A null model only drops the entry and leaves the widgets as they were.
void ProductionEntityView::Set(const std::shared_ptr<ProductionEntity>& model) {
  entry = model;
  if (!entry) return;
  if (_Flag) {
    _Flag->picture = entry->flag;
    // Flag and group text exclude each other: the text shows exactly when the entry has no flag
    // picture.
    _Flag->Object()->SetActive(!entry->flag.empty());
  }
  if (_MinorGroupText) {
    _MinorGroupText->text = entry->groupText;
    _MinorGroupText->Object()->SetActive(entry->flag.empty());
  }

  if (_ListRoot) {
    std::vector<Cell> cells;
    for (const auto& child : _ListRoot->Children()) cells.push_back(CellOf(child.get()));
    auto land = entry->LandPieces();
    auto naval = entry->NavalPieces();
    // Land stacks fill the first cells and ship stacks follow. With 3 land and 2 ship stacks, cell
    // 3 shows ship stack 0 and cell 4 ship stack 1. The tap handlers rely on this order to find
    // the index of a stack.
    std::size_t shown = land.size() + naval.size();
    for (std::size_t i = 0; i < std::max(shown, cells.size()); ++i) {
      // Cells beyond the stacks are hidden, not destroyed, and serve again when the entry grows.
      if (i >= shown) {
        cells[i].object->SetActive(false);
        continue;
      }
      Cell cell = i < cells.size() ? cells[i] : NewCell(_ListRoot);
      cell.object->SetActive(true);
      bool isNaval = i >= land.size();
      const ProductionPiece* model = isNaval ? naval[i - land.size()] : land[i];
      StackPiece* piece = isNaval ? cell.naval : cell.land;
      // Both piles are set each time, because a reused cell may have shown the other kind before.
      cell.land->Object()->SetActive(!isNaval);
      cell.naval->Object()->SetActive(isNaval);
      if (isNaval)
        piece->Set(model->naval);
      else
        piece->Set(model->land);
      // The pick belongs to the model. The view copies it here and never toggles it itself, so a
      // refused tap leaves the picture unchanged.
      piece->SetSelected(model->selected);
      // The callbacks hold a plain pointer to this view; the handle to its object is tested before
      // that pointer is used.
      engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
      piece->onTap = [this, alive](StackPiece* tapped) {
        if (alive) Tap(tapped);
      };
      // The cost stands on the button under the stack.
      cell.toggle->caption =
          L::Str(model->selected ? "Production_Drop" : "Production_Buy") + " " + PointsText(model->Cost());
      // Without the clearing, each refill would add one more handler to a reused button, and a
      // single click would then buy the stack and drop it again.
      cell.toggle->onClick.Clear();
      cell.toggle->onClick.Add([this, alive, piece] {
        if (alive) Tap(piece);
      });
    }
  }
  if (_GridLayout) {
    int columns = MaxItemsOneSingleRow();
    _GridLayout->constraint = UIGridLayout::Constraint::FixedColumnCount;
    _GridLayout->constraintCount = columns;
  }
  UpdateProductionPointText();

  // The entry was checked as it was built, against the entries before it: the rows show that check.
  if (rulesHandler) {
    // The entry is handed over before the rules, since a row that is checked later reads it from
    // this handler.
    rulesHandler->entry = entry;
    rulesHandler->Reset();
    rulesHandler->Set(entry->rules);
    // Copies the stored results to the rows without running the rules. A fresh check at this point
    // would test the entry against the whole channel instead of the entries before it.
    for (auto* row : rulesHandler->Rows())
      if (row->isVisible() && row->data()) row->ShowValid(row->data()->isValid);
    rulesHandler->Object()->SetActive(!entry->rules->empty());
  }
}

void ProductionEntityView::UpdateProductionPointText() {
  if (!entry) return;
  auto remaining = entry->RemainingProductionPoints();
  const auto& extra = entry->extraProductionPoints;
  const auto& initial = entry->InitialProductionPoints();
  // General points are shown for every entry, while the other two kinds depend on what the entry
  // began with. The figure is what remains plus the extra points of that kind.
  if (ProductionPoints_1) ProductionPoints_1->text = PointsText(remaining.general + extra.general);
  auto show = [](UITextLabel* text, UITextLabel* icon, bool state, double value) {
    if (text) {
      text->Object()->SetActive(state);
      text->text = PointsText(value);
    }
    if (icon) icon->Object()->SetActive(state);
  };
  // The initial points decide whether the row shows, so it does not vanish once they are spent:
  // with 2 landwehr points at the start, both used and no extra ones, it stays and reads 0.
  show(ProductionPoints_2, ProductionTypeImage_2, initial.landwehr > 0, remaining.landwehr + extra.landwehr);
  show(ProductionPoints_3, ProductionTypeImage_3, initial.naval > 0, remaining.naval + extra.naval);
}

void ProductionEntityView::Tap(StackPiece* piece) {
  if (!piece) return;
  if (piece->isNaval())
    OnNavalUnitsSelected(piece);
  else
    OnLandUnitsSelected(piece);
}

void ProductionEntityView::OnLandUnitsSelected(StackPiece* piece) {
  if (!entry || !piece) return;
  auto pieces = Pieces();
  // Counts the land piles in front of the tapped one, which gives its index among the entry's land
  // stacks: the third land pile has index 2.
  int index = 0;
  for (auto* each : pieces) {
    if (each == piece) break;
    if (!each->isNaval()) ++index;
  }
  // A pile that is not on show would leave the index at the full count, so it is rejected before
  // the entry is asked. When the entry refuses the pick, there is neither sound nor update.
  if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end() || !entry->OnLandUnitsSelected(index)) return;
  PlayClickSound();
  // The update reaches the window's OnProductionUpdate, which fills the entries again; the new
  // pick and caption appear through that refill.
  Channel()->SendUpdate();
}

void ProductionEntityView::OnNavalUnitsSelected(StackPiece* piece) {
  if (!entry || !piece) return;
  auto pieces = Pieces();
  // Land piles stand in front but are not counted: after 3 land piles, the second ship pile has
  // index 1, which is what the entry expects for its ship stacks.
  int index = 0;
  for (auto* each : pieces) {
    if (each == piece) break;
    if (each->isNaval()) ++index;
  }
  if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end() || !entry->OnNavalUnitsSelected(index)) return;
  PlayClickSound();
  Channel()->SendUpdate();
}

// Lists the visible piles in grid order. Hidden cells are left out because they still hold the
// stack of an earlier fill.
std::vector<StackPiece*> ProductionEntityView::Pieces() const {
  std::vector<StackPiece*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children()) {
    if (!child->ActiveSelf()) continue;
    Cell cell = CellOf(child.get());
    if (cell.land && cell.land->isVisible()) shown.push_back(cell.land);
    if (cell.naval && cell.naval->isVisible()) shown.push_back(cell.naval);
  }
  return shown;
}

std::vector<UIButton*> ProductionEntityView::CostButtons() const {
  std::vector<UIButton*> shown;
  if (!_ListRoot) return shown;
  // One button for each active cell, in the same order as the stacks.
  for (const auto& child : _ListRoot->Children())
    if (child->ActiveSelf())
      if (auto* button = CellOf(child.get()).toggle) shown.push_back(button);
  return shown;
}

void ProductionEntityView::UpdateRules() {
  if (rulesHandler) rulesHandler->UpdateRules();
}

// An entry without a checklist counts as not valid, whereas the window treats its own missing
// checklist as passed.
bool ProductionEntityView::AllValid() const { return rulesHandler && rulesHandler->AllValid(); }

// The other methods test these pointers before use, so a call that comes after this finds nothing
// to work on.
void ProductionEntityView::OnDestroy() {
  entry.reset();
  _Flag = nullptr;
  _MinorGroupText = ProductionPoints_1 = ProductionPoints_2 = ProductionPoints_3 = nullptr;
  ProductionTypeImage_1 = ProductionTypeImage_2 = ProductionTypeImage_3 = nullptr;
  _ListRoot = nullptr;
  _GridLayout = nullptr;
  rulesHandler = nullptr;
}

ProductionEntityView* ProductionEntityView::Build(engine::SceneObject* parent) {
  using engine::SceneObject;
  auto object = SceneObject::Create("ProductionEntity", parent);
  object->AddComponent<UIVerticalLayout>()->spacing = 6;
  auto* view = object->AddComponent<ProductionEntityView>();
  auto top = SceneObject::Create("Top", object.get());
  top->AddComponent<UIHorizontalLayout>()->spacing = 18;
  auto heading = SceneObject::Create("Heading", top.get());
  heading->AddComponent<UIVerticalLayout>()->spacing = 4;
  view->_Flag = SceneObject::Create("Flag", heading.get())->AddComponent<UIImage>();
  view->_Flag->preferredSize = {72, 48};
  view->_MinorGroupText = DecisionWidgets::Label(heading.get(), "Group", 20, true);
  view->_MinorGroupText->preferredSize = {170, 0};
  view->_MinorGroupText->wrap = false;
  // Takes the two label pointers by reference, so building a row also fills the view's fields that
  // UpdateProductionPointText writes to later.
  auto pointRow = [&](const char* name, const char* key, UITextLabel*& icon, UITextLabel*& text) {
    auto row = SceneObject::Create(name, heading.get());
    row->AddComponent<UIHorizontalLayout>()->spacing = 6;
    icon = DecisionWidgets::Label(row.get(), "Type", 18, false);
    icon->text = L::Str(key);
    icon->preferredSize = {100, 0};
    icon->wrap = false;
    text = DecisionWidgets::Label(row.get(), "Points", 20, true);
    text->preferredSize = {60, 0};
    text->wrap = false;
  };
  pointRow("General", "Production_Points_General", view->ProductionTypeImage_1, view->ProductionPoints_1);
  pointRow("Landwehr", "Production_Points_Landwehr", view->ProductionTypeImage_2, view->ProductionPoints_2);
  pointRow("Naval", "Production_Points_Naval", view->ProductionTypeImage_3, view->ProductionPoints_3);

  auto grid = SceneObject::Create("Stacks", top.get());
  view->_GridLayout = grid->AddComponent<UIGridLayout>();
  view->_GridLayout->cellSize = {90, 30};
  view->_GridLayout->spacing = {6, 8};
  view->_GridLayout->constraint = UIGridLayout::Constraint::FixedColumnCount;
  view->_GridLayout->constraintCount = MaxItemsOneSingleRow();
  view->_ListRoot = grid.get();

  auto rules = SceneObject::Create("Rules", object.get());
  rules->AddComponent<UIVerticalLayout>()->spacing = 4;
  view->rulesHandler = rules->AddComponent<ProductionRulesHandler>();
  // The rows are children of the handler's object, which is how RuleHandler finds the handler when
  // it climbs from a row.
  for (int i = 0; i < kEntryRuleRows; ++i) GameEntityRulesEntity::Build<ProductionRulesEntity>(rules.get());
  return view;
}

// --- Window --------------------------------------------------------------------------------------

void ProductionViewController::InitData() {
  // No re-anchoring on safe-area changes: the window covers the screen and hides the command panel.
  nationTypes.clear();
  minorNationGroups.clear();
  mode_ = Mode::Main;
}

void ProductionViewController::Show(bool state, bool withAnimation) {
  BaseViewController::Show(state, withAnimation);
  if (!state || !isVisible()) return;
  auto runtime = GE::Get<RuntimeGameEvent>();
  // A finished game may still open the window, but a map is needed in both cases. Otherwise the
  // window shows without subscribing or filling.
  bool running = runtime && (runtime->gameBegan() || runtime->gameEnded()) && GD::map();
  if (!running) return;
  // Subscribes once and stays subscribed while hidden. The flag keeps a second showing from adding
  // the handler again; Unsubscribe resets it.
  if (!hasBeenIntialized) {
    Channel()->onUpdate.Add(this, &ProductionViewController::OnProductionUpdate);
    hasBeenIntialized = true;
  }
  if (ButtonCancel) ButtonCancel->Object()->SetActive(false);
  OnProductionUpdate();
}

void ProductionViewController::UpdateView() { Set(nationTypes, minorNationGroups); }

void ProductionViewController::Set(const std::vector<NationType>& nations,
                                   const std::vector<MinorNationGroupType>& groups) {
  // Callers within the class pass these very members back in. Copy assignment of a vector to
  // itself keeps its contents, so the arguments stay valid for the lines below.
  nationTypes = nations;
  minorNationGroups = groups;
  // Must run before the channel is read, so that the rules and entries taken from it below are the
  // refreshed ones.
  ProductionPhase::Refresh(nations, groups);
  auto channel = Channel();
  if (rulesHandler) {
    rulesHandler->Reset();
    rulesHandler->Set(channel->rules());
    rulesHandler->Object()->SetActive(true);
    rulesHandler->UpdateRules();
  }
  const auto& entries = *channel->productionEntities();
  std::vector<ProductionEntityView*> views;
  if (_ListRoot)
    for (const auto& child : _ListRoot->Children())
      if (auto* view = child->GetComponent<ProductionEntityView>()) views.push_back(view);
  // Views are matched to entries by position: existing ones are refilled, missing ones built and
  // surplus ones hidden.
  for (std::size_t i = 0; i < std::max(views.size(), entries.size()); ++i) {
    if (i >= entries.size()) {
      views[i]->Object()->SetActive(false);
      continue;
    }
    auto* view = i < views.size() ? views[i] : (_ListRoot ? ProductionEntityView::Build(_ListRoot) : nullptr);
    if (!view) continue;
    view->Object()->SetActive(true);
    view->Set(entries[i]);
  }
  UpdateDie();
  // Has to come before ApplyMode, which offers the repair button only if a repair row has been
  // registered on the channel.
  FillNavalRepair();
  ApplyMode();
}

// One row per port with ships to repair, registered on the channel, which sums what they cost.
void ProductionViewController::FillNavalRepair() {
  auto channel = Channel();
  // The rows register afresh on every fill. Without this, a refill would leave the earlier
  // registrations in place and the same repairs would be summed twice.
  channel->ClearNavalRepairEntities();
  if (!_ListRootNavalRepair) return;
  std::vector<NavalRepairEntity*> rows;
  for (const auto& child : _ListRootNavalRepair->Children())
    if (auto* row = child->GetComponent<NavalRepairEntity>()) rows.push_back(row);
  std::size_t used = 0;
  for (int port : NavalRepairEntity::AllPortsWithReparableNavalUnits()) {
    NavalRepairEntity* row = used < rows.size() ? rows[used] : NavalRepairEntity::Build(_ListRootNavalRepair);
    if (used >= rows.size()) rows.push_back(row);
    // A row without stacks is neither registered nor counted as used, so the next port takes the
    // same row. A newly built row has already joined the list, which keeps the positions right.
    if (!row->Set(port)) continue;
    row->Object()->SetActive(true);
    channel->AddEntity(InterfaceRef<INavalRepairEntity>(row));
    ++used;
  }
  for (std::size_t i = used; i < rows.size(); ++i) {
    // Clearing drops the row's picks along with its stacks, so a hidden row does not bring old
    // picks back when it serves the same port again.
    rows[i]->Clear();
    rows[i]->Object()->SetActive(false);
  }
}

void ProductionViewController::UpdateDie() {
  if (!Die) return;
  auto scenario = GD::scenario();
  bool campaign = scenario && hooks::Reinforcements(scenario)->IsUsingCampaignProductionRules();
  // The die belongs to the campaign production rules; under other rules it is hidden and the rest
  // is skipped.
  Die->Object()->SetActive(campaign);
  if (!campaign) return;
  auto sequence = GD::GameSequence();
  // Any side other than ProFrench, or no sequence at all, takes the colour of EN. If the nation is
  // not found, the earlier colour stays.
  bool proFrench = sequence && sequence->ActiveSide() == SideType::ProFrench;
  if (auto nation = GD::GetNation(proFrench ? NationType::FR : NationType::EN)) Die->color = nation->color();
  int die = ProductionSegment::DieRoll();
  // Only rolls from 1 to 6 build a picture name: 4 gives Dice4.
  Die->picture = die >= 1 && die <= 6 ? "Dice" + std::to_string(die) : "";
}

void ProductionViewController::ApplyMode() {
  bool repair = mode_ == Mode::NavalRepair;
  auto scenario = GD::scenario();
  bool campaign = scenario && hooks::Reinforcements(scenario)->IsUsingCampaignProductionRules();
  if (panelNavalRepair) panelNavalRepair->SetActive(repair);
  if (panelMain) panelMain->SetActive(!repair);
  // Needs three things: the main page, campaign production rules and at least one registered
  // repair row.
  if (ButtonNavalRepair)
    ButtonNavalRepair->Object()->SetActive(!repair && campaign && !Channel()->navalRepairEntities()->empty());
  if (ButtonMain) ButtonMain->Object()->SetActive(repair);
  // Goes by the page alone. OnProductionUpdate sets this button again after its call to Set, once
  // the checklists have been read.
  if (ButtonValid) ButtonValid->Object()->SetActive(!repair);
  if (title) title->text = L::Str(repair ? "NavalRepair" : "Step_Production");
}

void ProductionViewController::OnProductionUpdate() {
  // A refresh raises no update itself; a check the refresh starts must not start it again.
  if (refreshing_) return;
  refreshing_ = true;
  Set(nationTypes, minorNationGroups);
  if (rulesHandler) rulesHandler->UpdateRules();
  // The button appears only if the window's checklist and those of the entries on show pass. With
  // one invalid entry among five it stays hidden.
  bool valid = !rulesHandler || rulesHandler->AllValid();
  for (auto* view : Entries()) valid = valid && view->AllValid();
  // Must follow Set, whose ApplyMode switches the button by page and would overwrite this result.
  if (ButtonValid) ButtonValid->Object()->SetActive(valid && mode_ == Mode::Main);
  // Released last, so that an update raised anywhere during the refresh is ignored and not nested.
  refreshing_ = false;
}

std::vector<ProductionEntityView*> ProductionViewController::Entries() const {
  std::vector<ProductionEntityView*> shown;
  if (!_ListRoot) return shown;
  // Inactive views are surplus ones from an earlier fill. They still hold their old entry, which
  // must not affect the validation.
  for (const auto& child : _ListRoot->Children())
    if (auto* view = child->GetComponent<ProductionEntityView>(); view && child->ActiveSelf()) shown.push_back(view);
  return shown;
}

void ProductionViewController::Clear() {
  if (_ListRoot)
    for (const auto& child : _ListRoot->Children()) {
      // The models are cleared while the views still hold them; the channel itself is emptied at
      // the end. Hiding a view before destroying it keeps Entries from counting it while it is
      // still under the list.
      if (auto* view = child->GetComponent<ProductionEntityView>(); view && view->entry) view->entry->Clear();
      child->SetActive(false);
      child->Destroy();
    }
  if (_ListRootNavalRepair)
    for (const auto& child : _ListRootNavalRepair->Children()) child->Destroy();
  Channel()->Clear();
}

void ProductionViewController::Validate() {
  if (ProductionPhase::StorageWarningFails()) {
    if (auto hud = IHudOperations::Registered()) {
      // The message may be answered after the window has gone, so the handle is tested before the
      // window is used.
      engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
      hud->ShowMessage(
          std::string(), L::Str("Step_Production_Storage"),
          [this, alive] {
            if (alive) AfterConfirmation();
          },
          [] {}, GameMessageBoxIconType::None);
      // The confirmation now depends on the message: accepting it runs AfterConfirmation,
      // declining does nothing. Going on from here would confirm without waiting for the answer.
      // With no HUD registered there is no one to ask, and the confirmation follows at once.
      return;
    }
  }
  AfterConfirmation();
}

void ProductionViewController::AfterConfirmation() {
  PlayClickSound();
  ProductionPhase::AfterConfirmation();
  // The window object is kept and shown again later, so the page is reset here to open on the main
  // one.
  mode_ = Mode::Main;
  // The HUD closes the window if it is the current one; otherwise the window hides itself.
  if (auto hud = IHudOperations::Registered(); hud && hud->CurrentWindow() == this)
    hud->HideCurrentWindow();
  else
    Hide(false);
  // Comes last: the sequence moves on only after the production has been applied and the window
  // has been hidden.
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

void ProductionViewController::GoToNavalRepair() {
  // Set before the refill, because Set ends in ApplyMode, which picks the panels, buttons and
  // title by this mode.
  mode_ = Mode::NavalRepair;
  Set(nationTypes, minorNationGroups);
  if (rulesHandler) rulesHandler->UpdateRules();
}

void ProductionViewController::GoToMain() {
  // As in GoToNavalRepair, the mode has to change before Set. The picks on the repair rows are
  // carried over, since the same ports are filled again.
  mode_ = Mode::Main;
  Set(nationTypes, minorNationGroups);
  if (rulesHandler) rulesHandler->UpdateRules();
}

void ProductionViewController::GoToMap() {
  PlayClickSound();
  // The first callback runs as the look at the map starts and hides the window with the command
  // panel; the second ends the look for this window.
  MapLook::Start(
      Object(), L::Str("Step_Production"), [this] { OnStartSelector(); }, [this] { OnStopSelector(); });
}

void ProductionViewController::OnStartSelector() {
  // The window gives the command panel back as it hides: the panel goes after it.
  if (auto hud = IHudOperations::Registered()) {
    hud->HideCurrentWindow();
    hud->HideCommandPanel(false);
  }
}

void ProductionViewController::OnStopSelector() { MapLook::End(this); }

void ProductionViewController::Cancel() {
  // Empties the channel and refills from the stored nations and groups, so the window stays open
  // and starts over on the main page.
  Channel()->Clear();
  mode_ = Mode::Main;
  OnProductionUpdate();
}

void ProductionViewController::Unsubscribe() {
  std::shared_ptr<ProductionGameEvent> channel;
  // Asks for an existing channel and does not use Channel(), which would create one merely to
  // remove a handler from it.
  if (hasBeenIntialized && GE::TryGet(channel))
    channel->onUpdate.Remove(this, &ProductionViewController::OnProductionUpdate);
  hasBeenIntialized = false;
}

void ProductionViewController::OnDestroy() {
  // Comes first, so that no channel update can reach the window while its pointers are being
  // cleared.
  Unsubscribe();
  rulesHandler = nullptr;
  ButtonValid = ButtonCancel = ButtonNavalRepair = ButtonMain = ButtonMap = nullptr;
  _ListRoot = _ListRootNavalRepair = panelMain = panelNavalRepair = nullptr;
  Die = nullptr;
  title = nullptr;
  BaseViewController::OnDestroy();
}

ProductionViewController* ProductionViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  auto object = SceneObject::Create("Production", windows);
  object->AddComponent<RectTransform>();
  auto* panel = object->AddComponent<UIPanel>();
  panel->background = {0.12f, 0.11f, 0.10f, 0.97f};
  // Room above for the step banner, which stays over the windows.
  panel->padding = 80;
  auto* window = object->AddComponent<ProductionViewController>();
  window->_HideCommandPanel = true;

  auto band = SceneObject::Create("TitleBand", object.get());
  auto* bandLayout = band->AddComponent<UIHorizontalLayout>();
  bandLayout->spacing = 24;
  bandLayout->centred = true;
  window->title = DecisionWidgets::Title(band.get(), "Step_Production");
  window->title->preferredSize = {280, 0};
  window->title->wrap = false;
  window->Die = SceneObject::Create("Die", band.get())->AddComponent<UIImage>();
  window->Die->preferredSize = {48, 48};

  // The rows scroll in the room the rules and the buttons leave: a campaign's many nations stay reachable.
  auto scrolled = [&object](const char* name) {
    auto scroll = SceneObject::Create(name, object.get());
    auto* room = scroll->AddComponent<UIPanel>();
    room->background = {0, 0, 0, 0};
    room->padding = 0;
    room->scrollbar = true;
    room->preferredSize = {0, -kRoomBelowRows};
    return scroll;
  };
  auto main = scrolled("Main");
  window->panelMain = main.get();
  auto list = SceneObject::Create("Entries", main.get());
  list->AddComponent<UIVerticalLayout>()->spacing = 18;
  window->_ListRoot = list.get();

  auto repair = scrolled("NavalRepair");
  window->panelNavalRepair = repair.get();
  auto repairs = SceneObject::Create("Repairs", repair.get());
  repairs->AddComponent<UIVerticalLayout>()->spacing = 12;
  window->_ListRootNavalRepair = repairs.get();
  repair->SetActive(false);

  auto rules = SceneObject::Create("Rules", object.get());
  rules->AddComponent<UIVerticalLayout>()->spacing = 4;
  window->rulesHandler = rules->AddComponent<ProductionRulesHandler>();
  GameEntityRulesEntity::Build<ProductionRulesEntity>(rules.get());

  auto row = SceneObject::Create("Buttons", object.get());
  row->AddComponent<UIHorizontalLayout>()->centred = true;
  window->ButtonValid = DecisionWidgets::Button(row.get(), "Validate", "Validate");
  BindClick(window->ButtonValid, window, &ProductionViewController::Validate);
  window->ButtonCancel = DecisionWidgets::Button(row.get(), "Cancel", "Cancel");
  BindClick(window->ButtonCancel, window, &ProductionViewController::Cancel);
  window->ButtonNavalRepair = DecisionWidgets::Button(row.get(), "NavalRepair", "NavalRepair");
  BindClick(window->ButtonNavalRepair, window, &ProductionViewController::GoToNavalRepair);
  window->ButtonMain = DecisionWidgets::Button(row.get(), "Main", "Step_Production");
  BindClick(window->ButtonMain, window, &ProductionViewController::GoToMain);
  window->ButtonMap = DecisionWidgets::Button(row.get(), "Map", "Siege_GoToMap");
  BindClick(window->ButtonMap, window, &ProductionViewController::GoToMap);
  // Both calls come after the widgets are in place: InitData chooses the main page, and ApplyMode
  // skips any widget whose pointer is still null.
  window->InitData();
  window->ApplyMode();
  return window;
}

// Production window: shown first, so that the counters it draws show their cost.
void HUDManager::ShowProductionWindow(const std::vector<NationType>& nations,
                                      const std::vector<MinorNationGroupType>& groups) {
  auto* window = GetWindow<ProductionViewController>();
  if (!window) return;
  ShowWindow(window);
  // Showing the window may already have filled it for the nations of the last opening. Clearing
  // drops those entries, views and picks before the new nations are set.
  window->Clear();
  window->Set(nations, groups);
  // Set alone leaves the confirm button to the page; this pass also reads the checklists and hides
  // the button if a rule fails.
  window->OnProductionUpdate();
}
