// Map interaction on the map of Europe: port and sea-area boxes, the map context menu and hex picking over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HexGridViewFixture.h"
#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Screen.h"
#include "hud/HUDContextMenu.h"
#include "hud/HUDManager.h"
#include "hud/commands/ContextMenuActionComponent.h"
#include "hud/dialogs/TerrainInfoSubView.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/LocalizeManager.h"
#include "infra/LogUtil.h"
#include "map/Port.h"
#include "scenes/HUDScene.h"
#include "view/MapSelector.h"
#include "view/counters/MapPieceUI.h"
#include "view/counters/MapPieceUIGroup.h"
#include "view/counters/PortsView.h"
#include "widgets/ScreenUtil.h"
#include "widgets/TooltipManager.h"

namespace view_test {
namespace {

// A command row that always applies, standing for the real rows in the count of a page.
class AlwaysRow : public ContextMenuActionComponent {
 public:
  bool ShouldBeVisible() const override { return true; }
};

// Shared ground for these tests. SetUp builds the two box views and the HUD but makes no boxes: a
// test calls Create on the view it needs, after UseEurope when the boxes come from that map. The
// view, the tests and the picking callbacks work on the same picker object.
class MapInteractionTest : public HexGridViewTest {
 protected:
  void SetUp() override {
    HexGridViewTest::SetUp();
    // The screen is shared state that the row count test changes and TearDown leaves alone, so
    // each test starts by putting the default back.
    engine::Screen::SetForTests({});
    auto map = engine::SceneObject::Create("Map");
    // The fixture keeps the root alive. The ports and seas pointers own nothing and point at
    // components of objects under this root.
    mapRoot = map;
    ports = engine::SceneObject::Create("PortsView", map.get())->AddComponent<PortsView>();
    seas = engine::SceneObject::Create("SeaAreasView", map.get())->AddComponent<SeaAreasView>();
    ports->Register();
    seas->Register();
    // Fleets synchronized later are placed through this pair, so it must name the same two
    // components on which the tests call Create.
    view->SetNavalBoxes(std::make_shared<NavalBoxes>(ports, seas));
    view->SetMapSelector(picker);
    hud = HUDScene::Build();
    menu = hud->ContextMenu();
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    // The mobile flag is static too: left on by the row count test, it would change the layout for
    // whichever test runs next.
    ScreenUtil::SetMobileForTests(false);
    HexGridViewTest::TearDown();
  }
  HUDContextMenuMapDetailsLand* Land() { return menu->_MenuDetailsForce.Get(); }
  HUDContextMenuMapDetailsSea* Sea() { return menu->_MenuDetailsNavalForce.Get(); }
  HUDContextMenuMapIntermediate* Picker() { return menu->_MenuIntermediate.Get(); }
  // Reads the page object's own active flag, with a missing page counting as not shown. Whether
  // the menu as a whole is open is a separate question, asked with isVisible.
  static bool Shown(engine::Component* c) { return c && c->Object()->ActiveSelf(); }
  // ForceAt gives the force and Synchronize puts its counter on the map. Tests that add units by
  // hand call ForceAt with zero units instead and synchronize once the stacks are complete.
  std::shared_ptr<LandForce> ShownForce(int hex, NationType nation = NationType::FR, int units = 1) {
    auto force = ForceAt(hex, nation, units);
    view->Synchronize(force, true);
    return force;
  }
  // The state is kept in an event object reached through GE, not in the fixture, so a test that
  // sets it to true sets it back to false before it ends.
  void RightClick(bool state) { GE::GetOrCreate<SelectedMapPieceGameEvent>()->SetRightClick(state); }

