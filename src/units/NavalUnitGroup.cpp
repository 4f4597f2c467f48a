// Naval unit groups: removal by likeness, the loss order, damage, cargo sums, main nation and loss stacks.
#include "units/NavalUnitGroup.h"

#include <algorithm>

#include "scenario/BattleHooks.h"
#include "scenario/ReinforcementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/StackCut.h"

// Answers questions about a list of ships and changes it in place, with most sums going through
// the inherited Sum, which skips null entries. Losses take two steps: units are first marked
// destroyed and stay listed, so that LossValue can still total them, then CleanDestroyedUnits
// takes them out. LossValue must therefore be read before the clean-up. Stacks are built as new
// groups that share the same unit objects, so a change to a unit shows in both.
int NavalUnitGroup::NbSimilarUnitsContained(const NavalUnitPtr& aUnit) const {
  return int(std::count_if(units_.begin(), units_.end(),
                           [&aUnit](const NavalUnitPtr& unit) { return aUnit && aUnit->IsSimilar(unit); }));
}

// At most one unit leaves: RemoveFirst runs only when likeness was not asked for or
// RemoveLastSimilar found nothing.
bool NavalUnitGroup::RemoveUnit(const NavalUnitPtr& aUnit, bool useSimilar) {
  return (useSimilar && RemoveLastSimilar(aUnit)) || RemoveFirst(aUnit);
}

// Order. Keys are computed once per unit, so that a sort never sees a key change under it.

NavalUnitGroup& NavalUnitGroup::SortByLossValue() {
  std::vector<std::pair<std::pair<int, int>, NavalUnitPtr>> keyed;
  for (const auto& unit : units_) keyed.push_back({{unit->LossValue(), unit->DisplayOrder()}, unit});
  // Only the key pair is compared, so pointer values never affect the order, and units with equal
  // keys keep their relative places.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Edit moves the list's stamp before the writes, so answers derived from the old order no longer
  // count as current.
  auto& units = units_.Edit();
  for (std::size_t i = 0; i < keyed.size(); ++i) units[i] = keyed[i].second;
  return *this;
}

// Damage and losses.

void NavalUnitGroup::MarkAllUnitsAsDamaged() {
  for (const auto& unit : units_) unit->Damage();
}

// The cause is ignored. The units remain in the group until CleanDestroyedUnits runs.
void NavalUnitGroup::DestroyAllUnits(LandUnitLossCause) {
  for (const auto& unit : units_)
    if (!unit->isDestroyed()) unit->Destroy();
}

