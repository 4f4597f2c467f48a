// Cost of the later wars' rules where the engine asks them most: the 1812 contingents' leash, asked
// for every hex a movement search reaches, and the global supply check of the 1812 start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/Folders.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/PathUtil.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "state/GD.h"
#include "support/EuropeGame.h"

namespace {

// The same scenario without the leash: the reference the leash's cost is measured against.
class Unleashed : public TheCampaignInRussia {
 public:
  bool ForceMayMoveIntoHex(const LandForce&, int) const override { return true; }
};

void StartRussia() {
  static std::shared_ptr<benchmark_support::MapHolder> view = benchmark_support::InstallBenchmarkMapView();
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::Russia));
}

std::shared_ptr<LandForce> ForceOn2940() {
  for (const auto& force : later_war::ForcesInPlay(false))
    if (force->hexNumber() == 2940) return force;
  return nullptr;
}

double MicrosecondsPerSearch(LandForce& force, int rounds) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) benchmark::DoNotOptimize(force.ReachableHexesByLandMovement(true, false).data());
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// A forced march of Schwarzenberg's corps: 7 movement points from hex 2940, every hex asked of the
// leash. "ratio" is the time of the same search with the leash left out, as a multiple: the goal
// is under 2.
void BM_RussiaLeashedSearchFrom2940(benchmark::State& state) {
  StartRussia();
  auto force = ForceOn2940();
  if (!force) {
    state.SkipWithError("no force on 2940");
    return;
  }
  std::size_t options = 0;
  for (auto _ : state) {
    auto found = force->ReachableHexesByLandMovement(true, false);
    options = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["options"] = double(options);
  double leashed = MicrosecondsPerSearch(*force, 200);
  auto russia = GD::scenario();
  auto free = std::make_shared<Unleashed>();
  GD::SetScenario(free);
  state.counters["options_unleashed"] = double(force->ReachableHexesByLandMovement(true, false).size());
  double unleashed = MicrosecondsPerSearch(*force, 200);
  GD::SetScenario(russia);
  state.counters["ratio"] = leashed / unleashed;
}
BENCHMARK(BM_RussiaLeashedSearchFrom2940)->Unit(benchmark::kMicrosecond);

// Every force's supply at the start of 1812; the goal is under 1 ms.
void BM_RussiaGlobalSupplyCheckAtTheStart(benchmark::State& state) {
  StartRussia();
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_RussiaGlobalSupplyCheckAtTheStart)->Unit(benchmark::kMicrosecond);

// The same check with the general rule's supply sources: what the scenario's own rule costs on top.
class GeneralSupply : public TheCampaignInRussia {
 public:
  using TheCampaignInRussia::IsCitySupplySource;
  bool IsCitySupplySource(int hex, const LandForce& force, const ::Color& color, int forceHex) const override {
    return Scenario::IsCitySupplySource(hex, force, color, forceHex);
  }
};

void BM_RussiaStartGlobalSupplyCheckWithTheGeneralSources(benchmark::State& state) {
  StartRussia();
  auto russia = GD::scenario();
  GD::SetScenario(std::make_shared<GeneralSupply>());
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  GD::SetScenario(russia);
}
BENCHMARK(BM_RussiaStartGlobalSupplyCheckWithTheGeneralSources)->Unit(benchmark::kMicrosecond);

}  // namespace
