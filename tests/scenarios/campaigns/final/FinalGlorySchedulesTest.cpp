// The final campaign's order of battle: every month from May 1812 to December 1814 and the
// each-month marker, written out from the campaign's tables, then the entries that follow the
// state of the game, the arrivals, the force pool and production.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scenario/MapLocation.h"
#include "scenarios/campaigns/final/FinalGloryFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "units/Leader.h"

namespace {

using final_test::AFR;
using final_test::PFR;
using N = NationType;
using Rows = std::vector<std::string>;

// Turns the campaign's reinforcement lists into text rows and compares them with rows written out
// by hand, order included. The first tests ask for each month in the untouched opening state; the
// later ones change one thing, such as a leader's fate, a nation's side, an event key or the force
// pool, and check which rows move. Two dates are in play throughout: the month asked for and the
// current month set with At, and some entries depend on the second. Rows are often picked by
// position, so a new entry in the campaign's tables can shift the indexes used here.
class FinalGlorySchedulesTest : public final_test::FinalGloryTest {
 protected:
  // Matches the whole row, so a unit in another order within a stack counts as a different entry.
  static bool Has(const Rows& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }
  // The leader's counter leaves the map, not as a loss.
  static void TakeOff(LeaderName name) {
    // The force is looked up while the leader still belongs to it, and cleaned up last because he
    // may have been all it held. A failed ASSERT leaves this helper only; the calling test goes
    // on.
    auto leader = GD::FindLeader(name);
    ASSERT_NE(leader, nullptr) << EnumName(name);
    auto force = leader->FindForce();
    force->RemoveLandUnit(leader);
    leader->Destroy(false);
    force->CleanUp(true);
    ASSERT_EQ(GD::FindLeader(name), nullptr);
  }
};

// Parts are appended in the order given and duplicates are kept, because the result is compared
// row by row with the schedule.
Rows Join(std::initializer_list<Rows> parts) {
  Rows all;
  for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// This row stands first in each month from May 1812 to February 1813 and is gone from March on.
const Rows kDresden{"Scheduled ProFrench [1 FR I] at Dresden"};
const Rows kRussia1812{"Scheduled AntiFrench [2 RU I] at Moscow", "Scheduled AntiFrench [1 RU I] at Kiev",
                       "PotentialReplacement AntiFrench [1 RU CC] at Moscow"};
// These are potential because the pool of a new game cannot fill them. With infantry in the pool
// the last row becomes a plain Replacement, and the pool test relies on that row being the last.
const Rows kRussianReplacements{"PotentialReplacement AntiFrench [1 RU CC] at Brest-Litovsk",
                                "PotentialReplacement AntiFrench [1 RU C] at Brest-Litovsk",
                                "PotentialReplacement AntiFrench [2 RU I] at Brest-Litovsk"};
const Rows kPrague1813{"Scheduled AntiFrench [2 AU I, 2 AU L] at Prague"};
// Austria sides with France at the start, so its 1814 stack is France's until it changes; England and
// Spain are not in the war of 1812.
const Rows kMonthly1814{"Scheduled ProFrench [3 FR I] at Paris", "Scheduled ProFrench [1 FR I] at Lyon",
                        "Scheduled ProFrench [1 AU I, 1 AU L] at Prague", "Scheduled NotInPlay [2 EN I] at London",
                        "Scheduled NotInPlay [1 SP I, 1 Pt I] at San Sebastian"};

// Asked at the start of the game, May 1812, with every leader of the set-up on the map.
std::map<int, Rows> GoldenFromTheStart() {
  // The key is the year times 100 plus the month, so August 1812 is 181208 and the map runs in
  // calendar order.
  std::map<int, Rows> months;
  // The monthly rows go in first; the lines after this append to them, which puts the special
  // entries of 1812 behind the regular ones.
  for (int month = 5; month <= 12; ++month) months[1812 * 100 + month] = Join({kDresden, kRussia1812});
  months[181208].push_back("Scheduled AntiFrench [Lambda_RU_B, 5 RU I, 2 RU C] at Kiev");
  months[181209].push_back("Scheduled AntiFrench [Kutuzov] at Moscow");
  months[181209].push_back("Scheduled AntiFrench [Lambda_RU_C, 5 RU I] at St. Petersburg");
  months[181210].push_back("Scheduled ProFrench [2 FR C] at Danzig");
  months[181210].push_back("Scheduled AntiFrench [2 RU CC] at Moscow");
  months[181210].push_back("Scheduled AntiFrench [1 RU CC] at Kiev");
  // The row stops after "at" because a removal names no hex here. It is the last row of its month,
  // which the removal test uses.
  months[181212].push_back("Removal ProFrench [1 Na I, 1 Sz I, 3 Sa I, 1 Ba C, 5 Ba I] at");
  // From January 1813 the 1812 rows for Moscow and Kiev give way to the replacements at
  // Brest-Litovsk. Dresden appears twice this month, once for the French infantry and once for the
  // Saxons.
  months[181301] = Join({kDresden,
                         {"Scheduled ProFrench [4 Ba I, 1 Ba C] at Munich", "Scheduled ProFrench [4 Sz I] at Geneva",
                          "Scheduled ProFrench [4 Na I] at Florence", "Scheduled ProFrench [2 Sa I] at Dresden",
                          "Scheduled ProFrench [2 It I] at Milan", "Scheduled ProFrench [2 Wu I] at Stuttgart",
                          "Scheduled ProFrench [1 Rc I] at Frankfurt", "Scheduled ProFrench [1 We I] at Cassel"},
                         kRussianReplacements});
  months[181302] = Join({kDresden, kRussianReplacements});
  // Schwarzenberg commands the Austrian corps of 1812.
  months[181303] = Join({{"Scheduled AntiFrench [5 AU I, Lambda_AU_A, 1 AU C] at 2628 2728",
                          "Scheduled AntiFrench [Lambda_AU_B, 2 AU I, Hiller, 2 AU L, 1 AU C] at Leoben",
                          "Scheduled AntiFrench [10 AU I, Lambda_AU_C, 2 AU C, Lambda_AU_D] at Prague",
                          "Scheduled AntiFrench [BernadotteSW, 5 Sw I, 1 Sw C] at Stralsund"},
                         kRussianReplacements});
  // Napoleon is with the army.
  months[181304] = Join({kPrague1813,
                         {"Scheduled ProFrench [Marmont, 18 FR I, Soult, 2 FR GI, 1 FR GC] at Mainz"},
                         kRussianReplacements});
  // The Austrian cavalry is a row of its own at Prague, apart from the monthly stack there, and
  // comes in May and June only.
  months[181305] = Join({kPrague1813,
                         {"Scheduled ProFrench [2 FR I] at Mainz", "Scheduled ProFrench [2 We I] at Hanover",
                          "Scheduled ProFrench [1 It I] at Milan", "Scheduled ProFrench [1 Wu I] at Stuttgart",
                          "Scheduled AntiFrench [1 AU C] at Prague"},
                         kRussianReplacements});
  months[181306] = Join({kPrague1813,
                         {"Scheduled ProFrench [8 FR I] at Mainz", "Scheduled ProFrench [3 It I] at Milan",
                          "Scheduled ProFrench [1 Wu I] at Stuttgart", "Scheduled AntiFrench [1 AU C] at Prague"},
                         kRussianReplacements});
  months[181307] =
      Join({kPrague1813, {"Scheduled ProFrench [10 FR I, 6 FR GI, 6 FR C] at Mainz"}, kRussianReplacements});
  months[181308] =
      Join({kPrague1813, {"Scheduled ProFrench [2 FR I, Lambda_FR_G, 1 FR C] at Mainz"}, kRussianReplacements});
  months[181309] = Join({kPrague1813, {"Scheduled ProFrench [4 FR I] at Mainz"}, kRussianReplacements});
  // The last three months of 1813 are alike, so one loop fills them.
  for (int month = 10; month <= 12; ++month)
    months[1813 * 100 + month] = Join({kPrague1813, {"Scheduled ProFrench [2 FR I] at Mainz"}, kRussianReplacements});
  // Four hexes in the third row stay as numbers because the map has no name for them;
  // WithPlaceNames replaces a number only where it finds one.
  months[181401] = Join(
      {{"Scheduled ProFrench [8 FR I, Joseph] at Paris", "Scheduled ProFrench [11 FR I, 2 FR C, Soult] at Bayonne",
        "Scheduled ProFrench [7 FR I, 1 FR C] at 1216 1218 1317 1318",
        "Scheduled NotInPlay [Cuesta, 5 SP I, Lambda_EN, 4 EN I, 1 SP C] at Barcelona",
        "Scheduled NotInPlay [Blake, 2 SP I, Wellington, 6 EN I, Beresford, 1 EN C, Hill, 6 Pt I] at San Sebastian"},
       kMonthly1814,
       kRussianReplacements});
  // Bellegarde is listed as pro-French for the same reason as the Prague stack: nothing has yet
  // moved Austria to the other side.
  months[181402] = Join({kMonthly1814, {"Scheduled ProFrench [Bellegarde] at Prague"}, kRussianReplacements});
  for (int month = 3; month <= 8; ++month) months[1814 * 100 + month] = Join({kMonthly1814, kRussianReplacements});
  // The empty months are entered on purpose. They make the table complete and oblige the schedule
  // to bring nothing after August 1814.
  for (int month = 9; month <= 12; ++month) months[1814 * 100 + month] = {};
  return months;
}

TEST_F(FinalGlorySchedulesTest, EveryMonthOfTheCampaignBringsItsTableEntries) {
  auto golden = GoldenFromTheStart();
  // Eight months of 1812 and twelve each of 1813 and 1814 make 32, so a month left out of the
  // table is noticed.
  ASSERT_EQ(golden.size(), 32u);
  // The key is split again, 181304 into 1813 and 4. The calendar is not moved, so every month is
  // asked from the opening position.
  for (const auto& [yearMonth, rows] : golden) EXPECT_EQ(Schedule(yearMonth / 100, yearMonth % 100), rows) << yearMonth;
}

TEST_F(FinalGlorySchedulesTest, TheEachMonthMarkerFollowsTheCurrentYear) {
  const std::string production = "Production ProFrench [1 FR Production] at";
  struct Case {
    int year;
    int month;
    Rows rows;
  };
  // The cases sit on both sides of each change: two rows to December 1812, one from January 1813
  // to August 1814, none from September.
  for (const Case& c : std::vector<Case>{{1812, 5, {production, production}},
                                         {1812, 12, {production, production}},
                                         {1813, 1, {production}},
                                         {1814, 8, {production}},
                                         {1814, 9, {}},
                                         {1814, 12, {}}}) {
    // The date asked for stays the same in every case, so the current month set here is what
    // changes the answer.
    At(c.year, c.month);
    EXPECT_EQ(Schedule(1666, 6), c.rows) << c.year << "-" << c.month;
  }
  // The two French lines differ by their texts only.
  At(1812, 6);
  auto list = campaign->TurnReinforcement(GameSequence::GAMESEQUENCE_EACHMONTH);
  ASSERT_EQ(list.size(), 2u);
  YearMonth ym = GameSequence::GAMESEQUENCE_EACHMONTH;
  EXPECT_EQ(list[0]->locations->DisplayedText(PFR, ym), L::Str("Scenario_FinalGlory_Replacement_FR1812"));
  EXPECT_EQ(list[1]->locations->DisplayedText(PFR, ym), L::Str("Scenario_FinalGlory_Replacement_FR1813"));
  // Once France is invaded, its partisans are replaced every month.
  At(1814, 9);
  // The key holds an absolute turn written as text. September is chosen because the production
  // rows have ended by then and the partisans stand alone.
  Key(TheFinalGlory::NAPOLEONATBAY_FRANCE, std::to_string(Turn(1814, 2)));
  EXPECT_EQ(Schedule(1666, 6), (Rows{"PotentialReplacement ProFrench [2 FR P] at partisans"}));
}

TEST_F(FinalGlorySchedulesTest, TheScheduleBuildsNewUnitsAtEveryCall) {
  // The units are compared as pointers. If two calls shared them, a unit already brought into play
  // could turn up again in a later answer.
  auto first = campaign->TurnReinforcement({1813, 4});
  auto second = campaign->TurnReinforcement({1813, 4});
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // One stack per entry is required here because the loop below looks at the first stack only.
    ASSERT_EQ(first[i]->stacks.size(), 1u);
    for (int u = 0; u < first[i]->stacks[0]->Count(); ++u)
      EXPECT_NE((*first[i]->stacks[0])[u], (*second[i]->stacks[0])[u]) << i;
  }
}

TEST_F(FinalGlorySchedulesTest, LeadersJoinTheirStacksOnlyWhenFreeAndAlive) {
  // Napoleon in April 1813, Schwarzenberg in March 1813, Soult at Bayonne in 1814.
  auto bayonne = [&] { return Schedule(1814, 1)[1]; };
  // Row 1 comes right after the Prague stack, and row 2 in March is the third Austrian entry. Both
  // leaders are still on the map, so neither is named in his stack.
  EXPECT_EQ(Schedule(1813, 4)[1], "Scheduled ProFrench [Marmont, 18 FR I, Soult, 2 FR GI, 1 FR GC] at Mainz");
  EXPECT_EQ(Schedule(1813, 3)[2], "Scheduled AntiFrench [10 AU I, Lambda_AU_C, 2 AU C, Lambda_AU_D] at Prague");
  // Taken off without a loss, the two count as free, and each is added at the end of his stack.
  TakeOff(LeaderName::Napoleon);
  TakeOff(LeaderName::Schwarzenberg);
  EXPECT_EQ(Schedule(1813, 4)[1], "Scheduled ProFrench [Marmont, 18 FR I, Soult, 2 FR GI, 1 FR GC, Napoleon] at Mainz");
  EXPECT_EQ(Schedule(1813, 3)[2],
            "Scheduled AntiFrench [10 AU I, Lambda_AU_C, 2 AU C, Lambda_AU_D, Schwarzenberg] at Prague");
  // Soult needs no such step: the set-up leaves him off the map, so he is already free to come.
  EXPECT_EQ(bayonne(), "Scheduled ProFrench [11 FR I, 2 FR C, Soult] at Bayonne");
  // Killed, none of them comes back.
  GD::KillLeader(LeaderName::Napoleon);
  GD::KillLeader(LeaderName::Schwarzenberg);
  GD::KillLeader(LeaderName::Soult);
  EXPECT_EQ(Schedule(1813, 4)[1], "Scheduled ProFrench [Marmont, 18 FR I, Soult, 2 FR GI, 1 FR GC] at Mainz");
  EXPECT_EQ(Schedule(1813, 3)[2], "Scheduled AntiFrench [10 AU I, Lambda_AU_C, 2 AU C, Lambda_AU_D] at Prague");
  EXPECT_EQ(bayonne(), "Scheduled ProFrench [11 FR I, 2 FR C] at Bayonne");
}

// A prisoner stays in captivity; a leader sent away comes back by his own return, and so does a
// wounded one whose return falls in the stack's month. Either way he comes once at most.
TEST_F(FinalGlorySchedulesTest, APrisonerOrALeaderComingBackByHimselfJoinsNoStack) {
  // The last field is the row as it reads without the leader. Finding it means he is not in the
  // stack; missing it means he is.
  struct Case {
    LeaderName leader;
    int year;
    int month;
    std::string stackWithout;
  };
  const std::vector<Case> cases{
      {LeaderName::Napoleon, 1813, 4, "Scheduled ProFrench [Marmont, 18 FR I, Soult, 2 FR GI, 1 FR GC] at Mainz"},
      {LeaderName::Schwarzenberg, 1813, 3,
       "Scheduled AntiFrench [10 AU I, Lambda_AU_C, 2 AU C, Lambda_AU_D] at Prague"},
      {LeaderName::Soult, 1814, 1, "Scheduled ProFrench [11 FR I, 2 FR C] at Bayonne"}};
  // Counts the leader's counters over every stack of the month, his own return included, so a
  // double arrival would show as 2.
  auto arrivals = [&](LeaderName name, int year, int month) {
    int count = 0;
    for (const auto& reinforcement : campaign->TurnReinforcement({year, month}))
      for (const auto& stack : reinforcement->stacks)
        for (const auto& unit : stack->ToList())
          if (auto leader = AsLeader(unit); leader && leader->leaderName == name) ++count;
    return count;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.leader));
    // Soult starts off the map, and TakeOff fails for a leader it cannot find, hence the check.
    auto offMap = [&] {
      if (GD::FindLeader(c.leader)) TakeOff(c.leader);
    };
    offMap();
    // The distance in months from the current date to the stack's month. Wounds and returns below
    // are both set from it, so it must be taken before anything moves the calendar.
    const int offset = GD::GameSequence()->MonthOffset(c.year, c.month);
    // Wounded until a later month, he may still come with the stack.
    GD::InjureLeader(c.leader, offset + 1);
    EXPECT_EQ(arrivals(c.leader, c.year, c.month), 1);
    EXPECT_FALSE(Has(Schedule(c.year, c.month), c.stackWithout));
    // Back from his wound in that very month, he comes by his return and not with the stack too.
    GD::InjureLeader(c.leader, offset);
    EXPECT_EQ(arrivals(c.leader, c.year, c.month), 1);
    EXPECT_TRUE(Has(Schedule(c.year, c.month), c.stackWithout));
    // The wound is cleared first, or its return would be counted together with the one added in
    // the loop.
    GD::RemoveInjuredLeader(c.leader);
    // Sent away to come back in that month or the next, he comes with neither stack but by himself.
    for (int later : {0, 1}) {
      SCOPED_TRACE(later);
      const YearMonth back = GD::GameSequence()->GetYearMonth(offset + later);
      auto alone = std::make_shared<LandUnitGroup>();
      alone->Add(std::make_shared<Leader>(c.leader));
      GD::AddDynamicLandReinforcement(back, alone);
      EXPECT_TRUE(Has(Schedule(c.year, c.month), c.stackWithout));
      // The second month is added only when it differs from the first. A return in the same month
      // gives 1 + 0 and one a month later gives 0 + 1; adding it both times would count the same
      // arrival twice.
      EXPECT_EQ(arrivals(c.leader, c.year, c.month) + (later ? arrivals(c.leader, back.year, back.month) : 0), 1);
      // The group added above is handed back for removal, so the next pass starts without an old
      // return.
      GD::RemoveLandDynamicReinforcement(back, alone);
    }
    // Held by the enemy, he comes nowhere.
    GD::CaptureLandUnit(std::make_shared<Leader>(c.leader));
    EXPECT_EQ(arrivals(c.leader, c.year, c.month), 0);
    EXPECT_TRUE(Has(Schedule(c.year, c.month), c.stackWithout));
  }
}

