// The battle segments of tactical choices: city shelter (x610, x620), counter-attack (x720,
// x730) and join battle (x740, x750), each handling all of its side's battles in one pass.
#include <algorithm>
#include <memory>
#include <vector>

#include "channels/OrganizeForceGameEvent.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "phases/BattleSegmentSupport.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SegmentHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

using battle_segments::TableBattles;
using battle_segments::TwoParts;

// False when no map is loaded as well as when the number names no hex on it.
bool HasCell(int hex) {
  auto grid = GD::map();
  return grid && grid->HexWithNumber(hex);
}

}  // namespace

// City shelter.

std::string CityShelterSegment::Title() const {
  // Both flags are raised by SomethingToDoThisSegment while the battles are being asked, so the
  // text is right only after a query. With neither raised, the title is empty.
  return TwoParts(maySeekShelterInCity ? L::Str("Step_CityShelter") : "",
                  mayOpt ? L::Str("Step_CityShelter_Options") : "");
}

std::string CityShelterSegment::Details() const {
  return TwoParts(maySeekShelterInCity ? L::Str("Step_CityShelter_Details") : "",
                  mayOpt ? L::Str("Step_CityShelter_Options") : "");
}

// Returns at the first option found, so one call raises at most one of the two flags; across
// several battles both can end up raised. Nothing is lowered here, which is why PrepareRun clears
// the flags before asking.
bool CityShelterSegment::SomethingToDoThisSegment(LandBattle& battle) {
  LandForceGroup forces = battle.CommittedForces(side);
  auto any = [&](auto predicate) { return std::any_of(forces.begin(), forces.end(), predicate); };
  if (any([](const auto& force) { return force->MayCavalryCharge(); })) return mayOpt = true;
  if (any([](const auto& force) { return force->MayCommitFrenchGuard(); })) return mayOpt = true;
  // Shelter and withdrawal are open only up to round 1. In round 2 a battle stays active for this
  // segment only through a cavalry charge or the French Guard.
  if (battle.round > 1) return false;
  if (any([](const auto& force) { return force->MaySeekShelterInCity(); })) return maySeekShelterInCity = true;
  if (any([](const auto& force) { return force->MayWithdrawBeforeBattleRound(); })) return mayOpt = true;
  return false;
}

bool CityShelterSegment::ForceMaySeekShelterInCity(const LandForce& force) const { return force.side() == side; }

// The flags must be cleared before the first query, since the query itself sets them. False means
// no battle offers a choice, and then neither the regrouping nor the snapshots take place.
bool CityShelterSegment::PrepareRun() {
  GD::Save();
  maySeekShelterInCity = false;
  mayOpt = false;
  auto active = ActiveBattlesForThisSegment();
  for (const auto& battle : active) battle->AssignLeaders();
  // Asked afresh rather than reusing the list above, so that the decision to run rests on the
  // battles as they stand once leaders are assigned.
  if (ActiveBattlesForThisSegment().empty()) return false;
  LandForce::RegroupAllLandForcesPerHexAndPerSide(false);
  LandForce::GlobalDetachUnitsWhichMayWithdrawBeforeBattleRound();
  for (const auto& force : GD::GetForces(false)) force->CheckInCityStatus();
  // The old snapshots are dropped and new ones taken last, so the recorded state already includes
  // the regrouping, the detached units and the city status.
  GD::EmptyForceSnapshots();
  GD::RecordForceSnapshot();
  GD::EmptyLogsSnapshots();
  GD::RecordLogsSnapshot();
  return true;
}

// Marks the hexes and returns without calling Run itself, whereas AIRun moves the sequence on as
// soon as its decisions are made.
void CityShelterSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  for (const auto& battle : ActiveBattlesForThisSegment()) MarkBattleHex(battle->defenseHexNumber);
}

void CityShelterSegment::AIRun() {
  CleanForLogsandUndo();
  auto& decisions = BattleDecisions::Get();
  for (const auto& battle : ActiveBattlesForThisSegment()) {
    decisions.AICityShelter(*battle);
    // The charge is considered only when the Guard decision returns false, so a battle gets at
    // most one of the two from this line.
    if (!decisions.DoesAIFrenchImperialGuard(*battle)) decisions.DoesAICavalryCharge(*battle);
  }
  GD::GameSequence()->Run();
}

