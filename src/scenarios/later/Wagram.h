// The war of 1809 against Austria and England, March to October 1809.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class Hedgehog;
class HexGrid;
class LandBattle;
class LandForce;
class Leader;

// France and the Confederation of the Rhine against Austria, with England's expedition landing on
// Walcheren in the summer and Russia and Prussia neutral until the alliance draws them in. Set-up,
// alignment and the sea links of Walcherin are in WagramSetUp.cpp; the alliance, the schedule and
// victory in WagramRules.cpp; flood, morale, supply, movement and the English landing in
// WagramSpecialRules.cpp.
class Wagram : public HistoricalScenario {
 public:
  // The event flag holding the absolute turn of Russia's entry into the war.
  static constexpr const char* WAGRAM_RUSSIA = "WAGRAM_RUSSIA";

  Wagram() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Wagram;
    imageName = "ScenImg_VI_Wagram";
    loadingImageName = "ScenLoading_VI_Wagram";
    history = "Scenario_Wagram_History";
    startYear = 1809;
    startMonth = 3;
    endYear = 1809;
    endMonth = 10;
  }

  // Identity, set-up and alignment (WagramSetUp.cpp).
  std::string AIDisclaimer() const override;
  bool IsCompatibleWithGameType(GameType type) const override;
  NationType MainNationType(SideType side) const override {
    return side == SideType::ProFrench ? NationType::FR : NationType::AU;
  }
  int StartMonth() const override { return startMonth; }
  int EndMonth() const override { return endMonth; }
  int EndYear() const override { return endYear; }
  void SetUp(SideType side) override;
  void InitAlignment() override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override;
  void Reload() override;

  // Alliance, reinforcements and victory (WagramRules.cpp).
  bool AllianceInUse() const override { return true; }
  bool AllianceUseCity() const override { return true; }
  int AllianceCity(SideType side) const override;
  std::string AllianceCityDescription() const override;
  bool AlliancePhaseDeleted() const override { return allianceZero >= 2 || allianceSeven >= 2; }
  bool AllianceMayZeroOccur() const override { return allianceZero < 2; }
  bool AllianceMaySevenOccur() const override { return allianceSeven < 2; }
  std::string AllianceOnZeroDescription() const override;
  std::string AllianceOnSevenDescription() const override;
  void AllianceOnZero() override;
  void AllianceOnSeven() override;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  // One unit of the nation leaves the map, infantry while it has any, else cavalry; one die of as
  // many faces as there are such units picks which.
  static void Desert(NationType nation);

  // Special rules (WagramSpecialRules.cpp).
  bool IsFlood() const override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType nation) const override {
    return nation == NationType::PR;
  }
  bool ForceIsAutomaticallySupplied(const LandForce& force, const ::Color& color) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  bool ForceMayEnterNeutralNation(const LandForce&, NationType nation) const override {
    return nation == NationType::PR;
  }
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool HasConstraintsOnMovement(const LandForce& force) const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  std::vector<int> AmphibiousLandingHexes(const LandForce& force) const override;
  bool ForceMayAttack(const LandForce& force, int hex) const override;
  bool MayforceRetreatInSameHex(const LandForce& force) const override;

  // The computer opponent's strategy, set-up, values and thresholds (WagramComputer.cpp).
  void UpdateAIStrategy() override;
  void AISetUp(SideType side) override;
  // The anti-French computer's plan, read from where the French have set up and one d6.
  void UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp();
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  int AIAttritonThreshold() const override;
  int AIAllianceVPCity(SideType side, int hex) const override;
  double AIAllianceVictoryMaxValue(SideType side) const override;
  double AIAllianceVictoryMulitplier(SideType favoringSide, int increase) const override;
  void ResetAICityValueCache() override;
  std::string AICachesToXML() const override;
  void ReadAICaches(const pugi::xml_node& element) override;
  // Vienna, Prague and Cassel, in this order.
  static std::vector<int> VictoryCities();
  // The coalition may still bring Prussia in: at most one 7 and no 0 so far, and the modifier
  // does not stand against it.
  bool AlliedHopeToGetPrussiaOnBoard() const;

  // The computer opponent's moves (WagramComputerMoves.cpp).
  void AIScriptedMoves() override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  int AILeaderStrategicMoveDestination(const Leader& leader) const override;
  void AIAdvanceAfterCombat(const LandBattle* battle) override;
  void AIWithdrawal(const LandBattle& battle) override;

 private:
  // The hexes of the places the special rules name, -1 for one the map lacks. The rules are asked
  // for every hex a search or a supply trace reaches, so the names are looked up once per map.
  struct Places {
    const HexGrid* grid = nullptr;
    int london = -1;
    int walcherin = -1;
    int antwerp = -1;
    int amsterdam = -1;
    int berlin = -1;
    int thorn = -1;
    int innsbruck = -1;
  };
  const Places& PlacesOnMap() const;

  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  void RussiaEntersWar(SideType side);
  void AustrianRisings();
  void PrussiaEntersWar();

  void ProFrenchOpening();
  void AntiFrenchOpening();
  void CharlesOpening();
  void EnglishExpedition();

  mutable Places places;
  // The computer's answers within one stretch of its movement phase: it clears them whenever it
  // clears its battle cache, so forces moved since do not change them.
  mutable std::map<std::tuple<int, SideType, bool>, int> cityValues;
  mutable std::optional<std::vector<std::shared_ptr<Hedgehog>>> hedgehogs;
  // The hexes of the cities the computer's values name, looked up once per map: the values are
  // asked for every battle the computer weighs.
  struct ValuedCities {
    const HexGrid* grid = nullptr;
    std::vector<int> victory;
    std::vector<int> great;
  };
  const ValuedCities& ValuedCitiesOnMap() const;
  mutable ValuedCities valuedCities;
};