TEST_F(FinalGlorySchedulesTest, SoultLeavesInJune1813UnderTheOptionWhileOnTheMap) {
  const std::string removal = "Removal ProFrench [Soult] at none";
  // Soult stands on the map, so the missing option is the one reason for the removal not to
  // appear.
  auto soult = Place(Hex("Mainz"), N::FR, 1);
  soult->AddLandUnit(std::make_shared<Leader>(LeaderName::Soult));
  EXPECT_FALSE(Has(Schedule(1813, 6), removal)) << "not without the option";
  // Options are handed over when a campaign starts, so the game is begun again. That also drops
  // the Soult placed above, which the next check needs.
  Restart();
  StartCampaign({OptionType::StruggleOfNations_Soult});
  EXPECT_FALSE(Has(Schedule(1813, 6), removal)) << "not while Soult is off the map";
  auto force = Place(Hex("Mainz"), N::FR, 1);
  force->AddLandUnit(std::make_shared<Leader>(LeaderName::Soult));
  Rows june = Schedule(1813, 6);
  ASSERT_TRUE(Has(june, removal));
  // Counting from 0, the rows are Prague, Mainz, Milan, Stuttgart and then this removal.
  EXPECT_EQ(june[4], removal) << "after Stuttgart, before the Austrian cavalry";
}

