// The force lists and unit grids of the organise-task-force window.
#include "screens/organize/OrganizeForceLists.h"

#include <imgui.h>

#include <algorithm>

#include "channels/OrganizeForceGameEvent.h"
#include "engine/Screen.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"

namespace {

// Fills the two facing columns of the organise window: a list of counters on each side and, beside
// it, a grid of the piles inside the chosen counter. Both sides share one OrganizeForceGameEvent
// channel, which holds the mode, the selected counters and the units marked for transfer. Choosing
// a counter in a list writes it to the channel; the channel's events then refill the grid of that
// side and block the same counter on the other. Views are reused between refills, so marks,
// callbacks and transparency are set afresh each time. Lists and grids must subscribe to the
// channel to follow it and unsubscribe before they go.
constexpr float kCounterSide = 90;
constexpr float kStackSide = 70;
using Mode = OrganizeTFModeType;

std::shared_ptr<OrganizeForceGameEvent> Channel() { return GE::GetOrCreate<OrganizeForceGameEvent>(); }

// A release of the pointer over the counter's face reaches the view's pointer-up callback.
class OrganizeCounterInput : public UIElement {
 public:
  void Paint(UIPaintContext&) override {
    auto* view = Object()->GetComponent<MapPieceUIBase>();
    if (!view || !view->interactable()) return;
    // IsItemHovered asks about the last item submitted to ImGui, so the counter's face has to be
    // drawn just before this runs. A view that is not interactable has already returned above,
    // which is how a blocked counter ignores clicks.
    if (ImGui::IsItemHovered() && ImGui::IsMouseReleased(ImGuiMouseButton_Left) && view->onPointerUp)
      view->onPointerUp({});
  }
};

template <class View>
View* NewCounter(engine::SceneObject* root, const std::vector<CounterPartRow>& parts) {
  // The parts are built before the view is added, and the input component goes on after the face
  // whose hover state it reads.
  auto object = engine::SceneObject::Create("Counter", root);
  CounterTemplates::BuildParts(*object, parts);
  auto* view = object->AddComponent<View>();
  view->SetSize(kCounterSide);
  object->AddComponent<UICounterFace>()->preferredSize = {kCounterSide, kCounterSide};
  object->AddComponent<OrganizeCounterInput>();
  return view;
}

// The views of one kind under the root, reused in order; the surplus hidden.
template <class View, class Entity, class OnSelect>
std::vector<View*> Fill(engine::SceneObject* root, const std::vector<CounterPartRow>& parts,
                        const std::vector<std::shared_ptr<Entity>>& entities, OnSelect onSelect) {
  // Hidden views are collected too, so that they can be shown again; destroyed ones are skipped
  // because they may still be among the children.
  std::vector<View*> views;
  for (const auto& child : root->Children())
    if (auto* view = child->GetComponent<View>(); view && !child->IsDestroyed()) views.push_back(view);
  std::vector<View*> shown;
  // Runs to the longer of the two lengths. With 3 views and 5 entities, 3 are reused and 2
  // created; with 3 views and 2 entities, the third is hidden and left out of the result.
  for (std::size_t i = 0; i < std::max(views.size(), entities.size()); ++i) {
    if (i >= entities.size()) {
      views[i]->Object()->SetActive(false);
      continue;
    }
    View* view = i < views.size() ? views[i] : NewCounter<View>(root, parts);
    view->Object()->SetActive(true);
    view->Set(entities[i]);
    // A reused view still carries the state of its last entity, so the mark, the interaction flag
    // and the transparency all go back to their defaults. The selection methods rely on the
    // cleared mark to notice that a refill has happened.
    view->SetSelected(false);
    view->SetInteractable(true);
    view->SetAlpha(1);
    engine::Handle<engine::SceneObject> alive = view->Object()->GetHandle();
    // The callback is replaced on each refill and holds a handle beside the raw pointer: once the
    // counter's object is gone the handle tests false and the view is not touched.
    view->onPointerUp = [alive, view, onSelect](const engine::InputEvent&) {
      if (alive) onSelect(view);
    };
    shown.push_back(view);
  }
  return shown;
}

template <class View>
void DestroyAll(engine::SceneObject* root) {
  for (const auto& child : root->Children())
    if (child->GetComponent<View>()) child->Destroy();
}

template <class View>
View* Selected(const std::vector<View*>& views) {
  for (auto* view : views)
    if (view->IsSelected()) return view;
  return nullptr;
}

// The fleet's ships as the cargo lists show them: transports first, then squadrons.
std::vector<std::shared_ptr<NavalUnit>> Ships(const NavalForce& fleet) {
  std::vector<std::shared_ptr<NavalUnit>> ships;
  // The outer loop over types gives the order: a fleet holding S, T, S, T comes out as T, T, S, S.
  // Ships of other types are left out.
  for (NavalUnitType type : {NavalUnitType::T, NavalUnitType::S})
    for (const auto& unit : fleet.GetNavalUnits())
      if (unit && unit->type() == type) ships.push_back(unit);
  return ships;
}

// Whether the nation's supply reaches the port: a supplied force of the side stands there, or a
// single infantry step of the nation would be fully supplied there. The test step never enters play.
bool SeaSupplyQualifies(const Nation& nation, SideType side, int hex) {
  // Steps are summed, not forces counted, so a supplied force without combat steps does not
  // qualify the port by itself.
  int supplied = 0;
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force && force->side() == side && force->IsSupplied(nation.color())) supplied += force->CombatSteps(false);
  if (supplied > 0) return true;
  // No supplied force stands here, so a throwaway infantry force is tried instead. It needs its
  // hex before CheckSupply, and CheckSupply before the answer is read.
  auto probe = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nation.nationType(), LandUnitType::I));
  probe->SetHexNumber(hex);
  probe->CheckSupply();
  bool full = probe->IsFullySupplied();
  return full;
}

}  // namespace

