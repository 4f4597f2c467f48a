// The naval battle segments x220 to x320: the round, the losses, the pursuit, the retreat and the end of the battles.
#include <memory>
#include <string>
#include <vector>

#include "channels/LossChoice.h"
#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "forces/NavalForce.h"
#include "forces/NavalForceGroup.h"
#include "forces/NavalMoveManager.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/NavalUnitGroup.h"

namespace {

void PlayerPhase(Segment& segment) {
  segment.MapPiecesRefresh();
  // The event is only fetched, not created, so nothing is sent if it does not exist yet.
  if (auto runtime = GE::Get<RuntimeGameEvent>()) runtime->SendPlayerPhase();
}

// The round's sunk ships leave both sides, this side first, and admirals left alone meet their fate.
void RemoveLosses(const NavalBattle& battle, SideType side) {
  SideType other = Side::Opposite(side);
  // Both sides lose their ships before either side's admirals are checked, so an admiral whose
  // last ship has just sunk is found alone. The committed forces are asked for again after the
  // removal, so the check does not work on groups taken before it.
  battle.CommittedForces(side).DestroyLossesDuringBattle();
  battle.CommittedForces(other).DestroyLossesDuringBattle();
  battle.CommittedForces(side).KillAdmiralsIfAlone();
  battle.CommittedForces(other).KillAdmiralsIfAlone();
}

}  // namespace

// Battles that are over are dropped before the segment's own question is put, so that question
// cannot mark them. The list keeps the order of the table.
std::vector<std::shared_ptr<NavalBattle>> NavalBattleRoundSegment::ActiveBattlesForThisSegment() {
  std::vector<std::shared_ptr<NavalBattle>> active;
  // A copy: the questions below may mark a battle, never the table.
  auto table = GD::navalBattles();
  for (const auto& [number, battle] : table)
    if (battle && !battle->isOver && SomethingToDoThisSegment(*battle)) active.push_back(battle);
  return active;
}

// The list is built anew on every call, so each call puts the segment's question to the battles
// again, along with any mark that question makes. Null means that no battle is waiting.
std::shared_ptr<NavalBattle> NavalBattleRoundSegment::NavalBattleToProcess() {
  auto active = ActiveBattlesForThisSegment();
  return active.empty() ? nullptr : active.front();
}

void NavalBattleRoundSegment::BeforeNextSegment() {
  if (auto battle = GD::currentNavalBattle()) battle->SegmentDone(true);
  // The current battle is read again because SegmentDone may have changed it. The next one is
  // chosen only if none is current, so a battle still in progress keeps its place.
  if (!GD::currentNavalBattle()) GD::SetCurrentNavalBattle(NavalBattleToProcess());
}

// PursuitSegment uses this to go back to the combat segment for another round. Without a sequence
// it gives -1.
int NavalBattleRoundSegment::NextBattleSegmentNumber() const {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->GetPreviousSegmentNumber<NavalCombatSegment>(SideType::None) : -1;
}

std::string NavalCombatSegment::Title() const { return L::Str("Step_NavalCombat"); }

bool NavalCombatSegment::PrepareRun() {
  GD::Save();
  // The casualty status is reset before every round, even if no battle is then found and the
  // segment has nothing to run.
  NavalForce::ResetCasuatyStatus();
  auto battle = NavalBattleToProcess();
  if (!battle) return false;
  GD::SetCurrentNavalBattle(battle);
  return true;
}

void NavalCombatSegment::PlayerRun() {
  PlayerPhase(*this);
  auto battle = NavalBattleToProcess();
  GD::SetCurrentNavalBattle(battle);
  if (auto hud = GD::hud(); hud && battle) hud->ShowNavalBattleWindow(battle);
}

void NavalCombatSegment::BeforeNextSegment() {
  // The pursuit marks are cleared before the base class runs, because that call may put another
  // battle in the current one's place and the marks would then be cleared on the wrong battle.
  if (auto battle = GD::currentNavalBattle()) battle->pursuitFailed = battle->pursuitAttempted = false;
  NavalBattleRoundSegment::BeforeNextSegment();
}

std::string NavalCombatLossSegment::Title() const { return L::Str("Loss_Choice"); }

// A choice needs something sunk or damaged and at least one ship that is neither sunk nor
// captured. With 5 ships, 1 sunk and 1 captured, 2 is below 5 and there is a choice; with 3 sunk
// and 2 captured the whole force is gone and there is none. Captures alone, without damage, open
// no choice, and a missing scope counts as 0 ships.
bool NavalCombatLossSegment::AChoiceToMake(SideType ofSide) {
  auto battle = NavalBattleToProcess();
  if (!battle) return false;
  auto scope = battle->NavalUnitScope(ofSide);
  const int units = scope ? scope->Count() : 0;
  const NavalCombatLossType result = battle->Result(ofSide);
  const int sunk = battle->NbUnitsDestroyed(result, ofSide);
  const int captured = battle->NbUnitsCaptured(result, ofSide);
  return sunk + battle->Damage(ofSide) > 0 && sunk + captured < units;
}

