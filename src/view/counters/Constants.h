// Values shared by the map's counters and their stacks.
#pragma once

class Constants {
 public:
  // The step of a stack's fan: one map unit per level of draw order.
  static constexpr float MapPieceStack_Gap = 1.0f;
};
