// The computer's choice of land attacks: the best attack on each enemy force, ranked against the
// scenario's thresholds, and the search for two attacks that share their forces.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/ForcedMarchingTable.h"
#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/Enum.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattleTables.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Starts at 0, so an empty group or one with only negative modifiers answers 0 and SupportSteps
// never multiplies by less than one.
int HighestJoinModifier(const LandForceGroup& forces) {
  int best = 0;
  for (const auto& force : forces) best = std::max(best, force->JoinBattleModifier());
  return best;
}

// Support that may join in counts for a tenth of its steps per point of modifier above none.
int SupportSteps(const LandForceGroup& support) {
  // With a highest modifier of 2 and 7 combat steps this is 3 * 7 / 10 = 2.1, rounded up to 3.
  // Because of the rounding up, a single step of support with modifier 0 already counts as 1.
  return int(std::ceil(double(HighestJoinModifier(support) + 1) * support.CombatSteps(false) / 10.0));
}

// Forces holding a partisan leave a group that mixes partisans with other units.
void DropPartisansFromMixedGroup(LandForceGroup& candidates) {
  // One pass over the units notes whether each kind is present. The group is thinned only when
  // both are, so a group made up of partisans alone stays whole.
  bool partisans = false;
  bool others = false;
  for (const auto& force : candidates)
    for (const auto& unit : force->UnitsInPlace()) (unit->type() == LandUnitType::P ? partisans : others) = true;
  if (!partisans || !others) return;
  // A force is removed whole as soon as one of its units is a partisan, even when its other units
  // are not.
  candidates.Remove([](const LandForcePtr& force) {
    for (const auto& unit : force->UnitsInPlace())
      if (unit->type() == LandUnitType::P) return true;
    return false;
  });
}

// A candidate that needs a forced march to reach the hex takes part only when its one extra point
// is likely enough to come.
void DropForcedMarchers(LandForceGroup& candidates, int hex) {
  const auto& cache = AIMoveManager::MoveHexesPerForce();
  // Walks from the back because erasing an element shifts those behind it, and these have been
  // visited by then.
  for (int index = candidates.Count() - 1; index >= 0; --index) {
    auto force = candidates[index];
    auto options = cache.find(force);
    // A force without kept move options, or without an option for this hex, stays a candidate:
    // only a known need for extra points can remove it.
    if (options == cache.end() || !options->second) continue;
    auto option = MoveOption::GetOption(*options->second, hex);
    if (!option) continue;
    int extra = option->ExtraMPNeeded();
    if (extra < 1) continue;
    auto [french, guard] = AIMoveManager::ForcedMarchingUseFrenchModifiers(*force);
    double chance = ForcedMarchingTable::ChanceToSuceed(extra, *force, french, guard);
    // The die is rolled before the test, so a force needing two or more points uses up a roll too.
    // Moving the roll into the condition would change every later random result of a seeded game.
    int roll = DiceUtil::D100();
    // More than one extra point always drops the force. With exactly one and a chance of 0.6, the
    // force stays on a roll up to 60 and leaves from 61.
    if (extra > 1 || 100.0 * chance < double(roll)) candidates.ToList().erase(candidates.ToList().begin() + index);
  }
}

// The forces GD::GetForces(false) answers, in its order, read in the registry without a copy.
template <class Visit>
void ForEachForceInPlay(Visit visit) {
  // The registry is walked in place, so the visitor must not put forces into play or take them
  // out. Forces without units are passed over.
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0) visit(force);
}

// Chooses between the bare ratio value and the full score with supply bonus, city value and
// modifier. The full score counts above 0.5 and below 4; from 4 to under 8 it counts only if the
// enemy might shelter, and above 0.25 up to 0.5 only if he might not. At ratio 5, with value 3 and
// full 4.2, a sheltering enemy gives 4.2 and another gives 3.
double QuickScore(double ratio, double value, double full, bool mightShelter) {
  if (ratio >= 8) return value;
  if (ratio >= 4) return mightShelter ? full : value;
  if (ratio > 0.5) return full;
  if (ratio > 0.25) return mightShelter ? value : full;
  return value;
}

}  // namespace

