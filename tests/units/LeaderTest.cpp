// Leaders: nations and leadership by name, display, casualty checks with scripted dice, replacement and demotion.
#include <gtest/gtest.h>

#include "eventlog/LogEvent.h"
#include "eventlog/LogEventManager.h"
#include "sequence/GameSequence.h"
#include "state/AI.h"
#include "units/UnitsFixture.h"

using namespace units_test;
using test_support::ScriptedRollsLeft;
using test_support::ScriptRolls;

namespace {

using L = LeaderName;
using N = NationType;

// Follows leaders from their building by name to their removal from play, with the dice scripted
// so that each branch of a casualty check can be chosen. A check may kill, injure or redeploy; the
// result shows in the leader's status, in the force it stood in and in the lists kept by GD.
// Injury and demotion can also bring a generic leader into the same force, which the tests on
// ReplacementTest cover with a French nation of their own. Rolls must be scripted before the call
// that uses them, and forces placed before a leader can leave them.
class LeaderTest : public UnitsTest {
 protected:
  static std::shared_ptr<Leader> Make(L name) { return std::make_shared<Leader>(name); }
};

// A leader is built from its name alone, so nation and leadership have to follow from it. Lambda
// and None name no nation and come out as EN.
TEST_F(LeaderTest, NameDecidesNationAndPrintedLeadership) {
  struct Row {
    L name;
    N nation;
    int printed;
  } rows[] = {
      {L::Napoleon, N::FR, 3},      {L::Wellington, N::EN, 3},    {L::Davout, N::FR, 2},
      {L::Charles, N::AU, 2},       {L::Kutuzov, N::RU, 2},       {L::ForeignWar_RU, N::RU, 2},
      {L::ForeignWar_EN, N::EN, 1}, {L::ForeignWar_SP, N::SP, 1}, {L::Random_AU, N::AU, 1},
      {L::Lambda_FR_C, N::FR, 1},   {L::Lambda_AU_B, N::AU, 1},   {L::Lambda_FR_F, N::FR, 0},
      {L::Lambda_Po_A, N::Po, 0},   {L::Lambda, N::EN, 0},        {L::None, N::EN, 1},
      {L::Colli, N::Pm, 0},         {L::Murad, N::Mn, 0},         {L::Mustapha, N::TU, 0},
      {L::BernadotteSW, N::Sw, 1},  {L::La_Romana, N::SP, 1},     {L::Blucher, N::PR, 2},
      {L::Ney, N::FR, 1},           {L::Simu_FR_0, N::FR, 0},     {L::Simu_FR_5, N::FR, 5},
      {L::Simu_AU_4, N::AU, 4},     {L::Simu_RU_1, N::RU, 1},     {L::Simu_SP_1, N::SP, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(EnumName(row.name));
    auto leader = Make(row.name);
    EXPECT_EQ(leader->nationType(), row.nation);
    EXPECT_EQ(leader->PrintedLeaderShip(), row.printed);
    // A new leader has no status that lowers its leadership, so the effective value equals the
    // printed one.
    EXPECT_EQ(leader->LeaderShip(), row.printed);
    // Unique and generic exclude each other, and every name in the rows is one or the other.
    EXPECT_EQ(leader->IsUnique(), !leader->IsLambda());
  }
}

// A new leader is built after each change of side, because it is the state of Poland at building
// time that is tested.
TEST_F(LeaderTest, PoniatowskiServesFranceWhilePolandIsUnformed) {
  GD::GetNation(N::Po)->side = SideType::Unformed;
  EXPECT_EQ(Make(L::Poniatowski)->nationType(), N::FR);
  GD::GetNation(N::Po)->side = SideType::ProFrench;
  EXPECT_EQ(Make(L::Poniatowski)->nationType(), N::Po);
}

// A saved game's prisoners are read before its nations: building Poniatowski then must not
// register Poland ahead of them, which would write the nations in another order.
TEST_F(LeaderTest, PoniatowskiBuiltBeforeThereIsAPolandRegistersNone) {
  // Poland must be absent beforehand, or the last check would say nothing about what building the
  // leader does. With no Poland registered the leader is still Polish; an Unformed one is what
  // makes him French.
  ASSERT_FALSE(GD::RegisteredNations().contains(N::Po));
  EXPECT_EQ(Make(L::Poniatowski)->nationType(), N::Po);
  EXPECT_FALSE(GD::RegisteredNations().contains(N::Po));
}

// Redeployment hides the leadership without losing it: Massena leads with 0 and has his 2 back
// after ResetStatus.
TEST_F(LeaderTest, RedeployedLeaderLeadsWithNothing) {
  auto leader = Make(L::Massena);
  leader->SetStatus(LeaderStatus::Redeployed);
  EXPECT_EQ(leader->LeaderShip(), 0);
  leader->ResetStatus();
  EXPECT_EQ(leader->LeaderShip(), 2);
}

// Napoleon has 12 movement points against Ney's 10. The number of steps a leader can take along
// depends on the scenario too: the Russia title lifts Davout from 10 to 15.
TEST_F(LeaderTest, MovementAndCommandCapacity) {
  EXPECT_EQ(Make(L::Napoleon)->MovementAllowance(), 12);
  EXPECT_EQ(Make(L::Ney)->MovementAllowance(), 10);
  EXPECT_EQ(Make(L::Wellington)->MaximumMovableCombatSteps(), 12);
  EXPECT_EQ(Make(L::Davout)->MaximumMovableCombatSteps(), 10);
  scenario->title = ScenarioTitle::Russia;
  EXPECT_EQ(Make(L::Davout)->MaximumMovableCombatSteps(), 15);
}

// The displayed name drops the SW ending and turns the underscore of La_Romana into a space; the
// generic, random and foreign war names give an empty text.
TEST_F(LeaderTest, DisplayedNamesAndPictures) {
  EXPECT_EQ(Make(L::BernadotteSW)->DisplayedName(), "Bernadotte");
  EXPECT_EQ(Make(L::BernadotteSW)->Symbol(), "Bernadotte");
  EXPECT_EQ(Make(L::La_Romana)->DisplayedName(), "La Romana");
  EXPECT_EQ(Make(L::Lambda_FR_A)->DisplayedName(), "");
  EXPECT_EQ(Make(L::Random_PR)->DisplayedName(), "");
  EXPECT_EQ(Make(L::ForeignWar_EN)->DisplayedName(), "");
  EXPECT_EQ(Make(L::Ney)->DisplayedName(), "Ney");
  // The letter that tells generic leaders of a nation apart is dropped, so they share a picture.
  EXPECT_EQ(Make(L::Lambda_AU_C)->Symbol(), "Lambda_AU");
  EXPECT_EQ(Make(L::Kellerman)->Symbol(), "Kellerman");
  scenario->title = ScenarioTitle::Marengo;
  // The picture depends on the scenario title as well: in Marengo the same name gives another one.
  EXPECT_EQ(Make(L::Kellerman)->Symbol(), "Kellerman_Jr");
}

// Each nation has its own highest leadership, and one step above it gives no leader: AU stops at
// 2, EN at 3 and FR at 7. A negative value and a nation without such leaders, as TU, give none
// either.
TEST_F(LeaderTest, SimulationLeadersByNationAndLeadership) {
  struct Row {
    N nation;
    int leadership;
    L name;  // None: no leader
  } rows[] = {
      {N::AU, 0, L::Lambda_AU_K}, {N::AU, 2, L::Simu_AU_2}, {N::AU, 3, L::None},        {N::EN, 0, L::Lambda_EN},
      {N::EN, 3, L::Simu_EN_3},   {N::EN, 4, L::None},      {N::FR, 0, L::Lambda_FR_I}, {N::FR, 1, L::Simu_FR_1},
      {N::FR, 7, L::Simu_FR_7},   {N::FR, 8, L::None},      {N::PR, 1, L::Simu_PR_1},   {N::RU, 0, L::Lambda_RU_A},
      {N::RU, 2, L::Simu_RU_2},   {N::SP, 1, L::Simu_SP_1}, {N::SP, 2, L::None},        {N::TU, 0, L::None},
      {N::FR, -1, L::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(EnumName(row.nation) + " " + std::to_string(row.leadership));
    auto leader = Leader::BuildLeaderForSimulation(row.nation, row.leadership);
    // None in a row stands for a null pointer, not for a leader called None.
    if (row.name == L::None) {
      EXPECT_EQ(leader, nullptr);
      continue;
    }
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->leaderName, row.name);
    // Leadership 0 is answered by a generic leader, for which the name alone is checked.
    if (row.leadership > 0) {
      EXPECT_EQ(leader->PrintedLeaderShip(), row.leadership);
    }
  }
  EXPECT_EQ(Leader::BuildRandomLeader(N::PR)->leaderName, L::Random_PR);
  EXPECT_EQ(Leader::BuildRandomLeader(N::FR), nullptr);
}

TEST_F(LeaderTest, TwelveThenSixKillsANamedLeaderAndLogsIt) {
  auto napoleon = Make(L::Napoleon);
  auto force = Place(1, 1010, {Unit(LandUnitType::I), napoleon});
  // The first two dice make 12, which calls for a third; its 6 kills.
  ScriptRolls({6, 6, 6});
  EXPECT_EQ(napoleon->CheckCasualty(false), LeaderStatus::Killed);
  // All three rolls must be used up, neither fewer nor more.
  EXPECT_EQ(ScriptedRollsLeft(), 0u);
  EXPECT_FALSE(force->LandUnits->Contains(napoleon));
  EXPECT_EQ(GD::shared()->killedLeaders, std::vector<L>{L::Napoleon});
  auto entries = GD::GetLogEvents();
  // Stops here if the log is empty, since the next line reads its first entry.
  ASSERT_EQ(entries.size(), 1u);
  auto entry = std::dynamic_pointer_cast<LeaderLogEvent>(entries[0]);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->leaderName, L::Napoleon);
  EXPECT_EQ(entry->leaderStatus, LeaderStatus::Killed);
}

// With mayKill off, the same three sixes that kill Napoleon above injure instead. The months are
// entered both on the leader and in the shared list, and Heal takes one off the leader's count.
TEST_F(LeaderTest, ASixThatMayNotKillInjuresForSixMonths) {
  scenario->mayKill = false;
  auto ney = Make(L::Ney);
  Place(1, 1010, {ney});
  ScriptRolls({6, 6, 6});
  EXPECT_EQ(ney->CheckCasualty(false), LeaderStatus::Injured);
  EXPECT_EQ(ney->monthsInjury, 6);
  EXPECT_EQ(GD::shared()->injuredLeaders.at(L::Ney), 6);
  ney->Heal();
  EXPECT_EQ(ney->monthsInjury, 5);
}

TEST_F(LeaderTest, BelowTwelveNothingHappensWithoutRedeployment) {
  auto ney = Make(L::Ney);
  auto force = Place(1, 1010, {ney});
  // A sum of 11 ends the check, so no third roll is scripted.
  ScriptRolls({6, 5});
  EXPECT_EQ(ney->CheckCasualty(false), LeaderStatus::None);
  EXPECT_TRUE(force->LandUnits->Contains(ney));
  EXPECT_TRUE(GD::GetLogEvents().empty());
}

TEST_F(LeaderTest, GenericLeaderIsNeverACasualtyButIsRedeployed) {
  auto generic = Make(L::Lambda_FR);
  auto lone = Place(1, 1010, {generic});
  auto target = Place(2, 1011, {Unit(LandUnitType::I)});
  // The force offers its nearest forces as places to go; without this entry the leader would have
  // nowhere to be redeployed.
  lone->nearest->Add(target);
  ScriptRolls({6, 6, 1});  // the last roll picks the one candidate
  // The 12 has no effect on a generic leader, and the redeployment is not reported in the result:
  // None comes back although the leader has changed force.
  EXPECT_EQ(generic->CheckCasualty(true), LeaderStatus::None);
  EXPECT_FALSE(lone->LandUnits->Contains(generic));
  EXPECT_TRUE(target->LandUnits->Contains(generic));
}

// No nearest force is given, so Redeploy ends in capture. This happens without the scenario's
// captured flag, which an ordinary step needs to become a prisoner.
TEST_F(LeaderTest, LeaderWithNowhereToGoSurrenders) {
  auto ney = Make(L::Ney);
  auto force = Place(1, 1010, {ney});
  ney->Redeploy();
  EXPECT_EQ(ney->status, LeaderStatus::Captured);
  EXPECT_FALSE(force->LandUnits->Contains(ney));
  EXPECT_TRUE(GD::shared()->capturedLandUnits->Contains(ney));
  // Differs from an ordinary prisoner, whose destroyed mark is cleared by Surrender.
  EXPECT_TRUE(ney->destroyed);
  // A leader in no force is not moved.
  auto alone = Make(L::Soult);
  alone->Redeploy();
  EXPECT_EQ(alone->status, LeaderStatus::None);
}

// Adds a French nation with a known list of generic leaders, so that a test can tell which one is
// picked and why.
class ReplacementTest : public LeaderTest {
 protected:
  void SetUp() override {
    LeaderTest::SetUp();
    france = std::make_shared<TestNation>(N::FR);
    france->isMajor = true;
    france->side = SideType::ProFrench;
    france->displayOrder = 1;
    france->counterBackgroundColor = {0, 0, 1, 1};
    // Order matters: F, of leadership 0, stands before A and B. A choice of A therefore shows that
    // F was passed over.
    france->genericLeaders = {L::Lambda_FR_F, L::Lambda_FR_A, L::Lambda_FR_B};
    // The lookup of replacements goes through the shared nations, so the list has no effect until
    // this France is registered.
    GD::shared()->SetNation(france);
  }
  // Returns the first generic leader of the force, or null. It tells a replacement apart only if
  // the force held no generic leader at the start.
  std::shared_ptr<Leader> ReplacementIn(const std::shared_ptr<TestForce>& force) {
    for (const auto& unit : *force->LandUnits)
      if (auto leader = std::dynamic_pointer_cast<Leader>(unit); leader && leader->IsLambda()) return leader;
    return nullptr;
  }
  // The same object as the registered nation, so a test can change its list of leaders after
  // set-up.
  std::shared_ptr<TestNation> france;
};

TEST_F(ReplacementTest, InjuredLeaderIsReplacedByTheFirstAvailableGenericLeader) {
  auto ney = Make(L::Ney);
  auto force = Place(1, 1010, {Unit(LandUnitType::I), ney});
  // Standing in another force makes F unavailable, and the next in the list, A, is taken.
  Place(2, 1020, {Make(L::Lambda_FR_F)});
  // The 2 on the third die injures, where a 6 could kill.
  ScriptRolls({6, 6, 2});
  EXPECT_EQ(ney->CheckCasualty(false), LeaderStatus::Injured);
  auto replacement = ReplacementIn(force);
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->leaderName, L::Lambda_FR_A);
}

