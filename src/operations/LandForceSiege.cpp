// Sieges of a land force: besieged and besieging positions, the siege value and the check that
// keeps them consistent and breaks a siege whose conditions have gone.
#include <memory>

#include "eventlog/SiegeLogEvent.h"
#include "forces/LandForce.h"
#include "forces/MoveManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Side.h"

namespace {

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;

// The forces on the force's hex whose side differs from its own.
LandForceGroup EnemiesOnHex(const LandForce& force) {
  SideType own = force.side();
  return LandForce::ForcesInHex(force.hexNumber()).With([own](const LandForcePtr& other) {
    return other->side() != own;
  });
}

bool IsShutIn(const LandForcePtr& force) { return force->inCity || force->InBesiegedPosition(); }

}  // namespace

bool LandForce::InBeSiegingPosition() const {
  if (Count() < 1 || CombatSteps(false) < 1) return false;
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hexNumber()) : nullptr;
  if (!cell || !cell->HasCity()) return false;
  LandForceGroup enemies = EnemiesOnHex(*this);
  LandForceGroup inside = enemies.With(IsShutIn);
  LandForceGroup outside = enemies.With([](const LandForcePtr& enemy) { return !IsShutIn(enemy); });
  return outside.CombatSteps(false) == 0 && inside.CombatSteps(false) >= 1;
}

bool LandForce::IsBesieging() const {
  if (!InBeSiegingPosition()) return false;
  LandForceGroup friends = ForcesInHex(side(), hexNumber(), false);
  int supplied = friends.Contains(this) ? 0 : SuppliedCombatSteps();
  for (const auto& force : friends) supplied += force->SuppliedCombatSteps();
  return supplied >= EnemiesOnHex(*this).With(IsShutIn).CombatSteps(false);
}

LandForceGroup LandForce::BesiegedBy() const {
  if (!InBesiegedPosition()) return LandForceGroup();
  return EnemiesOnHex(*this).With([](const LandForcePtr& enemy) { return enemy->IsBesieging(); });
}

bool LandForce::MaySiege() const {
  auto battle = CommittedBattle();
  if (!battle || battle->combatOccuredThisRound || !battle->IsAssault()) return false;
  if (hasAdvancedAfterCombat || inCity || InBesiegedPosition()) return false;
  return !CurrentSegmentIs<CityShelterSegment>();
}

void LandForce::IncreaseSiege() {
  if (siegeValue < kMaximumSiegeValue) ++siegeValue;
}

void LandForce::CheckInCityStatus() {
  auto grid = GD::map();
  if (!grid || !grid->HasCity(hexNumber())) inCity = false;
  if (CurrentSegmentIs<SiegeSegment>()) inCity = IsBesieged();
}

void LandForce::CheckBesiegedState() {
  const int hex = hexNumber();
  const SideType enemySide = Side::Opposite(side());
  LandForceGroup enemies = ForcesInHex(enemySide, hex, false);
  auto grid = GD::map();
  auto scenario = GD::scenario();

  // Whether the siege still holds; false resets the siege value below.
  bool holds = [&] {
    if (!inCity) {
      bool enemyInside = enemies.Has([](const LandForcePtr& enemy) { return enemy->inCity; });
      // Enemy combat units outside the walls of a city their own side controls.
      if (enemies.CombatSteps(false) > 0 && !enemyInside && grid && grid->ControllingSide(hex) == enemySide)
        return false;
      if (!enemyInside) return true;
    }
    if (!scenario || !hooks::Battles(scenario)->CityMayBeBesieged(hex)) return false;
    if (!inCity) return IsBesieging();
    // A garrison is besieged when any enemy force on its hex besieges it: the first one may hold
    // only leaders while another keeps the siege up.
    if (!enemies.Has([](const LandForcePtr& enemy) { return enemy->IsBesieging(); })) return false;
    auto sequence = GD::GameSequence();
    if (CurrentSegmentIs<SiegeRollSegment>() && side() != sequence->ActiveSide()) IncreaseSiege();
    return true;
  }();
  if (holds) return;

  Resetsiege();
  if (inCity || enemies.CombatSteps(false) == 0) return;
  auto entry = std::make_shared<SiegeLogEvent>();
  entry->broken = true;
  entry->dieRoll = 6;
  entry->siegeValue = 0;
  entry->rollingSide = side();
  entry->cityName = grid ? grid->GetNameAtHex(hex) : std::string();
  GD::AddLogEvent(entry);
  MoveManager::RetreatAllForcesFromHex(hex, Self(), false);
  GlobalSupplyCheck(hex);
}
