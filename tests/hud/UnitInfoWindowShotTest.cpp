// A sheet of counters showing every part, and the force and ship information windows, in a real
// window over the drawn map; the pictures are kept for a person to look at.
#include <gtest/gtest.h>
#include <imgui.h>

#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "hud/HUDFixture.h"
#include "hud/dialogs/UnitInfoWindows.h"
#include "infra/PrefabManager.h"
#include "ui/WindowEvents.h"
#include "units/Admiral.h"
#include "units/Leader.h"
#include "units/NavalUnitGroup.h"
#include "view/MapWindowFixture.h"
#include "view/counters/CounterFace.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/InterfaceLayer.h"

namespace {

using hud_test::ScriptedSegment;
using hud_test::ScriptedSequence;

// Draws counters and information windows in a real window and saves three pictures, with a few
// checks on the windows beside them. The fixture puts a scripted game sequence in place, registers
// the counter templates and then builds the HUD. The test makes forces and units with many marks
// set, turns each into a counter view through Face, and paints all views in one ImGui panel. That
// panel is removed before the force window and the ship window are shown and photographed in turn.
class UnitInfoWindowShotTest : public view_test::MapWindowFixture {
 protected:
  void SetUp() override {
    MapWindowFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to leave by itself
    // before it builds anything on the missing window.
    if (IsSkipped()) return;
    sequence = std::make_shared<ScriptedSequence>(&calls);
    segment = std::make_shared<ScriptedSegment>(&calls);
    // The segment is attached before the sequence is published through GD::shared(), so the HUD is
    // built with both in place.
    sequence->segment = segment;
    GD::shared()->gameSequence = sequence;
    CounterTemplates::Register();
    hud = HUDScene::Build();
    window_events::Step(2);
  }
  void Shot(const std::string& name) { window_events::Shot(*window, name, 2); }
  // Each force is also stored in forces. This keeps it alive for the whole test, and the order of
  // the calls decides its place on the sheet.
  std::shared_ptr<LandForce> Force(NationType nation, std::vector<LandUnitType> types) {
    auto force = std::make_shared<LandForce>();
    for (LandUnitType type : types) force->AddLandUnit(LandUnit::BuildLandUnit(nation, type));
    forces.push_back(force);
    return force;
  }
  // The caller names the view type and the entity type is deduced from the argument. The view is
  // created without a parent, and only a plain pointer to its object is returned, which the sheet
  // uses until its panel is removed.
  template <class View, class E>
  const engine::SceneObject* Face(const std::shared_ptr<E>& entity) {
    auto* view = PM::Get<View>(nullptr);
    view->Set(entity);
    return view->Object();
  }