TEST_F(FinalGlorySchedulesTest, PrussiasBerlinEntriesComeOnlyOnceItHasChangedSides) {
  const std::string berlin = "Scheduled AntiFrench [2 PR I, 2 PR L] at Berlin";
  for (int month : {4, 5, 6, 9}) EXPECT_FALSE(Has(Schedule(1813, month), berlin)) << month;
  EXPECT_FALSE(Has(Schedule(1814, 3), "Scheduled AntiFrench [1 PR I, 1 PR L] at Berlin"));
  // The side is the only thing changed. The same months that brought nothing above now bring the
  // Berlin rows.
  GD::GetNation(N::PR)->side = AFR;
  for (int month : {4, 5, 6, 9}) {
    Rows rows = Schedule(1813, month);
    // Berlin follows directly on the monthly Prague stack, which is row 0 in each of these months.
    EXPECT_EQ(rows[1], berlin) << month;
    // The cavalry is a separate row and comes in May and June; April and September have the
    // infantry stack alone.
    bool cavalry = Has(rows, "Scheduled AntiFrench [1 PR C] at Berlin");
    EXPECT_EQ(cavalry, month == 5 || month == 6) << month;
  }
  EXPECT_TRUE(Has(Schedule(1814, 3), "Scheduled AntiFrench [1 PR I, 1 PR L] at Berlin"));
  EXPECT_FALSE(Has(Schedule(1813, 3), berlin)) << "from April only";
}

