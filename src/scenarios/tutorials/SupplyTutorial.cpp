// The tutorial of supply.
#include "scenarios/tutorials/SupplyTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Lays out a fixed board for the supply lesson and starts its steps with the turn itself, before
// any movement. SetUp serves one side per call and nicknames the forces that play a part in the
// explanation.
std::string SupplyTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_Supply"); }

void SupplyTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<BeginTurnSegment>(segment, true);
}

#include "scenarios/early/EarlyScenarioSupport.h"

using namespace early_scenario;

void SupplyTutorial::InitAlignment() { tutorial_support::AlignItalianCampaign(); }

void SupplyTutorial::SetUp(SideType side) {
  using N = NationType;
  using U = LandUnitType;
  using P = LeaderName;
  if (side == SideType::ProFrench) {
    SetUpForce({P::Bonaparte, P::Augereau, P::Lambda_FR_I, {9, N::FR, U::I}, {1, N::FR, U::C}}, 1824,
               std::string(BONAPARTE));
    SetUpForce({{2, N::FR, U::I}, P::Lambda_FR_H, {1, N::FR, U::C}}, 1622, std::string(SOURCE3MP));
    SetUpForce({{1, N::FR, U::I}}, 1723, std::string(DEPOT));
    // Has no nickname, so nothing can pick this force out by name.
    SetUpForce({{2, N::FR, U::I}}, 1525);
    SetUpForce({{8, N::FR, U::I}, P::Massena, {2, N::FR, U::C}}, 1827, std::string(OUTOFSUPPLY));
  } else if (side == SideType::AntiFrench) {
    // In this lesson the Genoa force carries the nickname ENEMYSP; the movement lesson leaves it
    // unnamed.
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_J}, PlaceHex("Genoa"), std::string(ENEMYSP));
    SetUpForce({{5, N::AU, U::I}, P::Beaulieu}, PlaceHex("Turin"));
    SetUpForce({{1, N::AU, U::I}, P::Lambda_AU_K}, PlaceHex("Milan"), std::string(CITY));
  }
}
