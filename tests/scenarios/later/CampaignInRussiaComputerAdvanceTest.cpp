// The 1812 computer side's advance after combat on the map of Europe: a small French stack
// advances and a large one spreads, the Austrian contingent stays behind where its leash would
// break and leaves a depot where it goes on, and a contingent alone never leaves an empty stack
// to advance.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forces/MoveManager.h"
#include "operations/LandBattle.h"
#include "scenarios/later/CampaignInRussiaComputerFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"

namespace {

using russia_test::RussiaComputerTest;

class RecordingAdvances : public IMoveController {
 public:
  void AdvanceAfterCombat(const std::shared_ptr<LandForce>& force, int hex) override {
    calls.push_back("advance " + std::to_string(force ? force->number : -1) + " " + std::to_string(hex) + " with " +
                    std::to_string(force ? force->Count() : 0));
  }
  void RetreatAllForcesFromHex(int, const std::shared_ptr<LandForce>&, bool) override {}
  std::vector<std::string> calls;
};

class CampaignInRussiaComputerAdvanceTest : public RussiaComputerTest {
 protected:
  void SetUp() override {
    RussiaComputerTest::SetUp();
    moves = std::make_shared<RecordingAdvances>();
    MoveManager::Install(moves);
    Computer(PFR, {AIStrategy::Attack});
    AtTurn(2);
    ASSERT_TRUE(AtSegment<EndOfBattleRoundSegment>(PFR));
    RemoveAllForces();
    // Smolensk lies beyond the Austrians' reach from Lemberg: a step away from Lemberg breaks the
    // leash, a step towards it does not.
    here = Hex("Smolensk");
    const int lemberg = Hex("Lemberg");
    ASSERT_GE(Map()->AirDistance(here, lemberg), 8);
    for (int hex : Map()->LandHexesWithinRange(1, 1, here)) {
      const int distance = Map()->AirDistance(hex, lemberg);
      if (distance > Map()->AirDistance(here, lemberg) && away < 0) away = hex;
      if (distance < Map()->AirDistance(here, lemberg) && towards < 0) towards = hex;
    }
    ASSERT_GT(away, 0);
    ASSERT_GT(towards, 0);
  }
  void TearDown() override {
    MoveManager::Install(nullptr);
    RussiaComputerTest::TearDown();
  }
  // The stack on Smolensk, supplied, won its battle: the enemy left the hex given.
  std::shared_ptr<LandForce> Won(int vacated, std::vector<std::pair<NationType, int>> troops,
                                 std::vector<LeaderName> leaders = {}) {
    auto force = std::make_shared<LandForce>();
    for (LeaderName leader : leaders) force->AddLandUnit(std::make_shared<Leader>(leader));
    for (const auto& [nation, count] : troops)
      for (int i = 0; i < count; ++i) {
        auto unit = LandUnit::BuildLandUnit(nation, LandUnitType::I);
        if (nation == N::AU) unit->expeditionaryForce = N::FR;
        force->AddLandUnit(unit);
      }
    GD::SetNewForceInPlayInHex(force, here);
    for (NationType type : force->CombatStepsNationTypes()) force->SetSupplyPath({here}, type);
    battle = std::make_shared<LandBattle>();
    battle->number = 1;
    battle->attackHexNumber = here;
    battle->defenseHexNumber = vacated;
    battle->attackerSide = PFR;
    battle->round = 1;
    battle->combatOccuredThisRound = true;
    GD::AddLandBattle(battle);
    force->battleNumber = battle->number;
    force->firstIntoBattle = true;
    battle->AddVacatedHex(vacated, AFR);
    return force;
  }
  std::string Advance(const LandForce& force, int hex) const {
    return "advance " + std::to_string(force.number) + " " + std::to_string(hex) + " with ";
  }
  static int StepsOn(int hex) {
    int steps = 0;
    for (const auto& force : ForcesAt(hex)) steps += force->CombatSteps(false);
    return steps;
  }

