// How a game is played: alone, against the computer, two on one device or two online.
#pragma once

#include "infra/Enum.h"

enum class GameType { Undefined = 0, Solo = 1, SoloAI = 2, HotSeat = 3, Online = 4, OnlineWaitingForOpponent = 5 };
PELLMOOR_ENUM_NAMES(GameType, Undefined, Solo, SoloAI, HotSeat, Online, OnlineWaitingForOpponent);

enum class GameStatusType { New = 0, Ongoing = 1, Finished = 2 };
PELLMOOR_ENUM_NAMES(GameStatusType, New, Ongoing, Finished);
