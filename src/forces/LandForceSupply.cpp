// Land supply: the supply read-outs of a force, the writers of its supply tables, the trace of one
// colour and the limited-source cache of the current game.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandSearchMemo.h"
#include "forces/SupplyTables.h"
#include "infra/DiceUtil.h"
#include "infra/ListExtensions.h"
#include "infra/ScratchLease.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "map/HexGridCitySources.h"
#include "scenario/MovementHooks.h"
#include "scenario/ScenarioHooks.h"
#include "scenario/SupplyHooks.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/ObservedMap.h"
#include "state/Side.h"
#include "units/LandUnit.h"

namespace {

// The caches follow the game-state object: a new one (tests, a fresh game state) starts them empty.
struct SupplyCaches {
  std::weak_ptr<GameData> game;
  const GameData* gameObject = nullptr;
  tsl::ordered_map<std::string, int> usedSupplyPoints;
};

SupplyCaches& Caches() {
  static SupplyCaches caches;
  const auto& game = GD::shared();
  // The same object still alive: a new game state at the old address has a new control block.
  if (caches.gameObject != game.get() || caches.game.owner_before(game) || game.owner_before(caches.game)) {
    caches = SupplyCaches();
    caches.game = game;
    caches.gameObject = game.get();
  }
  return caches;
}

}  // namespace

tsl::ordered_map<std::string, int>& LandForce::usedSupplyPoints() { return Caches().usedSupplyPoints; }

namespace {

// The trace's order of slots for each draw below 7!, and the rank of each slot, worked out once: a
// trace reads both for every hex it expands.
struct SlotOrder {
  std::array<std::int8_t, 7> ranks;
  std::array<std::int8_t, 7> slotOfRank;
  // slotOfRank without the seventh slot, which only a limited source on the force's own hex takes.
  std::array<std::int8_t, 6> neighbourSlots;
  // A set of the six neighbour slots (bit s for slot s) as a set of places in neighbourSlots, in
  // two halves: the set of slots 0-2 by its bits, then that of slots 3-5.
  std::array<std::uint8_t, 8> lowByPlace;
  std::array<std::uint8_t, 8> highByPlace;
  unsigned ByPlace(unsigned slots) const { return unsigned(lowByPlace[slots & 7u]) | highByPlace[(slots >> 3) & 7u]; }
};
constexpr int kSlotOrders = 5040;

// Made at the first trace, in some tens of microseconds: made by the compiler instead, the table
// takes more evaluation steps than clang allows a constant expression.
std::array<SlotOrder, kSlotOrders> MakeSlotOrders() {
  std::array<SlotOrder, kSlotOrders> made{};
  for (int drawn = 0; drawn < kSlotOrders; ++drawn) {
    // A number below 7! read digit by digit in the falling bases 7, 6, ..., 1 names each
    // permutation once.
    int code = drawn;
    std::array<int, 7> left{0, 1, 2, 3, 4, 5, 6};
    SlotOrder& order = made[std::size_t(drawn)];
    for (int rank = 0; rank < 7; ++rank) {
      const int base = 7 - rank;
      const int pick = code % base;
      code /= base;
      order.ranks[std::size_t(left[std::size_t(pick)])] = std::int8_t(rank);
      order.slotOfRank[std::size_t(rank)] = std::int8_t(left[std::size_t(pick)]);
      left[std::size_t(pick)] = left[std::size_t(base - 1)];
    }
    std::size_t next = 0;
    for (std::int8_t slot : order.slotOfRank)
      if (slot != 6) order.neighbourSlots[next++] = slot;
    std::array<unsigned, 6> place{};
    for (std::size_t at = 0; at < order.neighbourSlots.size(); ++at)
      place[std::size_t(order.neighbourSlots[at])] = unsigned(at);
    for (unsigned slots = 0; slots < 8; ++slots) {
      unsigned low = 0;
      unsigned high = 0;
      for (unsigned bit = 0; bit < 3; ++bit)
        if ((slots >> bit) & 1u) {
          low |= 1u << place[bit];
          high |= 1u << place[bit + 3];
        }
      order.lowByPlace[slots] = std::uint8_t(low);
      order.highByPlace[slots] = std::uint8_t(high);
    }
  }
  return made;
}

const SlotOrder& SlotOrderOf(int code) {
  static const std::array<SlotOrder, kSlotOrders> orders = MakeSlotOrders();
  return orders[std::size_t(code)];
}

const SlotOrder& DrawSlotOrder() { return SlotOrderOf(ListExtensions::RngRange(0, kSlotOrders)); }

}  // namespace

std::array<int, 7> LandForce::DrawSupplySlotRanks() {
  const SlotOrder& order = DrawSlotOrder();
  std::array<int, 7> ranks{};
  for (std::size_t slot = 0; slot < 7; ++slot) ranks[slot] = order.ranks[slot];
  return ranks;
}

void LandForce::ResetLimitedSupplySourceCache() { Caches().usedSupplyPoints.clear(); }

int LandForce::SupplyPoints() const { return LandUnits ? LandUnits->Facts().supplyUnits : 0; }

int LandForce::SupplyPoints(const ::Color& color) const {
  if (!LandUnits) return 0;
  int points = 0;
  for (const auto& unit : *LandUnits)
    if (unit->IsSupply() && Nation::SameColor(unit->color(), color)) ++points;
  return points;
}

int LandForce::CombatSteps(const ::Color& color, bool ignoreDestroyed) const {
  return LandUnits ? LandUnits->CombatSteps(color, ignoreDestroyed) : 0;
}

