// The 1812 computer side's own set-up on the order of battle of the campaign: the Russian splits at
// Vilna and Pinsk, Kovno, the rolled places of the Grodno and Brest-Litovsk armies, and the French
// second Danzig corps under the northern plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/later/CampaignInRussiaComputerFixture.h"

namespace {

using russia_test::RussiaComputerTest;
using S = AIStrategy;

class CampaignInRussiaComputerSetUpTest : public RussiaComputerTest {
 protected:
  // The Russian set-up shifted with these rolls, every one of them used.
  void RussianSetUp(std::vector<int> rolls) {
    Computer(AFR, {S::Defense, S::Draw});
    test_support::ScriptRolls(std::move(rolls));
    russia->AISetUp(AFR);
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    test_support::ScriptRolls({});
  }
  static int HexOf(LeaderName leader) {
    auto force = ForceOf(leader);
    return force ? force->hexNumber() : -1;
  }
  // "hex: units" of the forces in play on the hex.
  static std::vector<std::string> At(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
};

TEST_F(CampaignInRussiaComputerSetUpTest, VilnaAndPinskLeaveDetachmentsAndKovnoStandsAtKovno) {
  RussianSetUp({2, 1, 1});
  EXPECT_EQ(HexOf(LeaderName::Barclay), 3842);
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Barclay)), "Barclay, 3 RU I, 1 RU GI, 1 RU GC");
  EXPECT_EQ(At(3843), (std::vector<std::string>{"2 RU GI, Constantine"}));
  EXPECT_EQ(HexOf(LeaderName::Tormasov), 3343);
  EXPECT_EQ(Describe(*ForceOf(LeaderName::Tormasov)), "Tormasov, 4 RU I, 2 RU C");
  EXPECT_EQ(At(Hex("Pinsk")), (std::vector<std::string>{"3 RU I"}));
  EXPECT_EQ(HexOf(LeaderName::Wittgenstein), Hex("Kovno"));
  // Each detachment is a force of its own, numbered after the others and with its source's nickname.
  auto detachment = ForcesAt(3843).front();
  EXPECT_EQ(GD::GetForce(detachment->number), detachment);
  EXPECT_EQ(detachment->nickName, ForceOf(LeaderName::Barclay)->nickName);
}

TEST_F(CampaignInRussiaComputerSetUpTest, TheSouthernArmiesStandWhereTheirRollsSendThem) {
  struct Row {
    const char* name;
    std::vector<int> rolls;
    int brest;
    int grodno;
  };
  // Brest-Litovsk rolls first (a d2), then Grodno (a d3, on 1 a d2).
  const std::vector<Row> rows = {
      {"Brest-Litovsk on 1, Grodno on 2", {1, 2}, 3341, 3641},
      {"Brest-Litovsk on 1, Grodno on 3", {1, 3}, 3341, 3641},
      {"Grodno on 1 then 1", {2, 1, 1}, -2, 3441},
      {"Grodno on 1 then 2 next to the Brest-Litovsk army", {1, 1, 2}, 3341, 3441},
      {"Grodno on 1 then 2 with nobody on 3341", {2, 1, 2}, -2, -3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    RussiaComputerTest::SetUp();
    RussianSetUp(row.rolls);
    // -2 is the army's own city, -3 Grodno.
    EXPECT_EQ(HexOf(LeaderName::Bagration), row.brest == -2 ? Hex("Brest-Litovsk") : row.brest);
    EXPECT_EQ(HexOf(LeaderName::Docturov), row.grodno == -3 ? Hex("Grodno") : row.grodno);
  }
}

TEST_F(CampaignInRussiaComputerSetUpTest, TheBrestLitovskArmyGoesOnTwoWhenStepsStandOn3441) {
  Put(3441, N::RU, 1);
  RussianSetUp({2, 2});
  EXPECT_EQ(HexOf(LeaderName::Bagration), 3341);
  EXPECT_EQ(HexOf(LeaderName::Docturov), 3641);
}

TEST_F(CampaignInRussiaComputerSetUpTest, OnlyTheSecondDanzigCorpsOfFranceMovesAndOnlyUnderTheNorthernPlan) {
  const auto before = ForcesByHex();
  Computer(PFR, {S::Center, S::Attack});
  russia->AISetUp(PFR);
  EXPECT_EQ(ForcesByHex(), before) << "without North the corps goes to Danzig, where it stands";
  Computer(PFR, {S::North, S::Attack});
  russia->AISetUp(PFR);
  EXPECT_EQ(HexOf(LeaderName::Lambda_FR_C), 3836);
  EXPECT_EQ(HexOf(LeaderName::Davout), Hex("Danzig"));
  // Warsaw and Thorn rules compare whole nicknames: "Warsaw1", "Thorn1" and "Thorn2" stay.
  EXPECT_EQ(HexOf(LeaderName::Poniatowski), Hex("Warsaw"));
  EXPECT_EQ(HexOf(LeaderName::Murat), Hex("Thorn"));
  EXPECT_EQ(HexOf(LeaderName::Eugene), Hex("Thorn"));
  std::vector<std::string> rest, restBefore;
  for (const auto& row : ForcesByHex())
    if (row.find("Lambda_FR_C") == std::string::npos) rest.push_back(row);
  for (const auto& row : before)
    if (row.find("Lambda_FR_C") == std::string::npos) restBefore.push_back(row);
  EXPECT_EQ(rest, restBefore);
  // The Russian armies are not the French side's to move.
  EXPECT_EQ(HexOf(LeaderName::Barclay), Hex("Vilna"));
}

}  // namespace
