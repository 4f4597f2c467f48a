// The Polish war of 1792, May to December 1792 on the map of Europe.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// Poland, allied with France, defends its kingdom against Russia. The class keeps no state of its
// own: everything it answers comes from the saved scenario fields and the game. The set-up and the
// schedule are in Kosciuszko.cpp, the special rules in KosciuszkoRules.cpp, the computer's hooks
// are shared with La Marseillaise (KosciuszkoComputerHooks).
class Kosciuszko : public HistoricalScenario {
 public:
  Kosciuszko() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Kosciuszko;
    imageName = "ScenImg_XIV_Poland1792";
    loadingImageName = "ScenLoading_XIV_Poland1792";
    startYear = 1792;
    startMonth = 5;
    endYear = 1792;
    endMonth = 12;
    allianceRollStart_Year = 1792;
    allianceRollStart_Month = 7;
    history = "Scenario_Kosciuszko_History";
  }
  // A new list each time: for ProFrench the Russian cities whose capture helps Poland (Riga,
  // Smolensk, Kiev), for any other side the Polish cities whose capture helps Russia (Posen,
  // Grodno, Minsk, Brest-Litovsk, Cracow); -1 for a name the map does not know.
  static std::vector<int> AllianceCityHexes(SideType side);
  // The cities that supply the Russian forces: Riga, Moscow, Kiev, St. Petersburg, Smolensk.
  static std::vector<int> RussianCitySupplyMainSource();
  bool PolishRisingPlayed() const override { return true; }

  // Identity, dates, alignment (Kosciuszko.cpp).
  int EndMonth() const override;
  int EndYear() const override;
  bool UseSpecificControlFlag(SideType side) const override { return side == SideType::ProFrench; }
  NationType SpecificControlFlag(SideType side) const override {
    return side == SideType::ProFrench ? NationType::Po : NationType::Undefined;
  }
  bool IsCompatibleWithGameType(GameType type) const override;
  void InitAlignment() override;
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::Po : NationType::RU;
  }
  bool KingdomOfPoland() const override { return true; }
  bool IsWesternGaliciaPartOfAustria() const override { return false; }
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();

  // Force pool, production and reinforcements (Kosciuszko.cpp).
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit&) const override { return true; }
  bool UseReplacement() const override { return true; }
  bool MayLandUnitBeProduced(const LandUnit& unit) const override;
  using Scenario::ProductionPoints;
  ProductionTriple ProductionPoints(NationType nationType, const YearMonth& ym) const override;
  std::vector<NationType> NationsWithIndivualProduction(SideType side) const override {
    return {side == SideType::AntiFrench ? NationType::RU : NationType::Po};
  }
  bool UseEachMonthRReinforcement() const override { return true; }
  int MaxReplacementSPPerHex() const override { return 10; }
  using Scenario::MaxReplacementSPPerHex;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool ForFeitReinforcement(SideType) const override { return true; }
  bool NearestCityReinforcement(SideType) const override { return false; }
  using Scenario::ReinforcementArrival;
  std::vector<int> ReinforcementArrival(const LandUnit& unit, ReinforcementType type) const override;

  // Mobilisation, alliance and special rules (KosciuszkoRules.cpp).
  bool AlliancePhaseDeleted() const override { return false; }
  bool AllianceMayZeroOccur() const override { return true; }
  std::string AllianceOnZeroDescription() const override;
  void AllianceOnZero() override;
  bool AllianceMaySevenOccur() const override { return true; }
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnSeven() override;
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  int LeaderMorale(const Leader& leader) const override;
  bool MayForceMobilize(const LandForce& force) const override;
  // The best leader's move ends whatever the roll; a success calls one Polish infantry unit from
  // the pool into a force of its own on the hex, unable to move this turn.
  void Mobilize(LandForce& force) override;
  int MinimumRollToMobilize(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  void BeforeSegment(const std::shared_ptr<Segment>&) override {}
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  LeaderName PrevailingLeaderInBattle(const LandBattle&) const override { return LeaderName::Kakhovski; }

  // Computer opponent (KosciuszkoRules.cpp forwards to the shared hooks).
  int AISupplyDepotSize(SideType side) const override;
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  void AIMobilize() override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  using Scenario::AILeaderMoveUseReinforcement;
  bool AILeaderMoveUseReinforcement(int arrivalHex) const override;
  // The opening of turns 1 and 2 for the side the computer plays.
  void AIScriptedMoves() override;
  int AIAllianceVPCity(SideType side, int hex) const override;
  double AIAllianceVictoryMaxValue(SideType side) const override;
  bool IsOccuringOnDifficultMapParea() const override { return true; }
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;
  double AILossValue(const LandUnit& unit, bool useMorale) const override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  std::vector<std::shared_ptr<Reinforcement>> AIGenerateProduction() override;
  std::map<std::pair<int, NationType>, int> AIPotentialSPFromProduction() const override;
};