TEST_F(FinalGlorySchedulesTest, TheDecemberRemovalCountsTheSatellitesStepsOnTheMap) {
  const std::string full = "Removal ProFrench [1 Na I, 1 Sz I, 3 Sa I, 1 Ba C, 5 Ba I] at";
  EXPECT_EQ(Schedule(1812, 12).back(), full);
  // The Neapolitans and the Swiss have gone, one Saxon is lost; destroyed units are not counted.
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (unit->nationType() == N::Na || unit->nationType() == N::Sz) force->RemoveLandUnit(unit);
  for (const auto& force : later_war::ForcesInPlay(false))
    for (const auto& unit : force->GetLandUnits())
      if (unit->nationType() == N::Sa) {
        unit->Destroy(false);
        // The break leaves the inner loop only, so one Saxon goes from each force that has any.
        // The expected fall from 3 to 2 relies on the set-up keeping them in a single force.
        break;
      }
  // A nation with no steps left drops out of the row altogether instead of being shown with a
  // zero.
  EXPECT_EQ(Schedule(1812, 12).back(), "Removal ProFrench [2 Sa I, 1 Ba C, 5 Ba I] at");
  // The removal is the satellites' own side's, and says so on the reinforcement view.
  auto removal = campaign->TurnReinforcement({1812, 12}).back();
  EXPECT_EQ(removal->type, ReinforcementType::Removal);
  ASSERT_NE(dynamic_cast<MapLocationRemoval*>(removal->locations.get()), nullptr);
  EXPECT_EQ(removal->locations->alternativeText,
            std::optional<std::string>(L::Str("Scenario_FinalGlory_RemovalFrSatellites")));
}

