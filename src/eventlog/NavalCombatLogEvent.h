// Log entries of naval combat and of fleets at sea: the combat base, withdrawals, pursuits, interceptions, blockades,
// battles and lend-lease.
#pragma once

#include <memory>
#include <string>

#include "eventlog/LogEvent.h"

class NavalBattle;
class NavalForce;

// Never created itself; each kind of naval combat entry derives from it.
class NavalCombatLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(NavalCombatLogEvent)
  NavalCombatLogEvent() { imageName = "TF_Orders_Naval_Battle"; }
  std::string Message() const override { return {}; }
  // The tint of the row's icon.
  virtual ::Color IconColor() const;

  // The combat attributes that follow the common ones; the battle number is not saved.
  std::string CombatAttributes() const;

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
  PELLMOOR_LOG_EVENT_COPY(NavalWithdrawLogEvent)
  NavalWithdrawLogEvent() { imageName = "TF_Orders_Withdraw"; }
  std::string Message() const override;
  ::Color IconColor() const override;
  std::string ToXML() const override;

  // A copy of the fleet as it was, out of play.
  std::shared_ptr<NavalForce> force;
  bool surrender = false;
};

// A fleet committed to a battle pursued the fleet it intercepted, or failed to.
class PursuitLogEvent : public NavalCombatLogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(PursuitLogEvent)
  std::string Message() const override;
  std::string ToXML() const override;

  std::shared_ptr<NavalForce> force;
  bool success = false;
};

// A round of a naval battle: the battle as it stood after the round.
class NavalBattleLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(NavalBattleLogEvent)
  NavalBattleLogEvent() { imageName = "TF_Orders_Naval_Battle"; }
  std::string ToXML() const override;

  std::shared_ptr<NavalBattle> battle;
};

// One interception attempt against a moving fleet; a failed one is shown only to the interceptor's side.
class InterceptionLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(InterceptionLogEvent)
  InterceptionLogEvent() { imageName = "TF_Orders_Intercept"; }
  std::string Message() const override;
  std::string ToXML() const override;

  // Copies of both fleets as they were at the attempt.
  std::shared_ptr<NavalForce> interceptingForce;
  std::shared_ptr<NavalForce> interceptedForce;
  bool success = false;
  SeaAreaName sea{};
  int hex = 0;
};

// A fleet tried to slip past the fleet blockading its port.
class RunTheBlockadeLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(RunTheBlockadeLogEvent)
  RunTheBlockadeLogEvent() { imageName = "TF_Orders_Run_The_Blockade"; }
  std::string Message() const override;
  std::string ToXML() const override;

  // The hex of the blockading fleet.
  int hex = 0;
  bool success = false;
  std::shared_ptr<NavalForce> force;
};

// Production points a nation delivered to another by sea.
class LendLeaseLogEvent : public LogEvent {
 public:
  PELLMOOR_LOG_EVENT_COPY(LendLeaseLogEvent)
  // Used when reading a saved entry.
  LendLeaseLogEvent() = default;
  LendLeaseLogEvent(NationType giving, NationType receiving, int points)
      : givingNation(giving), receivingNation(receiving), pts(points) {}
  bool UseIcon() const override { return false; }
  // Shown by the row in place of a message.
  std::string Text() const;
  std::string ToXML() const override;

  NationType givingNation = NationType::Undefined;
  NationType receivingNation = NationType::Undefined;
  int pts = 0;
};
