// The battle round x600 to x790: what every segment of the round shares, the start of a round and
// its end, which loops back to x600 while a battle goes on.
#include <algorithm>
#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexCellView.h"
#include "map/HexGrid.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "phases/BattleSegmentSupport.h"
#include "scenario/AllianceHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/VictoryHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/Leader.h"

namespace {

using battle_segments::TableBattles;

// Without a sequence the number is 0, so a battle whose last segment done is 0 or more is not
// active.
int CurrentNumber() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->segmentNumber : 0;
}

SideType ActiveSide() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->ActiveSide() : SideType::None;
}

// Every land force in play within air distance 3 of one of the hexes re-checks its supply.
void CheckSupplyAround(const std::vector<int>& hexes) {
  auto grid = GD::map();
  if (!grid || hexes.empty()) return;
  for (const auto& force : GD::GetForces(false)) {
    // The search stops at the first hex close enough, so a force near several battles is checked
    // once by this loop and not once per battle.
    bool near = std::any_of(hexes.begin(), hexes.end(),
                            [&](int hex) { return grid->AirDistance(force->hexNumber(), hex) < 4; });
    if (near) force->CheckSupplyAndPropagate();
  }
}

}  // namespace

// The base.

std::vector<std::shared_ptr<LandBattle>> BattleRoundSegment::ActiveBattlesForThisSegment() {
  // SomethingToDoThisSegment is asked last, so the flags some segments raise in it come only from
  // battles still open for this segment. For example, at 620 a battle last done at 610 is asked,
  // while one already at 620 is skipped.
  int number = CurrentNumber();
  std::vector<std::shared_ptr<LandBattle>> active;
  for (const auto& battle : TableBattles())
    if (!battle->isOver && battle->lastSegmentNumberDone < number && SomethingToDoThisSegment(*battle))
      active.push_back(battle);
  return active;
}

// Takes the first active battle in table order and makes it the current one. When none is active,
// the current battle is left as it was.
std::shared_ptr<LandBattle> BattleRoundSegment::LandBattleToProcess() {
  auto active = ActiveBattlesForThisSegment();
  if (active.empty()) return nullptr;
  GD::SetCurrentLandBattle(active.front());
  return active.front();
}

std::vector<std::shared_ptr<LandBattle>> BattleRoundSegment::ActiveBattles() {
  std::vector<std::shared_ptr<LandBattle>> battles;
  for (const auto& battle : TableBattles())
    if (!battle->isOver) battles.push_back(battle);
  return battles;
}

// Each Empty precedes its Record, leaving the present state as the only force and log snapshot.
// Where a segment calls this therefore decides whether its changes fall before or after the
// recorded state.
void BattleRoundSegment::CleanForLogsandUndo() {
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::RecordLandBattlesSnapshot();
  GD::UpdateLandBattlesVictorySymbolOnMap();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
}

// The first flag set decides and later ones are not looked at; with none set every battle passes.
// For example, with activeSideAndDefending, a battle whose attacker is the active side fails for
// that side, because it is active but not defending.
bool BattleRoundSegment::PassesRoleFilter(const LandBattle& battle) const {
  bool active = side == ActiveSide();
  bool attacking = side == battle.attackerSide;
  bool defending = side == battle.defenderSide();
  if (activeSideAndDefending) return active && defending;
  if (activeSideAndAttacking) return active && attacking;
  if (nonActiveSideAndAttacking) return !active && attacking;
  if (nonActiveSideAndDefending) return !active && defending;
  return true;
}

void BattleRoundSegment::MarkBattleHex(int hex) {
  auto grid = GD::map();
  auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
  if (!cell) return;
  cell->AddMoveStatus(CellMoveStatusType::Battle);
  cell->PushSelectStatus(CellSelectStatusType::Action);
  if (auto view = cell->view()) view->UpdateSelectStatus();
}

// Gives 0 as long as an unfinished battle has not been done at the current number, and -1 once all
// have or when the table is empty.
int BattleRoundSegment::CustomNextSegment() {
  int number = CurrentNumber();
  for (const auto& battle : TableBattles())
    if (!battle->isOver && battle->lastSegmentNumberDone != number) return 0;
  return -1;
}

