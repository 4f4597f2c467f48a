// The Italian campaign of 1796 on the map of Europe: its armies, alignment, schedule, supply
// cities, victory, computer tuning, and two scripted games played to their ends.
#include <gtest/gtest.h>

#include "infra/LocalizeManager.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/early/TheItalianCampaignIntroductory.h"
#include "state/Side.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

using early_test::EarlyScenarioTest;

// Holds the scenario under its concrete type, so tests can call its own rules as well as the
// general ones. GoogleTest builds a new fixture object for each test, and each one goes through
// SetUp again, so a changed city or an eliminated force is set up afresh by the next Start.
class TheItalianCampaignTest : public EarlyScenarioTest {
 protected:
  // The base SetUp must run before Start. If the cast yields null, the fatal assertion makes
  // GoogleTest skip the test body, so the tests can use the pointer without checking it.
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    scenario = std::dynamic_pointer_cast<TheItalianCampaignIntroductory>(Start(ScenarioTitle::TheItalianCampaign));
    ASSERT_NE(scenario, nullptr);
  }
  std::shared_ptr<TheItalianCampaignIntroductory> scenario;
};

// The hex of Genoa is checked first because the expected rows mix literal hex numbers with
// looked-up ones. If the map were renumbered, this line would fail along with the literals and
// show why. The vectors are compared in order, so the sequence of stacks and of units within a
// stack matters too.
TEST_F(TheItalianCampaignTest, SetUpPlacesTwoFrenchAndFiveAustrianStacks) {
  EXPECT_EQ(Hex("Genoa"), 1624);
  EXPECT_EQ(ForcesByHex(), (std::vector<std::string>{
                               "1623: Bonaparte, Massena, Augereau, Lambda_FR_A, 11 FR I, 1 FR C",
                               "1622: Lambda_FR_B, 2 FR I, 1 FR C",
                               "1624: Lambda_AU_D, 4 AU I, 1 AU C",
                               "1625: Lambda_AU_E, 1 AU I, 1 AU C",
                               std::to_string(Hex("Turin")) + ": Beaulieu, 5 AU I, 1 AU C",
                               std::to_string(Hex("Milan")) + ": Lambda_AU_C, 1 AU I, 1 AU C",
                               "1627: 1 AU C",
                           }));
}

// Walks every nation rather than a chosen few, so a nation wrongly brought into play fails as well
// as one on the wrong side. France alone is expected as ProFrench, four nations as AntiFrench, and
// the rest as NotInPlay.
TEST_F(TheItalianCampaignTest, FranceFacesAustriaAndItsThreeItalianAndGermanAllies) {
  for (const auto& nation : GD::AllNations()) {
    NationType type = nation->nationType();
    SideType expected =
        type == NationType::FR ? SideType::ProFrench
        : type == NationType::AU || type == NationType::Ba || type == NationType::It || type == NationType::Rc
            ? SideType::AntiFrench
            : SideType::NotInPlay;
    EXPECT_EQ(nation->side, expected) << EnumName(type);
  }
}

TEST_F(TheItalianCampaignTest, EachMonthBringsItsScheduleThenTheTwoReplacements) {
  int lyon = Hex("Lyon"), toulon = Hex("Toulon"), innsbruck = Hex("Innsbruck"), munich = Hex("Munich");
  // Gives the place with a leading space: hex 1624 becomes " at 1624". The replacement rows
  // already end in "at", so they cut the first three characters and append only " 1624".
  auto at = [](int hex) { return " at " + std::to_string(hex); };
  std::string replacements[] = {"PotentialReplacement AntiFrench [1 AU I] at" + at(munich).substr(3),
                                "PotentialReplacement ProFrench [1 FR I] at" + at(lyon).substr(3)};
  struct Month {
    int month;
    std::vector<std::string> expected;
  } months[] = {
      {5, {"Scheduled ProFrench [Kellerman, 3 FR I, 1 FR C]" + at(lyon), "Scheduled ProFrench [1 FR I]" + at(toulon)}},
      {6, {}},
      {7,
       {"Scheduled ProFrench [Joubert] at leader Massena", "Scheduled ProFrench [1 FR I]" + at(lyon),
        "Scheduled AntiFrench [Wurmser, Quasdanovich, Davidovich, Meszaros, 4 AU I, 1 AU C]" + at(innsbruck),
        "Removal AntiFrench [Beaulieu] at none"}},
      {8, {"Scheduled ProFrench [1 FR I]" + at(lyon), "Scheduled AntiFrench [1 AU I]" + at(innsbruck)}},
      {9,
       {"Scheduled ProFrench [2 FR I]" + at(lyon), "Scheduled ProFrench [1 FR I]" + at(toulon),
        "Scheduled AntiFrench [2 AU I]" + at(munich)}},
  };
  // The two replacement rows are expected after the scheduled ones, the AntiFrench row before the
  // ProFrench one. June has no schedule of its own, so its expected list is just these two rows.
  for (auto& m : months) {
    m.expected.push_back(replacements[0]);
    m.expected.push_back(replacements[1]);
    EXPECT_EQ(Reinforcements(1796, m.month), m.expected) << "1796-" << m.month;
  }
}

