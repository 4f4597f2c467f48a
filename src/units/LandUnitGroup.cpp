// Land unit groups: list operations, operators, equality, filters, counts, main nation and group-wide changes.
#include "units/LandUnitGroup.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/Leader.h"

LandUnitGroup::LandUnitGroup(LandUnitPtr unit) { Add(std::move(unit)); }

LandUnitGroup::LandUnitGroup(const std::vector<LandUnitPtr>& units) { Add(units); }

LandUnitGroup::LandUnitGroup(const std::vector<std::shared_ptr<Leader>>& units) {
  for (const auto& leader : units) Add(leader);
}

LandUnitGroupPtr LandUnitGroup::BuildWithNIdenticalLandUnit(int n, const LandUnitPtr& aUnit) {
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(aUnit, n);
  return group;
}

LandUnitGroupPtr LandUnitGroup::Clone() const {
  auto clone = std::make_shared<LandUnitGroup>();
  auto sorted = All();
  for (const auto& unit : *sorted) clone->Add(unit->Clone());
  return clone;
}

LandUnitPtr LandUnitGroup::operator[](int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return _Units[std::size_t(index)];
}

LandUnitGroupPtr LandUnitGroup::GetAll(const Predicate& predicate) const {
  auto group = std::make_shared<LandUnitGroup>();
  for (const auto& unit : _Units)
    if (predicate(unit)) group->_Units.push_back(unit);
  return group;
}

void LandUnitGroup::ForEach(const std::function<void(const LandUnitPtr&)>& action) const {
  for (const auto& unit : std::vector<LandUnitPtr>(_Units)) action(unit);
}

bool LandUnitGroup::Contains(const LandUnit* unit) const {
  if (!unit) return false;
  return std::any_of(_Units.begin(), _Units.end(), [unit](const LandUnitPtr& held) { return held.get() == unit; });
}

bool LandUnitGroup::Contains(const LandUnitGroupPtr& group) const {
  if (!group || group->Count() == 0) return false;
  return std::all_of(group->begin(), group->end(), [this](const LandUnitPtr& unit) { return Contains(unit); });
}

bool LandUnitGroup::Matches(const LandUnitPtr& unit) const {
  return std::any_of(_Units.begin(), _Units.end(),
                     [&unit](const LandUnitPtr& held) { return LandUnit::Equal(held, unit); });
}

int LandUnitGroup::NbSimilarUnitsContained(const LandUnitPtr& aUnit) const {
  return int(std::count_if(_Units.begin(), _Units.end(),
                           [&aUnit](const LandUnitPtr& unit) { return unit->IsSimilar(aUnit); }));
}

LandUnitPtr LandUnitGroup::GetRandomUnit() const { return DiceUtil::RandomItemFromCollection(_Units); }

std::map<std::type_index, LandUnitGroupPtr> LandUnitGroup::GetByType() const {
  std::map<std::type_index, LandUnitGroupPtr> byType;
  for (const auto& unit : _Units) {
    auto& group = byType[std::type_index(typeid(*unit))];
    if (!group) group = std::make_shared<LandUnitGroup>();
    group->Add(unit);
  }
  return byType;
}

// Adding.

void LandUnitGroup::Add(LandUnitPtr unit) {
  if (unit) _Units.push_back(std::move(unit));
}

void LandUnitGroup::Add(const LandUnitGroup* units) {
  if (!units) return;
  // Counted first, so that a group added to itself doubles.
  std::size_t count = units->_Units.size();
  for (std::size_t i = 0; i < count; ++i) _Units.push_back(units->_Units[i]);
}

void LandUnitGroup::Add(const std::vector<LandUnitPtr>& units) {
  for (const auto& unit : units) Add(unit);
}

void LandUnitGroup::Add(const LandUnitPtr& unit, int quantity) {
  if (!unit) return;
  for (int i = 0; i < quantity; ++i) Add(LandUnit::BuildLandUnit(unit));
}

void LandUnitGroup::AddAtIndex(LandUnitPtr unit, int index) {
  if (!unit || index < 0 || index >= Count()) return;
  _Units.insert(_Units.begin() + index, std::move(unit));
}

void LandUnitGroup::AddUnique(const LandUnitPtr& unit) {
  if (unit && !Contains(unit)) _Units.push_back(unit);
}

void LandUnitGroup::AddUnique(const LandUnitGroupPtr& group) {
  if (!group) return;
  for (const auto& unit : group->ToList()) AddUnique(unit);
}

// Removing.

