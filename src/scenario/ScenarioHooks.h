// One family of the scenario's hooks at a time, for the files that call hooks without naming the whole class.
#pragma once

#include <memory>

// Lets a caller reach one family of a scenario's hooks while including only that family's header,
// since forward declarations are enough here. Each family has four overloads: two on raw pointers,
// defined where the whole class is known, and two inline ones that unwrap a shared_ptr and call
// them. Const goes in and comes out alike. A null scenario gives a null family, so a caller that
// may have no scenario must test the result before using it.
class Scenario;
class ScenarioCore;
class SetUpHooks;
class TerritoryHooks;
class ComputerHooks;
class AllianceHooks;
class MovementHooks;
class SupplyHooks;
class MapHooks;
class VictoryHooks;
class SegmentHooks;
class ReinforcementHooks;
class OptionHooks;
class BattleHooks;

// Each answers the scenario's part of that family, or null for no scenario:
// hooks::Movement(GD::scenario())->ForceMayMove(force).
namespace hooks {
ScenarioCore* Core(Scenario* scenario);
const ScenarioCore* Core(const Scenario* scenario);
// The result is a borrowed pointer: it does not keep the scenario alive, so a caller that stores
// it must also hold the shared_ptr.
inline ScenarioCore* Core(const std::shared_ptr<Scenario>& scenario) { return Core(scenario.get()); }
// Takes a pointer to a const scenario; a shared_ptr to a plain Scenario matches the overload above
// exactly and keeps its write access.
inline const ScenarioCore* Core(const std::shared_ptr<const Scenario>& scenario) { return Core(scenario.get()); }
SetUpHooks* SetUp(Scenario* scenario);
const SetUpHooks* SetUp(const Scenario* scenario);
inline SetUpHooks* SetUp(const std::shared_ptr<Scenario>& scenario) { return SetUp(scenario.get()); }
inline const SetUpHooks* SetUp(const std::shared_ptr<const Scenario>& scenario) { return SetUp(scenario.get()); }
TerritoryHooks* Territory(Scenario* scenario);
const TerritoryHooks* Territory(const Scenario* scenario);
// The raw overloads must be declared before the inline ones: the body sees only the names above
// it, and a raw pointer does not turn into a shared_ptr by itself.
inline TerritoryHooks* Territory(const std::shared_ptr<Scenario>& scenario) { return Territory(scenario.get()); }
inline const TerritoryHooks* Territory(const std::shared_ptr<const Scenario>& scenario) {
  return Territory(scenario.get());
}
ComputerHooks* Computer(Scenario* scenario);
const ComputerHooks* Computer(const Scenario* scenario);
inline ComputerHooks* Computer(const std::shared_ptr<Scenario>& scenario) { return Computer(scenario.get()); }
inline const ComputerHooks* Computer(const std::shared_ptr<const Scenario>& scenario) {
  return Computer(scenario.get());
}
AllianceHooks* Alliance(Scenario* scenario);
const AllianceHooks* Alliance(const Scenario* scenario);
inline AllianceHooks* Alliance(const std::shared_ptr<Scenario>& scenario) { return Alliance(scenario.get()); }
inline const AllianceHooks* Alliance(const std::shared_ptr<const Scenario>& scenario) {
  return Alliance(scenario.get());
}
MovementHooks* Movement(Scenario* scenario);
const MovementHooks* Movement(const Scenario* scenario);
inline MovementHooks* Movement(const std::shared_ptr<Scenario>& scenario) { return Movement(scenario.get()); }
inline const MovementHooks* Movement(const std::shared_ptr<const Scenario>& scenario) {
  return Movement(scenario.get());
}
SupplyHooks* Supply(Scenario* scenario);
const SupplyHooks* Supply(const Scenario* scenario);
inline SupplyHooks* Supply(const std::shared_ptr<Scenario>& scenario) { return Supply(scenario.get()); }
inline const SupplyHooks* Supply(const std::shared_ptr<const Scenario>& scenario) { return Supply(scenario.get()); }
// Answers the map family of the hooks; it builds no map, unlike the Map method of Scenario, which
// returns a new HexGrid.
MapHooks* Map(Scenario* scenario);
const MapHooks* Map(const Scenario* scenario);
inline MapHooks* Map(const std::shared_ptr<Scenario>& scenario) { return Map(scenario.get()); }
inline const MapHooks* Map(const std::shared_ptr<const Scenario>& scenario) { return Map(scenario.get()); }
VictoryHooks* Victory(Scenario* scenario);
const VictoryHooks* Victory(const Scenario* scenario);
inline VictoryHooks* Victory(const std::shared_ptr<Scenario>& scenario) { return Victory(scenario.get()); }
inline const VictoryHooks* Victory(const std::shared_ptr<const Scenario>& scenario) { return Victory(scenario.get()); }
SegmentHooks* Segments(Scenario* scenario);
const SegmentHooks* Segments(const Scenario* scenario);
inline SegmentHooks* Segments(const std::shared_ptr<Scenario>& scenario) { return Segments(scenario.get()); }
inline const SegmentHooks* Segments(const std::shared_ptr<const Scenario>& scenario) {
  return Segments(scenario.get());
}
ReinforcementHooks* Reinforcements(Scenario* scenario);
const ReinforcementHooks* Reinforcements(const Scenario* scenario);
inline ReinforcementHooks* Reinforcements(const std::shared_ptr<Scenario>& scenario) {
  return Reinforcements(scenario.get());
}
inline const ReinforcementHooks* Reinforcements(const std::shared_ptr<const Scenario>& scenario) {
  return Reinforcements(scenario.get());
}
// Gives the family that loads, lists and sets options; the options themselves are a field of
// ScenarioCore, which this family shares with the others.
OptionHooks* Options(Scenario* scenario);
const OptionHooks* Options(const Scenario* scenario);
inline OptionHooks* Options(const std::shared_ptr<Scenario>& scenario) { return Options(scenario.get()); }
inline const OptionHooks* Options(const std::shared_ptr<const Scenario>& scenario) { return Options(scenario.get()); }
// A new family follows the same pattern: a forward declaration and four overloads here, two bodies
// in the source file, and a base in Scenario.
BattleHooks* Battles(Scenario* scenario);
const BattleHooks* Battles(const Scenario* scenario);
inline BattleHooks* Battles(const std::shared_ptr<Scenario>& scenario) { return Battles(scenario.get()); }
inline const BattleHooks* Battles(const std::shared_ptr<const Scenario>& scenario) { return Battles(scenario.get()); }
}  // namespace hooks