bool CityShelterSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  if (!force) return false;
  if (force->side() == GD::SidePlayedByHumanPlayerOnThisDevice() && force->MaySeekShelterInCity()) return true;
  return force->CombatSteps(LandUnitType::CC, false) > 0 || force->MayCavalryCharge() || force->MayCommitFrenchGuard();
}

// The hex comes from the shared OrganizeForceGameEvent, so the result depends on what that channel
// currently holds. The scenario's own rules are appended even when the hex is not on the map.
GameEntityRulesList CityShelterSegment::RuleSet() {
  GameEntityRulesList rules;
  auto grid = GD::map();
  int hex = GE::GetOrCreate<OrganizeForceGameEvent>()->HexNumber();
  auto cell = grid ? grid->HexWithNumber(hex) : nullptr;
  if (cell) {
    // Major city and capital are tested before the plain city, so a hex that satisfies both tests
    // gets the major city limit alone, never two stacking rules.
    if (cell->HasTerrain(TerrainType::MajorCity) || cell->HasTerrain(TerrainType::Capital))
      rules.push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::MajorCityStacking,
                                                            L::Str("Force_Valid_MajorCityStacking"), false, 0));
    else if (cell->HasCity())
      rules.push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::CityStacking,
                                                            L::Str("Force_Valid_CityStacking"), false, 0));
  }
  if (auto scenario = GD::scenario())
    for (const auto& rule : hooks::Segments(scenario)->RuleSet()) rules.push_back(rule);
  return rules;
}

// Withdrawn forces are cleaned up before the two sides are counted. Regrouping waits until every
// battle has been examined, and the base step comes last.
void CityShelterSegment::BeforeNextSegment() {
  for (const auto& battle : TableBattles()) {
    for (const auto& force : battle->AllCommittedForces())
      if (force->hasWithdrawn) force->CleanUpBattleData();
    // One empty side is enough for the hex to be recorded, and it is recorded under the defender
    // in either case.
    if (battle->DefendingForces().Count() == 0 || battle->AttackingForces().Count() == 0)
      battle->AddVacatedHex(battle->defenseHexNumber, battle->defenderSide());
  }
  LandForce::RegroupAllLandForcesPerHexAndPerSide(true);
  BattleRoundSegment::BeforeNextSegment();
}

// Counter-attack.

std::string CounterAttackSegment::Title() const { return L::Str("Step_CounterAttack"); }

std::string CounterAttackSegment::Details() const { return L::Str("Step_CounterAttack_Details"); }

// Only the defender's main force is asked, whichever side the segment belongs to. A battle without
// such a force has nothing to do here.
bool CounterAttackSegment::SomethingToDoThisSegment(LandBattle& battle) {
  auto main = battle.MainForce(battle.defenderSide());
  return main && main->MayCounterAttack();
}

bool CounterAttackSegment::PrepareRun() { return !ActiveBattlesForThisSegment().empty(); }

void CounterAttackSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  for (const auto& battle : ActiveBattlesForThisSegment()) MarkBattleHex(battle->defenseHexNumber);
}

void CounterAttackSegment::AIRun() {
  for (const auto& battle : ActiveBattlesForThisSegment()) BattleDecisions::Get().DoesAICounterAttack(*battle);
  GD::GameSequence()->Run();
}

bool CounterAttackSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  if (!force || force->side() != GD::SidePlayedByHumanPlayerOnThisDevice()) return false;
  // Being able to counter-attack is not enough for a counter to respond: the force must also be
  // marked as first into battle.
  return force->MayCounterAttack() && force->firstIntoBattle;
}

// Does not call the base version. It reports the segment done for every battle in the table, not
// just the current one, and then settles the battles in which no combat took place this round.
void CounterAttackSegment::BeforeNextSegment() {
  for (const auto& battle : TableBattles()) {
    battle->SegmentDone(true);
    // An announced counter-attack sets the round back to 0 when the attacker's segment is left, so
    // the next IncreaseRound starts from 0 and not from the round reached so far.
    if (!battle->isOver && !battle->combatOccuredThisRound && battle->counterAttack && battle->attackerSide == side)
      battle->SetRound(0);
    // With neither combat nor a counter-attack the battle ends, but only on leaving the defender's
    // segment. This and the reset above cannot both apply in one pass, as they need opposite
    // values of counterAttack.
    if (!battle->combatOccuredThisRound && !battle->counterAttack && side == battle->defenderSide())
      EndOfBattleRoundSegment::EndBattle(*battle);
  }
}

