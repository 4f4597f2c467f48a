// The per-frame driver of the turn: a component of the game scene that runs one queued segment a frame.
#pragma once

#include "engine/SceneObject.h"
#include "engine/Scenes.h"

// It has no state: the queue is the sequence's, so a segment's code always completes before the
// next segment starts on a later frame.
class SegmentScheduler : public engine::Component {
 public:
  void Update() override;
  // A root object of the scene carrying the scheduler; null for a scene that is not loaded.
  static SegmentScheduler* AddTo(const engine::Scene& gameScene);
};
