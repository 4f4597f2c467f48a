// The scenario's hooks of the set-up and of the nations' first alignment.
#pragma once

#include <string>
#include <vector>

#include "scenario/ScenarioCore.h"
#include "scenario/VictoryConditionType.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandForce;

// The set-up of the sides and their forces, and the alignment a game starts with.
class SetUpHooks : public virtual ScenarioCore {
 public:
  virtual ~SetUpHooks() = default;

  virtual void PostSetUp();
  virtual void AISetUp(SideType) {}
  // The game ended at once on an immediate victory condition.
  bool HasImmediateVictory() const { return immediateVictoryConditionType != VictoryConditionType::None; }
  // The side that places the units of that neutral nation during set-up.
  virtual SideType SideHandlingNeutralSetUp(NationType) const { return SideType::None; }
  // Every nation out of play, then France alone on the pro-French side.
  virtual void InitAlignment();
  virtual NationType MainNationType(SideType side) const {
    return side == SideType::ProFrench ? NationType::FR : NationType::EN;
  }
  // The alignment text of the diplomacy view's country row.
  virtual std::string DisplayedAlignment(NationType nationType) const;
  virtual void SetUp(SideType) {}
  // The hexes where the force may be set up.
  virtual std::vector<int> ForceSetUpHexes(const LandForce&) const { return {}; }
  virtual int ForceSetUpPrecision(const LandForce&) const { return 0; }
  virtual void ForcePostSetUp(LandForce&) {}
};
