// The computer's reshaping of its land stacks (cavalry, garrisons, infantry over the leaders, splits
// that lessen attrition after a battle), its objective hexes and move log, and mobilisation.
#include "forces/LandForceAI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Splits a computer-run land stack into several forces, and keeps its objective, its move log and
// its mobilisation. The plain detachments follow one pattern: check that a split is wanted, move
// units out into new forces, then hand these and the remainder to DetachTaskForces. The split
// against attrition tries random spreads on clones instead and touches the real stack only once a
// spread is chosen. Scenario hooks decide or tune several of these steps, with fallbacks when no
// scenario is loaded.
bool IsCombat(const LandUnitPtr& unit) { return unit->IsCombat(); }
bool IsCavalry(const LandUnitPtr& unit) { return unit->IsCavalry(); }
bool IsInfantry(const LandUnitPtr& unit) { return unit->IsInfantry(); }

bool InMovementSegment() { return segment_rules::CurrentSegmentIs<MovementSegment>(); }

}  // namespace

namespace land_force_ai {

void AIDetachCavalery(LandForce& stack) {
  auto self = stack.Self();
  if (auto scenario = GD::scenario(); scenario && !hooks::Movement(scenario)->AIForceMayDetachCavalry(stack)) return;
  if (stack.CombatSteps(false) < 2) return;
  // The cavalry is listed before the loop takes units out, so the removals cannot disturb the
  // walk.
  std::vector<LandUnitPtr> cavalry = stack.GetAllLandUnits(IsCavalry);
  if (cavalry.empty()) return;
  LandForceGroup forces;
  for (const auto& unit : cavalry) {
    stack.RemoveLandUnit(unit);
    forces.Add(std::make_shared<LandForce>(unit));
  }
  forces.Add(self);
  stack.DetachTaskForces(forces);
}

void AIDetachGarrison(LandForce& stack) {
  auto self = stack.Self();
  auto scenario = GD::scenario();
  // The need is counted in units, not combat steps; without a scenario it is 0 and nobody stays
  // behind.
  const int need = scenario ? hooks::Computer(scenario)->AIGarrisonNeedAtHex(stack.hexNumber()) : 0;
  if (need < 1) return;
  std::vector<LandUnitPtr> garrisonUnits = ListExtensions::FirstItems(stack.GetAllLandUnits(IsInfantry), need);
  if (garrisonUnits.empty()) return;
  stack.RemoveLandUnits(garrisonUnits);
  auto garrison = std::make_shared<LandForce>();
  garrison->AddLandUnits(garrisonUnits);
  garrison->ExpandAllMovementAllowance(false);
  stack.DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{garrison, self}));
}

void AIDetachInfantry(LandForce& stack) {
  auto self = stack.Self();
  if (stack.CombatSteps(false) < 2 || !stack.HasLeader()) return;
  std::vector<LandUnitPtr> infantry = stack.GetAllLandUnits(IsInfantry);
  if (infantry.empty()) return;
  LandForceGroup leaderForces;
  // Each leader's force stands in the draw 2 x leadership + 1 times.
  std::vector<LandForcePtr> draw;
  for (const auto& leader : stack.Leaders()) {
    stack.RemoveLandUnit(leader);
    auto force = std::make_shared<LandForce>(leader);
    leaderForces.Add(force);
    // A leader of leadership 0 still gets one entry, while one of leadership 3 gets seven.
    for (int entry = 0; entry < 2 * leader->LeaderShip() + 1; ++entry) draw.push_back(force);
  }
  for (const auto& unit : infantry) {
    // Once every leader's force is full the draw is empty, and the infantry not yet dealt out
    // stays with the stack.
    if (draw.empty()) break;
    LandForcePtr receiver = DiceUtil::RandomItemFromCollection(draw);
    stack.RemoveLandUnit(unit);
    receiver->AddLandUnit(unit);
    // Capacity is looked at after each unit joins. A full force loses all its entries at once, not
    // only the one drawn, or it could be drawn again.
    if (receiver->RemainingLeaderSPCapacity() < 1) std::erase(draw, receiver);
  }
  leaderForces.Add(self);
  stack.DetachTaskForces(leaderForces);
}