// Opens an ImGui group and a spacing style that stay in force for whatever is drawn until
// EndPaint. The two must be called in pairs, or ImGui's group and style stacks no longer balance.
// The dummy item is one pixel high and there only to hold the column at its minimum width.
void OrganizeColumn::Paint(UIPaintContext&) {
  ImGui::BeginGroup();
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8, spacing));
  if (minWidth > 0) ImGui::Dummy(ImVec2(minWidth, 1));
}

// Closes in the reverse order of Paint: first the style, then the group.
void OrganizeColumn::EndPaint(UIPaintContext&) {
  ImGui::PopStyleVar();
  ImGui::EndGroup();
}

// Lists.

std::vector<MapPieceUIBase*> OrganizeForceTaskForceList::Counters() const {
  // The order is that of the children under the root, and SelectDefault picks by position in it.
  // Counters hidden as surplus by Fill are not reported.
  std::vector<MapPieceUIBase*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* view = child->GetComponent<MapPieceUIBase>(); view && child->ActiveSelf() && !child->IsDestroyed())
      shown.push_back(view);
  return shown;
}

// Gives the empty force that units are detached into. While this side's selected counter still
// shows the force made earlier, that same object is returned, so a redraw keeps the units already
// moved into it. With any other selection, or none, a fresh force is made at the channel's hex.
std::shared_ptr<LandForce> OrganizeForceTaskForceList::NewForce(OrganizeForceGameEvent& channel) {
  auto* selected = IsLeft() ? channel.selectedForceLeft() : channel.selectedForceRight();
  if (auto force = selected ? selected->landForce() : nullptr; force && force == _NewForce) return force;
  _NewForce = std::make_shared<LandForce>();
  _NewForce->SetHexNumber(channel.HexNumber());
  _NewForce->inCity = false;
  if (channel.mode() == Mode::CityDetach) {
    // Opposite of the force of the hex's top counter: that force is the one being detached from.
    if (auto detaching = channel.detachingForce()) _NewForce->inCity = !detaching->inCity;
  }
  return _NewForce;
}