// Covers the fallback for a leader who is due to join another leader. With Massena on the map the
// July row names him; without him it reads "at colour".
TEST_F(TheItalianCampaignTest, JoubertGoesToAnySuppliedFrenchForceOnceMassenaIsGone) {
  // Massena starts in the same stack as Bonaparte, so eliminating that one force takes away the
  // leader Joubert would join.
  Eliminate(ForceOf(LeaderName::Bonaparte));
  auto july = Reinforcements(1796, 7);
  // Fatal, because the next line reads the first element and an empty list would be read out of
  // bounds.
  ASSERT_GE(july.size(), 1u);
  EXPECT_EQ(july[0], "Scheduled ProFrench [Joubert] at colour");
}

// Looks through all July rows for the word "Removal" instead of comparing the whole list, so a
// change to the July schedule does not break this test.
TEST_F(TheItalianCampaignTest, BeaulieuIsRemovedOnlyWhileHeIsOnTheMap) {
  Eliminate(ForceOf(LeaderName::Beaulieu));
  for (const auto& row : Reinforcements(1796, 7)) EXPECT_EQ(row.find("Removal"), std::string::npos) << row;
}

// Follows one French infantry unit through the pool. The side with a unit waiting gets a definite
// "Replacement" row, while the other side's row stays "PotentialReplacement".
TEST_F(TheItalianCampaignTest, InfantryInThePoolMakesTheMonthlyReplacementReal) {
  GD::AddToForcePool(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::I));
  GD::ApplyTempLossAndForcePool();
  auto may = Reinforcements(1796, 5);
  // May has two scheduled rows followed by two replacement rows, so indexes 2 and 3 are the
  // AntiFrench and ProFrench replacements.
  ASSERT_EQ(may.size(), 4u);
  // rfind with position 0 can only match at the start of the string, so this is a test for a
  // prefix.
  EXPECT_EQ(may[2].rfind("PotentialReplacement AntiFrench", 0), 0u) << may[2];
  EXPECT_EQ(may[3], "Replacement ProFrench [1 FR I] at " + std::to_string(Hex("Lyon")));
  // June is asked for while the pooled unit is still counted for May. One unit cannot serve two
  // months, so the French row for June is only potential again.
  auto june = Reinforcements(1796, 6);
  ASSERT_EQ(june.size(), 2u);
  EXPECT_EQ(june[1].rfind("PotentialReplacement ProFrench", 0), 0u) << "the one unit is promised to May";
}

// The cases vary nation and unit type separately: French and Austrian cavalry fail on type,
// Italian and Bavarian infantry on nation. Both conditions must hold for a unit to be pooled.
TEST_F(TheItalianCampaignTest, OnlyFrenchAndAustrianInfantryGoToThePool) {
  struct Case {
    NationType nation;
    LandUnitType type;
    bool pooled;
  } cases[] = {{NationType::FR, LandUnitType::I, true},  {NationType::AU, LandUnitType::I, true},
               {NationType::FR, LandUnitType::C, false}, {NationType::AU, LandUnitType::C, false},
               {NationType::It, LandUnitType::I, false}, {NationType::Ba, LandUnitType::I, false}};
  for (const auto& c : cases)
    EXPECT_EQ(scenario->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(c.nation, c.type)), c.pooled)
        << EnumName(c.nation) << " " << EnumName(c.type);
  EXPECT_TRUE(scenario->UseForcePool());
  EXPECT_FALSE(scenario->AllianceInUse());
  EXPECT_FALSE(scenario->ForFeitReinforcement(SideType::ProFrench));
  EXPECT_TRUE(scenario->NearestCityReinforcement(SideType::AntiFrench));
}

