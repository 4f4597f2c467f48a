// What the defences of France of 1814 and 1815 share, each case run for both campaigns: the score
// of a partisan arrival hex, the choice of one, the turn from which Paris is ringed, and the
// partisans raised after an invasion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenario/Hedgehog.h"
#include "scenario/MapLocation.h"
#include "scenario/Reinforcement.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LateFrenchDefence.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"

namespace {

// Runs the partisan and Paris ring rules of late_french_defence once for each campaign, on the map
// and calendar of the 1815 scenario. The campaign reaches the code as a Variant argument, so both
// can be tested without starting a second scenario. The fixture clears the map and gives the
// French side to the computer; a test then places the few forces its numbers depend on. Expected
// scores are worked out from the same map queries, so they hold whichever hex the search finds.
constexpr SideType PFR = SideType::ProFrench;
constexpr SideType AFR = SideType::AntiFrench;
using N = NationType;
using U = LandUnitType;
namespace lfd = late_french_defence;

struct Campaign {
  const char* name;
  lfd::Variant variant;
};
const std::vector<Campaign> kCampaigns = {{"1814", lfd::NAPOLEONATBAY}, {"1815", lfd::WATERLOO}};

class LateFrenchDefenceTest : public early_test::EarlyScenarioTest {
 protected:
  void SetUp() override {
    EarlyScenarioTest::SetUp();
    scenario = Start(ScenarioTitle::Waterloo);
    ASSERT_NE(scenario, nullptr);
    RemoveAllForces();
    // Arrival hexes are chosen only while the computer plays France; with another side here
    // PartisanArrivalHex would answer -1 throughout.
    scenario->aiSide = PFR;
  }
  // A hex of France without a city, at the given air distance from no coalition force yet.
  static int PlainFrenchHex(int awayFrom, int distance) {
    // The first match in territory order is taken, and -1 means there is none, which is why
    // callers assert a positive hex before using it. Bridges are not filtered out, so expected
    // scores have to add Base.
    for (int hex : NationOf(N::FR)->Territory())
      if (!Map()->HasCity(hex) && Map()->AirDistance(hex, awayFrom) == distance) return hex;
    return -1;
  }
  static int Base(int hex) { return Map()->HasBridge(hex) ? 1 : 0; }
  std::shared_ptr<Scenario> scenario;
};

TEST_F(LateFrenchDefenceTest, ThePartisanScoreCountsTheEnemysDistanceAlwaysIn1815AndOnlyWithNoEnemyNearIn1814) {
  const int lyon = Hex("Lyon");
  const int far = PlainFrenchHex(lyon, 5);
  const int near = PlainFrenchHex(lyon, 2);
  ASSERT_GT(far, 0);
  ASSERT_GT(near, 0);
  Place(lyon, N::AU, 1);
  // The enemy in Lyon stands two hexes from near, so it counts as close there, while far at five
  // hexes has nobody close. With 18 land hexes around and no bridge, crowded is 36: 1814 expects
  // 36 and 1815 expects 34, the distance of two taken off.
  const int around = int(Map()->LandHexesWithinRange(1, 2, near).size());
  for (const Campaign& c : kCampaigns) {
    EXPECT_EQ(lfd::PartisanScore(far, c.variant), Base(far) - 5) << c.name << ": no enemy within two hexes";
    // One coalition force two hexes off: every hex around has fewer than two forces.
    const int crowded = Base(near) + 2 * around;
    EXPECT_EQ(lfd::PartisanScore(near, c.variant), c.variant.partisanDistanceAlways ? crowded - 2 : crowded) << c.name;
  }
}

TEST_F(LateFrenchDefenceTest, TheComputerPutsPartisansNearestTheEnemyOnEqualPoints) {
  const int lyon = Hex("Lyon");
  Place(lyon, N::AU, 1);
  int nearer = -1, farther = -1;
  for (int hex : NationOf(N::FR)->Territory()) {
    // A bridge is worth a point, so leaving out bridges and cities lets distance alone separate
    // the two hexes. By the scores tested above they come to -4 and -6 in both campaigns.
    if (Map()->HasCity(hex) || Map()->HasBridge(hex)) continue;
    int distance = Map()->AirDistance(hex, lyon);
    if (distance == 4 && nearer < 0) nearer = hex;
    if (distance == 6 && farther < 0) farther = hex;
  }
  ASSERT_TRUE(nearer > 0 && farther > 0);
  auto partisans = [&](N nation, U type) {
    // The farther hex is listed first, so simply taking the first entry of the location would fail
    // the test.
    return Reinforcement::Schedule(1815, 6, {LandUnit::BuildLandUnits(nation, type, 2)},
                                   std::make_shared<MapLocationHexes>(std::vector<int>{farther, nearer}),
                                   ReinforcementType::Scheduled);
  };
  for (const Campaign& c : kCampaigns) {
    test_support::SeedRandom(3);
    EXPECT_EQ(lfd::PartisanArrivalHex(*partisans(N::FR, U::P), c.variant), nearer) << c.name;
    EXPECT_EQ(lfd::PartisanArrivalHex(*partisans(N::FR, U::I), c.variant), -1) << c.name << ": not partisans";
    scenario->aiSide = AFR;
    EXPECT_EQ(lfd::PartisanArrivalHex(*partisans(N::FR, U::P), c.variant), -1)
        << c.name << ": France played by a person";
    // The next campaign in the loop needs the French computer again.
    scenario->aiSide = PFR;
  }
}

TEST_F(LateFrenchDefenceTest, TheRingAroundParisIsConsideredFromTheCampaignsTurnOrWhenParisIsEndangered) {
  struct Case {
    int turn;
    bool endangered;
    bool ring1814;
    bool ring1815;
  };
  // Without danger the ring starts on turn 5 in 1814 and turn 7 in 1815; the last row shows that
  // danger brings it as early as turn 2 in both.
  for (const Case& t : std::vector<Case>{{4, false, false, false},
                                         {5, false, true, false},
                                         {6, false, true, false},
                                         {7, false, true, true},
                                         {2, true, true, true}}) {
    // Turn 1 is June 1815, so turn 7 is December. The 1814 variant is tested on this calendar too,
    // as only the turn number matters here.
    SetMonth(1815, 5 + t.turn);
    for (const Campaign& c : kCampaigns) {
      const bool expected = c.variant.parisRingFromTurn == 5 ? t.ring1814 : t.ring1815;
      // A die that no ring used stays queued for the next pass, so the check compares with the
      // count before this pass and not with zero. Turn 4 alone leaves one die for each campaign.
      const std::size_t before = test_support::ScriptedRollsLeft();
      test_support::ScriptRolls({1});
      // Starting from true proves that ParisRing sets the flag itself, even on turns when it
      // returns no zones.
      bool alone = true;
      auto zones = lfd::ParisRing(c.variant, t.endangered, alone);
      EXPECT_EQ(!zones.empty(), expected) << c.name << " turn " << t.turn;
      EXPECT_EQ(test_support::ScriptedRollsLeft(), before + (expected ? 0u : 1u))
          << "a die only when the ring is considered";
      EXPECT_FALSE(alone) << "no ring hex held by the coalition";
    }
  }
}

TEST_F(LateFrenchDefenceTest, PartisansArriveTheMonthAfterTheInvasionAndAreToppedUpInTheCurrentMonth) {
  // Each reinforcement is flattened to its type, the size of its first stack and the kind of that
  // stack's first unit, as in "Scheduled 2 P".
  auto rows = [](int year, int month, int invasion) {
    std::vector<std::shared_ptr<Reinforcement>> list;
    // The invasion is given as a turn: turn 2 is July 1815, so its partisans are scheduled for
    // August, and turn 1 schedules them for July.
    lfd::AppendPartisans(list, YearMonth(year, month), invasion);
    std::vector<std::string> text;
    for (const auto& r : list)
      text.push_back(EnumName(r->type) + " " + std::to_string(r->stacks.front()->Count()) + " " +
                     EnumName(r->stacks.front()->begin()->get()->type()));
    return text;
  };
  SetMonth(1815, 7);
  EXPECT_EQ(rows(1815, 7, 2), (std::vector<std::string>{"Replacement 2 P"})) << "the month of the invasion";
  EXPECT_EQ(rows(1815, 8, 2), (std::vector<std::string>{"Scheduled 2 P"}));
  EXPECT_EQ(rows(1815, 7, 1), (std::vector<std::string>{"Scheduled 2 P"}));
  EXPECT_TRUE(rows(1815, 9, 2).empty()) << "never a replacement ahead";
  EXPECT_TRUE(rows(1815, 7, 0).empty()) << "no invasion turn, no partisans";
  // Partisans already on the map count against the two allowed: one in play leaves a replacement
  // of one, and the second, in Tours, leaves no row at all.
  Place(Hex("Lyon"), N::FR, 1, false, U::P);
  EXPECT_EQ(rows(1815, 7, 2), (std::vector<std::string>{"Replacement 1 P"}));
  Place(Hex("Tours"), N::FR, 1, false, U::P);
  EXPECT_TRUE(rows(1815, 7, 2).empty());
}

}  // namespace