bool NavalCombatLossSegment::PrepareRun() {
  auto scenario = GD::scenario();
  return scenario && scenario->MayChooseCombatLosses() && AChoiceToMake(side);
}

void NavalCombatLossSegment::PlayerRun() {
  PlayerPhase(*this);
  auto battle = NavalBattleToProcess();
  GD::SetCurrentNavalBattle(battle);
  auto hud = GD::hud();
  // Without a battle or a window nobody could validate the choice, so the sequence is run here or
  // the phase would wait for an answer that cannot come.
  if (!battle || !hud) {
    if (auto sequence = GD::GameSequence()) sequence->Run();
    return;
  }
  // The ships stay in their own fleets: this one only holds them for the window and its rows.
  auto holder = std::make_shared<NavalForce>();
  holder->AddNavalUnits(battle->NavalUnitScope(side));
  holder->seaAreaName = battle->seaAreaName;
  holder->SetHexNumber(battle->hexNumber);
  auto fleets = std::make_shared<NavalForceGroup>(holder);
  auto loss = GE::GetOrCreate<LossGameEvent>();
  // The event may be left over from an earlier choice; it is cleared before this battle, its
  // fleets and its rules are set.
  loss->Clear();
  loss->SetNavalBattle(battle);
  loss->SetNavalForces(fleets);
  loss->lossToTake = battle->Casualties(side);
  loss->SetRules(RuleSet(side));
  auto request = std::make_shared<LossChoiceRequest>();
  request->navalForces = fleets;
  request->mayCancel = false;
  // Sunk ships are not removed by the window; CleanLosses takes them out when the segment is left.
  request->destroyLosses = false;
  request->globalRules = true;
  request->onValidate = [] {
    if (auto sequence = GD::GameSequence()) sequence->Run();
  };
  hud->ShowLossChoice(request);
}

GameEntityRulesList NavalCombatLossSegment::RuleSet() {
  auto rules = RuleSet(side);
  return rules ? *rules : GameEntityRulesList{};
}

// The order matters: CleanLosses also sets the current battle, which the base class then closes
// with SegmentDone. The temporary losses are applied between the two, once the sunk ships have
// left their fleets.
void NavalCombatLossSegment::BeforeNextSegment() {
  CleanLosses();
  GD::ApplyTempLossAndForcePool();
  NavalBattleRoundSegment::BeforeNextSegment();
}

void NavalCombatLossSegment::CleanLosses() {
  auto battle = NavalBattleToProcess();
  GD::SetCurrentNavalBattle(battle);
  auto sequence = GD::GameSequence();
  // The active side's loss segment stops here, so the round is cleaned up only in the other
  // side's. With no sequence there is no active side to compare with, and the cleaning goes ahead.
  if (!battle || (sequence && side == sequence->ActiveSide())) return;
  // The captures marked with the round are carried out here; the window changes damage only.
  for (SideType each : {side, Side::Opposite(side)})
    for (const auto& fleet : battle->CommittedForces(each))
      if (!fleet->UnitsToCapture().empty()) fleet->ConfirmCaptures();
  // The captures are confirmed before the removal, so they are settled while the fleets are still
  // whole.
  RemoveLosses(*battle, side);
}

std::string PursuitSegment::Title() const { return L::Str("Step_NavalPursuit"); }
std::string PursuitSegment::Details() const { return L::Str("Step_NavalPursuit_Details"); }

// This question also writes: a battle that allows no pursuit is marked as failed. As the battle
// received is const, the mark is set on the one stored in the table under the same number.
bool PursuitSegment::SomethingToDoThisSegment(const NavalBattle& battle) {
  if (!battle.PursuitAllowed()) {
    // The battle lives in the table: the mark is part of its state, not of this question.
    if (auto stored = GD::GetNavalBattle(battle.number)) stored->pursuitFailed = true;
    return false;
  }
  // The first committed force answers for the whole side, and the count is tested first because an
  // empty group has no element 0.
  auto committed = battle.CommittedForces(side);
  return committed.Count() > 0 && committed[0]->MayPursue();
}

bool PursuitSegment::PrepareRun() {
  GD::Save();
  auto battle = NavalBattleToProcess();
  if (!battle) return false;
  GD::SetCurrentNavalBattle(battle);
  return true;
}

