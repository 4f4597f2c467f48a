// The leader step of the computer's movement phase: leaders to the decided attacks first, then to
// the infantry left without enough of them, each stage the best of many random assignments.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "forces/LandForceAI.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "infra/Watched.h"
#include "map/HexGrid.h"
#include "scenario/BattleHooks.h"
#include "scenario/ComputerHooks.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "state/AI.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Places the side's leaders in two stages, each of which draws many random assignments, scores
// them and carries out the best. First the tables of infantry per hex and nation are filled, from
// the units on the map less garrisons and then from expected arrivals. The first stage sends
// leaders to the hexes of the decided attacks and notes them in assignedLeadersPerHex; the second
// reads that table and spreads leaders over the hexes whose infantry still wants them. Choices are
// weighed on copies of the forces, and real forces move only once a combination is chosen. The
// tables are shared state, so the order set in MoveLeaders matters.
constexpr double NO_SCORE = -99999;
// A heavy penalty and not a veto: a combination with five refusals totals about -500, which still
// beats NO_SCORE and can be chosen when nothing better was drawn.
constexpr double REFUSED = -100;

// Uses find and not operator[], so that a mere question adds no key to tables that other code
// walks entry by entry.
template <class Map, class Key>
int ValueOr0(const Map& map, const Key& key) {
  auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

bool HexHoldsUnitStackingAside(int hex) {
  for (const auto& force : LandForce::ForcesInHex(hex))
    if (force)
      for (const auto& unit : force->UnitsInPlace())
        if (unit && unit->StacksAside()) return true;
  return false;
}

// The side's combat steps standing at the hex; asked for every hex a leader is weighed at.
int SideStepsAt(SideType side, int hex) {
  int steps = 0;
  for (const auto& force : GD::RegisteredForcesAtHex(hex))
    if (force->Count() > 0 && force->side() == side) steps += force->NonDestroyedCombatSteps();
  return steps;
}

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// Mobilises a force already on its hex when it may, else moves it there; it has then spent its allowance.
void SendLeaderForce(const std::shared_ptr<Leader>& leader, int hex, const std::string& context) {
  auto force = leader->FindForce();
  if (!force) return;
  land_force_ai::LogMove(*force, hex, context);
  if (force->hexNumber() == hex && force->MayMobilize())
    force->Mobilize();
  else
    MoveManager::MoveOnMapByAI(force, hex, true);
  force->ExpandAllMovementAllowance(true);
}

}  // namespace

void AIMoveManagerSingleton::DetachAllLeaders() {
  LogUtil::LogMessage("Detach Leaders");
  // The group is gathered before any leader is detached, so the loop does not depend on the forces
  // that detaching creates.
  const LandForceGroup forces = LandForce::Forces(side);
  // A lone leader already stands in a force of his own.
  for (const auto& force : forces)
    if (force && force->HasLeader() && force->Count() > 1) force->DetachLeader(LeaderName::None);
}

void AIMoveManagerSingleton::RemoveAttackingLeadersFromBattles() {
  // LeaderMajorScore compares each battle with and without a leader, so the decided battles must
  // enter the leader step with none assigned.
  for (const auto& battle : landAttacks)
    if (battle) battle->AssignLeader(nullptr, true);
}

int AIMoveManagerSingleton::NbLeadersInHex(int hex, NationType nationType) const {
  int count = 0;
  for (const auto& force : LandForce::ForcesInHex(side, hex, false)) count += int(force->Leaders().size());
  // Arriving leaders are known only after CountArrivingMen has run; before that the count covers
  // the leaders standing on the hex.
  auto found = reinforcementLeadersPerHex.find({hex, nationType});
  if (found != reinforcementLeadersPerHex.end()) count += int(found->second.size());
  return count;
}

