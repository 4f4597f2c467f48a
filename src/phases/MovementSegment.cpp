// The land movement segment x570: the person's phase with undo, the computer's steps and what leaving the phase
// settles.
#include <string>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "forces/LandForceReplay.h"
#include "forces/MoveManagerSingleton.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/ComputerHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SegmentHooks.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"

std::string MovementSegment::Title() const { return L::Str("Step_Move"); }

std::string MovementSegment::Details() const { return L::Str("Step_Move_Details"); }

bool MovementSegment::IsUsingSteps() const { return GD::IsSidePlayedByComputer(side); }

// The shares add up to the whole: 0.1 for the general step, four times 0.05 for the preparing
// steps, 0.6 for the land attacks and 0.1 for the leaders. A human side uses no steps and gets 0.
// A step added to the phase needs a share taken from the others.
float MovementSegment::StepsCompletion() const {
  if (!IsUsingSteps()) return 0;
  float completion = 0;
  if (HasStepBeenPerformed(SegmentStepType::General)) completion += 0.1f;
  for (SegmentStepType step : {SegmentStepType::AIMove_SupplyCoverage, SegmentStepType::AIMove_InitAttack,
                               SegmentStepType::AIMove_SplitForces, SegmentStepType::AIMove_MoveReserves})
    if (HasStepBeenPerformed(step)) completion += 0.05f;
  if (HasStepBeenPerformed(SegmentStepType::AIMove_LandAttacks)) {
    completion += 0.6f;
  } else if (auto computer = ComputerMovement::Installed()) {
    // Each round of attacks played takes a third of what is left of the attacks' share.
    float attacks = 0;
    // The share nears 0.6 without reaching it: one round gives 0.2, two about 0.33, three about
    // 0.42. The full 0.6 comes only when the attack step itself is marked as performed.
    for (int round = 0; round < computer->LandAttackRounds(); ++round) attacks += (0.6f - attacks) / 3;
    completion += attacks;
  }
  if (HasStepBeenPerformed(SegmentStepType::AIMove_MoveLeaders)) completion += 0.1f;
  return completion;
}

bool MovementSegment::PrepareRun() {
  // The general step doubles as the mark that the phase is already prepared: a later call returns
  // here and does not save, resume the sequence or set up the supply sources a second time.
  if (HasStepBeenPerformed(SegmentStepType::General)) return true;
  GD::Save();
  StepPerformed(SegmentStepType::General);
  GD::GameSequence()->Resume();
  auto scenario = GD::scenario();
  if (scenario && hooks::Computer(scenario)->UseAISupplyCacheForPlayerMovement(side))
    if (auto computer = ComputerMovement::Installed()) computer->InitSupplySources(side);
  return true;
}

void MovementSegment::AIRun() {
  LogUtil::LogMessage("Movement Segment AI Run, stepsCompletion = " + std::to_string(StepsCompletion()));
  // Once the end step is marked, a further call does nothing, and does not run the sequence
  // either.
  if (HasStepBeenPerformed(SegmentStepType::End)) return;
  auto computer = ComputerMovement::Installed();
  if (!computer) {
    LogUtil::LogMessage("Movement Segment: no computer movement installed; the phase ends");
    // The end is marked before the sequence runs, so if that leads back into AIRun for this
    // segment the test above stops it.
    StepPerformed(SegmentStepType::End);
    GD::GameSequence()->Run();
    return;
  }
  if (StepsCompletion() < 1) GD::hud()->EnableUIInteractions(false);
  // The simulation mode must enclose the whole of MoveLandForces; a return added between these
  // calls would leave it on.
  GD::StartSimulationMode();
  computer->MoveLandForces(*this);
  GD::EndSimulationMode();
}

void MovementSegment::PlayerRun() {
  // The snapshots start before the phase is announced, so undo can go back to the state before the
  // first move.
  MoveManagerSingleton::StartPhaseSnapshots();
  MapPiecesRefresh();
  GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
}

void MovementSegment::BeforeNextSegment() {
  LogUtil::LogMessage("Move Segment BeforeNextSegment()");
  // Only this side's forces are settled: entrenchments are built, the out-of-supply mark of this
  // phase is dropped and the replays are pruned. This is done before the temporary losses are
  // applied and the battles cleared.
  for (const auto& force : LandForce::Forces(side)) {
    force->BuildEntrenchment();
    force->outOfsupplyAtTheStartOfTheMovementPhase = false;
    land_force_replay::PruinReplays(*force);
  }
  GD::ApplyTempLossAndForcePool();
  GD::ClearLandBattles();
  CheckFleetsInPort();
}

// Returns the localized text itself, not a key to look up. The addition is made for one scenario
// class and those derived from it; with no scenario the cast gives null and the plain text is
// returned.
std::string MovementSegment::Force_Valid_MovementSteps_Key() {
  std::string text = L::Str("Force_Valid_MovementSteps");
  if (std::dynamic_pointer_cast<TheCampaignInRussia>(GD::scenario())) text += ", 15 Davout";
  return text;
}

GameEntityRulesList MovementSegment::RuleSet() {
  GameEntityRulesList rules;
  // The movement rule comes first, and the scenario's rules follow in their own order.
  rules.push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::MovementSteps,
                                                        Force_Valid_MovementSteps_Key(), true, 0));
  if (auto scenario = GD::scenario())
    for (const auto& rule : hooks::Segments(scenario)->RuleSet()) rules.push_back(rule);
  return rules;
}

// Neutral forces count as well as the side's own: one force of either that has moved silences the
// question. With no forces at all it is still asked, and a side not played by a human is never
// asked.
bool MovementSegment::ShouldAskConfirmationBeforeNextSegment() const {
  if (!GD::IsSidePlayedByHuman(side)) return false;
  for (SideType moving : {side, SideType::Neutral})
    for (const auto& force : LandForce::Forces(moving))
      if (force->hasMoved) return false;
  return true;
}

std::string MovementSegment::ConfirmationMessageBeforeNextSegment() const { return L::Str("Step_Move_Warning"); }

bool MovementSegment::SomethingToDoThisSegmentOnMapByThePlayer(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return false;
  // The first land force counter found on the piece decides alone; later components are not looked
  // at, and a counter without a force gives false.
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get()))
      return counter->landForce() && counter->ShowsMoveStatus();
  return false;
}
