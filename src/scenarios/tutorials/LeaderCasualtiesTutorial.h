// The tutorial of leader casualties.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

// Configures a lesson from May to July 1796, loaded as Xml from the file that XmlFileName names.
// TurnReinforcement feeds units in as the months pass, and the script in tutorialSteps, started by
// movement, includes steps about those reinforcements.
class LeaderCasualtiesTutorial : public TutorialScenario {
 public:
  LeaderCasualtiesTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_LeaderCasualties;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    // July has to stay within the scenario, since TurnReinforcement brings in units for month 7.
    endMonth = 7;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  bool MayChooseLosses() const override { return false; }
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "LeaderCasualtiesTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForLeaderCasualtiestTutorial(); }
  // The steps start at the first MovementSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
