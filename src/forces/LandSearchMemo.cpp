// The answers kept for the length of one land search.
#include "forces/LandSearchMemo.h"

#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"

LandSearchMemo::LandSearchMemo() : grid_(GD::map()) {}

const std::shared_ptr<Nation>& LandSearchMemo::OwningNation(int hex) {
  auto found = owners_.find(hex);
  if (found == owners_.end()) found = owners_.emplace(hex, grid_ ? grid_->OwningNation(hex) : nullptr).first;
  return found->second;
}

SideType LandSearchMemo::SideOf(const LandForce& force) {
  auto found = sides_.find(&force);
  if (found == sides_.end()) found = sides_.emplace(&force, force.side()).first;
  return found->second;
}

NationType LandSearchMemo::NationTypeOf(const LandForce& force) {
  auto found = nations_.find(&force);
  if (found == nations_.end()) found = nations_.emplace(&force, force.nationType()).first;
  return found->second;
}

int LandSearchMemo::LandMoveCost(int fromHex, int toHex) {
  if (!grid_) return 1;
  if (!weatherKnown_) {
    frozen_ = HexTerrain::IsFrozen();
    auto scenario = GD::scenario();
    flood_ = scenario && hooks::Map(scenario)->IsFlood();
    weatherKnown_ = true;
  }
  return HexTerrain::LandMoveCost(*grid_, fromHex, toHex, frozen_, flood_);
}

const std::vector<LandSearchMemo::SharedSupplyStep>& LandSearchMemo::SupplyNeighbours(int hex) {
  auto found = supplyNeighbours_.find(hex);
  if (found != supplyNeighbours_.end()) return found->second;
  std::vector<SharedSupplyStep> steps;
  if (grid_)
    for (const HexCell* slot : grid_->AdjacentCells(hex)) {
      const int a = slot->hexNumber;
      const auto& owner = OwningNation(a);
      if (!owner || owner->IsNotInPlay()) continue;
      if (grid_->HexHasTerrain(a, TerrainType::Hidden) || grid_->IsHexConnection(hex, a, HexSideType::AllSea)) continue;
      steps.push_back({a, LandMoveCost(a, hex), owner->IsNeutral() ? owner->nationType() : NationType::Undefined,
                       grid_->OwningSide(a) == SideType::NotInPlay});
    }
  return supplyNeighbours_.emplace(hex, std::move(steps)).first->second;
}
