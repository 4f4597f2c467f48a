// The tutorial of land movement.
#include "scenarios/tutorials/MovementTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Places both armies for the movement lesson and starts its steps with movement. SetUp serves one
// side per call and nicknames only the ProFrench forces, the ones the player moves.
std::string MovementTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Step_Move"); }

void MovementTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<MovementSegment>(segment, false);
}

#include "scenarios/early/EarlyScenarioSupport.h"

using namespace early_scenario;

void MovementTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }

void MovementTutorial::SetUp(SideType side) {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  if (side == SideType::ProFrench) {
    SetUpForce({P::Bonaparte, P::Augereau, P::Lambda_FR_I, {10, N::FR, U::I}}, 1824, std::string(LEADERINFANTRY));
    SetUpForce({{4, N::FR, U::I}}, 1622, std::string(INFANTRY));
    SetUpForce({P::Massena}, PlaceHex("Lyon"), std::string(LEADER));
    SetUpForce({{1, N::FR, U::C}}, PlaceHex("Toulon"), std::string(CAVALRY));
  } else if (side == SideType::AntiFrench) {
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_J}, PlaceHex("Genoa"));
    SetUpForce({{5, N::AU, U::I}, P::Beaulieu}, PlaceHex("Turin"));
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_K}, PlaceHex("Milan"));
  }
}
