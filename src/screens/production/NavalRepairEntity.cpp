// The naval repair rows of the production window.
#include "screens/production/NavalRepairEntity.h"

#include <algorithm>
#include <cmath>

#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "hud/HUDCommandPanel.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "screens/production/ProductionViewController.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"
#include "widgets/ScreenUtil.h"
#include "widgets/Tooltips.h"
#include "widgets/UIToolkit.h"

namespace {

// Side of one stack's piece. Build makes the grid cells 12 larger, 76 by 76, which leaves a margin
// around the piece.
constexpr float kPieceSide = 64;
constexpr float kLineHeight = 180;
constexpr float kReferenceWidth = 1880;

// A nation that cannot be found makes the ship not reparable, so the callers need no check of
// their own for it.
bool Reparable(const NavalUnit& ship, SideType active) {
  if (!ship.isDamaged()) return false;
  auto nation = GD::GetNation(ship.nationType());
  return nation && nation->SideControllingProduction() == active;
}

// Answers None while there is no game sequence, so the two static queries below can run without
// one.
SideType ActiveSide() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->ActiveSide() : SideType::None;
}

}  // namespace

std::vector<int> NavalRepairEntity::AllPortsWithReparableNavalUnits() {
  std::vector<int> ports;
  SideType active = ActiveSide();
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet || !fleet->AtPort()) continue;
    int hex = fleet->hexNumber();
    // Tested before the ships are gathered, since several fleets may lie in one port. Only hexes
    // already listed are skipped: a first fleet without reparable ships leaves the port open to
    // the next fleet there.
    if (std::find(ports.begin(), ports.end(), hex) != ports.end()) continue;
    auto ships = fleet->GetNavalUnits();
    if (std::any_of(ships.begin(), ships.end(), [&](const auto& ship) { return ship && Reparable(*ship, active); }))
      ports.push_back(hex);
  }
  return ports;
}

std::shared_ptr<NavalUnitGroup> NavalRepairEntity::ReparableNavalUnits(int port) {
  // The group is created up front, so a port with nothing to repair answers an empty group and not
  // null; Set relies on that when it asks for the stacks at once.
  auto ships = std::make_shared<NavalUnitGroup>();
  SideType active = ActiveSide();
  for (const auto& fleet : NavalForce::NavalForcesInHex(port)) {
    // A fleet at sea may stand on the port's hex without lying in the port: it is not repaired.
    if (!fleet || !fleet->AtPort()) continue;
    for (const auto& ship : fleet->GetNavalUnits())
      if (ship && Reparable(*ship, active)) ships->Add(ship);
  }
  return ships;
}

int NavalRepairEntity::MaxItemsOneSingleRow() { return ProductionEntityView::MaxItemsOneSingleRow(); }

Vector2 NavalRepairEntity::PreferredSize(int stacks) {
  int columns = std::max(1, MaxItemsOneSingleRow());
  // Rounds up to whole lines: with 15 columns, 16 stacks give (16 + 14) / 15 = 2 lines and a
  // height of 360, while 0 stacks give 14 / 15 = 0 lines and no height.
  int lines = (std::max(0, stacks) + columns - 1) / columns;
  float width = kReferenceWidth * ScreenUtil::AspectRatio() / ScreenUtil::ReferenceRatio();
  if (ScreenUtil::IsMobile()) width *= 0.95f;
  return {width, kLineHeight * float(lines)};
}

