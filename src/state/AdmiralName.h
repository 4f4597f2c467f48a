// The named admirals.
#pragma once

#include "infra/Enum.h"

enum class AdmiralName { None = 0, Nelson = 1 };
PELLMOOR_ENUM_NAMES(AdmiralName, None, Nelson);
