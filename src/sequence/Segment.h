// One phase step of a game turn, for one side.
#pragma once

#include "state/SideType.h"

class Segment {
 public:
  virtual ~Segment() = default;
  // The side whose phase the segment is.
  SideType side = SideType::None;
};