// A current battle is reported done; without one, the first active battle becomes current and is
// not reported done in this call.
void BattleRoundSegment::BeforeNextSegment() {
  if (auto current = GD::currentLandBattle())
    current->SegmentDone(true);
  else
    LandBattleToProcess();
  // A hex that a force has advanced into no longer counts as vacated by the other side. This
  // relies on hasAdvancedAfterCombat, so it must run before x790 resets that flag.
  for (const auto& battle : TableBattles())
    for (const auto& force : battle->AllCommittedForces())
      if (force->hasAdvancedAfterCombat) battle->RemoveVacatedHex(force->hexNumber(), Side::Opposite(force->side()));
}

// x600.

bool StartOfBattleRoundSegment::SomethingToDoThisSegment(LandBattle& battle) { return !battle.isOver; }

// All the work of x600 is done here, and both exits return false, whether or not a new round was
// begun.
bool StartOfBattleRoundSegment::PrepareRun() {
  if (ActiveBattlesForThisSegment().empty()) return false;
  std::vector<int> firstRoundHexes;
  for (const auto& battle : TableBattles()) {
    if (!battle->isOver) battle->IncreaseRound();
    battle->combatOccuredThisRound = false;
    // Read after IncreaseRound, so this is the round now starting. Supply is checked only around
    // battles in round 1, not again at the start of later rounds.
    if (battle->round == 1) firstRoundHexes.push_back(battle->defenseHexNumber);
  }
  CheckSupplyAround(firstRoundHexes);
  return false;
}

// x790.

std::string EndOfBattleRoundSegment::Title() const {
  std::string title = L::Str("Step_EndOfRound");
  if (mayAdvanceAfterBattle) title += "\n" + L::Str("Force_Menu_AdvanceAfterCombat");
  return title;
}

std::string EndOfBattleRoundSegment::Details() const { return L::Str("Step_EndOfRound_Details"); }

// Stops at the first committed force that may advance and has somewhere to go. The hex is tested
// first, so a battle off the map never raises the title flag.
bool EndOfBattleRoundSegment::SomethingToDoThisSegment(LandBattle& battle) {
  auto grid = GD::map();
  if (!grid || !grid->HexWithNumber(battle.defenseHexNumber)) return false;
  for (const auto& force : battle.CommittedForces(side))
    if (force->MayAdvanceAfterCombat(true) && !force->AdvanceAfterCombatOptions().empty()) {
      mayAdvanceAfterBattle = true;
      return true;
    }
  return false;
}

bool EndOfBattleRoundSegment::PrepareRun() {
  GD::Save();
  mayAdvanceAfterBattle = false;
  // Both loss caches are reset before the early return, so they are cleared even when no force can
  // advance.
  CombatLossSegment::ResetCache();
  NavalCombatLossSegment::ResetCache();
  if (ActiveBattlesForThisSegment().empty()) return false;
  std::vector<int> hexes;
  // Takes in every battle of the table, including those already over, unlike x600, which looks
  // only at first rounds.
  for (const auto& battle : TableBattles()) hexes.push_back(battle->defenseHexNumber);
  CheckSupplyAround(hexes);
  return true;
}

void EndOfBattleRoundSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::RecordLandBattlesSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
  // What gets marked is the hex where the force itself stands, which need not be the defence hex
  // of its battle.
  for (const auto& force : LandForce::Forces(side))
    if (force->MayAdvanceAfterCombat(true)) MarkBattleHex(force->hexNumber());
}

void EndOfBattleRoundSegment::AIRun() {
  for (const auto& battle : TableBattles()) BattleDecisions::Get().AdvanceAfterCombat(*battle);
  // Called after the advances, so the snapshots hold their outcome. The join battle segment calls
  // it before its decisions instead.
  CleanForLogsandUndo();
  GD::GameSequence()->Run();
}

