// The new-game window: the list, the selection and its request, the buttons, the start with its options and sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "infra/ApplicationChannels.h"
#include "infra/RandomSource.h"
#include "persistence/GameHeader.h"
#include "scenario/Option.h"
#include "scenario/Scenario.h"
#include "scenario/TutorialScenario.h"
#include "screens/MainMenuFixture.h"
#include "state/Player.h"
#include "state/Side.h"

namespace menus_test {
namespace {

// A scenario that may be played every way, with three options of its own.
class ThreeOptionScenario : public test_support::TestScenario {
 public:
  ThreeOptionScenario() { title = ScenarioTitle::Austerlitz; }
  // Accepting each game type keeps this scenario from hiding start buttons, so the tests that use
  // it see what the chosen mode alone does.
  bool IsCompatibleWithGameType(GameType) const override { return true; }
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override {
    tsl::ordered_map<OptionType, std::shared_ptr<Option>> available;
    for (OptionType type : {OptionType::Austerlitz_Shorter, OptionType::Austerlitz_Longer, OptionType::Marengo_Charles})
      available[type] = Option::BuildOptionFromName(type);
    return available;
  }
};

class Tutorial : public TutorialScenario {
 public:
  Tutorial() { title = ScenarioTitle::Austerlitz; }
};

class NewGameWindowTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    Build();
    OpenNewGame();
  }
  std::shared_ptr<Scenario> Requested() const { return GE::GetOrCreate<ScenarioLoadEvent>()->scenario(); }
  // Returns the index of the one highlighted row, -1 when none is and -2 when several are. With
  // rows 1 and 4 lit, selected goes from -1 to 1 and then to -2, where it stays. Expecting 0
  // therefore also proves that no other row is lit.
  int SelectedRow() const {
    auto rows = scene.newGame->Rows();
    int selected = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->_Image && rows[i]->_Image->selectedState) selected = selected == -1 ? int(i) : -2;
    return selected;
  }
  // One flag per entry of _Sides, in the order French, Coalition, random, both; a missing button
  // counts as hidden.
  std::vector<bool> ShownStartButtons() const {
    std::vector<bool> shown;
    for (const auto& button : scene.newGame->_Sides) shown.push_back(button && button->Object()->ActiveSelf());
    return shown;
  }
  // A scenario of the test's own, selected as a row would select it.
  std::shared_ptr<ThreeOptionScenario> SelectOwnScenario() {
    // This scenario has no row in the list, so the selection handler is called directly. The
    // returned pointer is the same object the window is given, which lets a test compare it with
    // Requested().
    auto scenario = std::make_shared<ThreeOptionScenario>();
    scene.newGame->OnScenarioSelected(scenario, true);
    return scenario;
  }
};

TEST_F(NewGameWindowTest, OpeningWithoutARequestSelectsAndHighlightsTheFirstScenario) {
  const auto& scenarios = GD::shared()->Scenarios();
  ASSERT_FALSE(scenarios.empty());
  EXPECT_TRUE(Shown(scene.newGame));
  EXPECT_FALSE(Shown(scene.mainMenu));
  EXPECT_EQ(scene.newGame->Rows().size(), scenarios.size());
  EXPECT_EQ(SelectedRow(), 0);
  ASSERT_NE(Requested(), nullptr);
  EXPECT_EQ(Requested()->title, scenarios.front()->title);
  // Window, load event and game event must hold the very same object, not just equal titles.
  EXPECT_EQ(scene.newGame->selectedScenario(), Requested());
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->selectedScenario, Requested());
}

TEST_F(NewGameWindowTest, ReopeningHighlightsTheScenarioOfTheRequest) {
  auto rows = scene.newGame->Rows();
  ASSERT_GE(rows.size(), 4u);
  // Row 3 differs from the default row 0, so a window that forgot the request on reopening would
  // be caught.
  rows[3]->OnSelected();
  EXPECT_EQ(SelectedRow(), 3);
  scene.newGame->GoToMainMenu();
  Step();
  EXPECT_TRUE(Shown(scene.mainMenu));
  OpenNewGame();
  EXPECT_EQ(SelectedRow(), 3);
  EXPECT_EQ(Requested()->title, GD::shared()->Scenarios()[3]->title);
}

TEST_F(NewGameWindowTest, ALanguageChangeClearsTheRequestRefillsTheTitlesAndSelectsTheFirstScenario) {
  auto rows = scene.newGame->Rows();
  ASSERT_GE(rows.size(), 3u);
  rows[2]->OnSelected();
  // The planted text must be overwritten by the language change. The rows were fetched before it,
  // so the same row objects have to be refilled, not replaced by new ones.
  rows[0]->_Image->caption = "stale";
  GE::GetOrCreate<OptionGameEvent>()->SetNewLanguage();
  EXPECT_EQ(SelectedRow(), 0);
  EXPECT_EQ(Requested()->title, GD::shared()->Scenarios().front()->title);
  EXPECT_EQ(rows[0]->_Image->caption, UIScenarioEntry::Title(*GD::shared()->Scenarios().front()));
}

