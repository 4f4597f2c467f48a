// The map of Europe drawn headless under a scripted clock and scripted input, with a recording HUD
// for the map input and a map camera that stands still unless a test moves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channels/SelectedMapPieceGameEvent.h"
#include "engine/Input.h"
#include "engine/headless/Headless.h"
#include "sequence/Segment.h"
#include "view/CameraManager.h"
#include "view/HexGridViewFixture.h"
#include "view/MapCamera.h"
#include "view/MapInputHud.h"
#include "widgets/ScreenUtil.h"

namespace view_test {

// The headless back end whose clock the test sets.
class ClockBackend : public engine::HeadlessBackend {
 public:
  double Now() override { return clock; }
  double clock = 0;
};

// The HUD's answers as the test sets them, and what the input had it do.
class RecordingInputHud : public IMapInputHud {
 public:
  bool IsWindowOpen() const override { return windowOpen; }
  bool IsPointerInSubWindow() const override { return inSubWindow; }
  bool IsPointerInContextMenu() const override { return inContextMenu; }
  bool IsPointerOverMapSelector() const override { return overMapSelector; }
  bool IsPointerOverCommandPanel() const override { return overCommandPanel; }
  bool IsUIInteractionsBlocked() const override { return blocked; }
  bool IsActionAuthorized(HUDAuthorizationType auth) const override {
    if (!blocked) return true;
    for (auto allowed : authorized)
      if (allowed == auth) return true;
    return false;
  }
  void HidePanelsForPress() override { calls.push_back("HidePanels"); }
  void ShowPanelsAroundDrag(bool show) override { calls.push_back(show ? "ShowPanels" : "HidePanelsForDrag"); }

  bool windowOpen = false, inSubWindow = false, inContextMenu = false, overMapSelector = false,
       overCommandPanel = false, blocked = false;
  std::vector<HUDAuthorizationType> authorized;
  std::vector<std::string> calls;
};

// The picker of a hex-picking mode, recording the objects it was handed.
class RecordingMapSelector : public IMapSelector {
 public:
  void Clear() override {}
  void Start(const std::string&) override { started = true; }
  void Stop() override { started = false; }
  bool Started() const override { return started; }
  void SetSelectedObject(engine::Handle<engine::SceneObject> object, bool doubleClicked) override {
    picks.push_back({object, doubleClicked});
  }
  bool started = false;
  std::vector<std::pair<engine::Handle<engine::SceneObject>, bool>> picks;
};

class MapInputTest : public HexGridViewTest {
 protected:
  static constexpr int kMovement = 1570;
  void SetUp() override {
    HexGridViewTest::SetUp();
    auto backend = std::make_unique<ClockBackend>();
    clock = backend.get();
    engine::Engine::Instance().SetBackend(std::move(backend));
    engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    camera = engine::SceneObject::Create("Map camera")->AddComponent<MapCamera>();
    // The camera stands where the test puts it: it does not pan with the pointer.
    camera->SetUseMouseMove(false);
    // The movement segment of a month after the set-up.
    scenario->startYear = 1805;
    sequence->year = 1805;
    sequence->month = 9;
    auto segment = std::make_shared<MovementSegment>();
    segment->side = SideType::ProFrench;
    sequence->segments.clear();
    sequence->segments[kMovement] = segment;
    sequence->segmentNumber = kMovement;
    UseEurope();
    Nation::ResetAlignmentAsOnMap();
    view->Register();
    view->SetInputHud(hud);
    view->Create();
    for (int i = 0; i < 200 && !view->hexCellsCreated(); ++i) engine::Headless::Step();
    ASSERT_TRUE(view->hexCellsCreated());
  }
  void TearDown() override {
    ScreenUtil::SetMobileForTests(false);
    engine::ScriptedInput::ResetForTests();
    engine::Input::ResetForTests();
    HexGridViewTest::TearDown();
  }

  // A French cavalry force (it moves without a leader) with its counter on the hex.
  std::shared_ptr<LandForce> PlacedAt(int hex) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(NationType::FR, LandUnitType::C));
    force = GD::SetNewForceInPlayInHex(force, hex);
    ForceDisplayManager::Synchronize(force, true);
    return force;
  }
  engine::Vec3 Centre(int hex) {
    Vector3 p = Cell(hex)->position();
    return {p.x, 0, p.z};
  }
  // Looks straight down on the hex from a fixed height.
  void LookAt(int hex) {
    engine::Vec3 c = Centre(hex);
    engine::MainCamera().pitch = 90;
    engine::MainCamera().position = {c.x, 150, c.z};
  }
  engine::Vec2 Screen(engine::Vec3 world) {
    auto at = engine::MainCamera().WorldToScreenPoint(world);
    return at ? engine::Vec2{at->x, at->y} : engine::Vec2{};
  }
  // One frame at engine time t with these events.
  void Frame(double t, std::vector<engine::InputEvent> events = {}) {
    clock->clock = t;
    for (const auto& event : events) engine::ScriptedInput::Send(event);
    engine::Headless::Step();
  }
  void Press(double t, engine::Vec3 at, int button = 0) {
    Frame(t, {engine::InputEvent::PointerMove(Screen(at)), engine::InputEvent::ButtonDown(button, Screen(at))});
  }
  void Release(double t, engine::Vec3 at, int button = 0) {
    Frame(t, {engine::InputEvent::PointerMove(Screen(at)), engine::InputEvent::ButtonUp(button, Screen(at))});
  }
  void MoveTo(double t, engine::Vec3 at) { Frame(t, {engine::InputEvent::PointerMove(Screen(at))}); }
  std::shared_ptr<SelectedMapPieceGameEvent> Selection() { return GE::GetOrCreate<SelectedMapPieceGameEvent>(); }
  int LitHexes() {
    int lit = 0;
    for (int i = 0; i < GD::map()->hexCount(); ++i)
      if (auto cell = GD::map()->Item(i); cell && cell->HasMoveStatus()) ++lit;
    return lit;
  }

  ClockBackend* clock = nullptr;
  MapCamera* camera = nullptr;
  std::shared_ptr<RecordingInputHud> hud = std::make_shared<RecordingInputHud>();
};

}  // namespace view_test
