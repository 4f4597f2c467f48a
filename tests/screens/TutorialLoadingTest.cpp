// A tutorial whose position cannot be read: the loading screen goes back to the main menu and
// says so; a readable one begins its game.
#include <gtest/gtest.h>

#include <string>

#include "engine/Folders.h"
#include "infra/LocalizeManager.h"
#include "scenario/Scenario.h"
#include "screens/MainMenuFixture.h"
#include "support/TestSupport.h"

namespace menus_test {
namespace {

// Starts tutorials on the real main menu scene and follows what the loading screen does over the
// next frames. StartTutorial() fills the shared ScenarioLoadEvent and then shows the loading
// screen, which takes over from there. One test leaves the position file absent and expects the
// menu with a message; the other copies a shipped position into the test's own assets folder and
// expects a running game. Both call Build() first, since StartTutorial() uses scene.hud.
class TutorialLoadingTest : public MainMenuTest {
 protected:
  void StartTutorial(ScenarioTitle title) {
    auto request = GE::GetOrCreate<ScenarioLoadEvent>();
    request->SetScenario(Scenario::BuildScenario(title), false);
    request->scenario()->AssignAISide(SideType::None);
    request->SendLoadingMap();
    scene.hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Tutorial);
  }
};

TEST_F(TutorialLoadingTest, AMissingPositionReturnsToTheMainMenuWithAMessage) {
  Build();
  // The fixture's resources hold no position.
  test_support::WriteText(Documents() + "/assets/resources/Translations.txt",
                          "KEY;English\nTutorial_LoadError;No tutorial today.\n");
  L::SetLocale(Language::English);
  StartTutorial(ScenarioTitle::Tutorial_Retreat);
  ASSERT_TRUE(Shown(scene.loading));
  Step(3);
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_EQ(ShownMessage(), "No tutorial today.");
  EXPECT_EQ(GD::scenario(), nullptr);
  EXPECT_FALSE(GE::GetOrCreate<RuntimeGameEvent>()->gameBegan());
  // Nothing more happens on later frames.
  Step(60);
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_FALSE(GE::GetOrCreate<RuntimeGameEvent>()->gameBegan());
}

TEST_F(TutorialLoadingTest, AShippedPositionBeginsItsGame) {
  Build();
  engine::SetAssetsFolder("");
  // The shipped text is read before the assets folder is switched to the test's documents, because
  // AssetsFolder() names a different place afterwards.
  std::string shipped = test_support::ReadText(engine::AssetsFolder() + "/resources/Tuto/Data/LandAttackTutorial");
  // Stopping here keeps an unreadable source from turning this into a second missing-position
  // test.
  ASSERT_FALSE(shipped.empty());
  engine::SetAssetsFolder(Documents() + "/assets");
  test_support::WriteText(Documents() + "/assets/resources/Tuto/Data/LandAttackTutorial", shipped);
  StartTutorial(ScenarioTitle::Tutorial_LandAttack);
  EXPECT_TRUE(StepUntilBegun(400));
  ASSERT_NE(GD::scenario(), nullptr);
  EXPECT_EQ(GD::scenario()->title, ScenarioTitle::Tutorial_LandAttack);
  EXPECT_EQ(ShownMessage(), "");
}

}  // namespace
}  // namespace menus_test