void OrganizeForceTaskForceList::UpdateView() {
  if (!_ListRoot) return;
  auto channel = Channel();
  Mode mode = channel->mode();
  switch (mode) {
    case Mode::Detach:
    case Mode::CityDetach:
    case Mode::SiegeDetach: {
      auto detaching = channel->detachingForce();
      // The city side is the right one: the detaching force stands on the side of its walls.
      bool detachingHere = detaching && (detaching->inCity ? !IsLeft() : IsLeft());
      // In a siege the detaching force is shown on the left whatever its inCity flag says.
      if (mode == Mode::SiegeDetach) detachingHere = detaching && IsLeft();
      ShowForces({detachingHere ? detaching : NewForce(*channel)});
      break;
    }
    case Mode::Merge:
      // Both lists show the same forces here. SelectDefault and OnOtherSideSelected keep the two
      // sides from settling on the same one.
      ShowForces(OrganizeForceGameEvent::ForcesOfSelectedHex(&LandForce::MayMerge)->ToList());
      break;
    case Mode::CityMerge:
      ShowForces(OrganizeForceGameEvent::ForcesOfSelectedHex(&LandForce::MaySeekShelterInCity)->ToList());
      break;
    case Mode::Production:
      ShowForces({});
      break;
    case Mode::NavalDetach: {
      auto fleet = channel->detachingNavalForce();
      if (!IsLeft() && fleet) {
        auto* selected = channel->selectedNavalForceRight();
        // The empty fleet is made again only when the right side no longer has it selected;
        // otherwise a redraw would throw away the ships already moved into it. The clone is placed
        // by hex and by sea area, as the fleet may be in port or at sea.
        if (!selected || selected->navalForce() != _NewFleet || !_NewFleet) {
          _NewFleet = fleet->CloneWithoutNavalUnits();
          _NewFleet->SetHexNumber(fleet->hexNumber());
          _NewFleet->seaAreaName = fleet->seaAreaName;
        }
        fleet = _NewFleet;
      }
      ShowFleets(fleet ? std::vector<std::shared_ptr<NavalForce>>{fleet} : std::vector<std::shared_ptr<NavalForce>>{});
      break;
    }
    case Mode::NavalMerge:
    case Mode::NavalMergePickUp: {
      std::vector<std::shared_ptr<NavalForce>> fleets;
      // For a pick-up the left list is held to the one fleet doing it, while the right list offers
      // all the channel's fleets.
      if (mode == Mode::NavalMergePickUp && IsLeft()) {
        if (auto fleet = channel->detachingNavalForce()) fleets.push_back(fleet);
      } else {
        fleets = channel->GetAllNavalForces()->ToList();
      }
      ShowFleets(fleets);
      break;
    }
    case Mode::Load:
    case Mode::Unload: {
      auto fleet = channel->detachingNavalForce();
      std::vector<std::shared_ptr<NavalUnit>> ships;
      if (fleet) {
        // True on the left when loading and on the right when unloading, so the port stands on the
        // side the cargo comes from or goes to, respectively. Only one list may build it, since
        // BuildPort replaces the port held by the channel.
        bool portHere = (mode == Mode::Load) == IsLeft();
        if (portHere)
          if (auto port = BuildPort(*channel, fleet)) ships.push_back(port);
        for (const auto& ship : Ships(*fleet)) ships.push_back(ship);
        // The grid later looks for leaders ashore by the ship's own hex number, so ships and port
        // must carry the fleet's hex before they are shown.
        for (const auto& ship : ships) ship->SetHexNumber(fleet->hexNumber());
      }
      ShowShips(ships);
      break;
    }
  }
  // Has to follow the filling above, because it chooses among the counters now on show.
  SelectDefault();
  UpdateTextUnder();
}

// Counters of the other kinds are destroyed, not hidden, since Fill reuses only views of its own
// kind. The lists of raw pointers to them are emptied in the same step, so that no selection loop
// reaches a destroyed view.
void OrganizeForceTaskForceList::ShowForces(const std::vector<std::shared_ptr<LandForce>>& forces) {
  DestroyAll<MapPieceUINavalForce>(_ListRoot);
  DestroyAll<MapPieceUINavalUnit>(_ListRoot);
  _mpUINavalForces.clear();
  _mpUINavalUnits.clear();
  _mpUIForces = Fill<MapPieceUIForce>(_ListRoot, CounterTemplates::LandForceParts(), forces,
                                      [this](MapPieceUIForce* view) { OnTaskForceSelected(view); });
}

// Works like ShowForces for fleets: the land and ship counters go, and taps lead to
// OnNavalForceSelected.
void OrganizeForceTaskForceList::ShowFleets(const std::vector<std::shared_ptr<NavalForce>>& fleets) {
  DestroyAll<MapPieceUIForce>(_ListRoot);
  DestroyAll<MapPieceUINavalUnit>(_ListRoot);
  _mpUIForces.clear();
  _mpUINavalUnits.clear();
  _mpUINavalForces = Fill<MapPieceUINavalForce>(_ListRoot, CounterTemplates::NavalForceParts(), fleets,
                                                [this](MapPieceUINavalForce* view) { OnNavalForceSelected(view); });
}

