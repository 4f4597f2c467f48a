// The naval move window and its sea-area rows.
#include "screens/naval/NavalMoveViewController.h"

#include "engine/SceneObjectExtensions.h"
#include "eventlog/NavalCombatLogEvent.h"
#include "forces/MoveOption.h"
#include "forces/NavalForce.h"
#include "forces/NavalMoveManager.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/CellDisplayManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "map/Port.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/MapSelector.h"
#include "state/SceneViews.h"
#include "units/NavalUnitGroup.h"
#include "widgets/GameMessageBoxIconType.h"
#include "widgets/IHudOperations.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"

namespace {

// Lets the player send a fleet to a sea area or a coastal hex, and starts the fights or blockade
// choices this leads to. Set picks a default sea area, and UpdateView rebuilds rows, buttons and
// warnings from the fleet's reachable places. A coastal move goes through a map pick when there
// are several hexes, then MoveTo decides between moving, asking about a battle and offering the
// blockaded port choices. The chosen hex and the cached coastal options are shared by these steps,
// so they must be set before the later ones run. A fleet with cargo at sea keeps the window open
// while it can still go somewhere.
void SetShown(engine::SceneObject* object, bool state) {
  if (object) object->SetActive(state);
}
void SetShown(UIElement* element, bool state) {
  if (element) element->Object()->SetActive(state);
}

// Null without a map view; callers must test the result.
std::shared_ptr<IMapSelector> Selector() {
  auto view = GD::mapView();
  return view ? view->MapSelector_() : nullptr;
}

void RunSequence() {
  if (auto sequence = GD::GameSequence()) sequence->Run();
}

}  // namespace

// --- Sea-area row ----------------------------------------------------------------------------------

void SeaAreaUIEntity::Set(SeaAreaName aName) {
  // The name is stored even when no sea area is found for it; the caption then falls back to the
  // enum's name.
  name = aName;
  auto sea = SeaArea::GetSeaArea(name);
  if (_Button) _Button->caption = sea ? sea->DisplayedName() : EnumName(name);
}

// The corner mark and the button's own selected state change together, so a reused row does not
// keep the mark of its former area.
void SeaAreaUIEntity::SetSelected(bool state) {
  SetShown(_Selected, state);
  if (_Button) _Button->selectedState = state;
}

void SeaAreaUIEntity::OnAction() {
  PlayClickSound();
  if (onClick) onClick();
}

// Dropping the callback also releases what it captured from the window.
void SeaAreaUIEntity::OnDestroy() {
  onClick = nullptr;
  _Button = nullptr;
  _Selected = nullptr;
}

// --- The window ------------------------------------------------------------------------------------

SeaAreaName NavalMoveViewController::DefaultSelectedSeaArea(const NavalForce& fleet) {
  // A fleet at sea starts from its own area. One on a coast gets a sea area that touches its hex,
  // or None when there is no map or no area fits.
  if (fleet.AtSea()) return fleet.seaAreaName;
  SeaAreaName chosen = SeaAreaName::None;
  auto grid = GD::map();
  if (!grid) return chosen;
  // The loop does not stop at the first match: if the hex touches two areas, the later one in the
  // grid's list is chosen.
  for (const auto& sea : grid->seaAreas)
    if (sea && sea->HasCoastalHex(fleet.hexNumber())) chosen = sea->name;
  return chosen;
}

// Starts the window afresh for a fleet: no coastal hex, the main panel and a default area. With a
// null fleet the selection is None and UpdateView returns at once, leaving the widgets as they
// were.
void NavalMoveViewController::Set(const std::shared_ptr<NavalForce>& aForce) {
  force = aForce;
  selectedCoastalHex = -1;
  selectedSeaAreaName = force ? DefaultSelectedSeaArea(*force) : SeaAreaName::None;
  if (_ForceCounter && force) _ForceCounter->Set(force->NavalUnitGroup());
  mode = NavalMoveSubWindowMode::Main;
  UpdateView();
  if (auto* hud = HUDManager::Instance()) hud->HideContextualMenu();
}

void NavalMoveViewController::SelectSeaArea(SeaAreaName sea) {
  selectedSeaAreaName = sea;
  UpdateView();
}

void NavalMoveViewController::SetMode(NavalMoveSubWindowMode aMode) {
  mode = aMode;
  UpdateView();
}

