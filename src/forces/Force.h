// The base of land and naval forces: a numbered stack standing for its nation.
#pragma once

#include <string>

#include "state/GameEntity.h"

class Force : public GameEntity {
 public:
  // The number under which the game registers the force.
  int number = 0;
  std::string nickName;
  // A placeholder force that is not in play.
  bool isDummy = false;
};
