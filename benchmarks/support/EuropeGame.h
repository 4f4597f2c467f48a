// The benchmarks' game on the map of Europe with about 200 land forces in play.
#pragma once

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/Folders.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/PathUtil.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "units/LandUnit.h"
#include "units/LandUnitGroup.h"

namespace benchmark_support {

class MapHolder : public NullMapView {};

// The benchmarks' documents folder, made once, and a map view that only holds the map: the rules
// write progress lines, which with a folder go to the technical log's file instead of memory.
inline std::shared_ptr<MapHolder> InstallBenchmarkMapView() {
  engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
  std::error_code error;
  std::filesystem::create_directories(PathUtil::GameFolder(), error);
  auto view = std::make_shared<MapHolder>();
  SceneViews::SetMapView(view);
  return view;
}

// A game on the map of Europe: France owns the west, Austria the east, 100 forces of each side
// stand on hexes spread over the map, and a French force of two `moverType` steps stands on Paris
// while the French side is moving.
struct EuropeGame {
  explicit EuropeGame(LandUnitType moverType) {
    engine::SetDocumentsFolder((std::filesystem::temp_directory_path() / "pellmoor_bench").string());
    // The rules write progress lines: with its folder the technical log writes them to the file
    // instead of keeping them in memory.
    std::error_code error;
    std::filesystem::create_directories(PathUtil::GameFolder(), error);
    view = std::make_shared<MapHolder>();
    view->SetMap(HexGrid::BuildMap(MapType::MapEurope));
    SceneViews::SetMapView(view);
    GD::Clear();
    auto game = GD::shared();
    game->scenario = std::make_shared<Scenario>();
    game->gameSequence = std::make_shared<GameSequence>(game->scenario);
    auto segment = std::make_shared<MovementSegment>();
    segment->side = SideType::ProFrench;
    game->gameSequence->segments[1570] = segment;
    game->gameSequence->segmentNumber = 1570;
    game->gameSequence->month = 5;
    auto grid = GD::map();
    const std::vector<int>& land = grid->AllOnMapHexes();
    auto france = Major(NationType::FR, SideType::ProFrench, {0, 0, 1, 1});
    auto austria = Major(NationType::AU, SideType::AntiFrench, {1, 1, 0, 1});
    for (int hex : land) (HexGrid::ColumnFromHex(hex) < 29 ? france : austria)->AddTerritory(hex);
    int origin = grid->GetHexFromName("Paris");
    if (origin < 0) origin = land[land.size() / 2];
    std::size_t step = land.size() / 200;
    for (std::size_t i = 0; i < 200; ++i) {
      int hex = land[i * step];
      NationType nation = HexGrid::ColumnFromHex(hex) < 29 ? NationType::FR : NationType::AU;
      auto force = std::make_shared<LandForce>(LandUnit::BuildLandUnit(nation, LandUnitType::I));
      force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
      GD::SetNewForceInPlayInHex(force, hex);
    }
    mover = std::make_shared<LandForce>(LandUnit::BuildLandUnit(NationType::FR, moverType));
    mover->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, moverType));
    GD::SetNewForceInPlayInHex(mover, origin);
  }

  static std::shared_ptr<Nation> Major(NationType type, SideType side, ::Color color) {
    auto nation = GD::GetNation(type);
    nation->isMajor = true;
    nation->side = side;
    nation->counterBackgroundColor = color;
    return nation;
  }

  std::shared_ptr<MapHolder> view;
  std::shared_ptr<LandForce> mover;
};

}  // namespace benchmark_support