// Works in two stages: each candidate hex gets a quick score, then only the winner is built as a
// simulated battle, whose score is kept in the two tables and returned. Forces in excluded do not
// attack; null excludes nobody. The result holds, in order, the attack hex, attackers, attacking
// support, supply, score and defending support. Ties and forced marches roll dice, so two calls
// may answer differently.
AIBattleManagerSingleton::AttackHexResult AIBattleManagerSingleton::BestAttackHex(
    SideType side, const std::shared_ptr<LandForce>& enemyForce, const LandForceGroup* excluded) {
  auto& scores = bestAttackScorePerEnemyForce[side];
  // Both entries are reset first, so that a search finding no hex leaves a null battle and score 0
  // instead of an earlier answer. BestLandAttacks relies on the null to skip such an enemy.
  bestBattlePerEnemyForce[enemyForce] = nullptr;
  scores[enemyForce] = 0;
  auto grid = GD::map();
  auto scenario = GD::scenario();
  const int enemyHex = enemyForce->hexNumber();
  const LandForceGroup& committed = AIMoveManager::CommittedForcesToBattle(false);

  int attackHex = -1;
  std::shared_ptr<LandForceGroup> attackers;
  std::shared_ptr<SupportGroup> attackingSupport;
  std::shared_ptr<SupportGroup> defendingSupport;
  SupplyPlan supply;

  auto threatened = threatenedHexes.find(enemyHex);
  // An enemy without combat steps on a threatened hex needs no ranking: the attackers come from
  // the threat's own entry and the attack hex is the enemy's hex itself. Without such an entry he
  // goes through the ranking below with a defence of 0.
  if (enemyForce->CombatSteps(false) == 0 && threatened != threatenedHexes.end()) {
    attackHex = enemyHex;
    attackers = std::make_shared<LandForceGroup>(threatened->second.second);
    for (const auto& [nation, type] : AISupplyManager::ForceSupplyNeeded(LandForceGroup(enemyForce), enemyHex, true))
      supply[nation] = type;
  } else if (grid) {
    double bestQuick = -9999;
    const SideType opponentOfComputer = Side::Opposite(GD::AISide());
    const HexesAround adjacent = enemyForce->EnterableLandHexes(enemyHex, false, true);
    // One plan for every candidate hex, cleared for each: a new table allocates even when empty.
    SupplyPlan groupSupply;
    // Every candidate hex asks which forces stand near it and near the enemy. Walking the whole
    // registry for each of them made the choice grow with the square of the forces; the forces
    // that may answer are picked once, in the registry's order, and each hex asks only them with
    // its full condition. A defender's support stands within one hex of the enemy or of a
    // candidate hex, so (the air distance being a distance) within one more than the farthest
    // candidate of the enemy; a leader lends himself from under six hexes of the enemy.
    int farthestCandidate = 0;
    for (int h : adjacent) farthestCandidate = std::max(farthestCandidate, grid->AirDistance(h, enemyHex));
    std::vector<LandForcePtr> nearEnemy;
    std::vector<LandForcePtr> inLeaderRange;
    nearEnemy.reserve(16);
    inLeaderRange.reserve(64);
    ForEachForceInPlay([&](const LandForcePtr& force) {
      const int distance = grid->AirDistance(force->hexNumber(), enemyHex);
      if (distance <= 1 + farthestCandidate) nearEnemy.push_back(force);
      if (distance < 6) inLeaderRange.push_back(force);
    });
    // Each candidate hex asks which reserves could supply it; no force moves while they are weighed.
    AIMoveManagerSingleton::MovableForcesKept movable;
    for (int h : adjacent) {
      // The table is keyed by attack hex and then enemy hex. A hex without an entry has no
      // possible attackers and is left out.
      auto entry = potentialAttackDefenseHexes.find({h, enemyHex});
      if (entry == potentialAttackDefenseHexes.end()) continue;
      bool blocked = false;
      for (const auto& other : LandForce::ForcesInHex(h))
        if (other->side() == opponentOfComputer && !other->IsBesieged()) blocked = true;
      if (blocked) continue;

      // The removals below work on a copy, since the table's entry is read again for other hexes
      // and by later calls with other exclusions.
      LandForceGroup candidates = entry->second.CloneTheList();
      if (excluded) candidates.Remove([excluded](const LandForcePtr& force) { return excluded->Contains(force); });
      // Partisans are dropped before the forced marches are rolled. In the other order, a failed
      // march could remove the only partisan or the only other unit and change whether the group
      // counts as mixed.
      DropPartisansFromMixedGroup(candidates);
      DropForcedMarchers(candidates, h);

      auto group = std::make_shared<LandForceGroup>(candidates);
      auto units = group->LandUnits();
      int s = units ? AISupplyManager::RatioCombatSteps(*units, h, true) : 0;
      const int d = enemyForce->CombatSteps(false);
      // Without this, a nation supplied for the previous hex would still seem supplied here.
      groupSupply.clear();
      if (units)
        for (const auto& [nation, type] :
             AISupplyManager::ForceSupplyNeeded(*group, *units, h, GD::IsSidePlayedByHuman(side)))
          groupSupply[nation] = type;
      double bonus = 0;
      // Each main colour of the group is judged on its own. With 6 steps and two colours, one on
      // Main and one on Drop, the bonus is 0.2 - 0.2 = 0 and the steps fall to 5.
      for (const auto& color : group->MainColors()) {
        auto found = groupSupply.find(Nation::MajorNationTypeFromColor(color));
        if (found == groupSupply.end()) continue;
        if (found->second == AIForceSupplyType::Main) bonus += 0.2;
        if (found->second == AIForceSupplyType::Drop) {
          bonus -= 0.2;
          s -= 1;
        }
      }
      const double v = scenario ? hooks::Computer(scenario)->AICityValue(h, side, false) : 0;

      std::shared_ptr<SupportGroup> defenceHere;
      int dWithSupport = d;
      // Support is looked for only when the enemy has at least two steps of his own.
      if (AIBattleManager::USEDEFENSESUPPORT && d >= 2) {
        LandForceGroup support;
        for (const LandForcePtr& force : nearEnemy) {
          int hex = force->hexNumber();
          if (force->side() == enemyForce->side() && !force->IsBesieged() && !force->inCity && hex != h &&
              hex != enemyHex && (grid->AirDistance(hex, enemyHex) <= 1 || grid->AirDistance(hex, h) <= 1) &&
              force->CombatSteps(false) >= 1 && !committed.Contains(force) && !force->IsDemoralized())
            support.Add(force);
        }
        if (support.CombatSteps(false) >= 1) {
          defenceHere = std::make_shared<SupportGroup>();
          (*defenceHere)[enemyHex] = support;
          // With 6 steps of his own and support of 8 steps at modifier 1, the enemy counts 6 + 2 =
          // 8. This sum only decides whether the attacker looks for support; the ratio further
          // down divides by the enemy's own steps, and the support itself goes into the final
          // simulated battle.
          dWithSupport = d + SupportSteps(support);
        }
      }
      std::shared_ptr<SupportGroup> attackHere;
      // Attackers look for support only while they are below two to one: 10 steps against 8 do, 16
      // against 8 do not. The test is made once, so every other adjacent hex may then add its
      // support even after two to one is reached.
      if (AIBattleManager::USEATTACKSUPPORT && s > 1 && double(s) / double(dWithSupport) < 2) {
        for (int h2 : adjacent) {
          if (h2 == h) continue;
          auto other = potentialAttackDefenseHexes.find({h2, enemyHex});
          if (other == potentialAttackDefenseHexes.end()) continue;
          // Forces already attacking from the candidate hex are left out, so that their steps do
          // not count again as support.
          LandForceGroup support2 = other->second.With([&](const LandForcePtr& force) {
            return !candidates.Contains(force) && !force->IsDemoralized() && !committed.Contains(force);
          });
          if (support2.CombatSteps(false) < 1) continue;
          s += SupportSteps(support2);
          if (!attackHere) attackHere = std::make_shared<SupportGroup>();
          (*attackHere)[h2] = support2;
        }
      }
      // A placeholder holds no step: any attacker wins it outright, nobody at all is no ratio.
      const double ratio = s == 0 && d == 0 ? 0.0 : double(s) / double(d);
      double value = 0;
      if (grid->HasCity(enemyHex)) {
        // Against a city, a ratio of one half or less rules the hex out completely. If that
        // happens to every hex, the search ends without an attack.
        if (ratio <= 0.5) continue;
        value = LandBattleTables::RatioAIAttackValueAgainstCity(ratio);
      } else {
        value = LandBattleTables::RatioAIAttackValue(ratio);
      }

      auto attackingLeader = group->BattleLeader(true);
      auto defendingLeader = enemyForce->BattleLeader();
      // A nearby leader takes over only when strictly better than the current one. A group without
      // a battle leader of its own gets none here.
      for (const LandForcePtr& nearby : inLeaderRange) {
        auto best = nearby->BestLeader();
        if (best && attackingLeader && best->LeaderShip() > attackingLeader->LeaderShip()) attackingLeader = best;
      }
      // This battle serves only to read the attacker's modifier and is then dropped, so it gets
      // neither supply nor support. The leaders are assigned before the states are set up, and the
      // modifier is read from the first state.
      SimulatedLandBattle probe(*group, LandForceGroup(enemyForce), h, enemyHex, side, {}, {}, {});
      probe.AssignLeader(attackingLeader, true);
      probe.AssignLeader(defendingLeader, false);
      probe.InitStates(false);
      const int modifier = probe.States().front().AttackerModifier();

      const double full = bonus + v + value + modifier;
      const double q = QuickScore(ratio, value, full, land_force_ai::AIMightSeekShelterInCity(*enemyForce));
      // The coin is tossed only on an exact tie, so dice are used only then.
      if (q > bestQuick || (q == bestQuick && DiceUtil::DX(2) == 1)) {
        bestQuick = q;
        attackHex = h;
        attackers = group;
        // The plan is copied, because groupSupply is cleared for the next hex.
        supply = groupSupply;
        attackingSupport = attackHere;
        defendingSupport = defenceHere;
      }
    }
  }
  if (attackHex == -1) return {-1, nullptr, nullptr, SupplyPlan{}, 0.0, nullptr};

  auto battle = SimulatedLandBattle::Create(*attackers, LandForceGroup(enemyForce), attackHex, enemyHex, side, supply,
                                            attackingSupport ? *attackingSupport : SupportGroup{},
                                            defendingSupport ? *defendingSupport : SupportGroup{});
  battle->InitStates(false);
  double score = battle->Score(false);
  // When the enemy might shelter and the attackers have more steps, the same attack is also
  // simulated as an assault, and the lower score counts: 3.0 in the field and 1.5 in the assault
  // give 1.5, with the assault as the battle kept.
  if (land_force_ai::AIMightSeekShelterInCity(*enemyForce) &&
      battle->AttackingForces().CombatSteps(false) > battle->DefendingForces().CombatSteps(false)) {
    auto assault = SimulatedLandBattle::Create(*attackers, LandForceGroup(enemyForce), attackHex, enemyHex, side,
                                               supply, attackingSupport ? *attackingSupport : SupportGroup{},
                                               defendingSupport ? *defendingSupport : SupportGroup{});
    assault->isAssault = true;
    assault->InitStates(false);
    double assaultScore = assault->Score(false);
    if (assaultScore < score) {
      score = assaultScore;
      battle = assault;
    }
  }
  auto sequence = GD::GameSequence();
  // Threats are weighed only for the side whose turn it is. The hex list may name a hex more than
  // once, as attackers can share one.
  if (sequence && side == sequence->ActiveSide()) {
    std::vector<int> hexes{enemyHex, attackHex};
    for (const auto& force : *attackers) hexes.push_back(force->hexNumber());
    score = ThreatAdjustment(side, *attackers, attackHex, hexes, score);
  }
  // The stored score includes the threat adjustment, which the battle's own Score does not show.
  // Code that compares attacks must read the table.
  bestBattlePerEnemyForce[enemyForce] = battle;
  bestAttackScorePerEnemyForce[side][enemyForce] = score;
  return {attackHex, attackers, attackingSupport, supply, score, defendingSupport};
}

