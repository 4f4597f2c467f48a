// Cost of one land reachability search on the map of Europe with 200 forces in play, for movement
// allowances of 2, 4 and 7 (4 with a forced march of 3), beside a flat reference written here: a
// bucket queue over cell indices with a parent array, on tables of the mover's rules filled once;
// "ratio" is the search's time over the reference's. And the owner of every cell, the search's
// most frequent question, from the map's table and from the plain registry scan beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "forces/LandSearchMemo.h"
#include "forces/MoveOption.h"
#include "map/HexGrid.h"
#include "map/HexTerrain.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "state/Side.h"
#include "support/EuropeGame.h"
#include "support/Ratio.h"

namespace {

using benchmark_support::EuropeGame;
using benchmark_support::TimeRatio;

// One game for all the benchmarks here. The mover is shared too, so the movement allowance one run
// leaves behind is what the next one finds.
EuropeGame& Game() {
  static EuropeGame game(LandUnitType::C);
  return game;
}

// The mover's rules per cell and per side of a cell, asked once; the search then reads arrays.
class FlatReachability {
 public:
  // Takes a snapshot of the rules for this force as the game stands now. If forces move or the
  // rules change afterwards, a new object is needed, since Search does not ask the game again. The
  // force is held by reference and must outlive this object.
  explicit FlatReachability(LandForce& force) : force_(force) {
    auto grid = GD::map();
    auto scenario = GD::scenario();
    // One memo serves the whole fill, and the step costs below are read from it too.
    LandSearchMemo memo;
    int cells = grid->hexCount();
    SideType enemySide = Side::Opposite(force.side());
    step_.assign(std::size_t(cells), {});
    enemy_.assign(std::size_t(cells), false);
    entry_.assign(std::size_t(cells), 0);
    overrun_.assign(std::size_t(cells), -1);
    for (int i = 0; i < cells; ++i) {
      int hex = grid->Item(i)->hexNumber;
      // Only a force with units, of the opposite side and not in a besieged position, makes a cell
      // count as enemy-held.
      for (const auto& other : GD::RegisteredForcesAtHex(hex))
        if (other->Count() > 0 && other->side() == enemySide && !other->InBesiegedPosition())
          enemy_[std::size_t(i)] = true;
      // Without a scenario every hex may be entered.
      entry_[std::size_t(i)] = !scenario || scenario->ForceMayMoveIntoHex(force, hex);
      // Stays at -1 where there is no enemy or no overrun is allowed; Search takes a negative
      // value on an enemy cell as closed.
      if (enemy_[std::size_t(i)] && force.MayOverrun(hex)) overrun_[std::size_t(i)] = force.OverrunCost(hex);
      int count = 0;
      for (int slot = 0; slot < 6; ++slot) {
        auto neighbour = grid->Item(i)->GetNeighbor(slot);
        // Barred sides are left out and the rest packed to the front: if two of six neighbours may
        // not be entered, count is 4 and entries 0 to 3 are filled.
        if (!neighbour || !force.MayMoveIntoHex(hex, neighbour->hexNumber, true, true, memo)) continue;
        step_[std::size_t(i)].to[std::size_t(count)] = grid->IndexOfHex(neighbour->hexNumber);
        step_[std::size_t(i)].cost[std::size_t(count)] = memo.LandMoveCost(hex, neighbour->hexNumber);
        ++count;
      }
      step_[std::size_t(i)].count = count;
    }
    distance_.assign(std::size_t(cells), -1);
    parent_.assign(std::size_t(cells), -1);
    originNeighbour_.assign(std::size_t(cells), false);
  }

  // (hex, distance) of every hex reached, the origin excluded, and the paths through parent_.
  const std::vector<std::pair<int, int>>& Search(int allowance) {
    auto grid = GD::map();
    // Only touched cells hold a distance, so clearing these brings the whole array back to -1
    // without walking the map. parent_ is not cleared, since it has meaning only where a distance
    // is set.
    for (int i : touched_) {
      distance_[std::size_t(i)] = -1;
      originNeighbour_[std::size_t(i)] = false;
    }
    touched_.clear();
    reached_.clear();
    int origin = grid->IndexOfHex(force_.hexNumber());
    const Steps& around = step_[std::size_t(origin)];
    for (int s = 0; s < around.count; ++s) originNeighbour_[std::size_t(around.to[std::size_t(s)])] = true;
    for (auto& bucket : buckets_) bucket.clear();
    // One bucket for each distance, both ends included: an allowance of 4 needs buckets 0 to 4.
    buckets_.resize(std::size_t(allowance) + 1);
    distance_[std::size_t(origin)] = 0;
    touched_.push_back(origin);
    buckets_[0].push_back(origin);
    for (int d = 0; d <= allowance; ++d) {
      // Walked by index with the size read afresh, because a step of cost 0 would append to the
      // very bucket being walked and could invalidate an iterator.
      for (std::size_t b = 0; b < buckets_[std::size_t(d)].size(); ++b) {
        int k = buckets_[std::size_t(d)][b];
        // A cell first queued at 3 and later improved to 2 still lies in bucket 3; its distance no
        // longer matches, so the old entry is skipped. An enemy cell can be reached but not passed
        // through, and nothing leads on once the allowance is spent.
        if (distance_[std::size_t(k)] != d || enemy_[std::size_t(k)] || d >= allowance) continue;
        const Steps& steps = step_[std::size_t(k)];
        for (int s = 0; s < steps.count; ++s) {
          int n = steps.to[std::size_t(s)];
          if (n == origin || !entry_[std::size_t(n)]) continue;
          // A path that has left the ring around the origin may not step back into it. Steps from
          // the origin, or from one neighbour of the origin to another, remain allowed.
          if (k != origin && !originNeighbour_[std::size_t(k)] && originNeighbour_[std::size_t(n)]) continue;
          int cost = d + steps.cost[std::size_t(s)];
          if (enemy_[std::size_t(n)]) {
            if (overrun_[std::size_t(n)] < 0) continue;
            // The overrun comes on top of the step: from distance 1, a step of 1 and an overrun of
            // 1 give 3, which fits an allowance of 4 but not one of 2.
            cost += overrun_[std::size_t(n)];
          }
          if (cost > allowance) continue;
          int& known = distance_[std::size_t(n)];
          // Only a strictly lower cost replaces a known one, so among equal paths the first found
          // keeps its parent.
          if (known >= 0 && known <= cost) continue;
          // Noted at the first visit only, so no hex appears twice in the result.
          if (known < 0) touched_.push_back(n);
          known = cost;
          parent_[std::size_t(n)] = k;
          buckets_[std::size_t(cost)].push_back(n);
        }
      }
    }
    for (int i : touched_)
      if (i != origin) reached_.emplace_back(grid->Item(i)->hexNumber, distance_[std::size_t(i)]);
    return reached_;
  }

