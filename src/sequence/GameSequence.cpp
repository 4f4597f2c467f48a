// The game sequence: the segment table, advancing and the queue, the look-ups and the calendar.
#include "sequence/GameSequence.h"

#include <algorithm>

#include "infra/Constants.h"
#include "infra/GameEvent.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Side.h"

// Drives the game through a table of numbered segments: set-up, one half for each side, then the
// end of the turn. It also answers questions about the calendar and the turns left.
// GameSequence::Run leaves the current segment, checks whether the game is over, picks the next
// key and queues its segment; RunNextScheduledSegment later takes it off the queue and runs it.
// The position is segmentNumber with month and year, and the look-ups work from these. The
// scenario is held weakly, with GD::scenario() as the fallback.
Sequence::Sequence() : finalSegment(std::make_shared<FinalSegment>()) {}

// Null when the position is no key of the table, as in a GameSequence at 0 after RecordNewTurn,
// where the lowest key is 40.
std::shared_ptr<Segment> Sequence::CurrentSegment() const {
  auto found = segments.find(segmentNumber);
  return found == segments.end() ? nullptr : found->second;
}

// The current segment may steer: a positive answer is the key to go to, 0 stays on the present
// segment, and a negative one leaves the choice to the table. The table then gives the next
// greater key, or NONE_LEFT after the last. A positive answer is not checked here, so callers look
// it up themselves.
int Sequence::NextSegment() {
  if (auto current = CurrentSegment()) {
    int custom = current->CustomNextSegment();
    if (custom > 0) return custom;
    if (custom == 0) return segmentNumber;
  }
  auto next = segments.upper_bound(segmentNumber);
  return next == segments.end() ? GameSequence::NONE_LEFT : next->first;
}

void Sequence::Run() {
  auto found = segments.find(NextSegment());
  if (found == segments.end()) return;
  // The position moves first, so the segment is already the current one while it runs.
  segmentNumber = found->first;
  found->second->Run();
}

// Runs the current segment again instead of moving past it. Only a position without a segment goes
// on to the next one.
void Sequence::Resume() {
  if (auto current = CurrentSegment()) {
    current->Run();
    return;
  }
  Run();
}

GameSequence::GameSequence() { InitCount(); }

// With a null scenario the date keeps its defaults and BuildTable leaves the table empty, while
// InitCount can still use GD::scenario().
GameSequence::GameSequence(const std::shared_ptr<::Scenario>& scenario) : _Scenario(scenario) {
  if (scenario) {
    month = scenario->StartMonth();
    year = scenario->StartYear();
  }
  BuildTable();
  InitCount();
}

// Each call replaces the segments with new objects, so state held by the old ones, such as steps,
// is not carried over. The position and date stay.
void GameSequence::LoadSegments() { BuildTable(); }