// Holds the player only when four things are true together: cargo aboard, the fleet at sea,
// movement left and somewhere else to go. If one fails, the window may be closed.
bool NavalMoveViewController::CannotClose() const {
  if (!force || !force->HasCargo() || !force->AtSea()) return false;
  // With no point left the fleet can go nowhere: the cargo stays aboard for the rules to judge,
  // and the player is not held in a window he cannot leave.
  if (force->MovementAllowanceRemaining() <= 0) return false;
  if (!force->ReachableCoastalHexesBySeaMovement().empty()) return true;
  // The area the fleet is already in does not count as a way out, so a list holding nothing else
  // lets the window close.
  for (const auto& [sea, cost] : force->ReachableSeaAreasBySeaMovement())
    if (sea != force->seaAreaName) return true;
  return false;
}

// Returns only the rows in use; spare rows stay under the list root but are inactive.
std::vector<SeaAreaUIEntity*> NavalMoveViewController::Rows() const {
  std::vector<SeaAreaUIEntity*> rows;
  if (!_ListRoot) return rows;
  for (const auto& child : _ListRoot->Children())
    if (auto* row = child->GetComponent<SeaAreaUIEntity>(); row && child->ActiveSelf()) rows.push_back(row);
  return rows;
}

namespace {

// Builds a row without a name or a callback; UpdateView supplies both, for new and reused rows
// alike.
SeaAreaUIEntity* NewRow(engine::SceneObject* root) {
  auto object = engine::SceneObject::Create("SeaArea", root);
  auto* row = object->AddComponent<SeaAreaUIEntity>();
  row->_Button = object->AddComponent<UIButton>();
  row->_Button->preferredSize = {300, 46};
  UITooltipComponent::AttachTo(row->_Button, "NavalMove_SeaArea_Tooltip", TooltipPositionType::Right);
  // The mark sits in the button's corner while the row is the chosen one.
  row->_Selected = engine::SceneObject::Create("Selected", object.get())->AddComponent<UIImage>();
  row->_Selected->picture = "Icon_Launch";
  row->_Selected->preferredSize = {22, 22};
  BindClick(row->_Button, row, &SeaAreaUIEntity::OnAction);
  return row;
}

}  // namespace

// Redraws everything from the fleet's present state, so any change of selection or mode ends here.
void NavalMoveViewController::UpdateView() {
  if (!force) return;
  // Unlike Rows, this collects hidden rows too, so that spare ones are reused before new ones are
  // made.
  std::vector<SeaAreaUIEntity*> rows;
  if (_ListRoot)
    for (const auto& child : _ListRoot->Children())
      if (auto* row = child->GetComponent<SeaAreaUIEntity>()) rows.push_back(row);
  std::size_t used = 0;
  if (_ListRoot)
    for (const auto& [sea, cost] : force->ReachableSeaAreasBySeaMovement()) {
      // With 3 rows and 5 reachable areas, the first 3 are reused and 2 are created. If only 2
      // areas are reachable next time, rows 0 and 1 are filled and the loop below hides the other
      // 3.
      SeaAreaUIEntity* row = used < rows.size() ? rows[used] : NewRow(_ListRoot);
      ++used;
      row->Object()->SetActive(true);
      row->Set(sea);
      row->SetSelected(sea == selectedSeaAreaName);
      engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
      SeaAreaName name = sea;
      row->onClick = [this, alive, name] {
        if (!alive) return;
        selectedSeaAreaName = name;
        DefaultSelectedCoastalHex();
        UpdateView();
      };
    }
  for (std::size_t i = used; i < rows.size(); ++i) rows[i]->Object()->SetActive(false);
  // Refreshes the cache that the map pick and MoveTo read, and the coastal button appears only if
  // it holds something.
  coastalHexes = force->ReachableCoastalHexesBySeaMovement();
  SetShown(_CoastalButton, !coastalHexes.empty());
  // Matches the test at the top of MoveToSelectedSeaArea, which does nothing without a chosen
  // area.
  SetShown(_MoveButton, selectedSeaAreaName != SeaAreaName::None);
  SetShown(_MainPanel, mode == NavalMoveSubWindowMode::Main);
  SetShown(_PortEntryPanel, mode == NavalMoveSubWindowMode::BlockadedPortEntry);
  // The blockade is looked up again only in this mode, because PortBlockaders logs a message when
  // it finds none. If it has ended, attack and run disappear while the button back to the main
  // panel remains.
  if (mode == NavalMoveSubWindowMode::BlockadedPortEntry) {
    const bool blockaded = PortBlockaders("UpdateView") != nullptr;
    SetShown(_AttackButton, blockaded);
    SetShown(_RunButton, blockaded);
  }
  // Evaluated once for all three widgets, so the warning is shown exactly when the close button is
  // not.
  const bool cannotClose = CannotClose();
  SetShown(_InfoBox, cannotClose);
  if (_Info) _Info->text = cannotClose ? L::Str("NavalMove_CargoAtSea") : std::string();
  SetShown(_CloseButton, !cannotClose);
}