void OrganizeForceTaskForceList::ShowShips(const std::vector<std::shared_ptr<NavalUnit>>& ships) {
  DestroyAll<MapPieceUIForce>(_ListRoot);
  DestroyAll<MapPieceUINavalForce>(_ListRoot);
  _mpUIForces.clear();
  _mpUINavalForces.clear();
  _mpUINavalUnits = Fill<MapPieceUINavalUnit>(_ListRoot, CounterTemplates::NavalUnitParts(), ships,
                                              [this](MapPieceUINavalUnit* view) { OnNavalUnitSelected(view); });
}

std::shared_ptr<NavalDummyUnit> OrganizeForceTaskForceList::BuildPort(OrganizeForceGameEvent& channel,
                                                                      const std::shared_ptr<NavalForce>& fleet) {
  channel.ClearPort();
  int hex = fleet->hexNumber();
  SideType side = fleet->side();
  auto port = std::make_shared<NavalDummyUnit>(NavalUnitType::Port);
  port->SetNationType(fleet->nationType());
  port->SetHexNumber(hex);
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force && force->side() == side)
      for (const auto& unit : force->GetLandUnits())
        if (unit && unit->MayMoveBySea()) port->AddCargo(unit);

  auto scenario = GD::scenario();
  auto map = GD::map();
  auto cell = map ? map->HexWithNumber(hex) : nullptr;
  // Supply units are offered only under a scenario that uses sea supply, in a port hex, and while
  // the side played on this device controls that hex.
  if (scenario && hooks::Supply(scenario)->UseSeaSpupplyTransport() && cell && cell->HasTerrain(TerrainType::Port) &&
      map->ControllingSide(hex) == GD::SidePlayedByHumanPlayerOnThisDevice()) {
    auto ships = fleet->GetNavalUnits();
    for (const auto& nation : Nation::MajorNationsInPlay()) {
      if (!nation || nation->side != side) continue;
      // A nation's supply needs a transport of its own colour in this fleet; another nation's
      // transport does not count, even on the same side.
      bool transport = std::any_of(ships.begin(), ships.end(), [&nation](const auto& ship) {
        return ship && ship->type() == NavalUnitType::T && Nation::SameColor(ship->Color(), nation->color());
      });
      if (!transport || !SeaSupplyQualifies(*nation, side, hex)) continue;
      NationType type = nation->nationType();
      // Each nation that qualifies adds its own units: EN alone gives 10, EN with one nation other
      // than FR gives 15.
      int units = type == NationType::EN || type == NationType::FR ? 10 : 5;
      for (int i = 0; i < units; ++i) port->AddCargo(LandUnit::BuildLandUnit(type, LandUnitType::Supply));
    }
  }
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // The cast is also the null check: without a current segment, or in one of another kind, it
  // gives null and no production is added.
  if (scenario && std::dynamic_pointer_cast<NavalMovementSegment>(segment) && fleet->MayLoadProduction()) {
    int points = hooks::Reinforcements(scenario)->NbProductionPointsNationMayLendBySea(fleet->nationType());
    for (int i = 0; i < points; ++i)
      port->AddCargo(LandUnit::BuildLandUnit(fleet->nationType(), LandUnitType::Production));
  }
  // The channel gets the port only once its cargo is complete.
  channel.SetPort(port);
  return port;
}

void OrganizeForceTaskForceList::SelectDefault() {
  auto channel = Channel();
  auto counters = Counters();
  if (counters.empty()) return;
  std::size_t index = 0;
  // The right list starts on its second counter, so that in a merge, where both lists show the
  // same forces, the sides begin with different ones: left 0, right 1. A single counter, or a load
  // or unload, gives index 0 on both sides.
  if (!IsLeft() && counters.size() >= 2 && !channel->IsLoadOrUnload()) index = 1;
  // The three casts stand for the three kinds of counter, and the one that fits passes the choice
  // to its own selection method.
  if (auto* force = dynamic_cast<MapPieceUIForce*>(counters[index])) OnTaskForceSelected(force);
  if (auto* fleet = dynamic_cast<MapPieceUINavalForce*>(counters[index])) OnNavalForceSelected(fleet);
  if (auto* ship = dynamic_cast<MapPieceUINavalUnit*>(counters[index])) OnNavalUnitSelected(ship);
}

