// Reading and looking up the battle-outcome table, and the computer opponent's saved record.
#include "ai/AIBattleCache.h"

#include <algorithm>
#include <array>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <utility>

#include "ai/SimulatedLandBattle.h"
#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "infra/NumberText.h"
#include "infra/PathData.h"
#include "state/AI.h"

namespace {

// Bits of each packed value: strengths 0 to 63, modifier -8 to 7, morale 0 to 15, the flag.
constexpr int SP_BITS = 6;
constexpr int DRM_BITS = 4;
constexpr int MORALE_BITS = 4;
// With four bits this is 8, so a modifier from -8 to 7 is stored as 0 to 15 and never as a
// negative number.
constexpr int DRM_OFFSET = 1 << (DRM_BITS - 1);

// The range is half open: low -8 with 4 bits accepts -8 up to 7 and refuses 8.
bool Fits(int value, int low, int bits) { return value >= low && value < low + (1 << bits); }

// A row has twelve cells; further cells are not read.
constexpr std::size_t MAX_CELLS = 12;

// Returns how many cells were filled, at least one: an empty line gives a single empty cell. Cells
// past that count still hold views from an earlier row, so callers must cut the array to the
// count. The views point into the line and own no text.
std::size_t SplitRow(std::string_view line, std::array<std::string_view, MAX_CELLS>& cells) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (count < MAX_CELLS) {
    std::size_t end = line.find(';', start);
    cells[count++] = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count;
}

AIBattleCacheTable& SharedTable() {
  static AIBattleCacheTable table;
  return table;
}

// Tells that a load was tried, not that rows were found; a missing resource sets it too.
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// The resource's table read from an assets folder; null when the folder has no such resource.
std::unique_ptr<AIBattleCacheTable> ReadTable(const std::string& assetsFolder) {
  auto text = engine::LoadTextResourceIn(assetsFolder, PathData::PathToAIBattleCache);
  if (!text) return nullptr;
  auto table = std::make_unique<AIBattleCacheTable>();
  table->LoadFromText(*text);
  return table;
}

// A table being read on a worker, with the folder it is read from. The future's destructor waits
// for the worker, so a game quitting mid-read leaves no thread behind.
struct PrefetchedTable {
  // Kept beside the future so that a table read from a folder no longer in use can be told apart
  // and dropped.
  std::string assetsFolder;
  std::future<std::unique_ptr<AIBattleCacheTable>> table;
};

PrefetchedTable& Prefetched() {
  static PrefetchedTable prefetched;
  return prefetched;
}

// The prefetched table, waited for, when it was read from the folder asked for now; else the
// table read here. Either way no prefetch is left pending.
std::unique_ptr<AIBattleCacheTable> TakeTable(const std::string& assetsFolder) {
  PrefetchedTable& prefetched = Prefetched();
  if (prefetched.table.valid()) {
    // get() blocks until the worker is done and leaves the future invalid, so a table from another
    // folder is used up here as well. A null result for the right folder is returned as it is,
    // without a second read.
    auto table = prefetched.table.get();
    if (prefetched.assetsFolder == assetsFolder) return table;
  }
  return ReadTable(assetsFolder);
}

}  // namespace

AIBattleCacheEntry::AIBattleCacheEntry(std::span<const std::string_view> row) {
  // The order of the pointers is the order of cells 0 to 4.
  std::array<int*, 5> fields{&attSP, &defSP, &drm, &moraleAtt, &moraleDef};
  for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i) *fields[i] = number_text::ParseIntOr(row[i], 0);
  isAssault = row.size() > 5 && number_text::ParseIntOr(row[5], 0) == 1;
}

std::string AIBattleCacheEntry::Key() const {
  return std::to_string(attSP) + ";" + std::to_string(defSP) + ";" + std::to_string(drm) + ";" +
         std::to_string(moraleAtt) + ";" + std::to_string(moraleDef) + ";" + (isAssault ? "True" : "False");
}

