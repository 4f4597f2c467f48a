// What the two defences of France, 1814 and 1815, share: English detachments sailing between
// coalition-held port cities, French partisans raised after an invasion and placed by the computer
// near the enemy, the computer's worth of Paris, its ring of hexes around Paris, and an advance after
// combat that does not give up a stronghold for a worthless hex. Where the two campaigns differ,
// the difference is a field of `Variant`.
#pragma once

#include <tsl/ordered_map.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scenario/VictoryConditionType.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Hedgehog;
class LandBattle;
class LandForce;
class Reinforcement;
class Scenario;
struct YearMonth;

namespace late_french_defence {

struct Variant {
  // The ring around Paris is considered from this turn on even while Paris is not endangered.
  int parisRingFromTurn;
  // The partisan score always counts the distance to the nearest enemy, not only without enemies near.
  bool partisanDistanceAlways;
};

inline constexpr Variant NAPOLEONATBAY{5, false};
inline constexpr Variant WATERLOO{7, true};

// The game's absolute turn, and the turns the side has left; 0 without a game.
int Turn();
int TurnsLeft(SideType side);
// The place or hex is controlled by the side.
bool HeldBy(std::string_view place, SideType side);
bool HeldBy(int hex, SideType side);
// The hex lies in the nation's territory.
bool InTerritory(NationType type, int hex);
// A coalition force with combat steps stands in France: the invasion both defences of France mark.
bool CoalitionInFrance();
// The hexes of the places and numbers, in order; a place the map lacks adds nothing.
std::vector<int> Hexes(std::initializer_list<std::variant<int, std::string_view>> places);
// A zone of the computer made of the hexes.
void AddZone(std::vector<std::shared_ptr<Hedgehog>>& zones, std::vector<int> hexes);
// The garrison the computer leaves in the place; nothing for a place the map lacks.
void SetNeed(tsl::ordered_map<int, int>& needs, std::string_view place, int steps);

// The French side of the Pyrenees, hexes 1511 to 1517.
constexpr int kFirstFrenchPyrenees = 1511;
constexpr int kLastFrenchPyrenees = 1517;
std::vector<int> FrenchPyrenees();
bool IsFrenchPyrenees(int hex);
// South-western France, from the Pyrenees to the Gironde, row by row.
std::vector<int> FrenchSouthWest();

// The ports a land force may sail to: only a force whose every main colour is England's, that has
// not moved and stands in a port city, while the coalition's sea moves between two resets of the
// marks carry no more than two combat steps and one leader together; then every port city the
// coalition holds.
std::vector<int> EnglishSeaMoveHexes(const LandForce& force);

// The partisans the flag's invasion raises for the month: two the month after it (turn T + 1),
// else in the current month as many as bring those on the map back to two. Nothing without a
// flag set from turn 1 on.
void AppendPartisans(std::vector<std::shared_ptr<Reinforcement>>& list, const YearMonth& ym, int invasionTurn);

// The computer's score of a partisan arrival hex.
int PartisanScore(int hex, const Variant& variant);
// The arrival hex the computer picks for French partisans: the best-scored candidate, the first met
// in the shuffled order on a tie; -1 when the reinforcement is not one of them or has no candidate.
int PartisanArrivalHex(const Reinforcement& reinforcement, const Variant& variant);

// The worth of Paris to the grabbing side, from the turns the computer's side has left.
int ParisValue(int hex, SideType grabbingSide, int turnsLeft);

// The ring around Paris the French computer holds when Paris is endangered or late in the game: the
// Paris hex alone when the coalition occupies at least as many ring hexes as a d4 shows, else the
// ring (without its two western hexes while Le Havre, Tours and Nevers are French). Empty when the
// ring is not considered; no die is rolled then.
std::vector<std::shared_ptr<Hedgehog>> ParisRing(const Variant& variant, bool parisEndangered, bool& parisAlone);
// The six ring hexes, in the order they are counted.
std::vector<int> ParisRingHexes();

// The computer's bold threshold for a battle: the coalition's while it attacks, France's when
// partisans join the attack; none otherwise, and the scenario's base threshold holds.
std::optional<double> BoldAttackThreshold(const Scenario& scenario, const LandBattle& battle);

// The display text of the side's victory condition: the coalition's own, France's denial of it.
std::string VictoryText(SideType side, VictoryConditionType coalitionType);

// The computer's advance after a battle: forces that hold a stronghold do not leave it for a hex
// worth 1 or less, large or unsupplied forces spread out instead of advancing. The first force left
// with nowhere to go ends the whole advance.
void StrongholdAdvance(const Scenario& scenario, const LandBattle* battle, const std::vector<int>& strongholds);

}  // namespace late_french_defence
