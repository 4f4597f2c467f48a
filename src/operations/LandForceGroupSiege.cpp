// The computer's siege split: its attackers of an assault become a besieging force in the defended
// hex and the forces that stay where they are, chosen for the least expected attrition.
#include <memory>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/DiceUtil.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

constexpr int kSiegeTrials = 1000;

// The combat steps the siege force may count: those of each of its main colours for which some
// force of the trial outside the defended hex is supplied.
int SiegeSteps(const LandForceGroup& trial, const LandForce& siegeForce, int defendedHex) {
  int steps = 0;
  for (const ::Color& color : siegeForce.MainColors()) {
    bool counts = false;
    for (const auto& force : trial)
      if (force->hexNumber() != defendedHex && force->IsSupplied(color)) {
        counts = true;
        break;
      }
    if (counts) steps += siegeForce.CombatSteps(color, false);
  }
  return steps;
}

}  // namespace

bool LandForceGroup::AIDetachForSiege(const LandBattle& battle) const {
  const int defendedHex = battle.defenseHexNumber;
  LandForceGroup templateForces;
  auto siege = std::make_shared<LandForce>();
  siege->SetHexNumber(defendedHex);
  templateForces.Add(siege);
  for (const auto& force : units_)
    if (force) templateForces.Add(force->CloneWithoutLandUnits());

  int needed = 0;
  for (const auto& defender : battle.DefendingForces())
    if (defender->inCity) needed += defender->CombatSteps(false);

  const std::vector<LandUnitPtr> units = LandUnits()->ToList();
  LandForceGroup kept;
  double bestScore = 99999.0;
  // Each trial is judged as soon as it is dealt, so that only the kept one stays in memory.
  for (int n = 0; n < kSiegeTrials; ++n) {
    LandForceGroup trial = templateForces.CloneTheListAndContent();
    for (const auto& unit : units) trial.RandomItem()->AddLandUnit(unit);
    LandForcePtr siegeForce;
    for (const auto& force : trial)
      if (force->hexNumber() == defendedHex) {
        siegeForce = force;
        break;
      }
    if (SiegeSteps(trial, *siegeForce, defendedHex) < needed) continue;
    double score = AttritionTable::AIScore(trial, 0, true);
    if (score < bestScore || (score == bestScore && DiceUtil::DX(2) == 1)) {
      bestScore = score;
      kept = std::move(trial);
    }
  }
  if (kept.Count() == 0) return false;

  for (const auto& force : units_)
    if (force) force->RemoveAllLandUnits();
  // A force the trial left without units is not put in play, where nothing would ever remove it.
  LandForceGroup placed;
  for (const auto& force : kept)
    if (force->Count() > 0) placed.Add(GD::SetNewForceInPlayInHex(force, force->hexNumber()));
  for (const auto& force : placed) force->CheckSupply();
  for (const auto& force : placed) force->CheckSupply();
  LandForce::GlobalCleanUp();
  return true;
}

void LandForceGroup::RemoveEmptyForcesFromPlay() const {
  for (const auto& force : units_)
    if (force && force->Count() == 0 && GD::GetForce(force->number) == force) GD::RemoveForceFromPlay(force);
}
