// The simulated battle's outcome tree and its score: the snapshot of both sides, the rounds played
// through the combat table's distribution, the fold into loss value, the outcome table's shortcut,
// pursuit, alliance gain and supply depots.
#include <algorithm>
#include <cmath>

#include "ai/AIBattleCache.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "infra/NumberText.h"
#include "map/HexTerrain.h"
#include "scenario/AllianceHooks.h"
#include "scenario/BattleHooks.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MapHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/AI.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Values a simulated land battle as a number that rises with the attacker's prospects. Score looks
// for a ready row in the battle cache and otherwise plays a tree of rounds whose states carry
// chances, morale and lost units. Both ways rest on the snapshot of the two sides, so TakeSnapshot
// has to run before strengths, morale or unit values are read. InitStates, the round loop and
// ExpectedValue work in that order on the shared states and lostRuns buffers, which the next tree
// overwrites. City, alliance, pursuit and depot terms join the losses at the end.
constexpr int A = SimulatedLandBattleState::ATTACKER;
constexpr int D = SimulatedLandBattleState::DEFENDER;

}  // namespace

double LandBattleTables::ExpectedSimplifiedLosses(SimulatedLandBattle& battle, int roundAhead,
                                                  bool isCacheComputation) {
  return battle.ExpectedSimplifiedLosses(roundAhead, isCacheComputation);
}

// Flattens one side into plain arrays. Group 0 is the main force, present even when it is empty,
// and group g above 0 is the support group that bit g - 1 of a joined mask stands for. A group's
// units lie together in snap.units from begin up to end, and the states name lost units by that
// index. battleRoundSegment has to be set before the call, since it decides whether ownSupplied is
// filled.
void SimulatedLandBattle::SnapshotSide(int side, const LandForceGroup& main, const SupportGroup& support, int hex) {
  SideSnapshot& snap = snapshot[std::size_t(side)];
  snap.units.clear();
  snap.groups.clear();
  snap.suppliedByMask.clear();
  snap.hex = hex;
  snap.leaderLossValue = 0;
  // Room for every unit and group at once: a new battle object is snapshot once or twice.
  std::size_t units = 0;
  // Starts at 1 for the main group, so the test below admits MAXSUPPORTGROUPS support groups, as
  // many as the second loop adds.
  std::size_t groups = 1;
  auto tally = [&units](const LandForceGroup& forces) {
    for (const auto& force : forces)
      if (force && force->LandUnits) units += std::size_t(force->LandUnits->Count());
  };
  tally(main);
  for (const auto& [supportHex, forces] : support) {
    if (int(groups) > MAXSUPPORTGROUPS) break;
    tally(forces);
    ++groups;
  }
  // Leaders are in this count although they get no SimUnit, so it is an upper bound.
  snap.units.reserve(units);
  snap.groups.reserve(groups);
  auto add = [&](const LandForceGroup& forces, bool isMain) {
    SimGroup group;
    // A pointer, not a copy: SuppliedByModel walks these forces later, so the lists have to stay
    // in place as long as the snapshot is used.
    group.forces = &forces;
    group.begin = int(snap.units.size());
    bool hasLeader = false;
    for (const auto& force : forces) {
      if (!force || !force->LandUnits) continue;
      if (battleRoundSegment) group.ownSupplied += force->SuppliedCombatSteps();
      for (const auto& unit : *force->LandUnits) {
        if (!unit) continue;
        // Leaders add no step. The group's best leadership serves its roll to join, and the flag
        // makes the first leader's value replace whatever the field started with.
        if (IsLeader(unit)) {
          int leadership = static_cast<const ::Leader&>(*unit).LeaderShip();
          group.bestLeaderShip = hasLeader ? std::max(group.bestLeaderShip, leadership) : leadership;
          hasLeader = true;
          if (isMain) snap.leaderLossValue += unit->AILossValue(false);
          continue;
        }
        auto combat = AsCombat(unit);
        if (!combat) continue;
        SimUnit sim;
        sim.cavalry = unit->IsCavalry();
        sim.destroyed = unit->isDestroyed();
        sim.morale = combat->Morale();
        sim.lossValue = combat->AILossValue(false);
        snap.units.push_back(sim);
        // A destroyed unit still counts as a step and in the morale counts; liveSteps leaves it
        // out.
        ++group.steps;
        if (!sim.destroyed) ++group.liveSteps;
        // A morale outside the counted range is left out of the counts, while the unit keeps its
        // step.
        if (sim.morale >= 0 && sim.morale < int(group.moraleCounts.size()))
          ++group.moraleCounts[std::size_t(sim.morale)];
      }
    }
    group.end = int(snap.units.size());
    snap.groups.push_back(group);
  };
  add(main, true);
  int count = 0;
  for (const auto& [supportHex, forces] : support) {
    if (count++ >= MAXSUPPORTGROUPS) break;
    add(forces, false);
  }
  // One slot for each combination of support groups: two of them give 1 << 2 = 4 slots, masks 0 to
  // 3. The mark for "not worked out yet" is -1 because 0 is a possible supply.
  std::size_t masks = std::size_t(1) << (snap.groups.size() - 1);
  snap.suppliedByMask.assign(masks, -1);
}

