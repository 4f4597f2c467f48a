// The round rules of a simulated battle: strength with supply, odds, modifier, losses and the units
// lost, reinforcements joining, and the end of the battle with its estimated winner.
#include "ai/SimulatedLandBattleState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ai/SimulatedLandBattle.h"
#include "infra/DiceUtil.h"
#include "state/GD.h"

namespace {

// Holds the round rules for one node of the battle tree. A state keeps its morale losses, a mask
// of joined support groups and a run of lost units, while the units themselves stay in the
// battle's snapshot, shared by all states. ApplyLosses turns an outcome into morale loss and lost
// units, JoinAttempts may bring in support, and CheckIfBattleOver reads what both changed to
// settle the end and the likely winner. Strength and morale are derived from the snapshot at each
// call.
constexpr int A = SimulatedLandBattleState::ATTACKER;
constexpr int D = SimulatedLandBattleState::DEFENDER;

bool IsDemoralizing(CombatLossType type) {
  return type == CombatLossType::D1 || type == CombatLossType::D2 || type == CombatLossType::D3;
}

}  // namespace

// Steps of the main group and the joined support groups. They come from the snapshot, so units
// picked as lost in the tree are not deducted here or in NonDestroyedCombatSteps.
int SimulatedLandBattleState::RawSP(int side) const {
  const auto& groups = battle->snapshot[std::size_t(side)].groups;
  int steps = groups.empty() ? 0 : groups[0].steps;
  for (std::size_t g = 1; g < groups.size(); ++g)
    if (HasJoined(side, int(g) - 1)) steps += groups[g].steps;
  return steps;
}

int SimulatedLandBattleState::NonDestroyedCombatSteps(int side) const {
  const auto& groups = battle->snapshot[std::size_t(side)].groups;
  int steps = groups.empty() ? 0 : groups[0].liveSteps;
  for (std::size_t g = 1; g < groups.size(); ++g)
    if (HasJoined(side, int(g) - 1)) steps += groups[g].liveSteps;
  return steps;
}

// Chooses the source of supply: raw strength for cache and enemy threat computations, the forces'
// own figures during a battle round, and otherwise the supply model, asked by the mask of joined
// groups.
int SimulatedLandBattleState::SuppliedSP(int side) const {
  if (isCacheComputation || isEnemyThreatComputation) return RawSP(side);
  if (battle->battleRoundSegment) {
    const auto& groups = battle->snapshot[std::size_t(side)].groups;
    int steps = groups.empty() ? 0 : groups[0].ownSupplied;
    for (std::size_t g = 1; g < groups.size(); ++g)
      if (HasJoined(side, int(g) - 1)) steps += groups[g].ownSupplied;
    return steps;
  }
  return battle->SuppliedByModel(side, joined[std::size_t(side)]);
}

int SimulatedLandBattleState::AttackingSP() const {
  int supplied = SuppliedAttackingSP();
  int unsupplied = RawAttackingSP() - supplied;
  // Unsupplied steps count half, rounded up: 7 steps with 4 supplied give 4 + (3 + 1) / 2 = 6.
  return supplied + (unsupplied + 1) / 2;
}

int SimulatedLandBattleState::DefendingSP() const { return RawDefendingSP() * (isAssault ? 2 : 1); }

int SimulatedLandBattleState::LargerForceCombatSteps() const { return std::max(AttackingSP(), DefendingSP()); }
int SimulatedLandBattleState::SmallerForceCombatSteps() const { return std::min(AttackingSP(), DefendingSP()); }

// Losses go by real steps, without the halving for supply or the doubling in a city: 6 attackers
// assaulting 4 defenders face a strength of 8, but losses are reckoned on 4.
int SimulatedLandBattleState::SmallerCombatStepsForLosses() const {
  return std::min(RawAttackingSP(), RawDefendingSP());
}

