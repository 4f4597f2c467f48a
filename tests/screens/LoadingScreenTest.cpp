// The loading screen: its frame counts for a load and an unload, where it goes after unloading, and the start of every
// scenario.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "infra/LocalizeManager.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "screens/MainMenuFixture.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "support/TestSupport.h"
#include "widgets/UIPictures.h"
#include "widgets/UIToolkit.h"

namespace menus_test {
namespace {

using test_support::LogContains;

class LoadingScreenTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    Build();
  }
  std::shared_ptr<ScenarioLoadEvent> Request() const { return GE::GetOrCreate<ScenarioLoadEvent>(); }
  std::shared_ptr<RuntimeGameEvent> Runtime() const { return GE::GetOrCreate<RuntimeGameEvent>(); }
  // A game counted as begun, left through the in-game menu's quit.
  void LeaveAGame(LoadingScreenPostUnloadType type) {
    GD::shared()->scenario = std::make_shared<test_support::TestScenario>();
    Runtime()->SendBeginGame();
    scene.hud->ShowCommandPanel(false);
    GE::GetOrCreate<GameGameEvent>()->SetGameHeader(std::make_shared<GameHeader>());
    Request()->ResetSelection();
    scene.hud->ShowLoadingScreen(type);
  }
};

TEST_F(LoadingScreenTest, ALoadWhoseMapIsReadyAtOnceStillCountsFiftyFrames) {
  // A request without anything to start: the screen counts and waits for the map alone.
  scene.hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
  ASSERT_TRUE(Shown(scene.loading));
  EXPECT_FLOAT_EQ(Request()->progress(), 0.02f);
  // The screen hides the map; the map being loaded still has its labels made.
  EXPECT_TRUE(engine::Engine::Instance().WorldCovered());
  EXPECT_TRUE(engine::Engine::Instance().PrepareCoveredWorld());
  Step(3);
  Request()->SetProgress(1.0f);
  Step(47);
  EXPECT_EQ(scene.loading->step, 50);
  EXPECT_FALSE(Runtime()->gameBegan());
  EXPECT_TRUE(Shown(scene.loading));
  Step();
  EXPECT_TRUE(scene.loading->loadingOver);
  EXPECT_TRUE(Runtime()->gameBegan());
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_FALSE(engine::Engine::Instance().WorldCovered());
  EXPECT_TRUE(LogContains("End of map loading"));
  EXPECT_FALSE(LogContains("LoadSavedGame"));
}

// Notes the frames in which the lift of the screen was announced, as the drawing after the frame's
// updates sees it: its root comes after the scene's, so its LateUpdate follows the screen's.
class UncoverWatch : public engine::Component {
 public:
  void LateUpdate() override {
    if (engine::Engine::Instance().UncoverAnnounced()) announced.push_back(engine::Engine::Instance().FrameCount());
  }
  std::vector<long> announced;
};

struct LiftCase {
  const char* name;
  // Frames counted before the map is complete.
  int mapReadyAfter;
  // The screen's step in the frame it lifts in.
  int liftStep;
  // Whether the frame before the lift knew it came next.
  bool announced;
};

class LiftTest : public LoadingScreenTest, public ::testing::WithParamInterface<LiftCase> {};

// A map complete early lifts the screen at step 50, and the frame before says so, so that the map is
// drawn whole under the screen; a map completed late lifts it the frame after, unannounced.
TEST_P(LiftTest, OnlyTheFrameBeforeTheLiftAnnouncesIt) {
  const LiftCase& lift = GetParam();
  auto* watch = engine::SceneObject::Create("UncoverWatch")->AddComponent<UncoverWatch>();
  scene.hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
  ASSERT_TRUE(Shown(scene.loading));
  Step(lift.mapReadyAfter);
  Request()->SetProgress(1.0f);
  long liftFrame = -1;
  int liftStep = -1;
  for (int frame = 0; frame < 80 && liftFrame < 0; ++frame) {
    const int stepBefore = scene.loading->step;
    Step();
    if (!engine::Engine::Instance().WorldCovered()) {
      liftFrame = engine::Engine::Instance().FrameCount() - 1;
      liftStep = stepBefore;
    }
  }
  ASSERT_GE(liftFrame, 0);
  EXPECT_EQ(liftStep, lift.liftStep);
  EXPECT_TRUE(Runtime()->gameBegan());
  EXPECT_EQ(watch->announced, lift.announced ? std::vector<long>{liftFrame - 1} : std::vector<long>{});
}

