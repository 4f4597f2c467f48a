// Land forces: step counters, the loss proposal that searches the cheapest valid combination of
// units, and the attrition roll.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "infra/Combinations.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/LossRulesEntity.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

bool IsCombatUnit(const LandUnitPtr& unit) { return unit->IsCombat(); }

}  // namespace

int LandForce::CombatSteps(const ::Color& color) const { return CombatSteps(color, false); }

int LandForce::CombatSteps(LandUnitType unitType) const {
  int steps = 0;
  for (const auto& unit : GetLandUnits())
    if (unit->type() == unitType && IsCombatUnit(unit)) ++steps;
  return steps;
}

int LandForce::SupplyUnits() const {
  int units = 0;
  for (const auto& unit : GetLandUnits())
    if (unit->IsSupply()) ++units;
  return units;
}

int LandForce::SupplyUnits(const ::Color& color) const {
  int units = 0;
  for (const auto& unit : GetLandUnits())
    if (unit->IsSupply() && Nation::SameColor(unit->color(), color)) ++units;
  return units;
}

std::shared_ptr<::LandUnitGroup> LandForce::PotentialCargoNonLeaderUnits() const {
  return GetAllLandUnitsAsGroup([](const LandUnitPtr& unit) { return !IsLeader(unit) && unit->mayBeTransportedBySea; });
}

int LandForce::CargoValue() const { return LandUnits ? LandUnits->CargoValue() : 0; }

bool LandForce::HasLossToChoose(bool /*ignoreSingleChoice*/) const {
  for (const auto& unit : GetLandUnits())
    if (IsCombatUnit(unit) && unit->isDestroyed()) return true;
  return false;
}

namespace {

// Combinations come one at a time and the thresholds apply while they come, so that a loss of 10
// among 40 units (some 850 million combinations) stops at once instead of listing them. The pool
// is sorted cheapest first, so an early stop keeps a cheap valid combination.
//
// The walk over the combinations of k of n positions in lexicographic order, shared by the two
// ways of judging one: take(position, sign) hears each position entering (+1) or leaving (-1) the
// combination, valid(at) and value(at) judge the combination of positions at. Answers the
// positions chosen, or nothing when no combination is valid.
template <class Take, class Valid, class Value>
std::optional<std::vector<int>> WalkLossCombinations(int n, int k, Take&& take, Valid&& valid, Value&& value) {
  if (k <= 0 || k > n) return std::nullopt;
  const std::uint64_t count = Combinations<int>::CombinationCount(n, k);
  std::vector<int> at(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) take(at[std::size_t(i)] = i, 1);
  int best = 99999;
  std::vector<std::vector<int>> chosen;
  bool found = false;
  std::uint64_t tried = 0;
  while (true) {
    ++tried;
    if (!valid(at)) {
      if (!found && tried >= std::uint64_t(LandForce::kLossCheckMaximumTrials)) {
        LogUtil::LogMessage("Loss search gave up after " + std::to_string(tried) + " of " + std::to_string(count) +
                            " combinations without a valid one");
        return std::nullopt;
      }
    } else {
      found = true;
      if (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold1)) return at;
      const bool enoughOfTen =
          count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && chosen.size() >= 10;
      const bool enoughOfHundred = count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold100) &&
                                   count < std::uint64_t(LandForce::kLossCheckCombinationThreshold10) &&
                                   chosen.size() >= 100;
      if (enoughOfTen || enoughOfHundred) return DiceUtil::RandomItemFromCollection(chosen);
      const int worth = value(at);
      if (worth < best) {
        chosen.clear();
        best = worth;
        chosen.push_back(at);
      } else if (worth == best) {
        chosen.push_back(at);
      }
    }
    // The rightmost place that can still move on, leaving enough positions for the places after it.
    int place = k - 1;
    while (place >= 0 && at[std::size_t(place)] == n - k + place) --place;
    if (place < 0) break;
    take(at[std::size_t(place)], -1);
    take(++at[std::size_t(place)], 1);
    for (int j = place + 1; j < k; ++j) {
      take(at[std::size_t(j)], -1);
      take(at[std::size_t(j)] = at[std::size_t(j - 1)] + 1, 1);
    }
  }
  if (chosen.empty()) return std::nullopt;
  return DiceUtil::RandomItemFromCollection(chosen);
}