// A French or Austrian force asking about a city: control, unbesieged enemy steps, a major city
// and the home territory of its colour decide.
TEST_F(TheItalianCampaignTest, SupplyCitiesFollowControlTerrainTerritoryAndUnbesiegedEnemies) {
  // The starting stacks are cleared so that the only steps in a city are those placed below;
  // Milan, for one, starts with Austrians in it.
  RemoveAllForces();
  auto grid = Map();
  auto france = NationOf(NationType::FR), austria = NationOf(NationType::AU);
  int lyon = Hex("Lyon"), milan = Hex("Milan");
  ASSERT_TRUE(grid->HasMajorOrCapitalCity(lyon));
  ASSERT_TRUE(grid->HasMajorOrCapitalCity(milan));
  // A plain city inside France.
  int plainFrench = -1;
  // Keeps the last city that is not major. If there were none the value would stay at -1, and the
  // assertion below would stop the test before a bad hex is used.
  for (int hex : france->CityHexes())
    if (!grid->HasMajorOrCapitalCity(hex)) plainFrench = hex;
  ASSERT_GT(plainFrench, 0);
  auto french = Place(lyon, NationType::FR, 1);
  auto austrian = Place(milan, NationType::AU, 1);
  Control(lyon, SideType::ProFrench);
  Control(milan, SideType::AntiFrench);
  Control(plainFrench, SideType::ProFrench);
  // The two positive cases come first. Each refusal after them changes one circumstance, so that a
  // failure points to a single rule.
  EXPECT_TRUE(scenario->IsCitySupplySource(lyon, *french, france->color()));
  EXPECT_TRUE(scenario->IsCitySupplySource(milan, *austrian, austria->color()));
  EXPECT_FALSE(scenario->IsCitySupplySource(plainFrench, *french, france->color())) << "not a major city";
  EXPECT_FALSE(scenario->IsCitySupplySource(milan, *french, france->color())) << "held by the enemy";
  EXPECT_FALSE(scenario->IsCitySupplySource(lyon, *french, NationOf(NationType::EN)->color())) << "another colour";
  // Control is handed to the Austrian side so that holding the city is no longer in question, and
  // only the home territory can make the answer false.
  Control(lyon, SideType::AntiFrench);
  EXPECT_FALSE(scenario->IsCitySupplySource(lyon, *austrian, austria->color())) << "France is not Austria's home";
  // French control is restored first; otherwise the next refusal could come from control rather
  // than from the enemy steps.
  Control(lyon, SideType::ProFrench);
  auto besieged = Place(lyon, NationType::AU, 2);
  EXPECT_FALSE(scenario->IsCitySupplySource(lyon, *french, france->color())) << "an unbesieged enemy";
  // The same two Austrian steps stay in the hex. Only their state changes, to inside the city and
  // under siege, and that is enough to make Lyon a source again.
  besieged->inCity = true;
  besieged->siegeValue = 1;
  EXPECT_TRUE(scenario->IsCitySupplySource(lyon, *french, france->color())) << "a besieged enemy";
}

TEST_F(TheItalianCampaignTest, TheFrenchWinAtOnceWithTheFourKeyCitiesAndAnOuterOne) {
  ASSERT_EQ(scenario->victoryConditions.size(), 2u);
  EXPECT_EQ(scenario->victoryConditions[0]->type, VictoryConditionType::DenyProFrenchVictory);
  EXPECT_EQ(scenario->victoryConditions[1]->type, VictoryConditionType::TheItalianCampaign_France);
  // The four key cities are necessary but not sufficient. Checking the condition before and after
  // Venice changes hands shows that the outer city completes it. This relies on no outer city
  // being French at the start.
  for (const char* city : {"Genoa", "Turin", "Toulon", "Milan"}) Control(city, SideType::ProFrench);
  EXPECT_FALSE(scenario->victoryConditions[1]->IsFulfilled()) << "the key cities alone";
  Control("Venice", SideType::ProFrench);
  EXPECT_TRUE(scenario->victoryConditions[1]->IsFulfilled());
  // The text is compared with that of a freshly built condition, so rewording or translating it
  // does not break the test. A side without a condition gets an empty string.
  EXPECT_EQ(scenario->VictoryConditionsText(SideType::ProFrench),
            VictoryCondition::BuildCondition(VictoryConditionType::TheItalianCampaign_France)->DisplayText());
  EXPECT_EQ(scenario->VictoryConditionsText(SideType::AntiFrench),
            VictoryCondition::BuildCondition(VictoryConditionType::DenyProFrenchVictory)->DisplayText());
  EXPECT_EQ(scenario->VictoryConditionsText(SideType::Neutral), "");
}

