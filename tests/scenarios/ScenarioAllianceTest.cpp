// The scenario base's alliance rule: points, the modifier and its cache, who may roll and why not,
// and the computer's worth of an alliance result.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "infra/LocalizeManager.h"
#include "state/Nation.h"

namespace {

using forces_test::ForcesTest;
using S = SideType;

// The alliance hooks of the base, each one settable.
class AllianceScenario : public forces_test::MovementScenario {
 public:
  bool AllianceInUse() const override { return inUse; }
  bool AlliancePhaseDeleted() const override { return deleted; }
  bool AllianceMaySevenOccur() const override { return sevenMayOccur; }
  bool AllianceMayZeroOccur() const override { return zeroMayOccur; }
  bool AllianceUseVP() const override { return useVP; }
  bool AllianceUseCity() const override { return useCity; }
  bool AllianceUseMajorPower() const override { return useMajorPower; }
  // Sides other than the anti-French, Neutral included, read the pro-French count.
  int AllianceCity(SideType side) const override { return side == S::AntiFrench ? antiCities : proCities; }
  double AIAllianceVictoryMaxValue(SideType) const override { return maxValue; }
  // Groups are handed out for the pro-French side alone, so a minor group can raise that side's
  // major power count and never the enemy's. The second argument is ignored.
  std::vector<MinorNationGroupType> MinorNationsGroups(SideType side, bool) const override {
    return side == S::ProFrench ? proGroups : std::vector<MinorNationGroupType>{};
  }

  // With these defaults the modifier is the difference in points alone, and either side may roll
  // once the modifier favours it. Each test switches on the terms it needs.
  bool inUse = true;
  bool deleted = false;
  bool sevenMayOccur = true;
  bool zeroMayOccur = true;
  bool useVP = true;
  bool useCity = false;
  bool useMajorPower = false;
  int antiCities = 0;
  int proCities = 0;
  double maxValue = 1;
  std::vector<MinorNationGroupType> proGroups;
};

// A scenario from January 1805 whose roll window runs from March 1805 to (not into) December
// 1806; the game stands in June 1805.
class ScenarioAllianceTest : public ForcesTest {
 protected:
  // The base set-up runs first, because the scenario and the sequence used below belong to the
  // fixture. The start date decides which month counts as the first one, and the roll dates bound
  // the window, so the tests on reasons depend on both.
  void SetUp() override {
    ForcesTest::SetUp();
    alliance = UseScenario<AllianceScenario>();
    alliance->startYear = 1805;
    alliance->startMonth = 1;
    alliance->allianceRollStart_Year = 1805;
    alliance->allianceRollStart_Month = 3;
    alliance->allianceRollEnd_Year = 1806;
    alliance->allianceRollEnd_Month = 12;
    At(1805, 6);
  }
  // Moves the calendar only. The cached modifier stays as it was.
  void At(int year, int month) {
    sequence->year = year;
    sequence->month = month;
  }
  // Alliance points, with the modifier computed afresh.
  void Points(int anti, int pro) {
    // The points are overwritten, not added to, so the cases of a loop don't build on each other.
    // The reset must come last: without it the next read would still return the modifier of the
    // previous case.
    alliance->allianceVP[S::AntiFrench] = anti;
    alliance->allianceVP[S::ProFrench] = pro;
    alliance->ResetAllianceCache();
  }

