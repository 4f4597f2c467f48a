// The computer's first movement phase in every scenario it plays, on either side, and the global
// supply check of every scenario at its start. Goals: each phase under 100 ms with under 100,000
// allocations, each supply check under 1 ms. A new game is set up from seed 1 before each run, so
// that every run plays the same phase.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIComputerOpponent.h"
#include "ai/AIMoveManager.h"
#include "forces/LandForce.h"
#include "infra/Enum.h"
#include "infra/RandomSource.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/GameType.h"
#include "state/ScenarioTitle.h"
#include "support/CountingAllocator.h"
#include "support/EuropeGame.h"

namespace {

using T = ScenarioTitle;

// The scenarios the player may play against the computer; each run checks that it still is one.
const std::vector<ScenarioTitle> kComputerScenarios{
    T::Kosciuszko, T::LaMarseillaise, T::TheItalianCampaign, T::Egypt,   T::Marengo, T::Austerlitz, T::NapoleonApogee,
    T::Wagram,     T::Russia,         T::NapoleonAtBay,      T::Waterloo};

// Every scenario a player may start.
const std::vector<ScenarioTitle> kScenarios{T::Kosciuszko,
                                            T::LaMarseillaise,
                                            T::TheItalianCampaign,
                                            T::Egypt,
                                            T::Marengo,
                                            T::Austerlitz,
                                            T::NapoleonApogee,
                                            T::Wagram,
                                            T::Russia,
                                            T::StruggleOfNations,
                                            T::NapoleonAtBay,
                                            T::Waterloo,
                                            T::PeninsulaWar,
                                            T::Spain,
                                            T::FinalGlory,
                                            T::EgyptNaval,
                                            T::TheGrandCampaign};

// A new game of the scenario with the computer on `computer` (None: two people), set up as a new
// game sets it up; answers the first movement segment of `moving`, made the current segment.
std::shared_ptr<Segment> NewGame(ScenarioTitle title, SideType computer, SideType moving) {
  static auto view = benchmark_support::InstallBenchmarkMapView();
  RandomSource::ForTests::Seed(1);
  auto scenario = Scenario::BuildScenario(title);
  if (computer != SideType::None) scenario->AssignAISide(computer);
  GD::NewGame(scenario);
  if (GD::GetForces(false).Count() == 0) {
    scenario->InitAlignment();
    for (SideType side : scenario->Sides()) scenario->SetUp(side);
  }
  if (computer != SideType::None) scenario->AISetUp(computer);
  std::shared_ptr<Segment> movement;
  auto sequence = GD::GameSequence();
  for (const auto& [number, segment] : sequence->segments)
    if (std::dynamic_pointer_cast<MovementSegment>(segment) && segment->side == moving) {
      movement = segment;
      sequence->segmentNumber = number;
      break;
    }
  if (computer != SideType::None) scenario->UpdateAIStrategy();
  return movement;
}

// The state's first range is the scenario's place in ComputerScenarios, the second its side.
void BM_ComputerFirstMovementPhase(benchmark::State& state) {
  const ScenarioTitle title = kComputerScenarios[std::size_t(state.range(0))];
  const SideType computer = state.range(1) == 0 ? SideType::ProFrench : SideType::AntiFrench;
  state.SetLabel(EnumName(title) + (computer == SideType::ProFrench ? " pro-French" : " anti-French"));
  int calls = 0;
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto movement = NewGame(title, computer, computer);
    AIComputerOpponent::StartGame();
    RandomSource::ForTests::Seed(1);
    if (!GD::scenario()->IsCompatibleWithGameType(GameType::SoloAI)) {
      state.SkipWithError("the computer does not play the scenario");
      break;
    }
    if (!movement) {
      state.SkipWithError("the scenario has no movement segment for the side");
      break;
    }
    const long before = benchmark_support::allocations.load();
    state.ResumeTiming();
    GD::StartSimulationMode();
    calls = 0;
    for (; calls < 60 && !movement->HasStepBeenPerformed(SegmentStepType::End); ++calls)
      AIMoveManager::MoveLandForces(*movement);
    GD::EndSimulationMode();
    state.PauseTiming();
    allocations += benchmark_support::allocations.load() - before;
    state.ResumeTiming();
  }
  state.counters["calls"] = calls;
  state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_GlobalSupplyCheckAtTheStart(benchmark::State& state) {
  const ScenarioTitle title = kScenarios[std::size_t(state.range(0))];
  state.SetLabel(EnumName(title));
  NewGame(title, SideType::None, SideType::ProFrench);
  for (auto _ : state) benchmark::DoNotOptimize(LandForce::GlobalSupplyCheck().Count());
  state.counters["forces"] = double(GD::GetForces(false).Count());
}

const bool registered = [] {
  for (std::size_t i = 0; i < kComputerScenarios.size(); ++i)
    for (int side = 0; side < 2; ++side)
      benchmark::RegisterBenchmark("BM_ComputerFirstMovementPhase", BM_ComputerFirstMovementPhase)
          ->Args({int(i), side})
          ->Unit(benchmark::kMillisecond);
  for (std::size_t i = 0; i < kScenarios.size(); ++i)
    benchmark::RegisterBenchmark("BM_GlobalSupplyCheckAtTheStart", BM_GlobalSupplyCheckAtTheStart)
        ->Arg(int(i))
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