bool NavalMoveViewController::BlockadeRowsShown() const {
  return PortEntryShown() && _AttackButton && _AttackButton->Object()->ActiveSelf() && _RunButton &&
         _RunButton->Object()->ActiveSelf();
}

// Moves the fleet to the chosen area, and closes the window unless cargo is still at sea.
void NavalMoveViewController::MoveToSelectedSeaArea() {
  if (!force || selectedSeaAreaName == SeaAreaName::None) return;
  DecisionSounds::Play("SND_Movement_Naval_Sailships");
  if (auto boxes = SceneViews::SeaAreasView()) boxes->CenterMapOn(selectedSeaAreaName);
  auto fleet = force;
  // The move must come before the test below, which asks whether the fleet is at sea in its new
  // position.
  NavalMoveManager::MoveToSeaArea(fleet, selectedSeaAreaName);
  // With cargo at sea the fleet must still land it: the window stays, and shows why from its
  // next redraw on.
  if (!(fleet->HasCargo() && fleet->AtSea())) Hide(true);
}

// Takes the shortest way to a coastal hex: none reachable ends here, a single one is used without
// asking, and several are offered on the map.
void NavalMoveViewController::PickCoastalHex() {
  if (!force) return;
  // Read again from the fleet rather than trusted from the last redraw, since MoveTo looks up the
  // chosen hex's status in this cache.
  coastalHexes = force->ReachableCoastalHexesBySeaMovement();
  if (coastalHexes.empty()) return;
  if (coastalHexes.size() == 1) {
    MoveTo(coastalHexes.begin()->first);
    return;
  }
  auto selector = Selector();
  if (!selector) {
    LogUtil::LogMessage("NavalMoveViewController.PickCoastalHex: no map to pick the coastal hex on");
    return;
  }
  // The selector comes from the map view and not from this window, so it is cleared before this
  // pick's settings go in and again when the pick stops.
  selector->Clear();
  selector->SetDummy(false);
  selector->InspectMapPiecesOnMouseOverStacks = false;
  selector->SetMayCancel(false);
  // Each callback tests this handle first, so a pick that outlasts the window does not reach into
  // it.
  engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
  selector->onStart = [this, alive] {
    if (alive) OnStartCoastalPick();
  };
  selector->onSelect = [this, alive](int hex, bool) {
    if (alive) OnCoastalPick(hex);
  };
  selector->onStop = [this, alive] {
    if (alive) OnStopCoastalPick();
  };
  // Started last, once the settings and all three callbacks are in place.
  selector->Start(L::Str("MapSelector_NavalMove_Coastal"));
}

// Gets the window out of the way, marks each reachable hex with its move status and centres the
// map on the group. OnStopCoastalPick undoes the marks and brings the window back.
void NavalMoveViewController::OnStartCoastalPick() {
  if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
  auto grid = GD::map();
  std::vector<int> hexes;
  for (const auto& [hex, option] : coastalHexes) {
    hexes.push_back(hex);
    auto cell = grid && option ? grid->HexWithNumber(hex) : nullptr;
    // A hex without a cell or an option is left unmarked, but it was already added to the list and
    // still counts for the centre.
    if (!cell) continue;
    cell->AddMoveStatus(option->status);
    cell->PushSelectStatus(CellDisplayManager::Move2SelectStatus(option->status));
    if (auto view = cell->view()) view->UpdateStatus(false);
  }
  auto view = GD::mapView();
  if (grid && view && !hexes.empty()) {
    // Centres on a hex computed from the whole group, so it need not be one of the choices; the
    // map moves only if a view exists or can be made for it.
    int centre = grid->BaryCenterHex(hexes);
    if (view->GetOrCreateHexCellView(centre)) view->CenterOnBaryCenterHex({centre});
  }
}

