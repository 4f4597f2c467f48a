// The turn engine of one game: the segment table of a month, the current segment, the queue of
// segments to run, the calendar and the <GameSequence> element.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sequence/Segment.h"

class Scenario;

// A year and month pair (the constructor takes the year first).
struct YearMonth {
  int year = 0;
  int month = 0;
  constexpr YearMonth() = default;
  constexpr YearMonth(int y, int m) : year(y), month(m) {}
  bool operator==(const YearMonth&) const = default;
};

// The segment table, the final segment and the current number, and how the next number is
// picked. Numbers are ascending in the table, the order every look-up relies on.
class Sequence {
 public:
  Sequence();
  virtual ~Sequence() = default;

  // Sets the next number and runs its segment at once; nothing when the number is no key.
  virtual void Run();
  // Runs the current segment again at once, else Run.
  virtual void Resume();
  // The number of the segment after the current one: a segment's own jump (above 0), the same
  // number again (0), else the smallest key above the current number; 99999 when none is left.
  virtual int NextSegment();
  // Replaces the table; the base leaves it empty.
  virtual void LoadSegments() { segments.clear(); }
  // The segment of the current number; null when the number is no key.
  virtual std::shared_ptr<Segment> CurrentSegment() const;

  // The first number above the current one whose segment is a T, wrapping to the first T of the
  // table when none is left; -1 when the table holds no T.
  template <class T>
  int NextSegmentNumber() const;
  // The last number below the current one whose segment is a T, wrapping to the last T of the
  // table; -1 when the table holds no T.
  template <class T>
  int PreviousSegmentNumber() const;

  std::map<int, std::shared_ptr<Segment>> segments;
  std::shared_ptr<FinalSegment> finalSegment;
  // 0 means before the first segment of the month and is not a key of the table.
  int segmentNumber = 0;
};

// Nothing advances the game but the queue: Run and Resume only append a segment, and the
// scheduler of the game scene runs at most one queued segment per frame.
class GameSequence : public Sequence {
 public:
  // The distance between the two sides' halves of the table, and the first number of a half
  // within its thousand.
  static constexpr int GAMESEQUENCE_OFFSETSIDE = 1000;
  static constexpr int GAMESEQUENCE_BEGINSIDE = 100;
  // Sentinels that stand in lists of months: every month, and the scenario's events.
  static constexpr ::YearMonth GAMESEQUENCE_EACHMONTH{1666, 6};
  static constexpr ::YearMonth GAMESEQUENCE_EVENTSYEARMONTH{1999, 1};
  // A number beyond every key: no segment of the kind asked for is left this month.
  static constexpr int NONE_LEFT = 99999;
  static constexpr int ENDOFTURN = 9000;

  // January 1789, segment 0, an empty table.
  GameSequence();
  // The scenario's start month and year and its segment table, segment 0.
  explicit GameSequence(const std::shared_ptr<::Scenario>& scenario);

  // The table of the sequence's own scenario: 65 segments, 87 under the campaign naval rules.
  void LoadSegments() override;
  // One skip count of 0 for every side of the scenario.
  void InitCount();
  // The table is not rebuilt.
  void SetScenario(const std::shared_ptr<::Scenario>& scenario) { _Scenario = scenario; }
  // The calendar and number of this sequence, with an empty table and queue.
  std::shared_ptr<GameSequence> CloneForPrediction() const;
  // Number 0 and the calendar one month on.
  void RecordNewTurn();
  // The sequence's scenario, else the game's.
  std::shared_ptr<::Scenario> Scenario() const;

  // Ends the current segment and queues the next one: the final segment once the game is over.
  // A next number that is no key is logged and replaced by the next greater key, else 9000.
  void Run() override;
  // Queues the current segment again when its number is a key, else Run.
  void Resume() override;
  // In the rulebook's own game, the segment of the rule being shown; elsewhere the segment of
  // the current number.
  std::shared_ptr<Segment> CurrentSegment() const override;
  // The current number when it is a key, else -1.
  int CurrentSegmentNumber() const;

  // The queue; duplicates are allowed.
  void ScheduleSegment(const std::shared_ptr<Segment>& segment) { scheduledSegments.push_back(segment); }
  // Removes the first occurrence.
  void UnScheduleSegment(const std::shared_ptr<Segment>& segment);
  int scheduledSegmentsCount() const { return int(scheduledSegments.size()); }
  const std::deque<std::shared_ptr<Segment>>& ScheduledSegments() const { return scheduledSegments; }
  // Takes the first queued segment, announces it, lets the scenario see it, then runs it.
  void RunNextScheduledSegment();
  // Empties the queue and the progress counters.
  void ResetScheduling();
  // When the player ends a phase, just before Run: the queue emptied and the progress to come set.
  void StartScheduling();
  // The progress display's fill, 0 to 1: a stepped segment's own completion, else the share of
  // the scheduled weight already run; 0 when nothing is scheduled.
  float ProgressFill() const;

