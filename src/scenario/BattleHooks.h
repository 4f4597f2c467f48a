// The scenario's hooks of battles, losses, morale and leaders.
#pragma once

#include <memory>

#include "scenario/Option.h"
#include "scenario/ScenarioCore.h"
#include "state/LeaderName.h"
#include "state/SideType.h"

class CombatLandUnit;
class LandBattle;
class LandForce;
class LandUnit;
class Leader;
class NavalUnit;

// Battles, losses, morale and leaders.
class BattleHooks : public virtual ScenarioCore {
 public:
  virtual ~BattleHooks() = default;

  // The unit's morale; by default its base morale.
  virtual int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const;
  // The leader's leadership; by default his printed leadership.
  virtual int LeaderMorale(const Leader& leader) const;
  virtual int ForceCombatModifier(const LandForce&) const { return 0; }
  virtual void OnForceDidRetreat(LandForce&) {}
  virtual void OnForceEliminatedDuringCombat(LandForce&) {}
  virtual void BeforeBattle(LandBattle&) {}
  virtual void AfterBattle(LandBattle&) {}
  // The leader who must lead his side in that battle; None when the usual choice stands.
  virtual LeaderName PrevailingLeaderInBattle(const LandBattle&) const { return LeaderName::None; }
  virtual bool CityMayBeAssaulted(int /*hex*/) const { return true; }
  // False: no siege is kept up at the city of that hex.
  virtual bool CityMayBeBesieged(int /*hex*/) const { return true; }
  // Taken off the attacker's die modifier in an assault on the city.
  virtual int CityAssaultDefenderDRM(int /*hex*/) const { return 0; }
  virtual bool ForceMayJoinBattle(const LandForce&, const LandBattle&) const { return true; }
  virtual int ForceJoinBattleModifier(const LandForce&) const { return 0; }
  virtual bool ForceMayWithdrawFromBattle(const LandForce&) const { return true; }
  // The cap on the odds before they are classed.
  virtual double HighestRatio() const { return 4.0; }
  virtual int SideBattleDRM(SideType) const { return 0; }
  virtual bool SideHasCavalrySuperiority(SideType) const { return false; }
  // A value of 0 or more replaces the unit's own loss value for the computer opponent.
  virtual double AILossValue(const LandUnit&, bool /*useMorale*/) const { return -1; }
  // The fraction taken off the side's expected losses in the computer's simulated battle.
  virtual double AISideLossReduction(const LandBattle&, SideType) const { return 0; }
  // Whether a person chooses the units that take losses, or they are taken automatically.
  virtual bool MayChooseLosses() const { return true; }
  // The same for the combat losses of a round, which the automatic-losses option also takes.
  bool MayChooseCombatLosses() const { return MayChooseLosses() && !IsOptionPlayed(OptionType::AutoLosses); }
  // A notice that the unit was destroyed.
  virtual void OnLandUnitDestroyed(const std::shared_ptr<LandUnit>&) {}
  // A notice that the ship was sunk and left its fleet.
  virtual void OnNavalUnitDestroyed(const std::shared_ptr<NavalUnit>&) {}
  virtual bool MayLeaderAttackHex(const Leader&, int /*hex*/) const { return true; }
  // Taken off every step loss of the side read from the loss table.
  virtual int SideLossReduction(const LandBattle&, SideType) const { return 0; }
  virtual bool MayLeaderBeKilledDuringBattle(LeaderName) const { return true; }
  virtual bool MayLeaderBeInjuredDuringBattle(LeaderName) const { return true; }
  virtual bool DoubleTransportCapacity() const { return false; }
};
