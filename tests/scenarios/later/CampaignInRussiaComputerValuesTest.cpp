// The 1812 computer opponent's judgement: city values by key pair, urgency, outlook, supply towns
// and bridges; the garrisons of each side; the zones by turn; the attack thresholds; the alliance
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/TerrainType.h"
#include "operations/LandBattle.h"
#include "scenario/Hedgehog.h"
#include "scenarios/later/CampaignInRussiaComputerFixture.h"

namespace {

using russia_test::RussiaComputerTest;
using S = AIStrategy;

// Each test sets the computer's side and plan, the turn, control and forces, then compares a
// scenario answer with a figure worked out by hand. The helpers keep nothing between calls: they
// ask the running scenario afresh, so the same question may be repeated after one change to show
// what that change did. Forces and control outlive a change of side or turn, so the order of
// statements in a test matters.
class CampaignInRussiaComputerValuesTest : public RussiaComputerTest {
 protected:
  int Value(const char* city, SideType grabbing, bool siege) const {
    return russia->AICityValue(Hex(city), grabbing, siege);
  }
  // Used as a term in the open-city expectations, so they hold whether or not the map has a bridge
  // at the city.
  static int Bridge(const char* city) { return Map()->HasBridge(Hex(city)) ? 1 : 0; }
  // The computer's garrison at the place; -1 without an entry.
  int Need(const char* place) const {
    // Held in a local so that find and end refer to the same container. The -1 for a missing entry
    // stays distinct from a real need of 0, which Moscow has for Russia.
    auto needs = russia->AIGarrisonNeeds();
    auto found = needs.find(Hex(place));
    return found == needs.end() ? -1 : found->second;
  }
  std::vector<std::vector<int>> Zones() const {
    std::vector<std::vector<int>> zones;
    // Zone order, hex order and repeated hexes all survive, so comparing the result is stricter
    // than comparing sets.
    for (const auto& zone : russia->Hedgehogs()) zones.push_back(zone->AllHexes());
    return zones;
  }
  // Moscow is in danger: Russia plays for a draw, France holds Smolensk and cannot reach St. Petersburg.
  void EndangerMoscow() {
    Computer(AFR, {S::Defense, S::Draw});
    // Clears the whole board, so forces a test needs must be placed after this helper. It also
    // replaces the plan and leaves Smolensk French.
    RemoveAllForces();
    Control("Smolensk", PFR);
    Put(Hex("St. Petersburg"), N::RU, 12);
    ASSERT_TRUE(russia->IsMoscowEndangered());
  }
  static LandBattle Battle(int attackHex, int defenseHex) {
    LandBattle battle;
    battle.attackHexNumber = attackHex;
    battle.defenseHexNumber = defenseHex;
    return battle;
  }
};

const std::vector<int> kZone1{3343, 3344, 3443};
// 3743 stands here twice on purpose of the comparison: the vectors must match element by element.
const std::vector<int> kZone2{3743, 3842, 3743, 3841};
const std::vector<int> kZone3{3445, 3546, 3646, 3446};
const std::vector<int> kZone4{4046, 3947, 3948, 4047};
const std::vector<int> kZone5{4253, 4252, 4153, 4154, 4353};
const std::vector<int> kZone5Outer{3951, 4050, 4151, 4251};

TEST_F(CampaignInRussiaComputerValuesTest, TheSecondKeyPairIsWorthHalfPlusOne) {
  Computer(PFR, {S::Attack, S::Win});
  AtTurn(1);
  Control("Moscow", AFR);
  // A Russian source taken by France: the supply bonus is 1 with neither North nor South.
  EXPECT_EQ(Value("Moscow", PFR, false), 6 + 1 + Bridge("Moscow"));
  // Base 10 halved plus one gives 6; the siege leaves 5, and the supply bonus of 1 makes 6.
  EXPECT_EQ(Value("Moscow", PFR, true), 5 + 1) << "a siege takes 1 and the bridge";
  // The first key pair keeps its full base.
  Control("Smolensk", AFR);
  EXPECT_EQ(Value("Smolensk", PFR, false), 10 + 1 + Bridge("Smolensk"));
}

TEST_F(CampaignInRussiaComputerValuesTest, AHeldKeyCityGrowsUrgentAsTheTurnsRunOut) {
  Computer(PFR, {S::Attack, S::Win});
  Control("Warsaw", PFR);
  struct Row {
    int turn;
    int open;
    int siege;
  };
  // Turns left 8, 2 and 1: base 8, 4 and 2, scaled by 1, 2 and 5.
  for (const Row& row : {Row{1, 8, 7}, Row{7, 8, 6}, Row{8, 10, 5}}) {
    SCOPED_TRACE(row.turn);
    AtTurn(row.turn);
    // A French source taken by France: no supply bonus.
    EXPECT_EQ(Value("Warsaw", PFR, false), row.open + Bridge("Warsaw"));
    // The siege figures fit a deduction of 1 before scaling: (8-1)*1 = 7, (4-1)*2 = 6, (2-1)*5 =
    // 5. The bridge in the open figure is added after scaling, so it stays 1 on the last turn.
    EXPECT_EQ(Value("Warsaw", PFR, true), row.siege);
  }
}

TEST_F(CampaignInRussiaComputerValuesTest, UnderTheEasternOutlookOnlyTheCitiesOfAreaFourCount) {
  Computer(PFR, {S::Defense, S::Draw});
  AtTurn(2);
  Control("Warsaw", PFR);
  // Guards the map fact behind the zero below; inside area 4 Warsaw would keep a value.
  ASSERT_NE(Map()->GetMapArea(Hex("Warsaw")), 4);
  EXPECT_EQ(Value("Warsaw", PFR, true), 0);
  ASSERT_EQ(Map()->GetMapArea(Hex("Vitebsk")), 4);
  Control("Vitebsk", AFR);
  EXPECT_EQ(Value("Vitebsk", AFR, true), 2) << "held by the grabbing side, its own source";
  // A Russian computer playing to win sees the same.
  Computer(AFR, {S::Attack, S::Win});
  Control("Vitebsk", AFR);
  // Taking the town from its holder is worth 3 against 2 for holding it, and the Russian source
  // adds 1 for France.
  EXPECT_EQ(Value("Vitebsk", PFR, true), 3 + 1);
  // Valuing a city is a pure question. The loop runs it over the city hexes under the eastern
  // outlook and checks that the map's own list for area 4 is unchanged, since an altered list
  // would distort later answers.
  const auto before = Map()->GetMapAreaHexes(4);
  for (int hex : Map()->CityHexes()) russia->AICityValue(hex, PFR, false);
  EXPECT_EQ(Map()->GetMapAreaHexes(4), before);
}

TEST_F(CampaignInRussiaComputerValuesTest, TheTownsOfThePlanRaiseTheSupplyBonus) {
  AtTurn(1);
  struct Row {
    const char* town;
    std::vector<AIStrategy> plan;
    int bonus;
  };
  // A town gains only from its own direction: Minsk gives 3 with South but stays at 1 with North,
  // and Riga does the reverse with 5 and 1.
  const std::vector<Row> rows = {
      {"Riga", {}, 1},          {"Riga", {S::North}, 5},  {"Pskov", {S::North}, 3}, {"Novgorod", {S::North}, 3},
      {"Minsk", {S::North}, 1}, {"Minsk", {S::South}, 3}, {"Kiev", {S::South}, 3},  {"Riga", {S::South}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.town) + " " + std::to_string(row.plan.size()));
    Control(row.town, AFR);
    // Resets the plan on each row, so the North or South pushed by the previous row does not carry
    // over.
    Computer(PFR, {S::Attack, S::Win});
    for (AIStrategy strategy : row.plan) russia->AIStrategies().push_back(strategy);
    EXPECT_EQ(Value(row.town, PFR, true), row.bonus) << "a Russian source taken by France";
    EXPECT_EQ(Value(row.town, AFR, true), 0) << "Russia's own source for Russia";
  }
}

