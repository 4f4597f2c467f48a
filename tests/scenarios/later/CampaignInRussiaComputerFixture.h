// The fixture of the 1812 computer opponent's tests: the campaign started on the map of Europe, the
// computer on the side a test names with exactly the strategies it names, the month set by turn
// and, where a case needs it, the board cleared for a few forces of its own.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/AIBattleManager.h"
#include "ai/AIMoveManager.h"
#include "ai/AISupplyManager.h"
#include "scenario/AIStrategy.h"
#include "scenarios/early/EarlyScenarioFixture.h"
#include "scenarios/later/TheCampaignInRussia.h"
#include "sequence/Segment.h"
#include "support/TestSupport.h"
#include "units/LandUnit.h"
#include "units/Leader.h"

namespace russia_test {

class RussiaComputerTest : public early_test::EarlyScenarioTest {
 protected:
  static constexpr SideType PFR = SideType::ProFrench;
  static constexpr SideType AFR = SideType::AntiFrench;
  using N = NationType;
  using U = LandUnitType;
  using S = AIStrategy;

  void SetUp() override {
    EarlyScenarioTest::SetUp();
    // Each side's set-up draws the computer's plan: the northern one for both.
    test_support::ScriptRolls({1, 1});
    russia = std::dynamic_pointer_cast<TheCampaignInRussia>(Start(ScenarioTitle::Russia));
    ASSERT_NE(russia, nullptr);
    test_support::ScriptRolls({});
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::SetHedgehogs({});
  }
  void TearDown() override {
    AIBattleManagerSingleton::Instance().Reset();
    AIMoveManager::SetGarrisonNeeds({});
    AIMoveManager::SetHedgehogs({});
    AISupplyManagerSingleton::Instance().Reset();
    EarlyScenarioTest::TearDown();
  }

  // The computer plays the side with exactly these strategies.
  void Computer(SideType side, std::initializer_list<AIStrategy> strategies = {}) {
    russia->AssignAISide(side);
    russia->AIStrategies().assign(strategies.begin(), strategies.end());
  }
  bool Has(AIStrategy strategy) const { return russia->AIHasStrategy(strategy); }
  // Turn 1 is 1812-05; the current segment is the first of the month, before either siege.
  static void AtTurn(int turn) {
    SetMonth(1812, 4 + turn);
    GD::GameSequence()->segmentNumber = FirstSegment();
  }
  static int FirstSegment() {
    auto sequence = GD::GameSequence();
    int first = -1;
    for (const auto& [number, segment] : sequence->segments)
      if (first < 0 || number < first) first = number;
    return first;
  }
  // A force of the nation's units of the type, with the leaders first, on the hex.
  static std::shared_ptr<LandForce> Put(int hex, NationType nation, int units, std::vector<LeaderName> leaders = {},
                                        LandUnitType type = LandUnitType::I) {
    auto force = std::make_shared<LandForce>();
    for (LeaderName leader : leaders) force->AddLandUnit(std::make_shared<Leader>(leader));
    for (int i = 0; i < units; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    GD::SetNewForceInPlayInHex(force, hex);
    return force;
  }
  static int Near(std::string_view place, int distance) {
    auto hexes = Map()->LandHexesWithinRange(distance, distance, Hex(place));
    return hexes.empty() ? -1 : hexes.front();
  }

  std::shared_ptr<TheCampaignInRussia> russia;
};

}  // namespace russia_test
