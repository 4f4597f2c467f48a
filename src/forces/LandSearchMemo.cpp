// The answers kept for the length of one land search.
#include "forces/LandSearchMemo.h"

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/Scenario.h"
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
    flood_ = scenario && scenario->IsFlood();
    weatherKnown_ = true;
  }
  return HexTerrain::LandMoveCost(*grid_, fromHex, toHex, frozen_, flood_);
}

std::vector<LandSearchMemo::SupplyStep>& LandSearchMemo::SupplySteps(const LandForce& force, int hex, bool& known) {
  auto& byHex = supplySteps_[&force];
  auto found = byHex.find(hex);
  known = found != byHex.end();
  if (!known) found = byHex.emplace(hex, std::vector<SupplyStep>()).first;
  return found->second;
}
