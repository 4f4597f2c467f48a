// The final campaign: Russia 1812, Germany 1813 and France 1814, May 1812 to December 1814.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class HexGrid;
class LandForce;
class LandUnit;

// Until February 1813 the campaign plays under the rules of 1812 in Russia, from March 1813 under
// those of 1813 in Germany, and from the first allied step on French soil it adds the invasion of
// France. The periods follow the calendar alone; what the campaign remembers beyond the nations'
// sides lives in the five event keys below, read through Scenario::EventValue and HasEvent, so a
// saved scenario element is all a loaded game needs. Identity, set-up, alignment and the alliance
// are in FinalGloryAlliance.cpp, the schedule and production in FinalGloryReinforcements.cpp,
// movement, supply, the events between segments and victory in FinalGloryEvents.cpp.
class TheFinalGlory : public HistoricalScenario {
 public:
  // Event keys, each holding the absolute turn it was recorded in; their spelling is save format.
  static constexpr std::string_view NAPOLEONATBAY_FRANCE = "NAPOLEONATBAY_FRANCE";
  static constexpr std::string_view NAPOLEONATBAY_AMSTERDAM = "NAPOLEONATBAY_AMSTERDAM";
  static constexpr std::string_view NAPOLEONATBAY_ANTWERP = "NAPOLEONATBAY_ANTWERP";
  static constexpr std::string_view NAPOLEONATBAY_BRUSSELS = "NAPOLEONATBAY_BRUSSELS";
  static constexpr std::string_view POLAND_CONQUERED = "POLAND_CONQUERED";

  TheFinalGlory() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::FinalGlory;
    imageName = "ScenImg_XIII_FinalGloryCampaign";
    loadingImageName = "ScenLoading_XIII_FinalGloryCampaign";
    history = "Scenario_FinalGlory_History";
    startYear = 1812;
    startMonth = 5;
    endYear = 1814;
    endMonth = 12;
    allianceRollStart_Year = 1812;
    allianceRollStart_Month = 11;
  }

  // The French satellites that go home at the end of 1812, in this order.
  const std::vector<NationType> minorNationTypesWhichWillBecomeNutral{NationType::Na, NationType::Sz, NationType::Sa,
                                                                      NationType::Ba};

  // The year and month of the sequence, the start month without one; the rule periods by it.
  YearMonth CurrentYearMonth() const;
  bool AllianceRussianRuleInUse() const;
  bool SpecialRussianRulesInUse() const;
  bool Special1813RulesInUse() const;

  // Identity, set-up, alignment, territories, alliance and options (FinalGloryAlliance.cpp).
  std::string AIDisclaimer() const override;
  void InitAlignment() override;
  void SetUp(SideType side) override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  bool IsWesternGaliciaPartOfAustria() const override;
  bool GrandDuchyOfPoland() const override;
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override;
  bool AlliancePhaseDeleted() const override;
  bool AllianceMayZeroOccur() const override;
  bool AllianceMaySevenOccur() const override;
  void AllianceOnZero() override;
  void AllianceOnSeven() override;
  std::string AllianceCityDescription() const override;
  std::string AllianceOnZeroDescription() const override;
  std::string AllianceOnSevenDescription() const override;
  void OnAlignmentChange(Nation& nation) override;
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  std::optional<std::string> SpecialRulesSummary() const override;

  // Reinforcements, the force pool and production (FinalGloryReinforcements.cpp). The schedule is
  // built anew at every call from the month asked, the date, the map, the pool, the keys and the
  // options.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool UseEachMonthRReinforcement() const override { return true; }
  bool ForFeitReinforcement(SideType side) const override { return side == SideType::ProFrench; }
  bool NearestCityReinforcement(SideType side) const override { return side == SideType::AntiFrench; }
  using Scenario::ReinforcementArrival;
  std::vector<int> ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const override;
  std::optional<std::string> ReinforcementArrivalText(NationType nationType, ReinforcementType type,
                                                      LandUnitType unitType) const override;
  bool UseReplacement() const override { return true; }
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  std::vector<MinorNationGroupType> MinorNationsGroups(SideType side, bool forProduction) const override;
  ProductionTriple ProductionPoints(NationType nationType, const YearMonth& ym) const override;
  ProductionTriple ProductionPoints(MinorNationGroupType group, SideType side, const YearMonth& ym) const override;

  // Movement, supply, the events between segments and victory (FinalGloryEvents.cpp).
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return true; }
  bool ForceMayAttack(const LandForce& force, int hex) const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  int MaximumMovableCombatSteps(LeaderName leader) const override;
  bool UseFrenchModifierForForcedMarching() const override { return SpecialRussianRulesInUse(); }
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  int ForceGetAttritionBonus(const LandForce& force) const override;
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce& force, NationType nationType) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  void BeforeNextSegment() override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;

  // The hexes of Swedish Pomerania: Sweden's territory on the German coast.
  static std::vector<int> SwedishPomerania();

 private:
  // Records the key at the current absolute turn; false when it was already there.
  bool RecordOnce(std::string_view key);
  // The source rules of the periods, the hex being the side's.
  bool SourceByPeriod(const HexGrid& grid, int hex, const LandForce& force, const ::Color& color, int forceHex) const;
  void ChangePrussiaSide(int cityHex);
};
