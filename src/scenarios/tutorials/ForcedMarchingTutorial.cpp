// The tutorial of forced march.
#include "scenarios/tutorials/ForcedMarchingTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Places both armies for the forced-march lesson and starts its steps with movement. SetUp serves
// one side per call, so the board is complete only after a call for each side, and any other side
// value places nothing.
std::string ForcedMarchingTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("ForcedMarching"); }

void ForcedMarchingTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<MovementSegment>(segment, false);
}

#include "scenarios/early/EarlyScenarioSupport.h"

using namespace early_scenario;

void ForcedMarchingTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }

void ForcedMarchingTutorial::SetUp(SideType side) {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  if (side == SideType::ProFrench) {
    SetUpForce({P::Bonaparte, P::Augereau, P::Lambda_FR_I, {10, N::FR, U::I}}, 1824);
    SetUpForce({{4, N::FR, U::I}}, 1622);
    SetUpForce({P::Massena}, PlaceHex("Lyon"));
    SetUpForce({{1, N::FR, U::C}}, PlaceHex("Toulon"));
  } else if (side == SideType::AntiFrench) {
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_J}, PlaceHex("Genoa"));
    SetUpForce({{5, N::AU, U::I}, P::Beaulieu}, 1827, std::string(LEADER));
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_K}, PlaceHex("Milan"));
  }
}
