// The rules and computer answers the defences of France of 1814 and 1815 share.
#include "scenarios/later/LateFrenchDefence.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/LandForceGroup.h"
#include "forces/MoveManager.h"
#include "infra/CollectionUtil.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/Scenario.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace late_french_defence {

namespace {

constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
constexpr int NO_ENEMY_DISTANCE = 9999;

// The coalition's forces in play as the partisan score reads them: per hex the number of forces
// and their combat steps (destroyed units counted), and the forces themselves.
struct EnemySnapshot {
  std::vector<std::shared_ptr<LandForce>> forces;
  tsl::ordered_map<int, std::pair<int, int>> byHex;

  // Reads the forces in play once. PartisanArrivalHex builds one snapshot for all its candidates,
  // so the forces are not gathered again for each hex.
  EnemySnapshot() {
    for (const auto& force : later_war::ForcesInPlay(false)) {
      if (force->GetSide() != AFR) continue;
      forces.push_back(force);
      // A hex met for the first time starts at zero forces and zero steps, so several forces on
      // one hex simply add up.
      auto& entry = byHex[force->hexNumber()];
      entry.first += 1;
      entry.second += force->CombatSteps(false);
    }
  }
  int ForcesOn(int hex) const {
    auto found = byHex.find(hex);
    return found == byHex.end() ? 0 : found->second.first;
  }
  int StepsOn(int hex) const {
    auto found = byHex.find(hex);
    return found == byHex.end() ? 0 : found->second.second;
  }
};

// The bounds are strict: a depot value of 5 gives 0, 6 gives 1, 11 gives 2 and 21 gives 3.
int DepotBonus(int value) {
  if (value > 20) return 3;
  if (value > 10) return 2;
  return value > 5 ? 1 : 0;
}

// Rates a hex for arriving partisans, higher being better. A city under coalition control and a
// bridge give a point each. Coalition forces closer than three hexes open the bonuses for the
// surroundings, and otherwise the distance to the nearest one is taken off.
int Score(const HexGrid& grid, int hex, const EnemySnapshot& enemy, const Variant& variant) {
  int score = grid.HasCity(hex) && grid.ControllingSide(hex) == AFR ? 1 : 0;
  if (grid.HasBridge(hex)) score += 1;
  LandForceGroup near;
  int nearest = NO_ENEMY_DISTANCE;
  for (const auto& force : enemy.forces) {
    int distance = grid.AirDistance(force->hexNumber(), hex);
    if (distance < 3) near.Add(force);
    // Only forces with combat steps set the distance, so a lone leader or supply force does not
    // draw the partisans.
    if (force->CombatSteps(false) >= 1) nearest = std::min(nearest, distance);
  }
  bool enemyNear = near.CombatSteps(false) >= 1;
  if (enemyNear) {
    const std::vector<int> around = grid.LandHexesWithinRange(1, 2, hex);
    const bool city = grid.HasCity(hex);
    for (int k : around) {
      int count = enemy.ForcesOn(k);
      // A thinly held neighbouring hex is worth 2, an empty one included. If the rated hex is a
      // city the neighbour may hold at most one force, otherwise up to three.
      if (count < 2 || (count <= 3 && !city)) score += 2;
    }
    for (const auto& colour : near.MainColors()) {
      int bonus = DepotBonus(AISupplyManager::SupplyDepotValue(hex, Nation::MajorNationTypeFromColor(colour)));
      if (bonus == 0) continue;
      // The depot bonus counts once per main colour of the nearby forces, and only if some
      // surrounding hex holds exactly one coalition step.
      if (std::any_of(around.begin(), around.end(), [&](int k) { return enemy.StepsOn(k) == 1; })) score += bonus;
    }
  }
  // A bridge hex without a city, whose nearest enemy is five hexes away, scores 1 - 5 = -4. With
  // an enemy near, the distance counts only if the variant asks for it.
  if (variant.partisanDistanceAlways || !enemyNear) score -= nearest;
  return score;
}

// Counts units, not forces, so two partisans in one force count as two.
int CountPartisansInPlay() {
  int count = 0;
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (unit->type() == LandUnitType::P) ++count;
  return count;
}

}  // namespace

int Turn() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->AbsoluteTurn() : 0;
}

int TurnsLeft(SideType side) {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->TurnsLeft(side) : 0;
}