// A hex outside the reachable set is ignored and the pick goes on, so the player can simply choose
// again.
void NavalMoveViewController::OnCoastalPick(int hex) {
  if (!coastalHexes.contains(hex)) return;
  // The pick is ended before the move begins, because MoveTo may itself hide or show the window.
  if (auto selector = Selector()) selector->Stop();
  MoveTo(hex);
}

void NavalMoveViewController::OnStopCoastalPick() {
  PlayClickSound();
  if (auto selector = Selector()) selector->Clear();
  if (auto view = GD::mapView()) view->ResetAllMoveHexes();
  if (auto hud = IHudOperations::Registered()) hud->ShowWindow(this);
}

// Decides what entering the hex means. A blockaded port on the fleet's own side opens the port
// entry panel, a battle hex without a port asks for confirmation, and everything else moves at
// once.
void NavalMoveViewController::MoveTo(int hex) {
  if (!force) return;
  // Stored first, because the steps that follow the player's answer read the hex from here and not
  // from a parameter.
  selectedCoastalHex = hex;
  // The battle question belongs to the else branch, so a hex with a port skips it: even if its
  // status is Battle, the fleet enters without being asked.
  if (auto port = Port::GetPortAtHex(hex)) {
    auto grid = GD::map();
    // Only a port of the fleet's own side offers the choice; an enemy's port is simply entered.
    if (port->IsBlockaded() && grid && grid->ControllingSide(hex) == force->side()) {
      mode = NavalMoveSubWindowMode::BlockadedPortEntry;
      UpdateView();
      if (auto hud = IHudOperations::Registered()) hud->ShowWindow(this);
      return;
    }
  } else if (auto found = coastalHexes.find(hex);
             found != coastalHexes.end() && found->second && found->second->status == CellMoveStatusType::Battle) {
    // Without a HUD the question cannot be put, and the return below then leaves the fleet where
    // it is.
    if (auto hud = IHudOperations::Registered()) {
      engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
      hud->ShowMessage(
          std::string(), L::Str("Step_NavalMove_Attack"),
          [this, alive] {
            if (alive) LaunchBattleOnCoastalHex();
          },
          [this, alive] {
            if (alive) DoNothing();
          },
          GameMessageBoxIconType::None);
    }
    return;
  }
  FinalizeMoveToHex();
}

// Carries out the move to the stored hex; -1 means none was chosen and nothing happens.
void NavalMoveViewController::FinalizeMoveToHex() {
  if (!force || selectedCoastalHex < 0) return;
  NavalMoveManager::MoveToHex(force, selectedCoastalHex);
  DecisionSounds::Play("SND_Movement_Naval_Sailships");
  Hide(true);
  if (auto view = GD::mapView()) view->CenterOnBaryCenterHex({selectedCoastalHex});
}

// Runs once the player agrees to attack: moves the fleet onto the hex, records the interception
// and starts the battle there.
void NavalMoveViewController::LaunchBattleOnCoastalHex() {
  if (!force) return;
  // Fleet, hex and battle status are taken into locals before FinalizeMoveToHex, which closes the
  // window, so the rest does not depend on the window's fields.
  auto fleet = force;
  const int hex = selectedCoastalHex;
  auto found = coastalHexes.find(hex);
  const bool battle =
      found != coastalHexes.end() && found->second && found->second->status == CellMoveStatusType::Battle;
  FinalizeMoveToHex();
  // The move stands even when the hex holds no battle; only the log entry and the fight are left
  // out.
  if (!battle) return;
  auto entry = std::make_shared<InterceptionLogEvent>();
  // The entry gets a clone, so it does not share the live fleet that is about to fight.
  entry->interceptingForce = fleet->Clone();
  // Looks for enemies where the fleet is now, so it has to follow the move.
  entry->interceptedForce = NavalBattle::EnemiesInSamePlace(*fleet);
  entry->success = true;
  entry->hex = hex;
  entry->side = SideType::Both;
  entry->readBySide = fleet->side();
  GD::AddLogEvent(entry);
  // If no battle results, the log entry remains but the sequence is not run.
  if (auto begun = NavalBattle::Init(fleet, false)) {
    begun->hexNumber = hex;
    RunSequence();
  }
}

// Asks the port afresh who blockades it, since that may have changed while the choice was open.
// Null covers both no port and no blockade; the message names the calling method so the log shows
// which step was stopped.
std::shared_ptr<NavalForce> NavalMoveViewController::PortBlockaders(const char* where) const {
  auto port = Port::GetPortAtHex(selectedCoastalHex);
  auto blockaders = port ? port->BlockadedBy() : nullptr;
  if (!blockaders)
    LogUtil::LogMessage(std::string("NavalMoveViewController.") + where + ": the port on hex " +
                        std::to_string(selectedCoastalHex) + " is no longer blockaded; nothing to attack or run");
  return blockaders;
}

