// The tutorial of land attack.
#include "scenarios/tutorials/LandAttackTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Starts the land-attack lesson when combat is declared, and takes its alignment from the helper
// that the other Italian campaign tutorials here use.
std::string LandAttackTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_LandAttacks"); }

void LandAttackTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<DeclareCombatSegment>(segment, false);
}

void LandAttackTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }
