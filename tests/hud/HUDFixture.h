// The game's HUD on a headless engine, with stub windows and dialogs, a scripted segment, a recording sequence and map
// view.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/headless/Headless.h"
#include "eventlog/LogEvent.h"
#include "game/GameData.h"
#include "hud/CommandPanelButtons.h"
#include "hud/HUDCommandPanel.h"
#include "hud/HUDInGameEvents.h"
#include "hud/HUDManager.h"
#include "hud/HUDStatusWidgets.h"
#include "infra/AssetManager.h"
#include "infra/SoundBundle.h"
#include "scenes/HUDScene.h"
#include "screens/menus/InGameMenuViewController.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/SceneViews.h"
#include "support/RecordingViews.h"
#include "support/TestScenario.h"
#include "widgets/BaseViewController.h"
#include "widgets/GameSubWindowViewController.h"
#include "widgets/SoundManager.h"
#include "widgets/UIGameMessageBox.h"
#include "widgets/UIPainter.h"

namespace hud_test {

// A segment whose next-phase answers the test sets, recording what the HUD asks of it.
class ScriptedSegment : public Segment {
 public:
  // Keeps only a borrowed pointer to the list, which must outlive the segment. The sequence is
  // given the same list, so the entries of both stand in one common order.
  explicit ScriptedSegment(std::vector<std::string>* record) : Segment(SideType::ProFrench), record_(record) {}
  std::string Title() const override { return title; }
  std::string Details() const override { return details; }
  bool ShouldShowStepIndicator() const override { return showIndicator; }
  bool BlockingWarningBeforeNextSegment() const override { return blocking; }
  std::string BlockingMessageBeforeNextSegment() const override { return "Segment blocks"; }
  bool ShouldAskConfirmationBeforeNextSegment() const override { return confirm; }
  std::string ConfirmationMessageBeforeNextSegment() const override { return "Really end?"; }
  // Recorded so that a test can see it come before the notice and the sequence's Run.
  void AfterConfirmation() override { record_->push_back("AfterConfirmation"); }
  bool IsUsingSteps() const override { return usingSteps; }
  float StepsCompletion() const override { return steps; }

  // The defaults let a phase end at once: nothing blocks, nothing asks. The title is not empty
  // because the banner hides without one.
  std::string title = "Movement";
  std::string details;
  bool showIndicator = true;
  bool blocking = false;
  bool confirm = false;
  bool usingSteps = false;
  float steps = 0;

 private:
  std::vector<std::string>* record_;
};

// The scenario's blocking warning, which the next-phase command asks after the segment's.
class BlockingScenario : public test_support::TestScenario {
 public:
  bool BlockingWarningBeforeNextSegment() const override { return blocking; }
  // The scenario supplies a header for the message box. For a blocking segment the box is shown
  // with an empty title, which tells the two warnings apart.
  std::string BlockingHeaderMessageBeforeNextSegment() const override { return "Scenario header"; }
  std::string BlockingMessageBeforeNextSegment() const override { return "Scenario blocks"; }
  bool blocking = false;
};

// Run only leaves a note and plays nothing, so the HUD stays in the state that ending a phase put
// it in until the test sends the next notice.
class ScriptedSequence : public GameSequence {
 public:
  explicit ScriptedSequence(std::vector<std::string>* record) : record_(record) {}
  void Run() override { record_->push_back("Run"); }
  std::shared_ptr<Segment> CurrentSegment() const override { return segment; }
  // Tests may set this to null, which means that no segment is current, as after leaving a game.
  std::shared_ptr<Segment> segment;