bool LandUnitGroup::RemoveUnit(const LandUnitPtr& aUnit, bool useSimilar) {
  if (!useSimilar) {
    auto found = std::find(_Units.begin(), _Units.end(), aUnit);
    if (found == _Units.end()) return false;
    _Units.erase(found);
    return true;
  }
  for (int i = Count() - 1; i >= 0; --i) {
    if (_Units[std::size_t(i)]->IsSimilar(aUnit)) {
      _Units.erase(_Units.begin() + i);
      return true;
    }
  }
  return true;
}

void LandUnitGroup::Remove(const LandUnitGroupPtr& aUnits) {
  if (!aUnits) return;
  std::vector<LandUnitPtr> others = aUnits->ToList();
  for (auto unit = others.rbegin(); unit != others.rend(); ++unit) RemoveUnit(*unit, false);
}

void LandUnitGroup::RemoveGroup(const LandUnitGroupPtr& group, bool useSimilar) {
  if (!group) return;
  std::vector<LandUnitPtr> others = group->ToList();
  for (auto unit = others.rbegin(); unit != others.rend(); ++unit) RemoveUnit(*unit, useSimilar);
}

void LandUnitGroup::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  _Units.erase(_Units.begin() + index);
}

LandUnitGroup& LandUnitGroup::Remove(const Predicate& predicate) {
  for (int i = Count() - 1; i >= 0; --i)
    if (predicate(_Units[std::size_t(i)])) _Units.erase(_Units.begin() + i);
  return *this;
}

LandUnitGroup& LandUnitGroup::RemoveLastItemsFromIndex(int index) {
  if (index <= 0)
    _Units.clear();
  else if (index < Count())
    _Units.resize(std::size_t(index));
  return *this;
}

LandUnitGroup& LandUnitGroup::RemoveItemsAtRandom(int number) {
  if (number >= Count()) {
    _Units.clear();
    return *this;
  }
  for (int i = 0; i < number; ++i) RemoveAt(DiceUtil::DX(Count()) - 1);
  return *this;
}

LandUnitGroupPtr LandUnitGroup::RemoveUnitsAtRandom(int nbUnits) {
  auto removed = std::make_shared<LandUnitGroup>();
  int draws = std::min(nbUnits, Count());
  for (int i = 0; i < draws; ++i) {
    LandUnitPtr unit = GetRandomUnit();
    removed->Add(unit);
    RemoveUnit(unit, false);
  }
  return removed;
}

void LandUnitGroup::RemoveAllUnitsFromTheGame() {
  for (int i = Count() - 1; i >= 0; --i) _Units.erase(_Units.begin() + i);
}

// Equality.

bool LandUnitGroup::operator==(const LandUnitGroup& other) const {
  if (this == &other) return true;
  if (Count() != other.Count()) return false;
  for (std::size_t i = 0; i < _Units.size(); ++i)
    if (!LandUnit::Equal(_Units[i], other._Units[i])) return false;
  return true;
}

bool LandUnitGroup::Equal(const LandUnitGroupPtr& a, const LandUnitGroupPtr& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Order. Keys are computed once per unit before sorting: a key may look up a force at random,
// and a comparison that changes its answer during a sort is undefined behaviour.

void LandUnitGroup::Sort(const std::function<int(const LandUnitPtr&, const LandUnitPtr&)>& comparer) {
  std::sort(_Units.begin(), _Units.end(),
            [&comparer](const LandUnitPtr& a, const LandUnitPtr& b) { return comparer(a, b) < 0; });
}

LandUnitGroup& LandUnitGroup::SortByDisplayOrder() {
  std::vector<std::pair<int, LandUnitPtr>> keyed;
  for (const auto& unit : _Units) keyed.emplace_back(unit->DisplayOrder(), unit);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) _Units[i] = keyed[i].second;
  return *this;
}

LandUnitGroupPtr LandUnitGroup::All() const {
  auto sorted = std::make_shared<LandUnitGroup>(_Units);
  sorted->SortByDisplayOrder();
  return sorted;
}

void LandUnitGroup::Shuffle() { ListExtensions::Shuffle(_Units); }

// Filters.

LandUnitGroupPtr LandUnitGroup::Moved() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return unit->moved; });
}

LandUnitGroupPtr LandUnitGroup::Unmoved() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return !unit->moved; });
}

LandUnitGroupPtr LandUnitGroup::DestroyedUnits() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return unit->destroyed; });
}

LandUnitGroupPtr LandUnitGroup::NonDestroyedUnits() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return !unit->destroyed; });
}

LandUnitGroupPtr LandUnitGroup::Infantries() const {
  return All()->GetAll([](const LandUnitPtr& unit) { return dynamic_cast<const Infantry*>(unit.get()) != nullptr; });
}

bool LandUnitGroup::ContainsAUnitWhichHasMoved() const {
  return std::any_of(_Units.begin(), _Units.end(), [](const LandUnitPtr& unit) { return unit->moved; });
}

