// The scenario's hooks of the alliance roll and of diplomacy.
#pragma once

#include <optional>
#include <string>

#include "scenario/ScenarioCore.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Nation;

// The alliance roll and diplomacy (scenarios/ScenarioAlliance.cpp). The side the alliance modifier
// favours rolls in its alliance segment: the anti-French side on a positive modifier when a
// seven may occur, the pro-French side on a negative one when a zero may; never on the first
// turn, nor outside the scenario's roll window.
class AllianceHooks : public virtual ScenarioCore {
 public:
  virtual ~AllianceHooks() = default;

  virtual bool AllianceMaySideRoll(SideType side) const;
  // Why no side rolls this turn; none when one may.
  virtual std::optional<std::string> AllianceReasonToNotRoll() const;
  virtual bool AlliancePhaseDeleted() const { return false; }
  virtual bool AllianceMayZeroOccur() const { return false; }
  virtual std::string AllianceOnZeroDescription() const { return ""; }
  virtual void AllianceOnZero() {}
  virtual bool AllianceMaySevenOccur() const { return false; }
  virtual std::string AllianceOnSevenDescription() const { return ""; }
  virtual void AllianceOnSeven() {}
  virtual void AfterAllianceCheck() {}
  // The points the anti-French side gains for a battle won where Napoleon stood.
  virtual int AllianceVPNapoleon() const { return 2; }
  // Each battle hex won adds one alliance point to the winner.
  virtual bool AllianceUseLargeBattle() const { return true; }
  virtual std::string AllianceVictoryDescription() const;
  virtual int AllianceCity(SideType) const { return 0; }
  virtual std::string AllianceCityDescription() const { return ""; }
  virtual int AIAllianceVPCity(SideType, int /*hex*/) const { return 0; }
  virtual bool DiplomacyInUse() const { return false; }
  virtual bool StopOnDiplomacyScreen() const { return false; }
  virtual bool MayNationAcceptAnExpeditonaryForce(NationType) const { return false; }
  virtual bool MayAttemptToAlign(NationType, SideType /*bySide*/) const { return false; }
  // A declaration of war on a neutral nation whose timed neutrality has run out.
  virtual bool MayDoWNation(NationType nationType) const;
  // Whether the scenario runs the diplomatic entry track for that nation.
  virtual bool UseEntry(NationType) const { return false; }
  // -1 for none.
  virtual int AlternateEntryModifier(NationType) const { return -1; }
  virtual void OnEntryLevelChange(NationType) {}
  virtual bool AllianceInUse() const { return false; }
  virtual bool AllianceUseCity() const { return false; }
  virtual bool AllianceUseVP() const { return true; }
  virtual bool AllianceUseMajorPower() const { return false; }
  virtual int AllianceNationBonusForSide(SideType, NationType) const { return 0; }
  // Told after a nation entered the war (once the set-up is done) or reverted to neutrality: the
  // nation's territory is rebuilt, its side takes back the empty hexes of it, and the forces of
  // both sides that now share a hex are split apart.
  virtual void OnAlignmentChange(Nation& nation);
  virtual double AIAllianceVictoryMaxValue(SideType) const { return 1; }
  // How much more the favoured side's alliance result is worth to the computer than its
  // enemy's, once the modifier moved by increase.
  virtual double AIAllianceVictoryMulitplier(SideType favoringSide, int increase) const;

  // The alliance modifier: positive favours the anti-French side. The unlimited one is cached
  // until ResetAllianceCache; the other is it bounded to -4..+4.
  int AllianceDRM() const { return AllianceDRM(AllianceDRMUnlimited()); }
  static int AllianceDRM(int modifier);
  int AllianceDRMUnlimited() const;
  // The side's alliance points, 0 when it has none.
  int AllianceVP(SideType side) const;
  void AllianceVPIncrease(SideType side, int value);
  // The major powers of the side, and the scenario's minor-nation groups wholly aligned with it.
  virtual int AllianceMajorPowers(SideType side) const = 0;
  std::string AllianceMajorPowerDescription() const;
  // The nation's side takes the hexes of its rebuilt territory that no force of another side holds.
  void RestoreNationControlOverEmptyTerritory(Nation& nation);
  // Splits the stacks and fleets holding units of the nation by colour, regroups each side, and
  // makes the weaker of two sides sharing a hex retreat (leaders left alone redeploy).
  virtual void SplitForcesAfterAlignmentChange(Nation& nation) = 0;
  // The computer's worth of an alliance result at a modifier relative to the favoured side: 0
  // when that side's result cannot occur or the modifier is outside -2..8.
  double AIAllianceVictoryValue(SideType favoringSide, int relativeModifier) const;
  int AIAllianceVictoryRelativeModifier(SideType increaseTowardSide, int increase) const;
  void ResetAllianceData();
  void ResetAllianceCache() { allianceDRMUnlimitedCache = ALLIANCE_NOCACHE; }
  void SetAllianceDRMUnlimitedCache(int value) { allianceDRMUnlimitedCache = value; }
};