void SimulatedLandBattle::TakeSnapshot() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  bool inBattleRound = dynamic_cast<BattleRoundSegment*>(segment.get()) != nullptr;
  auto scenario = GD::scenario();
  // Read before the early return below, so the ratio classes follow the scenario even when the
  // units are kept.
  highestRatio = scenario ? hooks::Battles(scenario)->HighestRatio() : 4.0;
  // The units are read once: a battle scored again with the same forces keeps what it read,
  // the supply of each combination of joined groups included.
  scratchSignature.clear();
  // Two places for the hexes, then one per group for its count and two per force: two groups of 2
  // and 1 forces need 2 + 5 + 3 = 10.
  std::size_t length = 2;
  auto measure = [&length](const LandForceGroup& forces) { length += 1 + 2 * std::size_t(forces.Count()); };
  measure(attackingForces);
  for (const auto& [hex, forces] : attackingSupportGroup) measure(forces);
  measure(defendingForces);
  for (const auto& [hex, forces] : defendingSupportGroup) measure(forces);
  scratchSignature.reserve(length);
  auto sign = [this](const LandForceGroup& forces) {
    // The count marks where a group ends. Without it, a force moved from the main group to the
    // first support group could leave the signature unchanged.
    scratchSignature.push_back(std::uintptr_t(forces.Count()));
    for (const auto& force : forces) {
      scratchSignature.push_back(std::uintptr_t(force.get()));
      // The pointer stays the same when units join or leave a force, so their number is signed as
      // well.
      scratchSignature.push_back(std::uintptr_t(force && force->LandUnits ? force->LandUnits->Count() : 0));
    }
  };
  sign(attackingForces);
  for (const auto& [hex, forces] : attackingSupportGroup) sign(forces);
  sign(defendingForces);
  for (const auto& [hex, forces] : defendingSupportGroup) sign(forces);
  scratchSignature.push_back(std::uintptr_t(attackHexNumber));
  scratchSignature.push_back(std::uintptr_t(defenseHexNumber));
  // The segment is compared too, because a snapshot taken outside a battle round has no
  // ownSupplied figures.
  if (snapshotTaken && inBattleRound == battleRoundSegment && scratchSignature == snapshotSignature) return;
  // The swap leaves the old buffer in scratchSignature, whose room then serves the next call.
  snapshotSignature.swap(scratchSignature);
  snapshotTaken = true;
  battleRoundSegment = inBattleRound;
  SnapshotSide(A, attackingForces, attackingSupportGroup, attackHexNumber);
  SnapshotSide(D, defendingForces, defendingSupportGroup, defenseHexNumber);
  // Kept from the attacker's point of view, like leaderModifier, so that both are added to his
  // modifier. Leadership 2 against 1 gives +1, and a missing leader counts as 0.
  terrainModifier = -HexTerrain::LandBattleModifier(attackHexNumber, defenseHexNumber);
  leaderModifier =
      (attackingLeader ? attackingLeader->LeaderShip() : 0) - (defendingLeader ? defendingLeader->LeaderShip() : 0);
}

