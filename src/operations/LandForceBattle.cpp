// A land force in battle: attacks, joining, pincer attacks, counter-attacks, charges, the Guard,
// advance after combat and the withdrawal questions.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "infra/LogUtil.h"
#include "map/HexCell.h"
#include "map/HexConnection.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "scenario/BattleHooks.h"
#include "scenario/MovementHooks.h"
#include "scenario/Option.h"
#include "scenario/ScenarioCore.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/CurrentSegment.h"
#include "sequence/GameSequence.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

using segment_rules::CurrentSegment;
using segment_rules::CurrentSegmentIs;

// Without a scenario no option counts as played.
bool IsOptionPlayed(OptionType option) {
  auto scenario = GD::scenario();
  return scenario && hooks::Core(scenario)->IsOptionPlayed(option);
}

bool Contains(const std::vector<int>& hexes, int hex) {
  return std::find(hexes.begin(), hexes.end(), hex) != hexes.end();
}

// Without a map the result is a default value, which spares the callers a null check of their own.
HexesAround NeighbourHexes(int hex) {
  auto grid = GD::map();
  return grid ? grid->AdjacentHexNumbers(hex) : HexesAround{};
}

// A die the rules may use; any other value is logged and refused.
bool IsDieFace(int dieRoll, const std::string& context) {
  // Tests the bare die before any modifier, so the callers must not add theirs first.
  if (dieRoll >= 1 && dieRoll <= 6) return true;
  LogUtil::LogMessage(context + ": die roll " + std::to_string(dieRoll) + " is not a face of a die; refused");
  return false;
}

// A land force of another side than `side` on the hex, committed to that battle, with a live
// combat unit.
bool HoldsLiveEnemyOfBattle(int hex, SideType side, int battleNumber) {
  return LandForce::ForcesInHex(hex).Has([side, battleNumber](const LandForcePtr& force) {
    return force->side() != side && force->battleNumber == battleNumber && force->CombatSteps(true) > 0;
  });
}

// One unit that may not stack is enough to make the whole force unstackable.
bool HoldsUnstackableUnit(const LandForce& force) {
  for (const auto& unit : force.UnitsInPlace())
    if (unit && !unit->MayStack()) return true;
  return false;
}

// The ratio below which a charge or the Guard may be committed: twice as high in a city.
bool RatioAllowsTacticalChoice(const LandBattle& battle, int hex) {
  // Without a map the hex counts as open ground, the stricter case. A raw ratio of 5 is then
  // refused but would pass in a city; the limit itself is refused too, so exactly 4 fails in the
  // open.
  auto grid = GD::map();
  bool openGround = !grid || !grid->HasCity(hex);
  return battle.RawRatio() < (openGround ? 4.0 : 8.0);
}

// Whether the force, standing on own, may attack the hex.
bool MayAttackHexFrom(const LandForce& force, int own, int hexNumber) {
  // A hex that already has a battle is not attacked anew.
  if (LandBattle::GetBattleAtHex(hexNumber)) return false;
  // Forces on one hex may not open attacks in different directions: a battle started from here
  // with another defence hex rules this target out.
  if (auto started = LandBattle::GetBattleStartedFromHex(own))
    if (started->defenseHexNumber != hexNumber) return false;
  auto scenario = GD::scenario();
  auto grid = GD::map();
  if (!scenario || !grid) return false;
  // Only a landing hex of the scenario may lie beyond the force's neighbours.
  if (!Contains(hooks::Movement(scenario)->AmphibiousLandingHexes(force), hexNumber) &&
      !NeighbourHexes(own).Contains(hexNumber))
    return false;
  // A single neutral unit holds back the whole force.
  for (const auto& unit : force.UnitsInPlace())
    if (unit && unit->IsNeutral()) return false;
  if (!hooks::Movement(scenario)->ForceMayAttack(force, hexNumber)) return false;
  // Being neighbours is not enough: an all-sea hex side between the two bars the attack.
  if (grid->IsHexConnection(own, hexNumber, HexSideType::AllSea)) return false;
  SideType ownSide = force.side();
  // At least one force of another side that is not neutral must have combat steps, so an empty hex
  // or one with only neutrals is no target.
  return LandForce::ForcesInHex(hexNumber).Has([ownSide](const LandForcePtr& other) {
    SideType otherSide = other->side();
    return otherSide != ownSide && otherSide != SideType::Neutral && other->CombatSteps(false) > 0;
  });
}

