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
// the game only through GD, so the shorter war of 1811 answers the same; the hooks forward to them.
// Set-up, alignment and the summary are in PeninsulaWarSetUp.cpp, the statics in PeninsulaWarSupply.cpp.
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

  std::string AIDisclaimer() const override;
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce&) const override { return 0; }
  void InitAlignment() override { InitAlignmentScenario(); }
  std::optional<std::string> SpecialRulesSummary() const override { return SpecialRulesSummaryText(); }
  static void InitAlignmentScenario();
  static std::string SpecialRulesSummaryText();

  bool MayForceWithdrawBySea(const LandForce& force) const override { return MayForceWithdrawBySeaCode(force); }
  static bool MayForceWithdrawBySeaCode(const LandForce& force);
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const override {
    return IsCitySupplySourceCode(hex, force, color);
  }
  static bool IsCitySupplySourceCode(int hex, const LandForce& force, const ::Color& color);
};
