// The map view on a headless engine: a scenario whose map hooks the tests set, the recording
// tooltip and naval boxes, and the loading progress as it was reported.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "channels/ScenarioLoadEvent.h"
#include "engine/Engine.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "forces/NavalForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "infra/ImageUtil.h"
#include "map/HexCell.h"
#include "map/HexGrid.h"
#include "sequence/GameSequence.h"
#include "sequence/Segment.h"
#include "state/ForceDisplayManager.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/TestScenario.h"
#include "units/LandUnit.h"
#include "units/NavalUnit.h"
#include "view/HexCellView.h"
#include "view/HexGridView.h"
#include "view/counters/CounterTemplates.h"
#include "view/counters/MapPiece.h"
#include "view/counters/MapPieceContainer.h"
#include "view/counters/MapPieceMoved.h"
#include "view/counters/MapPieceStack.h"

namespace view_test {

// A scenario whose map hooks answer what the test set.
class MapViewScenario : public test_support::TestScenario {
 public:
  // Runs the map view without a window and records what it does to its surroundings. SetUp builds
  // the game state, the headless engine, a scenario and a turn sequence, then attaches the view
  // and listens for loading progress. Tests steer the view through the scenario's public fields,
  // put forces into play with ForceAt and FleetAt, and then load or synchronize it. Results are
  // read from the view's lookups, the cells, the naval boxes and the list of reported progress
  // values.
  std::vector<int> HexesToEmphasize() const override { return stars; }
  int AtSeaHex() const override { return atSea; }
  // Hexes without an entry in control fall through to the base scenario, so a test lists just the
  // hexes it wants to override.
  SideType DisplayedControllingSide(int hex) const override {
    auto found = control.find(hex);
    return found == control.end() ? Scenario::DisplayedControllingSide(hex) : found->second;
  }
  bool UseSpecificControlFlag(SideType side) const override { return specificFlag.count(side) > 0; }
  NationType SpecificControlFlag(SideType side) const override {
    auto found = specificFlag.find(side);
    return found == specificFlag.end() ? NationType::Undefined : found->second;
  }
  // The hook is const yet can count down because the count lives behind the shared pointer. With 1
  // stored, the first call lowers it to 0 and throws, and the second goes on to the lookup.
  bool HexDisplayedAsSupplySource(int hex, const ::Color& color) const override {
    if (throwOnSupply && *throwOnSupply > 0) {
      --*throwOnSupply;
      throw std::runtime_error("supply hook failed");
    }
    return fullSources.count({hex, ColorKey(color)}) > 0;
  }
  // Shares fullSources with the hook above but not its countdown, so it still answers while that
  // one is failing.
  bool IsCitySupplySource(int hex, const LandForce&, const ::Color& color, int) const override {
    return fullSources.count({hex, ColorKey(color)}) > 0;
  }
  bool IsUsingCampaignProductionRules() const override { return campaignProduction; }
  std::vector<int> ForceSetUpHexes(const LandForce&) const override { return setUpHexes; }

  // Gives the colour as text, which std::set can order. Entries put into fullSources must use this
  // key or the lookups miss.
  static std::string ColorKey(const ::Color& color) { return ColorToHexRGBA(color); }

  std::vector<int> stars;
  int atSea = -1;
  std::map<int, SideType> control;
  std::map<SideType, NationType> specificFlag;
  std::set<std::pair<int, std::string>> fullSources;
  bool campaignProduction = false;
  std::vector<int> setUpHexes;
  // Throws from the supply hook this many times (then answers again).
  std::shared_ptr<int> throwOnSupply;
};

// The rows of a hex's tooltip, with every call made on them.
class RecordingTooltip : public IHexTooltip {
 public:
  bool HasEntry(int id) const override { return rows.count(id) > 0; }
  void AddEntry(const std::string& text, int id, const std::string&, const std::string& picture) override {
    rows[id] = text;
    pictures[id] = picture;
    calls.push_back("Add " + std::to_string(id));
  }
  void UpdateEntry(int id, const std::string& text) override {
    rows[id] = text;
    calls.push_back("Update " + std::to_string(id));
  }
  // The picture stays behind when the row goes, so pictures tells what was last added, not what is
  // shown.
  void DeleteEntry(int id) override {
    rows.erase(id);
    calls.push_back("Delete " + std::to_string(id));
  }
  // Empties the rows alone: pictures and calls keep their content, and nothing is logged.
  void DeleteAllEntries() override { rows.clear(); }
  std::map<int, std::string> rows;
  std::map<int, std::string> pictures;
  std::vector<std::string> calls;
};

// A port or sea-area box: it holds the counters it is given under its own object.
class StubBox : public engine::Component, public IMapPieceContainer {
 public:
  MapPieceStack* stack() const override { return stack_; }
  engine::Vec3 WorldPosition() const override { return {}; }
  void Add(MapPiece* piece) override {
    if (!stack_) stack_ = engine::SceneObject::Create("Stack", Object())->AddComponent<MapPieceStack>();
    stack_->Add(piece);
  }
  int count() const { return stack_ ? stack_->count() : 0; }

