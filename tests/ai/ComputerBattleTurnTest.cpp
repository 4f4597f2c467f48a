// A two-side game with the computer playing France: its declaration and every battle-round segment
// run through the segment queue, frames stepped headless, until the battle is over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AIBattleDecisions.h"
#include "ai/AIBattleManager.h"
#include "ai/AIComputerOpponent.h"
#include "engine/Engine.h"
#include "eventlog/LogEvent.h"
#include "map/HexGrid.h"
#include "operations/BattleDecisions.h"
#include "operations/LandBattle.h"
#include "state/Nation.h"
#include "support/TestSupport.h"
#include "support/TurnFixture.h"
#include "units/LandUnit.h"

namespace {

using test_support::TurnTest;

class ComputerBattleTurnTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    Begin();
  }
  void TearDown() override {
    BattleDecisions::Install(nullptr);
    test_support::ScriptRolls({});
    TurnTest::TearDown();
  }

  // France, played by the computer, faces a weak Austrian force on its flank.
  void Begin() {
    scenario->aiSide = SideType::ProFrench;
    scenario->gameType = GameType::SoloAI;
    GD::GetNation(NationType::FR)->side = SideType::ProFrench;
    GD::GetNation(NationType::AU)->side = SideType::AntiFrench;
    // The map of Europe, France in the west and Austria in the east.
    static std::shared_ptr<HexGrid> europe = HexGrid::BuildMap(MapType::MapEurope);
    view->SetMap(europe);
    auto france = GD::GetNation(NationType::FR);
    auto austria = GD::GetNation(NationType::AU);
    france->isMajor = austria->isMajor = true;
    for (int hex : europe->AllOnMapHexes()) (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
    BattleDecisions::Install(nullptr);
    AIComputerOpponent::StartGame();
    // Two neighbours of open ground in Austria.
    for (int hex : europe->AllOnMapHexes()) {
      if (HexGrid::ColumnFromHex(hex) < 34 || europe->HasCity(hex)) continue;
      LandForce probe;
      for (int next : probe.AdjacentLandHexesAsInt(hex, false, true))
        if (europe->HexWithNumber(next) && !europe->HasCity(next)) {
          attackHex = next;
          defenseHex = hex;
        }
      if (attackHex > 0) break;
    }
    ASSERT_GT(attackHex, 0);
    french = Place(NationType::FR, attackHex, 8);
    austrian = Place(NationType::AU, defenseHex, 2);
  }

  LandForcePtr Place(NationType nation, int hex, int count) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < count; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  // Steps frames from the declaration; whenever the person is waited for, the battle window is
  // declined, a loss window validated, the phase ended and a confirmation accepted. The trace is
  // the segments started, then what is left of both forces and how many entries were recorded.
  std::vector<std::string> Play() {
    std::vector<std::string> trace;
    AddScheduler();
    GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &ComputerBattleTurnTest::Heard);
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    sequence->segmentNumber = 1590;
    sequence->Resume();
    for (int frame = 0; frame < 600; ++frame) {
      engine::Headless::Step(1);
      if (!started.empty() && started.back() >= 1800) break;
      if (sequence->scheduledSegmentsCount() > 0) continue;
      if (auto shown = hud->battleWindow) {
        hud->battleWindow = nullptr;
        shown->Decline();
      }
      if (auto choice = hud->lossChoice) {
        hud->lossChoice = nullptr;
        choice->Validate();
        continue;
      }
      NextPhaseCommand::GoToNextPhase();
      hud->Confirm();
    }
    for (int number : started) trace.push_back(std::to_string(number));
    trace.push_back("French " + std::to_string(french->CombatSteps(true)) + " at " +
                    std::to_string(french->hexNumber()));
    trace.push_back("Austrian " + std::to_string(austrian->CombatSteps(true)) + " at " +
                    std::to_string(austrian->hexNumber()));
    trace.push_back("entries " + std::to_string(GD::GetLogEvents().size()));
    return trace;
  }
  void Heard() {
    started.push_back(sequence->segmentNumber);
    if (sequence->segmentNumber == 1600 && GD::landBattles().size() == 1) declared = true;
  }

  LandForcePtr french;
  LandForcePtr austrian;
  int attackHex = -1;
  int defenseHex = -1;
  bool declared = false;
};

TEST_F(ComputerBattleTurnTest, TheComputerDeclaresAndFightsItsBattleToTheEnd) {
  test_support::SeedRandom(21);
  auto trace = Play();
  EXPECT_TRUE(declared) << "the survey made at the declaration finds the attack";
  EXPECT_TRUE(GD::landBattles().empty()) << "the battle is over";
  ASSERT_FALSE(started.empty());
  EXPECT_GE(started.back(), 1800) << ::testing::PrintToString(trace);
  EXPECT_EQ(started.front(), 1590);
  EXPECT_NE(std::find(started.begin(), started.end(), 1600), started.end());
}

TEST_F(ComputerBattleTurnTest, TheSameSeedGivesTheSameTrace) {
  test_support::SeedRandom(33);
  auto first = Play();
  TearDown();
  started.clear();
  declared = false;
  SetUp();
  test_support::SeedRandom(33);
  auto second = Play();
  EXPECT_EQ(first, second);
}

TEST_F(ComputerBattleTurnTest, AGameLoadedAtTheDeclarationSurveysThenDeclares) {
  // What a load leaves the computer: no survey, no plans, no score table of either side.
  AIComputerOpponent::StartGame();
  ASSERT_FALSE(AIBattleManagerSingleton::Instance().HasSurveyed());
  sequence->segmentNumber = 1590;
  auto segment = std::dynamic_pointer_cast<DeclareCombatSegment>(sequence->CurrentSegment());
  ASSERT_TRUE(segment);
  ASSERT_TRUE(segment->PrepareRun());
  segment->AIRun();
  EXPECT_TRUE(AIBattleManagerSingleton::Instance().HasSurveyed());
  ASSERT_EQ(GD::landBattles().size(), 1u);
  auto battle = GD::landBattles().begin()->second;
  EXPECT_EQ(battle->attackHexNumber, attackHex);
  EXPECT_EQ(battle->defenseHexNumber, defenseHex);
  EXPECT_EQ(battle->attackerSide, SideType::ProFrench);
}

}  // namespace