TEST_F(FinalGlorySchedulesTest, TheInvasionOfFranceAndTheLowCountriesBringTroopsTheMonthAfter) {
  // Each key records the turn of an invasion, and the troops are due one turn later: February
  // brings them in March, and Amsterdam, set one turn on, in April.
  const int february = Turn(1814, 2);
  Key(TheFinalGlory::NAPOLEONATBAY_FRANCE, std::to_string(february));
  Key(TheFinalGlory::NAPOLEONATBAY_ANTWERP, std::to_string(february));
  Key(TheFinalGlory::NAPOLEONATBAY_BRUSSELS, std::to_string(february));
  Key(TheFinalGlory::NAPOLEONATBAY_AMSTERDAM, std::to_string(february + 1));
  // Gives the last n rows, since these entries stand at the end of the month. Asking for more rows
  // than there are returns all of them.
  auto tail = [&](int year, int month, std::size_t n) {
    Rows rows = Schedule(year, month);
    return Rows(rows.end() - std::ptrdiff_t(std::min(n, rows.size())), rows.end());
  };
  // The extra parentheses keep the commas inside the braces from being read as further macro
  // arguments. The English rows say NotInPlay because England's side has not been changed in this
  // test.
  EXPECT_EQ(tail(1814, 3, 3),
            (Rows{"Scheduled ProFrench [2 FR P] at partisans", "Scheduled NotInPlay [1 EN L] at Antwerp",
                  "Scheduled ProFrench [1 Ho I] at Brussels"}));
  EXPECT_EQ(tail(1814, 4, 1), (Rows{"Scheduled NotInPlay [1 EN L, Lambda_EN] at Amsterdam"}));
  // In the other months the partisans keep two bands on the map, this month only.
  At(1814, 5);
  // The row fills the partisans up to two: none on the map asks for 2, the band at Lyon leaves 1,
  // and with the one in Paris the row disappears.
  EXPECT_EQ(tail(1814, 5, 1), (Rows{"Replacement ProFrench [2 FR P] at partisans"}));
  Place(Hex("Lyon"), N::FR, 1, false, LandUnitType::P);
  EXPECT_EQ(tail(1814, 5, 1), (Rows{"Replacement ProFrench [1 FR P] at partisans"}));
  Place(Hex("Paris"), N::FR, 1, false, LandUnitType::P);
  // With no partisan row left, the month ends in the three Russian replacements as usual.
  EXPECT_EQ(tail(1814, 5, 3), kRussianReplacements);
  EXPECT_EQ(tail(1814, 6, 3), kRussianReplacements) << "a month to come is not the current one";
}

