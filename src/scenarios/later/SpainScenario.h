// The war in Spain and Portugal from June 1811 to April 1814.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "scenarios/later/PeninsulaWar.h"

class LandForce;

// Wellington on the Portuguese border against the French armies spread over Spain. The rules,
// schedule, alignment, summary, withdrawal by sea and supply are those of the whole war; several
// forces are placed freely by the players, by their nicknames. In SpainScenario.cpp.
class SpainScenario : public IbericaScenario {
 public:
  SpainScenario() {
    title = ScenarioTitle::Spain;
    imageName = "ScenImg_XII_Spain1811-1814";
    loadingImageName = "ScenLoading_XII_Spain1811-184";
    history = "Scenario_Spain_History";
    startYear = 1811;
    startMonth = 6;
    endYear = 1814;
    endMonth = 4;
  }

  std::string AIDisclaimer() const override;
  void SetUp(SideType side) override;
  void ProFrenchSetUp();
  void AntiFrenchSetUp();
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
  int ForceSetUpPrecision(const LandForce&) const override { return 0; }
  void InitAlignment() override { PeninsulaWar::InitAlignmentScenario(); }
  std::optional<std::string> SpecialRulesSummary() const override { return PeninsulaWar::SpecialRulesSummaryText(); }
  bool MayForceWithdrawBySea(const LandForce& force) const override {
    return PeninsulaWar::MayForceWithdrawBySeaCode(force);
  }
  using Scenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int) const override {
    return PeninsulaWar::IsCitySupplySourceCode(hex, force, color);
  }
};
