// The land battle's leaders and its record of large stacks and victory hexes for the alliance rules.
#include <algorithm>

#include "forces/LandForce.h"
#include "operations/LandBattle.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "units/Leader.h"

namespace {

// Keeps the hexes in order of first entry; adding one that is already listed changes nothing.
void AddOnce(std::vector<int>& hexes, int hex) {
  if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
}

}  // namespace

void LandBattle::AssignLeaders(bool attack) {
  if (attack)
    attackingLeader = AttackingForces().BattleLeader(this);
  else
    defendingLeader = DefendingForces().BattleLeader(this);
}

// Both pointers are cleared first, so that BattleLeader, which is handed this battle, finds no
// leader left from an earlier assignment.
void LandBattle::AssignLeaders() {
  attackingLeader = defendingLeader = nullptr;
  AssignLeaders(true);
  AssignLeaders(false);
}

void LandBattle::CommitLeaders(bool state) {
  for (const auto& force : AllCommittedForces())
    for (const auto& leader : force->Leaders())
      if (leader) leader->InvolveInCombat(state);
}

bool LandBattle::AllianceMarkersInUse() {
  auto scenario = GD::scenario();
  return scenario && scenario->AllianceInUse() && !scenario->AlliancePhaseDeleted();
}

// A stack of exactly LARGESTACKTHRESHOLD steps counts as large. The alliance check sits in
// AddLargeStack, so napoleonHex is set whether or not the markers are in use.
void LandBattle::CheckLargeStack(const LandForce& force) {
  if (force.CombatSteps(false) < LARGESTACKTHRESHOLD) return;
  AddLargeStack(force.hexNumber(), force.side());
  if (force.HasLeader(LeaderName::Napoleon)) napoleonHex = force.hexNumber();
}

void LandBattle::AddLargeStack(int hex, SideType bySide) {
  if (AllianceMarkersInUse()) AddOnce(largeStacksPerSide[bySide], hex);
}

// Looks up with find, as indexing would create an entry for the side, and ToXMLWithOutHeader
// writes each entry it meets. The caller gets a copy.
std::vector<int> LandBattle::LargeStacksBySide(SideType side) const {
  auto found = largeStacksPerSide.find(side);
  return found == largeStacksPerSide.end() ? std::vector<int>{} : found->second;
}

void LandBattle::AddVictoryHex(int hex, SideType bySide) {
  if (AllianceMarkersInUse()) AddOnce(victoryHexesPerSide[bySide], hex);
}

std::vector<int> LandBattle::VictoryHexesBySide(SideType side) const {
  auto found = victoryHexesPerSide.find(side);
  return found == victoryHexesPerSide.end() ? std::vector<int>{} : found->second;
}

// Goes further than the victory hexes: the large stacks and Napoleon's hex belong to the same
// record and are reset with them.
void LandBattle::ClearVictoryHexes() {
  largeStacksPerSide.clear();
  victoryHexesPerSide.clear();
  napoleonHex = OUT_OF_MAP_HEX;
}
