// The land combat segments (x630, x650, x690) and the combat loss segments (x640, x660, x700),
// one battle per pass; the loss rows themselves live in operations/CombatLossRuleSet.cpp.
#include <algorithm>
#include <memory>
#include <vector>

#include "channels/LossChoice.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "map/HexGrid.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "scenario/BattleHooks.h"
#include "scenario/ScenarioHooks.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "state/Side.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

// Units marked destroyed leave the forces, this side's first; a force left without combat steps
// has its leaders check for casualty and the scenario hears of its end.
void DestroyLossesDuringBattle(const LandForceGroup& forces) {
  for (const auto& force : forces) {
    if (!force) continue;
    // The marked units go before the steps are counted, so the test below sees only what is left
    // of the force.
    force->RemoveDestroyedUnits();
    if (force->CombatSteps(false) > 0) continue;
    for (const auto& leader : force->Leaders())
      if (leader) leader->CheckCasualty(true);
    if (auto scenario = GD::scenario()) hooks::Battles(scenario)->OnForceEliminatedDuringCombat(*force);
  }
}

}  // namespace

// Land combat.

std::string LandCombatSegment::Title() const { return L::Str("Step_LandCombat"); }

// Asking this question can change the battle, because HandleLoneLeaders runs inside it. It runs
// after the role filter, so battles that are not this segment's are left alone, and before
// RequireADieRoll, so that answer takes the handled leaders into account.
bool LandCombatSegment::SomethingToDoThisSegment(LandBattle& battle) {
  if (!PassesRoleFilter(battle)) return false;
  battle.HandleLoneLeaders();
  return battle.RequireADieRoll() && battle.MaySideAttack(side);
}

bool LandCombatSegment::PrepareRun() {
  auto active = ActiveBattlesForThisSegment();
  if (active.empty()) return false;
  LandBattleToProcess();
  // Leaders are assigned in all the active battles at once, although the segment then plays them
  // one at a time.
  for (const auto& battle : active) battle->AssignLeaders();
  return true;
}

void LandCombatSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  auto battle = LandBattleToProcess();
  if (battle) GD::hud()->ShowBattleWindow(battle);
}

// BattleDecisions is asked only when the side may decline; otherwise the dice are rolled without a
// choice. The sequence runs on in every case, also when no battle is found, since no person is
// there to end the pass.
void LandCombatSegment::AIRun() {
  if (auto battle = LandBattleToProcess()) {
    if (!battle->MaySideDeclineCombat(side) || BattleDecisions::Get().DoesAIAttackThisRound(*battle))
      battle->RollDice();
    else
      battle->Decline();
  }
  GD::GameSequence()->Run();
}

void LandCombatSegment::BeforeNextSegment() {
  if (auto grid = GD::map()) grid->GlobalControlCheck();
  BattleRoundSegment::BeforeNextSegment();
}

// Gives 0 as long as a battle still waits for this segment, so the battles are taken one per pass,
// and -1 once none is left.
int LandCombatSegment::CustomNextSegment() { return LandBattleToProcess() ? 0 : -1; }

// Combat losses.

std::string CombatLossSegment::Title() const { return L::Str("Loss_Choice"); }

bool CombatLossSegment::SomethingToDoThisSegment(LandBattle& battle) { return PassesRoleFilter(battle); }

// The loss choice is offered only if the scenario allows it, the side has units in the battle, it
// has steps to lose and its units leave a real choice. The battle is tested for null before its
// forces are read, so that order must stay.
bool CombatLossSegment::PrepareRun() {
  auto battle = LandBattleToProcess();
  auto scenario = GD::scenario();
  if (!scenario || !hooks::Battles(scenario)->MayChooseCombatLosses() || !battle) return false;
  LandForceGroup forces = battle->CommittedForces(side);
  if (forces.Count() == 0 || !forces.LandUnits() || forces.LandUnits()->Count() == 0) return false;
  if (battle->StepLoss(side) == 0 || !PassesRoleFilter(*battle)) return false;
  return forces.LandUnits()->LossChoiceToMake();
}