  std::shared_ptr<RecordingAdvances> moves;
  std::shared_ptr<LandBattle> battle;
  int here = -1;
  int away = -1;
  int towards = -1;
};

TEST_F(CampaignInRussiaComputerAdvanceTest, AFrenchStackOfFiveAdvancesAndOneOfSixSpreads) {
  auto five = Won(away, {{N::FR, 5}});
  ASSERT_EQ(five->AdvanceAfterCombatOptions(), (std::vector<int>{away}));
  russia->AIAdvanceAfterCombat(battle.get());
  EXPECT_EQ(moves->calls, (std::vector<std::string>{Advance(*five, away) + "5"}));
  EXPECT_TRUE(test_support::LogContains("AI Advance after combat begin"));
  EXPECT_TRUE(test_support::LogContains("AI Advance after combat end"));

  RemoveAllForces();
  moves->calls.clear();
  auto six = Won(away, {{N::FR, 6}});
  russia->AIAdvanceAfterCombat(battle.get());
  for (const auto& call : moves->calls) EXPECT_NE(call.rfind(Advance(*six, away) + "6", 0), 0u) << call;
  EXPECT_EQ(StepsOn(here) + StepsOn(away), 6) << "the six steps are spread over the two hexes, none lost";
  EXPECT_NE(GD::GetForce(six->number), six) << "the stack was split";
}

TEST_F(CampaignInRussiaComputerAdvanceTest, AMixedStackBreakingTheLeashLeavesItsAustriansBehind) {
  auto mixed = Won(away, {{N::FR, 3}, {N::AU, 2}});
  ASSERT_FALSE(russia->ForceMayMoveIntoHex(*mixed, away));
  russia->AIAdvanceAfterCombat(battle.get());
  EXPECT_EQ(moves->calls, (std::vector<std::string>{Advance(*mixed, away) + "3"}));
  EXPECT_EQ(mixed->landForceGroup().LandUnitCountByNation(N::AU), 0);
  // The Austrians stand on Smolensk as a stack of their own.
  int austrians = 0;
  for (const auto& force : ForcesAt(here)) austrians += force->landForceGroup().LandUnitCountByNation(N::AU);
  EXPECT_EQ(austrians, 2);
  EXPECT_TRUE(test_support::LogContains("AI AdvanceAU PR"));
}

TEST_F(CampaignInRussiaComputerAdvanceTest, AContingentAloneThatMayNotGoOnNeverLeavesAnEmptyStackToAdvance) {
  struct Row {
    const char* name;
    std::vector<LeaderName> leaders;
    int units;
  };
  for (const Row& row :
       {Row{"three battalions", {}, 3}, Row{"three battalions and their general", {LeaderName::Schwarzenberg}, 4}}) {
    SCOPED_TRACE(row.name);
    RemoveAllForces();
    moves->calls.clear();
    auto austrians = Won(away, {{N::AU, 3}}, row.leaders);
    const int number = austrians->number;
    russia->AIAdvanceAfterCombat(battle.get());
    EXPECT_TRUE(moves->calls.empty()) << moves->calls.front();
    // The Austrians stay on Smolensk, each unit in one stack only; an emptied stack has left play.
    EXPECT_EQ(StepsOn(here), 3);
    auto registered = GD::GetForce(number);
    EXPECT_TRUE(!registered || registered->Count() > 0);
    std::set<const LandUnit*> seen;
    for (const auto& force : later_war::ForcesInPlay(false))
      for (const auto& unit : force->GetLandUnits()) EXPECT_TRUE(seen.insert(unit.get()).second);
    EXPECT_EQ(int(seen.size()), row.units);
    EXPECT_TRUE(test_support::LogContains("AI Advance after combat end")) << "the walk went on to its end";
  }
}

TEST_F(CampaignInRussiaComputerAdvanceTest, WithinTheLeashTheMixedStackGoesOnWhole) {
  auto mixed = Won(towards, {{N::FR, 4}, {N::AU, 3}});
  ASSERT_TRUE(russia->ForceMayMoveIntoHex(*mixed, towards));
  russia->AIAdvanceAfterCombat(battle.get());
  // Seven steps, but a mixed stack within its leash advances without spreading.
  ASSERT_EQ(moves->calls.size(), 1u);
  EXPECT_EQ(moves->calls.front().rfind(Advance(*mixed, towards), 0), 0u) << moves->calls.front();
}

TEST_F(CampaignInRussiaComputerAdvanceTest, OnTheEdgeOfItsSupplyTheAustrianContingentLeavesADepotAsItGoesOn) {
  auto mixed = Won(towards, {{N::FR, 4}, {N::AU, 3}});
  auto& rings = AISupplyManagerSingleton::Instance().mainSuppliedHexesPerNationType_OuterRing;
  rings[N::AU] = std::make_shared<std::vector<int>>(std::vector<int>{here});
  russia->AIAdvanceAfterCombat(battle.get());
  ASSERT_EQ(moves->calls.size(), 1u);
  EXPECT_EQ(moves->calls.front().rfind(Advance(*mixed, towards), 0), 0u) << moves->calls.front();
  // The depot stands on the battle hex, Austrian troops taken from the stack that went on.
  int austriansLeft = 0;
  for (const auto& force : ForcesAt(here))
    if (force != mixed) austriansLeft += force->landForceGroup().LandUnitCountByNation(N::AU);
  EXPECT_GE(austriansLeft, 1);
  EXPECT_EQ(austriansLeft + mixed->landForceGroup().LandUnitCountByNation(N::AU), 3);
}

}  // namespace
