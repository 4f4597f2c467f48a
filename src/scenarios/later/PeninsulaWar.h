// The whole Peninsular War, May 1808 to April 1814.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "scenarios/later/IbericaScenario.h"

class LandForce;

// Napoleon's armies hold Madrid and the fortresses when Spain rises; England lands in Portugal.
// Withdrawal by sea, city supply, the alignment and the rules summary are static members that read
// the game only through GD, so the shorter war of 1811 answers the same: the hooks of
// IbericaScenario forward to them. Set-up, alignment and the summary are in PeninsulaWarSetUp.cpp,
// withdrawal and supply in PeninsulaWarSupply.cpp.
class PeninsulaWar : public IbericaScenario {
 public:
  PeninsulaWar() {
    title = ScenarioTitle::PeninsulaWar;
    imageName = "ScenImg_XI_PeninsulaWar";
    loadingImageName = "ScenLoading_XI_PeninsularWar";
    history = "Scenario_PeninsulaWar_History";
    startYear = 1808;
    startMonth = 5;
    endYear = 1814;
    endMonth = 4;
  }

  void ProFrenchSetUp() override;
  void AntiFrenchSetUp() override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;

  static void InitAlignmentScenario();
  static std::string SpecialRulesSummaryText();
  static bool MayForceWithdrawBySeaCode(const LandForce& force);
  static bool IsCitySupplySourceCode(int hex, const LandForce& force, const ::Color& color);
};
