// The naval invasion of Egypt: the French fleet sails from Toulon, 1798-1799.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenarios/early/EgyptianScenario.h"

// Bonaparte's army and fleet start in port at Toulon with Nelson at sea; nothing stirs in Egypt
// until the French reach it. The campaign naval rules are in force and transports carry twice
// their load.
class EgyptNavalScenario : public EgyptianScenario {
 public:
  // The absolute turn in which the French reached Egypt; absent before, never changed after.
  static constexpr std::string_view EGYPT_INVADED = "EGYPT_INVADED";

  EgyptNavalScenario() {
    map = int(MapType::MapEuropeWithEgypt);
    title = ScenarioTitle::EgyptNaval;
    imageName = "ScenImg_II_Egypt";
    loadingImageName = "ScenLoading_II_Egypt";
    startYear = 1798;
    startMonth = 6;
    endYear = 1799;
    endMonth = 10;
    history = "Scenario_Egypt_History";
    notes = "Scenario_Egypt_Notes";
    allianceRollStart_Year = 1798;
    allianceRollStart_Month = 6;
  }

  std::string History() const override;
  std::string Notes() const override;
  void InitAlignment() override;
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  bool ForceMayMoveIntoHex(const LandForce& force, int hex) const override;
  bool IsUsingCampaignNavalRules() const override { return true; }
  bool DoubleTransportCapacity() const override { return true; }
  bool MayForceLandMoveAfterNavalMove(const LandForce& force) const override;
  bool ForceIsSuppliedAfterNavalMove() const override { return true; }
  bool MayForceSufferAttrition(const LandForce& force) const override;
  void DefineVictoryConditions() override;
  std::string VictoryConditionsText(SideType side) const override;
  void BeforeNextSegment() override;
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;
  std::optional<std::string> SpecialRulesSummary() const override;

  // The French have reached Egypt.
  bool Invaded() const { return HasEvent(EGYPT_INVADED); }
  // This is the turn of the landing.
  bool IsLandingTurn() const;
};