bool NavalRepairEntity::Set(int port) {
  if (_Hex) {
    auto grid = GD::map();
    _Hex->text = grid ? grid->DisplayedLocation(port) : std::string();
  }
  // A refill of the same port keeps the picks of the stacks that stayed as they were.
  std::vector<std::pair<std::shared_ptr<NavalUnitGroup>, bool>> before;
  // Copied before the loop below, which refills the same pieces and would overwrite both the stack
  // and the pick. For another port the list stays empty and nothing is carried over.
  if (port == portHex)
    for (const auto* piece : mapPiecesNaval) before.emplace_back(piece->naval, piece->selected);
  portHex = port;
  auto stacks = ReparableNavalUnits(port)->AllStacks(OrganizeForceStackingType::Mixed, 0);
  std::vector<StackPiece*> existing;
  if (_ListRoot)
    for (const auto& child : _ListRoot->Children())
      if (auto* piece = child->GetComponent<StackPiece>()) existing.push_back(piece);
  mapPiecesNaval.clear();
  for (std::size_t i = 0; i < std::max(existing.size(), stacks.size()); ++i) {
    // Surplus pieces are hidden and kept for a later refill. They are left out of mapPiecesNaval,
    // so they neither cost anything nor take taps.
    if (i >= stacks.size()) {
      existing[i]->Object()->SetActive(false);
      continue;
    }
    StackPiece* piece = i < existing.size()
                            ? existing[i]
                            : (_ListRoot ? DecisionWidgets::NewStackPiece(_ListRoot, true, kPieceSide) : nullptr);
    if (!piece) continue;
    piece->Set(stacks[i]);
    // Groups are compared by content, since ReparableNavalUnits builds new ones at each call and
    // the pointers would differ. The old and the new stack must also stand at the same position.
    bool kept = i < before.size() && before[i].first && *before[i].first == *stacks[i] && before[i].second;
    piece->SetSelected(kept);
    piece->Object()->SetActive(true);
    engine::Handle<engine::SceneObject> alive = Object()->GetHandle();
    piece->onTap = [this, alive](StackPiece* tapped) {
      if (alive) OnNavalUnitsSelected(tapped);
    };
    mapPiecesNaval.push_back(piece);
  }
  if (_GridLayout) {
    _GridLayout->constraint = UIGridLayout::Constraint::FixedColumnCount;
    _GridLayout->constraintCount = MaxItemsOneSingleRow();
  }
  if (_Layout) _Layout->preferredSize = PreferredSize(int(stacks.size()));
  return !stacks.empty();
}

void NavalRepairEntity::OnNavalUnitsSelected(StackPiece* counter) {
  if (!counter || !counter->naval || counter->naval->Count() == 0) return;
  // Rejects a piece that Set has hidden or Clear has dropped from the row, even though it still
  // exists under the grid.
  if (std::find(mapPiecesNaval.begin(), mapPiecesNaval.end(), counter) == mapPiecesNaval.end()) return;
  counter->SetSelected(!counter->selected);
  PlayClickSound();
  // The open production window answers this update by refilling the row. The new pick survives
  // because Set finds the same port and an equal stack.
  GE::GetOrCreate<ProductionGameEvent>()->SendUpdate();
}

tsl::ordered_map<NationType, int> NavalRepairEntity::NavalRepairPerNation() const {
  tsl::ordered_map<NationType, int> cost;
  for (const auto* piece : mapPiecesNaval) {
    if (!piece || !piece->selected || !piece->naval || piece->naval->Count() == 0) continue;
    // The first ship stands for its stack: its nation pays its repair cost times the number of
    // ships. A stack of three whose first ship costs 2 adds 6; a nation met for the first time
    // starts from 0.
    auto first = piece->naval->First();
    cost[first->nationType()] += first->RepairCost() * piece->naval->Count();
  }
  return cost;
}

// Acts on the same picked stacks that NavalRepairPerNation counts. It sends no update and leaves
// the picks set; the row gathers its ships afresh at the next Set.
void NavalRepairEntity::Repair() {
  for (auto* piece : mapPiecesNaval) {
    if (!piece || !piece->selected || !piece->naval) continue;
    for (const auto& ship : *piece->naval) ship->Repair();
  }
}

// portHex stays, but with no pieces listed the next Set for the same port finds no earlier picks
// to restore.
void NavalRepairEntity::Clear() { mapPiecesNaval.clear(); }

void NavalRepairEntity::OnDestroy() {
  mapPiecesNaval.clear();
  _ListRoot = nullptr;
  _Layout = nullptr;
  _GridLayout = nullptr;
  _Hex = nullptr;
}

NavalRepairEntity* NavalRepairEntity::Build(engine::SceneObject* parent) {
  using engine::SceneObject;
  auto object = SceneObject::Create("NavalRepairRow", parent);
  auto* layout = object->AddComponent<UIVerticalLayout>();
  layout->spacing = 6;
  auto* row = object->AddComponent<NavalRepairEntity>();
  row->_Layout = layout;
  row->_Hex = DecisionWidgets::Label(object.get(), "Port", 20, true);
  row->_Hex->wrap = false;
  auto grid = SceneObject::Create("Stacks", object.get());
  row->_GridLayout = grid->AddComponent<UIGridLayout>();
  row->_GridLayout->cellSize = {kPieceSide + 12, kPieceSide + 12};
  row->_GridLayout->spacing = {6, 8};
  row->_GridLayout->constraint = UIGridLayout::Constraint::FixedColumnCount;
  row->_GridLayout->constraintCount = MaxItemsOneSingleRow();
  row->_ListRoot = grid.get();
  return row;
}
