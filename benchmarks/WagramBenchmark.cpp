// Cost of the 1809 rules where the engine asks them most: the move and sea-move hooks in a movement
// search, the supply sources asked by every supply trace, and the global supply check of the start.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "map/HexGrid.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "support/EuropeGame.h"
#include "support/Ratio.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// The same scenario without its move and sea-move rules: the reference the rules' cost is measured
// against.
class WagramWithoutMoveRules : public Wagram {
 public:
  bool ForceMayMoveIntoHex(const LandForce& force, int) const override { return ForceMayMove(force); }
  std::vector<int> ForceReachHexesByNavalMove(const LandForce&) const override { return {}; }
};

void StartWagram() {
  static std::shared_ptr<benchmark_support::MapHolder> view = benchmark_support::InstallBenchmarkMapView();
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Wagram));
}

std::shared_ptr<LandForce> ForceOf(LeaderName name) {
  auto leader = GD::FindLeader(name);
  return leader ? leader->FindForce() : nullptr;
}

// Massena's infantry at Ulm in May, its 3 movement points and a forced march (4 in all) spent over the Danube country,
// every hex asked of the scenario's move and sea-move rules. "ratio" is the time of this search over that of the same
// search with those rules left out: the goal is under 2.
void BM_WagramFrenchSearchFromUlm(benchmark::State& state) {
  StartWagram();
  GD::GameSequence()->month = 5;
  auto massena = ForceOf(LeaderName::Massena);
  if (!massena) {
    state.SkipWithError("no Massena");
    return;
  }
  std::size_t options = 0;
  for (auto _ : state) {
    auto found = massena->ReachableHexesByLandMovement(true, false);
    options = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["options"] = double(options);
  state.counters["movement"] = double(massena->MovementAllowance() + 1);
  auto wagram = GD::scenario();
  auto reference = std::make_shared<WagramWithoutMoveRules>();
  reference->events = wagram->events;
  state.counters["ratio"] = benchmark_support::TimeRatio(
      [&] {
        GD::SetScenario(wagram);
        benchmark::DoNotOptimize(massena->ReachableHexesByLandMovement(true, false).data());
      },
      [&] {
        GD::SetScenario(reference);
        benchmark::DoNotOptimize(massena->ReachableHexesByLandMovement(true, false).data());
      });
  GD::SetScenario(wagram);
}
BENCHMARK(BM_WagramFrenchSearchFromUlm)->Unit(benchmark::kMicrosecond);

// One question per call, over the cities of the map for France, Austria and England, so that every
// branch of the rule is taken; the goal is under 1 µs a question.
void BM_WagramIsCitySupplySource(benchmark::State& state) {
  StartWagram();
  auto scenario = GD::scenario();
  struct Asker {
    std::shared_ptr<LandForce> force;
    ::Color color;
  };
  std::vector<Asker> askers;
  for (NationType nation : {NationType::FR, NationType::AU, NationType::EN}) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    askers.push_back({force, GD::GetNation(nation)->color()});
  }
  std::vector<int> cities = GD::map()->CityHexes();
  cities.push_back(GD::map()->GetHexFromName("Walcherin"));
  std::size_t i = 0;
  for (auto _ : state) {
    const Asker& asker = askers[i % askers.size()];
    int hex = cities[(i / askers.size()) % cities.size()];
    ++i;
    benchmark::DoNotOptimize(scenario->IsCitySupplySource(hex, *asker.force, asker.color, -1));
  }
  state.counters["cities"] = double(cities.size());
}
BENCHMARK(BM_WagramIsCitySupplySource)->Unit(benchmark::kNanosecond);

// Every force's supply at the start of 1809; the goal is under 1 ms.
void BM_WagramGlobalSupplyCheckAtTheStart(benchmark::State& state) {
  StartWagram();
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_WagramGlobalSupplyCheckAtTheStart)->Unit(benchmark::kMicrosecond);

// The same check with the general rule's supply sources: what the scenario's own rule costs on top.
class WagramWithTheGeneralSources : public Wagram {
 public:
  using Wagram::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override {
    return Scenario::IsCitySupplySource(hex, force, color, forceHex);
  }
};

void BM_WagramStartGlobalSupplyCheckWithTheGeneralSources(benchmark::State& state) {
  StartWagram();
  auto wagram = GD::scenario();
  GD::SetScenario(std::make_shared<WagramWithTheGeneralSources>());
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  GD::SetScenario(wagram);
}
BENCHMARK(BM_WagramStartGlobalSupplyCheckWithTheGeneralSources)->Unit(benchmark::kMicrosecond);

}  // namespace
