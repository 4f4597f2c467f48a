// The computer's scores for holding a valued hex, taking one that nobody defends, and besieging a
// city instead of storming it.
#include <algorithm>

#include "ai/AIBattleManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "units/LandUnitGroup.h"

namespace {

// Scores three choices of the computer: holding a threatened hex, entering one with no defenders,
// and besieging a city. The first two find the hex in threatenedHexes, leave out the forces the
// caller excludes, fight a simulated battle, and file battle and score under a newly made
// placeholder force before returning them. A hex missing from threatenedHexes gives hex -1 and
// score 0. The siege score touches none of those tables and works from the battle passed in, one
// die roll and the scenario's hooks.
bool IsActiveSide(SideType side) {
  auto sequence = GD::GameSequence();
  return sequence && sequence->ActiveSide() == side;
}

}  // namespace

AIBattleManagerSingleton::HexBattleResult AIBattleManagerSingleton::BestDefense(int hex, SideType side,
                                                                                const LandForceGroup* excluded) {
  auto threatened = threatenedHexes.find(hex);
  if (threatened == threatenedHexes.end()) return {-1, LandForceGroup(), std::make_shared<SupportGroup>(), {}, 0.0};
  LandForceGroup attackers = threatened->second.first;
  LandForceGroup defenders = threatened->second.second.CloneTheList();
  if (excluded) defenders.Remove([excluded](const LandForcePtr& force) { return excluded->Contains(force); });
  SupplyPlan supply;

  // The placeholder is a key of the score tables only; it takes the defenders' units with it so
  // that the key says what it stands for, but it never enters play.
  auto placeholder = std::make_shared<LandForce>();
  placeholder->SetHexNumber(hex);
  if (auto units = defenders.LandUnits()) placeholder->AddLandUnits(units);
  // A null battle and a score of 0 stand under the placeholder while the simulation is built and
  // scored; both are replaced at the end.
  bestBattlePerEnemyForce[placeholder] = nullptr;
  bestAttackScorePerEnemyForce[side][placeholder] = 0;

  auto battle = SimulatedLandBattle::Create(attackers, defenders, hex, hex, side, supply);
  battle->InitStates(false);
  double score = battle->Score(false);
  auto grid = GD::map();
  // Storming is tried as a second battle only in a city hex where the attackers have no more steps
  // than the defenders: 8 against 10 is tried, 11 against 10 is not. It must score strictly
  // higher, so a tie keeps the ordinary battle.
  if (grid && grid->HasCity(hex) &&
      battle->AttackingForces().CombatSteps(false) <= battle->DefendingForces().CombatSteps(false)) {
    auto assault = SimulatedLandBattle::Create(attackers, defenders, hex, hex, side, supply);
    assault->isAssault = true;
    assault->InitStates(false);
    double assaultScore = assault->Score(false);
    if (assaultScore > score) {
      score = assaultScore;
      battle = assault;
    }
  }
  if (IsActiveSide(side)) {
    // The fought-over hex comes first, then one entry per defending force, so two forces on one
    // hex list it twice.
    std::vector<int> hexes{hex};
    for (const auto& force : defenders) hexes.push_back(force->hexNumber());
    score = ThreatAdjustment(side, defenders, hex, hexes, score);
  }
  bestBattlePerEnemyForce[placeholder] = battle;
  bestAttackScorePerEnemyForce[side][placeholder] = score;
  return {hex, defenders, nullptr, supply, score};
}

AIBattleManagerSingleton::HexBattleResult AIBattleManagerSingleton::BestCityGrabbing(int hex, SideType side,
                                                                                     const LandForceGroup* excluded) {
  auto threatened = threatenedHexes.find(hex);
  if (threatened == threatenedHexes.end()) return {-1, LandForceGroup(), std::make_shared<SupportGroup>(), {}, 0.0};
  LandForceGroup attackers = threatened->second.first.CloneTheList();
  if (excluded) attackers.Remove([excluded](const LandForcePtr& force) { return excluded->Contains(force); });
  SupplyPlan supply;

  auto placeholder = std::make_shared<LandForce>();
  placeholder->SetHexNumber(hex);
  bestBattlePerEnemyForce[placeholder] = nullptr;
  bestAttackScorePerEnemyForce[side][placeholder] = 0;

  // The defender group is empty by design, and no assault is weighed against this battle.
  auto battle = SimulatedLandBattle::Create(attackers, LandForceGroup(), hex, hex, side, supply);
  battle->InitStates(false);
  double score = battle->Score(false);
  if (IsActiveSide(side)) {
    std::vector<int> hexes{hex};
    for (const auto& force : attackers) hexes.push_back(force->hexNumber());
    score = ThreatAdjustment(side, attackers, hex, hexes, score);
  }
  bestBattlePerEnemyForce[placeholder] = battle;
  bestAttackScorePerEnemyForce[side][placeholder] = score;
  return {hex, attackers, nullptr, supply, score};
}

double AIBattleManagerSingleton::SiegeScore(const LandBattle& battle) {
  const int hex = battle.defenseHexNumber;
  LandForceGroup besieged = battle.CommittedForces(battle.defenderSide()).With([hex](const LandForcePtr& force) {
    return force->hexNumber() == hex;
  });
  // This return also keeps besieged[0] below from reading an empty group.
  if (besieged.Count() == 0) return 0;
  int supplied = 0;
  for (const auto& force : battle.AttackingForces()) supplied += force->SuppliedCombatSteps();
  // Equal strength is enough: 10 supplied steps against 10 go on, 9 against 10 score nothing.
  if (supplied < besieged.CombatSteps(false)) return 0;

  const auto& first = besieged[0];
  const int v = first->siegeValue;
  // The chance that the siege fails. With v = 1 success is 2 in 6 and fail is 4/6; the cap of 5
  // always leaves at least 1/6.
  double fail = 1.0 - double(std::min(5, v + 1)) / 6.0;
  const SideType attacker = battle.attackerSide;
  auto sequence = GD::GameSequence();
  const int roll = DiceUtil::DX(6);
  const int turnsLeft = sequence ? sequence->TurnsLeft(attacker) : 0;
  // A later, better try is granted by the die, so one battle can score differently from call to
  // call. With 4 turns left a roll of 1 to 3 grants it, and v = 1 then gives 4/6 * 3/6 = 1/3; with
  // 1 turn or none it is never granted.
  if (roll < turnsLeft) fail *= 1.0 - double(std::min(5, v + 2)) / 6.0;

  auto scenario = GD::scenario();
  auto units = besieged.LandUnits();
  double score = ((units ? units->AILossValue(false) : 0.0) +
                  (scenario ? hooks::Computer(scenario)->AICityValue(hex, attacker, true) : 0)) *
                 (1.0 - fail);
  // On a first turn without attrition, the attrition part is left out unless the attacker is the
  // last side to play.
  if (scenario && hooks::Supply(scenario)->SkipAttritionOnFirstTurn() && sequence && sequence->IsFirstTurn() &&
      !sequence->IsLastSideToPlay(attacker))
    return score;
  if (turnsLeft < 1) return score;
  return score + (1.0 - fail) * AttritionTable::AIScore(*first, std::max(2, v + 2), true);
}
