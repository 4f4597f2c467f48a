// The Egypt computer opponent's reserve moves and leaders: the objectives given before the reserves
// move, the destinations and scores of forces, and where its leaders go.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForceAI.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "scenarios/early/EgyptComputerSupport.h"
#include "scenarios/early/EgyptScenario.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

using namespace egypt_computer;

namespace {

constexpr NationType TU = NationType::TU;

// The best-scoring force, the forces shuffled first and a later equal score taking over on a 1 of
// a d2; null when there is none.
std::shared_ptr<LandForce> BestForce(std::vector<std::shared_ptr<LandForce>> candidates,
                                     const std::function<double(const LandForce&)>& score) {
  // The list is taken by value, so shuffling leaves the caller's order alone. The shuffle is also
  // what makes ties fair: of three equal scores the last in line wins half the time and the other
  // two a quarter each, so without it the order of the force list would tell.
  ListExtensions::Shuffle(candidates);
  std::shared_ptr<LandForce> best;
  double bestScore = -99999;
  for (const auto& force : candidates) {
    const double value = score(*force);
    // The die is thrown on an exact tie alone, since a higher score settles the test first.
    if (value > bestScore || (value == bestScore && DiceUtil::DX(2) == 1)) {
      bestScore = value;
      best = force;
    }
  }
  return best;
}

// How far the force's size is from what the garrison lacks, and horse kept for the field.
double GarrisonFit(const LandForce& force, int lacking) {
  const int steps = force.NonDestroyedCombatSteps();
  // An exact match gets 1 and any other size loses the difference: with 2 steps lacking, a force
  // of 2 scores 1, forces of 1 or 3 score -1 and a force of 5 scores -3.
  double fit = steps == lacking ? 1.0 : -double(std::abs(lacking - steps));
  // A single step of horse costs the full 3. With 2 steps lacking, a force of 2 with cavalry ends
  // at -2, level with a force of 4 without any.
  if (force.NonDestroyedCavalrySteps() > 0) fit -= 3.0;
  return fit;
}

std::vector<int> Places(std::initializer_list<std::string_view> names) {
  std::vector<int> hexes;
  // Unknown names drop out, so the result may be shorter than the list or empty; the order of the
  // names is kept.
  for (std::string_view name : names)
    if (int hex = HexOf(name); hex >= 0) hexes.push_back(hex);
  return hexes;
}

bool IsLeader(const Leader& leader, std::initializer_list<LeaderName> names) {
  return std::find(names.begin(), names.end(), leader.leaderName) != names.end();
}

// True when a Turkish leader stands on the hex in a force that is not besieged. Besieged forces
// are passed over, so a leader shut up in a city does not keep another one from being sent there.
bool TurkishLeaderHoldsOut(int hex) {
  for (const auto& force : LandForce::ForcesInHex(hex)) {
    if (!force || force->IsBesieged()) continue;
    for (const auto& unit : force->GetLandUnits())
      if (auto leader = std::dynamic_pointer_cast<Leader>(unit); leader && leader->nationType() == TU) return true;
  }
  return false;
}

}  // namespace

void EgyptScenario::AIBeforeReserveMove() {
  // Old objectives go first, because AIStrategicMove_DestinationHexes returns an objective before
  // it looks at any strategy; one left over would go on steering its force.
  for (const auto& force : LandForce::Forces(PFR))
    if (force) land_force_ai::ClearAIObjective(*force);
  AssignForcesToCairo();
  AssignForcesToDamietta();
}

