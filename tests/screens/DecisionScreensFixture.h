// The decision screens over the move controller's fixture: its grid, recording HUD and map view, a window
// stack the windows' HUD port drives, the screens' sounds as recorded clips, and saves counted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Screen.h"
#include "forces/MoveControllerFixture.h"
#include "infra/AssetManager.h"
#include "infra/SoundBundle.h"
#include "persistence/FileManager.h"
#include "screens/MenusTestSupport.h"
#include "view/counters/CounterTemplates.h"
#include "widgets/GameViewController.h"
#include "widgets/SoundManager.h"
#include "widgets/UIPainter.h"

namespace decisions_test {

class DecisionScreensTest : public forces_test::MoveControllerTest {
 protected:
  void SetUp() override {
    MoveControllerTest::SetUp();
    // Summer: the forced-march table is read without the winter row shift.
    sequence->month = 6;
    FileManager::ForTests::SetSaveSink([this](const std::string&, const std::string&) {
      ++saves;
      return SaveFileResult::Written;
    });
    engine::SetAssetsFolder(Documents() + "/assets");
    engine::SetAudioDevice(nullptr);
    engine::Screen::ResetForTests();
    SoundBundle::ResetForTests();
    SoundManager::ResetForTests();
    UINavigation::Instance().ResetForTests();
    for (const char* clip : {"SND_UI_Click1", "battle_dice", "SND_Combat_Siege_Engines"})
      test_support::WriteText(Documents() + "/assets/bundles/sounds/" + clip + ".wav", "RIFF");
    engine::SceneObject::Create("Sounds")->AddComponent<SoundManager>();
    IHudOperations::Register(windowsHud);
    CounterTemplates::Register();
    root = engine::SceneObject::Create("HUD");
  }
  void TearDown() override {
    IHudOperations::Register({});
    engine::Engine::ResetForTests();
    AssetManager::ResetForTests();
    SoundManager::ResetForTests();
    SoundBundle::ResetForTests();
    engine::SetAssetsFolder("");
    engine::Screen::ResetForTests();
    FileManager::ForTests::SetSaveSink(nullptr);
    MoveControllerTest::TearDown();
  }
  // The window stack over the windows built so far under the root.
  GameViewController* MakeStack() {
    auto* stack = root->AddComponent<GameViewController>();
    windowsHud->stack = stack;
    return stack;
  }
  // How many times the effect was played since the test began.
  static int Played(const std::string& clip) { return menus_test::Played(clip); }

  std::shared_ptr<menus_test::RecordingHud> windowsHud = std::make_shared<menus_test::RecordingHud>();
  std::shared_ptr<engine::SceneObject> root;
  int saves = 0;
};

}  // namespace decisions_test
