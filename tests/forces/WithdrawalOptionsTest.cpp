// Tests of the withdrawal options of a land force: the rings, the filters, the two supply passes,
// the besieged case, the cache, and that no force withdraws across the sea or through the enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forces/ForcesFixture.h"
#include "operations/LandBattle.h"

namespace {

constexpr int kStart = 606;

// Supply sources where the tests put them; the force's own hex may be made a withdrawal option.
class WithdrawalScenario : public forces_test::MovementScenario {
 public:
  bool IsCitySupplySource(int hex, const LandForce&, const ::Color&, int) const override {
    return everywhere || sources.contains(hex);
  }
  bool MayforceRetreatInSameHex(const LandForce&) const override { return sameHex; }
  bool everywhere = false;
  std::set<int> sources;
  bool sameHex = false;
};

class WithdrawalOptionsTest : public forces_test::ForcesTest {
 protected:
  void SetUp() override {
    ForcesTest::SetUp();
    withdrawal = UseScenario<WithdrawalScenario>();
    SetSegment<MandatoryWithdrawalSegment>(1760, SideType::ProFrench);
  }

  std::shared_ptr<LandForce> French(int hex, int steps) { return Place(hex, Units(LandUnitType::I, steps)); }
  std::shared_ptr<LandForce> Austrian(int hex, int steps) {
    return Place(hex, Units(LandUnitType::I, steps, NationType::AU));
  }
  std::shared_ptr<LandForce> FrenchLeader(int hex) {
    return Place(hex, {Leader::BuildLeaderForSimulation(NationType::FR, 2)});
  }
  std::shared_ptr<LandForce> AustrianLeader(int hex) {
    return Place(hex, {Leader::BuildLeaderForSimulation(NationType::AU, 2)});
  }

  std::vector<int> Neighbours(int hex) const { return grid->AdjacentHexes(hex).Hexes(); }
  // The hexes of the ring in the order the search scans them.
  std::vector<int> Ring(int range) const { return grid->LandHexesWithinRange(range, range, kStart); }
  static std::vector<int> Without(std::vector<int> hexes, const std::vector<int>& removed) {
    for (int hex : removed) hexes.erase(std::remove(hexes.begin(), hexes.end(), hex), hexes.end());
    return hexes;
  }
  static std::vector<int> HexesOf(const std::vector<std::shared_ptr<MoveOption>>& options) {
    std::vector<int> hexes;
    for (const auto& option : options) hexes.push_back(option->hex);
    return hexes;
  }
  std::vector<std::string> RowsAt(const std::vector<int>& hexes, int distance) const {
    std::vector<std::string> rows;
    for (int hex : hexes) rows.push_back(std::to_string(hex) + " " + std::to_string(distance) + " MoveOK");
    return rows;
  }

  std::shared_ptr<WithdrawalScenario> withdrawal;
};

TEST_F(WithdrawalOptionsTest, AForceWithoutCombatUnitsMayGoToEveryNeighbourFreeOfEnemies) {
  auto leader = FrenchLeader(kStart);
  std::vector<int> ring = Ring(1);
  ASSERT_EQ(ring.size(), 6u);
  AustrianLeader(ring[2]);
  EXPECT_EQ(Rows(leader->WithdrawalOptions()), RowsAt(Without(ring, {ring[2]}), 1));
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal options from hex 606"));
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal range 1"));
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal end"));
  EXPECT_FALSE(test_support::LogContains("Calcul Withdrawal range 2"));
}

TEST_F(WithdrawalOptionsTest, AnEnemyWithoutCombatUnitsOnlyStopsAForceWithoutCombatUnits) {
  withdrawal->everywhere = true;
  auto force = French(kStart, 2);
  std::vector<int> ring = Ring(1);
  AustrianLeader(ring[0]);
  EXPECT_EQ(HexesOf(force->WithdrawalOptions()), ring);
}

TEST_F(WithdrawalOptionsTest, TheOwnHexIsAnOptionOnlyWhenTheScenarioLetsTheForceStay) {
  auto leader = FrenchLeader(kStart);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(leader->WithdrawalOptions(1), kStart));
  withdrawal->sameHex = true;
  auto options = leader->WithdrawalOptions(1);
  ASSERT_TRUE(MoveOption::ContainsHexNumber(options, kStart));
  EXPECT_EQ(options.size(), 7u);
  // Staying is refused like any hex when enemies stand there.
  AustrianLeader(kStart);
  EXPECT_FALSE(MoveOption::ContainsHexNumber(leader->WithdrawalOptions(1), kStart));
}

