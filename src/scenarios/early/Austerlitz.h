// The campaign of 1805 against Austria and Russia, August to December 1805 on the map of Europe.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// France and its German and Italian allies against Austria and Russia, Prussia neutral until one
// alliance result decides its fate. Four armies are placed near a city rather than on it; two
// options start the game a month later or end it a month later.
class Austerlitz : public HistoricalScenario {
 public:
  Austerlitz() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Austerlitz;
    imageName = "ScenImg_IV_TheSunOfAusterliz";
    loadingImageName = "ScenLoading_IV_SunOfAusterlitz";
    history = "Scenario_Austerlitz_History";
    startYear = 1805;
    startMonth = 8;
    endYear = 1805;
    endMonth = 12;
  }

  int StartMonth() const override;
  int EndMonth() const override;
  int EndYear() const override;
  bool IsCompatibleWithGameType(GameType type) const override {
    return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
  }
  void AISetUp(SideType side) override;
  void InitAlignment() override;
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::AU;
  }
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override { return {}; }
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  bool AlliancePhaseDeleted() const override { return allianceZero > 0 || allianceSeven > 0; }
  bool AllianceMayZeroOccur() const override { return allianceZero == 0; }
  std::string AllianceOnZeroDescription() const override;
  void AllianceOnZero() override;
  bool AllianceMaySevenOccur() const override { return allianceSeven == 0; }
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnSeven() override;
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  int AIAllianceVPCity(SideType side, int hex) const override;
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  double AIAllianceVictoryMaxValue(SideType side) const override;
  void SetUp(SideType side) override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Austerlitz_Vienna})
      AddVictoryCondition(type);
  }
  std::string VictoryConditionsText(SideType side) const override;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  void UpdateAIStrategy() override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;

  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  // The hexes the computer defends first, by nation and turn; none while it plays France.
  std::vector<int> ChokePointsHexes(NationType nationType) const;
};
