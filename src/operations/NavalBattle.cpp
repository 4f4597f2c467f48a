// The naval battle: its creation, the rules of a round, the answers the segments ask and its cancellation.
#include "operations/NavalBattle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "eventlog/NavalCombatLogEvent.h"
#include "forces/NavalForce.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "operations/LossGameEvent.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/Admiral.h"
#include "units/NavalUnitGroup.h"

using R = NavalCombatLossType;

// Runs a naval battle round by round. Init takes a free number, commits the fleets, names the
// leaders and registers the battle. ResolveRound then rolls the die and reads either the combat
// table or the transport table, and PlayRound follows it with the losses, the log entry and the
// save. Questions about the forces are answered afresh from the fleets in GD whose battle number
// matches, so the answers change as soon as a fleet is freed. The table speaks of larger and
// smaller force, while the battle stores results by attacker and defender, so
// ResolveSquadronsRound translates between the two.
std::pair<NavalCombatLossType, NavalCombatLossType> NavalBattleTables::CombatResult(BattleRatioType ratio, int roll) {
  using Pair = std::pair<R, R>;
  // Rows -1 to 8; columns 2 to 1, 3 to 2, 1 to 1.
  static const Pair table[10][3] = {
      {{R::K, R::None}, {R::K2, R::None}, {R::C2, R::None}},
      {{R::R, R::None}, {R::K, R::None}, {R::C, R::None}},
      {{R::R, R::D}, {R::R, R::None}, {R::K, R::None}},
      {{R::D, R::R}, {R::R, R::D}, {R::R, R::D}},
      {{R::D, R::R}, {R::D, R::R}, {R::R, R::D}},
      {{R::None, R::K}, {R::None, R::R}, {R::D, R::R}},
      {{R::None, R::K}, {R::None, R::K}, {R::D, R::R}},
      {{R::None, R::C}, {R::None, R::K}, {R::None, R::K}},
      {{R::None, R::C}, {R::None, R::C}, {R::None, R::C}},
      {{R::None, R::C2}, {R::None, R::C2}, {R::None, R::K2}},
  };
  // Adding 1 turns the lowest roll, -1, into row 0. A total of 5 reads row 6, while -3 is held to
  // row 0 and 10 to row 9, so the index stays inside the table.
  int row = std::clamp(roll, -1, 8) + 1;
  int column = ratio == BattleRatioType::R2vs1 ? 0 : ratio == BattleRatioType::R1vs1 ? 2 : 1;
  return table[row][column];
}

int NavalBattleTables::DamagedNavalUnits(NavalCombatLossType result, int steps) {
  if (steps <= 0) return 0;
  // Five steps or more share the last column: 7 steps read column 4, where K damages 3 units and D
  // damages 2. The early return above keeps the index from going negative.
  int column = std::min(steps, 5) - 1;
  static const int cdr[5] = {1, 1, 1, 1, 2};
  static const int k[5] = {0, 1, 2, 2, 3};
  static const int c2[5] = {0, 0, 1, 2, 2};
  static const int k2[5] = {0, 0, 1, 1, 2};
  switch (result) {
    case R::C:
    case R::D:
    case R::R:
      return cdr[column];
    case R::K:
      return k[column];
    case R::C2:
      return c2[column];
    case R::K2:
      return k2[column];
    default:
      return 0;
  }
}

// Two faces lead to each outcome: 1 and 2 capture all, 3 and 4 sink all, 5 and 6 force a retreat.
NavalCombatLossType NavalBattleTables::TransportResult(int roll) {
  int clamped = std::clamp(roll, 1, 6);
  if (clamped <= 2) return R::AllC;
  if (clamped <= 4) return R::AllK;
  return R::R;
}

NavalBattle::NavalBattle() { SetDefaultValues(); }

int NavalBattle::GetFreeBattleNumberForThisTurn() {
  const auto& table = GD::navalBattles();
  for (int candidate = 1; candidate <= kMaxBattleNumber; ++candidate)
    if (table.find(candidate) == table.end()) return candidate;
  return 0;
}