// Fights the blockaders for entry into the port. Nothing happens if the blockade is already over.
void NavalMoveViewController::AttackPortBlockaders() {
  if (!force) return;
  auto blockaders = PortBlockaders("AttackPortBlockaders");
  if (!blockaders) return;
  DecisionSounds::Play("SND_Movement_Naval_Sailships");
  Hide(true);
  auto fleet = force;
  const int hex = selectedCoastalHex;
  auto battle = NavalBattle::Init(fleet, blockaders, false);
  if (!battle) return;
  // No move to the port is made here: the battle carries the blockaded side, the entry direction
  // and the hex instead. They are set before the sequence runs, so they are in place when it takes
  // the battle up.
  battle->blockadedSide = fleet->side();
  battle->blockadeRunDirection = RunTheBlockadeDirection::Entry;
  battle->hexNumber = hex;
  fleet->ExpandMovementAllowance(NavalMoveManager::MovementCostToHex(fleet, hex));
  RunSequence();
}

// Hands the fleet and its blockaders over to the blockade window; no battle is created here.
void NavalMoveViewController::RunTheblockade() {
  if (!force) return;
  auto blockaders = PortBlockaders("RunTheblockade");
  if (!blockaders) return;
  DecisionSounds::Play("SND_Movement_Naval_Sailships");
  Hide(true);
  if (auto hud = GD::hud()) hud->ShowBlockadeWindow(force, blockaders);
}

// Returns to the main panel without clearing the stored hex, which the next call to MoveTo
// overwrites.
void NavalMoveViewController::CancelPortEntry() { SetMode(NavalMoveSubWindowMode::Main); }

void NavalMoveViewController::ShowMap() {
  // On a mobile device the next pointer release is disabled before the map look starts.
  if (auto view = GD::mapView(); view && ScreenUtil::IsMobile()) view->DisableNextPointerUp(true);
  PlayClickSound();
  MapLook::Start(
      Object(), L::Str("Step_NavalMove"),
      [] {
        if (auto hud = IHudOperations::Registered()) hud->HideCurrentWindow();
      },
      [this] { MapLook::End(this); });
}

// Checks the cargo rule itself as well, so a call that does not come from the hidden button is
// still refused. The HUD closes the window when there is one; otherwise the window hides itself.
void NavalMoveViewController::Close() {
  if (CannotClose()) return;
  PlayClickSound();
  if (auto hud = IHudOperations::Registered())
    hud->HideCurrentWindow();
  else
    Hide(true);
}

// Forgets the previous fleet and its choices, so UpdateView does nothing until Set supplies a new
// one.
void NavalMoveViewController::InitData() {
  BaseViewController::InitData();
  force.reset();
  coastalHexes.clear();
  selectedSeaAreaName = SeaAreaName::None;
  selectedCoastalHex = -1;
  mode = NavalMoveSubWindowMode::Main;
}

// Releases the fleet and the cached options and nulls the widget pointers before the base class
// finishes.
void NavalMoveViewController::OnDestroy() {
  force.reset();
  coastalHexes.clear();
  _ListRoot = _MainPanel = _PortEntryPanel = _InfoBox = nullptr;
  _CloseButton = _CoastalButton = _MoveButton = _MapButton = _AttackButton = _RunButton = nullptr;
  _Info = _Title = nullptr;
  _ForceCounter = nullptr;
  BaseViewController::OnDestroy();
}

// --- Layout ----------------------------------------------------------------------------------------

