// The reserve step of the computer's movement phase, and the value of a hex for a reserve force.
#include <algorithm>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/BattleHooks.h"
#include "scenario/ComputerHooks.h"
#include "scenario/Hedgehog.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Each force of the side in play, in registry order, as LandForce::Forces lists them: the scores
// below walk them for every hex they weigh, and make no list for it.
template <class Visit>
void ForEachForceOf(SideType side, Visit visit) {
  // Null entries, empty stacks and the other side are filtered here, so the callbacks below use
  // their force without checking it.
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && force->side() == side) visit(force);
}

// Puts the force back where it stood however the score is left.
class HexRestore {
 public:
  // The hex is captured at construction, so the guard has to be made before the first
  // SetHexNumber. It holds a reference, so the force must outlive it.
  explicit HexRestore(LandForce& force) : force_(force), hex_(force.hexNumber()) {}
  ~HexRestore() {
    if (force_.hexNumber() != hex_) force_.SetHexNumber(hex_);
  }
  // A copy would put the force back a second time, when the copy itself goes out of scope.
  HexRestore(const HexRestore&) = delete;
  HexRestore& operator=(const HexRestore&) = delete;

 private:
  LandForce& force_;
  int hex_;
};

bool HoldsUnitStackingAside(const LandForce& force) {
  for (const auto& unit : force.UnitsInPlace())
    if (unit && unit->StacksAside()) return true;
  return false;
}

}  // namespace

// Small totals gain most from reinforcement, and a threat of 5 or more raises each band up to 9
// steps. A total of 4 under threat 6 gives 5; a total of 8 with cavalry under the same threat
// gives 2 + 2 = 4; from 10 steps on nothing is added.
double AIMoveManagerSingleton::ReserveReinforcementTerm(int steps, int threat, bool cavalry) {
  const bool threatened = threat >= 5;
  if (steps <= 2) return threatened ? 2 : 1;
  if (steps <= 5) return threatened ? 5 : 3;
  if (steps <= 9) return (cavalry ? 2 : 1) + (threatened ? 2 : 0);
  return 0;
}

// Counts how far the hex lies outside the box of the side's larger stacks, never below 0. Columns
// count in one direction only: past the highest for ProFrench, below the lowest for AntiFrench.
// With a highest column of 20, a ProFrench hex in column 23 and within the rows gives 3.
int AIMoveManagerSingleton::FrontExcess(SideType ownSide, int hex) {
  // Without a stack to bound it the front is everywhere beyond these starting values.
  int minColumn = 100, maxColumn = -1, minRow = 100, maxRow = -1;
  ForEachForceOf(ownSide, [&](const LandForcePtr& other) {
    // The caller applies the result only to forces of at most 2 steps, so the force being weighed
    // never stretches the box itself.
    if (other->NonDestroyedCombatSteps() <= 2) return;
    const int column = HexGrid::ColumnFromHex(other->hexNumber());
    const int row = HexGrid::RowFromHex(other->hexNumber());
    minColumn = std::min(minColumn, column);
    maxColumn = std::max(maxColumn, column);
    minRow = std::min(minRow, row);
    maxRow = std::max(maxRow, row);
  });
  const int column = HexGrid::ColumnFromHex(hex);
  const int row = HexGrid::RowFromHex(hex);
  int excess = 0;
  if (ownSide == SideType::ProFrench) excess = std::max(0, column - maxColumn);
  if (ownSide == SideType::AntiFrench) excess = std::max(0, minColumn - column);
  return std::max({excess, row - maxRow, minRow - row});
}

