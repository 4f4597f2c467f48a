// The introductory scenario: Bonaparte's army of Italy against Austria, May to September 1796.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/Scenario.h"

// Two French stacks on the Riviera against five Austrian ones between Genoa and Milan; no
// alliance phase, a force pool of French and Austrian infantry, and one automatic French victory.
class TheItalianCampaignIntroductory : public HistoricalScenario {
 public:
  // The scenario's fixed data is set once here. The calendar runs from month 5 to month 9 of 1796,
  // five monthly turns if both ends are played; the text fields hold keys and image names, not
  // display text.
  TheItalianCampaignIntroductory() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::TheItalianCampaign;
    imageName = "ScenImg_I_ItalianCampaign";
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    history = "Scenario_TheItalianCampaign_History";
    notes = "Scenario_TheItalianCampaign_Notes";
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 9;
  }

  // Solo play against the computer is accepted before the base class is asked, so this scenario
  // can only widen the base's list of game types, never narrow it.
  bool IsCompatibleWithGameType(GameType type) const override {
    return type == GameType::SoloAI || HistoricalScenario::IsCompatibleWithGameType(type);
  }
  void InitAlignment() override;
  int AICityValue(int hex, SideType grabbingSide, bool siege) const override;
  tsl::ordered_map<int, int> AIGarrisonNeeds() const override;
  bool AllianceInUse() const override { return false; }
  void SetUp(SideType side) override;
  using Scenario::IsCitySupplySource;
  // The using declaration above is needed because this override would otherwise hide the base's
  // other overloads of the same name from callers holding this class.
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  // The base conditions are registered first and the two of this scenario are added to them, not
  // put in their place.
  void DefineVictoryConditions() override {
    HistoricalScenario::DefineVictoryConditions();
    for (VictoryConditionType type :
         {VictoryConditionType::DenyProFrenchVictory, VictoryConditionType::TheItalianCampaign_France})
      AddVictoryCondition(type);
  }
  std::string VictoryConditionsText(SideType side) const override;
  bool UseForcePool() const override { return true; }
  bool MayLandUnitGoToForcePool(const LandUnit& unit) const override;
  bool UseReplacement() const override { return true; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  // The side is ignored here and in the next method: neither side forfeits a reinforcement, and
  // both may use the nearest city.
  bool ForFeitReinforcement(SideType) const override { return false; }
  bool NearestCityReinforcement(SideType) const override { return true; }
  std::optional<std::string> SpecialRulesSummary() const override;
  void UpdateAIStrategy() override;
  std::vector<int> AIStrategicMove_DestinationHexes(const LandForce& force) const override;

  void ProFrenchSetUp();
  void AntiFrenchSetUp();
};