  std::shared_ptr<AllianceScenario> alliance;
};

// The modifier is anti-French less pro-French, summed over the terms in use, so a positive one
// favours the anti-French side. With points 5 to 1 and cities 1 to 4 it is 4 - 3 = 1. The
// unlimited form keeps the full sum, as in 9 - 1 = 8, where the bounded form stops at 4.
TEST_F(ScenarioAllianceTest, TheModifierAddsTheTermsInUseAndIsBoundedToFourEitherWay) {
  struct Case {
    std::string name;
    int anti;
    int pro;
    bool useVP;
    bool useCity;
    int unlimited;
    int bounded;
  };
  // The cities are set for all cases, yet they count only in the one with useCity on. The "points
  // not used" case therefore gives 0 although both points and cities differ.
  alliance->antiCities = 1;
  alliance->proCities = 4;
  const std::vector<Case> cases = {
      {"points 5 to 1", 5, 1, true, false, 4, 4},    {"points 9 to 1", 9, 1, true, false, 8, 4},
      {"points 1 to 5", 1, 5, true, false, -4, -4},  {"points 0 to 9", 0, 9, true, false, -9, -4},
      {"points 2 to 5", 2, 5, true, false, -3, -3},  {"equal points", 3, 3, true, false, 0, 0},
      {"points not used", 5, 1, false, false, 0, 0}, {"points and cities 1 to 4", 5, 1, true, true, 1, 1},
  };
  for (const Case& c : cases) {
    // The switches have to be set before Points, which drops the cache. The first modifier read
    // after it then takes them into account.
    alliance->useVP = c.useVP;
    alliance->useCity = c.useCity;
    Points(c.anti, c.pro);
    EXPECT_EQ(alliance->AllianceDRMUnlimited(), c.unlimited) << c.name;
    EXPECT_EQ(alliance->AllianceDRM(), c.bounded) << c.name;
  }
  // The overload with an argument bounds a given number without any scenario state. The limits
  // themselves, -4 and 4, pass unchanged.
  for (auto [modifier, bounded] : std::vector<std::pair<int, int>>{{-7, -4}, {-4, -4}, {-3, -3}, {4, 4}, {6, 4}})
    EXPECT_EQ(Scenario::AllianceDRM(modifier), bounded) << modifier;
}

TEST_F(ScenarioAllianceTest, TheModifierComesFromItsCacheUntilTheCacheIsReset) {
  Points(3, 1);
  // This read is also a step of the test: it fills the cache with 3 - 1 = 2, the value that must
  // survive the increase below.
  ASSERT_EQ(alliance->AllianceDRMUnlimited(), 2);
  alliance->AllianceVPIncrease(S::ProFrench, 4);
  // The points themselves are read live, 1 + 4 = 5, while the modifier still answers from its
  // cache. After the reset it becomes 3 - 5 = -2.
  EXPECT_EQ(alliance->AllianceVP(S::ProFrench), 5);
  EXPECT_EQ(alliance->AllianceDRMUnlimited(), 2) << "points won count from the next half on";
  alliance->ResetAllianceCache();
  EXPECT_EQ(alliance->AllianceDRMUnlimited(), -2);
}

// The second increase adds to the entry left by the first, 2 + 1 = 3, and does not replace it.
TEST_F(ScenarioAllianceTest, PointsOfASideWithoutEntryAreZeroAndAnIncreaseCreatesTheEntry) {
  EXPECT_EQ(alliance->AllianceVP(S::Neutral), 0);
  alliance->AllianceVPIncrease(S::Neutral, 2);
  alliance->AllianceVPIncrease(S::Neutral, 1);
  EXPECT_EQ(alliance->AllianceVP(S::Neutral), 3);
}

TEST_F(ScenarioAllianceTest, MajorPowersCountTheSidesMajorsAndItsMinorGroupsWhollyAlignedWithIt) {
  // Points are switched off so that the modifier asserted below is the difference in major powers
  // alone.
  alliance->useVP = false;
  alliance->useMajorPower = true;
  auto prussia = GD::GetNation(NationType::PR);
  prussia->isMajor = true;
  prussia->side = S::AntiFrench;
  alliance->proGroups = {MinorNationGroupType::Italian};
  // All three members have to stand on the pro-French side for the group to count, and it then
  // adds one power as a whole, not one per member.
  for (NationType member : {NationType::It, NationType::Na, NationType::Sz}) GD::GetNation(member)->side = S::ProFrench;
  // Prussia is one of the two. The other comes from the fixture, since this side has no minor
  // groups here.
  EXPECT_EQ(alliance->AllianceMajorPowers(S::AntiFrench), 2);
  EXPECT_EQ(alliance->AllianceMajorPowers(S::ProFrench), 2) << "France and the Italian states";
  alliance->ResetAllianceCache();
  EXPECT_EQ(alliance->AllianceDRMUnlimited(), 0);

  // A member not yet formed is left out; one on the other side breaks the group.
  GD::GetNation(NationType::Sz)->side = S::Unformed;
  EXPECT_EQ(alliance->AllianceMajorPowers(S::ProFrench), 2);
  GD::GetNation(NationType::Na)->side = S::AntiFrench;
  // Only France is left. The count follows the change of side with no cache reset, whereas the
  // modifier needs one before it reads 2 - 1 = 1. Na, which is no major, adds nothing to the side
  // it joined.
  EXPECT_EQ(alliance->AllianceMajorPowers(S::ProFrench), 1);
  alliance->ResetAllianceCache();
  EXPECT_EQ(alliance->AllianceDRMUnlimited(), 1);
}

// A positive modifier lets the anti-French side roll, provided a seven may occur; a negative one
// lets the pro-French side roll, provided a zero may occur. Points 1 to 2 give -1, so the
// pro-French roll, and at 0 nobody does.
TEST_F(ScenarioAllianceTest, TheFavouredSideRollsInsideTheWindowOnlyWhenItsResultMayOccur) {
  struct Case {
    std::string name;
    int anti;
    int pro;
    bool sevenMayOccur;
    bool zeroMayOccur;
    bool antiRolls;
    bool proRolls;
  };
  const std::vector<Case> cases = {
      {"points 5 to 1", 5, 1, true, true, true, false}, {"points 5 to 1, no seven", 5, 1, false, true, false, false},
      {"points 1 to 2", 1, 2, true, true, false, true}, {"points 1 to 2, no zero", 1, 2, true, false, false, false},
      {"equal points", 2, 2, true, true, false, false},
  };
  for (const Case& c : cases) {
    alliance->sevenMayOccur = c.sevenMayOccur;
    alliance->zeroMayOccur = c.zeroMayOccur;
    Points(c.anti, c.pro);
    EXPECT_EQ(alliance->AllianceMaySideRoll(S::AntiFrench), c.antiRolls) << c.name;
    EXPECT_EQ(alliance->AllianceMaySideRoll(S::ProFrench), c.proRolls) << c.name;
    EXPECT_FALSE(alliance->AllianceMaySideRoll(S::Neutral)) << c.name;
    // The reason is asked for the game as a whole, not per side: it is empty as soon as one side
    // may roll. A result that may not occur gives the same text as an even modifier.
    EXPECT_EQ(alliance->AllianceReasonToNotRoll(),
              c.antiRolls || c.proRolls ? std::nullopt : std::optional<std::string>(L::Str("Alliance_NoRoll_DRM")))
        << c.name;
  }
}

// Several reasons can hold at once, and the order decides which is told. A deleted phase comes
// before the first month, and the first month before the window: January 1805 also lies before
// March, yet the answer is the first turn and not "too early".
TEST_F(ScenarioAllianceTest, NobodyRollsWhenTheRuleIsOffTheFirstMonthOrOutsideTheWindowAndTheReasonSaysWhich) {
  struct Case {
    std::string name;
    bool inUse;
    bool deleted;
    int year;
    int month;
    std::optional<std::string> reason;
  };
  // The two texts name the window's own start and end, so these dates must match the ones in
  // SetUp.
  const std::string early = L::Str("Alliance_TooEarly") + " " + GameSequence::DisplayedYearMonth(1805, 3, false);
  const std::string late = L::Str("Alliance_TooLate") + " " + GameSequence::DisplayedYearMonth(1806, 12, false);
  const std::vector<Case> cases = {
      {"inside the window", true, false, 1805, 6, std::nullopt},
      {"the last month of the window", true, false, 1806, 11, std::nullopt},
      {"the rule is not in use", false, false, 1805, 6, L::Str("Alliance_NoRoll_DRM")},
      {"the phase is deleted", true, true, 1805, 6, L::Str("Alliance_Deleted")},
      {"deleted, even in the first month", true, true, 1805, 1, L::Str("Alliance_Deleted")},
      {"the first month", true, false, 1805, 1, L::Str("Alliance_FirstTurn")},
      {"before the window", true, false, 1805, 2, early},
      {"the end month itself", true, false, 1806, 12, late},
      {"after the window", true, false, 1807, 3, late},
  };
  for (const Case& c : cases) {
    alliance->inUse = c.inUse;
    alliance->deleted = c.deleted;
    At(c.year, c.month);
    // Points 5 to 1 give a modifier of 4, which would let the anti-French side roll. A refusal in
    // this loop thus comes from the rule, the phase or the date.
    Points(5, 1);
    EXPECT_EQ(alliance->AllianceMaySideRoll(S::AntiFrench), !c.reason.has_value()) << c.name;
    EXPECT_EQ(alliance->AllianceReasonToNotRoll(), c.reason) << c.name;
  }
  // The first month stays the reason when the window opened with the scenario.
  alliance->inUse = true;
  alliance->deleted = false;
  // January now lies inside the window, so "too early" no longer applies and the first month alone
  // can hold back the roll.
  alliance->allianceRollStart_Month = 1;
  At(1805, 1);
  EXPECT_EQ(alliance->AllianceReasonToNotRoll(), L::Str("Alliance_FirstTurn"));
}

// The modifier passed in is already relative to the side asked, so both sides get the same worth
// for the same number. The worth is a table value times the scenario's maximum: at 6 it is 0.5 * 2
// = 1. The table does not rise or fall evenly, with 0.25 at 7 but 1 at 8.
TEST_F(ScenarioAllianceTest, TheComputerValuesAResultByItsModifierRelativeToTheFavouredSide) {
  const std::vector<std::pair<int, double>> values = {{-3, 0}, {-2, 1},  {-1, 0.25}, {0, 0.5}, {1, 1}, {3, 1},
                                                      {5, 1},  {6, 0.5}, {7, 0.25},  {8, 1},   {9, 0}};
  alliance->maxValue = 2;
  for (auto [modifier, value] : values) {
    EXPECT_DOUBLE_EQ(alliance->AIAllianceVictoryValue(S::AntiFrench, modifier), 2 * value) << modifier;
    EXPECT_DOUBLE_EQ(alliance->AIAllianceVictoryValue(S::ProFrench, modifier), 2 * value) << modifier;
  }
  // At modifier 1 the table gives full worth, so a 0 here can come only from the hook. The seven
  // concerns the anti-French side and the zero the pro-French, which still gets 1 * 2 = 2 until
  // its own hook is off.
  alliance->sevenMayOccur = false;
  EXPECT_EQ(alliance->AIAllianceVictoryValue(S::AntiFrench, 1), 0) << "no seven can occur";
  EXPECT_EQ(alliance->AIAllianceVictoryValue(S::ProFrench, 1), 2);
  alliance->zeroMayOccur = false;
  EXPECT_EQ(alliance->AIAllianceVictoryValue(S::ProFrench, 1), 0) << "no zero can occur";
}

// The increase moves the modifier towards the favoured side: it is added for the anti-French and
// subtracted for the pro-French. The relative modifier is then made positive for the former and
// negative for the latter. The enemy is valued at the same number with the opposite sign, and the
// maximum worth stays at 1 here.
TEST_F(ScenarioAllianceTest, TheMultiplierIsTheFavouredSidesWorthLessTheEnemysAtTheMovedModifier) {
  struct Case {
    std::string name;
    int anti;
    int pro;
    S favoured;
    int increase;
    int relative;
    double multiplier;
  };
  const std::vector<Case> cases = {
      // d = 2: the anti-French side at |1 + 2| = 3 is worth 1, the pro-French at -3 nothing.
      {"anti-French, modifier 2, increase 1", 2, 0, S::AntiFrench, 1, 3, 1},
      // d = 2: the pro-French side at -|2 - 1| = -1 is worth 0.25, the anti-French at 1 is worth 1.
      {"pro-French, modifier 2, increase 1", 2, 0, S::ProFrench, 1, -1, -0.75},
      // d = -3: the anti-French side at |2 - 3| = 1 is worth 1, the pro-French at -|2 - 3| = -1 is worth 0.25.
      {"anti-French, modifier -3, increase 2", 0, 3, S::AntiFrench, 2, 1, 0.75},
      // d = -3: the pro-French side at -|-3 - 2| = -5 is worth nothing, the anti-French at |-3 - 2| = 5 is worth 1.
      {"pro-French, modifier -3, increase 2", 0, 3, S::ProFrench, 2, -5, -1},
      // d = 6: the anti-French side at 6 is worth 0.5, the pro-French at -6 nothing.
      {"anti-French, modifier 6, no increase", 6, 0, S::AntiFrench, 0, 6, 0.5},
  };
  for (const Case& c : cases) {
    Points(c.anti, c.pro);
    EXPECT_EQ(alliance->AIAllianceVictoryRelativeModifier(c.favoured, c.increase), c.relative) << c.name;
    EXPECT_DOUBLE_EQ(alliance->AIAllianceVictoryMulitplier(c.favoured, c.increase), c.multiplier) << c.name;
  }
  // The increase of 5 is ignored for such a side, and the sign is kept: 0 - 3 = -3.
  Points(0, 3);
  EXPECT_EQ(alliance->AIAllianceVictoryRelativeModifier(S::Neutral, 5), -3) << "any other side reads the modifier";
}

}  // namespace
