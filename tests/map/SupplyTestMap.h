// A small synthetic map for the supply tests: 15 x 11 clear hexes from 101, France owning every hex
// and Austria as its enemy, with settable neutral and supply hooks and a game against the computer.
#pragma once

#include <memory>
#include <vector>

#include "forces/LandForce.h"
#include "map/HexGrid.h"
#include "map/MapTestSupport.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "units/LandUnit.h"

namespace map_test {

// The hooks the supply searches ask, each one settable.
class SupplyScenario : public TerrainScenario {
 public:
  bool ForceMayEnterNeutralNation(const LandForce&, NationType) const override { return enterNeutral; }
  bool ForceMayTraceSupplyThroughNeutralNation(const LandForce&, NationType) const override { return traceNeutral; }
  bool UseAISupplyCacheForPlayerMovement(SideType) const override { return playerUsesComputerSupply; }
  bool enterNeutral = false;
  bool traceNeutral = false;
  bool playerUsesComputerSupply = false;
};

class SupplyMapTest : public MapTest {
 protected:
  static constexpr int kWidth = 15;
  static constexpr int kHeight = 11;
  // The middle of the map: every hex within 4 of it is on the map.
  static constexpr int kCentre = 608;

  void SetUp() override {
    MapTest::SetUp();
    supplyScenario = std::make_shared<SupplyScenario>();
    supplyScenario->gameType = GameType::SoloAI;
    supplyScenario->aiSide = SideType::ProFrench;
    GameData::Instance()->scenario = supplyScenario;
    GameData::Instance()->gameSequence = sequence = std::make_shared<GameSequence>(supplyScenario);
    sequence->month = 5;
    grid = std::make_shared<TestGrid>(kWidth, kHeight, 101);
    Install(grid);
    france = Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1});
    austria = Major(NationType::AU, SideType::AntiFrench, {1, 0, 0, 1});
    for (int hex : grid->AllOnMapHexes()) france->AddTerritory(hex);
    // France's movement: a French stack that may move by itself is no depot.
    SetSegment<MovementSegment>(1570, SideType::ProFrench);
  }

  static std::shared_ptr<Nation> Major(NationType type, SideType side, ::Color color) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    return nation;
  }

  // Hands the hexes to another nation of that side (neutral, not in play, ...).
  std::shared_ptr<Nation> GiveTo(NationType type, SideType side, const std::vector<int>& hexes) {
    auto nation = GD::GetNation(type);
    nation->side = side;
    france->RemoveTerritory(hexes);
    nation->AddTerritory(hexes);
    return nation;
  }

  static std::shared_ptr<LandForce> Place(int hex, NationType nation, std::vector<LandUnitType> types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    return GD::SetNewForceInPlayInHex(force, hex);
  }

  std::vector<int> AtDistance(int from, int distance) const {
    std::vector<int> hexes;
    for (int hex : grid->AllOnMapHexes())
      if (grid->AirDistance(from, hex) == distance) hexes.push_back(hex);
    return hexes;
  }

  std::vector<int> Within(int from, int distance) const {
    std::vector<int> hexes;
    for (int hex : grid->AllOnMapHexes())
      if (grid->AirDistance(from, hex) <= distance) hexes.push_back(hex);
    return hexes;
  }

  std::shared_ptr<SupplyScenario> supplyScenario;
  std::shared_ptr<TestGrid> grid;
  std::shared_ptr<Nation> france;
  std::shared_ptr<Nation> austria;
};

}  // namespace map_test
