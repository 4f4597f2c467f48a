// The war in Spain and Portugal from June 1811 to April 1814.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infra/Color.h"
#include "scenarios/later/IbericaScenario.h"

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

  void ProFrenchSetUp() override;
  void AntiFrenchSetUp() override;
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override;
};
