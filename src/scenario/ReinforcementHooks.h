// The scenario's hooks of the force pool, production and reinforcements.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenario/ReinforcementType.h"
#include "scenario/ScenarioCore.h"
#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandUnit;
class LandUnitGroup;
class MapLocation;
class NavalUnit;
class NavalUnitGroup;
class Reinforcement;
struct YearMonth;

// One answer of the production hooks: the points of each production kind.
struct ProductionTriple {
  double general = 0;
  double landwehr = 0;
  double naval = 0;
  bool operator==(const ProductionTriple&) const = default;
};

// The force pool, production and reinforcements, and what scenario schedules call on them
// (scenarios/ScenarioReinforcementHooks.cpp).
class ReinforcementHooks : public virtual ScenarioCore {
 public:
  virtual ~ReinforcementHooks() = default;

  virtual bool UseForcePool() const { return false; }
  virtual bool UseForcePoolAddition() const { return false; }
  virtual bool UseEventsForcePoolAddition() const { return false; }
  // By default the unit's own answer.
  virtual bool MayLandUnitGoToForcePool(const LandUnit& unit) const;
  virtual bool MayNavalUnitGoToForcePool(const NavalUnit& unit) const;
  virtual bool IsUsingSpecialSpanishPortugueseProductionRules() const { return false; }
  virtual bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const { return true; }
  virtual bool IsUsingCampaignProductionRules() const { return false; }
  virtual bool UseReplacement() const { return false; }
  virtual bool MayLandUnitBeProduced(const LandUnit&) const { return true; }
  virtual bool IsActiveProductionCity(int /*hex*/) const { return true; }
  // The points of the nation, or of the minor-nation group for the side, in that month.
  virtual ProductionTriple ProductionPoints(NationType, const YearMonth&) const { return {}; }
  virtual ProductionTriple ProductionPoints(MinorNationGroupType, SideType, const YearMonth&) const { return {}; }
  // The same for the game's current month.
  ProductionTriple ProductionPoints(NationType nationType) const;
  ProductionTriple ProductionPoints(MinorNationGroupType minorGroup, SideType side) const;
  virtual std::vector<NationType> NationsWithIndivualProduction(SideType) const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationGroups() const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationsGroups(SideType, bool /*forProduction*/) const { return {}; }
  virtual std::vector<MinorNationGroupType> MinorNationsGroupsWhichMayUseProductionFromMajorNation(NationType) const {
    return {};
  }
  virtual bool FollowSpecialProductionRules(NationType) const { return false; }
  virtual int MaximumSavedProductionPoints(NationType, ProductionCityType) const { return 0; }
  virtual bool MayNationLendProductionBySea(NationType) const { return false; }
  virtual int NbProductionPointsNationMayLendBySea(NationType) const { return 0; }
  virtual int NbProductionPointsNationMayReceiveBySea(NationType) const { return 0; }
  virtual bool MayBuildKGLWithGermanProduction() const { return false; }
  // The reinforcement button of the command panel.
  virtual bool UseReinforcement() const { return true; }
  virtual bool UseEachMonthRReinforcement() const { return false; }
  virtual int MaxReplacementSPPerHex() const { return 2; }
  // What is left of the cap in the hex after this turn's replacements there.
  virtual int MaxReplacementSPPerHex(int hex) const;
  // A new list of new reinforcements for the month each time it is asked; the base lists the
  // injured leaders and admirals whose injury ends in that month.
  virtual std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const;
  // A random hex of the reinforcement's location in its month; 0 for none.
  virtual int DefaultReinforcementLocation(const Reinforcement& reinforcement) const;
  // An arrival hex that is no longer valid is dropped, or replaced by the nearest valid city.
  virtual bool ForFeitReinforcement(SideType) const { return true; }
  virtual bool NearestCityReinforcement(SideType) const { return false; }
  // Arrival hexes, and their text, of a produced unit or of a kind of unit of the nation.
  virtual std::vector<int> ReinforcementArrival(const LandUnit&, ReinforcementType) const { return {}; }
  virtual std::optional<std::string> ReinforcementArrivalText(NationType, ReinforcementType, LandUnitType) const {
    return std::nullopt;
  }
  virtual std::vector<int> ReinforcementArrival(NationType, ReinforcementType, LandUnitType) const { return {}; }
  virtual void OnReinforcementArrival(const LandUnitGroup& /*units*/, int /*hex*/) {}
  virtual void OnReinforcementArrival(const NavalUnitGroup& /*units*/, int /*hex*/) {}
  // Produced leaders arrive as reinforcements of their own.
  virtual bool ReinforcementSeparateLeadersFromOtherLandUnits() const { return false; }

  // The first major nation in play that may lend production to the group; Undefined when none.
  NationType MajorNationTypeWhichMayLendProductionToAMinorGroup(MinorNationGroupType minorGroup) const;
  bool MayNationLendProduction(NationType nationType) const;
  // Drops the unnamed leaders a nation has no more of, counting from the last reinforcement back,
  // and gives one naming a counter already in play a free counter instead; a null count starts
  // from nothing, a shared one carries the use across several months.
  static void CleanReinforcementForUnavailabaleLambdaLeaders(
      const std::vector<std::shared_ptr<Reinforcement>>& reinforcements,
      std::map<NationType, int>* unnamedLeadersPerNation);
  void AddReinforcement(std::shared_ptr<Reinforcement> reinforcement);
  void AddReinforcements(const std::vector<std::shared_ptr<Reinforcement>>& renf);
  // Up to `quantity` units of the nation and type for the month, projected from the pool (or the
  // losses) as they are now; a PotentialReplacement when nothing is left for that month. A
  // forcedOffset of 0 or more stands for the months from now.
  std::shared_ptr<Reinforcement> ScheduleReplacement(SideType side, const YearMonth& ym, NationType nationType,
                                                     LandUnitType unitType, int quantity,
                                                     std::shared_ptr<MapLocation> location,
                                                     int forcedOffset = -1) const;
};
