// Small synthetic grids for the map tests, installed as the game's map with a scenario and a calendar.
#pragma once

#include <memory>
#include <string>

#include "game/GameData.h"
#include "map/HexGrid.h"
#include "scenario/Scenario.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"

namespace map_test {

// A grid of any size and layout, built the way every map builds itself.
class TestGrid : public HexGrid {
 public:
  TestGrid(int width, int height, int offset, HexOffsetType offsetType = HexOffsetType::BottomLeft,
           HexGridTopology gridTopology = HexGridTopology::PeakNS_OddRowToTheLeft,
           HexGridRowDifference difference = HexGridRowDifference::Same) {
    numberOfHexesInWidth = width;
    numberOfHexesInHeight = height;
    hexOffset = offset;
    hexOffsetType = offsetType;
    topology = gridTopology;
    rowDifference = difference;
    InitGrid();
  }
};

// The bare layout of the map of Europe: 57 x 53 from hex 101, column 57 of the even rows hidden.
inline std::shared_ptr<TestGrid> EuropeSizedGrid() {
  return std::make_shared<TestGrid>(57, 53, 101, HexOffsetType::BottomLeft, HexGridTopology::PeakNS_OddRowToTheLeft,
                                    HexGridRowDifference::OneMoreHexOnOddRow);
}

// A map view that only holds its map model, as the game state reaches the grid through it.
class GridHolderView : public NullMapView {};

// A scenario with switchable terrain hooks.
class TerrainScenario : public test_support::TestScenario {
 public:
  bool DoMarshesFreezeInWinter() const override { return marshesFreeze; }
  bool IsFlood() const override { return flood; }
  bool marshesFreeze = true;
  bool flood = false;
};

// A fresh game state whose map is the installed grid, with a terrain scenario and a calendar.
class MapTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    scenario = std::make_shared<TerrainScenario>();
    sequence = std::make_shared<GameSequence>();
    sequence->month = 5;
    GameData::Instance()->scenario = scenario;
    GameData::Instance()->gameSequence = sequence;
  }

  // Makes the grid the game's map through a registered map view.
  void Install(std::shared_ptr<HexGrid> grid) {
    if (!view) view = std::make_shared<GridHolderView>();
    view->SetMap(std::move(grid));
    SceneViews::SetMapView(view);
  }

  // Makes a new segment of that kind, for the side, the calendar's only and current segment.
  template <class Kind>
  std::shared_ptr<Kind> SetSegment(int number, SideType side) {
    auto segment = std::make_shared<Kind>();
    segment->side = side;
    sequence->segments.clear();
    sequence->segments[number] = segment;
    sequence->segmentNumber = number;
    return segment;
  }

  std::shared_ptr<TerrainScenario> scenario;
  std::shared_ptr<GameSequence> sequence;
  std::shared_ptr<IMapView> view;
};

}  // namespace map_test