  std::shared_ptr<engine::SceneObject> mapRoot;
  PortsView* ports = nullptr;
  SeaAreasView* seas = nullptr;
  std::shared_ptr<MapSelector> picker = std::make_shared<MapSelector>();
  HUDManager* hud = nullptr;
  HUDContextMenuMap* menu = nullptr;
};

// The box tables of the map of Europe are measured from the middle of the map: made from the map,
// every port's box must lie off its own port, not a map's width away.
TEST_F(MapInteractionTest, EuropePortBoxesLieNextToTheirPorts) {
  UseEurope();
  // As the campaigns' maps of Europe print them.
  GD::map()->displayPortBoxes = true;
  ports->Create(*GD::map());
  seas->Create(*GD::map());
  // Counts the ports really measured. Ports without a hex of their name are skipped, and if a
  // broken name lookup skipped them all, the loop would pass without checking anything.
  int checked = 0;
  for (const auto& port : GD::map()->ports) {
    int hex = GD::map()->GetHexFromName(port->name);
    if (hex < 0) continue;
    PortCellView* box = ports->Cell(port->name);
    ASSERT_NE(box, nullptr) << port->name;
    Vector3 at = Cell(hex)->localPosition();
    engine::Vec3 boxAt = box->WorldPosition();
    // The tables put some boxes (Cardiff) well out in the channel, a little over three hexes off.
    EXPECT_LT(std::hypot(boxAt.x - at.x, boxAt.z - at.z), 3.5f * HexGrid::HexWidth()) << port->name;
    ++checked;
  }
  EXPECT_GE(checked, 40);
  // A sea box is found by a point of the hex plane inside it.
  for (const auto& [key, box] : seas->cells()) {
    // Height is dropped because a box is looked up by x and z on the ground plane. A single result
    // that is this very box shows that no other sea box takes the point at its centre.
    engine::Vec3 at = box->WorldPosition();
    auto found = seas->TargetMapPieceContainers({at.x, 0, at.z});
    ASSERT_EQ(found.size(), 1u) << key;
    EXPECT_EQ(found.front(), box) << key;
  }
}

// Every game begun makes the boxes of its map; those of the game before are gone by the next frame.
TEST_F(MapInteractionTest, TheBoxesOfTheGameBeforeGoWhenAMapMakesItsOwn) {
  UseEurope();
  // Destroyed children can still be listed under the view, so the count goes by IsDestroyed and
  // not by the length of the child list.
  auto boxesLeft = [](const engine::Component* view) {
    std::size_t live = 0;
    for (const auto& child : view->Object()->Children()) live += child->IsDestroyed() ? 0 : 1;
    return live;
  };
  ports->Create(*GD::map());
  seas->Create(*GD::map());
  // The baseline is taken after a frame, as are the later counts, so that like is compared with
  // like: boxes that are replaced are gone only once the next frame has run.
  engine::Headless::Step();
  const std::size_t portBoxes = boxesLeft(ports), seaBoxes = boxesLeft(seas);
  // A floor for the baseline: without it, a view that made no boxes at all would pass the
  // comparisons below as zero equals zero.
  ASSERT_GE(portBoxes, 40u);
  ASSERT_EQ(seaBoxes, seas->cells().size());
  // The Create calls above were the first game, so the messages start at game 2: index 0 prints
  // "game 2" and index 2 prints "game 4". Boxes that piled up would raise the count with each
  // turn.
  for (int game = 0; game < 3; ++game) {
    ports->Create(*GD::map());
    seas->Create(*GD::map());
    engine::Headless::Step();
    EXPECT_EQ(boxesLeft(ports), portBoxes) << "game " << game + 2;
    EXPECT_EQ(boxesLeft(seas), seaBoxes) << "game " << game + 2;
  }
  // The boxes found are the new ones.
  const std::string name = GD::map()->ports.front()->name;
  ASSERT_NE(ports->Cell(name), nullptr);
  // The counts alone would not notice a lookup table that still pointed at a box of an earlier
  // map.
  EXPECT_FALSE(ports->Cell(name)->Object()->IsDestroyed());
}

// With a size of 20 each centre lies 10 units from the area's point on both axes or on x alone.
// For the point 100, 50 the French box covers x 100 to 120 and z 40 to 60, the Anti-French one x
// 80 to 100 and z 50 to 70, the neutral one x 80 to 100 and z 30 to 50. They meet at edges without
// overlapping.
TEST_F(MapInteractionTest, SeaAreaBoxesStandAroundTheAreaOnePerSide) {
  auto area = std::make_shared<SeaArea>(SeaAreaName(1), 100.0f, 50.0f);
  seas->Create(std::vector<std::shared_ptr<SeaArea>>{area});
  struct Case {
    SideType side;
    engine::Vec3 at;
  };
  for (const Case& c : {Case{SideType::ProFrench, {110, 0, 50}}, Case{SideType::AntiFrench, {90, 0, 60}},
                        Case{SideType::Neutral, {90, 0, 40}}}) {
    SeaAreaCellView* box = seas->Cell(SeaAreaName(1), c.side);
    ASSERT_NE(box, nullptr) << EnumName(c.side);
    EXPECT_EQ(box->WorldPosition().x, c.at.x) << EnumName(c.side);
    EXPECT_EQ(box->WorldPosition().z, c.at.z) << EnumName(c.side);
    EXPECT_EQ(box->size, 20);
    EXPECT_EQ(box->Object()->Name(), EnumName(SeaAreaName(1)) + " " + EnumName(c.side));
  }
  EXPECT_EQ(seas->cells().size(), 3u);
}

// A size of 16 around 100, 50 gives x from 92 up to but not including 108, and z from 42 up to but
// not including 58. With such half-open ranges two boxes that share an edge can't both claim a
// point on it.
TEST_F(MapInteractionTest, WestAndSouthEdgesBelongToTheBoxEastAndNorthDoNot) {
  ports->Create(std::vector<std::shared_ptr<Port>>{std::make_shared<Port>("Harbour", 100.0f, 50.0f)});
  PortCellView* box = ports->Cell("Harbour");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->size, 16);
  struct Case {
    float x, z;
    bool inside;
  };
  for (const Case& c : {Case{92, 50, true}, Case{100, 42, true}, Case{108, 50, false}, Case{100, 58, false},
                        Case{92, 42, true}, Case{107.9f, 57.9f, true}, Case{91.9f, 50, false}}) {
    EXPECT_EQ(box->IsPointInside(c.x, c.z), c.inside) << c.x << "," << c.z;
    // The same point is asked of the whole view, so the pointer search must follow the same edge
    // rule as the box itself.
    EXPECT_EQ(ports->TargetMapPieceContainers({c.x, 0, c.z}).size(), c.inside ? 1u : 0u) << c.x << "," << c.z;
  }
}

// An empty box on open water is named over its square when the camera is close enough, and
// left bare far out where the name would be wider than the box.
TEST_F(MapInteractionTest, APortBoxIsNamedOverItsSquareOnlyWhenItIsLargeEnough) {
  ports->Create(std::vector<std::shared_ptr<Port>>{std::make_shared<Port>("Genoa", 100.0f, 50.0f)});
  PortCellView* box = ports->Cell("Genoa");
  ASSERT_NE(box, nullptr);
  struct Case {
    float height;
    bool named;
  };
  for (const Case& c : {Case{60, true}, Case{400, false}}) {
    engine::Camera camera;
    // The camera stands over the box's own x and z, so between the two cases only its height
    // changes.
    camera.position = {100, c.height, 50};
    engine::FrameBuilder frame(camera);
    box->Emit(camera, frame);
    std::vector<engine::DrawItem> items = frame.Finish();
    auto label = std::find_if(items.begin(), items.end(),
                              [](const engine::DrawItem& i) { return i.kind == engine::DrawItemKind::Text; });
    ASSERT_EQ(label != items.end(), c.named) << c.height;
    // Without a label the iterator is the end of the list and must not be read below.
    if (!c.named) continue;
    EXPECT_EQ(label->text, L::Str("Genoa"));
    // Over the square, clear of the fleets piled in it: above its northern edge on screen (y down).
    auto centre = camera.WorldToScreenPoint(box->WorldPosition());
    // Half the size north of the centre is the middle of the upper edge: 8 units for a box of 16.
    auto north = camera.WorldToScreenPoint(box->WorldPosition() + engine::Vec3{0, 0, box->size / 2});
    ASSERT_TRUE(centre && north);
    EXPECT_EQ(label->anchor, engine::TextAnchor::Bottom);
    // WorldToScreenPoint counts y up from the bottom while draw items count it down from the top,
    // hence the subtraction from the camera's height. A smaller value is higher on screen, and
    // with the bottom anchor the whole text stands above that point.
    EXPECT_LT(label->at.y, float(camera.height) - north->y);
    EXPECT_NEAR(label->at.x, centre->x, 0.5f);
  }
}

TEST_F(MapInteractionTest, OverlappingBoxesGiveTheFirstCreated) {
  // The first box covers x 92 to 108 and the second 96 to 112. At 103 both contain the point and
  // one result comes back; 110 lies in the second alone, which shows that the box underneath can
  // still be reached.
  ports->Create(std::vector<std::shared_ptr<Port>>{std::make_shared<Port>("First", 100.0f, 50.0f),
                                                   std::make_shared<Port>("Second", 104.0f, 50.0f)});
  auto under = ports->TargetMapPieceContainers({103, 0, 50});
  ASSERT_EQ(under.size(), 1u);
  EXPECT_EQ(under.front(), ports->Cell("First"));
  EXPECT_EQ(ports->TargetMapPieceContainers({110, 0, 50}).front(), ports->Cell("Second"));
}

// The plain map of Europe prints no boxes, Marengo's among its scenarios: an empty box there is
// neither drawn nor found under the pointer; one holding a fleet is both, as every box is on a map
// that prints them.
TEST_F(MapInteractionTest, OnlyAMapThatPrintsTheBoxesShowsTheEmptyOnes) {
  UseEurope();
  auto grid = GD::map();
  ASSERT_FALSE(grid->displayPortBoxes);
  ports->Create(*grid);
  // Takes the first port that stands on a hex, since the control change and the fleet below both
  // need a hex number.
  std::shared_ptr<Port> port;
  for (const auto& candidate : grid->ports)
    if (!port && candidate->hexNumber() > 0) port = candidate;
  ASSERT_NE(port, nullptr);
  PortCellView* box = ports->Cell(port->name);
  ASSERT_NE(box, nullptr);
  const engine::Vec3 at = box->WorldPosition();
  // Emits the box into a fresh frame on each call and looks for its square by mesh name, so the
  // name label or a counter drawn with it doesn't count as the box being shown.
  auto drawn = [&] {
    engine::Camera camera;
    camera.position = {at.x, 60, at.z};
    engine::FrameBuilder frame(camera);
    box->Emit(camera, frame);
    std::vector<engine::DrawItem> items = frame.Finish();
    return std::any_of(items.begin(), items.end(), [](const engine::DrawItem& i) {
      return i.kind == engine::DrawItemKind::Mesh && i.mesh && i.mesh->name == "NavalAreaBox";
    });
  };
  // The empty box has to come first: the fleet placed in the second round stays there. Of the four
  // combinations just one hides the box, empty and not printed.
  for (bool fleet : {false, true}) {
    if (fleet) {
      // A fleet in a port its enemy holds stands in the port's box.
      grid->SetControl(port->hexNumber(), "AntiFrench");
      NavalForceDisplayManager::Synchronize(FleetAt(port->hexNumber()));
      ASSERT_TRUE(box->ContainsNavalForces());
    }
    for (bool printed : {true, false}) {
      SCOPED_TRACE(std::string(fleet ? "a fleet in the box" : "an empty box") +
                   (printed ? ", printed" : ", not printed"));
      // The boxes are not made again after this change, so visibility, drawing and the pointer
      // search must all follow the flag as it stands when they are asked.
      grid->displayPortBoxes = printed;
      const bool shown = printed || fleet;
      EXPECT_EQ(box->Shown(), shown);
      EXPECT_EQ(drawn(), shown);
      EXPECT_EQ(ports->TargetMapPieceContainers(at).size(), shown ? 1u : 0u);
    }
  }
}

TEST_F(MapInteractionTest, FleetMovedFromASeaBoxToAHexIsDetachedNotDestroyed) {
  UseEurope();
  ports->Create(*GD::map());
  seas->Create(*GD::map());
  int brest = Hex("Brest");
  // Under its own side's control the port keeps the fleet on the hex. In enemy hands the fleet
  // would stand in the port box, and the last checks on the cell would fail.
  GD::map()->SetControl(brest, "ProFrench");
  auto fleet = FleetAt(brest);
  SeaAreaName area = GD::map()->seaAreas.front()->name;
  fleet->seaAreaName = area;
  NavalForceDisplayManager::Synchronize(fleet);
  SeaAreaCellView* box = seas->Cell(area, SideType::ProFrench);
  ASSERT_NE(box->stack(), nullptr);
  ASSERT_EQ(box->stack()->count(), 1);
  MapPiece* piece = box->GetTop();
  // The handle tells whether the object still exists, which the raw piece pointer can't. It is
  // checked first, so that comparing the pointer at the end means the same living counter and not
  // a reused address.
  engine::Handle<engine::SceneObject> handle = piece->Object()->GetHandle();

  // With no sea area the fleet belongs to its hex again, and the next Synchronize has to carry the
  // existing counter over.
  fleet->seaAreaName = SeaAreaName::None;
  NavalForceDisplayManager::Synchronize(fleet);
  EXPECT_EQ(box->stack()->count(), 0);
  ASSERT_TRUE(handle);
  ASSERT_NE(Cell(brest)->pieceStack(), nullptr);
  EXPECT_EQ(Cell(brest)->GetTop(), piece);
}

TEST_F(MapInteractionTest, CounterForAMissingBoxIsNotPlacedAndLeavesALogLine) {
  UseEurope();
  // An empty list leaves the view registered but without boxes, so the fleet's area is a real one
  // on the map that has no box to stand in.
  seas->Create(std::vector<std::shared_ptr<SeaArea>>{});
  auto fleet = FleetAt(Hex("Brest"));
  fleet->seaAreaName = GD::map()->seaAreas.front()->name;
  NavalForceDisplayManager::Synchronize(fleet);
  // The refused counter must not stay registered under the fleet's number, or later lookups would
  // find a counter that stands nowhere.
  EXPECT_EQ(view->mapPiecesByNavalForceNumber().count(fleet->number), 0u);
  EXPECT_NE(LogUtil::ToString().find("SeaAreasView Add: no box"), std::string::npos);
}

TEST_F(MapInteractionTest, BoxTooltipTellsOfItsFleetsOnlyWhileForcesAreShown) {
  UseEurope();
  ports->Create(*GD::map());
  seas->Create(*GD::map());
  auto fleet = FleetAt(Hex("Brest"));
  SeaAreaName area = GD::map()->seaAreas.front()->name;
  fleet->seaAreaName = area;
  NavalForceDisplayManager::Synchronize(fleet);
  SeaAreaCellView* box = seas->Cell(area, fleet->GetSide());
  // The entries are worked out by this call, so it is repeated after each change of state. The
  // tooltip component stays the same, which is why the pointer taken below is good for the second
  // check.
  box->SetToopTipEntries(false);
  MapTooltipComponent* tooltip = box->Tooltip();
  ASSERT_NE(tooltip, nullptr);
  ASSERT_TRUE(tooltip->EntryExist(1));
  EXPECT_EQ(tooltip->entries()->front().soundName, "AMB_Map_Sea");
  EXPECT_EQ(tooltip->entries()->front().text, L::Str("Force_Tooltip_Details") + "\n" + L::Str("Counter_Rightclick"));
  view->ShowForce(false);
  box->SetToopTipEntries(false);
  EXPECT_FALSE(tooltip->EntryExist(1));
  // An empty box says nothing either.
  view->ShowForce(true);
  // Forces are shown again by now, so the lack of a fleet is the one reason left for this box to
  // have no entry.
  SeaAreaCellView* empty = seas->Cell(area, SideType::Neutral);
  empty->SetToopTipEntries(false);
  EXPECT_FALSE(empty->Tooltip()->EntryExist(1));
}

TEST_F(MapInteractionTest, OneLandForceOpensItsPageAndAForceWithAFleetOpensThePickerLandFirst) {
  UseEurope();
  int paris = Hex("Paris");
  // Two units in one force still make one counter, so the page opens directly and no picker is
  // needed.
  auto force = ShownForce(paris, NationType::FR, 2);
  hud->ShowContextualMenu(Cell(paris), true);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_TRUE(Shown(Land()));
  EXPECT_EQ(Land()->force(), force);
  EXPECT_FALSE(Shown(Picker()));

  int brest = Hex("Brest");
  GD::map()->SetControl(brest, "ProFrench");
  auto fleet = FleetAt(brest);
  NavalForceDisplayManager::Synchronize(fleet);
  // The land force arrives after the fleet and is still expected first in the list, so the order
  // comes from the kind of force and not from the order of arrival.
  auto marines = ShownForce(brest);
  hud->ShowContextualMenu(Cell(brest), true);
  ASSERT_TRUE(Shown(Picker()));
  EXPECT_FALSE(Shown(Land()));
  EXPECT_FALSE(Shown(Sea()));
  std::vector<std::shared_ptr<GameEntity>> listed;
  // Reads the counters in the order of the grid's children, which is the order on screen. Children
  // that carry neither kind of counter are passed over.
  for (const auto& child : Picker()->_GridLayout->Object()->Children()) {
    if (auto* land = child->GetComponent<MapPieceUIForce>()) listed.push_back(land->Get());
    if (auto* naval = child->GetComponent<MapPieceUINavalForce>()) listed.push_back(naval->Get());
  }
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], marines);
  EXPECT_EQ(listed[1], fleet);

  // A click on the fleet in the picker opens its page.
  auto* navalView = Picker()->_GridLayout->Object()->Children()[1]->GetComponent<MapPieceUINavalForce>();
  // The second argument tells a hover from a click; false is the click.
  menu->HandleCallback(navalView->Object(), false);
  ASSERT_TRUE(Shown(Sea()));
  EXPECT_EQ(Sea()->force(), fleet);
}