// Each half is keyed from its side's thousand; the naval block lies between begin-turn and
// attrition. A segment's side is fixed here, once.
void GameSequence::BuildTable() {
  segments.clear();
  // Uses the sequence's own link without the GD fallback of Scenario(), so a sequence that has no
  // scenario of its own, or has outlived it, gets an empty table.
  auto own = _Scenario.lock();
  if (!own) return;
  bool naval = own->IsUsingCampaignNavalRules();
  AddSegment(40, std::make_shared<SetUpSegment>(own->Side(0)));
  AddSegment(50, std::make_shared<SetUpSegment>(own->Side(1)));
  for (int order = 0; order < 2; ++order) {
    const SideType mine = own->Side(order);
    // Segments made for this side still lie in the half of the side on turn, so a segment's side
    // can differ from ActiveSide().
    const SideType other = Side::Opposite(mine);
    // With an offset of 1000, production is 1540 in the first half and 2540 in the second.
    // ActiveSide splits the halves at the same bound, so the two must change together.
    const int x = GAMESEQUENCE_OFFSETSIDE * (order + 1);
    AddSegment(x + GAMESEQUENCE_BEGINSIDE, std::make_shared<BeginTurnSegment>(mine));
    // Without naval rules these keys do not exist, and the next greater key after begin-turn is
    // the attrition roll at x + 500.
    if (naval) {
      AddSegment(x + 200, std::make_shared<StationaryInterceptionSegment>(mine));
      AddSegment(x + 220, std::make_shared<NavalCombatSegment>(mine));
      AddSegment(x + 240, std::make_shared<NavalCombatLossSegment>(mine));
      AddSegment(x + 250, std::make_shared<NavalCombatLossSegment>(other));
      AddSegment(x + 260, std::make_shared<PursuitSegment>(mine));
      AddSegment(x + 270, std::make_shared<PursuitSegment>(other));
      AddSegment(x + 300, std::make_shared<NavalRetreatSegment>(mine));
      AddSegment(x + 310, std::make_shared<NavalRetreatSegment>(other));
      AddSegment(x + 320, std::make_shared<EndOfNavalBattleSegment>(mine));
      AddSegment(x + 350, std::make_shared<NavalMovementSegment>(mine));
      AddSegment(x + 380, std::make_shared<UnloadSegment>(mine));
    }
    AddSegment(x + 500, std::make_shared<AttritionRollSegment>(mine));
    AddSegment(x + 505, std::make_shared<AttritionSegment>(mine));
    AddSegment(x + 520, std::make_shared<AllianceSegment>(mine));
    AddSegment(x + 540, std::make_shared<ProductionSegment>(mine));
    AddSegment(x + 550, std::make_shared<ReinforcementSegment>(mine));
    AddSegment(x + 560, std::make_shared<RemovalSegment>(mine));
    AddSegment(x + 570, std::make_shared<MovementSegment>(mine));
    AddSegment(x + 590, std::make_shared<DeclareCombatSegment>(mine));
    AddSegment(x + 600, std::make_shared<StartOfBattleRoundSegment>(mine));
    AddSegment(x + 610, std::make_shared<CityShelterSegment>(mine));
    AddSegment(x + 620, std::make_shared<CityShelterSegment>(other));
    AddSegment(x + 630, std::make_shared<LandCombatSegment>(mine));
    AddSegment(x + 640, std::make_shared<CombatLossSegment>(mine));
    AddSegment(x + 650, std::make_shared<LandCombatSegment>(other));
    AddSegment(x + 660, std::make_shared<CombatLossSegment>(other));
    // The same segment class recurs within a half, and the flags tell its instances apart. The
    // active side withdraws as attacker at 670 and as defender at 710; the other side as defender
    // at 680 and as attacker at 705.
    auto withdrawal670 = std::make_shared<VoluntaryWithdrawalSegment>(mine);
    withdrawal670->activeSideAndAttacking = true;
    AddSegment(x + 670, withdrawal670);
    auto withdrawal680 = std::make_shared<VoluntaryWithdrawalSegment>(other);
    withdrawal680->nonActiveSideAndDefending = true;
    AddSegment(x + 680, withdrawal680);
    // A second land combat of the active side, now flagged as defending, with its losses at 700.
    // The one at 630 carries no flag.
    auto combat690 = std::make_shared<LandCombatSegment>(mine);
    combat690->activeSideAndDefending = true;
    AddSegment(x + 690, combat690);
    auto loss700 = std::make_shared<CombatLossSegment>(mine);
    loss700->activeSideAndDefending = true;
    AddSegment(x + 700, loss700);
    auto withdrawal705 = std::make_shared<VoluntaryWithdrawalSegment>(other);
    withdrawal705->nonActiveSideAndAttacking = true;
    AddSegment(x + 705, withdrawal705);
    auto withdrawal710 = std::make_shared<VoluntaryWithdrawalSegment>(mine);
    withdrawal710->activeSideAndDefending = true;
    AddSegment(x + 710, withdrawal710);
    AddSegment(x + 720, std::make_shared<CounterAttackSegment>(mine));
    AddSegment(x + 730, std::make_shared<CounterAttackSegment>(other));
    AddSegment(x + 740, std::make_shared<JoinBattleSegment>(mine));
    AddSegment(x + 750, std::make_shared<JoinBattleSegment>(other));
    AddSegment(x + 760, std::make_shared<MandatoryWithdrawalSegment>(mine));
    AddSegment(x + 770, std::make_shared<MandatoryWithdrawalSegment>(other));
    AddSegment(x + 790, std::make_shared<EndOfBattleRoundSegment>(mine));
    AddSegment(x + 800, std::make_shared<SiegeRollSegment>(mine));
    AddSegment(x + 805, std::make_shared<SiegeSegment>(mine));
  }
  // One segment without a side closes the turn for both. Run also falls back on this key when no
  // greater one is left.
  AddSegment(ENDOFTURN, std::make_shared<EndOfTurnSegment>());
}