NavalMoveViewController* NavalMoveViewController::Build(engine::SceneObject* windows) {
  using engine::SceneObject;
  // Only fixed parts are made here. Sea-area rows are added by UpdateView as needed, and Set must
  // be called before the window shows a fleet.
  auto object = SceneObject::Create("NavalMove", windows);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = {0.25f, 0.10f};
  rect->anchorMax = {0.75f, 0.90f};
  auto* panel = object->AddComponent<UIPanel>();
  panel->centred = true;
  panel->preferredSize = {720, 0};
  panel->background = {0.08f, 0.13f, 0.22f, 0.97f};
  auto* window = object->AddComponent<NavalMoveViewController>();

  auto header = SceneObject::Create("Header", object.get());
  header->AddComponent<UIHorizontalLayout>()->spacing = 18;
  window->_ForceCounter = DecisionWidgets::NewStackPiece(header.get(), true, 72);
  window->_Title = DecisionWidgets::Label(header.get(), "Title", 28, true);
  window->_Title->text = L::Str("Step_NavalMove");
  window->_Title->wrap = false;

  auto main = SceneObject::Create("Main", object.get());
  main->AddComponent<UIVerticalLayout>()->spacing = 10;
  window->_MainPanel = main.get();
  DecisionWidgets::Label(main.get(), "SeaAreasCaption", 20, false)->text = L::Str("NavalMove_SeaAreas");
  auto list = SceneObject::Create("SeaAreas", main.get());
  auto* grid = list->AddComponent<UIGridLayout>();
  grid->cellSize = {310, 52};
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  // Two columns: five areas, for example, take three lines, the last half filled.
  grid->constraintCount = 2;
  window->_ListRoot = list.get();
  auto actions = SceneObject::Create("Actions", main.get());
  actions->AddComponent<UIHorizontalLayout>()->spacing = 10;
  window->_MoveButton = DecisionWidgets::TippedButton(actions.get(), "Move", "NavalMove_MoveToSeaArea",
                                                      "NavalMove_MoveToSeaArea_Tooltip", {260, 48});
  window->_CoastalButton = DecisionWidgets::TippedButton(actions.get(), "Coastal", "NavalMove_Coastal",
                                                         "NavalMove_Coastal_Tooltip", {260, 48});
  BindClick(window->_MoveButton, window, &NavalMoveViewController::MoveToSelectedSeaArea);
  BindClick(window->_CoastalButton, window, &NavalMoveViewController::PickCoastalHex);

  auto entry = SceneObject::Create("PortEntry", object.get());
  entry->AddComponent<UIVerticalLayout>()->spacing = 10;
  // Takes the place of the main panel while a blockaded port is being decided; UpdateView shows
  // one or the other.
  window->_PortEntryPanel = entry.get();
  DecisionWidgets::Label(entry.get(), "PortEntryText", 20, false)->text = L::Str("NavalMove_BlockadedPort");
  auto entryButtons = SceneObject::Create("Buttons", entry.get());
  entryButtons->AddComponent<UIHorizontalLayout>()->spacing = 10;
  window->_AttackButton = DecisionWidgets::TippedButton(entryButtons.get(), "Attack", "NavalMove_AttackBlockaders",
                                                        "NavalMove_AttackBlockaders_Tooltip", {260, 48});
  window->_RunButton = DecisionWidgets::TippedButton(entryButtons.get(), "Run", "Force_Menu_RunTheBlockade",
                                                     "NavalMove_RunTheBlockade_Tooltip", {260, 48});
  // Kept in no field, because UpdateView does not hide it separately: it is visible whenever its
  // panel is.
  auto* back = DecisionWidgets::TippedButton(entryButtons.get(), "Back", "Cancel", "NavalMove_CancelPortEntry_Tooltip",
                                             {180, 48});
  BindClick(window->_AttackButton, window, &NavalMoveViewController::AttackPortBlockaders);
  BindClick(window->_RunButton, window, &NavalMoveViewController::RunTheblockade);
  BindClick(back, window, &NavalMoveViewController::CancelPortEntry);
  entry->SetActive(false);

  auto info = SceneObject::Create("InfoBox", object.get());
  window->_Info = DecisionWidgets::Label(info.get(), "Info", 20, false);
  window->_Info->color = {0.95f, 0.75f, 0.45f, 1};
  window->_InfoBox = info.get();
  // Stays hidden until CannotClose finds cargo that has to be landed.
  info->SetActive(false);

  auto commands = SceneObject::Create("Commands", object.get());
  commands->AddComponent<UIHorizontalLayout>()->centred = true;
  window->_MapButton =
      DecisionWidgets::TippedButton(commands.get(), "Map", "Battle_Map", "NavalMove_Map_Tooltip", {180, 48});
  window->_CloseButton =
      DecisionWidgets::TippedButton(commands.get(), "Close", "Close", "NavalMove_Close_Tooltip", {180, 48});
  BindClick(window->_MapButton, window, &NavalMoveViewController::ShowMap);
  BindClick(window->_CloseButton, window, &NavalMoveViewController::Close);
  return window;
}
