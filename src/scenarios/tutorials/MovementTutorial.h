// The tutorial of land movement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson of May to June 1796 in which the player leads the ProFrench side and forced
// marches are off. SetUp attaches the nicknames declared here to the forces, which lets other code
// find a force by its role instead of its hex.
class MovementTutorial : public TutorialScenario {
 public:
  MovementTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Movement;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  // These four strings name one ProFrench force each, so they must stay distinct.
  static constexpr const char* INFANTRY = "INFANTRY";
  static constexpr const char* CAVALRY = "CAVALRY";
  static constexpr const char* LEADER = "LEADER";
  static constexpr const char* LEADERINFANTRY = "LEADERINFANTRY";

  bool MayPlayerPicksSide(SideType side) const override { return side == SideType::ProFrench; }
  // Forced marches have a lesson of their own, so here no force may make one.
  bool ForceMayForcedMarch(const LandForce&) const override { return false; }
  void InitAlignment() override;
  void SetUp(SideType side) override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "MovementTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForMovementTutorial(); }
  // The steps start at the first MovementSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