double SimulatedLandBattleState::RawRatio() const {
  int larger = LargerForceCombatSteps();
  int smaller = SmallerForceCombatSteps();
  if (smaller > 0) return double(larger) / double(smaller);
  // Infinity stands for a force facing nothing, NaN for two empty sides.
  return larger > 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

BattleRatioType SimulatedLandBattleState::LargerForceVSSmallerForceRatio() const {
  return LandBattle::RatioClass(LargerForceCombatSteps(), SmallerForceCombatSteps(), battle->highestRatio);
}

bool SimulatedLandBattleState::SuperiorRatio() const {
  if (LargerForceVSSmallerForceRatio() == BattleRatioType::R4vs1) return true;
  int smaller = SmallerForceCombatSteps();
  // With one step the formula below would ask for 4 * 1 - 3 = 1, which any larger force meets;
  // with 3 it asks for 9.
  if (smaller <= 1) return false;
  return LargerForceCombatSteps() >= 4 * smaller - 3;
}

// The commonest morale among the groups taking part, less what was lost so far and never below 0.
// A joining group can shift the starting morale, as its units enter the counts.
int SimulatedLandBattleState::MoraleOf(int side) const {
  const auto& groups = battle->snapshot[std::size_t(side)].groups;
  std::array<int, 5> counts{};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0 && !HasJoined(side, int(g) - 1)) continue;
    for (std::size_t m = 0; m < counts.size(); ++m) counts[m] += groups[g].moraleCounts[m];
  }
  int chosen = SimulatedLandBattle::MostCommonMorale(counts, side == D && isAssault);
  return std::max(0, chosen - moraleLoss[std::size_t(side)]);
}

std::array<int, 2> SimulatedLandBattleState::Morale() const { return {MoraleOf(A), MoraleOf(D)}; }

bool SimulatedLandBattleState::TerrainTakenIntoAccount() const { return !isAssault && !isCacheComputation; }

// Sums from the attacker's point of view and bounds the total last, so that opposing terms can
// cancel first.
int SimulatedLandBattleState::AttackerModifier() const {
  int a = TerrainTakenIntoAccount() ? battle->terrainModifier : 0;
  a += battle->leaderModifier;
  // The Guard replaces the morale difference in the round it is committed.
  if (round == 1 && frenchImperialGuard[A])
    a += 3;
  else if (round == 1 && frenchImperialGuard[D])
    a -= 3;
  else
    a += MoraleOf(A) - MoraleOf(D);
  if (round == 1) {
    if (cavalryCharge[A]) a += 1;
    if (cavalryCharge[D]) a -= 1;
  }
  return LandBattle::BoundedModifier(a);
}

// Deals one outcome to both sides. losses[0] belongs to the larger force and losses[1] to the
// smaller, and both are turned into steps on the smaller side's strength.
void SimulatedLandBattleState::ApplyLosses(std::array<CombatLossType, 2> losses) {
  int sp = SmallerCombatStepsForLosses();
  int largerSteps = LandBattleTables::CombatLoss(nullptr, SideType::None, losses[0], sp);
  int smallerSteps = LandBattleTables::CombatLoss(nullptr, SideType::None, losses[1], sp);
  // Equal strength makes the attacker the larger force, so he takes losses[0].
  bool attackerSmaller = AttackingSP() < DefendingSP();
  CombatLossType typeA = attackerSmaller ? losses[1] : losses[0];
  CombatLossType typeD = attackerSmaller ? losses[0] : losses[1];
  int stepsA = attackerSmaller ? smallerSteps : largerSteps;
  int stepsD = attackerSmaller ? largerSteps : smallerSteps;
  int moraleA = LandBattleTables::MoraleLoss(typeA);
  int moraleD = LandBattleTables::MoraleLoss(typeD);
  moraleLoss[A] += moraleA;
  moraleLoss[D] += moraleD;
  // The Guard's side loses all its morale at once when the Guard gives way.
  if (round == 1 && frenchImperialGuard[A] && IsDemoralizing(typeA))
    moraleLoss[A] = 3;
  else if (round == 1 && frenchImperialGuard[D] && IsDemoralizing(typeD))
    moraleLoss[D] = 3;
  // Runs after moraleLoss is updated, because the choice of units goes by the morale the side has
  // left.
  PreComputeLosses(1, stepsA, moraleA);
  PreComputeLosses(2, stepsD, moraleD);
}

