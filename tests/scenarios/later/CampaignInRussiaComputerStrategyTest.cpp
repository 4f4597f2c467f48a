// The 1812 computer opponent's strategies by side, turn and France's chances, the alarm over a
// French army near Riga, the turns left around a side's siege segment, and the strategies of a
// saved game read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/later/CampaignInRussiaComputerFixture.h"

namespace {

using russia_test::RussiaComputerTest;
using S = AIStrategy;

class CampaignInRussiaComputerStrategyTest : public RussiaComputerTest {
 protected:
  // France can reach nothing: the board holds only a Russian army on Smolensk.
  static void FranceOutOfReach() {
    RemoveAllForces();
    Put(Hex("Smolensk"), N::RU, 6);
    Put(Hex("St. Petersburg"), N::RU, 6);
  }
  // A hex next to the place that lies four hexes or more from Riga.
  static int AwayFromRiga(const char* place) {
    for (int hex : Map()->LandHexesWithinRange(0, 1, Hex(place)))
      if (Map()->AirDistance(hex, Hex("Riga")) >= 4) return hex;
    return -1;
  }
  // A French army stands on Warsaw, Smolensk and Moscow.
  static void FranceWithinReach() {
    RemoveAllForces();
    for (const char* city : {"Warsaw", "Smolensk", "Moscow"}) Put(Hex(city), N::FR, 6);
  }
};

struct StrategyCase {
  const char* name;
  SideType side;
  int turn;
  bool franceOutOfReach;
  std::vector<AIStrategy> before;
  std::vector<AIStrategy> after;
};

TEST_F(CampaignInRussiaComputerStrategyTest, TheStrategiesFollowTheSideTheTurnAndFrancesChances) {
  const std::vector<StrategyCase> cases = {
      {"France in the summer, whatever the map", PFR, 5, true, {S::North}, {S::North, S::Attack, S::Win}},
      {"France in October with Smolensk out of reach",
       PFR,
       6,
       true,
       {S::North, S::Center, S::Attack, S::Win},
       {S::Defense, S::Draw}},
      {"France in October still within reach", PFR, 6, false, {S::Center}, {S::Center, S::Attack, S::Win}},
      {"Russia at the start drops the set-up's North", AFR, 1, false, {S::North}, {S::Defense, S::Draw}},
      {"Russia keeps its Center", AFR, 2, false, {S::Center}, {S::Center, S::Defense, S::Draw}},
      {"Russia once France can no longer win",
       AFR,
       6,
       true,
       {S::Defense, S::Draw, S::Center},
       {S::Center, S::Attack, S::Win}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    AtTurn(row.turn);
    row.franceOutOfReach ? FranceOutOfReach() : FranceWithinReach();
    Computer(row.side);
    russia->AIStrategies() = row.before;
    russia->UpdateAIStrategy();
    EXPECT_EQ(russia->AIStrategies(), row.after);
  }
}

TEST_F(CampaignInRussiaComputerStrategyTest, FranceMayWinOnlyWithBothKeyCitiesAndOneOfTheCapitalsWithinReach) {
  AtTurn(6);
  FranceOutOfReach();
  EXPECT_FALSE(russia->MaySideWin(PFR));
  FranceWithinReach();
  EXPECT_TRUE(russia->MaySideWin(PFR));
  EXPECT_FALSE(russia->MaySideWin(AFR)) << "Russia never asks";
  // Both capitals far beyond reach: France cannot win.
  RemoveAllForces();
  for (const char* city : {"Warsaw", "Smolensk"}) Put(Hex(city), N::FR, 6);
  for (const char* city : {"Moscow", "St. Petersburg"}) Put(Hex(city), N::RU, 12);
  EXPECT_FALSE(russia->MaySideWin(PFR));
}

TEST_F(CampaignInRussiaComputerStrategyTest, AFrenchArmyNearRigaAlarmsRussiaWhenItsStepsExceedItsLeadershipAndTen) {
  Computer(AFR);
  AtTurn(3);
  // The best printed leadership among the French of the area, and the steps that are just enough.
  struct Row {
    LeaderName leader;
    int leadership;
  };
  for (const Row& row : {Row{LeaderName::Lambda_FR_I, 0}, Row{LeaderName::Davout, 2}, Row{LeaderName::Napoleon, 3},
                         Row{LeaderName::Simu_FR_7, 7}}) {
    SCOPED_TRACE(EnumName(row.leader));
    RemoveAllForces();
    auto army = Put(Near("Riga", 3), N::FR, row.leadership + 10, {row.leader});
    ASSERT_EQ(Map()->AirDistance(army->hexNumber(), Hex("Riga")), 3);
    EXPECT_FALSE(russia->CheckFrenchMoveToStPetersburg()) << "steps equal to leadership and ten";
    Put(Near("Riga", 1), N::FR, 1);
    EXPECT_TRUE(russia->CheckFrenchMoveToStPetersburg()) << "one step more";
  }
  // Only French-colour steps count, and only within three hexes.
  RemoveAllForces();
  Put(Near("Riga", 2), N::PR, 30);
  Put(Near("Riga", 4), N::FR, 30);
  EXPECT_FALSE(russia->CheckFrenchMoveToStPetersburg());
}

TEST_F(CampaignInRussiaComputerStrategyTest, TheAlarmLooksAtRigaThenPskovThenAtStPetersburgItself) {
  Computer(AFR);
  RemoveAllForces();
  const int pskov = AwayFromRiga("Pskov");
  ASSERT_GT(pskov, 0);
  Put(pskov, N::FR, 25);
  AtTurn(3);
  EXPECT_FALSE(russia->CheckFrenchMoveToStPetersburg()) << "turn 3 looks around Riga";
  AtTurn(4);
  EXPECT_TRUE(russia->CheckFrenchMoveToStPetersburg());
  for (int turn : {1, 2}) {
    AtTurn(turn);
    EXPECT_FALSE(russia->CheckFrenchMoveToStPetersburg()) << turn;
  }
  // From turn 5 the question is whether France can still take the city.
  AtTurn(5);
  EXPECT_EQ(russia->CheckFrenchMoveToStPetersburg(), russia->MaySideGrabObjective(PFR, "St. Petersburg", -1));
  Put(Hex("St. Petersburg"), N::FR, 10);
  EXPECT_TRUE(russia->CheckFrenchMoveToStPetersburg());
  Computer(PFR);
  EXPECT_FALSE(russia->CheckFrenchMoveToStPetersburg()) << "a French computer never asks";
  // With the alarm raised the Russian computer holds North until its reserve moves.
  Computer(AFR, {S::Defense, S::Draw});
  russia->UpdateAIStrategy();
  EXPECT_TRUE(Has(S::North));
}

TEST_F(CampaignInRussiaComputerStrategyTest, ASidesTurnsLeftDropByOneAfterItsSiegeSegment) {
  AtTurn(1);
  EXPECT_EQ(GD::GameSequence()->TurnsLeft(PFR), 8);
  ASSERT_TRUE(AtSegment<SiegeSegment>(PFR));
  GD::GameSequence()->segmentNumber += 1;
  EXPECT_EQ(GD::GameSequence()->TurnsLeft(PFR), 7);
  EXPECT_EQ(GD::GameSequence()->TurnsLeft(AFR), 8) << "the other side's siege is still to come";
  AtTurn(8);
  EXPECT_EQ(GD::GameSequence()->TurnsLeft(AFR), 1);
}

TEST_F(CampaignInRussiaComputerStrategyTest, TheStrategiesComeBackFromASave) {
  russia->aiSide = AFR;
  russia->gameType = GameType::SoloAI;
  Computer(AFR, {S::Center, S::Defense, S::Draw});
  SaveAndReload();
  auto reloaded = GD::scenario();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->AIStrategies(), (std::vector<AIStrategy>{S::Center, S::Defense, S::Draw}));
}

}  // namespace
