// The loss rows of a side after a land battle round, and their cache per battle and side.
#include <algorithm>
#include <memory>
#include <string>

#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LandBattle.h"
#include "operations/LandForceLosses.h"
#include "operations/LossGameEvent.h"
#include "sequence/Segment.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"

namespace {

std::shared_ptr<GameEntityRulesData> Row(GameEntityRulesType type, std::string text, int value) {
  return std::make_shared<GameEntityRulesData>(type, std::move(text), false, value);
}

std::string WithFigure(const char* key, const std::string& figure) { return L::Str(key) + " (" + figure + ")"; }

// The side's forces as the loss search sees them: the single force itself, or a new force that
// holds the very units of all of them, so that its marks reach the real units.
std::shared_ptr<LandForce> LossHolder(const LandForceGroup& forces) {
  if (forces.Count() == 1) return forces[0];
  auto holder = std::make_shared<LandForce>();
  for (const auto& force : forces)
    for (const auto& unit : force->GetLandUnits()) holder->AddLandUnit(unit);
  return holder;
}

}  // namespace

std::string CombatLossSegment::RuleSetKey(int battleNumber, SideType side) {
  return std::to_string(battleNumber) + EnumName(side);
}

std::shared_ptr<GameEntityRulesList> CombatLossSegment::RuleSet(SideType side) {
  auto loss = GE::GetOrCreate<LossGameEvent>();
  auto battle = loss ? loss->landBattle() : nullptr;
  if (!battle) return std::make_shared<GameEntityRulesList>();
  std::string key = RuleSetKey(battle->number, side);
  // The rows stay those of the round's first request, even when the battle changed since.
  if (auto found = ruleSetCache.find(key); found != ruleSetCache.end()) return found->second;

  int n = battle->StepLoss(side);
  int moraleLoss = battle->MoraleLoss(side);
  LandForceGroup forces = battle->CommittedForces(side);
  auto rules = std::make_shared<GameEntityRulesList>();
  rules->push_back(Row(GameEntityRulesType::LossSteps, WithFigure("CombatLoss_Steps", std::to_string(n)), n));
  int e = 0;
  if (side == SideType::ProFrench && battle->frenchImperialGuard) {
    rules->push_back(Row(GameEntityRulesType::CombatLossGuard, L::Str("CombatLoss_Guard"), 1));
    ++e;
  }
  const auto& charged = battle->cavalryCharge;
  if (std::find(charged.begin(), charged.end(), side) != charged.end()) {
    rules->push_back(Row(GameEntityRulesType::CombatLossCavalryCharge, L::Str("CombatLoss_Cavalry"), 1));
    ++e;
  } else if (moraleLoss >= 1 && n >= 2 && forces.CavalrySteps(false) >= 1) {
    rules->push_back(Row(GameEntityRulesType::Cavalry, L::Str("CombatLoss_Cavalry"), n));
    ++e;
  }
  if (forces.MoraleGroups().size() >= 2 && n > e)
    rules->push_back(Row(GameEntityRulesType::CombatLossMorale,
                         WithFigure("CombatLoss_Morale", std::to_string(battle->Morale(side, true))), n));
  auto leader = battle->Leader(side);
  if (forces.CombatStepsColors().size() > 1 && leader && n > e)
    rules->push_back(
        Row(GameEntityRulesType::CombatLossColor, WithFigure("CombatLoss_Color", leader->DisplayedName()), n));

  // Only the rows change from one try to the next, so the units are read once.
  auto holder = LossHolder(forces);
  LandForceLossSearch search(*holder);
  while (!rules->empty()) {
    loss->SetRules(rules);
    if (search.Mark(loss->lossToTake, true)) break;
    rules->pop_back();
  }
  ruleSetCache[key] = rules;
  return rules;
}
