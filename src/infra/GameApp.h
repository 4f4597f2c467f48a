// The application type of this program.
#pragma once

#include "infra/Enum.h"

enum class GameAppType { Wexo = 0 };
PELLMOOR_ENUM_NAMES(GameAppType, Wexo);

class GameApp {
 public:
  static constexpr GameAppType AppType() { return GameAppType::Wexo; }
};
