// Where the loading screen goes once it has unloaded a game.
#pragma once

#include "infra/Enum.h"

enum class LoadingScreenPostUnloadType { Main = 0, Tutorial = 1, NextGame = 2, SameGame = 3 };
PELLMOOR_ENUM_NAMES(LoadingScreenPostUnloadType, Main, Tutorial, NextGame, SameGame);