void GameSequence::InitCount() {
  // Clearing first drops the counters of sides that are not in the present scenario.
  skipActionPhases.clear();
  if (auto played = Scenario())
    for (SideType side : played->Sides()) skipActionPhases[side] = 0;
}

// The clone has the position and date but an empty table, so LoadSegments must be called before it
// can look up or run segments. The scenario is shared, not copied. The link is set after
// construction, so the clone's counters were set up from GD::scenario().
std::shared_ptr<GameSequence> GameSequence::CloneForPrediction() const {
  auto clone = std::make_shared<GameSequence>();
  clone->segmentNumber = segmentNumber;
  clone->month = month;
  clone->year = year;
  clone->_Scenario = _Scenario;
  return clone;
}

void GameSequence::RecordNewTurn() {
  // From 0 the next greater key is 40, the first set-up segment. Month 12 of 1805 is followed by
  // month 1 of 1806.
  segmentNumber = 0;
  if (++month > 12) {
    month = 1;
    ++year;
  }
}

std::shared_ptr<::Scenario> GameSequence::Scenario() const {
  if (auto own = _Scenario.lock()) return own;
  return GD::scenario();
}

void GameSequence::Run() {
  // The segment left and the hooks change forces again and again: each counter follows once.
  HeldForceDisplay held;
  auto played = Scenario();
  // The hooks for leaving a segment are skipped once the game has ended. Otherwise the segment's
  // own hook runs before the scenario's.
  if (!GameEnds()) {
    auto current = segments.find(segmentNumber);
    if (current != segments.end()) {
      current->second->BeforeNextSegment();
      if (played) played->BeforeNextSegment();
    }
  }
  // The hooks above may have ended the game (an automatic victory).
  if (GameEnds()) {
    // The final segment is queued from outside the table, and segmentNumber stays at the segment
    // just left.
    ScheduleSegment(finalSegment);
    return;
  }
  int previous = segmentNumber;
  int key = NextSegment();
  auto next = segments.find(key);
  if (next == segments.end()) {
    // A key without a segment is replaced so that the game can go on: a jump to x + 200 without
    // the naval block continues at x + 500.
    auto greater = segments.upper_bound(key);
    int replacement = greater != segments.end() ? greater->first : ENDOFTURN;
    LogUtil::LogMessage("GameSequence: segment " + std::to_string(key) + " after " + std::to_string(previous) +
                            " is not in the table; " + std::to_string(replacement) + " follows instead",
                        engine::LogType::Warning);
    next = segments.find(replacement);
    // Reached when ENDOFTURN is missing too, as in an empty table. The position is left unchanged.
    if (next == segments.end()) {
      LogUtil::LogMessage("GameSequence: no segment to schedule", engine::LogType::Error);
      return;
    }
    key = replacement;
  }
  segmentNumber = key;
  // A segment that stays current keeps the steps it has done; entering a different one starts them
  // afresh.
  if (key != previous) next->second->ClearSteps();
  // The weight counts as soon as the segment is queued, before it has run.
  timeValueExecuted += next->second->TimeValue();
  ScheduleSegment(next->second);
}

// Queues the current segment again without the leaving hooks, without clearing its steps and
// without adding its weight a second time.
void GameSequence::Resume() {
  auto current = segments.find(segmentNumber);
  if (current != segments.end()) {
    ScheduleSegment(current->second);
    return;
  }
  Run();
}

