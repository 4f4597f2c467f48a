// The land scenario of the French expedition to Egypt, 1798-1799.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenarios/early/EgyptianScenario.h"
#include "sequence/GameSequence.h"

// Bonaparte's army lands at Alexandria; the Mamelukes and England hold Egypt, Turkey stands
// neutral in Palestine until it goes to war and invades by land and from the sea. Set-up, alignment
// and schedule live in EgyptScenario.cpp, the events, landing and victory in EgyptScenarioEvents.cpp.
class EgyptScenario : public EgyptianScenario {
 public:
  // The at-sea hex off the Nile delta where the Turkish landing force arrives.
  static constexpr int ATSEAHEX = 1346;
  // Set when an alliance 7 brought Turkey in: the absolute turn of it.
  static constexpr std::string_view EGYPT_TURKEYATWAR = "EGYPT_TURKEYATWAR";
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
  int AtSeaHex() const override { return ATSEAHEX; }
  std::vector<int> HexesToEmphasize() const override { return {ATSEAHEX}; }
  bool MayForceSufferAttrition(const LandForce& force) const override;
  bool MayForceEntrench(const LandForce& force) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  void BeforeNextSegment() override;
  std::vector<std::shared_ptr<GameEntityRulesData>> RuleSet() const override;
  std::optional<std::string> SpecialRulesSummary() const override;
};
