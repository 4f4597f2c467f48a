// The terms the victory conditions are written in: who controls a place, and a side's combat
// steps on a hex counted over its forces of one kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/SideType.h"

class LandForce;
class Scenario;

namespace victory_terms {

// The hex of the place on the game's map; -1 when the map does not know the name, a hex that
// nobody controls and where no force stands.
int HexOf(std::string_view place);
std::vector<int> HexesOf(const std::vector<std::string>& places);
// Control of the city on the hex as the hex grid keeps it.
bool Controls(SideType side, int hex);
bool Controls(SideType side, std::string_view place);
// Control of the place as the scenario shows it on the map.
bool ShownAsControlling(SideType side, std::string_view place);
// Whether the hex carries a city of any size.
bool IsCity(int hex);

// Which forces count. Stateless, so the tests share them.
using ForceFilter = bool (*)(const LandForce&);
bool AnyForce(const LandForce& force);
// Fully or partially supplied.
bool Supplied(const LandForce& force);
bool Besieged(const LandForce& force);
bool NotBesieged(const LandForce& force);
bool ShutIn(const LandForce& force);
bool NotShutIn(const LandForce& force);
bool Besieging(const LandForce& force);

// The combat steps, destroyed ones counted, of the side's land forces on the hex (not around it)
// that pass the filter.
int Steps(SideType side, int hex, ForceFilter filter = AnyForce);
int Steps(SideType side, std::string_view place, ForceFilter filter = AnyForce);
// Whether one land force of the side on the hex passes the filter.
bool HasForce(SideType side, int hex, ForceFilter filter);
// The pro-French side controls Warsaw and Smolensk, and Moscow or St. Petersburg, with none of
// its steps on them shut in.
bool ProFrenchHoldsTheRoadToMoscow();

// The game's scenario; a condition judged without one holds nothing.
const Scenario* CurrentScenario();
// The sequence's end of the game; false without a sequence.
bool GameEnded();
// The year and month the game stands in; 0 and 0 without a sequence.
int CurrentYear();
int CurrentMonth();

// The wording with the present score: the key's text, the opening, the text of
// "Victory_CurrentScore", ": ", the points and ")".
std::string WithScore(std::string_view key, std::string_view opening, int points);
// The wording with a count in brackets: the key's text, " [ ", the count and " ]".
std::string WithCount(std::string_view key, int count);

}  // namespace victory_terms
