// What the battle-round segments share besides their base class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/MapPieceInterfaces.h"
#include "engine/SceneObject.h"
#include "operations/LandBattle.h"
#include "state/GD.h"

class LandForce;

namespace battle_segments {

// The force of a land counter; null for anything else.
inline std::shared_ptr<LandForce> ForceOfMapPiece(const engine::SceneObject* mapPiece) {
  if (!mapPiece) return nullptr;
  for (const auto& component : mapPiece->Components())
    if (auto* counter = dynamic_cast<const ILandForceCounter*>(component.get())) return counter->landForce();
  return nullptr;
}

// The battles of the table, in table order, without empty entries.
inline std::vector<std::shared_ptr<LandBattle>> TableBattles() {
  std::vector<std::shared_ptr<LandBattle>> battles;
  for (const auto& [number, battle] : GD::landBattles())
    if (battle) battles.push_back(battle);
  return battles;
}

// Two texts on two lines; either alone when the other is empty.
inline std::string TwoParts(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "\n" + second;
}

}  // namespace battle_segments
