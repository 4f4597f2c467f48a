// The rules of 1814 on the map of Europe: the schedule with its every-month rows, the four events
// between segments and the troops they release a month later, the partisans, the limits a computer
// side plays under (inert for people and online games), English sea moves, supply cities, victory
// and the rules text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "infra/LocalizeManager.h"
#include "persistence/GameHeader.h"
#include "scenario/VictoryCondition.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/NapoleonAtBayFixture.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace {

// Puts one game of 1814 into a chosen month, segment and control of cities, then asks the scenario
// directly for its schedule, movement, attack, naval, supply and text answers. The event tests run
// in two stages: BeforeNextSegment records the turn of an event under its key, and the schedule
// then turns that recorded turn into rows for a month. The fixture starts a new game for each
// test, but inside a test the later steps build on forces, control and flags left by the earlier
// ones, so their order matters.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;

class NapoleonAtBayRulesTest : public napoleon_at_bay_test::NapoleonAtBayTest {
 protected:
  // The rows after the seven of every month.
  std::vector<std::string> EventRows(int year, int month) const {
    auto rows = Schedule(year, month);
    // January has two rows of its own and February four, so 9 rows are skipped for January, 11 for
    // February and 7 for another month. A fixed row added to the schedule must be counted here
    // too, or it would show up as an event row.
    const std::ptrdiff_t fixed = 7 + (month == 1 ? 2 : month == 2 ? 4 : 0);
    // The offset is capped at the number of rows, so a short schedule gives an empty list and not
    // an iterator past the end.
    return std::vector<std::string>(rows.begin() + std::min<std::ptrdiff_t>(fixed, std::ptrdiff_t(rows.size())),
                                    rows.end());
  }
  static int Partisans() {
    int count = 0;
    // Adds up units and not forces: one force with two units of this type counts as two.
    for (const auto& force : later_war::ForcesInPlay(false))
      for (const auto& unit : force->GetLandUnits()) count += unit->type() == U::P;
    return count;
  }
  static int TerritoryHex(N nation, int index = 0) {
    auto hexes = NationOf(nation)->Territory();
    return hexes.size() > std::size_t(index) ? hexes[std::size_t(index)] : -1;
  }
  // Rows name the arrival hex by its number, so the expected text is built from the map and not
  // written out by hand.
  static std::string AtCity(const char* city) { return " at " + std::to_string(Hex(city)); }
};

TEST_F(NapoleonAtBayRulesTest, EveryMonthBringsSevenArrivalsAfterTheFirstTwoMonthsOwnRows) {
  // The lists are compared as ordered vectors, so the order of these rows is part of what is
  // checked.
  const std::vector<std::string> regular = {
      "Scheduled ProFrench [3 FR I]" + AtCity("Paris"),
      "Scheduled ProFrench [1 FR I]" + AtCity("Lyon"),
      "Scheduled AntiFrench [1 SP I]" + AtCity("Barcelona"),
      "Scheduled AntiFrench [1 EN I]" + AtCity("London"),
      "Scheduled AntiFrench [1 Pt I]" + AtCity("San Sebastian"),
      "Scheduled AntiFrench [1 AU I, 1 AU L, 1 RU I]" + AtCity("Munich"),
      "Scheduled AntiFrench [1 PR I, 1 PR L, 1 RU I]" + AtCity("Munster"),
  };
  auto january = std::vector<std::string>{
      "Scheduled ProFrench [1 FR GI, 1 FR C]" + AtCity("Paris"),
      "Scheduled AntiFrench [3 Sw I, BernadotteSW, 1 Sw C, 1 PR L, Lambda_PR_C, 3 Sa I, 1 Br I]" + AtCity("Munster")};
  // A month's own rows stand before the seven regular ones. EventRows relies on this when it skips
  // a fixed count from the front.
  january.insert(january.end(), regular.begin(), regular.end());
  EXPECT_EQ(Schedule(1814, 1), january);
  auto february = std::vector<std::string>{
      "Scheduled ProFrench [3 FR GI, 1 FR C]" + AtCity("Paris"),
      "Scheduled AntiFrench [2 AU I, Bellegarde, 1 AU L, 1 AU C]" + AtCity("Trieste"),
      "Scheduled AntiFrench [1 PR I]" + AtCity("Munster"), "Scheduled AntiFrench [2 EN I]" + AtCity("London")};
  february.insert(february.end(), regular.begin(), regular.end());
  EXPECT_EQ(Schedule(1814, 2), february);
  // No event has been recorded in this new game, so these months show the seven rows and nothing
  // after them.
  for (int month : {3, 4, 5}) EXPECT_EQ(Schedule(1814, month), regular) << month;
}

