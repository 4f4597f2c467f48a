// Rolling and applying the join-battle and pincer-attack attempts.
#include "operations/BattleEntryAttempts.h"

#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/LogUtil.h"
#include "operations/BattleReadings.h"
#include "operations/LandBattle.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

namespace {

// Without a running sequence or a current segment the answer is false, so a failed join then
// counts as an ordinary failure and nothing is restored.
bool InVoluntaryWithdrawal() {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return segment && std::dynamic_pointer_cast<VoluntaryWithdrawalSegment>(segment) != nullptr;
}

void Redraw(const std::shared_ptr<LandForce>& force) {
  if (!force) return;
  if (auto display = SceneViews::LandForceDisplay()) display->Synchronize(force, true);
}

}  // namespace

// The order matters: emptying first leaves the new snapshot as the only one, so the earliest state
// an undo can reach is the one just after the attempt. Recorded first, it would be wiped with the
// rest.
void BattleEntryAttempts::MakeFinalForUndo() {
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
}

// The die returned already holds the scenario's modifier, so it goes to ApplyJoinBattle without
// adding it again. The flag is set before the save, so a game reloaded between roll and result
// still has the attempt spent.
int BattleEntryAttempts::RollJoinBattle(LandForce& force) {
  int die = JoinBattleShownDie(force, DiceUtil::DX(6));
  force.hasAttemptedToJoinBattle = true;
  GD::Save();
  return die;
}

JoinBattleOutcome BattleEntryAttempts::ApplyJoinBattle(const std::shared_ptr<LandForce>& force,
                                                       const std::shared_ptr<LandBattle>& battle, int dieRoll) {
  JoinBattleOutcome outcome;
  if (!force || !battle) {
    LogUtil::LogMessage("BattleEntryAttempts.ApplyJoinBattle: no force or no battle; nothing applied");
    return outcome;
  }
  auto entry = std::make_shared<JoinBattleLogEvent>();
  entry->battleNumber = battle->number;
  entry->battleRound = battle->DisplayedRound();
  entry->isAttacking = force->side() == battle->attackerSide;
  // The log gets a clone taken before JoinBattle changes the force, so the entry shows it as it
  // was when it tried.
  entry->force = force->Clone();
  // This side survives only when the attempt fails during voluntary withdrawal; the other outcomes
  // below overwrite it with Both.
  entry->side = force->side();
  outcome.success = force->JoinBattleRollSucceeds(dieRoll);
  if (outcome.success) {
    entry->success = true;
    entry->side = SideType::Both;
    force->JoinBattle(battle);
    force->hasWithdrawn = false;
    auto options = force->MovementOptionsAfterJoiningBattle(battle->number);
    battle->CheckMoraleBoostAfterJoining(force->side());
    if (force->NeedToMoveAfterJoiningBattle(battle->number)) {
      // A single choice is carried out here, while two or more go back to the caller, who must
      // then call MoveJoiningForceTo with the picked hex.
      if (options.size() == 1 && options.front()) {
        outcome.movedTo = options.front()->hex;
        MoveJoiningForceTo(force, outcome.movedTo);
      } else if (options.size() > 1) {
        outcome.optionsToPick = options;
      }
    } else {
      Redraw(force);
    }
  } else if (InVoluntaryWithdrawal()) {
    GD::RestoreForcesFromLastSnapshot();
    outcome.restored = true;
    // The force is looked up again by number, since the restore may have put another object in
    // place of the one passed in. The attempt flag is set again because the snapshot can date from
    // before the roll.
    outcome.restoredForce = GD::GetForce(force->number);
    if (outcome.restoredForce) {
      outcome.restoredForce->hasAttemptedToJoinBattle = true;
      // The restored force stands in its hex again, so its side no longer counts that hex as
      // vacated.
      if (auto committed = GD::GetLandBattle(outcome.restoredForce->battleNumber))
        committed->RemoveVacatedHex(outcome.restoredForce->hexNumber(), outcome.restoredForce->side());
    } else {
      LogUtil::LogMessage("BattleEntryAttempts.ApplyJoinBattle: force " + std::to_string(force->number) +
                          " is missing after the snapshot restore; its attempt cannot be recorded on it");
    }
  } else {
    entry->side = SideType::Both;
  }
  // The entry is added before the snapshot and the save, so both are taken with the attempt
  // applied and logged. MoveJoiningForceTo may already have done both, but before this entry
  // existed.
  GD::AddLogEvent(entry);
  MakeFinalForUndo();
  GD::Save();
  return outcome;
}

void BattleEntryAttempts::MoveJoiningForceTo(const std::shared_ptr<LandForce>& force, int hex) {
  if (!force) return;
  // This has to be read before SetHexNumber, or the hex the force came from would be lost.
  force->previousHexNumber = force->hexNumber();
  force->SetHexNumber(hex);
  // It leaves its entrenchment behind: a withdrawal back to that hex finds none, as a save holds none.
  force->CheckEntrenchment();
  force->CheckSupplyAndPropagate();
  Redraw(force);
  MakeFinalForUndo();
  GD::Save();
}

// Unlike the join roll, this returns the natural die; the modifier is handed separately to
// ApplyPincerAttack.
int BattleEntryAttempts::RollPincerAttack(LandForce& force) {
  int die = DiceUtil::DX(6);
  force.hasAttemptedAPincerAttack = true;
  GD::Save();
  return die;
}

bool BattleEntryAttempts::ApplyPincerAttack(const std::shared_ptr<LandForce>& force,
                                            const std::shared_ptr<LandBattle>& battle, int dieRoll, int modifier) {
  if (!force || !battle) {
    LogUtil::LogMessage("BattleEntryAttempts.ApplyPincerAttack: no force or no battle; nothing applied");
    return false;
  }
  auto entry = std::make_shared<PincerAttackLogEvent>();
  entry->battleNumber = battle->number;
  entry->battleRound = 1;
  entry->isAttacking = force->side() == battle->attackerSide;
  entry->force = force->Clone();
  bool success = force->PincerAttackRollSucceeds(dieRoll, modifier);
  if (success) {
    entry->success = true;
    entry->side = SideType::Both;
    // LandBattle::IsPincerAttack looks for this flag among the attacking forces, which gives the
    // attacker +1 in the first round.
    force->hasAttemptedAPincerAttackWithSucess = true;
    force->PincerAttack(battle);
  } else {
    entry->side = battle->attackerSide;
  }
  GD::AddLogEvent(entry);
  MakeFinalForUndo();
  GD::Save();
  return success;
}
