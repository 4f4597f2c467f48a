// The answers of a naval battle that the fleet rules ask, and its cancellation.
#include "operations/NavalBattle.h"

#include "forces/NavalForce.h"
#include "state/GD.h"
#include "units/NavalUnitGroup.h"

NavalForceGroup NavalBattle::CommittedForces(SideType side) const {
  NavalForceGroup committed;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && IsForceCommitted(*fleet) && fleet->side() == side) committed.Add(fleet);
  return committed;
}

std::shared_ptr<NavalUnitGroup> NavalBattle::NavalUnitScope(SideType side) const {
  auto committed = CommittedForces(side);
  NavalUnitType kind = committed.SquadronSteps() > 0 ? NavalUnitType::S : NavalUnitType::T;
  auto scope = std::make_shared<NavalUnitGroup>();
  for (const auto& unit : committed.NavalUnits()->ToList())
    if (unit->type() == kind) scope->Add(unit);
  return scope;
}

int NavalBattle::Morale(SideType side) const {
  return NavalForceGroup::MostCommonMorale(NavalUnitScope(side)->ToList());
}

void NavalBattle::Cancel() {
  for (const auto& fleet : GD::GetNavalForces(true))
    if (fleet && IsForceCommitted(*fleet)) fleet->CleanUpBattleData();
  int key = number;
  SetDefaultValues();
  // The table may hold the last reference to this battle: nothing of it is read afterwards.
  GD::DeleteNavalBattle(key);
}

void NavalBattle::SetDefaultValues() {
  number = 0;
  attackerSide = SideType::None;
  attackerMorale = 0;
  defenderMorale = 0;
  winnerSide = SideType::None;
  pursuingSide = SideType::None;
  pursuitAttempted = false;
  pursuitFailed = false;
  diceRolled = false;
}