TEST_F(NapoleonAtBayRulesTest, FranceInvadedInTurnTwoRaisesTwoPartisansForMarchThenTopsUpTheCurrentMonth) {
  Turn(2);
  // A movement segment is needed here, because BeforeNextSegment records no event in a set-up
  // segment.
  At<MovementSegment>(PFR);
  // With Amsterdam in French hands its own event stays unrecorded, and the exact row lists below
  // hold partisans alone.
  Control("Amsterdam", PFR);
  EXPECT_EQ(Flag(NapoleonAtBay::FRANCE), "unset");
  // One enemy step in a hex of French territory is enough for an invasion; no city has to fall.
  Place(Hex("Lyon") + 1, N::AU, 1);
  ASSERT_TRUE(NationOf(N::FR)->TerritoryContains(Hex("Lyon") + 1));
  bay->BeforeNextSegment();
  EXPECT_EQ(Flag(NapoleonAtBay::FRANCE), "2");
  // The target is two partisans and none is on the map, so the row for the current month asks for
  // 2 - 0 = 2.
  EXPECT_EQ(EventRows(1814, 2), (std::vector<std::string>{"Replacement ProFrench [2 FR P] at partisans"}))
      << "the month of the invasion tops up at once";
  // The recorded turn is 2, so the scheduled pair belongs to month 2 + 1 = 3.
  EXPECT_EQ(EventRows(1814, 3), (std::vector<std::string>{"Scheduled ProFrench [2 FR P] at partisans"}));
  EXPECT_TRUE(EventRows(1814, 4).empty()) << "no replacement ahead of time";
  Turn(3);
  // In March itself the scheduled pair stands alone. No top-up is added beside it, although no
  // partisan is on the map yet, so two arrive and not four.
  EXPECT_EQ(EventRows(1814, 3), (std::vector<std::string>{"Scheduled ProFrench [2 FR P] at partisans"}));
  Turn(4);
  struct Case {
    int onMap;
    std::vector<std::string> rows;
  };
  // From the month after the scheduled pair the row asks only for the shortfall: 2 - 0 = 2, 2 - 1
  // = 1, and no row at all once two are on the map.
  for (const Case& c : std::vector<Case>{
           {0, {"Replacement ProFrench [2 FR P] at partisans"}},
           {1, {"Replacement ProFrench [1 FR P] at partisans"}},
           {2, {}},
       }) {
    // Takes away the partisans of the case before, which would otherwise be counted again.
    for (const auto& force : later_war::ForcesInPlay(false))
      if (Describe(*force).find("FR P") != std::string::npos) GD::RemoveForceFromPlay(force);
    // Starts two hexes past Lyon, because the Austrian force still stands on the hex next to it.
    for (int i = 0; i < c.onMap; ++i) Place(Hex("Lyon") + 2 + i, N::FR, 1, false, U::P);
    ASSERT_EQ(Partisans(), c.onMap);
    EXPECT_EQ(EventRows(1814, 4), c.rows) << c.onMap << " on the map";
  }
  // Written once: a later invasion keeps the first turn.
  Turn(5);
  // The Austrian force has not left French territory, so the condition is met again in turn 5;
  // only the value already stored keeps the flag at 2.
  bay->BeforeNextSegment();
  EXPECT_EQ(Flag(NapoleonAtBay::FRANCE), "2");
}