std::shared_ptr<NavalBattle> NavalBattle::Init(const std::shared_ptr<NavalForce>& attackingForce,
                                               const std::shared_ptr<NavalForce>& defendingForce,
                                               bool isStationaryInterception) {
  if (!attackingForce) return nullptr;
  // The number is sought before anything is touched, so a refusal leaves both fleets unchanged.
  int free = GetFreeBattleNumberForThisTurn();
  if (free == 0) {
    // A number in use belongs to a live battle, which must not be replaced.
    LogUtil::LogMessage("NavalBattle.Init: all " + std::to_string(kMaxBattleNumber) +
                        " naval battle numbers are in use; no battle for fleet " +
                        std::to_string(attackingForce->number));
    return nullptr;
  }
  auto battle = std::make_shared<NavalBattle>();
  // The defender's place decides where the battle is. The attacker's serves when no defender is
  // named, because the enemies are then looked up in that same place.
  const NavalForce& place = defendingForce ? *defendingForce : *attackingForce;
  battle->hexNumber = place.hexNumber();
  battle->seaAreaName = place.seaAreaName;
  battle->attackerSide = attackingForce->side();
  battle->number = free;
  battle->IncreaseRound();
  battle->isStationaryInterception = isStationaryInterception;
  // Cleaning must come before StartBattle: it drops the fleet's tie to a battle, and would undo
  // the new commitment if it came second.
  attackingForce->CleanUpBattleData();
  attackingForce->StartBattle(*battle);
  if (defendingForce) {
    defendingForce->CleanUpBattleData();
    defendingForce->StartBattle(*battle);
  } else {
    for (const auto& fleet : GD::GetNavalForces(false)) {
      if (!fleet || fleet->side() != battle->defenderSide()) continue;
      if (fleet->InSamePlaceAs(*attackingForce)) {
        fleet->CleanUpBattleData();
        fleet->StartBattle(*battle);
      }
    }
  }
  // Leaders are picked from the committed fleets, so this has to wait until each StartBattle above
  // is done.
  battle->AssignLeaders();
  for (const auto& admiral : battle->AllCommittedForces().Admirals())
    if (admiral) admiral->InvolveInCombat(true);
  // Until the battle is in the table its number still counts as free, and another Init would be
  // given the same one.
  GD::AddNavalBattle(battle);
  GD::SetCurrentNavalBattle(battle);
  return battle;
}

// Carries over just the number and the end flag. Sides, leaders and results of the copy keep the
// constructor's defaults; CloneForLogs makes the fuller copy.
std::shared_ptr<Battle> NavalBattle::Clone() const {
  auto copy = std::make_shared<NavalBattle>();
  copy->isOver = isOver;
  copy->number = number;
  return copy;
}

::Color NavalBattle::DieColor() const {
  // Picks at random among the main colors of the larger force, which is the attackers' on a tie.
  // Without any color it falls back to the AU nation's, then to white.
  auto colors = LargerForce().MainColors();
  if (!colors.empty()) return DiceUtil::RandomItemFromCollection(colors);
  auto austria = GD::GetNation(NationType::AU);
  return austria ? austria->color() : ::Color{1, 1, 1, 1};
}

bool NavalBattle::AttackersAreLargerOrEqual() const {
  // Equality counts for the attacker, so LargerForce and SmallerForce still name two different
  // sides when the steps are equal, or when both are 0.
  return RatioCombatSteps(AttackingForces()) >= RatioCombatSteps(DefendingForces());
}

double NavalBattle::RawRatio() const {
  double attackers = RatioCombatSteps(AttackingForces());
  double defenders = RatioCombatSteps(DefendingForces());
  double larger = std::max(attackers, defenders);
  double smaller = std::min(attackers, defenders);
  // The zero case is split off before the division: 6 steps against 0 give infinity, 0 against 0
  // give not-a-number.
  if (smaller == 0)
    return larger == 0 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
  return larger / smaller;
}

// Rounds the ratio down to a table column: 7 steps against 4 make 1.75 and read 3 to 2, while 5
// against 4 make 1.25 and read 1 to 1. Infinity is capped at 2 and reads 2 to 1.
BattleRatioType NavalBattle::LargerForceVSSmallerForceRatio() const {
  double raw = RawRatio();
  if (std::isnan(raw)) return BattleRatioType::R1vs1;
  double capped = std::min(std::fabs(raw), 2.0);
  if (capped >= 2.0) return BattleRatioType::R2vs1;
  if (capped >= 1.5) return BattleRatioType::R3vs2;
  return BattleRatioType::R1vs1;
}

