// The loss rows of a side after a naval battle round, and their cache per battle and side.
#include <algorithm>
#include <memory>
#include <string>

#include "forces/NavalForce.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "operations/LossGameEvent.h"
#include "operations/NavalBattle.h"
#include "sequence/Segment.h"
#include "units/NavalUnitGroup.h"

namespace {

std::shared_ptr<GameEntityRulesData> Row(GameEntityRulesType type, std::string text, int value) {
  return std::make_shared<GameEntityRulesData>(type, std::move(text), false, value);
}

std::string WithFigure(const char* key, int figure) { return L::Str(key) + " (" + std::to_string(figure) + ")"; }

// The side's fleets as the loss search sees them: the single fleet itself, or a new fleet that
// holds the very units of all of them, so that its marks reach the real ships.
std::shared_ptr<NavalForce> LossHolder(const NavalForceGroup& fleets) {
  if (fleets.Count() == 1) return fleets[0];
  auto holder = std::make_shared<NavalForce>();
  for (const auto& fleet : fleets)
    for (const auto& unit : fleet->GetNavalUnits()) holder->AddNavalUnit(unit);
  return holder;
}

}  // namespace

std::string NavalCombatLossSegment::CacheKey(int battleNumber, SideType side) {
  return std::to_string(battleNumber) + EnumName(side);
}

std::shared_ptr<GameEntityRulesList> NavalCombatLossSegment::RuleSet(SideType side) {
  auto loss = GE::GetOrCreate<LossGameEvent>();
  auto battle = loss->navalBattle();
  if (!battle) return std::make_shared<GameEntityRulesList>();
  std::string key = CacheKey(battle->number, side);
  if (auto found = ruleSetCache.find(key); found != ruleSetCache.end()) return found->second;

  NavalCombatLossType result = battle->Result(side);
  int sunk = battle->NbUnitsDestroyed(result, side);
  int damaged = battle->Damage(side);
  int captured = battle->NbUnitsCaptured(result, side);
  int units = battle->NavalUnitScope(side)->Count();
  // An all-lost result counts the admirals too, but the search chooses among the ships: asked for
  // more, it would find no arrangement and the whole side would escape.
  sunk = std::min(sunk, units);
  captured = std::min(captured, units - sunk);
  // No side can lose more ships than it has: the damage gives way to what sinks and is taken.
  if (sunk + captured + damaged > units) damaged = std::max(0, units - (sunk + captured));

  NavalForceGroup fleets = battle->AllCommittedForces(side);
  int casualties = battle->Casualties(side);
  auto rules = std::make_shared<GameEntityRulesList>();
  if (captured > 0)
    rules->push_back(Row(GameEntityRulesType::NavalCapture, WithFigure("CombatLoss_NavalCapture", captured), captured));
  if (sunk > 0) rules->push_back(Row(GameEntityRulesType::NavalLoss, WithFigure("CombatLoss_NavalLoss", sunk), sunk));
  if (damaged > 0)
    rules->push_back(Row(GameEntityRulesType::NavalDamage, WithFigure("CombatLoss_NavalDamage", damaged), damaged));
  if (fleets.MoraleGroups().size() > 1)
    rules->push_back(Row(GameEntityRulesType::CombatLossMorale,
                         WithFigure("CombatLoss_Morale", battle->MoraleUsedDuringBattleRound(side)), casualties));
  if (!fleets.Admirals().empty())
    rules->push_back(Row(GameEntityRulesType::NavalLossNelson, L::Str("CombatLoss_Nelson"), casualties));

  if (fleets.Count() > 0) {
    auto holder = LossHolder(fleets);
    while (!rules->empty()) {
      loss->SetRules(rules);
      if (holder->PreComputeLosses(sunk, damaged, captured)) break;
      rules->pop_back();
    }
    // The ships leave their own fleets when the captures are carried out.
    if (holder != fleets[0]) holder->HandOverCaptures(fleets);
  } else {
    rules->clear();
  }
  ruleSetCache[key] = rules;
  return rules;
}
