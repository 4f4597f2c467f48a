// Cost of looking up localised texts in a table of 5,000 keys, with and without mark-up, and of missing keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "infra/LocalizeManager.h"

namespace {

// Sets the length of both key lists, so known and missing lookups walk equally many strings,
// numbered 0 to 4999.
constexpr int kKeys = 5000;

// A translations resource of 5,000 keys in two languages, every tenth text with mark-up, in a
// temporary assets folder; the technical log goes to a temporary documents folder.
class Table {
 public:
  // Both folders are created and set before the file is written, and the file is complete before
  // the locale is chosen.
  Table() {
    root_ = std::filesystem::temp_directory_path() / "pellmoor-localisation-benchmark";
    std::filesystem::create_directories(root_ / "assets" / "resources");
    std::filesystem::create_directories(root_ / "documents");
    engine::SetDocumentsFolder((root_ / "documents").string());
    engine::SetAssetsFolder((root_ / "assets").string());
    std::string text = "KEY;English;French\n";
    for (int i = 0; i < kKeys; ++i) {
      std::string key = "Key_" + std::to_string(i);
      keys_.push_back(key);
      missing_.push_back("Missing_" + std::to_string(i));
      // Key 20 gives "Key_20;{b}Bold{/b} text number 20 in {red}red{/red};Texte 20". Only the
      // English column carries mark-up, in 500 of the 5,000 rows.
      if (i % 10 == 0)
        text += key + ";{b}Bold{/b} text number " + std::to_string(i) + " in {red}red{/red};Texte " +
                std::to_string(i) + "\n";
      else
        text += key + ";Plain text number " + std::to_string(i) + ";Texte " + std::to_string(i) + "\n";
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before SetLocale runs.
    std::ofstream(root_ / "assets" / "resources" / "Translations.txt") << text;
    L::SetLocale(Language::English);
  }
  ~Table() {
    engine::SetAssetsFolder("");
    engine::SetDocumentsFolder("");
    std::error_code ec;
    // The error code overload reports failure without throwing, which matters because an exception
    // leaving a destructor ends the program.
    std::filesystem::remove_all(root_, ec);
  }
  const std::vector<std::string>& keys() const { return keys_; }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::filesystem::path root_;
  std::vector<std::string> keys_;
  std::vector<std::string> missing_;
};

Table& SharedTable() {
  // Built on the first call, whichever benchmark makes it, and kept until the program exits.
  static Table table;
  return table;
}

void BM_StrOfKnownKeys(benchmark::State& state) {
  const auto& keys = SharedTable().keys();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(L::Str(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_StrOfKnownKeys);

void BM_StrOfMissingKeys(benchmark::State& state) {
  const auto& missing = SharedTable().missing();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(L::Str(missing[i]));
    i = (i + 1) % missing.size();
  }
}
BENCHMARK(BM_StrOfMissingKeys);

void BM_LoadTheTable(benchmark::State& state) {
  // Called only for its side effect: the file and folders must exist before the timed loop starts.
  SharedTable();
  // French stays selected after the loop.
  for (auto _ : state) L::SetLocale(Language::French);
}
BENCHMARK(BM_LoadTheTable)->Unit(benchmark::kMillisecond);

}  // namespace