// Supplied steps of the main group plus the support groups named by the mask, worked out once per
// mask and then read from suppliedByMask. Mask 2 (binary 10) takes groups 0 and 2. Many states
// share the same mask, so the supply model is not asked again for each of them.
int SimulatedLandBattle::SuppliedByModel(int side, std::uint32_t mask) {
  SideSnapshot& snap = snapshot[std::size_t(side)];
  if (mask < snap.suppliedByMask.size() && snap.suppliedByMask[mask] >= 0) return snap.suppliedByMask[mask];
  // One scratch group serves all calls; it is cleared before use and again after the count, so no
  // units stay in it.
  if (!scratchUnits) scratchUnits = std::make_shared<LandUnitGroup>();
  scratchUnits->Clear();
  for (std::size_t g = 0; g < snap.groups.size(); ++g) {
    if (g > 0 && !((mask >> (g - 1)) & 1u)) continue;
    for (const auto& force : *snap.groups[g].forces)
      if (force && force->LandUnits)
        for (const auto& unit : *force->LandUnits) scratchUnits->Add(unit);
  }
  int supplied = AISupplyManager::SuppliedCombatSteps(*scratchUnits, snap.hex, true);
  scratchUnits->Clear();
  if (mask < snap.suppliedByMask.size()) snap.suppliedByMask[mask] = supplied;
  return supplied;
}

// The reference holds until states grows again.
SimulatedLandBattleState& SimulatedLandBattle::NewState() {
  states.emplace_back();
  states.back().battle = this;
  return states.back();
}

// Starts a new tree with a root of chance 1 in round 0. The snapshot is taken before the root is
// made, since the state methods read strengths and morale from it.
void SimulatedLandBattle::InitStates(bool cacheComputation) {
  isCacheComputation = cacheComputation;
  states.clear();
  states.reserve(91);
  // The states hold offsets into lostRuns, so the two are emptied together.
  lostRuns.clear();
  round = 0;
  TakeSnapshot();
  SimulatedLandBattleState& root = NewState();
  root.round = 0;
  root.chanceToOccur = 1;
  root.isAssault = isAssault;
  // The Guard belongs to the pro-French side, whichever role it has.
  if (frenchImperialGuard)
    root.frenchImperialGuard =
        attackerSide == SideType::ProFrench ? std::array<bool, 2>{true, false} : std::array<bool, 2>{false, true};
  auto charges = [this](SideType side) {
    return std::find(cavalryCharge.begin(), cavalryCharge.end(), side) != cavalryCharge.end();
  };
  root.cavalryCharge = {charges(attackerSide), charges(defenderSide())};
  root.isCacheComputation = cacheComputation;
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  // The computer valuing an enemy attack while it plans its own moves: the moving side is the
  // side to play.
  auto movement = dynamic_cast<MovementSegment*>(segment.get());
  root.isEnemyThreatComputation = movement && attackerSide != movement->side;
  for (const auto& force : attackingForces)
    if (force) CheckLargeStack(*force);
  for (const auto& force : defendingForces)
    if (force) CheckLargeStack(*force);
}

// Adds the child that one combat outcome leads to. The order matters: the round is raised first
// because the loss and join rules test it, losses come before reinforcements, which can wipe out
// morale loss, and the end is judged on the result of both.
void SimulatedLandBattle::BuildStateFromPreviousRound(int parentIndex, std::array<CombatLossType, 2> losses,
                                                      double chance) {
  // Taken by value: push_back may move the vector, and a reference to the parent would then
  // dangle.
  SimulatedLandBattleState child = states[std::size_t(parentIndex)];
  child.round += 1;
  // Chances multiply along the branch: an outcome of 6 in 36 followed by one of 9 in 36 gives 1/6
  // * 1/4 = 1/24.
  child.chanceToOccur *= chance;
  child.chanceToWin = {0, 0};
  child.isOver = false;
  states.push_back(child);
  SimulatedLandBattleState& state = states.back();
  state.ApplyLosses(losses);
  state.JoinAttempts();
  state.CheckIfBattleOver();
}