// Fills the tables through BestAttackHex for each enemy force, ranks the two best scores, and
// answers nothing, one battle, or two battles to be fought together. A targetHex below 1 means the
// whole map.
std::vector<std::shared_ptr<SimulatedLandBattle>> AIBattleManagerSingleton::BestLandAttacks(SideType side,
                                                                                            bool allowMultipleAttacks,
                                                                                            int targetHex) {
  auto grid = GD::map();
  const LandForceGroup& committed = AIMoveManager::CommittedForcesToBattle(AIMoveManager::Side() != side);
  const SideType enemySide = Side::Opposite(side);
  LandForceGroup enemies;
  ForEachForceInPlay([&](const LandForcePtr& force) {
    if (force->side() == enemySide && force->CombatSteps(false) >= 1 &&
        (targetHex < 1 || force->hexNumber() == targetHex) && !committed.Contains(force))
      enemies.Add(force);
  });
  // Shuffling keeps the registry's order from deciding which enemies are examined first, which
  // matters for ties and for the dice used on the way.
  enemies.Shuffle();

  if (targetHex >= 1 && enemies.Count() == 0 && (!grid || grid->ControllingSide(targetHex) != side)) {
    // The placeholder stands for the empty hex only as a key of the score tables.
    auto placeholder = std::make_shared<LandForce>();
    placeholder->SetHexNumber(targetHex);
    BestAttackHex(side, placeholder, nullptr);
    auto battle = bestBattlePerEnemyForce[placeholder];
    // The placeholder is not in play, so its entries are removed once the battle is held here. The
    // battle is null when no attack hex was found, and callers must expect that in the list.
    bestBattlePerEnemyForce.erase(placeholder);
    bestAttackScorePerEnemyForce[side].erase(placeholder);
    return {battle};
  }

  LandForceGroup candidates;
  for (const auto& enemy : enemies) {
    BestAttackHex(side, enemy, nullptr);
    candidates.Add(enemy);
  }
  if (side == GD::AISide()) {
    // The hexes are copied first, so the loop does not depend on the table staying unchanged
    // during the calls.
    std::vector<int> hexes;
    for (const auto& [hex, groups] : threatenedHexes) hexes.push_back(hex);
    for (int hex : hexes) {
      // A threatened hex of the computer's own side is examined for defence. Another one is
      // examined as a city to grab only if no listed enemy stands there, since BestAttackHex has
      // already dealt with those.
      if (grid && grid->ControllingSide(hex) == side)
        BestDefense(hex, side, nullptr);
      else if (!enemies.Has([hex](const LandForcePtr& enemy) { return enemy->hexNumber() == hex; }))
        BestCityGrabbing(hex, side, nullptr);
    }
  }

  double best = -9999;
  double second = -9999;
  std::shared_ptr<SimulatedLandBattle> bestBattle;
  std::shared_ptr<SimulatedLandBattle> secondBattle;
  auto& scores = bestAttackScorePerEnemyForce[side];
  for (const auto& candidate : candidates) {
    auto score = scores.find(candidate);
    if (score == scores.end()) continue;
    if (targetHex < 0 && side == GD::AISide())
      LogUtil::LogMessage("Score on hex by Side " + std::to_string(candidate->hexNumber()) + " " + EnumName(side) +
                          " =" + std::to_string(score->second));
    auto battle = bestBattlePerEnemyForce.find(candidate);
    if (battle == bestBattlePerEnemyForce.end() || !battle->second) continue;
    const double s = score->second;
    // The former best moves down to second instead of being lost: scores 3, 5, 4 end with best 5
    // and second 4. A score that ties the best and loses the toss can still become second.
    if (s > best || (s == best && DiceUtil::DX(2) == 1)) {
      second = best;
      secondBattle = bestBattle;
      best = s;
      bestBattle = battle->second;
    } else if (s > second || (s == second && DiceUtil::DX(2) == 1)) {
      second = s;
      secondBattle = battle->second;
    }
  }
  if (best < AIBattleManager::AttackThreshold(bestBattle.get())) return {};

  auto scenario = GD::scenario();
  // A pair is tried only if the second attack passes its own threshold, comes close enough to the
  // best, depends on the same forces and starts from another hex. With a best of 10 and a factor
  // of 0.8, the second needs at least 8.
  if (allowMultipleAttacks && secondBattle && second >= AIBattleManager::AttackThreshold(secondBattle.get()) &&
      second >= best * (scenario ? hooks::Computer(scenario)->AISecondAttackThreshold(bestBattle->attackerSide)
                                 : AIBattleManager::ALPHA_SECONDSCORE) &&
      SimulatedLandBattle::AreBattlesInterDepednant(*bestBattle, *secondBattle) &&
      bestBattle->attackHexNumber != secondBattle->attackHexNumber) {
    LogUtil::LogMessage("Tied attacks start " + std::to_string(bestBattle->attackHexNumber) + ", " +
                        std::to_string(secondBattle->attackHexNumber));
    // The pair has to beat the best single attack, not the sum of the two original scores: against
    // a best of 5, shared attacks of 3 and 3 win with 6, while 2 and 2 lose.
    double total = best;
    std::vector<std::shared_ptr<SimulatedLandBattle>> pair;
    auto firstEnemy = bestBattle->defendingForces[0];
    auto secondEnemy = secondBattle->defendingForces[0];
    for (int attempt = 0; attempt < AIBattleManager::SHAREATTACK_COMBINATIONS && firstEnemy && secondEnemy; ++attempt) {
      auto [x1, x2] =
          SimulatedLandBattle::ExcludedAttackingForcesForADoubleAttackSimulation(*bestBattle, *secondBattle);
      // Each search leaves out its own set of forces. Both calls overwrite the table entries of
      // these enemies, so the first answers survive only in bestBattle and secondBattle.
      auto r1 = BestAttackHex(side, firstEnemy, &x1);
      auto r2 = BestAttackHex(side, secondEnemy, &x2);
      if (std::get<0>(r1) == -1 || std::get<0>(r2) == -1) continue;
      if (auto& support = std::get<5>(r1)) support->erase(std::get<0>(r2));
      if (auto& support = std::get<5>(r2)) support->erase(std::get<0>(r1));
      auto build = [](const AttackHexResult& r, const SimulatedLandBattle& like) {
        return SimulatedLandBattle::Create(*std::get<1>(r), like.defendingForces, std::get<0>(r),
                                           like.defendingForces[0]->hexNumber(), like.attackerSide, std::get<3>(r),
                                           std::get<2>(r) ? *std::get<2>(r) : SupportGroup{},
                                           std::get<5>(r) ? *std::get<5>(r) : SupportGroup{});
      };
      auto b1 = build(r1, *bestBattle);
      auto b2 = build(r2, *secondBattle);
      // Both halves must still pass their thresholds after sharing the forces, and must not have
      // settled on the same attack hex.
      if (b1->attackHexNumber == b2->attackHexNumber || std::get<4>(r1) < AIBattleManager::AttackThreshold(b1.get()) ||
          std::get<4>(r2) < AIBattleManager::AttackThreshold(b2.get()))
        continue;
      double t = std::get<4>(r1) + std::get<4>(r2);
      if (t > total || (t == total && DiceUtil::DX(2) == 1)) {
        pair = {b1, b2};
        total = t;
      }
    }
    LogUtil::LogMessage("Tied attacks end");
    if (!pair.empty()) {
      for (const auto& battle : pair)
        LogUtil::LogMessage("battle hex, score : " + std::to_string(battle->defenseHexNumber) + ", " +
                            std::to_string(battle->Score(false)));
      return pair;
    }
  }
  // Reached also when no shared pair was good enough; the best single attack from the first
  // ranking then stands.
  return {bestBattle};
}
