// Land forces: step counters, the loss proposal that searches the cheapest valid combination of
// units, and the attrition roll.
#include "operations/LandForceLosses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "forces/AttritionTable.h"
#include "forces/LandForce.h"
#include "infra/Combinations.h"
#include "infra/DiceUtil.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "infra/Watched.h"
#include "operations/LandBattle.h"
#include "operations/LossGameEvent.h"
#include "operations/LossRulesEntity.h"
#include "scenario/BattleHooks.h"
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

// What the loss search reads of one unit of the force, read once per search: the rules of the
// pool and the loss order ask each of these many times, and each asks the nations or the
// scenario's hooks again.
struct LossUnitFacts {
  LandUnit* unit = nullptr;
  // Null for a unit that is no combat step; the rest below is read for steps only.
  const CombatLandUnit* step = nullptr;
  LandUnitType type = LandUnitType::None;
  bool cavalry = false;
  ::Color color{};
  int morale = 0;
  bool major = false;
  int displayOrder = 0;
  // The key of the loss order, and the loss value against this force.
  int sortValue = 0;
  int worth = 0;
  // The first entry holding this very unit object (a unit standing twice in a force is counted
  // in each place, as the rows count it), and for that first entry the number of places.
  int first = 0;
  int places = 0;
  bool inPool = false;
  // Steps read one after another with the same look share it: the same kind, colour, morale and
  // arm, so the same nation standing and loss value. Two looks may still be alike.
  int look = -1;
};

// Three ints ordered one after the other, packed so that comparing two keys takes two words: the
// sign bit flipped orders signed values as unsigned ones.
struct SortKey {
  SortKey(int a, int b, int c)
      : high(std::uint64_t(std::uint32_t(a) ^ 0x80000000u) << 32 | (std::uint32_t(b) ^ 0x80000000u)),
        low(std::uint32_t(c) ^ 0x80000000u) {}
  auto operator<=>(const SortKey&) const = default;
  std::uint64_t high;
  std::uint32_t low;
};

// Space for SortStablyByKey.
struct KeySortScratch {
  struct Run {
    SortKey key;
    int begin;
    int length;
  };
  std::vector<Run> runs;
  std::vector<int> out;
  std::vector<std::pair<std::pair<SortKey, int>, int>> keyed;
};

// Orders the items stably by their keys. The units of one loss stack share their keys and mostly
// stand one after another, so the items fall into few runs of one key: the runs are ordered
// stably by key and the items copied out run by run, which costs far less than sorting the units
// themselves. Many runs fall back to an ordinary sort.
template <class KeyOf>
void SortStablyByKey(std::vector<int>& items, KeyOf&& keyOf, KeySortScratch& scratch) {
  constexpr std::size_t kFewRuns = 32;
  auto& runs = scratch.runs;
  runs.clear();
  bool few = true;
  bool sorted = true;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const SortKey key = keyOf(items[i]);
    if (!runs.empty() && runs.back().key == key) {
      ++runs.back().length;
      continue;
    }
    if (runs.size() == kFewRuns) {
      few = false;
      break;
    }
    if (!runs.empty() && key < runs.back().key) sorted = false;
    runs.push_back({key, int(i), 1});
  }
  if (!few) {
    auto& keyed = scratch.keyed;
    keyed.clear();
    for (std::size_t i = 0; i < items.size(); ++i) keyed.push_back({{keyOf(items[i]), int(i)}, items[i]});
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
    return;
  }
  if (sorted) return;
  // An insertion sort moving a run only past runs of greater keys keeps equal keys in their order.
  for (std::size_t r = 1; r < runs.size(); ++r) {
    const KeySortScratch::Run run = runs[r];
    std::size_t place = r;
    for (; place > 0 && run.key < runs[place - 1].key; --place) runs[place] = runs[place - 1];
    runs[place] = run;
  }
  auto& out = scratch.out;
  out.resize(items.size());
  std::size_t next = 0;
  for (const auto& run : runs) {
    std::copy_n(items.begin() + run.begin, run.length, out.begin() + std::ptrdiff_t(next));
    next += std::size_t(run.length);
  }
  items.swap(out);
}

// The side of a force, read when first asked: it is derived from all its units, and only battles
// ask for it.
class ForceSide {
 public:
  explicit ForceSide(const LandForce& force) : _Force(force) {}
  SideType Get() {
    if (!_Side) _Side = _Force.side();
    return *_Side;
  }

 private:
  const LandForce& _Force;
  std::optional<SideType> _Side;
};

struct StackFirst {
  LandUnitType type;
  ::Color color;
  int morale;
  bool major;
};

