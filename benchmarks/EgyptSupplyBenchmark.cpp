// Cost of the Egypt supply rules at the start of the land scenario: the supply-source question over
// the hexes of the Egypt corner for the French, Mameluke and Turkish colours (goal under 2 us a
// call), and a whole global supply check (goal under 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/Folders.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "scenarios/early/EgyptScenario.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/EuropeGame.h"
#include "units/LandUnit.h"

namespace {

// A new game of the land scenario, set up as it starts.
struct EgyptGame {
  EgyptGame() {
    view = benchmark_support::InstallBenchmarkMapView();
    scenario = Scenario::Create<EgyptScenario>();
    GD::NewGame(scenario);
    if (GD::GetForces(false).Count() == 0) {
      scenario->InitAlignment();
      scenario->SetUp(SideType::ProFrench);
      scenario->SetUp(SideType::AntiFrench);
    }
    for (int hex : GD::map()->AllOnMapHexes())
      if (HexGrid::RowFromHex(hex) <= 15 && HexGrid::ColumnFromHex(hex) >= 44) corner.push_back(hex);
  }

  std::shared_ptr<benchmark_support::MapHolder> view;
  std::shared_ptr<EgyptScenario> scenario;
  std::vector<int> corner;
};

EgyptGame& Game() {
  static EgyptGame game;
  return game;
}

void BM_EgyptSupplySource(benchmark::State& state, NationType nationType) {
  auto& game = Game();
  auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nationType, LandUnitType::I));
  force->isDummy = true;
  ::Color color = GD::GetNation(nationType)->color();
  std::size_t i = 0;
  for (auto _ : state) {
    int hex = game.corner[i++ % game.corner.size()];
    benchmark::DoNotOptimize(game.scenario->IsCitySupplySource(hex, *force, color));
  }
  state.counters["hexes"] = double(game.corner.size());
}
BENCHMARK_CAPTURE(BM_EgyptSupplySource, French, NationType::FR);
BENCHMARK_CAPTURE(BM_EgyptSupplySource, Mameluke, NationType::Mn);
BENCHMARK_CAPTURE(BM_EgyptSupplySource, Turkish, NationType::TU);

void BM_EgyptGlobalSupplyCheckAtStart(benchmark::State& state) {
  Game();
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_EgyptGlobalSupplyCheckAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
