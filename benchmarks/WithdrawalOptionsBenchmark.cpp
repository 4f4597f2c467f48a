// Cost of the withdrawal options of a land force on the map of Europe with about 200 land forces in
// play: the usual answer from the first ring, and the worst case where the first nine rings are
// closed and every hex of the tenth is measured for its distance to supply.
#include <benchmark/benchmark.h>

#include <memory>

#include "forces/MoveOption.h"
#include "operations/LandBattle.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

// A battle in which the French side vacated every hex of rings 1 to 9 around the force: those hexes
// are no options but may be walked through, so the search reaches ring 10.
void CloseNineRings(const LandForce& force) {
  auto battle = std::make_shared<LandBattle>();
  battle->number = 99;
  for (int hex : GD::map()->LandHexesWithinRange(1, LandForce::kWithdrawalMaximumRange - 1, force.hexNumber()))
    battle->AddVacatedHex(hex, SideType::ProFrench);
  GD::AddLandBattle(battle);
}

void BM_WithdrawalOptionsFirstRing(benchmark::State& state) {
  auto& game = Game();
  GD::ClearLandBattles();
  LandForce::GlobalSupplyCheck();
  std::size_t options = 0;
  for (auto _ : state) {
    game.mover->ClearCache();
    options = game.mover->WithdrawalOptions().size();
    benchmark::DoNotOptimize(options);
  }
  state.counters["options"] = double(options);
}
BENCHMARK(BM_WithdrawalOptionsFirstRing)->Unit(benchmark::kMicrosecond);

void BM_WithdrawalOptionsTenthRing(benchmark::State& state) {
  auto& game = Game();
  GD::ClearLandBattles();
  LandForce::GlobalSupplyCheck();
  CloseNineRings(*game.mover);
  int distance = 0;
  std::size_t options = 0;
  for (auto _ : state) {
    game.mover->ClearCache();
    auto answer = game.mover->WithdrawalOptions();
    options = answer.size();
    distance = answer.empty() ? 0 : GD::map()->AirDistance(game.mover->hexNumber(), answer.front()->hex);
    benchmark::DoNotOptimize(options);
  }
  state.counters["options"] = double(options);
  state.counters["ring"] = double(distance);
  GD::ClearLandBattles();
}
BENCHMARK(BM_WithdrawalOptionsTenthRing)->Unit(benchmark::kMillisecond);

}  // namespace