// The morale of the steps of one force in play, asked of the scenario once per kind of step.
// Every morale hook answers from the step's class, nation, type and the nation holding it, the
// nation's standing (its conqueror), the scenario's own state, and the force holding the step (its
// hex, its leaders): within one search of a force in play that force is the same for every step,
// so steps alike in the rest share one answer. Moves and leaders joining or leaving change the
// answers without telling anyone: a reading kept for the next search asks each kind again.
class MoraleOfKinds {
 public:
  void Clear() { _Kinds.clear(); }
  int Of(const CombatLandUnit& step) {
    const Kind key{&typeid(step), step.nationType(), step.type(), step.owningNationType.get(), &step, 0};
    // Steps of one kind mostly stand one after another.
    if (_Last < _Kinds.size() && _Kinds[_Last].Same(key)) return _Kinds[_Last].morale;
    for (std::size_t k = 0; k < _Kinds.size(); ++k)
      if (_Kinds[k].Same(key)) {
        _Last = k;
        return _Kinds[k].morale;
      }
    _Last = _Kinds.size();
    _Kinds.push_back(key);
    return _Kinds.back().morale = step.Morale();
  }
  // Whether the hook, asked again for the first step of each kind in the order the reading asked
  // it, gives every kind the morale it gave then. The scenario is looked up once for all kinds, and
  // each step asked as CombatLandUnit::DefaultMorale asks: each look-up copies a shared pointer.
  bool AnswerAsBefore() const {
    const std::shared_ptr<Scenario> scenario = GD::scenario();
    const BattleHooks* battles = scenario ? hooks::Battles(scenario) : nullptr;
    for (const Kind& kind : _Kinds) {
      const int morale = battles ? battles->CombatLandUnitDefaultMorale(*kind.first) : kind.first->BaseMorale();
      if (morale != kind.morale) return false;
    }
    return true;
  }

 private:
  struct Kind {
    const std::type_info* kind;
    NationType nation;
    LandUnitType type;
    NationType holder;
    const CombatLandUnit* first;
    int morale;
    // Classes told apart by the address of their type's record: one class seen through two
    // records only asks the hook twice.
    bool Same(const Kind& other) const {
      return kind == other.kind && nation == other.nation && type == other.type && holder == other.holder;
    }
  };
  std::vector<Kind> _Kinds;
  std::size_t _Last = 0;
};

// What a candidate pool depends on besides the facts of the units.
struct LossPoolKey {
  int loss = 0;
  bool combat = false;
  const LandBattle* battle = nullptr;
  int morale = 0;
  bool charge = false;
  bool guard = false;
  bool operator==(const LossPoolKey&) const = default;
};

// Space the searches reuse, so that a search allocates nothing once the space has grown to the
// largest force seen.
struct LossSearchScratch {
  std::vector<LossUnitFacts> facts;
  MoraleOfKinds morales;
  // The table of the units' addresses: a slot holds an address of this search only when it bears
  // this search's stamp, so that the table need not be cleared between searches.
  struct Address {
    const LandUnit* unit = nullptr;
    int entry = 0;
    std::uint32_t stamp = 0;
  };
  std::vector<Address> addresses;
  std::uint32_t stamp = 0;
  std::vector<std::pair<::Color, bool>> outOfSupplyByColor;
  // The part of display order each effective nation of the steps gave.
  std::vector<std::pair<NationType, int>> nationOrders;
  // What the facts were read under, when they were read for a search of a force in play and may
  // serve the next such search (KeptReadingIsCurrent): the watched facts and the nations' registry,
  // the game and its scenario, and each unit's stamp.
  struct KeptKeys {
    std::uint64_t facts = 0;
    std::uint64_t registry = 0;
    const GameData* game = nullptr;
    const Scenario* scenario = nullptr;
  };
  std::optional<KeptKeys> kept;
  std::vector<std::uint64_t> stamps;
  // The steps at each morale, and the steps in the force's order.
  std::array<int, CombatLandUnit::kMaxMorale + 1> atMorale{};
  std::vector<int> steps;
  // The entries of the cavalry and of the French Guard infantry, in the force's order.
  std::vector<int> cavalry;
  std::vector<int> frenchGuardInfantry;
  // Runs of steps, one after another in the force, of one look and display order: they stand
  // together in display order and in one loss stack.
  struct StepRun {
    int begin = 0;
    int length = 0;
    int displayOrder = 0;
  };
  std::vector<StepRun> runs;
  // The runs in display order, the stack of each, and each stack's runs in that order (the first
  // and last of a stack, and the run after each in its stack).
  std::vector<int> byDisplay;
  std::vector<StackFirst> firsts;
  std::vector<int> stackHead;
  std::vector<int> stackTail;
  std::vector<int> runNext;
  // The pool as entries of facts, in loss order, and what it was picked for: none since the facts
  // were read.
  std::vector<int> pool;
  std::optional<LossPoolKey> poolKey;
  KeySortScratch sorting;
  // Each pool entry's share of the counts and its worth, and what they were taken for: the pool
  // picked that many times since the scratch was made, and the rows' binding.
  std::vector<LandLossCounts> shares;
  std::vector<int> worths;
  std::uint64_t poolsPicked = 0;
  std::optional<std::pair<std::uint64_t, CountedLossRows::StepBinding>> sharesKey;
  // The walk: the positions of the combination, the equal cheapest ones kept (k positions each,
  // one after the other) and the one chosen.
  std::vector<int> at;
  std::vector<int> chosen;
  std::vector<int> answer;
  bool busy = false;
};