// Picks this round's lost units at random and appends them to the state's run in the shared
// buffer. One pick prefers cavalry when a loss of two or more comes with morale loss, or when a
// side that charged loses anything.
void SimulatedLandBattleState::PreComputeLosses(int sideOrder, int loss, int moraleLossThisRound) {
  const int side = sideOrder == 1 ? A : D;
  const std::size_t s = std::size_t(side);
  auto& snap = battle->snapshot[s];
  auto& runs = battle->lostRuns;
  bool cavalryPick = (loss > 1 && moraleLossThisRound > 0) || (loss > 0 && cavalryCharge[s]);
  if (cavalryPick) ++higherLoss[s];

  // The state's run moves to the end of the buffer, where this round's picks follow it.
  int units = 0;
  for (std::size_t g = 0; g < snap.groups.size(); ++g)
    if (g == 0 || HasJoined(side, int(g) - 1)) units += snap.groups[g].end - snap.groups[g].begin;
  runs.reserve(runs.size() + std::size_t(lostCount[s] + units));
  int begin = int(runs.size());
  // Copied rather than extended, since sibling states still point to the parent's run.
  for (int i = 0; i < lostCount[s]; ++i) runs.push_back(runs[std::size_t(lostBegin[s] + i)]);
  lostBegin[s] = begin;

  int m = MoraleOf(side);
  // No more picks than units listed, so at least one list has a unit for each pick.
  int n = std::min(loss, units);
  auto& lists = battle->pickLists;
  for (auto& list : lists) list.clear();
  // 0: cavalry of morale m, 1: the rest of morale m, 2 and 3: the same of any other morale.
  for (std::size_t g = 0; g < snap.groups.size(); ++g) {
    if (g > 0 && !HasJoined(side, int(g) - 1)) continue;
    for (int u = snap.groups[g].begin; u < snap.groups[g].end && n > 0; ++u) {
      const auto& unit = snap.units[std::size_t(u)];
      std::size_t list = (unit.morale == m ? 0 : 2) + (unit.cavalry ? 0 : 1);
      lists[list].push_back(std::uint16_t(u));
    }
  }
  auto take = [](std::vector<std::uint16_t>& list) {
    int i = DiceUtil::DX(int(list.size())) - 1;
    std::uint16_t unit = list[std::size_t(i)];
    list.erase(list.begin() + i);
    return unit;
  };
  for (int g = 1; g <= n; ++g) {
    bool aEmpty = lists[0].empty() && lists[1].empty();
    bool bEmpty = lists[2].empty() && lists[3].empty();
    // Odd picks take morale m and even picks the others, each falling back on the other pair when
    // its own is empty: three losses go m, other, m.
    std::size_t group = ((g % 2 == 1 && !aEmpty) || bEmpty) ? 0 : 2;
    auto& cavalry = lists[group];
    auto& others = lists[group + 1];
    std::uint16_t picked;
    // If this pair has no cavalry, the wish stays open for the next pick.
    if (cavalryPick && !cavalry.empty()) {
      picked = take(cavalry);
      cavalryPick = false;
    } else if (!others.empty()) {
      picked = take(others);
    } else {
      picked = take(cavalry);
    }
    runs.push_back(picked);
  }
  lostCount[s] = int(runs.size()) - begin;

  // A garrison broken in its city while the attacker still stands is lost whole.
  if (sideOrder == 2 && isAssault && moraleLoss[s] >= m && NonDestroyedCombatSteps(A) >= 1) {
    // Drops this round's n picks, keeping the run from earlier rounds, before the units of all
    // groups taking part are added.
    runs.resize(std::size_t(begin + lostCount[s] - n));
    for (std::size_t g = 0; g < snap.groups.size(); ++g) {
      if (g > 0 && !HasJoined(side, int(g) - 1)) continue;
      for (int u = snap.groups[g].begin; u < snap.groups[g].end; ++u) runs.push_back(std::uint16_t(u));
    }
    lostCount[s] = int(runs.size()) - begin;
  }
}

