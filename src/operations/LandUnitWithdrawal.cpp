// Which units may leave a battle before its round starts: cossacks and partisans.
#include <memory>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

// The unit's battle, unless its side attacks in the battle's first round.
std::shared_ptr<LandBattle> BattleToSlipAwayFrom(const LandUnit& unit, std::shared_ptr<LandForce>& force) {
  // The force is handed back through the reference, so callers can read its side and hex without a
  // second lookup. It may be set even when the result is null, so they test the battle first.
  force = unit.FindForce();
  if (!force) return nullptr;
  auto battle = force->CommittedBattle();
  if (!battle) return nullptr;
  // In round 1 only units not on the attacking side get past this test; from round 2 on, both
  // sides do.
  if (battle->round == 1 && battle->attackerSide == force->side()) return nullptr;
  return battle;
}

}  // namespace

bool Cavalry::MayWithdrawBeforeBattleRound() const {
  if (type_ != LandUnitType::CC) return false;
  std::shared_ptr<LandForce> force;
  auto battle = BattleToSlipAwayFrom(*this, force);
  if (!battle) return false;
  SideType own = force->side();
  // A tie is enough: 3 steps against 3 lets the unit go, 3 against 4 holds it.
  return battle->CommittedForces(own).CavalrySteps(false) >=
         battle->CommittedForces(Side::Opposite(own)).CavalrySteps(false);
}

bool Infantry::MayWithdrawBeforeBattleRound() const {
  if (type_ != LandUnitType::P) return false;
  std::shared_ptr<LandForce> force;
  auto battle = BattleToSlipAwayFrom(*this, force);
  if (!battle) return false;
  auto grid = GD::map();
  // Enemy cavalry matters only in clear terrain or when no map is loaded.
  if (grid && !grid->HexHasTerrain(force->hexNumber(), TerrainType::Clear)) return true;
  return battle->CommittedForces(Side::Opposite(force->side())).CavalrySteps(false) == 0;
}
