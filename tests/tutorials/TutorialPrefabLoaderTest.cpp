// The tutorial screen template loader: none of the tutorials names a template, so it places
// nothing; it forgets what it placed when the steps end.
#include <gtest/gtest.h>

#include <memory>

#include "channels/TutorialPrefabLoader.h"
#include "engine/SceneObject.h"
#include "game/GameData.h"
#include "infra/GameEvent.h"
#include "scenario/TutorialGameEvent.h"
#include "scenarios/tutorials/MovementTutorial.h"
#include "state/GD.h"
#include "support/TestScenario.h"

namespace {

class TutorialPrefabLoaderTest : public test_support::GameStateTest {
 protected:
  // The object is created bare, with this loader as the one component the test adds, so a child
  // found under it later could only have been placed by the loader.
  TutorialPrefabLoader* MakeLoader() {
    auto object = engine::SceneObject::Create("TutorialPrefabs");
    return object->AddComponent<TutorialPrefabLoader>();
  }
  // The order matters: Start ends the tutorial at once when the channel has no scenario or the
  // scenario has no steps, so the scenario is set and its steps are loaded first.
  void StartSteps(std::shared_ptr<TutorialScenario> tutorial) {
    GD::shared()->scenario = tutorial;
    auto channel = GE::GetOrCreate<TutorialGameEvent>();
    channel->SetScenario(tutorial);
    tutorial->LoadTutorialSteps();
    channel->Start();
  }
};

TEST_F(TutorialPrefabLoaderTest, LoadsNothingWithoutATemplateName) {
  auto* loader = MakeLoader();
  EXPECT_FALSE(loader->loaded);
  StartSteps(std::make_shared<MovementTutorial>());
  EXPECT_FALSE(loader->loaded);
  EXPECT_TRUE(loader->Object()->Children().empty());
}

TEST_F(TutorialPrefabLoaderTest, ATemplateThatIsNotThereLeavesTheLoaderEmpty) {
  auto tutorial = std::make_shared<MovementTutorial>();
  // Set before the steps start, because the start is the moment at which the loader would look for
  // a template.
  tutorial->prefabName = "NoSuchTemplate";
  auto* loader = MakeLoader();
  StartSteps(tutorial);
  EXPECT_FALSE(loader->loaded);
}

TEST_F(TutorialPrefabLoaderTest, TheEndOfTheStepsClearsTheMark) {
  auto* loader = MakeLoader();
  StartSteps(std::make_shared<MovementTutorial>());
  // Set by hand, since this tutorial places nothing. Without it the last check would pass even if
  // End left the mark alone.
  loader->loaded = true;
  GE::GetOrCreate<TutorialGameEvent>()->End();
  EXPECT_FALSE(loader->loaded);
}

}  // namespace
