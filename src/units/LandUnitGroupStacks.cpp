// Land unit groups cut into stacks for losses and organisation, the loss order and loss values.
#include <algorithm>
#include <optional>
#include <tuple>

#include "infra/Constants.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/Leader.h"
#include "units/StackCut.h"

// As CutInto with CombatLandUnit::IsSimilarForLosscomputation, each stack's first unit read once:
// the likeness asks nations and morale, which every comparison would ask again.
std::vector<LandUnitGroupPtr> LandUnitGroup::AllStacksGroupingForLossPreComputation() const {
  // What the loss computation compares of two combat units. It mirrors
  // CombatLandUnit::IsSimilarForLosscomputation, so a change to that test has to be made here too.
  struct Likeness {
    LandUnitType type;
    ::Color color;
    int morale;
    bool major;
  };
  auto likenessOf = [](const CombatLandUnit& step) {
    return Likeness{step.type(), step.color(), step.Morale(), step.nation()->isMajor};
  };
  std::vector<LandUnitGroupPtr> stacks;
  // The first unit of each stack, as a step; none for a stack that no unit joins.
  std::vector<std::optional<Likeness>> firsts;
  auto sorted = All();
  for (const auto& unit : *sorted) {
    const CombatLandUnit* step = AsCombat(unit.get());
    std::optional<Likeness> like;
    // An index of stacks.size() means no stack found yet; the search below stops once a smaller
    // one replaces it, so the earliest matching stack wins.
    std::size_t at = stacks.size();
    if (step) {
      const bool wildcard = step->type() == LandUnitType::None;
      for (std::size_t i = 0; i < firsts.size() && at == stacks.size(); ++i) {
        if (!firsts[i]) continue;
        const Likeness& first = *firsts[i];
        // Type None matches in both directions without reading nation or morale. A stack opened by
        // such a unit therefore takes in each later combat unit that no earlier stack claimed,
        // whatever its type.
        if (wildcard || first.type == LandUnitType::None) {
          at = i;
          continue;
        }
        if (first.type != step->type()) continue;
        if (!like) like = likenessOf(*step);
        if (Nation::SameColor(first.color, like->color) && first.morale == like->morale && first.major == like->major)
          at = i;
      }
    }
    if (at < stacks.size()) {
      stacks[at]->Add(unit);
      continue;
    }
    // A unit that is no combat unit lands here each time, so two leaders form two stacks even when
    // they are alike.
    stacks.push_back(std::make_shared<LandUnitGroup>(unit));
    if (step && !like) like = likenessOf(*step);
    firsts.push_back(step ? like : std::nullopt);
  }
  return stacks;
}

std::vector<LandUnitGroupPtr> LandUnitGroup::AllStacks(OrganizeForceStackingType stackingType, int requiredStepLoss,
                                                       bool cavalryLoss) const {
  return CutByStacking(stackingType, [&](const LandUnitGroup& stack) {
    // A stack with a leader is never split.
    if (stack.NbLeaders() > 0) return -1;
    if (stackingType != OrganizeForceStackingType::Losses) return 0;
    auto steps = stack.GetAll([](const LandUnitPtr& unit) { return AsCombat(unit) != nullptr; });
    if (steps->Count() == 0) return 0;
    auto first = AsCombat(steps->First());
    // k counts the steps of the first step's nation and type in the whole group, not just in this
    // stack. With k 5, three losses required, a cavalry loss due and four infantry steps in the
    // stack, e is 1 and the answer is 5 + 1 - 3 = 3.
    int k = int(std::count_if(units_.begin(), units_.end(), [first](const LandUnitPtr& unit) {
      auto step = AsCombat(unit);
      return step && first->IsSimilarTo(*step);
    }));
    int e = cavalryLoss && !first->IsCavalry() ? 1 : 0;
    return std::min(std::max(0, k + e - requiredStepLoss), steps->Count());
  });
}

int LandUnitGroup::StackSize(int totalSize) const {
  bool withSupply = std::any_of(units_.begin(), units_.end(), [](const LandUnitPtr& unit) { return unit->IsSupply(); });
  // With supply a total of 8 gives 5, and 3 to 5 give 2. Smaller totals, and groups without
  // supply, give half rounded up, so 7 without supply gives 4.
  if (withSupply && totalSize > 5) return 5;
  if (withSupply && totalSize >= 3) return 2;
  return (totalSize + 1) / 2;
}

// The loss order.