void PursuitSegment::PlayerRun() {
  PlayerPhase(*this);
  auto battle = GD::currentNavalBattle();
  auto fleet = battle ? battle->MainForce(side) : nullptr;
  if (!fleet) return;
  // The sea view is centred only for a fleet at sea; for another fleet it stays where it is, but
  // the interception window still opens.
  if (fleet->AtSea())
    if (auto seas = SceneViews::SeaAreasView()) seas->CenterMapOn(fleet->seaAreaName);
  if (auto hud = GD::hud()) {
    hud->HideCurrentWindow();
    hud->ShowInterceptionWindow(fleet);
  }
}

// Only the winner's segment, with its pursuit under way, sends the sequence back to combat. In all
// other cases -1 is returned.
int PursuitSegment::CustomNextSegment() {
  auto battle = GD::currentNavalBattle();
  if (battle && battle->winnerSide == side && battle->IsPursuitOngoing()) return NextBattleSegmentNumber();
  return -1;
}

std::string NavalRetreatSegment::Title() const { return L::Str("Step_NavalRetreat"); }
std::string NavalRetreatSegment::Details() const { return L::Str("Step_NavalRetreat_Details"); }

bool NavalRetreatSegment::SomethingToDoThisSegment(const NavalBattle& battle) { return battle.SideMustWithdraw(side); }

bool NavalRetreatSegment::PrepareRun() {
  auto battle = NavalBattleToProcess();
  if (!battle) return false;
  GD::SetCurrentNavalBattle(battle);
  return true;
}

void NavalRetreatSegment::PlayerRun() {
  GD::EmptyForceSnapshots();
  GD::EmptyNavalForceSnapshots();
  GD::EmptyLogsSnapshots();
  // The snapshots are recorded before the automatic retreat below, so they hold the fleets where
  // they stood at the end of the battle.
  GD::RecordForceSnapshot();
  GD::RecordNavalForceSnapshot();
  GD::RecordLogsSnapshot();
  MapPiecesRefresh();
  if (auto battle = GD::currentNavalBattle()) NavalMoveManager::AutoRetreat(battle->RetreatingForce(side));
}

bool NavalRetreatSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return false;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const INavalForceCounter*>(component.get())) {
      // The first fleet counter on the piece decides. The test uses the battle that this fleet is
      // committed to, which need not be the current one.
      auto fleet = counter->navalForce();
      if (!fleet || fleet->side() != side) return false;
      auto battle = fleet->CommittedBattle();
      return battle && battle->SideMustWithdraw(side);
    }
  return false;
}

// The question stays open as long as the side still has to withdraw; once confirmed,
// AfterConfirmation tries the automatic retreat again.
bool NavalRetreatSegment::ShouldAskConfirmationBeforeNextSegment() const {
  auto battle = GD::currentNavalBattle();
  return battle && battle->SideMustWithdraw(side);
}

std::string NavalRetreatSegment::ConfirmationMessageBeforeNextSegment() const {
  return L::Str("Step_NavalRetreat_Warning");
}

void NavalRetreatSegment::AfterConfirmation() {
  if (auto battle = GD::currentNavalBattle()) NavalMoveManager::AutoRetreat(battle->RetreatingForce(side));
}

// The base class needs the current battle to close it, so it runs before EndBattles empties the
// table. The save comes last, so it is taken with the battles already ended.
void EndOfNavalBattleSegment::BeforeNextSegment() {
  NavalBattleRoundSegment::BeforeNextSegment();
  GD::ApplyTempLossAndForcePool();
  EndBattles();
  GD::Save();
}

void EndOfNavalBattleSegment::EndBattles() {
  // The last losses are removed while the battle can still name its committed forces; cleaning the
  // fleets' battle data and clearing the table come afterwards.
  if (auto battle = GD::currentNavalBattle()) RemoveLosses(*battle, side);
  for (const auto& fleet : GD::GetNavalForces(false)) {
    if (!fleet) continue;
    fleet->CleanUpBattleData();
    // The display is synchronized after the battle data is cleaned, so the counter shows the fleet
    // as it is out of battle.
    NavalForceDisplayManager::Synchronize(fleet, false);
  }
  NavalCombatLossSegment::ResetCache();
  GD::ClearNavalBattles();
}

// Only the first battle of the table is read, so the answer depends on being asked while the table
// still holds one. An empty table gives -1 and leaves stationaryInterception as it was. A
// stationary interception leads back to its own segment; another battle gives -1.
int EndOfNavalBattleSegment::CustomNextSegment() {
  const auto& table = GD::navalBattles();
  if (table.empty()) return -1;
  stationaryInterception = table.begin()->second && table.begin()->second->isStationaryInterception;
  if (!stationaryInterception) return -1;
  auto sequence = GD::GameSequence();
  return sequence ? sequence->GetPreviousSegmentNumber<StationaryInterceptionSegment>(SideType::None) : -1;
}
