// The current-segment tests the rules share: a rule that asks for a segment kind accepts the kinds derived from it.
#pragma once

#include <memory>

#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"

namespace segment_rules {

// The segment being run; null without a sequence.

inline std::shared_ptr<Segment> CurrentSegment() {
  auto sequence = GD::GameSequence();
  return sequence ? sequence->CurrentSegment() : nullptr;
}

// Whether the current segment is of one of the kinds; false without a current segment.
template <class... S>
bool CurrentSegmentIs() {
  auto segment = CurrentSegment();
  return segment && ((std::dynamic_pointer_cast<S>(segment) != nullptr) || ...);
}

}  // namespace segment_rules