TEST_F(TheItalianCampaignTest, TheRulesSummaryHasFiveSectionsAndEndsWithTwoLineBreaks) {
  auto text = scenario->SpecialRulesSummary();
  // Fatal, since the optional is dereferenced on the next line.
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "<b>" + L::Str("Alliance") + "</b>\n" + L::Str("Scenario_SpecialRules_NoAlliance") + "\n\n<b>" +
                       L::Str("Scenario_SpecialRules_Supply") + "</b>\n" +
                       L::Str("Scenario_TheItalianCampaign_SpecialRules_Supply") + "\n\n<b>" +
                       L::Str("Scenario_SpecialRules_OutOfPlay") + "</b>\n" +
                       L::Str("Scenario_TheItalianCampaign_SpecialRules_OutOfPlay") + "\n\n<b>" + L::Str("Nation_AU") +
                       "</b>\n" + L::Str("Scenario_TheItalianCampaign_SpecialRules_Austria") + "\n\n<b>" +
                       L::Str("Bonaparte") + "</b>\n" + L::Str("Scenario_TheItalianCampaign_Bonaparte") + "\n\n");
}

// Changes one circumstance at a time and watches the value move. Turin goes from 10 to 100 when an
// outer city is French too, and from 10 to 20 and then 50 as the turns run out. Mantua goes from 3
// to 30 when a third key city falls.
TEST_F(TheItalianCampaignTest, KeyAndOuterCitiesAreWorthMoreAsTheFrenchCloseIn) {
  RemoveAllForces();
  scenario->aiSide = SideType::AntiFrench;
  auto grid = Map();
  int turin = Hex("Turin"), venice = Hex("Venice"), mantua = Hex("Mantua");
  // Asked for a siege by the side whose own source the city is (or of no source): the base value
  // times the multiplier, without the additions of supply and bridges.
  auto weighted = [&](int hex, SideType grabbing) { return scenario->AICityValue(hex, grabbing, true); };
  for (const char* city : {"Genoa", "Turin", "Toulon", "Milan", "Mantua", "Innsbruck", "Venice"})
    Control(city, SideType::AntiFrench);
  Control("Toulon", SideType::ProFrench);
  Control("Genoa", SideType::ProFrench);
  // Turin must be a source for neither side, or a supply share could enter the values expected
  // below.
  ASSERT_FALSE(scenario->IsCitySupplySource(turin, NationType::FR));
  ASSERT_FALSE(scenario->IsCitySupplySource(turin, NationType::AU));
  SetMonth(1796, 5);
  ASSERT_GT(GD::GameSequence()->TurnsLeft(SideType::AntiFrench), 2);
  EXPECT_EQ(weighted(turin, SideType::ProFrench), 10) << "a key city, turns to spare, no outer city French";
  Control("Venice", SideType::ProFrench);
  EXPECT_EQ(weighted(turin, SideType::ProFrench), 100) << "two key cities and an outer one French";
  EXPECT_EQ(weighted(mantua, SideType::AntiFrench), 3) << "an outer city while two key cities are French";
  // Turin joins Toulon and Genoa as the third French key city, which raises Mantua tenfold.
  Control("Turin", SideType::ProFrench);
  EXPECT_EQ(weighted(mantua, SideType::AntiFrench), 30) << "an outer city once three key cities are French";
  // Puts control back to what it was for the first value of 10, so that the 20 and 50 below come
  // from the calendar alone.
  Control("Turin", SideType::AntiFrench);
  Control("Venice", SideType::AntiFrench);
  SetMonth(1796, 8);
  EXPECT_EQ(weighted(turin, SideType::ProFrench), 20) << "two turns left";
  SetMonth(1796, 9);
  EXPECT_EQ(weighted(turin, SideType::ProFrench), 50) << "the last turn";
  EXPECT_EQ(weighted(Hex("Munich"), SideType::AntiFrench), 0);
  EXPECT_EQ(weighted(Hex("Munich"), SideType::ProFrench), 1) << "an enemy source while the other side has turns";
  EXPECT_EQ(scenario->AICityValue(venice, SideType::AntiFrench, false), weighted(venice, SideType::AntiFrench))
      << "its own source adds nothing on the last turn";
  // Back in May with the siege flag off, the additions appear: 1 for the side's own source, and 1
  // more if the hex has a bridge. In September the same call added nothing.
  SetMonth(1796, 5);
  EXPECT_EQ(scenario->AICityValue(venice, SideType::AntiFrench, false),
            weighted(venice, SideType::AntiFrench) + 1 + (grid->HasBridge(venice) ? 1 : 0))
      << "its own source outside a siege, and a bridge";
}

