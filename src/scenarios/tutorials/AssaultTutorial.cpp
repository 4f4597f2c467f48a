// The tutorial of assault.
#include "scenarios/tutorials/AssaultTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Gives the assault tutorial its title and ties the start of its steps to a CityShelterSegment.
std::string AssaultTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_Assault"); }

void AssaultTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<CityShelterSegment>(segment, false);
}
