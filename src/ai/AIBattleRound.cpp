// The computer's decisions in a land battle, round by round, each weighed on simulations of the
// battle as it stands, and the attack thresholds of its declarations.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ai/AIBattleDecisions.h"
#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/SimulatedLandBattle.h"
#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "operations/LandBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/ComputerHooks.h"
#include "scenario/Option.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace {

// The battle in its present state, simulated on copies of its forces; variant adjusts the
// simulation before it is scored.
template <class Variant>
double Simulate(const LandBattle& battle, Variant&& variant) {
  // Works on the simulation that Create makes, so the flags a variant sets never reach the real
  // battle. The variant must run before InitStates, which prepares the states that Score then
  // reads; a flag set later would miss that preparation.
  auto simulated = SimulatedLandBattle::Create(battle);
  variant(*simulated);
  simulated->InitStates(false);
  return simulated->Score(false);
}

// The baseline the other decisions compare with: the battle with no variant applied. A positive
// score favours the attacker and a negative one the defender, whichever of them the computer
// plays.
double S(const LandBattle& battle) {
  return Simulate(battle, [](SimulatedLandBattle&) {});
}

// Scores the same battle with the simulation forced into an assault, even where the battle itself
// is not one yet. AICityShelter relies on this to ask what would follow if the defenders went
// inside.
double SAssault(const LandBattle& battle) {
  return Simulate(battle, [](SimulatedLandBattle& simulated) { simulated.isAssault = true; });
}

bool ComputerAttacks(const LandBattle& battle) { return battle.attackerSide == GD::AISide(); }

// The gain of a variant for the computer, whichever role it has.
double GainForComputer(const LandBattle& battle, double base, double variant) {
  // Scores are seen from the attacker's side, so the sign turns when the computer defends. With a
  // base of 0.5 and a variant of 0.3, a defending computer gains 0.2 and an attacking one loses
  // 0.2.
  return ComputerAttacks(battle) ? variant - base : base - variant;
}

bool IsOptionPlayed(OptionType option) {
  // Without a scenario every option counts as not played, so the tactics that depend on one are
  // refused.
  auto scenario = GD::scenario();
  return scenario && hooks::Core(scenario)->IsOptionPlayed(option);
}

std::vector<LandUnitPtr> ComputerUnits(const LandBattle& battle) {
  std::vector<LandUnitPtr> units;
  // Null units are left out here, so the callers' predicates may dereference each unit unchecked.
  // The list may be empty, and both callers then refuse their tactic before they simulate
  // anything.
  for (const auto& force : battle.CommittedForces(GD::AISide()))
    for (const auto& unit : force->UnitsInPlace())
      if (unit) units.push_back(unit);
  return units;
}

// Splits the attackers to besiege the city; the forces emptied by the split leave play once the
// split is over.
bool DetachForSiege(const LandBattle& battle) {
  LandForceGroup attackers = battle.AttackingForces();
  // The removal of emptied forces runs only after a successful split. A false result tells the
  // caller that no siege was formed and that it must decide in another way.
  if (!attackers.AIDetachForSiege(battle)) return false;
  attackers.RemoveEmptyForcesFromPlay();
  return true;
}

// What a trial join changes on a force, put back as it was.
struct BattleData {
  // Holding the shared pointer keeps the force alive until its values are written back.
  LandForcePtr force;
  int battleNumber;
  bool firstIntoBattle;
  bool inCity;
};

}  // namespace

double AIBattleManager::AttackThreshold() {
  auto scenario = GD::scenario();
  // EPSILON_ATTACK stands in when no scenario is loaded, here and in the overload for a given
  // battle.
  return scenario ? hooks::Computer(scenario)->AIAttackThreshold() : EPSILON_ATTACK;
}

double AIBattleManager::AttackThreshold(const SimulatedLandBattle* battle) {
  // A null battle falls back to the general threshold, so the scenario hook below is given only a
  // real one.
  if (!battle) return AttackThreshold();
  auto scenario = GD::scenario();
  return scenario ? hooks::Computer(scenario)->AIAttackThreshold(*battle) : EPSILON_ATTACK;
}

bool AIBattleManager::FightsAtScore(double score, bool computerAttacks) {
  // Scores strictly between -EPSILON and EPSILON make neither side fight, so a near draw starts no
  // attack. Both limits themselves count as enough.
  return computerAttacks ? score >= EPSILON : score <= -EPSILON;
}

