// The tutorial of overrun.
#include "scenarios/tutorials/OverrunTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Sets up a board on which one strong force faces a weak neighbour, and starts the steps with
// movement. SetUp hands out nicknames, and ForceMayMove reads them back to hold every other force
// still.
std::string OverrunTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_Overrun"); }

void OverrunTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<MovementSegment>(segment, false);
}

#include "scenarios/early/EarlyScenarioSupport.h"

using namespace early_scenario;

bool OverrunTutorial::ForceMayMove(const LandForce& force) const {
  // Depends on SetUp giving the nickname BONAPARTE to exactly one force; a second force with it
  // could move too.
  return tutorial_support::HasNickName(force, BONAPARTE);
}

void OverrunTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }

void OverrunTutorial::SetUp(SideType side) {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  if (side == SideType::ProFrench) {
    SetUpForce({P::Bonaparte, P::Augereau, P::Lambda_FR_I, {9, N::FR, U::I}, {1, N::FR, U::C}}, 1623,
               std::string(BONAPARTE));
    SetUpForce({{2, N::FR, U::I}, P::Lambda_FR_H, {1, N::FR, U::C}}, 1622);
    SetUpForce({{8, N::FR, U::I}, P::Massena, {2, N::FR, U::C}}, 1827, std::string(OUTOFSUPPLY));
  } else if (side == SideType::AntiFrench) {
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_I}, PlaceHex("Genoa"));
    // This is the weak force the lesson is built around; adding units here lowers that ratio.
    SetUpForce({{2, N::AU, U::I}, P::Lambda_AU_J}, 1724, std::string(OVERUNNABLE));
    SetUpForce({{5, N::AU, U::I}, P::Beaulieu}, PlaceHex("Turin"));
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_K}, PlaceHex("Milan"), std::string(CITY));
    SetUpForce({{2, N::AU, U::C}}, 1723, std::string(CAVALRY));
  }
}
