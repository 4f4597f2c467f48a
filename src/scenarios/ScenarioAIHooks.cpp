// The scenario's computer-opponent answers: strategies, attack thresholds at hedgehogs, garrison
// needs, the strategic move of a reserve force and the strength that can reach an objective.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "forces/ComputerMovement.h"
#include "forces/ForcedMarchingTable.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/ComputerOpponent.h"
#include "scenario/Hedgehog.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

// Land distances of the reserve move are not searched further than this.
constexpr int STRATEGICMOVE_MAXDISTANCE = 25;
// A hex counts as threatened by the human side from this cached threat score on.
constexpr double GARRISON_THREAT = 0.5;
// Hexes of air distance from which a human leader or cavalry threatens a garrison, before the
// scenario's division by its base movement points.
constexpr int GARRISON_THREAT_RANGE = 6;

// The computer's own hedgehogs; without a computer opponent, what it would take from the scenario.
std::vector<std::shared_ptr<Hedgehog>> ComputerHedgehogs(const ComputerHooks& scenario) {
  if (auto opponent = ComputerOpponent::Installed()) return opponent->Hedgehogs();
  return scenario.Hedgehogs();
}

// A hex the search did not reach counts as being at the limit, so it scores the same as one
// exactly 25 away and is still comparable with the others.
int DistanceOf(const tsl::ordered_map<int, int>& distances, int hex) {
  auto found = distances.find(hex);
  return found == distances.end() ? STRATEGICMOVE_MAXDISTANCE : found->second;
}

}  // namespace

// The pairs work in both directions, and None means that the strategy has no counterpart to give
// up.
AIStrategy ComputerHooks::OppositeAIStrategy(AIStrategy strategy) {
  switch (strategy) {
    case AIStrategy::Attack:
      return AIStrategy::Defense;
    case AIStrategy::Defense:
      return AIStrategy::Attack;
    case AIStrategy::North:
      return AIStrategy::South;
    case AIStrategy::South:
      return AIStrategy::North;
    case AIStrategy::Draw:
      return AIStrategy::Win;
    case AIStrategy::Win:
      return AIStrategy::Draw;
    default:
      return AIStrategy::None;
  }
}

// Adding a strategy removes its opposite and does not list the same one twice. With Defense in the
// list, adding Attack leaves Attack without Defense, and AIAttackThreshold falls from 1.0 to 0.15.
void ComputerHooks::AddAIStrategy(AIStrategy strategy) {
  if (!AIHasStrategy(strategy)) aiStrategies.push_back(strategy);
  AIStrategy opposite = OppositeAIStrategy(strategy);
  if (opposite != AIStrategy::None) RemoveAIStrategy(opposite);
}

void ComputerHooks::RemoveAIStrategy(AIStrategy strategy) { std::erase(aiStrategies, strategy); }

bool ComputerHooks::AIHasStrategy(AIStrategy strategy) const {
  return std::find(aiStrategies.begin(), aiStrategies.end(), strategy) != aiStrategies.end();
}

double ComputerHooks::AIAttackThreshold() const { return AIHasStrategy(AIStrategy::Defense) ? 1.0 : 0.15; }

// A hedgehog is held rather than left: the computer attacks into one more readily and out of one
// only with a clear advantage.
double ComputerHooks::AIAttackThreshold(const LandBattle& battle) const {
  double threshold = AIAttackThreshold();
  auto hedgehogs = ComputerHedgehogs(*this);
  // The defender's hex is tested first, so an attack from one hedgehog into another gets the lower
  // threshold. From a base of 0.15, an attack into a hedgehog needs 0.12 and one out of a hedgehog
  // 1.15; from a base of 1.0 the figures are 0.8 and 2.0.
  if (Hedgehog::ContainsHex(hedgehogs, battle.defenseHexNumber)) return threshold * 0.8;
  if (Hedgehog::ContainsHex(hedgehogs, battle.attackHexNumber)) return threshold + 1.0;
  return threshold;
}

