// The common update notice of the rule-checklist windows: base of the loss, organise and production channels.
#pragma once

#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

class GameEntityRulesGameEvent : public GameEvent {
 public:
  // The player picked units: the checklist handlers check their rules again.
  void SendUpdate() { onUpdate.Raise(); }

  CallbackList onUpdate;
};