// Counts.

namespace {
template <class Kind>
int CountOf(const std::vector<LandUnitPtr>& units, bool ignoreDestroyed) {
  return int(std::count_if(units.begin(), units.end(), [ignoreDestroyed](const LandUnitPtr& unit) {
    return dynamic_cast<const Kind*>(unit.get()) && !(ignoreDestroyed && unit->destroyed);
  }));
}
}  // namespace

int LandUnitGroup::CombatSteps(bool ignoreDestroyed) const { return CountOf<CombatLandUnit>(_Units, ignoreDestroyed); }

int LandUnitGroup::CombatSteps(const ::Color& color) const {
  return int(std::count_if(_Units.begin(), _Units.end(), [&color](const LandUnitPtr& unit) {
    return dynamic_cast<const CombatLandUnit*>(unit.get()) && Nation::SameColor(unit->color(), color);
  }));
}

int LandUnitGroup::CavalrySteps(bool ignoreDestroyed) const { return CountOf<Cavalry>(_Units, ignoreDestroyed); }
int LandUnitGroup::InfantrySteps() const { return CountOf<Infantry>(_Units, false); }
int LandUnitGroup::NbLeaders() const { return int(std::count_if(_Units.begin(), _Units.end(), IsLeader)); }

int LandUnitGroup::CargoValue() const {
  int value = 0;
  for (const auto& unit : _Units) value += unit->CargoValue();
  return value;
}

double LandUnitGroup::ProductionCost() const {
  double cost = 0;
  for (const auto& unit : _Units) cost += unit->ProductionCost();
  return cost;
}

// Nation, side, colours and leaders.

std::shared_ptr<Nation> LandUnitGroup::MainNation() const {
  std::vector<NationType> neutrals;
  for (const auto& unit : _Units) {
    if (!unit->nation()->IsNeutral() || unit->expeditionaryForce != NationType::Undefined) continue;
    NationType type = unit->owningNationType != NationType::Undefined ? unit->owningNationType : unit->nationType();
    if (std::find(neutrals.begin(), neutrals.end(), type) == neutrals.end()) neutrals.push_back(type);
  }
  if (neutrals.size() == 1) return GD::GetNation(neutrals.front());

  std::shared_ptr<Nation> candidate = std::make_shared<Nation>();
  int bestCount = 0;
  for (const auto& major : Nation::MajorNationsInPlay()) {
    int count = CombatSteps(major->color());
    if (count > bestCount) {
      candidate = major;
      bestCount = count;
    } else if (count == bestCount) {
      auto leader = BestLeader();
      if (leader && (leader->nationType() == major->nationType() ||
                     leader->nation()->DefaultAlignedWith() == major->nationType()))
        candidate = leader->nation();
    }
  }
  if (candidate->nationType() != NationType::Undefined) return candidate;
  if (!_Units.empty()) return _Units.front()->nation();
  return candidate;
}

NationType LandUnitGroup::nationType() const { return MainNation()->nationType(); }

SideType LandUnitGroup::GetSide() const { return _Units.empty() ? SideType::None : _Units.front()->GetSide(); }

NationType LandUnitGroup::ExpeditionaryForce() const {
  for (const auto& unit : _Units)
    if (unit->expeditionaryForce != NationType::Undefined) return unit->expeditionaryForce;
  return NationType::Undefined;
}

void LandUnitGroup::RemoveExpeditionaryForce() {
  for (const auto& unit : _Units) unit->expeditionaryForce = NationType::Undefined;
}

namespace {
std::vector<::Color> ColorsOf(const std::vector<LandUnitPtr>& units, bool combatOnly) {
  std::vector<::Color> colors;
  for (const auto& color : Nation::NationsColors()) {
    bool worn = std::any_of(units.begin(), units.end(), [&](const LandUnitPtr& unit) {
      return (!combatOnly || dynamic_cast<const CombatLandUnit*>(unit.get())) &&
             Nation::SameColor(unit->color(), color);
    });
    bool listed = std::any_of(colors.begin(), colors.end(),
                              [&color](const ::Color& seen) { return Nation::SameColor(seen, color); });
    if (worn && !listed) colors.push_back(color);
  }
  return colors;
}
}  // namespace

std::vector<::Color> LandUnitGroup::Colors() const { return ColorsOf(_Units, false); }
std::vector<::Color> LandUnitGroup::CombatStepsColors() const { return ColorsOf(_Units, true); }