// The thread's scratch, or space of its own for a search begun while another one runs.
class ScratchLease {
 public:
  ScratchLease() {
    static thread_local LossSearchScratch shared;
    if (shared.busy) {
      _Own = std::make_unique<LossSearchScratch>();
      _Scratch = _Own.get();
    } else {
      _Scratch = &shared;
    }
    _Scratch->busy = true;
  }
  ~ScratchLease() { _Scratch->busy = false; }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  LossSearchScratch& operator*() const { return *_Scratch; }

 private:
  std::unique_ptr<LossSearchScratch> _Own;
  LossSearchScratch* _Scratch = nullptr;
};

// Combinations come one at a time and the thresholds apply while they come, so that a loss of 10
// among 40 units (some 850 million combinations) stops at once instead of listing them. The pool
// is sorted cheapest first, so an early stop keeps a cheap valid combination.
//
// The walk over the combinations of k of n positions in lexicographic order, shared by the two
// ways of judging one: take(position, sign) hears each position entering (+1) or leaving (-1) the
// combination, valid(at) and value(at) judge the combination of positions at. Leaves the positions
// chosen in scratch.answer and answers whether a combination was chosen.
template <class Take, class Valid, class Value>
bool WalkLossCombinations(int n, int k, LossSearchScratch& scratch, Take&& take, Valid&& valid, Value&& value) {
  if (k <= 0 || k > n) return false;
  const std::uint64_t count = Combinations<int>::CombinationCount(n, k);
  std::vector<int>& at = scratch.at;
  std::vector<int>& chosen = scratch.chosen;
  at.resize(static_cast<std::size_t>(k));
  chosen.clear();
  const std::size_t width = std::size_t(k);
  auto choose = [&](std::size_t index) {
    scratch.answer.assign(chosen.begin() + std::ptrdiff_t(index * width),
                          chosen.begin() + std::ptrdiff_t((index + 1) * width));
    return true;
  };
  // The same draw as one item taken at random from the list of the equal combinations.
  auto draw = [&]() { return choose(std::size_t(DiceUtil::DX(int(chosen.size() / width)) - 1)); };
  for (int i = 0; i < k; ++i) take(at[std::size_t(i)] = i, 1);
  int best = 99999;
  bool found = false;
  std::uint64_t tried = 0;
  while (true) {
    ++tried;
    if (!valid(at)) {
      if (!found && tried >= std::uint64_t(LandForce::kLossCheckMaximumTrials)) {
        LogUtil::LogMessage("Loss search gave up after " + std::to_string(tried) + " of " + std::to_string(count) +
                            " combinations without a valid one");
        return false;
      }
    } else {
      found = true;
      if (count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold1)) {
        scratch.answer.assign(at.begin(), at.end());
        return true;
      }
      const std::size_t kept = chosen.size() / width;
      const bool enoughOfTen = count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && kept >= 10;
      const bool enoughOfHundred = count >= std::uint64_t(LandForce::kLossCheckCombinationThreshold100) &&
                                   count < std::uint64_t(LandForce::kLossCheckCombinationThreshold10) && kept >= 100;
      if (enoughOfTen || enoughOfHundred) return draw();
      const int worth = value(at);
      if (worth < best) {
        chosen.clear();
        best = worth;
        chosen.insert(chosen.end(), at.begin(), at.end());
      } else if (worth == best) {
        chosen.insert(chosen.end(), at.begin(), at.end());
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
  if (chosen.empty()) return false;
  return draw();
}

void Mark(const std::vector<LandUnitPtr>& pool, const std::vector<int>& at, bool state) {
  for (int i : at) pool[std::size_t(i)]->DestroyWithoutRecordingLoss(state);
}

bool InPlayItself(const LandForce& force) {
  const auto& registry = GD::RegisteredForces();
  auto registered = registry.find(force.number);
  return registered != registry.end() && registered->second.get() == &force;
}

// The nations a search meets, each looked up in the registry once: a force has units of a few
// nations only.
class NationLookups {
 public:
  const Nation& Of(NationType type) {
    if (!Known(type)) return *GD::GetNation(type);
    const Nation*& nation = _Nations[std::size_t(type)];
    if (!nation) nation = GD::GetNation(type).get();
    return *nation;
  }
  int DisplayOrderOf(NationType effective) {
    if (!Known(effective)) return LandUnit::NationDisplayOrder(effective);
    auto& order = _DisplayOrders[std::size_t(effective)];
    if (!order) order = LandUnit::NationDisplayOrder(effective);
    return *order;
  }

 private:
  static constexpr std::size_t kNations = std::size_t(NationType::Wu) + 1;
  static bool Known(NationType type) { return int(type) >= 0 && std::size_t(type) < kNations; }
  std::array<const Nation*, kNations> _Nations{};
  std::array<std::optional<int>, kNations> _DisplayOrders{};
};

// Reads the facts of every unit of the force once. The loss order's key is the loss value against
// this force for a force in play (or the one given for the unit, when a table is given), and the
// value against the force in play that holds the unit otherwise; worths asks the loss values
// against this force as well.
void ReadLossFacts(const LandForce& force, bool inPlay, const LandForce::LossValueTable* given, bool worths,
                   LossSearchScratch& scratch) {
  static const std::vector<LandUnitPtr> none;
  static const std::vector<::Color> noColors;
  const auto& units = force.landUnits() ? force.landUnits()->Items() : none;
  // The group keeps its units' colours current itself.
  const auto& colors = force.landUnits() ? force.landUnits()->Facts().unitColors : noColors;
  auto& facts = scratch.facts;
  facts.resize(units.size());
  scratch.outOfSupplyByColor.clear();
  scratch.nationOrders.clear();
  scratch.kept.reset();
  const bool valuesAgainstForce = worths || (inPlay && !given);
  NationLookups nations;
  // The steps of a force not in play itself may stand in different forces in play, which the
  // hooks read: each is asked.
  auto& morales = scratch.morales;
  morales.Clear();
  std::size_t lastColor = 0;
  auto& atMorale = scratch.atMorale;
  atMorale.fill(0);
  scratch.steps.clear();
  scratch.cavalry.clear();
  scratch.frenchGuardInfantry.clear();
  scratch.runs.clear();
  scratch.pool.clear();
  scratch.poolKey.reset();
  // Steps of one kind mostly stand one after another: a step of the kind of the step before it
  // shares its nation, its nation's display order and, in play, its morale (the answer the memo
  // of kinds gives); one of the same colour, morale and arm as well shares its loss value.
  const LossUnitFacts* before = nullptr;
  const std::type_info* beforeClass = nullptr;
  NationType beforeNation = NationType::Undefined, beforeHolder = NationType::Undefined;
  const Nation* own = nullptr;
  int nationOrder = 0;
  bool beforeOutOfSupply = false;
  // The same object twice in one force is a corrupt stack; it joins the pool once.
  // An open-addressed table of the addresses met, of at least twice as many places as units.
  int bits = 4;
  while ((std::size_t(1) << bits) < 2 * facts.size()) ++bits;
  auto& addresses = scratch.addresses;
  if (addresses.size() != std::size_t(1) << bits || ++scratch.stamp == 0) {
    addresses.assign(std::size_t(1) << bits, {});
    scratch.stamp = 1;
  }
  const std::uint32_t stamp = scratch.stamp;
  const std::size_t mask = (std::size_t(1) << bits) - 1;
  for (std::size_t i = 0; i < units.size(); ++i) {
    LossUnitFacts& fact = facts[i];
    LandUnit* unit = units[i].get();
    fact.unit = unit;
    fact.type = unit->type();
    fact.cavalry = unit->IsCavalry();
    const NationType nation = unit->nationType();
    // What the cavalry-charge and Guard rows bring in, read of every unit.
    if (fact.cavalry) scratch.cavalry.push_back(int(i));
    if (fact.type == LandUnitType::GI && nation == NationType::FR) scratch.frenchGuardInfantry.push_back(int(i));
    fact.places = 0;
    fact.inPool = false;
    fact.step = AsCombat(unit);
    {
      const auto address = reinterpret_cast<std::uintptr_t>(unit);
      std::size_t slot = std::size_t((std::uint64_t(address >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
      while (addresses[slot].stamp == stamp && addresses[slot].unit != unit) slot = (slot + 1) & mask;
      if (addresses[slot].stamp == stamp) {
        fact.first = addresses[slot].entry;
      } else {
        fact.first = int(i);
        addresses[slot] = {unit, int(i), stamp};
      }
      if (fact.step) ++facts[std::size_t(fact.first)].places;
    }
    fact.worth = 0;
    if (!fact.step) {
      fact.color = {};
      fact.morale = 0;
      fact.major = false;
      fact.displayOrder = 0;
      fact.sortValue = 0;
      fact.look = -1;
      continue;
    }
    const CombatLandUnit& step = *fact.step;
    scratch.steps.push_back(int(i));
    const std::type_info* stepClass = &typeid(step);
    const NationType holder = step.owningNationType.get();
    const bool sameKind = before && beforeClass == stepClass && beforeNation == nation && before->type == fact.type &&
                          beforeHolder == holder;
    if (!sameKind) {
      own = &nations.Of(nation);
      const NationType effective = step.EffectiveNationType();
      nationOrder = nations.DisplayOrderOf(effective);
      auto& orders = scratch.nationOrders;
      if (std::none_of(orders.begin(), orders.end(),
                       [effective](const auto& known) { return known.first == effective; }))
        orders.emplace_back(effective, nationOrder);
      beforeClass = stepClass;
      beforeNation = nation;
      beforeHolder = holder;
    }
    fact.color = colors[i];
    fact.morale = !inPlay ? step.Morale() : sameKind ? before->morale : morales.Of(step);
    if (fact.morale >= 0 && fact.morale <= CombatLandUnit::kMaxMorale) ++atMorale[std::size_t(fact.morale)];
    fact.major = own->isMajor;
    fact.displayOrder = step.DisplayOrder(fact.morale, nationOrder);
    const bool sameLook =
        sameKind && before->color == fact.color && before->morale == fact.morale && before->cavalry == fact.cavalry;
    fact.look = sameLook ? before->look : int(i);
    if (valuesAgainstForce) {
      if (sameLook) {
        fact.worth = before->worth;
      } else {
        auto& known = scratch.outOfSupplyByColor;
        if (!before || !(before->color == fact.color)) {
          // An entry of exactly this colour is the first one like it: it was added because none
          // before it was like its colour.
          if (lastColor >= known.size() || !(known[lastColor].first == fact.color)) {
            auto entry = std::find_if(known.begin(), known.end(),
                                      [&fact](const auto& item) { return Nation::SameColor(item.first, fact.color); });
            if (entry == known.end()) entry = known.insert(known.end(), {fact.color, force.IsOutOfSupply(fact.color)});
            lastColor = std::size_t(entry - known.begin());
          }
          beforeOutOfSupply = known[lastColor].second;
        }
        fact.worth = step.LossValue(fact.morale, *own, beforeOutOfSupply);
      }
    }
    if (!inPlay) {
      fact.sortValue = step.LossValue();
    } else if (given) {
      auto found = given->find(fact.unit);
      fact.sortValue = found != given->end() ? found->second : step.LossValue();
    } else {
      fact.sortValue = fact.worth;
    }
    if (sameLook && before->displayOrder == fact.displayOrder)
      ++scratch.runs.back().length;
    else
      scratch.runs.push_back({int(scratch.steps.size()) - 1, 1, fact.displayOrder});
    before = &fact;
  }
}

// The loss stacks of the steps read: a step joins the first stack whose first step has its type,
// colour, morale and major-nation standing; a step of no type joins the first stack, and any step
// the first stack of one. The steps of a run are alike and stand together in display order, so a
// run joins a stack whole. Nothing here depends on the loss or the rows.
void BuildLossStacks(LossSearchScratch& scratch) {
  const auto& facts = scratch.facts;
  const auto& runs = scratch.runs;
  const auto& steps = scratch.steps;
  auto& byDisplay = scratch.byDisplay;
  byDisplay.resize(runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) byDisplay[r] = int(r);
  SortStablyByKey(
      byDisplay,
      [&runs](int run) {
        return SortKey{runs[std::size_t(run)].displayOrder, 0, 0};
      },
      scratch.sorting);
  auto& firsts = scratch.firsts;
  auto& stackHead = scratch.stackHead;
  auto& stackTail = scratch.stackTail;
  auto& runNext = scratch.runNext;
  firsts.clear();
  stackHead.clear();
  stackTail.clear();
  runNext.assign(runs.size(), -1);
  auto firstOf = [&](int run) -> const LossUnitFacts& {
    return facts[std::size_t(steps[std::size_t(runs[std::size_t(run)].begin)])];
  };
  std::size_t stack = 0;
  for (std::size_t p = 0; p < byDisplay.size(); ++p) {
    const int run = byDisplay[p];
    const LossUnitFacts& fact = firstOf(run);
    // A step just like the one before it joins the same stack: the stacks made since come later.
    bool joined = false;
    if (p > 0) {
      const auto& last = runs[std::size_t(byDisplay[p - 1])];
      const LossUnitFacts& before = facts[std::size_t(steps[std::size_t(last.begin + last.length - 1)])];
      joined = before.look == fact.look || (before.type == fact.type && before.color == fact.color &&
                                            before.morale == fact.morale && before.major == fact.major);
    }
    if (!joined) {
      const bool wildcard = fact.type == LandUnitType::None;
      stack = firsts.size();
      for (std::size_t i = 0; i < firsts.size(); ++i) {
        const StackFirst& first = firsts[i];
        if (wildcard || first.type == LandUnitType::None) {
          stack = i;
          break;
        }
        if (first.type == fact.type && Nation::SameColor(first.color, fact.color) && first.morale == fact.morale &&
            first.major == fact.major) {
          stack = i;
          break;
        }
      }
      if (stack == firsts.size()) {
        firsts.push_back({fact.type, fact.color, fact.morale, fact.major});
        stackHead.push_back(-1);
        stackTail.push_back(-1);
      }
    }
    if (stackTail[stack] < 0)
      stackHead[stack] = run;
    else
      runNext[std::size_t(stackTail[stack])] = run;
    stackTail[stack] = run;
  }
}

// The candidate pool as entries of scratch.facts, in loss order, into scratch.pool: the loss
// stacks cut in display order, each giving at most its limit of units, then the cavalry and Guard
// brought in by their rows, each unit once. A pool already picked for the same loss, battle
// morale and rows is kept.
void PickLossPool(const LandForce& force, ForceSide& side, int lossTotake, bool combat, const LossGameEvent* loss,
                  LossSearchScratch& scratch) {
  auto& facts = scratch.facts;
  const std::shared_ptr<LandBattle> battle = loss ? loss->landBattle() : nullptr;
  // The force's own morale (Morale (false)) from the morale of its steps read already.
  const auto& atMorale = scratch.atMorale;
  int morale = 0;
  if (battle)
    morale = battle->Morale(side.Get(), true);
  else if (auto committed = force.CommittedBattle())
    morale = committed->Morale(side.Get(), false);
  else
    morale = LandForceGroup::Morale(atMorale, force.DemoralizedLevel(), false);

  int ofMorale = 0;
  if (morale >= 0 && morale <= CombatLandUnit::kMaxMorale)
    ofMorale = atMorale[std::size_t(morale)];
  else
    for (int entry : scratch.steps) ofMorale += facts[std::size_t(entry)].morale == morale;
  const int b = std::min(lossTotake, ofMorale);
  const int other = combat ? lossTotake - int(std::ceil(0.5 * b)) : lossTotake;

  const LossPoolKey key{lossTotake,
                        combat,
                        battle.get(),
                        morale,
                        loss && loss->HasRule(GameEntityRulesType::CombatLossCavalryCharge),
                        loss && loss->HasRule(GameEntityRulesType::CombatLossGuard)};
  if (scratch.poolKey && *scratch.poolKey == key) return;
  scratch.poolKey = key;
  ++scratch.poolsPicked;
  for (int entry : scratch.pool) facts[std::size_t(entry)].inPool = false;
  const auto& runs = scratch.runs;
  const auto& steps = scratch.steps;
  const auto& stackHead = scratch.stackHead;
  const auto& runNext = scratch.runNext;
  auto firstOf = [&](int run) -> const LossUnitFacts& {
    return facts[std::size_t(steps[std::size_t(runs[std::size_t(run)].begin)])];
  };
  auto& pool = scratch.pool;
  pool.clear();
  auto addUnique = [&facts, &pool](int entry) {
    LossUnitFacts& first = facts[std::size_t(facts[std::size_t(entry)].first)];
    if (first.inPool) return;
    first.inPool = true;
    pool.push_back(facts[std::size_t(entry)].first);
  };
  // A stack never gives more units than the loss: its units are interchangeable, so more would
  // only multiply equal combinations.
  for (std::size_t s = 0; s < stackHead.size(); ++s) {
    int size = 0;
    int limit = lossTotake;
    for (int run = stackHead[s]; run >= 0; run = runNext[std::size_t(run)]) {
      size += runs[std::size_t(run)].length;
      if (battle && firstOf(run).morale != morale) limit = std::max(0, other);
    }
    int kept = size > limit ? std::max(0, limit) : size;
    for (int run = stackHead[s]; run >= 0 && kept > 0; run = runNext[std::size_t(run)]) {
      const auto& piece = runs[std::size_t(run)];
      const int taken = std::min(kept, piece.length);
      for (int k = 0; k < taken; ++k) addUnique(steps[std::size_t(piece.begin + k)]);
      kept -= taken;
    }
  }
  if (key.charge)
    for (int entry : scratch.cavalry) addUnique(entry);
  if (key.guard)
    for (int entry : scratch.frenchGuardInfantry) addUnique(entry);

  // The loss order: steps first, cheaper first, then by display order; ties keep pool order.
  SortStablyByKey(
      pool,
      [&facts](int entry) {
        const LossUnitFacts& fact = facts[std::size_t(entry)];
        return fact.step ? SortKey{0, fact.sortValue, fact.displayOrder} : SortKey{1, 0, 0};
      },
      scratch.sorting);
}

}  // namespace

bool LandForce::ChooseLossCombination(const std::vector<LandUnitPtr>& pool, int lossTotake,
                                      const std::function<bool()>& isValid,
                                      const std::function<int(const LandUnitPtr&)>& lossValue) {
  ScratchLease lease;
  LossSearchScratch& scratch = *lease;
  const bool chosen = WalkLossCombinations(
      int(pool.size()), lossTotake, scratch, [](int, int) {},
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
  Mark(pool, scratch.answer, true);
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

std::shared_ptr<::LandUnitGroup> PoolAsGroup(const LandForce& force, const LossSearchScratch& scratch) {
  auto group = std::make_shared<::LandUnitGroup>();
  if (!force.landUnits()) return group;
  const auto& units = force.landUnits()->Items();
  for (int entry : scratch.pool) group->Add(units[std::size_t(entry)]);
  return group;
}

}  // namespace

std::shared_ptr<::LandUnitGroup> LandForce::LossCandidatePool(int lossTotake, bool combat) const {
  ScratchLease lease;
  ReadLossFacts(*this, InPlayItself(*this), nullptr, false, *lease);
  BuildLossStacks(*lease);
  ForceSide side(*this);
  PickLossPool(*this, side, lossTotake, combat, GE::Get<LossGameEvent>().get(), *lease);
  return PoolAsGroup(*this, *lease);
}

std::shared_ptr<::LandUnitGroup> LandForce::LossCandidatePool(int lossTotake, bool combat,
                                                              const LossValueTable& values) const {
  ScratchLease lease;
  ReadLossFacts(*this, InPlayItself(*this), &values, false, *lease);
  BuildLossStacks(*lease);
  ForceSide side(*this);
  PickLossPool(*this, side, lossTotake, combat, GE::Get<LossGameEvent>().get(), *lease);
  return PoolAsGroup(*this, *lease);
}

namespace {

LossSearchScratch::KeptKeys CurrentKeptKeys() {
  return {ModelFacts::Version(), Nation::OwnershipVersion(), GD::shared().get(), GD::CurrentScenario()};
}

// Whether the facts the scratch holds, read for a search of a force in play, are what reading the
// force's units now would give. What they were read from, and how each part is known unchanged:
// - the units, their places and their classes, kinds and types: the same objects in the same
//   places, each with the stamp it had (a new unit, even one made where a dropped one stood, has
//   another), which also moves with each write of a unit's display order;
// - the units' nations, owners and colours, the nations' standing and sides: the watched facts and
//   the registry of nations, in the same game and scenario;
// - each kind's morale (the scenario's hooks read its state, the force's hex and leaders), each
//   effective nation's part of display order (a nation's display order is written freely) and the
//   force's supply of each colour: asked again, as the reading asked them.
// The marks are cleared before a reading and before this check, and the reading sees none. The
// units were found the same, with the same stamps, as they were cleared.
bool KeptReadingIsCurrent(const LandForce& force, const LossSearchScratch& scratch) {
  if (!scratch.kept) return false;
  const LossSearchScratch::KeptKeys now = CurrentKeptKeys();
  const LossSearchScratch::KeptKeys& kept = *scratch.kept;
  if (now.facts != kept.facts || now.registry != kept.registry || now.game != kept.game ||
      now.scenario != kept.scenario)
    return false;
  if (!scratch.morales.AnswerAsBefore()) return false;
  for (const auto& [effective, order] : scratch.nationOrders)
    if (LandUnit::NationDisplayOrder(effective) != order) return false;
  for (const auto& [color, outOfSupply] : scratch.outOfSupplyByColor)
    if (force.IsOutOfSupply(color) != outOfSupply) return false;
  return true;
}

// Every fact of a unit, its loss value against this force among them, is read once, with no unit
// marked, so that every combination is judged on the same keys. The reading of a force in play is
// kept for the next search while it stays current; its pool too, while the next search asks for
// the same loss, battle morale and rows.
void PrepareLossSearch(LandForce& force, LossSearchScratch& scratch) {
  if (!force.LandUnits) force.LandUnits = std::make_shared<::LandUnitGroup>();
  const auto& units = force.LandUnits->Items();
  // One pass clears the marks, compares the units with those of the kept reading and takes their
  // stamps for a new one, before it is read.
  auto& stamps = scratch.stamps;
  bool sameUnits = scratch.kept && units.size() == scratch.facts.size() && units.size() == stamps.size();
  stamps.resize(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    LandUnit& unit = *units[i];
    unit.DestroyWithoutRecordingLoss(false);
    const std::uint64_t stamp = unit.ReadingStamp();
    sameUnits = sameUnits && &unit == scratch.facts[i].unit && stamp == stamps[i];
    stamps[i] = stamp;
  }
  const bool inPlay = InPlayItself(force);
  if (inPlay && sameUnits && KeptReadingIsCurrent(force, scratch)) return;
  // The keys are taken before the reading: a hook that changed a fact while it was read leaves a
  // reading the next search does not take.
  const LossSearchScratch::KeptKeys keys = CurrentKeptKeys();
  ReadLossFacts(force, inPlay, nullptr, true, scratch);
  BuildLossStacks(scratch);
  if (inPlay) scratch.kept = keys;
}

// The loss channel holds rows; the force's marks are cleared.
bool SearchPrepared(const LandForce& force, int lossTotake, bool combat, const LossGameEvent& loss,
                    LossSearchScratch& scratch) {
  // The force is the channel's first force, whose side a battle's rows read.
  ForceSide side(force);
  PickLossPool(force, side, lossTotake, combat, &loss, scratch);
  const GameEntityRulesList& rules = *loss.rules();
  // The rows read only the marks of this search's units; each unit's share of the counts is taken
  // once, and the counts follow the units entering and leaving the combination.
  CountedLossRows rows(loss, loss.landBattle() || loss.navalBattle() ? side.Get() : SideType::None);
  for (const auto& row : rules)
    if (row) rows.Add(*row);
  auto& shares = scratch.shares;
  auto& worths = scratch.worths;
  const std::pair<std::uint64_t, CountedLossRows::StepBinding> sharesKey{scratch.poolsPicked, rows.Binding()};
  const bool sharesKept = scratch.sharesKey && *scratch.sharesKey == sharesKey;
  scratch.sharesKey = sharesKey;
  // A step of the look and the places of the entry before it shares its counts.
  if (!sharesKept) {
    shares.clear();
    worths.clear();
    const LossUnitFacts* before = nullptr;
    for (int entry : scratch.pool) {
      const LossUnitFacts& fact = scratch.facts[std::size_t(entry)];
      if (!fact.step)
        shares.push_back(LandLossCounts{});
      else if (before && before->look == fact.look && before->places == fact.places)
        shares.push_back(shares.back());
      else
        shares.push_back(rows.Of(*fact.step, fact.color, fact.morale, fact.places));
      worths.push_back(fact.step ? fact.worth : 0);
      before = fact.step ? &fact : nullptr;
    }
  }
  LandLossCounts counts;
  int worth = 0;
  const bool chosen = WalkLossCombinations(
      int(scratch.pool.size()), lossTotake, scratch,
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
  LandLossCounts marked;
  if (chosen)
    for (int i : scratch.answer) {
      scratch.facts[std::size_t(scratch.pool[std::size_t(i)])].unit->DestroyWithoutRecordingLoss(true);
      marked += shares[std::size_t(i)];
    }
  rows.Record(marked);
  return chosen;
}

// A group of the force alone for the loss channel. Every search sets the channel's forces, and a
// group made anew each time cost three allocations: the group comes back to the thread's spare
// when its last holder drops it, emptied, so that the spare keeps no force alive.
std::shared_ptr<LandForceGroup> ChannelGroupOf(const LandForce& force) {
  struct Spare {
    std::unique_ptr<LandForceGroup> group;
  };
  static thread_local const std::shared_ptr<Spare> spare = std::make_shared<Spare>();
  std::unique_ptr<LandForceGroup> group = spare->group ? std::move(spare->group) : std::make_unique<LandForceGroup>();
  group->Add(force.Self());
  return {group.release(), [home = std::weak_ptr<Spare>(spare)](LandForceGroup* used) {
            used->Clear();
            auto back = home.lock();
            if (back && !back->group)
              back->group.reset(used);
            else
              delete used;
          }};
}

// The loss channel when it holds rows, with the force set on it as the one losing.
std::shared_ptr<LossGameEvent> LossChannelFor(const LandForce& force) {
  auto loss = GE::Get<LossGameEvent>();
  if (!loss || !loss->rules() || loss->rules()->empty()) return nullptr;
  loss->SetForces(ChannelGroupOf(force));
  return loss;
}

}  // namespace

bool LandForce::PreComputeLosses(int lossTotake, bool combat) {
  const auto loss = LossChannelFor(*this);
  if (!loss) return false;
  ScratchLease lease;
  PrepareLossSearch(*this, *lease);
  return SearchPrepared(*this, lossTotake, combat, *loss, *lease);
}

struct LandForceLossSearch::Prepared {
  ScratchLease lease;
};

LandForceLossSearch::LandForceLossSearch(LandForce& force) : _Force(force), _Prepared(std::make_unique<Prepared>()) {
  PrepareLossSearch(_Force, *_Prepared->lease);
}

LandForceLossSearch::~LandForceLossSearch() = default;

bool LandForceLossSearch::Mark(int lossTotake, bool combat) {
  const auto loss = LossChannelFor(_Force);
  if (!loss) return false;
  _Force.LandUnits->MarkAllUnitsAsDestroyed(false);
  return SearchPrepared(_Force, lossTotake, combat, *loss, *_Prepared->lease);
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
