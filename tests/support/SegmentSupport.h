// Puts a started game at a segment of its table, as a test of one phase needs it.
#pragma once

#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SideType.h"

namespace test_support {

// The current segment becomes the first of class T of the side; false when the table has none.
template <class T>
bool AtSegment(SideType side) {
  auto sequence = GD::GameSequence();
  for (int number : sequence->GetSegmentNumbers<T>())
    if (sequence->segments.at(number)->side == side) {
      sequence->segmentNumber = number;
      return true;
    }
  return false;
}

}  // namespace test_support
