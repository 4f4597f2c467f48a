// The loss rule check of land and naval loss rows.
#include "operations/LossRulesEntity.h"

#include <algorithm>
#include <vector>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Leader.h"
#include "units/NavalUnit.h"
#include "units/NavalUnitGroup.h"

namespace {

bool GameRunning() {
  auto runtime = GE::Get<RuntimeGameEvent>();
  return runtime && (runtime->gameBegan() || runtime->gameEnded());
}

bool InAttritionSegment() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<AttritionSegment>(segment) != nullptr;
}

// The combat units of the group's forces that carry the destroyed mark.
std::vector<std::shared_ptr<CombatLandUnit>> LostCombatUnits(const LandForceGroup* forces) {
  std::vector<std::shared_ptr<CombatLandUnit>> lost;
  if (!forces) return lost;
  for (const auto& force : forces->ToList()) {
    if (!force) continue;
    for (const auto& unit : force->GetLandUnits())
      if (unit && unit->isDestroyed())
        if (auto combat = AsCombat(unit)) lost.push_back(combat);
  }
  return lost;
}

template <class Keep>
int CountLost(const std::vector<std::shared_ptr<CombatLandUnit>>& lost, Keep keep) {
  return int(std::count_if(lost.begin(), lost.end(), [&](const auto& unit) { return keep(*unit); }));
}

int LostCavalry(const std::vector<std::shared_ptr<CombatLandUnit>>& lost) {
  return CountLost(lost, [](const CombatLandUnit& unit) { return unit.IsCavalry(); });
}

int GroupCavalrySteps(const LandForceGroup* forces) {
  int steps = 0;
  if (forces)
    for (const auto& force : forces->ToList())
      if (force) steps += force->CavalrySteps(false);
  return steps;
}

std::vector<NavalUnitPtr> Ships(const NavalForceGroup* forces) {
  std::vector<NavalUnitPtr> ships;
  if (!forces) return ships;
  for (const auto& force : forces->ToList())
    if (force)
      for (const auto& ship : force->GetNavalUnits())
        if (ship) ships.push_back(ship);
  return ships;
}

// The ships' loss counts of this loss step: straight sunk (intact to sunk), newly damaged (intact
// to damaged) and damaged then sunk.
struct NavalCasualties {
  int sunk = 0;
  int damaged = 0;
  int damagedThenSunk = 0;
};

NavalCasualties CountCasualties(const std::vector<NavalUnitPtr>& ships, bool onlyEnglish) {
  NavalCasualties counts;
  for (const auto& ship : ships) {
    if (onlyEnglish && ship->nationType() != NationType::EN) continue;
    NavalUnitDamageStatus now = ship->DamageStatus();
    NavalUnitDamageStatus before = ship->DamageStatusBeforeCasualty();
    if (now == NavalUnitDamageStatus::Sunk && before != NavalUnitDamageStatus::Damaged && before != now)
      ++counts.sunk;
    else if (now == NavalUnitDamageStatus::Damaged && before == NavalUnitDamageStatus::None)
      ++counts.damaged;
    else if (now == NavalUnitDamageStatus::Sunk && before == NavalUnitDamageStatus::Damaged)
      ++counts.damagedThenSunk;
  }
  return counts;
}

bool NewCasualty(const NavalUnit& ship) {
  return ship.DamageStatus() != NavalUnitDamageStatus::None && ship.DamageStatus() != ship.DamageStatusBeforeCasualty();
}

}  // namespace

