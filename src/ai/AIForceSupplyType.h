// How the computer expects a nation's units in a moving group to be supplied.
#pragma once

#include "infra/Enum.h"

enum class AIForceSupplyType { Main = 0, Reserve = 1, Drop = 2, OutOfSupply = 3, Undefined = 4 };
PELLMOOR_ENUM_NAMES(AIForceSupplyType, Main, Reserve, Drop, OutOfSupply, Undefined);
