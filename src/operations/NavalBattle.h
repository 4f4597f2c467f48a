// A naval battle in progress, as the fleet rules see it: its sides, morale, pursuit state and the fleets committed to
// it.
#pragma once

#include <memory>

#include "forces/Force.h"
#include "forces/NavalForceGroup.h"
#include "operations/Battle.h"
#include "state/SideType.h"

class NavalForce;
class NavalUnitGroup;

// The battle holds no list of its fleets: a fleet is committed while its battle number is the
// battle's number.
class NavalBattle : public Battle {
 public:
  bool IsForceCommitted(const Force& force) const { return force.battleNumber == number; }
  // The fleets in play of that side committed to this battle.
  NavalForceGroup CommittedForces(SideType side) const;
  // The side's squadrons in the battle when it has any, else its transports; never admirals.
  std::shared_ptr<NavalUnitGroup> NavalUnitScope(SideType side) const;
  // The morale most of the scope's units hold (ties to the lower value).
  int Morale(SideType side) const;
  // The attacker's morale for the attacking side, the defender's for any other side.
  int MoraleUsedDuringBattleRound(SideType side) const {
    return side == attackerSide ? attackerMorale : defenderMorale;
  }
  // Frees every committed fleet and takes the battle out of the table; the object is left with
  // its defaults.
  void Cancel();

  bool IsNavalBattle() const override { return true; }

  // The morale each side fires with in the current round.
  int attackerMorale = 0;
  int defenderMorale = 0;
  // The winner of the last round; None before any.
  SideType winnerSide = SideType::None;
  SideType pursuingSide = SideType::None;
  bool pursuitAttempted = false;
  bool pursuitFailed = false;
  // The die of the round has been rolled.
  bool diceRolled = false;

 private:
  void SetDefaultValues();
};
