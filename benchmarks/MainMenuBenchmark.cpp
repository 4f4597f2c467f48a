// What every activation of the main menu costs: the game state emptied with the scenarios reloaded, then the new-game
// window's list filled and its first scenario selected (goal: under 5 ms together).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "screens/menus/HistoricalScenariosViewController.h"
#include "state/GD.h"
#include "widgets/UIToolkit.h"

namespace {

// A hand-wired new-game window in a temporary documents folder. The constructor links the list
// root, the scenario details and the row template before the benchmark calls InitData and
// UpdateView, and the destructor resets the engine before it removes the folder.
struct NewGameWindow {
  NewGameWindow() {
    folder = std::filesystem::temp_directory_path() / "pellmoor-menu-bench";
    std::filesystem::create_directories(folder / "Pellmoor");
    engine::SetDocumentsFolder(folder.string());
    engine::Headless::Install();
    root = engine::SceneObject::Create("Window");
    // The root stays inactive throughout; the benchmark drives the window by direct calls.
    root->SetActive(false);
    auto list = engine::SceneObject::Create("List", root.get());
    auto infos = engine::SceneObject::Create("Infos", root.get())->AddComponent<UIScenarioInfos>();
    window = root->AddComponent<HistoricalScenariosViewController>();
    window->_ListRoot = list->GetHandle();
    window->_ScenarioInfos = infos;
    // The lambda captures nothing, so it can outlive the constructor. Each row holds its entry and
    // button on one object.
    window->rowTemplate = [](engine::SceneObject* container) {
      auto row = engine::SceneObject::Create("Row", container);
      auto* entry = row->AddComponent<UIScenarioEntry>();
      entry->_Image = row->AddComponent<UIButton>();
      return entry;
    };
  }
  ~NewGameWindow() {
    engine::Engine::ResetForTests();
    engine::SetDocumentsFolder("");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::shared_ptr<engine::SceneObject> root;
  HistoricalScenariosViewController* window = nullptr;
};

void BM_MenuActivationAndNewGameList(benchmark::State& state) {
  // Local, so every call of this function builds and tears down its own window, outside the timed
  // loop.
  NewGameWindow fixture;
  for (auto _ : state) {
    GD::shared()->InitGameData();
    // Clears the selection left by the previous pass before the list is filled again.
    GE::GetOrCreate<ScenarioLoadEvent>()->ResetSelection();
    fixture.window->InitData();
    fixture.window->UpdateView();
    benchmark::DoNotOptimize(fixture.window->selectedScenario());
  }
  state.SetLabel(std::to_string(GD::shared()->Scenarios().size()) + " scenarios");
  // Read after the loop, so it gives the rows of the last pass, to compare with the scenario count
  // in the label.
  state.counters["rows"] = double(fixture.window->Rows().size());
}
BENCHMARK(BM_MenuActivationAndNewGameList)->Unit(benchmark::kMillisecond);

}  // namespace
