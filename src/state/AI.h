// The computer opponent's game-wide counters that the rules of the other subsystems read.
#pragma once

#include <string>

#include "infra/Enum.h"

class AIBattleCacheEntry;
class AIBattleCacheOutput;

// How hard the computer plays; a scenario starts at Hard and the level is not saved.
enum class AILevel { Best = 0, Hard = 1, Medium = 2, Easy = 3 };
PELLMOOR_ENUM_NAMES(AILevel, Best, Hard, Medium, Easy);

// The counter is read by the leaders' loss value below the computer opponent; the outcome table and
// the saved record are defined with the computer opponent (ai/AIBattleCache.cpp).
class AI {
 public:
  // Leader moves the computer left uncovered; raises what losing a leader costs it.
  static inline int leader_uncoveredMoves = 0;

  // The stored outcome of the entry's battle, null when the table has none. Loads the table on the
  // first call and rounds the entry's strengths in place, as the table knows only rounded ones.
  static const AIBattleCacheOutput* BattleCache(AIBattleCacheEntry* entry);
  // Reads the "AIBattleCache" resource again, replacing the table; takes the table a prefetch read
  // from the same assets folder, waiting for it if it is still being read.
  static void LoadBattleCache();
  // Starts reading the table on a worker thread when it was not read yet, so that the computer's
  // first battle does not wait for it; the look-ups stay on the calling thread.
  static void PrefetchBattleCache();
  // The saved <AI> element with its line feed.
  static std::string ToXML();
  static int MoveSelection_MinThreshold(AILevel level);
  static int MoveSelection_MaxThreshold(AILevel level);
};
