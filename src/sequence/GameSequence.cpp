// The game sequence: construction and scheduling.
#include "sequence/GameSequence.h"

#include "infra/LogUtil.h"
#include "scenario/Scenario.h"
#include "state/GD.h"

GameSequence::GameSequence(const std::shared_ptr<Scenario>& scenario) : _Scenario(scenario) {
  if (scenario) {
    month = scenario->StartMonth();
    year = scenario->StartYear();
  }
}

std::shared_ptr<Segment> GameSequence::CurrentSegment() const {
  auto found = segments.find(segmentNumber);
  return found == segments.end() ? nullptr : found->second;
}

std::shared_ptr<Scenario> GameSequence::scenario() const {
  if (auto own = _Scenario.lock()) return own;
  return GD::scenario();
}

int GameSequence::TurnsLeft(SideType) const {
  auto played = scenario();
  if (!played) return 0;
  return (played->EndYear() - year) * 12 + played->EndMonth() - month;
}

void GameSequence::Run() {
  auto next = segments.upper_bound(segmentNumber);
  if (next == segments.end()) {
    LogUtil::LogMessage("GameSequence: no segment after " + std::to_string(segmentNumber));
    return;
  }
  segmentNumber = next->first;
  scheduledSegments.push_back(next->second);
}

void GameSequence::Resume() {
  if (auto current = CurrentSegment()) {
    scheduledSegments.push_back(current);
    return;
  }
  Run();
}
