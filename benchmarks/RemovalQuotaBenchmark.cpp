// Cost of one click on a stack against a removal with a choice, on the map of Europe with about 200
// land forces in play: two typed groups and a generic one, each counted over the whole map. The
// interface must answer within a frame; the goal is under 5 ms a click.
#include <benchmark/benchmark.h>

#include "phases/RemovalQuota.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

struct QuotaGame {
  QuotaGame() : game(LandUnitType::I) {
    auto records = std::make_shared<LandUnitGroup>();
    records->Add(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::I, 3));
    records->Add(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::C, 1));
    records->Add(LandUnit::BuildLandUnits(NationType::FR, LandUnitType::None, 2));
    removal =
        Reinforcement::Schedule(1805, 5, {records}, std::make_shared<MapLocationRemoval>(), ReinforcementType::Removal);
  }

  EuropeGame game;
  std::shared_ptr<Reinforcement> removal;
};

QuotaGame& Game() {
  static QuotaGame quota;
  return quota;
}

// Every click is a mark, then a take-back: the map is the same after each pair.
void BM_RemovalQuotaClick(benchmark::State& state) {
  auto& game = Game();
  auto stack = game.game.mover->landUnits();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RemovalQuota::SelectLand(*game.removal, stack));
  }
  state.SetLabel("one click, 200 forces");
}
BENCHMARK(BM_RemovalQuotaClick)->Unit(benchmark::kMillisecond);

}  // namespace