// Both computer sides share the same seven cities in the same order and differ only in the steps
// wanted: France asks for 1 in Toulon and 2 in Innsbruck, Austria the reverse. With no computer
// side the table is empty.
TEST_F(TheItalianCampaignTest, GarrisonsDependOnTheComputersSide) {
  struct Case {
    SideType side;
    std::vector<int> needs;
  } cases[] = {{SideType::ProFrench, {1, 2, 2, 2, 2, 2, 1}},
               {SideType::AntiFrench, {2, 2, 2, 2, 1, 2, 1}},
               {SideType::None, {}}};
  // On the first turn the framework keeps the table as it is.
  for (const auto& c : cases) {
    scenario->aiSide = c.side;
    auto garrison = scenario->AIGarrisonNeeds();
    std::vector<int> hexes, needs;
    for (const auto& [hex, need] : garrison) {
      hexes.push_back(hex);
      needs.push_back(need);
    }
    EXPECT_EQ(needs, c.needs) << EnumName(c.side);
    // Hexes and needs are filled in pairs, so an empty list of needs already proves there are no
    // hexes to compare.
    if (!c.needs.empty()) {
      EXPECT_EQ(hexes, (std::vector<int>{Hex("Toulon"), Hex("Genoa"), Hex("Milan"), Hex("Turin"), Hex("Innsbruck"),
                                         Hex("Mantua"), Hex("Venice")}));
    }
  }
}

// The lists are compared in order. The filter on control applies to the French list only: the
// Austrian one still contains Turin and Milan although its own side holds them.
TEST_F(TheItalianCampaignTest, FrenchDestinationsLeaveOutTheCitiesFranceHolds) {
  auto french = ForceOf(LeaderName::Bonaparte);
  auto austrian = ForceOf(LeaderName::Beaulieu);
  Control("Toulon", SideType::ProFrench);
  Control("Turin", SideType::AntiFrench);
  Control("Milan", SideType::AntiFrench);
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*french),
            (std::vector<int>{Hex("Turin"), Hex("Innsbruck"), Hex("Venice"), Hex("Milan"), Hex("Mantua")}));
  EXPECT_EQ(scenario->AIStrategicMove_DestinationHexes(*austrian),
            (std::vector<int>{Hex("Toulon"), Hex("Turin"), Hex("Milan"), Hex("Mantua")}));
  // Once all six candidate cities are French, nothing is left to aim at, and the result is an
  // empty list.
  for (const char* city : {"Toulon", "Turin", "Innsbruck", "Venice", "Milan", "Mantua"})
    Control(city, SideType::ProFrench);
  EXPECT_TRUE(scenario->AIStrategicMove_DestinationHexes(*french).empty());
}

TEST_F(TheItalianCampaignTest, TheComputerAttacksAsFranceAndDefendsAsAustria) {
  scenario->aiSide = SideType::ProFrench;
  // Starts from the opposite strategy, so the check passes only if the update replaces it. The
  // Austrian half does the same, starting from the Attack left by the first call.
  scenario->aiStrategies = {AIStrategy::Defense};
  scenario->UpdateAIStrategy();
  EXPECT_EQ(scenario->aiStrategies, std::vector<AIStrategy>{AIStrategy::Attack});
  scenario->aiSide = SideType::AntiFrench;
  scenario->UpdateAIStrategy();
  EXPECT_EQ(scenario->aiStrategies, std::vector<AIStrategy>{AIStrategy::Defense});
  EXPECT_TRUE(scenario->IsCompatibleWithGameType(GameType::SoloAI));
  EXPECT_FALSE(scenario->IsCompatibleWithGameType(GameType::HotSeat));
}

}  // namespace

