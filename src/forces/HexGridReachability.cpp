// Distances between hexes, the hexes within a range, land distances, the hexes a land force can
// reach this phase, and the forced-march paths to a hex.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forces/ComputerMovement.h"
#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/MoveManager.h"
#include "forces/MoveOption.h"
#include "infra/ScratchLease.h"
#include "map/HexGrid.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SetUpHooks.h"
#include "sequence/GameSequence.h"
#include "state/ForcesByHex.h"
#include "state/GD.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {
using OptionPtr = std::shared_ptr<MoveOption>;

// What one reachability search knows of a hex, valid while its stamp is the search's. Kept small,
// the fields a step reads first: a search reads a slot for every step it tries.
struct HexSlot {
  std::uint32_t seen = 0;
  int distance = 0;
  // The place in the order of first entries of the hex the best distance came from.
  int parentOrder = 0;
  // A neighbour of the search's origin, while originStamp is the search's.
  std::uint32_t originStamp = 0;
  // The scenario's word on entering the hex, while entryStamp is the search's.
  std::uint32_t entryStamp = 0;
  // What the forces there are to the searching one, while forcesStamp is the search's: an enemy
  // not besieged, another force, another holding a unit that may not stack.
  std::uint32_t forcesStamp = 0;
  bool entry = false;
  bool enemy = false;
  bool others = false;
  bool nonStacking = false;
  // The array index of the hex's cell, while the hex is entered in a search that walks the map's
  // steps: a step names the cell it leads to.
  int cell = -1;
  // How often the hex stands in the list of the next pass, while nextPass is the current pass.
  std::uint32_t nextPass = 0;
  int inNext = 0;
  // The places of its first and last entries there.
  std::uint32_t firstInNext = 0;
  std::uint32_t lastInNext = 0;
  // The hex's place in the order of first entries, while seen is the search's.
  int order = 0;
  // The hex's place in the search's option list, while optionStamp is the search's.
  std::uint32_t optionStamp = 0;
  std::uint32_t option = 0;
  // Kept by the scenario's late check, while allowedStamp is the search's.
  std::uint32_t allowedStamp = 0;
};

// What a search asks of the forces of a hex, worked out together (HexSlot).
struct ForcesAnswers {
  bool enemy = false;
  bool others = false;
  bool nonStacking = false;
};

// A list of hex numbers or places kept between searches for its room. A search appends at nearly
// every step it takes, so appending stays inline and only growing is a call.
template <class T>
class KeptList {
 public:
  KeptList() = default;
  KeptList(KeptList&&) noexcept = default;
  KeptList& operator=(KeptList&&) noexcept = default;
  [[gnu::always_inline]] void push_back(T value) {
    if (size_ == capacity_) [[unlikely]]
      Grow();
    data_[size_++] = value;
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t at) { return data_[at]; }
  const T& operator[](std::size_t at) const { return data_[at]; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }

