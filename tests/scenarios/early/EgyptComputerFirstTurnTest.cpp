// The land scenario of Egypt against a French computer, headless, from the start of the game to
// the declaration of its first battles: the scripted march on Cairo ends in three battles between
// neighbouring hexes, and no leader moves off by himself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "infra/GameEvent.h"
#include "map/HexGrid.h"
#include "operations/LandBattle.h"
#include "phases/NextPhaseCommand.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "support/TestSupport.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

class EgyptComputerFirstTurnTest : public ScenarioHarness {};

TEST_F(EgyptComputerFirstTurnTest, TheScriptedMarchOnCairoEndsInThreeBattles) {
  test_support::SeedRandom(3);
  auto scenario = Start(ScenarioTitle::Egypt);
  scenario->gameType = GameType::SoloAI;
  scenario->aiSide = SideType::ProFrench;
  auto runtime = GE::GetOrCreate<RuntimeGameEvent>();
  runtime->SendBeginGame();
  std::set<std::pair<int, int>> declared;
  for (int frame = 0; frame < 400 && declared.size() < 3; ++frame) {
    for (const auto& [number, battle] : GD::landBattles())
      if (battle) declared.insert({battle->attackHexNumber, battle->defenseHexNumber});
    if (GD::GameSequence()->scheduledSegmentsCount() == 0) {
      // A phase of the coalition, played by a person here, is ended as it comes.
      NextPhaseCommand::GoToNextPhase();
      if (hud) hud->Confirm();
    }
    engine::Headless::Step(1);
  }
  EXPECT_EQ(declared, (std::set<std::pair<int, int>>{{1047, 948}, {946, 846}, {1046, 947}}));
  auto grid = GD::map();
  for (const auto& [attack, defense] : declared) EXPECT_EQ(grid->AirDistance(attack, defense), 1);
  // The leaders stand where the script put them, each with his column.
  const std::vector<std::pair<LeaderName, int>> leaders = {{LeaderName::Bonaparte, 1047},
                                                           {LeaderName::Kleber, 1047},
                                                           {LeaderName::Desaix, 946},
                                                           {LeaderName::Murat, 946},
                                                           {LeaderName::Lannes, 1046}};
  for (const auto& [leader, hex] : leaders) {
    auto force = ForceOf(leader);
    ASSERT_NE(force, nullptr) << EnumName(leader);
    EXPECT_EQ(force->hexNumber(), hex) << EnumName(leader);
    EXPECT_GT(force->NonDestroyedCombatSteps(), 0) << EnumName(leader) << " marched with his troops";
  }
}

}  // namespace