bool AIBattleManager::DoesAIAttackThisRound(LandBattle& battle) {
  const double s = S(battle);
  if (battle.IsAssault()) {
    const double a = SAssault(battle);
    const double siege = SiegeScore(battle);
    LogUtil::LogMessage("AI attack this round, assault " + std::to_string(a) + ", siege " + std::to_string(siege));
    // The siege has to beat the assault and also zero, each by more than EPSILON: a hopeless
    // assault of -0.4 counts as 0, so a siege of -0.1 is not chosen over it. The forces are split
    // only once that test has passed. If the split fails, control falls through and the assault is
    // judged on its own score.
    if (siege > std::max(a, 0.0) + EPSILON && DetachForSiege(battle)) return false;
    return a > EPSILON;
  }
  LogUtil::LogMessage("AI attack this round, score " + std::to_string(s));
  // Outside an assault the role matters, because the same score that encourages the attacker
  // discourages the defender.
  return FightsAtScore(s, ComputerAttacks(battle));
}

void AIBattleManager::AICityShelter(LandBattle& battle) {
  auto grid = GD::map();
  const int hex = battle.defenseHexNumber;
  // Without a map the city counts as a small one, with the lower capacity of 4.
  const bool large =
      grid && (grid->HexHasTerrain(hex, TerrainType::Capital) || grid->HexHasTerrain(hex, TerrainType::MajorCity));
  const int capacity = large ? 6 : 4;
  // Only forces that may take shelter are counted against the capacity and moved inside; other
  // defenders keep their place.
  LandForceGroup group = battle.CommittedForces(battle.defenderSide()).With([](const LandForcePtr& force) {
    return force->MaySeekShelterInCity();
  });
  // It is all or none: with a capacity of 4, a group of 5 steps stays outside entirely, and no
  // part of it is picked to go in. A group of exactly 4 still fits.
  if (group.CombatSteps(false) > capacity) return;
  const double field = S(battle);
  const double assault = SAssault(battle);
  const double siege = SiegeScore(battle);
  LogUtil::LogMessage("AI city shelter, field " + std::to_string(field) + ", assault " + std::to_string(assault) +
                      ", siege " + std::to_string(siege));
  // High scores are bad for the defender, so the group goes inside only when the field is losing
  // and is worse than both an assault and a siege. With field 0.5, assault 0.2 and siege 0.3 it
  // shelters; with siege 0.6 it stays out, since the attacker would simply besiege it.
  if (field > 0 && field > assault && field > siege)
    for (const auto& force : group) force->inCity = true;
}

bool AIBattleManager::DoesAIFrenchImperialGuard(LandBattle& battle) {
  // The cheap tests on option, side and units come first, so that no simulation is run for a
  // battle where the guard cannot be used.
  if (!IsOptionPlayed(OptionType::FrenchImperialGuard) || GD::AISide() != SideType::ProFrench) return false;
  auto units = ComputerUnits(battle);
  bool guard = std::any_of(units.begin(), units.end(), [](const LandUnitPtr& unit) {
    return unit->type() == LandUnitType::GC || unit->type() == LandUnitType::GI;
  });
  if (!guard) return false;
  const double s = S(battle);
  const double g = Simulate(battle, [](SimulatedLandBattle& simulated) {
    simulated.frenchImperialGuard = true;
    simulated.SetApproximation(false);
  });
  // The guard must improve the computer's result by at least TACTICAL_GAIN. The real battle is
  // marked only after this test, so a refusal leaves it unchanged.
  if (GainForComputer(battle, s, g) < TACTICAL_GAIN) return false;
  battle.frenchImperialGuard = true;
  return true;
}

bool AIBattleManager::DoesAICavalryCharge(LandBattle& battle) {
  if (!IsOptionPlayed(OptionType::CavalryCharge)) return false;
  auto units = ComputerUnits(battle);
  if (std::none_of(units.begin(), units.end(), [](const LandUnitPtr& unit) { return unit->IsCavalry(); })) return false;
  const SideType side = GD::AISide();
  // Adds the side only if it is absent, so asking twice never lists it twice. The same step serves
  // the simulation and the real battle, which keeps what was scored equal to what is played.
  auto addCharge = [side](std::vector<SideType>& charges) {
    if (std::find(charges.begin(), charges.end(), side) == charges.end()) charges.push_back(side);
  };
  const double s = S(battle);
  const double c = Simulate(battle, [&](SimulatedLandBattle& simulated) {
    addCharge(simulated.cavalryCharge);
    simulated.SetApproximation(false);
  });
  const double gain = GainForComputer(battle, s, c);
  // An empty list would count as all cavalry here, but the none_of test above has already returned
  // for it.
  const bool allCavalry =
      std::all_of(units.begin(), units.end(), [](const LandUnitPtr& unit) { return unit->IsCavalry(); });
  if (!ChargesAtGain(gain, allCavalry)) return false;
  addCharge(battle.cavalryCharge);
  return true;
}

