// The scenario's hooks of land and naval movement, forced marches, splits, merges and mobilisation.
#pragma once

#include <memory>
#include <vector>

#include "scenario/ScenarioCore.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandForce;
class LandUnit;
class MoveOption;
class NavalForce;

// Which land and naval moves the scenario allows, and the notices it gets of the moves made.
class MovementHooks : public virtual ScenarioCore {
 public:
  virtual ~MovementHooks() = default;

  // Above 0, overrides the combat steps the leader may move with.
  virtual int MaximumMovableCombatSteps(LeaderName) const { return -1; }
  virtual bool ForceMayMoveIntoHex(const LandForce& force, int /*hex*/) const { return ForceMayMove(force); }
  // Told around one reachability search of the force: answers that read only the other forces may
  // be kept for its length.
  virtual void BeginForceSearch(const LandForce&) const {}
  virtual void EndForceSearch() const {}
  // The same question asked by a supply trace.
  virtual bool ForceMayMoveIntoHexForSupplyCheck(const LandForce& force, int hex) const {
    return ForceMayMoveIntoHex(force, hex);
  }
  // True warns of the scenario's movement limits in the map context menu.
  virtual bool HasConstraintsOnMovement(const LandForce&) const { return false; }
  // The hexes, of those the reachability search found, that stay allowed.
  virtual std::vector<int> ForceMayMoveIntoHexes_LateCheck(const LandForce&, const std::vector<int>& hexes) const {
    return hexes;
  }
  virtual bool ForceMayMove(const LandForce&) const { return true; }
  virtual bool LandUnitMayMoveBySea(const LandUnit&) const { return true; }
  virtual bool ForceMustForcedMarch(const LandForce&) const { return false; }
  virtual bool ForceMayForcedMarch(const LandForce&) const { return true; }
  virtual int ForcedMarchDRM(const LandForce&) const { return 0; }
  virtual bool ForceMayAttack(const LandForce&, int /*hex*/) const { return true; }
  // True makes the force's own hex one of its withdrawal options.
  virtual bool MayforceRetreatInSameHex(const LandForce&) const { return false; }
  virtual bool ForceMayEnterNeutralNation(const LandForce&, NationType) const { return false; }
  virtual bool NavalForceMayMoveIntoHex(const NavalForce&, int /*hex*/) const { return true; }
  // False keeps the cavalry of a computer stack in it.
  virtual bool AIForceMayDetachCavalry(const LandForce&) const { return true; }
  virtual bool AIForceMayDetachSupplyDepot(const LandForce&) const { return true; }
  // Computer forces on the same hex share one reachability search.
  virtual bool AIReuseReachableHexesByLandMovementBetweenForcesOnTheSameHex() const { return true; }
  virtual bool MayOverrun() const { return true; }
  // May that side take the city in the hex; a yes makes the hex an overrun and the overrun free.
  virtual bool MayOccupyCity(SideType /*occupyingSide*/, int /*hex*/) const { return false; }
  virtual void OccupyCity(int /*hex*/) {}
  virtual bool NavalForceMayEnterNeutralNation(const NavalForce&, NationType) const { return false; }
  // The hexes the force may reach by a naval move this phase.
  virtual std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const { return {}; }
  // The hexes the force may attack from the sea.
  virtual std::vector<int> AmphibiousLandingHexes(const LandForce&) const { return {}; }
  // The naval segments are in the turn only under these rules.
  virtual bool IsUsingCampaignNavalRules() const { return false; }
  virtual bool MayNavalForceDetach(const NavalForce&) const { return true; }
  // The forced-march window offers the French modifier only when true.
  virtual bool UseFrenchModifierForForcedMarching() const { return true; }
  // Told after a land force moved; by default the force's computer objective is cleared once reached.
  virtual void OnForceDidMove(LandForce& force);
  // Told of each force that a split has just put in play.
  virtual void OnForceDidDetach(LandForce&) {}
  virtual void OnUndoMove() {}
  // Told after a fleet moved onto a hex.
  virtual void OnNavalForceDidMove(NavalForce&) {}
  // Told for each fleet a detach put in play.
  virtual void OnForceDidDetach(NavalForce&) {}
  virtual bool MayForceMerge(const LandForce&) const { return true; }
  virtual bool MayForceDetach(const LandForce&) const { return true; }
  virtual bool MayForceEntrench(const LandForce&) const { return true; }
  virtual bool MayForceWithdrawBySea(const LandForce&) const { return false; }
  virtual std::vector<std::shared_ptr<MoveOption>> ForceWithdrawalOptionsBySea(const LandForce&) const { return {}; }
  // Mobilisation: whether the stack may mobilise, the roll's effect, which the scenarios that
  // offer it carry out, and the lowest die face that succeeds.
  virtual bool MayForceMobilize(const LandForce&) const { return false; }
  virtual void Mobilize(LandForce&) {}
  virtual int MinimumRollToMobilize(const LandForce&) const { return 6; }
};
