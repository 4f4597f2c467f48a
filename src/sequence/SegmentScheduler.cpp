// The per-frame driver of the turn.
#include "sequence/SegmentScheduler.h"

#include "engine/Engine.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"

void SegmentScheduler::Update() {
  auto sequence = GD::GameSequence();
  if (sequence && sequence->scheduledSegmentsCount() > 0) {
    // The game's own steps run one a frame, never at the pace of an idle interface.
    engine::Engine::Instance().RequestFrames();
    sequence->RunNextScheduledSegment();
  }
}

SegmentScheduler* SegmentScheduler::AddTo(const engine::Scene& gameScene) {
  auto object = gameScene.CreateRootObject("SegmentScheduler");
  return object ? object->AddComponent<SegmentScheduler>() : nullptr;
}