INSTANTIATE_TEST_SUITE_P(Maps, LiftTest,
                         ::testing::Values(LiftCase{"ReadyEarly", 3, 50, true}, LiftCase{"ReadyLate", 60, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, AnUnloadClimbsOnePercentAFrameAndOpensTheMenuTheFrameAfterTheFullBar) {
  LeaveAGame(LoadingScreenPostUnloadType::Main);
  ASSERT_TRUE(Shown(scene.loading));
  // The map being left is neither drawn nor prepared under the screen.
  EXPECT_TRUE(engine::Engine::Instance().WorldCovered());
  EXPECT_FALSE(engine::Engine::Instance().PrepareCoveredWorld());
  Step(2);
  EXPECT_FALSE(scene.hud->IsCommandPanelVisible());
  EXPECT_FLOAT_EQ(Request()->progress(), 0.01f);
  Step(49);
  EXPECT_FLOAT_EQ(Request()->progress(), 0.50f);
  Step(49);
  EXPECT_FLOAT_EQ(Request()->progress(), 0.99f);
  Step();
  EXPECT_FLOAT_EQ(Request()->progress(), 1.0f);
  EXPECT_TRUE(Shown(scene.loading));
  EXPECT_FALSE(Shown(scene.mainMenu));
  Step();
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_FALSE(engine::Engine::Instance().WorldCovered());
  EXPECT_EQ(GD::scenario(), nullptr);
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->gameHeader(), nullptr);
  EXPECT_FALSE(Runtime()->gameBegan());
  EXPECT_TRUE(LogContains("End of map unloading"));
}

struct UnloadCase {
  const char* name;
  LoadingScreenPostUnloadType type;
  bool switchLogged;
};

class PostUnloadTest : public LoadingScreenTest, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(PostUnloadTest, WithoutAGameToSwitchToEndsInTheMainMenu) {
  LeaveAGame(GetParam().type);
  Step(102);
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_EQ(GD::scenario(), nullptr);
  EXPECT_FALSE(Runtime()->gameBegan());
  EXPECT_EQ(LogContains("no online game to switch to"), GetParam().switchLogged);
  EXPECT_FALSE(LogContains("Init Game start"));
}

INSTANTIATE_TEST_SUITE_P(Types, PostUnloadTest,
                         ::testing::Values(UnloadCase{"Main", LoadingScreenPostUnloadType::Main, false},
                                           UnloadCase{"Tutorial", LoadingScreenPostUnloadType::Tutorial, false},
                                           UnloadCase{"NextGame", LoadingScreenPostUnloadType::NextGame, true},
                                           UnloadCase{"SameGame", LoadingScreenPostUnloadType::SameGame, true}),
                         [](const auto& info) { return std::string(info.param.name); });

bool SpeaksOfACampaign(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text.find("campaign") != std::string::npos;
}

// The heading says what the screen does: a game prepared on the way in, left on the way out. The
// same screen serves a single scenario and a campaign, so its words hold for both.
TEST_F(LoadingScreenTest, TheHeadingSaysWhetherTheGameIsPreparedOrLeftInWordsTrueOfAScenario) {
  ASSERT_NE(scene.loading->_Title.Get(), nullptr);
  auto* heading = scene.loading->_Title->Object()->GetComponent<UITextLabel>();
  ASSERT_NE(heading, nullptr);
  scene.hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
  ASSERT_TRUE(Shown(scene.loading));
  EXPECT_EQ(heading->text, L::Str("Loading_Title"));
  EXPECT_FALSE(SpeaksOfACampaign(heading->text)) << heading->text;
  scene.hud->HideCurrentWindow();
  Step();

  LeaveAGame(LoadingScreenPostUnloadType::Main);
  ASSERT_TRUE(Shown(scene.loading));
  EXPECT_EQ(heading->text, L::Str("Unloading_Title"));
  EXPECT_NE(heading->text, L::Str("Loading_Title"));
  EXPECT_FALSE(SpeaksOfACampaign(heading->text)) << heading->text;
}

TEST_F(LoadingScreenTest, NextGameLoadsTheLastGameOfTheTurnListFromItsHeader) {
  for (const char* name : {"first", "second"}) {
    auto game = std::make_shared<OnlineGame>();
    game->header = std::make_shared<GameHeader>();
    game->header->gameName = name;
    game->header->gameType = GameType::Online;
    game->header->status = GameStatusType::Ongoing;
    game->header->scenarioTitle = ScenarioTitle::Austerlitz;
    GM::myTurnGames.push_back(game);
  }
  LeaveAGame(LoadingScreenPostUnloadType::NextGame);
  ASSERT_NE(Request()->gameHeader(), nullptr);
  EXPECT_EQ(Request()->gameHeader()->gameName, "second");
  ASSERT_NE(Request()->scenario(), nullptr);
  EXPECT_EQ(Request()->scenario()->title, ScenarioTitle::Austerlitz);
  Step(2);
  EXPECT_TRUE(LogContains("Init Game start"));
  // No cloud service: the download is asked for and answers at once with nothing. The game left
  // was unloaded to switch, so the person lands in the main menu, told which game failed.
  EXPECT_TRUE(LogContains("No cloud service is set up"));
  EXPECT_TRUE(Shown(scene.mainMenu));
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_NE(ShownMessage().find("second"), std::string::npos) << ShownMessage();
  EXPECT_FALSE(Runtime()->gameBegan());
}

TEST_F(LoadingScreenTest, ASaveThatCannotBeReadGoesBackToItsWindowWithAMessageAndTouchesNothing) {
  test_support::WriteText(FileManager::PathForSaveSlot(4), "<GameData version=\"1\"><Scenario title=");
  GD::shared()->nickName = "the game in memory";
  const std::string before = GD::shared()->ToXML(false);
  scene.hud->ShowWindow(scene.savedGames);
  GE::Remove<ScenarioLoadEvent>();
  GE::Add(std::make_shared<ScenarioLoadEvent>(4, nullptr, false));
  scene.hud->ShowWindow(scene.loading);
  Step(3);
  EXPECT_TRUE(Shown(scene.savedGames));
  EXPECT_FALSE(Shown(scene.loading));
  EXPECT_NE(ShownMessage().find("4-GameData.xml"), std::string::npos) << ShownMessage();
  EXPECT_EQ(GD::shared()->ToXML(false), before);
  EXPECT_EQ(Request()->slot(), -1) << "the failed request is spent";
  Step(60);
  EXPECT_FALSE(Runtime()->gameBegan());
  EXPECT_TRUE(Shown(scene.savedGames));
}

// Every scenario offered is started from the new-game window, one player taking both sides.
class EveryScenarioTest : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryScenarioTest, StartsFromTheNewGameWindowAndBeginsTheGame) {
  Build();
  OpenNewGame();
  auto rows = scene.newGame->Rows();
  ASSERT_LT(std::size_t(GetParam()), rows.size());
  rows[std::size_t(GetParam())]->OnSelected();
  auto scenario = rows[std::size_t(GetParam())]->_Scenario;
  auto title = scenario->title;
  // No bundle of this game holds a scenario's pictures: both are drawn, bearing its title.
  UIImage* card = scene.newGame->_ScenarioInfos->_ScenarioImage.Get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(UIPictures::Drawn(card->picture)) << card->picture;
  EXPECT_EQ(card->caption, scenario->DisplayTitle());
  ChooseMode(GameType::Solo);
  ASSERT_TRUE(StartButton(3)->Object()->ActiveSelf());
  StartButton(3)->OnStart();
  ASSERT_TRUE(Shown(scene.loading));
  UIImage* loading = scene.loading->_ScenarioImage.Get();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(UIPictures::Drawn(loading->picture)) << loading->picture;
  EXPECT_EQ(loading->caption, scenario->DisplayTitle());
  EXPECT_TRUE(StepUntilBegun(400)) << EnumName(title);
  ASSERT_NE(GD::scenario(), nullptr);
  EXPECT_EQ(GD::scenario()->title, title);
  EXPECT_GE(scene.loading->step, LoadingScreenViewController::kMinimumSteps);
  EXPECT_FALSE(Shown(scene.loading));
}

