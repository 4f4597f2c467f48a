// What the 1809 computer opponent reads of the game: the worth of a city and its cache within a
// stretch of the phase, the Danube hedgehog by French presence, its garrisons, its attack and
// attrition limits and the weight it gives the alliance.
#include <gtest/gtest.h>

#include <vector>

#include "ai/AIBattleManager.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/WagramComputerFixture.h"

namespace {

using wagram_test::WagramComputerTest;
using S = AIStrategy;

// Most answers tested here depend on the month, on control of cities, on French steps or on the
// alliance counts, and some are cached. A test that changes one of these inputs has to clear the
// matching cache before it expects a new answer.
class WagramComputerValuesTest : public WagramComputerTest {
 protected:
  void SetUp() override {
    WagramComputerTest::SetUp();
    // The alliance modifier stands at 0: the hope rests on the results alone.
    wagram->SetAllianceDRMUnlimitedCache(0);
    // The French are taken off the map so that a test which needs French steps places them itself.
    // The hedgehog depends on this, since one step on 2530 already moves it.
    Clear(PFR);
  }
  // The hexes of the zones answered, zone by zone.
  std::vector<std::vector<int>> Zones() const {
    // Reading the zones goes through Hedgehogs and so also fills its cache: a second call gives
    // the same zones until the cache is cleared.
    std::vector<std::vector<int>> zones;
    for (const auto& zone : wagram->Hedgehogs()) zones.push_back(zone->AllHexes());
    return zones;
  }
  // The counts are set directly, without dice. The hope of the coalition holds with no 0 and fewer
  // than two 7s.
  void Alliance(int zeros, int sevens) {
    wagram->allianceZero = zeros;
    wagram->allianceSeven = sevens;
  }
};

// The figures are a base plus the points named below. For the French it is 50 + 1 = 51 in October,
// 20 + 1 + 1 = 22 in September and 10 + 1 + 1 = 12 earlier. For the Austrian holder it is 10 in
// October, and 8 + 1 = 9 before.
TEST_F(WagramComputerValuesTest, AVictoryCityIsWorthMoreAsTheEndComes) {
  Computer(AFR);
  const int prague = Hex("Prague");
  Control(prague, AFR);
  // Prague is an Austrian source: +1 to a French grab while France has a turn; to its holder only
  // outside a siege. With two turns or more left it is one of the great cities (+1).
  struct Row {
    int month;
    int french;
    int austrian;
  };
  for (const Row& row : std::vector<Row>{{10, 51, 10}, {9, 22, 9}, {8, 12, 9}, {3, 12, 9}}) {
    SCOPED_TRACE(row.month);
    SetMonth(1809, row.month);
    // Without the reset a value kept for the previous row's month could answer for this one.
    wagram->ResetAICityValueCache();
    EXPECT_EQ(wagram->AICityValue(prague, PFR, true), row.french);
    EXPECT_EQ(wagram->AICityValue(prague, AFR, true), row.austrian);
  }
  EXPECT_EQ(wagram->AICityValue(Hex("Lublin"), PFR, true), 0) << "no city of the war";
}

TEST_F(WagramComputerValuesTest, TheCachedValueHoldsUntilTheComputerClearsItsBattleCache) {
  Computer(AFR);
  SetMonth(1809, 9);
  const int vienna = Hex("Vienna");
  Control(vienna, AFR);
  const int held = wagram->AICityValue(vienna, AFR, false);
  // Only the control changes here and no cache is touched, so the old value must come back even
  // though Vienna is now a city to retake.
  Control(vienna, PFR);
  EXPECT_EQ(wagram->AICityValue(vienna, AFR, false), held) << "control changed within the stretch";
  // Clearing the cache of the battle manager has to drop the city values kept by the scenario as
  // well; the next call then works them out anew.
  AIBattleManagerSingleton::Instance().ClearCache();
  const int lost = wagram->AICityValue(vienna, AFR, false);
  // The bound is 20 - 8 = 12 less 1, which leaves one point for bonuses that differ between a city
  // held and one to be retaken.
  EXPECT_GE(lost - held, 20 - 8 - 1) << "a city to take back is worth 20 with two turns left, one held 8";
}

// The zone of 2530 and 2531 is the first choice. A French step on 2530 shifts it to 2431, 2531 and
// 2532, and a further step on 2532 spoils that one too, so no zone is left. A French computer gets
// none even on an empty map.
TEST_F(WagramComputerValuesTest, TheDanubeHedgehogStandsWhereNoFrenchStepDoes) {
  struct Row {
    const char* name;
    SideType computer;
    std::vector<int> french;
    std::vector<std::vector<int>> zones;
  };
  const std::vector<Row> rows = {
      {"no French", AFR, {}, {{2530, 2531}}},
      {"French on 2530", AFR, {2530}, {{2431, 2531, 2532}}},
      {"French on 2530 and 2532", AFR, {2530, 2532}, {}},
      {"French computer", PFR, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    // This is the SetUp of this class, not only that of the base: after Restart the French must be
    // cleared again and the alliance modifier set back to 0.
    SetUp();
    Computer(row.computer);
    for (int hex : row.french) Put(hex, N::FR, 1);
    EXPECT_EQ(Zones(), row.zones);
  }
}

TEST_F(WagramComputerValuesTest, TheHedgehogIsKeptAsACopyUntilTheCacheIsCleared) {
  Computer(AFR);
  auto first = wagram->Hedgehogs();
  ASSERT_EQ(first.size(), 1u);
  // Emptying the returned list must not empty the list kept by the scenario, so the answer has to
  // be a copy.
  first.clear();
  // This step would move the zone if it were worked out now, which is how the next check tells a
  // kept answer from a fresh one.
  Put(2530, N::FR, 1);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{{2530, 2531}})) << "the answer is the kept copy";
  EXPECT_EQ(wagram->AICityValue(2530, AFR, true), 2) << "a hex of the zone";
  AIBattleManagerSingleton::Instance().ClearCache();
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{{2431, 2531, 2532}}));
}