// A positive value favors the attacker. Morale 5 against 3 with leaders of 2 and 1 gives 2 + 2 - 1
// = 3. A missing leader counts as 0, and the sum is held to -4..4 only at the end.
int NavalBattle::AttackerModifier() const {
  int value = Morale(attackerSide) - Morale(defenderSide());
  if (attackingLeader) value += attackingLeader->LeaderShip();
  if (defendingLeader) value -= defendingLeader->LeaderShip();
  return std::clamp(value, -4, 4);
}

void NavalBattle::ResolveRound() {
  // Both morales are stored before the results are known, because Morale reads the units present
  // at the time of the call and may answer differently once losses are taken.
  attackerMorale = Morale(attackerSide);
  defenderMorale = Morale(defenderSide());
  dieRoll1 = DiceUtil::D6();
  diceRolled = true;
  SideType transports = SideWithUnescortedTransports();
  if (transports == SideType::Both) {
    // Neither side can hurt the other: the round gives nothing, and the segment that called for
    // it advances the sequence itself once.
    ClearResult();
    // Set explicitly because ClearResult leaves the winner alone, and the previous round's winner
    // would otherwise remain. The return also skips the blockade marks below.
    winnerSide = SideType::None;
    return;
  }
  if (transports == SideType::None)
    ResolveSquadronsRound();
  else
    ResolveRoundUnescortedTransports(transports);
  // From here on only blockade runs are concerned. The winner must already be set, since it
  // decides whether the runner got through.
  if (blockadedSide == SideType::None) return;
  // A run succeeds when the blockaded side won and the battle has a real hex; 0 means at sea,
  // where there is no port to enter.
  bool ran = blockadedSide == winnerSide && hexNumber > 0;
  for (const auto& fleet : AllCommittedForces(blockadedSide)) {
    // The run counts as made whether it succeeded or not; the second flag holds the outcome. Only
    // a successful fleet is moved to the battle's hex.
    fleet->hasRunTheBlockade = true;
    fleet->hasFailedToRunTheBlockade = !ran;
    if (ran) fleet->PlaceAtHex(hexNumber);
  }
}

void NavalBattle::ResolveSquadronsRound() {
  modifier = CombatTableModifier();
  ratio = LargerForceVSSmallerForceRatio();
  // Taken once and reused for each translation below, so that the larger force's result cannot
  // land on the wrong side.
  bool attackersLarger = AttackersAreLargerOrEqual();
  auto [larger, smaller] = NavalBattleTables::CombatResult(ratio, dieRoll1 + modifier);
  SideType largerSide = attackersLarger ? attackerSide : defenderSide();
  SideType smallerSide = attackersLarger ? defenderSide() : attackerSide;
  // A result for two units makes no sense against a side with a single unit in scope, so C2
  // becomes C and K2 becomes K. This comes before the damage lookup, which has different columns
  // for them.
  auto capToScope = [this](R result, SideType side) {
    if (NavalUnitScope(side)->Count() > 1) return result;
    if (result == R::C2) return R::C;
    if (result == R::K2) return R::K;
    return result;
  };
  larger = capToScope(larger, largerSide);
  smaller = capToScope(smaller, smallerSide);
  // The smaller force's steps set the damage of both sides. With 8 steps against 4 and a total of
  // 5, the 2 to 1 column gives None and K, and K at 4 steps damages 2 units of the smaller force.
  int steps = RatioCombatSteps(SmallerForce());
  int largerDamage = NavalBattleTables::DamagedNavalUnits(larger, steps);
  int smallerDamage = NavalBattleTables::DamagedNavalUnits(smaller, steps);
  attackerResult = attackersLarger ? larger : smaller;
  attackerDamage = attackersLarger ? largerDamage : smallerDamage;
  defenderResult = attackersLarger ? smaller : larger;
  defenderDamage = attackersLarger ? smallerDamage : largerDamage;
  // In each cell of the combat table exactly one side has None or D, and the cap above does not
  // alter that, so looking at the attacker's result is enough. A changed table must keep this
  // property.
  winnerSide = (attackerResult == R::None || attackerResult == R::D) ? attackerSide : defenderSide();
}