// Only the rulebook's own game shows a rule's segment: in a real game the segment shown by an
// open rulebook page must not steer the sequence.
std::shared_ptr<Segment> GameSequence::CurrentSegment() const {
  int rule = UD::shared()->currentRule;
  if (rule > 0 && std::dynamic_pointer_cast<HelpScenario>(Scenario())) {
    auto found = segments.find(rule);
    return found == segments.end() ? nullptr : found->second;
  }
  return Sequence::CurrentSegment();
}

// Tests the stored position, not CurrentSegment(), so an open rulebook page does not change the
// answer.
int GameSequence::CurrentSegmentNumber() const { return segments.contains(segmentNumber) ? segmentNumber : -1; }

// Removes the first match only; if the segment is queued twice, the later entry remains.
void GameSequence::UnScheduleSegment(const std::shared_ptr<Segment>& segment) {
  auto found = std::find(scheduledSegments.begin(), scheduledSegments.end(), segment);
  if (found != scheduledSegments.end()) scheduledSegments.erase(found);
}

void GameSequence::RunNextScheduledSegment() {
  if (scheduledSegments.empty()) return;
  auto segment = scheduledSegments.front();
  // Taken off before it runs, so segments queued during the run join a queue that no longer holds
  // this entry. The local pointer keeps the segment alive meanwhile.
  scheduledSegments.pop_front();
  // A segment moves forces, checks their supply and cleans them up, each time asking for their
  // counters: each counter follows once, as the segment's run ends.
  HeldForceDisplay held;
  GE::GetOrCreate<RuntimeGameEvent>()->SendNextSegment();
  if (auto played = Scenario()) played->BeforeSegment(segment);
  segment->Run();
}

void GameSequence::ResetScheduling() {
  scheduledSegments.clear();
  timeValueScheduled = 0;
  timeValueExecuted = 0;
}

// An online game hands over after one phase, so only one segment's weight is to come.
void GameSequence::StartScheduling() {
  ResetScheduling();
  auto header = GD::GameHeader();
  if (header && header->gameType == GameType::Online) {
    // The test is the reverse of SetUpDone(). The segments are made just to read their weight and
    // never enter the table.
    timeValueScheduled = AbsoluteTurn(0) == 1 && segmentNumber < GAMESEQUENCE_BEGINSIDE
                             ? SetUpSegment(SideType::None).TimeValue()
                             : EndOfTurnSegment().TimeValue();
    return;
  }
  // Adds up the whole table, not just the segments after the current position.
  for (const auto& [number, segment] : segments) timeValueScheduled += segment->TimeValue();
}

// A segment that uses steps reports its own completion. Otherwise the fill is the executed share,
// such as 30 of 120 for 0.25, and 0 when nothing was scheduled. The clamp holds it at 1 when
// repeated segments push the executed weight past the total.
float GameSequence::ProgressFill() const {
  auto current = CurrentSegment();
  if (current && current->IsUsingSteps()) return std::clamp(current->StepsCompletion(), 0.0f, 1.0f);
  if (timeValueScheduled <= 0) return 0;
  return std::clamp(float(timeValueExecuted) / float(timeValueScheduled), 0.0f, 1.0f);
}

bool GameSequence::GameEnds() const {
  auto played = Scenario();
  if (!played) return false;
  if (played->HasImmediateVictory()) return true;
  auto header = GD::GameHeader();
  if (header && header->gameType == GameType::Online && header->victoryLevel == Constants::Victory_Surrender)
    return true;
  // The last month still counts as 1 turn left, so the game ends once the calendar has moved
  // beyond it.
  return TurnsLeft() < 1;
}

SideType GameSequence::ActiveSide() const {
  auto played = Scenario();
  // Set-up positions belong to neither side. From there to below twice the offset it is the first
  // side's half, and anything higher counts as the second's.
  if (segmentNumber < GAMESEQUENCE_BEGINSIDE || !played) return SideType::None;
  return played->Side(segmentNumber < 2 * GAMESEQUENCE_OFFSETSIDE ? 0 : 1);
}

