// The event log of an Egypt game against the computer keeps its battles through a save and a reload,
// a bey killed in the first battles included: the reloaded game writes the same document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eventlog/LandCombatLogEvent.h"
#include "game/GameData.h"
#include "operations/LandBattle.h"
#include "scenario/Scenario.h"
#include "state/GD.h"
#include "support/ScenarioHarness.h"
#include "units/Leader.h"

namespace {

using test_support::ScenarioHarness;

class EgyptBattleLogTest : public ScenarioHarness {};

TEST_F(EgyptBattleLogTest, ABattleOfALeaderNoLongerOnTheMapReadsBackWithHisName) {
  Start(ScenarioTitle::Egypt);
  auto entry = std::make_shared<LandBattleLogEvent>();
  entry->side = SideType::Both;
  entry->landBattle = std::make_shared<LandBattle>();
  entry->landBattle->number = 1;
  entry->landBattle->attackerSide = SideType::ProFrench;
  entry->landBattle->attackHexNumber = 946;
  entry->landBattle->defenseHexNumber = 846;
  entry->landBattle->attackingLeader = GD::FindLeader(LeaderName::Desaix);
  ASSERT_NE(entry->landBattle->attackingLeader, nullptr);
  // Murad fell in the battle: his counter is off the map.
  Eliminate(ForceOf(LeaderName::Murad));
  ASSERT_EQ(GD::FindLeader(LeaderName::Murad), nullptr);
  entry->landBattle->defendingLeader = std::make_shared<Leader>(LeaderName::Murad);
  GD::AddLogEvent(entry);

  const std::string before = WithForcesNumberedInOrder(GD::shared()->ToXML(false));
  const std::string after = WithForcesNumberedInOrder(SaveAndReload());
  EXPECT_EQ(after, before);
  std::shared_ptr<LandBattleLogEvent> read;
  for (const auto& logged : GD::GetLogEvents())
    if (auto battle = std::dynamic_pointer_cast<LandBattleLogEvent>(logged)) read = battle;
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->landBattle, nullptr);
  ASSERT_NE(read->landBattle->defendingLeader, nullptr);
  EXPECT_EQ(read->landBattle->defendingLeader->leaderName, LeaderName::Murad);
  EXPECT_EQ(read->landBattle->attackingLeader, GD::FindLeader(LeaderName::Desaix))
      << "a leader on the map is his counter";
}

}  // namespace
