// Loading a tutorial's start position: the goal is under 40 ms for each of the ten. A step
// announced to every panel of the HUD: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/SceneObjectExtensions.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "help/tutorials/TutorialBaseComponent.h"
#include "hud/HUDManager.h"
#include "scenario/TutorialGameEvent.h"
#include "scenario/TutorialScenario.h"
#include "scenes/HUDScene.h"
#include "state/GD.h"
#include "state/ScenarioTitle.h"

namespace {

void BM_LoadTutorial(benchmark::State& state) {
  auto title = ScenarioTitle(state.range(0));
  state.SetLabel(EnumName(title));
  for (auto _ : state) {
    bool loaded = GD::LoadTutorial(title);
    if (!loaded) {
      state.SkipWithError("the position does not load");
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}

BENCHMARK(BM_LoadTutorial)
    ->Arg(int(ScenarioTitle::Tutorial_Movement))
    ->Arg(int(ScenarioTitle::Tutorial_Overrun))
    ->Arg(int(ScenarioTitle::Tutorial_ForcedMarching))
    ->Arg(int(ScenarioTitle::Tutorial_LandAttack))
    ->Arg(int(ScenarioTitle::Tutorial_LandCombat))
    ->Arg(int(ScenarioTitle::Tutorial_Retreat))
    ->Arg(int(ScenarioTitle::Tutorial_JoinBattle))
    ->Arg(int(ScenarioTitle::Tutorial_Assault))
    ->Arg(int(ScenarioTitle::Tutorial_LeaderCasualties))
    ->Arg(int(ScenarioTitle::Tutorial_Entrenchment))
    ->Unit(benchmark::kMillisecond);

// The HUD with all its panels, initialised, and a tutorial on a step that shows one of them.
struct PanelsOnAStep {
  PanelsOnAStep() {
    engine::Headless::Install();
    hud = HUDScene::Build();
    engine::Headless::Step(1);
    auto tutorial = std::make_shared<TutorialScenario>();
    tutorial->tutorialSteps = {
        std::make_shared<TutorialStep>(TutorialStepType::Supply_Color, "A step of the supply lesson", false)};
    channel = GE::GetOrCreate<TutorialGameEvent>();
    channel->SetScenario(tutorial);
    channel->Start();
    panels = engine::SceneObjectExtensions::GetComponentsInChildren<TutorialBaseComponent>(hud->Object()).size();
  }
  HUDManager* hud = nullptr;
  std::shared_ptr<TutorialGameEvent> channel;
  std::size_t panels = 0;
};

void BM_StepAnnouncedToEveryPanel(benchmark::State& state) {
  static PanelsOnAStep scene;
  for (auto _ : state) scene.channel->onNextStep.Raise();
  state.counters["panels"] = double(scene.panels);
}
BENCHMARK(BM_StepAnnouncedToEveryPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
