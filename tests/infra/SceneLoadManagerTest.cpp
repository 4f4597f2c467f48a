// Switching scenes: loaded scenes are activated rather than reloaded, the others only deactivated.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "infra/SceneLoadManager.h"
#include "support/TestSupport.h"

using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

// Requests scene changes among three scenes with one root object each and follows which roots are
// active. A root's active flag stands for whether its scene is running, and the scene count shows
// whether something was loaded or dropped. Loads complete on a headless step, so checks before the
// step see the immediate effects of a request and checks after it see the rest.
class SceneLoadManagerTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    // Scenes and the remembered last scene are static state, so they are cleared before this
    // test's scenes are registered.
    SceneManager::ResetForTests();
    SceneLoadManager::ResetForTests();
    auto oneRoot = [](const char* name) {
      // The inner lambda keeps only the pointer, which stays valid because string literals last as
      // long as the program.
      return [name](const engine::Scene& scene) { scene.CreateRootObject(name); };
    };
    GameScenes::Register(oneRoot("menu"), oneRoot("loading"), oneRoot("game"));
  }
  void TearDown() override {
    SceneManager::ResetForTests();
    SceneLoadManager::ResetForTests();
    PellmoorTest::TearDown();
  }

  // The root of the loaded scene of that build index (the first such scene).
  static engine::SceneObject* Root(int buildIndex, int copy = 0) {
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
      auto scene = SceneManager::GetSceneAt(i);
      // The copy number is counted down only on scenes with the wanted index, because the right
      // side of && is skipped for the others. With copy 1 the first match is passed over and the
      // second returned.
      if (scene.buildIndex() == buildIndex && copy-- == 0) return scene.GetRootGameObjects().at(0);
    }
    return nullptr;
  }
};

TEST_F(SceneLoadManagerTest, TheGameScenesAreKnownByIndexAndName) {
  ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  SM::LoadScene(GameScenes::LoadingName, LoadSceneMode::Single);
  engine::Headless::Step(1);
  EXPECT_EQ(SM::ActiveScene().buildIndex(), GameScenes::Loading);
}

TEST_F(SceneLoadManagerTest, WithNoSceneLoadedTheRequestOnlyStartsTheLoad) {
  SM::LoadScene(GameScenes::MainMenu, LoadSceneMode::Single);
  // The load is only queued here; the scene appears with the next step.
  EXPECT_EQ(SceneManager::sceneCount(), 0);
  engine::Headless::Step(1);
  EXPECT_EQ(SM::ActiveScene().name(), GameScenes::MainMenuName);
  EXPECT_TRUE(Root(GameScenes::MainMenu)->ActiveSelf());
}

TEST_F(SceneLoadManagerTest, ALoadedSceneIsActivatedAtOnceAndThePreviousOneLetGoOnTheNextFrame) {
  SceneManager::LoadSceneAsync(GameScenes::MainMenu, LoadSceneMode::Single);
  SceneManager::LoadSceneAsync(GameScenes::Game, LoadSceneMode::Additive);
  engine::Headless::Step(1);
  // Switched off beforehand, so that finding it active later proves the request did it.
  Root(GameScenes::Game)->SetActive(false);

  SM::LoadScene(GameScenes::GameName, LoadSceneMode::Additive);

  EXPECT_TRUE(Root(GameScenes::Game)->ActiveSelf());
  EXPECT_EQ(SM::ActiveScene().buildIndex(), GameScenes::Game);
  // The menu keeps running until the change of active scene is heard.
  EXPECT_TRUE(Root(GameScenes::MainMenu)->ActiveSelf());
  engine::Headless::Step(1);
  EXPECT_FALSE(Root(GameScenes::MainMenu)->ActiveSelf());
  // Still two: the game scene was not loaded a second time, and the menu is switched off but
  // remains loaded.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_TRUE(SceneManager::GetSceneAt(0).isLoaded());
}

TEST_F(SceneLoadManagerTest, AnAdditiveLoadDeactivatesOtherScenesAtOnceAndThePreviousOneWhenLoaded) {
  SceneManager::LoadSceneAsync(GameScenes::MainMenu, LoadSceneMode::Single);
  SceneManager::LoadSceneAsync(GameScenes::Loading, LoadSceneMode::Additive);
  engine::Headless::Step(1);

  SM::LoadScene(GameScenes::Game, LoadSceneMode::Additive);
  // Loading is neither wanted nor the active scene, so it goes off at once. The menu, being
  // active, stays on until the game scene has arrived, which avoids a frame with nothing running.
  EXPECT_FALSE(Root(GameScenes::Loading)->ActiveSelf());
  EXPECT_TRUE(Root(GameScenes::MainMenu)->ActiveSelf());
  EXPECT_EQ(SceneManager::sceneCount(), 2);

  engine::Headless::Step(1);
  EXPECT_EQ(SceneManager::sceneCount(), 3);
  EXPECT_FALSE(Root(GameScenes::MainMenu)->ActiveSelf());
  EXPECT_TRUE(Root(GameScenes::Game)->ActiveSelf());
  // The scene that was active before the switch is remembered, even though it is now off.
  EXPECT_EQ(SceneLoadManager::Instance()->lastScene().buildIndex(), GameScenes::MainMenu);
}

TEST_F(SceneLoadManagerTest, ASceneSharingTheBuildIndexOfThePreviouslyActiveOneIsNotDeactivatedByTheRequest) {
  SceneManager::LoadSceneAsync(GameScenes::MainMenu, LoadSceneMode::Single);
  SceneManager::LoadSceneAsync(GameScenes::MainMenu, LoadSceneMode::Additive);
  SceneManager::LoadSceneAsync(GameScenes::Loading, LoadSceneMode::Additive);
  engine::Headless::Step(1);

  SM::LoadScene(GameScenes::Game, LoadSceneMode::Additive);

  // The scene to spare is told by its build index, so the second menu scene is spared together
  // with the active one, while Loading goes off.
  EXPECT_TRUE(Root(GameScenes::MainMenu, 1)->ActiveSelf());
  EXPECT_FALSE(Root(GameScenes::Loading)->ActiveSelf());
}

TEST_F(SceneLoadManagerTest, ASingleLoadLeavesOnlyTheNewScene) {
  SceneManager::LoadSceneAsync(GameScenes::MainMenu, LoadSceneMode::Single);
  engine::Headless::Step(1);
  SM::LoadScene(GameScenes::Loading, LoadSceneMode::Single);
  engine::Headless::Step(1);
  // A single load removes the menu altogether instead of only switching it off.
  ASSERT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SM::ActiveScene().buildIndex(), GameScenes::Loading);
  EXPECT_TRUE(Root(GameScenes::Loading)->ActiveSelf());
}

}  // namespace