TEST_F(MapInteractionTest, RightClickOpensForceInformationForALoneForceAndTheTerrainOfAnEmptyHex) {
  UseEurope();
  int paris = Hex("Paris"), lyon = Hex("Lyon");
  ShownForce(paris);
  ShownForce(lyon);
  ShownForce(lyon, NationType::FR, 2);
  RightClick(true);
  hud->ShowContextualMenu(Cell(lyon), true);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr) << "two forces: nothing";
  EXPECT_FALSE(menu->isVisible());
  hud->ShowContextualMenu(Cell(paris), true);
  EXPECT_NE(dynamic_cast<SubWindowForceInfo*>(hud->CurrentSubWindow()), nullptr);
  EXPECT_FALSE(menu->isVisible());
  // Closes the window just checked, so that the next check sees what the next call opens and not
  // what was left over.
  hud->HideAllSubWindows();
  int empty = Hex("Dijon");
  hud->ShowContextualMenu(Cell(empty), true);
  auto* legend = dynamic_cast<TerrainInfoSubView*>(hud->CurrentSubWindow());
  ASSERT_NE(legend, nullptr) << "an empty hex: the legend of its terrain";
  EXPECT_EQ(legend->hex, empty);
  EXPECT_FALSE(menu->isVisible());
  hud->HideAllSubWindows();
  // A hex the map hides explains nothing.
  GD::map()->HexWithNumber(empty)->AddTerrain(TerrainType::Hidden);
  // This is the hex that opened the legend a moment ago, so the hidden terrain is the only thing
  // that can make the difference.
  hud->ShowContextualMenu(Cell(empty), true);
  EXPECT_EQ(hud->CurrentSubWindow(), nullptr);
  GD::map()->HexWithNumber(empty)->RemoveTerrain(TerrainType::Hidden);
  RightClick(false);
}

