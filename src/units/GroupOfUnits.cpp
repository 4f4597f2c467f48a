// The members of the land and naval unit groups written once for both; what differs between land
// and naval units here stands in the overloads below.
#include "units/GroupOfUnits.h"

#include <algorithm>
#include <typeinfo>

#include "infra/DiceUtil.h"
#include "state/Nation.h"
#include "units/LandUnitGroup.h"
#include "units/NavalUnitGroup.h"
#include "units/StackCut.h"
#include "units/UnitGroupXMLParser.h"

namespace {

LandUnitPtr BuildLike(const LandUnitPtr& unit) { return LandUnit::BuildLandUnit(unit); }
NavalUnitPtr BuildLike(const NavalUnitPtr& unit) { return NavalUnit::BuildNavalUnit(unit); }

// A land step destroyed by a rule counts as a land loss; naval losses are not counted.
void DestroyOne(LandUnit& unit, LandUnitLossCause cause) { unit.DestroyRecordLoss(cause, true); }
void DestroyOne(NavalUnit& unit, LandUnitLossCause) { unit.Destroy(); }

}  // namespace

template <class T, class G>
GroupOfUnits<T, G>::GroupOfUnits(Ptr unit) {
  Add(std::move(unit));
}

template <class T, class G>
GroupOfUnits<T, G>::GroupOfUnits(const std::vector<Ptr>& units) {
  Add(units);
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::BuildWithNIdentical(int n, const Ptr& aUnit) {
  auto group = std::make_shared<G>();
  group->Add(aUnit, n);
  return group;
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::Clone() const {
  // In the group's own order: a force cloned for an undo or a trial move must come back with its
  // units as they stood, since the loss order and the detaching of units of a kind read it.
  auto clone = std::make_shared<G>();
  for (const auto& unit : this->units_) clone->Add(unit->Clone());
  return clone;
}

// Reading.

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::GetAll(const Predicate& predicate) const {
  auto group = std::make_shared<G>();
  for (const auto& unit : this->units_)
    if (!predicate || predicate(unit)) group->Add(unit);
  return group;
}

template <class T, class G>
void GroupOfUnits<T, G>::ForEach(const std::function<void(const Ptr&)>& action) const {
  if (!action) return;
  for (const auto& unit : ToList()) action(unit);
}

template <class T, class G>
bool GroupOfUnits<T, G>::Contains(const GroupPtr& group) const {
  if (!group || group->Count() == 0) return false;
  return std::all_of(group->begin(), group->end(), [this](const Ptr& unit) { return Contains(unit); });
}

template <class T, class G>
bool GroupOfUnits<T, G>::Matches(const Ptr& unit) const {
  return std::any_of(this->units_.begin(), this->units_.end(),
                     [&unit](const Ptr& held) { return T::Equal(held, unit); });
}

template <class T, class G>
std::map<std::type_index, typename GroupOfUnits<T, G>::GroupPtr> GroupOfUnits<T, G>::GetByType() const {
  std::map<std::type_index, GroupPtr> byType;
  for (const auto& unit : this->units_) {
    auto& group = byType[std::type_index(typeid(*unit))];
    if (!group) group = std::make_shared<G>();
    group->Add(unit);
  }
  return byType;
}

// Adding.

template <class T, class G>
void GroupOfUnits<T, G>::Add(Ptr unit) {
  if (unit) this->units_.push_back(std::move(unit));
}

template <class T, class G>
void GroupOfUnits<T, G>::Add(const G* units) {
  if (!units) return;
  std::size_t count = units->units_.size();
  for (std::size_t i = 0; i < count; ++i) this->units_.push_back(units->units_[i]);
}

template <class T, class G>
void GroupOfUnits<T, G>::Add(const std::vector<Ptr>& units) {
  for (const auto& unit : units) Add(unit);
}

template <class T, class G>
void GroupOfUnits<T, G>::Add(const Ptr& unit, int quantity) {
  if (!unit) return;
  for (int i = 0; i < quantity; ++i) Add(BuildLike(unit));
}

template <class T, class G>
void GroupOfUnits<T, G>::AddAtIndex(Ptr unit, int index) {
  if (!unit || index < 0 || index >= this->Count()) return;
  this->units_.insert(this->units_.begin() + index, std::move(unit));
}

// Removing.

template <class T, class G>
bool GroupOfUnits<T, G>::RemoveFirst(const Ptr& unit) {
  auto found = std::find(this->units_.begin(), this->units_.end(), unit);
  if (found == this->units_.end()) return false;
  this->units_.erase(found);
  return true;
}

template <class T, class G>
bool GroupOfUnits<T, G>::RemoveLastSimilar(const Ptr& unit) {
  for (int i = this->Count() - 1; i >= 0; --i) {
    if (this->units_[std::size_t(i)]->IsSimilar(unit)) {
      this->units_.erase(this->units_.begin() + i);
      return true;
    }
  }
  return false;
}

template <class T, class G>
void GroupOfUnits<T, G>::Remove(const GroupPtr& aUnits) {
  if (!aUnits) return;
  std::vector<Ptr> others = aUnits->ToList();
  for (auto unit = others.rbegin(); unit != others.rend(); ++unit) RemoveFirst(*unit);
}

template <class T, class G>
void GroupOfUnits<T, G>::RemoveGroup(const GroupPtr& group, bool useSimilar) {
  if (!group) return;
  std::vector<Ptr> others = group->ToList();
  for (auto unit = others.rbegin(); unit != others.rend(); ++unit) Self().RemoveUnit(*unit, useSimilar);
}

template <class T, class G>
void GroupOfUnits<T, G>::RemoveAt(int index) {
  if (index < 0 || index >= this->Count()) return;
  this->units_.erase(this->units_.begin() + index);
}

template <class T, class G>
G& GroupOfUnits<T, G>::RemoveLastItemsFromIndex(int index) {
  if (index <= 0)
    this->units_.clear();
  else if (index < this->Count())
    this->units_.resize(std::size_t(index));
  return Self();
}

template <class T, class G>
G& GroupOfUnits<T, G>::RemoveItemsAtRandom(int number) {
  if (number >= this->Count()) {
    this->units_.clear();
    return Self();
  }
  for (int i = 0; i < number; ++i) RemoveAt(DiceUtil::DX(this->Count()) - 1);
  return Self();
}

// Equality.

template <class T, class G>
bool GroupOfUnits<T, G>::SameUnits(const G& a, const G& b) {
  if (&a == &b) return true;
  if (a.Count() != b.Count()) return false;
  for (std::size_t i = 0; i < a.units_.size(); ++i)
    if (!T::Equal(a.units_[i], b.units_[i])) return false;
  return true;
}

template <class T, class G>
bool GroupOfUnits<T, G>::Equal(const GroupPtr& a, const GroupPtr& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Order. Keys are computed once per unit before sorting: a key may look up a force at random,
// and a comparison that changes its answer during a sort is undefined behaviour. The sorts are
// stable: stacks are saved in display order, so units of equal keys must keep their order for a
// reload to give back the same group.

template <class T, class G>
void GroupOfUnits<T, G>::Sort(const std::function<int(const Ptr&, const Ptr&)>& comparer) {
  if (!comparer) return;
  auto& units = this->units_.Edit();
  std::stable_sort(units.begin(), units.end(), [&comparer](const Ptr& a, const Ptr& b) { return comparer(a, b) < 0; });
}

template <class T, class G>
G& GroupOfUnits<T, G>::SortByDisplayOrder() {
  std::vector<std::pair<int, Ptr>> keyed;
  for (const auto& unit : this->units_) keyed.emplace_back(unit->DisplayOrder(), unit);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto& units = this->units_.Edit();
  for (std::size_t i = 0; i < keyed.size(); ++i) units[i] = keyed[i].second;
  return Self();
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::All() const {
  auto sorted = std::make_shared<G>(this->units_.get());
  sorted->SortByDisplayOrder();
  return sorted;
}

// Filters.

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::Moved() const {
  return All()->GetAll([](const Ptr& unit) { return unit->moved; });
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::Unmoved() const {
  return All()->GetAll([](const Ptr& unit) { return !unit->moved; });
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::DestroyedUnits() const {
  return All()->GetAll([](const Ptr& unit) { return unit->isDestroyed(); });
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::NonDestroyedUnits() const {
  return All()->GetAll([](const Ptr& unit) { return !unit->isDestroyed(); });
}

template <class T, class G>
bool GroupOfUnits<T, G>::ContainsAUnitWhichHasMoved() const {
  return std::any_of(this->units_.begin(), this->units_.end(), [](const Ptr& unit) { return unit->moved; });
}

// Changes of all units.

template <class T, class G>
void GroupOfUnits<T, G>::MarkAllUnitsForForeignWar(ForeignWarType warType, bool state) {
  for (const auto& unit : this->units_) unit->foreignWarType = state ? warType : ForeignWarType::None;
}

template <class T, class G>
void GroupOfUnits<T, G>::MarkAllUnitsAsDestroyed(bool state) {
  for (const auto& unit : this->units_) unit->DestroyWithoutRecordingLoss(state);
}

template <class T, class G>
void GroupOfUnits<T, G>::DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause) {
  if (numberOfUnits >= NonDestroyedUnits()->Count()) {
    Self().DestroyAllUnits(cause);
    return;
  }
  for (int i = 0; i < numberOfUnits; ++i) {
    auto intact = NonDestroyedUnits();
    Ptr unit = (*intact)[DiceUtil::DX(intact->Count()) - 1];
    if (unit) DestroyOne(*unit, cause);
  }
}

// Sums.

template <class T, class G>
double GroupOfUnits<T, G>::ProductionCost() const {
  return this->Sum([](const Ptr& unit) { return double(unit->ProductionCost()); });
}

template <class T, class G>
int GroupOfUnits<T, G>::CargoValue() const {
  return this->Sum([](const Ptr& unit) { return unit->CargoValue(); });
}

// Nation.

template <class T, class G>
NationType GroupOfUnits<T, G>::nationType() const {
  return Self().MainNation()->nationType();
}

template <class T, class G>
std::shared_ptr<Nation> GroupOfUnits<T, G>::nation() const {
  return Self().MainNation();
}

// Stacks.

template <class T, class G>
std::vector<typename GroupOfUnits<T, G>::GroupPtr> GroupOfUnits<T, G>::AllStacks() const {
  return CutInto(Self(), [](const Ptr& first, const Ptr& unit) { return T::Equal(first, unit); });
}

// A stack is saved as its first unit and a count, so only units that the first unit's element
// describes exactly may share it; otherwise a reload or an undo would hand back movement points,
// change a unit's expeditionary status or forget an owner. Only neighbours in the group's own
// order share a stack: the order decides which units a force gives up first (a garrison, a
// detachment), so a game read back must hold its units in the order it had when saved.
template <class T, class G>
std::vector<typename GroupOfUnits<T, G>::GroupPtr> GroupOfUnits<T, G>::AllStacksForSaving() const {
  std::vector<GroupPtr> stacks;
  for (const auto& unit : this->units_) {
    if (!stacks.empty()) {
      const Ptr& first = stacks.back()->First();
      if (T::Equal(first, unit) && first->ToXMLWithoutHeaders() == unit->ToXMLWithoutHeaders()) {
        stacks.back()->Add(unit);
        continue;
      }
    }
    stacks.push_back(std::make_shared<G>(unit));
  }
  return stacks;
}

template <class T, class G>
std::vector<typename GroupOfUnits<T, G>::GroupPtr> GroupOfUnits<T, G>::CutByStacking(
    OrganizeForceStackingType stackingType, const std::function<int(const G& stack)>& quantity) const {
  std::vector<GroupPtr> compact = AllStacks();
  if (stackingType == OrganizeForceStackingType::Compact) return compact;
  std::vector<GroupPtr> result;
  if (stackingType == OrganizeForceStackingType::Single) {
    for (const auto& stack : compact)
      for (const auto& unit : *stack) result.push_back(std::make_shared<G>(unit));
    return result;
  }
  for (const auto& stack : compact) {
    int q = quantity(*stack);
    if (q < 0) {
      result.push_back(stack);
      continue;
    }
    CutStack(
        *stack, q, [this](int total) { return Self().StackSize(total); }, result);
  }
  return result;
}

template <class T, class G>
void GroupOfUnits<T, G>::SelectSubGroup(int quantity, std::vector<GroupPtr>& selection, int& remainingUnitsToSort,
                                        std::vector<Ptr>& alreadySelected) const {
  selection.push_back(SubGroup(quantity, alreadySelected));
  remainingUnitsToSort -= quantity;
}

template <class T, class G>
typename GroupOfUnits<T, G>::GroupPtr GroupOfUnits<T, G>::SubGroup(int nbOfUnits,
                                                                   std::vector<Ptr>& alreadySelected) const {
  return TakeSubGroup<G>(this->units_.get(), nbOfUnits, alreadySelected);
}

template <class T, class G>
std::vector<typename GroupOfUnits<T, G>::GroupPtr> GroupOfUnits<T, G>::PowerSet() const {
  std::vector<GroupPtr> subsets;
  if (this->Count() <= 30) subsets.reserve(std::size_t(1ull << this->Count()));
  this->ForEachSubset([&subsets](std::vector<Ptr> units) { subsets.push_back(std::make_shared<G>(units)); });
  return subsets;
}

namespace {

// Land units write into the caller's buffer; the naval ones still answer a text of their own.
template <class T>
void AppendAttributes(const T& unit, std::string& text) {
  if constexpr (requires { unit.AppendXMLWithoutHeaders(text); })
    unit.AppendXMLWithoutHeaders(text);
  else
    text += unit.ToXMLWithoutHeaders();
}

template <class T>
void AppendElement(const T& unit, std::string& text, int quantity) {
  if constexpr (requires { unit.AppendXML(text, quantity); })
    unit.AppendXML(text, quantity);
  else
    text += unit.ToXML(quantity);
}

// Two units a reader would build alike from one element. The buffers are kept between calls so
// that a save compares its units without allocating.
template <class T>
bool SavedAlike(const T& a, const T& b) {
  thread_local std::string left;
  thread_local std::string right;
  left.clear();
  right.clear();
  AppendAttributes(a, left);
  AppendAttributes(b, right);
  return left == right;
}

}  // namespace

template <class T, class G>
std::string GroupOfUnits<T, G>::ToXML() const {
  std::string text;
  AppendXML(text);
  return text;
}

// The stacks of AllStacksForSaving, found in place: a run of units equal to its first and saved
// alike.
template <class T, class G>
void GroupOfUnits<T, G>::AppendXML(std::string& text) const {
  // A reader builds at most kMaxQuantity units per element, so a larger stack takes several.
  constexpr int most = UnitGroupXMLParser<G>::kMaxQuantity;
  const auto& units = this->units_.get();
  std::size_t i = 0;
  while (i < units.size()) {
    const Ptr& first = units[i];
    std::size_t end = i + 1;
    if (!first) {
      i = end;
      continue;
    }
    while (end < units.size() && T::Equal(first, units[end]) && SavedAlike(*first, *units[end])) ++end;
    for (int left = int(end - i); left > 0; left -= most) AppendElement(*first, text, std::min(left, most));
    i = end;
  }
}

template <class T, class G>
int GroupOfUnits<T, G>::CompareBydisplayOrder::Compare(const Ptr& a1, const Ptr& a2) {
  int o1 = a1->DisplayOrder();
  int o2 = a2->DisplayOrder();
  return o1 < o2 ? -1 : (o1 > o2 ? 1 : 0);
}

template class GroupOfUnits<LandUnit, LandUnitGroup>;
template class GroupOfUnits<NavalUnit, NavalUnitGroup>;
