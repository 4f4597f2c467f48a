// Where the game data keeps its scenario, for reads that ask for it over and over.
#pragma once

#include <memory>

class Scenario;

// The game data points this at its own scenario field when it becomes the game and clears it when
// it stops being the game, so that a read follows every assignment of the field without asking
// for the game object; null while there is no game.
namespace scenario_slot {
inline const std::shared_ptr<Scenario>* current = nullptr;
}  // namespace scenario_slot