int LandUnitGroup::CompareLandUnitByLossValue::Compare(const LandUnitPtr& a1, const LandUnitPtr& a2) {
  // Combat units come before the others, which count as equal among themselves. Between two combat
  // units the lower loss value comes first and display order breaks a tie: (3, 20) precedes (4,
  // 10).
  auto c1 = AsCombat(a1);
  auto c2 = AsCombat(a2);
  if (c1 && !c2) return -1;
  if (c2 && !c1) return 1;
  if (!c1) return 0;
  auto key1 = std::make_pair(c1->LossValue(), a1->DisplayOrder());
  auto key2 = std::make_pair(c2->LossValue(), a2->DisplayOrder());
  return key1 < key2 ? -1 : (key2 < key1 ? 1 : 0);
}

// The loss value looks up the unit's force (at random if several hold it), so each key is taken
// once and the sort runs on the stored keys.
LandUnitGroup& LandUnitGroup::SortByLossValue() {
  return SortByLossValue([](const CombatLandUnit& step) { return step.LossValue(); });
}

LandUnitGroup& LandUnitGroup::SortByLossValue(const std::function<int(const CombatLandUnit&)>& lossValue) {
  using Key = std::tuple<int, int, int>;
  std::vector<std::pair<Key, LandUnitPtr>> keyed;
  keyed.reserve(units_.size());
  for (const auto& unit : units_) {
    auto step = AsCombat(unit.get());
    // Units that are no combat units share one key behind the rest, so the stable sort keeps their
    // order as it was.
    Key key = step ? Key{0, lossValue(*step), unit->DisplayOrder()} : Key{1, 0, 0};
    keyed.emplace_back(key, unit);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Edit() marks the list as written, so facts kept in group order, such as unitColors, are worked
  // out again.
  auto& units = units_.Edit();
  for (std::size_t i = 0; i < keyed.size(); ++i) units[i] = keyed[i].second;
  return *this;
}

bool LandUnitGroup::LossChoiceToMake() const {
  return GetAll([](const LandUnitPtr& unit) { return AsCombat(unit) != nullptr; })->AllStacks().size() > 2;
}

int LandUnitGroup::LossValue() const {
  int value = 0;
  // Counts destroyed steps only, so the value has to be read before CleanDestroyedUnits takes them
  // out.
  for (const auto& unit : units_)
    if (auto step = AsCombat(unit); step && unit->destroyed) value += step->LossValue();
  return value;
}

double LandUnitGroup::AILossValue(bool useMorale) const {
  double value = 0;
  for (const auto& unit : units_) value += unit->AILossValue(useMorale);
  return value;
}

double LandUnitGroup::AIAverageLossValue(double cavLoss) const {
  double sum = 0;
  int steps = 0;
  for (const auto& unit : units_) {
    if (!AsCombat(unit)) continue;
    double value = unit->AILossValue(false);
    // The weight enters the sum but not the divisor: with cavLoss 0.5, cavalry worth 4 and
    // infantry worth 2 average (6 + 2) / 2 = 4.
    if (unit->IsCavalry()) value *= cavLoss + 1;
    sum += value;
    ++steps;
  }
  return steps == 0 ? 0 : sum / steps;
}

double LandUnitGroup::AILeaderLossValue() const {
  double value = 0;
  for (const auto& unit : units_)
    if (IsLeader(unit)) value += unit->AILossValue(false);
  return value;
}

double LandUnitGroup::AISmallerLossValue() const {
  // This start value is also the answer for a group without combat steps, where AIAverageLossValue
  // answers 0.
  double smallest = 999999;
  for (const auto& unit : units_)
    if (AsCombat(unit)) smallest = std::min(smallest, unit->AILossValue(false));
  return smallest;
}

std::string LandUnitGroup::LandBattleSimulationKey() const {
  int byMorale[4] = {0, 0, 0, 0};
  for (const auto& unit : units_) {
    auto step = AsCombat(unit);
    if (!step) continue;
    int morale = step->Morale();
    if (morale >= 0 && morale <= 3) ++byMorale[morale];
  }
  std::string key;
  for (int morale = 3; morale >= 0; --morale)
    key += std::to_string(byMorale[morale]) + std::string(Constants::Separator);
  // One cavalry step of morale 3 and two infantry steps of morale 2 give the numbers 1, 2, 0, 0,
  // 1, each followed by the separator. Cavalry is counted by morale and once more at the end,
  // destroyed steps included.
  return key + std::to_string(CavalrySteps()) + std::string(Constants::Separator);
}