void AIDetachToLessenAttrition(LandForce& stack, const std::vector<int>& hexes, bool advanceAfterCombat) {
  auto self = stack.Self();
  if (hexes.size() < 2) return;
  auto scenario = GD::scenario();
  const bool depot = stack.ActAsSupplyDepot();
  const int threshold = scenario ? hooks::Computer(scenario)->AIAttritonThreshold() : kAIAttritionThresold;
  const bool big = stack.CombatSteps(false) >= threshold;
  // Only a small depot stops here; a small stack that is no depot goes on to be split.
  if (depot && !big) {
    if (advanceAfterCombat && stack.IsFullySupplied()) MoveManager::AdvanceAfterCombat(self, hexes.front());
    return;
  }
  const int homeHex = stack.hexNumber();
  LandForceGroup templateForces;
  // A position rather than a pointer, because each trial clones the templates afresh and only the
  // position carries over. If the stack's hex is listed twice, the first one counts.
  int home = -1;
  for (int hex : hexes) {
    auto clone = stack.CloneWithoutLandUnits();
    clone->SetHexNumber(hex);
    if (home < 0 && hex == homeHex) home = templateForces.Count();
    templateForces.Add(clone);
  }
  if (home < 0) {
    // Units bound home would have nowhere to go; the split is not made.
    LogUtil::LogMessage("AIDetachToLessenAttrition: the hexes do not hold the force's hex " + std::to_string(homeHex));
    return;
  }

  const std::vector<LandUnitPtr> units = stack.GetLandUnits();
  // Asked once per unit instead of in each trial. Without an advance after combat no unit is
  // marked, so supply then ties none to the home force.
  std::vector<bool> outOfSupply;
  outOfSupply.reserve(units.size());
  for (const auto& unit : units)
    outOfSupply.push_back(advanceAfterCombat && stack.IsOutOfSupply(Nation::MajorNationTypeFromColor(unit->color())));

  LandForceGroup best;
  double bestScore = 99999.0;
  std::vector<std::size_t> order(units.size());
  for (int trial = 0; trial < kAIAttritionMaxCombi; ++trial) {
    LandForceGroup candidate = templateForces.CloneTheListAndContent();
    const LandForcePtr& homeForce = candidate.ToList()[std::size_t(home)];
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The order matters for a depot: the first combat unit dealt out is held at home, so shuffling
    // varies which one stays.
    ListExtensions::Shuffle(order);
    for (std::size_t i : order) {
      const LandUnitPtr& unit = units[i];
      LandForcePtr target = candidate.RandomItem();
      if (outOfSupply[i]) target = homeForce;
      // A depot keeps at least one combat step where it stands.
      if (depot && IsCombat(unit) && homeForce->CombatSteps(false) == 0) target = homeForce;
      target->AddLandUnit(unit);
    }
    double score = AttritionTable::AIScore(candidate, 0, false);
    // A lower score is better. An equal one replaces the best only on a roll of 1 out of 2, so the
    // first spread found does not simply win every tie.
    if (score < bestScore || (score == bestScore && DiceUtil::DX(2) == 1)) {
      bestScore = score;
      best = std::move(candidate);
    }
  }

  // No spread was accepted. The stack is still whole, since the trials added its units to clones
  // only.
  if (best.Count() == 0) return;
  // The forces of the chosen spread already list every unit, so emptying the stack loses none.
  stack.RemoveAllLandUnits();
  std::vector<int> destinations;
  for (const auto& force : best) {
    destinations.push_back(force->hexNumber());
    // The new forces start from the stack's own hex. Their targets are noted first, because this
    // overwrites them, and only the advance below takes a force there.
    force->SetHexNumber(homeHex);
  }
  // The emptied stack is added to a copy, so that best keeps the same length and order as
  // destinations for the loop below.
  LandForceGroup detached = best;
  detached.Add(self);
  stack.DetachTaskForces(detached);
  if (!advanceAfterCombat) return;
  for (int i = 0; i < best.Count(); ++i) {
    const LandForcePtr& force = best.ToList()[std::size_t(i)];
    // Home and empty forces do not move. The lookup by number skips a force that is no longer the
    // one in play under that number, which detaching or an earlier advance may bring about.
    if (destinations[std::size_t(i)] != homeHex && force->Count() > 0 && GD::GetForce(force->number) == force)
      MoveManager::AdvanceAfterCombat(force, destinations[std::size_t(i)]);
  }
}