TEST_F(FinalGlorySchedulesTest, EdgeMonthsOfTheCampaign) {
  // November 1812: the monthly entries only.
  EXPECT_EQ(Schedule(1812, 11), Join({kDresden, kRussia1812}));
  // February 1813 still brings the Dresden infantry, March no longer.
  EXPECT_TRUE(Has(Schedule(1813, 2), kDresden[0]));
  EXPECT_FALSE(Has(Schedule(1813, 3), kDresden[0]));
  // From September 1814 nothing French and no Russian replacement.
  At(1814, 9);
  EXPECT_EQ(Schedule(1814, 9), Rows{});
  // An empty triple is zero in all three values. The current month was set to September above,
  // which matters because production goes by the game's date.
  EXPECT_EQ(campaign->ProductionPoints(MinorNationGroupType::AllFR, PFR, {1814, 9}), ProductionTriple{});
}

TEST_F(FinalGlorySchedulesTest, RussianReplacementsWaitForTheirMonthUntilTheWinterIsOver) {
  // Ten Russian infantry in the pool, two a month.
  for (int i = 0; i < 10; ++i) GD::AddToForcePool(LandUnit::BuildLandUnit(N::RU, LandUnitType::I));
  GD::ApplyTempLossAndForcePool();
  const std::string real = "Replacement AntiFrench [2 RU I] at Brest-Litovsk";
  const std::string potential = "PotentialReplacement AntiFrench [2 RU I] at Brest-Litovsk";
  struct Case {
    int askedIn;
    int month;
    std::string row;
  };
  // Asked in 1812 the months count from January 1813; from 1813 on, from the current month.
  for (const Case& c : std::vector<Case>{{1812, 1, real},
                                         {1812, 4, real},
                                         {1812, 5, real},
                                         {1812, 6, potential},
                                         {1813, 1, real},
                                         {1813, 4, real},
                                         {1813, 6, potential}}) {
    // Questions from 1812 are put in June and those from 1813 in January. Both start the count in
    // January 1813, so the same months come out as real.
    At(c.askedIn, c.askedIn == 1812 ? 6 : 1);
    // The infantry replacement closes the month's list, so the last row is the one to read.
    EXPECT_EQ(Schedule(1813, c.month).back(), c.row) << "asked in " << c.askedIn << " for 1813-" << c.month;
  }
}

