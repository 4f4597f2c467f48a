// The channel of the last forced-march attempt.
#include "channels/LandMoveGameEvent.h"

#include "forces/MoveManager.h"
#include "forces/MoveOption.h"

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

// The game state resets the channel whenever a game starts or is loaded and whenever an undo
// replaces the forces; the move controller's forced march belongs to the forces left, so it goes too.
void LandMoveGameEvent::Reset() {
  force = nullptr;
  forcedMarchingPath = std::make_shared<ForcedMarchingMoveOption>();
  useFrenchModifier = false;
  useFrenchGuardModifier = false;
  dieRoll = 0;
  extraMPAttempted = 0;
  MoveManager::ResetGameState();
}
