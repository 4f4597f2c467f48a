// Cost of the turn engine over one month on the map of Europe with about 200 land forces in play:
// 65 segments run one a frame, both sides played by people who end each phase at once (and answer
// yes when the game asks whether to end a movement phase in which nothing moved), every save
// handed to a sink that keeps nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "persistence/FileManager.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/SegmentScheduler.h"
#include "state/SceneViews.h"
#include "support/EuropeGame.h"

namespace {

using benchmark_support::EuropeGame;

// Without an answer the question "end the phase without moving?" stays open and the month never
// goes on: the person of this benchmark says yes at once.
class ConfirmingHud : public NullHud {
 public:
  void AskConfirmation(const std::string&, std::function<void()> onConfirm) override {
    if (onConfirm) onConfirm();
  }
};

// From 40 to 9000 of May 1805: the month is over once the next month's 40 is queued. Each frame's
// duration in milliseconds goes to `frames` when given.
void PlayMay1805(std::vector<double>* frames) {
  auto sequence = GD::GameSequence();
  sequence->ResetScheduling();
  sequence->year = 1805;
  sequence->month = 5;
  sequence->segmentNumber = 0;
  sequence->Run();
  while (!(sequence->month == 6 && sequence->segmentNumber == 40)) {
    auto start = std::chrono::steady_clock::now();
    engine::Headless::Step(1);
    if (frames)
      frames->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (sequence->scheduledSegmentsCount() == 0) NextPhaseCommand::GoToNextPhase();
  }
}

// The first frames of a run open the technical log and fill the caches; one month is played
// before any is measured.
EuropeGame& Game() {
  static EuropeGame game = [] {
    FileManager::ForTests::SetSaveSink([](const std::string&, const std::string&) { return SaveFileResult::Written; });
    engine::Headless::Install();
    engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>();
    EuropeGame europe(LandUnitType::I);
    static auto hud = std::make_shared<ConfirmingHud>();
    SceneViews::SetHud(hud);
    GD::GameSequence()->LoadSegments();
    return europe;
  }();
  static bool warm = (PlayMay1805(nullptr), true);
  benchmark::DoNotOptimize(warm);
  return game;
}

void BM_OneMonthOfSegments(benchmark::State& state) {
  Game();
  std::vector<double> frames;
  for (auto _ : state) PlayMay1805(&frames);
  std::sort(frames.begin(), frames.end());
  state.counters["segments"] = double(GD::GameSequence()->segments.size());
  state.counters["frames_per_month"] = double(frames.size()) / double(state.iterations());
  state.counters["frame_p999_ms"] = frames.empty() ? 0 : frames[frames.size() * 999 / 1000];
  state.counters["worst_frame_ms"] = frames.empty() ? 0 : frames.back();
  state.counters["forces"] = double(GD::GetForces(false).Count());
}
BENCHMARK(BM_OneMonthOfSegments)->Unit(benchmark::kMillisecond);

}  // namespace
