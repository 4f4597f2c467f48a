// The end-of-turn segment's step of the wars off the map.
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/ForeignWar.h"

void EndOfTurnSegment::ForeignWars() {
  auto scenario = GD::GameSequence() ? GD::GameSequence()->Scenario() : GD::scenario();
  if (!scenario) return;
  // A war's step may change the list (an end sends units back through the scenario): walk a copy.
  auto wars = hooks::Core(scenario)->foreignWars;
  for (const auto& war : wars)
    if (war) war->UpdateStatus();
}
