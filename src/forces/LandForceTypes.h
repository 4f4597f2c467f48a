// The names a file needs to speak of land forces without their class: the counter kinds and the pointer.
#pragma once

#include <memory>

#include "infra/Enum.h"

class LandForce;

using LandForcePtr = std::shared_ptr<LandForce>;

// The kind of counter drawn for a force.
enum class ForceType { Leader, Cavalry, SingleCavalry, Infantry, SingleInfantry, Mixed, SingleSupply, Token, Empty };
PELLMOOR_ENUM_NAMES(ForceType, Leader, Cavalry, SingleCavalry, Infantry, SingleInfantry, Mixed, SingleSupply, Token,
                    Empty);
