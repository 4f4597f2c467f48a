// The tutorial of attrition.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

class AttritionTutorial : public TutorialScenario {
 public:
  AttritionTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Attrition;
    startYear = 1811;
    startMonth = 6;
    endYear = 1814;
    endMonth = 4;
    imageName = "ScenImg_XII_Spain1811-1814";
    loadingImageName = "ScenLoading_XII_Spain1811-184";
    loadingType = TutorialLoadingType::New;
  }

  static constexpr const char* FRENCH = "FRENCH";
  static constexpr const char* HOMECOUNTRY = "HOMECOUNTRY";
  static constexpr const char* UNSUPPLIED = "UNSUPPLIED";
  // The sea hex off Corunna that supplies the English.
  static constexpr int kAtSeaHex = 1805;

  bool MayPlayerPicksSide(SideType side) const override { return side == SideType::ProFrench; }
  bool ForceMayMove(const LandForce&) const override { return false; }
  bool ForceMayForcedMarch(const LandForce&) const override { return false; }
  // The lesson is the attrition of the very first turn.
  bool SkipAttritionOnFirstTurn() const override { return false; }
  bool MayForceMerge(const LandForce&) const override { return false; }
  bool MayForceDetach(const LandForce&) const override { return false; }
  using TutorialScenario::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override;
  void InitAlignment() override;
  void SetUp(SideType side) override;

  std::string DisplayTitle() const override;
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForAttritionTutorial(); }
  // The steps start at the first BeginTurnSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
