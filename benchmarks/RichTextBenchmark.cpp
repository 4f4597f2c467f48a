// Cost of parsing and laying out the rich text of 200 journal-sized rows with the game's fonts.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "widgets/RichText.h"
#include "widgets/UIFonts.h"

namespace {

// The toolkit's fonts, built once without a window: laying out needs only their advances.
struct Fonts {
  Fonts() {
    ImGui::CreateContext();
    loaded = UIFonts::Load(*ImGui::GetIO().Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  }
  bool loaded = false;
};

// Rows as the journal writes them: a title in bold, a linked place, numbers, a footnote mark.
std::vector<std::string> JournalRows() {
  const char* places[] = {"Vienna", "Mantua", "Ulm", "Austerlitz", "Wagram", "Leipzig", "Borodino", "Lisbon"};
  std::vector<std::string> rows;
  for (int i = 0; i < 200; ++i) {
    std::string place = places[i % 8];
    std::string hex = std::to_string(1200 + i * 7);
    rows.push_back("<b>Battle of " + place + "</b> (turn " + std::to_string(i / 4 + 1) +
                   ")\nThe Austrian army of Archduke Charles attacks the French corps of Marshal Davout in "
                   "<color=\"blue\"><b><link=\"" +
                   hex + "\">" + place + "</link></b></color>. Losses: attacker <color=red>" +
                   std::to_string(i % 5 + 1) + "</color> steps, defender <color=red>" + std::to_string(i % 3) +
                   "</color> steps<sup>*</sup>. <i>The defender withdraws towards the river.</i>");
  }
  return rows;
}

void BM_ParseAndLayOutJournalRows(benchmark::State& state) {
  static Fonts fonts;
  if (!fonts.loaded) {
    state.SkipWithError("DejaVu Sans is missing (fonts-dejavu-core)");
    return;
  }
  auto rows = JournalRows();
  ImGuiRichTextMetrics metrics;
  std::size_t characters = 0;
  for (const auto& row : rows) characters += row.size();
  for (auto _ : state) {
    for (const auto& row : rows) {
      RichLayout layout = RichText::Layout(row, 20, 620, metrics);
      benchmark::DoNotOptimize(layout.height);
    }
  }
  state.counters["rows"] = double(rows.size());
  state.counters["characters"] = double(characters);
}
BENCHMARK(BM_ParseAndLayOutJournalRows)->Unit(benchmark::kMicrosecond);

void BM_ParseJournalRows(benchmark::State& state) {
  auto rows = JournalRows();
  for (auto _ : state)
    for (const auto& row : rows) benchmark::DoNotOptimize(RichText::Parse(row));
}
BENCHMARK(BM_ParseJournalRows)->Unit(benchmark::kMicrosecond);

}  // namespace