// The set-up keys are in the table every turn, so the turn is tested as well: after the first one
// this is true at any position.
bool GameSequence::SetUpDone() const { return !(AbsoluteTurn(0) == 1 && segmentNumber < GAMESEQUENCE_BEGINSIDE); }

// Counts from 0 in the scenario's order; -1 for an unknown side or without a scenario.
int GameSequence::OrderOfPlay(SideType side) const {
  auto played = Scenario();
  if (!played) return -1;
  std::vector<SideType> sides = played->Sides();
  auto found = std::find(sides.begin(), sides.end(), side);
  return found == sides.end() ? -1 : int(found - sides.begin());
}

bool GameSequence::IsLastSideToPlay(SideType side) const {
  auto played = Scenario();
  return played && OrderOfPlay(side) + 1 == int(played->Sides().size());
}

void GameSequence::StopFastAdvanceMode() {
  if (auto played = Scenario())
    for (SideType side : played->Sides()) skipActionPhases[side] = 0;
}

// The calendar.

int GameSequence::Year(int turnOffset) const {
  // Only a sum past 12 is carried: month 11 with an offset of 3 makes 14, which is month 2 of the
  // next year. Month() reduces the same sum and must stay in step.
  if (!Scenario()) return 0;
  int m = month + turnOffset, y = year;
  while (m > 12) {
    m -= 12;
    ++y;
  }
  return y;
}

int GameSequence::Month(int turnOffset) const {
  if (!Scenario()) return 0;
  int m = month + turnOffset;
  while (m > 12) m -= 12;
  return m;
}

::YearMonth GameSequence::GetYearMonth(int turnOffset) const { return {Year(turnOffset), Month(turnOffset)}; }

// No padding and no separator: 1805 and month 3 give "18053".
std::string GameSequence::YearMonth(int turnOffset) const {
  return std::to_string(Year(turnOffset)) + std::to_string(Month(turnOffset));
}

int GameSequence::AbsoluteTurn(int turnOffset) const {
  auto played = Scenario();
  return played ? AbsoluteTurn(*played, year, month) + turnOffset : 0;
}

int GameSequence::AbsoluteTurn(int y, int m) const {
  auto played = Scenario();
  return played ? AbsoluteTurn(*played, y, m) : 0;
}

int GameSequence::AbsoluteTurn(const ::Scenario& scenario, int y, int m) {
  // The starting month is turn 1. With a start in month 9 of 1805, month 2 of 1806 is 12 + 2 - 9 +
  // 1 = 6.
  return (y - scenario.StartYear()) * 12 + m - scenario.StartMonth() + 1;
}

int GameSequence::AbsoluteYear(int absoluteTurn) const {
  auto played = Scenario();
  if (!played) return 0;
  // Reverses AbsoluteTurn: with a start in month 9, turn 6 gives 14, so month 2 of the following
  // year. AbsoluteMonth does the same sum.
  int m = played->StartMonth() + absoluteTurn - 1, y = played->StartYear();
  while (m > 12) {
    m -= 12;
    ++y;
  }
  return y;
}

int GameSequence::AbsoluteMonth(int absoluteTurn) const {
  auto played = Scenario();
  if (!played) return 0;
  int m = played->StartMonth() + absoluteTurn - 1;
  while (m > 12) m -= 12;
  return m;
}

bool GameSequence::IsTheVeryFirstPhaseOfHumanPlayerOnThisDevice() const {
  if (AbsoluteTurn(0) != 1) return false;
  // Outside multiplayer the whole first turn qualifies; in multiplayer the active side must also
  // be the one played on this device.
  if (!GD::IsMultiPlayerGame()) return true;
  auto header = GD::GameHeader();
  return header && GD::SidePlayedByHumanPlayerOnThisDevice() == header->activeSide;
}

int GameSequence::TotalNumberOfTurns() const {
  auto played = Scenario();
  if (!played) return 0;
  return (played->EndYear() - played->StartYear()) * 12 + played->EndMonth() - played->StartMonth() + 1;
}

int GameSequence::TurnsLeft() const {
  auto played = Scenario();
  if (!played) return 0;
  // Counts the current month, so it is 1 in the last month and 0 or less after it.
  return (played->EndYear() - year) * 12 + played->EndMonth() - month + 1;
}