namespace {

// Two sides played by scripts to the end, once straight through and once saved and reloaded before
// every segment: the reloaded game must write the same documents and end the same way.
class TheItalianCampaignRunTest : public EarlyScenarioTest {
 protected:
  // Set any scripted moves before calling this, because both playthroughs follow them. It uses
  // non-fatal checks, as GoogleTest's fatal ones cannot be used in a function that returns a
  // value, and it returns the reloaded game for the test to judge.
  test_support::ScriptedEnd PlayBothWays() {
    test_support::SeedRandom(1796);
    Start(ScenarioTitle::TheItalianCampaign);
    auto straight = PlayToEnd(false);
    Restart();
    // The generator is seeded again with the same number just before the second Start. Without
    // this the second game would continue the random sequence of the first and could differ for
    // reasons unrelated to saving.
    test_support::SeedRandom(1796);
    Start(ScenarioTitle::TheItalianCampaign);
    auto reloaded = PlayToEnd(true);
    // Guards the comparisons below: if hardly any reload took place, two equal games would prove
    // nothing about saving.
    EXPECT_GT(reloaded.reloads, 50) << "a reload between every two segments";
    EXPECT_TRUE(test_support::EveryReloadAlike(reloaded));
    EXPECT_EQ(reloaded.segments, straight.segments);
    EXPECT_EQ(reloaded.document, straight.document);
    EXPECT_EQ(reloaded.winner, straight.winner);
    EXPECT_EQ(reloaded.immediateVictory, straight.immediateVictory);
    return reloaded;
  }
};

// No moves are scripted, so France never gathers the cities it needs and the game runs its full
// length. The last turn is September, and the calendar already stands at month 10 when the end is
// recorded.
TEST_F(TheItalianCampaignRunTest, UncontestedItalyIsACoalitionWinAtTheEndOfSeptember) {
  auto end = PlayBothWays();
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.immediateVictory, VictoryConditionType::None);
  EXPECT_EQ(end.winner, SideType::AntiFrench);
  EXPECT_EQ(end.year, 1796);
  EXPECT_EQ(end.month, 10);
}

TEST_F(TheItalianCampaignRunTest, TheFourKeyCitiesAndVeniceGiveTheFrenchTheirAutomaticVictory) {
  // May: the Austrians fall back on Innsbruck. June: the French march into the key cities and Venice.
  moves[SideType::AntiFrench] = [](int year, int month) {
    if (year != 1796 || month != 5) return;
    auto forces = LandForce::Forces(SideType::AntiFrench);
    for (const auto& force : forces.ToList()) Relocate(force, Hex("Innsbruck"));
  };
  // Toulon is the fourth key city but is not in the list, so the victory depends on it being
  // French without a march.
  moves[SideType::ProFrench] = [](int year, int month) {
    if (year != 1796 || month != 6) return;
    std::vector<std::string> cities{"Genoa", "Turin", "Milan", "Venice"};
    auto forces = LandForce::Forces(SideType::ProFrench);
    // Counts the cities already given out. It advances only when a force is sent, so forces
    // without combat steps use up no city, and forces beyond the fourth stay where they are.
    std::size_t next = 0;
    for (const auto& force : forces.ToList())
      if (force->CombatSteps(false) > 0 && next < cities.size()) Relocate(force, Hex(cities[next++]));
    // Fatal here leaves only the lambda, not the test. It still marks the test as failed, which
    // explains a missing victory by a shortage of forces.
    ASSERT_EQ(next, cities.size()) << "a French force for each city";
  };
  auto end = PlayBothWays();
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.immediateVictory, VictoryConditionType::TheItalianCampaign_France);
  EXPECT_EQ(end.winner, SideType::ProFrench);
  EXPECT_EQ(end.year, 1796);
  // Month 6 rather than the 10 of a full game shows that the win is granted at once and not at the
  // final count.
  EXPECT_EQ(end.month, 6) << "the game ends in the month the cities fall";
}

}  // namespace