double ComputerHooks::AIStrategicMoveObjectiveScore(const LandForce&, int, int distance) const {
  // Standing on the objective outscores any hex at a distance, since 100 less the distance and the
  // die stays below 200. At distance 5 the score is 93 or 94, so the die can even out a difference
  // of one hex.
  if (distance == 0) return 200;
  return 100 - distance - DiceUtil::DX(2);
}

int ComputerHooks::AIGarrisonNeedAtHex(int hex) const {
  auto& needs = AIMoveManager::GarrisonNeeds();
  // The shared table is filled at the first question and answers from then on. Changed garrison
  // needs show up here after the table has been emptied. While the scenario names no garrisons the
  // table stays empty and the scenario is asked again each time.
  if (needs.empty()) {
    // A garrison asked for off the map holds nothing; it stays in the table at 0, so that the
    // table is read once and the notice written once.
    auto grid = GD::map();
    for (const auto& [garrisonHex, need] : AIGarrisonNeeds()) {
      const bool onMap = grid && grid->IsHexOnMap(garrisonHex);
      needs[garrisonHex] = onMap ? need : 0;
      if (!onMap)
        LogUtil::LogMessage("Garrison need at hex " + std::to_string(garrisonHex) + " is not on the map; ignored");
    }
  }
  auto found = needs.find(hex);
  return found == needs.end() ? 0 : found->second;
}

int ComputerHooks::AIGarrisonNeedAtHex(std::string_view cityName) const {
  auto grid = GD::map();
  return AIGarrisonNeedAtHex(grid ? grid->GetHexFromName(cityName) : -1);
}

void ComputerHooks::AIAdjustedGarrisonNeed(tsl::ordered_map<int, int>& garrison) const {
  auto sequence = GD::GameSequence();
  // On the first turn the needs stay exactly as the scenario gives them.
  if (!sequence || sequence->AbsoluteTurn() == 1) return;
  // The raiders are gathered once for the whole table, which spares a pass over all registered
  // forces per garrison.
  const std::vector<int> raiders = HumanRaiderHexes();
  // The iterator of an ordered_map gives constant access through second, so the new need has to be
  // written through value().
  for (auto entry = garrison.begin(); entry != garrison.end(); ++entry)
    entry.value() = AdjustedGarrisonNeed(entry->first, entry->second, raiders);
}

int ComputerHooks::AIAdjustedGarrisonNeed(int hex, int value) const {
  return AdjustedGarrisonNeed(hex, value, HumanRaiderHexes());
}

// Collects the hexes from which the human side could strike at a garrison. Infantry without a
// leader does not count, and a hex appears once per qualifying force on it, which does no harm to
// the range test that reads the list.
std::vector<int> ComputerHooks::HumanRaiderHexes() {
  const SideType human = GD::SidePlayedByHumanPlayerOnThisDevice();
  std::vector<int> hexes;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0 || force->GetSide() != human) continue;
    if (force->HasLeader() || force->NonDestroyedCavalrySteps() > 0) hexes.push_back(force->hexNumber());
  }
  return hexes;
}

// Cuts a garrison need down to what the present danger asks for. It is 0 without a raider in
// range, the full value under a high threat score, 0 on the last turn otherwise, and half in the
// remaining cases, rounded down: 5 becomes 2 and 1 becomes 0.
int ComputerHooks::AdjustedGarrisonNeed(int hex, int value, const std::vector<int>& raiders) const {
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  if (!sequence || !grid) return 0;
  const int turnsLeft = sequence->TurnsLeft(GD::SidePlayedByHumanPlayerOnThisDevice());
  if (turnsLeft <= 0) return 0;
  // The division is whole: base movement points of 1 give a range of 6, 2 give 3 and 4 give 1.
  // Above 6 the range is 0 and a raider has to stand on the hex itself. The lower bound of 1
  // prevents a division by zero.
  const int range = GARRISON_THREAT_RANGE / std::max(baseHexMP, 1);
  if (std::none_of(raiders.begin(), raiders.end(), [&](int raider) { return grid->AirDistance(raider, hex) <= range; }))
    return 0;
  auto opponent = ComputerOpponent::Installed();
  // This has to stay ahead of the last-turn test, so that a garrison under real threat keeps its
  // full need even then.
  if (opponent && opponent->CachedEnemyThreatScore(hex) >= GARRISON_THREAT) return value;
  if (turnsLeft == 1) return 0;
  return int(std::floor(value * 0.5));
}

