// The application type of this program.
#pragma once

#include "infra/Enum.h"

enum class GameAppType { Pellmoor = 0 };
PELLMOOR_ENUM_NAMES(GameAppType, Pellmoor);

class GameApp {
 public:
  static constexpr GameAppType AppType() { return GameAppType::Pellmoor; }
};
