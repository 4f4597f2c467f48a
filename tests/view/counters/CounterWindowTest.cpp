// Counters on the drawn map in a real window: a sheet of counter faces on the map and in a list, a
// hex with three fanned counters, and a drag to a refused hex that snaps back; the pictures are
// kept for a person to look at.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "infra/PrefabManager.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CountersFixture.h"
#include "widgets/InterfaceLayer.h"

namespace counters_test {
namespace {

// Helpers for both tests: HexAt stands a stub hex at the place of a real map hex, Piece builds a
// land counter from the registered template, and Shoot runs frames and writes a picture. The
// templates must be registered before Piece is called, so each test does that first.
class CounterWindowTest : public view_test::MapWindowFixture {
 protected:
  // The number has to exist on the loaded map, because the hex looked up is dereferenced without a
  // test.
  StubHexView* HexAt(int number) {
    std::string name = "Hex " + std::to_string(number);
    Vector3 centre = map->HexWithNumber(number)->coordinates.ToViewPos(map->hexOffsetType, map->topology);
    auto* hex = engine::SceneObject::Create(name)->AddComponent<StubHexView>(number);
    // Replaces the stub's default place with the centre of the map hex, laid flat at height 0, so
    // the counter is drawn over the right hex.
    hex->at = {centre.x, 0, centre.z};
    return hex;
  }
  MapPieceForce* Piece(NationType nation, std::vector<LandUnitType> units = {LandUnitType::I}) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : units) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    // Counters only refer to a force, so the fixture holds it; without this the force could be
    // gone by the time a frame is drawn.
    forces.push_back(force);
    auto* piece = PM::Get<MapPieceForce>(nullptr);
    piece->Set(force);
    return piece;
  }
  // The first step lets the scene take up changes made since the last frame, and the second
  // carries out the requested screenshot, so the result can be checked only after it. A failed
  // ASSERT here leaves this helper alone; the calling test goes on.
  void Shoot(const std::string& name) {
    ASSERT_TRUE(engine::Engine::Instance().Step());
    std::string path = std::string(PELLMOOR_SCREENSHOT_DIR) + "/" + name;
    window->RequestScreenshot(path);
    ASSERT_TRUE(engine::Engine::Instance().Step());
    ASSERT_TRUE(window->LastScreenshotWritten()) << path;
  }
  // Owners of the forces and fleets whose counters are on the map, held as long as the fixture.
  std::vector<std::shared_ptr<LandForce>> forces;
  std::vector<std::shared_ptr<NavalForce>> fleets;
};

