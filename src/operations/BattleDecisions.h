// The computer opponent's decisions in the battle segments, as the segments ask them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "state/SideType.h"

class LandBattle;

// One attack the computer means to declare: from the hex, on the hex.
struct PlannedLandAttack {
  int attackHexNumber = -1;
  int defenseHexNumber = -1;
};

// The computer opponent implements these; with none installed every answer is no and nothing is
// done, so only what the rules make compulsory happens for a computer side.
class IBattleDecisions {
 public:
  virtual ~IBattleDecisions() = default;
  // The attacks planned during the side's movement, followed by the last-chance attacks that
  // still score well enough, in the order they are to be declared.
  virtual std::vector<PlannedLandAttack> LandAttacks(SideType) { return {}; }
  virtual bool DoesAIAttackThisRound(LandBattle&) { return false; }
  virtual void AICityShelter(LandBattle&) {}
  // Whether the Guard was committed.
  virtual bool DoesAIFrenchImperialGuard(LandBattle&) { return false; }
  virtual void DoesAICavalryCharge(LandBattle&) {}
  virtual void DoesAICounterAttack(LandBattle&) {}
  virtual void JoinBattle(LandBattle&) {}
  virtual bool DoesAIVolontaryWithdraw(LandBattle&) { return false; }
  virtual void Withdraw(LandBattle&) {}
  virtual void AdvanceAfterCombat(LandBattle&) {}
};

class BattleDecisions {
 public:
  // Null removes the installed decisions.
  static void Install(std::shared_ptr<IBattleDecisions> decisions) { Slot() = std::move(decisions); }
  static bool Installed() { return Slot() != nullptr; }
  // The installed decisions, or ones that always say no.
  static IBattleDecisions& Get() {
    static IBattleDecisions none;
    return Slot() ? *Slot() : none;
  }

 private:
  static std::shared_ptr<IBattleDecisions>& Slot() {
    static std::shared_ptr<IBattleDecisions> installed;
    return installed;
  }
};