// The score is the scenario's own value for the move, plus a figure from the infantry at the hex,
// plus twice what the leader adds to the attack there. A null leader is refused, which is how a
// hex left empty in a combination is charged.
double AIMoveManagerSingleton::LeaderMajorScore(int hex, const std::shared_ptr<Leader>& leader) {
  auto scenario = GD::scenario();
  if (!leader || !scenario || !hooks::Battles(scenario)->MayLeaderAttackHex(*leader, hex)) return REFUSED;
  const NationType major = leader->majorNationType();
  // The key holds leadership and nation but not the leader himself, so two leaders alike in both
  // share one score where the scenario allows caching.
  const LeaderScoreKey key{hex, leader->LeaderShip(), major};
  const bool cache = hooks::Computer(scenario)->AILeaderCacheEffectsOnBattle(*leader);
  if (cache)
    if (auto found = leaderMajorScore.find(key); found != leaderMajorScore.end()) return found->second;
  double score = hooks::Computer(scenario)->AILeaderMoveMajorScore(*leader, hex);
  auto own = infantryStepsPerHex.find({hex, major});
  // With no spare infantry of his own nation there is nobody to lead. Refusals return before the
  // store at the end, so they are worked out again at each call.
  if (own != infantryStepsPerHex.end() && own->second == 0) return REFUSED;
  NationType first = NationType::Undefined;
  NationType second = NationType::Undefined;
  int m = 0;
  int s = 0;
  for (NationType nation : Nation::MajorNationsTypesInPlay()) {
    auto found = infantryStepsPerHex.find({hex, nation});
    if (found == infantryStepsPerHex.end()) continue;
    if (found->second > m) {
      first = nation;
      m = found->second;
    } else if (found->second > s) {
      second = nation;
      s = found->second;
    }
  }
  if (own == infantryStepsPerHex.end()) return REFUSED;
  // A leader of the nation held as first counts all its infantry. For the one held as second the
  // gap to the first is taken off: with own and s at 4 and m at 6, it is 4 + 4 - 6 = 2. Any other
  // nation is refused.
  int i = 0;
  if (major == first)
    i = own->second;
  else if (major == second)
    i = own->second + s - m;
  else
    return REFUSED;
  score += i;
  for (const auto& battle : landAttacks) {
    if (!battle || battle->attackHexNumber != hex) continue;
    const auto colors = battle->attackingForces.MainColors();
    // The attackers must include the leader's colour among their main colours, or this battle
    // gives him nothing and the search goes on.
    if (std::none_of(colors.begin(), colors.end(),
                     [&](const ::Color& color) { return Nation::SameColor(color, leader->color()); }))
      continue;
    // The battle belongs to landAttacks and is not a copy. The leader is therefore taken off again
    // after the first score, and the states are rebuilt after each change so that neither score
    // rests on the other's set-up. The battle is left without a leader for the next candidate.
    battle->AssignLeader(leader, true);
    battle->InitStates(false);
    const double withLeader = battle->Score(false);
    battle->AssignLeader(nullptr, true);
    battle->InitStates(false);
    const double without = battle->Score(false);
    LogUtil::LogMessage("Leader major score vs zero score " + EnumName(leader->leaderName) + ", " +
                        std::to_string(withLeader) + ", " + std::to_string(without));
    // Large defending stacks make good leaders worth more: 1 point for leadership 2, 2 points for
    // leadership 3, nothing for the rest.
    if (!battle->LargeStacksBySide(battle->defenderSide()).empty()) {
      if (leader->LeaderShip() == 2) score += 1;
      if (leader->LeaderShip() == 3) score += 2;
    }
    // A leader who lifts the battle from 6 to 7.5 adds 3. The break after it means that one
    // matching battle per hex is weighed.
    score += 2 * (withLeader - without);
    break;
  }
  leaderMajorScore[key] = score;
  return score;
}

// Returns a reference into minorProbes. Unless keepMinorProbes is set the next call clears that
// list, so a caller must finish with one answer before asking for another.
const HexesAround& AIMoveManagerSingleton::MinorProbeReach(const std::shared_ptr<Leader>& leader, int hex) {
  // Kept answers are matched by hex and by the leader's address, which holds only while the
  // leaders live and nothing moves; MoveMinorLeaders keeps them just for the time it scores its
  // combinations.
  if (keepMinorProbes)
    for (const MinorProbe& probe : minorProbes)
      if (probe.hex == hex && probe.leader == leader.get()) return probe.next;
  // A probe of the leader with one infantry unit.
  LandForce probe;
  {
    // The probe's units are new and in no kept answer of the model.
    ModelFacts::QuietSetUp quiet;
    // A clone joins the probe so that the leader himself stays in his own force.
    probe.AddLandUnit(leader->Clone());
    probe.AddLandUnit(LandUnit::BuildLandUnit(leader->majorNationType(), LandUnitType::I));
  }
  probe.SetHexNumber(hex);
  if (!keepMinorProbes) minorProbes.clear();
  minorProbes.push_back(MinorProbe{hex, leader.get(), probe.EnterableLandHexes(hex, false, true)});
  return minorProbes.back().next;
}