// Plays the tree breadth first, one round per pass, and folds the finished states into one value.
// CheckIfBattleOver ends a battle still open in round 2, so two passes finish all branches; with
// fewer, the open ones would be missing from the sums.
double SimulatedLandBattle::ExpectedSimplifiedLosses(int roundAhead, bool cacheComputation) {
  InitStates(cacheComputation);
  bool oneHex = IsCapture() || IsDefense();
  // A capture or defence has no combat result to look up: its single outcome of 36 in 36 passes
  // the whole chance on without loss.
  static constexpr LandBattleTables::Outcome NO_LOSS{36, {CombatLossType::None, CombatLossType::None}};
  for (int i = 0; i < roundAhead; ++i) {
    // Fixed before the pass, so children added during it wait for the next one.
    int existing = int(states.size());
    for (int s = 0; s < existing; ++s) {
      // States of an earlier round already have their children; playing them again would count
      // their chance twice.
      if (states[std::size_t(s)].isOver || states[std::size_t(s)].round < i) continue;
      std::span<const LandBattleTables::Outcome> outcomes(&NO_LOSS, 1);
      if (!oneHex) {
        const SimulatedLandBattleState& state = states[std::size_t(s)];
        BattleRatioType ratio = state.LargerForceVSSmallerForceRatio();
        // The column is the modifier plus a base that grows with the odds: a modifier of +1 gives
        // 8 at R2vs1, 7 at R3vs2 and 6 at lower odds. R4vs1 takes 12 whatever the modifier.
        int base = ratio == BattleRatioType::R2vs1 ? 7 : ratio == BattleRatioType::R3vs2 ? 6 : 5;
        int tableNumber = ratio == BattleRatioType::R4vs1 ? 12 : state.CombatTableModifier() + base;
        outcomes = LandBattleTables::ExpectedCombatResultView(tableNumber, ratio);
      }
      for (const auto& outcome : outcomes)
        BuildStateFromPreviousRound(s, {outcome.losses[0], outcome.losses[1]}, double(outcome.count) / 36.0);
    }
  }
  return ExpectedValue();
}

double SimulatedLandBattle::Score(bool cacheComputation) {
  computedScore = 0;
  double score = 0;
  const AIBattleCacheOutput* output = nullptr;
  // A computation meant for the cache must not be answered from the cache, so it goes straight to
  // the tree.
  if (isApproximative && !cacheComputation) {
    TakeSnapshot();
    AIBattleCacheEntry entry = CacheEntry();
    // A null result means there is no row for this entry, and the tree is played instead.
    output = AI::BattleCache(&entry);
  }
  if (output)
    score = ValueFromRow(*output);
  else
    score = ExpectedSimplifiedLosses(ROUNDS_MOUVEMENTSTEP, cacheComputation);
  computedScore = score;
  return score;
}

namespace {

struct TreeSums {
  std::array<double, 2> loss{};
  std::array<double, 2> lostUnits{};
  std::array<double, 2> higher{};
  std::array<double, 2> win{};
};

// Weighs each finished state by its chance: a branch of chance 0.25 that lost units worth 8 adds 2
// to the loss.
TreeSums SumFinishedStates(const std::vector<SimulatedLandBattleState>& states) {
  TreeSums sums;
  for (const auto& state : states) {
    // Inner nodes are not over; their chance is already spread over their children.
    if (!state.isOver) continue;
    for (int side : {A, D}) {
      std::size_t s = std::size_t(side);
      sums.loss[s] += state.LostLossValue(side) * state.chanceToOccur;
      sums.lostUnits[s] += state.chanceToOccur * double(state.LostUnitCount(side));
      sums.higher[s] += state.chanceToOccur * double(state.higherLoss[s]);
      sums.win[s] += state.chanceToWin[s] * state.chanceToOccur;
    }
  }
  return sums;
}

}  // namespace

// Folds the played tree into one value, with the defender's losses as gain and the attacker's as
// cost. With losses of 6 against 4, an even chance to win, a city worth 10 to the attacker and
// nothing else at stake, it gives 2 + 5 = 7.
double SimulatedLandBattle::ExpectedValue() const {
  TreeSums sums = SumFinishedStates(states);
  auto scenario = GD::scenario();
  SideType sides[2] = {attackerSide, defenderSide()};
  for (int side : {A, D}) {
    // The share of losses that still counts: a reduction of 0.2 keeps 0.8. It is applied to higher
    // as well, before PursuitTerm reads it.
    double keep = 1 - (scenario ? hooks::Battles(scenario)->AISideLossReduction(*this, sides[side]) : 0);
    sums.loss[std::size_t(side)] *= keep;
    sums.higher[std::size_t(side)] *= keep;
  }
  auto cityValue = [&](int hex, SideType side) {
    return scenario ? double(hooks::Computer(scenario)->AICityValue(hex, side, false)) : 0;
  };
  std::array<double, 2> win = sums.win;
  double value = 0;
  if (IsCapture() || IsDefense()) {
    // The attacker is taken to hold the hex for certain, whatever chanceToWin the states carry;
    // the depot term below uses this 1 too.
    win = {1, 0};
    value = sums.loss[D] - sums.loss[A] + cityValue(defenseHexNumber, attackerSide);
  } else {
    value = sums.loss[D] - sums.loss[A] + win[A] * cityValue(defenseHexNumber, attackerSide) -
            win[D] * cityValue(attackHexNumber, defenderSide()) +
            win[A] * AllianceVPExpectedGainForTheWinner(attackerSide) -
            win[D] * AllianceVPExpectedGainForTheWinner(defenderSide());
    // An assault has no pursuit, and a cache computation leaves out what depends on the place and
    // its forces.
    if (!isCacheComputation && !isAssault) value += PursuitTerm(win, sums.higher);
  }
  if (!isCacheComputation) value += SupplyDepotScore(win[A]);
  return value;
}