// A force arriving on a city hex whose enemies are all shut inside besieges it.
bool BesiegesHexFromOutside(const LandForce& force, int hex) {
  if (force.Count() < 1 || force.CombatSteps(false) < 1) return false;
  auto grid = GD::map();
  if (!grid || !grid->HasCity(hex)) return false;
  // Every step of another side goes into one of two sums. With 3 inside and 0 outside the hex is
  // besieged; with 3 and 1 the enemy still holds the field; with 0 and 0 there is nobody to
  // besiege.
  int inside = 0;
  int outside = 0;
  for (const auto& other : LandForce::ForcesInHex(hex)) {
    if (other->side() == force.side()) continue;
    (other->inCity || other->InBesiegedPosition() ? inside : outside) += other->CombatSteps(false);
  }
  return outside == 0 && inside >= 1;
}

}  // namespace

// Attack.

bool LandForce::MayAttackHex(int hexNumber) const { return MayAttackHexFrom(*this, this->hexNumber(), hexNumber); }

std::vector<int> LandForce::AttackableHexes() const { return AttackableHexes(hexNumber()); }

// The standing hex may differ from the force's real one, which answers what it could attack after
// moving there. Its present siege state says nothing about another hex, so BesiegesHexFromOutside
// works that out instead.
std::vector<int> LandForce::AttackableHexes(int standingHex) const {
  auto segment = CurrentSegment();
  bool declaring = std::dynamic_pointer_cast<DeclareCombatSegment>(segment) != nullptr;
  // The segment's side is read only after the cast has succeeded, so a null segment ends in the
  // empty answer below.
  bool computerMoving =
      std::dynamic_pointer_cast<MovementSegment>(segment) != nullptr && GD::IsSidePlayedByComputer(segment->side);
  if (!declaring && !computerMoving) return {};
  bool standsHere = standingHex == hexNumber();
  // A garrison sallies only against the besiegers of its own hex.
  if (standsHere && InBesiegedPosition())
    return LandBattle::GetBattleAtHex(standingHex) ? std::vector<int>{} : std::vector<int>{standingHex};
  std::vector<int> hexes;
  // The force's own standing hex comes first when it is the siege that may be attacked, followed
  // by landing hexes and then neighbours.
  if (standsHere ? InBeSiegingPosition() : BesiegesHexFromOutside(*this, standingHex)) hexes.push_back(standingHex);
  if (auto scenario = GD::scenario())
    for (int hex : hooks::Movement(scenario)->AmphibiousLandingHexes(*this)) hexes.push_back(hex);
  for (int hex : NeighbourHexes(standingHex))
    if (MayAttackHexFrom(*this, standingHex, hex)) hexes.push_back(hex);
  return hexes;
}

// A force already committed may not attack again. The list of hexes is built last, once the
// cheaper tests have passed.
bool LandForce::MayAttack() const {
  return CombatSteps(false) >= 1 && !CommittedBattle() && !AttackableHexes().empty();
}

// Marks only the force. The battle's own record of its forces, which CommittedBattle asks, is not
// touched here.
void LandForce::StartBattle(const LandBattle& battle) {
  firstIntoBattle = true;
  battleNumber = battle.number;
}

// Joining a battle.

bool LandForce::MayJoinABattle() {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && MayJoinBattle(*battle)) return true;
  return false;
}

