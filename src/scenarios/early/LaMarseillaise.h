// The campaign of Valmy: revolutionary France against the first coalition, April to December 1792.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// France alone against Prussia, Austria, Piedmont and the German and Italian states. The class
// keeps no state of its own: the levée en masse and the Marseillaise are event flags of the saved
// scenario. The set-up and the schedule are in LaMarseillaise.cpp, the special rules and the
// computer's opening in LaMarseillaiseRules.cpp; the other computer hooks are Kosciuszko's
// (KosciuszkoComputerHooks).
class LaMarseillaise : public HistoricalScenario {
 public:
  // Event flags; the value is the absolute turn of the event, as text.
  static constexpr std::string_view LM_LEVEEENMASSE = "LM_LEVEEENMASSE";
  static constexpr std::string_view LM_MARSEILLAISE = "LM_MARSEILLAISE";

  LaMarseillaise() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::LaMarseillaise;
    imageName = "ScenImg_XV_Valmy1792";
    loadingImageName = "ScenLoading_XV_Valmy1792";
    history = "Scenario_LaMarseillaise_History";
    startYear = 1792;
    startMonth = 4;
    endYear = 1792;
    endMonth = 12;
    allianceRollStart_Year = 1792;
    allianceRollStart_Month = 7;
  }

  // Identity, map partition, alignment and set-up (LaMarseillaise.cpp).
  bool IsCompatibleWithGameType(GameType type) const override;
  void InitAlignment() override;
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::Po : NationType::RU;
  }
  bool IsBelgiumPartOfHolland() const override { return true; }
  bool IsPiedmontPartOfFrance() const override { return false; }
  bool IsRhinelandPartOfFrance() const override { return false; }
  bool IsBavariaPartOfAustria() const override { return true; }
  bool IsItalyPartOfAustria() const override { return true; }
  bool IsHolyRomanEmpirePartOfAustria() const override { return true; }
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();

  // Force pool, production and reinforcements (LaMarseillaise.cpp).
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool UseReplacement() const override { return true; }
  bool MayLandUnitBeProduced(const LandUnit& unit) const override;
  using Scenario::ProductionPoints;
  ProductionTriple ProductionPoints(NationType nationType, const YearMonth& ym) const override;
  std::vector<NationType> NationsWithIndivualProduction(SideType side) const override;
  bool UseEachMonthRReinforcement() const override { return true; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool ForFeitReinforcement(SideType) const override { return true; }
  bool NearestCityReinforcement(SideType) const override { return false; }
  using Scenario::ReinforcementArrival;
  std::vector<int> ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const override;

  // Events and special rules (LaMarseillaiseRules.cpp).
  bool AlliancePhaseDeleted() const override { return allianceZero > 1; }
  bool AllianceMayZeroOccur() const override { return allianceZero < 2; }
  std::string AllianceOnZeroDescription() const override;
  // The first result of 0 brings the levée en masse, the second the Marseillaise.
  void AllianceOnZero() override;
  bool AllianceMaySevenOccur() const override { return false; }
  // France's setbacks, credited to France alone so that they drive its own roll.
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool ForceMayForcedMarch(const LandForce& force) const override;
  int ForcedMarchDRM(const LandForce& force) const override;
  int ForceGetAttritionBonus(const LandForce&) const override { return 0; }
  bool UseFrenchModifierForForcedMarching() const override { return false; }
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  void OnForceDidRetreat(LandForce& force) override { LoyaltyTest(force); }
  void OnForceEliminatedDuringCombat(LandForce& force) override { LoyaltyTest(force); }
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  // Before an attrition segment the coalition's Piedmontese units cut off from supply melt away.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  bool ForceMayJoinBattle(const LandForce& force, const LandBattle& battle) const override;
  int SideBattleDRM(SideType side) const override;
  // Each leader of a pro-French force rolls a die: a 6 demotes him.
  void LoyaltyTest(LandForce& force);

  // Computer opponent: Kosciuszko's hooks unchanged, and an opening of its own.
  int AISupplyDepotSize(SideType side) const override;
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  void AIMobilize() override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  using Scenario::AILeaderMoveUseReinforcement;
  bool AILeaderMoveUseReinforcement(int arrivalHex) const override;
  void AIScriptedMoves() override;
  bool IsOccuringOnDifficultMapParea() const override { return true; }
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  std::vector<std::shared_ptr<Reinforcement>> AIGenerateProduction() override;
  std::map<std::pair<int, NationType>, int> AIPotentialSPFromProduction() const override;
};
