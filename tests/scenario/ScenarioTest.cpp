// The scenario base on its own: the plain game's answers, identity texts, calendar, sides, event
// keys, kept dice and resets, and the initialisation a finished scenario object gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "scenario/Scenario.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace {

using test_support::PellmoorTest;

// Works on the base Scenario itself, so the expected values are those a derived scenario inherits
// unless it overrides the hook. Tests write the public fields directly, and each test has its own
// object.
class ScenarioTest : public PellmoorTest {
 protected:
  Scenario plain;
  // Serves only as the argument of the hook that asks for a leader's destination.
  Leader charles{LeaderName::Charles};
};

// The plain game's answers that the rules take as numbers or as a "yes" by default.
TEST_F(ScenarioTest, ThePlainGameAnswersWithItsConstants) {
  // Whole numbers are converted to double so that one table can hold counts, hexes and ratios
  // alike.
  struct Case {
    const char* hook;
    double answer;
    double expected;
  };
  // Several rows use -1 for "none": no destination, no entry modifier, no limit on steps, no sea
  // hex. A caller has to test for it before using the answer as a hex or a count. The cache uses
  // -999 instead as its mark for an empty cache.
  const Case cases[] = {
      {"MaxLandAttacks", double(plain.MaxLandAttacks()), 6},
      {"AISupplyDepotSize", double(plain.AISupplyDepotSize(SideType::ProFrench)), 1},
      {"AISecondAttackThreshold", plain.AISecondAttackThreshold(SideType::AntiFrench), 0.3},
      {"AIAttritionWeight", plain.AIAttritionWeight(SideType::ProFrench), 1},
      {"AIAttritonThreshold", double(plain.AIAttritonThreshold()), 6},
      {"AILeaderStrategicMoveDestination (none)", double(plain.AILeaderStrategicMoveDestination(charles)), -1},
      {"AIAllianceVictoryMaxValue", plain.AIAllianceVictoryMaxValue(SideType::ProFrench), 1},
      {"AllianceVPNapoleon", double(plain.AllianceVPNapoleon()), 2},
      {"AlternateEntryModifier (none)", double(plain.AlternateEntryModifier(NationType::AU)), -1},
      {"MaximumMovableCombatSteps (no limit)", double(plain.MaximumMovableCombatSteps(LeaderName::None)), -1},
      {"MaxSupplyDepotScore", plain.MaxSupplyDepotScore(101), 2},
      {"HighestRatio", plain.HighestRatio(), 4.0},
      {"MaxReplacementSPPerHex", double(plain.MaxReplacementSPPerHex()), 2},
      {"AtSeaHex (none)", double(plain.AtSeaHex()), -1},
      {"ALLIANCE_NOCACHE", double(plain.allianceDRMUnlimitedCache), -999},
      {"baseHexMP", double(plain.baseHexMP), 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.answer, c.expected) << c.hook;

  struct Answer {
    const char* hook;
    bool answer;
    bool expected;
  };
  // Rules that answer true here are on unless a scenario turns them off. The three at the end,
  // campaign naval rules, alliance and force pool, are off until a scenario asks for them.
  const Answer answers[] = {
      {"SkipAttritionOnFirstTurn", plain.SkipAttritionOnFirstTurn(), true},
      {"AICavalryCityGrabbing", plain.AICavalryCityGrabbing(), true},
      {"AIReuseReachableHexes...", plain.AIReuseReachableHexesByLandMovementBetweenForcesOnTheSameHex(), true},
      {"AllianceUseLargeBattle", plain.AllianceUseLargeBattle(), true},
      {"AllianceUseVP", plain.AllianceUseVP(), true},
      {"UseFrenchModifierForForcedMarching", plain.UseFrenchModifierForForcedMarching(), true},
      {"UseReinforcement", plain.UseReinforcement(), true},
      {"ForFeitReinforcement", plain.ForFeitReinforcement(SideType::ProFrench), true},
      {"MayChooseLosses", plain.MayChooseLosses(), true},
      {"DoLandUnitsSurrenderUponConquest", plain.DoLandUnitsSurrenderUponConquest(NationType::PR), true},
      {"DoNavalUnitsSurrenderUponConquest", plain.DoNavalUnitsSurrenderUponConquest(NationType::PR), true},
      {"IsUsingSpecialCost...OnlyIfInvaded", plain.IsUsingSpecialCostForSpanishPortugueseUnitsOnlyIfInvaded(), true},
      {"IsUsingCampaignNavalRules", plain.IsUsingCampaignNavalRules(), false},
      {"AllianceInUse", plain.AllianceInUse(), false},
      {"UseForcePool", plain.UseForcePool(), false},
  };
  for (const Answer& c : answers) EXPECT_EQ(c.answer, c.expected) << c.hook;
}

TEST_F(ScenarioTest, ThePlainGameIsPlayedSoloOrOnlineBySidesThatExist) {
  struct Case {
    GameType type;
    bool compatible;
  };
  // The list names the accepted types one by one: SoloAI is refused although Solo is accepted, and
  // an online game still waiting for its opponent is refused although Online is accepted.
  for (const Case& c :
       {Case{GameType::Undefined, false}, Case{GameType::Solo, true}, Case{GameType::SoloAI, false},
        Case{GameType::HotSeat, false}, Case{GameType::Online, true}, Case{GameType::OnlineWaitingForOpponent, false}})
    EXPECT_EQ(plain.IsCompatibleWithGameType(c.type), c.compatible) << EnumName(c.type);
  // None is the single side refused; Both counts as a side that may be picked.
  EXPECT_FALSE(plain.MayPlayerPicksSide(SideType::None));
  for (SideType side : {SideType::ProFrench, SideType::AntiFrench, SideType::Both})
    EXPECT_TRUE(plain.MayPlayerPicksSide(side)) << EnumName(side);
}

TEST_F(ScenarioTest, TheComputerAttacksMoreReadilyUnlessItDefends) {
  EXPECT_DOUBLE_EQ(plain.AIAttackThreshold(), 0.15);
  // Defense stands second on purpose: the threshold rises from 0.15 to 1.0 when the strategy is
  // anywhere in the list, not just at its head.
  plain.aiStrategies = {AIStrategy::North, AIStrategy::Defense};
  EXPECT_DOUBLE_EQ(plain.AIAttackThreshold(), 1.0);
  // In the plain game the update empties the list, so strategies written by hand do not outlast
  // it.
  plain.UpdateAIStrategy();
  EXPECT_TRUE(plain.AIStrategies().empty()) << "the plain game follows no strategy";
}

TEST_F(ScenarioTest, EveryScenarioOffersTheThreeRulesOfThePlainGameAsOptions) {
  std::vector<OptionType> offered;
  for (const auto& [type, option] : plain.AvailableOptions()) {
    offered.push_back(type);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->name, type);
  }
  // The order is part of the contract: random options take one roll each in this order, and a
  // change here would give the same dice to other options.
  EXPECT_EQ(offered, (std::vector<OptionType>{OptionType::ManoeuvreSurLesArrieres, OptionType::CavalryCharge,
                                              OptionType::FrenchImperialGuard}));
  // Two calls return different objects, so a mark set on an offered option does not show up in the
  // next list.
  EXPECT_NE(plain.AvailableOptions().begin()->second, plain.AvailableOptions().begin()->second) << "new each time";
  EXPECT_TRUE(plain.MandatoryOptions().empty());
}

