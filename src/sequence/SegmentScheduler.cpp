// The per-frame driver of the turn.
#include "sequence/SegmentScheduler.h"

#include "sequence/GameSequence.h"
#include "state/GD.h"

void SegmentScheduler::Update() {
  auto sequence = GD::GameSequence();
  if (sequence && sequence->scheduledSegmentsCount() > 0) sequence->RunNextScheduledSegment();
}

SegmentScheduler* SegmentScheduler::AddTo(const engine::Scene& gameScene) {
  auto object = gameScene.CreateRootObject("SegmentScheduler");
  return object ? object->AddComponent<SegmentScheduler>() : nullptr;
}
