// Counters on the drawn map in a real window: a hex with three fanned counters, and a drag to a
// refused hex that snaps back; the pictures are kept for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "infra/PrefabManager.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CountersFixture.h"

namespace counters_test {
namespace {

class CounterWindowTest : public view_test::MapWindowFixture {
 protected:
  StubHexView* HexAt(int number) {
    std::string name = "Hex " + std::to_string(number);
    Vector3 centre = map->HexWithNumber(number)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    auto* hex = engine::SceneObject::Create(name)->AddComponent<StubHexView>(number);
    hex->at = {centre.x, 0, centre.z};
    return hex;
  }
  MapPieceForce* Piece(NationType nation) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    forces.push_back(force);
    auto* piece = PM::Get<MapPieceForce>(nullptr);
    piece->Set(force);
    return piece;
  }
  void Shoot(const std::string& name) {
    ASSERT_TRUE(engine::Engine::Instance().Step());
    std::string path = std::string(PELLMOOR_SCREENSHOT_DIR) + "/" + name;
    window->RequestScreenshot(path);
    ASSERT_TRUE(engine::Engine::Instance().Step());
    ASSERT_TRUE(window->LastScreenshotWritten()) << path;
  }
  std::vector<std::shared_ptr<LandForce>> forces;
};

TEST_F(CounterWindowTest, AHexOfThreeFannedCountersAndARefusedDragSnapsBack) {
  CounterTemplates::Register();
  GD::GetNation(NationType::FR)->side = SideType::ProFrench;
  int parisHex = map->GetHexFromName("Paris");
  ASSERT_GT(parisHex, 0);
  StubHexView* paris = HexAt(parisHex);
  StubHexView* beside = HexAt(parisHex + 2);
  MapPieceStack* stack = paris->GetOrCreateStack();
  for (NationType nation : {NationType::FR, NationType::AU, NationType::EN}) stack->Add(Piece(nation));
  engine::MainCamera().position = {paris->at.x, 45, paris->at.z};
  engine::MainCamera().pitch = 90;
  Shoot("counters_fanned.png");

  auto* holder = engine::SceneObject::Create("Moved")->AddComponent<MapPieceMoved>();
  holder->lastCellClicked = ContainerRef(paris);
  MapPiece* top = stack->GetTop();
  holder->Set(top);
  holder->OnMove(beside->at);
  Shoot("counters_dragged.png");
  auto dragged = engine::CollectFrame(engine::MainCamera());
  ASSERT_FALSE(dragged.empty());
  EXPECT_EQ(dragged.back().order, MapPieceMoved::DraggedSortOrder) << "the held counter is drawn above the map";

  holder->Drop(beside);  // a hex of no move: refused
  EXPECT_EQ(top->Container(), paris);
  EXPECT_EQ(beside->calls, std::vector<std::string>{"ResetDropStatus"});
  Shoot("counters_snapped_back.png");
}

}  // namespace
}  // namespace counters_test
