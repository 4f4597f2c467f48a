// The Egypt computer opponent's value of a city: victory weight by the turns left, Alexandria's
// landings, supply, bridges and the land arrivals of the coming months. It is asked for every
// simulated battle, so the arrivals are read once per month and side in a segment.
#include <algorithm>
#include <string>

#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/VictoryConditions.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/early/EgyptScenario.h"

using namespace egypt_computer;

namespace {

// 2 for a major victory city, 1 for a minor one, 0 for any other hex.
int VictoryWeight(int hex) {
  for (const std::string& place : VictoryCondition_Egypt::MajorCities())
    if (HexOf(place) == hex) return 2;
  for (const std::string& place : VictoryCondition_Egypt::Cities())
    if (HexOf(place) == hex) return 1;
  return 0;
}

YearMonth NextMonth(const YearMonth& ym) {
  return ym.month == 12 ? YearMonth{ym.year + 1, 1} : YearMonth{ym.year, ym.month + 1};
}

}  // namespace

const EgyptScenario::Arrivals& EgyptScenario::ArrivalsOf(const YearMonth& ym, SideType side) const {
  // A segment further on may see other arrivals (a pool refilled, a city taken): the cache holds
  // within one segment at most.
  auto sequence = GD::GameSequence();
  const auto key = std::make_tuple(sequence ? sequence->segmentNumber : 0, ym.year, ym.month, side);
  auto found = arrivalsCache.find(key);
  if (found != arrivalsCache.end()) return found->second;
  Arrivals arrivals;
  for (const auto& reinforcement : TurnReinforcement(ym)) {
    if (!reinforcement || reinforcement->side != side || !reinforcement->IsLand()) continue;
    if (reinforcement->type != ReinforcementType::Scheduled &&
        reinforcement->type != ReinforcementType::PotentialReplacement)
      continue;
    if (!reinforcement->MayArrive()) continue;
    if (!reinforcement->HasChoice()) ++arrivals.withoutChoice;
    if (!reinforcement->locations) continue;
    auto hexes = reinforcement->locations->Hexes(side, ym);
    // A place listed twice still marks one arrival.
    std::sort(hexes.begin(), hexes.end());
    hexes.erase(std::unique(hexes.begin(), hexes.end()), hexes.end());
    for (int hex : hexes) ++arrivals.byHex[hex];
  }
  return arrivalsCache.emplace(key, std::move(arrivals)).first->second;
}

void EgyptScenario::ResetAICityValueCache() {
  EgyptianScenario::ResetAICityValueCache();
  arrivalsCache.clear();
}

int EgyptScenario::AICityValue(int hex, SideType grabbingSide, bool siege) const {
  auto sequence = GD::GameSequence();
  auto grid = GD::map();
  if (!sequence || !grid || hex < 0) return 0;
  const SideType computer = Computer();
  const int turns = TurnsLeft(computer);
  const int otherTurns = TurnsLeft(Side::Opposite(computer));
  const int alexandria = HexOf("Alexandria");

  int value = 0;
  const int weight = VictoryWeight(hex);
  if (hex == HexOf("Cairo"))
    value = 100;
  else if (turns <= 1)
    value = 5 * weight;
  else if (turns == 2)
    value = 2 * weight;
  else
    value = weight;
  if (hex == alexandria && (sequence->year == 1799 || sequence->AbsoluteTurn() <= 2)) value += 2;

  if (grid->HasCity(hex)) {
    const bool french = IsCitySupplySource(hex, NationType::FR);
    const bool turkish = IsCitySupplySource(hex, NationType::TU);
    const bool mameluke = IsCitySupplySource(hex, NationType::Mn);
    if (french || turkish || (mameluke && AIHasStrategy(AIStrategy::South))) {
      if (grabbingSide == PFR && french) {
        if (turns > 1 && !siege) value += 1;
      } else if ((turkish || mameluke) && grabbingSide == AFR) {
        if (turns > 1 && !siege) value += 1;
      } else if (otherTurns > 0) {
        value += 1;
      }
    }
  }
  if (!siege && grid->HasBridge(hex)) value += 1;

  // Land arrivals: the enemy's of this month (next month's while the coalition computer plays
  // its own half of the turn), then the computer's own of next month.
  const YearMonth now{sequence->year, sequence->month};
  const bool coalitionAhead = computer == AFR && sequence->ActiveSide() == AFR;
  for (const auto& [ym, side] : {std::pair{coalitionAhead ? NextMonth(now) : now, Side::Opposite(computer)},
                                 std::pair{NextMonth(now), computer}}) {
    const Arrivals& arrivals = ArrivalsOf(ym, side);
    value += arrivals.withoutChoice;
    auto at = arrivals.byHex.find(hex);
    if (at != arrivals.byHex.end()) value += at->second;
  }

  if (hex == alexandria && sequence->IsNow(EGYPT_AMPHIBIOUSLANDINGTIME)) value += 2;
  return value;
}
