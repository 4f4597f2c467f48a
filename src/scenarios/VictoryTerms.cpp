// The terms of the victory conditions, read from the game's map, forces and sequence.
#include "scenarios/VictoryTerms.h"

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/Constants.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

namespace victory_terms {

// Answers the questions the victory conditions are built from by reading the map, forces, scenario
// and sequence that GD holds at the moment of the call. Place names are turned into hexes first,
// and the overloads taking a name hand over to those taking a hex. An unknown name or a missing
// map becomes -1, which the hex functions turn into false or 0, so conditions need no checks of
// their own. The last functions build the texts that show a score or count.
int HexOf(std::string_view place) {
  auto grid = GD::map();
  return grid ? grid->GetHexFromName(place) : -1;
}

// Keeps the order and length of the input: an unknown place stays in as -1, and a repeated one is
// repeated.
std::vector<int> HexesOf(const std::vector<std::string>& places) {
  std::vector<int> hexes;
  hexes.reserve(places.size());
  for (const std::string& place : places) hexes.push_back(HexOf(place));
  return hexes;
}

bool Controls(SideType side, int hex) {
  auto grid = GD::map();
  // The test for a negative hex comes before the grid is asked, so the -1 of an unknown place
  // never reaches it.
  return grid && hex >= 0 && grid->ControllingSide(hex) == side;
}

bool Controls(SideType side, std::string_view place) { return Controls(side, HexOf(place)); }

bool ShownAsControlling(SideType side, std::string_view place) {
  int hex = HexOf(place);
  const Scenario* scenario = CurrentScenario();
  return scenario && hex >= 0 && scenario->DisplayedControllingSide(hex) == side;
}

bool IsCity(int hex) {
  auto grid = GD::map();
  return grid && hex >= 0 && grid->HasCity(hex);
}

bool AnyForce(const LandForce&) { return true; }
bool Supplied(const LandForce& force) { return force.IsFullySupplied() || force.IsPartyiallySupplied(); }
bool Besieged(const LandForce& force) { return force.IsBesieged(); }
bool NotBesieged(const LandForce& force) { return !force.IsBesieged(); }
bool ShutIn(const LandForce& force) { return force.InBesiegedPosition(); }
bool NotShutIn(const LandForce& force) { return !force.InBesiegedPosition(); }
bool Besieging(const LandForce& force) { return force.IsBesieging(); }

// The filter is called without a test, so it must not be null. Two passing forces of 3 and 2 steps
// give 5.
int Steps(SideType side, int hex, ForceFilter filter) {
  if (hex < 0) return 0;
  int steps = 0;
  for (const auto& force : LandForce::ForcesInHex(side, hex, false))
    if (force && filter(*force)) steps += force->CombatSteps(false);
  return steps;
}

int Steps(SideType side, std::string_view place, ForceFilter filter) { return Steps(side, HexOf(place), filter); }

// Asks for presence, not strength: a force without combat steps makes this true while adding 0 to
// Steps.
bool HasForce(SideType side, int hex, ForceFilter filter) {
  if (hex < 0) return false;
  for (const auto& force : LandForce::ForcesInHex(side, hex, false))
    if (force && filter(*force)) return true;
  return false;
}

bool ProFrenchHoldsTheRoadToMoscow() {
  // Looks for shut-in steps rather than for free ones, so a controlled city without any garrison
  // passes.
  auto heldFreely = [](std::string_view place) {
    return Controls(SideType::ProFrench, place) && Steps(SideType::ProFrench, place, ShutIn) == 0;
  };
  return heldFreely(Constants::City_Warsaw) && heldFreely(Constants::City_Smolensk) &&
         (heldFreely(Constants::City_Moscow) || heldFreely(Constants::City_StPetersburg));
}

// The pointer carries no ownership, and callers must test it for null before use.
const Scenario* CurrentScenario() { return GD::scenario().get(); }

bool GameEnded() {
  auto sequence = GD::GameSequence();
  return sequence && sequence->GameEnds();
}

int CurrentYear() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->year : 0;
}

int CurrentMonth() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->month : 0;
}

// Only the closing bracket is added here, so the opening has to bring its own: " (" keeps the
// score on the line, "\n\n(" sets it below.
std::string WithScore(std::string_view key, std::string_view opening, int points) {
  return L::Str(key) + std::string(opening) + L::Str("Victory_CurrentScore") + ": " + std::to_string(points) + ")";
}

std::string WithCount(std::string_view key, int count) { return L::Str(key) + " [ " + std::to_string(count) + " ]"; }

}  // namespace victory_terms
