// The supply depots of the map model: which hexes pass supply on to a force, and which force does.
#include <algorithm>
#include <optional>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/SupplyTables.h"
#include "infra/DiceUtil.h"
#include "map/HexGrid.h"
#include "state/GD.h"
#include "state/Nation.h"

namespace {

bool DrawsOnLimitedSource(const LandForce& force, NationType type) {
  const bool* found = FindValue(force.useLimitedsupplySource, type);
  return found && *found;
}

}  // namespace

bool HexGrid::IsConfirmedSupplyDepot(int hex, const LandForce& force, const Color& color,
                                     bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder) const {
  return IsConfirmedSupplyDepot(hex, force, color, Nation::MajorNationTypeFromColor(color),
                                ignoreWithdrawingforcesFromSameBattle, useMaxmimumSupplyOrder);
}

bool ConfirmedSupplyDepotOn(int hex, int index, const LandForce& force, SideType side, const Color& color,
                            NationType type, bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder,
                            LandSearchMemo& memo, const int* askerOrder) {
  const LandSearchMemo::StandingForces standing = memo.StandingOn(hex, index);
  // Most hexes a trace reaches hold no force.
  if (standing.empty()) return false;
  auto isFriend = [side](const LandSearchMemo::StandingForce& other) { return other.live && other.side == side; };
  int steps = 0;
  for (LandSearchMemo::StandingForce& entry : standing) {
    if (!isFriend(entry) || entry.besieged) continue;
    // A force out of supply adds nothing: the loop's tables tell so without the force.
    if (memo.LoopInSupply(entry) == 0) continue;
    const LandForce& other = *entry.force;
    // One look-up of the path answers both whether it supplies and whether it runs through the
    // asker.
    const std::vector<int>* path = FindValue(other.supplyPath, type);
    const bool hasPath = path && !path->empty();
    if (!hasPath && !memo.SuppliedWithoutPath(entry, type)) continue;
    // A force supplied through the asker would hand the asker's own supply back to it.
    if ((hasPath && std::find(path->begin(), path->end(), force.hexNumber()) != path->end()) ||
        DrawsOnLimitedSource(other, type))
      continue;
    if (ignoreWithdrawingforcesFromSameBattle && force.battleNumber >= 1 && other.battleNumber == force.battleNumber)
      continue;
    steps += memo.LiveSteps(entry, color);
  }
  if (steps < 1) return false;
  if (!askerOrder) return true;
  const int order = *askerOrder;
  int cap = useMaxmimumSupplyOrder ? std::max(0, order - 1) : 9999;
  for (const LandSearchMemo::StandingForce& entry : standing) {
    if (!isFriend(entry)) continue;
    const int* theirs = FindValue(entry.force->supplyOrder, type);
    if (theirs && *theirs <= order && *theirs <= cap) return true;
  }
  return false;
}

bool HexGrid::IsConfirmedSupplyDepot(int hex, const LandForce& force, const Color& color, NationType type,
                                     bool ignoreWithdrawingforcesFromSameBattle, bool useMaxmimumSupplyOrder,
                                     LandSearchMemo* memo) const {
  if (DrawsOnLimitedSource(force, type)) return false;
  if (hex == force.hexNumber()) return false;
  // Asked on its own, the test reads everything afresh; a trace hands the memo of its check, which
  // reads the forces of each hex once.
  std::optional<LandSearchMemo> alone;
  LandSearchMemo& known = memo ? *memo : alone.emplace();
  const int* stored = FindValue(force.supplyOrder, type);
  // Alone, the hex is read as a hex without a cell: the memo's tables of the map would cost more
  // than the one reading.
  return ConfirmedSupplyDepotOn(hex, memo ? memo->IndexOf(hex) : -1, force, known.SideOf(force), color, type,
                                ignoreWithdrawingforcesFromSameBattle, useMaxmimumSupplyOrder, known, stored);
}

std::shared_ptr<LandForce> HexGrid::ASupplyDepot(int hex, const Color& color) const {
  return ASupplyDepot(hex, Nation::MajorNationTypeFromColor(color));
}

std::shared_ptr<LandForce> HexGrid::ASupplyDepot(int hex, NationType type) const {
  std::vector<std::shared_ptr<LandForce>> candidates;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force->Count() > 0 && force->IsSupplied(type) && !force->IsBesieged()) candidates.push_back(force);
  if (candidates.empty()) return nullptr;
  return candidates[std::size_t(DiceUtil::DX(int(candidates.size())) - 1)];
}