void AIBattleCacheEntry::RoundSP() {
  attSP = SimulatedLandBattle::RoundSPForCaching(attSP);
  defSP = SimulatedLandBattle::RoundSPForCaching(defSP);
}

bool AIBattleCacheEntry::Equal(const AIBattleCacheEntry* a, const AIBattleCacheEntry* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->attSP == b->attSP && a->defSP == b->defSP && a->drm == b->drm && a->moraleAtt == b->moraleAtt &&
         a->moraleDef == b->moraleDef && a->isAssault == b->isAssault;
}

// Takes 6+6+4+4+4+1 = 25 bits, the strengths highest and the assault flag lowest. For
// 12;7;-2;2;1;False the key grows from 12 to 775, 12406 (the modifier goes in as 6), 198498 and
// 3175969, and ends as 6351938. The range check comes first because a value too wide for its bits
// would spill into its neighbour and match another battle's row.
std::optional<std::uint32_t> AIBattleCacheEntry::PackedKey() const {
  if (!Fits(attSP, 0, SP_BITS) || !Fits(defSP, 0, SP_BITS) || !Fits(drm, -DRM_OFFSET, DRM_BITS) ||
      !Fits(moraleAtt, 0, MORALE_BITS) || !Fits(moraleDef, 0, MORALE_BITS))
    return std::nullopt;
  std::uint32_t key = std::uint32_t(attSP);
  key = (key << SP_BITS) | std::uint32_t(defSP);
  key = (key << DRM_BITS) | std::uint32_t(drm + DRM_OFFSET);
  key = (key << MORALE_BITS) | std::uint32_t(moraleAtt);
  key = (key << MORALE_BITS) | std::uint32_t(moraleDef);
  return (key << 1) | (isAssault ? 1u : 0u);
}

AIBattleCacheOutput::AIBattleCacheOutput(std::span<const std::string_view> row) {
  if (row.size() < 7) return;
  // A row cut short keeps 0 in the fields it does not reach: eight cells fill only the first two.
  std::array<double*, 6> fields{&lossAtt, &lossDef, &higherLossAtt, &higherLossDef, &winningAtt, &winningDef};
  for (std::size_t i = 0; i < fields.size() && i + 6 < row.size(); ++i)
    *fields[i] = number_text::ParseDoubleOr(row[i + 6], 0);
}

std::string AIBattleCacheOutput::Key() const {
  using number_text::FormatDouble;
  return FormatDouble(lossAtt) + ";" + FormatDouble(lossDef) + ";" + FormatDouble(higherLossAtt) + ";" +
         FormatDouble(higherLossDef) + ";" + FormatDouble(winningAtt) + ";" + FormatDouble(winningDef);
}

void AIBattleCacheTable::Clear() {
  keys_.clear();
  outputs_.clear();
  skippedRows_ = 0;
}

void AIBattleCacheTable::LoadFromText(std::string_view text) {
  Clear();
  std::vector<std::pair<std::uint32_t, AIBattleCacheOutput>> rows;
  std::array<std::string_view, MAX_CELLS> cells;
  bool header = true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // A last line without a line feed moves the start to the end of the text, which ends the loop.
    start = end == std::string_view::npos ? text.size() : end + 1;
    // Keeps the carriage return of a CR LF line end out of the last cell, and lets a blank line
    // count as empty.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t count = SplitRow(line, cells);
    if (header) {
      // Only the number of cells is looked at, so a first line without a semicolon ends the load
      // with no rows.
      if (count <= 1) return;
      header = false;
      continue;
    }
    // A blank line (the resource's last line feed) is no row.
    if (line.empty()) continue;
    std::span<const std::string_view> row(cells.data(), count);
    auto key = AIBattleCacheEntry(row).PackedKey();
    if (!key) {
      ++skippedRows_;
      continue;
    }
    rows.emplace_back(*key, AIBattleCacheOutput(row));
  }
  // Stable, so that of two rows with one key the later is the last of its run and is kept.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  keys_.reserve(rows.size());
  outputs_.reserve(rows.size());
  // Skips a row when the next has the same key: keys 5, 5, 9 keep the second and third row. Both
  // vectors grow together, so one index serves a key and its outcome.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i + 1 < rows.size() && rows[i + 1].first == rows[i].first) continue;
    keys_.push_back(rows[i].first);
    outputs_.push_back(rows[i].second);
  }
  keys_.shrink_to_fit();
  outputs_.shrink_to_fit();
}