bool AIBattleManager::ChargesAtGain(double gain, bool allCavalry) {
  // An all-cavalry force charges on the slightest positive gain, while a mixed one needs the full
  // TACTICAL_GAIN. A gain of exactly 0 is not enough through the cavalry rule.
  return gain >= TACTICAL_GAIN || (gain > 0 && allCavalry);
}

bool AIBattleManager::DoesAICounterAttack(LandBattle& battle) {
  // The change has to come before the decision, because DoesAIAttackThisRound scores the battle as
  // it then stands and reads its attacker side. CounterAttack(true) is called only when the
  // computer declines; on acceptance the battle stays as this call left it.
  battle.CounterAttack(false);
  const bool decision = DoesAIAttackThisRound(battle);
  if (!decision) battle.CounterAttack(true);
  return decision;
}

void AIBattleManager::JoinBattle(LandBattle& battle) {
  // The joins need a shared pointer while the caller passes a reference. Comparing addresses makes
  // sure that the battle being scored and the one the forces join are the same object.
  auto shared = GD::GetLandBattle(battle.number);
  if (!shared || shared.get() != &battle) {
    LogUtil::LogMessage("AI join battle: battle " + std::to_string(battle.number) + " is not in play; no join");
    return;
  }
  const SideType side = GD::AISide();
  LandForceGroup candidates;
  {
    // Nothing changes while the candidates are picked: the battle's forces are walked once.
    LandBattle::QueryScope scope(battle);
    candidates = GD::GetForces(false).With(
        [&](const LandForcePtr& force) { return force->side() == side && force->MayJoinBattle(battle); });
  }
  if (candidates.Count() == 0) return;
  // The candidates roll one after another further down, so the shuffle keeps the list's own order
  // from deciding who tries first.
  candidates.Shuffle();

  const double before = S(battle);
  double after = before;
  {
    // The trial joins are simulations: every force's battle data and the defenders' places are
    // put back, whichever way the scope is left.
    struct Restore {
      // A force can be saved twice: first as a candidate, then as a defender in the city after its
      // trial join. The second record holds the joined battle number, so the records are written
      // back in reverse and the oldest, with the true values, is applied last. Walking forward
      // would leave such a force in the battle.
      std::vector<BattleData> saved;
      ~Restore() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
          it->force->battleNumber = it->battleNumber;
          it->force->firstIntoBattle = it->firstIntoBattle;
          it->force->inCity = it->inCity;
        }
      }
    } restore;
    // All candidates are saved before the first of them joins, so that no record holds a value
    // changed by a trial.
    for (const auto& force : candidates)
      restore.saved.push_back({force, force->battleNumber, force->firstIntoBattle, force->inCity});
    for (const auto& force : candidates) LandBattle::ForceJoinBattle(shared, force, true);
    // The defenders are asked for again after the trial joins, so newly joined ones are included.
    // Each one in the city is counted outside it for the second score.
    for (const auto& force : battle.CommittedForces(battle.defenderSide()))
      if (force->inCity) {
        restore.saved.push_back({force, force->battleNumber, force->firstIntoBattle, true});
        force->inCity = false;
      }
    // The score must be taken inside this block, since the closing brace runs the destructor that
    // undoes the joins.
    after = S(battle);
  }
  LogUtil::LogMessage("AI join battle, before " + std::to_string(before) + ", after " + std::to_string(after));
  // One decision covers the whole group: the trial had all candidates joining, though afterwards
  // each must still succeed with its own die.
  if (!JoinsAtScores(before, after, ComputerAttacks(battle))) return;

  auto scenario = GD::scenario();
  for (const auto& force : candidates) {
    auto entry = std::make_shared<JoinBattleLogEvent>();
    entry->battleNumber = battle.number;
    entry->battleRound = battle.DisplayedRound();
    entry->isAttacking = force->side() == battle.attackerSide;
    // The copy is taken before the roll, the join and any move, so the entry shows the force as it
    // was when it tried.
    entry->force = force->Clone();
    entry->success = false;
    const int modifier = scenario ? hooks::Battles(scenario)->ForceJoinBattleModifier(*force) : 0;
    // The modified roll is held between 1 and 6: a 5 with a modifier of +2 counts as 6, and a 1
    // with -2 counts as 1. A required minimum of 1 therefore always succeeds.
    const int roll = std::clamp(DiceUtil::DX(6) + modifier, 1, 6);
    // Set before the result is known, so a failed try counts as an attempt as well.
    force->hasAttemptedToJoinBattle = true;
    if (roll < force->MinimumRollToJoinBattle()) {
      entry->side = force->side();
    } else {
      entry->success = true;
      entry->side = SideType::Both;
      force->JoinBattle(shared);
      battle.CheckMoraleBoostAfterJoining(force->side());
      auto options = force->MovementOptionsAfterJoiningBattle(battle.number);
      // Shuffling makes the front option a random choice among the hexes offered.
      ListExtensions::Shuffle(options);
      if (!force->NeedToMoveAfterJoiningBattle(battle.number)) {
        ForceDisplayManager::Synchronize(force, true);
      } else if (!options.empty() && options.front()) {
        // The old hex has to be recorded before SetHexNumber replaces it.
        force->previousHexNumber = force->hexNumber();
        force->SetHexNumber(options.front()->hex);
        // It leaves its entrenchment behind, as a person's force joining does.
        force->CheckEntrenchment();
        ForceDisplayManager::Synchronize(force, true);
      }
    }
    GD::AddLogEvent(entry);
  }
}

