// A new grand campaign on the map of Europe with the world, and the helpers its tests share: the
// calendar and segment set, key values written as a save would hold them, forces placed by name.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "scenario/Scenario.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"

namespace grand_test {

class GrandCampaignTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    view = std::make_shared<map_test::GridHolderView>();
    SceneViews::SetMapView(view);
    campaign = Scenario::Create<TheGrandCampaign>();
    GD::NewGame(campaign);
  }

  // The month and segment; any segment after the set-up makes alignment changes react.
  static void At(int year, int month, int segment = 1100) {
    auto sequence = GD::GameSequence();
    sequence->year = year;
    sequence->month = month;
    sequence->segmentNumber = segment;
  }
  void Key(std::string_view key, std::string value) { campaign->events[std::string(key)] = std::move(value); }
  void Conquered(NationType nation, int times) {
    if (times == 0)
      campaign->events.erase(Scenario::ConqueredKey(nation));
    else
      Key(Scenario::ConqueredKey(nation), std::to_string(times));
  }
  static std::shared_ptr<Nation> Of(NationType type) { return GD::GetNation(type); }
  static int Hex(std::string_view place) { return GD::map()->GetHexFromName(place); }
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, int steps, LandUnitType type = LandUnitType::I) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < steps; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static void RemoveAllForces() {
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
  }

  std::shared_ptr<map_test::GridHolderView> view;
  std::shared_ptr<TheGrandCampaign> campaign;
};

}  // namespace grand_test
