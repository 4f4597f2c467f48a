// The computer's side of the battle segments' decisions, answered by the battle judgement worker.
#pragma once

#include <vector>

#include "ai/AIBattleManager.h"
#include "operations/BattleDecisions.h"

class AIBattleDecisions : public IBattleDecisions {
 public:
  // The attacks planned in the movement phase, extended by the best attacks still worth making.
  std::vector<PlannedLandAttack> LandAttacks(SideType side) override;
  bool DoesAIAttackThisRound(LandBattle& battle) override { return AIBattleManager::DoesAIAttackThisRound(battle); }
  void AICityShelter(LandBattle& battle) override { AIBattleManager::AICityShelter(battle); }
  bool DoesAIFrenchImperialGuard(LandBattle& battle) override {
    return AIBattleManager::DoesAIFrenchImperialGuard(battle);
  }
  void DoesAICavalryCharge(LandBattle& battle) override { AIBattleManager::DoesAICavalryCharge(battle); }
  void DoesAICounterAttack(LandBattle& battle) override { AIBattleManager::DoesAICounterAttack(battle); }
  void JoinBattle(LandBattle& battle) override { AIBattleManager::JoinBattle(battle); }
  bool DoesAIVolontaryWithdraw(LandBattle& battle) override {
    return AIBattleManager::DoesAIVolontaryWithdraw(&battle);
  }
  void Withdraw(LandBattle& battle) override { AIBattleManager::Withdraw(battle); }
  void AdvanceAfterCombat(LandBattle& battle) override { AIBattleManager::AdvanceAfterCombat(battle); }
};