// Works in two passes: every movable force gets its strategic move first, then the chosen leaders
// are detached and sent on their own.
void AIMoveManagerSingleton::MoveReserves() {
  ClearMoveHexes();
  auto scenario = GD::scenario();
  if (!scenario) return;
  hooks::Computer(scenario)->AIBeforeReserveMove();
  LandForceGroup reserves = MovableForces();
  reserves.Shuffle();
  for (const auto& force : reserves)
    if (force) hooks::Computer(scenario)->AIStrategicMove(force);

  std::vector<std::shared_ptr<Leader>> leaders;
  for (const auto& force : LandForce::Forces(GD::AISide()))
    for (const auto& leader : force->Leaders())
      if (leader && hooks::Computer(scenario)->AILeaderStrategicMove(*leader)) leaders.push_back(leader);
  // Detaching waits until all leaders are collected, so the forces and their leader lists do not
  // change while they are being walked.
  for (const auto& leader : leaders)
    if (auto force = leader->FindForce()) force->DetachLeader(leader->leaderName);

  auto grid = GD::map();
  for (const auto& leader : leaders) {
    // The force is looked up again because detaching may have changed which one holds the leader.
    auto force = leader->FindForce();
    if (!force) continue;
    const int destination = hooks::Computer(scenario)->AILeaderStrategicMoveDestination(*leader);
    if (destination < 1) continue;
    if (!grid || !grid->IsHexOnMap(destination)) {
      LogUtil::LogMessage("Leader strategic move: hex " + std::to_string(destination) + " is not on the map; " +
                          EnumName(leader->leaderName) + " stays");
      continue;
    }
    // Marks left by an earlier move are cleared and the objective is set before the hook runs, as
    // it receives nothing but the force.
    force->hasMoved = false;
    force->hasForcedMarch = false;
    force->objectiveHex = destination;
    hooks::Computer(scenario)->AIStrategicMove(force);
  }
}