// Works in two stages: first it picks the destination with the best objective score, then, among
// the hexes the force can reach now, the one that best combines nearness to that destination with
// the opponent's reserve score. The move itself and the changes to planned attacks are left to the
// opponent.
void ComputerHooks::AIStrategicMove(const std::shared_ptr<LandForce>& force) {
  if (!force || force->Count() == 0) return;
  auto grid = GD::map();
  auto opponent = ComputerOpponent::Installed();
  auto movement = ComputerMovement::Installed();
  if (!grid || !opponent || !movement) {
    LogUtil::LogMessage("Strategic move of force " + std::to_string(force->number) + " without a computer opponent");
    return;
  }
  // An objective already set on the force is the sole candidate, so the scoring below cannot turn
  // the force away from it.
  std::vector<int> candidates =
      force->objectiveHex >= 1 ? std::vector<int>{force->objectiveHex} : AIStrategicMove_DestinationHexes(*force);
  // The shuffle and the coin toss on equal scores keep the order of the candidate list from
  // deciding between them.
  ListExtensions::Shuffle(candidates);
  const auto toForce = grid->LandDistance(candidates, force->hexNumber(), STRATEGICMOVE_MAXDISTANCE, force.get());
  int destination = -1;
  double bestScore = -99999;
  for (int candidate : candidates) {
    double score = AIStrategicMoveObjectiveScore(*force, candidate, DistanceOf(toForce, candidate));
    if (score > bestScore || (score == bestScore && DiceUtil::DX(2) == 1)) {
      bestScore = score;
      destination = candidate;
    }
  }
  if (destination == -1) return;
  // Being best placed already ends the method before the reachable hexes are scored, so such a
  // force does not shift for a better reserve score nearby.
  if (destination == force->hexNumber()) {
    LogUtil::LogMessage("No strategic move" + std::to_string(destination) + " ");
    return;
  }

  std::vector<std::shared_ptr<MoveOption>> options;
  std::vector<int> reachable;
  for (const auto& option : movement->MoveHexesPerForce(*force)) {
    // A hex may be offered by more than one option. The first is kept, so that a hex is scored
    // once and the toss on ties is not weighted towards it.
    if (!option || std::find(reachable.begin(), reachable.end(), option->hex) != reachable.end()) continue;
    options.push_back(option);
    reachable.push_back(option->hex);
  }
  // One search from the destination covers all reachable hexes, instead of a search per option in
  // the loop below.
  const auto toDestination = grid->LandDistance(reachable, destination, STRATEGICMOVE_MAXDISTANCE, force.get());
  const auto [french, guard] = movement->ForcedMarchingUseFrenchModifiers(*force);
  const SideType enemy = Side::Opposite(force->GetSide());

  int chosen = -1;
  double chosenScore = -9999;
  std::shared_ptr<LandBattle> chosenBattle;
  for (const auto& option : options) {
    const int distance = DistanceOf(toDestination, option->hex);
    ReserveMoveScore reserve = opponent->AIMoveReserveScore(*force, option->hex);
    double score = reserve.score + DiceUtil::DX(2) - distance;
    // Only a plain overrun is worth the enemy it sweeps away, weighed by the chance of the march.
    if (option->status == CellMoveStatusType::Overrun) {
      double lossValue = 0;
      for (const auto& enemyForce : LandForce::ForcesInHex(enemy, option->hex, false))
        for (const auto& unit : enemyForce->GetLandUnits())
          if (dynamic_cast<const CombatLandUnit*>(unit.get())) lossValue += unit->AILossValue(false);
      // An option with movement points to spare is asked about at 0 extra points rather than at a
      // negative number.
      double chance = ForcedMarchingTable::ChanceToSuceed(std::max(option->ExtraMPNeeded(), 0), *force, french, guard);
      score += chance * lossValue;
    }
    // For a force with an objective the distance weighs three times as much in all: at distance 4
    // it costs 4 above and 8 here, 12 together. The reserve score then has less power to draw the
    // force aside.
    if (force->objectiveHex >= 1) score -= 2.0 * distance;
    if (score > chosenScore || (score == chosenScore && DiceUtil::DX(2) == 1)) {
      chosenScore = score;
      chosen = option->hex;
      // The battle is kept together with the hex whose score it came from, because the attack
      // plans below must match the hex finally chosen.
      chosenBattle = reserve.battle;
    }
  }
  if (chosen == -1) return;
  LogUtil::LogMessage("Strategic move to " + std::to_string(chosen) + " ");
  opponent->MoveEnsuringSupply(force, chosen);
  // The move can end short of the chosen hex, and a planned attack may count on the force only if
  // it has arrived.
  if (force->hexNumber() != chosen || !chosenBattle) return;
  // A battle already planned from this hex takes the force in; one planned from another hex is
  // replaced by an attack from here.
  if (chosenBattle->attackHexNumber == chosen)
    opponent->JoinPlannedAttack(*chosenBattle, force);
  else
    opponent->ReplacePlannedAttack(*chosenBattle, force, chosen);
}