// Uses the bare die, with no modifier and no ratio. The side with the transports takes the whole
// result and loses the round even when it merely retreats; a die of 3 sinks everything it has.
void NavalBattle::ResolveRoundUnescortedTransports(SideType side) {
  R result = NavalBattleTables::TransportResult(dieRoll1);
  bool attackerHasThem = side == attackerSide;
  attackerResult = attackerHasThem ? result : R::None;
  defenderResult = attackerHasThem ? R::None : result;
  attackerDamage = defenderDamage = 0;
  winnerSide = attackerHasThem ? defenderSide() : attackerSide;
}

void NavalBattle::PlayRound() {
  ResolveRound();
  // Passing true means that playing a round while in an earlier segment cannot lower the recorded
  // one.
  SegmentDone(true);
  // The round must be resolved first, as the loss rows depend on its results. Both passes use the
  // same loss event, and each clears it, so it ends up set for the defender.
  for (SideType side : {attackerSide, defenderSide()}) {
    for (const auto& fleet : AllCommittedForces(side)) fleet->CleanUp(true);
    PreComputeLosses(side);
  }
  auto entry = std::make_shared<NavalBattleLogEvent>();
  // The entry gets its own copy, because CleanBattleRound later wipes these figures from the live
  // battle.
  entry->battle = CloneForLogs();
  GD::AddLogEvent(entry);
  // The die is stored before the save, so that reloading cannot roll it again.
  GD::Save();
}

void NavalBattle::SegmentDone(bool doNotGoBackInSequence) {
  auto sequence = GD::GameSequence();
  int current = sequence ? sequence->segmentNumber : 0;
  // With the flag set, the recorded segment can only rise: 12 is kept when the current one is 10
  // or 12. Without it, any current number overwrites the old one.
  if (doNotGoBackInSequence && lastSegmentNumberDone >= current) return;
  lastSegmentNumberDone = current;
}

// Prepares for another round of the same battle: number, sides, place and winner are kept. Leaders
// are dropped, so a caller that goes on fighting must assign them again.
void NavalBattle::CleanBattleRound(bool clearCache) {
  modifier = 0;
  dieRoll1 = 0;
  diceRolled = false;
  lastSegmentNumberDone = 0;
  pursuitAttempted = pursuitFailed = false;
  pursuingSide = SideType::None;
  blockadedSide = SideType::None;
  attackingLeader = defendingLeader = nullptr;
  ClearResult();
  attackerMorale = defenderMorale = 0;
  // The cache is shared by all battles. SetDefaultValues passes false, since it runs in the
  // constructor, and merely making a copy must not empty it.
  if (clearCache) NavalCombatLossSegment::ResetCache();
}

void NavalBattle::ClearResult() {
  attackerResult = defenderResult = R::None;
  attackerDamage = defenderDamage = 0;
}

std::shared_ptr<NavalBattle> NavalBattle::CloneForLogs() const {
  auto copy = std::make_shared<NavalBattle>();
  copy->hexNumber = hexNumber;
  copy->seaAreaName = seaAreaName;
  CopyRoundFiguresTo(*copy);
  // The leaders are shared with the live battle, not duplicated; the figures below are plain
  // values.
  copy->attackingLeader = attackingLeader;
  copy->defendingLeader = defendingLeader;
  copy->attackerResult = attackerResult;
  copy->defenderResult = defenderResult;
  copy->attackerDamage = attackerDamage;
  copy->defenderDamage = defenderDamage;
  copy->attackerMorale = attackerMorale;
  copy->defenderMorale = defenderMorale;
  copy->isStationaryInterception = isStationaryInterception;
  copy->pursuitAttempted = pursuitAttempted;
  copy->pursuitFailed = pursuitFailed;
  copy->pursuingSide = pursuingSide;
  copy->blockadedSide = blockadedSide;
  copy->blockadeRunDirection = blockadeRunDirection;
  return copy;
}

// Built anew at each call, so the group is a snapshot: freeing a fleet afterwards does not remove
// it from a group already returned.
NavalForceGroup NavalBattle::AllCommittedForces() const {
  NavalForceGroup committed;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && IsForceCommitted(*fleet)) committed.Add(fleet);
  return committed;
}

