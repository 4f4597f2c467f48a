// Ordered groups of fleets: per-fleet views, casualty views, steps, colours, morale, odds, admirals, cargo and merging.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "forces/ForceGroup.h"
#include "infra/Color.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Admiral;
class LandUnitGroup;
class NavalForce;
class NavalUnit;
class NavalUnitGroup;

using NavalForcePtr = std::shared_ptr<NavalForce>;

// The naval twin of the land force group: it refers to fleets the game state owns, keeps their
// order and has no sorts. Views and sums never change the fleets; the loss, merge and clean-up
// operations change the fleets, never the group's list.
class NavalForceGroup : public ForceGroup<NavalForce, NavalForceGroup, NavalUnit, NavalUnitGroup> {
 public:
  using ForceGroup::ForceGroup;

  // Every unit of every fleet, sunk units and admirals included.
  std::shared_ptr<NavalUnitGroup> NavalUnits() const;
  int NavalUnitCountByNation(NationType nationType) const;
  bool MatchesNavalUnit(const std::shared_ptr<NavalUnit>& unit) const;

  // Steps count sunk units.
  int SquadronSteps() const;
  int TransportSteps() const;
  int Steps() const { return SquadronSteps() + TransportSteps(); }

  // The casualties of the current casualty step, each against the mark the unit had before it.
  NavalForceGroup NewCasualties() const;
  // Sunk from an undamaged state.
  NavalForceGroup NewStraightLost() const;
  // Damaged from an intact state.
  NavalForceGroup NewDamaged() const;
  // A damaged unit sunk.
  NavalForceGroup NewDamagedOrLost() const;

  // Own steps over the steps of the enemy fleets in the hex, rounded down; 99999 without an enemy
  // step, and for an empty group.
  int OddsRatio(int hex) const;
  // The nation colours holding the most squadrons, else the most transports; empty without steps.
  std::vector<::Color> MainColors() const;
  // For each main colour in order, the per-fleet views of the units of that colour.
  NavalForceGroup SortedNavalForcesByColor() const;
  // The most common morale of all units (ties to the lower value); 0 without units.
  int Morale() const;
  // The morale 0 to 4 most of the units hold, sunk ones included; ties go to the lower value.
  static int MostCommonMorale(const std::vector<std::shared_ptr<NavalUnit>>& units);
  // The morale values 0 to 3 held by a unit still afloat, in ascending order.
  std::vector<int> MoraleGroups() const;

  std::vector<std::shared_ptr<::Admiral>> Admirals() const;
  // One of the admirals at random; null when there is none.
  std::shared_ptr<::Admiral> BestAdmiral() const;
  // Admirals left without a squadron or transport in the group meet their fate.
  void KillAdmiralsIfAlone();
  std::shared_ptr<LandUnitGroup> Cargo() const;

  // Every unit of the other fleets that does not stand aside joins the first fleet; the emptied
  // fleets leave play.
  void Merge();
  // Charges the carried production tokens, then drops the sunk units.
  void DestroyLossesDuringBattle();
};

// Changes and returns the left operand; a null left operand is replaced by a new group, and a null
// right operand leaves the left one as it is.
std::shared_ptr<NavalForceGroup> operator+(std::shared_ptr<NavalForceGroup> uA,
                                           const std::shared_ptr<NavalForceGroup>& uB);