// Lets support groups roll to join from the second round on. Leadership 0 needs a 5 or 6,
// leadership 2 a 3 or more.
void SimulatedLandBattleState::JoinAttempts() {
  if (round == 1) return;
  // Taken before the rolls: a side that at least doubles, say from 4 to 8, recovers all its
  // morale.
  std::array<int, 2> before{RawSP(A), RawSP(D)};
  for (int side : {A, D}) {
    const auto& groups = battle->snapshot[std::size_t(side)].groups;
    for (std::size_t g = 1; g < groups.size(); ++g) {
      int bit = int(g) - 1;
      // A group in the battle already has nothing left to bring.
      if (HasJoined(side, bit)) continue;
      if (DiceUtil::DX(6) + groups[g].bestLeaderShip > 4) joined[std::size_t(side)] |= 1u << bit;
    }
  }
  for (int side : {A, D})
    if (RawSP(side) >= 2 * before[std::size_t(side)]) moraleLoss[std::size_t(side)] = 0;
}

// Decides whether the branch ends and sets the chances to win. c carries both in one number:
// positive is the attacker's chance, negative the defender's.
void SimulatedLandBattleState::CheckIfBattleOver() {
  auto [ma, md] = Morale();
  double c = 0;
  if (md >= 1 && ma <= 0)
    c = -1;
  else if (md <= 0 && ma >= 1)
    c = 1;
  // With both at 0 the battle ends without a winner, as c stays 0.
  if (ma == 0 || md == 0) isOver = true;
  if (!isOver) {
    int na = NonDestroyedCombatSteps(A);
    int nd = NonDestroyedCombatSteps(D);
    if (na < 1 && nd > 0)
      c = -1;
    else if (nd < 1 && na >= 1)
      c = 1;
    if (na == 0 || nd == 0) isOver = true;
  }
  // A battle still open after round 2 is not played on but estimated from odds, modifier and size.
  if (!isOver && round > 1) {
    isOver = true;
    int attacking = AttackingSP();
    int defending = DefendingSP();
    BattleRatioType ratio = LargerForceVSSmallerForceRatio();
    int d = 0;
    // Tested first, because SuperiorRatio is true for R4vs1 as well.
    if (ratio == BattleRatioType::R4vs1)
      d = 8;
    else if (SuperiorRatio())
      d = 4;
    else if (ratio == BattleRatioType::R2vs1)
      d = 2;
    else if (ratio == BattleRatioType::R3vs2)
      d = 1;
    int va = attacking >= defending ? d : 0;
    int vd = attacking >= defending ? 0 : d;
    va += AttackerModifier();
    // Small forces are marked down: 2 steps cost 1 point, 1 step costs 2.
    if (attacking <= 2) va -= 3 - attacking;
    if (defending <= 2) vd -= 3 - defending;
    // Leaves the difference with the stronger side, also when one value is negative: -1 against 2
    // becomes 0 against 3.
    if (va < vd) {
      vd -= va;
      va = 0;
    } else if (va > vd) {
      va -= vd;
      vd = 0;
    } else {
      va = vd = 0;
    }
    va = std::min(va, attacking);
    vd = std::min(vd, defending);
    if (va != vd) {
      // A lead of 3 gives 0.1 * 4 = 0.4; from 7 on the chance stays at 0.8.
      c = std::min(0.8, 0.1 * double(std::max(va, vd) + 1));
      if (vd > va) c = -c;
    } else {
      c = attacking > defending ? 0.1 : attacking < defending ? -0.1 : 0;
    }
  }
  if (!isOver) return;
  // A side with no supplied step cannot make its win good.
  if ((c > 0 && SuppliedAttackingSP() == 0) || (c < 0 && SuppliedDefendingSP() == 0)) {
    // The state remains over, so its losses still enter the sums.
    chanceToWin = {0, 0};
    return;
  }
  chanceToWin = c > 0   ? std::array<double, 2>{c, 0}
                : c < 0 ? std::array<double, 2>{0, -c}
                        : std::array<double, 2>{0, 0};
}

// Sums over snapshot indices, so the snapshot must be the one the tree was played on.
double SimulatedLandBattleState::LostLossValue(int side) const {
  const auto& units = battle->snapshot[std::size_t(side)].units;
  double value = 0;
  for (int i = 0; i < lostCount[std::size_t(side)]; ++i) value += units[std::size_t(LostUnit(side, i))].lossValue;
  return value;
}

// i runs from 0 to lostCount - 1 for that side; the range is not checked here.
int SimulatedLandBattleState::LostUnit(int side, int i) const {
  return battle->lostRuns[std::size_t(lostBegin[std::size_t(side)] + i)];
}