// The named place is looked up through the early scenarios' support, while the overload for a hex
// number asks the map itself.
bool HeldBy(std::string_view place, SideType side) { return early_scenario::ControllerOf(place) == side; }
bool HeldBy(int hex, SideType side) {
  auto grid = GD::map();
  return grid && hex >= 1 && grid->ControllingSide(hex) == side;
}

bool InTerritory(NationType type, int hex) {
  auto nation = GD::GetNation(type);
  return nation && nation->TerritoryContains(hex);
}

// A coalition force without combat steps does not make an invasion, even when it stands on French
// soil.
bool CoalitionInFrance() {
  auto forces = later_war::ForcesInPlay(false);
  return std::any_of(forces.begin(), forces.end(), [](const auto& force) {
    return force->GetSide() == SideType::AntiFrench && force->CombatSteps(false) >= 1 &&
           InTerritory(NationType::FR, force->hexNumber());
  });
}

// Takes hex numbers and place names mixed and keeps their order. Entries that give no hex of 1 or
// more are dropped, so the result may be shorter than the list passed in.
std::vector<int> Hexes(std::initializer_list<std::variant<int, std::string_view>> places) {
  std::vector<int> hexes;
  for (const auto& place : places) {
    int hex = std::holds_alternative<int>(place) ? std::get<int>(place)
                                                 : early_scenario::PlaceHex(std::get<std::string_view>(place));
    if (hex >= 1) hexes.push_back(hex);
  }
  return hexes;
}

void AddZone(std::vector<std::shared_ptr<Hedgehog>>& zones, std::vector<int> hexes) {
  zones.push_back(std::make_shared<Hedgehog>(std::move(hexes)));
}

void SetNeed(tsl::ordered_map<int, int>& needs, std::string_view place, int steps) {
  int hex = early_scenario::PlaceHex(place);
  // A second call for the same place replaces its steps instead of adding to them. The place keeps
  // its position in the map, which follows the order of first insertion.
  if (hex >= 1) needs[hex] = steps;
}

// Both ends of the range are included, which matches the test in IsFrenchPyrenees. The two must go
// on using the same bounds.
std::vector<int> FrenchPyrenees() {
  std::vector<int> hexes;
  for (int hex = kFirstFrenchPyrenees; hex <= kLastFrenchPyrenees; ++hex) hexes.push_back(hex);
  return hexes;
}

bool IsFrenchPyrenees(int hex) { return hex >= kFirstFrenchPyrenees && hex <= kLastFrenchPyrenees; }

std::vector<int> FrenchSouthWest() {
  std::vector<int> hexes;
  // Each pair is the first hex of a run and its length: 1511 with 7 gives 1511 to 1517.
  for (const auto& [first, count] : {std::pair{1511, 7}, std::pair{1611, 8}, std::pair{1712, 7}, std::pair{1811, 8},
                                     std::pair{1912, 7}, std::pair{2011, 8}, std::pair{2111, 5}, std::pair{2210, 3}})
    for (int hex = first; hex < first + count; ++hex) hexes.push_back(hex);
  return hexes;
}

// Gives the ports an English force may sail to, or an empty list. It must stand in a port city,
// have England's colour as its only main colour, and fit the room left by the forces that have
// already sailed.
std::vector<int> EnglishSeaMoveHexes(const LandForce& force) {
  auto grid = GD::map();
  if (!grid || force.hasMoved) return {};
  // The computer asks this of every force it moves: the map test, the cheapest, comes first.
  const int here = force.hexNumber();
  if (!grid->HexHasTerrain(here, TerrainType::Port) || !grid->HasCity(here)) return {};
  const ::Color england = early_scenario::NationColor(NationType::EN);
  for (const auto& colour : force.MainColors())
    if (!Nation::SameColor(colour, england)) return {};
  int sailedSteps = 0;
  int sailedLeaders = 0;
  for (const auto& [number, other] : GD::RegisteredForces()) {
    if (!other || other->Count() <= 0 || other->GetSide() != AFR || !other->hasMovedBySea) continue;
    sailedSteps += other->CombatSteps(false);
    sailedLeaders += other->LeaderCount();
  }
  // The fleet carries two steps and one leader in all. After a force of one step and one leader
  // has sailed, a second force may take one step but no leader.
  if (force.CombatSteps(false) > 2 - sailedSteps || force.LeaderCount() > 1 - sailedLeaders) return {};
  std::vector<int> ports;
  for (int hex : grid->CityHexes())
    if (grid->HexHasTerrain(hex, TerrainType::Port) && grid->ControllingSide(hex) == AFR) ports.push_back(hex);
  return ports;
}

