// The sides of the war: the value every nation, entity and segment answers its side with.
#pragma once

#include "infra/Enum.h"

// Values 1 to 4 belong to the enumeration but are never used by the game.
enum class SideType {
  None = 0,
  ProFrench = 5,
  AntiFrench = 6,
  Both = 7,
  Neutral = 8,
  NotInPlay = 9,
  Unformed = 10,
  Random = 11
};
PELLMOOR_ENUM_NAMES(SideType, None, ProFrench, AntiFrench, Both, Neutral, NotInPlay, Unformed, Random);
