// The strategies the computer opponent follows in a turn, saved with the scenario by name.
#pragma once

#include "infra/Enum.h"

enum class AIStrategy {
  None = 0,
  Attack = 1,
  Defense = 2,
  ChokePoints = 3,
  DefensiveLine = 4,
  North = 5,
  Center = 6,
  South = 7,
  Draw = 8,
  Win = 9,
  Sea = 10,
  Alliance = 11,
  Bavaria = 12,
  BavariaPlus = 13,
  Italy = 14,
  Saxony = 15,
  Bohemia = 16,
  Danube = 17
};
PELLMOOR_ENUM_NAMES(AIStrategy, None, Attack, Defense, ChokePoints, DefensiveLine, North, Center, South, Draw, Win, Sea,
                    Alliance, Bavaria, BavariaPlus, Italy, Saxony, Bohemia, Danube);