NavalForceGroup NavalBattle::AllCommittedForces(SideType side) const {
  NavalForceGroup committed;
  for (const auto& fleet : GD::GetNavalForces(false))
    if (fleet && IsForceCommitted(*fleet) && fleet->side() == side) committed.Add(fleet);
  return committed;
}

std::shared_ptr<NavalUnitGroup> NavalBattle::NavalUnitScope(SideType side) const {
  auto committed = AllCommittedForces(side);
  // Transports count only when no squadron step is left. Two squadrons escorting three transports
  // give a scope of 2 units, and the transports affect neither morale nor the cap on K2 and C2.
  NavalUnitType kind = committed.SquadronSteps() > 0 ? NavalUnitType::S : NavalUnitType::T;
  auto scope = std::make_shared<NavalUnitGroup>();
  for (const auto& unit : committed.NavalUnits()->ToList())
    if (unit->type() == kind) scope->Add(unit);
  return scope;
}

int NavalBattle::Morale(SideType side) const {
  return NavalForceGroup::MostCommonMorale(NavalUnitScope(side)->ToList());
}

// K and K2 are limited by the units in scope, so K2 against one squadron counts 1. AllK counts the
// units of all the side's fleets instead.
int NavalBattle::NbUnitsDestroyed(NavalCombatLossType result, SideType side) const {
  switch (result) {
    case R::K2:
      return std::min(2, NavalUnitScope(side)->Count());
    case R::K:
      return std::min(1, NavalUnitScope(side)->Count());
    case R::AllK:
      return AllCommittedForces(side).NavalUnits()->Count();
    default:
      return 0;
  }
}

int NavalBattle::NbUnitsCaptured(NavalCombatLossType result, SideType side) const {
  switch (result) {
    case R::C2:
      return std::min(2, NavalUnitScope(side)->Count());
    case R::C:
      return std::min(1, NavalUnitScope(side)->Count());
    case R::AllC:
      return AllCommittedForces(side).NavalUnits()->Count();
    default:
      return 0;
  }
}

int NavalBattle::Casualties(SideType side) const {
  R result = Result(side);
  // A K with 2 damaged units makes 3 casualties. R adds nothing beyond its damage.
  return Damage(side) + NbUnitsDestroyed(result, side) + NbUnitsCaptured(result, side);
}

SideType NavalBattle::SideWithUnescortedTransports() const {
  // A side with no fleets at all is not unescorted; without the count test it would be sent to the
  // transport table.
  auto unescorted = [](const NavalForceGroup& forces) { return forces.Count() > 0 && forces.SquadronSteps() == 0; };
  bool attackers = unescorted(AttackingForces());
  bool defenders = unescorted(DefendingForces());
  if (attackers && defenders) return SideType::Both;
  if (attackers) return attackerSide;
  if (defenders) return defenderSide();
  return SideType::None;
}

bool NavalBattle::PursuitAllowed() const {
  SideType transports = SideWithUnescortedTransports();
  // The test for None matters: with no pursuer yet, pursuingSide is None too, and the comparison
  // alone would forbid the pursuit.
  if (transports != SideType::None && (transports == pursuingSide || transports == SideType::Both)) return false;
  // A side that pursued successfully and then won that round may not pursue again.
  if (pursuitAttempted && !pursuitFailed && winnerSide == pursuingSide) return false;
  if (AttackingForces().NavalUnits()->Count() == 0) return false;
  return DefendingForces().NavalUnits()->Count() > 0;
}

bool NavalBattle::SideMustWithdraw(SideType side) const {
  // Only the first committed fleet is asked; it speaks for its side.
  auto first = MainForce(side);
  return first && first->MustWithdraw();
}

std::shared_ptr<NavalForce> NavalBattle::RetreatingForce(SideType side) const {
  return SideMustWithdraw(side) ? MainForce(side) : nullptr;
}

// When both sides must withdraw, the attacker's fleet is the one returned.
std::shared_ptr<NavalForce> NavalBattle::RetreatingForce() const {
  if (SideMustWithdraw(attackerSide)) return MainForce(attackerSide);
  if (SideMustWithdraw(defenderSide())) return MainForce(defenderSide());
  return nullptr;
}