namespace {

// LandForce::IsSuppliedWithoutPath, the nations looked up by `nationOf` (GD::GetNation).
template <class NationOf>
bool SuppliedWithoutPathOf(const LandForce& force, NationType type, NationOf&& nationOf) {
  // The force's one nation, when it has one, is mostly the nation asked about: it is looked up once.
  NationType singleType = NationType::Undefined;
  const std::shared_ptr<Nation>* single = nullptr;
  if (force.LandUnits) {
    // Read once: every supply check asks this of every force, often several times.
    const auto& facts = force.LandUnits->Facts();
    if (facts.supplyUnits > 0) return true;
    const bool expeditionary = facts.expeditionaryForce != NationType::Undefined;
    if (facts.combatNationTypes.size() == 1) {
      singleType = facts.combatNationTypes.front();
      single = &nationOf(singleType);
      if (*single && (*single)->IsNeutral() && !expeditionary) return true;
    }
  }
  if (const Scenario* scenario = GD::CurrentScenario()) {
    // Asking the registry for a nation registers it: a colour of no major nation asks for none.
    if (type != NationType::Undefined && hooks::Supply(scenario)->ForceIsAutomaticallySupplied(
                                             force, (single && singleType == type ? *single : nationOf(type))->color()))
      return true;
    if (hooks::Supply(scenario)->ForceIsSuppliedAfterNavalMove() && force.hasMovedBySea) return true;
  }
  return false;
}

}  // namespace

bool LandForce::IsSuppliedWithoutPath(NationType type) const {
  return SuppliedWithoutPathOf(
      *this, type, [](NationType nation) -> const std::shared_ptr<Nation>& { return GD::GetNation(nation); });
}

// Kept beside the rule it follows; the memo asks it once per force and nation.
bool LandSearchMemo::AskSuppliedWithoutPath(const LandForce& force, NationType type) {
  return SuppliedWithoutPathOf(force, type, [this](NationType nation) -> const std::shared_ptr<Nation>& {
    return nationsAsked_.Get(nation, [nation] { return GD::GetNation(nation); });
  });
}

bool LandForce::HasSupplyPath(NationType type) const { return HoldsSupplyPath(*this, type); }

bool LandForce::IsOutOfSupply(NationType type) const { return !IsSuppliedWithoutPath(type) && !HasSupplyPath(type); }

bool LandForce::IsOutOfSupply(const ::Color& color) const {
  return IsOutOfSupply(Nation::MajorNationTypeFromColor(color));
}

int LandForce::SuppliedCombatSteps() const {
  if (!LandUnits) return 0;
  int steps = 0;
  // By position, and each colour copied: asking about supply may bring the facts up to date.
  for (std::size_t c = 0;; ++c) {
    const std::vector<::Color>& colors = LandUnits->Facts().combatColors;
    if (c >= colors.size()) break;
    const ::Color color = colors[c];
    if (!IsOutOfSupply(color)) steps += CombatSteps(color, false);
  }
  return steps;
}

bool LandForce::IsFullySupplied() const { return SupplyPoints() > 0 || SuppliedCombatSteps() == CombatSteps(false); }

bool LandForce::IsPartyiallySupplied() const {
  int supplied = SuppliedCombatSteps();
  return supplied >= 1 && supplied < CombatSteps(false);
}

int LandForce::SupplyOrder(NationType type) const {
  if (const std::vector<int>* path = FindValue(supplyPath, type)) return int(path->size()) - 1;
  if (const int* order = FindValue(supplyOrder, type)) return *order;
  return 100;
}

bool LandForce::SupplyPathGoesThroughHex(int hex) const {
  for (const auto& [type, path] : supplyPath)
    if (std::find(path.begin(), path.end(), hex) != path.end()) return true;
  return false;
}

bool LandForce::ActAsSupplyDepot() const {
  for (const auto& force : Forces(GetSide()))
    if (force->SupplyPathGoesThroughHex(hexNumber())) return true;
  return false;
}

void LandForce::AppendSupplyPath(int hex, NationType type) {
  auto& path = EntryOf(supplyPath, type);
  if (std::find(path.begin(), path.end(), hex) == path.end()) path.push_back(hex);
}

void LandForce::AppendSupplyPath(const std::vector<int>& hexes, NationType type) {
  // No hex to add leaves the table without an entry for the nation.
  if (hexes.empty()) return;
  auto& path = EntryOf(supplyPath, type);
  // A path appended to itself gains nothing.
  if (&path == &hexes) return;
  path.reserve(path.size() + hexes.size());
  for (int hex : hexes)
    if (std::find(path.begin(), path.end(), hex) == path.end()) path.push_back(hex);
}

void LandForce::ResetSupply(NationType type) {
  // Emptied in place: the next trace of the colour writes a path again.
  EntryOf(supplyPath, type).clear();
  supplyOrder.erase(type);
  EntryOf(useLimitedsupplySource, type) = false;
}

void LandForce::RemoveSupplyForLoneLeader() {
  for (const auto& color : Nation::NationsColors()) {
    if (CombatSteps(color, true) == 0) {
      supplyPath.erase(Nation::MajorNationTypeFromColor(color));
      return;
    }
  }
}

void LandForce::SupplyCheckInternal(bool limitedSupply) {
  LandSearchMemo memo;
  for (const auto& color : Nation::NationsColors()) SupplyCheckInternal(color, limitedSupply, memo);
}

void LandForce::SupplyCheckInternal(const ::Color& color, bool limitedSupply) {
  LandSearchMemo memo;
  SupplyCheckInternal(color, limitedSupply, memo);
}