// Refusals that hold in any segment come first, then the segment must allow joining, then the
// battle must be near, and finally the force needs somewhere to stand. The last test walks the map
// and is worth leaving to the end.
bool LandForce::MayJoinBattle(const LandBattle& battle) {
  if (GD::ReadOnlyMode() || battle.IsForceCommitted(*this)) return false;
  if (hasAttemptedToJoinBattle || hasAttemptedAPincerAttackWithSucess) return false;
  int own = hexNumber();
  // A force in a city may join a battle on its own hex; to join one elsewhere it needs a
  // siegeValue of at least 1.
  if (inCity && battle.defenseHexNumber != own && siegeValue < 1) return false;
  if (CombatSteps(true) <= 0 || demoralizedLevel > 0) return false;
  if (battle.ASideHasBeenEliminated() || battle.IsLastRound()) return false;
  if (InBesiegedPosition() && battle.defenseHexNumber != own) return false;
  auto scenario = GD::scenario();
  // One supply point is enough to bar the force, as it is in MayAdvanceAfterCombat.
  if (!scenario || !hooks::Battles(scenario)->ForceMayJoinBattle(*this, battle) || SupplyPoints() >= 1) return false;

  // Three kinds of force may join: in the join step, one whose own battle ended with a side
  // eliminated, or one that is uncommitted and has not withdrawn; in the voluntary withdrawal
  // step, one that has withdrawn.
  bool joinStep = CurrentSegmentIs<JoinBattleSegment>();
  auto committed = CommittedBattle();
  bool leavingFinishedBattle = joinStep && committed && committed->ASideHasBeenEliminated();
  bool free = joinStep && !hasWithdrawn && battleNumber <= 0;
  bool withdrawn = CurrentSegmentIs<VoluntaryWithdrawalSegment>() && hasWithdrawn;
  if (!leavingFinishedBattle && !free && !withdrawn) return false;

  // Any committed force of either side serves as the contact, so joining is possible next to a
  // friend as well as next to the enemy.
  bool near = battle.AllCommittedForces().Has(
      [this](const LandForcePtr& force) { return IsAdjacentOrSameHex(force->hexNumber()); });
  if (!near) return false;
  // A force already in contact with the enemy needs no option. For any other an empty list means
  // that no hex can take it, so it may not join.
  return !NeedToMoveAfterJoiningBattle(battle.number) || !MovementOptionsAfterJoiningBattle(battle.number).empty();
}

// The same hex passes without a map. Otherwise the hexes must be neighbours by land, which is
// stricter than NeighbourHexes.
bool LandForce::IsAdjacentOrSameHex(int hexNumber) const {
  int own = this->hexNumber();
  if (hexNumber == own) return true;
  auto grid = GD::map();
  return grid && Contains(grid->AdjacentLandHexesAsInt(own), hexNumber);
}

// One live enemy of that battle on an adjacent land hex is enough to let the force fight from
// where it stands.
bool LandForce::NeedToMoveAfterJoiningBattle(int battleNumber) {
  SideType own = side();
  for (int hex : AdjacentLandHexesAsInt(hexNumber(), false, true))
    if (HoldsLiveEnemyOfBattle(hex, own, battleNumber)) return false;
  return true;
}

// An empty list has two meanings, no move needed or no hex available, so callers ask
// NeedToMoveAfterJoiningBattle first, as MayJoinBattle does.
std::vector<std::shared_ptr<MoveOption>> LandForce::MovementOptionsAfterJoiningBattle(int battleNumber) {
  if (battleNumber <= 0 || !NeedToMoveAfterJoiningBattle(battleNumber)) return {};
  int own = hexNumber();
  // A force in a city stays where it is, and its own hex is the only option.
  if (inCity) return {std::make_shared<MoveOption>(own, 0, CellMoveStatusType::MoveOrigin)};

  auto grid = GD::map();
  if (!grid) return {};
  SideType ownSide = side();
  SideType enemySide = Side::Opposite(ownSide);
  std::vector<int> vacated = LandBattle::VacatedHexesBySideInAllBattles(ownSide);
  bool unstackable = HoldsUnstackableUnit(*this);
  // A unit bound to its home country that already stands outside it keeps the whole force put.
  bool boundAbroad = false;
  for (const auto& unit : GetLandUnits())
    if (unit && !unit->MayLeaveHomeCountry() && !unit->InHomeCountry()) boundAbroad = true;

  std::vector<int> candidates = AdjacentLandHexesAsInt(own, false, false);
  candidates.push_back(own);
  // The candidates are checked from the last to the first, but the marks are kept by index, so the
  // options come out in the order of the candidates.
  std::vector<bool> kept(candidates.size(), false);
  for (int index = int(candidates.size()) - 1; index >= 0; --index) {
    int hex = candidates[index];
    bool nextToBattle = false;
    for (int around : AdjacentLandHexesAsInt(hex, false, true))
      if (HoldsLiveEnemyOfBattle(around, ownSide, battleNumber)) nextToBattle = true;
    if (!nextToBattle || !MayMoveIntoHex(hex, false, false)) continue;
    LandForceGroup onHex = ForcesInHex(hex);
    // Only enemies in the field with combat steps close the hex; a besieged garrison does not.
    bool enemyInField = onHex.Has([enemySide](const LandForcePtr& force) {
      return force->side() == enemySide && !force->InBesiegedPosition() && force->CombatSteps(false) > 0;
    });
    if (enemyInField || grid->HexContainsNeutralUnits(hex)) continue;
    LandForceGroup friends = ForcesInHex(ownSide, hex, false);
    // Friends may be joined only if they fight in this same battle, judged by the first of them.
    if (friends.Count() > 0 && (!friends[0]->CommittedBattle() || friends[0]->battleNumber != battleNumber)) continue;
    // A hex this side has vacated in any battle is barred, not just one vacated in the battle
    // being joined.
    if (Contains(vacated, hex)) continue;
    // Stacking is checked both ways: an unstackable force needs an empty hex, and an unstackable
    // unit already there keeps everyone else out.
    if (unstackable && onHex.Count() > 0) continue;
    if (onHex.Has([](const LandForcePtr& force) { return HoldsUnstackableUnit(*force); })) continue;
    if (boundAbroad) continue;
    kept[index] = true;
  }
  std::vector<std::shared_ptr<MoveOption>> options;
  for (size_t index = 0; index < candidates.size(); ++index)
    if (kept[index]) options.push_back(std::make_shared<MoveOption>(candidates[index], 1, CellMoveStatusType::MoveOK));
  return options;
}