TEST_F(NapoleonAtBayRulesTest, TheCitiesReleaseTheirTroopsOnceTheMonthAfterTheyFall) {
  Turn(1);
  At<MovementSegment>(PFR);
  Control("Amsterdam", AFR);
  bay->BeforeNextSegment();
  EXPECT_EQ(Flag(NapoleonAtBay::AMSTERDAM), "1");
  EXPECT_EQ(Flag(NapoleonAtBay::BRUSSELS), "unset");
  // Nothing arrives in the month of the fall itself: a city lost in turn 1 brings its troops in
  // month 2.
  EXPECT_TRUE(EventRows(1814, 1).empty());
  EXPECT_EQ(EventRows(1814, 2),
            (std::vector<std::string>{"Scheduled AntiFrench [1 EN L, Lambda_EN]" + AtCity("Amsterdam")}));
  // The row is tied to one month, the fall plus one, and is not repeated in the months after it.
  EXPECT_TRUE(EventRows(1814, 3).empty());
  // Retaken and lost again: nothing changes.
  Turn(3);
  // The flag outlives the recapture. If the second fall were recorded as turn 3, April would bring
  // the Amsterdam troops again.
  Control("Amsterdam", PFR);
  bay->BeforeNextSegment();
  Control("Amsterdam", AFR);
  Control("Brussels", AFR);
  Control("Antwerp", AFR);
  bay->BeforeNextSegment();
  EXPECT_EQ(Flag(NapoleonAtBay::AMSTERDAM), "1");
  EXPECT_EQ(Flag(NapoleonAtBay::BRUSSELS), "3");
  // Both rows follow from falls in turn 3. Antwerp comes first although the test took Brussels
  // first, so the order is the schedule's and not that of the captures.
  EXPECT_EQ(EventRows(1814, 4), (std::vector<std::string>{"Scheduled AntiFrench [1 EN L]" + AtCity("Antwerp"),
                                                          "Scheduled AntiFrench [1 Ho I]" + AtCity("Brussels")}));
}

TEST_F(NapoleonAtBayRulesTest, SetUpSegmentsRecordNothingAndUnreadableFlagsReleaseNothing) {
  Turn(1);
  At<SetUpSegment>(AFR);
  Control("Amsterdam", AFR);
  Place(Hex("Lyon") + 1, N::AU, 1);
  bay->BeforeNextSegment();
  // A fallen city and an enemy in France are both present, yet the map of events stays empty
  // during set-up.
  EXPECT_TRUE(bay->events.empty());
  Turn(2);
  // The values are no number, zero, a negative number and a turn far past the game. Read as a
  // plain turn, 0 would make month 0 + 1 = 1 a release month, which is why January is asked for as
  // well.
  for (const char* value : {"abc", "0", "-1", "99999"}) {
    bay->events[NapoleonAtBay::AMSTERDAM] = value;
    bay->events[NapoleonAtBay::FRANCE] = value;
    EXPECT_TRUE(EventRows(1814, 2).empty()) << value;
    EXPECT_TRUE(EventRows(1814, 1).empty()) << value;
  }
  // The log must name the event with the bad value, so that troops that do not arrive can be
  // traced.
  EXPECT_TRUE(test_support::LogContains(NapoleonAtBay::AMSTERDAM));
}