// Demotion looks for a leadership below the leader's own, not for the first free name: Davout has
// 2, so A is taken although F stands earlier in the list.
TEST_F(ReplacementTest, DemotedDavoutLooksForLeadershipOneThenZero) {
  auto davout = Make(L::Davout);
  auto force = Place(1, 1010, {Unit(LandUnitType::I), davout});
  davout->Demote();
  EXPECT_EQ(davout->status, LeaderStatus::Demoted);
  ASSERT_TRUE(ReplacementIn(force));
  EXPECT_EQ(ReplacementIn(force)->leaderName, L::Lambda_FR_A);

  // With the leadership-one leaders in use, a leadership-zero one.
  france->genericLeaders = {L::Lambda_FR_A, L::Lambda_FR_G};
  // A still stands in the first force and so counts as in use, which leaves G.
  auto soult = Make(L::Soult);
  auto other = Place(3, 1030, {Unit(LandUnitType::I), soult});
  soult->Demote();
  ASSERT_TRUE(ReplacementIn(other));
  EXPECT_EQ(ReplacementIn(other)->leaderName, L::Lambda_FR_G);
}

// Ney's leadership is 1, so the search begins at 0 and finds F.
TEST_F(ReplacementTest, DemotedLeaderOfLeadershipOneGetsALeadershipZeroLeader) {
  auto ney = Make(L::Ney);
  auto force = Place(1, 1010, {Unit(LandUnitType::I), ney});
  ney->Demote();
  ASSERT_TRUE(ReplacementIn(force));
  EXPECT_EQ(ReplacementIn(force)->leaderName, L::Lambda_FR_F);
}