 private:
  std::vector<std::string>* record_;
};

// Counts the escapes that reach it and does not close, so a test can tell an escape passed on to
// the window from one used up earlier.
class StubWindow : public ClassicViewController {
 public:
  void OnEscape() override { ++escapes; }
  int escapes = 0;
};
// A type of its own, because the HUD finds windows by their type. The two dialogs below differ for
// the same reason.
class OtherWindow : public ClassicViewController {};

class StubDialog : public SubWindowViewController {};
class OtherDialog : public SubWindowViewController {};

// Notes the frame of each refresh and not just their number, so tests can work out the time
// between refreshes.
class CountingRefresher : public IOnlineGamesRefresher {
 public:
  bool IsLogguedIn() const override { return loggedIn; }
  void RefreshMyOnlineGames() override { refreshes.push_back(engine::Engine::Instance().FrameCount()); }
  bool loggedIn = true;
  std::vector<long> refreshes;
};

// Builds the whole HUD scene anew for each test and clears the global state around it. Derived
// fixtures call this SetUp first and this TearDown last, since the HUD exists only between the
// two.
class HUDTest : public test_support::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // Engine, sound, shortcuts and navigation keep global state, so leftovers of an earlier test
    // are dropped before the new scene is built.
    engine::Engine::ResetForTests();
    engine::Headless::Install();
    engine::Screen::SetForTests({});
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    SoundBundle::ResetForTests();
    SoundManager::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    UINavigation::Instance().ResetForTests();
    // The click needs a file to be played from. Its content plays no part in Clicks, which looks
    // for the name among the effects played.
    test_support::WriteText(Documents() + "/assets/bundles/sounds/SND_UI_Click1.wav", "RIFF");
    test_support::WriteText(Documents() + "/assets/bundles/sounds/SND_Elimination_Leader.wav", "RIFF");
    engine::SceneObject::Create("Sounds")->AddComponent<SoundManager>();
    // Scenario, sequence, map view and refresher are all in place before the HUD is built, so it
    // never starts without them. The stubs come after, because they are added to stacks that the
    // build creates.
    scenario = std::make_shared<BlockingScenario>();
    GD::shared()->scenario = scenario;
    sequence = std::make_shared<ScriptedSequence>(&calls);
    segment = std::make_shared<ScriptedSegment>(&calls);
    sequence->segment = segment;
    GD::shared()->gameSequence = sequence;
    SceneViews::SetMapView(mapView);
    HUDManager::SetOnlineGamesRefresher(refresher);
    hud = HUDScene::Build();
    AddStubs();
    Step();
  }
  void TearDown() override {
    // The manager's refresher is static, so it is detached explicitly; destroying the scene would
    // not clear it.
    HUDManager::SetOnlineGamesRefresher(nullptr);
    engine::Engine::ResetForTests();
    AssetManager::ResetForTests();
    SoundManager::ResetForTests();
    SoundBundle::ResetForTests();
    UIKeyShortcuts::ResetForTests();
    engine::SetAssetsFolder("");
    engine::Screen::ResetForTests();
    engine::ScriptedInput::ResetForTests();
    engine::Input::ResetForTests();
    SceneViews::ResetForTests();
    GameStateTest::TearDown();
  }

  void AddStubs() {
    engine::SceneObject* windows = hud->_ViewsController->Object();
    stubWindow = engine::SceneObject::Create("Stub", windows)->AddComponent<StubWindow>();
    otherWindow = engine::SceneObject::Create("Other", windows)->AddComponent<OtherWindow>();
    // The stack works from a collected list, so it must collect again before it can show the new
    // windows. The dialogs below are collected after they were made inactive, which shows that
    // hidden views are found too.
    hud->_ViewsController->GetViews();
    stubWindow->Hide(false);
    otherWindow->Hide(false);
    engine::SceneObject* dialogs = hud->_SubWindowViewsController->Object();
    // StubDialog is created ahead of OtherDialog. Tests rely on this child order, since the first
    // visible dialog in it is the current one.
    stubDialog = engine::SceneObject::Create("StubDialog", dialogs)->AddComponent<StubDialog>();
    otherDialog = engine::SceneObject::Create("OtherDialog", dialogs)->AddComponent<OtherDialog>();
    stubDialog->Object()->SetActive(false);
    otherDialog->Object()->SetActive(false);
    hud->_SubWindowViewsController->GetViews();
  }

  void Step(int frames = 1) { engine::Headless::Step(frames); }
  // Press and release each get a frame, so one key takes two frames. That counts where a test runs
  // at one second per frame.
  void PressKey(engine::KeyCode key) {
    engine::ScriptedInput::Send(engine::InputEvent::KeyDown(key));
    Step();
    engine::ScriptedInput::Send(engine::InputEvent::KeyUp(key));
    Step();
  }
  void BeginGame() { GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame(); }
  // A running total since SetUp. Tests take it before an action and compare afterwards, because
  // earlier steps may have clicked already.
  int Clicks() const {
    int clicks = 0;
    for (const auto& file : engine::HeadlessAudio()->Played(engine::AudioKind::Effect))
      if (file.find("SND_UI_Click1") != std::string::npos) ++clicks;
    return clicks;
  }
  bool Backdrop() const { return hud->_SubWindowViewsController->isBackdropOn(); }
  UIGameMessageBox* Box() const { return hud->_GameMessageBox.Get(); }
  HUDStepIndicator* Indicator() const { return hud->_StepIndicator.Get(); }
  HUDCommandPanel* Panel() const { return hud->_CommandPanel.Get(); }

  // Declared ahead of the sequence and the segment, which hold plain pointers to it. Members are
  // destroyed in reverse order, so the list goes after the fixture's own references to them.
  std::vector<std::string> calls;
  std::shared_ptr<BlockingScenario> scenario;
  std::shared_ptr<ScriptedSequence> sequence;
  std::shared_ptr<ScriptedSegment> segment;
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  std::shared_ptr<CountingRefresher> refresher = std::make_shared<CountingRefresher>();
  // This and the stub pointers below belong to the scene. They are set in SetUp and must not be
  // used once TearDown has reset the engine.
  HUDManager* hud = nullptr;
  StubWindow* stubWindow = nullptr;
  OtherWindow* otherWindow = nullptr;
  StubDialog* stubDialog = nullptr;
  OtherDialog* otherDialog = nullptr;
};

}  // namespace hud_test
