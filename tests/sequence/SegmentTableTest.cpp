// The segment table of a month, entry by entry, and the look-ups by class over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "state/Side.h"
#include "support/TurnFixture.h"

namespace {

using test_support::TurnTest;

// One half of the month as the rules lay it out: number within the side's thousand, class, and
// whose side the segment is ("own" or "other"), with the role flag the table sets.
struct HalfEntry {
  // Added to 1000 or 2000 to give the key in the table, so 570 stands for both 1570 and 2570.
  int number;
  const char* className;
  // Relative to the side that owns the half, so one list serves both halves and either order of
  // play.
  bool own;
  // Empty for an entry without a role flag; otherwise the text that FlagOf returns for it.
  const char* flag;
};

// The entries stand in ascending order because the rows are compared position by position with a
// walk over the table. The begin-turn entry has to stay first, since Expected puts the naval block
// right behind it.
const std::vector<HalfEntry> kHalf{
    {100, "BeginTurnSegment", true, ""},
    {500, "AttritionRollSegment", true, ""},
    {505, "AttritionSegment", true, ""},
    {520, "AllianceSegment", true, ""},
    {540, "ProductionSegment", true, ""},
    {550, "ReinforcementSegment", true, ""},
    {560, "RemovalSegment", true, ""},
    {570, "MovementSegment", true, ""},
    {590, "DeclareCombatSegment", true, ""},
    {600, "StartOfBattleRoundSegment", true, ""},
    {610, "CityShelterSegment", true, ""},
    {620, "CityShelterSegment", false, ""},
    {630, "LandCombatSegment", true, ""},
    {640, "CombatLossSegment", true, ""},
    {650, "LandCombatSegment", false, ""},
    {660, "CombatLossSegment", false, ""},
    {670, "VoluntaryWithdrawalSegment", true, "activeSideAndAttacking"},
    {680, "VoluntaryWithdrawalSegment", false, "nonActiveSideAndDefending"},
    {690, "LandCombatSegment", true, "activeSideAndDefending"},
    {700, "CombatLossSegment", true, "activeSideAndDefending"},
    {705, "VoluntaryWithdrawalSegment", false, "nonActiveSideAndAttacking"},
    {710, "VoluntaryWithdrawalSegment", true, "activeSideAndDefending"},
    {720, "CounterAttackSegment", true, ""},
    {730, "CounterAttackSegment", false, ""},
    {740, "JoinBattleSegment", true, ""},
    {750, "JoinBattleSegment", false, ""},
    {760, "MandatoryWithdrawalSegment", true, ""},
    {770, "MandatoryWithdrawalSegment", false, ""},
    {790, "EndOfBattleRoundSegment", true, ""},
    {800, "SiegeRollSegment", true, ""},
    {805, "SiegeSegment", true, ""},
};

// Between begin-turn and attrition, under the campaign naval rules only.
const std::vector<HalfEntry> kNavalBlock{
    {200, "StationaryInterceptionSegment", true, ""},
    {220, "NavalCombatSegment", true, ""},
    {240, "NavalCombatLossSegment", true, ""},
    {250, "NavalCombatLossSegment", false, ""},
    {260, "PursuitSegment", true, ""},
    {270, "PursuitSegment", false, ""},
    {300, "NavalRetreatSegment", true, ""},
    {310, "NavalRetreatSegment", false, ""},
    {320, "EndOfNavalBattleSegment", true, ""},
    {350, "NavalMovementSegment", true, ""},
    {380, "UnloadSegment", true, ""},
};

// Rows are compared as text so that a failed comparison shows number, class and side in readable
// form. An empty flag adds no trailing blank, which keeps both sides of the comparison equal.
std::string Row(int number, const std::string& className, SideType side, const std::string& flag) {
  std::string row = std::to_string(number) + " " + className + " " + EnumName(side);
  return flag.empty() ? row : row + " " + flag;
}

// Segments that are not battle rounds, and battle rounds with no flag set, both give an empty
// text. The first flag found wins, so a segment with two flags set would show just one of them.
std::string FlagOf(const Segment& segment) {
  auto* round = dynamic_cast<const BattleRoundSegment*>(&segment);
  if (!round) return "";
  if (round->activeSideAndAttacking) return "activeSideAndAttacking";
  if (round->nonActiveSideAndDefending) return "nonActiveSideAndDefending";
  if (round->activeSideAndDefending) return "activeSideAndDefending";
  if (round->nonActiveSideAndAttacking) return "nonActiveSideAndAttacking";
  return "";
}

// The number comes from the key and the rest from the segment stored under it, so a segment filed
// under the wrong key shows up as a wrong row.
std::vector<std::string> Rows(const GameSequence& sequence) {
  std::vector<std::string> rows;
  for (const auto& [number, segment] : sequence.segments)
    rows.push_back(Row(number, segment->ClassName(), segment->side, FlagOf(*segment)));
  return rows;
}

// Builds the whole month from the lists of one half. With ProFrench first, entry 620 in the second
// half becomes 2620: the half belongs to AntiFrench and the entry to the other side, so its row
// names ProFrench.
std::vector<std::string> Expected(SideType first, bool naval) {
  std::vector<std::string> rows{Row(40, "SetUpSegment", first, ""), Row(50, "SetUpSegment", Side::Opposite(first), "")};
  for (int half = 1; half <= 2; ++half) {
    SideType own = half == 1 ? first : Side::Opposite(first);
    // The half is put together in key order: 100, then 200 to 380 if naval rules apply, then 500
    // onwards.
    std::vector<HalfEntry> entries{kHalf.front()};
    if (naval) entries.insert(entries.end(), kNavalBlock.begin(), kNavalBlock.end());
    entries.insert(entries.end(), kHalf.begin() + 1, kHalf.end());
    for (const auto& entry : entries)
      rows.push_back(
          Row(half * 1000 + entry.number, entry.className, entry.own ? own : Side::Opposite(own), entry.flag));
  }
  // The end of the turn belongs to neither half, hence no side.
  rows.push_back(Row(9000, "EndOfTurnSegment", SideType::None, ""));
  return rows;
}

class SegmentTableTest : public TurnTest {};

TEST_F(SegmentTableTest, TheMonthHoldsBothHalvesEntryByEntry) {
  // Two set-up segments, twice the 31 entries of a half, and the end of the turn make 65.
  EXPECT_EQ(sequence->segments.size(), 65u);
  EXPECT_EQ(Rows(*sequence), Expected(SideType::ProFrench, false));
}

TEST_F(SegmentTableTest, TheCampaignNavalRulesAddTheNavalBlockToEachHalf) {
  scenario->naval = true;
  // The fixture's sequence already has its table, built without the naval rules, so a new one is
  // needed after the scenario has changed.
  UseNewSequence();
  // The 11 naval entries come in once for each half: 65 + 2 * 11 = 87.
  EXPECT_EQ(sequence->segments.size(), 87u);
  EXPECT_EQ(Rows(*sequence), Expected(SideType::ProFrench, true));
}

TEST_F(SegmentTableTest, TheFirstSideToPlayOwnsTheFirstHalf) {
  scenario->sides = {SideType::AntiFrench, SideType::ProFrench};
  UseNewSequence();
  EXPECT_EQ(Rows(*sequence), Expected(SideType::AntiFrench, false));
}

TEST_F(SegmentTableTest, WithoutAScenarioTheTableIsEmpty) {
  // The fixture's scenario exists at this point, yet a sequence that is not given one does not
  // pick it up.
  GameSequence none;
  EXPECT_TRUE(none.segments.empty());
  EXPECT_EQ(none.year, 1789);
  EXPECT_EQ(none.month, 1);
  EXPECT_TRUE(GameSequence(nullptr).segments.empty());
}

TEST_F(SegmentTableTest, ClassesWithoutATitleOfTheirOwnShowTheirClassName) {
  for (const char* name : {"AllianceSegment", "EndOfTurnSegment", "StartOfBattleRoundSegment"}) {
    // Without this flag a class that is missing from the table would pass, since the loop would
    // compare nothing.
    bool found = false;
    for (const auto& [number, segment] : sequence->segments)
      if (segment->ClassName() == name) {
        EXPECT_EQ(segment->Title(), name);
        found = true;
      }
    EXPECT_TRUE(found) << name;
  }
  EXPECT_EQ(sequence->finalSegment->Title(), "FinalSegment");
  // The table of this fixture has no naval segments, so these two are made directly.
  EXPECT_EQ(EndOfNavalBattleSegment().Title(), "EndOfNavalBattleSegment");
  EXPECT_EQ(UnloadSegment().Title(), "UnloadSegment");
  EXPECT_EQ(sequence->segments.at(40)->Title(), L::Str("SetUp_Title"));
  EXPECT_EQ(sequence->segments.at(40)->Details(), L::Str("SetUp_Details"));
  EXPECT_EQ(sequence->segments.at(1100)->Title(), L::Str("Step_BeginTurn"));
}

TEST_F(SegmentTableTest, OnlyMandatoryWithdrawalWeighsDoubleInTheProgress) {
  for (const auto& [number, segment] : sequence->segments)
    EXPECT_EQ(segment->TimeValue(), number % 1000 == 760 || number % 1000 == 770 ? 10 : 5) << number;
}

TEST_F(SegmentTableTest, SegmentsOfAClassAreFoundInTableOrderWithTheirDerivedClasses) {
  EXPECT_EQ(sequence->GetSegmentNumbers<LandCombatSegment>(), (std::vector<int>{1630, 1650, 1690, 2630, 2650, 2690}));
  // The numbers 600 to 790 hold 20 entries in each half. They are of several classes, and the
  // look-up by their common base finds them all.
  EXPECT_EQ(sequence->GetSegmentNumbers<BattleRoundSegment>().size(), 2 * 20u);
  EXPECT_TRUE(sequence->GetSegmentNumbers<NavalMovementSegment>().empty());
}

// The search starts beyond the current number, so at 1570 the ProFrench movement segment there is
// not its own successor. SideType::None accepts either side. A failed look-up has two results:
// 99999 when the class is in the table but no match follows, and -1 when nothing precedes or when
// the class is not in the table at all.
TEST_F(SegmentTableTest, NextAndPreviousSegmentsOfAClassForASide) {
  struct Case {
    int current;
    const char* what;
    int found;
  };
  auto nextMovement = [this](SideType side) { return sequence->GetNextSegmentNumber<MovementSegment>(side); };
  auto previousCombat = [this](SideType side) { return sequence->GetPreviousSegmentNumber<LandCombatSegment>(side); };
  // At 1700 the nearest earlier land combat is 1690, which is ProFrench; asking for AntiFrench
  // goes further back to 1650, the other side's combat in the same half.
  const std::vector<Case> cases{
      {1100, "next movement ProFrench", 1570},    {1100, "next movement AntiFrench", 2570},
      {1570, "next movement ProFrench", 99999},   {1600, "next movement any", 2570},
      {2805, "next movement any", 99999},         {1700, "previous combat any", 1690},
      {1700, "previous combat AntiFrench", 1650}, {1630, "previous combat ProFrench", -1},
  };
  for (const auto& c : cases) {
    sequence->segmentNumber = c.current;
    std::string what = c.what;
    // The side is read from the end of the description, and "any" matches neither name, which
    // leaves None.
    SideType side = what.ends_with("ProFrench")    ? SideType::ProFrench
                    : what.ends_with("AntiFrench") ? SideType::AntiFrench
                                                   : SideType::None;
    int found = what.starts_with("next") ? nextMovement(side) : previousCombat(side);
    EXPECT_EQ(found, c.found) << c.what << " at " << c.current;
  }
  EXPECT_EQ(sequence->GetNextSegmentNumber<NavalMovementSegment>(SideType::None), -1) << "no such class";
  sequence->segmentNumber = 1100;
  // The variants that return a segment give null where the number look-ups give a marker number,
  // so a caller has to check before using the result.
  EXPECT_EQ(sequence->GetNextSegment<MovementSegment>(SideType::AntiFrench), sequence->segments.at(2570));
  EXPECT_EQ(sequence->GetPreviousSegment<MovementSegment>(SideType::ProFrench), nullptr);
}

// At 2100 the ProFrench movement, 1570, lies behind and the AntiFrench one, 2570, still lies
// ahead. A class with no segment in the table counts as past, so a caller does not wait for a
// phase that will not come.
TEST_F(SegmentTableTest, AMovementSegmentIsPastOnceItsSideHasMovedThisMonth) {
  sequence->segmentNumber = 1500;
  EXPECT_FALSE(sequence->SegmentAlreadyPastThisTurn<MovementSegment>(SideType::ProFrench));
  sequence->segmentNumber = 2100;
  EXPECT_TRUE(sequence->SegmentAlreadyPastThisTurn<MovementSegment>(SideType::ProFrench));
  EXPECT_FALSE(sequence->SegmentAlreadyPastThisTurn<MovementSegment>(SideType::AntiFrench));
  EXPECT_TRUE(sequence->SegmentAlreadyPastThisTurn<NavalMovementSegment>(SideType::AntiFrench)) << "no such class";
}

// These look-ups take no side and go round the month, unlike the Get variants, which stop at its
// ends. From 2500 no naval movement follows, so the search begins again from the front and finds
// 1350.
TEST_F(SegmentTableTest, TheSequencesOwnLookUpsWrapAroundTheMonth) {
  scenario->naval = true;
  UseNewSequence();
  sequence->segmentNumber = 1570;
  EXPECT_EQ(sequence->NextSegmentNumber<NavalMovementSegment>(), 2350);
  sequence->segmentNumber = 2500;
  EXPECT_EQ(sequence->NextSegmentNumber<NavalMovementSegment>(), 1350) << "wraps to the start of the month";
  sequence->segmentNumber = 1700;
  EXPECT_EQ(sequence->PreviousSegmentNumber<StartOfBattleRoundSegment>(), 1600);
  sequence->segmentNumber = 1100;
  EXPECT_EQ(sequence->PreviousSegmentNumber<StartOfBattleRoundSegment>(), 2600) << "wraps to the end of the month";
  // The final segment is held outside the table, so going round the month does not find it and the
  // result is -1.
  EXPECT_EQ(sequence->NextSegmentNumber<FinalSegment>(), -1);
}

// The next segment is the next greater key, whether or not the current number is a key itself.
// From 0 that is 40, and behind 9000 there is none, which gives 99999.
TEST_F(SegmentTableTest, WithoutNavalRulesBeginTurnIsFollowedByAttrition) {
  sequence->segmentNumber = 1100;
  EXPECT_EQ(sequence->NextSegment(), 1500);
  sequence->segmentNumber = 0;
  EXPECT_EQ(sequence->NextSegment(), 40);
  sequence->segmentNumber = 9000;
  EXPECT_EQ(sequence->NextSegment(), 99999);
}

TEST_F(SegmentTableTest, TheActiveSideFollowsTheHalfOfTheMonth) {
  // The number alone decides: 1999 is no key of the table and still belongs to the first half. The
  // set-up numbers have no active side, even though their segments have one, and 9000 counts with
  // the second half.
  const std::vector<std::pair<int, SideType>> cases{{0, SideType::None},         {40, SideType::None},
                                                    {50, SideType::None},        {1100, SideType::ProFrench},
                                                    {1999, SideType::ProFrench}, {2100, SideType::AntiFrench},
                                                    {9000, SideType::AntiFrench}};
  for (const auto& [number, side] : cases) {
    sequence->segmentNumber = number;
    EXPECT_EQ(sequence->ActiveSide(), side) << number;
  }
  // The order is the side's position counted from 0, and a side that does not play gets -1.
  EXPECT_EQ(sequence->OrderOfPlay(SideType::AntiFrench), 1);
  EXPECT_EQ(sequence->OrderOfPlay(SideType::Neutral), -1);
  EXPECT_TRUE(sequence->IsLastSideToPlay(SideType::AntiFrench));
  EXPECT_FALSE(sequence->IsLastSideToPlay(SideType::ProFrench));
}

}  // namespace
