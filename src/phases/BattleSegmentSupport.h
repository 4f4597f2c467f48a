// What the battle-round segments share besides their base class.
#pragma once

#include <memory>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"

class LandForce;

namespace battle_segments {

// The force of a land counter; null for anything else.
inline std::shared_ptr<LandForce> ForceOfMapPiece(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return nullptr;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get())) return counter->landForce();
  return nullptr;
}

}  // namespace battle_segments
