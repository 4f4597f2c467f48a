// Naval unit groups: adding and removing, order and filters, damage, cargo sums, main nation, stacks and the save text.
#include "units/NavalUnitGroup.h"

#include <algorithm>

#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "game/GameData.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/StackCut.h"

NavalUnitGroup::NavalUnitGroup(NavalUnitPtr unit) { Add(std::move(unit)); }

NavalUnitGroup::NavalUnitGroup(const std::vector<NavalUnitPtr>& units) { Add(units); }

NavalUnitGroupPtr NavalUnitGroup::BuildWithNIdenticalNavalUnit(int n, const NavalUnitPtr& aUnit) {
  auto group = std::make_shared<NavalUnitGroup>();
  group->Add(aUnit, n);
  return group;
}

NavalUnitGroupPtr NavalUnitGroup::Clone() const {
  auto clone = std::make_shared<NavalUnitGroup>();
  auto sorted = All();
  for (const auto& unit : *sorted) clone->Add(unit->Clone());
  return clone;
}

// Reading.

NavalUnitPtr NavalUnitGroup::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return _Units[std::size_t(index)];
}

NavalUnitGroupPtr NavalUnitGroup::GetAll(const Predicate& predicate) const {
  auto group = std::make_shared<NavalUnitGroup>();
  for (const auto& unit : _Units)
    if (!predicate || predicate(unit)) group->Add(unit);
  return group;
}

void NavalUnitGroup::ForEach(const std::function<void(const NavalUnitPtr&)>& action) const {
  if (!action) return;
  for (const auto& unit : ToList()) action(unit);
}

bool NavalUnitGroup::Contains(const NavalUnit* unit) const {
  return std::any_of(_Units.begin(), _Units.end(), [unit](const NavalUnitPtr& held) { return held.get() == unit; });
}

bool NavalUnitGroup::Contains(const NavalUnitGroupPtr& group) const {
  if (!group || group->Count() == 0) return false;
  return std::all_of(group->begin(), group->end(), [this](const NavalUnitPtr& unit) { return Contains(unit); });
}

bool NavalUnitGroup::Matches(const NavalUnitPtr& unit) const {
  return std::any_of(_Units.begin(), _Units.end(),
                     [&unit](const NavalUnitPtr& held) { return NavalUnit::Equal(held, unit); });
}

int NavalUnitGroup::NbSimilarUnitsContained(const NavalUnitPtr& aUnit) const {
  return int(std::count_if(_Units.begin(), _Units.end(),
                           [&aUnit](const NavalUnitPtr& unit) { return aUnit && aUnit->IsSimilar(unit); }));
}

NavalUnitPtr NavalUnitGroup::GetRandomUnit() const { return DiceUtil::RandomItemFromCollection(_Units); }

std::map<std::type_index, NavalUnitGroupPtr> NavalUnitGroup::GetByType() const {
  std::map<std::type_index, NavalUnitGroupPtr> byType;
  for (const auto& unit : _Units) {
    auto& group = byType[std::type_index(typeid(*unit))];
    if (!group) group = std::make_shared<NavalUnitGroup>();
    group->Add(unit);
  }
  return byType;
}

// Adding.

void NavalUnitGroup::Add(NavalUnitPtr unit) {
  if (unit) _Units.push_back(std::move(unit));
}

void NavalUnitGroup::Add(const NavalUnitGroup* units) {
  if (!units) return;
  // Copied first: the group may be this very group.
  std::vector<NavalUnitPtr> incoming = units->_Units;
  for (auto& unit : incoming) Add(std::move(unit));
}

void NavalUnitGroup::Add(const std::vector<NavalUnitPtr>& units) {
  for (const auto& unit : units) Add(unit);
}

void NavalUnitGroup::Add(const NavalUnitPtr& unit, int quantity) {
  if (!unit) return;
  for (int i = 0; i < quantity; ++i) Add(NavalUnit::BuildNavalUnit(unit));
}

void NavalUnitGroup::AddAtIndex(NavalUnitPtr unit, int index) {
  if (!unit || index < 0 || index >= Count()) return;
  _Units.insert(_Units.begin() + index, std::move(unit));
}

// Removing.

