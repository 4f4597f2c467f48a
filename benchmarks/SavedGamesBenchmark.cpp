// One frame of the saved-games window listing 99 solo saves (goal: under 1 ms per frame): the rows keep what they
// computed when they were set, so a frame only draws.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObjectExtensions.h"
#include "engine/headless/Headless.h"
#include "persistence/FileManager.h"
#include "scenes/MainMenuScene.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/UILoadGameEntity.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"

namespace {

// Opens the saved-games window headless over a temporary folder of saves, then repaints it on
// demand. The constructor does the slow work once: folder, fonts, saves, scene, in that order, so
// the saves are on disk before the window opens. Frame then only paints.
struct SavedGamesFrame {
  SavedGamesFrame() {
    folder = std::filesystem::temp_directory_path() / "pellmoor-saved-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Pellmoor");
    engine::SetDocumentsFolder(folder.string());
    engine::Headless::Install();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    fontsLoaded = UIFonts::Load(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the font atlas, which must exist before NewFrame; the pixels
    // themselves go unused, as no renderer runs.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.DisplaySize = ImVec2(1280, 800);
    io.DeltaTime = 1.0f / 60;
    // A null name keeps ImGui from writing its settings file into the working directory.
    io.IniFilename = nullptr;
    for (int slot = 1; slot <= FileManager::MaxNumberOfSavedSoloGame; ++slot)
      FileManager::SaveGameData(slot, "<GameData version=\"1.0\" nickName=\"Campaign " + std::to_string(slot) +
                                          "\"><Scenario title=\"Austerlitz\" gameType=\"Solo\" /></GameData>");
    scene = MainMenuScene::Build();
    engine::Headless::Step(1);
    scene.mainMenu->GoToSavedGames();
    engine::Headless::Step(1);
    // Raw pointers into the scene's tree, gathered once after the window has opened: they are
    // valid only while the scene lives.
    canvases = engine::SceneObjectExtensions::GetComponentsInChildren<UICanvas>(scene.root.get());
  }
  ~SavedGamesFrame() {
    // Members outlive the destructor's body, so the scene is dropped here, while the ImGui context
    // and the engine still exist.
    scene = {};
    ImGui::DestroyContext();
    engine::Engine::ResetForTests();
    engine::SetDocumentsFolder("");
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Frame() {
    ImGui::NewFrame();
    for (UICanvas* canvas : canvases) canvas->Paint();
    ImGui::Render();
  }
  std::filesystem::path folder;
  MainMenuScene scene;
  std::vector<UICanvas*> canvases;
  bool fontsLoaded = false;
};

void BM_FrameOfTheSavedGamesWindowWith99Saves(benchmark::State& state) {
  SavedGamesFrame frame;
  if (!frame.fontsLoaded) {
    state.SkipWithError("DejaVu Sans is missing (fonts-dejavu-core)");
    return;
  }
  // A hidden window or an empty canvas list would make the loop time frames that draw nothing of
  // interest.
  if (!frame.scene.savedGames->isVisible() || frame.canvases.empty()) {
    state.SkipWithError("the saved-games window did not open");
    return;
  }
  // One frame outside the timing takes the first-paint costs.
  frame.Frame();
  for (auto _ : state) frame.Frame();
  std::size_t shown = 0;
  for (auto* row : frame.scene.savedGames->Rows()) shown += row->Object()->ActiveSelf() ? 1 : 0;
  state.counters["rows"] = double(shown);
}
BENCHMARK(BM_FrameOfTheSavedGamesWindowWith99Saves)->Unit(benchmark::kMicrosecond);

}  // namespace
