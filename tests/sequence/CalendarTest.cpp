// The calendar of the sequence: months ahead, absolute turns, months left, winter and the remaining months.
#include <gtest/gtest.h>

#include <vector>

#include "infra/LocalizeManager.h"
#include "sequence/Segment.h"
#include "support/TurnFixture.h"

namespace {

using test_support::TurnTest;

// Checks the date arithmetic of GameSequence by setting a date with At() and reading the answers,
// without playing any segment. Unless a test changes it, the scenario runs from January to
// December 1805, which is where the counts of twelve turns come from. Several answers also depend
// on the segment number, because a month stops counting for a side once certain of its segments
// are past.
class CalendarTest : public TurnTest {
 protected:
  // Writes the three fields directly, so nothing that normally happens on entering a turn or a
  // segment takes place.
  void At(int year, int month, int segment = 0) {
    sequence->year = year;
    sequence->month = month;
    sequence->segmentNumber = segment;
  }
  // Both ends are included, and the list is empty if the first month is after the last. It does
  // not cross into another year.
  static std::vector<YearMonth> Months(int year, int firstMonth, int lastMonth) {
    std::vector<YearMonth> months;
    for (int month = firstMonth; month <= lastMonth; ++month) months.emplace_back(year, month);
    return months;
  }
};

// Thirteen months after 1805-11 is month 24, which must read as December 1806 and not as month 0
// of 1807. A negative offset does not roll back: 1806-1 with -1 stays in 1806 with month 0.
TEST_F(CalendarTest, MonthsAheadRollOverForwardOnly) {
  struct Case {
    int year, month, offset, expectedYear, expectedMonth;
  };
  const std::vector<Case> cases{
      {1805, 11, 13, 1806, 12}, {1805, 11, 0, 1805, 11}, {1805, 11, 2, 1806, 1},
      {1806, 1, -1, 1806, 0},   {1805, 12, 25, 1808, 1},
  };
  scenario->endYear = 1810;
  for (const auto& c : cases) {
    At(c.year, c.month);
    EXPECT_EQ(sequence->Year(c.offset), c.expectedYear) << c.year << "-" << c.month << " +" << c.offset;
    EXPECT_EQ(sequence->Month(c.offset), c.expectedMonth) << c.year << "-" << c.month << " +" << c.offset;
  }
  At(1805, 3);
  EXPECT_EQ(sequence->GetYearMonth(10), YearMonth(1806, 1));
  // The text form joins year and month without padding or separator.
  EXPECT_EQ(sequence->YearMonth(0), "18053");
}

// Month 0 is included because Month() can answer it for a negative offset.
TEST_F(CalendarTest, WinterIsEveryMonthNumberOutsideMarchToOctober) {
  const std::vector<std::pair<int, bool>> cases{{0, true},   {1, true},  {2, true}, {3, false},
                                                {10, false}, {11, true}, {12, true}};
  for (const auto& [month, winter] : cases) EXPECT_EQ(GameSequence::IsWinter(month), winter) << month;
  At(1805, 11);
  EXPECT_TRUE(sequence->IsWinter());
}

// The current month counts: in January 12 - 1 + 1 = 12 turns are left, in December 1. The count
// reaches 0 only in the month after the last, and that is when the game ends.
TEST_F(CalendarTest, TurnsLeftCountTheCurrentMonthUntilTheScenariosLast) {
  At(1805, 1);
  EXPECT_EQ(sequence->TurnsLeft(), 12);
  EXPECT_EQ(sequence->TotalNumberOfTurns(), 12);
  EXPECT_EQ(sequence->AbsoluteTurn(0), 1);
  EXPECT_TRUE(sequence->IsFirstTurn());
  At(1805, 12);
  EXPECT_EQ(sequence->TurnsLeft(), 1);
  EXPECT_EQ(sequence->AbsoluteTurn(0), 12);
  EXPECT_EQ(sequence->TurnsSinceTheStartIncludingThisOne(), 12);
  EXPECT_FALSE(sequence->GameEnds());
  At(1806, 1);
  EXPECT_EQ(sequence->TurnsLeft(), 0);
  EXPECT_TRUE(sequence->GameEnds());
}

TEST_F(CalendarTest, ASidesTurnsLeftCountThisMonthOnlyBeforeItsSieges) {
  At(1805, 12, 1100);
  EXPECT_EQ(sequence->TurnsLeft(SideType::ProFrench), 1);
  At(1805, 12, 1805);
  EXPECT_EQ(sequence->TurnsLeft(SideType::ProFrench), 0) << "its last siege segment runs now";
  EXPECT_EQ(sequence->TurnsLeft(SideType::AntiFrench), 1);
  // Past its sieges, the side no longer counts June, which leaves July to December: 6 turns and
  // not 7.
  At(1805, 6, 9000);
  EXPECT_EQ(sequence->TurnsLeft(SideType::AntiFrench), 6);
}

TEST_F(CalendarTest, ASidesTurnsLeftFollowTheTableAtTheSamePlace) {
  At(1805, 12, 1100);
  ASSERT_EQ(sequence->TurnsLeft(SideType::ProFrench), 1);
  // The iterator moves on only when nothing is erased, since erase() already returns the next
  // entry. Taking out the side's siege segments at an unchanged date shows that the answer comes
  // from the table.
  for (auto entry = sequence->segments.begin(); entry != sequence->segments.end();)
    if (dynamic_cast<const SiegeSegment*>(entry->second.get()) && entry->second->side == SideType::ProFrench)
      entry = sequence->segments.erase(entry);
    else
      ++entry;
  EXPECT_EQ(sequence->TurnsLeft(SideType::ProFrench), 0) << "no siege segment of the side is left to come";
  EXPECT_EQ(sequence->TurnsLeft(SideType::AntiFrench), 1);
}

// The start month is turn 1, so with a start in December 1800 turn 13 is twelve months later,
// December 1801. The member and the static form must agree.
TEST_F(CalendarTest, AbsoluteTurnsAndTheirMonthsAreInverse) {
  scenario->startYear = 1800;
  scenario->startMonth = 12;
  scenario->endYear = 1802;
  const std::vector<std::vector<int>> cases{{1, 1800, 12}, {2, 1801, 1}, {13, 1801, 12}, {14, 1802, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(sequence->AbsoluteYear(c[0]), c[1]) << c[0];
    EXPECT_EQ(sequence->AbsoluteMonth(c[0]), c[2]) << c[0];
    EXPECT_EQ(sequence->AbsoluteTurn(c[1], c[2]), c[0]) << c[0];
    EXPECT_EQ(GameSequence::AbsoluteTurn(*scenario, c[1], c[2]), c[0]) << c[0];
  }
  At(1801, 2);
  EXPECT_EQ(sequence->AbsoluteTurn(0), 3);
  EXPECT_EQ(sequence->AbsoluteTurn(2), 5);
  // The 2 is an absolute turn and not an offset: turn 2 is January 1801, while two months after
  // the current date would be April.
  EXPECT_EQ(sequence->DisplayedAbsoluteYearMonth(2, true), L::Str("Month_Long_1") + " 1801");
}

TEST_F(CalendarTest, OffsetsToAMonthComparePastAndFuture) {
  At(1805, 6);
  // The offset is signed: 12 + 1 - 6 = 7 ahead, and 1 - 6 = -5 for a month already past.
  EXPECT_EQ(sequence->MonthOffset(1806, 1), 7);
  EXPECT_EQ(sequence->MonthOffset(YearMonth(1805, 1)), -5);
  EXPECT_TRUE(sequence->IsNow(1805, 6));
  EXPECT_TRUE(sequence->IsPast(YearMonth(1805, 5)));
  EXPECT_TRUE(sequence->IsFuture(1805, 7));
  EXPECT_TRUE(sequence->IsNowOrPast(1805, 6));
  EXPECT_FALSE(sequence->IsNowOrPast(1805, 7));
  EXPECT_TRUE(sequence->IsNowOrAfter(YearMonth(1805, 7)));
  EXPECT_TRUE(sequence->IsYearMonthEqualOrGreaterThan(1805, 6));
  EXPECT_FALSE(sequence->IsYearMonthEqualOrGreaterThan(1805, 7));
}

TEST_F(CalendarTest, WithoutAScenarioTheCalendarAnswersNothing) {
  // The scenario is removed before the sequence is made, so it never has one to read from.
  GD::shared()->scenario.reset();
  GameSequence none;
  EXPECT_EQ(none.Year(0), 0);
  EXPECT_EQ(none.Month(0), 0);
  EXPECT_EQ(none.AbsoluteTurn(0), 0);
  EXPECT_EQ(none.TotalNumberOfTurns(), 0);
  EXPECT_EQ(none.TurnsLeft(), 0);
  EXPECT_EQ(none.TurnsLeft(SideType::ProFrench), 0);
  // Zero turns left would normally mean the end of the game; without a scenario it must not.
  EXPECT_FALSE(none.GameEnds());
  EXPECT_TRUE(none.skipActionPhases.empty());
}

TEST_F(CalendarTest, RemainingMonthsDropTheCurrentOneOnceTheLastSidesSegmentIsPast) {
  At(1805, 10, 1550);
  EXPECT_EQ(sequence->RemainingYearMonths(SideType::AntiFrench), Months(1805, 10, 12));
  At(1805, 10, 2800);
  EXPECT_EQ(sequence->RemainingYearMonths(SideType::AntiFrench), Months(1805, 11, 12));
  EXPECT_EQ(sequence->RemainingYearMonths(SideType::ProFrench), Months(1805, 10, 12)) << "it does not play last";
  EXPECT_EQ(sequence->RemainingYearsJanuary(SideType::AntiFrench), Months(1805, 11, 12));
  // The two lists drop the month at different points: at 2545 RemainingYearsJanuary() has already
  // let October go, while RemainingYearMonths() still has it.
  At(1805, 10, 2545);
  EXPECT_EQ(sequence->RemainingYearsJanuary(SideType::AntiFrench), Months(1805, 11, 12));
  EXPECT_EQ(sequence->RemainingYearMonths(SideType::AntiFrench), Months(1805, 10, 12));
}

// Each flag adds one marker to one of the lists: eachMonth puts its marker in front of the
// remaining months, and events puts its own at the end of the January list. Both markers are
// YearMonth values, so they must be displayed as words and not as dates.
TEST_F(CalendarTest, TheSentinelsLeadAndCloseTheRemainingMonths) {
  scenario->eachMonth = true;
  scenario->events = true;
  At(1805, 11, 1100);
  EXPECT_EQ(sequence->RemainingYearMonths(SideType::ProFrench),
            (std::vector<YearMonth>{GameSequence::GAMESEQUENCE_EACHMONTH, {1805, 11}, {1805, 12}}));
  EXPECT_EQ(sequence->RemainingYearsJanuary(SideType::ProFrench),
            (std::vector<YearMonth>{{1805, 11}, {1805, 12}, GameSequence::GAMESEQUENCE_EVENTSYEARMONTH}));
  EXPECT_EQ(GameSequence::DisplayedYearMonth(GameSequence::GAMESEQUENCE_EACHMONTH, true),
            L::Str("Month_Each_Replacement"));
  EXPECT_EQ(GameSequence::DisplayedYearMonth(1999, 1, false), L::Str("Log_Title_Events"));
  EXPECT_EQ(GameSequence::DisplayedYearMonth(1805, 3, false), L::Str("Month_Short_3") + " 1805");
}

// The limit is segment 100 of the first month: 99 is still set-up and 100 is not. In a later month
// the segment number no longer matters.
TEST_F(CalendarTest, SetUpIsDoneOnceTheFirstMonthsSetUpSegmentsArePast) {
  const std::vector<std::tuple<int, int, bool>> cases{{1, 40, false}, {1, 99, false}, {1, 100, true}, {2, 40, true}};
  for (const auto& [month, segment, done] : cases) {
    At(1805, month, segment);
    EXPECT_EQ(sequence->SetUpDone(), done) << month << " " << segment;
  }
}

TEST_F(CalendarTest, AClonedSequenceKeepsTheDateAndNumberButNoTableOrQueue) {
  At(1805, 4, 1570);
  // Something has to be queued first, or the empty queue of the clone would prove nothing.
  sequence->ScheduleSegment(sequence->segments.at(1570));
  auto clone = sequence->CloneForPrediction();
  EXPECT_EQ(clone->year, 1805);
  EXPECT_EQ(clone->month, 4);
  EXPECT_EQ(clone->segmentNumber, 1570);
  EXPECT_EQ(clone->Scenario(), scenario);
  EXPECT_TRUE(clone->segments.empty());
  EXPECT_EQ(clone->scheduledSegmentsCount(), 0);
}

TEST_F(CalendarTest, ANewTurnStartsAtZeroAndDecemberRollsIntoJanuary) {
  // The end year is moved out so that January 1808 still lies within the scenario.
  scenario->endYear = 1810;
  At(1807, 12, 9000);
  sequence->RecordNewTurn();
  EXPECT_EQ(sequence->segmentNumber, 0);
  EXPECT_EQ(sequence->month, 1);
  EXPECT_EQ(sequence->year, 1808);
}

}  // namespace