TEST_F(FinalGlorySchedulesTest, ArrivalsOfFrenchColouredNationsAndTheirTexts) {
  auto unit = [](N nation) { return LandUnit::BuildLandUnit(nation, LandUnitType::I); };
  auto type = ReinforcementType::Scheduled;
  At(1812, 8);
  // In 1812 the Poles go to Warsaw and the other French-coloured units to Dresden. Russians get an
  // empty list, meaning that the campaign sets no place of its own for them.
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::Po), type), std::vector<int>{Hex("Warsaw")});
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::Wu), type), std::vector<int>{Hex("Dresden")});
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::FR), type), std::vector<int>{Hex("Dresden")});
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::RU), type), std::vector<int>{});
  // The text must agree with the hexes above; for the Russians it is absent rather than empty.
  EXPECT_EQ(campaign->ReinforcementArrivalText(N::Po, type, LandUnitType::I), L::Str("Warsaw"));
  EXPECT_EQ(campaign->ReinforcementArrivalText(N::Ba, type, LandUnitType::I), L::Str("Dresden"));
  EXPECT_EQ(campaign->ReinforcementArrivalText(N::RU, type, LandUnitType::I), std::nullopt);
  At(1813, 5);
  // By May 1813 the fixed cities no longer apply: the text speaks of production arrival and the
  // hexes are France's production cities.
  EXPECT_EQ(campaign->ReinforcementArrivalText(N::FR, type, LandUnitType::I),
            L::Str("Scenario_FinalGlory_ProductionFrArrival"));
  auto france = GD::GetNation(N::FR);
  std::vector<int> production;
  for (int hex : france->CityHexes())
    if (Map()->HasProductionCity(hex)) production.push_back(hex);
  // At least two are needed, so that a city still remains in the list once the first is occupied.
  ASSERT_GE(production.size(), 2u);
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::FR), type), production);
  // A city where allied troops stand is left out.
  Place(production[0], N::RU, 1);
  // Only the occupied city drops out; the rest keep their order.
  EXPECT_EQ(campaign->ReinforcementArrival(*unit(N::FR), type),
            std::vector<int>(production.begin() + 1, production.end()));
}