TEST_F(CampaignInRussiaComputerValuesTest, TheFrenchComputerGarrisonsWarsawTheEasternCitiesAndTheRussianLine) {
  Computer(PFR, {S::Attack, S::Win});
  AtTurn(1);
  // The needs depend on entrenched stacks, so the plain figures are read from an empty board.
  RemoveAllForces();
  EXPECT_EQ(Need("Warsaw"), 1);
  EXPECT_EQ(Need("Smolensk"), 2);
  EXPECT_EQ(Need("Moscow"), 2);
  EXPECT_EQ(Need("Riga"), 2) << "a major city of the east";
  EXPECT_EQ(Need("Pskov"), -1) << "no Russian source counts for France";
  for (const char* town : {"Pinsk", "Vilna", "Vitebsk"}) EXPECT_EQ(Need(town), 3) << town;
  auto dug = Put(Hex("Vilna"), N::RU, 1);
  dug->Entrench(Hex("Vilna"));
  EXPECT_EQ(Need("Vilna"), 2) << "a stack of either side entrenched in the town";
  EXPECT_EQ(Need("Pinsk"), 3);
}

TEST_F(CampaignInRussiaComputerValuesTest, TheRussianComputerGarrisonsItsSourcesAndItsFrontier) {
  Computer(AFR, {S::Defense});
  AtTurn(1);
  RemoveAllForces();
  Control("Pskov", AFR);
  // Rules out the major-city reason, so the 1 below can only come from the supply source.
  ASSERT_FALSE(Map()->HasMajorOrCapitalCity(Hex("Pskov")));
  EXPECT_EQ(Need("Pskov"), 1) << "a Russian source";
  EXPECT_EQ(Need("Riga"), 2) << "a major city of the east";
  // An entry of 0, not a missing one.
  EXPECT_EQ(Need("Moscow"), 0);
  EXPECT_EQ(Need("Smolensk"), 2) << "without Draw the eastern city keeps 2";
  for (const char* town : {"Brest-Litovsk", "Kovno", "Grodno", "Memel"}) EXPECT_EQ(Need(town), 1) << town;
  EXPECT_EQ(Need("Warsaw"), 2);
  for (const char* town : {"Pinsk", "Vilna", "Vitebsk"}) EXPECT_EQ(Need(town), 3) << town;
  Computer(AFR, {S::Defense, S::Draw});
  EXPECT_EQ(Need("Smolensk"), 5);
  // Comes last because it empties the board and hands Smolensk to France, which would disturb the
  // checks above.
  EndangerMoscow();
  EXPECT_EQ(Need("Moscow"), 5);
}

