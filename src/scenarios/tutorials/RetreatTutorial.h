// The tutorial of retreat.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson that begins and ends in May 1796, loaded as Xml from the file that
// XmlFileName names. The script covers a retreat and the advance after it, and starts once the
// voluntary withdrawal segment is reached.
class RetreatTutorial : public TutorialScenario {
 public:
  RetreatTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Retreat;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* MANDATORY = "MANDATORY";
  static constexpr const char* VOLUNTARY = "VOLUNTARY";
  static constexpr const char* ADVANCE = "ADVANCE";

  // Takes the choice of losses away from the player, which keeps the lesson on retreat and
  // advance.
  bool MayChooseLosses() const override { return false; }

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "RetreatTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForRetreatTutorial(); }
  // The steps start at the first VoluntaryWithdrawalSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