// Marks one counter, clears the others and tells the channel.
void OrganizeForceTaskForceList::OnTaskForceSelected(MapPieceUIForce* counter) {
  auto channel = Channel();
  auto* current = IsLeft() ? channel->selectedForceLeft() : channel->selectedForceRight();
  // Being the channel's current counter is not enough to stop here. Fill clears the mark of a
  // reused view, so after a refill the same counter comes through again and the channel learns
  // that its content may be new.
  if (current == counter && counter->IsSelected()) return;
  for (auto* view : _mpUIForces) view->SetSelected(view == counter);
  if (IsLeft())
    channel->SetLeftForce(counter);
  else
    channel->SetRightForce(counter);
  UpdateTextUnder();
}

void OrganizeForceTaskForceList::OnNavalForceSelected(MapPieceUINavalForce* counter) {
  auto channel = Channel();
  auto* current = IsLeft() ? channel->selectedNavalForceLeft() : channel->selectedNavalForceRight();
  // The same test as for land forces: a counter that lost its mark in a refill is reported again.
  if (current == counter && counter->IsSelected()) return;
  for (auto* view : _mpUINavalForces) view->SetSelected(view == counter);
  if (IsLeft())
    channel->SetLeftNavalForce(counter);
  else
    channel->SetRightNavalForce(counter);
}

void OrganizeForceTaskForceList::OnNavalUnitSelected(MapPieceUINavalUnit* counter) {
  auto channel = Channel();
  auto* current = IsLeft() ? channel->selectedNavalUnitLeft() : channel->selectedNavalUnitRight();
  // A second tap on the marked ship ends here, so it neither clears the mark nor sets the
  // channel's selection again.
  if (current == counter && counter->IsSelected()) return;
  for (auto* view : _mpUINavalUnits) view->SetSelected(view == counter);
  if (IsLeft())
    channel->SetLeftNavalUnit(counter);
  else
    channel->SetRightNavalUnit(counter);
}

// Blocks in this list whatever is chosen in the other one, so that units cannot be moved from a
// force to itself. The kind of view compared follows the mode, and with nothing chosen opposite
// all counters stay open.
void OrganizeForceTaskForceList::OnOtherSideSelected() {
  auto channel = Channel();
  if (channel->IsLoadOrUnload()) {
    auto* other = IsLeft() ? channel->selectedNavalUnitRight() : channel->selectedNavalUnitLeft();
    auto ship = other ? other->navalUnit() : nullptr;
    // Ships are compared by identity, not by number.
    for (auto* view : _mpUINavalUnits) view->SetInteractable(!ship || view->Get() != ship);
  } else if (channel->IsNaval()) {
    auto* other = IsLeft() ? channel->selectedNavalForceRight() : channel->selectedNavalForceLeft();
    auto fleet = other ? other->navalForce() : nullptr;
    for (auto* view : _mpUINavalForces) {
      auto shown = view->Get();
      // Fleets count as the same when they are one object or share a number, so a second object
      // carrying the chosen fleet's number is blocked too.
      view->SetInteractable(!fleet || !shown || (shown != fleet && shown->number != fleet->number));
    }
  } else {
    auto* other = IsLeft() ? channel->selectedForceRight() : channel->selectedForceLeft();
    auto force = other ? other->landForce() : nullptr;
    for (auto* view : _mpUIForces) {
      auto shown = view->Get();
      // Two new forces both carry number -1: only the very same force is the same counter then.
      bool same = force && shown && (shown == force || (force->number >= 0 && shown->number == force->number));
      view->SetInteractable(!same);
    }
  }
  // Runs last, because the transparency is read from the flags just set: 1 for an open counter,
  // 0.4 for a blocked one.
  for (auto* view : Counters()) view->SetAlpha(view->interactable() ? 1.0f : 0.4f);
}

void OrganizeForceTaskForceList::UpdateTF() {
  // Redraws the counters already there after a change to their units; it neither refills the list
  // nor touches the selection.
  for (auto* view : Counters()) view->UpdateUI();
}

void OrganizeForceTaskForceList::UpdateTextUnder() {
  if (!_Title) return;
  auto channel = Channel();
  Mode mode = channel->mode();
  std::string text;
  if (mode == Mode::CityDetach || mode == Mode::CityMerge || mode == Mode::SiegeDetach) {
    text = IsLeft() ? L::Str("Force_Field") : L::Str("Force_Menu_City");
  } else if (mode == Mode::NavalDetach) {
    // A fleet being split gets captions only once it has moved. In the remaining cases the text
    // stays empty, which also wipes the caption of an earlier mode.
    if (auto fleet = channel->detachingNavalForce(); fleet && fleet->hasMoved)
      text = IsLeft() ? L::Str("NavalForce_MoveFarther") : L::Str("NavalForce_Detached");
  }
  _Title->text = text;
}