TEST_F(CampaignInRussiaComputerValuesTest, TheZonesFollowTheTurnAndTheFront) {
  Computer(AFR, {S::Defense, S::Draw});
  AtTurn(1);
  Control("Vitebsk", AFR);
  Control("Smolensk", AFR);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone1, kZone2, kZone3, kZone4}));
  // Pushed onto the live plan, North drops the fourth zone; the next Computer call removes it
  // again.
  russia->AIStrategies().push_back(S::North);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone1, kZone2, kZone3}));
  Computer(AFR, {S::Defense, S::Draw});
  AtTurn(4);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone3, kZone4}));
  Control("Vitebsk", PFR);
  // The fourth zone needs Vitebsk in Russian hands; the third does not.
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone3}));
  AtTurn(5);
  EXPECT_TRUE(Zones().empty());
  Computer(PFR, {S::Attack});
  AtTurn(1);
  EXPECT_TRUE(Zones().empty()) << "France keeps no zones";
}

TEST_F(CampaignInRussiaComputerValuesTest, AnEndangeredMoscowIsHeldCloseWithThreeStepsNearIt) {
  AtTurn(5);
  EndangerMoscow();
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone5Outer}));
  const int moscow = Hex("Moscow");
  ASSERT_GE(HexGrid::ColumnFromHex(moscow), 51);
  Put(moscow, N::RU, 2);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone5Outer}));
  // A second stack joins the first: 2 + 1 reaches the three steps that switch from the outer zone
  // to the close one.
  Put(moscow, N::RU, 1);
  EXPECT_EQ(Zones(), (std::vector<std::vector<int>>{kZone5}));
}