TEST_F(ReplacementTest, NoReplacementWhenEveryGenericLeaderIsInUse) {
  // Prisoners count as in use as well. The 3 matches the length of the list made in SetUp.
  for (int i = 0; i < 3; ++i) GD::CaptureLandUnit(Make(france->genericLeaders[std::size_t(i)]));
  auto ney = Make(L::Ney);
  auto force = Place(1, 1010, {Unit(LandUnitType::I), ney});
  ney->Demote();
  EXPECT_EQ(ReplacementIn(force), nullptr);
  // The demoted leader leaves even when nobody takes his place; the infantry step remains.
  EXPECT_EQ(force->Count(), 1);
}

TEST_F(ReplacementTest, ReplacementTakenFromThePoolLeavesIt) {
  GD::AddToForcePool(Make(L::Lambda_FR_F));
  // Completes the entry into the pool before the casualty check looks for a replacement there.
  GD::ApplyTempLossAndForcePool();
  auto ney = Make(L::Ney);
  Place(1, 1010, {Unit(LandUnitType::I), ney});
  ScriptRolls({6, 6, 2});
  ney->CheckCasualty(false);
  // Unlike a leader in a force or a prisoner, one in the pool is available. Taking F must remove
  // it from there, or the same leader would exist twice.
  EXPECT_EQ(GD::LandForcePool()->Count(), 0);
}

