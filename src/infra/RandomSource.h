// The process-wide random generators: one for every die roll and random pick, one for shuffles.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Both generators are seeded from the system when first used; game code never seeds them.
class RandomSource {
 public:
  // A uniform integer in [low, highExclusive); low when the range is empty.
  static int Range(int low, int highExclusive);
  // A uniform real in [low, high].
  static float RangeInclusive(float low, float high);
  // The separate generator of list shuffles.
  static std::mt19937_64& ShuffleGenerator();
  // A uniform integer in [low, highExclusive) for what only changes the look or sound of the game
  // (the unit a counter shows, a button's colour, ambience): drawn from a generator of its own, so
  // that how often the screen redraws never changes a game roll. Low when the range is empty.
  static int CosmeticRange(int low, int highExclusive);

  // Test-only entry points: make draws repeatable, or dictate the next integer draws exactly.
  struct ForTests {
    static void Seed(std::uint64_t seed);
    // Each later Range call returns the next scripted value, which must lie in its range.
    static void ScriptNextDraws(std::vector<int> values);
    static std::size_t ScriptedDrawsLeft();
    // A number that differs once the game's generators stand elsewhere in their streams; it draws
    // nothing, so two games that drew alike compare equal.
    static std::uint64_t Fingerprint();
    // The same for the cosmetic draws, which never take a game draw's scripted value.
    static void ScriptNextCosmeticDraws(std::vector<int> values);
    static std::size_t ScriptedCosmeticDrawsLeft();
    // Forgets the scripts and reseeds every generator from the system.
    static void Reset();
  };
};
