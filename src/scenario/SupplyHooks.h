// The scenario's hooks of supply sources, supply traces and attrition.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "infra/Color.h"
#include "scenario/ScenarioCore.h"
#include "state/NationType.h"

class LandForce;
class NavalForce;

// Where supply comes from, how it is traced, and who suffers attrition.
class SupplyHooks : public virtual ScenarioCore {
 public:
  virtual ~SupplyHooks() = default;

  // May a force that moved by sea still move or force-march by land.
  virtual bool MayForceLandMoveAfterNavalMove(const LandForce&) const { return false; }
  virtual bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const { return false; }
  // The force's units of that colour are in supply whatever the map.
  virtual bool ForceIsAutomaticallySupplied(const LandForce&, const ::Color&) const { return false; }
  // By default every city hex shows the supply-source marker.
  virtual bool HexDisplayedAsSupplySource(int hex, const ::Color& color) const;
  // A force that moved by sea this phase is in supply.
  virtual bool ForceIsSuppliedAfterNavalMove() const { return false; }
  virtual bool UseSeaSpupplyTransport() const { return false; }
  virtual double MaxSupplyDepotScore(int /*hex*/) const { return 2; }
  // Captured instead of destroyed when they surrender.
  virtual bool MayUnitsBeCaptured() const { return false; }
  // The scenario's term of the attrition die modifier; by default -1 for a force whose combat
  // units all wear France's colour (or that has none), else 0.
  virtual int ForceGetAttritionBonus(const LandForce& force) const;
  // No attrition in the first turn.
  virtual bool SkipAttritionOnFirstTurn() const { return true; }
  virtual bool MayForceSufferAttrition(const LandForce&) const { return true; }
  // True adds a second roll to the force's attrition.
  virtual bool MayForceSufferDoubleAttrition(const LandForce&, int /*dieRoll*/) const { return false; }
  // By default only a fleet at sea suffers attrition.
  virtual bool MayNavalForceSufferAttrition(const NavalForce& fleet) const;
  // Whether the city in the hex supplies: the city for a force of the major nation of that
  // colour standing on it; for the force and colour; for a force of that nation.
  virtual bool IsCitySupplySource(int hex, const ::Color& color) const;
  // A major city or capital controlled by the force's side, owned by a major nation (a neutral
  // one only of that colour), in a home territory of that colour, and free of unbesieged enemy
  // combat steps unless the force itself stands there: on forceHex, its own hex unless given (a
  // withdrawal asks for the hexes it measures from).
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color) const;
  virtual bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const;
  virtual bool IsCitySupplySource(int hex, NationType nationType) const;
  // Whether the city-source rule is the default one above, which reads of the force only its side,
  // whether it is a dummy and whether it stands on the hex: a supply check then asks it once per
  // hex, side and colour instead of once per force, and never off a major city or capital
  // (city_sources::HoldsSupplyCity). A class says so through KeepsDefaultCitySource.
  virtual bool CitySourceReadsOnlyHexSideAndColour() const { return false; }
  // The city hexes that supply the nation, within maxDistanceByAir of one of its forces with
  // combat units; in map order. The computer's supply model starts from them.
  std::vector<int> MainSupplySources(NationType nationType, int maxDistanceByAir) const;
  // The current segment's side: each of its forces with supply units becomes a limited supply
  // source of its colour and loses those units; the forces around re-trace their supply.
  void ConvertSupplyUnitdsToLimitedSupplysources();
  virtual bool UseOfLimitedSupplyUnits() const { return false; }
  // Whether a limited source supplies within a range, or only the force standing on it.
  virtual bool LimitedSupplyUnitsInland() const { return false; }

 protected:
  // For CitySourceReadsOnlyHexSideAndColour in the body of a class C that keeps the rule above:
  // it does not compile where C overrides the rule, and a subclass of C, which may override it,
  // answers false until it says so itself.
  template <class C>
  static bool KeepsDefaultCitySource(const C& self);
};

namespace supply_hooks_detail {
// The class that declares the city-source rule a class C sees.
template <class C>
C* RuleOwner(bool (C::*)(int, const LandForce&, const ::Color&, int) const);
}  // namespace supply_hooks_detail

template <class C>
bool SupplyHooks::KeepsDefaultCitySource(const C& self) {
  static_assert(std::is_same_v<decltype(supply_hooks_detail::RuleOwner(&C::IsCitySupplySource)), SupplyHooks*>,
                "only a class that keeps the default city-source rule may share its answers");
  return typeid(self) == typeid(C);
}
