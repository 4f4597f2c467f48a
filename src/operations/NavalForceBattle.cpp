// The fleet in battle: its commitment to a naval battle, the clean-up that cancels one, and the
// pursuit after it.
#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "operations/NavalBattle.h"
#include "sequence/CurrentSegment.h"
#include "state/GD.h"

void NavalForce::StartBattle(const NavalBattle& battle) { battleNumber = battle.number; }

// The fleet keeps only a number, so the battle is looked up afresh on each call, and a number that
// fits no battle in the table, such as -1, gives null.
std::shared_ptr<NavalBattle> NavalForce::CommittedBattle() const {
  for (const auto& [number, battle] : GD::navalBattles())
    if (battle && battle->number == battleNumber) return battle;
  return nullptr;
}

void NavalForce::CleanUp(bool) {
  RemoveDestroyedUnits();
  if (Count() > 0) return;
  // An emptied fleet cancels its battle only while combats are being declared; in later segments
  // the battle stands without it.
  if (segment_rules::CurrentSegmentIs<DeclareCombatSegment>())
    if (auto battle = CommittedBattle()) battle->Cancel();
  auto self = std::const_pointer_cast<NavalForce>(weak_from_this().lock());
  if (self) GD::RemoveNavalForceFromPlay(self);
}

bool NavalForce::CanPursue() const {
  auto battle = CommittedBattle();
  if (!battle || !HasCombatShips()) return false;
  // Only the winner may pursue, and not when it is already the pursuing side.
  if (battle->winnerSide != side() || battle->winnerSide == battle->pursuingSide) return false;
  if (battle->pursuitAttempted || battle->pursuitFailed) return false;
  return battle->diceRolled;
}

bool NavalForce::MayPursue() const {
  auto segment = segment_rules::CurrentSegment();
  return CanPursue() && segment && std::dynamic_pointer_cast<PursuitSegment>(segment) && segment->side == side();
}

// A minimum of 5 succeeds on 5 or 6. Either outcome sets pursuitAttempted, which makes CanPursue
// refuse a second roll for the same battle.
bool NavalForce::RollToPursue() const {
  int minimum = MinimumRollToIntercept(seaAreaName);
  bool success = DiceUtil::D6() >= minimum;
  if (auto battle = CommittedBattle()) {
    battle->pursuitAttempted = true;
    battle->pursuitFailed = !success;
    battle->pursuingSide = success ? side() : SideType::None;
  }
  return success;
}
