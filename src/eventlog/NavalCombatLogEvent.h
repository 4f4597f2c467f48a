// Log entries of naval combat: the common base and a fleet's withdrawal or surrender.
#pragma once

#include <memory>

#include "eventlog/LogEvent.h"

class NavalForce;
enum class SeaAreaName;

// Never created itself; each kind of naval combat entry derives from it.
class NavalCombatLogEvent : public LogEvent {
 public:
  NavalCombatLogEvent() { imageName = "TF_Orders_Naval_Battle"; }

  int battleRound = 1;
  bool isAttacking = true;
  // None (0) while the combat was not in a sea area.
  SeaAreaName sea{};
  int hex = 0;
  int battleNumber = 1;
};

// A fleet withdrew from a port or a battle, or surrendered when it could not.
class NavalWithdrawLogEvent : public NavalCombatLogEvent {
 public:
  NavalWithdrawLogEvent() {
    imageName = "TF_Orders_Withdraw";
    isMajor = false;
  }

  // A copy of the fleet as it was, out of play.
  std::shared_ptr<NavalForce> force;
  bool surrender = false;
};

class NavalBattle;

// A round of a naval battle: the battle as it stood after the round.
class NavalBattleLogEvent : public NavalCombatLogEvent {
 public:
  std::shared_ptr<NavalBattle> battle;
};

// One interception attempt against a moving fleet; a failed one is shown only to the interceptor's side.
class InterceptionLogEvent : public NavalCombatLogEvent {
 public:
  InterceptionLogEvent() { imageName = "TF_Orders_Naval_Interception"; }

  // Copies of both fleets as they were at the attempt.
  std::shared_ptr<NavalForce> interceptedForce;
  std::shared_ptr<NavalForce> interceptingForce;
  bool success = false;
};

// Production points a nation delivered to another by sea.
class LendLeaseLogEvent : public LogEvent {
 public:
  LendLeaseLogEvent(NationType giving, NationType receiving, int points)
      : givingNation(giving), receivingNation(receiving), points(points) {
    imageName = "TF_Orders_Naval_Transport";
  }

  NationType givingNation;
  NationType receivingNation;
  int points;
};