TEST_F(ScenarioTest, TextsAreLocalisedFromTheirKeysAndMissingNotesGiveNoText) {
  // Empty fields must give empty text. Looking up an empty key would show something that is no
  // note at all.
  EXPECT_EQ(plain.Notes(), "") << "not the key of a missing text";
  EXPECT_EQ(plain.History(), "");
  plain.notes = "Scenario_Egypt_Notes";
  plain.history = "Scenario_Egypt_History";
  EXPECT_EQ(plain.Notes(), L::Str("Scenario_Egypt_Notes"));
  EXPECT_EQ(plain.History(), L::Str("Scenario_Egypt_History"));
  // The static form takes any title, while the member form used below reads the scenario's own
  // field.
  EXPECT_EQ(Scenario::DisplayTitle(ScenarioTitle::Marengo), L::Str("Scenario_Marengo"));
  plain.title = ScenarioTitle::Wagram;
  EXPECT_EQ(plain.DisplayTitle(), L::Str("Scenario_Wagram"));
  EXPECT_EQ(plain.AIDisclaimer(), "");
  EXPECT_FALSE(plain.SpecialRulesSummary().has_value());
  EXPECT_EQ(plain.AllianceVictoryDescription(),
            L::Str("Alliance_Victory_Description") + " (2) \n" + L::Str("Alliance_Victory_Description2"));
}

