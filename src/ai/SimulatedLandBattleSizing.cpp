// Force sizing of the computer's simulated battles: the steps beyond need on each side, the forces
// a battle cannot do without, and the attackers two battles share.
#include <cmath>

#include "ai/AIBattleManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

bool SimulatedLandBattle::SuperiorRatio() const {
  QueryScope scope(*this);
  if (LargerForceVSSmallerForceRatio() == BattleRatioType::R4vs1) return true;
  int smaller = SmallerForceCombatSteps();
  return smaller > 1 && LargerForceCombatSteps() >= 4 * smaller - 3;
}

int SimulatedLandBattle::OverKillAttackSP() const {
  QueryScope scope(*this);
  if (!AttackersAreLargerOrEqual()) return 0;
  int larger = LargerForceCombatSteps();
  int smaller = SmallerForceCombatSteps();
  BattleRatioType ratio = LargerForceVSSmallerForceRatio();
  if (ratio == BattleRatioType::R4vs1) return larger - 4 * smaller;
  if (SuperiorRatio()) return larger - 4 * smaller + 3;
  if (ratio == BattleRatioType::R2vs1) return larger - 2 * smaller;
  return 0;
}

int SimulatedLandBattle::OverKillDefenseSP() const {
  QueryScope scope(*this);
  auto scenario = GD::scenario();
  if (scenario) {
    const auto& strategies = hooks::Core(scenario)->AIStrategies();
    // An attacking computer keeps a third of the attackers' strength at home, halves to even.
    if (std::find(strategies.begin(), strategies.end(), AIStrategy::Attack) != strategies.end())
      return int(std::nearbyint(double(attackingForces.CombatSteps(false)) / 3.0));
  }
  if (AttackersAreLargerOrEqual()) return 0;
  return LargerForceCombatSteps() - SmallerForceCombatSteps();
}

int SimulatedLandBattle::EssentialAttackSP() const { return attackingForces.CombatSteps(false) - OverKillAttackSP(); }

int SimulatedLandBattle::EssentialDefenseSP() const { return defendingForces.CombatSteps(false) - OverKillDefenseSP(); }

LandForceGroup SimulatedLandBattle::CommonAttackingForces(const SimulatedLandBattle& battle1,
                                                          const SimulatedLandBattle& battle2) {
  LandForceGroup common;
  for (const auto& force : battle1.attackingForces)
    if (battle2.attackingForces.Contains(force)) common.Add(force);
  return common;
}

bool SimulatedLandBattle::AreBattlesInterDepednant(const SimulatedLandBattle& battle1,
                                                   const SimulatedLandBattle& battle2) {
  return CommonAttackingForces(battle1, battle2).CombatSteps(false) > 5;
}

std::pair<LandForceGroup, LandForceGroup> SimulatedLandBattle::ExcludedAttackingForcesForADoubleAttackSimulation(
    const SimulatedLandBattle& battle1, const SimulatedLandBattle& battle2) {
  std::vector<LandForcePtr> common = CommonAttackingForces(battle1, battle2).ToList();
  ListExtensions::Shuffle(common);
  LandForceGroup first;
  LandForceGroup second;
  for (std::size_t i = 0; i < common.size(); ++i) {
    if (i == 0)
      first.Add(common[i]);
    else if (i == 1)
      second.Add(common[i]);
    else if (DiceUtil::DX(2) == 1)
      first.Add(common[i]);
    else
      second.Add(common[i]);
  }
  return {first, second};
}

LandForceGroup AIBattleManagerSingleton::EssentialLandForces(const SimulatedLandBattle& battle) {
  bool defense = battle.IsDefense();
  LandForceGroup list = (defense ? battle.defendingForces : battle.attackingForces).CloneTheList();
  ListExtensions::Shuffle(list.ToList());
  list.SortBySP();
  int excess = defense ? battle.OverKillDefenseSP() : battle.OverKillAttackSP();
  LogUtil::LogMessage("Forces, Excess SP, Att/def = " + std::to_string(list.Count()) + ", " + std::to_string(excess) +
                      ", " + std::to_string(battle.attackingForces.CombatSteps(false)) + ", " +
                      std::to_string(battle.defendingForces.CombatSteps(false)));
  auto& forces = list.ToList();
  if (excess > 0)
    for (int i = int(forces.size()) - 1; i >= 0; --i)
      if (forces[std::size_t(i)] && forces[std::size_t(i)]->InfantrySteps(false) == excess) {
        // A force that is exactly the excess stays out whole.
        forces.erase(forces.begin() + i);
        excess = 0;
        break;
      }
  LandForceGroup essential;
  while (!forces.empty()) {
    int i = DiceUtil::DX(int(forces.size())) - 1;
    LandForcePtr force = forces[std::size_t(i)];
    forces.erase(forces.begin() + i);
    int steps = force ? force->CombatSteps(false) : 0;
    if (excess < steps)
      essential.Add(force);
    else
      excess -= steps;
  }
  return essential;
}
