// Log entries of land combat: the common base, the kinds a battle round or a command adds, and the battle itself.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class LandBattle;
class LandForce;

// Never created itself; each kind of land combat entry derives from it.
class LandCombatLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(LandCombatLogEvent)
  LandCombatLogEvent() { imageName = "TF_Orders_Battle"; }
  std::string Message() const override { return {}; }
  // The tint of the row's icon.
  virtual ::Color IconColor() const;

  // The combat attributes that follow the common ones.
  std::string CombatAttributes() const;

  int battleNumber = 0;
  int battleRound = 1;
  // The entry concerns the attacker.
  bool isAttacking = true;
};

// The Imperial Guard committed by the pro-French side in a round.
class FrenchImperialGuardLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(FrenchImperialGuardLogEvent)
  FrenchImperialGuardLogEvent() { imageName = "TF_Orders_Guard_Commitment"; }
  std::string Message() const override;
  std::string ToXML() const override;
};

// Cavalry charged in a round, by one side or by both.
class CavalryChargeLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(CavalryChargeLogEvent)
  CavalryChargeLogEvent() { imageName = "TF_Orders_Cavalry_Charge"; }
  std::string Message() const override;
  std::string ToXML() const override;

  SideType performedBySde = SideType::None;
};

// A counter-attack declared for the next round.
class CounterAttackLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(CounterAttackLogEvent)
  CounterAttackLogEvent() { imageName = "TF_Orders_Counter_Attack"; }
  std::string Message() const override;
  std::string ToXML() const override;
};

// The attacker declined to fight this round.
class DeclineCombatLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(DeclineCombatLogEvent)
  std::string Message() const override;
  std::string ToXML() const override;
};

// A force's attempt to join a battle from a neighbouring hex.
class JoinBattleLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(JoinBattleLogEvent)
  JoinBattleLogEvent() { imageName = "TF_Orders_Join_Battle"; }
  std::string Message() const override;
  ::Color IconColor() const override;
  std::string ToXML() const override;

  bool success = false;
  std::shared_ptr<LandForce> force;
};

// A force's attempt to fall on the enemy's rear.
class PincerAttackLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(PincerAttackLogEvent)
  PincerAttackLogEvent() { imageName = "TF_Orders_Rear_Maneuver"; }
  std::string Message() const override;
  ::Color IconColor() const override;
  std::string ToXML() const override;

  bool success = false;
  std::shared_ptr<LandForce> force;
};

// A force withdrew from its battle; the copy shows it as it stood before the retreat's losses.
class WithdrawLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(WithdrawLogEvent)
  WithdrawLogEvent() { imageName = "TF_Orders_Withdraw"; }
  std::string Message() const override;
  ::Color IconColor() const override;
  std::string ToXML() const override;

  std::shared_ptr<LandForce> force;
};

// A force advanced after combat into a hex the enemy left.
class AdvanceAfterCombatLogEvent : public LandCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(AdvanceAfterCombatLogEvent)
  AdvanceAfterCombatLogEvent() { imageName = "TF_Orders_Advance_in_Hex"; }
  std::string Message() const override;
  ::Color IconColor() const override;
  std::string ToXML() const override;

  std::shared_ptr<LandForce> force;
};

// One fought round of a land battle; it keeps a copy of the battle as it stood.
class LandBattleLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(LandBattleLogEvent)
  LandBattleLogEvent() { imageName = "TF_Orders_Battle"; }
  std::string ToXML() const override;

  std::shared_ptr<LandBattle> landBattle;
};