// Morale for the cache key, taken from the main group alone; support groups count in the states'
// own MoraleOf once they join. The Guard's 3 goes before the counts.
int SimulatedLandBattle::RuleMorale(int side) const {
  if (frenchImperialGuard && (side == A ? attackerSide : defenderSide()) == SideType::ProFrench) return 3;
  return MostCommonMorale(snapshot[std::size_t(side)].groups.front().moraleCounts, side == D && isAssault);
}

// The morale held by the most units. Counts {3, 2, 4, 0, 0} give 2, but with the city bonus they
// become {0, 5, 4, 0, 0} and give 1. Empty counts give 0, with or without the bonus.
int SimulatedLandBattle::MostCommonMorale(std::array<int, 5> counts, bool cityBonus) {
  // In a city the morale-0 units hold as morale 1.
  if (cityBonus) {
    // The array came by value, so the snapshot's counts stay as they were.
    counts[1] += counts[0];
    counts[0] = 0;
  }
  int chosen = 0;
  int chosenCount = 0;
  // Ties go to the lower morale, which is met first.
  for (int m = cityBonus ? 1 : 0; m < int(counts.size()); ++m)
    if (counts[std::size_t(m)] > chosenCount) {
      chosen = m;
      chosenCount = counts[std::size_t(m)];
    }
  return chosen;
}

// Builds the key under which a battle of this shape is looked up: main group steps, one net
// modifier, both morales and the assault flag. A terrain modifier of -1, leaders +1, morale 2
// against 1 and a charge by the attacker make -1 + 1 + 1 + 1 = 2, before the scenario's own
// modifiers and the bounding.
AIBattleCacheEntry SimulatedLandBattle::CacheEntry() {
  // SnapshotSide adds a main group in all cases, so an empty list means that no snapshot was taken
  // yet.
  if (snapshot[A].groups.empty()) TakeSnapshot();
  auto scenario = GD::scenario();
  int moraleAtt = RuleMorale(A);
  int moraleDef = RuleMorale(D);
  // In an assault the city's own defence modifier, subtracted below, takes the place of terrain.
  int m = isAssault ? 0 : terrainModifier;
  m += leaderModifier + moraleAtt - moraleDef;
  if (isAssault && scenario) m -= hooks::Battles(scenario)->CityAssaultDefenderDRM(defenseHexNumber);
  auto charges = [this](SideType side) {
    return std::find(cavalryCharge.begin(), cavalryCharge.end(), side) != cavalryCharge.end();
  };
  if (charges(attackerSide)) m += 1;
  if (charges(defenderSide())) m -= 1;
  if (scenario)
    m +=
        hooks::Battles(scenario)->SideBattleDRM(attackerSide) - hooks::Battles(scenario)->SideBattleDRM(defenderSide());
  return AIBattleCacheEntry(snapshot[A].groups.front().steps, snapshot[D].groups.front().steps, BoundedModifier(m),
                            moraleAtt, moraleDef, isAssault);
}

// The entry for callers that hold a row already; ValueFromRow itself expects a current snapshot.
double SimulatedLandBattle::ExpectedValue(const AIBattleCacheOutput& output) {
  TakeSnapshot();
  return ValueFromRow(output);
}