void NavalBattle::AssignLeaders() {
  // Reset first, so that a side without admirals ends with no leader rather than an earlier one.
  attackingLeader = defendingLeader = nullptr;
  auto attackers = AttackingForces();
  if (!attackers.Admirals().empty()) attackingLeader = attackers.BestAdmiral();
  auto defenders = DefendingForces();
  if (!defenders.Admirals().empty()) defendingLeader = defenders.BestAdmiral();
}

std::shared_ptr<NavalForce> NavalBattle::MainForce(SideType side) const {
  auto committed = AllCommittedForces(side);
  return committed.Count() > 0 ? committed[0] : nullptr;
}

// Finds only fleets still committed; one released by WithdrawForce no longer shows up here.
NavalForceGroup NavalBattle::WithdrawnNavalForces(SideType side) const {
  NavalForceGroup withdrawn;
  for (const auto& fleet : CommittedForces(side))
    if (fleet->hasWithdrawn) withdrawn.Add(fleet);
  return withdrawn;
}

void NavalBattle::WithdrawForce(const std::shared_ptr<NavalForce>& force) {
  // A fleet of another battle is left alone, as cleaning it would pull it out of that battle.
  if (!force || !IsForceCommitted(*force)) return;
  force->CleanUpBattleData();
  NavalForceDisplayManager::Synchronize(force, false);
}

bool NavalBattle::ASideHasBeenEliminated() const {
  auto noStepLeft = [](const NavalForceGroup& forces) {
    for (const auto& fleet : forces)
      if (fleet->NonDestroyedSteps() > 0) return false;
    return true;
  };
  // A side with no fleets also counts as eliminated, because the loop finds no step left.
  return noStepLeft(DefendingForces()) || noStepLeft(AttackingForces());
}

bool NavalBattle::RequireADieRoll() const { return AttackingForces().Steps() > 0 && DefendingForces().Steps() > 0; }

bool NavalBattle::IsLastRound() const {
  auto attackers = AttackingForces();
  auto defenders = DefendingForces();
  if (attackers.Count() == 0 || defenders.Count() == 0) return true;
  // A withdrawal by either side ends the battle, as does a failed pursuit; a successful one lets
  // it go on.
  bool someWithdrew =
      WithdrawnNavalForces(attackerSide).Count() > 0 || WithdrawnNavalForces(defenderSide()).Count() > 0;
  bool pursuitOver = pursuitAttempted && pursuitFailed;
  return someWithdrew || pursuitOver;
}

void NavalBattle::PreComputeLosses(SideType side) {
  auto loss = GE::GetOrCreate<LossGameEvent>();
  loss->Clear();
  // shared_from_this needs the battle to be held by a shared_ptr already; one on the stack would
  // throw here. The battle is set after Clear and before the rules.
  loss->SetNavalBattle(std::static_pointer_cast<NavalBattle>(shared_from_this()));
  loss->SetRules(NavalCombatLossSegment::RuleSet(side));
}

void NavalBattle::Cancel() {
  for (const auto& fleet : GD::GetNavalForces(true)) {
    if (fleet && IsForceCommitted(*fleet)) {
      fleet->CleanUpBattleData();
      NavalForceDisplayManager::Synchronize(fleet, false);
    }
  }
  // The number is kept aside because the reset sets it to 0. The fleets had to be freed earlier
  // still, as they are recognized by it.
  int key = number;
  SetDefaultValues();
  if (auto hud = GD::hud()) hud->RefreshContextalMenuSea();
  // The table may hold the last reference to this battle: nothing of it is read afterwards.
  GD::DeleteNavalBattle(key);
}

void NavalBattle::SetDefaultValues() {
  number = 0;
  attackerSide = SideType::None;
  auto grid = GD::map();
  // The constructor comes through here as well, so a game without a map yet must be allowed for.
  hexNumber = grid ? grid->outOfMapMinimalHex : 0;
  seaAreaName = SeaAreaName::None;
  round = logRound = 0;
  CleanBattleRound(false);
  isStationaryInterception = false;
  winnerSide = SideType::None;
  blockadedSide = SideType::None;
  blockadeRunDirection = RunTheBlockadeDirection::Exit;
}