bool AIBattleManager::JoinsAtScores(double before, double after, bool computerAttacks) {
  // An unchanged score is enough to join. Going from 0.4 to 0.3 lets a defending computer join and
  // stops an attacking one.
  return computerAttacks ? after - before >= 0 : before - after >= 0;
}

bool AIBattleManager::DoesAIVolontaryWithdraw(LandBattle* battle) {
  if (!battle) return false;
  const SideType enemy = Side::Opposite(GD::AISide());
  // With no enemy combat steps left in the battle there is nothing to withdraw from.
  if (battle->CommittedForces(enemy).CombatSteps(false) == 0) return false;
  auto scenario = GD::scenario();
  // EPSILON is added to the scenario's threshold, so t stays positive even when that threshold is
  // 0 or no scenario is loaded.
  const double t = (scenario ? hooks::Computer(scenario)->AIVolontaryWithdrawThreshold(*battle) : 0) + EPSILON;
  const double s = S(*battle);
  const bool attacks = ComputerAttacks(*battle);
  if (battle->IsAssault() && attacks) {
    const double a = SAssault(*battle);
    const double siege = SiegeScore(*battle);
    // An assaulting computer never withdraws here, but it may turn to a siege if that beats the
    // assault, or zero, by more than t. The answer is false whether or not the split succeeds.
    if (siege > t + std::max(a, 0.0)) DetachForSiege(*battle);
    return false;
  }
  if (attacks) return false;
  // Only a defender gets this far. With t at 0.2 it withdraws at a score of -0.1, where its
  // advantage is too thin, and stays at -0.3.
  return s > -t;
}

void AIBattleManager::Withdraw(LandBattle& battle) {
  // The way of withdrawing is left to the scenario's hook; without a scenario nothing happens.
  if (auto scenario = GD::scenario()) hooks::Computer(scenario)->AIWithdrawal(battle);
}

void AIBattleManager::AdvanceAfterCombat(LandBattle& battle) {
  if (auto scenario = GD::scenario()) hooks::Computer(scenario)->AIAdvanceAfterCombat(&battle);
}

std::vector<PlannedLandAttack> AIBattleDecisions::LandAttacks(SideType side) {
  auto& worker = AIBattleManagerSingleton::Instance();
  // A game loaded at this segment has no survey of its own: the last-chance search needs one to
  // see the attacks the forces stand ready for.
  if (!worker.HasSurveyed()) {
    LogUtil::LogMessage("Declare combat: no attack survey in this game; surveying now");
    worker.IdentifyForceAttackOpportunities();
  }
  for (const auto& battle : worker.BestLandAttacks(side, true, -1)) {
    if (!battle) continue;
    auto enemy = battle->defendingForces[0];
    auto& scores = worker.BestAttackScorePerEnemyForce(side);
    // A null first defender gives the end iterator, so the value below comes from the battle's own
    // computedScore, as it does for an enemy without an entry.
    auto score = enemy ? scores.find(enemy) : scores.end();
    const double value = score != scores.end() ? score->second : battle->computedScore;
    // Each battle is measured against its own threshold, which the scenario may vary from one
    // battle to the next.
    if (value >= AIBattleManager::AttackThreshold(battle.get())) AIMoveManager::AddLandAttack(battle);
  }
  std::vector<PlannedLandAttack> attacks;
  // The plan is read back from the move manager, so attacks already listed there are declared
  // along with those just added. Entries of the other side are passed over.
  for (const auto& battle : AIMoveManager::LandAttacks())
    if (battle && battle->attackerSide == side) attacks.push_back({battle->attackHexNumber, battle->defenseHexNumber});
  return attacks;
}