// Values a cached row for this battle. The row gives losses as numbers of units, so they are
// weighed here by the average unit value of the main groups, while chances to win are weighed by
// what stands to be won.
double SimulatedLandBattle::ValueFromRow(const AIBattleCacheOutput& output) {
  auto scenario = GD::scenario();
  double keepAtt = 1 - (scenario ? hooks::Battles(scenario)->AISideLossReduction(*this, attackerSide) : 0);
  double keepDef = 1 - (scenario ? hooks::Battles(scenario)->AISideLossReduction(*this, defenderSide()) : 0);
  double lossAtt = output.lossAtt * keepAtt;
  double higherLossAtt = output.higherLossAtt * keepAtt;
  double lossDef = output.lossDef * keepDef;
  double higherLossDef = output.higherLossDef * keepDef;
  double value = 0;
  if (!isCacheComputation && scenario)
    value = output.winningAtt * hooks::Computer(scenario)->AICityValue(defenseHexNumber, attackerSide, false) -
            output.winningDef * hooks::Computer(scenario)->AICityValue(attackHexNumber, defenderSide(), false) +
            output.winningAtt * AllianceVPExpectedGainForTheWinner(attackerSide) -
            output.winningDef * AllianceVPExpectedGainForTheWinner(defenderSide());
  // The mean loss value of a combat unit, a cavalry unit counted once more per expected higher loss.
  auto average = [this](int side, double cavLoss) {
    const SideSnapshot& snap = snapshot[std::size_t(side)];
    const SimGroup& main = snap.groups.front();
    // Avoids a division by zero; a side without combat units then adds no loss value.
    if (main.end == main.begin) return 0.0;
    double sum = 0;
    for (int u = main.begin; u < main.end; ++u) {
      const SimUnit& unit = snap.units[std::size_t(u)];
      // With an expected higher loss of 0.5, an infantry unit worth 2 and a cavalry unit worth 4
      // average (2 + 4 * 1.5) / 2 = 4, so 1.5 lost units weigh 6.
      sum += unit.cavalry ? unit.lossValue * (cavLoss + 1) : unit.lossValue;
    }
    return sum / double(main.end - main.begin);
  };
  value += lossDef * average(D, higherLossDef) - lossAtt * average(A, higherLossAtt);
  // A won assault also takes the leaders of the defender's main force.
  if (isAssault) value += output.winningAtt * snapshot[D].leaderLossValue;
  if (isCacheComputation) return value;
  if (!isAssault) value += PursuitTerm({output.winningAtt, output.winningDef}, {higherLossAtt, higherLossDef});
  return value + SupplyDepotScore(output.winningAtt);
}

// The gain from pursuing a beaten enemy: the winner's chance times the cheapest unit of the
// loser's main group. With 3 cavalry less 0.5 expected loss against 1 less 0.25, the attacker
// leads by 2.5 to 0.75; at a 0.6 chance and a cheapest unit worth 2 this adds 1.2. Equal cavalry
// gives 0.
double SimulatedLandBattle::PursuitTerm(std::array<double, 2> win, std::array<double, 2> higher) const {
  auto scenario = GD::scenario();
  auto cavalry = [this](int side) {
    const SideSnapshot& snap = snapshot[std::size_t(side)];
    const SimGroup& main = snap.groups.front();
    int steps = 0;
    for (int u = main.begin; u < main.end; ++u) steps += snap.units[std::size_t(u)].cavalry ? 1 : 0;
    return steps;
  };
  auto smallest = [this](int side) {
    const SideSnapshot& snap = snapshot[std::size_t(side)];
    const SimGroup& main = snap.groups.front();
    // The starting value cannot reach the result: smallest is asked for a side with more than one
    // step, and a group's steps are exactly the units in its range.
    double value = 999999;
    for (int u = main.begin; u < main.end; ++u) value = std::min(value, snap.units[std::size_t(u)].lossValue);
    return value;
  };
  auto superior = [&](SideType side) { return scenario && hooks::Battles(scenario)->SideHasCavalrySuperiority(side); };
  double e = std::max(0.0, double(cavalry(A)) - higher[A]);
  double f = std::max(0.0, double(cavalry(D)) - higher[D]);
  int stepsAtt = snapshot[A].groups.front().steps;
  int stepsDef = snapshot[D].groups.front().steps;
  // The weaker cavalry still prevents pursuit if its side has cavalry superiority, unless none of
  // it is left.
  if (e > f && (f == 0 || !superior(defenderSide())) && stepsDef > 1) return win[A] * smallest(D);
  if (e < f && (e == 0 || !superior(attackerSide)) && stepsAtt > 1) return -win[D] * smallest(A);
  return 0;
}

