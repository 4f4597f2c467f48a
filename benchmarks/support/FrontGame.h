// The benchmarks' Europe game turned into a front: France on columns 27-28, Austria on 29-30, 100
// forces of two infantry and one cavalry each, every one of them next to an enemy, in the
// computer's (Austria's) movement segment of May 1805.
#pragma once

#include <memory>

#include "EuropeGame.h"
#include "ai/AISupplyManager.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/RandomSource.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "units/LandUnit.h"

namespace benchmark_support {

struct FrontGame {
  explicit FrontGame(std::shared_ptr<Scenario> scenario) : europe(LandUnitType::I) {
    auto game = GD::shared();
    scenario->gameType = GameType::SoloAI;
    scenario->aiSide = SideType::AntiFrench;
    scenario->endYear = 1806;
    game->scenario = scenario;
    game->gameSequence = std::make_shared<GameSequence>(scenario);
    movement = std::make_shared<MovementSegment>();
    movement->side = SideType::AntiFrench;
    game->gameSequence->segments[2570] = movement;
    game->gameSequence->segmentNumber = 2570;
    game->gameSequence->month = 5;
    game->gameSequence->year = 1805;
    PlaceFront();
    RandomSource::ForTests::Seed(1);
    AISupplyManager::InitSupplySources(SideType::AntiFrench);
    AISupplyManager::InitSupplySources(SideType::ProFrench);
  }

  // The spread forces of the shared game, or the last front, make way for a new front.
  static void PlaceFront() {
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
    auto grid = GD::map();
    int french = 0;
    int austrian = 0;
    for (int hex : grid->AllOnMapHexes()) {
      int column = HexGrid::ColumnFromHex(hex);
      bool west = column == 27 || column == 28;
      bool east = column == 29 || column == 30;
      if ((west && french >= 100) || (east && austrian >= 100) || (!west && !east)) continue;
      NationType nation = west ? NationType::FR : NationType::AU;
      auto force = std::make_shared<LandForce>();
      for (int i = 0; i < 3; ++i)
        force->AddLandUnit(LandUnit::BuildLandUnit(nation, i == 2 ? LandUnitType::C : LandUnitType::I));
      GD::SetNewForceInPlayInHex(force, hex);
      (west ? french : austrian)++;
    }
  }

  // A front of `perSide` forces a side, filled column by column outward from the two front
  // columns, to see how the computer's phase grows with the number of forces.
  static void PlaceFrontOf(int perSide) {
    for (const auto& force : GD::GetForces(true)) GD::RemoveForceFromPlay(force);
    auto grid = GD::map();
    for (NationType nation : {NationType::FR, NationType::AU}) {
      int placed = 0;
      for (int step = 0; step < 8 && placed < perSide; ++step) {
        const int column = nation == NationType::FR ? 28 - step : 29 + step;
        for (int hex : grid->AllOnMapHexes()) {
          if (placed >= perSide) break;
          if (HexGrid::ColumnFromHex(hex) != column) continue;
          auto force = std::make_shared<LandForce>();
          for (int i = 0; i < 3; ++i)
            force->AddLandUnit(LandUnit::BuildLandUnit(nation, i == 2 ? LandUnitType::C : LandUnitType::I));
          GD::SetNewForceInPlayInHex(force, hex);
          ++placed;
        }
      }
    }
  }

  EuropeGame europe;
  std::shared_ptr<MovementSegment> movement;
};

}  // namespace benchmark_support