bool NavalUnitGroup::RemoveUnit(const NavalUnitPtr& aUnit, bool useSimilar) {
  if (useSimilar) {
    for (int i = Count() - 1; i >= 0; --i) {
      if (_Units[std::size_t(i)]->IsSimilar(aUnit)) {
        _Units.erase(_Units.begin() + i);
        return true;
      }
    }
  }
  auto found = std::find(_Units.begin(), _Units.end(), aUnit);
  if (found == _Units.end()) return false;
  _Units.erase(found);
  return true;
}

void NavalUnitGroup::Remove(const NavalUnitGroupPtr& aUnits) {
  if (!aUnits) return;
  for (const auto& unit : aUnits->ToList()) RemoveUnit(unit, false);
}

void NavalUnitGroup::RemoveGroup(const NavalUnitGroupPtr& group, bool useSimilar) {
  if (!group) return;
  std::vector<NavalUnitPtr> others = group->ToList();
  for (auto unit = others.rbegin(); unit != others.rend(); ++unit) RemoveUnit(*unit, useSimilar);
}

void NavalUnitGroup::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  _Units.erase(_Units.begin() + index);
}

NavalUnitGroup& NavalUnitGroup::Remove(const Predicate& predicate) {
  if (!predicate) return *this;
  for (int i = Count() - 1; i >= 0; --i)
    if (predicate(_Units[std::size_t(i)])) _Units.erase(_Units.begin() + i);
  return *this;
}

NavalUnitGroup& NavalUnitGroup::RemoveLastItemsFromIndex(int index) {
  if (index <= 0)
    _Units.clear();
  else if (index < Count())
    _Units.resize(std::size_t(index));
  return *this;
}

NavalUnitGroup& NavalUnitGroup::RemoveItemsAtRandom(int number) {
  if (number >= Count()) {
    _Units.clear();
    return *this;
  }
  for (int i = 0; i < number; ++i) RemoveAt(DiceUtil::DX(Count()) - 1);
  return *this;
}

// Equality.

bool NavalUnitGroup::operator==(const NavalUnitGroup& other) const {
  if (this == &other) return true;
  if (Count() != other.Count()) return false;
  for (std::size_t i = 0; i < _Units.size(); ++i)
    if (!NavalUnit::Equal(_Units[i], other._Units[i])) return false;
  return true;
}

bool NavalUnitGroup::Equal(const NavalUnitGroupPtr& a, const NavalUnitGroupPtr& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Order. Keys are computed once per unit, so that a sort never sees a key change under it.

void NavalUnitGroup::Sort(const std::function<int(const NavalUnitPtr&, const NavalUnitPtr&)>& comparer) {
  if (!comparer) return;
  std::sort(_Units.begin(), _Units.end(),
            [&comparer](const NavalUnitPtr& a, const NavalUnitPtr& b) { return comparer(a, b) < 0; });
}

NavalUnitGroup& NavalUnitGroup::SortByDisplayOrder() {
  std::vector<std::pair<int, NavalUnitPtr>> keyed;
  for (const auto& unit : _Units) keyed.emplace_back(unit->DisplayOrder(), unit);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) _Units[i] = keyed[i].second;
  return *this;
}

NavalUnitGroup& NavalUnitGroup::SortByLossValue() {
  std::vector<std::pair<std::pair<int, int>, NavalUnitPtr>> keyed;
  for (const auto& unit : _Units) keyed.push_back({{unit->LossValue(), unit->DisplayOrder()}, unit});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) _Units[i] = keyed[i].second;
  return *this;
}

NavalUnitGroupPtr NavalUnitGroup::All() const {
  auto sorted = std::make_shared<NavalUnitGroup>(_Units);
  sorted->SortByDisplayOrder();
  return sorted;
}

void NavalUnitGroup::Shuffle() { ListExtensions::Shuffle(_Units); }

// Filters.

NavalUnitGroupPtr NavalUnitGroup::Moved() const {
  return All()->GetAll([](const NavalUnitPtr& unit) { return unit->moved; });
}

NavalUnitGroupPtr NavalUnitGroup::Unmoved() const {
  return All()->GetAll([](const NavalUnitPtr& unit) { return !unit->moved; });
}

NavalUnitGroupPtr NavalUnitGroup::DestroyedUnits() const {
  return All()->GetAll([](const NavalUnitPtr& unit) { return unit->isDestroyed(); });
}

NavalUnitGroupPtr NavalUnitGroup::NonDestroyedUnits() const {
  return All()->GetAll([](const NavalUnitPtr& unit) { return !unit->isDestroyed(); });
}

