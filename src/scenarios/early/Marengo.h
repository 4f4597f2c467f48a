// The campaign of 1800 in Germany and northern Italy, April 1800 to January 1801 on the map of Europe.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// France against Austria and England. An English corps waits at sea on hex 1221, which the map
// keeps for this scenario; the options bring Archduke Charles and tie Moreau's army to Strasbourg.
class Marengo : public HistoricalScenario {
 public:
  // The number is tied to the map, and set-up, reinforcement, supply and naval moves all use it.
  // KeepAtSeaHexOnMap must stay true for as long as forces are placed here.
  static constexpr int kAtSeaHex = 1221;

  Marengo() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Marengo;
    imageName = "ScenImg_III_Marengo";
    loadingImageName = "ScenLoading_III_Marengo";
    // The campaign runs for ten months, April 1800 to January 1801. With November as the start of
    // the alliance rolls, only the last three of them can have one.
    allianceRollStart_Year = 1800;
    allianceRollStart_Month = 11;
    startYear = 1800;
    startMonth = 4;
    endYear = 1801;
    endMonth = 1;
    history = "Scenario_Marengo_History";
    notes = "Scenario_Marengo_Notes";
  }
  bool KeepAtSeaHexOnMap() const override { return true; }

  std::string History() const override;
  // Play against the computer is accepted here in addition to whatever the base class allows,
  // matching the AI methods this class overrides.
  bool IsCompatibleWithGameType(GameType type) const override {
    return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
  }
  void InitAlignment() override;
  // Any side other than the pro-French one gives Austria, so a neutral side does too.
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::AU;
  }
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  // This and AllianceMayZeroOccur read the same counter. While it is 0 the result can still occur.
  // Once it is positive the phase is dropped, so Austria is not made neutral a second time.
  bool AlliancePhaseDeleted() const override { return allianceZero > 0; }
  bool AllianceMayZeroOccur() const override { return allianceZero == 0; }
  std::string AllianceOnZeroDescription() const override;
  void AllianceOnZero() override;
  int AllianceVPNapoleon() const override { return 1; }
  bool AllianceInUse() const override { return true; }
  double AIAllianceVictoryMaxValue(SideType side) const override { return side == SideType::ProFrench ? 3.0 : 1.0; }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  bool MayForceSufferAttrition(const LandForce& force) const override;
  void SetUp(SideType side) override;
  bool MayForceDetach(const LandForce& force) const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  bool MayForceEntrench(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  // The using line above keeps the base overloads visible. Without it this override would hide
  // them, and the calls in AICityValue that pass just a hex and a nation would not compile.
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  std::vector<int> HexesToEmphasize() const override { return {kAtSeaHex}; }
  int AtSeaHex() const override { return kAtSeaHex; }
  // The base conditions are defined first and these five are added to them. VictoryConditionsText
  // names the same types on its own, so a condition added or removed here needs the same change
  // there, or players will read a different set from the one in use.
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::Marengo_AustriaNeutral,
          VictoryConditionType::Marengo_France, VictoryConditionType::Marengo_NorthernItaly,
          VictoryConditionType::Marengo_ViennaBudapest})
      AddVictoryCondition(type);
  }
  std::string VictoryConditionsText(SideType side) const override;
  std::vector<std::shared_ptr<GameEntityRulesData>> RuleSet() const override;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  LeaderName PrevailingLeaderInBattle(const LandBattle& battle) const override;
  // The strategy is Attack whichever side the computer plays.
  void UpdateAIStrategy() override { AddAIStrategy(AIStrategy::Attack); }
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;

  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  // The option is played, Strasbourg is not in coalition hands and Moreau stands in a force on the
  // map; judged afresh at every question.
  bool IsMoreauRuleActive() const;
};