// Without units or without a leader the modifier is 0.
int LandForce::JoinBattleModifier() const {
  auto leader = LandUnits ? LandUnits->BestLeader() : nullptr;
  return leader ? leader->LeaderShip() : 0;
}

// No leader means a 5 is needed, a leadership of 2 lowers it to 3, and from 4 upwards the result
// stays at 1, so every face of the die succeeds.
int LandForce::MinimumRollToJoinBattle() const { return std::max(1, 5 - JoinBattleModifier()); }

bool LandForce::JoinBattleRollSucceeds(int dieRoll) const {
  // A value that is no die face is logged and counts as a failed roll.
  return IsDieFace(dieRoll, "Join battle of force " + std::to_string(number)) && dieRoll >= MinimumRollToJoinBattle();
}

void LandForce::JoinBattle(const std::shared_ptr<LandBattle>& battle) {
  LandBattle::ForceJoinBattle(battle, Self(), false);
}

// Pincer attacks.

std::vector<int> LandForce::PincerAttackHexes() const {
  SideType own = side();
  if (!IsOptionPlayed(OptionType::ManoeuvreSurLesArrieres) || own != SideType::ProFrench) return {};
  if (CommittedBattle() || hasAttemptedAPincerAttack || hasAttemptedAPincerAttackWithSucess) return {};
  // Only a force with a leader that is not besieged may try this, and only while attacks are being
  // declared.
  if (!CurrentSegmentIs<DeclareCombatSegment>() || IsBesieged() || !HasLeader()) return {};

  const HexesAround around = NeighbourHexes(hexNumber());
  // Pairs of target hex and battle number; the number is needed by the second pass, which looks
  // for friends in the same battle.
  std::vector<std::pair<int, int>> targets;
  for (int hex : around) {
    for (const auto& force : ForcesInHex(hex)) {
      if (force->side() == own) continue;
      auto battle = force->CommittedBattle();
      // A battle in which this side already has two forces takes no further pincer attack.
      if (!battle || battle->CommittedForces(own).Count() >= 2) continue;
      targets.emplace_back(hex, force->battleNumber);
      // One enemy force in an open battle is enough, so each hex is listed at most once.
      break;
    }
  }
  // A friendly force of that battle next to the attacker already fights on this side of it.
  for (int index = int(targets.size()) - 1; index >= 0; --index) {
    int battleNumber = targets[index].second;
    bool friendNear = false;
    for (int hex : around)
      if (ForcesInHex(hex).Has([this, own, battleNumber](const LandForcePtr& force) {
            // The attacker itself is left out, so that its own battleNumber cannot rule out its
            // target.
            return force.get() != this && force->side() == own && force->battleNumber == battleNumber;
          }))
        friendNear = true;
    if (friendNear) targets.erase(targets.begin() + index);
  }
  std::vector<int> hexes;
  for (const auto& [hex, battleNumber] : targets) hexes.push_back(hex);
  return hexes;
}

bool LandForce::MayPincerAttackAt(int hex) const { return Contains(PincerAttackHexes(), hex); }

bool LandForce::PincerAttackRollSucceeds(int dieRoll, int modifier) const {
  // The face is checked before the modifier is added: a 6 with a modifier of 1 counts as 7, while
  // a die of 7 is refused.
  return IsDieFace(dieRoll, "Pincer attack of force " + std::to_string(number)) &&
         dieRoll + modifier >= MinimumRollForAPincerAttack();
}

void LandForce::PincerAttack(const std::shared_ptr<LandBattle>& battle) {
  LandBattle::ForcePincerAttackInBattle(battle, Self());
}