TEST_F(NewGameWindowTest, ATutorialRowCarriesTheTutorialWordAndHidesOptionsAndModules) {
  auto tutorial = std::make_shared<Tutorial>();
  EXPECT_EQ(UIScenarioEntry::Title(*tutorial), tutorial->DisplayTitle() + " (Help_Title_Tutorial) ");
  scene.newGame->OnScenarioSelected(tutorial, true);
  EXPECT_FALSE(scene.newGame->_ButtonOptions->ActiveSelf());
  EXPECT_FALSE(scene.newGame->_ButtonModules->ActiveSelf());
  // Start drops any online header: a tutorial never becomes an online game.
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->SetGameType(GameType::Solo, true);
  // The header is put in by hand, so the null check after OnStart shows that starting a tutorial
  // removes it.
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  game->SetGameHeader(header);
  ASSERT_NE(StartButton(3), nullptr);
  StartButton(3)->OnStart();
  EXPECT_EQ(game->gameHeader(), nullptr);
  EXPECT_TRUE(Shown(scene.loading));
}

TEST_F(NewGameWindowTest, AScenarioThatDoesNotAllowTheGameTypeResetsItAndHidesEveryStartButton) {
  SelectOwnScenario();
  ChooseMode(GameType::SoloAI);
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->GameType(), GameType::SoloAI);
  EXPECT_EQ(ShownStartButtons(), (std::vector<bool>{true, true, true, false}));
  // Some scenarios of the game are not played against the computer yet.
  auto rows = scene.newGame->Rows();
  // Looks the row up by behaviour, so the order of the list may change. If each scenario came to
  // allow SoloAI, the assertion below would stop the test before end() is dereferenced.
  auto refusing = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
    return !row->_Scenario->IsCompatibleWithGameType(GameType::SoloAI);
  });
  ASSERT_NE(refusing, rows.end());
  (*refusing)->OnSelected();
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->GameType(), GameType::Undefined);
  EXPECT_EQ(ShownStartButtons(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(scene.newGame->_ButtonGameMode->GetComponent<UIButton>()->caption, "GameMode");
}

TEST_F(NewGameWindowTest, TheStartButtonsFollowTheGameType) {
  struct Case {
    GameType type;
    std::vector<bool> shown;
    const char* modeKey;
    const char* modePicture;
  };
  SelectOwnScenario();
  // Both modes run in the same window, so the second pass also shows that the button of the first
  // is hidden again and that caption and picture are replaced.
  for (const Case& c : {Case{GameType::Solo, {false, false, false, true}, "GameMode_Solo", "Btn_Player_Solo"},
                        Case{GameType::SoloAI, {true, true, true, false}, "GameMode_AI", "Btn_Player_vs_AI"}}) {
    ChooseMode(c.type);
    EXPECT_EQ(ShownStartButtons(), c.shown) << EnumName(c.type);
    auto* mode = scene.newGame->_ButtonGameMode->GetComponent<UIButton>();
    EXPECT_EQ(mode->caption, c.modeKey);
    EXPECT_EQ(mode->picture, c.modePicture);
  }
  // These positions are what StartButton(n) means in the other tests: 0 French, 1 Coalition, 2
  // random, 3 both.
  EXPECT_EQ(StartButton(0)->side, SideType::ProFrench);
  EXPECT_EQ(StartButton(1)->side, SideType::AntiFrench);
  EXPECT_EQ(StartButton(2)->side, SideType::Random);
  EXPECT_EQ(StartButton(3)->side, SideType::Both);
  EXPECT_EQ(StartButton(2)->_Button->picture, "Btn_Play_Random");
  EXPECT_EQ(StartButton(0)->_Button->caption, "Play_PFR");
}

TEST_F(NewGameWindowTest, OnlineIsShownDisabledWithoutACloudService) {
  SelectOwnScenario();
  scene.newGame->DisplayGameTyeChoice();
  Step();
  EXPECT_TRUE(scene.gameMode->isVisible());
  EXPECT_TRUE(scene.gameMode->buttonSolo->interactable());
  EXPECT_FALSE(scene.gameMode->buttonMulti->interactable());
  EXPECT_EQ(scene.gameMode->_OnlineNote->text, "GameMode_OnlineNotSetUp");
  // Calls the handler past the disabled button: the method itself must refuse too.
  scene.gameMode->SetOnline();
  EXPECT_NE(GE::GetOrCreate<GameGameEvent>()->GameType(), GameType::Online);
}

// The button is an index as in StartButton(n). The die is the draw scripted for the start, and 0
// means that none is scripted.
struct SideCase {
  const char* name;
  GameType type;
  std::size_t button;
  int die;
  SideType player;
  SideType computer;
};

class StartSidesTest : public NewGameWindowTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(StartSidesTest, SettleTheSidesAndTheComputerSide) {
  const SideCase& c = GetParam();
  auto scenario = SelectOwnScenario();
  ChooseMode(c.type);
  // Scripting the draw makes the random result repeatable. Zero draws left afterwards proves that
  // OnStart consumed it; in the cases with die 0 nothing was queued, so that check holds by
  // itself.
  if (c.die > 0) RandomSource::ForTests::ScriptNextDraws({c.die});
  StartButton(c.button)->OnStart();
  EXPECT_EQ(RandomSource::ForTests::ScriptedDrawsLeft(), 0u);
  EXPECT_EQ(scenario->gameType, c.type);
  EXPECT_EQ(scenario->aiSide, c.computer);
  EXPECT_EQ(Requested(), scenario);
  EXPECT_TRUE(Shown(scene.loading));
}

// With SoloAI and button 2, die 1 gives the computer the Coalition and die 2 gives it the French.
// In the Solo case a draw of 2 is consumed as well, yet aiSide is None. The last argument turns
// name into the test's name, which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, StartSidesTest,
    ::testing::Values(
        SideCase{"FrenchAgainstComputer", GameType::SoloAI, 0, 0, SideType::ProFrench, SideType::AntiFrench},
        SideCase{"CoalitionAgainstComputer", GameType::SoloAI, 1, 0, SideType::AntiFrench, SideType::ProFrench},
        SideCase{"RandomDrawsTheFrench", GameType::SoloAI, 2, 1, SideType::ProFrench, SideType::AntiFrench},
        SideCase{"RandomDrawsTheCoalition", GameType::SoloAI, 2, 2, SideType::AntiFrench, SideType::ProFrench},
        SideCase{"BothSidesLeaveTheComputerOut", GameType::Solo, 3, 2, SideType::AntiFrench, SideType::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGameWindowTest, RandomOptionsReachEveryCombinationAndNeverDrawAModule) {
  std::set<std::vector<OptionType>> seen;
  const std::set<OptionType> drawable{OptionType::Austerlitz_Shorter, OptionType::Austerlitz_Longer,
                                      OptionType::Marengo_Charles};
  // Three options, each drawn or not, give 2 x 2 x 2 = 8 sets, the empty one included. Sixty-four
  // runs leave ample room to meet them all, and the fixed seeds 1000 to 1063 keep the outcome the
  // same from one execution to the next.
  for (int run = 0; run < 64; ++run) {
    RandomSource::ForTests::Seed(1000 + run);
    auto scenario = SelectOwnScenario();
    scenario->optionsAtRandom = true;
    ChooseMode(GameType::Solo);
    StartButton(3)->OnStart();
    std::vector<OptionType> drawn;
    for (const auto& [type, option] : scenario->options) {
      // Modules sit in the same map as the options. They must be there by default, not by draw,
      // and are left out of the combination being counted.
      if (option->isFeature()) {
        EXPECT_TRUE(option->SelectedBydefault()) << EnumName(type);
        continue;
      }
      EXPECT_TRUE(drawable.contains(type)) << EnumName(type);
      drawn.push_back(type);
    }
    seen.insert(drawn);
    // Starting has moved on to the loading screen, so the window is shown again for the next
    // round.
    scene.hud->ShowWindow<HistoricalScenariosViewController>();
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(NewGameWindowTest, StartingOnlineWhileSignedOutReportsNotSignedInAndCreatesNothing) {
  // The overrides never call back, so a request stays unanswered and the test sees only how many
  // creations were asked for.
  struct CountingCloud : ICloudServices {
    void GetCloudGame(const std::string&, GetCloudGameCallback) override {}
    void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
    void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
    void SendTurnNotice(const std::string&, const std::string&) override {}
    void GetMyCloudGames(const std::string&, const std::string&, CloudGameCallback) override {}
    void CreateCloudGame(std::shared_ptr<GameHeader>, CloudGameCallback) override { ++created; }
    int created = 0;
  };
  auto cloud = std::make_shared<CountingCloud>();
  // Must come before the mode is chosen: without a cloud service the online mode is refused, as
  // the earlier test shows.
  GM::Install(cloud);
  SelectOwnScenario();
  ChooseMode(GameType::Online);
  ASSERT_EQ(GE::GetOrCreate<GameGameEvent>()->GameType(), GameType::Online);
  ASSERT_NE(GD::GameHeader(), nullptr);
  StartButton(0)->OnStart();
  EXPECT_EQ(cloud->created, 0);
  EXPECT_EQ(ShownMessage(), "CloudError_NOTLOGGUEDIN");
  EXPECT_FALSE(Shown(scene.loading));
  // Signed in, the cloud game is created instead.
  MessageBox()->OnValidate();
  // The scenario, mode and button stay the same for the second start, so the count going from 0 to
  // 1 comes from being signed in.
  UD::shared()->SetTokenId("token");
  StartButton(0)->OnStart();
  EXPECT_EQ(cloud->created, 1);
}

}  // namespace
}  // namespace menus_test
