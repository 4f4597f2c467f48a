// The tutorial of forced march.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson of May to June 1796 in which the player leads the AntiFrench side. SetUp
// tags the force to be marched with LEADER, and DESTINATION fixes where it has to go, so the steps
// depend on both staying in line with the placement.
class ForcedMarchingTutorial : public TutorialScenario {
 public:
  ForcedMarchingTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_ForcedMarching;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* LEADER = "LEADER";
  // Genoa, the only destination the lesson accepts.
  static constexpr int DESTINATION = 1624;

  bool MayPlayerPicksSide(SideType side) const override { return side == SideType::AntiFrench; }
  // Lists AntiFrench first, the one side that MayPlayerPicksSide accepts.
  std::vector<SideType> Sides() const override { return {SideType::AntiFrench, SideType::ProFrench}; }
  bool MayChooseLosses() const override { return false; }
  void InitAlignment() override;
  void SetUp(SideType side) override;

  std::string DisplayTitle() const override;
  // The file name differs from the class name: it has March, not Marching.
  std::string XmlFileName() const override { return "ForcedMarchTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForForcedMarchingTutorial(); }
  // The steps start at the first MovementSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