// Only the Austrian computer in a movement segment has the higher pair, 2.0 and 1.0. Outside
// movement it uses 1.0 and 0.15, the same pair as the French computer has in movement.
TEST_F(WagramComputerValuesTest, TheAttackThresholdInTheMovementPhase) {
  LandBattle battle;
  struct Row {
    const char* name;
    SideType computer;
    S strategy;
    bool movement;
    double threshold;
  };
  const std::vector<Row> rows = {
      {"Austrian, defending", AFR, S::Defense, true, 2.0},
      {"Austrian, attacking", AFR, S::Attack, true, 1.0},
      {"Austrian, outside movement, defending", AFR, S::Defense, false, 1.0},
      {"Austrian, outside movement, attacking", AFR, S::Attack, false, 0.15},
      {"French, defending", PFR, S::Defense, true, 1.0},
      {"French, attacking", PFR, S::Attack, true, 0.15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Computer(row.computer, {row.strategy});
    if (row.movement)
      ASSERT_TRUE(AtSegment<MovementSegment>(row.computer));
    else
      ASSERT_TRUE(AtSegment<SiegeSegment>(row.computer));
    EXPECT_DOUBLE_EQ(wagram->AIAttackThreshold(battle), row.threshold);
  }
}

// November lies past the last turn, so France has none left. The 9999 is returned while the
// coalition still holds a victory city, here Cassel; once that falls, the usual 1.0 of an
// attacking Austrian in movement returns.
TEST_F(WagramComputerValuesTest, NothingIsAttackedOnceTheWarIsLost) {
  LandBattle battle;
  Computer(AFR, {S::Attack});
  SetMonth(1809, 11);
  ASSERT_TRUE(AtSegment<MovementSegment>(AFR));
  ASSERT_LE(GD::GameSequence()->TurnsLeft(PFR), 0);
  Control("Vienna", PFR);
  Control("Prague", PFR);
  Control("Cassel", AFR);
  EXPECT_DOUBLE_EQ(wagram->AIAttackThreshold(battle), 9999);
  // No cache is cleared between the two calls, so the threshold must take notice of the new
  // control at once.
  Control("Cassel", PFR);
  EXPECT_DOUBLE_EQ(wagram->AIAttackThreshold(battle), 1.0) << "no victory city held by the coalition";
}

TEST_F(WagramComputerValuesTest, AttritionAndTheAllianceWeightFollowTheHope) {
  struct Row {
    const char* name;
    int month;
    int zeros;
    int sevens;
    int attrition;
    int mantua;
    double maxValue;
  };
  // While the hope holds, Mantua counts 2 plus the number of 7s, and 1 otherwise. The last turn
  // does not lower it, but it does raise the attrition limit from 5 to 6 and bring the maximum
  // value down from 2 to 1.
  const std::vector<Row> rows = {
      {"hope, no 7", 3, 0, 0, 5, 2, 2}, {"hope, one 7", 3, 0, 1, 5, 3, 3},      {"a 0 ends the hope", 3, 1, 0, 6, 1, 1},
      {"Prussia in", 3, 0, 2, 6, 1, 1}, {"hope, last turn", 10, 0, 0, 6, 2, 1},
  };
  Computer(AFR);
  const int mantua = Hex("Mantua");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetMonth(1809, row.month);
    Alliance(row.zeros, row.sevens);
    EXPECT_EQ(wagram->AIAttritonThreshold(), row.attrition);
    EXPECT_EQ(wagram->AIAllianceVPCity(AFR, mantua), row.mantua);
    EXPECT_EQ(wagram->AIAllianceVPCity(PFR, mantua), row.mantua) << "the side is not consulted";
    EXPECT_EQ(wagram->AIAllianceVPCity(AFR, Hex("Lublin")), 0) << "not a city the alliance counts";
    EXPECT_DOUBLE_EQ(wagram->AIAllianceVictoryMaxValue(AFR), row.maxValue);
  }
}

