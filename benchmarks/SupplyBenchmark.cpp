// Cost of the supply check on the map of Europe with about 200 land forces in play: a full global
// check against a flat reference that supplies the same forces, and the propagation after one
// force moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "forces/LandSearchMemo.h"
#include "map/HexTerrain.h"
#include "state/Side.h"
#include "support/EuropeGame.h"
#include "support/Ratio.h"

namespace {

using benchmark_support::EuropeGame;
using benchmark_support::TimeRatio;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

// Which forces are supplied, worked out over flat arrays as the rule has it: a force is supplied
// when a source city of its colour, or a hex holding a supplied friendly force, lies within the
// supply range of its hex, the line costed by the land moves from the source toward the force,
// every hex before the last free of enemies outside their city. One search per colour runs from
// the sources outward, and a force found supplied becomes a depot from which it goes on.
// Everything the search reads is gathered once.
class FlatSupply {
 public:
  FlatSupply() {
    auto grid = GD::map();
    auto scenario = GD::scenario();
    const std::vector<int>& land = grid->AllOnMapHexes();
    for (int hex : land) maxHex_ = std::max(maxHex_, hex);
    index_.assign(std::size_t(maxHex_ + 1), -1);
    for (int hex : land) {
      index_[std::size_t(hex)] = int(hexes_.size());
      hexes_.push_back(hex);
    }
    // Into each hex, the hexes a line may come from with the cost of coming: a hex h of the line
    // reaches its neighbour a (not Hidden, not across all-sea, owned by a nation in play) for the
    // cost of a land move from a into h.
    from_.resize(hexes_.size());
    for (int h : land)
      for (int a : grid->AdjacentLandHexesAsInt(h)) {
        if (a < 0 || a > maxHex_ || index_[std::size_t(a)] < 0) continue;
        auto owner = grid->OwningNation(a);
        if (!owner || owner->IsNotInPlay()) continue;
        from_[std::size_t(index_[std::size_t(a)])].emplace_back(index_[std::size_t(h)], HexTerrain::LandMoveCost(a, h));
      }
    const LandForceGroup forces = GD::GetForces(false);
    for (const auto& force : forces) forceCells_.push_back(index_[std::size_t(force->hexNumber())]);
    for (NationType type : {NationType::FR, NationType::AU}) {
      Colour colour;
      colour.type = type;
      const ::Color color = GD::GetNation(type)->color();
      colour.side = GD::GetNation(type)->side;
      colour.open.assign(hexes_.size(), 1);
      colour.source.assign(hexes_.size(), 0);
      colour.ownSource.assign(hexes_.size(), 0);
      // Any force of the colour asks the scenario about its cities: the answer depends on its side.
      std::shared_ptr<LandForce> asker;
      colour.membersAt.resize(hexes_.size());
      for (int i = 0; i < forces.Count(); ++i)
        if (forces[i]->CombatSteps(color, true) > 0 && forces[i]->GetSide() == colour.side) {
          colour.members.push_back(i);
          colour.membersAt[std::size_t(forceCells_[std::size_t(i)])].push_back(i);
          if (!asker) asker = forces[i];
        }
      for (std::size_t i = 0; i < hexes_.size(); ++i) {
        const int hex = hexes_[i];
        bool enemyOutside = false, enemyStanding = false;
        for (const auto& other : GD::RegisteredForcesAtHex(hex)) {
          if (other->Count() == 0 || other->side() != Side::Opposite(colour.side)) continue;
          enemyOutside = enemyOutside || !other->inCity;
          enemyStanding = enemyStanding || !other->InBesiegedPosition();
        }
        colour.open[i] = !enemyOutside && !grid->HexContainsNeutralUnits(hex);
        if (asker) {
          colour.source[i] = scenario->IsCitySupplySource(hex, *asker, color, -1) && !enemyStanding;
          colour.ownSource[i] = scenario->IsCitySupplySource(hex, *asker, color, hex);
        }
      }
      colours_.push_back(std::move(colour));
    }
    best_.resize(hexes_.size());
    depot_.resize(hexes_.size());
    supplied_.resize(forces.Count());
  }

