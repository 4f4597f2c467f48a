// The tutorial of land combat.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson that begins and ends in May 1796, loaded as Xml from the file that
// XmlFileName names. Its alignment comes from code, and its script starts at the declaration of
// combat.
class LandCombatTutorial : public TutorialScenario {
 public:
  LandCombatTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LandCombat;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  // The retreat, join-battle and leader-casualties lessons return false here; this one leaves the
  // choice of losses open.
  bool MayChooseLosses() const override { return true; }
  void InitAlignment() override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "LandCombatTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForLandCombatTutorial(); }
  // The steps start at the first DeclareCombatSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
