// Force sizing of the computer's simulated battles: the steps beyond need on each side, the forces
// a battle cannot do without, and the attackers two battles share.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/SimulatedLandBattle.h"
#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"

bool SimulatedLandBattle::SuperiorRatio() const {
  QueryScope scope(*this);
  if (LargerForceVSSmallerForceRatio() == BattleRatioType::R4vs1) return true;
  int smaller = SmallerForceCombatSteps();
  return smaller > 1 && LargerForceCombatSteps() >= 4 * smaller - 3;
}

namespace {

// The two sides' ratio steps, asked once: every term of the overkill is made of them. No question
// scope is opened for them: each force is asked once, and a scope's walk of the registry for the
// battle's committed forces cost more than every answer (the sides it would keep are the forces'
// own, and an open scope of the caller still serves).
struct RatioSteps {
  int attack;
  int defense;
  int larger() const { return std::max(attack, defense); }
  int smaller() const { return std::min(attack, defense); }
};

RatioSteps RatioStepsOf(const SimulatedLandBattle& battle) {
  return {battle.RatioCombatSteps(battle.attackingForces), battle.RatioCombatSteps(battle.defendingForces)};
}

}  // namespace

int SimulatedLandBattle::OverKillAttackSP() const {
  const RatioSteps steps = RatioStepsOf(*this);
  // Ties make the attacker the larger force.
  if (steps.attack < steps.defense) return 0;
  const int larger = steps.larger();
  const int smaller = steps.smaller();
  const Scenario* scenario = GD::CurrentScenario();
  const BattleRatioType ratio = RatioClass(larger, smaller, scenario ? hooks::Battles(scenario)->HighestRatio() : 4.0);
  if (ratio == BattleRatioType::R4vs1) return larger - 4 * smaller;
  // The superior ratio short of 4 to 1.
  if (smaller > 1 && larger >= 4 * smaller - 3) return larger - 4 * smaller + 3;
  if (ratio == BattleRatioType::R2vs1) return larger - 2 * smaller;
  return 0;
}

int SimulatedLandBattle::OverKillDefenseSP() const {
  if (auto scenario = GD::scenario()) {
    const auto& strategies = hooks::Core(scenario)->AIStrategies();
    // An attacking computer keeps a third of the attackers' strength at home, halves to even.
    if (std::find(strategies.begin(), strategies.end(), AIStrategy::Attack) != strategies.end())
      return int(std::nearbyint(double(attackingForces.CombatSteps(false)) / 3.0));
  }
  const RatioSteps steps = RatioStepsOf(*this);
  if (steps.attack >= steps.defense) return 0;
  return steps.larger() - steps.smaller();
}

int SimulatedLandBattle::EssentialAttackSP() const { return attackingForces.CombatSteps(false) - OverKillAttackSP(); }

int SimulatedLandBattle::EssentialDefenseSP() const { return defendingForces.CombatSteps(false) - OverKillDefenseSP(); }

LandForceGroup SimulatedLandBattle::CommonAttackingForces(const SimulatedLandBattle& battle1,
                                                          const SimulatedLandBattle& battle2) {
  LandForceGroup common;
  for (const auto& force : battle1.attackingForces)
    if (battle2.attackingForces.Contains(force)) common.Add(force);
  return common;
}

bool SimulatedLandBattle::AreBattlesInterDepednant(const SimulatedLandBattle& battle1,
                                                   const SimulatedLandBattle& battle2) {
  return CommonAttackingForces(battle1, battle2).CombatSteps(false) > 5;
}

std::pair<LandForceGroup, LandForceGroup> SimulatedLandBattle::ExcludedAttackingForcesForADoubleAttackSimulation(
    const SimulatedLandBattle& battle1, const SimulatedLandBattle& battle2) {
  std::vector<LandForcePtr> common = CommonAttackingForces(battle1, battle2).ToList();
  ListExtensions::Shuffle(common);
  LandForceGroup first;
  LandForceGroup second;
  for (std::size_t i = 0; i < common.size(); ++i) {
    if (i == 0)
      first.Add(common[i]);
    else if (i == 1)
      second.Add(common[i]);
    else if (DiceUtil::DX(2) == 1)
      first.Add(common[i]);
    else
      second.Add(common[i]);
  }
  return {first, second};
}

namespace {

// The log line is put together in place and made a string once, at its full length: appending
// piece by piece asked for room at every piece.
class LineText {
 public:
  explicit LineText(std::string_view start) { Append(start); }
  void Append(std::string_view text) {
    const std::size_t size = std::min(text.size(), sizeof text_ - size_);
    std::memcpy(text_ + size_, text.data(), size);
    size_ += size;
  }
  template <std::integral Number>
  void Append(Number number) {
    size_ = std::size_t(std::to_chars(text_ + size_, text_ + sizeof text_, number).ptr - text_);
  }
  std::string ToString() const { return std::string(text_, size_); }

 private:
  // The start, a count and three numbers, with their separators.
  char text_[96];
  std::size_t size_ = 0;
};

}  // namespace

LandForceGroup AIBattleManagerSingleton::EssentialLandForces(const SimulatedLandBattle& battle) {
  const bool defense = battle.IsDefense();
  const LandForceGroup& side = defense ? battle.defendingForces : battle.attackingForces;
  // The working list points into the side's list, which nothing changes during the call, each
  // force with its steps asked once; kept between calls so that a call allocates only its result
  // and its log line. The computer plays on the main thread alone.
  struct Entry {
    const LandForcePtr* force;
    int steps;
  };
  static std::vector<Entry> forces;
  forces.clear();
  int sideSteps = 0;
  for (const auto& force : side.Items()) {
    const int steps = force ? force->CombatSteps(false) : 0;
    forces.push_back({&force, steps});
    sideSteps += steps;
  }
  ListExtensions::Shuffle(forces);
  std::sort(forces.begin(), forces.end(), [](const Entry& a, const Entry& b) { return a.steps < b.steps; });
  int excess = defense ? battle.OverKillDefenseSP() : battle.OverKillAttackSP();
  // The side's own steps are the sum just taken.
  const int attackSteps = defense ? battle.attackingForces.CombatSteps(false) : sideSteps;
  const int defenseSteps = defense ? sideSteps : battle.defendingForces.CombatSteps(false);
  LineText line("Forces, Excess SP, Att/def = ");
  line.Append(forces.size());
  line.Append(", ");
  line.Append(excess);
  line.Append(", ");
  line.Append(attackSteps);
  line.Append(", ");
  line.Append(defenseSteps);
  LogUtil::LogMessage(line.ToString());
  if (excess > 0)
    for (int i = int(forces.size()) - 1; i >= 0; --i) {
      const LandForcePtr& force = *forces[std::size_t(i)].force;
      if (force && force->InfantrySteps(false) == excess) {
        // A force that is exactly the excess stays out whole.
        forces.erase(forces.begin() + i);
        excess = 0;
        break;
      }
    }
  // The result's room is taken once: growing it force by force allocated at every doubling.
  std::vector<LandForcePtr> essential;
  essential.reserve(forces.size());
  while (!forces.empty()) {
    const int i = DiceUtil::DX(int(forces.size())) - 1;
    const Entry taken = forces[std::size_t(i)];
    forces.erase(forces.begin() + i);
    if (excess < taken.steps)
      essential.push_back(*taken.force);
    else
      excess -= taken.steps;
  }
  return LandForceGroup(std::move(essential));
}