int GameSequence::TurnsLeft(SideType side) const {
  if (!Scenario()) return 0;
  // Counts the months after this one, plus the current one while the side's siege is still ahead.
  // In the last month that is 1 before the siege and 0 after it.
  return TurnsLeft() - 1 + (SiegeAlreadyPastThisTurn(side) ? 0 : 1);
}

bool GameSequence::SiegeAlreadyPastThisTurn(SideType side) const {
  // The table's size and its last segment stand for the table in the cache test, so a table that
  // differs in either gets a fresh answer.
  const Segment* last = segments.empty() ? nullptr : segments.rbegin()->second.get();
  for (const SiegePassed& known : siegePassed_)
    if (known.side == side && known.segmentNumber == segmentNumber && known.segmentCount == segments.size() &&
        known.lastSegment == last)
      return known.passed;
  const bool passed = SegmentAlreadyPastThisTurn<SiegeSegment>(side);
  // The older entry gives way.
  siegePassed_[1] = siegePassed_[0];
  // With two entries, asking for both sides by turns at one position scans the table once for
  // each.
  siegePassed_[0] = SiegePassed{side, segmentNumber, segments.size(), last, passed};
  return passed;
}

std::string GameSequence::DisplayedYearMonth(int y, int m, bool longVersion) {
  // These two values mark special list entries, not dates, so they are tested before a month key
  // is built. An ordinary month 3 reads "Month_Short_3" or "Month_Long_3", followed by the year.
  if (y == GAMESEQUENCE_EACHMONTH.year && m == GAMESEQUENCE_EACHMONTH.month) return L::Str("Month_Each_Replacement");
  if (y == GAMESEQUENCE_EVENTSYEARMONTH.year && m == GAMESEQUENCE_EVENTSYEARMONTH.month)
    return L::Str("Log_Title_Events");
  return L::Str(std::string(longVersion ? "Month_Long_" : "Month_Short_") + std::to_string(m)) + " " +
         std::to_string(y);
}

std::string GameSequence::DisplayedYearMonth(const ::YearMonth& yearMonth, bool longVersion) {
  return DisplayedYearMonth(yearMonth.year, yearMonth.month, longVersion);
}

std::string GameSequence::DisplayedAbsoluteYearMonth(int absoluteTurn, bool longVersion) const {
  return DisplayedYearMonth(AbsoluteYear(absoluteTurn), AbsoluteMonth(absoluteTurn), longVersion);
}

std::vector<::YearMonth> GameSequence::RemainingYearMonths(SideType side) const {
  std::vector<::YearMonth> months;
  for (int offset = 0; offset < TurnsLeft(); ++offset) months.push_back(GetYearMonth(offset));
  // The current month goes only when reinforcement is past and the side plays last; for an earlier
  // side it stays.
  if (!months.empty() && SegmentAlreadyPastThisTurn<ReinforcementSegment>(side) && IsLastSideToPlay(side))
    months.erase(months.begin());
  auto played = Scenario();
  // Inserted after the erase above, which would otherwise remove this entry instead of the current
  // month.
  if (played && played->UseEachMonthRReinforcement()) months.insert(months.begin(), GAMESEQUENCE_EACHMONTH);
  return months;
}

std::vector<::YearMonth> GameSequence::RemainingYearsJanuary(SideType side) const {
  std::vector<::YearMonth> months;
  for (int offset = 0; offset < TurnsLeft(); ++offset) months.push_back(GetYearMonth(offset));
  // Here production, not reinforcement, decides whether the current month still counts.
  if (!months.empty() && SegmentAlreadyPastThisTurn<ProductionSegment>(side) && IsLastSideToPlay(side))
    months.erase(months.begin());
  auto played = Scenario();
  // The events entry goes at the end of the list, whereas RemainingYearMonths puts its special
  // entry first.
  if (played && played->UseEventsForcePoolAddition()) months.push_back(GAMESEQUENCE_EVENTSYEARMONTH);
  return months;
}
