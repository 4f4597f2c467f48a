// The marches the game plays: one list, so that the menu and the maps cannot drift apart.
#pragma once

#include <string>
#include <vector>

namespace Marches {

// The march every main menu opens with.
inline constexpr const char* kOpening = "LaVictoireEstEnNous";

// Every march the game ships.
const std::vector<std::string>& All();

}  // namespace Marches