TEST_F(NapoleonAtBayRulesTest, ComputerLimitsHoldOnlyForAComputerSide) {
  const int bavarian = Hex("Munich");
  const int swiss = Hex("Zurich");
  const int italian = Hex("Milan");
  const int spanish = Hex("Barcelona");
  ASSERT_TRUE(NationOf(N::Ba)->TerritoryContains(bavarian));
  ASSERT_TRUE(NationOf(N::Sz)->TerritoryContains(swiss));
  ASSERT_TRUE(NationOf(N::It)->TerritoryContains(italian));
  ASSERT_TRUE(NationOf(N::SP)->TerritoryContains(spanish));
  auto allied = Place(bavarian, N::AU, 1);
  // A leader alone has no combat step. It shows that the ban on entering Switzerland looks at
  // combat steps and not at the presence of a force.
  auto empty = std::make_shared<LandForce>();
  empty->AddLandUnit(std::make_shared<Leader>(LeaderName::Hiller));
  GD::SetNewForceInPlayInHex(empty, bavarian);
  auto french = Place(Hex("Toulouse"), N::FR, 1);
  auto dutchFront = Place(3320, N::PR, 2);
  auto frenchOn3320 = Place(3320, N::FR, 1);
  // The limits also depend on the game type in the header, so one must exist before the cases
  // change it.
  if (!GD::GameHeader()) GD::SetGameHeader(std::make_shared<GameHeader>());
  auto header = GD::GameHeader();
  struct Case {
    const char* game;
    SideType computer;
    bool online;
    int turn;
    bool alliedIntoSwiss, alliedIntoItaly, leaderIntoSwiss, frenchIntoSpain, alliedAttacksOffAmsterdam;
  };
  // The allied limits end after turn 1, while the French computer is still kept out of Spain in
  // turn 4. The last two rows expect no limit at all.
  for (const Case& c : std::vector<Case>{
           {"allied computer, turn 1", AFR, false, 1, false, false, true, true, false},
           {"allied computer, turn 2", AFR, false, 2, true, true, true, true, true},
           {"French computer", PFR, false, 1, true, true, true, false, true},
           {"French computer, turn 4", PFR, false, 4, true, true, true, false, true},
           {"two people", SideType::None, false, 1, true, true, true, true, true},
           {"online", AFR, true, 1, true, true, true, true, true},
       }) {
    Computer(c.computer);
    // For the online case only the header says Online; the scenario itself still says SoloAI with
    // an allied computer side. The first and the last case differ in nothing else, so the header
    // alone must lift the limits.
    header->gameType = c.online ? GameType::Online : bay->gameType;
    Turn(c.turn);
    EXPECT_EQ(bay->ForceMayMoveIntoHex(*allied, swiss), c.alliedIntoSwiss) << c.game;
    EXPECT_EQ(bay->ForceMayMoveIntoHex(*allied, italian), c.alliedIntoItaly) << c.game;
    // Ulm stays open in every case, so a refusal above comes from the target and not from the
    // force.
    EXPECT_TRUE(bay->ForceMayMoveIntoHex(*allied, Hex("Ulm"))) << c.game;
    EXPECT_EQ(bay->ForceMayMoveIntoHex(*empty, swiss), c.leaderIntoSwiss) << c.game << ": no combat step";
    EXPECT_EQ(bay->ForceMayMoveIntoHex(*french, spanish), c.frenchIntoSpain) << c.game;
    EXPECT_TRUE(bay->ForceMayMoveIntoHex(*french, Hex("Bordeaux"))) << c.game;
    // Holds the expected answer for an attack elsewhere than on Amsterdam, not whether the
    // computer is allied: it is false only for the allied computer in turn 1.
    const bool alliedComputer = c.alliedAttacksOffAmsterdam;
    EXPECT_EQ(bay->ForceMayAttack(*dutchFront, 3321), alliedComputer) << c.game;
    EXPECT_TRUE(bay->ForceMayAttack(*dutchFront, Hex("Amsterdam"))) << c.game;
    // Of the six cases only the French computer in turn 1 gives false; by turn 4 it may attack
    // from the same hex.
    EXPECT_EQ(bay->ForceMayAttack(*frenchOn3320, 3321), c.computer != PFR || c.online || c.turn != 1) << c.game;
  }
  // The last case leaves the shared header on Online, so it is set back before the test ends.
  header->gameType = GameType::Solo;
}