TEST_F(MapInteractionTest, RowCountDecidesOneOrTwoRowsOnAMobileScreen) {
  UseEurope();
  int paris = Hex("Paris");
  // Starts without units so that the six different types added below make exactly six stacks.
  auto force = ForceAt(paris, NationType::FR, 0);
  for (LandUnitType type :
       {LandUnitType::I, LandUnitType::C, LandUnitType::K, LandUnitType::P, LandUnitType::M, LandUnitType::L})
    force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
  ASSERT_EQ(force->AllStacks().size(), 6u);
  view->Synchronize(force, true);
  auto* actions = Land()->_Actions.Get();
  for (int i = 0; i < 5; ++i) engine::SceneObject::Create("Row", actions->Object())->AddComponent<AlwaysRow>();
  // Must run after the rows are added, since it fills the list that is then cut down to the five
  // test rows.
  actions->CollectRows();
  // Only the five rows that always apply are counted: the land rows of the page offer what the
  // game around the force allows, which this count is not about.
  std::erase_if(actions->_Components, [](ContextMenuActionComponent* row) { return !dynamic_cast<AlwaysRow*>(row); });
  ScreenUtil::SetMobileForTests(true);
  struct Case {
    int width, height, rows;
  };
  for (const Case& c : {Case{1920, 1080, 1}, Case{1400, 1000, 2}}) {
    engine::ScreenInfo screen;
    screen.width = c.width;
    screen.height = c.height;
    // The safe area is the full screen, so no margin takes part in the decision.
    screen.safeArea = {0, 0, float(c.width), float(c.height)};
    engine::Screen::SetForTests(screen);
    // The page is opened again after the screen has changed, so the rows are worked out for the
    // new size. The item count is 12 both times, which leaves the screen as the only cause of the
    // different result.
    hud->ShowContextualMenu(Cell(paris), true);
    ASSERT_TRUE(Shown(Land()));
    EXPECT_EQ(Land()->Items(), 12);
    EXPECT_EQ(Land()->_Units->constraintCount, c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(Land()->_Actions->constraintCount, c.rows) << c.width << "x" << c.height;
  }
}

TEST_F(MapInteractionTest, ReopeningOnFewerStacksHidesTheSurplusViewsAndReusesTheOthers) {
  UseEurope();
  int paris = Hex("Paris"), lyon = Hex("Lyon");
  auto big = ForceAt(paris, NationType::FR, 0);
  for (LandUnitType type : {LandUnitType::I, LandUnitType::C, LandUnitType::K})
    big->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, type));
  view->Synchronize(big, true);
  ShownForce(lyon);
  hud->ShowContextualMenu(Cell(paris), true);
  // Kept to compare with the list after the second opening: the same pointers in the same order
  // mean that the views were reused and none was made or dropped.
  auto views = Land()->_Units->Views();
  ASSERT_EQ(views.size(), big->AllStacks().size());
  hud->HideContextualMenu();
  hud->ShowContextualMenu(Cell(lyon), true);
  auto again = Land()->_Units->Views();
  EXPECT_EQ(again, views);
  // Views still returns the three made for the larger force, so the hidden ones have to be told
  // apart by their active flag. The force in Lyon has one unit, which leaves one view shown and
  // two hidden.
  int shown = 0;
  for (auto* v : again) shown += v->Object()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(MapInteractionTest, HoverInThePickerOpensDetailsOnlyWithHoverInspection) {
  UseEurope();
  int lyon = Hex("Lyon");
  auto first = ShownForce(lyon);
  ShownForce(lyon, NationType::FR, 2);
  hud->ShowContextualMenu(Cell(lyon), true);
  auto* counter = Picker()->_GridLayout->Object()->Children()[0].get();
  menu->HandleCallback(counter, true);
  EXPECT_FALSE(Shown(Land())) << "no picking: a hover opens nothing";
  picker->InspectMapPiecesOnMouseOverStacks = false;
  picker->Start("Pick");
  hud->ShowContextualMenu(Cell(lyon), false);
  // Fetched anew because the menu was opened again and the earlier pointer may belong to a child
  // that has been replaced.
  counter = Picker()->_GridLayout->Object()->Children()[0].get();
  menu->HandleCallback(counter, true);
  EXPECT_FALSE(Shown(Land()));
  // Changed while the pick is running, without another Start or another opening of the menu: the
  // flag has to be read at each hover.
  picker->InspectMapPiecesOnMouseOverStacks = true;
  menu->HandleCallback(counter, true);
  ASSERT_TRUE(Shown(Land()));
  EXPECT_EQ(Land()->force(), first);
  picker->Stop();
}