  // Whether each force in play is supplied in its colour, in registry order.
  const std::vector<char>& Run() {
    std::fill(supplied_.begin(), supplied_.end(), 0);
    for (const Colour& colour : colours_) {
      // best_: the cheapest line from the hex to a source or depot met so far.
      std::fill(best_.begin(), best_.end(), kFar);
      std::fill(depot_.begin(), depot_.end(), 0);
      queue_.clear();
      auto reach = [&](int at, int cost) {
        if (cost > LandForce::kSupplyRange || cost >= best_[std::size_t(at)]) return;
        best_[std::size_t(at)] = cost;
        queue_.push_back(at);
      };
      auto serve = [&](int target) {
        for (auto [h, step] : from_[std::size_t(target)]) reach(h, step);
      };
      for (int member : colour.members) {
        const int at = forceCells_[std::size_t(member)];
        if (colour.ownSource[std::size_t(at)]) supplied_[std::size_t(member)] = 1;
      }
      for (std::size_t i = 0; i < hexes_.size(); ++i)
        if (colour.source[i]) serve(int(i));
      for (int member : colour.members) {
        const int at = forceCells_[std::size_t(member)];
        if (supplied_[std::size_t(member)] && !depot_[std::size_t(at)]) {
          depot_[std::size_t(at)] = 1;
          serve(at);
        }
      }
      // Costs stay within the range, so a queue with repeats settles every hex.
      for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int at = queue_[head];
        if (!colour.open[std::size_t(at)]) continue;
        const int here = best_[std::size_t(at)];
        for (int member : colour.membersAt[std::size_t(at)])
          if (!supplied_[std::size_t(member)]) {
            supplied_[std::size_t(member)] = 1;
            if (!depot_[std::size_t(at)]) {
              depot_[std::size_t(at)] = 1;
              serve(at);
            }
          }
        for (auto [h, step] : from_[std::size_t(at)]) reach(h, here + step);
      }
    }
    return supplied_;
  }

 private:
  static constexpr int kFar = 1 << 20;
  struct Colour {
    NationType type = NationType::Undefined;
    SideType side = SideType::None;
    // Forces in play of the colour, by registry position, and by the cell they stand on.
    std::vector<int> members;
    std::vector<std::vector<int>> membersAt;
    std::vector<char> open;
    std::vector<char> source;
    std::vector<char> ownSource;
  };
  int maxHex_ = 0;
  std::vector<int> index_;
  std::vector<int> hexes_;
  std::vector<std::vector<std::pair<int, int>>> from_;
  std::vector<int> forceCells_;
  std::vector<Colour> colours_;
  std::vector<int> best_;
  std::vector<char> depot_;
  std::vector<char> supplied_;
  std::vector<int> queue_;
};

void BM_GlobalSupplyCheck(benchmark::State& state) {
  Game();
  int newly = 0;
  for (auto _ : state) {
    LandForceGroup result = LandForce::GlobalSupplyCheck();
    newly = result.Count();
    benchmark::DoNotOptimize(newly);
  }
  const LandForceGroup forces = GD::GetForces(false);
  state.counters["forces"] = double(forces.Count());
  // The reference must supply the forces the check supplies.
  FlatSupply flat;
  const std::vector<char>& flatSupplied = flat.Run();
  int supplied = 0;
  for (int i = 0; i < forces.Count(); ++i) {
    const bool real = forces[i]->IsSupplied(forces[i]->color());
    supplied += real ? 1 : 0;
    if (real != (flatSupplied[std::size_t(i)] != 0)) {
      state.SkipWithError("the flat reference supplies other forces");
      return;
    }
  }
  state.counters["supplied"] = supplied;
  state.counters["ratio"] = TimeRatio([] { benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count()); },
                                      [&] { benchmark::DoNotOptimize(flat.Run().data()); });
}
BENCHMARK(BM_GlobalSupplyCheck)->Unit(benchmark::kMillisecond);

void BM_FlatSupplyReference(benchmark::State& state) {
  Game();
  FlatSupply flat;
  for (auto _ : state) benchmark::DoNotOptimize(flat.Run().data());
}
BENCHMARK(BM_FlatSupplyReference)->Unit(benchmark::kMicrosecond);

// The force steps one hex east and back, each step followed by its propagation.
void BM_CheckSupplyAndPropagateAfterOneMove(benchmark::State& state) {
  auto& game = Game();
  LandForce::GlobalSupplyCheck();
  int home = game.mover->hexNumber();
  int away = home + 1;
  for (auto _ : state) {
    int from = game.mover->hexNumber();
    game.mover->previousHexNumber = from;
    game.mover->SetHexNumber(from == home ? away : home);
    game.mover->CheckSupplyAndPropagate();
  }
}
BENCHMARK(BM_CheckSupplyAndPropagateAfterOneMove)->Unit(benchmark::kMicrosecond);

}  // namespace
