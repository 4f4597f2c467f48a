// Cost of the supply check on the map of Europe with about 200 land forces in play: a full global
// check against a flat reference, and the propagation after one force moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "forces/LandSearchMemo.h"
#include "support/EuropeGame.h"
#include "support/Ratio.h"

namespace {

using benchmark_support::EuropeGame;
using benchmark_support::TimeRatio;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

// Which forces are supplied, by one multi-source search per colour over flat arrays: a source
// city of the colour starts at cost 0, a force found supplied becomes a depot at cost 0 in turn,
// and a hex holding an enemy stops the line. Everything the search reads is gathered once.
class FlatSupply {
 public:
  FlatSupply() {
    auto grid = GD::map();
    auto scenario = GD::scenario();
    LandSearchMemo memo;
    const std::vector<int>& land = grid->AllOnMapHexes();
    for (int hex : land) maxHex_ = std::max(maxHex_, hex);
    index_.assign(std::size_t(maxHex_ + 1), -1);
    for (int hex : land) {
      index_[std::size_t(hex)] = int(hexes_.size());
      hexes_.push_back(hex);
    }
    for (int hex : land) {
      std::vector<int> around = grid->AdjacentLandHexesAsInt(hex);
      std::vector<std::pair<int, int>> slots;
      for (int next : around)
        if (next >= 0 && next <= maxHex_ && index_[std::size_t(next)] >= 0)
          slots.emplace_back(index_[std::size_t(next)], memo.LandMoveCost(next, hex));
      neighbours_.push_back(std::move(slots));
    }
    for (NationType type : {NationType::FR, NationType::AU}) {
      Colour colour;
      colour.side = GD::GetNation(type)->side;
      colour.enemy.assign(hexes_.size(), 0);
      colour.forceAt.assign(hexes_.size(), 0);
      for (std::size_t i = 0; i < hexes_.size(); ++i)
        if (scenario->IsCitySupplySource(hexes_[i], type)) colour.sources.push_back(int(i));
      colours_.push_back(std::move(colour));
    }
    for (const auto& force : GD::GetForces(false)) {
      int at = index_[std::size_t(force->hexNumber())];
      forces_.push_back(at);
      for (std::size_t c = 0; c < colours_.size(); ++c) {
        if (force->GetSide() == colours_[c].side) {
          colours_[c].forceAt[std::size_t(at)] = 1;
        } else {
          colours_[c].enemy[std::size_t(at)] = 1;
        }
      }
    }
    cost_.resize(hexes_.size());
  }

  // The number of hexes holding a supplied friendly force, over both colours.
  int Run() {
    int supplied = 0;
    for (const Colour& colour : colours_) {
      std::fill(cost_.begin(), cost_.end(), kFar);
      std::vector<int>& queue = queue_;
      queue.clear();
      for (int source : colour.sources)
        if (!colour.enemy[std::size_t(source)]) {
          cost_[std::size_t(source)] = 0;
          queue.push_back(source);
        }
      // Costs stay within the range, so a queue per cost level orders the search.
      for (std::size_t head = 0; head < queue.size(); ++head) {
        int at = queue[head];
        int here = cost_[std::size_t(at)];
        for (auto [next, step] : neighbours_[std::size_t(at)]) {
          if (colour.enemy[std::size_t(next)]) continue;
          int reached = here + step;
          if (reached > LandForce::SUPPLYRANGE) continue;
          if (colour.forceAt[std::size_t(next)]) reached = 0;
          if (reached < cost_[std::size_t(next)]) {
            cost_[std::size_t(next)] = reached;
            queue.push_back(next);
          }
        }
      }
      for (int at : forces_)
        if (colour.forceAt[std::size_t(at)] && cost_[std::size_t(at)] == 0) ++supplied;
    }
    return supplied;
  }

 private:
  static constexpr int kFar = 1 << 20;
  struct Colour {
    SideType side = SideType::None;
    std::vector<int> sources;
    std::vector<char> enemy;
    std::vector<char> forceAt;
  };
  int maxHex_ = 0;
  std::vector<int> index_;
  std::vector<int> hexes_;
  std::vector<std::vector<std::pair<int, int>>> neighbours_;
  std::vector<Colour> colours_;
  std::vector<int> forces_;
  std::vector<int> cost_;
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
  state.counters["forces"] = double(GD::GetForces(false).Count());
  FlatSupply flat;
  int supplied = 0;
  for (const auto& force : GD::GetForces(false))
    if (force->IsSupplied(force->color())) ++supplied;
  state.counters["supplied"] = supplied;
  state.counters["flat_supplied"] = flat.Run();
  state.counters["ratio"] = TimeRatio([] { benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count()); },
                                      [&] { benchmark::DoNotOptimize(flat.Run()); });
}
BENCHMARK(BM_GlobalSupplyCheck)->Unit(benchmark::kMillisecond);

void BM_FlatSupplyReference(benchmark::State& state) {
  Game();
  FlatSupply flat;
  for (auto _ : state) benchmark::DoNotOptimize(flat.Run());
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
