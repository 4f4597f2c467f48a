// The turn engine of one game: its calendar, the current segment and the queue of segments to run.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "sequence/Segment.h"

class Scenario;

// A year and month pair (the constructor takes the year first).
struct YearMonth {
  int year = 0;
  int month = 0;
  YearMonth() = default;
  YearMonth(int y, int m) : year(y), month(m) {}
  bool operator==(const YearMonth&) const = default;
};

// Nothing advances the game but the queue: Run and Resume only append a segment, which a
// later frame runs.
class GameSequence {
 public:
  // January 1789 and segment 0, with an empty table.
  GameSequence() = default;
  // The scenario's start month and year (January 1789 without a scenario), segment 0.
  explicit GameSequence(const std::shared_ptr<Scenario>& scenario);
  virtual ~GameSequence() = default;

  // Schedules the segment after the current one (a new game starts here).
  virtual void Run();
  // Schedules the current segment again when it is in the table, else Run (a loaded game
  // starts here).
  virtual void Resume();

  // The segment registered under the current number, or null.
  std::shared_ptr<Segment> CurrentSegment() const;
  // November to February; every month number outside March to October counts as winter.
  bool IsWinter() const { return IsWinter(month); }
  static bool IsWinter(int month) { return month < 3 || month > 10; }
  // The table's scenario, else the game's.
  std::shared_ptr<Scenario> scenario() const;
  // The months left for the side after this one, plus this one while the side's siege segment is
  // still to come (the table holds no siege segment yet, so it counts as passed); 0 without a
  // scenario.
  virtual int TurnsLeft(SideType side) const;
  // The game is over: an online game was surrendered, or the scenario's last month has passed.
  virtual bool GameEnds() const;
  const std::deque<std::shared_ptr<Segment>>& ScheduledSegments() const { return scheduledSegments; }
  // The side whose half-turn runs: None before segment 100, the scenario's first side below
  // segment 2000, its second side from 2000 on.
  SideType ActiveSide() const;
  // The current turn counted from the game's first month (1).
  int AbsoluteTurn() const;
  // False only during the set-up segments (below 100) of the first turn.
  bool SetUpDone() const;

  int month = 1;
  int year = 1789;
  // 0 means before the first segment of the month and is not a key of the table.
  int segmentNumber = 0;
  // Segments by number, ascending.
  std::map<int, std::shared_ptr<Segment>> segments;

 protected:
  std::weak_ptr<Scenario> _Scenario;
  std::deque<std::shared_ptr<Segment>> scheduledSegments;
};
