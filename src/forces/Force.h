// The base of land and naval forces: a numbered stack standing for its nation.
#pragma once

#include <optional>
#include <string>

#include "state/GameEntity.h"

class Force : public GameEntity {
 public:
  // The number under which the game registers the force; given when it enters play.
  int number = -1;
  // An optional name given by scenario set-up and reinforcement placement.
  std::optional<std::string> nickName;
  // The land battle the force is committed to; -1 for none.
  int battleNumber = -1;
  bool hasWithdrawn = false;
  bool hasMoved = false;
  // The player's last move of this force may be undone.
  bool mayUndoMove = false;
  // Removed from play: its counter is no longer a live force.
  bool isDummy = false;
};