  // The game is over: an immediate victory, a surrendered online game, or no month left.
  bool GameEnds() const;
  // None before segment 100; the scenario's first side up to 1999, its second side above.
  SideType ActiveSide() const;
  // False only during the set-up segments (99 and below) of the first turn.
  bool SetUpDone() const;
  // The side's place in the order of play; -1 when it does not play.
  int OrderOfPlay(SideType side) const;
  bool IsLastSideToPlay(SideType side) const;
  void StopFastAdvanceMode();

  // Look-ups by class: a segment is of class T when it is a T or derives from it, and a side of
  // None accepts every side.
  // The numbers of the T segments, in table order.
  template <class T>
  std::vector<int> GetSegmentNumbers() const;
  // The smallest number above the current one of a T of that side; 99999 when none is left this
  // month; -1 when the table holds no T.
  template <class T>
  int GetNextSegmentNumber(SideType side) const;
  template <class T>
  std::shared_ptr<T> GetNextSegment(SideType side) const;
  // The greatest number below the current one of a T of that side; -1 when none.
  template <class T>
  int GetPreviousSegmentNumber(SideType side) const;
  template <class T>
  std::shared_ptr<T> GetPreviousSegment(SideType side) const;
  // No T of that side is still to come this month.
  template <class T>
  bool SegmentAlreadyPastThisTurn(SideType side) const;

  // The calendar. turnOffset counts months ahead of the current one, forward only: a negative
  // offset is not rolled back (Month(-1) in January is 0). Year, Month, the absolute turns,
  // TotalNumberOfTurns and TurnsLeft are 0 without a scenario.
  int Year(int turnOffset = 0) const;
  int Month(int turnOffset = 0) const;
  ::YearMonth GetYearMonth(int turnOffset = 0) const;
  // The year's digits followed directly by the month's ("18053" for March 1805).
  std::string YearMonth(int turnOffset = 0) const;
  // The turn counted from the scenario's first month (1).
  int AbsoluteTurn(int turnOffset = 0) const;
  int AbsoluteTurn(int year, int month) const;
  static int AbsoluteTurn(const ::Scenario& scenario, int year, int month);
  int AbsoluteYear(int absoluteTurn) const;
  int AbsoluteMonth(int absoluteTurn) const;
  bool IsFirstTurn() const { return AbsoluteTurn(0) == 1; }
  bool IsTheVeryFirstPhase() const { return AbsoluteTurn(0) == 1; }
  // The first turn, and outside online games or on the device of the side to play.
  bool IsTheVeryFirstPhaseOfHumanPlayerOnThisDevice() const;
  int TurnsSinceTheStartIncludingThisOne() const { return AbsoluteTurn(0); }
  int TotalNumberOfTurns() const;
  // The months left, the current one included.
  int TurnsLeft() const;
  // The months left after this one, plus this one while the side's siege segment is still to come.
  int TurnsLeft(SideType side) const;
  // Negative in the past.
  int MonthOffset(int year, int month) const { return (year - this->year) * 12 + month - this->month; }
  int MonthOffset(const ::YearMonth& yearMonth) const { return MonthOffset(yearMonth.year, yearMonth.month); }
  bool IsNow(int y, int m) const { return MonthOffset(y, m) == 0; }
  bool IsPast(int y, int m) const { return MonthOffset(y, m) < 0; }
  bool IsFuture(int y, int m) const { return MonthOffset(y, m) > 0; }
  bool IsNowOrPast(int y, int m) const { return MonthOffset(y, m) <= 0; }
  bool IsNowOrAfter(int y, int m) const { return MonthOffset(y, m) >= 0; }
  bool IsNow(const ::YearMonth& ym) const { return IsNow(ym.year, ym.month); }
  bool IsPast(const ::YearMonth& ym) const { return IsPast(ym.year, ym.month); }
  bool IsFuture(const ::YearMonth& ym) const { return IsFuture(ym.year, ym.month); }
  bool IsNowOrPast(const ::YearMonth& ym) const { return IsNowOrPast(ym.year, ym.month); }
  bool IsNowOrAfter(const ::YearMonth& ym) const { return IsNowOrAfter(ym.year, ym.month); }
  // The current month is that month or later.
  bool IsYearMonthEqualOrGreaterThan(int y, int m) const { return MonthOffset(y, m) <= 0; }
  // November to February; every month number outside March to October counts as winter.
  bool IsWinter() const { return IsWinter(month); }
  static bool IsWinter(int month) { return month < 3 || month > 10; }
  static constexpr int SegmentPerPhase() { return 100; }
  static constexpr int PhasesPerTurn() { return 1; }
  static constexpr int Phase() { return 1; }

