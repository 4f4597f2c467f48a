// The 1809 computer side's strategies and its own set-up: the Austrian plan read from where the
// French stand and one d6, the set-up plans dropped from the second month, Davout's rolled place,
// and the Charles, John and Prague armies split into their detachments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/later/WagramComputerFixture.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"

namespace {

using wagram_test::WagramComputerTest;
using S = AIStrategy;
using Rows = std::vector<std::string>;

// The rows below check two things: which plan is drawn, and which hexes the armies of the
// computer's own set-up end on. The game is shared state, so a test that loops over cases calls
// Restart and then the base SetUp before each one; otherwise the forces split or placed by one
// case would still stand in the next.
class WagramComputerSetUpTest : public WagramComputerTest {
 protected:
  // The Austrian set-up against a lone French corps of five steps on Ratisbon, which gives the plan
  // `BavariaPlus` alone whatever the roll, on top of the strategies given.
  void AustrianSetUp(std::initializer_list<AIStrategy> strategies) {
    Clear(PFR);
    Put(Hex("Ratisbon"), N::FR, 5);
    Computer(AFR, strategies);
    // One die is scripted and none may be left over, which pins the plan to a single roll inside
    // AISetUp. Five steps stay below even the lowest limit of 12, so a 1 serves as well as any
    // other face.
    test_support::ScriptRolls({1});
    wagram->AISetUp(AFR);
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    EXPECT_TRUE(Has(S::BavariaPlus));
  }
  // The strategies of the plan, in a fixed order.
  std::vector<S> Plan() const {
    // EXPECT_EQ on vectors compares order too, so expected plans must be listed in the order of
    // the loop: Bavaria first, Bohemia last. Attack and Defense are no part of a plan and are left
    // out here.
    std::vector<S> plan;
    for (S strategy : {S::Bavaria, S::BavariaPlus, S::Italy, S::Saxony, S::DefensiveLine, S::Bohemia})
      if (Has(strategy)) plan.push_back(strategy);
    return plan;
  }
};

// With a French Ratisbon the limit is 11 plus the die, and with Munich alone it is 14 plus the
// die. Only a count above the limit turns the plan to Italy, Saxony and the defensive line: 15
// steps pass the 14 of a roll of 3, but not the 15 of a roll of 4.
TEST_F(WagramComputerSetUpTest, TheAustrianPlanFollowsTheFrenchPositionsAndOneDie) {
  struct Row {
    const char* name;
    int onRatisbon;
    int onMunich;
    int roll;
    std::vector<S> plan;
  };
  // The last rows stay under the limit and fix two further borders. Five steps on Ratisbon give
  // BavariaPlus, four do not. Saxony joins Bavaria and Italy at 8 steps in all, but not at 9, even
  // when they are split 4 and 5.
  const std::vector<Row> rows = {
      {"15 steps by a French Ratisbon, limit 14", 15, 0, 3, {S::Italy, S::Saxony, S::DefensiveLine}},
      {"15 steps by a French Ratisbon, limit 15", 15, 0, 4, {S::BavariaPlus}},
      {"12 steps never pass the limit of 12", 12, 0, 1, {S::BavariaPlus}},
      {"18 steps always pass the limit of 17", 18, 0, 6, {S::Italy, S::Saxony, S::DefensiveLine}},
      {"18 steps by Munich alone, limit 17", 0, 18, 3, {S::Italy, S::Saxony, S::DefensiveLine}},
      {"18 steps by Munich alone, limit 18", 0, 18, 4, {S::Bavaria, S::Italy}},
      {"8 steps by Munich alone", 0, 8, 1, {S::Bavaria, S::Italy, S::Saxony}},
      {"a weak corps on Ratisbon", 4, 0, 6, {S::Bavaria, S::Italy, S::Saxony}},
      {"9 steps split between the cities", 4, 5, 6, {S::Bavaria, S::Italy}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    WagramComputerTest::SetUp();
    Clear(PFR);
    // A zero means no corps in that city, so no force is placed there at all.
    if (row.onRatisbon) Put(Hex("Ratisbon"), N::FR, row.onRatisbon);
    if (row.onMunich) Put(Hex("Munich"), N::FR, row.onMunich);
    Computer(AFR);
    test_support::ScriptRolls({row.roll});
    wagram->UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp();
    EXPECT_EQ(Plan(), row.plan);
  }
}

// The steps are summed over both border hexes: 1 + 1 = 2 is not enough, while 2 + 1 = 3 brings
// Bohemia, though neither hex alone holds more than two.
TEST_F(WagramComputerSetUpTest, BohemiaComesWithMoreThanTwoFrenchStepsOnItsBorder) {
  for (int steps : {2, 3}) {
    SCOPED_TRACE(steps);
    Restart();
    WagramComputerTest::SetUp();
    Clear(PFR);
    Put(2727, N::FR, steps - 1);
    Put(2826, N::FR, 1);
    Computer(AFR);
    test_support::ScriptRolls({6});
    wagram->UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp();
    EXPECT_EQ(Has(S::Bohemia), steps == 3);
    EXPECT_TRUE(Has(S::Saxony)) << "the rest of the plan is drawn as without them";
  }
}

TEST_F(WagramComputerSetUpTest, AFrenchComputerDrawsNoAustrianPlan) {
  Computer(PFR);
  test_support::ScriptRolls({1});
  wagram->UpdateAIAntiFrenchSetUpStrategyAfterFrenchSetUp();
  EXPECT_TRUE(wagram->AIStrategies().empty());
  // The scripted die is still waiting, so the method returned before rolling and not merely
  // without storing a result.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 1u);
}

// The stance, Attack or Defense, is appended behind whatever is left of the plan, and the lists
// are compared in that order. A French computer keeps its plan in turn 2 and attacks even after a
// 0, while the Austrian one loses the plan in turn 2 and defends once a 0 has ended its hope.
TEST_F(WagramComputerSetUpTest, TheStrategyFollowsTheAllianceAndThePlanLastsOneMonth) {
  struct Row {
    const char* name;
    SideType computer;
    int turn;
    int zeros;
    std::vector<S> expected;
  };
  const std::vector<Row> rows = {
      {"French computer", PFR, 2, 1, {S::Italy, S::DefensiveLine, S::Attack}},
      {"Austrian computer with hope, first month", AFR, 1, 0, {S::Italy, S::DefensiveLine, S::Attack}},
      {"Austrian computer without hope, first month", AFR, 1, 1, {S::Italy, S::DefensiveLine, S::Defense}},
      {"Austrian computer, second month", AFR, 2, 0, {S::Attack}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Computer(row.computer, {S::Italy, S::DefensiveLine});
    wagram->allianceZero = row.zeros;
    AtTurn(row.turn);
    wagram->UpdateAIStrategy();
    EXPECT_EQ(wagram->AIStrategies(), row.expected);
  }
}

TEST_F(WagramComputerSetUpTest, DavoutStandsWhereTheThreeSidedDieSendsHim) {
  for (const auto& [face, hex] : std::vector<std::pair<int, int>>{{1, 2826}, {2, 2727}, {3, Hex("Ratisbon")}}) {
    SCOPED_TRACE(face);
    Restart();
    WagramComputerTest::SetUp();
    Computer(PFR);
    // The recording display has to be in place before AISetUp runs, because it can only list the
    // forces synchronized after it was installed.
    auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
    SceneViews::SetLandForceDisplay(display);
    test_support::ScriptRolls({face});
    wagram->AISetUp(PFR);
    EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
    auto davout = ForceOf(LeaderName::Davout);
    // The checks below read through this pointer, so a missing Davout must end the test here.
    ASSERT_NE(davout, nullptr);
    EXPECT_EQ(davout->hexNumber(), hex);
    EXPECT_EQ(HexOf(LeaderName::Lambda_FR_A), 2626) << "the Ulm corps";
    EXPECT_EQ(HexOf(LeaderName::Massena), Hex("Ulm")) << "a force without a nickname stays";
    EXPECT_TRUE(std::count(display->synchronized.begin(), display->synchronized.end(), davout))
        << "the counter follows the force";
    EXPECT_TRUE(
        std::count(display->synchronized.begin(), display->synchronized.end(), ForceOf(LeaderName::Lambda_FR_A)));
  }
}

// Without further strategies three detachments leave the army. The parts add up to the whole: 23 +
// 1 + 1 = 25 infantry and 2 + 2 = 4 cavalry, so a change to one row needs a matching change in
// another.
TEST_F(WagramComputerSetUpTest, CharlesLeavesDetachmentsOnTheRoadsOutOfVienna) {
  AustrianSetUp({});
  EXPECT_EQ(At(3034), Rows{"2 AU C"});
  EXPECT_EQ(At(2530), Rows{"1 AU I"});
  EXPECT_EQ(At(2731), Rows{"1 AU I"});
  EXPECT_EQ(At(2629), Rows{"Charles, 23 AU I, Hiller, 2 AU C, Louis"});
  EXPECT_EQ(At(2931), Rows{});
  // Each detachment entered play as a force of its own, split off the army.
  for (int hex : {3034, 2530, 2731}) {
    auto detachment = ForcesAt(hex).front();
    // Looking the number up returns the very same object, so the detachment is registered under
    // its own number and is not a loose copy.
    EXPECT_EQ(GD::GetForce(detachment->number), detachment);
    EXPECT_NE(detachment->number, ForceOf(LeaderName::Charles)->number);
  }
}

// The same 25 infantry and 4 cavalry are spread wider: 18 + 3 + 3 + 1 infantry, and 2 + 2 cavalry,
// which leaves Charles none. The three infantry on 2730 are therefore his, and only the leader
// beside them comes from Prague.
TEST_F(WagramComputerSetUpTest, CharlesWithSaxonyAndTheDefensiveLine) {
  auto display = std::make_shared<test_support::RecordingLandForceDisplay>();
  SceneViews::SetLandForceDisplay(display);
  AustrianSetUp({S::Saxony, S::DefensiveLine});
  EXPECT_EQ(At(3034), Rows{"2 AU C"});
  EXPECT_EQ(At(2931), Rows{"2 AU C"});
  EXPECT_EQ(At(2730), (Rows{"3 AU I", "Lambda_AU_C"})) << "with Prague's detached leader";
  EXPECT_EQ(At(2530), Rows{"3 AU I"});
  EXPECT_EQ(At(2731), Rows{"1 AU I"});
  EXPECT_EQ(At(2629), Rows{"Charles, 18 AU I, Hiller, Louis"});
  // Every counter moved off Vienna was redrawn on its new hex.
  for (int hex : {3034, 2931, 2730, 2530, 2731, 2629})
    for (const auto& force : ForcesAt(hex))
      EXPECT_TRUE(std::count(display->synchronized.begin(), display->synchronized.end(), force)) << hex;
}

TEST_F(WagramComputerSetUpTest, JohnSpreadsHisLandwehrAndMarchesByThePlan) {
  for (bool italy : {true, false}) {
    SCOPED_TRACE(italy ? "Italy" : "no Italy");
    Restart();
    WagramComputerTest::SetUp();
    if (italy)
      AustrianSetUp({S::Italy});
    else
      AustrianSetUp({});
    EXPECT_EQ(At(2431), Rows{"1 AU L"});
    EXPECT_EQ(At(2131), Rows{"2 AU L, Lambda_AU_K"});
    EXPECT_EQ(At(Hex("Leoben")), (Rows{"1 AU L", "1 AU L"})) << "beside the Leoben garrison";
    // John's own stack is the same in both cases, as are the landwehr posts. The Italy strategy
    // only decides whether he goes on to 2230 or stays on 2430 beside the landwehr left there.
    const std::string john = "John, 8 AU I, 1 AU L, 2 AU C";
    if (italy) {
      EXPECT_EQ(At(2430), Rows{"1 AU L"});
      EXPECT_EQ(At(2230), Rows{john});
    } else {
      EXPECT_EQ(At(2430), (Rows{john, "1 AU L"}));
    }
  }
}

// The infantry adds up between 3029 and 2828: 9 = 6 + 3. In the last row 3029 still keeps 6, so
// the three infantry on 2730 do not come from Prague, which sends only its leader there.
TEST_F(WagramComputerSetUpTest, PragueSendsInfantryToBohemiaAndItsLeaderToSaxony) {
  struct Row {
    const char* name;
    std::vector<S> strategies;
    Rows on2828;
    Rows on2730;
    Rows on3029;
  };
  const std::vector<Row> rows = {
      {"neither", {}, {}, {}, {"Lambda_AU_B, 9 AU I, Lambda_AU_C, 1 AU C"}},
      {"Bohemia", {S::Bohemia}, {"3 AU I"}, {}, {"Lambda_AU_B, 6 AU I, Lambda_AU_C, 1 AU C"}},
      {"Bohemia and Saxony",
       {S::Bohemia, S::Saxony},
       {"3 AU I"},
       {"3 AU I", "Lambda_AU_C"},
       {"Lambda_AU_B, 6 AU I, 1 AU C"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Restart();
    WagramComputerTest::SetUp();
    Clear(PFR);
    Put(Hex("Ratisbon"), N::FR, 5);
    Computer(AFR);
    // The row's strategies are written straight into the list before AISetUp. The lone corps on
    // Ratisbon adds only BavariaPlus, so Bohemia and Saxony are present just when the row names
    // them.
    wagram->AIStrategies().assign(row.strategies.begin(), row.strategies.end());
    test_support::ScriptRolls({1});
    wagram->AISetUp(AFR);
    EXPECT_EQ(At(2828), row.on2828);
    EXPECT_EQ(At(2730), row.on2730);
    EXPECT_EQ(At(3029), row.on3029);
  }
}

}  // namespace
