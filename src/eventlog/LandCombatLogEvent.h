// Log entries of land combat: the common base and the kinds a battle round or a command adds.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class LandBattle;
class LandForce;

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

// A force withdrew from its battle; the copy shows it as it stood before the retreat's losses.
class WithdrawLogEvent : public LandCombatLogEvent {
 public:
  WithdrawLogEvent() { imageName = "TF_Orders_Withdraw"; }

  std::shared_ptr<LandForce> force;
};

// A force advanced after combat into a hex the enemy left.
class AdvanceAfterCombatLogEvent : public LandCombatLogEvent {
 public:
  AdvanceAfterCombatLogEvent() { imageName = "TF_Orders_Advance_in_Hex"; }

  std::shared_ptr<LandForce> force;
};

// The defenders of a stormed city without morale gave it up.
class CitySurrenderLogEvent : public LogEvent {
 public:
  CitySurrenderLogEvent() { imageName = "Surrender"; }

  std::string cityName;
};