// Tactical choices of a round.

bool LandForce::MayCounterAttack() {
  auto battle = CommittedBattle();
  if (!battle || battle->isOver) return false;
  SideType own = side();
  // Only the defender may counter-attack, once and before this round's combat has taken place.
  if (own != battle->defenderSide() || battle->combatOccuredThisRound || battle->counterAttack) return false;
  if (CombatSteps(false) <= 0 || inCity || InBesiegedPosition()) return false;
  // The counter-attack goes into the attacker's hex, so the force must be able to enter it.
  if (!MayMoveIntoHex(battle->attackHexNumber, false, true)) return false;
  auto segment = CurrentSegment();
  // The side is read only when the cast has found a counter-attack segment, so a null segment is
  // simply refused.
  return std::dynamic_pointer_cast<CounterAttackSegment>(segment) && segment->side == own;
}

bool LandForce::MayCavalryCharge() const {
  auto battle = CommittedBattle();
  if (!battle || !IsOptionPlayed(OptionType::CavalryCharge)) return false;
  if (!CurrentSegmentIs<CityShelterSegment>() || CavalrySteps(false) <= 0) return false;
  // Charge and Guard exclude each other for the French; MayCommitFrenchGuard makes the opposite
  // check on cavalryCharge.
  if (side() == SideType::ProFrench && battle->frenchImperialGuard) return false;
  return RatioAllowsTacticalChoice(*battle, hexNumber());
}

bool LandForce::MayCommitFrenchGuard() const {
  auto battle = CommittedBattle();
  if (!battle || !IsOptionPlayed(OptionType::FrenchImperialGuard)) return false;
  SideType own = side();
  if (!CurrentSegmentIs<CityShelterSegment>() || own != SideType::ProFrench) return false;
  // One Guard unit in the force is enough.
  bool guard = false;
  for (const auto& unit : GetLandUnits())
    if (auto combat = std::dynamic_pointer_cast<CombatLandUnit>(unit); combat && combat->IsGuard()) guard = true;
  if (!guard) return false;
  const auto& charged = battle->cavalryCharge;
  if (std::find(charged.begin(), charged.end(), own) != charged.end() || battle->frenchImperialGuard) return false;
  if (!RatioAllowsTacticalChoice(*battle, hexNumber())) return false;
  // A pincer attempt by any force of this side rules out the Guard, even if that force has nothing
  // to do with this battle.
  return !GD::GetForces(false).Has(
      [own](const LandForcePtr& force) { return force->side() == own && force->hasAttemptedAPincerAttack; });
}

// Advance after combat.

bool LandForce::MayAdvanceAfterCombat(bool allowDetachPossiiblities) const {
  if (GD::ReadOnlyMode()) return false;
  auto battle = CommittedBattle();
  if (!battle || inCity) return false;
  // With detaching allowed some supplied steps are enough, since the rest can stay behind;
  // otherwise the whole force must be fully supplied.
  if (allowDetachPossiiblities ? SuppliedCombatSteps() <= 0 : !IsFullySupplied()) return false;
  if (hasWithdrawn || hasAdvancedAfterCombat) return false;
  // A battle decided by a die roll must have been fought this round first, while one that needs no
  // roll allows the advance at once.
  if (!battle->combatOccuredThisRound && battle->RequireADieRoll()) return false;
  if (CombatSteps(true) <= 0 || SupplyPoints() >= 1) return false;
  return !CurrentSegmentIs<CounterAttackSegment>();
}

// Lists the hexes given up by the other side that this force can enter. Whether it may advance at
// all is not asked here but in MayAdvanceAfterCombat.
std::vector<int> LandForce::AdvanceAfterCombatOptions() {
  auto battle = CommittedBattle();
  if (!battle) return {};
  std::vector<int> hexes;
  for (int hex : battle->VacatedHexesBySide(Side::Opposite(side())))
    if (MayMoveIntoHex(hex, false, false)) hexes.push_back(hex);
  return hexes;
}

// Withdrawal from battle.

bool LandForce::ShouldWithdrawFromBattle() const {
  if (hasWithdrawn || !CommittedBattle()) return false;
  auto scenario = GD::scenario();
  bool bySea = scenario && hooks::Movement(scenario)->MayForceWithdrawBySea(*this);
  // A garrison without siege value has no way out by land, so it is asked to leave only if the
  // scenario lets it go by sea.
  if (inCity && siegeValue <= 0 && !bySea) return false;
  // Two causes: morale below 1, or standing in a besieging position without actually besieging.
  return Morale(false) < 1 || (InBeSiegingPosition() && !IsBesieging());
}