TEST_F(NapoleonAtBayRulesTest, EnglishForcesSailTwoStepsAndOneLeaderATurnWithEnglandTheirOnlyMainColour) {
  const int london = Hex("London");
  for (const auto& force : ForcesAt(london)) GD::RemoveForceFromPlay(force);
  std::vector<int> ports;
  // Destinations are collected in the order of CityHexes, and the method must return them in that
  // same order, because whole vectors are compared.
  for (int hex : Map()->CityHexes())
    if (Map()->HexHasTerrain(hex, TerrainType::Port) && Map()->ControllingSide(hex) == AFR) ports.push_back(hex);
  ASSERT_FALSE(ports.empty());
  // Portugal's counters carry England's colour, so English and Portuguese steps make one main
  // colour; Spanish steps as many as the English ones make two, and such a force stays.
  auto portuguese = Place(london, N::EN, 1);
  // One English and one Portuguese step make two, which is just within the limit, so this force
  // may sail.
  portuguese->AddLandUnit(LandUnit::BuildLandUnit(N::Pt, U::I));
  EXPECT_EQ(portuguese->MainColors().size(), 1u);
  EXPECT_EQ(bay->ForceReachHexesByNavalMove(*portuguese), ports);
  GD::RemoveForceFromPlay(portuguese);
  auto tie = Place(london, N::EN, 1);
  // This force also has two steps, so the size limit cannot be what keeps it in port; the tie of
  // colours is.
  tie->AddLandUnit(LandUnit::BuildLandUnit(N::SP, U::I));
  EXPECT_EQ(tie->MainColors().size(), 2u);
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*tie).empty());
  auto mostlyEnglish = Place(london, N::EN, 2);
  mostlyEnglish->AddLandUnit(LandUnit::BuildLandUnit(N::SP, U::I));
  // Checked first, so that the refusal below can only come from the size: 2 + 1 = 3 steps against
  // a limit of two.
  ASSERT_EQ(mostlyEnglish->MainColors().size(), 1u) << "fewer Spanish steps leave England the main colour";
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*mostlyEnglish).empty()) << "but three steps at once are too many";
  GD::RemoveForceFromPlay(tie);
  GD::RemoveForceFromPlay(mostlyEnglish);
  // Two single-step forces sail in one turn, a third may not; one leader sails a turn.
  auto first = Place(london, N::EN, 1);
  first->AddLandUnit(std::make_shared<Leader>(LeaderName::Hill));
  auto withLeader = Place(london, N::EN, 1);
  withLeader->AddLandUnit(std::make_shared<Leader>(LeaderName::Beresford));
  auto second = Place(london, N::EN, 1);
  auto third = Place(london, N::EN, 1);
  EXPECT_EQ(bay->ForceReachHexesByNavalMove(*first), ports);
  EXPECT_EQ(bay->ForceReachHexesByNavalMove(*withLeader), ports) << "before any leader sailed";
  // The allowance of the turn is read from the forces marked as moved by sea. Setting the mark by
  // hand uses up one of the two steps and the single leader.
  first->hasMovedBySea = true;
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*withLeader).empty()) << "a second leader";
  // One step has sailed and this force adds one without a leader, 1 + 1 = 2, so it still fits.
  EXPECT_EQ(bay->ForceReachHexesByNavalMove(*second), ports);
  second->hasMovedBySea = true;
  // With two steps at sea a third would make 2 + 1 = 3.
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*third).empty());
  // Frees a step again, so that only the mark for having moved can stop the third force.
  second->hasMovedBySea = false;
  third->hasMoved = true;
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*third).empty()) << "a force that moved";
  auto inland = Place(Hex("Munich"), N::EN, 1);
  EXPECT_TRUE(bay->ForceReachHexesByNavalMove(*inland).empty()) << "away from a port city";
}

TEST_F(NapoleonAtBayRulesTest, SupplyCitiesFollowTheColour) {
  auto source = [&](const char* city, N nation) { return bay->IsCitySupplySource(Hex(city), nation); };
  struct Case {
    const char* city;
    N nation;
    bool source;
  };
  // These cases describe the opening position and must run before the placements below. A nation's
  // capital is no source by itself: Vienna and Berlin fail for Austria and Prussia, which draw on
  // Munich and Munster.
  for (const Case& c : std::vector<Case>{
           {"Munich", N::AU, true},
           {"Munster", N::AU, true},
           {"Vienna", N::AU, false},
           {"Munich", N::RU, true},
           {"Frankfurt", N::RU, false},
           {"Munster", N::PR, true},
           {"Berlin", N::PR, false},
           {"Barcelona", N::SP, true},
           {"Madrid", N::SP, true},
           {"San Sebastian", N::EN, true},
           {"London", N::EN, false},
           {"Paris", N::FR, true},
           {"Lyon", N::FR, true},
           {"Venice", N::FR, true},
           {"Munich", N::FR, false},
           {"Barcelona", N::FR, false},
       })
    EXPECT_EQ(source(c.city, c.nation), c.source) << c.city << " " << EnumName(c.nation);
  // A port serves the English while English combat units of the side stand in it.
  Place(Hex("London"), N::EN, 1);
  EXPECT_TRUE(source("London", N::EN));
  // A French city with enemy combat steps in it feeds no French force.
  Place(Hex("Lyon"), N::AU, 1);
  // The table above had Lyon as a French source; one Austrian step is enough to end that.
  EXPECT_FALSE(source("Lyon", N::FR));
  // Only control changes here. Munich was a source for Austria in the table, so a listed city also
  // has to be out of French hands.
  Control("Munich", PFR);
  EXPECT_FALSE(source("Munich", N::AU)) << "held by France";
}

