// The tutorial of land combat.
#include "scenarios/tutorials/LandCombatTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Starts the land-combat lesson when combat is declared, the same segment as the land-attack
// lesson, and shares the Italian campaign alignment with it.
std::string LandCombatTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_LandCombat"); }

void LandCombatTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<DeclareCombatSegment>(segment, false);
}

void LandCombatTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }
