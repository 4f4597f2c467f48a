// The voluntary withdrawal segments (x670, x680, x705, x710) and the mandatory ones (x760, x770):
// forces leave their battles, forces advance into hexes the enemy left, stormed cities give up.
#include <memory>
#include <vector>

#include "eventlog/LandCombatLogEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "forces/MoveManager.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "phases/BattleSegmentSupport.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"

namespace {

using battle_segments::TableBattles;
using battle_segments::TwoParts;

// Lets forces leave or follow up a battle, by choice or by obligation, with a shared base that
// counts who can do either. The derived segments define who withdraws and which counters are
// marked. Preparation clears the two title flags and looks for active battles; the player or the
// computer then acts. On leaving, withdrawals are entered in the battles and vacated hexes are
// cleared before the battle round's own closing step runs.
bool IsAdvancer(LandForce& force) {
  return force.Count() > 0 && force.MayAdvanceAfterCombat(true) && !force.AdvanceAfterCombatOptions().empty();
}

}  // namespace

// Shared.

std::string WithdrawalSegmentBase::Title() const {
  // The title follows the flags, so it names retreat, advance or both depending on what the
  // battles counted so far allow.
  return TwoParts(mayRetreat ? L::Str(RetreatKey()) : "",
                  mayAdvanceAfterBattle ? L::Str("Force_Menu_AdvanceAfterCombat") : "");
}

std::string WithdrawalSegmentBase::Details() const {
  return TwoParts(mayRetreat ? L::Str(RetreatKey() + "_Details") : "",
                  mayAdvanceAfterBattle ? L::Str("Step_EndOfRound_Details") : "");
}

GameEntityRulesList WithdrawalSegmentBase::RuleSet() {
  auto rules = GE::GetOrCreate<LossGameEvent>()->rules();
  // With no rules set, an empty list is returned instead of following a null pointer.
  return rules ? *rules : GameEntityRulesList{};
}

bool WithdrawalSegmentBase::CountWithdrawersAndAdvancers(LandBattle& battle) {
  int withdrawers = 0;
  int advancers = 0;
  // A force can count in both tallies, so their sum is not a number of forces; it is only compared
  // with zero.
  for (const auto& force : battle.CommittedForces(side)) {
    if (IsWithdrawer(*force)) ++withdrawers;
    if (IsAdvancer(*force)) ++advancers;
  }
  // The flags are only raised here, so they add up over several battles. Each PrepareRun must
  // lower them first, or the titles would keep the previous run's choices.
  if (advancers > 0) mayAdvanceAfterBattle = true;
  if (withdrawers > 0) mayRetreat = true;
  auto grid = GD::map();
  // A battle without a valid defense hex is reported as having nothing to do, although its forces
  // have already raised the flags.
  if (!grid || !grid->HexWithNumber(battle.defenseHexNumber)) return false;
  return withdrawers + advancers > 0;
}

void WithdrawalSegmentBase::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  CleanForLogsandUndo();
  for (const auto& force : LandForce::Forces(side))
    if (MarksOnMap(*force)) MarkBattleHex(force->hexNumber());
}

bool WithdrawalSegmentBase::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  if (!force || force->side() != GD::SidePlayedByHumanPlayerOnThisDevice()) return false;
  return MarksOnMap(*force);
}

// Voluntary.

bool VoluntaryWithdrawalSegment::IsWithdrawer(LandForce& force) const {
  if (force.Count() == 0) return false;
  // Either way out, by sea or by land, is enough here, whereas MarksOnMap accepts only the land
  // one.
  if (!force.MayWithDrawBySea() && !force.MayWithDrawFromBattle()) return false;
  return force.MightVoluntaryWithdrawFromBattle() && !force.WithdrawalOptions().empty();
}

// Withdrawal by sea makes a battle active but does not mark the counter.
bool VoluntaryWithdrawalSegment::MarksOnMap(LandForce& force) const {
  if (force.CommittedBattle() && force.MayWithDrawFromBattle() && force.MightVoluntaryWithdrawFromBattle() &&
      !force.WithdrawalOptions().empty())
    return true;
  return force.CommittedBattle() && IsAdvancer(force);
}

bool VoluntaryWithdrawalSegment::SomethingToDoThisSegment(LandBattle& battle) {
  // The role filter comes first, so a battle it rejects does not raise the title flags.
  if (!PassesRoleFilter(battle)) return false;
  return CountWithdrawersAndAdvancers(battle);
}

bool VoluntaryWithdrawalSegment::PrepareRun() {
  GD::Save();
  LandForce::GlobalClearCache();
  mayRetreat = false;
  mayAdvanceAfterBattle = false;
  // This looks at the round's active battles, not this segment's, so replays are cleared even when
  // the segment itself then has nothing to do.
  if (!BattleRoundSegment::ActiveBattles().empty()) land_force_replay::GlobalClearReplays();
  auto active = ActiveBattlesForThisSegment();
  if (active.empty()) return false;
  for (const auto& battle : active) battle->lossDuetoEnemyCav = false;
  // Earlier snapshots are dropped so that the recorded one is the state before any withdrawal.
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  LandForce::GlobalSupplyCheck(side);
  return true;
}

void VoluntaryWithdrawalSegment::AIRun() {
  auto& decisions = BattleDecisions::Get();
  for (const auto& battle : ActiveBattlesForThisSegment()) {
    // Withdrawal is decided before advance, and the advance step is run for every active battle,
    // whether or not the side withdrew from it.
    if (decisions.DoesAIVolontaryWithdraw(*battle)) decisions.Withdraw(*battle);
    decisions.AdvanceAfterCombat(*battle);
  }
  CleanForLogsandUndo();
  GD::GameSequence()->Run();
}

void VoluntaryWithdrawalSegment::BeforeNextSegment() {
  // The forces have already moved and carry hasWithdrawn; only now is each one's battle told. A
  // force without a committed battle is passed over.
  for (const auto& force : LandForce::Forces(side))
    if (force->hasWithdrawn)
      if (auto battle = force->CommittedBattle()) battle->WithdrawForce(force);
  // The enemy's vacated hexes are left uncleared when the segment belongs to the active side as
  // defender.
  if (!activeSideAndDefending) {
    SideType enemy = Side::Opposite(side);
    for (const auto& battle : TableBattles()) battle->ClearVacatedHexes(enemy);
  }
  CheckFleetsInPort();
  GD::ApplyTempLossAndForcePool();
  BattleRoundSegment::BeforeNextSegment();
}

// Mandatory.

bool MandatoryWithdrawalSegment::IsWithdrawer(LandForce& force) const { return force.MustWithdrawFromBattle(); }

bool MandatoryWithdrawalSegment::MarksOnMap(LandForce& force) const {
  return force.CommittedBattle() && (force.MustWithdrawFromBattle() || IsAdvancer(force));
}

bool MandatoryWithdrawalSegment::SomethingToDoThisSegment(LandBattle& battle) {
  return CountWithdrawersAndAdvancers(battle);
}

void MandatoryWithdrawalSegment::SurrenderAssaultedCities() {
  for (const auto& battle : TableBattles()) {
    // Only an assault whose defender has morale of zero or less goes on.
    if (!battle->IsAssault() || battle->Morale(battle->defenderSide(), false) > 0) continue;
    bool attackerFights = false;
    // The city falls only if someone is there to take it: at least one attacking force that has
    // not withdrawn and still has combat steps.
    for (const auto& force : battle->CommittedForces(battle->attackerSide))
      if (!force->hasWithdrawn && force->CombatSteps(false) > 0) attackerFights = true;
    if (!attackerFights) continue;
    battle->DefendingForces().Surrender(true);
    // The hex is recorded as vacated by the defender, for the clearing of vacated hexes when a
    // segment ends.
    battle->AddVacatedHex(battle->defenseHexNumber, battle->defenderSide());
    auto entry = std::make_shared<CitySurrenderLogEvent>();
    if (auto grid = GD::map()) entry->cityName = grid->GetNameAtHex(battle->defenseHexNumber);
    GD::AddLogEvent(entry);
  }
}

bool MandatoryWithdrawalSegment::PrepareRun() {
  GD::Save();
  LandForce::GlobalClearCache();
  mayRetreat = false;
  mayAdvanceAfterBattle = false;
  auto active = ActiveBattlesForThisSegment();
  // With no active battle the method stops here, so assaulted cities are not made to surrender
  // either.
  if (active.empty()) return false;
  for (const auto& battle : active) battle->lossDuetoEnemyCav = false;
  // Surrenders come before the supply check, which therefore sees the map without the fallen
  // defenders holding out.
  SurrenderAssaultedCities();
  LandForce::GlobalSupplyCheck(side);
  return true;
}

void MandatoryWithdrawalSegment::AIRun() {
  // The computer only advances here; its compulsory withdrawals are carried out by
  // BeforeNextSegment.
  for (const auto& battle : ActiveBattlesForThisSegment()) BattleDecisions::Get().AdvanceAfterCombat(*battle);
  CleanForLogsandUndo();
  GD::GameSequence()->Run();
}

bool MandatoryWithdrawalSegment::ShouldAskConfirmationBeforeNextSegment() const {
  for (const auto& force : LandForce::Forces(side))
    if (force->MustWithdrawFromBattle() && force->WithdrawalOptions().size() > 1) return true;
  return false;
}

std::string MandatoryWithdrawalSegment::ConfirmationMessageBeforeNextSegment() const {
  return L::Str("Step_MandatoryWithdrawal_Warning");
}

void MandatoryWithdrawalSegment::BeforeNextSegment() {
  for (const auto& force : LandForce::Forces(side)) {
    // Forces that have already met their obligation are skipped; the rest are moved automatically,
    // whichever side is played by a person.
    if (!force->MustWithdrawFromBattle()) continue;
    MoveManager::AutoRetreat(force);
    // The battle is told after the retreat has been made, and only if the force still belongs to
    // one.
    if (auto battle = force->CommittedBattle()) battle->WithdrawForce(force);
  }
  SideType enemy = Side::Opposite(side);
  // Vacated hexes are cleared once all compulsory retreats are done, and here without the role
  // condition of the voluntary segment.
  for (const auto& battle : TableBattles()) battle->ClearVacatedHexes(enemy);
  GD::ApplyTempLossAndForcePool();
  CheckFleetsInPort();
  BattleRoundSegment::BeforeNextSegment();
}