TEST_F(NapoleonAtBayRulesTest, VictoryAndRulesTextsComeFromTheResource) {
  std::vector<VictoryConditionType> types;
  for (const auto& condition : bay->victoryConditions) types.push_back(condition->type);
  EXPECT_EQ(types, (std::vector<VictoryConditionType>{VictoryConditionType::DenyAntiFrenchVictory,
                                                      VictoryConditionType::NapoleonAtBay_AFR}));
  auto text = [](VictoryConditionType type) { return VictoryCondition::BuildCondition(type)->DisplayText(); };
  EXPECT_EQ(bay->VictoryConditionsText(AFR), text(VictoryConditionType::NapoleonAtBay_AFR));
  EXPECT_EQ(bay->VictoryConditionsText(PFR), text(VictoryConditionType::DenyAntiFrenchVictory));
  EXPECT_EQ(bay->VictoryConditionsText(SideType::Neutral), "");
  // Each pair holds the key of a title and the key of its body, in the order in which the summary
  // must show them.
  const std::vector<std::pair<const char*, const char*>> sections = {
      {"Scenario_SpecialRules_Supply", "Scenario_NapoleonAtBay_SpecialRules_Supply"},
      {"Scenario_NapoleonAtBay_SpecialRules_NavalMove", "Scenario_NapoleonAtBay_SpecialRules_NavalMove_Description"},
      {"Scenario_NapoleonAtBay_SpecialRules_Dutch", "Scenario_NapoleonAtBay_SpecialRules_Dutch_Description"},
      {"Scenario_SpecialRules_Partisans", "Scenario_NapoleonAtBay_SpecialRules_Partisans"},
      {"Step_Reinforcement", "Scenario_SpecialRules_ForfeitedReinforcement_PFR"},
  };
  std::string expected;
  for (const auto& [title, body] : sections) {
    // A result equal to the key is taken to mean that no text exists for it.
    EXPECT_NE(L::Str(title), title) << "a text is written for " << title;
    EXPECT_NE(L::Str(body), body) << "a text is written for " << body;
    expected += (expected.empty() ? "<b>" : "\n\n<b>") + L::Str(title) + "</b>\n" + L::Str(body);
  }
  // The allied text has no title of its own. It continues the last section, on reinforcements, and
  // so follows a single line break.
  expected += "\n" + L::Str("Scenario_SpecialRules_ReallocatedReinforcement_AFR");
  EXPECT_EQ(bay->SpecialRulesSummary(), std::optional<std::string>(expected));
  for (const char* key : {"Scenario_NapoleonAtBay_History", "Scenario_NapoleonAtBay_Victory_AFR",
                          "Scenario_SpecialRules_ReallocatedReinforcement_AFR"})
    EXPECT_NE(L::Str(key), key) << key;
  // The sides are treated in opposite ways, as the two reinforcement texts say: the French
  // forfeit, the allies use the nearest city.
  EXPECT_TRUE(bay->ForFeitReinforcement(PFR));
  EXPECT_FALSE(bay->ForFeitReinforcement(AFR));
  EXPECT_TRUE(bay->NearestCityReinforcement(AFR));
  EXPECT_FALSE(bay->NearestCityReinforcement(PFR));
}

}  // namespace