void OrganizeForceTaskForceList::Subscribe() {
  // The flag keeps a second call from adding the same handlers twice.
  if (subscribed_) return;
  auto channel = Channel();
  // Each list listens to the side opposite its own: the left one to changes on the right, and the
  // reverse.
  auto& list = IsLeft() ? channel->onSelectedForceRightChange : channel->onSelectedForceLeftChange;
  list.Add(this, &OrganizeForceTaskForceList::OnOtherSideSelected);
  channel->onUpdate.Add(this, &OrganizeForceTaskForceList::UpdateTF);
  subscribed_ = true;
}

void OrganizeForceTaskForceList::Unsubscribe() {
  if (!subscribed_) return;
  std::shared_ptr<OrganizeForceGameEvent> channel;
  // TryGet, unlike the Channel helper, does not create a channel, so taking the window down cannot
  // bring one into being. IsLeft must answer as it did in Subscribe, or the handler would be
  // removed from the wrong event.
  if (GE::TryGet(channel)) {
    auto& list = IsLeft() ? channel->onSelectedForceRightChange : channel->onSelectedForceLeftChange;
    list.Remove(this, &OrganizeForceTaskForceList::OnOtherSideSelected);
    channel->onUpdate.Remove(this, &OrganizeForceTaskForceList::UpdateTF);
  }
  subscribed_ = false;
}

void OrganizeForceTaskForceList::OnDestroy() {
  // Comes first, so that no channel event can reach this list once its pointers are cleared.
  Unsubscribe();
  _ListRoot = nullptr;
  _Title = nullptr;
  _mpUIForces.clear();
  _mpUINavalForces.clear();
  _mpUINavalUnits.clear();
  _NewForce.reset();
  _NewFleet.reset();
}

// Grids.

std::vector<StackPiece*> OrganizeForceUnitsList::Pieces() const {
  // Leaves out the piles hidden as surplus by ShowStacks.
  std::vector<StackPiece*> shown;
  if (!_ListRoot) return shown;
  for (const auto& child : _ListRoot->Children())
    if (auto* piece = child->GetComponent<StackPiece>(); piece && child->ActiveSelf() && !child->IsDestroyed())
      shown.push_back(piece);
  return shown;
}

template <class Stack>
void OrganizeForceUnitsList::ShowStacks(const std::vector<std::shared_ptr<Stack>>& stacks, bool naval) {
  // Lays out one pile per stack, reusing pieces in order and hiding the surplus, as Fill does for
  // counters. Land and naval pieces are not interchangeable, so a change of kind destroys the old
  // ones first.
  if (!_ListRoot) return;
  std::vector<StackPiece*> pieces;
  for (const auto& child : _ListRoot->Children()) {
    auto* piece = child->GetComponent<StackPiece>();
    if (!piece || child->IsDestroyed()) continue;
    // A grid that showed ships now shows land units, or the reverse: the old piles go.
    if ((child->GetComponent<MapPieceUINavalUnitGroup>() != nullptr) != naval) {
      child->Destroy();
      continue;
    }
    pieces.push_back(piece);
  }
  for (std::size_t i = 0; i < std::max(pieces.size(), stacks.size()); ++i) {
    if (i >= stacks.size()) {
      pieces[i]->Object()->SetActive(false);
      continue;
    }
    StackPiece* piece = i < pieces.size() ? pieces[i] : DecisionWidgets::NewStackPiece(_ListRoot, naval, kStackSide);
    piece->Object()->SetActive(true);
    piece->Set(stacks[i]);
    piece->SetSelected(false);
    // The callback uses this grid, so the handle is to the grid's own object and not to the piece:
    // a tap arriving after the grid is gone does nothing.
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    piece->onTap = [this, alive](StackPiece* tapped) {
      if (alive) OnStackTapped(tapped);
    };
    // Comes after Set, so that the flip applies to the view of the stack just put in. New and
    // reused pieces are treated alike.
    if (flipped)
      if (auto* view = piece->Object()->GetComponent<MapPieceUIBase>()) view->Flip();
  }
  SetGridConstraints(int(stacks.size()));
}