// Adds the French partisans due in the given month. An invasion turn below 1 means there has been
// no invasion, and nothing is added.
void AppendPartisans(std::vector<std::shared_ptr<Reinforcement>>& list, const YearMonth& ym, int invasionTurn) {
  auto sequence = GD::GameSequence();
  if (!sequence || invasionTurn < 1) return;
  const int offset = sequence->MonthOffset(ym);
  auto at = [] { return std::make_shared<MapLocationPartisan>(NationType::FR); };
  // The month after the invasion brings two partisans: an invasion on turn 10 puts them on turn
  // 11. The return that follows keeps the same month from also getting replacements.
  if (offset >= 0 && sequence->AbsoluteTurn(offset) == invasionTurn + 1) {
    list.push_back(Reinforcement::Schedule(ym.year, ym.month,
                                           {LandUnit::BuildLandUnits(NationType::FR, LandUnitType::P, 2)}, at(),
                                           ReinforcementType::Scheduled));
    return;
  }
  // Replacements depend on the partisans standing on the map now, so they are worked out only for
  // the current month.
  if (offset != 0) return;
  const int onMap = CountPartisansInPlay();
  if (onMap > 1) return;
  // Fills the partisans up to two: with one in play one is added, with none two.
  list.push_back(Reinforcement::Schedule(ym.year, ym.month,
                                         {LandUnit::BuildLandUnits(NationType::FR, LandUnitType::P, 2 - onMap)}, at(),
                                         ReinforcementType::Replacement));
}

// Builds a fresh snapshot at each call. To rate many hexes, share one snapshot as
// PartisanArrivalHex does.
int PartisanScore(int hex, const Variant& variant) {
  auto grid = GD::map();
  return grid ? Score(*grid, hex, EnemySnapshot(), variant) : 0;
}

// Picks the best-scoring arrival hex for the computer's partisans. The result -1 means that no
// choice was made here, as when the computer does not play the French or the first stack holds no
// partisan.
int PartisanArrivalHex(const Reinforcement& reinforcement, const Variant& variant) {
  auto grid = GD::map();
  if (!grid || !reinforcement.locations) return -1;
  // The candidates are shuffled before anything is decided, so a game draws alike whoever plays.
  std::vector<int> candidates = reinforcement.locations->Hexes(reinforcement.side, reinforcement.GetYearMonth());
  ListExtensions::Shuffle(candidates);
  if (GD::AISide() != PFR || reinforcement.side != PFR || reinforcement.stacks.empty() || !reinforcement.stacks.front())
    return -1;
  const auto& first = *reinforcement.stacks.front();
  if (std::none_of(first.begin(), first.end(), [](const auto& unit) { return unit->type() == LandUnitType::P; }))
    return -1;
  const EnemySnapshot enemy;
  int best = -1;
  int bestScore = -9999;
  for (int hex : candidates) {
    int score = Score(*grid, hex, enemy, variant);
    // The comparison is strict, so among equal scores the first in the shuffled order wins and
    // ties fall by chance.
    if (score > bestScore) {
      best = hex;
      bestScore = score;
    }
  }
  return best >= 1 ? best : -1;
}

// Weighs Paris for the side that wants it, and gives 0 for any other hex. If that side already
// controls the city the value is 8, or 10 with fewer than two turns left. If not, it rises as time
// runs out: 10, then 20 with two turns left and 50 with one or none.
int ParisValue(int hex, SideType grabbingSide, int turnsLeft) {
  auto grid = GD::map();
  if (!grid || hex < 1 || hex != grid->GetHexFromName("Paris")) return 0;
  if (grid->ControllingSide(hex) == grabbingSide) return turnsLeft < 2 ? 10 : 8;
  if (turnsLeft <= 1) return 50;
  return turnsLeft == 2 ? 20 : 10;
}

std::vector<int> ParisRingHexes() { return {2615, 2616, 2515, 2517, 2415, 2417}; }