void EgyptScenario::AssignForcesToCairo() {
  auto turkey = GD::GetNation(TU);
  if (Computer() != PFR || !AIHasStrategy(AIStrategy::South) || !turkey || turkey->side == SideType::Neutral) return;
  auto mamelukes = GD::GetNation(NationType::Mn);
  // Forces of both sides on Mameluke territory are gathered here; if they hold no steps in
  // Turkey's colour, or the Mameluke nation is absent, nobody is called to Cairo.
  LandForceGroup inEgypt;
  for (const auto& [number, force] : GD::RegisteredForces())
    if (force && force->Count() > 0 && mamelukes && mamelukes->TerritoryContains(force->hexNumber()))
      inEgypt.Add(force);
  if (ColourSteps(inEgypt, TU) == 0) return;
  const int cairo = Hex("Cairo");
  // A need of 3 with 1 step already in the city leaves 2 lacking; a garrison that is full or over
  // strength ends the search.
  const int lacking = AIGarrisonNeedAtHex(cairo) - Steps(LandForce::ForcesInHex(PFR, cairo, false));
  if (lacking < 1) return;
  std::vector<std::shared_ptr<LandForce>> candidates;
  // Forces of three steps or more are not called to Cairo, whereas the Damietta search takes any
  // force with at least one step.
  for (const auto& force : LandForce::Forces(PFR))
    if (force && force->NonDestroyedCombatSteps() < 3) candidates.push_back(force);
  // Each hex of distance costs 1, so an exact fit is worth two hexes over a force that is one step
  // off: at distance 2 it scores -2 + 1 = -1, while one step off at distance 1 gives -1 - 1 = -2.
  auto best = BestForce(candidates, [&](const LandForce& force) {
    return -double(AirDistance(force.hexNumber(), cairo)) + GarrisonFit(force, lacking);
  });
  if (best) land_force_ai::SetAIObjective(*best, cairo);
}

void EgyptScenario::AssignForcesToDamietta() {
  if (Computer() != PFR || !(AIHasStrategy(AIStrategy::North) || AIHasStrategy(AIStrategy::Defense))) return;
  const int damietta = Hex("Damietta");
  // The column is worked out from this hex further down, so an unknown place has to stop here.
  if (damietta < 0) return;
  const int lacking = AIGarrisonNeedAtHex(damietta) - Steps(LandForce::ForcesInHex(PFR, damietta, false));
  if (lacking < 1) return;
  std::vector<std::shared_ptr<LandForce>> candidates;
  for (const auto& force : LandForce::Forces(PFR))
    if (force && force->NonDestroyedCombatSteps() >= 1) candidates.push_back(force);
  const int column = HexGrid::ColumnFromHex(damietta);
  auto best = BestForce(candidates, [&](const LandForce& force) {
    const double distance = AirDistance(force.hexNumber(), damietta);
    const int forceColumn = HexGrid::ColumnFromHex(force.hexNumber());
    // Forces east of the delta are needed in Syria: they come back only when nobody nearer can.
    const double approach = column - forceColumn > 0 ? -distance : 2.0 * (forceColumn - column) - 2.0 - distance;
    return approach + GarrisonFit(force, lacking);
  });
  if (best) land_force_ai::SetAIObjective(*best, damietta);
}

std::vector<int> EgyptScenario::AIStrategicMove_DestinationHexes(const LandForce& force) const {
  // An objective given in AIBeforeReserveMove overrides all the strategies below.
  if (force.objectiveHex > 0) return {force.objectiveHex};
  const SideType side = force.side();
  std::vector<int> hexes;
  if (side == PFR) {
    // South is tested before North, so it decides the list when both are set.
    if (AIHasStrategy(AIStrategy::South))
      hexes = Places({"Aswan", "Kosseir"});
    else if (AIHasStrategy(AIStrategy::North))
      hexes = HexGrid::RowFromHex(force.hexNumber()) < HexGrid::RowFromHex(Hex("Cairo"))
                  ? Places({"Damietta", "El Arish"})
                  : Places({"Gaza", "Jerusalem", "Acre", "Jaffa"});
    std::erase_if(hexes, [](int hex) { return Controls(PFR, hex); });
    // Defense replaces whatever list was built above. A city stays on the new one while it is not
    // held or its garrison is short, so one that needs 2 steps and has 1 still draws forces.
    if (AIHasStrategy(AIStrategy::Defense)) {
      hexes = Places({"Alexandria", "Cairo", "Damietta", "El Arish"});
      std::erase_if(hexes, [this](int hex) {
        return Controls(PFR, hex) && Steps(LandForce::ForcesInHex(PFR, hex, false)) >= AIGarrisonNeedAtHex(hex);
      });
    }
  } else if (side == AFR) {
    if (AIHasStrategy(AIStrategy::South))
      hexes = AbsoluteTurn() > 2 ? Places({"Dendara", "Girga", "Kosseir", "Aswan"}) : Places({"Dendara", "Girga"});
    // North comes second and overwrites the list of South when both are set.
    if (AIHasStrategy(AIStrategy::North)) {
      hexes = Places({"Cairo", "Damietta", "El Arish", "Acre", "Alexandria"});
      std::erase_if(hexes, [](int hex) { return Controls(AFR, hex); });
    }
  } else {
    return {};
  }
  // With every target held or no strategy set, the force heads for Cairo; the list is still empty
  // if the map does not know Cairo.
  if (hexes.empty()) hexes = Places({"Cairo"});
  return hexes;
}