// The value is not proportional to leadership: 2 gives 4 and 3 gives 8. It also depends on the
// turns left and on which side the AI plays.
TEST_F(LeaderTest, AILossValueGrowsWithLeadershipAndHalvesInTheLastTurn) {
  scenario->endYear = 1805;
  scenario->endMonth = 12;
  GD::shared()->gameSequence = std::make_shared<GameSequence>(scenario);
  GD::shared()->gameSequence->year = 1805;
  GD::shared()->gameSequence->month = 6;
  // Both sides' sieges of the month are over: the month counts as played.
  GD::shared()->gameSequence->segmentNumber = GameSequence::ENDOFTURN;
  EXPECT_DOUBLE_EQ(Make(L::Davout)->AILossValue(false), 4);
  EXPECT_DOUBLE_EQ(Make(L::Napoleon)->AILossValue(false), 8);
  scenario->aiSide = SideType::ProFrench;
  AI::leader_uncoveredMoves = 5;
  // For a leader of the AI's own side the value rises from 8 to 10 under these settings; Blucher,
  // on the other side, stays at 4.
  EXPECT_DOUBLE_EQ(Make(L::Napoleon)->AILossValue(false), 10);
  EXPECT_DOUBLE_EQ(Make(L::Blucher)->AILossValue(false), 4);
  // Month 11 counts as played, which leaves one turn before the end in month 12. Blucher's value
  // halves to 2, but Davout, on the AI's side, keeps 4.
  GD::shared()->gameSequence->month = 11;
  EXPECT_DOUBLE_EQ(Make(L::Blucher)->AILossValue(false), 2);
  EXPECT_DOUBLE_EQ(Make(L::Davout)->AILossValue(false), 4);
  // No turn is left, so losing the opposing leader is worth nothing any more.
  GD::shared()->gameSequence->month = 12;
  EXPECT_DOUBLE_EQ(Make(L::Blucher)->AILossValue(false), 0);
}

}  // namespace