// Adds up what the leaders of a combination gain at their hexes, then subtracts for infantry left
// without leaders and for leaders left without infantry. The combination is not const because its
// groups are shuffled here.
double AIMoveManagerSingleton::LeaderMinorScore(LeaderCombo& combo) {
  auto scenario = GD::scenario();
  if (!scenario) return 0;
  double result = 0;
  for (auto entry = combo.begin(); entry != combo.end(); ++entry) {
    const int hex = entry->first;
    auto& group = entry.value();
    for (const ::Color& color : Nation::NationsColors()) {
      if (std::none_of(group.begin(), group.end(), [&](const std::shared_ptr<Leader>& leader) {
            return leader && Nation::SameColor(leader->color(), color);
          }))
        continue;
      const NationType nation = Nation::MajorNationTypeFromColor(color);
      // A colour of no nation in play, or a nation without infantry at the hex, has no infantry to lead.
      const int s = ValueOr0(infantryStepsPerHex, HexNation{hex, nation});
      const int a = ValueOr0(assignedLeadersPerHex, HexNation{hex, nation});
      // Bringing a first leader to an attack hex is worth half a point for each infantry beyond
      // two: 8 give 3, and 2 or fewer give 0.
      if (a == 0 && Contains(landAttackHexes, hex)) result += std::max(0.0, (s - 2) * 0.5);
      // The comparison below keeps the first leader of the highest leadership, so the shuffle is
      // what makes the choice between equals random.
      ListExtensions::Shuffle(group);
      std::shared_ptr<Leader> best;
      int bestLeaderShip = 0;
      for (const auto& leader : group) {
        if (!leader || !Nation::SameColor(leader->color(), color)) continue;
        result += hooks::Computer(scenario)->AILeaderMoveMinorScore(*leader, hex);
        if (leader->LeaderShip() >= 2) result += 0.1 * s;
        if (leader->LeaderShip() > bestLeaderShip) {
          best = leader;
          bestLeaderShip = leader->LeaderShip();
        }
      }
      // A group whose best leadership is 0 earns nothing for the hexes it could reach.
      if (bestLeaderShip < 1 || !best) continue;
      // Where the leader could take the infantry from here.
      const HexesAround& reach = MinorProbeReach(best, hex);
      const SideType leaderSide = best->GetSide();
      const int here = SideStepsAt(leaderSide, hex);
      for (int next : reach) {
        // An attack hex counts the full strength standing here, any other no more than already
        // stands there. With 6 steps here, 2 there and leadership 3, a plain hex adds 2 * 0.1 * 3
        // = 0.6 and an attack hex 1.8.
        const int t = Contains(landAttackHexes, next) ? here : std::min(SideStepsAt(leaderSide, next), here);
        result += t * 0.1 * bestLeaderShip;
      }
    }
  }
  const bool everyManCounts = hooks::Computer(scenario)->AIEveryManCounts();
  const SideType aiSide = GD::AISide();
  for (const auto& [number, force] : GD::RegisteredForces()) {
    if (!force || force->Count() <= 0 || force->side() != aiSide) continue;
    if (force->NonDestroyedCombatSteps() < 1) continue;
    auto nation = force->MainNation();
    if (!nation) continue;
    const NationType type = nation->nationType();
    const ::Color color = nation->color();
    for (const auto& [key, s] : infantryStepsPerHex) {
      if (key.second != type) continue;
      // Leaders sent by the first stage and those proposed by this combination count together.
      int leaders = ValueOr0(assignedLeadersPerHex, key);
      auto inCombo = combo.find(key.first);
      if (inCombo != combo.end())
        for (const auto& leader : inCombo->second)
          if (leader && Nation::SameColor(leader->color(), color)) ++leaders;
      // One leader covers ten infantry: 25 with 2 leaders leave 5 uncovered and cost 5, or 10 when
      // every man counts.
      if (s > 10 * leaders) result -= (s - 10 * leaders) * (everyManCounts ? 2 : 1);
      // Crowding is punished as well: 3 leaders with 1 infantry cost 4.
      if (leaders > s) result -= 2 * (leaders - s);
    }
  }
  return result;
}

