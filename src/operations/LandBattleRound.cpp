// A land battle round: the roll on the combat table, its losses, declining, the end of the battle,
// lone leaders and cavalry inferiority.
#include <algorithm>
#include <memory>

#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "operations/LandBattle.h"
#include "operations/LandBattleTables.h"
#include "operations/LossGameEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

bool Charges(const std::vector<SideType>& cavalryCharge, SideType side) {
  return std::find(cavalryCharge.begin(), cavalryCharge.end(), side) != cavalryCharge.end();
}

// Fills the fields that the round's log entries share; the caller adds what is specific to its
// type. The side is Both, so isAttacking is what tells the attacker's action from the defender's.
template <class E>
std::shared_ptr<E> CombatEntry(const LandBattle& battle, bool isAttacking) {
  auto entry = std::make_shared<E>();
  entry->battleNumber = battle.number;
  entry->battleRound = battle.logRound;
  entry->side = SideType::Both;
  entry->isAttacking = isAttacking;
  return entry;
}

}  // namespace

// The order matters: SetDamage reads the losses ResolveRound stored, and the segment must be
// marked before the save so that the saved battle knows this roll is done. The query scope inside
// ResolveRound has closed by the time SetDamage changes the forces.
void LandBattle::RollDice() {
  ResolveRound();
  SegmentDone(true);
  SetDamage();
  auto entry = std::make_shared<LandBattleLogEvent>();
  entry->landBattle = CloneForLogs();
  GD::AddLogEvent(entry);
  // The dice are stored before the save, so that reloading cannot roll them again.
  GD::Save();
}

void LandBattle::ResolveRound() {
  // The round changes only the battle: its forces stay as they are until it is resolved.
  QueryScope scope(*this);
  SideType defender = defenderSide();
  if (frenchImperialGuard)
    GD::AddLogEvent(CombatEntry<FrenchImperialGuardLogEvent>(*this, attackerSide == SideType::ProFrench));
  if (!cavalryCharge.empty()) {
    bool attackerCharges = Charges(cavalryCharge, attackerSide);
    bool defenderCharges = Charges(cavalryCharge, defender);
    auto entry = CombatEntry<CavalryChargeLogEvent>(*this, attackerCharges);
    if (attackerCharges && defenderCharges)
      entry->performedBySde = SideType::Both;
    else
      entry->performedBySde = attackerCharges ? attackerSide : defender;
    GD::AddLogEvent(entry);
  }
  // Morale is read before SetDamage demoralises anyone, so both values are what the sides fought
  // with. The garrison check below subtracts this round's loss from the defender's value.
  attackerMorale = Morale(attackerSide, false);
  defenderMorale = Morale(defender, false);
  dieRoll1 = DiceUtil::DX(6);
  dieRoll2 = DiceUtil::DX(6);

  LandForceGroup attacking = AttackingForces();
  LandForceGroup defending = DefendingForces();
  int attackingRatioSteps = RatioCombatSteps(attacking);
  int defendingRatioSteps = RatioCombatSteps(defending);
  bool attackersLarger = attackingRatioSteps >= defendingRatioSteps;
  // The table is read from the larger side, while AttackerModifier speaks for the attacker, so the
  // sign flips when the defender is larger. With an attacker's modifier of +2 and dice of 3 and 4,
  // a larger attacker reads 9 and a larger defender's table reads 5.
  modifier = attackersLarger ? AttackerModifier() : -AttackerModifier();
  ratio = LargerForceVSSmallerForceRatio();
  auto result = LandBattleTables::CombatResult(ratio, dieRoll1 + dieRoll2 + modifier);

  int attackingSteps = attacking.CombatSteps(false);
  int defendingSteps = defending.CombatSteps(false);
  // Strength comes from plain steps, not ratio steps. A garrison of 3 steps in a city weighs 6 in
  // the odds, but against 8 attacking steps the strength is 3.
  int strength = std::min(attackingSteps, defendingSteps);
  SideType larger = attackersLarger ? attackerSide : defender;
  SideType smaller = attackersLarger ? defender : attackerSide;
  auto morale = [this](SideType side, CombatLossType letter) {
    int loss = LandBattleTables::MoraleLoss(letter);
    // The Guard's commitment stakes the army's morale: any morale loss of its side costs 3.
    if (frenchImperialGuard && loss > 0 && side == SideType::ProFrench) return 3;
    return loss;
  };
  // The first letter of the result belongs to the larger side and the second to the smaller. The
  // assignments below turn them back into attacker and defender.
  int largerLoss = LandBattleTables::CombatLoss(this, larger, result[0], strength);
  int smallerLoss = LandBattleTables::CombatLoss(this, smaller, result[1], strength);
  int largerMoraleLoss = morale(larger, result[0]);
  int smallerMoraleLoss = morale(smaller, result[1]);
  attackerLoss = attackersLarger ? largerLoss : smallerLoss;
  attackerMoraleLoss = attackersLarger ? largerMoraleLoss : smallerMoraleLoss;
  defenderLoss = attackersLarger ? smallerLoss : largerLoss;
  defenderMoraleLoss = attackersLarger ? smallerMoraleLoss : largerMoraleLoss;

  // No side can lose more steps than it brought: a table loss of 4 against 3 defending steps
  // becomes 3.
  defenderLoss = std::min(defenderLoss, defendingSteps);
  attackerLoss = std::min(attackerLoss, attackingSteps);
  // A garrison whose morale breaks in an assault is lost whole.
  if (IsAssault() && defenderMorale - defenderMoraleLoss <= 0) defenderLoss = defendingSteps;
  // This flag stops a second attack, assault or refusal in the round. It also keeps IsLastRound
  // from ending the battle now that the declared counter-attack is used up.
  combatOccuredThisRound = true;
  counterAttack = false;
}

