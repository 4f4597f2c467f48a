// Cost of the 1812 computer opponent on the campaign as it stands in May 1812: the city value the
// computer asks for every simulated battle, over every city hex (goal under 10 us a call); the
// choice of the northern army among 20 French armies before the reserve moves (goal under 2 ms);
// and a whole movement phase of turn 1 for the computer on each side (goal under 100 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/ComputerGame.h"
#include "units/LandUnit.h"

namespace {

// A new game of 1812 against the computer on the side, in that side's movement segment of May 1812
// with the strategies of its first turn; the city hexes of the map.
using RussiaComputerGame = benchmark_support::ComputerGame<TheCampaignInRussia>;

RussiaComputerGame& Game() {
  static RussiaComputerGame game(SideType::AntiFrench, benchmark_support::ComputerSetUp::WithTheSetUp, 1812, 5);
  return game;
}

void BM_RussiaCityValue(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::AntiFrench);
  std::size_t i = 0;
  for (auto _ : state) {
    const int hex = game.cities[i++ % game.cities.size()];
    benchmark::DoNotOptimize(game.scenario->AICityValue(hex, SideType::ProFrench, false));
  }
  state.counters["cities"] = double(game.cities.size());
}
BENCHMARK(BM_RussiaCityValue);

// Twenty French armies within reach of Riga, the northern plan in its first turn.
void BM_RussiaBeforeReserveMove(benchmark::State& state) {
  auto& game = Game();
  game.Restart(SideType::ProFrench);
  game.scenario->AIStrategies() = {AIStrategy::North, AIStrategy::Attack, AIStrategy::Win};
  auto grid = GD::map();
  const int riga = grid->GetHexFromName("Riga");
  // The French set-up leaves the board: the twenty armies are the only candidates.
  for (const auto& force : LandForce::Forces(SideType::ProFrench)) GD::RemoveForceFromPlay(force);
  auto hexes = grid->LandHexesWithinRange(2, 6, riga);
  int placed = 0;
  for (std::size_t i = 0; placed < 20 && i < hexes.size(); i += 3, ++placed) {
    auto force = std::make_shared<LandForce>();
    for (int u = 0; u < 1 + placed % 4; ++u)
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
    GD::SetNewForceInPlayInHex(force, hexes[i]);
  }
  int candidates = 0;
  for (auto _ : state) {
    game.scenario->AIBeforeReserveMove();
    state.PauseTiming();
    candidates = game.scenario->ForcesAbleToReachObjectiveOnTime(SideType::ProFrench, riga, 8, nullptr).Count();
    state.ResumeTiming();
  }
  state.counters["candidates"] = candidates;
}
BENCHMARK(BM_RussiaBeforeReserveMove)->Unit(benchmark::kMicrosecond);

void BM_RussiaMovementPhase(benchmark::State& state) {
  auto& game = Game();
  const SideType computer = state.range(0) == 0 ? SideType::ProFrench : SideType::AntiFrench;
  benchmark_support::MeasureMovementPhase(state, game, computer);
  state.SetLabel(computer == SideType::ProFrench ? "French computer" : "Russian computer");
}
BENCHMARK(BM_RussiaMovementPhase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