TEST_F(ScenarioTest, TheDatesAreShownAsShortMonthsAndYears) {
  // Shows the default span, January 1805 to December 1815, which the turn counts below also start
  // from.
  EXPECT_EQ(plain.StartEndYearMonth(), L::Str("Month_Short_1") + " 1805 - " + L::Str("Month_Short_12") + " 1815");
  EXPECT_EQ(plain.Year(), "1805");
  EXPECT_EQ(plain.MonthNumber(), "1");
}

// A scenario whose end the hooks move one month on, as an option may.
class LongerScenario : public Scenario {
 public:
  // These hooks put the end at January 1816, one month after the fields. If the last turn were
  // counted from them it would be 133.
  int EndMonth() const override { return 1; }
  int EndYear() const override { return endYear + 1; }
};

TEST_F(ScenarioTest, TheLastTurnCountsFromTheEndFieldsNotTheEndHooks) {
  // Both ends count: (1815 - 1805) * 12 + 12 - 1 + 1 = 132.
  EXPECT_EQ(plain.AbsoluteTurnEnd(), 132);
  LongerScenario longer;
  EXPECT_EQ(longer.AbsoluteTurnEnd(), 132);
  // Starting in August takes off seven months: 120 + 12 - 8 + 1 = 125.
  longer.startMonth = 8;
  EXPECT_EQ(longer.AbsoluteTurnEnd(), 125);
}

TEST_F(ScenarioTest, AnAbsoluteTurnGivesTheCalendarMonthAndYear) {
  struct Case {
    int startYear, startMonth, turn, month, year;
  };
  // Turn 1 is the start month itself. For a start in September 1805, turn 120 lies 119 months
  // later: counting months from 0, 8 + 119 = 127 = 10 * 12 + 7, which is August 1815. The rows
  // starting in December 1800 cover the edge where a remainder of 0 must still read as month 12.
  const Case cases[] = {
      {1805, 1, 1, 1, 1805},   {1805, 1, 12, 12, 1805}, {1805, 1, 13, 1, 1806},  {1805, 5, 9, 1, 1806},
      {1800, 12, 1, 12, 1800}, {1800, 12, 2, 1, 1801},  {1805, 9, 120, 8, 1815},
  };
  for (const Case& c : cases) {
    plain.startYear = c.startYear;
    plain.startMonth = c.startMonth;
    EXPECT_EQ(plain.AbsoluteMonth(c.turn), c.month) << c.startYear << "-" << c.startMonth << " turn " << c.turn;
    EXPECT_EQ(plain.AbsoluteYear(c.turn), c.year) << c.startYear << "-" << c.startMonth << " turn " << c.turn;
  }
  // The pair is the inverse of the sequence's count of turns.
  plain.startYear = 1792;
  plain.startMonth = 4;
  // Twenty-five years of turns from a start in mid-year. For example turn 10 is January 1793, and
  // 12 + 1 - 4 + 1 gives 10 back.
  for (int turn = 1; turn <= 300; ++turn) {
    int year = plain.AbsoluteYear(turn), month = plain.AbsoluteMonth(turn);
    ASSERT_EQ((year - 1792) * 12 + month - 4 + 1, turn);
  }
}