void LandBattle::SetDamage() {
  LandForceGroup attacking = AttackingForces();
  LandForceGroup defending = DefendingForces();
  for (const auto& force : attacking) force->Demoralize(attackerMoraleLoss);
  for (const auto& force : defending) force->Demoralize(defenderMoraleLoss);
  attacking.CleanUp();
  defending.CleanUp();
  PreComputeLosses(attackerSide);
  PreComputeLosses(defenderSide());
}

void LandBattle::PreComputeLosses(SideType side) {
  auto loss = GE::GetOrCreate<LossGameEvent>();
  if (!loss) return;
  // The event may still hold an earlier preparation, so it is emptied before this side's figures
  // go in.
  loss->Clear();
  loss->lossToTake = StepLoss(side);
  // Locking the weak pointer gives null, not an exception, when no shared pointer owns the battle.
  loss->SetLandBattle(std::static_pointer_cast<LandBattle>(weak_from_this().lock()));
  loss->SetRules(CombatLossSegment::RuleSet(side));
}

bool LandBattle::RequireADieRoll() const {
  return AttackingForces().CombatSteps(false) >= 1 && DefendingForces().CombatSteps(false) > 0;
}

bool LandBattle::MaySideAttack(SideType side) const { return side == attackerSide && !combatOccuredThisRound; }

bool LandBattle::MaySideAssault(SideType side) const {
  if (!IsAssault() || side != attackerSide || combatOccuredThisRound) return false;
  auto scenario = GD::scenario();
  return !scenario || hooks::Battles(scenario)->CityMayBeAssaulted(defenseHexNumber);
}

// The attacker of an assault may decline from round 1. Otherwise both sides must wait for round 2,
// unless the scenario forbids assaulting the defended hex. Without a scenario, round 1 cannot be
// declined this way, whereas MaySideAssault takes the absence of one as permission.
bool LandBattle::MaySideDeclineCombat(SideType side) const {
  if (combatOccuredThisRound) return false;
  if (side == attackerSide && IsAssault()) return true;
  if (round >= 2) return true;
  auto scenario = GD::scenario();
  return scenario && !hooks::Battles(scenario)->CityMayBeAssaulted(defenseHexNumber);
}

// Battle state is untouched, so combatOccuredThisRound stays false and IsLastRound then ends the
// battle unless a counter-attack is declared.
void LandBattle::Decline() { GD::AddLogEvent(CombatEntry<DeclineCombatLogEvent>(*this, true)); }