double EgyptScenario::AIStrategicMoveScore(const LandForce& force, int hex) const {
  if (force.side() == AFR) return EgyptianScenario::AIStrategicMoveScore(force, hex);
  const SideType enemy = Enemy();
  double score = 0.0;
  const bool cavalry = force.NonDestroyedCavalrySteps() > 0;
  // Horse alone keeps out of the enemy's reach.
  if (cavalry && force.InfantrySteps(true) == 0 && AnyForceCloser(enemy, hex, 4)) score = -5.0;
  if (!cavalry) return score;
  // The battles add up: a hex that one attack starts from and that lies next to the defender of
  // another earns 3 + 1 = 4. Horse alone that began at -5 is still at -2 after one attack hex.
  for (const auto& battle : AIMoveManager::LandAttacks()) {
    if (!battle) continue;
    if (hex == battle->attackHexNumber)
      score += 3.0;
    else if (AirDistance(hex, battle->defenseHexNumber) == 1)
      score += 1.0;
  }
  if (!AnyForceBeyond(enemy, hex, 3)) score -= 2.0;
  return score;
}

int EgyptScenario::AILeaderStrategicMoveDestination(const Leader& leader) const {
  if (IsLeader(leader, {LeaderName::Bonaparte}) && AIHasStrategy(AIStrategy::South) && Controller("Cairo") == PFR)
    return Hex("Cairo");
  // In the same two months AIGarrisonNeeds asks for 3 steps in Alexandria.
  if (IsLeader(leader, {LeaderName::Desaix}) && (IsNow(1799, 6) || IsNow(1799, 7))) return Hex("Alexandria");
  if (leader.nationType() == TU && IsNow(1799, 3)) {
    // The order of the hexes is the order of preference. A hex is skipped when the ProFrench
    // control it or a Turkish leader already holds out there, which spreads the leaders over the
    // row.
    for (int hex : {1554, 1555, 1553, 1556, 1557})
      if (!Controls(PFR, hex) && !TurkishLeaderHoldsOut(hex)) return hex;
  }
  return -1;
}

// The parts are added up, so a leader named in several tests collects each of them.
double EgyptScenario::AILeaderMoveMinorScore(const Leader& leader, int hex) const {
  const int cairo = Hex("Cairo");
  double score = 0.0;
  // The 100 acts as a ban: at 0.2 a step it would take 500 friendly steps to outweigh it. The
  // radius of one hex is the one MayLeaderAttackHex allows him.
  if (IsLeader(leader, {LeaderName::Bonaparte}) && AIHasStrategy(AIStrategy::South))
    score = AirDistance(hex, cairo) < 2 ? 0.0 : -100.0;
  if (IsLeader(leader, {LeaderName::Kleber})) score -= AirDistance(hex, cairo);
  if (IsLeader(leader, {LeaderName::Desaix, LeaderName::Bonaparte}))
    score += 0.2 * Steps(LandForce::ForcesInHex(PFR, hex, false));
  if (IsLeader(leader, {LeaderName::Desaix, LeaderName::Massena, LeaderName::Bonaparte}) &&
      !AnyForceBeyond(Enemy(), hex, 3))
    score -= 2.0;
  return score;
}

// False for just the two leaders whose move score counts the ProFrench steps on a hex.
bool EgyptScenario::AILeaderCacheEffectsOnBattle(const Leader& leader) const {
  return !IsLeader(leader, {LeaderName::Desaix, LeaderName::Bonaparte});
}

bool EgyptScenario::MayLeaderAttackHex(const Leader& leader, int hex) const {
  if (IsLeader(leader, {LeaderName::Bonaparte}) && AIHasStrategy(AIStrategy::South))
    return AirDistance(hex, Hex("Cairo")) <= 1;
  return true;
}