namespace {

// One step a supply line may take: a hex, its cost toward the hex expanded, whether the line may
// never pass there, and its place in the trace's order of slots (6 for the force's own hex).
struct SupplyCandidate {
  int hex;
  // The hex's array index, -1 for none.
  int index;
  int cost;
  bool closed;
  int slot;
  // False when the hex holds no city that the default city rule could name a source.
  bool mayHoldCity = true;
};

// The buffers of a trace and the answers it asked of each cell, kept between traces so that a
// trace allocates nothing; the answers hold while their stamp is the trace's.
class TraceScratch {
 public:
  // The steps out of a cell by slot, copied from the map's steps once for each stamp of them: the
  // rules a trace asks may prepare the map's steps again, and a copy per expanded hex costs more
  // than the expansion.
  struct FlatStep {
    int hex;
    int index;
    int costFrom;
  };
  struct FlatCell {
    std::array<FlatStep, 6> bySlot;
    // Bit s: a step leaves by slot s; the hex it enters holds a major city or a capital.
    std::uint8_t present;
    std::uint8_t cities;
    // Bit s of within[c]: the step by slot s costs at most c. A hex expanded at cost b reaches only
    // the steps of within[range - b], and the force's own hex.
    std::array<std::uint8_t, LandForce::kSupplyRange + 1> within;
    // No step enters a hex of a neutral owner, so no rule of the force is asked on the way, and
    // every step enters a cell.
    bool plain;
    bool neutralCell;
  };

  void Begin(int cells) {
    if (sources_.size() != std::size_t(cells)) {
      flatCells_.assign(std::size_t(cells), FlatCell{});
      flatGenerations_.assign(std::size_t(cells), 0);
      sources_.assign(std::size_t(cells), 0);
      stamps_.assign(std::size_t(cells), 0);
      costs_.assign(std::size_t(cells), CostCell{});
      nextCounts_.assign(std::size_t(cells), NextCell{});
      refusedStamps_.assign(std::size_t(cells), 0);
      nearStamps_.assign(std::size_t(cells), 0);
      nearCells_.assign(std::size_t(cells), NearCells{});
      nearGenerations_.assign(std::size_t(cells), 0);
      farFromCities_.assign(std::size_t(cells), 0);
    }
    if (++stamp_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0u);
      std::fill(costs_.begin(), costs_.end(), CostCell{});
      std::fill(refusedStamps_.begin(), refusedStamps_.end(), 0u);
      stamp_ = 1;
    }
    NewPass();
    outside.clear();
    frontier.clear();
    next.clear();
  }
  // The best cost known of the cell, or null; a hex without a cell is kept in `outside`.
  [[gnu::always_inline]] int* Cost(int index, int hex) {
    if (index < 0 || std::size_t(index) >= costs_.size()) {
      for (auto& [reached, cost] : outside)
        if (reached == hex) return &cost;
      return nullptr;
    }
    CostCell& known = costs_[std::size_t(index)];
    return known.stamp == stamp_ ? &known.cost : nullptr;
  }
  [[gnu::always_inline]] void SetCost(int index, int hex, int cost) {
    if (index < 0 || std::size_t(index) >= costs_.size()) {
      outside.emplace_back(hex, cost);
      return;
    }
    costs_[std::size_t(index)] = {stamp_, cost};
  }
  // Keeps the cost where the cell has none yet or a dearer one, for a cell with an array index
  // below the count given to Begin; whether it did.
  [[gnu::always_inline]] bool Lower(int index, int cost) {
    CostCell& known = costs_[std::size_t(index)];
    if (known.stamp == stamp_ && cost >= known.cost) return false;
    known = {stamp_, cost};
    return true;
  }
  // Whether the city on the cell supplies the tracing force, asked once per trace.
  template <class Ask>
  bool Source(int index, Ask ask) {
    if (index < 0 || std::size_t(index) >= stamps_.size()) return ask();
    if (stamps_[std::size_t(index)] != stamp_) {
      const bool answer = ask();
      sources_[std::size_t(index)] = answer;
      stamps_[std::size_t(index)] = stamp_;
    }
    return sources_[std::size_t(index)] != 0;
  }

  // Whether the cell was tested as a depot and refused in this trace; a hex without a cell never is.
  bool Refused(int index) const {
    return index >= 0 && std::size_t(index) < refusedStamps_.size() && refusedStamps_[std::size_t(index)] == stamp_;
  }
  // Refused for a cell with an array index below the count given to Begin.
  [[gnu::always_inline]] bool RefusedCell(int index) const { return refusedStamps_[std::size_t(index)] == stamp_; }
  void Refuse(int index) {
    if (index >= 0 && std::size_t(index) < refusedStamps_.size()) refusedStamps_[std::size_t(index)] = stamp_;
  }

  // The cells within LandForce::kSupplyRange neighbours' steps of a cell (HexGrid::NeighborIndices),
  // the cell itself apart. A land step enters the neighbour of its slot unless that neighbour's
  // number names another cell: where some cell of the row shares its number so, the row is not
  // valid. Made once for each stamp of the map's steps, as the flat steps are.
  static constexpr std::size_t kNearCells = 3 * LandForce::kSupplyRange * (LandForce::kSupplyRange + 1);
  struct NearCells {
    std::array<std::uint16_t, kNearCells> cells;
    std::uint8_t count;
    bool valid;
  };
  // The row of a cell with an array index below the count given to Begin.
  const NearCells& Near(int index, LandSearchMemo& memo) {
    if (nearGenerations_[std::size_t(index)] != flatGeneration_) FillNear(index, memo);
    return nearCells_[std::size_t(index)];
  }
  // Whether the row of the cell is valid and none of its cells holds a supply city
  // (city_sources::HoldsSupplyCity); kept apart from the rows, as most searches start near one and
  // read no more.
  bool FarFromCities(int index, LandSearchMemo& memo) {
    if (farFromCities_[std::size_t(index)] == 0) FillNear(index, memo);
    return farFromCities_[std::size_t(index)] == 2;
  }

