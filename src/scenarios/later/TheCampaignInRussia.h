// The campaign of 1812 in Russia, May to December 1812.
#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class Hedgehog;
class LandBattle;
class LandForce;
class LandUnit;
class Leader;

// France with its satellites and its Prussian and Austrian contingents invades Russia. The set-up,
// the set-up areas, the alignment, the alliance results and the contingents' leash are static
// members that read and change the game only through GD, so the final campaign can open its 1812
// the same way without this class; the hooks forward to them. Set-up and alignment are in
// CampaignInRussiaSetUp.cpp, the rules in CampaignInRussiaRules.cpp; the computer opponent's
// strategies in CampaignInRussiaComputerStrategy.cpp, its values, garrisons and zones in
// CampaignInRussiaComputerValues.cpp, its movement hooks in CampaignInRussiaComputerMoves.cpp, its
// own set-up in CampaignInRussiaComputerSetUp.cpp and its advance in
// CampaignInRussiaComputerAdvance.cpp.
class TheCampaignInRussia : public HistoricalScenario {
 public:
  // The turn from which the computer's strategy may change.
  static constexpr int AISTRATEGY_SWITCHTURN = 6;

  TheCampaignInRussia() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Russia;
    imageName = "ScenImg_VII_CampaignInRussia";
    loadingImageName = "ScenLoading_VII_CampaignInRussia";
    history = "Scenario_Russia_History";
    startYear = 1812;
    startMonth = 5;
    endYear = 1812;
    endMonth = 12;
    allianceRollStart_Year = 1812;
    allianceRollStart_Month = 11;
  }

  // Set-up and alignment (CampaignInRussiaSetUp.cpp).
  static void ProFrenchSetUp();
  static void AntiFrenchSetUp();
  // A new list: the hexes where the force may still be set up, by its nickname.
  static std::vector<int> ForceSetUpHexesScenario(const LandForce& force);
  // 0 or 1: the radius of that area around its city.
  static int ForceSetUpPrecisionScenario(const LandForce& force);
  static void InitAlignmentScenario();

  bool IsCompatibleWithGameType(GameType type) const override;
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::RU;
  }
  void SetUp(SideType side) override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override { return ForceSetUpHexesScenario(force); }
  int ForceSetUpPrecision(const LandForce& force) const override { return ForceSetUpPrecisionScenario(force); }
  void InitAlignment() override { InitAlignmentScenario(); }

  // Alliance, leash and the other rules (CampaignInRussiaRules.cpp).
  static int AllianceCityScenario(SideType side);
  static void AllianceOnZeroScenario();
  // sevens: the results 7 so far, this one included.
  static void AllianceOnSevenScenario(int sevens);
  static bool ForceMayMoveIntoHexCode(const LandForce& force, int hex);

  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override { return AllianceCityScenario(side); }
  std::string AllianceCityDescription() const override;
  bool AlliancePhaseDeleted() const override { return false; }
  bool AllianceMayZeroOccur() const override { return true; }
  bool AllianceMaySevenOccur() const override;
  std::string AllianceOnZeroDescription() const override;
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnZero() override { AllianceOnZeroScenario(); }
  void AllianceOnSeven() override { AllianceOnSevenScenario(allianceSeven); }

  bool UseEachMonthRReinforcement() const override { return true; }
  bool UseReplacement() const override { return true; }
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool ForFeitReinforcement(SideType side) const override { return side == SideType::ProFrench; }
  bool NearestCityReinforcement(SideType side) const override { return side == SideType::AntiFrench; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;

  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  bool IsOccuringOnDifficultMapParea() const override { return true; }
  bool HasConstraintsOnMovement(const LandForce& force) const override;
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override {
    return ForceMayMoveIntoHexCode(force, hex);
  }
  int MaximumMovableCombatSteps(LeaderName leader) const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  std::optional<std::string> SpecialRulesSummary() const override;

  // The computer opponent: strategies and the tests behind them.
  void UpdateAIStrategy() override;
  // Whether France may still take Warsaw and Smolensk and one of Moscow and St. Petersburg; never
  // for the anti-French side.
  bool MaySideWin(SideType side) const;
  bool IsMoscowEndangered() const;
  // Whether a French army is on the road to St. Petersburg; only asked for a Russian computer.
  bool CheckFrenchMoveToStPetersburg() const;

  // Values, garrisons, zones and thresholds.
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  int AIAllianceVPCity(SideType side, int hex) const override;
  double AIAllianceVictoryMaxValue(SideType side) const override;

  // Movement hooks.
  void AIBeforeReserveMove() override;
  void AssingForcesToSaintPetersburg();
  void AssingForcesToVitebsk();
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  double AIStrategicMoveObjectiveScore(const LandForce& force, int hex, int distance) const override;
  int AILeaderStrategicMoveDestination(const Leader& leader) const override;
  using Scenario::AILeaderMoveUseReinforcement;
  bool AILeaderMoveUseReinforcement() const override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;

  // The computer side's own set-up and its advance after combat.
  void AISetUp(SideType side) override;
  void AIAdvanceAfterCombat(const LandBattle* battle) override;

 private:
  // The computer side aims at the cities of the east: France playing for a draw, Russia to win.
  bool AreaFourOutlook() const;
};
