// The tutorial of entrenchment.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson running from May to June 1796 on the Europe map, loaded as Xml from the file
// that XmlFileName names. LoadTutorialSteps fills the inherited tutorialSteps with the script,
// while BeforeSegment decides when that script begins.
class EntrenchmentTutorial : public TutorialScenario {
 public:
  EntrenchmentTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_Entrenchment;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 6;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* CITY = "CITY";
  static constexpr const char* ENTRENCHED = "ENTRENCHED";

  bool MayChooseLosses() const override { return false; }

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "EntrenchmentTutorial"; }
  // Replaces the whole list; the texts are looked up during this call, in the language current at
  // that moment.
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForEntrenchmentTutorial(); }
  // The steps start at the first MovementSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
