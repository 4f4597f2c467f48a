// A computer movement whose answers and steps the test sets.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/MoveOption.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace test_support {

// Stands in for the computer's movement: the queries return values the test put in the public
// fields, and MoveLandForces walks a segment through its steps one call at a time. Each call does
// one piece of work, then hands control back to the game sequence, which has to call again for the
// next. Progress lives in the segment's performed steps and in landAttackRounds, which carries
// over to a later segment unless the test resets it.
class FakeComputerMovement : public IComputerMovement {
 public:
  void InitSupplySources(SideType side) override { calls.push_back("InitSupplySources " + EnumName(side)); }
  std::shared_ptr<MoveOption> MoveOptionToReach(LandForce&, int hex) override {
    return MoveOption::GetOption(options, hex);
  }
  std::vector<std::shared_ptr<MoveOption>> MoveHexesPerForce(LandForce&) override { return options; }
  void ResetMoveHexes(LandForce& force) override { calls.push_back("ResetMoveHexes " + std::to_string(force.number)); }
  std::shared_ptr<ForcedMarchingMoveOption> ForcedMarchingPath(LandForce&, int, int, bool) override { return path; }
  std::pair<bool, bool> ForcedMarchingUseFrenchModifiers(LandForce&) override { return modifiers; }
  // Performs the first missing step, as the computer's movement does, land attacks in `rounds` rounds.
  void MoveLandForces(Segment& segment) override {
    ++runs;
    // Taken before the End check, so a call on a finished segment is recorded too.
    completions.push_back(segment.StepsCompletion());
    if (segment.HasStepBeenPerformed(SegmentStepType::End)) return;
    for (SegmentStepType step : {SegmentStepType::AIMove_SupplyCoverage, SegmentStepType::AIMove_InitAttack,
                                 SegmentStepType::AIMove_SplitForces, SegmentStepType::AIMove_LandAttacks,
                                 SegmentStepType::AIMove_MoveReserves, SegmentStepType::AIMove_MoveLeaders}) {
      if (segment.HasStepBeenPerformed(step)) continue;
      // With rounds = 3, three calls count a round and leave the step open; the fourth marks it
      // performed. A fresh segment thus takes ten calls up to End.
      if (step == SegmentStepType::AIMove_LandAttacks && landAttackRounds < rounds) {
        ++landAttackRounds;
        GD::GameSequence()->Resume();
        return;
      }
      // Marked before resuming, so that a call made from within Resume finds the next step.
      segment.StepPerformed(step);
      GD::GameSequence()->Resume();
      return;
    }
    segment.StepPerformed(SegmentStepType::End);
    GD::GameSequence()->Run();
  }
  int LandAttackRounds() const override { return landAttackRounds; }

  std::vector<std::shared_ptr<MoveOption>> options;
  std::shared_ptr<ForcedMarchingMoveOption> path;
  std::pair<bool, bool> modifiers{false, false};
  int rounds = 3;
  int landAttackRounds = 0;
  int runs = 0;
  // The segment's completion as each step began.
  std::vector<float> completions;
  std::vector<std::string> calls;
};

}  // namespace test_support