bool LandBattle::DefenderReadyOnly() const {
  auto sequence = GD::GameSequence();
  auto segment = sequence ? sequence->CurrentSegment() : nullptr;
  return combatOccuredThisRound && segment && defenderSide() == segment->side;
}

void LandBattle::SegmentDone(bool doNotGoBackInSequence) {
  auto sequence = GD::GameSequence();
  int current = sequence ? sequence->segmentNumber : 0;
  // With 12 recorded and segment 9 current, the flag keeps 12; without it 9 is written. With no
  // sequence the current segment counts as 0.
  if (doNotGoBackInSequence && lastSegmentNumberDone >= current) return;
  lastSegmentNumberDone = current;
}

// Joining forces do not count: a side whose opening forces have no live steps is eliminated even
// if reinforcements still stand.
bool LandBattle::ASideHasBeenEliminated() const {
  auto fighting = [](const LandForceGroup& forces) {
    return forces.Has(
        [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && force->CombatSteps(true) > 0; });
  };
  return !fighting(DefendingForces(true)) || !fighting(AttackingForces(true));
}

bool LandBattle::IsLastRound() const {
  if (AllCommittedForces(attackerSide).Count() == 0 || AllCommittedForces(defenderSide()).Count() == 0) return true;
  LandForceGroup defenders = DefendingForces(true);
  LandForceGroup attackers = AttackingForces(true);
  auto first = [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle; };
  bool defenderHolds = defenders.Has(
      [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && !force->hasWithdrawn; });
  // A garrison that opened the battle holds the defence even when marked as withdrawn; a field
  // force so marked does not.
  bool garrisonHolds =
      defenders.Has([](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && force->inCity; });
  if (!defenderHolds && !garrisonHolds) return true;
  if (!attackers.Has(
          [](const std::shared_ptr<LandForce>& force) { return force->firstIntoBattle && !force->hasWithdrawn; }))
    return true;
  if (!defenders.Has(first) || !attackers.Has(first)) return true;
  // Both sides can still fight here, so the battle goes on if this round saw combat or a
  // counter-attack is declared.
  return !combatOccuredThisRound && !counterAttack;
}

void LandBattle::HandleLoneLeaders() {
  for (const auto& force : AllCommittedForces()) {
    // A force that is not empty yet has no combat steps is taken as leaders without troops.
    if (force->Count() == 0 || force->CombatSteps(false) > 0) continue;
    SideType enemy = Side::Opposite(force->side());
    // The threat is measured on the enemy's fighting forces, so committed enemies left out of the
    // fight put no leader at risk.
    LandForceGroup enemies = enemy == attackerSide ? AttackingForces() : DefendingForces();
    if (enemies.CombatSteps(false) < 1) continue;
    // Casualty and redeployment take the leader out of this force, so the list is taken first.
    for (const auto& leader : force->Leaders())
      if (leader) leader->CheckCasualty(true);
  }
}

SideType LandBattle::SideWithCavalryInferiority() const {
  auto scenario = GD::scenario();
  SideType defender = defenderSide();
  int attackerCavalry = AttackingForces().CavalrySteps(true);
  int defenderCavalry = DefendingForces().CavalrySteps(true);
  // Superiority granted by the scenario outweighs numbers, provided its holder has at least one
  // cavalry step. A side with 4 steps is inferior to 1 step with superiority, while a side with 2
  // steps and superiority is not inferior to 3 without it. Equal numbers without superiority leave
  // neither inferior.
  auto inferior = [&scenario](SideType side, int own, SideType enemySide, int enemy) {
    if (enemy >= 1 && scenario && hooks::Battles(scenario)->SideHasCavalrySuperiority(enemySide)) return true;
    return own < enemy && !(scenario && hooks::Battles(scenario)->SideHasCavalrySuperiority(side));
  };
  // The attacker is tested first, so it is the one returned if both sides qualify.
  if (inferior(attackerSide, attackerCavalry, defender, defenderCavalry)) return attackerSide;
  if (inferior(defender, defenderCavalry, attackerSide, attackerCavalry)) return defender;
  return SideType::None;
}
