// The computer opponent's game-wide counters that the rules of the other subsystems read.
#pragma once

class AI {
 public:
  // Leader moves the computer left uncovered; raises what losing a leader costs it.
  static inline int leader_uncoveredMoves = 0;
};
