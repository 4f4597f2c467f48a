// The picture kinds of the HUD's confirmation box.
#pragma once

#include "infra/Enum.h"

// Only Warning shows the box's icon.
enum class GameMessageBoxIconType { None = 0, Warning = 1, Error = 2, Info = 3 };
PELLMOOR_ENUM_NAMES(GameMessageBoxIconType, None, Warning, Error, Info);
