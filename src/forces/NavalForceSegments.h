// The current-segment tests the fleet rules share: a rule that asks for a segment kind accepts the kinds derived from
// it.
#pragma once

#include <memory>

#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace naval_rules {

inline std::shared_ptr<Segment> CurrentSegment() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->CurrentSegment() : nullptr;
}

// False without a current segment.
template <class... S>
bool CurrentSegmentIs() {
  auto segment = CurrentSegment();
  return segment && ((std::dynamic_pointer_cast<S>(segment) != nullptr) || ...);
}

}  // namespace naval_rules