TEST_F(FinalGlorySchedulesTest, ThePoolTakesSatelliteInfantryAndRussianTroops) {
  struct Case {
    N nation;
    LandUnitType type;
    bool pool;
  };
  // For the satellites infantry qualifies and cavalry does not. For Russia three types qualify but
  // the guard infantry is refused, and France and Prussia send nothing.
  for (const Case& c : std::vector<Case>{{N::Ba, LandUnitType::I, true},
                                         {N::Po, LandUnitType::I, true},
                                         {N::Ba, LandUnitType::C, false},
                                         {N::FR, LandUnitType::I, false},
                                         {N::RU, LandUnitType::I, true},
                                         {N::RU, LandUnitType::C, true},
                                         {N::RU, LandUnitType::CC, true},
                                         {N::RU, LandUnitType::GI, false},
                                         {N::PR, LandUnitType::I, false}})
    EXPECT_EQ(campaign->MayLandUnitGoToForcePool(*LandUnit::BuildLandUnit(c.nation, c.type)), c.pool)
        << EnumName(c.nation) << " " << EnumName(c.type);
}

TEST_F(FinalGlorySchedulesTest, FrancesAlliesProduceOnePointAMonthUntilAugust1814) {
  // Both values of the flag give France's side the same single group, while the allies have none.
  EXPECT_EQ(campaign->MinorNationsGroups(PFR, true), std::vector<MinorNationGroupType>{MinorNationGroupType::AllFR});
  EXPECT_EQ(campaign->MinorNationsGroups(PFR, false), std::vector<MinorNationGroupType>{MinorNationGroupType::AllFR});
  EXPECT_TRUE(campaign->MinorNationsGroups(AFR, true).empty());
  const ProductionTriple one{1, 0, 0};
  struct Case {
    int year;
    int month;
    ProductionTriple points;
  };
  // August and September 1814 mark the end of production. The month asked for is January 1815 in
  // each case, so a campaign that used it instead of the game's date would fail the first three.
  for (const Case& c : std::vector<Case>{{1812, 5, one}, {1813, 12, one}, {1814, 8, one}, {1814, 9, {}}}) {
    At(c.year, c.month);
    // The date of the game decides, not the month asked.
    EXPECT_EQ(campaign->ProductionPoints(MinorNationGroupType::AllFR, PFR, {1815, 1}), c.points) << c.year << c.month;
    // The point belongs to the combined group alone; neither the German group nor France asked as
    // a nation yields anything, whatever the month.
    EXPECT_EQ(campaign->ProductionPoints(MinorNationGroupType::German, PFR, {c.year, c.month}), ProductionTriple{});
    EXPECT_EQ(campaign->ProductionPoints(N::FR, {c.year, c.month}), ProductionTriple{});
  }
  EXPECT_TRUE(campaign->UseEachMonthRReinforcement());
  EXPECT_TRUE(campaign->UseReplacement());
  EXPECT_TRUE(campaign->UseForcePool());
  // The two sides are treated in opposite ways: the French side forfeits and has no nearest city,
  // the allies the reverse.
  EXPECT_TRUE(campaign->ForFeitReinforcement(PFR));
  EXPECT_FALSE(campaign->ForFeitReinforcement(AFR));
  EXPECT_TRUE(campaign->NearestCityReinforcement(AFR));
  EXPECT_FALSE(campaign->NearestCityReinforcement(PFR));
}

}  // namespace