// Victory points the winner can expect, scaled by the scenario, or 0 where alliance points are not
// in play. Napoleon counts for an anti-French winner, a large stack on the losing side adds 1, and
// the cities of both hexes are asked for.
double SimulatedLandBattle::AllianceVPExpectedGainForTheWinner(SideType winnerSide) const {
  auto scenario = GD::scenario();
  if (!scenario || !hooks::Alliance(scenario)->AllianceInUse() || !hooks::Alliance(scenario)->AllianceUseVP() ||
      hooks::Alliance(scenario)->AlliancePhaseDeleted())
    return 0;
  double increase = 0;
  if (winnerSide == SideType::AntiFrench) {
    const LandForceGroup& proFrench = attackerSide == SideType::ProFrench ? attackingForces : defendingForces;
    for (const auto& force : proFrench)
      if (force && force->HasLeader(LeaderName::Napoleon)) {
        increase = hooks::Alliance(scenario)->AllianceVPNapoleon();
        break;
      }
  }
  if (!LargeStacksBySide(Side::Opposite(winnerSide)).empty()) increase += 1;
  increase += hooks::Alliance(scenario)->AIAllianceVPCity(winnerSide, defenseHexNumber);
  increase += hooks::Alliance(scenario)->AIAllianceVPCity(winnerSide, attackHexNumber);
  // The multiplier is chosen by the whole part of the increase but applied to all of it.
  return hooks::Alliance(scenario)->AIAllianceVictoryMulitplier(winnerSide, int(increase)) * increase;
}

// Depots are worth more to a side that stays exposed to attrition, so forces are charged at a rate
// that starts at 0.1, or 0.15 on difficult ground, and grows with attrition bonus and winter.
double SimulatedLandBattle::SupplyDepotScore(double winningAtt) const {
  auto scenario = GD::scenario();
  if (!scenario) return 0;
  auto sequence = GD::GameSequence();
  double sum = 0;
  for (const auto& force : AllCommittedForces()) {
    if (!force) continue;
    double rate = hooks::Map(scenario)->IsOccuringOnDifficultMapParea() ? 0.15 : 0.1;
    rate += 0.05 * hooks::Supply(scenario)->ForceGetAttritionBonus(*force);
    SideType side = force->side();
    // Once the side's attrition segment is past this turn, Month is asked with 1 instead of 0 for
    // the winter test.
    if (sequence) {
      int month = sequence->Month(sequence->SegmentAlreadyPastThisTurn<AttritionSegment>(side) ? 1 : 0);
      if (GameSequence::IsWinter(month)) rate += 0.05;
    }
    // An attacking force costs by the chance of not winning, a defending one gains the attacker by
    // the chance of winning: at 0.7 and a rate of 0.1 that is -0.03 and +0.07.
    double r = side == attackerSide ? -(1 - winningAtt) * rate : winningAtt * rate;
    for (NationType nation : force->CombatStepsNationTypes())
      sum += r * AISupplyManager::SupplyDepotValue(force->hexNumber(), nation);
  }
  // The cap limits gains; a negative sum passes through.
  return std::min(hooks::Supply(scenario)->MaxSupplyDepotScore(defenseHexNumber), 0.5 * sum);
}

// Gives an empty group rather than null when the forces yield no units.
std::shared_ptr<LandUnitGroup> SimulatedLandBattle::defendingUnits() const {
  auto units = defendingForces.LandUnits();
  return units ? units : std::make_shared<LandUnitGroup>();
}

// The sums go out without the side loss reduction, because ValueFromRow applies it when the row is
// read.
std::string SimulatedLandBattle::ExpectedValueString() const {
  TreeSums sums = SumFinishedStates(states);
  // Counts of lost combat units, not loss values: the reader weighs them by the average unit value
  // of the battle it looks up.
  return ExpectedValueString(AIBattleCacheOutput(sums.lostUnits[A], sums.lostUnits[D], sums.higher[A], sums.higher[D],
                                                 sums.win[A], sums.win[D]));
}

std::string SimulatedLandBattle::ExpectedValueString(const AIBattleCacheOutput& output) { return output.Key(); }