TEST_F(CampaignInRussiaComputerValuesTest, TheRussianDefenceAttacksOnlyAtAHighScoreInTheFirstMonths) {
  AtTurn(2);
  const int russian = Hex("Smolensk");
  const int polish = Hex("Warsaw");
  ASSERT_EQ(Map()->GetMapArea(russian), 4);
  ASSERT_EQ(Map()->OwningNation(russian)->nationType(), N::RU);
  ASSERT_EQ(Map()->GetMapArea(polish), 3);
  ASSERT_NE(Map()->OwningNation(polish)->nationType(), N::RU);
  // One attack hex serves both battles, so the thresholds differ only through the defender's hex.
  const int outside = Near("Smolensk", 1);
  Computer(AFR, {S::Defense});
  EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, russian)), 25.0);
  EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, polish)), 100.0);
  // An attacker standing in a zone adds 1 to the threshold: 100 becomes 101.
  AIMoveManager::SetHedgehogs({std::make_shared<Hedgehog>(std::vector<int>{outside})});
  EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, polish)), 101.0);
  struct Row {
    int turn;
    double value;
  };
  // The zones live in the move manager, not in the scenario, so they must be emptied or the rows
  // below would carry the extra 1.
  AIMoveManager::SetHedgehogs({});
  for (const Row& row : {Row{1, 100.0}, Row{3, 5.0}, Row{4, 3.0}, Row{5, 1.0}, Row{8, 1.0}}) {
    AtTurn(row.turn);
    EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, russian)), row.value) << row.turn;
  }
  Computer(AFR, {S::Attack});
  EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, polish)), 0.15);
  Computer(PFR, {S::Defense});
  EXPECT_DOUBLE_EQ(russia->AIAttackThreshold(Battle(outside, polish)), 2.0);
}

TEST_F(CampaignInRussiaComputerValuesTest, TheAllianceCountsTheMajorCitiesOfTheEast) {
  const int warsaw = Hex("Warsaw");
  const int moscow = Hex("Moscow");
  ASSERT_TRUE(Map()->HasMajorOrCapitalCity(warsaw));
  ASSERT_EQ(Map()->GetMapArea(moscow), 4);
  // A hex without a major city shows that the count is of cities, not of ground.
  const int plain = Near("Warsaw", 2);
  ASSERT_FALSE(Map()->HasMajorOrCapitalCity(plain));
  EXPECT_EQ(russia->AIAllianceVPCity(AFR, warsaw), 1);
  EXPECT_EQ(russia->AIAllianceVPCity(AFR, moscow), 1);
  EXPECT_EQ(russia->AIAllianceVPCity(AFR, plain), 0);
  // Warsaw lies in area 3, which counts for Russia alone; Moscow in area 4 counts for either side.
  EXPECT_EQ(russia->AIAllianceVPCity(PFR, warsaw), 0);
  EXPECT_EQ(russia->AIAllianceVPCity(PFR, moscow), 1);
  EXPECT_DOUBLE_EQ(russia->AIAllianceVictoryMaxValue(AFR), 2.0);
  EXPECT_DOUBLE_EQ(russia->AIAllianceVictoryMaxValue(PFR), 1.0);
}

}  // namespace
