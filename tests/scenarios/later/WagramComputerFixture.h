// The fixture of the 1809 computer opponent's tests: a new game of the scenario on the map of
// Europe, the computer on the side a test names with exactly the strategies it names, the month set
// by turn, and the forces on a hex read as text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "scenario/AIStrategy.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/LaterWarOrderOfBattle.h"
#include "scenarios/later/Wagram.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace wagram_test {

class WagramComputerTest : public early_test::EarlyScenarioTest {
 protected:
  static constexpr SideType PFR = SideType::ProFrench;
  static constexpr SideType AFR = SideType::AntiFrench;
  using N = NationType;
  using U = LandUnitType;
  using S = AIStrategy;

  void SetUp() override {
    EarlyScenarioTest::SetUp();
    Begin({});
  }
  void TearDown() override {
    AIBattleManagerSingleton::Instance().Reset();
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::SetHedgehogs({});
    AIMoveManager::LandAttacks().clear();
    AISupplyManagerSingleton::Instance().Reset();
    test_support::ScriptRolls({});
    EarlyScenarioTest::TearDown();
  }
  void Begin(const std::vector<OptionType>& options) {
    wagram = std::dynamic_pointer_cast<Wagram>(Start(ScenarioTitle::Wagram, options));
    ASSERT_NE(wagram, nullptr);
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::SetHedgehogs({});
    AIMoveManager::LandAttacks().clear();
  }
  // The computer plays the side with exactly these strategies.
  void Computer(SideType side, std::initializer_list<AIStrategy> strategies = {}) {
    wagram->AssignAISide(side);
    wagram->AIStrategies().assign(strategies.begin(), strategies.end());
  }
  bool Has(AIStrategy strategy) const { return wagram->AIHasStrategy(strategy); }
  // Turn 1 is 1809-03.
  static void AtTurn(int turn) { SetMonth(1809, 2 + turn); }
  // A force of the nation's units of the type, with the leaders first, on the hex.
  static std::shared_ptr<LandForce> Put(int hex, NationType nation, int units, std::vector<LeaderName> leaders = {},
                                        LandUnitType type = LandUnitType::I) {
    auto force = std::make_shared<LandForce>();
    for (LeaderName leader : leaders) force->AddLandUnit(std::make_shared<Leader>(leader));
    for (int i = 0; i < units; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, hex);
    return force;
  }
  // The descriptions of the forces in play on the hex, in the game's order.
  static std::vector<std::string> At(int hex) {
    std::vector<std::string> rows;
    for (const auto& force : ForcesAt(hex)) rows.push_back(Describe(*force));
    return rows;
  }
  // The hex of the force holding the leader, -1 when none does.
  static int HexOf(LeaderName leader) {
    auto force = ForceOf(leader);
    return force ? force->hexNumber() : -1;
  }
  // Every force of the side leaves play.
  static void Clear(SideType side) {
    for (const auto& force : later_war::ForcesInPlay(true))
      if (force->GetSide() == side) GD::RemoveForceFromPlay(force);
  }

  std::shared_ptr<Wagram> wagram;
};

}  // namespace wagram_test
