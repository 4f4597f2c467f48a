// The tutorial of joining a battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/HexGridTypes.h"
#include "scenario/TutorialScenario.h"

class JoinBattleTutorial : public TutorialScenario {
 public:
  JoinBattleTutorial() {
    map = int(MapType::MapEurope);
    title = ScenarioTitle::Tutorial_JoinBattle;
    startYear = 1796;
    startMonth = 5;
    endYear = 1796;
    endMonth = 5;
    loadingImageName = "ScenLoading_I_ItalianCampaign";
    loadingType = TutorialLoadingType::Xml;
  }

  static constexpr const char* FREE = "FREE";
  static constexpr const char* INVOLVED = "INVOLVED";
  static constexpr const char* MORALE = "MORALE";

  bool MayChooseLosses() const override { return false; }
  bool ForceMayWithdrawFromBattle(const LandForce& force) const override;
  // Kept within 1 to 6 by the roll: "INVOLVED" always fails, "FREE" always joins.
  int ForceJoinBattleModifier(const LandForce& force) const override;

  std::string DisplayTitle() const override;
  std::string XmlFileName() const override { return "JoinBattleTutorial"; }
  void LoadTutorialSteps() override { tutorialSteps = TutorialStep::GetStepsForJoinBattleTutorial(); }
  // The steps start at the first VoluntaryWithdrawalSegment of the game.
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override;
};