 private:
  [[gnu::noinline]] void Grow() {
    const std::size_t capacity = capacity_ < 64 ? 64 : 2 * capacity_;
    auto grown = std::make_unique<T[]>(capacity);
    std::copy(begin(), end(), grown.get());
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
using HexList = KeptList<int>;

// The per-hex state of a search, by hex number (which the map keeps small), kept between
// searches and made current by a new stamp, so that a search clears nothing.
class SearchScratch {
 public:
  void Begin(int origin) {
    if (++stamp_ == 0) {
      std::fill(slots_.begin(), slots_.end(), HexSlot());
      stamp_ = 1;
    }
    entered.clear();
    NewPass();
    Enter(origin, 0, 0);
  }
  // Every step asks for slots several times: the table's start and size are kept at hand.
  [[gnu::always_inline]] HexSlot& Slot(int hex) {
    std::size_t at = std::size_t(hex);
    if (at < count_) [[likely]]
      return base_[at];
    return Grow(at);
  }
  // Records the distance when the hex has none yet or a longer one, and the place among first
  // entries of the hex it came from; true when it did.
  bool Enter(int hex, int distance, int fromOrder) {
    if (hex < 0) return false;
    return EnterAt(Slot(hex), hex, distance, fromOrder);
  }
  // Enter for the hex's slot, looked up already.
  bool EnterAt(HexSlot& slot, int hex, int distance, int fromOrder) {
    if (slot.seen == stamp_ && slot.distance <= distance) return false;
    if (slot.seen != stamp_) {
      slot.order = int(entered.size());
      entered.push_back(hex);
    }
    slot.seen = stamp_;
    slot.distance = distance;
    slot.parentOrder = fromOrder;
    return true;
  }
  // The list of the next pass starts empty.
  void NewPass() {
    sameInNext_.clear();
    if (++pass_ == 0) {
      for (auto& slot : slots_) slot.nextPass = 0;
      pass_ = 1;
    }
  }
  // An entry taken out of the list of the next pass; the pass skips it.
  static constexpr int kTakenOut = -1;
  void AddToNext(HexList& next, int hex) { AddToNextAt(Slot(hex), next, hex); }
  void AddToNextAt(HexSlot& slot, HexList& next, int hex) {
    if (slot.nextPass != pass_ || slot.inNext == 0) {
      slot.nextPass = pass_;
      slot.inNext = 0;
      slot.firstInNext = std::uint32_t(next.size());
    } else {
      sameInNext_[slot.lastInNext] = std::uint32_t(next.size());
    }
    slot.lastInNext = std::uint32_t(next.size());
    ++slot.inNext;
    next.push_back(hex);
    sameInNext_.push_back(0);
  }
  bool ListedAt(const HexSlot& slot) const { return slot.nextPass == pass_ && slot.inNext > 0; }
  // Takes the first entry of the hex out of the list, if it has one: marked, not erased, so that
  // the others keep their order without moving.
  void RemoveFromNext(HexList& next, int hex) {
    if (hex < 0) return;
    HexSlot& slot = Slot(hex);
    if (slot.nextPass != pass_ || slot.inNext == 0) return;
    next[slot.firstInNext] = kTakenOut;
    if (--slot.inNext > 0) slot.firstInNext = sameInNext_[slot.firstInNext];
  }
  template <class Compute>
  bool Answer(int hex, std::uint32_t HexSlot::*stamp, bool HexSlot::*value, Compute compute) {
    if (hex < 0) return compute();
    HexSlot* slot = &Slot(hex);
    return AnswerAt(slot, hex, stamp, value, compute);
  }
  // Answer for the hex's slot, looked up already; the slot is looked up again when computing may
  // have grown the table.
  template <class Compute>
  bool AnswerAt(HexSlot*& slot, int hex, std::uint32_t HexSlot::*stamp, bool HexSlot::*value, Compute compute) {
    if (slot->*stamp != stamp_) {
      bool answer = compute();
      // Computing may have asked of another hex and grown the table.
      slot = &Slot(hex);
      slot->*value = answer;
      slot->*stamp = stamp_;
      return answer;
    }
    return slot->*value;
  }
  std::uint32_t Stamp() const { return stamp_; }
  // The slot's answers on the forces of the hex, worked out by fill(slot) once per search; a hex
  // that no slot holds is worked out into a slot of its own every time.
  template <class Fill>
  const HexSlot& Forces(int hex, Fill fill) {
    if (hex < 0) {
      ForcesAnswers answers;
      fill(answers);
      outside_ = HexSlot();
      outside_.enemy = answers.enemy;
      outside_.others = answers.others;
      outside_.nonStacking = answers.nonStacking;
      return outside_;
    }
    HexSlot* slot = &Slot(hex);
    return ForcesAt(slot, hex, fill);
  }
  // Forces for the hex's slot, looked up already, as AnswerAt.
  template <class Fill>
  const HexSlot& ForcesAt(HexSlot*& slot, int hex, Fill fill) {
    if (slot->forcesStamp != stamp_) {
      ForcesAnswers answers;
      fill(answers);
      // Filling may have asked of another hex and grown the table.
      slot = &Slot(hex);
      slot->enemy = answers.enemy;
      slot->others = answers.others;
      slot->nonStacking = answers.nonStacking;
      slot->forcesStamp = stamp_;
    }
    return *slot;
  }

  // The hexes in the order they were first entered, the origin first.
  HexList entered;
  // The hexes of the pass under way and of the next, and those given to the scenario's late
  // check, kept for their room.
  HexList current, next;
  std::vector<int> lateHexes;
  bool busy = false;

 private:
  // Out of line: a search asks for slots all the time and grows the table once.
  [[gnu::noinline]] HexSlot& Grow(std::size_t at) {
    slots_.resize(at + 1);
    base_ = slots_.data();
    count_ = slots_.size();
    return slots_[at];
  }

  std::vector<HexSlot> slots_;
  HexSlot* base_ = nullptr;
  std::size_t count_ = 0;
  HexSlot outside_;
  // By place in the list of the next pass: the place of the hex's following entry there.
  KeptList<std::uint32_t> sameInNext_;
  std::uint32_t stamp_ = 0;
  std::uint32_t pass_ = 0;
};

// The options of one search in the order their hexes were first entered; a replacing option
// keeps its place. Places are kept in the search's scratch, by hex.
class OptionTable {
 public:
  // Room is made for `expected` new options at once: putting one then writes a place in it.
  OptionTable(SearchScratch& scratch, std::size_t expected) : scratch_(scratch) { order_.resize(expected); }
  // Null when the hex has no option; the reference holds until the next Put.
  const OptionPtr& Get(int hex) const {
    static const OptionPtr none;
    const long at = Find(hex);
    return at < 0 ? none : order_[std::size_t(at)];
  }
  void Put(OptionPtr option) {
    const long at = Find(option->hex);
    if (at >= 0 && order_[std::size_t(at)]) {
      order_[std::size_t(at)] = std::move(option);
      return;
    }
    if (option->hex < 0) {
      outside_.emplace_back(option->hex, count_);
    } else {
      HexSlot& slot = scratch_.Slot(option->hex);
      slot.optionStamp = scratch_.Stamp();
      slot.option = std::uint32_t(count_);
    }
    Append(std::move(option));
  }
  // An option for a hex that has none yet.
  void PutNew(OptionPtr option) {
    if (option->hex < 0) {
      Put(std::move(option));
      return;
    }
    HexSlot& slot = scratch_.Slot(option->hex);
    slot.optionStamp = scratch_.Stamp();
    slot.option = std::uint32_t(count_);
    Append(std::move(option));
  }
  // The options in their order; the table is empty after.
  std::vector<OptionPtr> Take() {
    order_.resize(count_);
    count_ = 0;
    return std::move(order_);
  }

 private:
  long Find(int hex) const {
    if (hex < 0) {
      for (const auto& [known, at] : outside_)
        if (known == hex) return long(at);
      return -1;
    }
    const HexSlot& slot = scratch_.Slot(hex);
    return slot.optionStamp == scratch_.Stamp() ? long(slot.option) : -1;
  }

  void Append(OptionPtr option) {
    if (count_ < order_.size())
      order_[count_] = std::move(option);
    else
      order_.push_back(std::move(option));
    ++count_;
  }

  SearchScratch& scratch_;
  // The options put are the first count_; the rest is room.
  std::vector<OptionPtr> order_;
  std::size_t count_ = 0;
  // Hexes that no slot holds.
  std::vector<std::pair<int, std::size_t>> outside_;
};

bool HoldsNonStackingUnit(const LandForce& force) {
  for (const auto& unit : *force.LandUnits)
    if (!unit->MayStack()) return true;
  return false;
}

// The answers on the forces of a hex for the searching force, whose enemies are of enemySide.
// Each force stands on one hex and is read once a search, so its side is asked of it, not kept.
// Out of line: the walk around its calls keeps its own values at hand.
[[gnu::noinline]] void ReadForces(const forces_by_hex::List& there, const LandForce& force, SideType enemySide,
                                  ForcesAnswers& answers) {
  for (const auto& other : there) {
    if (other->Count() <= 0) continue;
    if (!answers.enemy && other->side() == enemySide && !other->InBesiegedPosition()) answers.enemy = true;
    if (other.get() == &force) continue;
    answers.others = true;
    if (!answers.nonStacking && HoldsNonStackingUnit(*other)) answers.nonStacking = true;
  }
}
}  // namespace

int HexGrid::AirDistance(int hexNumber1, int hexNumber2) const {
  int r1 = RowFromHex(hexNumber1);
  int dr = RowFromHex(hexNumber2) - r1;
  int dc = ColumnFromHex(hexNumber2) - ColumnFromHex(hexNumber1);
  int rows = std::abs(dr);
  int columns = std::abs(dc);
  if (dc == 0) return rows;
  if (dr == 0) return columns;
  // Changing rows shifts the column by half a hex; toward the target that half comes free.
  bool oddRow = r1 % 2 != 0;
  bool favourable = false;
  if (topology == HexGridTopology::PeakNS_OddRowToTheLeft) favourable = (dc > 0 && !oddRow) || (dc < 0 && oddRow);
  if (topology == HexGridTopology::PeakNS_OddRowToTheRight) favourable = (dc > 0 && oddRow) || (dc < 0 && !oddRow);
  int threshold = favourable ? 2 * columns - 2 : 2 * columns - 1;
  if (rows > threshold) return rows;
  int freeColumns = favourable ? (rows + 1) / 2 : rows / 2;
  return rows + columns - freeColumns;
}

std::vector<int> HexGrid::LandHexesWithinRange(int startRange, int endRange, int hexNumber) const {
  int lo = std::min(startRange, endRange);
  int hi = std::max(startRange, endRange);
  std::vector<int> hexes;
  if (hi < 0) return hexes;
  int row = RowFromHex(hexNumber);
  int column = ColumnFromHex(hexNumber);
  for (int r = row - hi; r <= row + hi; ++r) {
    int first = r * 100 + column - hi;
    for (int hex = first; hex <= first + 2 * hi; ++hex) {
      if (!IsHexOnMap(hex)) continue;
      int distance = AirDistance(hex, hexNumber);
      if (distance >= lo && distance <= hi) hexes.push_back(hex);
    }
  }
  return hexes;
}

const std::vector<int>& HexGrid::AllOnMapHexes() {
  if (allOnMapHexes) return *allOnMapHexes;
  // A range around the middle of the array wide enough to reach every corner.
  int half = (numberOfHexesInHeight + 1) / 2;
  int centre = (FirstRow() + half) * 100 + FirstColumn() + half;
  int range = int(0.85 * std::max(numberOfHexesInWidth, numberOfHexesInHeight));
  allOnMapHexes = LandHexesWithinRange(0, range, centre);
  return *allOnMapHexes;
}

bool HexGrid::MayForceRetreatTo(const LandForce& force, int hex) const {
  return MayForceRetreatTo(force.hexNumber(), hex);
}

bool HexGrid::MayForceRetreatTo(int fromHex, int hex) const {
  HexSideType side = GetHexConnection(fromHex, hex);
  return !HasAllFlags(side, HexSideType::SeaCrossing) && !HasAllFlags(side, HexSideType::AllSea);
}

int HexGrid::AirDistance(int hexNumber1, std::string_view name2) const {
  return AirDistance(hexNumber1, GetHexFromName(name2));
}

int HexGrid::AirDistance(std::string_view name1, std::string_view name2) const {
  return AirDistance(GetHexFromName(name1), GetHexFromName(name2));
}

int HexGrid::AirDistance(std::string_view name1, int hexNumber2) const {
  return AirDistance(GetHexFromName(name1), hexNumber2);
}

tsl::ordered_map<int, int> HexGrid::LandDistance(const std::vector<int>& startHexes, int destinationHexNumber,
                                                 int maxDistance, LandForce* force) {
  tsl::ordered_map<int, int> result;
  for (int start : startHexes) result.insert({start, start == destinationHexNumber ? 0 : maxDistance});
  // The search runs from the destination back to the starts; only the costs of its options matter.
  // The distances found are kept by hex in a table stamped per search; hexes no slot holds, apart.
  ScratchLease<SearchScratch> lease;
  SearchScratch& scratch = lease.get();
  scratch.Begin(destinationHexNumber);
  std::unordered_map<int, int> outside;
  auto reachedAt = [&](int hex) -> int* {
    if (hex < 0) {
      auto found = outside.find(hex);
      return found == outside.end() ? nullptr : &found->second;
    }
    HexSlot& slot = scratch.Slot(hex);
    return slot.seen == scratch.Stamp() ? &slot.distance : nullptr;
  };
  auto reach = [&](int hex, int distance) {
    if (hex < 0)
      outside[hex] = distance;
    else
      scratch.Enter(hex, distance, 0);
  };
  if (destinationHexNumber < 0) reach(destinationHexNumber, 0);
  int forceHex = force ? force->hexNumber() : 0;
  HexList& current = scratch.current;
  HexList& next = scratch.next;
  current.clear();
  current.push_back(destinationHexNumber);
  while (!current.empty()) {
    next.clear();
    for (int k : current) {
      const int* kKnown = reachedAt(k);
      int kDistance = kKnown ? *kKnown : 0;
      for (int n : AdjacentLandHexesAsInt(k)) {
        int cost = HexTerrain::LandMoveCost(n, k) + kDistance;
        for (auto entry = result.begin(); entry != result.end(); ++entry)
          if (entry->first == n && entry->second != 0 && entry->second >= maxDistance && cost < entry->second)
            entry.value() = cost;
        const int* known = reachedAt(n);
        if (cost <= maxDistance && (!known || cost < *known)) {
          reach(n, cost);
          if (force && cost + AirDistance(n, forceHex) <= maxDistance + 1) next.push_back(n);
        }
      }
    }
    bool allFound = std::none_of(result.begin(), result.end(), [maxDistance](const auto& entry) {
      return entry.second != 0 && entry.second == maxDistance;
    });
    if (!result.empty() && allFound) break;
    std::swap(current, next);
  }
  return result;
}

int HexGrid::LandDistance(int startHex, int destinationHex, int maxDistance, LandForce* force) {
  return LandDistance(std::vector<int>{startHex}, destinationHex, maxDistance, force)[startHex];
}

namespace {
// The search behind ReachableHexesByLandMovement, with the answers of the memo it is given.
std::vector<OptionPtr> ReachableOptions(LandForce& force, bool useForcedMarching, bool onlyOneHex,
                                        bool scenarioEndCleaning, LandSearchMemo& memo) {
  auto scenario = GD::scenario();
  auto segment = GD::GameSequence()->CurrentSegment();
  if (std::dynamic_pointer_cast<SetUpSegment>(segment)) {
    std::vector<OptionPtr> setUp;
    if (scenario)
      for (int hex : hooks::SetUp(scenario)->ForceSetUpHexes(force))
        setUp.push_back(std::make_shared<MoveOption>(hex, 0, CellMoveStatusType::MoveOK));
    return setUp;
  }
  if (force.ContainsAUnitWhichCannotMove()) return {};

  int base = force.MovementAllowanceRemaining();
  int allowance = base + (useForcedMarching && force.MayForcedMarch() ? 3 : 0);
  int origin = force.hexNumber();
  SideType side = force.side();
  SideType enemySide = Side::Opposite(side);

  bool nonStacking = false, homeBound = false, oneHex = false;
  for (const auto& unit : *force.LandUnits) {
    nonStacking = nonStacking || !unit->MayStack();
    homeBound = homeBound || !unit->MayLeaveHomeCountry();
    oneHex = oneHex || unit->OneHexMovement();
  }
  const MovementHooks* moves = scenario ? hooks::Movement(scenario) : nullptr;
  const NationType nationality = memo.NationTypeOf(force);
  const bool ownRules = typeid(force) == typeid(LandForce);
  // The scenario's word on each neutral nation met, asked once per search.
  FewAnswers<NationType, bool, 8> neutralAnswers;
  auto mayEnterNeutral = [&](NationType neutral) {
    return neutralAnswers.Get(
        neutral, [&] { return scenario && hooks::Movement(scenario)->ForceMayEnterNeutralNation(force, neutral); });
  };
  // The neighbours the force may step into from where it stands; with the force class's own rules
  // the map's steps out of the origin stand for the map's part of them.
  std::array<int, 6> originNeighbors{};
  std::size_t originNeighborCount = 0;
  if (ownRules) {
    const HexGrid::LandSteps& steps = memo.StepsOf(origin);
    if (!steps.allSeaSelf)
      for (const HexGrid::LandStep& step : steps) {
        const NationType neutral = step.neutralOwner;
        if (neutral != NationType::Undefined && neutral != nationality && !mayEnterNeutral(neutral)) continue;
        // Borders bind only a force holding a unit that may not leave its home country.
        if (force.MayStackIn(step.hex, !homeBound, memo) && originNeighborCount < originNeighbors.size())
          originNeighbors[originNeighborCount++] = step.hex;
      }
  } else {
    for (int hex : force.AdjacentLandHexesAsInt(origin, origin, false, false, memo))
      if (originNeighborCount < originNeighbors.size()) originNeighbors[originNeighborCount++] = hex;
  }

  ScratchLease<SearchScratch> lease;
  SearchScratch& scratch = lease.get();
  scratch.Begin(origin);
  for (std::size_t i = 0; i < originNeighborCount; ++i)
    if (originNeighbors[i] >= 0) scratch.Slot(originNeighbors[i]).originStamp = scratch.Stamp();
  auto isOriginNeighbor = [&](int hex) {
    if (hex >= 0) return scratch.Slot(hex).originStamp == scratch.Stamp();
    return std::find(originNeighbors.begin(), originNeighbors.begin() + long(originNeighborCount), hex) !=
           originNeighbors.begin() + long(originNeighborCount);
  };
  struct ScenarioSearch {
    const Scenario* scenario;
    ~ScenarioSearch() {
      if (scenario) hooks::Movement(scenario)->EndForceSearch();
    }
  } scenarioSearch{scenario.get()};
  if (scenario) hooks::Movement(scenario)->BeginForceSearch(force);
  // The registry's lists by hex, taken once: nothing a search asks registers, removes or moves a
  // force.
  const std::span<const forces_by_hex::List> forcesByHex = forces_by_hex::Table();
  // One look at the forces of a hex answers the three questions the search asks of them; most
  // hexes hold none.
  auto fillForces = [&](int hex, ForcesAnswers& answers) {
    const forces_by_hex::List& there = hex >= 0 && std::size_t(hex) < forcesByHex.size()
                                           ? forcesByHex[std::size_t(hex)]
                                           : GD::RegisteredForcesAtHex(hex);
    if (!there.empty()) ReadForces(there, force, enemySide, answers);
  };
  auto forcesAt = [&](int hex) -> const HexSlot& {
    return scratch.Forces(hex, [&](ForcesAnswers& answers) { fillForces(hex, answers); });
  };
  auto entryRule = [&](int hex) { return !moves || moves->ForceMayMoveIntoHex(force, hex); };
  auto scenarioAllows = [&](int hex) {
    return scratch.Answer(hex, &HexSlot::entryStamp, &HexSlot::entry, [&] { return entryRule(hex); });
  };
  auto otherForceAt = [&](int hex, bool onlyNonStacking) {
    const HexSlot& answers = forcesAt(hex);
    return onlyNonStacking ? answers.nonStacking : answers.others;
  };

  // Passes over the hexes improved in the pass before; each hex keeps its best distance and the
  // hex it was entered from, and the options are made once the walk is over.
  HexList& current = scratch.current;
  HexList& next = scratch.next;
  current.clear();
  current.push_back(origin);
  if (ownRules && origin >= 0) scratch.Slot(origin).cell = memo.IndexOf(origin);
  const std::uint32_t stamp = scratch.Stamp();
  // The steps a force class with its own entry rules is given, which name no cell and no owner.
  HexGrid::LandSteps asked;
  // The memo made the map's steps current on its first request, for the origin: from then on they
  // are read from the map, the memo's answer every time.
  HexGrid* const stepsMap = ownRules ? memo.Map().get() : nullptr;
  while (!current.empty() && origin >= 0) {
    next.clear();
    for (int k : current) {
      // Only the origin and hexes with slots are ever listed.
      if (k == SearchScratch::kTakenOut) continue;
      HexSlot* kAt = &scratch.Slot(k);
      if (scratch.ForcesAt(kAt, k, [&](ForcesAnswers& answers) { fillForces(k, answers); }).enemy) continue;
      const int kDistance = kAt->distance;
      const int kOrder = kAt->order;
      // Away from the origin's ring, the walk does not step back into it.
      const bool awayFromOrigin = k != origin && kAt->originStamp != stamp;
      // Whether the hex may stand in the list of the next pass: else taking it out does nothing.
      bool kListed = scratch.ListedAt(*kAt);
      // Each hex is expanded as if the force stood on it: the map's steps out of it, less the
      // neutral nations this force may not enter; a force class with its own entry rules is asked
      // them neighbour by neighbour, and its answers walked as steps that name no cell.
      const HexGrid::LandStep* firstStep = nullptr;
      const HexGrid::LandStep* lastStep = nullptr;
      if (ownRules) {
        const HexGrid::LandSteps& steps = stepsMap ? stepsMap->LandStepsOf(kAt->cell) : memo.StepsOfIndex(kAt->cell);
        if (steps.allSeaSelf) continue;
        firstStep = steps.begin();
        lastStep = steps.end();
      } else {
        asked.count = 0;
        for (int n : force.AdjacentLandHexesAsInt(k, k, true, true, memo)) {
          if (asked.count >= int(asked.steps.size())) break;
          HexGrid::LandStep& step = asked.steps[std::size_t(asked.count++)];
          step.hex = n;
          step.costInto = memo.LandMoveCost(k, n);
        }
        firstStep = asked.begin();
        lastStep = asked.end();
      }
      for (const HexGrid::LandStep* step = firstStep; step != lastStep; ++step) {
        const NationType neutral = step->neutralOwner;
        if (neutral != NationType::Undefined && neutral != nationality && !mayEnterNeutral(neutral)) continue;
        // Plain names, not a structured binding: the lambdas below capture the hex.
        const int n = step->hex;
        if (n == origin) continue;
        // The step looks the hex's slot up once; a hex that no slot holds is asked each time.
        HexSlot* at = n >= 0 ? &scratch.Slot(n) : nullptr;
        if (awayFromOrigin && (at ? at->originStamp == stamp : isOriginNeighbor(n))) continue;
        const bool allowed =
            at ? scratch.AnswerAt(at, n, &HexSlot::entryStamp, &HexSlot::entry, [&] { return entryRule(n); })
               : scenarioAllows(n);
        if (!allowed) continue;
        // Read once: the answers hold for the whole search.
        const HexSlot& forces =
            at ? scratch.ForcesAt(at, n, [&](ForcesAnswers& answers) { fillForces(n, answers); }) : forcesAt(n);
        const bool enemyThere = forces.enemy;
        if (nonStacking && forces.others) continue;
        // The slot is looked up again after the force's own rules are asked, as after the
        // scenario's: they may search in their turn.
        if (homeBound) {
          if (!force.AreUnitsWhichCannotLeaveThierNationInInHomeCountry(n)) continue;
          if (at) at = &scratch.Slot(n);
        }
        int cost = kDistance + step->costInto;
        if (enemyThere) {
          if (!force.MayOverrun(n)) continue;
          cost += force.OverrunCost(n);
          if (at) at = &scratch.Slot(n);
        }
        if (cost > allowance) continue;
        int distance = oneHex ? allowance : cost;
        if (at && scratch.EnterAt(*at, n, distance, kOrder)) {
          at->cell = step->to;
          if (distance < allowance) {
            scratch.AddToNextAt(*at, next, n);
            kListed = kListed || n == k;
          }
        }
        // A hex is not expanded again in the pass after its own.
        if (kListed) scratch.RemoveFromNext(next, k);
      }
    }
    if (onlyOneHex) break;
    std::swap(current, next);
    scratch.NewPass();
  }

  // The options of the walk live in one block with the trail of their paths, each sharing the
  // block's count: a search allocates a few times, not once or twice per option.
  struct OptionBlock {
    MovePathTrail trail;
    std::vector<MoveOption> options;
  };
  const HexList& entered = scratch.entered;
  auto block = std::make_shared<OptionBlock>();
  block->trail.Reserve(entered.size());
  for (int hex : entered) block->trail.Add(hex, scratch.Slot(hex).parentOrder);
  block->options.reserve(entered.size());
  OptionTable table(scratch, entered.size());
  // An option on a hex where another force holds a unit that may not stack is dropped, whichever
  // option the hex has.
  for (std::size_t e = 0; e < entered.size(); ++e) {
    const int hex = entered[e];
    if (hex == origin) continue;
    // Entered hexes all have slots.
    HexSlot* at = &scratch.Slot(hex);
    const int distance = at->distance;
    const HexSlot& forces = scratch.ForcesAt(at, hex, [&](ForcesAnswers& answers) { fillForces(hex, answers); });
    const bool enemy = forces.enemy;
    const bool nonStackingThere = forces.nonStacking;
    bool occupiable = moves && moves->MayOccupyCity(side, hex);
    CellMoveStatusType status = CellMoveStatusType::None;
    if (distance > base && useForcedMarching) {
      int extra = distance - base;
      status = extra == 1   ? CellMoveStatusType::ForcedMarch1
               : extra == 2 ? CellMoveStatusType::ForcedMarch2
                            : CellMoveStatusType::ForcedMarch3;
      if (enemy || occupiable) status |= CellMoveStatusType::Overrun;
    } else {
      status = enemy || occupiable ? CellMoveStatusType::Overrun : CellMoveStatusType::MoveOK;
    }
    if (nonStackingThere) continue;
    block->options.emplace_back(hex, distance, status, block->trail, int(e));
    // Each hex is entered once.
    table.PutNew(OptionPtr(block, &block->options.back()));
  }

  if (scenario) {
    for (int hex : hooks::Movement(scenario)->ForceReachHexesByNavalMove(force)) {
      if (otherForceAt(hex, true)) continue;
      const OptionPtr& known = table.Get(hex);
      if (known && known->distance < 5) continue;
      table.Put(std::make_shared<MoveOption>(hex, force.MovementAllowanceRemaining(), CellMoveStatusType::BySea));
    }
  }
  std::vector<OptionPtr> options = table.Take();
  if (scenarioEndCleaning && scenario) {
    std::vector<int>& hexes = scratch.lateHexes;
    hexes.resize(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) hexes[i] = options[i]->hex;
    std::vector<int> allowed = hooks::Movement(scenario)->ForceMayMoveIntoHexes_LateCheck(force, hexes);
    // The check mostly keeps every hex, in order: then no option is dropped.
    if (allowed == hexes) return options;
    for (int hex : allowed)
      if (hex >= 0) scratch.Slot(hex).allowedStamp = scratch.Stamp();
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const OptionPtr& option) {
                                   if (option->hex >= 0)
                                     return scratch.Slot(option->hex).allowedStamp != scratch.Stamp();
                                   return std::find(allowed.begin(), allowed.end(), option->hex) == allowed.end();
                                 }),
                  options.end());
  }
  return options;
}
}  // namespace

