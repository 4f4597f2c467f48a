// Cost of the Peninsular rules where the engine asks them most: the reachability search of a Spanish
// force on the Portuguese border (each hex outside Spain asks how many Spaniards stand abroad), the
// supply-source question of every city a trace meets, and the schedule the reinforcement window asks
// for every month of the war.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlyScenarioSupport.h"
#include "scenarios/later/IbericaScenario.h"
#include "scenarios/later/PeninsulaWar.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "support/EuropeGame.h"
#include "units/LandUnit.h"

namespace {

void StartWar() {
  static std::shared_ptr<benchmark_support::MapHolder> view = benchmark_support::InstallBenchmarkMapView();
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::PeninsulaWar));
}

// Spanish cavalry (four movement points) beside Portugal, in the allies' movement phase, with a
// Spaniard already abroad: every hex outside Spain asks the rule. The goal is under 20 µs a search.
void BM_PeninsulaSpanishReachabilityOnThePortugueseBorder(benchmark::State& state) {
  StartWar();
  auto grid = GD::map();
  auto sequence = GD::GameSequence();
  sequence->segments.clear();
  sequence->segments[2570] = std::make_shared<MovementSegment>(SideType::AntiFrench);
  sequence->segmentNumber = 2570;
  auto force = std::make_shared<LandForce>();
  force->AddLandUnits(LandUnit::BuildLandUnits(NationType::SP, LandUnitType::C, 2));
  GD::SetNewForceInPlayInHex(force, grid->GetHexFromName("Badajoz"));
  auto abroad = std::make_shared<LandForce>();
  abroad->AddLandUnits(LandUnit::BuildLandUnits(NationType::SP, LandUnitType::I, 1));
  GD::SetNewForceInPlayInHex(abroad, grid->GetHexFromName("Oporto"));
  std::size_t reached = 0;
  for (auto _ : state) {
    auto options = force->ReachableHexesByLandMovement(false, false);
    reached = options.size();
    benchmark::DoNotOptimize(options);
  }
  state.counters["hexes"] = double(reached);
  state.counters["movement"] = double(force->MovementAllowanceRemaining());
}
BENCHMARK(BM_PeninsulaSpanishReachabilityOnThePortugueseBorder)->Unit(benchmark::kMicrosecond);

// One question per call over the cities of the peninsula and of France, for each colour; the goal is
// under 1 µs a question.
void BM_PeninsulaIsCitySupplySourceCode(benchmark::State& state) {
  StartWar();
  auto grid = GD::map();
  std::vector<int> hexes{IbericaScenario::kAtSeaHex, grid->GetHexFromName("Gibraltar")};
  for (NationType nation : {NationType::SP, NationType::Pt, NationType::FR})
    for (int hex : GD::GetNation(nation)->CityHexes()) hexes.push_back(hex);
  auto force = GD::GetForces(false).ToList().front();
  std::vector<Color> colours;
  for (NationType nation : {NationType::FR, NationType::SP, NationType::EN})
    colours.push_back(early_scenario::NationColor(nation));
  std::size_t i = 0;
  for (auto _ : state) {
    int hex = hexes[i % hexes.size()];
    const Color& colour = colours[(i / hexes.size()) % colours.size()];
    ++i;
    benchmark::DoNotOptimize(PeninsulaWar::IsCitySupplySourceCode(hex, *force, colour));
  }
  state.counters["hexes"] = double(hexes.size());
}
BENCHMARK(BM_PeninsulaIsCitySupplySourceCode)->Unit(benchmark::kNanosecond);

// Every month of the war and the marker month, as the reinforcement window asks them; the goal is
// under 2 ms for the whole.
void BM_PeninsulaTurnReinforcementOfTheWholeWar(benchmark::State& state) {
  StartWar();
  auto scenario = GD::scenario();
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    for (int month = 0; month < 72; ++month)
      entries += scenario->TurnReinforcement(YearMonth(1808 + (month + 4) / 12, (month + 4) % 12 + 1)).size();
    entries += scenario->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH).size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = double(entries);
}
BENCHMARK(BM_PeninsulaTurnReinforcementOfTheWholeWar)->Unit(benchmark::kMicrosecond);

}  // namespace
