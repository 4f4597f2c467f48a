// The loss channel.
#include "operations/LossGameEvent.h"

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "operations/LandBattle.h"
#include "operations/NavalBattle.h"

void LossGameEvent::SetForces(std::shared_ptr<LandForceGroup> forces) {
  _Forces = std::move(forces);
  // The old naval group stays set but empty, so navalForces() still answers non-null;
  // CountedLossRows treats such a group as absent. A null argument empties it too.
  if (_NavalForces) _NavalForces->Clear();
}

void LossGameEvent::SetNavalForces(std::shared_ptr<NavalForceGroup> forces) {
  _NavalForces = std::move(forces);
  if (_Forces) _Forces->Clear();
}

// Null entries in the list are skipped, and a null list has no rules.
bool LossGameEvent::HasRule(GameEntityRulesType ruleType) const {
  if (!_Rules) return false;
  for (const auto& rule : *_Rules)
    if (rule && rule->ruleType == ruleType) return true;
  return false;
}

void LossGameEvent::SetLandBattle(std::shared_ptr<LandBattle> battle) {
  _LandBattle = std::move(battle);
  _NavalBattle = nullptr;
}

void LossGameEvent::SetNavalBattle(std::shared_ptr<NavalBattle> battle) {
  _NavalBattle = std::move(battle);
  _LandBattle = nullptr;
}

SideType LossGameEvent::Side() const {
  // Just the first entry is asked: a null one there falls through to the fleets, even if later
  // land forces exist.
  if (_Forces && _Forces->Count() > 0 && (*_Forces)[0]) return (*_Forces)[0]->side();
  if (_NavalForces && _NavalForces->Count() > 0 && (*_NavalForces)[0]) return (*_NavalForces)[0]->side();
  return SideType::None;
}

void LossGameEvent::Clear() {
  _LandBattle = nullptr;
  _NavalBattle = nullptr;
  _Forces = nullptr;
  _NavalForces = nullptr;
  // A new list, not an emptied one, because SetRules shares the caller's list, which others may
  // still hold.
  _Rules = std::make_shared<GameEntityRulesList>();
  lossToTake = 0;
}
