// Cost of the grand campaign's victory texts on the map of Europe with about 200 land forces in
// play: every condition judged once with its text, as the interface rebuilds the texts on every
// change of the game it shows. During play only the automatic conditions are judged; at the end
// every one is, and the allies' decisive grade judges all the others again.
#include <benchmark/benchmark.h>

#include <string>

#include "scenario/VictoryCondition.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

EuropeGame& Game() {
  static EuropeGame game(LandUnitType::I);
  return game;
}

// The grand campaign becomes the game's scenario, Spain and Russia invaded so that the graded
// conditions walk all their tests.
std::shared_ptr<Scenario> GrandCampaign() {
  Game();
  auto scenario = Scenario::BuildScenario(ScenarioTitle::TheGrandCampaign);
  GD::shared()->scenario = scenario;
  scenario->DefineVictoryConditions();
  scenario->events[Scenario::InvasionKey(NationType::SP)] = "30";
  scenario->events[Scenario::InvasionKey(NationType::RU)] = "80";
  return scenario;
}

void BM_GrandCampaignVictoryTexts(benchmark::State& state) {
  auto scenario = GrandCampaign();
  bool ended = state.range(0) == 1;
  GD::GameSequence()->year = ended ? scenario->EndYear() + 1 : scenario->StartYear();
  std::size_t length = 0;
  for (auto _ : state) {
    for (const auto& condition : scenario->victoryConditions) {
      std::string text = condition->DisplayText();
      length += text.size();
      benchmark::DoNotOptimize(text);
    }
  }
  benchmark::DoNotOptimize(length);
  state.counters["conditions"] = double(scenario->victoryConditions.size());
  state.counters["forces"] = double(GD::GetForces(false).Count());
  state.SetLabel(ended ? "at the end" : "during play");
}
BENCHMARK(BM_GrandCampaignVictoryTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The winner at the end, which judges the grades in list order.
void BM_GrandCampaignWinnerAtTheEnd(benchmark::State& state) {
  auto scenario = GrandCampaign();
  GD::GameSequence()->year = scenario->EndYear() + 1;
  for (auto _ : state) {
    SideType winner = scenario->VictoriusSide();
    benchmark::DoNotOptimize(winner);
  }
}
BENCHMARK(BM_GrandCampaignWinnerAtTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
