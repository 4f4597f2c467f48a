// The naval windows over the fleet tests' grid: a HUD that records the naval calls, a window stack
// the windows' HUD port drives, the screens' sounds as recorded clips, and every save kept.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "forces/NavalFixture.h"
#include "forces/NavalMoveManagerSingleton.h"
#include "infra/AssetManager.h"
#include "infra/RandomSource.h"
#include "infra/SoundBundle.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "screens/MenusTestSupport.h"
#include "sequence/GameSequence.h"
#include "support/RecordingViews.h"
#include "support/TestSupport.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/GameViewController.h"
#include "widgets/SoundManager.h"

namespace naval_screens_test {

// The game's HUD port, with the naval calls written down.
class NavalHud : public test_support::RecordingHud {
 public:
  // Both forces are kept along with the call's name, so a test can tell which one runs the
  // blockade and which one holds it. A second call replaces the two pointers, while calls keeps
  // both names.
  void ShowBlockadeWindow(const std::shared_ptr<NavalForce>& moving,
                          const std::shared_ptr<NavalForce>& blockading) override {
    calls.push_back("ShowBlockadeWindow");
    blockadeRunner = moving;
    blockaders = blockading;
  }
  void RefreshContextalMenuSea() override { calls.push_back("RefreshContextalMenuSea"); }
  // Allows every action not listed in refused, so an empty list allows them all; a test takes a
  // right away by adding the action there.
  bool IsActionAuthorized(HUDAuthorizationType action) const override {
    return std::find(refused.begin(), refused.end(), action) == refused.end();
  }
  bool MayChangeTheGame() const override { return mayChange; }
  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  std::shared_ptr<NavalForce> blockadeRunner;
  std::shared_ptr<NavalForce> blockaders;
  std::vector<HUDAuthorizationType> refused;
  bool mayChange = true;
};

class NavalScreensTest : public naval_test::NavalTest {
 protected:
  void SetUp() override {
    NavalTest::SetUp();
    sequence->month = 6;
    NavalMoveManagerSingleton::InstallIntoFacade();
    // The sink reports each save as Written, so the code under test goes on as after a successful
    // save. It captures this fixture, which is why TearDown must take it out again.
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string& text) {
      savedDocuments.push_back(text);
      return SaveFileResult::Written;
    });
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    engine::Screen::ResetForTests();
    SoundBundle::ResetForTests();
    SoundManager::ResetForTests();
    UINavigation::Instance().ResetForTests();
    // These files hold four letters and no sound. They are written once the assets folder is set,
    // since their path lies under it.
    for (const char* clip : {"SND_UI_Click1", "battle_dice", "SND_Movement_Naval_Sailships", "SND_Ship_Bell"})
      test_support::WriteText(Documents() + "/assets/bundles/sounds/" + clip + ".wav", "RIFF");
    engine::SceneObject::Create("Sounds")->AddComponent<SoundManager>();
    // Two HUDs are in play: hud answers through SceneViews and records the naval calls, while
    // windowsHud answers through IHudOperations and drives the window stack.
    SceneViews::SetHud(hud);
    mapView->SetMap(grid);
    view = mapView;
    SceneViews::SetMapView(view);
    IHudOperations::Register(windowsHud);
    CounterTemplates::Register();
    UD::ResetForTests();
    root = engine::SceneObject::Create("HUD");
  }
  // Undoes the global state set above before the base fixture goes. What points back to this
  // object, such as the save sink, must be gone before the next test builds its own.
  void TearDown() override {
    IHudOperations::Register({});
    RandomSource::ForTests::Reset();
    engine::Engine::ResetForTests();
    AssetManager::ResetForTests();
    SoundManager::ResetForTests();
    SoundBundle::ResetForTests();
    engine::SetAssetsFolder("");
    engine::Screen::ResetForTests();
    FileManager::ForTests::SetSaveSink(nullptr);
    UD::ResetForTests();
    SceneViews::ResetForTests();
    NavalTest::TearDown();
  }
  // The naval segments of the first side's half-turn, as the campaign naval rules run them.
  void NavalSegments(int current) {
    // Replaces the whole segment table. The keys are segment numbers and s is the side on move; o
    // appears only at 1250, 1270 and 1310, with its losses, pursuit and retreat right after those
    // of s. NavalSegments(1220), say, makes the French naval combat current. The number is stored
    // unchecked, so pass one of the keys.
    const SideType s = SideType::ProFrench;
    const SideType o = SideType::AntiFrench;
    sequence->segments.clear();
    sequence->segments[1200] = std::make_shared<StationaryInterceptionSegment>(s);
    sequence->segments[1220] = std::make_shared<NavalCombatSegment>(s);
    sequence->segments[1240] = std::make_shared<NavalCombatLossSegment>(s);
    sequence->segments[1250] = std::make_shared<NavalCombatLossSegment>(o);
    sequence->segments[1260] = std::make_shared<PursuitSegment>(s);
    sequence->segments[1270] = std::make_shared<PursuitSegment>(o);
    sequence->segments[1300] = std::make_shared<NavalRetreatSegment>(s);
    sequence->segments[1310] = std::make_shared<NavalRetreatSegment>(o);
    sequence->segments[1320] = std::make_shared<EndOfNavalBattleSegment>(s);
    sequence->segments[1350] = std::make_shared<NavalMovementSegment>(s);
    sequence->segments[1380] = std::make_shared<UnloadSegment>(s);
    sequence->segments[1400] = std::make_shared<Segment>(s);
    sequence->segmentNumber = current;
  }
  // Needs root, so call it after SetUp. The stack is a component of root and the returned pointer
  // is only borrowed.
  GameViewController* MakeStack() {
    auto* stack = root->AddComponent<GameViewController>();
    windowsHud->stack = stack;
    return stack;
  }
  static int Played(const std::string& clip) { return menus_test::Played(clip); }
  template <class Entry>
  static std::vector<std::shared_ptr<Entry>> Entries() {
    // The cast keeps entries of type Entry and of types derived from it, in log order; with no
    // match the list is empty.
    std::vector<std::shared_ptr<Entry>> found;
    for (const auto& entry : GD::GetLogEvents())
      if (auto typed = std::dynamic_pointer_cast<Entry>(entry)) found.push_back(typed);
    return found;
  }

  std::shared_ptr<NavalHud> hud = std::make_shared<NavalHud>();
  std::shared_ptr<test_support::RecordingMapView> mapView = std::make_shared<test_support::RecordingMapView>();
  std::shared_ptr<menus_test::RecordingHud> windowsHud = std::make_shared<menus_test::RecordingHud>();
  std::shared_ptr<engine::SceneObject> root;
  // The text of each save, in the order written; the sink's first argument is not kept.
  std::vector<std::string> savedDocuments;
};

}  // namespace naval_screens_test
