// The precomputed battle outcomes of the computer opponent: the key of a battle, its stored outcome
// and the table read from the "AIBattleCache" resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SimulatedLandBattle;

// The strengths, modifier, morale and assault flag that pick a battle's row.
class AIBattleCacheEntry {
 public:
  AIBattleCacheEntry() = default;
  AIBattleCacheEntry(int attSPValue, int defSPValue, int drmValue, int moraleAttValue, int moraleDefValue,
                     bool isAssaultValue)
      : attSP(attSPValue),
        defSP(defSPValue),
        drm(drmValue),
        moraleAtt(moraleAttValue),
        moraleDef(moraleDefValue),
        isAssault(isAssaultValue) {}
  // Cells 0 to 5 of a resource row: a cell that is no number reads as 0, the first missing cell
  // leaves the later fields at 0, and only the integer 1 marks an assault.
  explicit AIBattleCacheEntry(std::span<const std::string_view> row);
  // The battle's combat steps (destroyed units counted), attacker modifier, morale and assault flag.
  explicit AIBattleCacheEntry(const SimulatedLandBattle& battle);

  // "12;7;-2;2;1;False".
  std::string Key() const;
  // The table knows only the rounded strengths.
  void RoundSP();
  bool Equals(const AIBattleCacheEntry* other) const { return Equal(this, other); }
  // The same object, or two entries with the same key; null equals only null.
  static bool Equal(const AIBattleCacheEntry* a, const AIBattleCacheEntry* b);
  // The six values packed into one number, with the same answers as the key; nullopt when a value
  // lies outside what a table row can hold.
  std::optional<std::uint32_t> PackedKey() const;

  int attSP = 0;
  int defSP = 0;
  int drm = 0;
  int moraleAtt = 0;
  int moraleDef = 0;
  bool isAssault = false;
};

inline bool operator==(const AIBattleCacheEntry& a, const AIBattleCacheEntry& b) {
  return AIBattleCacheEntry::Equal(&a, &b);
}

// The expected outcome of a battle: losses, higher losses and chances to win of both sides.
class AIBattleCacheOutput {
 public:
  AIBattleCacheOutput() = default;
  AIBattleCacheOutput(double lossAttValue, double lossDefValue, double higherLossAttValue, double higherLossDefValue,
                      double winningAttValue, double winningDefValue)
      : lossAtt(lossAttValue),
        lossDef(lossDefValue),
        higherLossAtt(higherLossAttValue),
        higherLossDef(higherLossDefValue),
        winningAtt(winningAttValue),
        winningDef(winningDefValue) {}
  // Cells 6 to 11 of a resource row, 0 for a cell that is no number; a row of fewer than 7 cells
  // gives all zeros.
  explicit AIBattleCacheOutput(std::span<const std::string_view> row);

  // The six values joined by ";", in field order, each in the shortest form that reads back.
  std::string Key() const;

  double lossAtt = 0;
  double lossDef = 0;
  double higherLossAtt = 0;
  double higherLossDef = 0;
  double winningAtt = 0;
  double winningDef = 0;
};

// The rows of the resource, kept sorted by packed key: a look-up is a binary search that builds no
// text and allocates nothing.
class AIBattleCacheTable {
 public:
  // Replaces the rows by those of the text: a header row of at most one cell leaves the table empty;
  // of two rows with one key the later wins.
  void LoadFromText(std::string_view text);
  void Clear();
  const AIBattleCacheOutput* Find(const AIBattleCacheEntry& entry) const;
  std::size_t size() const { return keys_.size(); }
  // Rows of the last load whose values did not fit the packing.
  int skippedRows() const { return skippedRows_; }
  std::size_t MemoryBytes() const {
    return keys_.capacity() * sizeof(std::uint32_t) + outputs_.capacity() * sizeof(AIBattleCacheOutput);
  }

 private:
  std::vector<std::uint32_t> keys_;
  std::vector<AIBattleCacheOutput> outputs_;
  int skippedRows_ = 0;
};

// The process's table behind AI::BattleCache; tests and benchmarks load it from text of their own.
class AIBattleCache {
 public:
  static AIBattleCacheTable& Table();
  // Whether the table was read since the process started or the last Forget.
  static bool IsLoaded();
  // The next look-up reads the resource again.
  static void Forget();
  // The header the generator writes; the loader does not check it.
  static constexpr const char* HEADER =
      "attSP;defSP;DRM;moraleAtt;moraleDef;assault;lossAtt;lossDef;higherLossAtt;higherLossDef;winningAtt;winningDef";
};