TEST_F(WithdrawalOptionsTest, EachFilterRemovesItsNeighbour) {
  struct Case {
    std::string name;
    int neighbour;  // index in the ring
  };
  const std::vector<Case> cases = {
      {"scenario refuses entry", 0}, {"enemy combat units", 1},      {"friend fighting a battle", 2},
      {"vacated by the side", 3},    {"non-stacking unit there", 4}, {"bound to its home country", 5},
  };
  withdrawal->everywhere = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& force : GD::GetForces(false)) GD::RemoveForceFromPlay(force);
    GD::ClearLandBattles();
    withdrawal->blockedHexes.clear();
    std::vector<int> ring = Ring(1);
    int hex = ring[std::size_t(c.neighbour)];
    auto force = French(kStart, 2);
    if (c.name == "scenario refuses entry") withdrawal->blockedHexes.insert(hex);
    if (c.name == "enemy combat units") Austrian(hex, 1);
    if (c.name == "friend fighting a battle" || c.name == "vacated by the side") {
      auto battle = std::make_shared<LandBattle>();
      battle->number = 3;
      GD::AddLandBattle(battle);
      if (c.name == "vacated by the side")
        battle->AddVacatedHex(hex, SideType::ProFrench);
      else
        French(hex, 1)->battleNumber = 3;
    }
    if (c.name == "non-stacking unit there") Place(hex, Units(LandUnitType::P, 1));
    if (c.name == "bound to its home country") {
      force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::M));
      // The ring's hexes in the next column belong to Austria.
      std::vector<int> expected;
      for (int h : ring)
        if (HexGrid::ColumnFromHex(h) <= 6) expected.push_back(h);
      ASSERT_LT(expected.size(), ring.size());
      EXPECT_EQ(HexesOf(force->WithdrawalOptions(1)), expected);
      continue;
    }
    EXPECT_EQ(HexesOf(force->WithdrawalOptions(1)), Without(ring, {hex}));
  }
}

TEST_F(WithdrawalOptionsTest, AFriendThatHasWithdrawnFromItsBattleDoesNotCloseItsHex) {
  withdrawal->everywhere = true;
  auto force = French(kStart, 2);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  GD::AddLandBattle(battle);
  auto friendly = French(Ring(1)[2], 1);
  friendly->battleNumber = 3;
  friendly->hasWithdrawn = true;
  EXPECT_EQ(HexesOf(force->WithdrawalOptions(1)), Ring(1));
}

TEST_F(WithdrawalOptionsTest, HexesNoFartherFromSupplyThanTheForceAreOfferedAtTheirSupplyDistance) {
  // A supplied French force three hexes east, on clear ground: distances are air distances.
  auto depot = French(609, 1);
  depot->SetSupplyPath({609}, NationType::FR);
  auto force = French(kStart, 2);
  ASSERT_EQ(grid->AirDistance(kStart, 609), 3);
  std::vector<std::string> expected;
  for (int hex : Ring(1))
    if (int d = grid->AirDistance(hex, 609); d <= 3)
      expected.push_back(std::to_string(hex) + " " + std::to_string(d) + " MoveOK");
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), 6u);
  EXPECT_EQ(Rows(force->WithdrawalOptions()), expected);
  EXPECT_EQ(force->hexNumber(), kStart);
  EXPECT_TRUE(LandForce::ForcesInHex(kStart).Contains(force));
}

TEST_F(WithdrawalOptionsTest, ASupplySourceInTheRingIsTakenAtTheRingsDistanceWithoutMeasuring) {
  auto force = French(kStart, 2);
  std::vector<int> ring = Ring(2);
  int source = ring[0];
  withdrawal->sources.insert(source);
  auto options = force->WithdrawalOptions(2);
  auto taken = MoveOption::GetOption(options, source);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->distance, 2);
  // Its neighbours in the ring are measured: one hex from the source.
  for (int hex : ring)
    if (grid->AirDistance(hex, source) == 1) {
      auto measured = MoveOption::GetOption(options, hex);
      ASSERT_TRUE(measured) << hex;
      EXPECT_EQ(measured->distance, 1) << hex;
    }
}

TEST_F(WithdrawalOptionsTest, WhenEveryHexIsFartherFromSupplyTheSecondPassListsThemWhileTheDistanceDoesNotGrow) {
  auto depot = French(609, 1);
  depot->SetSupplyPath({609}, NationType::FR);
  auto force = French(kStart, 2);
  // Only the ring-2 hexes farther from the depot than the force (3) are left.
  std::vector<int> ring = Ring(2);
  for (int hex : ring)
    if (grid->AirDistance(hex, 609) <= 3) withdrawal->blockedHexes.insert(hex);
  std::vector<int> farther = Without(ring, {withdrawal->blockedHexes.begin(), withdrawal->blockedHexes.end()});
  std::vector<int> distances;
  for (int hex : farther) distances.push_back(grid->AirDistance(hex, 609));
  // Scanned from the south: 5 is taken first, then 4, then only the hexes at 4. On clear ground the
  // supply distance is the air distance to the depot, except that a search from a hex also answers
  // for its neighbours at that hex's own distance: measuring 806 (4) leaves 4 for 805 too.
  ASSERT_EQ(farther, (std::vector<int>{405, 406, 505, 604, 705, 805, 806}));
  ASSERT_EQ(distances, (std::vector<int>{5, 4, 5, 5, 5, 5, 4}));
  EXPECT_EQ(Rows(force->WithdrawalOptions(2)), RowsAt({405, 406, 805, 806}, 2));
  auto& cache = force->distanceToNearestSupplysourceCache;
  EXPECT_EQ(cache.at({505, false}), 5);
  EXPECT_EQ(cache.at({805, false}), 4);
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal 3 "));
}

