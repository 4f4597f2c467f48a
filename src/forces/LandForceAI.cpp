// The computer's reshaping of its land stacks (cavalry, garrisons, infantry over the leaders, splits
// that lessen attrition after a battle), its objective hexes, and mobilisation.
#include <algorithm>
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

bool IsCombat(const LandUnitPtr& unit) { return unit->IsCombat(); }
bool IsCavalry(const LandUnitPtr& unit) { return unit->IsCavalry(); }
bool IsInfantry(const LandUnitPtr& unit) { return unit->IsInfantry(); }

bool InMovementSegment() { return segment_rules::CurrentSegmentIs<MovementSegment>(); }

}  // namespace

void LandForce::AIDetachCavalery() {
  auto self = Self();
  if (auto scenario = GD::scenario(); scenario && !hooks::Movement(scenario)->AIForceMayDetachCavalry(*this)) return;
  if (CombatSteps(false) < 2) return;
  std::vector<LandUnitPtr> cavalry = GetAllLandUnits(IsCavalry);
  if (cavalry.empty()) return;
  LandForceGroup forces;
  for (const auto& unit : cavalry) {
    RemoveLandUnit(unit);
    forces.Add(std::make_shared<LandForce>(unit));
  }
  forces.Add(self);
  DetachTaskForces(forces);
}

void LandForce::AIDetachGarrison() {
  auto self = Self();
  auto scenario = GD::scenario();
  const int need = scenario ? hooks::Computer(scenario)->AIGarrisonNeedAtHex(hexNumber()) : 0;
  if (need < 1) return;
  std::vector<LandUnitPtr> garrisonUnits = ListExtensions::FirstItems(GetAllLandUnits(IsInfantry), need);
  if (garrisonUnits.empty()) return;
  RemoveLandUnits(garrisonUnits);
  auto garrison = std::make_shared<LandForce>();
  garrison->AddLandUnits(garrisonUnits);
  garrison->ExpandAllMovementAllowance(false);
  DetachTaskForces(LandForceGroup(std::vector<LandForcePtr>{garrison, self}));
}

void LandForce::AIDetachInfantry() {
  auto self = Self();
  if (CombatSteps(false) < 2 || !HasLeader()) return;
  std::vector<LandUnitPtr> infantry = GetAllLandUnits(IsInfantry);
  if (infantry.empty()) return;
  LandForceGroup leaderForces;
  // Each leader's force stands in the draw 2 x leadership + 1 times.
  std::vector<LandForcePtr> draw;
  for (const auto& leader : Leaders()) {
    RemoveLandUnit(leader);
    auto force = std::make_shared<LandForce>(leader);
    leaderForces.Add(force);
    for (int entry = 0; entry < 2 * leader->LeaderShip() + 1; ++entry) draw.push_back(force);
  }
  for (const auto& unit : infantry) {
    if (draw.empty()) break;
    LandForcePtr receiver = DiceUtil::RandomItemFromCollection(draw);
    RemoveLandUnit(unit);
    receiver->AddLandUnit(unit);
    if (receiver->RemainingLeaderSPCapacity() < 1) std::erase(draw, receiver);
  }
  leaderForces.Add(self);
  DetachTaskForces(leaderForces);
}

void LandForce::AIDetachToLessenAttrition(const std::vector<int>& hexes, bool advanceAfterCombat) {
  auto self = Self();
  if (hexes.size() < 2) return;
  auto scenario = GD::scenario();
  const bool depot = ActAsSupplyDepot();
  const int threshold = scenario ? hooks::Computer(scenario)->AIAttritonThreshold() : AI_ATTRITION_THRESOLD;
  const bool big = CombatSteps(false) >= threshold;
  if (depot && !big) {
    if (advanceAfterCombat && IsFullySupplied()) MoveManager::AdvanceAfterCombat(self, hexes.front());
    return;
  }
  const int homeHex = hexNumber();
  LandForceGroup templateForces;
  int home = -1;
  for (int hex : hexes) {
    auto clone = CloneWithoutLandUnits();
    clone->SetHexNumber(hex);
    if (home < 0 && hex == homeHex) home = templateForces.Count();
    templateForces.Add(clone);
  }
  if (home < 0) {
    // Units bound home would have nowhere to go; the split is not made.
    LogUtil::LogMessage("AIDetachToLessenAttrition: the hexes do not hold the force's hex " + std::to_string(homeHex));
    return;
  }

  const std::vector<LandUnitPtr> units = GetLandUnits();
  std::vector<bool> outOfSupply;
  outOfSupply.reserve(units.size());
  for (const auto& unit : units)
    outOfSupply.push_back(advanceAfterCombat && IsOutOfSupply(Nation::MajorNationTypeFromColor(unit->color())));

  LandForceGroup best;
  double bestScore = 99999.0;
  std::vector<std::size_t> order(units.size());
  for (int trial = 0; trial < AI_ATTRITION_MAXCOMBI; ++trial) {
    LandForceGroup candidate = templateForces.CloneTheListAndContent();
    const LandForcePtr& homeForce = candidate.ToList()[std::size_t(home)];
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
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
    if (score < bestScore || (score == bestScore && DiceUtil::DX(2) == 1)) {
      bestScore = score;
      best = std::move(candidate);
    }
  }

  if (best.Count() == 0) return;
  RemoveAllLandUnits();
  std::vector<int> destinations;
  for (const auto& force : best) {
    destinations.push_back(force->hexNumber());
    force->SetHexNumber(homeHex);
  }
  LandForceGroup detached = best;
  detached.Add(self);
  DetachTaskForces(detached);
  if (!advanceAfterCombat) return;
  for (int i = 0; i < best.Count(); ++i) {
    const LandForcePtr& force = best.ToList()[std::size_t(i)];
    if (destinations[std::size_t(i)] != homeHex && force->Count() > 0 && GD::GetForce(force->number) == force)
      MoveManager::AdvanceAfterCombat(force, destinations[std::size_t(i)]);
  }
}

void LandForce::SetAIObjective(const std::string& cityName) {
  auto grid = GD::map();
  objectiveHex = grid ? grid->GetHexFromName(cityName) : -1;
}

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
  hasMobilized = true;
  if (auto scenario = GD::scenario()) hooks::Movement(scenario)->Mobilize(*this);
  ForceDisplayManager::Synchronize(Self(), true);
  // The roll stands: an undo that put the force back before it would let the player roll again.
  MoveManagerSingleton::StartUndoFromHere();
  GD::Save();
}