TEST_F(ScenarioTest, ASideOutsideTheListIsNone) {
  EXPECT_EQ(plain.Side(0), SideType::ProFrench);
  EXPECT_EQ(plain.Side(1), SideType::AntiFrench);
  // An index past the end or below zero is answered with None and does not read outside the list.
  EXPECT_EQ(plain.Side(2), SideType::None);
  EXPECT_EQ(plain.Side(-1), SideType::None);
}

TEST_F(ScenarioTest, AMajorPowerCountsItsConquestsFromItsFlag) {
  EXPECT_EQ(Scenario::ConqueredKey(NationType::FR), "CONQUERED_FR");
  EXPECT_EQ(Scenario::InvasionKey(NationType::RU), "INVASION_RU");
  // The key takes the enumerator's name letter for letter, so Ho keeps its small o; a key typed in
  // capitals would not find the flag.
  EXPECT_EQ(Scenario::AnnexedKey(NationType::Ho), "ANNEXED_Ho");
  struct Case {
    const char* flag;
    int count;
  };
  EXPECT_EQ(plain.NbTimesMPConqered(NationType::AU), 0) << "no flag";
  // Only text that is a number from end to end counts. "2x" gives 0 and not 2, and "ON" or an
  // empty flag also counts as no conquest.
  for (const Case& c : {Case{"2", 2}, Case{"0", 0}, Case{"ON", 0}, Case{"2x", 0}, Case{"", 0}}) {
    plain.events[Scenario::ConqueredKey(NationType::AU)] = c.flag;
    EXPECT_EQ(plain.NbTimesMPConqered(NationType::AU), c.count) << '"' << c.flag << '"';
  }
  EXPECT_EQ(plain.NbTimesMPConqered(NationType::PR), 0) << "another nation's flag";
}

