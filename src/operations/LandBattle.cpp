// The land battle's committed forces, odds, morale, end tests, vacated hexes and look-ups.
#include "operations/LandBattle.h"

#include <algorithm>
#include <cmath>

#include "forces/LandForce.h"
#include "state/GD.h"
#include "state/Side.h"

SideType LandBattle::defenderSide() const { return Side::Opposite(attackerSide); }

bool LandBattle::IsForceCommitted(const LandForce& force) const { return force.battleNumber == number; }

LandForceGroup LandBattle::AllCommittedForces() const {
  return GD::GetForces(false).With(
      [this](const std::shared_ptr<LandForce>& force) { return force && IsForceCommitted(*force); });
}

LandForceGroup LandBattle::AllCommittedForces(SideType side) const {
  return AllCommittedForces().With([side](const std::shared_ptr<LandForce>& force) { return force->side() == side; });
}

LandForceGroup LandBattle::CommittedForces(SideType side) const {
  return side == attackerSide ? AttackingForces() : DefendingForces();
}

LandForceGroup LandBattle::AttackingForces(bool takeThemAll) const {
  LandForceGroup all = AllCommittedForces(attackerSide);
  if (takeThemAll) return all;
  LandForceGroup field;
  LandForceGroup sallying;
  for (const auto& force : all) {
    if (!force->inCity)
      field.Add(force);
    else if (force->InBesiegedPosition())
      sallying.Add(force);
  }
  if (field.Count() > 0 && sallying.Count() == 0) return field;
  if (field.Count() == 0 && sallying.Count() > 0) return sallying;
  return all;
}

LandForceGroup LandBattle::DefendingForces(bool takeThemAll) const {
  LandForceGroup all = AllCommittedForces(defenderSide());
  if (takeThemAll) return all;
  bool outsideOnHex = false;
  LandForceGroup garrison;
  LandForceGroup field;
  for (const auto& force : all) {
    if (!force->inCity) field.Add(force);
    if (force->hexNumber() != defenseHexNumber) continue;
    if (force->inCity)
      garrison.Add(force);
    else
      outsideOnHex = true;
  }
  if (!outsideOnHex && garrison.Count() > 0) return garrison;
  return field.Count() > 0 ? field : all;
}

std::shared_ptr<LandForce> LandBattle::MainForce(SideType side) const {
  for (const auto& force : AllCommittedForces(side))
    if (force->firstIntoBattle) return force;
  return nullptr;
}

bool LandBattle::IsAssault() const {
  bool inside = false;
  for (const auto& force : DefendingForces()) {
    if (!force->inCity || force->hexNumber() != defenseHexNumber) return false;
    inside = true;
  }
  return inside;
}

int LandBattle::Morale(SideType side, bool ignoreDemoralization) const {
  int level = 0;
  if (!ignoreDemoralization)
    if (auto main = MainForce(side)) level = main->DemoralizedLevel();
  if (side == SideType::ProFrench && frenchImperialGuard) return std::max(0, 3 - level);
  if (side == attackerSide) return AttackingForces().Morale(level, false);
  return DefendingForces().Morale(level, IsAssault());
}

int LandBattle::RatioCombatSteps(const LandForceGroup& forces) const {
  int steps = 0;
  SideType defender = defenderSide();
  for (const auto& force : forces) {
    if (force->side() == defender) {
      steps += force->CombatSteps(false) * (force->inCity ? 2 : 1);
      continue;
    }
    int supplied = force->SuppliedCombatSteps();
    int unsupplied = force->OutOfSupplyCombatSteps();
    steps += supplied + (unsupplied + 1) / 2;
  }
  return steps;
}

double LandBattle::RawRatio() const {
  double a = RatioCombatSteps(AttackingForces());
  double b = RatioCombatSteps(DefendingForces());
  // Both sides empty give no number, which the odds read as even.
  return std::max(a, b) / std::min(a, b);
}

bool LandBattle::RequireADieRoll() const {
  return AttackingForces().CombatSteps(false) >= 1 && DefendingForces().CombatSteps(false) > 0;
}

bool LandBattle::ASideHasBeenEliminated() const {
  auto fighting = [](const LandForceGroup& forces) {
    return forces.Has(
        [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && force->CombatSteps(true) > 0; });
  };
  return !fighting(DefendingForces(true)) || !fighting(AttackingForces(true));
}

bool LandBattle::IsLastRound() const {
  if (AllCommittedForces(attackerSide).Count() == 0 || AllCommittedForces(defenderSide()).Count() == 0) return true;
  LandForceGroup defenders = DefendingForces(true);
  LandForceGroup attackers = AttackingForces(true);
  if (!defenders.Has([](const std::shared_ptr<LandForce>& force) {
        return force->firstIntoBattle && (!force->hasWithdrawn || force->inCity);
      }))
    return true;
  if (!attackers.Has(
          [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && !force->hasWithdrawn; }))
    return true;
  // Tests 4 and 5 of the round's end (no force first into battle) are implied by the two above.
  return !combatOccuredThisRound && !counterAttack;
}

void LandBattle::AddVacatedHex(int hex, SideType bySide) {
  auto& hexes = vacatedHexesPerSide[bySide];
  if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
}

void LandBattle::RemoveVacatedHex(int hex, SideType bySide) {
  auto found = vacatedHexesPerSide.find(bySide);
  if (found == vacatedHexesPerSide.end()) return;
  auto& hexes = found->second;
  hexes.erase(std::remove(hexes.begin(), hexes.end(), hex), hexes.end());
}

std::vector<int> LandBattle::VacatedHexesBySide(SideType side) const {
  auto found = vacatedHexesPerSide.find(side);
  return found == vacatedHexesPerSide.end() ? std::vector<int>{} : found->second;
}

std::vector<int> LandBattle::VacatedHexesBySideInAllBattles(SideType side) {
  std::vector<int> hexes;
  for (const auto& [number, battle] : GD::landBattles()) {
    if (!battle) continue;
    for (int hex : battle->VacatedHexesBySide(side))
      if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
  }
  return hexes;
}

std::shared_ptr<LandBattle> LandBattle::GetBattleAtHex(int hex) {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && battle->defenseHexNumber == hex) return battle;
  return nullptr;
}

std::shared_ptr<LandBattle> LandBattle::GetBattleStartedFromHex(int hex) {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && battle->attackHexNumber == hex) return battle;
  return nullptr;
}

void LandBattle::SetDefaultValues() {
  attackHexNumber = defenseHexNumber = OUT_OF_MAP_HEX;
  attackerSide = SideType::None;
  round = logRound = 0;
  ClearVictoryHexes();
  vacatedHexesPerSide.clear();
  combatOccuredThisRound = false;
  attackingLeader = defendingLeader = nullptr;
  attackerLoss = defenderLoss = attackerMoraleLoss = defenderMoraleLoss = 0;
  counterAttack = false;
  frenchImperialGuard = false;
  cavalryCharge.clear();
}