GameEntityRulesList CombatLossSegment::RuleSet() {
  auto rules = RuleSet(side);
  return rules ? *rules : GameEntityRulesList{};
}

void CombatLossSegment::PlayerRun() {
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
  auto battle = LandBattleToProcess();
  if (!battle) return;
  // One group is shared by the event and the request, so the rules and the window work on the same
  // forces.
  auto forces = std::make_shared<LandForceGroup>(battle->CommittedForces(side));
  auto loss = GE::GetOrCreate<LossGameEvent>();
  // GetOrCreate may return the event of an earlier choice; clearing it first keeps the old forces,
  // battle and rules out of this one.
  loss->Clear();
  loss->SetForces(forces);
  loss->SetLandBattle(battle);
  loss->lossToTake = battle->StepLoss(side);
  loss->SetRules(RuleSet(side));
  auto request = std::make_shared<LossChoiceRequest>();
  request->forces = forces;
  request->onValidate = [] {
    if (auto sequence = GD::GameSequence()) sequence->Run();
  };
  request->mayCancel = false;
  // The window does not remove the lost units: they stay marked in their forces until CleanLosses,
  // which still needs them there for its counts.
  request->destroyLosses = false;
  request->globalRules = true;
  GD::hud()->ShowLossChoice(request);
}

// Each side has its own loss segment, but only the defender's gets past the test below, so the
// attacker's leaves the battle untouched. When no battle waits for this segment, the current one
// is cleaned instead.
void CombatLossSegment::CleanLosses() {
  auto battle = LandBattleToProcess();
  if (!battle) battle = GD::currentLandBattle();
  if (!battle || side != battle->defenderSide()) return;
  bool vacated = false;
  for (const auto& force : battle->AllCommittedForces()) {
    if (force->hasWithdrawn) continue;
    SideType own = force->side();
    int hex = force->hexNumber();
    // A hex counts as held if any force of the same side there still has combat steps, committed
    // or not. If a committed force is down to 0 steps but a neighbour in the same hex has 2, the
    // hex is not vacated.
    bool held = false;
    for (const auto& friendly : LandForce::ForcesInHex(own, hex, false))
      if (friendly->CombatSteps(true) > 0) held = true;
    if (!held) {
      battle->AddVacatedHex(hex, own);
      vacated = true;
    }
  }
  // Supply is checked again only when a hex was vacated, and only for forces near the battle: a
  // force 3 hexes from either battle hex is checked, one 4 hexes from both is not.
  if (vacated)
    if (auto grid = GD::map())
      for (const auto& force : GD::GetForces(false))
        if (grid->AirDistance(force->hexNumber(), battle->attackHexNumber) < 4 ||
            grid->AirDistance(force->hexNumber(), battle->defenseHexNumber) < 4)
          force->CheckSupplyAndPropagate();
  if (battle->IsAssault() && battle->Morale(battle->defenderSide(), false) < 1)
    battle->CommittedForces(battle->defenderSide()).Surrender(true);
  // The destroyed units are recorded for both sides before the calls below take them out of their
  // forces; after that they could no longer be found there.
  battle->attackerLostUnits = battle->AttackingForces().DestroyedUnits();
  battle->defenderLostUnits = battle->DefendingForces().DestroyedUnits();
  DestroyLossesDuringBattle(battle->CommittedForces(side));
  DestroyLossesDuringBattle(battle->CommittedForces(Side::Opposite(side)));
}

void CombatLossSegment::BeforeNextSegment() {
  CleanLosses();
  GD::ApplyTempLossAndForcePool();
  BattleRoundSegment::BeforeNextSegment();
}

int CombatLossSegment::CustomNextSegment() { return LandBattleToProcess() ? 0 : -1; }
