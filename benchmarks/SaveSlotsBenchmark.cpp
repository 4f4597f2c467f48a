// Cost of the save-slot layer on a full Solo folder: listing 99 saves of about 1 MB each (every file
// is parsed for its summary), and naming the next back-up beside 2,000 back-ups.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Folders.h"
#include "infra/PathUtil.h"
#include "persistence/FileManager.h"
#include "persistence/SavedGameSummary.h"

namespace {

namespace fs = std::filesystem;

// The files of the folder are laid out as they are, not through the game's synced writes: only
// the listing and the naming are measured.
void Lay(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A temporary documents folder holding 99 slots, the first of them with 2,000 back-ups.
class Folder {
 public:
  Folder() {
    root_ = fs::temp_directory_path() / ("pellmoor-bench-slots-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    engine::SetDocumentsFolder(root_.string());
    std::string save =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<GameData version=\"1.0\" nickName=\"bench\" >\n"
        "<Scenario title=\"Marengo\" aiSide=\"AntiFrench\" />\n"
        "<GameSequence month=\"6\" year=\"1800\" segmentNumber=\"1100\" />\n";
    while (save.size() < (1u << 20))
      save +=
          "<LF n=\"12\" N=\"FR\" h=\"2516\" s=\"ProFrench\" ><LU t=\"I\" N=\"FR\" q=\"4\" /><LU t=\"C\" N=\"FR\" "
          "q=\"2\" /><L n=\"Napoleon\" /></LF>\n";
    save += "</GameData>\n";
    for (int slot = 1; slot <= FileManager::MaxNumberOfSavedSoloGame; ++slot) {
      std::string path = FileManager::PathForSaveSlot(slot);
      PathUtil::CreateDir(PathUtil::DirName(path));
      Lay(path, save);
    }
    std::string backUps = FileManager::SaveDataBackUpDocDirectory(1, "", GameType::Solo);
    for (int n = 0; n < 2000; ++n)
      Lay(PathUtil::Combine(backUps, "TempSave-" + std::to_string(n) + ".xml"), "<GameData />");
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  fs::path root_;
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

void BM_ListOfSavedGames99Saves(benchmark::State& state) {
  TheFolder();
  for (auto _ : state) {
    auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
    if (saves.size() != 99) state.SkipWithError("the folder does not hold 99 saves");
    benchmark::DoNotOptimize(saves);
  }
}
BENCHMARK(BM_ListOfSavedGames99Saves)->Unit(benchmark::kMillisecond);

void BM_NextBackUpNameBeside2000BackUps(benchmark::State& state) {
  TheFolder();
  for (auto _ : state) {
    std::string path = FileManager::SaveDataPhaseBackUpFilePath(1, "", GameType::Solo);
    if (path.find("TempSave-2000.xml") == std::string::npos) state.SkipWithError("unexpected back-up name");
    benchmark::DoNotOptimize(path);
  }
}
BENCHMARK(BM_NextBackUpNameBeside2000BackUps)->Unit(benchmark::kMicrosecond);

}  // namespace
