// The channel of the last forced-march attempt.
#include "channels/LandMoveGameEvent.h"

void LandMoveGameEvent::SendForcedMarchingResult(int extraMPAttempted, int dieRoll, std::shared_ptr<LandForce> force,
                                                 std::shared_ptr<ForcedMarchingMoveOption> path, bool useFrenchModifier,
                                                 bool useFrenchGuardModifier) {
  this->force = std::move(force);
  forcedMarchingPath = std::move(path);
  this->useFrenchModifier = useFrenchModifier;
  this->useFrenchGuardModifier = useFrenchGuardModifier;
  this->dieRoll = dieRoll;
  this->extraMPAttempted = extraMPAttempted;
  onForcedMarchingAttempted.Raise();
}

void LandMoveGameEvent::Reset() {
  force = nullptr;
  forcedMarchingPath = nullptr;
  useFrenchModifier = false;
  useFrenchGuardModifier = false;
  dieRoll = 0;
  extraMPAttempted = 0;
}
