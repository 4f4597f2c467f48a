// The loss channel: the forces, battle and rule rows of the loss choice the game asks the player for.
#pragma once

#include <memory>

#include "forces/LandForceGroup.h"
#include "state/GameEntityRulesData.h"
#include "state/GameEntityRulesGameEvent.h"
#include "state/LandUnitType.h"
#include "state/SideType.h"

class LandBattle;
class NavalBattle;

// The setters keep two invariants: at most one kind of battle is set, and setting one kind of
// forces empties the other kind's group.
class LossGameEvent : public GameEntityRulesGameEvent {
 public:
  // The naval group, when one is set, is emptied in place: holders of it see it empty.
  void SetForces(std::shared_ptr<LandForceGroup> forces);
  void SetNavalForces(std::shared_ptr<NavalForceGroup> forces);
  // Keeps the very list given.
  void SetRules(std::shared_ptr<GameEntityRulesList> rules) { _Rules = std::move(rules); }
  bool HasRule(GameEntityRulesType ruleType) const;
  void SetLandBattle(std::shared_ptr<LandBattle> battle);
  void SetNavalBattle(std::shared_ptr<NavalBattle> battle);
  // The side of the first land force, else of the first fleet, else None.
  SideType Side() const;
  // Drops both groups and both battles (the groups are not emptied) and starts a new rule list.
  void Clear();

  const std::shared_ptr<LandForceGroup>& forces() const { return _Forces; }
  const std::shared_ptr<NavalForceGroup>& navalForces() const { return _NavalForces; }
  const std::shared_ptr<GameEntityRulesList>& rules() const { return _Rules; }
  const std::shared_ptr<LandBattle>& landBattle() const { return _LandBattle; }
  const std::shared_ptr<NavalBattle>& navalBattle() const { return _NavalBattle; }
  OrganizeForceStackingType stackingType() const { return _stackingType; }

  // The loss steps the forces must take; set by the game logic that asks for the choice.
  int lossToTake = 0;

 private:
  std::shared_ptr<LandForceGroup> _Forces;
  std::shared_ptr<NavalForceGroup> _NavalForces;
  std::shared_ptr<GameEntityRulesList> _Rules = std::make_shared<GameEntityRulesList>();
  OrganizeForceStackingType _stackingType = OrganizeForceStackingType::Mixed;
  std::shared_ptr<LandBattle> _LandBattle;
  std::shared_ptr<NavalBattle> _NavalBattle;
};