// What the scene holds: its objects, their components and the calls waiting for later frames.
struct SceneCounts {
  std::size_t objects = 0, components = 0, delayedCalls = 0;
  bool operator==(const SceneCounts&) const = default;
};
void CountBelow(const engine::SceneObject& object, SceneCounts& counts) {
  ++counts.objects;
  counts.components += object.Components().size();
  for (const auto& child : object.Children()) CountBelow(*child, counts);
}
SceneCounts CountScene() {
  SceneCounts counts;
  for (const auto& root : engine::Engine::Instance().Roots()) CountBelow(*root, counts);
  counts.delayedCalls = engine::Engine::Instance().PendingDelayedCalls();
  return counts;
}
std::ostream& operator<<(std::ostream& out, const SceneCounts& counts) {
  return out << counts.objects << " objects, " << counts.components << " components, " << counts.delayedCalls
             << " delayed calls";
}

// A person playing several games in one sitting: a scenario begun again from the new-game window makes
// what it made the first time, and left for the menu leaves what it left the first time.
TEST_F(MainMenuTest, GamesBegunAndLeftOneAfterAnotherLeaveNothingBehind) {
  Build();
  auto begin = [this](std::size_t row) {
    OpenNewGame();
    auto rows = scene.newGame->Rows();
    ASSERT_LT(row, rows.size());
    rows[row]->OnSelected();
    ChooseMode(GameType::Solo);
    ASSERT_NE(StartButton(3), nullptr);
    StartButton(3)->OnStart();
    ASSERT_TRUE(StepUntilBegun(400));
    // The first phase's frames, as the map takes input.
    Step(20);
  };
  auto leave = [this] {
    GE::GetOrCreate<ScenarioLoadEvent>()->ResetSelection();
    scene.hud->ShowLoadingScreen(LoadingScreenPostUnloadType::Main);
    for (int i = 0; i < 300 && Shown(scene.loading); ++i) Step();
    ASSERT_FALSE(Shown(scene.loading));
    ASSERT_EQ(GD::scenario(), nullptr);
    Step(5);
  };
  std::vector<SceneCounts> begun, left;
  for (std::size_t row : {0u, 3u, 0u, 3u}) {
    begin(row);
    if (HasFatalFailure()) return;
    begun.push_back(CountScene());
    leave();
    if (HasFatalFailure()) return;
    left.push_back(CountScene());
  }
  // The map's cells stay for the next game on the same map, with the last game's marks on them: what is
  // left is compared after the same scenario.
  EXPECT_EQ(begun[2], begun[0]);
  EXPECT_EQ(begun[3], begun[1]);
  EXPECT_EQ(left[2], left[0]);
  EXPECT_EQ(left[3], left[1]);
}

// The game offers sixteen scenarios; a seventeenth fails the first case's row count below.
INSTANTIATE_TEST_SUITE_P(Scenarios, EveryScenarioTest, ::testing::Range(0, 16));

TEST_F(MainMenuTest, TheScenarioTableCoversEveryScenarioOffered) {
  Build();
  EXPECT_EQ(GD::shared()->Scenarios().size(), 16u);
}

}  // namespace
}  // namespace menus_test