  // "March 1805", or the short form; the sentinels show as every month and as events.
  static std::string DisplayedYearMonth(int year, int month, bool longVersion);
  static std::string DisplayedYearMonth(const ::YearMonth& yearMonth, bool longVersion);
  std::string DisplayedAbsoluteYearMonth(int absoluteTurn, bool longVersion) const;

  // The months of the reinforcement schedules still to come, from this one to the scenario's last;
  // this month drops out once the side's reinforcement segment has passed and it plays last. The
  // every-month sentinel leads when the scenario uses it.
  std::vector<::YearMonth> RemainingYearMonths(SideType side) const;
  // Every remaining month likewise (with the production segment deciding about this one), and
  // the events sentinel last when the scenario uses it.
  std::vector<::YearMonth> RemainingYearsJanuary(SideType side) const;

  // The <GameSequence> element, with its line end.
  std::string ToXML() const;

  // The current game turn.
  int month = 1;
  int year = 1789;
  // Saved, and set back by StopFastAdvanceMode; no rule reads it.
  tsl::ordered_map<SideType, int> skipActionPhases;
  // The progress display's weights: what the player's phase end scheduled, and what has run.
  int timeValueScheduled = 0;
  int timeValueExecuted = 0;

 protected:
  // The scenario the table was built for; the game state owns it.
  std::weak_ptr<::Scenario> _Scenario;
  std::deque<std::shared_ptr<Segment>> scheduledSegments;

 private:
  // Whether the side's siege segment is behind, kept for the place in the table it was found at:
  // the computer asks TurnsLeft(side) for every city it weighs, and the answer walks the table.
  struct SiegePassed {
    SideType side = SideType::None;
    int segmentNumber = -1;
    std::size_t segmentCount = 0;
    const Segment* lastSegment = nullptr;
    bool passed = false;
  };
  bool SiegeAlreadyPastThisTurn(SideType side) const;
  mutable std::array<SiegePassed, 2> siegePassed_{};

 private:
  void BuildTable();
  void AddSegment(int number, std::shared_ptr<Segment> segment) { segments[number] = std::move(segment); }
};

template <class T>
int Sequence::NextSegmentNumber() const {
  int first = -1;
  for (const auto& [number, segment] : segments) {
    if (!dynamic_cast<const T*>(segment.get())) continue;
    if (number > segmentNumber) return number;
    if (first == -1) first = number;
  }
  return first;
}

template <class T>
int Sequence::PreviousSegmentNumber() const {
  int last = -1;
  for (auto entry = segments.rbegin(); entry != segments.rend(); ++entry) {
    if (!dynamic_cast<const T*>(entry->second.get())) continue;
    if (entry->first < segmentNumber) return entry->first;
    if (last == -1) last = entry->first;
  }
  return last;
}

template <class T>
std::vector<int> GameSequence::GetSegmentNumbers() const {
  std::vector<int> numbers;
  for (const auto& [number, segment] : segments)
    if (dynamic_cast<const T*>(segment.get())) numbers.push_back(number);
  return numbers;
}

template <class T>
int GameSequence::GetNextSegmentNumber(SideType side) const {
  bool anyOfClass = false;
  for (const auto& [number, segment] : segments) {
    if (!dynamic_cast<const T*>(segment.get())) continue;
    anyOfClass = true;
    if (number > segmentNumber && (side == SideType::None || segment->side == side)) return number;
  }
  return anyOfClass ? NONE_LEFT : -1;
}

template <class T>
std::shared_ptr<T> GameSequence::GetNextSegment(SideType side) const {
  auto found = segments.find(GetNextSegmentNumber<T>(side));
  return found == segments.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

template <class T>
int GameSequence::GetPreviousSegmentNumber(SideType side) const {
  for (auto entry = segments.rbegin(); entry != segments.rend(); ++entry)
    if (entry->first < segmentNumber && dynamic_cast<const T*>(entry->second.get()) &&
        (side == SideType::None || entry->second->side == side))
      return entry->first;
  return -1;
}

template <class T>
std::shared_ptr<T> GameSequence::GetPreviousSegment(SideType side) const {
  auto found = segments.find(GetPreviousSegmentNumber<T>(side));
  return found == segments.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

template <class T>
bool GameSequence::SegmentAlreadyPastThisTurn(SideType side) const {
  int next = GetNextSegmentNumber<T>(side);
  return next == NONE_LEFT || next < 1;
}