bool LossRulesEntity::Validate(GameEntityRulesData& data, const ILossRulesHandler* handler) {
  data.isValid = true;
  if (!GameRunning()) return false;

  auto loss = GE::Get<LossGameEvent>();
  std::shared_ptr<LandForceGroup> landForces = handler ? handler->landForces() : nullptr;
  if (!landForces && loss) landForces = loss->forces();
  std::shared_ptr<NavalForceGroup> navalForces = handler ? handler->navalForces() : nullptr;
  if (!navalForces && loss) navalForces = loss->navalForces();
  const bool hasNavalGroup = navalForces && navalForces->Count() > 0;

  SideType side = SideType::None;
  if (landForces && landForces->Count() > 0 && (*landForces)[0])
    side = (*landForces)[0]->side();
  else if (hasNavalGroup && (*navalForces)[0])
    side = (*navalForces)[0]->side();

  std::shared_ptr<LandBattle> landBattle = loss ? loss->landBattle() : nullptr;
  std::shared_ptr<NavalBattle> navalBattle = loss ? loss->navalBattle() : nullptr;
  const std::vector<std::shared_ptr<CombatLandUnit>> lost = LostCombatUnits(landForces.get());
  const int lostSteps = int(lost.size());
  const int lossToTake = loss ? loss->lossToTake : 0;

  switch (data.ruleType) {
    case GameEntityRulesType::CombatLossColor: {
      if (!landBattle) break;
      auto leader = landBattle->Leader(side);
      if (!leader) break;
      ::Color color = leader->color();
      int inColor = CountLost(lost, [&](const CombatLandUnit& unit) { return Nation::SameColor(unit.color(), color); });
      data.isValid = 2 * inColor >= data.value;
      break;
    }
    case GameEntityRulesType::CombatLossMorale: {
      if (landBattle) {
        int morale = landBattle->Morale(side, true);
        int ofMorale = CountLost(lost, [&](const CombatLandUnit& unit) { return unit.Morale() == morale; });
        data.isValid = 2 * ofMorale >= data.value;
      } else if (navalBattle) {
        int morale = navalBattle->MoraleUsedDuringBattleRound(side);
        int ofMorale = 0;
        for (const auto& ship : Ships(navalForces.get()))
          if (NewCasualty(*ship) && ship->MoraleBeforeCasualty() == morale) ++ofMorale;
        data.isValid = 2 * ofMorale >= data.value;
      }
      break;
    }
    case GameEntityRulesType::Cavalry:
      if (InAttritionSegment()) {
        data.isValid = LostCavalry(lost) > 0 || GroupCavalrySteps(landForces.get()) == 0;
      } else if (landBattle && landBattle->MoraleLoss(side) > 0 && landBattle->StepLoss(side) > 1) {
        data.isValid = LostCavalry(lost) > 0;
      }
      break;
    case GameEntityRulesType::LossSteps:
      data.isValid = lostSteps == data.value;
      break;
    case GameEntityRulesType::CombatLossGuard:
      if (landBattle) data.isValid = CountLost(lost, [](const CombatLandUnit& unit) { return unit.IsGuard(); }) > 0;
      break;
    case GameEntityRulesType::CombatLossCavalryCharge:
      if (landBattle) data.isValid = LostCavalry(lost) > 0;
      break;
    case GameEntityRulesType::NavalDamage:
      if (hasNavalGroup) {
        NavalCasualties c = CountCasualties(Ships(navalForces.get()), false);
        int spare = std::max(0, lossToTake - data.value - c.sunk);
        data.isValid = data.value == c.damaged + std::max(0, c.damagedThenSunk - spare);
      }
      break;
    case GameEntityRulesType::NavalLoss:
    case GameEntityRulesType::NavalCapture:
      if (hasNavalGroup) {
        NavalCasualties c = CountCasualties(Ships(navalForces.get()), false);
        data.isValid = c.sunk == data.value || (c.sunk < data.value && c.sunk + c.damagedThenSunk >= data.value);
      }
      break;
    case GameEntityRulesType::NavalLossNelson: {
      if (!hasNavalGroup) break;
      std::vector<NavalUnitPtr> ships = Ships(navalForces.get());
      bool hasAdmiral = std::any_of(ships.begin(), ships.end(), [](const auto& ship) { return ship->IsAdmiral(); });
      if (!hasAdmiral) break;
      NavalCasualties c = CountCasualties(ships, true);
      data.isValid =
          2 * (c.sunk + c.damaged + std::max(0, c.damagedThenSunk - std::max(0, lossToTake - c.sunk))) >= lossToTake;
      break;
    }
    default:
      break;
  }
  return data.isValid;
}
