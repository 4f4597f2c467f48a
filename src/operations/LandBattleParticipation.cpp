// Who takes part in a land battle between its rounds: joining, withdrawing, the counter-attack,
// calling the battle off, and the victory markers of the hexes the sides vacated.
#include <algorithm>
#include <memory>

#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"

namespace {

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

void RedrawStatus(HexCell& cell) {
  if (auto view = cell.view()) view->UpdateStatus(false);
}

// The victory marker a side's abandoned large stack gives to its enemy.
CellStatusType EnemyVictoryMarker(SideType side) {
  return side == SideType::ProFrench ? CellStatusType::VictoryAFR : CellStatusType::VictoryPFR;
}

}  // namespace

void LandBattle::ForceJoinBattle(const std::shared_ptr<LandBattle>& battle, const std::shared_ptr<LandForce>& force,
                                 bool simu) {
  if (!battle || !force) return;
  force->firstIntoBattle = false;
  force->battleNumber = battle->number;
  // The computer's simulations try joins they never make; only a real join counts for the
  // alliance rules and sends the leaders into combat.
  if (simu) return;
  battle->CheckLargeStack(*force);
  battle->CommitLeaders(true);
}

void LandBattle::ForcePincerAttackInBattle(const std::shared_ptr<LandBattle>& battle,
                                           const std::shared_ptr<LandForce>& force) {
  if (!battle || !force) return;
  force->CheckSupplyAndPropagate();
  ForceJoinBattle(battle, force, false);
}

void LandBattle::RecordStepsBeforeJoinSegment() {
  attackingStepsBeforeJoinSegment = AttackingForces().CombatSteps(false);
  defendingStepsBeforeJoinSegment = DefendingForces().CombatSteps(false);
}

void LandBattle::CheckMoraleBoostAfterJoining(SideType side) {
  bool attacking = side == attackerSide;
  LandForceGroup forces = attacking ? AttackingForces(true) : DefendingForces(true);
  int before = attacking ? attackingStepsBeforeJoinSegment : defendingStepsBeforeJoinSegment;
  if (forces.CombatSteps(false) < 2 * before) return;
  for (const auto& force : forces) force->UnDemoralize();
}

void LandBattle::WithdrawForce(const std::shared_ptr<LandForce>& force) {
  if (!force || !IsForceCommitted(*force) || force->firstIntoBattle) return;
  force->CleanUpBattleData();
  ForceDisplayManager::Synchronize(force, true);
}

LandForceGroup LandBattle::WithdrawnFieldForces(SideType side) const {
  return AllCommittedForces(side).With(
      [](const std::shared_ptr<LandForce>& force) { return !force->inCity && force->hasWithdrawn; });
}

LandForceGroup LandBattle::WithdrawnFieldForcesFromHex(int hex) const {
  return AllCommittedForces().With([hex](const std::shared_ptr<LandForce>& force) {
    return force->hexNumber() == hex && !force->inCity && force->hasWithdrawn;
  });
}

void LandBattle::CounterAttack(bool cancel) {
  counterAttack = !cancel;
  attackerSide = Side::Opposite(attackerSide);
  std::swap(attackHexNumber, defenseHexNumber);
  attackingLeader = defendingLeader = nullptr;
  AssignLeaders(true);
  AssignLeaders(false);
  auto entry = std::make_shared<CounterAttackLogEvent>();
  entry->battleNumber = number;
  entry->battleRound = logRound;
  entry->isAttacking = false;
  entry->side = SideType::Both;
  GD::AddLogEvent(entry);
}

void LandBattle::Cancel() {
  // The table may hold the last reference to this battle; keep it alive until the reset is done.
  auto keptAlive = GD::GetLandBattle(number);
  for (const auto& force : AllCommittedForces()) {
    force->CleanUpBattleData();
    ForceDisplayManager::Synchronize(force, true);
  }
  GD::DeleteLandBattle(number);
  SetDefaultValues();
  if (auto hud = GD::hud()) hud->RefreshContextalMenuLand();
}

void LandBattle::UpdateVacatedHexStatus() {
  if (!AllianceMarkersInUse()) return;
  auto grid = GD::map();
  if (!grid) return;
  for (const auto& [side, hexes] : vacatedHexesPerSide) {
    CellStatusType marker = EnemyVictoryMarker(side);
    std::vector<int> largeStacks = LargeStacksBySide(side);
    for (int hex : hexes) {
      auto cell = grid->HexWithNumber(hex);
      if (!cell) continue;
      if (Contains(largeStacks, hex))
        cell->AddStatus(marker);
      else
        cell->RemoveStatus(marker);
      RedrawStatus(*cell);
    }
  }
  // A large-stack hex that is no longer vacated (the enemy advanced into it, or the side came
  // back) would otherwise keep its marker for the rest of the game, since only listed hexes are
  // visited above and cleared at the end of the segment.
  for (const auto& [side, hexes] : largeStacksPerSide) {
    CellStatusType marker = EnemyVictoryMarker(side);
    std::vector<int> vacated = VacatedHexesBySide(side);
    for (int hex : hexes) {
      if (Contains(vacated, hex)) continue;
      auto cell = grid->HexWithNumber(hex);
      if (!cell || !cell->HasStatus(marker)) continue;
      cell->RemoveStatus(marker);
      RedrawStatus(*cell);
    }
  }
}
