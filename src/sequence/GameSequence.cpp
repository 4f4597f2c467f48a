// The game sequence: construction and scheduling.
#include "sequence/GameSequence.h"

#include "infra/Constants.h"
#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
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

bool GameSequence::GameEnds() const {
  auto header = GD::GameHeader();
  if (header && header->gameType == GameType::Online && header->victoryLevel == Constants::Victory_Surrender)
    return true;
  auto played = scenario();
  return played && (played->EndYear() - year) * 12 + played->EndMonth() - month < 0;
}

SideType GameSequence::ActiveSide() const {
  auto played = scenario();
  if (segmentNumber < 100 || !played) return SideType::None;
  return played->Side(segmentNumber < 2000 ? 0 : 1);
}

int GameSequence::AbsoluteTurn() const {
  auto played = scenario();
  int startYear = played ? played->StartYear() : 1789;
  int startMonth = played ? played->StartMonth() : 1;
  return (year - startYear) * 12 + month - startMonth + 1;
}

bool GameSequence::SetUpDone() const { return !(AbsoluteTurn() == 1 && segmentNumber < 100); }