// Sets how many times a hex goes into the draw. 4 infantry give 3 entries, 10 give 6, 11 give 7
// and 25 give 8, so the growth is slow beyond ten. Each leader already assigned takes one entry
// away, never below 0.
int AIMoveManagerSingleton::MinorWeightEntries(int infantry, int assigned) {
  const double w = infantry < 11 ? infantry * 0.5 + 1 : infantry / 10.0 + 6;
  return std::max(0, int(std::floor(w)) - assigned);
}

tsl::ordered_map<NationType, std::vector<int>> AIMoveManagerSingleton::MinorWeights(
    const tsl::ordered_map<NationType, std::vector<int>>& minorHexes) const {
  tsl::ordered_map<NationType, std::vector<int>> weights;
  for (const auto& [nation, hexes] : minorHexes)
    for (int hex : hexes) {
      const int s = ValueOr0(infantryStepsPerHex, HexNation{hex, nation});
      // Needed because the weight formula gives 1 even for no infantry.
      if (s == 0) continue;
      const int n = MinorWeightEntries(s, ValueOr0(assignedLeadersPerHex, HexNation{hex, nation}));
      // The entries of one hex stand next to each other, and the draw in MoveMinorLeaders relies
      // on such unbroken runs to number them.
      for (int k = 0; k < n; ++k) weights[nation].push_back(hex);
    }
  return weights;
}

void AIMoveManagerSingleton::MoveLeaders() {
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!scenario || !grid || !hooks::Computer(scenario)->AIMayLeadersMove()) return;
  // Leaders come off the battles and the tables are emptied before any counting, so nothing from
  // an earlier run enters the scores.
  RemoveAttackingLeadersFromBattles();
  leaderMajorScore.clear();
  infantryStepsPerHex.clear();
  assignedLeadersPerHex.clear();
  reinforcementLeadersPerHex.clear();
  const std::vector<NationType> majors = Nation::MajorNationsTypesInPlay(side);
  // This must come before CountArrivingMen: the garrison need is taken from what is in the table
  // at that moment, and arrivals are then added in full.
  CountSpareInfantry(majors);
  CountArrivingMen(majors);
  MoveMajorLeaders();
  AI::leader_uncoveredMoves = 3 * MoveMinorLeaders(majors);
}

void AIMoveManagerSingleton::CountSpareInfantry(const std::vector<NationType>& majors) {
  LogUtil::LogMessage("Count inf steps per hex");
  auto scenario = GD::scenario();
  const LandForceGroup forces = LandForce::Forces(side);
  for (NationType nation : majors) {
    auto major = GD::GetNation(nation);
    if (!major) continue;
    const ::Color color = major->color();
    for (const auto& force : forces) {
      // The reference creates the entry even when the force has no infantry of this nation, so
      // such hexes stand in the table with 0. Each infantry unit counts as one.
      int& entry = infantryStepsPerHex[{force->hexNumber(), nation}];
      for (const auto& unit : force->UnitsInPlace())
        if (unit && unit->IsInfantry() && Nation::SameColor(unit->color(), color)) ++entry;
    }
    // The need is subtracted in a second pass so that it is taken once per hex and not once per
    // force: forces with 3 and 2 infantry and a need of 2 leave 3.
    for (auto entry = infantryStepsPerHex.begin(); entry != infantryStepsPerHex.end(); ++entry) {
      if (entry->first.second != nation) continue;
      const int hex = entry->first.first;
      int need = hooks::Computer(scenario)->AIGarrisonNeedAtHex(hex);
      // A hex with a supply depot of value for the nation keeps one man back even where the
      // scenario asks for no garrison.
      if (need == 0 && AISupplyManager::SupplyDepotValue(hex, nation) > 0) need = 1;
      // Clamped at zero, so 1 infantry with a need of 3 leaves 0 and not a debt that would distort
      // the scores.
      entry.value() = std::max(0, entry->second - need);
    }
  }
}

