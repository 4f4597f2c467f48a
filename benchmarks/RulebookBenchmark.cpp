// What the rulebook costs: its first opening at the menu (the example game, the chapter list and a chapter's first
// page; goal: under 150 ms), showing a page already built (under 0.5 ms), refilling the terrain table (under
// 0.2 ms) and building all fifty-two example pages with their counters (under 20 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "help/RuleExamplePages.h"
#include "help/RulePageViewController.h"
#include "help/RulePages.h"
#include "persistence/UserData.h"
#include "state/GD.h"

namespace {

struct Rulebook {
  Rulebook() {
    folder = std::filesystem::temp_directory_path() / "pellmoor-rulebook-bench";
    std::filesystem::create_directories(folder / "Pellmoor");
    engine::SetDocumentsFolder(folder.string());
    engine::Headless::Install();
  }
  ~Rulebook() {
    UD::shared()->openRule = nullptr;
    root.reset();
    engine::Engine::ResetForTests();
    engine::SetDocumentsFolder("");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // A new window over an empty game state, shown, with one frame for its section buttons.
  RuleMainPage* Open() {
    if (root) root->Destroy();
    root = engine::SceneObject::Create("Windows");
    RulePageViewController* window = RulePageViewController::Build(root.get());
    window->Object()->SetActive(true);
    engine::Headless::Step();
    return window->Object()->GetComponent<RuleMainPage>();
  }
  std::filesystem::path folder;
  std::shared_ptr<engine::SceneObject> root;
};

void BM_FirstOpeningAtTheMenu(benchmark::State& state) {
  Rulebook rulebook;
  for (auto _ : state) {
    state.PauseTiming();
    UD::shared()->openRule = nullptr;
    GD::shared()->InitGameData();
    GD::shared()->scenario = nullptr;
    RuleExampleGame::ForTests::Reset();
    state.ResumeTiming();
    RuleMainPage* page = rulebook.Open();
    page->GoToRule(RuleType::Rule_LandUnits);
    if (!GD::scenario()) state.SkipWithError("the example game did not start");
  }
}
BENCHMARK(BM_FirstOpeningAtTheMenu)->Unit(benchmark::kMillisecond);

void BM_BuiltPageShownAgain(benchmark::State& state) {
  Rulebook rulebook;
  RuleMainPage* page = rulebook.Open();
  page->GoToRule(RuleType::Rule_Map);
  page->GoNextPage();
  auto chapter = UD::shared()->openRule;
  int number = 0;
  for (auto _ : state) {
    chapter->currentPageNumber = number;
    page->LoadPage();
    number = 1 - number;
  }
}
BENCHMARK(BM_BuiltPageShownAgain)->Unit(benchmark::kMicrosecond);

void BM_TerrainTableRefill(benchmark::State& state) {
  Rulebook rulebook;
  rulebook.Open();
  auto* page = static_cast<TableTerrainEffectsRulePage*>(
      RulePages::Build(SceneType::TableTerrainEffectsRulePage, rulebook.root.get()));
  for (auto _ : state) page->Fill();
}
BENCHMARK(BM_TerrainTableRefill)->Unit(benchmark::kMicrosecond);

void BM_AllExamplePagesBuilt(benchmark::State& state) {
  Rulebook rulebook;
  rulebook.Open();
  RuleExampleGame::Ensure();
  if (!GD::scenario()) return state.SkipWithError("the example game did not start");
  for (auto _ : state) {
    auto pages = engine::SceneObject::Create("Pages", rulebook.root.get());
    for (const ExamplePageDefinition& example : RuleExamplePages::All())
      benchmark::DoNotOptimize(RulePages::Build(example.kind, pages.get()));
    state.PauseTiming();
    pages->Destroy();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllExamplePagesBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
