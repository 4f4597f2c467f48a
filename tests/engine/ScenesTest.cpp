// The engine's scenes: loads completing on the next frame, Single and Additive modes, the active scene and the notices.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlatformLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/headless/Headless.h"
#include "support/TestSupport.h"

namespace {

// Drives the scene manager through loads, unloads and changes of the active scene, and checks the
// order in which it announces them. Requests are only taken when called; Headless::Step completes
// them, so each test asks, steps and then compares. The listeners added in set-up turn each
// announcement into a line in notices, and tests clear that list once their starting scenes are in
// place. Every test starts from a reset manager with the same three scenes to load.
class ScenesTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    engine::SceneManager::ResetForTests();
    std::vector<engine::SceneDefinition> scenes;
    // The position in this list is the build index used by the tests: Menu is 0, Map is 1 and
    // Credits is 2. Each scene builds one root object named after it, such as "Map root".
    for (const char* name : {"Menu", "Map", "Credits"})
      scenes.push_back(
          {name, [name](const engine::Scene& scene) { scene.CreateRootObject(std::string(name) + " root"); }});
    engine::SceneManager::SetBuildScenes(std::move(scenes));
    engine::SceneManager::AddSceneLoaded([this](engine::Scene scene, engine::LoadSceneMode mode) {
      notices.push_back("loaded " + scene.name() + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
    });
    engine::SceneManager::AddSceneUnloaded(
        [this](engine::Scene scene) { notices.push_back("unloaded " + scene.name()); });
    engine::SceneManager::AddActiveSceneChanged([this](engine::Scene from, engine::Scene to) {
      // The first activation has no scene to come from, and its invalid scene is written as
      // "none".
      notices.push_back("active " + (from.IsValid() ? from.name() : std::string("none")) + " > " + to.name());
    });
  }
  void TearDown() override {
    // The listeners capture this fixture, so the manager is reset while the fixture still exists.
    engine::SceneManager::ResetForTests();
    PellmoorTest::TearDown();
  }
  // Lists the names in the manager's own order, so a comparison checks the order as well as the
  // set.
  static std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      names.push_back(engine::SceneManager::GetSceneAt(i).name());
    return names;
  }
  std::vector<std::string> notices;
};

TEST_F(ScenesTest, ALoadCompletesOnTheNextFrameWithTheScenesObjectsBuilt) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Single));
  // The request was accepted, but the scene counts as loaded only once a frame has run.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
  EXPECT_FALSE(engine::SceneManager::GetActiveScene().IsValid());

  engine::Headless::Step(1);

  auto menu = engine::SceneManager::GetActiveScene();
  EXPECT_EQ(menu.name(), "Menu");
  EXPECT_EQ(menu.buildIndex(), 0);
  ASSERT_EQ(menu.GetRootGameObjects().size(), 1u);
  EXPECT_EQ(menu.GetRootGameObjects()[0]->Name(), "Menu root");
  // The scene is already the active one when its loaded notice goes out.
  EXPECT_EQ(notices, (std::vector<std::string>{"active none > Menu", "loaded Menu single"}));
}

TEST_F(ScenesTest, AdditiveAddsAndSingleReplacesEveryLoadedScene) {
  engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single);
  // Both requests wait for the same step and complete in the order they were made. The additive
  // load leaves Menu active.
  engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  engine::Headless::Step(1);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Map"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  auto map = engine::SceneManager::GetSceneAt(1);
  auto* mapRoot = map.GetRootGameObjects().at(0);
  // A handle can be asked after its object is gone, which the plain pointer can't.
  auto mapRootHandle = mapRoot->GetHandle();
  notices.clear();

  engine::SceneManager::LoadSceneAsync("Credits", engine::LoadSceneMode::Single);
  engine::Headless::Step(1);

  EXPECT_EQ(Loaded(), std::vector<std::string>{"Credits"});
  EXPECT_FALSE(map.isLoaded());
  // The scene value kept from before the unload may still be asked; it answers with no objects.
  EXPECT_TRUE(map.GetRootGameObjects().empty());
  EXPECT_FALSE(mapRootHandle);
  // Old scenes are unloaded first, in the order they were loaded, then the active role moves, and
  // the loaded notice comes last.
  EXPECT_EQ(notices, (std::vector<std::string>{"unloaded Menu", "unloaded Map", "active Menu > Credits",
                                               "loaded Credits single"}));
}

TEST_F(ScenesTest, MakingASceneActiveIsAnnouncedOnTheNextFrame) {
  engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single);
  engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  engine::Headless::Step(1);
  notices.clear();

  ASSERT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(1)));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map");
  // The active scene has already changed by this point; only the announcement waits for the frame.
  EXPECT_TRUE(notices.empty());
  engine::Headless::Step(1);
  EXPECT_EQ(notices, std::vector<std::string>{"active Menu > Map"});
  EXPECT_FALSE(engine::SceneManager::SetActiveScene(engine::Scene()));
}

TEST_F(ScenesTest, UnloadingTheActiveSceneHandsTheActiveRoleToAnotherLoadedScene) {
  engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single);
  engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
  engine::Headless::Step(1);
  auto menu = engine::SceneManager::GetActiveScene();
  notices.clear();

  ASSERT_TRUE(engine::SceneManager::UnloadSceneAsync(menu));
  // Like a load, an unload is only requested here, so the scene remains loaded until the step.
  EXPECT_TRUE(menu.isLoaded());
  engine::Headless::Step(1);

  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map");
  // The role passes to Map before the unloaded notice for Menu, so a listener hearing of the
  // unload already finds another scene active.
  EXPECT_EQ(notices, (std::vector<std::string>{"active Menu > Map", "unloaded Menu"}));
  // A scene that is no longer loaded can't be unloaded again.
  EXPECT_FALSE(engine::SceneManager::UnloadSceneAsync(menu));
}

TEST_F(ScenesTest, ASceneTheGameDoesNotHaveIsNotLoadedAndIsLogged) {
  int errors = 0;
  // The callback holds a reference to the local counter, so it has to be removed by its id before
  // the test returns.
  int id = engine::PlatformLog::AddMessageCallback([&](const std::string&, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Error) ++errors;
  });
  EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Nowhere", engine::LoadSceneMode::Single));
  // With three scenes the valid indices are 0 to 2, so 3 is the first one past the end.
  EXPECT_FALSE(engine::SceneManager::LoadSceneAsync(3, engine::LoadSceneMode::Additive));
  EXPECT_FALSE(engine::SceneManager::LoadSceneAsync(-1, engine::LoadSceneMode::Additive));
  engine::PlatformLog::RemoveMessageCallback(id);
  // Stepping shows that the refused requests left nothing behind to complete later.
  engine::Headless::Step(1);
  EXPECT_EQ(errors, 3);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
  EXPECT_TRUE(notices.empty());
}

TEST_F(ScenesTest, ALoadUnderWayWhenTheScenesAreResetNeverCompletes) {
  engine::SceneManager::LoadSceneAsync(0, engine::LoadSceneMode::Single);
  // The request is still waiting at this point; the reset discards it, so the step below finds
  // nothing to finish.
  engine::SceneManager::ResetForTests();
  engine::Headless::Step(1);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
  EXPECT_TRUE(notices.empty());
}

}  // namespace