TEST_F(WagramComputerValuesTest, TheAllianceMultiplierWhileTheHopeHolds) {
  Computer(AFR);
  SetMonth(1809, 3);
  Alliance(0, 0);
  EXPECT_DOUBLE_EQ(wagram->AIAllianceVictoryMulitplier(AFR, 1), 2);
  Alliance(0, 1);
  EXPECT_DOUBLE_EQ(wagram->AIAllianceVictoryMulitplier(AFR, 1), 3);
  SetMonth(1809, 11);
  EXPECT_DOUBLE_EQ(wagram->AIAllianceVictoryMulitplier(AFR, 1), 0) << "no turn left to the favoured side";
  // A 0 ends the hope, and the scenario then hands the question to its base class. The qualified
  // call on the expected side bypasses the override, so the two can be compared.
  Alliance(1, 0);
  EXPECT_DOUBLE_EQ(wagram->AIAllianceVictoryMulitplier(AFR, 1),
                   wagram->HistoricalScenario::AIAllianceVictoryMulitplier(AFR, 1));
}

// Reading with at throws for a city that is not in the list, so those lines also prove that the
// city is there; absence is tested with contains. The needs are asked anew after each change of
// computer or alliance counts and must follow it.
TEST_F(WagramComputerValuesTest, TheGarrisonsOfTheFirstMonth) {
  AtTurn(1);
  Computer(PFR);
  Alliance(1, 0);
  auto french = wagram->AIGarrisonNeeds();
  EXPECT_EQ(french.at(Hex("Vienna")), 5);
  EXPECT_EQ(french.at(Hex("Prague")), 2);
  EXPECT_EQ(french.at(Hex("Cassel")), 1);
  EXPECT_EQ(french.at(Hex("Amsterdam")), 2);
  EXPECT_EQ(french.at(Hex("Trieste")), 1) << "three turns or more left";
  EXPECT_EQ(french.at(Hex("Berlin")), 1);
  EXPECT_FALSE(french.contains(Hex("Leipzig"))) << "no hope, no German garrisons";
  // One 7 without a 0 brings the hope back: Cassel rises from 1 to 2 and Munich gets a garrison.
  Alliance(0, 1);
  french = wagram->AIGarrisonNeeds();
  EXPECT_EQ(french.at(Hex("Cassel")), 2) << "after the first 7";
  EXPECT_EQ(french.at(Hex("Munich")), 2);

  Computer(AFR);
  Alliance(1, 0);
  auto austrian = wagram->AIGarrisonNeeds();
  EXPECT_FALSE(austrian.contains(Hex("Vienna"))) << "four turns or more left to France";
  EXPECT_EQ(austrian.at(Hex("Prague")), 2);
  EXPECT_EQ(austrian.at(Hex("Cassel")), 5);
  EXPECT_EQ(austrian.at(Hex("Munich")), 1);
  EXPECT_EQ(austrian.at(Hex("Olmutz")), 1);
}

}  // namespace
