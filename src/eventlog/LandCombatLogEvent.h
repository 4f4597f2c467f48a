// Log entries of land combat: the common base and the kinds a battle round or a command adds.
#pragma once

#include <memory>

#include "eventlog/LogEvent.h"

class LandBattle;

// Never created itself; each kind of land combat entry derives from it.
class LandCombatLogEvent : public LogEvent {
 public:
  LandCombatLogEvent() { imageName = "TF_Orders_Battle"; }

  int battleNumber = 0;
  int battleRound = 1;
  // The entry concerns the attacker.
  bool isAttacking = true;
};

// The Imperial Guard committed by the pro-French side in a round.
class FrenchImperialGuardLogEvent : public LandCombatLogEvent {
 public:
  FrenchImperialGuardLogEvent() { imageName = "TF_Orders_Guard_Commitment"; }
};

// Cavalry charged in a round, by one side or by both.
class CavalryChargeLogEvent : public LandCombatLogEvent {
 public:
  CavalryChargeLogEvent() { imageName = "TF_Orders_Cavalry_Charge"; }

  SideType performedBySde = SideType::None;
};

// A counter-attack declared, or called off, for the next round.
class CounterAttackLogEvent : public LandCombatLogEvent {
 public:
  CounterAttackLogEvent() { imageName = "TF_Orders_Counter_Attack"; }
};

// The attacker declined to fight this round.
class DeclineCombatLogEvent : public LandCombatLogEvent {};

// One fought round of a land battle; it keeps a copy of the battle as it stood.
class LandBattleLogEvent : public LogEvent {
 public:
  LandBattleLogEvent() { imageName = "TF_Orders_Battle"; }

  std::shared_ptr<LandBattle> landBattle;
};
