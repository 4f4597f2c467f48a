// The rules the two scenarios of the Peninsular War share, on the map of Europe.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class LandForce;
class LandUnit;

// Never built by itself. Spain and Portugal produce from the cities they still hold; Spanish troops
// are tied to Spain; the English move along the coasts through the at-sea hex, where their supply
// of each month also waits; Gibraltar holds while English soldiers defend it. The rules are in
// IbericaRules.cpp, the schedule, arrival places and texts in IbericaReinforcements.cpp and the
// events between segments in IbericaSegments.cpp.
class IbericaScenario : public HistoricalScenario {
 public:
  // The hex off the peninsula where forces at sea stand.
  static constexpr int kAtSeaHex = 1805;

  // Set-up, alignment, the warning, the summary, withdrawal by sea and supply are the same in both
  // scenarios: the last four are the statics of PeninsulaWar (PeninsulaWarSetUp.cpp,
  // PeninsulaWarSupply.cpp); the set-ups are each scenario's own.
  std::string AIDisclaimer() const override;
  void SetUp(SideType side) override;
  virtual void ProFrenchSetUp() {}
  virtual void AntiFrenchSetUp() {}
  int ForceSetUpPrecision(const LandForce&) const override { return 0; }
  void InitAlignment() override;
  std::optional<std::string> SpecialRulesSummary() const override;
  bool MayForceWithdrawBySea(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;

  // Rules (IbericaRules.cpp).
  bool AllianceInUse() const override { return false; }
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool IsUsingSpecialSpanishPortugueseProductionRules() const override { return true; }
  bool IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded() const override { return false; }
  bool FollowSpecialProductionRules(NationType nationType) const override {
    return nationType == NationType::Pt || nationType == NationType::SP;
  }
  std::vector<NationType> NationsWithIndivualProduction(SideType side) const override;
  std::vector<MinorNationGroupType> MinorNationsGroups(SideType side, bool forProduction) const override;
  std::vector<MinorNationGroupType> MinorNationsGroupsWhichMayUseProductionFromMajorNation(
      NationType majorNationType) const override;
  using Scenario::ProductionPoints;
  ProductionTriple ProductionPoints(NationType nationType, const YearMonth& ym) const override;
  ProductionTriple ProductionPoints(MinorNationGroupType minorGroup, SideType side, const YearMonth& ym) const override;
  // The points of the cities of the nation that its enemy does not hold in force.
  static int CityPoints(NationType nationType);

  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  void BeginForceSearch(const LandForce& force) const override;
  void EndForceSearch() const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  std::vector<std::shared_ptr<MoveOption>> ForceWithdrawalOptionsBySea(const LandForce& force) const override;
  bool MayForceSufferAttrition(const LandForce& force) const override;
  bool MayForceEntrench(const LandForce& force) const override;
  bool MayForceMerge(const LandForce& force) const override;
  bool MayForceDetach(const LandForce& force) const override { return MayForceMerge(force); }
  bool IsOccuringOnDifficultMapParea() const override { return true; }
  bool UseOfLimitedSupplyUnits() const override { return true; }
  bool LimitedSupplyUnitsInland() const override { return false; }
  bool CityMayBeAssaulted(int hex) const override;
  std::vector<int> HexesToEmphasize() const override { return {kAtSeaHex}; }
  int AtSeaHex() const override { return kAtSeaHex; }
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;

  // Events between segments (IbericaSegments.cpp).
  void BeforeNextSegment() override;

  // Reinforcements (IbericaReinforcements.cpp).
  bool UseEachMonthRReinforcement() const override { return true; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool ForFeitReinforcement(SideType) const override { return true; }
  bool NearestCityReinforcement(SideType) const override { return false; }
  using Scenario::ReinforcementArrival;
  std::vector<int> ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const override;
  std::optional<std::string> ReinforcementArrivalText(NationType nationType, ReinforcementType type,
                                                      LandUnitType unitType) const override;
  using Scenario::OnReinforcementArrival;
  void OnReinforcementArrival(const LandUnitGroup& units, int hex) override;
  // Both roads from France into Spain are held by enemy soldiers.
  static bool FrenchArriveAtAnycity();
  static bool SpanishFreeMilitia();
  // The arrival hexes of one scheduled infantry unit of the nation.
  std::vector<int> ReinforcementArrival(NationType nationType) const;
  std::vector<int> ReinforcementArrival_FR() const { return ReinforcementArrival(NationType::FR); }
  std::vector<int> ReinforcementArrival_EN() const { return ReinforcementArrival(NationType::EN); }
  std::vector<int> ReinforcementArrival_SP() const { return ReinforcementArrival(NationType::SP); }

 protected:
  IbericaScenario() { map = int(MapType::MapEurope); }

 private:
  // The Spanish infantry and leaders standing outside Spain, counted once for a whole search.
  struct SpaniardsAbroad {
    int infantry = 0;
    int leaders = 0;
  };
  static SpaniardsAbroad CountSpaniardsAbroad();
  mutable std::optional<SpaniardsAbroad> searchCount_;
  mutable int searchDepth_ = 0;
};
