// Naval unit steps: squadrons, transports and admirals.
#pragma once

#include "state/GameEntity.h"

class NavalUnit : public GameEntity {};
