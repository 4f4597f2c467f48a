// What the early scenarios share to place their armies and read the map: stacks built in the order
// the order of battle lists them, and places looked up by name on the game's map on every call.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/LandUnitType.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandForce;
class LandUnitGroup;
struct Color;

namespace early_scenario {

// One entry of an order of battle: a named leader, or a number of units of a nation and type.
struct StackPart {
  StackPart(LeaderName name) : leader(name) {}  // NOLINT: a leader reads as a part of the stack
  StackPart(int quantity, NationType nationType, LandUnitType unitType)
      : count(quantity), nation(nationType), type(unitType) {}
  LeaderName leader = LeaderName::None;
  int count = 0;
  NationType nation = NationType::Undefined;
  LandUnitType type = LandUnitType::I;
};

// New units in the order of the parts.
std::shared_ptr<LandUnitGroup> BuildStack(std::initializer_list<StackPart> parts);
// A new force of those units put in play on the hex with the lowest free number, and its nickname.
std::shared_ptr<LandForce> SetUpForce(std::initializer_list<StackPart> parts, int hex,
                                      std::optional<std::string> nickName = std::nullopt);

// The hex of the place on the game's map; -1 when the map does not know it.
int PlaceHex(std::string_view name);
// Whether the hex is the named place; never for a place the map does not know.
bool IsPlace(int hex, std::string_view name);
bool IsAnyPlace(int hex, std::initializer_list<std::string_view> names);
// The side controlling the named place; None for a place the map does not know.
SideType ControllerOf(std::string_view name);
// The counter colour of the nation; white when the nation is not built.
Color NationColor(NationType nationType);
// Land forces of the side on the hex with combat steps, destroyed units counted, that are not
// besieged.
bool UnbesiegedCombatStepsAt(SideType side, int hex);
// The combat steps, destroyed units counted, of the side's land forces on the hex that are fully
// or partially supplied.
int SuppliedCombatStepsAt(SideType side, int hex);
// Whether the hex lies in the home territory of a formed nation in play wearing that colour: the
// question HomeTerritoryByColor answers, without copying the territories.
bool InHomeTerritoryOfColor(int hex, const Color& color);
// The section "<b>heading</b>\nbody" of a special-rules summary, both localised.
std::string RulesSection(std::string_view heading, std::string_view body);
// Sections joined by two line breaks, the whole ending with two line breaks.
std::string RulesSummary(const std::vector<std::string>& sections);

}  // namespace early_scenario
