// The tutorial of land attack.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson that begins and ends in May 1796, loaded as Xml from the file that
// XmlFileName names. The alignment is set in code, and the script put into tutorialSteps waits for
// combat to be declared.
class LandAttackTutorial : public TutorialScenario {
 public:
  LandAttackTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LandAttack;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  void InitAlignment() override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "LandAttackTutorial"; }
  // Replaces the whole list, with texts in the language current at this call.
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForLandAttackTutorial(); }
  // The steps start at the first DeclareCombatSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