void AIMoveManagerSingleton::CountArrivingMen(const std::vector<NationType>& majors) {
  LogUtil::LogMessage("identify reinforcement");
  auto scenario = GD::scenario();
  auto sequence = GD::GameSequence();
  if (hooks::Computer(scenario)->AILeaderMoveUseReinforcement() && sequence) {
    const YearMonth next = sequence->GetYearMonth(1);
    // Only land arrivals of this side that may arrive and leave no choice open are counted.
    for (const auto& arrival : hooks::Reinforcements(scenario)->TurnReinforcement(next)) {
      if (!arrival || arrival->side != side || !arrival->IsLand() || arrival->HasChoice() || !arrival->MayArrive())
        continue;
      // Potential replacements are counted only once at least two attacks have been decided.
      const bool typeUsed = arrival->type == ReinforcementType::Scheduled ||
                            (arrival->type == ReinforcementType::PotentialReplacement && landAttacks.size() >= 2);
      if (!typeUsed || !arrival->locations || arrival->stacks.empty() || !arrival->stacks.front()) continue;
      const auto hexes = arrival->locations->Hexes(side, next);
      if (hexes.empty()) continue;
      // An arrival is booked at the first of its hexes and by its first stack alone.
      const int arrivalHex = hexes.front();
      if (!hooks::Computer(scenario)->AILeaderMoveUseReinforcement(arrivalHex)) continue;
      for (NationType nation : majors) {
        auto major = GD::GetNation(nation);
        if (!major) continue;
        for (const auto& unit : *arrival->stacks.front()) {
          if (!unit || !Nation::SameColor(unit->color(), major->color())) continue;
          if (unit->IsInfantry()) ++infantryStepsPerHex[{arrivalHex, nation}];
          if (auto leader = AsLeader(unit)) reinforcementLeadersPerHex[{arrivalHex, nation}].push_back(leader);
        }
      }
    }
    for (const auto& [key, count] : hooks::Computer(scenario)->AIPotentialSPFromProduction())
      infantryStepsPerHex[key] += count;
  }
}

LandForceGroup AIMoveManagerSingleton::LeaderCopies(bool clearMoved) const {
  auto scenario = GD::scenario();
  LandForceGroup holders;
  for (const auto& force : LandForce::Forces(side)) {
    auto leaders = force->Leaders();
    // A force whose first leader has a strategic destination of 1 or more stays out of both
    // stages.
    if (leaders.empty() || hooks::Computer(scenario)->AILeaderStrategicMoveDestination(*leaders.front()) >= 1) continue;
    holders.Add(force);
  }
  // What is kept in the copies is the leaders who may move. A copy can end up with no unit, which
  // is why the callers test the count before they take the first one.
  LandForceGroup copies = holders.ForEachKeep([&](const LandUnitPtr& unit) {
    auto leader = AsLeader(unit);
    return leader && hooks::Computer(scenario)->AIMayLeaderMove(*leader);
  });
  // The flags are cleared on the copies, so that a force marked as moved can still be weighed for
  // an attack.
  if (clearMoved)
    for (const auto& copy : copies) {
      copy->hasMoved = false;
      copy->hasForcedMarch = false;
    }
  return copies;
}

MoveOptionListPtr AIMoveManagerSingleton::LeaderOptions(const LandForcePtr& copy) {
  auto list = MoveHexesPerForce(copy);
  // Staying put must be a choice too, so the origin is added with distance 0. The list is the one
  // held in moveHexesPerForce and may serve several forces, so a hex can occur twice; the callers
  // check for that before they store it.
  list->push_back(std::make_shared<MoveOption>(copy->hexNumber(), 0, CellMoveStatusType::MoveOrigin));
  return list;
}