  // The next frontier starts empty; it counts the entries of each cell, so that taking a hex out
  // of it costs a walk only when the hex is in it.
  void NewPass() {
    if (++pass_ == 0) {
      std::fill(nextCounts_.begin(), nextCounts_.end(), NextCell{});
      pass_ = 1;
    }
  }
  [[gnu::always_inline]] void AddToNext(int hex, int index) {
    if (index < 0 || std::size_t(index) >= nextCounts_.size()) {
      next.emplace_back(hex, index);
      return;
    }
    AddCellToNext(hex, index);
  }
  // AddToNext for a cell with an array index below the count given to Begin.
  [[gnu::always_inline]] void AddCellToNext(int hex, int index) {
    // Grown here, so that adding stays in the trace's loop: most hexes a trace reaches come here.
    if (next.size() == next.capacity()) next.reserve(2 * next.capacity() + 64);
    next.push_back(std::pair<int, int>(hex, index));
    NextCell& counted = nextCounts_[std::size_t(index)];
    if (counted.pass != pass_) counted = {pass_, 0};
    ++counted.count;
  }
  void RemoveFromNext(int hex, int index) {
    const bool counted = index >= 0 && std::size_t(index) < nextCounts_.size();
    if (counted && (nextCounts_[std::size_t(index)].pass != pass_ || nextCounts_[std::size_t(index)].count == 0))
      return;
    next.erase(std::remove_if(next.begin(), next.end(), [hex](const auto& entry) { return entry.first == hex; }),
               next.end());
    if (counted) nextCounts_[std::size_t(index)].count = 0;
  }

  // Keeps the flat steps copied so far while the memo's map and the stamp of its steps are those
  // they were copied from; once per memo, after Begin.
  void KnowMap(LandSearchMemo& memo) {
    if (checkedSerial_ == memo.Serial()) return;
    checkedSerial_ = memo.Serial();
    const std::shared_ptr<HexGrid>& grid = memo.Map();
    const std::uint64_t stamp = memo.StepsStamp();
    // The same map still alive: a new one at the old address has a new control block.
    const bool sameMap =
        flatObject_ && flatObject_ == grid.get() && !flatGrid_.owner_before(grid) && !grid.owner_before(flatGrid_);
    if (!sameMap || stamp != flatStamp_) {
      flatGrid_ = grid;
      flatObject_ = grid.get();
      flatStamp_ = stamp;
      ++flatGeneration_;
      std::fill(farFromCities_.begin(), farFromCities_.end(), std::uint8_t{0});
    }
  }
  // The flat steps of a cell with an array index below the count given to Begin.
  [[gnu::always_inline]] const FlatCell& CellOf(int index, LandSearchMemo& memo) {
    if (flatGenerations_[std::size_t(index)] != flatGeneration_) Fill(index, memo);
    return flatCells_[std::size_t(index)];
  }

  std::vector<std::pair<int, int>> outside;
  std::vector<std::pair<int, int>> frontier;
  std::vector<std::pair<int, int>> next;
  std::vector<SupplyCandidate> candidates;
  bool busy = false;

 private:
  std::vector<char> sources_;
  std::vector<std::uint32_t> stamps_;
  // A cost or a count holds while its stamp or pass is the current one.
  struct CostCell {
    std::uint32_t stamp = 0;
    int cost = 0;
  };
  struct NextCell {
    std::uint32_t pass = 0;
    int count = 0;
  };
  std::vector<CostCell> costs_;
  std::vector<NextCell> nextCounts_;
  std::vector<std::uint32_t> refusedStamps_;
  std::vector<NearCells> nearCells_;
  std::vector<std::uint64_t> nearGenerations_;
  // Per cell, for the generation of the flat steps: 0 not known, 1 no, 2 yes.
  std::vector<std::uint8_t> farFromCities_;
  // Cells met by the walk that fills a row, while their stamp is nearStamp_.
  std::vector<std::uint32_t> nearStamps_;
  std::uint32_t nearStamp_ = 0;
  void FillNear(int index, LandSearchMemo& memo) {
    NearCells& row = nearCells_[std::size_t(index)];
    row.count = 0;
    row.valid = nearStamps_.size() <= std::size_t(UINT16_MAX) + 1;
    const HexGrid& grid = *memo.Map();
    if (++nearStamp_ == 0) {
      std::fill(nearStamps_.begin(), nearStamps_.end(), 0u);
      nearStamp_ = 1;
    }
    bool cityNear = false;
    auto numberedAlone = [&](int cell) {
      const HexCell* held = grid.CellAt(cell);
      if (cell != index && city_sources::HoldsSupplyCity(held)) cityNear = true;
      return held && grid.IndexOfHex(held->hexNumber) == cell;
    };
    row.valid = row.valid && numberedAlone(index);
    nearStamps_[std::size_t(index)] = nearStamp_;
    auto walk = [&](int cell) {
      for (int near : grid.NeighborIndices(cell)) {
        if (near < 0 || std::size_t(near) >= nearStamps_.size() || nearStamps_[std::size_t(near)] == nearStamp_)
          continue;
        nearStamps_[std::size_t(near)] = nearStamp_;
        if (row.count == kNearCells || !numberedAlone(near)) return false;
        row.cells[row.count++] = std::uint16_t(near);
      }
      return true;
    };
    // Ring by ring outward, each ring the cells row.cells[ringBegin, ringEnd); the first ring is the
    // cell itself.
    std::size_t ringBegin = 0;
    std::size_t ringEnd = 0;
    for (int step = 0; step < LandForce::kSupplyRange && row.valid; ++step) {
      const std::size_t outerBegin = row.count;
      if (step == 0) {
        row.valid = walk(index);
      } else {
        for (std::size_t at = ringBegin; at < ringEnd && row.valid; ++at) row.valid = walk(int(row.cells[at]));
      }
      ringBegin = outerBegin;
      ringEnd = row.count;
      if (ringBegin == ringEnd) break;
    }
    nearGenerations_[std::size_t(index)] = flatGeneration_;
    farFromCities_[std::size_t(index)] = row.valid && !cityNear ? 2 : 1;
  }
  std::vector<FlatCell> flatCells_;
  // Per cell, the generation its flat steps were copied in; 0 never is one.
  std::vector<std::uint64_t> flatGenerations_;
  std::uint64_t flatGeneration_ = 0;
  std::weak_ptr<HexGrid> flatGrid_;
  const HexGrid* flatObject_ = nullptr;
  std::uint64_t flatStamp_ = 0;
  std::uint64_t checkedSerial_ = 0;
  void Fill(int index, LandSearchMemo& memo) {
    const HexGrid::LandSteps& steps = memo.StepsOfIndex(index);
    FlatCell& cell = flatCells_[std::size_t(index)];
    cell.present = 0;
    cell.cities = 0;
    cell.within = {};
    cell.plain = true;
    cell.neutralCell = steps.neutralCell;
    for (const HexGrid::LandStep& step : steps) {
      // The plain steps are read without a check of their cells.
      if (step.neutralOwner != NationType::Undefined || step.to < 0 || std::size_t(step.to) >= flatCells_.size())
        cell.plain = false;
      cell.bySlot[std::size_t(step.slot)] = {step.hex, step.to, step.costFrom};
      cell.present = std::uint8_t(cell.present | (1u << step.slot));
      for (std::size_t most = 0; most < cell.within.size(); ++most)
        if (step.costFrom <= int(most)) cell.within[most] = std::uint8_t(cell.within[most] | (1u << step.slot));
      if (city_sources::HoldsSupplyCity(memo.Map()->CellWithNumber(step.hex)))
        cell.cities = std::uint8_t(cell.cities | (1u << step.slot));
    }
    flatGenerations_[std::size_t(index)] = flatGeneration_;
  }
  std::uint32_t stamp_ = 0;
  std::uint32_t pass_ = 0;
};