  std::vector<std::string> calls;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  HUDManager* hud = nullptr;
  std::vector<std::shared_ptr<LandForce>> forces;
  // Owns the entities that Force does not make, so they live as long as the fixture while views
  // and windows show them.
  std::vector<std::shared_ptr<GameEntity>> kept;
};

TEST_F(UnitInfoWindowShotTest, ACounterSheetAndTheInformationWindows) {
  // Forces showing the marks of the rulebook's sample counters.
  auto grand = Force(NationType::FR, {LandUnitType::I, LandUnitType::I, LandUnitType::I});
  grand->AddLandUnit(std::make_shared<Leader>(LeaderName::Napoleon));
  // The marks are set by hand instead of being reached through play, so one counter can carry many
  // of them at once.
  grand->showMovementAllowance = grand->showMovementStatusTop = grand->showEntrenched = true;
  grand->showAttackingHex = grand->firstIntoBattle = true;
  grand->battleNumber = 2;
  grand->inCity = grand->showSiegeValue = true;
  grand->siegeValue = 3;
  grand->hideOutOfSupply = true;
  auto horse = Force(NationType::AU, {LandUnitType::C, LandUnitType::C, LandUnitType::CC});
  horse->showDefendingHex = true;
  horse->battleNumber = 5;
  // This is the one force on the sheet that leaves hideOutOfSupply at its default.
  horse->demoralizedLevel = 2;
  auto mixed = Force(NationType::EN, {LandUnitType::I, LandUnitType::I, LandUnitType::C});
  mixed->showAttackingHex = mixed->hasWithdrawn = true;
  mixed->battleNumber = 3;
  mixed->hideOutOfSupply = true;
  auto allies = Force(NationType::AU, {LandUnitType::I, LandUnitType::I});
  // The expeditionary nation belongs to the unit and not to the force, so it is set on each
  // Austrian unit.
  for (const auto& unit : allies->GetLandUnits()) unit->expeditionaryForce = NationType::RU;
  allies->hideOutOfSupply = true;
  auto guard = Force(NationType::FR, {LandUnitType::GC});
  guard->hideOutOfSupply = true;
  auto fleet = std::make_shared<NavalForce>();
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S));
  fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T));
  fleet->AddNavalUnit(std::make_shared<Admiral>(AdmiralName::Nelson));
  kept.push_back(fleet);

  // Units as lists show them.
  auto damaged = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::S);
  damaged->SetDamageStatus(NavalUnitDamageStatus::Damaged);
  auto transport = NavalUnit::BuildNavalUnit(NationType::EN, NavalUnitType::T);
  // The load is a leader and two infantry. The same transport appears on the sheet and later fills
  // the cargo box of the ship window.
  transport->AddCargo(std::make_shared<Leader>(LeaderName::Wellington));
  transport->AddCargo(LandUnit::BuildLandUnit(NationType::EN, LandUnitType::I));
  transport->AddCargo(LandUnit::BuildLandUnit(NationType::EN, LandUnitType::I));
  // A second Nelson object, so that killing him here leaves the admiral aboard the fleet as he
  // was.
  auto nelson = std::make_shared<Admiral>(AdmiralName::Nelson);
  nelson->SetStatus(LeaderStatus::Killed);
  auto lost = LandUnit::BuildLandUnit(NationType::PR, LandUnitType::L);
  lost->destroyed = true;
  std::vector<LandUnitPtr> landUnits = {LandUnit::BuildLandUnit(NationType::RU, LandUnitType::CC),
                                        LandUnit::BuildLandUnit(NationType::SP, LandUnitType::P),
                                        LandUnit::BuildLandUnit(NationType::AU, LandUnitType::M),
                                        LandUnit::BuildLandUnit(NationType::FR, LandUnitType::IG),
                                        LandUnit::BuildLandUnit(NationType::FR, LandUnitType::GI),
                                        LandUnit::BuildLandUnit(NationType::FR, LandUnitType::Supply),
                                        lost,
                                        std::make_shared<Leader>(LeaderName::Kutuzov)};
  for (const auto& unit : landUnits) kept.push_back(unit);
  for (const auto& ship : {damaged, transport}) kept.push_back(ship);
  kept.push_back(nelson);

  // Five forces, the fleet, eight land units, two ships and the admiral make 17 faces, which fill
  // one row of nine and one of eight.
  std::vector<const engine::SceneObject*> faces;
  for (const auto& force : forces) faces.push_back(Face<MapPieceUIForce>(force));
  faces.push_back(Face<MapPieceUINavalForce>(fleet));
  for (const auto& unit : landUnits) faces.push_back(Face<MapPieceUILandUnit>(unit));
  for (const auto& ship : {damaged, transport}) faces.push_back(Face<MapPieceUINavalUnit>(ship));
  // The cast makes Face deduce NavalUnit, the type under which the two ships above are passed as
  // well.
  faces.push_back(Face<MapPieceUINavalUnit>(std::static_pointer_cast<NavalUnit>(nelson)));
  // The panel is drawn later, while Shot steps the window, so the list of faces is copied into it
  // instead of being referred to.
  int panel = InterfaceLayer::AddPanel([faces] {
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(1260, 300));
    ImGui::Begin("Sheet", nullptr, ImGuiWindowFlags_NoDecoration);
    ImVec2 origin = ImGui::GetCursorScreenPos();
    for (std::size_t i = 0; i < faces.size(); ++i) {
      // Nine counters to a row, 136 apart across and 140 down. The last face, index 16, stands at
      // column 7 of the second row, so at 952 and 140 from the origin.
      float x = origin.x + float(i % 9) * 136, y = origin.y + float(i / 9) * 140;
      ImGuiCounterCanvas canvas(ImGui::GetWindowDrawList(), x, y, 112);
      CounterFace::Paint(*faces[i], canvas);
    }
    // Painting into the draw list does not move ImGui's layout cursor, so this claims the space.
    // The ninth counter ends at 8 * 136 + 112 = 1200 and the second row at 140 + 112 = 252, both
    // inside 1240 by 280.
    ImGui::Dummy(ImVec2(1240, 280));
    ImGui::End();
  });
  Shot("counter_sheet.png");
  // Otherwise the sheet would also be drawn in the two pictures that follow.
  InterfaceLayer::RemovePanel(panel);

  hud->ShowForceInfo(grand);
  auto* forceWindow = hud->GetSubWindow<SubWindowForceInfo>();
  ASSERT_NE(forceWindow, nullptr);
  EXPECT_TRUE(forceWindow->isVisible());
  EXPECT_GT(forceWindow->ActiveRows(), 5);
  Shot("force_info.png");

  auto* shipWindow = hud->GetSubWindow<SubWindowNavalUnitInfo>();
  ASSERT_NE(shipWindow, nullptr);
  auto group = std::make_shared<NavalUnitGroup>();
  group->Add(transport);
  shipWindow->Set(group);
  // The window is filled first, then placed, and shown last, so it appears with its rows and its
  // position settled.
  shipWindow->AdjustAnchorsFromRectTransform(100);
  hud->ShowSubWindow(shipWindow, true);
  EXPECT_TRUE(shipWindow->showCargo);
  Shot("naval_unit_info.png");
}

}  // namespace
