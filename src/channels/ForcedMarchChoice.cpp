// The forced-march window's rules, which the window and the tests drive alike.
#include "channels/ForcedMarchChoice.h"

#include "channels/LandMoveGameEvent.h"
#include "forces/ForcedMarchingTable.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "units/LandUnit.h"

// Starts a fresh choice, so one object can serve several marches. The French modifier starts on
// when offered, the Guard modifier off. Without a scenario the French modifier is offered to any
// force with French combat units, and the Guard offer always depends on the French one.
void ForcedMarchChoice::Set(std::shared_ptr<LandForce> force, std::shared_ptr<ForcedMarchingMoveOption> path) {
  force_ = std::move(force);
  path_ = std::move(path);
  dieRoll = 0;
  rolled = false;
  closed = false;
  bool french = false, guard = false;
  if (force_)
    for (const auto& unit : force_->GetLandUnits()) {
      auto* combat = dynamic_cast<const CombatLandUnit*>(unit.get());
      if (!combat || unit->nationType() != NationType::FR) continue;
      french = true;
      guard = guard || combat->IsGuard();
    }
  auto scenario = GD::scenario();
  frenchModifierOffered = french && (!scenario || hooks::Movement(scenario)->UseFrenchModifierForForcedMarching());
  guardModifierOffered = frenchModifierOffered && guard;
  useFrenchModifier = frenchModifierOffered;
  useFrenchGuardModifier = false;
}

// Empty until both a force and a path are set.
std::map<int, double> ForcedMarchChoice::Table() const {
  if (!force_ || !path_) return {};
  return ForcedMarchingTable::GetTable(path_->distance, *force_, false, false);
}

bool ForcedMarchChoice::Roll() {
  if (rolled || closed || !force_ || !path_) return false;
  dieRoll = DiceUtil::DX(6);
  rolled = true;
  return true;
}

bool ForcedMarchChoice::Send() {
  if (!rolled || closed) return false;
  // Closed before the channel is raised, so a Send or Cancel made by a listener during the call
  // returns at once and the attempt goes out only once.
  closed = true;
  // Each modifier is combined with its offer, so a flag switched on without being offered has no
  // effect.
  GE::GetOrCreate<LandMoveGameEvent>()->SendForcedMarchingResult(path_->distance, dieRoll, force_, path_,
                                                                 useFrenchModifier && frenchModifierOffered,
                                                                 useFrenchGuardModifier && guardModifierOffered);
  return true;
}

void ForcedMarchChoice::Cancel() {
  if (closed) return;
  if (rolled) {
    Send();
    return;
  }
  closed = true;
}
