// The kinds of reinforcement a schedule holds: arrivals, replacements, points, removals and the like.
#pragma once

#include "infra/Enum.h"

// PotentialReplacement is shown in the schedule but never placed.
enum class ReinforcementType {
  Scheduled = 0,
  Replacement = 1,
  PotentialReplacement = 2,
  Points = 3,
  Removal = 4,
  ForeignWar = 5,
  Production = 6,
  ForcePool = 7
};
PELLMOOR_ENUM_NAMES(ReinforcementType, Scheduled, Replacement, PotentialReplacement, Points, Removal, ForeignWar,
                    Production, ForcePool);