// A neutral nation's answers for the tracing force, asked once per nation and trace.
class NeutralAnswers {
 public:
  template <class Ask>
  bool Get(NationType type, Ask ask) {
    for (const auto& [known, answer] : answers_)
      if (known == type) return answer;
    answers_.emplace_back(type, ask());
    return answers_.back().second;
  }

 private:
  std::vector<std::pair<NationType, bool>> answers_;
};

// HexGrid::ASupplyDepot with the memo's answers of supply without a path: the same forces, the
// same draw, and no list built for the few a hex holds.
const LandForce* DepotOn(int hex, int index, NationType type, LandSearchMemo& memo) {
  constexpr std::size_t kFew = 16;
  std::array<const LandForce*, kFew> few{};
  std::vector<const LandForce*> more;
  std::size_t count = 0;
  // Each force's supply without a path as the depot test just read it, kept with its entry.
  for (LandSearchMemo::StandingForce& standing : memo.StandingOn(hex, index)) {
    const LandForce* force = standing.force;
    if (!standing.live || !(memo.SuppliedWithoutPath(standing, type) || HoldsSupplyPath(*force, type)) ||
        standing.besieged)
      continue;
    if (count == kFew) more.assign(few.begin(), few.end());
    if (count < kFew) {
      few[count] = force;
    } else {
      more.push_back(force);
    }
    ++count;
  }
  if (count == 0) return nullptr;
  const std::size_t drawn = std::size_t(DiceUtil::DX(int(count)) - 1);
  return count <= kFew ? few[drawn] : more[drawn];
}

// Whether a search from the force's hex, the cell at ownIndex, might find a depot among the cells
// near it (no supply city lies there): a cell holding a live friendly force, not besieged, with a path of
// the nation or supply without one (an answer the memo does not hold yet counts as yes: no rule is
// asked here) and live steps of the colour, or one whose forces the memo has not read. Each cell of
// the row that holds forces, the force's own included, goes into depotCells when given.
bool MayMeetADepot(int ownIndex, const TraceScratch::NearCells& near, SideType side, const ::Color& color,
                   NationType type, LandSearchMemo& memo, std::vector<int>* depotCells) {
  const signed char* const forcesByCell = memo.ForcesByCell();
  auto mayServe = [&](int cell) {
    const signed char known = forcesByCell[std::size_t(cell)];
    if (known == 1) return false;
    if (known != 2) return true;
    if (depotCells) depotCells->push_back(cell);
    if (cell == ownIndex) return false;
    for (LandSearchMemo::StandingForce& standing : memo.StandingOnCell(cell)) {
      if (!standing.live || standing.side != side || standing.besieged) continue;
      if (const int inSupply = memo.LoopInSupply(standing); inSupply >= 0) {
        if (inSupply == 1) return true;
        continue;
      }
      const std::vector<int>* path = FindValue(standing.force->supplyPath, type);
      if (!(path && !path->empty()) && memo.KnownSuppliedWithoutPath(standing, type) == 0) continue;
      if (memo.LiveSteps(standing, color) > 0) return true;
    }
    return false;
  };
  if (mayServe(ownIndex)) return true;
  for (std::size_t at = 0; at < near.count; ++at)
    if (mayServe(int(near.cells[at]))) return true;
  return false;
}

}  // namespace