std::vector<OptionPtr> HexGrid::ReachableHexesByLandMovement(LandForce& force, bool useForcedMarching, bool onlyOneHex,
                                                             bool scenarioEndCleaning) {
  LandSearchMemo memo;
  return ReachableOptions(force, useForcedMarching, onlyOneHex, scenarioEndCleaning, memo);
}

std::vector<std::shared_ptr<ForcedMarchingMoveOption>> HexGrid::ForcedMarchingPaths(LandForce& force,
                                                                                    int destinationHex,
                                                                                    bool stopAtOrigin) {
  using PathPtr = std::shared_ptr<ForcedMarchingMoveOption>;
  std::vector<PathPtr> result;
  LandSearchMemo memo;
  int origin = force.hexNumber();
  // A computer force walks back over its cached options, so that its reachability is searched once
  // a phase; the origin joins that list, and so every force sharing it.
  std::vector<OptionPtr> options;
  auto computer = ComputerMovement::Installed();
  auto cached =
      computer && GD::IsSidePlayedByComputer(force.GetSide()) ? computer->SharedMoveHexesPerForce(force) : nullptr;
  if (cached) {
    if (!MoveOption::GetOption(*cached, origin))
      cached->push_back(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin));
    options = *cached;
  } else {
    options = ReachableOptions(force, true, false, false, memo);
    options.push_back(std::make_shared<MoveOption>(origin, 0, CellMoveStatusType::MoveOrigin));
  }
  OptionPtr destination = MoveOption::GetOption(options, destinationHex);
  if (!destination) return result;
  auto scenario = GD::scenario();

  std::vector<PathPtr> partial{std::make_shared<ForcedMarchingMoveOption>(std::vector<int>{destinationHex}, 0)};
  while (!partial.empty()) {
    std::vector<PathPtr> next;
    for (const auto& path : partial) {
      int last = path->hexes.back();
      int lastDistance = MoveOption::GetOption(options, last)->distance;
      // Walked back from the destination, each hex is asked as if the force stood on it.
      std::vector<int> neighbors = force.AdjacentLandHexesAsInt(last, last, false, false, memo);
      for (int n : neighbors) {
        OptionPtr option = MoveOption::GetOption(options, n);
        if (!option || (scenario && !hooks::Movement(scenario)->ForceMayMoveIntoHex(force, n)) ||
            option->distance >= lastDistance)
          continue;
        bool complete = stopAtOrigin ? n == origin : MoveManager::IsValidForcedMarchStart(n, option->status, force);
        if (complete) {
          auto found = path->Clone();
          found->AddHex(n);
          found->isValid = true;
          std::reverse(found->hexes.begin(), found->hexes.end());
          int extra = -std::max(0, force.MovementAllowanceRemaining() - option->distance);
          for (std::size_t i = 1; i < found->hexes.size(); ++i)
            extra += memo.LandMoveCost(found->hexes[i - 1], found->hexes[i]);
          if (destination->HasMoveStatus(CellMoveStatusType::Overrun)) extra += force.OverrunCost(destinationHex);
          found->distance = extra;
          if (extra <= 3) result.push_back(found);
        } else if (stopAtOrigin || MoveManager::IsValidForcedMarchIntermediateOrEnd(n, option->status, force)) {
          auto longer = path->Clone();
          longer->AddHex(n);
          longer->isValid = false;
          longer->distance = option->distance;
          next.push_back(longer);
        }
      }
    }
    partial = std::move(next);
  }
  return result;
}

std::vector<int> HexGrid::HexesByAirBetweenAnde(int hexNumber1, int hexNumber2) const {
  std::vector<int> hexes{hexNumber1};
  Vector2 start = CenterPointFromHex(hexNumber1);
  Vector2 end = CenterPointFromHex(hexNumber2);
  float dx = end.x - start.x, dy = end.y - start.y;
  float length = std::sqrt(dx * dx + dy * dy);
  float width = HexWidth();
  for (float a = width; a < length; a += width) {
    int hex = HexNumberFromPoint(Vector2(start.x - a, start.y));
    if (std::find(hexes.begin(), hexes.end(), hex) == hexes.end()) hexes.push_back(hex);
  }
  if (std::find(hexes.begin(), hexes.end(), hexNumber2) == hexes.end()) hexes.push_back(hexNumber2);
  return hexes;
}
