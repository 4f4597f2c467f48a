// The campaign of 1815, June to December 1815.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class LandForce;

// France with Naples and Switzerland against the Seventh Coalition, Holland among it. The class
// keeps no state of its own: the Brussels, invasion and morale events are flags of `events`. The
// set-up and alignment are in WaterlooSetUp.cpp, the rules in WaterlooRules.cpp, the computer
// opponent in WaterlooComputer.cpp.
class Waterloo : public HistoricalScenario {
 public:
  // The event flags, each holding the turn it was set.
  static constexpr const char* MORAL = "WATERLOO_MORAL";
  static constexpr const char* FRANCE = "WATERLOO_FRANCE";
  static constexpr const char* PFR_BRUSSELS = "WATERLOO_PFR_BRUSSELS";
  static constexpr const char* AFR_BRUSSELS = "WATERLOO_AFR_BRUSSELS";
  // The hex of Paris on the map of Europe, and the six hexes around it the French may ring.
  static constexpr int PARIS_HEX = 2516;

  Waterloo() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Waterloo;
    imageName = "ScenImg_X_Waterloo";
    loadingImageName = "ScenLoading_X_Waterloo";
    history = "Scenario_Waterloo_History";
    notes = "Scenario_Waterloo_Notes";
    startYear = 1815;
    startMonth = 6;
    endYear = 1815;
    endMonth = 12;
  }

  // Set-up and alignment (WaterlooSetUp.cpp).
  static void ProFrenchSetUp();
  static void AntiFrenchSetUp();
  bool IsCompatibleWithGameType(GameType type) const override;
  void SetUp(SideType side) override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  void InitAlignment() override;
  bool IsBelgiumPartOfHolland() const override { return true; }
  bool IsRhinelandPartOfFrance() const override { return false; }

  // Rules (WaterlooRules.cpp).
  bool AllianceInUse() const override { return false; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  void BeforeNextSegment() override;
  int CombatLandUnitDefaultMorale(const CombatLandUnit& unit) const override;
  bool ForceMayJoinBattle(const LandForce& force, const LandBattle& battle) const override;
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;

  // The computer opponent (WaterlooComputer.cpp).
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  // The coalition holds a city on the road to Paris, or could gather enough at Paris within a turn.
  bool IsParisEndangered() const;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  void UpdateAIStrategy() override;
  double AILossValue(const LandUnit& unit, bool useMorale) const override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  int MaxLandAttacks() const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  void AIScriptedMoves() override;
  // The hexes the computer does not leave for a worthless one after a battle.
  std::vector<int> StrongholdHexes() const;
  void AIAdvanceAfterCombat(const LandBattle* battle) override;
  void AISetUp(SideType side) override;
  void ResetAICityValueCache() override;

 private:
  // The computer's answers of one segment, stamped with its turn and segment number.
  using Stamp = std::pair<int, int>;
  struct CityValues {
    Stamp stamp{-1, -1};
    std::map<std::tuple<int, SideType, bool>, int> values;
  };
  mutable CityValues cityValues;
  mutable std::optional<std::pair<Stamp, bool>> parisEndangered;

  // The turn a flag was set, read through the one checked reader; 0 when absent or unreadable.
  int FlagTurn(const char* key) const { return EventValue(key); }
  void SetFlag(const char* key, int turn) { events[key] = std::to_string(turn); }
  void DutchChangeSides(SideType side);
  void EnglishLanding();
};