bool NavalUnitGroup::ContainsAUnitWhichHasMoved() const {
  return std::any_of(_Units.begin(), _Units.end(), [](const NavalUnitPtr& unit) { return unit->moved; });
}

void NavalUnitGroup::MarkAllUnitsForForeignWar(ForeignWarType warType, bool state) {
  for (const auto& unit : _Units) unit->foreignWarType = state ? warType : ForeignWarType::None;
}

// Damage and losses.

void NavalUnitGroup::MarkAllUnitsAsDestroyed(bool state) {
  for (const auto& unit : _Units) unit->DestroyWithoutRecordingLoss(state);
}

void NavalUnitGroup::MarkAllUnitsAsDamaged() {
  for (const auto& unit : _Units) unit->Damage();
}

void NavalUnitGroup::DestroyAllUnits(LandUnitLossCause) {
  for (const auto& unit : _Units)
    if (!unit->isDestroyed()) unit->Destroy();
}

void NavalUnitGroup::DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause) {
  if (numberOfUnits >= NonDestroyedUnits()->Count()) {
    DestroyAllUnits(cause);
    return;
  }
  for (int i = 0; i < numberOfUnits; ++i) {
    auto afloat = NonDestroyedUnits();
    NavalUnitPtr unit = (*afloat)[DiceUtil::DX(afloat->Count()) - 1];
    if (unit) unit->Destroy();
  }
}

