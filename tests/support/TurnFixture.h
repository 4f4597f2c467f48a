// The turn engine's fixture: a January-December 1805 scenario whose segment hooks are recorded, the
// recording HUD and map view on a small grid, saves counted instead of written, and a scheduler.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "forces/LandForce.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "map/MapTestSupport.h"
#include "persistence/FileManager.h"
#include "phases/NextPhaseCommand.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/SegmentScheduler.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"

namespace test_support {

// The hooks the turn engine asks, each settable; the segment hooks and set-up hooks append to
// `calls` ("BeforeSegment 1100", "BeforeNextSegment", "PostSetUp", "AISetUp AntiFrench").
class TurnScenario : public TestScenario {
 public:
  TurnScenario() {
    startYear = 1805;
    startMonth = 1;
    endYear = 1805;
    endMonth = 12;
  }
  void BeforeSegment(const std::shared_ptr<Segment>& segment) override {
    int number = -1;
    if (auto sequence = GD::GameSequence()) number = sequence->segmentNumber;
    calls.push_back("BeforeSegment " + (segment ? segment->ClassName() : std::string("none")) + " " +
                    std::to_string(number));
  }
  void BeforeNextSegment() override {
    calls.push_back("BeforeNextSegment");
    if (endsGameWhenLeaving) immediateVictoryConditionType = VictoryConditionType::Marengo_France;
  }
  void AISetUp(SideType side) override { calls.push_back("AISetUp " + EnumName(side)); }
  bool BlockingWarningBeforeNextSegment() const override { return blocking; }
  std::string BlockingMessageBeforeNextSegment() const override { return "Scenario_Blocked"; }
  std::string BlockingHeaderMessageBeforeNextSegment() const override { return "Scenario_Blocked_Header"; }
  bool IsUsingCampaignNavalRules() const override { return naval; }
  bool UseEachMonthRReinforcement() const override { return eachMonth; }
  bool UseEventsForcePoolAddition() const override { return events; }
  bool UseForcePool() const override { return forcePool; }
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override {
    auto found = setUpHexes.find(force.number);
    return found == setUpHexes.end() ? std::vector<int>{} : found->second;
  }
  SideType SideHandlingNeutralSetUp(NationType nation) const override {
    auto found = neutralSetUpSides.find(nation);
    return found == neutralSetUpSides.end() ? SideType::None : found->second;
  }

  bool blocking = false;
  bool naval = false;
  // The scenario's BeforeNextSegment ends the game, as an automatic victory would.
  bool endsGameWhenLeaving = false;
  bool eachMonth = false;
  bool events = false;
  bool forcePool = false;
  // Set-up hexes by force number.
  std::map<int, std::vector<int>> setUpHexes;
  // The side that sets up a neutral nation's forces, by nation.
  std::map<NationType, SideType> neutralSetUpSides;
};

class TurnTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    hud = std::make_shared<RecordingHud>();
    SceneViews::SetHud(hud);
    view = std::make_shared<RecordingMapView>();
    view->SetMap(std::make_shared<map_test::TestGrid>(12, 11, 101));
    SceneViews::SetMapView(view);
    scenario = std::make_shared<TurnScenario>();
    GD::shared()->scenario = scenario;
    UseNewSequence();
  }

  // A new sequence for the scenario as it is now (naval rules, dates), made the game's.
  std::shared_ptr<GameSequence> UseNewSequence() {
    sequence = std::make_shared<GameSequence>(scenario);
    GD::shared()->gameSequence = sequence;
    return sequence;
  }

  // The scene component that runs one queued segment a frame.
  void AddScheduler() { engine::SceneObject::Create("Game")->AddComponent<SegmentScheduler>(); }

  // The numbers of the segments the sequence starts, as the runtime channel announces them.
  void RecordSegmentStarts() {
    GE::GetOrCreate<RuntimeGameEvent>()->onNextSegment.Add(this, &TurnTest::HeardNextSegment);
  }
  void HeardNextSegment() { started.push_back(sequence->segmentNumber); }

  std::shared_ptr<TurnScenario> scenario;
  std::shared_ptr<GameSequence> sequence;
  std::shared_ptr<RecordingHud> hud;
  std::shared_ptr<RecordingMapView> view;
  std::vector<int> started;
  int saves = 0;
};

}  // namespace test_support
