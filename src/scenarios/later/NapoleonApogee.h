// The campaign of 1806-1807 in Germany and Poland, October 1806 to July 1807.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class LandForce;

// France and its satellites against Prussia, whose Russian allies arrive month by month from the
// east; Austria stands neutral until the alliance draws it in or out, and Saxony turns French once
// Dresden falls. Set-up and alignment are in NapoleonApogeeSetUp.cpp, the rules in
// NapoleonApogeeRules.cpp, the computer opponent's tuning in NapoleonApogeeComputer.cpp and its
// scripted moves in NapoleonApogeeScriptedMoves.cpp.
class NapoleonApogee : public HistoricalScenario {
 public:
  // Set when Saxony changes sides: the absolute turn of the change.
  static constexpr std::string_view NAPOLEONAPOGEE_DRESDEN = "NAPOLEONAPOGEE_DRESDEN";

  NapoleonApogee() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::NapoleonApogee;
    imageName = "ScenImg_V_NapoleonApogee";
    loadingImageName = "ScenLoading_V_NapoleonApogee";
    history = "Scenario_NapoleonApogee_History";
    startYear = 1806;
    startMonth = 10;
    endYear = 1807;
    endMonth = 7;
  }

  // Set-up and alignment (NapoleonApogeeSetUp.cpp).
  bool IsCompatibleWithGameType(GameType type) const override {
    return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
  }
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::PR;
  }
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  void InitAlignment() override;

  // Alliance, Saxony, schedule, victory, supply and the Baltic sea move (NapoleonApogeeRules.cpp).
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  bool AllianceMayZeroOccur() const override { return allianceZero == 0; }
  bool AllianceMaySevenOccur() const override { return allianceSeven == 0; }
  bool AlliancePhaseDeleted() const override { return allianceZero >= 1 || allianceSeven >= 1; }
  std::string AllianceOnZeroDescription() const override;
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnZero() override;
  void AllianceOnSeven() override;
  void AfterAllianceCheck() override;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  // The major cities and capitals of Prussia, Saxony and Hanover, in that order.
  static std::vector<int> VictoryCities();
  // The pro-French side holds every Baltic port a Russian landing could use.
  static bool NoFreeBalticPortsForLanding();
  // The Baltic ports between which small Russian forces sail, in order.
  static std::vector<std::string_view> BalticPorts() {
    return {"Stralsund", "Lubeck", "Stettin", "Königsberg", "Danzig", "Memel"};
  }

  // The computer opponent's tuning (NapoleonApogeeComputer.cpp).
  void UpdateAIStrategy() override;
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  void ResetAICityValueCache() override;
  std::string AICachesToXML() const override;
  void ReadAICaches(const pugi::xml_node& element) override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  bool AILeaderMoveUseReinforcement() const override;
  using Scenario::AILeaderMoveUseReinforcement;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  double AISecondAttackThreshold(SideType side) const override;
  double AIVolontaryWithdrawThreshold(const LandBattle& battle) const override;
  double AILossValue(const LandUnit& unit, bool useMorale) const override;
  int AIAllianceVPCity(SideType side, int hex) const override;
  // The anti-French Baltic port from which a landing could take a key city before the pro-French
  // side gathers there, drawn by weight; -1 outside April (May with the landing-turn flag) 1807.
  int NavalOpportunityToPortHex(bool landingTurn) const;
  bool MayKeyCityBeCaptured(int portHex, int objectiveHex, int turns) const;
  bool IsWarsawEndangered() const;
  bool IsKonigsbergEndangered() const;

  // Scripted moves (NapoleonApogeeScriptedMoves.cpp).
  void AIBeforeReserveMove() override;
  void AIScriptedMoves() override;
  void AIWithdrawal(const LandBattle& battle) override;
  void AIAdvanceAfterCombat(const LandBattle* battle) override;

 private:
  void AssingForcesToStralsund();
  void PrussianOpening();
  void MarchFromKovno();
  void LandingFromMemel();
  // The hedgehogs of the computer's side this turn, built anew.
  std::vector<std::shared_ptr<Hedgehog>> BuildHedgehogs() const;
  int CityValue(int hex, SideType grabbingSide, bool siege) const;
  // VictoryCities, looked up once a stretch: they are asked of every city valued.
  const std::vector<int>& CachedVictoryCities() const;

  // Kept until the computer clears its battle cache.
  mutable std::map<std::tuple<int, SideType, bool>, int> cityValues;
  mutable std::optional<std::vector<std::shared_ptr<Hedgehog>>> hedgehogs;
  mutable std::optional<std::vector<int>> victoryCities;
};