void EndOfBattleRoundSegment::BeforeNextSegment() {
  // Must come first: the base step reads hasAdvancedAfterCombat, which is reset further down.
  BattleRoundSegment::BeforeNextSegment();
  for (const auto& battle : TableBattles()) {
    if (battle->IsLastRound()) EndBattle(*battle);
    for (const auto& force : battle->AllCommittedForces())
      if (force->hasWithdrawn) {
        force->CleanUpBattleData();
        ForceDisplayManager::Synchronize(force, true);
      }
    battle->CleanBattleRound();
  }
  // Runs over every force in play and not just the committed ones, so a force that tried to join a
  // battle and stayed outside is also ready for the next round.
  for (const auto& force : GD::GetForces(false)) {
    force->hasWithdrawn = false;
    force->hasAdvancedAfterCombat = false;
    force->hasAttemptedToJoinBattle = false;
    force->hasAttemptedAPincerAttack = false;
    force->hasAttemptedAPincerAttackWithSucess = false;
  }
  for (const auto& battle : TableBattles()) battle->ClearVacatedHexes();
  LandForce::GlobalCleanUp();
  // Control is settled after the vacated hexes are cleared and before the automatic victory check,
  // so that victory is judged on the updated map.
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  if (auto scenario = GD::scenario()) hooks::Victory(scenario)->CheckAutomaticVictory(side);
}

// One unfinished battle is enough to send the whole table back to the start of the round. If no
// earlier start segment is found, the closing steps below run as though all battles were over.
int EndOfBattleRoundSegment::CustomNextSegment() {
  for (const auto& battle : TableBattles())
    if (!battle->isOver) {
      auto sequence = GD::GameSequence();
      int start = sequence ? sequence->GetPreviousSegmentNumber<StartOfBattleRoundSegment>(SideType::None) : -1;
      if (start > 0) return start;
      break;
    }
  // Victories are read from the battle table, so both sides must be credited before
  // ClearLandBattles empties it.
  RecordAllianceVictories(SideType::ProFrench);
  RecordAllianceVictories(SideType::AntiFrench);
  ManageLeaders();
  GD::ClearLandBattles();
  for (const auto& force : GD::GetForces(false)) {
    force->CleanUpBattleData();
    force->UnDemoralize();
  }
  return -1;
}

bool EndOfBattleRoundSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  if (!force || force->side() != GD::SidePlayedByHumanPlayerOnThisDevice()) return false;
  return force->MayAdvanceAfterCombat(true) && !force->AdvanceAfterCombatOptions().empty();
}

// The battle stays in the table and is only flagged, so its victory hexes can still be credited
// when the last battle is over. The counter-attack segment also ends battles through here.
void EndOfBattleRoundSegment::EndBattle(LandBattle& battle) {
  battle.isOver = true;
  for (const auto& force : battle.AllCommittedForces()) {
    force->CleanUpBattleData();
    ForceDisplayManager::Synchronize(force, true);
  }
}

// Counts the distinct hexes the side won and that no enemy force with combat steps still occupies.
// If the battles yield 10, 10 and 12, and the enemy still stands in 12, the count is 1.
void EndOfBattleRoundSegment::RecordAllianceVictories(SideType side) {
  std::vector<int> hexes;
  bool napoleon = false;
  SideType enemy = Side::Opposite(side);
  for (const auto& battle : TableBattles())
    for (int hex : battle->VictoryHexesBySide(side)) {
      bool held = false;
      for (const auto& force : LandForce::ForcesInHex(enemy, hex, false))
        if (force->CombatSteps(false) > 0) held = true;
      if (held) continue;
      if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
      // Reached only for a hex clear of the enemy. Being a flag and not a count, it brings the
      // bonus at most once per call.
      if (side == SideType::AntiFrench && hex == battle->napoleonHex) napoleon = true;
    }
  auto scenario = GD::scenario();
  if (!scenario) return;
  // The hex count is credited only under the large battle rule, while the Napoleon bonus below
  // does not depend on that rule.
  if (hooks::Alliance(scenario)->AllianceUseLargeBattle())
    hooks::Alliance(scenario)->AllianceVPIncrease(side, static_cast<int>(hexes.size()));
  if (napoleon) hooks::Alliance(scenario)->AllianceVPIncrease(side, hooks::Alliance(scenario)->AllianceVPNapoleon());
}

void EndOfBattleRoundSegment::ManageLeaders() {
  auto leaders = GD::AllLeadersOnMap();
  for (auto leader = leaders.rbegin(); leader != leaders.rend(); ++leader) {
    if (!*leader) continue;
    // The casualty check must precede ResetStatus, as it depends on the leader having fought in
    // this phase. Leaders who did not fight are only reset.
    if ((*leader)->hasFoughtThisCombatPhase) (*leader)->CheckCasualty(false);
    (*leader)->ResetStatus();
  }
}