// Gathers the side's forces for which WouldReach holds, leaving out empty ones and excludeForce,
// which lets a caller ask what the others could do without that force.
LandForceGroup ComputerHooks::ForcesAbleToReachObjectiveOnTime(SideType side, int hex, int turnOffset,
                                                               const LandForce* excludeForce) const {
  LandForceGroup forces;
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  const int turnsLeft = sequence ? sequence->TurnsLeft(side) : 0;
  // The estimate runs out of turns before the bound by air applies; then only the search tells.
  const bool boundByAir = grid && turnsLeft >= 1 && turnOffset < turnsLeft + 1;
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() == 0 || force.get() == excludeForce) continue;
    // The side of a force is worked out from its units: the cheap bound is asked first.
    if (boundByAir && force->TurnsToReachByAirAtLeast(*grid, hex) > turnOffset) continue;
    if (force->GetSide() == side && force->WouldReach(hex, turnOffset)) forces.Add(force);
  }
  return forces;
}

int ComputerHooks::SPConcentration(SideType side, int hex, int turnOffset, const LandForce* excludeForce) const {
  int steps = ForcesAbleToReachObjectiveOnTime(side, hex, turnOffset, excludeForce).CombatSteps(false);
  auto grid = GD::map();
  // The side that controls the hex counts a fifth more, rounded to the nearest whole step: 10
  // steps become 12, and 7 become 8 from 8.4.
  if (grid && grid->ControllingSide(hex) == side) return int(std::nearbyint(steps * 1.2));
  return steps;
}

bool ComputerHooks::MaySideGrabObjective(SideType side, std::string_view obj, int turnsleft) const {
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  if (!sequence || !grid) return false;
  const int turns = sequence->TurnsLeft(side);
  // A turnsleft of 0 or less, or one beyond the end of the game, means all the turns the side has
  // left. With 5 turns left, 3 gives 3, while 0 and 8 both give 5.
  const int horizon = turnsleft > 0 && turnsleft < turns ? turnsleft : turns;
  const int hex = grid->GetHexFromName(obj);
  const SideType enemy = Side::Opposite(side);
  const int own = SPConcentration(side, hex, horizon, nullptr);
  const int enemySteps = SPConcentration(enemy, hex, horizon, nullptr);
  // The 10 stands for an objective no enemy can reach. It passes both tests at the end and also
  // avoids dividing by zero enemy steps.
  double ratio = 10;
  if (enemySteps == 0) {
    if (horizon == 1) return true;
  } else {
    ratio = std::nearbyint(double(own) / enemySteps);
    if (horizon == 1 && ratio >= 0.5) return true;
  }
  // A place the enemy controls asks for a higher ratio than one that is the side's own or in
  // nobody's hands.
  if (grid->ControllingSide(hex) == enemy) return ratio >= 1;
  return ratio >= 2.0 / 3.0;
}

std::shared_ptr<LandUnitGroup> ComputerHooks::AIChooseReinforcementStack(const Reinforcement& reinforcement) const {
  return DiceUtil::RandomItemFromCollection(reinforcement.stacks);
}
