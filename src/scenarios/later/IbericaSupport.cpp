// The Peninsular rules' shared questions.
#include "scenarios/later/IbericaSupport.h"

#include <cstdint>
#include <map>

#include "forces/LandForce.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"

namespace iberica {

// One force with at least one step is enough. Steps are not added up across forces, and empty
// forces are passed over.
bool HoldsCombatSteps(SideType side, int hex) {
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force->Count() > 0 && force->side() == side && force->CombatSteps(false) > 0) return true;
  return false;
}

std::vector<int> Territory(NationType type) {
  auto nation = GD::GetNation(type);
  return nation ? nation->Territory() : std::vector<int>{};
}

// Keeps one table per nation, with a flag for each hex number, so a repeated question costs a
// lookup instead of a new territory list.
bool InTerritory(NationType type, int hex) {
  struct Kept {
    const Nation* nation = nullptr;
    std::uint64_t version = 0;
    std::vector<bool> member;
  };
  static std::map<NationType, Kept> kept;
  auto nation = GD::GetNation(type);
  if (!nation || hex < 0) return false;
  Kept& entry = kept[type];
  // A new game brings new nations, and every change of a territory bumps the version.
  if (entry.nation != nation.get() || entry.version != Nation::OwnershipVersion()) {
    std::vector<int> hexes = nation->Territory();
    // The old flags are wiped before the refill, or hexes the nation has lost would still answer
    // yes.
    entry.member.assign(1, false);
    for (int member : hexes) {
      if (member < 0) continue;
      if (std::size_t(member) >= entry.member.size()) entry.member.resize(std::size_t(member) + 1, false);
      entry.member[std::size_t(member)] = true;
    }
    entry.nation = nation.get();
    entry.version = Nation::OwnershipVersion();
  }
  // The table reaches only to the highest hex of the territory, so a larger number is outside it
  // and answers false.
  return std::size_t(hex) < entry.member.size() && entry.member[std::size_t(hex)];
}

void AddToPool(const std::vector<later_war::StackEntry>& entries) {
  GD::AddToForcePool(later_war::BuildEntries(entries));
}

}  // namespace iberica
