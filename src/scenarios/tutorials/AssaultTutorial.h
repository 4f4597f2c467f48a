// The tutorial of assault.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Fixes the frame of the assault tutorial. The constructor chooses the map of Europe, loading from
// XML and a game that starts and ends in May 1796, so it lasts one month. The overrides name the
// XML file, load the steps and refuse the choice of losses.
class AssaultTutorial : public TutorialScenario {
 public:
  AssaultTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Assault;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* CITY1 = "CITY1";
  static constexpr const char* CITY2 = "CITY2";

  bool MayChooseLosses() const override { return false; }

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "AssaultTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForAssaultTutorial(); }
  // The steps start at the first CityShelterSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
