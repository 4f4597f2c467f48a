// The land scenario of the French expedition to Egypt, 1798-1799.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenarios/early/EgyptianScenario.h"
#include "sequence/GameSequence.h"

// Bonaparte's army lands at Alexandria; the Mamelukes and England hold Egypt, Turkey stands
// neutral in Palestine until it goes to war and invades by land and from the sea. Set-up, alignment
// and schedule live in EgyptScenario.cpp, the events, landing and victory in EgyptScenarioEvents.cpp;
// the computer opponent's posture and garrisons in EgyptComputerPosture.cpp, its city values in
// EgyptCityValues.cpp, its scripted turns in EgyptScriptedMoves.cpp and its destinations and scores
// in EgyptComputerMoves.cpp.
class EgyptScenario : public EgyptianScenario {
 public:
  // The at-sea hex off the Nile delta where the Turkish landing force arrives.
  static constexpr int kAtSeaHex = 1346;
  // Set when an alliance 7 brought Turkey in: the absolute turn of it.
  static constexpr std::string_view EGYPT_TURKEYATWAR = "EGYPT_TURKEYATWAR";
  // Set when the first turn's script found the army at Alexandria incomplete and left the turn to
  // the general rules; kept with the game, so that a reload does not hold the leaders again.
  static constexpr std::string_view EGYPT_SCRIPTSKIPPED = "EGYPT_SCRIPTSKIPPED";
  // The month of the Turkish landing from the sea.
  static constexpr YearMonth EGYPT_AMPHIBIOUSLANDINGTIME{1799, 7};

  EgyptScenario() {
    map = int(MapType::MapEuropeWithEgypt);
    title = ScenarioTitle::Egypt;
    imageName = "ScenImg_II_Egypt";
    loadingImageName = "ScenLoading_II_Egypt";
    startYear = 1798;
    startMonth = 7;
    endYear = 1799;
    endMonth = 10;
    history = "Scenario_Egypt_History";
    notes = "Scenario_Egypt_Notes";
    allianceRollStart_Year = 1798;
    allianceRollStart_Month = 7;
  }

  // Set-up, alignment and reinforcements.
  bool IsCompatibleWithGameType(GameType type) const override {
    return type == GameType::SoloAI || EgyptianScenario::IsCompatibleWithGameType(type);
  }
  void InitAlignment() override;
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;

  // Alliance, landing, events and victory.
  void AllianceOnSeven() override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  // The landing hexes a Turkish force at sea could reach now.
  std::vector<int> PossibleAmphibiousLandingHexes() const;
  // Alexandria's coast from west to east.
  static std::vector<int> LandingHexes() { return {1044, 1045, 1146, 1147, 1148}; }
  int AtSeaHex() const override { return kAtSeaHex; }
  std::vector<int> HexesToEmphasize() const override { return {kAtSeaHex}; }
  bool MayForceSufferAttrition(const LandForce& force) const override;
  bool MayForceEntrench(const LandForce& force) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  void BeforeNextSegment() override;
  std::vector<std::shared_ptr<GameEntityRulesData>> RuleSet() const override;
  std::optional<std::string> SpecialRulesSummary() const override;

  // Computer opponent: posture, garrisons and weights.
  void UpdateAIStrategy() override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  bool AIEveryManCounts() const override;
  bool AICavalryCityGrabbing() const override;
  double AIAttritionWeight(SideType side) const override { return side == SideType::ProFrench ? 2.0 : 1.0; }
  double AILossValue(const LandUnit& unit, bool useMorale) const override;
  double MaxSupplyDepotScore(int hex) const override;
  double AIStrategicMove_TooFarRatio(const LandForce& force) const override;
  bool AIForceMayDetachCavalry(const LandForce& force) const override;
  bool AIForceMayDetachSupplyDepot(const LandForce& force) const override { return AIForceMayDetachCavalry(force); }

  // City values. The arrivals a value counts are kept per month and side until the cache is reset.
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  void ResetAICityValueCache() override;

  // Scripted turns: the French landing of the first turn, the Turkish entry and the landing from
  // the sea.
  bool AIGlobalScript() const;
  bool AIMayLeadersMove() const override { return !FirstTurnFreeze(); }
  bool AIMayLeaderMove(const Leader&) const override { return !FirstTurnFreeze(); }
  bool AIMayForcesMove() const override { return !FirstTurnFreeze(); }
  bool AIMayForceMove(const LandForce&) const override { return !FirstTurnFreeze(); }
  void AIScriptedMoves() override;
  // The landing hex of the Turkish force at sea this turn; -1 when none is open.
  int ChooseAmphibiousLandingHex() const;

  // Objectives, destinations and scores of forces and leaders.
  void AIBeforeReserveMove() override;
  void AssignForcesToCairo();
  void AssignForcesToDamietta();
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  double AIStrategicMoveScore(const LandForce& force, int hex) const override;
  int AILeaderStrategicMoveDestination(const Leader& leader) const override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  bool AILeaderCacheEffectsOnBattle(const Leader& leader) const override;
  bool MayLeaderAttackHex(const Leader& leader, int hex) const override;

 private:
  // The scripted first turn holds the computer's leaders where the script leaves them, unless the
  // script could not be played.
  bool FirstTurnFreeze() const { return AIGlobalScript() && !HasEvent(EGYPT_SCRIPTSKIPPED); }
  void FrenchLanding();
  // False when the Turkish entry could not be played: the rest of the turn's script is skipped.
  bool TurkishEntry();
  void TurkishLanding();

  // The arrivals of one month and side that a city value counts: how many offer no choice, and how
  // many list each hex among their places.
  struct Arrivals {
    int withoutChoice = 0;
    std::map<int, int> byHex;
  };
  const Arrivals& ArrivalsOf(const YearMonth& ym, SideType side) const;
  // By segment number, year, month and side.
  mutable std::map<std::tuple<int, int, int, SideType>, Arrivals> arrivalsCache;
};
