// The answers kept for the length of one land search.
#include "forces/LandSearchMemo.h"

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"

LandSearchMemo::LandSearchMemo() : grid_(GD::map()) {}

const std::shared_ptr<Nation>& LandSearchMemo::OwningNation(int hex) {
  auto found = owners_.find(hex);
  if (found == owners_.end()) found = owners_.emplace(hex, grid_ ? grid_->OwningNation(hex) : nullptr).first;
  return found->second;
}

SideType LandSearchMemo::SideOf(const LandForce& force) { return ForceAnswers(force).first; }

NationType LandSearchMemo::NationTypeOf(const LandForce& force) { return ForceAnswers(force).second; }

const std::pair<SideType, NationType>& LandSearchMemo::ForceAnswers(const LandForce& force) {
  auto found = forces_.find(&force);
  if (found == forces_.end()) found = forces_.emplace(&force, std::make_pair(force.side(), force.nationType())).first;
  return found->second;
}
