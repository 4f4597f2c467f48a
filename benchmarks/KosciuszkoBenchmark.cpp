// Cost of the computer's placement of one partisan unit of the Polish war of 1792 (the July partisans
// over every free Polish hex, against the Russian set-up) and of one city value, on the map of
// Europe as a new game sets it up. Goals: under 1 ms a unit, under 10 µs a city value.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/Folders.h"
#include "infra/Constants.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "persistence/FileManager.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/Kosciuszko.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/EuropeGame.h"

namespace {

struct PolishWar {
  PolishWar() {
    engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
    std::error_code error;
    std::filesystem::create_directories(PathUtil::GameFolder(), error);
    FileManager::ForTests::SetSaveSink([](const std::string&, const std::string&) { return SaveFileResult::Written; });
    view = std::make_shared<benchmark_support::MapHolder>();
    SceneViews::SetMapView(view);
    GD::Clear();
    scenario = Scenario::Create<Kosciuszko>();
    scenario->AssignAISide(SideType::ProFrench);
    GD::NewGame(scenario);
    GD::GameSequence()->year = 1792;
    GD::GameSequence()->month = 7;
    GD::GameSequence()->segmentNumber = 1540;
  }
  std::shared_ptr<benchmark_support::MapHolder> view;
  std::shared_ptr<Kosciuszko> scenario;
};

PolishWar& War() {
  static PolishWar war;
  return war;
}

void BM_PartisanPlacement(benchmark::State& state) {
  auto& war = War();
  auto partisans = war.scenario->TurnReinforcement({1792, 7}).at(0);
  int hexes = int(partisans->locations->Hexes(partisans->side, {1792, 7}).size());
  for (auto _ : state) benchmark::DoNotOptimize(war.scenario->DefaultReinforcementLocation(*partisans));
  state.counters["hexes"] = hexes;
}
BENCHMARK(BM_PartisanPlacement)->Unit(benchmark::kMicrosecond);

void BM_CityValue(benchmark::State& state) {
  auto& war = War();
  int warsaw = GD::map()->GetHexFromName(Constants::City_Warsaw);
  for (auto _ : state) benchmark::DoNotOptimize(war.scenario->AICityValue(warsaw, SideType::AntiFrench, false));
}
BENCHMARK(BM_CityValue);

}  // namespace
