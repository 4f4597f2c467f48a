// The tutorial of joining a battle.
#include "scenarios/tutorials/JoinBattleTutorial.h"

#include "scenarios/tutorials/TutorialSupport.h"
#include "sequence/Segment.h"

// Fixes the outcome of joining a battle by force nickname, so that the script's failure and
// success steps match what happens.
std::string JoinBattleTutorial::DisplayTitle() const { return tutorial_support::DisplayTitle("Tutorial_Join"); }

void JoinBattleTutorial::BeforeSegment(const std::shared_ptr<Segment>& segment) {
  StartStepsAt<VoluntaryWithdrawalSegment>(segment, false);
}

bool JoinBattleTutorial::ForceMayWithdrawFromBattle(const LandForce& force) const {
  return tutorial_support::HasNickName(force, INVOLVED);
}

int JoinBattleTutorial::ForceJoinBattleModifier(const LandForce& force) const {
  // A roll of 4 becomes -2 and is raised to 1; with +6 it becomes 10 and is cut to 6.
  if (tutorial_support::HasNickName(force, INVOLVED)) return -6;
  if (tutorial_support::HasNickName(force, FREE)) return 6;
  return 0;
}