void AIMoveManagerSingleton::MoveMajorLeaders() {
  LogUtil::LogMessage("Determine Major needs");
  std::vector<int> attackHexes;
  // Several attacks on one hex are a single destination for leaders.
  for (const auto& battle : landAttacks)
    if (battle && !Contains(attackHexes, battle->attackHexNumber)) attackHexes.push_back(battle->attackHexNumber);
  tsl::ordered_map<int, std::vector<std::shared_ptr<Leader>>> candidates;
  for (const auto& copy : LeaderCopies(true)) {
    const LandUnitGroup& units = copy->UnitsInPlace();
    auto leader = units.Count() == 0 ? nullptr : AsLeader(units.First());
    auto options = LeaderOptions(copy);
    for (int i = int(options->size()) - 1; i >= 0; --i) {
      const int hex = (*options)[std::size_t(i)]->hex;
      // Besides being attacked, the hex must hold no unit that stacks aside.
      if (!Contains(attackHexes, hex) || HexHoldsUnitStackingAside(hex)) continue;
      auto& list = candidates[hex];
      if (leader && std::find(list.begin(), list.end(), leader) == list.end()) list.push_back(leader);
    }
  }

  LogUtil::LogMessage("List Major combo");
  using MajorCombo = std::vector<std::pair<int, std::shared_ptr<Leader>>>;
  std::vector<MajorCombo> majorCombos;
  std::vector<int> candidateHexes;
  for (const auto& [hex, leaders] : candidates) candidateHexes.push_back(hex);
  for (int n = 0; n < AIMoveManager::LEADERMOVE_COMBINATIONS && !candidateHexes.empty(); ++n) {
    // A leader can be drawn for one hex only within a combination.
    std::vector<std::shared_ptr<Leader>> used;
    MajorCombo combo;
    std::vector<int> order = candidateHexes;
    // Hexes served early draw from the fuller pool, so the order changes with each combination.
    ListExtensions::Shuffle(order);
    for (int hex : order) {
      std::vector<std::shared_ptr<Leader>> weighted;
      const auto& list = candidates[hex];
      for (int i = int(list.size()) - 1; i >= 0; --i) {
        const auto& leader = list[std::size_t(i)];
        if (!leader || std::find(used.begin(), used.end(), leader) != used.end()) continue;
        // A leader goes in once more than his leadership. With leaderships 1 and 3 in the pool
        // there are 2 and 4 entries, so the better one is drawn in 4 cases out of 6.
        for (int k = 0; k <= leader->LeaderShip(); ++k) weighted.push_back(leader);
      }
      std::shared_ptr<Leader> drawn = DiceUtil::RandomItemFromCollection(weighted);
      // A hex without a leader stays in the combination and later scores REFUSED, which favours
      // combinations that fill more hexes.
      combo.emplace_back(hex, drawn);
      if (drawn) used.push_back(drawn);
    }
    if (!combo.empty()) majorCombos.push_back(std::move(combo));
  }

  LogUtil::LogMessage("Determine Major combo");
  const MajorCombo* chosenMajor = nullptr;
  double bestMajor = NO_SCORE;
  for (const auto& combo : majorCombos) {
    double total = 0;
    for (const auto& [hex, leader] : combo) total += LeaderMajorScore(hex, leader);
    // Equal totals are settled by a coin toss, so that the order of drawing does not decide alone.
    if (total > bestMajor || (total == bestMajor && DiceUtil::DX(2) == 1)) {
      bestMajor = total;
      // The pointer stays good because majorCombos no longer changes from here on.
      chosenMajor = &combo;
    }
  }
  if (chosenMajor) {
    LogUtil::LogMessage("Major combo selected");
    for (const auto& [hex, leader] : *chosenMajor) {
      if (!leader) continue;
      SendLeaderForce(leader, hex, "leader move major");
      // The second stage reads this count to lower the weight of hexes that already have their
      // leader.
      ++assignedLeadersPerHex[{hex, leader->nationType()}];
    }
  }
}

