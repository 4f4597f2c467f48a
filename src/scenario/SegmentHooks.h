// The scenario's hooks around the segments of a turn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenario/ScenarioCore.h"

class GameEntityRulesData;
class Segment;

// Before each segment runs, and after the current segment's own when the sequence moves on.
class SegmentHooks : public virtual ScenarioCore {
 public:
  virtual ~SegmentHooks() = default;

  virtual void BeforeSegment(const std::shared_ptr<Segment>& /*segment*/) {}
  virtual void BeforeNextSegment() {}
  // Rows the movement and city-shelter segments append to their own rule lists.
  virtual std::vector<std::shared_ptr<GameEntityRulesData>> RuleSet() const { return {}; }
  // True stops the next-phase command with a message box of the two texts below.
  virtual bool BlockingWarningBeforeNextSegment() const { return false; }
  virtual std::string BlockingMessageBeforeNextSegment() const { return ""; }
  virtual std::string BlockingHeaderMessageBeforeNextSegment() const { return ""; }
};