void LandForce::SupplyCheckInternal(const ::Color& color, bool limitedSupply, LandSearchMemo& memo,
                                    SupplyTraceNote* note) {
  if (note) note->failed = false;
  // Observed: no rule a trace asks replaces the game's scenario or map.
  const Scenario* scenario = GD::CurrentScenario();
  HexGrid* grid = memo.Map().get();
  if (!scenario || !grid) return;
  // The city-source hook asks for the map at every hex the trace meets.
  const observed_map::Pin pin(grid);
  NationType type = memo.MajorNationTypeOf(color);
  int range =
      limitedSupply ? (hooks::Supply(scenario)->LimitedSupplyUnitsInland() ? kLimitedSupplyRange : 0) : kSupplyRange;
  const bool loopKnows = note && note->loopKnows;
  if (loopKnows ? note->suppliedWithoutPath || HoldsSupplyPath(*this, type) : !IsOutOfSupply(type)) return;
  // The loop traces only the forces it found holding live steps of the colour; the count itself
  // serves limited supply alone.
  const int steps = loopKnows && !limitedSupply ? 1 : CombatSteps(color, true);
  if (steps == 0) {
    supplyPath.erase(type);
    return;
  }
  // ResetSupply(type), but for the order when the loop writes it again after the trace and it is
  // the table's last key: taking it out and putting it back would leave the keys as they are, and
  // the trace reads no order of its own (the depot test is told it has none).
  if (loopKnows && !supplyOrder.empty() && std::prev(supplyOrder.end())->first == type) {
    EntryOf(supplyPath, type).clear();
    EntryOf(useLimitedsupplySource, type) = false;
  } else {
    ResetSupply(type);
  }
  if (limitedSupply && !hooks::Supply(scenario)->UseOfLimitedSupplyUnits()) return;
  const int own = hexNumber();
  const int ownIndex = memo.IndexOf(own);
  const SideType side = memo.SideOf(*this);
  // Whether the city under the force supplies it, shared by the forces of the side on that hex where
  // the scenario's rule allows.
  // Whether the answer for the force's own hex is the shared one, which no trace changes.
  bool ownSourceShared = false;
  auto ownCitySource = [&] {
    signed char* shared =
        ownIndex >= 0 && ownIndex < memo.CellCount() ? memo.CitySources(side, isDummy, color, true) : nullptr;
    if (!shared) return hooks::Supply(scenario)->IsCitySupplySource(own, *this, color);
    ownSourceShared = true;
    signed char& known = shared[std::size_t(ownIndex)];
    if (known == 0)
      known = memo.HoldsSupplyCity(ownIndex) && hooks::Supply(scenario)->IsCitySupplySource(own, *this, color) ? 2 : 1;
    return known == 2;
  };
  if ((loopKnows ? note->automatic : hooks::Supply(scenario)->ForceIsAutomaticallySupplied(*this, color)) ||
      ownCitySource()) {
    AppendSupplyPath(own, type);
    return;
  }

  // One draw per search, whether it searches or not, so that a search spared by its note leaves
  // the later draws where a full one would.
  const SlotOrder& order = DrawSlotOrder();
  // The drawn order is one of thousands, seldom still in the cache: it is fetched while the search
  // makes ready.
  __builtin_prefetch(&order);
  __builtin_prefetch(reinterpret_cast<const char*>(&order) + sizeof(SlotOrder) - 1);
  if (note && note->failureHolds && !limitedSupply) {
    EntryOf(supplyPath, type) = {};
    note->failed = true;
    return;
  }
  if (note) note->depotCells.clear();
  const std::array<std::int8_t, 7>& ranks = order.ranks;
  const std::array<std::int8_t, 7>& slotOfRank = order.slotOfRank;

  const SideType enemySide = Side::Opposite(side);
  ScratchLease<TraceScratch> lease;
  TraceScratch& trace = lease.get();
  trace.Begin(memo.CellCount());
  trace.KnowMap(memo);
  // The best cost of each hex reached so far, by array index.
  trace.SetCost(ownIndex, own, 0);
  // The frontiers hold (hex, array index).
  std::vector<std::pair<int, int>>& frontier = trace.frontier;
  std::vector<std::pair<int, int>>& next = trace.next;
  std::vector<SupplyCandidate>& candidates = trace.candidates;
  frontier.emplace_back(own, ownIndex);
  const bool ownCellExists = ownIndex >= 0;
  // Without an all-sea side out of the force's own hex, no hex meets one with it.
  const bool ownSeaLinked = memo.AllSeaLinked(ownIndex);
  // A force class with its own entry rules is asked them neighbour by neighbour.
  const bool ownRules = typeid(*this) == typeid(LandForce);
  // The force's own nation, asked only at a neutral border.
  NationType nationality = NationType::Undefined;
  bool nationalityKnown = false;
  auto ownNation = [&] {
    if (!nationalityKnown) {
      nationality = nationType();
      nationalityKnown = true;
    }
    return nationality;
  };
  NeutralAnswers mayEnter;
  NeutralAnswers closedNeutral;
  // Whether the line may never pass through a hex of that neutral nation, whatever its cost.
  auto closedByNeutral = [&](NationType neutral) {
    return closedNeutral.Get(neutral, [&] {
      if (hooks::Supply(scenario)->ForceMayTraceSupplyThroughNeutralNation(*this, neutral)) return false;
      for (const auto& unit : *LandUnits)
        if (unit->EffectiveNationType() != neutral) return true;
      return false;
    });
  };
  auto closed = [&](int a) {
    if (grid->OwningSide(a) == SideType::NotInPlay) return true;
    const auto& owner = memo.OwningNation(a);
    return owner && owner->IsNeutral() && closedByNeutral(owner->nationType());
  };
  // Off the force's own hex the answer is the same for every force of the side where the
  // scenario's rule says so.
  signed char* sharedSources = memo.CitySources(side, isDummy, color);
  const std::size_t cells = std::size_t(std::max(0, memo.CellCount()));
  auto askCitySource = [&](const SupplyCandidate& step) __attribute__((noinline)) {
    auto ask = [&] { return hooks::Supply(scenario)->IsCitySupplySource(step.hex, *this, color); };
    // The search runs only when the city under the force does not supply it.
    if (step.hex == own && ownSourceShared) return false;
    if (!sharedSources || step.index < 0 || std::size_t(step.index) >= cells || step.hex == own)
      return trace.Source(step.index, ask);
    // The rule that shares its answers is the default one, which asks first for a city on the hex.
    signed char& known = sharedSources[std::size_t(step.index)];
    if (known == 0) known = memo.HoldsSupplyCity(step.index) && ask() ? 2 : 1;
    return known == 2;
  };
  // Most candidates meet a cell whose shared answer an earlier trace of the check has found.
  auto citySource = [&](const SupplyCandidate& step) __attribute__((always_inline)) {
    if (sharedSources && step.hex != own && step.index >= 0 && std::size_t(step.index) < cells) {
      if (!step.mayHoldCity) return false;
      const signed char known = sharedSources[std::size_t(step.index)];
      if (known != 0) return known == 2;
    }
    return askCitySource(step);
  };
  // Whether a depot on the hex, holding forces and not refused yet, supplies the force; the path
  // is written when one does.
  auto depotAt = [&](int a, int index) __attribute__((noinline)) {
    // A hex refused as a depot stays refused for the rest of the trace: what the test reads, the
    // other forces' paths and orders and the memo's answers, changes only between traces.
    if (note) note->depotCells.push_back(index);
    // The trace emptied the force's limited-source mark and order of the nation when it began.
    if (a != own && ConfirmedSupplyDepotOn(a, index, *this, side, color, type, false, true, memo, nullptr)) {
      // The depot stands on another hex: its path is not this force's own.
      if (const LandForce* depot = DepotOn(a, index, type, memo)) {
        if (const std::vector<int>* path = FindValue(depot->supplyPath, type)) AppendSupplyPath(*path, type);
      }
      AppendSupplyPath(a, type);
      return true;
    }
    trace.Refuse(index);
    return false;
  };
  // Read straight from the memo's table where the trace knows the index is a cell's.
  const signed char* const forcesByCell = memo.ForcesByCell();
  // Each step costs at least 1 and enters the neighbour of its slot, so a line within range stays
  // within range neighbours' steps of the force. With no city there that the default rule could
  // name a source, and no depot a search could confirm now, the search must fail: it is answered so
  // at once, its note listing every cell holding forces it could have tested, so that the loop
  // searches again once one of them gains a supplied force. Most searches start near a city.
  if (ownRules && !limitedSupply && sharedSources && ownCellExists && std::size_t(ownIndex) < cells &&
      range == kSupplyRange && forcesByCell && trace.FarFromCities(ownIndex, memo) &&
      !MayMeetADepot(ownIndex, trace.Near(ownIndex, memo), side, color, type, memo,
                     note ? &note->depotCells : nullptr)) {
    EntryOf(supplyPath, type) = {};
    if (note) note->failed = true;
    return;
  }
  if (note) note->depotCells.clear();
  bool found = false;
  while (!found && !frontier.empty()) {
    next.clear();
    trace.NewPass();
    for (const auto& [h, hIndex] : frontier) {
      if (found) break;
      // A hex no force stands on holds no enemy: the memo knows it per cell, the enemy table would
      // ask the registry.
      if (memo.HoldsForces(h, hIndex) && memo.SideStandsOn(h, hIndex, enemySide, true)) continue;
      // Only a cell of a neutral owner can hold neutral units, which its steps tell at once.
      const TraceScratch::FlatCell* flat =
          hIndex >= 0 && std::size_t(hIndex) < cells ? &trace.CellOf(hIndex, memo) : nullptr;
      if ((!flat || flat->neutralCell) && memo.HoldsNeutralUnits(h, hIndex)) continue;
      // Unknown costs count as 0, as a search that meets a hex first through here does.
      const int* fromCost = trace.Cost(hIndex, h);
      const int base = fromCost ? *fromCost : 0;
      if (!fromCost) trace.SetCost(hIndex, h, 0);
      // The hex leaves the next frontier once some candidate was within range and open.
      bool expanded = false;
      // Inlined at both of its calls: it runs for every candidate of every hex expanded.
      auto visit = [&](const SupplyCandidate& step) __attribute__((always_inline)) {
        const int a = step.hex;
        int cost = a == own ? 0 : base + step.cost;
        if (cost > range || step.closed) return;
        expanded = true;
        if (limitedSupply) {
          std::string key = HexGrid::LimitedSupplySourceKey(color, a);
          auto& used = usedSupplyPoints();
          int consumed = used.contains(key) ? used.at(key) : 0;
          bool serves = grid->LimitedSupplyCapacity(color, a) - consumed >= steps;
          for (const auto& holder : ForcesInHex(a))
            if (!serves && Nation::SameColor(holder->color(), color) && holder->SupplyPoints() - consumed >= steps)
              serves = true;
          if (serves) {
            AppendSupplyPath(a, type);
            supplyOrder[type] = 0;
            useLimitedsupplySource[type] = true;
            used[key] += steps;
            found = true;
          }
        } else if (citySource(step) &&
                   !(memo.HoldsForces(a, step.index) && memo.SideStandsOn(a, step.index, enemySide, false))) {
          AppendSupplyPath(a, type);
          cost = 0;
          found = true;
        } else if (memo.HoldsForces(a, step.index) && !trace.Refused(step.index)) {
          if (depotAt(a, step.index)) {
            cost = 0;
            found = true;
          }
        }
        int* known = trace.Cost(step.index, a);
        if (!known || cost < *known) {
          if (known) {
            *known = cost;
          } else {
            trace.SetCost(step.index, a, cost);
          }
          if (!found) trace.AddToNext(a, step.index);
        }
      };
      // The order of the candidates decides which source or depot is found first.
      if (ownRules && flat && flat->plain && !limitedSupply) {
        // No neutral owner to ask about and no limited source on the force's own hex: the steps
        // are visited as the map gives them.
        if (range >= 1 && !(ownSeaLinked && grid->IsHexConnection(own, h, HexSideType::AllSea))) {
          // The steps within range, and the one into the force's own hex, which costs nothing.
          unsigned open = flat->present;
          if (base >= 0 && base <= range && range == kSupplyRange) {
            open = flat->within[std::size_t(range - base)];
            // Only a step beyond range can gain by entering the force's hex; near the force, where
            // most hexes are expanded, every step is within range. Every such slot compared,
            // without a branch: which cells step into the force's hex changes with every trace,
            // and a branch per slot would often be mispredicted.
            if (const unsigned beyond = flat->present & ~open; beyond != 0) {
              unsigned back = 0;
              for (std::size_t slot = 0; slot < flat->bySlot.size(); ++slot)
                back |= unsigned(flat->bySlot[slot].hex == own) << slot;
              open |= back & beyond;
            }
          }
          // The open steps by their rank in the trace's order, told without a branch per slot: the
          // order is drawn, so a branch on each slot's bit would be mispredicted half the time.
          unsigned openByRank = order.ByPlace(open);
          for (; openByRank != 0; openByRank &= openByRank - 1) {
            const int slot = order.neighbourSlots[std::size_t(std::countr_zero(openByRank))];
            const TraceScratch::FlatStep& step = flat->bySlot[std::size_t(slot)];
            const int a = step.hex;
            int cost = a == own ? 0 : base + step.costFrom;
            if (cost > range) continue;
            expanded = true;
            const signed char knownForces = forcesByCell[std::size_t(step.index)];
            const bool holdsForces = knownForces != 0 ? knownForces == 2 : memo.HoldsForces(a, step.index);
            // A hex without a city answers at once where the answers are shared.
            const bool mayHoldCity = ((flat->cities >> slot) & 1u) != 0;
            if ((mayHoldCity || !sharedSources || a == own) &&
                citySource({a, step.index, cost, false, slot, mayHoldCity}) &&
                !(holdsForces && memo.SideStandsOn(a, step.index, enemySide, false))) {
              AppendSupplyPath(a, type);
              cost = 0;
              found = true;
            } else if (holdsForces && !trace.RefusedCell(step.index)) {
              found = depotAt(a, step.index);
              if (found) cost = 0;
            }
            if (trace.Lower(step.index, cost) && !found) trace.AddCellToNext(a, step.index);
            if (found) break;
          }
        }
      } else if (ownRules) {
        // The map's part of "may the force enter" is shared by every force of the check; what is
        // left to ask of this force concerns neutral owners and its own hex. The steps are copied:
        // the rules asked on the way may prepare the map's steps again.
        const HexGrid::LandSteps around = memo.StepsOfIndex(hIndex);
        std::array<const HexGrid::LandStep*, 6> atSlot{};
        std::array<bool, 6> closedAt{};
        bool ownListed = false;
        if (range >= 1 && !(ownSeaLinked && grid->IsHexConnection(own, h, HexSideType::AllSea)))
          for (const auto& step : around) {
            const NationType neutral = step.neutralOwner;
            if (neutral != NationType::Undefined) {
              if (neutral != ownNation() && !mayEnter.Get(neutral, [&] {
                    return hooks::Movement(scenario)->ForceMayEnterNeutralNation(*this, neutral);
                  }))
                continue;
              closedAt[std::size_t(step.slot)] = closedByNeutral(neutral);
            }
            atSlot[std::size_t(step.slot)] = &step;
            // Only a limited source may stand on the force's own hex.
            if (limitedSupply) ownListed = ownListed || step.hex == own;
          }
        // A limited source may stand on the force's own hex: it comes as a seventh slot.
        const bool ownExtra = limitedSupply && h == own && ownCellExists && !ownListed;
        const bool ownExtraClosed = ownExtra && closed(own);
        for (int slot : slotOfRank) {
          if (found) break;
          if (slot == 6) {
            if (ownExtra) visit({own, ownIndex, 0, ownExtraClosed, 6});
            continue;
          }
          const HexGrid::LandStep* step = atSlot[std::size_t(slot)];
          if (step)
            visit({step->hex, step->to, step->hex == own ? 0 : step->costFrom, closedAt[std::size_t(slot)], slot});
        }
      } else {
        candidates.clear();
        if (range >= 1) {
          const std::array<int, 6>& around = grid->NeighborIndices(hIndex);
          for (int a : AdjacentLandHexesAsInt(own, h, true, false, memo)) {
            const int index = memo.IndexOf(a);
            const auto at = std::find(around.begin(), around.end(), index);
            const int slot = index >= 0 && at != around.end() ? int(at - around.begin()) : 6;
            candidates.push_back({a, index, a == own ? 0 : memo.LandMoveCost(a, h), closed(a), slot});
          }
        }
        if (limitedSupply && h == own && ownCellExists &&
            std::none_of(candidates.begin(), candidates.end(), [own](const auto& step) { return step.hex == own; }))
          candidates.push_back({own, ownIndex, 0, closed(own), 6});
        std::stable_sort(candidates.begin(), candidates.end(), [&ranks](const auto& x, const auto& y) {
          return ranks[std::size_t(x.slot)] < ranks[std::size_t(y.slot)];
        });
        for (const auto& step : candidates) {
          if (found) break;
          visit(step);
        }
      }
      if (expanded) trace.RemoveFromNext(h, hIndex);
    }
    std::swap(frontier, next);
  }
  if (!found) {
    EntryOf(supplyPath, type) = {};
    if (note) note->failed = true;
  }
}