std::shared_ptr<Leader> LandUnitGroup::BestLeader() const {
  std::shared_ptr<Leader> best;
  int bestLeaderShip = 0;
  for (const auto& unit : _Units) {
    auto leader = std::dynamic_pointer_cast<Leader>(unit);
    if (!leader) continue;
    int leaderShip = leader->LeaderShip();
    if (!best || leaderShip > bestLeaderShip) {
      best = leader;
      bestLeaderShip = leaderShip;
    }
  }
  return best;
}

int LandUnitGroup::BestLeaderShip() const {
  auto leader = BestLeader();
  return leader ? leader->LeaderShip() : 0;
}

// Group-wide changes.

void LandUnitGroup::MarkAllUnitsAsDestroyed(bool state) {
  for (const auto& unit : _Units) unit->destroyed = state;
}

void LandUnitGroup::MarkAllUnitsForForeignWar(ForeignWarType warType, bool state) {
  for (const auto& unit : _Units) unit->foreignWarType = state ? warType : ForeignWarType::None;
}

void LandUnitGroup::DestroyAllUnits(LandUnitLossCause cause) {
  auto scenario = GD::scenario();
  auto intact = NonDestroyedUnits();
  for (const auto& unit : *intact) {
    // Only a scenario with a force pool sends its units there.
    if (scenario && scenario->UseForcePool() && scenario->MayLandUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
    unit->DestroyRecordLoss(cause, true);
    if (scenario) scenario->OnLandUnitDestroyed(unit);
    unit->MarkLossSettled();
  }
}

void LandUnitGroup::DestroyUnitsCause(int numberOfUnits, LandUnitLossCause cause) {
  if (numberOfUnits >= NonDestroyedUnits()->Count()) {
    DestroyAllUnits(cause);
    return;
  }
  for (int i = 0; i < numberOfUnits; ++i) {
    auto intact = NonDestroyedUnits();
    LandUnitPtr unit = (*intact)[DiceUtil::DX(intact->Count()) - 1];
    if (unit) unit->DestroyRecordLoss(cause, true);
  }
}

void LandUnitGroup::CleanDestroyedUnits() {
  auto scenario = GD::scenario();
  for (int i = Count() - 1; i >= 0; --i) {
    LandUnitPtr unit = _Units[std::size_t(i)];
    if (!unit->destroyed) continue;
    unit->DestroyRecordLoss(LandUnitLossCause::None, true);
    if (scenario && scenario->UseForcePool()) {
      unit->destroyed = false;
      unit->movementAllowanceUsed = 0;
      // A unit whose destruction was already settled is in the pool and was announced.
      if (!unit->lossSettled()) {
        if (scenario->MayLandUnitGoToForcePool(*unit)) GD::AddToForcePool(unit);
        scenario->OnLandUnitDestroyed(unit);
        unit->MarkLossSettled();
      }
    }
    RemoveUnit(unit, false);
  }
  GD::ApplyTempLossAndForcePool();
}

std::string LandUnitGroup::MovementSoundClipName() const {
  int cavalry = CavalrySteps();
  if (cavalry >= 1 && NonDestroyedCavalrySteps() == 0) return "SND_Movement_Land_Cavalry";
  if (cavalry == 0) return "SND_Movement_Land_Infantry";
  double share = 100.0 * cavalry / CombatSteps(false);
  int p = int(std::nearbyint(share));
  return DiceUtil::D100() <= p ? "SND_Movement_Land_Cavalry" : "SND_Movement_Land_Infantry";
}

std::string LandUnitGroup::ToXML() const {
  std::string text;
  for (const auto& stack : AllStacksForSaving())
    if (stack->Count() > 0) text += stack->First()->ToXML(stack->Count());
  return text;
}

// Operators.

LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitPtr& unit) {
  if (!unit) return group;
  if (!group) group = std::make_shared<LandUnitGroup>();
  group->Add(unit);
  return group;
}

LandUnitGroupPtr operator+(const LandUnitPtr& unit, LandUnitGroupPtr group) { return std::move(group) + unit; }

LandUnitGroupPtr operator+(LandUnitGroupPtr group, const LandUnitGroupPtr& other) {
  if (!other) return group;
  if (!group) group = std::make_shared<LandUnitGroup>();
  group->Add(other);
  return group;
}

LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitPtr& unit) {
  if (group) group->RemoveUnit(unit, false);
  return group;
}

LandUnitGroupPtr operator-(LandUnitGroupPtr group, const LandUnitGroupPtr& other) {
  if (group) group->Remove(other);
  return group;
}

LandUnitGroupPtr operator+(const LandUnitPtr& uA, const LandUnitPtr& uB) {
  if (!uA && !uB) return nullptr;
  auto group = std::make_shared<LandUnitGroup>();
  group->Add(uA);
  group->Add(uB);
  return group;
}