const AIBattleCacheOutput* AIBattleCacheTable::Find(const AIBattleCacheEntry& entry) const {
  auto key = entry.PackedKey();
  if (!key) return nullptr;
  // The search gives the first key not below the wanted one, which may be a larger key or the end,
  // hence the test for equality. The pointer returned goes into the table's own storage and holds
  // only until the next load or clear.
  auto found = std::lower_bound(keys_.begin(), keys_.end(), *key);
  if (found == keys_.end() || *found != *key) return nullptr;
  return &outputs_[std::size_t(found - keys_.begin())];
}

AIBattleCacheTable& AIBattleCache::Table() { return SharedTable(); }
bool AIBattleCache::IsLoaded() { return Loaded(); }
void AIBattleCache::Forget() {
  // A table still being read is read from what may no longer be the resource.
  if (Prefetched().table.valid()) Prefetched().table.get();
  SharedTable().Clear();
  Loaded() = false;
}

// Does nothing once a table is loaded or while a read is pending. The worker fills a table of its
// own, and the shared one changes only when LoadBattleCache takes the result over.
void AI::PrefetchBattleCache() {
  PrefetchedTable& prefetched = Prefetched();
  if (Loaded() || prefetched.table.valid()) return;
  prefetched.assetsFolder = engine::AssetsFolder();
  prefetched.table = std::async(std::launch::async, ReadTable, prefetched.assetsFolder);
}

void AI::LoadBattleCache() {
  // Set before the read, so that without a resource later look-ups do not try the folder again
  // until Forget.
  Loaded() = true;
  auto& table = SharedTable();
  auto read = TakeTable(engine::AssetsFolder());
  if (!read) {
    table.Clear();
    LogUtil::LogMessage("AIBattleCache: no resource; every battle is simulated");
    return;
  }
  table = std::move(*read);
  if (table.size() == 0) LogUtil::LogMessage("AIBattleCache: no rows; every battle is simulated");
  if (table.skippedRows() > 0)
    LogUtil::LogMessage("AIBattleCache: " + std::to_string(table.skippedRows()) +
                        " rows skipped, their values lie outside the table's range");
}

// Rounds the strengths in the caller's entry itself, which stays changed afterwards. Null means no
// entry was given or the table has no row for it.
const AIBattleCacheOutput* AI::BattleCache(AIBattleCacheEntry* entry) {
  if (!entry) return nullptr;
  if (!Loaded()) LoadBattleCache();
  entry->RoundSP();
  return SharedTable().Find(*entry);
}

std::string AI::ToXML() { return "<AI lum=\"" + std::to_string(leader_uncoveredMoves) + "\" " + " >" + "</AI>\n"; }

int AI::MoveSelection_MinThreshold(AILevel level) {
  switch (level) {
    case AILevel::Easy:
      return 30;
    case AILevel::Medium:
      return 10;
    default:
      return 0;
  }
}

int AI::MoveSelection_MaxThreshold(AILevel level) {
  switch (level) {
    case AILevel::Hard:
    case AILevel::Medium:
    case AILevel::Easy:
      // Rests on the numeric value of the level: a level numbered 2 gives 30, so renumbering the
      // enum shifts these thresholds.
      return int(level) * 20 - 10;
    default:
      return 1;
  }
}