// Sums the standing worth of the hex, the gain to planned attacks within reach and the scenario's
// own score. The second value is the planned battle at which the running total peaked, or null if
// it never rose above 0.
std::pair<double, std::shared_ptr<SimulatedLandBattle>> AIMoveManagerSingleton::AIMoveReserveScore(
    const LandForcePtr& force, int hex) {
  if (!force) return {0, nullptr};
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!scenario || !grid) return {0, nullptr};
  const SideType ownSide = force->GetSide();
  const SideType enemySide = Side::Opposite(ownSide);
  const SideType computerSide = GD::AISide();

  // The force itself is no friendly stack of the hex it stands on: it would be scored as reinforcing itself.
  LandForceGroup friendly;
  int leaderStacks = 0;
  for (const auto& other : LandForce::ForcesInHex(ownSide, hex, false)) {
    if (!other || other == force) continue;
    if (other->NonDestroyedCombatSteps() >= 1) friendly.Add(other);
    if (other->HasLeader()) ++leaderStacks;
  }
  const int t = friendly.NonDestroyedCombatSteps();
  if (t + leaderStacks >= 1 && HoldsUnitStackingAside(*force)) return {-9999, nullptr};

  // Integer division: a base cost of 2 gives a range of 2, a cost of 3 gives 1, and anything above
  // 4 leaves only the hex itself. The lower bound of 1 prevents division by zero.
  const int range = 4 / std::max(hooks::Core(scenario)->baseHexMP, 1);
  int r = 0;
  ForEachForceOf(enemySide, [&](const LandForcePtr& enemy) {
    if (grid->AirDistance(enemy->hexNumber(), hex) <= range) r += enemy->NonDestroyedCombatSteps();
  });
  int u = 0;
  int v = 0;
  for (const auto& stack : friendly)
    if (AISupplyManager::IsFullySupplied(*stack)) {
      u += stack->NonDestroyedCombatSteps();
      v += stack->InfantrySteps(true);
    }
  const int ownSteps = force->NonDestroyedCombatSteps();
  const bool hasCavalry = force->NonDestroyedCavalrySteps() > 0;

  double o = 0;
  const auto& zones = AIMoveManager::Hedgehogs();
  if (Hedgehog::ContainsHex(zones, hex)) {
    o = 2;
    for (const auto& zone : zones) {
      if (!zone) continue;
      if (zone->AreAllHexesFilled(computerSide)) {
        if (!zone->IsHexDoubleFilled(hex, computerSide)) o += 1;
      } else if (!zone->IsHexFilled(hex, computerSide)) {
        o += zone->RemainingCapacity(hex, computerSide);
      }
    }
  } else if (u >= 1) {
    // The term takes the total after joining: 3 supplied steps here plus 2 of the force make 5,
    // worth 5 under threat and 3 otherwise.
    o += ReserveReinforcementTerm(u + ownSteps, r, hasCavalry);
  }
  if (force->InfantrySteps(true) + v <= 5 && force->HasLeader() && leaderStacks >= 1) o += 1;
  if (r >= 5) {
    int strongest = 0;
    ForEachForceOf(ownSide, [&](const LandForcePtr& other) {
      if (other == force) return;
      // A force may enter only a neighbour of its hex: the others, most of the side, are not
      // asked about every hex around them.
      const int from = other->hexNumber();
      if (!grid->AdjacentHexNumbers(from).Contains(hex)) return;
      if (other->EnterableLandHexes(from, false, true).Contains(hex))
        strongest = std::max(strongest, other->NonDestroyedCombatSteps());
    });
    // Only the strongest single neighbour counts, not the sum: stacks of 3 and 4 steps add 1, one
    // of 5 adds 2.
    if (strongest > 4)
      o += 2;
    else if (strongest > 1)
      o += 1;
  }
  o += HexTerrain::LandBattleModifier(hex);
  if (ownSteps <= 2) o -= hooks::Computer(scenario)->AIStrategicMove_TooFarRatio(*force) * FrontExcess(ownSide, hex);
  if (hasCavalry)
    for (const auto& battle : landAttacks) {
      if (!battle || battle->attackHexNumber != hex) continue;
      const int attackers = battle->attackingForces.CavalrySteps(true);
      const int defenders = battle->defendingForces.CavalrySteps(true);
      if (hooks::Battles(scenario)->SideHasCavalrySuperiority(ownSide)) {
        if (attackers == 0 && defenders >= 1) o += 4;
      } else if (attackers == defenders) {
        o += 4;
      } else if (defenders == attackers + 1) {
        o += 1;
      }
    }
  if (grid->HasCity(hex) && grid->ControllingSide(hex) == Side::Opposite(computerSide) && t == 0 &&
      (hooks::Computer(scenario)->AICavalryCityGrabbing() || !hasCavalry))
    o += hooks::Computer(scenario)->AICityValue(hex, computerSide, false);

  // Supply is asked before the force is placed on the hex, so it is judged where the force really
  // stands.
  if (!force->IsFullySupplied()) o -= 1;
  HexRestore restore(*force);
  force->SetHexNumber(hex);
  LandForceGroup stack = friendly;
  stack.Add(force);
  o -= AttritionTable::AIScore(stack, 0, false) * hooks::Computer(scenario)->AIAttritionWeight(ownSide);
  // A force without combat steps loses all the worth gathered so far, but the battle gains and the
  // scenario's score below still count.
  if (ownSteps == 0) o = 0;

  double total = o;
  double best = 0;
  std::shared_ptr<SimulatedLandBattle> chosen;
  for (const auto& battle : landAttacks) {
    // Adjacency is measured from the weighed hex, because the force has already been placed there.
    if (!battle || !force->IsAdjacentOrSameHex(battle->defenseHexNumber)) continue;
    auto before = SimulatedLandBattle::Create(*battle);
    before->InitStates(false);
    const double scoreBefore = before->Score(false);
    auto after = SimulatedLandBattle::Create(*battle);
    if (battle->attackHexNumber == hex) {
      after->attackingForces.Add(force);
    } else {
      // From any other hex the force is simulated attacking alone, and the planned attack's score
      // is still what gets subtracted.
      after->attackingForces = LandForceGroup(std::vector<LandForcePtr>{force});
      after->attackHexNumber = hex;
    }
    after->InitStates(false);
    total += after->Score(false) - scoreBefore;
    if (total > best) {
      best = total;
      chosen = battle;
    }
  }
  // The guard restores the hex only after this expression is evaluated, so the scenario still sees
  // the force on the weighed hex.
  return {total + hooks::Computer(scenario)->AIStrategicMoveScore(*force, hex), chosen};
}