 private:
  // Only the first count entries of both arrays are valid; the rest stay zero.
  struct Steps {
    std::array<int, 6> to{};
    std::array<int, 6> cost{};
    int count = 0;
  };
  LandForce& force_;
  std::vector<Steps> step_;
  std::vector<char> enemy_, entry_, originNeighbour_;
  std::vector<int> overrun_, distance_, parent_, touched_;
  std::vector<std::vector<int>> buckets_;
  std::vector<std::pair<int, int>> reached_;
};

// Sorts its own copy, by hex and then by distance, because the two searches list their hexes in
// different orders and Search returns a const reference.
std::vector<std::pair<int, int>> Sorted(std::vector<std::pair<int, int>> pairs) {
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// Cavalry has 4 points: 2 spent leaves 2, a forced march adds 3 to the full 4.
void BM_ReachableHexesByLandMovement(benchmark::State& state) {
  auto& game = Game();
  int allowance = int(state.range(0));
  bool forcedMarch = allowance > 4;
  // The shared mover may still carry the points spent by an earlier run, so each run starts from
  // the full allowance.
  game.mover->ResetMovementAllowance();
  if (allowance < 4) game.mover->ExpandMovementAllowance(4 - allowance, false);
  std::size_t options = 0;
  for (auto _ : state) {
    auto found = game.mover->ReachableHexesByLandMovement(forcedMarch, false);
    options = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["options"] = double(options);

  FlatReachability flat(*game.mover);
  std::vector<std::pair<int, int>> real;
  for (const auto& option : game.mover->ReachableHexesByLandMovement(forcedMarch, false))
    real.emplace_back(option->hex, option->distance);
  // Hexes and distances must both agree before the ratio is taken; a comparison with a reference
  // that solves another problem would mean nothing.
  if (Sorted(real) != Sorted(flat.Search(allowance))) {
    state.SkipWithError("the flat reference reaches other hexes");
    return;
  }
  state.counters["ratio"] =
      TimeRatio([&] { benchmark::DoNotOptimize(game.mover->ReachableHexesByLandMovement(forcedMarch, false).data()); },
                [&] { benchmark::DoNotOptimize(flat.Search(allowance).data()); });
}
BENCHMARK(BM_ReachableHexesByLandMovement)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_FlatReachabilityReference(benchmark::State& state) {
  auto& game = Game();
  int allowance = int(state.range(0));
  // The tables are filled before the loop, so the timing covers the search alone and not the
  // questions put to the rules.
  FlatReachability flat(*game.mover);
  std::size_t reached = 0;
  for (auto _ : state) {
    reached = flat.Search(allowance).size();
    benchmark::DoNotOptimize(reached);
  }
  state.counters["options"] = double(reached);
}
BENCHMARK(BM_FlatReachabilityReference)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

// The flag is fixed at compile time, so both variants run the same loop and differ only in the
// lookup they call.
template <bool kScan>
void BM_OwningNationOverAllCells(benchmark::State& state) {
  // Called only for its effect: the game must exist before GD::map() is asked for.
  Game();
  auto grid = GD::map();
  const std::vector<int> hexes = grid->AllOnMapHexes();
  for (auto _ : state)
    for (int hex : hexes) {
      auto owner = kScan ? grid->OwningNationByScan(hex) : grid->OwningNation(hex);
      benchmark::DoNotOptimize(owner.get());
    }
  state.counters["cells"] = double(hexes.size());
}
BENCHMARK(BM_OwningNationOverAllCells<false>)->Name("BM_OwningNationOverAllCells")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OwningNationOverAllCells<true>)->Name("BM_OwningNationByScanOverAllCells")->Unit(benchmark::kMicrosecond);

}  // namespace