void NavalUnitGroup::CleanDestroyedUnits() {
  auto scenario = GD::scenario();
  // Walking from the back keeps the indexes still to be visited valid after each erase.
  for (int i = Count() - 1; i >= 0; --i) {
    // A shared pointer of its own, not a reference into the list, keeps the unit alive past the
    // erase below.
    NavalUnitPtr unit = units_[std::size_t(i)];
    if (!unit->isDestroyed()) continue;
    if (scenario && hooks::Reinforcements(scenario)->UseForcePool()) {
      unit->DestroyWithoutRecordingLoss(false);
      unit->movementAllowanceUsed = 0;
      if (hooks::Reinforcements(scenario)->MayNavalUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
      unit->buildStatus = NavalUnitBuildStatus::NotStarted;
      hooks::Battles(scenario)->OnNavalUnitDestroyed(unit);
    }
    units_.erase(units_.begin() + i);
  }
  // Runs once after the loop, even when no unit was removed or there is no scenario.
  GD::ApplyTempLossAndForcePool();
}

int NavalUnitGroup::LossValue() const {
  return Sum([](const NavalUnitPtr& unit) { return unit->isDestroyed() ? unit->LossValue() : 0; });
}

// Costs and cargo.

double NavalUnitGroup::RepairCost() const {
  // Sum's total takes the type the lambda returns, so the cast makes the addition run in double.
  return Sum([](const NavalUnitPtr& unit) { return double(unit->RepairCost()); });
}

int NavalUnitGroup::CargoCapacity() const {
  return Sum([](const NavalUnitPtr& unit) { return unit->CargoCapacity(); });
}

int NavalUnitGroup::CargoLeaderCapacity() const {
  return Sum([](const NavalUnitPtr& unit) { return unit->CargoLeaderCapacity(); });
}

int NavalUnitGroup::CargoLeaderValue() const {
  return Sum([](const NavalUnitPtr& unit) { return unit->CargoLeaderValue(); });
}

bool NavalUnitGroup::HasCargo() const {
  return std::any_of(units_.begin(), units_.end(), [](const NavalUnitPtr& unit) { return unit->HasCargo(); });
}

// The result is a new group, empty rather than null when no ship carries anything.
std::shared_ptr<LandUnitGroup> NavalUnitGroup::Cargo() const {
  auto cargo = std::make_shared<LandUnitGroup>();
  for (const auto& unit : units_)
    if (unit->cargo) cargo->Add(unit->cargo);
  return cargo;
}

// Nation and side.

std::shared_ptr<Nation> NavalUnitGroup::MainNation() const {
  std::shared_ptr<Nation> candidate = std::make_shared<Nation>();
  int bestCount = 0;
  for (const auto& major : Nation::MajorNationsInPlay()) {
    ::Color color = major->color();
    int count = int(std::count_if(units_.begin(), units_.end(), [&color](const NavalUnitPtr& unit) {
      return Nation::SameColor(unit->Color(), color);
    }));
    // The strict comparison lets the earlier nation win a tie: counts of 2, 3 and 3 choose the
    // second. A nation with no units never replaces the placeholder.
    if (count > bestCount) {
      candidate = major;
      bestCount = count;
    }
  }
  if (candidate->nationType() != NationType::Undefined) return candidate;
  if (units_.empty()) return candidate;
  return units_.front()->nation();
}

SideType NavalUnitGroup::GetSide() const {
  if (units_.empty()) return SideType::None;
  // The first unit alone decides the side, and its nation may be null.
  auto first = units_.front()->nation();
  return first ? first->side : SideType::None;
}

// Stacks.

std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacksGroupingForLossPreComputation() const {
  // Each unit is compared with the first unit of a stack only, not with the others in it.
  return CutInto(*this, [](const NavalUnitPtr& first, const NavalUnitPtr& unit) {
    return first->IsSimilarForLosscomputation(unit);
  });
}

std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacks(OrganizeForceStackingType stackingType,
                                                         int requiredStepLoss) const {
  return CutByStacking(stackingType, [&](const NavalUnitGroup& stack) {
    if (stackingType != OrganizeForceStackingType::Losses) return 0;
    // Count() is the whole group, stack.Count() one stack. With 5 ships and a loss of 2, 3 remain:
    // a stack of 4 answers 3, a stack of 1 answers 1. A loss of 7 gives 0, not -2.
    return std::min(std::max(0, Count() - requiredStepLoss), stack.Count());
  });
}

// The loss order.

int NavalUnitGroup::CompareNavalUnitByLossValue::Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2) {
  // The same key as in SortByLossValue, so both must change together. Loss value decides first:
  // (2, 9) comes before (3, 1). A result of 0 means equal keys, not the same unit.
  auto key1 = std::make_pair(a1->LossValue(), a1->DisplayOrder());
  auto key2 = std::make_pair(a2->LossValue(), a2->DisplayOrder());
  return key1 < key2 ? -1 : (key2 < key1 ? 1 : 0);
}

// Operators.

NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitPtr& unit) {
  // The pointer is passed by value, so a caller's null variable stays null and the new group is
  // reached only through the return value.
  if (!group) group = std::make_shared<NavalUnitGroup>();
  group->Add(unit);
  return group;
}

NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other) {
  if (!group) group = std::make_shared<NavalUnitGroup>();
  group->Add(other);
  return group;
}

NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitPtr& unit) {
  if (!group) group = std::make_shared<NavalUnitGroup>();
  group->Remove(unit);
  return group;
}

NavalUnitGroupPtr operator-(NavalUnitGroupPtr group, const NavalUnitGroupPtr& other) {
  if (!group) group = std::make_shared<NavalUnitGroup>();
  group->Remove(other);
  return group;
}
