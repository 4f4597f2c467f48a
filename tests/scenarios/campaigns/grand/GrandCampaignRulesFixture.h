// The grand campaign's rules on its own map with nothing set up: each test chooses the nations'
// sides, the event keys, the month and the forces, and asks the campaign's hooks.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "scenarios/campaigns/grand/TheGrandCampaign.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace grand_test {

// The campaign without its set-up: no nation is placed, no force, no war off the map.
class BareGrandCampaign : public TheGrandCampaign {
 public:
  void InitAlignment() override { Scenario::InitAlignment(); }
  void SetUp(SideType) override {}
  // Poland's forms as their keys record them, whatever else the territory rules do with them.
  bool KingdomOfPoland() const override { return HasEvent(GCG_PO_KINGDOM); }
  bool GreaterPoland() const override { return HasEvent(GCG_PO_GREATERPOLAND); }
};

class GrandCampaignRulesTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    view = std::make_shared<map_test::GridHolderView>();
    SceneViews::SetMapView(view);
    StartGame();
  }

 public:
  // A new game: France, Spain and the German and Italian satellites against England, Austria,
  // Russia and Sweden, Prussia, Portugal, Denmark and Saxony neutral, in September 1805.
  void StartGame() {
    campaign = Scenario::Create<BareGrandCampaign>();
    GD::NewGame(campaign);
    OnSide(SideType::ProFrench, {NationType::FR, NationType::SP, NationType::Ba, NationType::It, NationType::Ho});
    OnSide(SideType::AntiFrench, {NationType::EN, NationType::AU, NationType::RU, NationType::Sw});
    OnSide(SideType::Neutral, {NationType::PR, NationType::Pt, NationType::De, NationType::Sa});
    At(1805, 9, 1100);
  }

  static void OnSide(SideType side, std::initializer_list<NationType> nations) {
    for (NationType type : nations) GD::GetNation(type)->side = side;
  }
  static std::shared_ptr<::Nation> Of(NationType type) { return GD::GetNation(type); }
  // The month and the segment (1xxx for the pro-French half of the turn, 2xxx for the other).
  static void At(int year, int month, int segment) {
    auto sequence = GD::GameSequence();
    sequence->year = year;
    sequence->month = month;
    sequence->segmentNumber = segment;
  }
  void Key(std::string_view key, std::string value = "1") { campaign->events[std::string(key)] = std::move(value); }
  void Conquered(NationType type, int times) { Key(Scenario::ConqueredKey(type), std::to_string(times)); }

  static int Hex(std::string_view place) {
    int hex = GD::map()->GetHexFromName(place);
    EXPECT_GT(hex, 0) << place;
    return hex;
  }
  static std::vector<LandUnitPtr> Units(NationType nation, LandUnitType type, int count) {
    std::vector<LandUnitPtr> units;
    for (int i = 0; i < count; ++i) units.push_back(LandUnit::BuildLandUnit(nation, type));
    return units;
  }
  static std::shared_ptr<LandForce> Place(int hex, const std::vector<LandUnitPtr>& units) {
    auto force = std::make_shared<LandForce>();
    for (const auto& unit : units) force->AddLandUnit(unit);
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  static std::shared_ptr<LandForce> Place(int hex, NationType nation, int infantry) {
    return Place(hex, Units(nation, LandUnitType::I, infantry));
  }
  // How many units of the nation and type (and owner) the land force pool holds.
  static int PoolCount(NationType nation, LandUnitType type, NationType owner = NationType::Undefined) {
    int count = 0;
    for (const auto& unit : GD::LandForcePool()->ToList())
      if (unit->nationType() == nation && unit->type() == type && unit->owningNationType == owner) ++count;
    return count;
  }
  // The same units carried for the nation's side as an expeditionary force.
  static std::vector<LandUnitPtr> Expeditionary(std::vector<LandUnitPtr> units, NationType forNation) {
    for (auto& unit : units) unit->expeditionaryForce = forNation;
    return units;
  }

  std::shared_ptr<map_test::GridHolderView> view;
  std::shared_ptr<BareGrandCampaign> campaign;
};

}  // namespace grand_test