// Join battle.

std::string JoinBattleSegment::Title() const {
  return TwoParts(mayJoin ? L::Str("Step_JoinBattle") : "",
                  mayAdvanceAfterBattle ? L::Str("Force_Menu_AdvanceAfterCombat") : "");
}

std::string JoinBattleSegment::Details() const {
  return mayAdvanceAfterBattle ? L::Str("Step_EndOfRound_Details") : "";
}

bool JoinBattleSegment::SomethingToDoThisSegment(LandBattle& battle) {
  // Joining and advancing both depend on combat in the current round; x600 clears this mark for
  // each battle.
  if (!battle.combatOccuredThisRound) return false;
  // Both counts run to the end so that one call can raise both flags. Joiners are sought among all
  // the side's land forces, advancers only among those already committed to this battle.
  int joiners = 0;
  for (const auto& force : LandForce::Forces(side))
    if (force->MayJoinBattle(battle)) ++joiners;
  int advancers = 0;
  for (const auto& force : battle.CommittedForces(side))
    if (force->Count() > 0 && force->MayAdvanceAfterCombat(true) && !force->AdvanceAfterCombatOptions().empty())
      ++advancers;
  if (advancers > 0) mayAdvanceAfterBattle = true;
  if (joiners > 0) mayJoin = true;
  if (!HasCell(battle.defenseHexNumber)) return false;
  return joiners + advancers > 0;
}

bool JoinBattleSegment::PrepareRun() {
  GD::Save();
  // Clearing the picture here as well keeps battles of an earlier phase out of BeforeNextSegment
  // when this phase turns out to have nothing to do and TakePicture is not reached.
  mayJoin = false;
  mayAdvanceAfterBattle = false;
  picture.clear();
  return !ActiveBattlesForThisSegment().empty();
}

// Records each battle's steps as the baseline for the morale check on leaving. The picture does
// not own the battles: one destroyed in the meantime fails to lock and is passed over.
void JoinBattleSegment::TakePicture() {
  picture.clear();
  for (const auto& battle : ActiveBattlesForThisSegment()) {
    battle->RecordStepsBeforeJoinSegment();
    picture.push_back(battle);
  }
}

void JoinBattleSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  CleanForLogsandUndo();
  TakePicture();
  for (const auto& battle : ActiveBattlesForThisSegment()) MarkBattleHex(battle->defenseHexNumber);
}

void JoinBattleSegment::AIRun() {
  CleanForLogsandUndo();
  // Must come before the decisions below, or forces that join would already be counted in the
  // baseline.
  TakePicture();
  auto& decisions = BattleDecisions::Get();
  // The list is built once before the loop, so an advance or a join in one battle does not drop a
  // later battle from it.
  for (const auto& battle : ActiveBattlesForThisSegment()) {
    decisions.AdvanceAfterCombat(*battle);
    decisions.JoinBattle(*battle);
  }
  GD::GameSequence()->Run();
}

bool JoinBattleSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  auto force = battle_segments::ForceOfMapPiece(mapPiece);
  if (!force || force->side() != GD::SidePlayedByHumanPlayerOnThisDevice()) return false;
  if (force->MayJoinABattle()) return true;
  return force->MayAdvanceAfterCombat(true) && !force->AdvanceAfterCombatOptions().empty();
}

GameEntityRulesList JoinBattleSegment::RuleSet() {
  // The rules belong to the loss channel; when it has none, an empty list is returned.
  auto rules = GE::GetOrCreate<LossGameEvent>()->rules();
  return rules ? *rules : GameEntityRulesList{};
}

void JoinBattleSegment::BeforeNextSegment() {
  // The boost is weighed for every battle whose steps were recorded as the phase began, so that
  // a battle whose joins left nothing more to do still gets it.
  for (const auto& held : picture)
    if (auto battle = held.lock()) battle->CheckMoraleBoostAfterJoining(side);
  picture.clear();
  // Only the enemy's vacated hexes are cleared here, ahead of the control check. Those of the
  // segment's own side are left for the full clearing at the end of x790.
  SideType enemy = Side::Opposite(side);
  for (const auto& battle : TableBattles()) battle->ClearVacatedHexes(enemy);
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  GD::ApplyTempLossAndForcePool();
  BattleRoundSegment::BeforeNextSegment();
}
