// The Egypt computer opponent's city values: victory weight by the turns left, Alexandria's
// additions, supply, bridges under siege, the arrivals of the coming months, and the per-segment
// arrivals cache giving the answers a fresh count gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/Reinforcement.h"
#include "scenarios/early/EgyptComputerFixture.h"

namespace {

using egypt_test::EgyptComputerTest;

// The land scenario with a schedule the test writes: the values count exactly what it holds.
class ScheduledEgypt : public EgyptScenario {
 public:
  // The filter runs over the schedule at each call and keeps its order, so an entry added in the
  // middle of a test shows at the next read. The counter goes up before the filter, so a month
  // without arrivals counts as a read too.
  std::vector<std::shared_ptr<Reinforcement>> TurnReinforcement(const YearMonth& ym) const override {
    ++schedulesRead;
    std::vector<std::shared_ptr<Reinforcement>> list;
    for (const auto& entry : schedule)
      if (entry->GetYearMonth() == ym) list.push_back(entry);
    return list;
  }
  std::vector<std::shared_ptr<Reinforcement>> schedule;
  // Mutable because the override that counts is const.
  mutable int schedulesRead = 0;
};

class EgyptCityValueTest : public EgyptComputerTest {
 protected:
  // The base has already put a plain EgyptScenario in place. Both pointers must name the new one:
  // the fixture's helpers such as Computer work through scenario, while Arrive needs the schedule
  // that only the derived type has.
  void SetUp() override {
    EgyptComputerTest::SetUp();
    scheduled = Empty<ScheduledEgypt>();
    scenario = scheduled;
    Hold(SideType::AntiFrench, {"Gaza", "Jaffa", "Jerusalem"});
  }
  // The reset comes first so that entries, owners or months changed since the last call are
  // counted. A test of the cache itself must call AICityValue directly.
  int Value(std::string_view place, SideType grabbing = SideType::ProFrench, bool siege = false) const {
    scenario->ResetAICityValueCache();
    return scenario->AICityValue(Hex(place), grabbing, siege);
  }
  // With no value of its own, the desert hex shows just what arrivals add to every hex alike.
  int Plain() const {
    scenario->ResetAICityValueCache();
    return scenario->AICityValue(kDesert, SideType::ProFrench, false);
  }
  // One land arrival of the nation's infantry in the month at the places.
  void Arrive(int year, int month, NationType nation, std::vector<std::string> places,
              ReinforcementType type = ReinforcementType::Scheduled) {
    // Adding an entry does not touch the scenario's cache; the new arrival shows after the next
    // reset.
    scheduled->schedule.push_back(Reinforcement::Schedule(year, month, nation, LandUnitType::I, 1, places, type));
  }