TEST_F(ScenarioTest, AnEventFlagReadsAsAWholeNumberUpToAThousandElseZeroWithALogLine) {
  struct Case {
    const char* text;
    int value;
    bool logged;
  };
  // A zero alone does not tell whether a flag exists: an absent flag and an unreadable one both
  // read as 0, and only HasEvent separates them.
  EXPECT_EQ(plain.EventValue("FLAG"), 0);
  EXPECT_FALSE(plain.HasEvent("FLAG"));
  // The cases sit on the limits: 1000 is accepted and 1001 is not, a trailing space spoils the
  // number, and the last text is too large for a 32-bit int, so it must be turned down and not
  // wrap round. "0" is a proper value and logs nothing.
  for (const Case& c : {Case{"7", 7, false}, Case{"0", 0, false}, Case{"1000", 1000, false}, Case{"1001", 0, true},
                        Case{"-1", 0, true}, Case{"ON", 0, true}, Case{"3 ", 0, true}, Case{"99999999999", 0, true}}) {
    // Without this a line logged for an earlier case would be found again and count for the next
    // one.
    LogUtil::ResetForTests();
    plain.events["FLAG"] = c.text;
    EXPECT_EQ(plain.EventValue("FLAG"), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(plain.HasEvent("FLAG"));
    bool logged = false;
    for (const auto& entry : LogUtil::Entries())
      logged = logged || entry.condition.find("Event flag FLAG") != std::string::npos;
    EXPECT_EQ(logged, c.logged) << '"' << c.text << '"';
  }
}

TEST_F(ScenarioTest, TheDiceOfTheHalfTurnAreKeptPerHexAndPerNationAndArea) {
  // Zero stands for "no roll kept" in all three kinds of dice here.
  EXPECT_EQ(plain.GetSiegeDieRoll(2516), 0);
  plain.SetSiegeDieRoll(2516, 3);
  plain.SetSiegeDieRoll(2516, 5);
  plain.SetSiegeDieRoll(2633, 1);
  EXPECT_EQ(plain.GetSiegeDieRoll(2516), 5) << "a second roll replaces the first";
  EXPECT_EQ(plain.GetSiegeDieRoll(2633), 1);

  // The key is the pair of nation and area: the same nation keeps 4 and 6 for areas 2 and 3 side
  // by side, and another nation in area 2 still has no roll.
  plain.SetAttritionLocalDieRoll(NationType::FR, 2, 4);
  plain.SetAttritionLocalDieRoll(NationType::FR, 3, 6);
  EXPECT_EQ(plain.GetAttritionLocalDieRoll(NationType::FR, 2), 4);
  EXPECT_EQ(plain.GetAttritionLocalDieRoll(NationType::FR, 3), 6);
  EXPECT_EQ(plain.GetAttritionLocalDieRoll(NationType::AU, 2), 0);
  plain.SetAttritionGlobalDieRoll(2);
  EXPECT_EQ(plain.GetAttritionGlobalDieRoll(), 2);

  // One reset clears the global roll and the local ones together but leaves the sieges, which need
  // their own call.
  plain.ResetAttritionDieRoll();
  EXPECT_EQ(plain.GetAttritionGlobalDieRoll(), 0);
  EXPECT_EQ(plain.GetAttritionLocalDieRoll(NationType::FR, 2), 0);
  EXPECT_EQ(plain.GetSiegeDieRoll(2516), 5) << "the siege rolls have their own reset";
  plain.ResetSiegeDieRoll();
  EXPECT_EQ(plain.GetSiegeDieRoll(2516), 0);
}

TEST_F(ScenarioTest, TheAllianceResetsEmptyThePointsAndTheCache) {
  // The object was made by its constructor alone, so the step that Create otherwise takes care of
  // is called by hand before the alliance data is used.
  plain.InitAfterConstruction();
  plain.allianceVP[SideType::AntiFrench] = 3;
  plain.allianceZero = 1;
  plain.allianceSeven = 2;
  plain.ResetAllianceData();
  // After the reset no side has an entry, not even one of 0 points, so code that looks a side up
  // must allow for that.
  EXPECT_TRUE(plain.allianceVP.empty()) << "the sides' entries are not made again";
  EXPECT_EQ(plain.allianceZero, 0);
  EXPECT_EQ(plain.allianceSeven, 0);
  plain.SetAllianceDRMUnlimitedCache(3);
  EXPECT_EQ(plain.allianceDRMUnlimitedCache, 3);
  // Puts the empty mark back in place of the stored 3. Zero would not do as a mark, since it can
  // be a real modifier.
  plain.ResetAllianceCache();
  EXPECT_EQ(plain.allianceDRMUnlimitedCache, Scenario::ALLIANCE_NOCACHE);
}

// A scenario whose own sides differ from the base's.
class ThreeSidedScenario : public Scenario {
 public:
  // Differs from the base's ProFrench, AntiFrench both in order and in the third side, so a list
  // taken from the base would be noticed.
  std::vector<SideType> Sides() const override {
    return {SideType::AntiFrench, SideType::ProFrench, SideType::Neutral};
  }
};

TEST_F(ScenarioTest, AFinishedScenarioHoldsAlliancePointsForItsOwnSides) {
  // The entries have to be made after construction: a virtual call from the base constructor would
  // reach the base's Sides() and leave out Neutral. Create returns the object with that step
  // already done.
  auto scenario = Scenario::Create<ThreeSidedScenario>();
  std::vector<SideType> keys;
  for (const auto& [side, points] : scenario->allianceVP) {
    keys.push_back(side);
    EXPECT_EQ(points, 0);
  }
  EXPECT_EQ(keys, (std::vector<SideType>{SideType::AntiFrench, SideType::ProFrench, SideType::Neutral}));
}

TEST_F(ScenarioTest, TheRulebookScenarioIsADummyUnderTheCampaignNavalRules) {
  HelpScenario help;
  EXPECT_TRUE(help.isDummy);
  EXPECT_EQ(help.title, ScenarioTitle::Help);
  EXPECT_TRUE(help.IsUsingCampaignNavalRules());
  EXPECT_FALSE(Scenario::IsHistorical(&help));
  EXPECT_FALSE(Scenario::IsTutorial(&help));
  // Both questions are static and take a pointer, so they can be asked when there is no scenario;
  // null is neither historical nor a tutorial.
  EXPECT_FALSE(Scenario::IsHistorical(nullptr));
  EXPECT_FALSE(Scenario::IsTutorial(nullptr));
}

}  // namespace
