// Helpers the country classes share to build territories and leader pools from their tables.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "infra/NSRange.h"
#include "map/Territory.h"
#include "state/LeaderName.h"
#include "state/NationType.h"
#include "state/SideType.h"

class LandUnitGroup;
class Nation;
class Scenario;

namespace nation_catalogue {

// The runs of a territory table: {2228, 12} stands for the twelve hexes 2228 to 2239, {3338, 1}
// for one hex.
using Runs = std::initializer_list<NSRange>;

::Territory FromRuns(Runs runs);
void AddRuns(Nation& nation, Runs runs);
// The hex bearing that name on the game's map; -1 when the map has no such name.
int HexNamed(std::string_view name);
// Adds the named hex when the map has it.
void AddNamedHex(Nation& nation, std::string_view name);
// The current scenario, or a scenario with the base answers when no game is set up, so that the
// territory rules can always be answered.
std::shared_ptr<const Scenario> Rules();
// The territory of another nation of the game, built if need be.
std::vector<int> TerritoryOf(NationType type);
std::shared_ptr<LandUnitGroup> Leaders(std::initializer_list<LeaderName> names);
// The side of another nation of the game.
SideType SideOf(NationType type);
// The side whose half-turn runs now.
SideType ActiveSide();
// The side controlling the city of that name; None when the map does not have it.
SideType ControllerOf(std::string_view cityName);
// Whether the current scenario's events hold the key.
bool EventHeld(const std::string& key);

}  // namespace nation_catalogue