  // A desert hex of Sinai: no city, no bridge, nobody's objective.
  static constexpr int kDesert = 1050;
  std::shared_ptr<ScheduledEgypt> scheduled;
};

TEST_F(EgyptCityValueTest, VictoryWeightGrowsAsTheEndNears) {
  Computer(PFR);
  struct Case {
    int year, month;
    std::string place;
    SideType grabbing;
    int value;
  };
  // Each row is one month, place and grabbing side. Gaza climbs 1, 2, 5 from June through
  // September to October, and Acre 3, 5, 10 for the coalition, while Asyut and Beni Suef stay at 0
  // even in October.
  const std::vector<Case> cases = {
      {1799, 10, "Gaza", PFR, 5},
      {1799, 10, "Jerusalem", AFR, 5},
      {1799, 10, "Acre", AFR, 10},
      {1799, 9, "Gaza", PFR, 2},
      {1799, 9, "Acre", AFR, 5},
      {1799, 6, "Gaza", PFR, 1},
      {1799, 6, "Acre", AFR, 3},
      {1799, 10, "Asyut", PFR, 0},
      {1799, 10, "Beni Suef", AFR, 0},
      // Acre supplies the Turks: for the French the enemy's source counts while he has turns left.
      {1799, 10, "Acre", PFR, 11},
      {1799, 6, "Acre", PFR, 3},
  };
  for (const auto& c : cases) {
    Turn(c.year, c.month);
    EXPECT_EQ(Value(c.place, c.grabbing), c.value) << c.place << " " << c.year << "-" << c.month;
  }
  EXPECT_EQ(Plain(), 0);
}

TEST_F(EgyptCityValueTest, CairoAlexandriaBridgesAndSupply) {
  Computer(PFR);
  Turn(1798, 9);
  EXPECT_EQ(Value("Cairo"), 101) << "a hundred and its bridge";
  EXPECT_EQ(Value("Cairo", PFR, true), 100) << "a besieged city's bridge is nobody's";
  EXPECT_EQ(Value("Aswan"), 2);
  EXPECT_EQ(Value("Aswan", PFR, true), 1);
  EXPECT_EQ(Value("Gaza", PFR, true), Value("Gaza")) << "no bridge at Gaza";
  // 102 is the hundred, one for the bridge and one for the source. In the coalition's case below,
  // a siege takes away both extras and leaves 100.
  Computer(PFR, {AIStrategy::South});
  EXPECT_EQ(Value("Cairo"), 102) << "the Mamelukes' source counts while the computer fights them in the south";
  Computer(AFR, {AIStrategy::South});
  EXPECT_EQ(Value("Cairo", AFR), 102) << "grabbed by the coalition, with turns left and no siege";
  EXPECT_EQ(Value("Cairo", AFR, true), 100);
  Computer(AFR);
  EXPECT_EQ(Value("Aswan", AFR), 2) << "the Mameluke source is not read without the southern strategy";

  // Back to a computer without strategies, so that in the rows below nothing but the calendar
  // changes Alexandria's value.
  Computer(PFR);
  const std::vector<std::tuple<int, int, int>> alexandria = {{1798, 7, 3},  {1798, 8, 3}, {1798, 9, 1},
                                                             {1798, 12, 1}, {1799, 3, 3}, {1799, 7, 5}};
  for (const auto& [year, month, value] : alexandria) {
    Turn(year, month);
    EXPECT_EQ(Value("Alexandria"), value) << year << "-" << month;
  }
}

TEST_F(EgyptCityValueTest, ArrivalsOfTheEnemyThisMonthAndOwnNextMonth) {
  Computer(PFR);
  Turn(1799, 3);
  // Taken while the schedule is still empty, so the sums below measure the arrivals and nothing
  // else.
  const int gaza = Value("Gaza"), jaffa = Value("Jaffa"), cairo = Value("Cairo");
  Arrive(1799, 3, Mn, {"Gaza"});
  EXPECT_EQ(Plain(), 1) << "an arrival without choice counts everywhere";
  EXPECT_EQ(Value("Cairo"), cairo + 1);
  EXPECT_EQ(Value("Gaza"), gaza + 2) << "and once more where it arrives";
  // Gaza now has 2 from the first arrival and 1 from this one, and Jaffa has 1 from the first,
  // which counts everywhere, and 1 of its own.
  Arrive(1799, 3, Mn, {"Gaza", "Jaffa"});
  EXPECT_EQ(Plain(), 1) << "a choice of places counts only there";
  EXPECT_EQ(Value("Gaza"), gaza + 3);
  EXPECT_EQ(Value("Jaffa"), jaffa + 2);
  Arrive(1799, 4, FR, {"Cairo"});
  EXPECT_EQ(Value("Cairo"), cairo + 3) << "the computer's own arrival of next month";
  // Neither the enemy's next month, nor the computer's own this month, nor a force-pool entry.
  Arrive(1799, 4, Mn, {"Jaffa"});
  Arrive(1799, 3, FR, {"Jaffa"});
  Arrive(1799, 3, Mn, {"Jaffa"}, ReinforcementType::ForcePool);
  // The two are the first arrival at Gaza and the French one at Cairo, each with a single place.
  // Jaffa's 3 is these two and the choice between Gaza and Jaffa.
  EXPECT_EQ(Plain(), 2);
  EXPECT_EQ(Value("Jaffa"), jaffa + 3);
  // A replacement the schedule only promises counts like a scheduled arrival.
  Arrive(1799, 3, Mn, {"Jerusalem"}, ReinforcementType::PotentialReplacement);
  EXPECT_EQ(Plain(), 3);
}

TEST_F(EgyptCityValueTest, TheCoalitionPlayingItsHalfLooksAMonthAhead) {
  Computer(AFR);
  Turn(1799, 3);
  Hold(PFR, {"Cairo", "Alexandria"});
  Arrive(1799, 3, FR, {"Cairo"});
  Arrive(1799, 4, FR, {"Alexandria"});
  ASSERT_TRUE(AtSegment<MovementSegment>(PFR));
  EXPECT_EQ(Plain(), 1);
  EXPECT_EQ(Value("Cairo", AFR) - Value("Cairo", AFR, true), 1) << "the bridge only";
  // Read under siege to leave the bridge out. The desert hex gives 1 in both halves, so it cannot
  // tell which month was counted; Cairo can. March's arrival there gives it 2, April's at
  // Alexandria gives it 1.
  const int cairoInFrenchHalf = Value("Cairo", AFR, true);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  EXPECT_EQ(Value("Cairo", AFR, true), cairoInFrenchHalf - 1) << "this month's French arrival is past";
  EXPECT_EQ(Plain(), 1) << "next month's is counted instead";
}

TEST_F(EgyptCityValueTest, CachedValuesEqualFreshOnesOverEveryCity) {
  // The real schedule, with pools that make the replacements real.
  auto real = Empty<EgyptScenario>();
  Pool(FR, LandUnitType::I, 6);
  Pool(Mn, C, 12);
  auto grid = GD::map();
  std::vector<int> cities;
  for (int hex = 0; hex < 6000; ++hex)
    if (grid->IsHexOnMap(hex) && grid->HasCity(hex)) cities.push_back(hex);
  // Guards against an empty or nearly empty list, with which the comparison below would pass
  // without comparing anything.
  ASSERT_GT(cities.size(), 15u);
  for (SideType computer : {PFR, AFR})
    for (auto [year, month] : std::vector<std::pair<int, int>>{{1798, 7}, {1798, 12}, {1799, 7}, {1799, 10}}) {
      real->AssignAISide(computer);
      Turn(year, month);
      // One reset for the whole sweep, so later cities are answered from what earlier ones left in
      // the cache. The second sweep resets before each value.
      real->ResetAICityValueCache();
      std::vector<int> cached;
      for (int hex : cities)
        for (SideType grabbing : {PFR, AFR}) cached.push_back(real->AICityValue(hex, grabbing, false));
      // The index walks the cached list, so both sweeps must nest cities and sides in the same
      // order.
      std::size_t i = 0;
      for (int hex : cities)
        for (SideType grabbing : {PFR, AFR}) {
          real->ResetAICityValueCache();
          EXPECT_EQ(real->AICityValue(hex, grabbing, false), cached[i++])
              << "hex " << hex << " " << EnumName(computer) << " " << year << "-" << month;
        }
    }
}

TEST_F(EgyptCityValueTest, TheScheduleIsReadOncePerMonthAndSideUntilTheCacheIsReset) {
  Computer(PFR);
  Turn(1799, 3);
  scenario->ResetAICityValueCache();
  // Set to zero after the setup, so that just the four calls below are counted. They go to
  // AICityValue directly, as Value would reset the cache for each place.
  scheduled->schedulesRead = 0;
  for (const char* place : {"Cairo", "Gaza", "Acre", "Alexandria"}) scenario->AICityValue(Hex(place), PFR, false);
  EXPECT_EQ(scheduled->schedulesRead, 2) << "this month for the enemy, next month for the computer";
  Arrive(1799, 3, Mn, {"Gaza"});
  EXPECT_EQ(scenario->AICityValue(kDesert, PFR, false), 0) << "kept until the reset";
  scenario->ResetAICityValueCache();
  EXPECT_EQ(scenario->AICityValue(kDesert, PFR, false), 1);
}

}  // namespace
