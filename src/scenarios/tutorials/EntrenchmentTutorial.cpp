// The tutorial of entrenchment.
#include "scenarios/tutorials/EntrenchmentTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Titles the entrenchment lesson and hands every segment to the start helper, which waits for a
// MovementSegment to begin the steps.
std::string EntrenchmentTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Entrenchment"); }

void EntrenchmentTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<MovementSegment>(segment, false);
}
