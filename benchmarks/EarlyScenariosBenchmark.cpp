// Cost of the early scenarios' computer city values, asked for every simulated battle and siege:
// Marengo's and Austerlitz's value of every city hex of the map of Europe after their set-up, and
// the name look-up that every hook makes on every call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Folders.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "support/EuropeGame.h"

namespace {

// A new game of the scenario, set up on the map of Europe as a new game is; the computer plays
// the coalition.
void StartGame(ScenarioTitle title) {
  static std::shared_ptr<benchmark_support::MapHolder> view = [] {
    engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
    std::error_code error;
    std::filesystem::create_directories(PathUtil::GameFolder(), error);
    auto holder = std::make_shared<benchmark_support::MapHolder>();
    SceneViews::SetMapView(holder);
    return holder;
  }();
  GD::NewGame(Scenario::BuildScenario(title));
  GD::scenario()->aiSide = SideType::AntiFrench;
}

void CityValues(benchmark::State& state, ScenarioTitle title) {
  StartGame(title);
  auto scenario = GD::scenario();
  std::vector<int> cities = GD::map()->CityHexes();
  bool siege = state.range(0) != 0;
  for (auto _ : state)
    for (int hex : cities) benchmark::DoNotOptimize(scenario->AICityValue(hex, SideType::ProFrench, siege));
  state.SetItemsProcessed(state.iterations() * std::int64_t(cities.size()));
  state.counters["cities"] = double(cities.size());
  state.counters["us_per_call"] =
      benchmark::Counter(double(state.iterations() * cities.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
  state.SetLabel(siege ? "siege" : "battle");
}

void BM_MarengoAICityValueOfEveryCity(benchmark::State& state) { CityValues(state, ScenarioTitle::Marengo); }
BENCHMARK(BM_MarengoAICityValueOfEveryCity)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AusterlitzAICityValueOfEveryCity(benchmark::State& state) { CityValues(state, ScenarioTitle::Austerlitz); }
BENCHMARK(BM_AusterlitzAICityValueOfEveryCity)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GetHexFromName(benchmark::State& state) {
  StartGame(ScenarioTitle::Marengo);
  auto grid = GD::map();
  constexpr std::string_view names[] = {"Strasbourg", "Vienna", "Genoa", "Nowhere", "Brest-Litovsk", "Milan"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(grid->GetHexFromName(names[i++ % std::size(names)]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetHexFromName)->Unit(benchmark::kNanosecond);

}  // namespace
