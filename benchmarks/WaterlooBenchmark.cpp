// Cost of the 1815 computer opponent where it is asked most: the worth of every city hex, the
// arrival hex of a partisan, and its whole movement phase of June for each side.
// Goals: a city value under 20 µs a call, a partisan placement under 1 ms a unit, a movement phase
// under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Waterloo.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ComputerGame.h"
#include "units/LandUnit.h"

namespace {

// A new game of 1815 against the computer on the given side, in its movement segment of June.
using WaterlooGame = benchmark_support::ComputerGame<Waterloo>;

WaterlooGame& Game() {
  static WaterlooGame game(SideType::ProFrench, benchmark_support::ComputerSetUp::Always);
  return game;
}

// Each question asked afresh: the cache of the segment is emptied before every call.
void BM_WaterlooCityValue(benchmark::State& state) {
  auto& game = Game();
  game.Restart(static_cast<SideType>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    game.scenario->ResetAICityValueCache();
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::AntiFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_WaterlooCityValue)
    ->Arg(int(SideType::ProFrench))
    ->Arg(int(SideType::AntiFrench))
    ->Unit(benchmark::kMicrosecond);

// Two partisans arriving anywhere in France, a coalition army in Lille and Metz.
void BM_WaterlooPartisanPlacement(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::ProFrench);
  for (const char* city : {"Lille", "Metz"}) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnits(LandUnit::BuildLandUnits(NationType::PR, LandUnitType::I, 3));
    GD::SetNewForceInPlayInHex(force, GD::map()->GetHexFromName(city));
  }
  auto partisans =
      Reinforcement::Schedule(1815, 6, {LandUnit::BuildLandUnits(NationType::FR, LandUnitType::P, 2)},
                              std::make_shared<MapLocationPartisan>(NationType::FR), ReinforcementType::Scheduled);
  const auto candidates = partisans->locations->Hexes(SideType::ProFrench, YearMonth(1815, 6));
  for (auto _ : state) benchmark::DoNotOptimize(game.scenario->DefaultReinforcementLocation(*partisans));
  state.counters["candidates"] = double(candidates.size());
}
BENCHMARK(BM_WaterlooPartisanPlacement)->Unit(benchmark::kMicrosecond);

void BM_WaterlooMovementPhase(benchmark::State& state) {
  auto& game = Game();
  const auto computer = static_cast<SideType>(state.range(0));
  benchmark_support::MeasureMovementPhase(state, game, computer);
}
BENCHMARK(BM_WaterlooMovementPhase)
    ->Arg(int(SideType::ProFrench))
    ->Arg(int(SideType::AntiFrench))
    ->Unit(benchmark::kMillisecond);

}  // namespace