// Adds the segment and the read-only check to ShouldWithdrawFromBattle, which can be asked at any
// time.
bool LandForce::MustWithdrawFromBattle() const {
  return !GD::ReadOnlyMode() && CurrentSegmentIs<MandatoryWithdrawalSegment>() && ShouldWithdrawFromBattle();
}

// The morale limit complements that of ShouldWithdrawFromBattle: at 1 or more leaving is a choice,
// below 1 a duty.
bool LandForce::MightVoluntaryWithdrawFromBattle() const { return Morale(false) >= 1 && !hasWithdrawn; }

// The number of units able to leave early must equal the combat steps. With 2 such units in a
// force of 3 steps this fails, while MightWithdrawBeforeBattleRound, content with one unit, still
// answers true.
bool LandForce::MayWithdrawBeforeBattleRound() const {
  if (!CurrentSegmentIs<CityShelterSegment>() || hasWithdrawn) return false;
  int early = 0;
  for (const auto& unit : GetLandUnits())
    if (unit && unit->MayWithdrawBeforeBattleRound()) ++early;
  return early == CombatSteps(false);
}

bool LandForce::MightWithdrawBeforeBattleRound() const {
  if (!CurrentSegmentIs<CityShelterSegment>() || hasWithdrawn) return false;
  for (const auto& unit : GetLandUnits())
    if (unit && unit->MayWithdrawBeforeBattleRound()) return true;
  return false;
}

bool LandForce::MayWithDrawFromBattle() const {
  if (GD::ReadOnlyMode()) return false;
  auto battle = CommittedBattle();
  if (!battle || inCity) return false;
  auto scenario = GD::scenario();
  if (!scenario || !hooks::Battles(scenario)->ForceMayWithdrawFromBattle(*this)) return false;
  // Comes ahead of the segment test below because an early withdrawal belongs to the city shelter
  // step, before the round is fought.
  if (MayWithdrawBeforeBattleRound()) return true;
  // The ordinary withdrawal follows a round that has been fought, and a force that tried to join a
  // battle or has advanced has used up its chance.
  return CurrentSegmentIs<VoluntaryWithdrawalSegment>() && !hasAttemptedToJoinBattle && !hasWithdrawn &&
         !hasAdvancedAfterCombat && battle->combatOccuredThisRound;
}

// Unlike MayWithDrawFromBattle this does not refuse a force in a city, so a garrison can leave
// through its port if the scenario allows it.
bool LandForce::MayWithDrawBySea() const {
  if (GD::ReadOnlyMode()) return false;
  auto scenario = GD::scenario();
  return scenario && hooks::Movement(scenario)->MayForceWithdrawBySea(*this) &&
         CurrentSegmentIs<VoluntaryWithdrawalSegment>() && !hasWithdrawn;
}

// Asks the battles themselves rather than battleNumber and returns the first that lists the force,
// or null. Each call goes through the table, so callers keep the result.
std::shared_ptr<LandBattle> LandForce::CommittedBattle() const {
  for (const auto& [number, battle] : GD::landBattles())
    if (battle && battle->IsForceCommitted(*this)) return battle;
  return nullptr;
}

int LandForce::Morale(bool cityBonus) const {
  // In a battle the value comes from the battle for the whole side, and the cityBonus argument
  // plays no part.
  if (auto battle = CommittedBattle()) return battle->Morale(side(), false);
  return landForceGroup().Morale(demoralizedLevel, cityBonus);
}

// The counter follows also a force that has just left play, which takes it off the map.
void LandForce::CleanUp(bool synchView) {
  // Taken before anything else, so that the force stays alive after it is removed from play and
  // can still be handed to the display.
  auto self = Self();
  // Destroyed units go first, as the count below decides whether anything is left of the force.
  if (LandUnits) LandUnits->CleanDestroyedUnits();
  CheckEntrenchment();
  if (Count() < 1) {
    // An attack declared with a stack that is now gone is called off, so that no force stays
    // committed to a battle the table no longer holds.
    if (CurrentSegmentIs<DeclareCombatSegment>())
      if (auto battle = CommittedBattle()) battle->Cancel();
    // Comes after the battle is cancelled, since CommittedBattle has to find the force among the
    // committed ones.
    GD::RemoveForceFromPlay(self);
  }
  if (synchView) ForceDisplayManager::Synchronize(self, true);
}