TEST_F(CounterWindowTest, ASheetOfCountersOnTheMapAndInAList) {
  CounterTemplates::Register();
  int parisHex = map->GetHexFromName("Paris");
  ASSERT_GT(parisHex, 0);
  std::vector<MapPiece*> sheet = {
      Piece(NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I}),
      Piece(NationType::AU, {LandUnitType::C, LandUnitType::C}),
      Piece(NationType::EN, {LandUnitType::I, LandUnitType::C}),
      Piece(NationType::RU, {LandUnitType::Leader}),
      Piece(NationType::FR, {LandUnitType::GI}),
  };
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
  fleets.push_back(fleet);
  // Fleets need their own template and piece type, so they can't go through Piece.
  auto* fleetPiece = PM::Get<MapPieceNavalForce>(nullptr);
  fleetPiece->Set(fleet);
  sheet.push_back(fleetPiece);
  std::vector<StubHexView*> hexes;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    // Every second hex number is used, to leave room between counters: the six pieces stand at
    // parisHex, +2 and so on to +10, and the pile follows at +12.
    hexes.push_back(HexAt(parisHex + 2 * int(i)));
    hexes.back()->GetOrCreateStack()->Add(sheet[i]);
  }
  // The pile: three counters in the hex after the sheet's last.
  StubHexView* pile = HexAt(parisHex + 2 * int(sheet.size()));
  for (NationType nation : {NationType::PR, NationType::AU, NationType::FR})
    pile->GetOrCreateStack()->Add(Piece(nation));
  hexes.push_back(pile);
  // Finds the westmost and eastmost hex and sums z, so that the camera can be centred on the whole
  // row.
  float west = hexes.front()->at.x, east = west, z = 0;
  for (StubHexView* hex : hexes) west = std::min(west, hex->at.x), east = std::max(east, hex->at.x), z += hex->at.z;
  // The height is nine tenths of the row's width but at least 60: a width of 100 gives 90, while a
  // width of 50 would give 45 and is raised to 60.
  engine::MainCamera().position = {(west + east) / 2, std::max(60.0f, (east - west) * 0.9f),
                                   z / float(hexes.size()) - 6};
  engine::MainCamera().pitch = 90;

  // The same faces in an interface list, drawn by ImGui.
  std::vector<const engine::SceneObject*> faces;
  // The fallback to fleetPiece is right only while the sheet has a single piece that isn't a
  // MapPieceForce.
  for (MapPiece* piece : sheet)
    faces.push_back(dynamic_cast<MapPieceForce*>(piece) ? dynamic_cast<MapPieceForce*>(piece)->GetUI()->Object()
                                                        : fleetPiece->GetUI()->Object());
  // The panel is drawn in later frames, so the lambda copies the list of faces; the scene objects
  // themselves are only pointed to and have to outlive the panel.
  panel = InterfaceLayer::AddPanel([faces] {
    ImGui::SetNextWindowPos(ImVec2(20, 650));
    ImGui::SetNextWindowSize(ImVec2(560, 130));
    ImGui::Begin("Counters", nullptr, ImGuiWindowFlags_NoDecoration);
    ImVec2 origin = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // Faces start 90 apart, so the sixth begins 450 to the right of the origin.
      ImGuiCounterCanvas canvas(ImGui::GetWindowDrawList(), origin.x + float(i) * 90, origin.y, 80);
      CounterFace::Paint(*faces[i], canvas);
    }
    // Painting straight into the draw list doesn't move ImGui's cursor, so this claims the space
    // by hand: six faces at 90 make the 540.
    ImGui::Dummy(ImVec2(540, 100));
    ImGui::End();
  });
  Shoot("counters_sheet.png");
  auto items = engine::CollectFrame(engine::MainCamera());
  std::vector<std::string> texts;
  // Text of objects with other names is left out, so a number written elsewhere on the map can't
  // satisfy the checks below.
  for (const auto& item : items)
    if (item.kind == engine::DrawItemKind::Text && item.objectName == "Layer") texts.push_back(item.text);
  // The strengths: three infantry, two cavalry, one of each, the guard, the two ships; a leader
  // alone shows none.
  for (const char* strength : {"3", "2", "1-1", "1"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), strength), texts.end()) << strength;
  // Whole strings are compared, so "1-1" doesn't count as a "1". At least four are asked for,
  // which allows further ones.
  EXPECT_GE(std::count(texts.begin(), texts.end(), "1"), 4) << "the guard and the three counters of the pile";
}

TEST_F(CounterWindowTest, AHexOfThreeFannedCountersAndARefusedDragSnapsBack) {
  CounterTemplates::Register();
  GD::GetNation(NationType::FR)->side = SideType::ProFrench;
  int parisHex = map->GetHexFromName("Paris");
  ASSERT_GT(parisHex, 0);
  StubHexView* paris = HexAt(parisHex);
  StubHexView* beside = HexAt(parisHex + 2);
  MapPieceStack* stack = paris->GetOrCreateStack();
  // The first piece added ends on top, so the French counter is the one picked up below.
  for (NationType nation : {NationType::FR, NationType::AU, NationType::EN}) stack->Add(Piece(nation));
  engine::MainCamera().position = {paris->at.x, 45, paris->at.z};
  engine::MainCamera().pitch = 90;
  Shoot("counters_fanned.png");

  auto* holder = engine::SceneObject::Create("Moved")->AddComponent<MapPieceMoved>();
  // The holder is told where the drag began, as no click on the map comes before it here.
  holder->lastCellClicked = ContainerRef(paris);
  MapPiece* top = stack->GetTop();
  holder->Set(top);
  holder->OnMove(beside->at);
  Shoot("counters_dragged.png");
  auto dragged = engine::CollectFrame(engine::MainCamera());
  ASSERT_FALSE(dragged.empty());
  EXPECT_EQ(dragged.back().order, MapPieceMoved::DraggedSortOrder) << "the held counter is drawn above the map";

  // The stub's move status is still None. The counter must stay in the Paris container, and the
  // target hears only the reset, with no "Drop" among its calls.
  holder->Drop(beside);  // a hex of no move: refused
  EXPECT_EQ(top->Container(), paris);
  EXPECT_EQ(beside->calls, std::vector<std::string>{"ResetDropStatus"});
  Shoot("counters_snapped_back.png");
}

}  // namespace
}  // namespace counters_test
