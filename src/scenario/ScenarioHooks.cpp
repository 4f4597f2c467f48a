// The families of the scenario's hooks, each the base it is of the whole class.
#include "scenario/ScenarioHooks.h"

#include "scenario/Scenario.h"

namespace hooks {

// Turns a Scenario pointer into a pointer to one of its base classes. The implicit conversion
// needs the full class definition, which is why the bodies stand here and not in the header. It
// keeps null as null, so no function tests its argument, and virtual calls through the result
// still reach the overrides of the actual scenario class.
ScenarioCore* Core(Scenario* scenario) { return scenario; }
// The const twin hands out a const family, through which only const hooks can be called.
const ScenarioCore* Core(const Scenario* scenario) { return scenario; }
SetUpHooks* SetUp(Scenario* scenario) { return scenario; }
const SetUpHooks* SetUp(const Scenario* scenario) { return scenario; }
TerritoryHooks* Territory(Scenario* scenario) { return scenario; }
const TerritoryHooks* Territory(const Scenario* scenario) { return scenario; }
ComputerHooks* Computer(Scenario* scenario) { return scenario; }
const ComputerHooks* Computer(const Scenario* scenario) { return scenario; }
AllianceHooks* Alliance(Scenario* scenario) { return scenario; }
const AllianceHooks* Alliance(const Scenario* scenario) { return scenario; }
MovementHooks* Movement(Scenario* scenario) { return scenario; }
const MovementHooks* Movement(const Scenario* scenario) { return scenario; }
SupplyHooks* Supply(Scenario* scenario) { return scenario; }
const SupplyHooks* Supply(const Scenario* scenario) { return scenario; }
// A base may lie at another address than the Scenario itself, so the conversion must stay one the
// compiler does, never a reinterpret_cast.
MapHooks* Map(Scenario* scenario) { return scenario; }
const MapHooks* Map(const Scenario* scenario) { return scenario; }
VictoryHooks* Victory(Scenario* scenario) { return scenario; }
const VictoryHooks* Victory(const Scenario* scenario) { return scenario; }
SegmentHooks* Segments(Scenario* scenario) { return scenario; }
const SegmentHooks* Segments(const Scenario* scenario) { return scenario; }
ReinforcementHooks* Reinforcements(Scenario* scenario) { return scenario; }
const ReinforcementHooks* Reinforcements(const Scenario* scenario) { return scenario; }
OptionHooks* Options(Scenario* scenario) { return scenario; }
const OptionHooks* Options(const Scenario* scenario) { return scenario; }
BattleHooks* Battles(Scenario* scenario) { return scenario; }
const BattleHooks* Battles(const Scenario* scenario) { return scenario; }

}  // namespace hooks