TEST_F(MapInteractionTest, PickingTakesALoneCounterOrInADummyPickOpensTheHexMenuFirst) {
  UseEurope();
  int paris = Hex("Paris");
  auto force = ShownForce(paris);
  // Each entry records the hex picked and whether the menu was already open when the callback ran,
  // which a check made afterwards could not tell.
  std::vector<std::string> order;
  picker->InspectMapPiecesOnMouseOverStacks = false;
  picker->onSelect = [&](int hex, bool) {
    order.push_back("select " + std::to_string(hex) + (menu->isVisible() ? " with menu" : ""));
  };
  picker->Start("Attack");
  hud->ShowContextualMenu(Cell(paris), true);
  EXPECT_FALSE(Shown(Land())) << "the pick takes the counter";
  ASSERT_EQ(order.size(), 1u);
  picker->Stop();

  order.clear();
  picker->onSelect = [&](int hex, bool) {
    order.push_back("select " + std::to_string(hex) + (menu->isVisible() ? " with menu" : ""));
  };
  // Set before Start, so the pick runs as a dummy from its beginning.
  picker->SetIsDummy(true);
  picker->Start("Look");
  // Hands the counter to the picker directly, without going through the HUD, so it is the picker's
  // own doing that the menu opens.
  picker->SetSelected(Cell(paris)->GetFirst(force)->Object()->GetHandle(), false);
  // The words "with menu" prove the order: the hex menu was visible before the selection was
  // reported.
  EXPECT_EQ(order, std::vector<std::string>{"select " + std::to_string(paris) + " with menu"});
  EXPECT_TRUE(Shown(Land()));
  picker->Stop();
}

TEST_F(MapInteractionTest, APortBoxClickOpensTheFleetPage) {
  UseEurope();
  ports->Create(*GD::map());
  int toulon = Hex("Toulon");
  // The port is given to the other side so that the fleet stands in the box and not on the hex;
  // the check on the box below confirms it before the click.
  GD::map()->SetControl(toulon, "AntiFrench");
  auto fleet = FleetAt(toulon);
  NavalForceDisplayManager::Synchronize(fleet);
  PortCellView* box = ports->Cell("Toulon");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->ContainsNavalForces());
  // Calls the box's release handler directly, so no camera or pointer position is involved. As the
  // only fleet in the box, it opens its page without the picker.
  box->OnPointerUp(false);
  ASSERT_TRUE(Shown(Sea()));
  EXPECT_EQ(Sea()->force(), fleet);
}

}  // namespace
}  // namespace view_test