// Remembers the force for a later flip and drops the fleet and ship, so that at most one of the
// three is held. A null force gives no stacks and so hides the piles.
void OrganizeForceUnitsList::UpdateView(const std::shared_ptr<LandForce>& force) {
  _Force = force;
  _NavalForce.reset();
  _NavalUnit.reset();
  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  if (force && force->landUnits()) stacks = force->landUnits()->AllStacks(Channel()->stackingType(), 0, false);
  ShowStacks(stacks, false);
}

void OrganizeForceUnitsList::UpdateView(const std::shared_ptr<NavalForce>& fleet) {
  _NavalForce = fleet;
  _Force.reset();
  _NavalUnit.reset();
  std::vector<std::shared_ptr<NavalUnitGroup>> stacks;
  // Fleets are grouped by the channel's stacking type, which is why a change of stacking has to
  // refill the grid.
  if (fleet && fleet->navalUnits()) stacks = fleet->navalUnits()->AllStacks(Channel()->stackingType(), 0);
  ShowStacks(stacks, true);
}

void OrganizeForceUnitsList::UpdateView(const std::shared_ptr<NavalUnit>& ship) {
  _NavalUnit = ship;
  _Force.reset();
  _NavalForce.reset();
  std::vector<std::shared_ptr<LandUnitGroup>> stacks;
  if (ship && ship->Cargo()) {
    // Infantry goes aboard only with a leader of its colour: without one ashore, it is not offered.
    auto leaderAshore = [hex = ship->hexNumber()](const ::Color& color) {
      for (const auto& force : LandForce::ForcesInHex(hex))
        for (const auto& leader : force->Leaders())
          if (Nation::SameColor(leader->Color(), color)) return true;
      return false;
    };
    // Cargo is grouped as Mixed whatever stacking type the channel holds.
    for (const auto& stack : ship->Cargo()->AllStacks(OrganizeForceStackingType::Mixed, 0, false)) {
      auto first = stack ? stack->First() : nullptr;
      // The first unit speaks for the whole stack. A stack passed over is only missing from the
      // grid; it stays in the ship's cargo.
      if (first && first->IsInfantry() && !leaderAshore(first->Color())) continue;
      stacks.push_back(stack);
    }
  }
  ShowStacks(stacks, false);
}

// Refills the grid from this side's selection in the channel. The type of each expression picks
// the overload, so a missing selection still reaches the right one as null and empties the grid.
// The modes are tested in the same order as in OnOtherSideSelected, which keeps lists and grids
// agreed on what is shown.
void OrganizeForceUnitsList::UpdateView() {
  auto channel = Channel();
  if (channel->IsLoadOrUnload()) {
    auto* ship = IsLeft() ? channel->selectedNavalUnitLeft() : channel->selectedNavalUnitRight();
    UpdateView(ship ? ship->navalUnit() : nullptr);
  } else if (channel->IsNaval()) {
    auto* fleet = IsLeft() ? channel->selectedNavalForceLeft() : channel->selectedNavalForceRight();
    UpdateView(fleet ? fleet->navalForce() : nullptr);
  } else {
    auto* force = IsLeft() ? channel->selectedForceLeft() : channel->selectedForceRight();
    UpdateView(force ? force->landForce() : nullptr);
  }
}

void OrganizeForceUnitsList::OnStackTapped(StackPiece* piece) {
  if (!piece) return;
  auto channel = Channel();
  // The mark is toggled first, so below a true value means the pile has just been picked and must
  // be added to the transfer, and false that it must be taken out again.
  piece->SetSelected(!piece->selected);
  if (piece->land) {
    if (piece->selected)
      IsLeft() ? channel->AddTransferLandUnitFromLeft(piece->land) : channel->AddTransferLandUnitFromRight(piece->land);
    else
      IsLeft() ? channel->RemoveTransferLandUnitFromLeft(piece->land)
               : channel->RemoveTransferLandUnitFromRight(piece->land);
  } else if (piece->naval) {
    if (piece->selected)
      IsLeft() ? channel->AddTransferNavalUnitFromLeft(piece->naval)
               : channel->AddTransferNavalUnitFromRight(piece->naval);
    else
      IsLeft() ? channel->RemoveTransferNavalnitFromLeft(piece->naval)
               : channel->RemoveTransferNavalUnitFromRight(piece->naval);
  }
}

void OrganizeForceUnitsList::OnOwnSideSelected() { UpdateView(); }

