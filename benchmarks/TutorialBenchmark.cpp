// Loading a tutorial's start position: the goal is under 40 ms for each of the ten.
#include <benchmark/benchmark.h>

#include "game/GameData.h"
#include "state/GD.h"
#include "state/ScenarioTitle.h"

namespace {

void BM_LoadTutorial(benchmark::State& state) {
  auto title = ScenarioTitle(state.range(0));
  state.SetLabel(EnumName(title));
  for (auto _ : state) {
    bool loaded = GD::LoadTutorial(title);
    if (!loaded) {
      state.SkipWithError("the position does not load");
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}

BENCHMARK(BM_LoadTutorial)
    ->Arg(int(ScenarioTitle::Tutorial_Movement))
    ->Arg(int(ScenarioTitle::Tutorial_Overrun))
    ->Arg(int(ScenarioTitle::Tutorial_ForcedMarching))
    ->Arg(int(ScenarioTitle::Tutorial_LandAttack))
    ->Arg(int(ScenarioTitle::Tutorial_LandCombat))
    ->Arg(int(ScenarioTitle::Tutorial_Retreat))
    ->Arg(int(ScenarioTitle::Tutorial_JoinBattle))
    ->Arg(int(ScenarioTitle::Tutorial_Assault))
    ->Arg(int(ScenarioTitle::Tutorial_LeaderCasualties))
    ->Arg(int(ScenarioTitle::Tutorial_Entrenchment))
    ->Unit(benchmark::kMillisecond);

}  // namespace