// Returns how many pairs of nation and hex that wanted a leader got none in this stage.
int AIMoveManagerSingleton::MoveMinorLeaders(const std::vector<NationType>& majors) {
  tsl::ordered_map<NationType, std::vector<int>> minorHexes;
  for (NationType nation : majors)
    for (const auto& [key, s] : infantryStepsPerHex) {
      if (key.second != nation) continue;
      const int a = ValueOr0(assignedLeadersPerHex, key);
      // A hex with leaders stays open while it has at least six infantry for each: 1 leader needs
      // 6, 2 need 12. Without a leader a single infantry is enough.
      if ((a >= 1 && s >= 6 * a) || (a == 0 && s >= 1)) {
        auto& hexes = minorHexes[nation];
        if (!Contains(hexes, key.first)) hexes.push_back(key.first);
      }
    }
  // A copy, because hexes are struck off as leaders are sent while the full list still serves to
  // build destinations and weights.
  tsl::ordered_map<NationType, std::vector<int>> uncovered = minorHexes;

  std::vector<LandForcePtr> copies;
  tsl::ordered_map<LandForcePtr, std::vector<int>> destinations;
  // The moved flags are kept this time, so the copies still show what the first stage did.
  for (const auto& copy : LeaderCopies(false)) {
    const LandUnitGroup& units = copy->UnitsInPlace();
    if (units.Count() == 0) continue;
    copies.push_back(copy);
    auto leader = AsLeader(units.First());
    auto found = leader ? minorHexes.find(leader->majorNationType()) : minorHexes.end();
    auto options = LeaderOptions(copy);
    for (int i = int(options->size()) - 1; i >= 0; --i) {
      const int hex = (*options)[std::size_t(i)]->hex;
      if (found == minorHexes.end() || !Contains(found->second, hex) || HexHoldsUnitStackingAside(hex)) continue;
      auto& list = destinations[copy];
      if (!Contains(list, hex)) list.push_back(hex);
    }
  }

  LogUtil::LogMessage("Build minor hex weights");
  const auto weights = MinorWeights(minorHexes);

  LogUtil::LogMessage("Minor combo list");
  std::vector<LeaderCombo> minorCombos;
  // Kept between the copies and the combinations: only its room is reused.
  std::vector<int> drawable;
  for (int n = 0; n < AIMoveManager::LEADERMOVE_COMBINATIONS && !copies.empty(); ++n) {
    // Counts the leaders already drawn for each hex in this combination alone.
    tsl::ordered_map<HexNation, int, HexNationHash> counts;
    ListExtensions::Shuffle(copies);
    LeaderCombo combo;
    for (const auto& copy : copies) {
      const LandUnitGroup& units = copy->UnitsInPlace();
      auto leader = units.Count() == 0 ? nullptr : AsLeader(units.First());
      if (!leader) continue;
      auto reach = destinations.find(copy);
      auto weight = weights.find(leader->majorNationType());
      if (reach == destinations.end() || weight == weights.end() || weight->second.empty()) continue;
      drawable.clear();
      int run = 0;
      for (std::size_t i = 0; i < weight->second.size(); ++i) {
        const int hex = weight->second[i];
        // Numbers the entries of a hex within its run. If a hex is listed three times and one
        // leader has drawn it, entry 1 is passed over and 2 and 3 remain; after three leaders it
        // can no longer be drawn. Each draw thus lowers the chance of the next.
        run = i > 0 && weight->second[i - 1] == hex ? run + 1 : 1;
        const HexNation key{hex, leader->nationType()};
        if (ValueOr0(counts, key) >= run) continue;
        const bool hasMen = reinforcementLeadersPerHex.count(key) > 0 || ValueOr0(infantryStepsPerHex, key) >= 1;
        if (hasMen && Contains(reach->second, hex)) drawable.push_back(hex);
      }
      if (drawable.empty()) continue;
      // The die runs from 1 to the number of entries, hence the 1 taken off for the index.
      const int hex = drawable[std::size_t(DiceUtil::DX(int(drawable.size())) - 1)];
      ++counts[{hex, leader->nationType()}];
      combo[hex].push_back(leader);
    }
    if (!combo.empty()) minorCombos.push_back(std::move(combo));
  }

  LogUtil::LogMessage("Minor best combo selection");
  LeaderCombo* chosenMinor = nullptr;
  double bestMinor = NO_SCORE;
  // Ties the keeping of probes to a scope: the list is emptied on entry and on exit, and the flag
  // falls even if scoring throws.
  struct KeptProbes {
    AIMoveManagerSingleton& worker;
    explicit KeptProbes(AIMoveManagerSingleton& w) : worker(w) {
      worker.minorProbes.clear();
      worker.keepMinorProbes = true;
    }
    ~KeptProbes() {
      worker.keepMinorProbes = false;
      worker.minorProbes.clear();
    }
  };
  std::optional<KeptProbes> kept(std::in_place, *this);
  for (auto& combo : minorCombos) {
    const double score = LeaderMinorScore(combo);
    if (score > bestMinor || (score == bestMinor && DiceUtil::DX(2) == 1)) {
      bestMinor = score;
      chosenMinor = &combo;
    }
  }
  // Ended before any leader moves, since the kept reaches describe the map as it stood during
  // scoring.
  kept.reset();
  if (chosenMinor) {
    LogUtil::LogMessage("Minor combo selected");
    for (const auto& [hex, leaders] : *chosenMinor)
      for (const auto& leader : leaders) {
        if (!leader) continue;
        SendLeaderForce(leader, hex, "leader move minor");
        auto list = uncovered.find(leader->nationType());
        if (list == uncovered.end()) continue;
        // One leader is enough to strike a hex off; a second one sent there finds nothing left to
        // erase.
        auto at = std::find(list.value().begin(), list.value().end(), hex);
        if (at != list.value().end()) list.value().erase(at);
      }
  }

  int left = 0;
  for (NationType nation : majors)
    if (auto found = uncovered.find(nation); found != uncovered.end()) left += int(found->second.size());
  return left;
}