TEST_F(WithdrawalOptionsTest, TheSearchWidensRingByRingUntilOneGivesOptions) {
  auto leader = FrenchLeader(kStart);
  // Hexes the side vacated in a battle are no options, but the way past them stays open.
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  GD::AddLandBattle(battle);
  for (int hex : Ring(1)) battle->AddVacatedHex(hex, SideType::ProFrench);
  EXPECT_EQ(Rows(leader->WithdrawalOptions()), RowsAt(Ring(2), 2));
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal range 2"));
  EXPECT_FALSE(test_support::LogContains("Calcul Withdrawal range 3"));
}

TEST_F(WithdrawalOptionsTest, TheAnswerIsCachedUntilCleared) {
  auto leader = FrenchLeader(kStart);
  auto first = leader->WithdrawalOptions();
  ASSERT_TRUE(leader->withDrawalOptionsCache);
  AustrianLeader(Ring(1)[0]);
  EXPECT_EQ(HexesOf(leader->WithdrawalOptions()), HexesOf(first));
  leader->ClearCache();
  EXPECT_EQ(leader->WithdrawalOptions().size(), first.size() - 1);
}

TEST_F(WithdrawalOptionsTest, AForceShutInItsCityWithdrawsIntoItAndThatIsNotCached) {
  grid->AddTerrain(TerrainType::City, kStart);
  auto garrison = French(kStart, 2);
  garrison->inCity = true;
  Austrian(kStart, 3);
  EXPECT_EQ(Rows(garrison->WithdrawalOptions()), (std::vector<std::string>{"606 0 MoveOK"}));
  EXPECT_FALSE(garrison->withDrawalOptionsCache);
  garrison->siegeValue = 1;
  EXPECT_EQ(Rows(garrison->WithdrawalOptions(4)), (std::vector<std::string>{"606 0 MoveOK"}));
}

TEST_F(WithdrawalOptionsTest, NothingIsLeftAfterTenRingsWhenEveryHexIsRefused) {
  auto leader = FrenchLeader(kStart);
  for (int hex : grid->AllOnMapHexes()) withdrawal->blockedHexes.insert(hex);
  EXPECT_TRUE(leader->WithdrawalOptions().empty());
  EXPECT_TRUE(test_support::LogContains("Calcul Withdrawal range 10"));
  EXPECT_FALSE(test_support::LogContains("Calcul Withdrawal range 11"));
  ASSERT_TRUE(leader->withDrawalOptionsCache);
  EXPECT_TRUE(leader->withDrawalOptionsCache->empty());
}

TEST_F(WithdrawalOptionsTest, NoForceWithdrawsAcrossASeaCrossingToANeighbour) {
  withdrawal->everywhere = true;
  auto force = French(kStart, 2);
  int across = Ring(1)[3];
  grid->AddHexConnection(kStart, across, HexSideType::SeaCrossing);
  EXPECT_EQ(HexesOf(force->WithdrawalOptions(1)), Without(Ring(1), {across}));
}

TEST_F(WithdrawalOptionsTest, NoForceWithdrawsAcrossTheSea) {
  withdrawal->everywhere = true;
  auto force = French(kStart, 2);
  for (int hex : Neighbours(kStart)) grid->AddHexConnection(kStart, hex, HexSideType::AllSea);
  // Ring 1 lies across water, and so does every hex beyond it.
  EXPECT_TRUE(force->WithdrawalOptions().empty());
  EXPECT_TRUE(force->WithdrawalOptions(2).empty());
}

TEST_F(WithdrawalOptionsTest, NoForceWithdrawsThroughEnemyHeldGround) {
  withdrawal->everywhere = true;
  auto force = French(kStart, 2);
  std::vector<int> ring1 = Ring(1);
  for (int hex : ring1) Austrian(hex, 1);
  EXPECT_TRUE(force->WithdrawalOptions().empty());

  // A gap in the enemy line held by a friend still fighting: not an option itself, but the way
  // out to the ring-2 hexes next to it.
  int gap = ring1[0];
  GD::RemoveForceFromPlay(LandForce::ForcesInHex(gap)[0]);
  auto battle = std::make_shared<LandBattle>();
  battle->number = 3;
  GD::AddLandBattle(battle);
  French(gap, 1)->battleNumber = 3;
  std::vector<int> expected;
  for (int hex : Ring(2))
    if (grid->AirDistance(hex, gap) == 1) expected.push_back(hex);
  ASSERT_FALSE(expected.empty());
  force->ClearCache();
  EXPECT_EQ(HexesOf(force->WithdrawalOptions()), expected);
}

}  // namespace
