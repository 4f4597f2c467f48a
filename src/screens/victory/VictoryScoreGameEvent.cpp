// The running victory-point totals of the score table.
#include "screens/victory/VictoryScoreGameEvent.h"

#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

// Keeps one running victory-point sum per side for the score table: Reset starts the sides at 0,
// AddScore adds to an entry, and Total reads without creating one.
void VictoryScoreGameEvent::Reset() {
  totalPerSide.clear();
  auto scenario = GD::scenario();
  if (!scenario) return;
  for (SideType side : hooks::Core(scenario)->Sides()) totalPerSide[side] = 0;
}

void VictoryScoreGameEvent::AddScore(double score, SideType side) { totalPerSide[side] += score; }

double VictoryScoreGameEvent::Total(SideType side) const {
  auto found = totalPerSide.find(side);
  return found == totalPerSide.end() ? 0 : found->second;
}
