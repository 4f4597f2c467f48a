// The tutorial of overrun.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson of May to June 1796 that leaves the player one meaningful move. The
// permission methods shut off the other side, merging and detaching, and ForceMayMove lets a
// single force go. SetUp ties the nicknames declared here to the forces, so nicknames, placement
// and permissions have to change together.
class OverrunTutorial : public TutorialScenario {
 public:
  OverrunTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Overrun;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* BONAPARTE = "BONAPARTE";
  static constexpr const char* OVERUNNABLE = "OVERUNNABLE";
  static constexpr const char* CITY = "CITY";
  static constexpr const char* OUTOFSUPPLY = "OUTOFSUPPLY";
  static constexpr const char* CAVALRY = "CAVALRY";

  bool MayPlayerPicksSide(SideType side) const override { return side == SideType::ProFrench; }
  // Only Bonaparte's force moves, so the lesson's overrun is the only one possible.
  bool ForceMayMove(const LandForce& force) const override;
  // With merging and detaching both off, the moving force keeps the ten units it was set up with,
  // so the odds the steps explain cannot shift.
  bool MayForceMerge(const LandForce&) const override { return false; }
  bool MayForceDetach(const LandForce&) const override { return false; }
  void InitAlignment() override;
  void SetUp(SideType side) override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "OverrunTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForOverrunTutorial(); }
  // The steps start at the first MovementSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