void Mark(const std::vector<LandUnitPtr>& pool, const std::vector<int>& at, bool state) {
  for (int i : at) pool[std::size_t(i)]->DestroyWithoutRecordingLoss(state);
}

}  // namespace

bool LandForce::ChooseLossCombination(const std::vector<LandUnitPtr>& pool, int lossTotake,
                                      const std::function<bool()>& isValid,
                                      const std::function<int(const LandUnitPtr&)>& lossValue) {
  auto chosen = WalkLossCombinations(
      int(pool.size()), lossTotake, [](int, int) {},
      [&](const std::vector<int>& at) {
        Mark(pool, at, true);
        const bool valid = isValid();
        Mark(pool, at, false);
        return valid;
      },
      [&](const std::vector<int>& at) {
        int value = 0;
        for (int i : at)
          if (IsCombatUnit(pool[std::size_t(i)])) value += lossValue(pool[std::size_t(i)]);
        return value;
      });
  if (!chosen) return false;
  Mark(pool, *chosen, true);
  return true;
}

LandForce::LossValueTable LandForce::LossValues() const {
  LossValueTable values;
  std::vector<std::pair<::Color, bool>> outOfSupplyByColor;
  for (const auto& unit : GetLandUnits()) {
    auto step = AsCombat(unit.get());
    if (!step) continue;
    ::Color color = step->color();
    auto known = std::find_if(outOfSupplyByColor.begin(), outOfSupplyByColor.end(),
                              [&color](const auto& entry) { return Nation::SameColor(entry.first, color); });
    if (known == outOfSupplyByColor.end())
      known = outOfSupplyByColor.insert(outOfSupplyByColor.end(), {color, IsOutOfSupply(color)});
    values[unit.get()] = step->LossValue(known->second);
  }
  return values;
}

namespace {

bool InPlayItself(const LandForce& force) {
  const auto& registry = GD::RegisteredForces();
  auto registered = registry.find(force.number);
  return registered != registry.end() && registered->second.get() == &force;
}

}  // namespace

std::shared_ptr<::LandUnitGroup> LandForce::LossCandidatePool(int lossTotake, bool combat) const {
  return LossCandidatePool(lossTotake, combat, InPlayItself(*this) ? LossValues() : LossValueTable());
}

std::shared_ptr<::LandUnitGroup> LandForce::LossCandidatePool(int lossTotake, bool combat,
                                                              const LossValueTable& values) const {
  auto pool = std::make_shared<::LandUnitGroup>();
  auto loss = GE::Get<LossGameEvent>();
  const std::shared_ptr<LandBattle> battle = loss ? loss->landBattle() : nullptr;
  const int morale = battle ? battle->Morale(side(), true) : Morale(false);

  auto combatUnits = GetAllLandUnitsAsGroup(IsCombatUnit);
  int ofMorale = 0;
  for (const auto& unit : *combatUnits)
    if (std::static_pointer_cast<CombatLandUnit>(unit)->Morale() == morale) ++ofMorale;
  const int b = std::min(lossTotake, ofMorale);
  const int other = combat ? lossTotake - int(std::ceil(0.5 * b)) : lossTotake;

  // A stack never gives more units than the loss: its units are interchangeable, so more would
  // only multiply equal combinations.
  for (const auto& stack : combatUnits->AllStacksGroupingForLossPreComputation()) {
    int limit = lossTotake;
    if (battle)
      for (const auto& unit : *stack)
        if (std::static_pointer_cast<CombatLandUnit>(unit)->Morale() != morale) {
          limit = std::max(0, other);
          break;
        }
    if (stack->Count() > limit) stack->RemoveLastItemsFromIndex(limit);
    pool->AddUnique(stack);
  }
  if (loss && loss->HasRule(GameEntityRulesType::CombatLossCavalryCharge))
    for (const auto& unit : GetLandUnits())
      if (unit->IsCavalry()) pool->AddUnique(unit);
  if (loss && loss->HasRule(GameEntityRulesType::CombatLossGuard))
    for (const auto& unit : GetLandUnits())
      if (unit->nationType() == NationType::FR && unit->type() == LandUnitType::GI) pool->AddUnique(unit);
  // A unit's loss value is asked of the force in play that holds it. The pool holds this force's
  // units, so a force in play values them itself; a force out of play (a simulation, a preview)
  // leaves each unit to find the force in play that holds it, if any.
  if (InPlayItself(*this)) {
    pool->SortByLossValue([&values](const CombatLandUnit& step) {
      auto found = values.find(&step);
      return found != values.end() ? found->second : step.LossValue();
    });
  } else {
    pool->SortByLossValue();
  }
  return pool;
}