void SetAIObjective(LandForce& stack, const std::string& cityName) {
  auto grid = GD::map();
  stack.objectiveHex = grid ? grid->GetHexFromName(cityName) : -1;
}

void SetAIObjective(LandForce& stack, int hex) { stack.objectiveHex = hex; }

void ClearAIObjective(LandForce& stack) { stack.objectiveHex = -1; }

bool AIMightSeekShelterInCity(const LandForce& stack) {
  auto grid = GD::map();
  int hex = stack.hexNumber();
  if (!grid || !grid->HasCity(hex) || grid->ControllingSide(hex) != stack.side()) return false;
  int steps = stack.CombatSteps(false);
  // This limit can only refuse: a stack that fits still has to pass the test for a capital or
  // major city below.
  if (grid->HexHasTerrain(hex, TerrainType::City) && steps > LandForce::kStackingMinorCity) return false;
  if (grid->HexHasTerrain(hex, TerrainType::Capital) || grid->HexHasTerrain(hex, TerrainType::MajorCity))
    return steps <= LandForce::kStackingMajorCity;
  // A city hex with none of these terrains takes a stack of any size.
  return true;
}

// The hex the stack stands on is logged as the origin, so the call must come before the move.
void LogMove(const LandForce& stack, int toHex, const std::string& context) {
  std::string text = "Move force number, from, to, context, inf, cav, leaders " + std::to_string(stack.number) + ", " +
                     std::to_string(stack.hexNumber()) + ", " + std::to_string(toHex) + ", " + context + ", " +
                     std::to_string(stack.InfantrySteps(false)) + ", " + std::to_string(stack.CavalrySteps(false)) +
                     ", ";
  for (const auto& leader : stack.Leaders()) text += EnumName(leader->leaderName) + ",";
  LogUtil::LogMessage(text);
}

}  // namespace land_force_ai

// Mobilising needs a loaded scenario that agrees. A force that has moved or mobilised already is
// refused, which is how the flag set in Mobilize prevents a second attempt.
bool LandForce::MayMobilize() const {
  if (GD::ReadOnlyMode()) return false;
  auto scenario = GD::scenario();
  if (!scenario || !hooks::Movement(scenario)->MayForceMobilize(*this)) return false;
  if (hasMoved || hasMobilized) return false;
  if (IsBesieged()) return false;
  return InMovementSegment();
}

int LandForce::MinimumRollToMobilize() const {
  auto scenario = GD::scenario();
  return scenario ? hooks::Movement(scenario)->MinimumRollToMobilize(*this) : 6;
}

// Saved at once, so that the roll cannot be repeated by reloading.
void LandForce::Mobilize() {
  // The flag is set before the hook runs and well before the save, so the saved game already shows
  // the attempt as spent.
  hasMobilized = true;
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->Mobilize(*this);
  ForceDisplayManager::Synchronize(Self(), true);
  // The roll stands: an undo that put the force back before it would let the player roll again.
  MoveManagerSingleton::StartUndoFromHere();
  GD::Save();
}