// Gives the zone the French computer should hold around Paris. It is empty unless the French are
// played by the computer and hold the city. The flag parisAlone is set on every path, and is true
// only when the ring is given up for the city itself.
std::vector<std::shared_ptr<Hedgehog>> ParisRing(const Variant& variant, bool parisEndangered, bool& parisAlone) {
  parisAlone = false;
  auto sequence = GD::GameSequence();
  const int paris = early_scenario::PlaceHex("Paris");
  if (!sequence || paris < 1 || GD::AISide() != PFR || !HeldBy("Paris", PFR)) return {};
  // Danger to Paris brings the ring forward, before the turn the variant sets for it.
  if (!parisEndangered && sequence->AbsoluteTurn() < variant.parisRingFromTurn) return {};
  std::vector<int> ring = ParisRingHexes();
  int occupied = 0;
  for (int hex : ring)
    if (Hedgehog::CombatStepsOnHex(hex, AFR) >= 1) ++occupied;
  // The number of ring hexes with coalition steps is set against the roll of a four-sided die.
  // With none occupied the ring stands, with two it is given up on a 1 or 2, with four or more it
  // always is.
  if (occupied >= DiceUtil::DX(4)) {
    parisAlone = true;
    return {std::make_shared<Hedgehog>(paris)};
  }
  // While Le Havre, Tours and Nevers are all French, two hexes leave the ring and four remain to
  // be manned.
  if (HeldBy("Le Havre", PFR) && HeldBy("Tours", PFR) && HeldBy("Nevers", PFR))
    std::erase_if(ring, [](int hex) { return hex == 2515 || hex == 2615; });
  return {std::make_shared<Hedgehog>(std::move(ring))};
}

// An empty result means that this rule sets no threshold and the caller must use another. The
// coalition computer is bold only under its attack strategy, the French one as soon as a partisan
// is among the attackers.
std::optional<double> BoldAttackThreshold(const Scenario& scenario, const LandBattle& battle) {
  constexpr double BOLD = -0.5;
  const SideType computer = GD::AISide();
  if (computer == AFR && scenario.AIHasStrategy(AIStrategy::Attack)) return BOLD;
  if (computer == PFR)
    for (const auto& force : battle.AttackingForces())
      for (const auto& unit : force->GetLandUnits())
        if (unit->type() == LandUnitType::P) return BOLD;
  return std::nullopt;
}

// The coalition's condition differs between scenarios and is passed in, while the French text is
// always that of denying the coalition its victory. A side other than the two gets an empty text.
std::string VictoryText(SideType side, VictoryConditionType coalitionType) {
  if (side != AFR && side != PFR) return "";
  auto condition =
      VictoryCondition::BuildCondition(side == AFR ? coalitionType : VictoryConditionType::DenyAntiFrenchVictory);
  return condition ? condition->DisplayText() : std::string();
}

// Moves the computer's forces after a battle without baring a stronghold for little gain. The
// forces are shuffled, so which one is asked first is left to chance.
void StrongholdAdvance(const Scenario& scenario, const LandBattle* battle, const std::vector<int>& strongholds) {
  if (!battle) return;
  LogUtil::LogMessage("AI Advance after combat begin");
  LandForceGroup forces = battle->CommittedForces(GD::AISide());
  forces.Shuffle();
  auto isStronghold = [&](int hex) {
    return std::find(strongholds.begin(), strongholds.end(), hex) != strongholds.end();
  };
  for (int i = forces.Count() - 1; i >= 0; --i) {
    auto force = forces[i];
    if (!force || !force->MayAdvanceAfterCombat(true)) continue;
    std::vector<int> options = force->AdvanceAfterCombatOptions();
    if (options.empty()) continue;
    if (isStronghold(force->hexNumber()))
      for (int j = int(options.size()) - 1; j >= 0; --j) {
        int option = options[std::size_t(j)];
        // From a stronghold, only another stronghold or a city worth more than 1 is a reason to
        // leave. Walking the options backwards keeps the remaining indexes right while entries are
        // erased.
        if (!isStronghold(option) && scenario.AICityValue(option, force->GetSide(), false) <= 1)
          options.erase(options.begin() + j);
      }
    // A stronghold kept: the battle's other forces stay with it.
    if (options.empty()) return;
    // A force short of supply, above five steps or serving as a depot does not advance as one
    // body. Its own hex joins the options, so part of it can stay behind when it is split.
    if (!force->IsFullySupplied() || force->CombatSteps(false) > 5 || force->ActAsSupplyDepot()) {
      options.push_back(force->hexNumber());
      land_force_ai::AIDetachToLessenAttrition(*force, options, true);
    } else {
      // A force of five steps or fewer, fully supplied and no depot, goes whole to one of the
      // remaining options, drawn at random.
      MoveManager::AdvanceAfterCombat(force, CollectionUtil::RandomItem(options));
    }
  }
  LogUtil::LogMessage("AI Advance after combat end");
}

}  // namespace late_french_defence
