// Cost of the 1813 rules where the engine asks them most: the move test asked for every hex a
// movement search reaches, and the global supply check of the 1813 start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/Folders.h"
#include "forces/LandForce.h"
#include "forces/LandForceGroup.h"
#include "infra/PathUtil.h"
#include "scenarios/later/StruggleOfNations.h"
#include "state/GD.h"
#include "support/EuropeGame.h"
#include "units/Leader.h"

namespace {

void StartStruggle() {
  static std::shared_ptr<benchmark_support::MapHolder> view = benchmark_support::InstallBenchmarkMapView();
  GD::NewGame(Scenario::BuildScenario(ScenarioTitle::StruggleOfNations));
}

std::shared_ptr<LandForce> ForceOf(LeaderName name) {
  auto leader = GD::FindLeader(name);
  return leader ? leader->FindForce() : nullptr;
}

// One question per call: Napoleon's army and Poniatowski's Poles (beside neutral Austria) asked of
// each hex around them, so every branch of the rule is taken. The goal is under 1 µs a question.
void BM_StruggleForceMayMoveIntoHex(benchmark::State& state) {
  StartStruggle();
  auto scenario = GD::scenario();
  struct Question {
    std::shared_ptr<LandForce> force;
    int hex;
  };
  std::vector<Question> questions;
  for (LeaderName name : {LeaderName::Napoleon, LeaderName::Poniatowski, LeaderName::Lambda_Ba})
    if (auto force = ForceOf(name))
      for (int hex : force->AdjacentLandHexesAsInt(false, false)) questions.push_back({force, hex});
  if (questions.empty()) {
    state.SkipWithError("no force to ask");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const Question& q = questions[i++ % questions.size()];
    benchmark::DoNotOptimize(scenario->ForceMayMoveIntoHex(*q.force, q.hex));
  }
  state.counters["questions"] = double(questions.size());
}
BENCHMARK(BM_StruggleForceMayMoveIntoHex)->Unit(benchmark::kNanosecond);

// Every force's supply at the start of 1813; the goal is under 1 ms.
void BM_StruggleGlobalSupplyCheckAtTheStart(benchmark::State& state) {
  StartStruggle();
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_StruggleGlobalSupplyCheckAtTheStart)->Unit(benchmark::kMicrosecond);

}  // namespace
