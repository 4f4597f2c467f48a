// The battle windows' channels: land and naval battle notices and the two side panels of each window.
#pragma once

#include "engine/SceneObject.h"
#include "infra/CallbackList.h"
#include "infra/GameEvent.h"

// The panels are the window's; the channel refers to them, and a closed window's panels read as
// none, so the next window registers its own.
class BattleGameEvent : public GameEvent {
 public:
  void SendStartLandBattle() { onLandBattleStart.Raise(); }
  // The player withdrew an attack declared in this phase.
  void SendCancelLandBattle() { onLandBattleCancel.Raise(); }
  void SendNextBattleSegment() { onNextBattleSegment.Raise(); }
  void SendDieRoll() { onDieRoll.Raise(); }
  // Forces retreated out of a hex.
  void SendWithdrawal() { onWithdrawal.Raise(); }
  void SendAdvanceAfterCombat() { onAdvanceAfterCombat.Raise(); }
  // The attacker declined battle and lays siege.
  void SendLaySiege() { onLaySiege.Raise(); }

  // The attacker's and the defender's panels of the land-battle window.
  engine::Handle<engine::SceneObject> attackSide;
  engine::Handle<engine::SceneObject> defendSide;
  CallbackList onLandBattleStart, onLandBattleCancel, onNextBattleSegment, onDieRoll, onLaySiege, onWithdrawal,
      onAdvanceAfterCombat;
};

class NavalBattleGameEvent : public GameEvent {
 public:
  void SendStartBattle() { onBattleStart.Raise(); }
  void SendNextBattleSegment() { onNextBattleSegment.Raise(); }
  void SendDieRoll() { onDieRoll.Raise(); }

  engine::Handle<engine::SceneObject> attackSide;
  engine::Handle<engine::SceneObject> defendSide;
  CallbackList onBattleStart, onNextBattleSegment, onDieRoll;
};
