// The tutorial of retreat.
#include "scenarios/tutorials/RetreatTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Titles the retreat lesson and waits for a VoluntaryWithdrawalSegment, not movement or the
// declaration of combat, to begin the steps.
std::string RetreatTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_Retreat"); }

void RetreatTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<VoluntaryWithdrawalSegment>(segment, false);
}
