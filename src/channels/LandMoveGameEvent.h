// The channel of the last forced-march attempt: the roll, the force, the path and the modifiers used.
#pragma once

#include <memory>

#include "forces/MoveOption.h"
#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

class LandForce;

class LandMoveGameEvent : public GameEvent {
 public:
  // Stores every value before the raise, so that a listener reads this attempt.
  void SendForcedMarchingResult(int extraMPAttempted, int dieRoll, std::shared_ptr<LandForce> force,
                                std::shared_ptr<ForcedMarchingMoveOption> path, bool useFrenchModifier,
                                bool useFrenchGuardModifier);
  void Reset() override;

  CallbackList onForcedMarchingAttempted;
  // The d6 rolled.
  int dieRoll = 0;
  std::shared_ptr<LandForce> force;
  bool useFrenchModifier = false;
  bool useFrenchGuardModifier = false;
  int extraMPAttempted = 0;
  // An empty path until an attempt was sent.
  std::shared_ptr<ForcedMarchingMoveOption> forcedMarchingPath = std::make_shared<ForcedMarchingMoveOption>();
};