bool LandForce::PreComputeLosses(int lossTotake, bool combat) {
  auto loss = GE::Get<LossGameEvent>();
  if (!loss || !loss->rules() || loss->rules()->empty()) return false;
  const std::shared_ptr<GameEntityRulesList> rules = loss->rules();
  loss->SetForces(std::make_shared<LandForceGroup>(landForceGroup()));
  EnsureUnits();
  LandUnits->MarkAllUnitsAsDestroyed(false);
  // Loss values are taken once per unit, against this force, so that every combination is judged
  // on the same keys.
  const auto values = LossValues();
  auto pool = LossCandidatePool(lossTotake, combat, values);
  const std::vector<LandUnitPtr> candidates = pool->ToList();

  // The rows read only the marks of this search's units; each unit's share of the counts is taken
  // once, and the counts follow the units entering and leaving the combination.
  CountedLossRows rows(nullptr);
  for (const auto& row : *rules)
    if (row) rows.Add(*row);
  std::vector<LandLossCounts> shares;
  std::vector<int> worths;
  shares.reserve(candidates.size());
  worths.reserve(candidates.size());
  for (const auto& unit : candidates) {
    shares.push_back(rows.Of(*unit));
    auto found = IsCombatUnit(unit) ? values.find(unit.get()) : values.end();
    worths.push_back(found != values.end() ? found->second : 0);
  }
  LandLossCounts counts = rows.Marked();
  int worth = 0;
  auto chosen = WalkLossCombinations(
      int(candidates.size()), lossTotake,
      [&](int i, int sign) {
        if (sign > 0) {
          counts += shares[std::size_t(i)];
          worth += worths[std::size_t(i)];
        } else {
          counts -= shares[std::size_t(i)];
          worth -= worths[std::size_t(i)];
        }
      },
      [&](const std::vector<int>&) { return rows.AllHold(counts); }, [&](const std::vector<int>&) { return worth; });
  if (chosen) Mark(candidates, *chosen, true);
  rows.Record(rows.Marked());
  return chosen.has_value();
}

int LandForce::CheckAttrition(int dieRoll) {
  attrition = 0;
  if (dieRoll < 1 || dieRoll > 6) {
    LogUtil::LogMessage("CheckAttrition refused die roll " + std::to_string(dieRoll) + " for force " +
                        std::to_string(number));
    return 0;
  }
  auto scenario = GD::scenario();
  if (scenario && !hooks::Supply(scenario)->MayForceSufferAttrition(*this)) return 0;
  const std::map<int, double> table = AttritionTable::GetTable(*this);
  const bool doubleAttrition =
      (scenario && hooks::Supply(scenario)->MayForceSufferDoubleAttrition(*this, dieRoll)) || willGetDoubleAttrition;
  attrition = table.at(dieRoll);
  if (doubleAttrition) attrition += table.at(DiceUtil::DX(6));
  const int loss = attritionLoss();
  if (loss == 0) return 0;
  auto event = GE::GetOrCreate<LossGameEvent>();
  event->Clear();
  event->lossToTake = loss;
  BuildAttritionRules();
  event->SetRules(lossRules);
  PreComputeLosses(loss, true);
  return loss;
}

void LandForce::BuildAttritionRules() {
  lossRules = std::make_shared<GameEntityRulesList>();
  lossRules->push_back(
      std::make_shared<GameEntityRulesData>(GameEntityRulesData::LossStepsDefaultRule(attritionLoss())));
  if (cavalryAttrition())
    lossRules->push_back(std::make_shared<GameEntityRulesData>(GameEntityRulesType::Cavalry,
                                                               L::Str("CombatLoss_Cavalry"), false, attritionLoss()));
}
