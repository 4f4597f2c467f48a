// The computer opponent's knowledge of the Polish war of 1792, which La Marseillaise plays with unchanged.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "state/LandUnitType.h"
#include "state/NationType.h"
#include "state/SideType.h"

class Hedgehog;
class LandForce;
class Leader;
class Reinforcement;
class Scenario;

// One code for both scenarios: each scenario class forwards its computer hooks here and keeps
// only its own scripted opening. City names are looked up on the map at every call; a name the
// map does not know matches no hex.
class KosciuszkoComputerHooks {
 public:
  // For ProFrench the Russian cities whose capture helps Poland (Riga, Smolensk, Kiev), for any
  // other side the Polish cities whose capture helps Russia (Posen, Grodno, Minsk, Brest-Litovsk,
  // Cracow); a new list each time, -1 for a name the map does not know.
  static std::vector<int> AllianceCityHexes(SideType side);

  // 1 or 2 units (a two-sided roll) for AntiFrench, else 1.
  static int AISupplyDepotSize(SideType side);
  // Warsaw 5, a Polish alliance city 3, a Russian one 2, scaled up as the end nears or when the
  // last Polish cities are at stake; it reads only the hex and the game.
  static int AICityValue(int hex);
  static tsl::ordered_map<int, int> AIGarrisonNeeds(const Scenario& scenario);
  static std::vector<std::shared_ptr<Hedgehog>> Hedgehogs(const Scenario& scenario);
  // Each force with a leader of printed leadership 0 or less tries once per such leader (a d10
  // above the steps on its hex plus its successes so far).
  static void AIMobilize();
  static double AILeaderMoveMinorScore(const Leader& leader, int hex);
  static bool AILeaderMoveUseReinforcement(int arrivalHex);
  static std::vector<int> AIStrategicMove_DestinationHexes(const Scenario& scenario, const LandForce& force);
  static std::vector<std::shared_ptr<Reinforcement>> AIGenerateProduction();
  static std::map<std::pair<int, NationType>, int> AIPotentialSPFromProduction();
  // The best-scoring hex for a computer-played Poland's partisans; otherwise the scenario's base
  // placement.
  static int DefaultReinforcementLocation(const Scenario& scenario, const Reinforcement& reinforcement);

  // The computer's side holds the city and the enemy could take it within 2 turns.
  static bool IsCityEndangered(const Scenario& scenario, std::string_view cityName);
  // 0 before June 1792, then 2 for ProFrench and 4 for any other side.
  static int AIProductionPoints(SideType side);
  // The hex of the first city of the side's preference list it controls; -1 when none.
  static int AIPreferredProductionCity(SideType side);
  // How good the hex is for partisans against the Russian forces as they stand now.
  static int PartisanScore(int hex);

  // The scripted opening of turns 1 and 2 for the side the computer plays; without minskMarches
  // the force at Minsk only decides whether the Polish script runs at all.
  static void ScriptedOpening(bool minskMarches);

  // The scripted openings' steps. The first force, in the game's force order, on the hex; null
  // for none.
  static std::shared_ptr<LandForce> ForceAt(int hex);
  static std::shared_ptr<LandForce> ForceAt(std::string_view cityName);
  // One unit like a new one of that nation and type goes into a force of its own on the same
  // hex; nothing happens when the force holds none.
  static void DetachOneLike(LandForce& force, NationType nationType, LandUnitType unitType);
  // A move of the computer with its cached move options; an unknown place moves nothing.
  static void MoveTo(const std::shared_ptr<LandForce>& force, int hex);
  static void MoveTo(const std::shared_ptr<LandForce>& force, std::string_view cityName);
};