 private:
  MapPieceStack* stack_ = nullptr;
};

// The boxes of the ports and the sea areas, one stub box per name.
class RecordingBoxes : public INavalBoxes {
 public:
  void AddToPort(MapPieceNavalForce* m, const std::string& port) override { Box("port " + port)->Add(m); }
  void AddToSeaArea(MapPieceNavalForce* m, SeaAreaName area) override { Box("sea " + EnumName(area))->Add(m); }
  void RemoveFromPorts(MapPieceNavalForce* m) override { Detach(m, "port "); }
  void RemoveFromSeaAreas(MapPieceNavalForce* m, bool) override { Detach(m, "sea "); }
  // Makes the box on first use, so asking for one that never received a fleet gives an empty box,
  // not null. Assigning through the reference is what stores it in the map.
  StubBox* Box(const std::string& name) {
    auto& box = boxes[name];
    if (!box) box = engine::SceneObject::Create(name)->AddComponent<StubBox>();
    return box;
  }
  std::map<std::string, StubBox*> boxes;

 private:
  // The caller names no box, so each one whose name starts with the prefix is asked to drop the
  // counter. The prefix keeps a removal from the ports away from the sea boxes.
  void Detach(MapPieceNavalForce* m, const std::string& prefix) {
    for (auto& [name, box] : boxes)
      if (name.rfind(prefix, 0) == 0 && box->stack()) box->stack()->Remove(m, false);
  }
};

class HexGridViewTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    engine::Headless::Install();
    CounterTemplates::Register();
    scenario = std::make_shared<MapViewScenario>();
    scenario->aiSide = SideType::AntiFrench;
    sequence = std::make_shared<GameSequence>();
    sequence->month = 6;
    GameData::Instance()->scenario = scenario;
    GameData::Instance()->gameSequence = sequence;
    GD::GetNation(NationType::FR)->side = SideType::ProFrench;
    GD::GetNation(NationType::AU)->side = SideType::AntiFrench;
    view = engine::SceneObject::Create("HexGridView")->AddComponent<HexGridView>();
    view->SetNavalBoxes(boxes);
    view->Register();
    progress = GE::GetOrCreate<ScenarioLoadEvent>();
    progress->onLoadingMapProgress.Add(this, &HexGridViewTest::RecordProgress);
  }
  void TearDown() override {
    // The handler is bound to this fixture and must come off before the fixture is destroyed; the
    // null check covers a SetUp that ended early.
    if (progress) progress->onLoadingMapProgress.Remove(this, &HexGridViewTest::RecordProgress);
    engine::Engine::ResetForTests();
    SceneViews::ResetForTests();
    GameStateTest::TearDown();
  }
  // The handler receives no value, so the progress is read at the moment of the call. Repeated
  // values are kept as separate entries.
  void RecordProgress() { reported.push_back(progress->progress()); }
  void UseMap(std::shared_ptr<HexGrid> grid) { view->SetMap(std::move(grid)); }
  void UseEurope() { UseMap(HexGrid::BuildMap(MapType::MapEurope)); }

  // Creates the view if the hex has none yet, so a call can raise the count of views; null if the
  // view is of another type.
  HexCellView* Cell(int hex) { return dynamic_cast<HexCellView*>(view->GetOrCreateHexCellView(hex).get()); }
  int Hex(const std::string& name) { return GD::map()->GetHexFromName(name); }

  std::shared_ptr<LandForce> ForceAt(int hex, NationType nation = NationType::FR, int units = 1) {
    auto force = std::make_shared<LandForce>();
    for (int i = 0; i < units; ++i) force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    return GD::SetNewForceInPlayInHex(force, hex);
  }
  std::shared_ptr<NavalForce> FleetAt(int hex, NationType nation = NationType::FR) {
    auto fleet = std::make_shared<NavalForce>();
    fleet->AddNavalUnit(NavalUnit::BuildNavalUnit(nation, NavalUnitType::S));
    fleet->SetHexNumber(hex);
    return GD::SetNewNavalForceInPlay(fleet);
  }
  // Leaves a single segment and makes it current: its key and segmentNumber must agree, here both
  // 1. Month and year are untouched, so a test that depends on them sets them itself.
  template <class Kind>
  void SetSegment(SideType side) {
    auto segment = std::make_shared<Kind>();
    segment->side = side;
    sequence->segments.clear();
    sequence->segments[1] = segment;
    sequence->segmentNumber = 1;
  }

  std::shared_ptr<MapViewScenario> scenario;
  std::shared_ptr<GameSequence> sequence;
  std::shared_ptr<RecordingBoxes> boxes = std::make_shared<RecordingBoxes>();
  HexGridView* view = nullptr;
  std::shared_ptr<ScenarioLoadEvent> progress;
  std::vector<float> reported;
};

}  // namespace view_test
