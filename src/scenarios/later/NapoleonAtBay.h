// The defence of France, January to May 1814.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

class LandForce;

// France and Italy, with Poland and Switzerland, against the Sixth Coalition on every border. The
// class keeps no state of its own: the invasion of France and the falls of Amsterdam, Brussels and
// Antwerp are flags of `events`. The set-up and alignment are in NapoleonAtBaySetUp.cpp, the rules
// in NapoleonAtBayRules.cpp, the computer's answers in NapoleonAtBayComputer.cpp and its scripted
// moves and own set-up in NapoleonAtBayScripts.cpp.
class NapoleonAtBay : public HistoricalScenario {
 public:
  // The event flags, each holding the turn it was set.
  static constexpr const char* FRANCE = "NAPOLEONATBAY_FRANCE";
  static constexpr const char* AMSTERDAM = "NAPOLEONATBAY_AMSTERDAM";
  static constexpr const char* BRUSSELS = "NAPOLEONATBAY_BRUSSELS";
  static constexpr const char* ANTWERP = "NAPOLEONATBAY_ANTWERP";
  static constexpr int PARIS_HEX = 2516;

  NapoleonAtBay() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::NapoleonAtBay;
    imageName = "ScenImg_IX_NapoleonAtBay";
    loadingImageName = "ScenLoading_IX_NapoleonAtBay";
    history = "Scenario_NapoleonAtBay_History";
    startYear = 1814;
    startMonth = 1;
    endYear = 1814;
    endMonth = 5;
  }

  // Set-up and alignment (NapoleonAtBaySetUp.cpp).
  static void ProFrenchSetUp();
  static void AntiFrenchSetUp();
  static void AntiFrenchSetUpHispania();
  bool IsCompatibleWithGameType(GameType type) const override;
  void SetUp(SideType side) override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce& force) const override;
  void InitAlignment() override;

  // Rules (NapoleonAtBayRules.cpp).
  bool AllianceInUse() const override { return false; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  bool ForFeitReinforcement(SideType side) const override { return side == SideType::ProFrench; }
  bool NearestCityReinforcement(SideType side) const override { return side == SideType::AntiFrench; }
  int DefaultReinforcementLocation(const Reinforcement& reinforcement) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  std::optional<std::string> SpecialRulesSummary() const override;
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool ForceMayAttack(const LandForce& force, int hex) const override;
  void BeforeNextSegment() override;
  std::vector<int> ForceReachHexesByNavalMove(const LandForce& force) const override;
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;

  // The computer's answers (NapoleonAtBayComputer.cpp).
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  // The coalition holds a city on the road to Paris, or could gather enough at Paris within a turn.
  bool IsParisEndangered() const;
  std::vector<std::shared_ptr<Hedgehog>> Hedgehogs() const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  void UpdateAIStrategy() override;
  double AILossValue(const LandUnit& unit, bool useMorale) const override;
  int MaxLandAttacks() const override;
  using Scenario::AIAttackThreshold;
  double AIAttackThreshold(const LandBattle& battle) const override;
  double AILeaderMoveMinorScore(const Leader& leader, int hex) const override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;
  // The hexes the computer does not leave for a worthless one after a battle.
  std::vector<int> StrongholdHexes() const;
  void AIAdvanceAfterCombat(const LandBattle* battle) override;

  // Scripted moves and the computer's own set-up (NapoleonAtBayScripts.cpp).
  void AIScriptedMoves() override;
  void AISetUp(SideType side) override;
  // The coalition holds two or more combat steps on the high mountains of the French Pyrenees.
  static bool IsPyreneesAlarm();

 private:
  int FlagTurn(const char* key) const { return EventValue(key); }
  void SetFlag(const char* key, int turn) { events[key] = std::to_string(turn); }
  void AlliedScripts();
  void FrenchScripts();
  void FrenchOpening();
  void EnglishLandings();
};