void NavalUnitGroup::CleanDestroyedUnits() {
  auto scenario = GD::scenario();
  for (int i = Count() - 1; i >= 0; --i) {
    NavalUnitPtr unit = _Units[std::size_t(i)];
    if (!unit->isDestroyed()) continue;
    if (scenario && scenario->UseForcePool()) {
      unit->DestroyWithoutRecordingLoss(false);
      unit->movementAllowanceUsed = 0;
      if (scenario->MayNavalUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
      unit->buildStatus = NavalUnitBuildStatus::NotStarted;
      scenario->OnNavalUnitDestroyed(unit);
    }
    _Units.erase(_Units.begin() + i);
  }
  GD::ApplyTempLossAndForcePool();
}

int NavalUnitGroup::LossValue() const {
  int value = 0;
  for (const auto& unit : _Units)
    if (unit->isDestroyed()) value += unit->LossValue();
  return value;
}

// Costs and cargo.

double NavalUnitGroup::ProductionCost() const {
  double cost = 0;
  for (const auto& unit : _Units) cost += unit->ProductionCost();
  return cost;
}

double NavalUnitGroup::RepairCost() const {
  double cost = 0;
  for (const auto& unit : _Units) cost += unit->RepairCost();
  return cost;
}

int NavalUnitGroup::CargoCapacity() const {
  int capacity = 0;
  for (const auto& unit : _Units) capacity += unit->CargoCapacity();
  return capacity;
}

int NavalUnitGroup::CargoLeaderCapacity() const {
  int capacity = 0;
  for (const auto& unit : _Units) capacity += unit->CargoLeaderCapacity();
  return capacity;
}

int NavalUnitGroup::CargoValue() const {
  int value = 0;
  for (const auto& unit : _Units) value += unit->CargoValue();
  return value;
}

int NavalUnitGroup::CargoLeaderValue() const {
  int value = 0;
  for (const auto& unit : _Units) value += unit->CargoLeaderValue();
  return value;
}

bool NavalUnitGroup::HasCargo() const {
  return std::any_of(_Units.begin(), _Units.end(), [](const NavalUnitPtr& unit) { return unit->HasCargo(); });
}

std::shared_ptr<LandUnitGroup> NavalUnitGroup::Cargo() const {
  auto cargo = std::make_shared<LandUnitGroup>();
  for (const auto& unit : _Units)
    if (unit->cargo) cargo->Add(unit->cargo);
  return cargo;
}

// Nation and side.

std::shared_ptr<Nation> NavalUnitGroup::MainNation() const {
  std::shared_ptr<Nation> candidate = std::make_shared<Nation>();
  int bestCount = 0;
  for (const auto& major : Nation::MajorNationsInPlay()) {
    ::Color color = major->color();
    int count = int(std::count_if(_Units.begin(), _Units.end(), [&color](const NavalUnitPtr& unit) {
      return Nation::SameColor(unit->Color(), color);
    }));
    if (count > bestCount) {
      candidate = major;
      bestCount = count;
    }
  }
  if (candidate->nationType() != NationType::Undefined) return candidate;
  if (_Units.empty()) return candidate;
  return _Units.front()->nation();
}

NationType NavalUnitGroup::nationType() const { return MainNation()->nationType(); }

SideType NavalUnitGroup::GetSide() const {
  if (_Units.empty()) return SideType::None;
  auto first = _Units.front()->nation();
  return first ? first->side : SideType::None;
}

// Stacks.

std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacks() const {
  return CutInto(*this,
                 [](const NavalUnitPtr& first, const NavalUnitPtr& unit) { return NavalUnit::Equal(first, unit); });
}

// A stack is saved as its first unit and a count, so only units that the first unit's element
// describes exactly may share it; otherwise a reload would hand back spent movement points or
// forget an owner.
std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacksForSaving() const {
  return CutInto(*this, [](const NavalUnitPtr& first, const NavalUnitPtr& unit) {
    return NavalUnit::Equal(first, unit) && first->ToXMLWithoutHeaders() == unit->ToXMLWithoutHeaders();
  });
}

std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacksGroupingForLossPreComputation() const {
  return CutInto(*this, [](const NavalUnitPtr& first, const NavalUnitPtr& unit) {
    return first->IsSimilarForLosscomputation(unit);
  });
}

std::vector<NavalUnitGroupPtr> NavalUnitGroup::AllStacks(OrganizeForceStackingType stackingType,
                                                         int requiredStepLoss) const {
  std::vector<NavalUnitGroupPtr> compact = AllStacks();
  if (stackingType == OrganizeForceStackingType::Compact) return compact;
  std::vector<NavalUnitGroupPtr> result;
  if (stackingType == OrganizeForceStackingType::Single) {
    for (const auto& stack : compact)
      for (const auto& unit : *stack) result.push_back(std::make_shared<NavalUnitGroup>(unit));
    return result;
  }
  for (const auto& stack : compact) {
    int q = 0;
    if (stackingType == OrganizeForceStackingType::Losses)
      q = std::min(std::max(0, Count() - requiredStepLoss), stack->Count());
    CutStack(
        *stack, q, [this](int total) { return StackSize(total); }, result);
  }
  return result;
}

void NavalUnitGroup::SelectSubGroup(int quantity, std::vector<NavalUnitGroupPtr>& selection, int& remainingUnitsToSort,
                                    std::vector<NavalUnitPtr>& alreadySelected) const {
  selection.push_back(SubGroup(quantity, alreadySelected));
  remainingUnitsToSort -= quantity;
}

NavalUnitGroupPtr NavalUnitGroup::SubGroup(int nbOfUnits, std::vector<NavalUnitPtr>& alreadySelected) const {
  return TakeSubGroup<NavalUnitGroup>(_Units, nbOfUnits, alreadySelected);
}

std::vector<NavalUnitGroupPtr> NavalUnitGroup::PowerSet() const {
  std::vector<NavalUnitGroupPtr> subsets;
  if (Count() > 30) return subsets;
  unsigned long long total = 1ull << Count();
  for (unsigned long long bits = 0; bits < total; ++bits) {
    auto subset = std::make_shared<NavalUnitGroup>();
    for (int k = 0; k < Count(); ++k)
      if (bits & (1ull << k)) subset->Add(_Units[std::size_t(k)]);
    subsets.push_back(subset);
  }
  return subsets;
}

std::string NavalUnitGroup::ToXML() const {
  std::string text;
  for (const auto& stack : AllStacksForSaving())
    if (stack->Count() > 0) text += stack->First()->ToXML(stack->Count());
  return text;
}

// The loss order.

int NavalUnitGroup::CompareNavalUnitByLossValue::Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2) {
  auto key1 = std::make_pair(a1->LossValue(), a1->DisplayOrder());
  auto key2 = std::make_pair(a2->LossValue(), a2->DisplayOrder());
  return key1 < key2 ? -1 : (key2 < key1 ? 1 : 0);
}

int NavalUnitGroup::CompareNavalUnitBydisplayOrder::Compare(const NavalUnitPtr& a1, const NavalUnitPtr& a2) {
  int o1 = a1->DisplayOrder();
  int o2 = a2->DisplayOrder();
  return o1 < o2 ? -1 : (o1 > o2 ? 1 : 0);
}

// Operators.

NavalUnitGroupPtr operator+(NavalUnitGroupPtr group, const NavalUnitPtr& unit) {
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