void OrganizeForceUnitsList::OnOtherSideNewSelection() {
  auto channel = Channel();
  // The picks were meant for the counter chosen before on the other side, so they lapse. The
  // channel's transfer and the marks are cleared together; otherwise a pile could look picked
  // without being in the transfer.
  IsLeft() ? channel->ClearTransferUnitsFromLeft() : channel->ClearTransferUnitsFromRight();
  Unmark();
}

void OrganizeForceUnitsList::Unmark() {
  // Only the marks change here; the channel's transfer lists are left alone.
  for (auto* piece : Pieces()) piece->SetSelected(false);
}

void OrganizeForceUnitsList::OnFlipCounters() {
  flipped = !flipped;
  // The refill is what applies the new flag, through ShowStacks. The force is held weakly, so if
  // it no longer exists, or the grid shows something else, nothing is redrawn.
  if (auto force = _Force.lock()) UpdateView(force);
}

void OrganizeForceUnitsList::SetGridConstraints(int) {
  if (!_ListRoot) return;
  auto* grid = _ListRoot->GetComponent<UIGridLayout>();
  if (!grid) return;
  const auto& screen = engine::Screen::Current();
  // A screen without height counts as square. The limit of 1.5 belongs to the narrow case: 1024 by
  // 768 is about 1.33 and gets 6 columns, 1920 by 1080 is about 1.78 and gets 7.
  float ratio = screen.height > 0 ? float(screen.width) / float(screen.height) : 1.0f;
  grid->constraint = UIGridLayout::Constraint::FixedColumnCount;
  grid->constraintCount = ratio <= 1.5f ? 6 : 7;
}

void OrganizeForceUnitsList::Subscribe() {
  if (subscribed_) return;
  auto channel = Channel();
  if (IsLeft()) {
    // A change on the grid's own side refills it, a new choice on the other side drops its picks,
    // and a transfer out of this side clears the marks. The right grid mirrors this.
    channel->onSelectedForceLeftChange.Add(this, &OrganizeForceUnitsList::OnOwnSideSelected);
    channel->onNewSelectionRight.Add(this, &OrganizeForceUnitsList::OnOtherSideNewSelection);
    channel->onTransferFromLeft.Add(this, &OrganizeForceUnitsList::Unmark);
  } else {
    channel->onSelectedForceRightChange.Add(this, &OrganizeForceUnitsList::OnOwnSideSelected);
    channel->onNewSelectionLeft.Add(this, &OrganizeForceUnitsList::OnOtherSideNewSelection);
    channel->onTransferFromRight.Add(this, &OrganizeForceUnitsList::Unmark);
  }
  channel->onFlip.Add(this, &OrganizeForceUnitsList::OnFlipCounters);
  // Other stacking means other piles, so this goes through the full refill, not just a redraw.
  channel->onStackingChanged.Add(this, &OrganizeForceUnitsList::OnOwnSideSelected);
  subscribed_ = true;
}

void OrganizeForceUnitsList::Unsubscribe() {
  if (!subscribed_) return;
  std::shared_ptr<OrganizeForceGameEvent> channel;
  // Mirrors Subscribe handler by handler: whatever is added there must also be removed here, or
  // the channel would go on calling a grid that is gone.
  if (GE::TryGet(channel)) {
    if (IsLeft()) {
      channel->onSelectedForceLeftChange.Remove(this, &OrganizeForceUnitsList::OnOwnSideSelected);
      channel->onNewSelectionRight.Remove(this, &OrganizeForceUnitsList::OnOtherSideNewSelection);
      channel->onTransferFromLeft.Remove(this, &OrganizeForceUnitsList::Unmark);
    } else {
      channel->onSelectedForceRightChange.Remove(this, &OrganizeForceUnitsList::OnOwnSideSelected);
      channel->onNewSelectionLeft.Remove(this, &OrganizeForceUnitsList::OnOtherSideNewSelection);
      channel->onTransferFromRight.Remove(this, &OrganizeForceUnitsList::Unmark);
    }
    channel->onFlip.Remove(this, &OrganizeForceUnitsList::OnFlipCounters);
    channel->onStackingChanged.Remove(this, &OrganizeForceUnitsList::OnOwnSideSelected);
  }
  subscribed_ = false;
}

void OrganizeForceUnitsList::OnDestroy() {
  // As in the force list, the handlers go before the references they use.
  Unsubscribe();
  _ListRoot = nullptr;
  _Force.reset();
  _NavalForce.reset();
  _NavalUnit.reset();
}
