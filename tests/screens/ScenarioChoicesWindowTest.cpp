// The option and module sub-windows and the scenario information window.
#include <gtest/gtest.h>

#include "channels/ScenarioLoadEvent.h"
#include "channels/TutorialGameEvent.h"
#include "scenario/Option.h"
#include "scenario/TutorialScenario.h"
#include "scenario/VictoryConditionType.h"
#include "screens/SavedGamesFixture.h"
#include "screens/menus/ScenarioInfoViewController.h"
#include "screens/menus/ScenarioOptionViewController.h"
#include "sequence/SegmentScheduler.h"
#include "state/Side.h"
#include "support/TestSupport.h"
#include "widgets/RichText.h"
#include "widgets/ToggleGroupAdvanced.h"

namespace menus_test {
namespace {

// A scenario whose options favour the sides the test says, in that order.
class FavouringScenario : public test_support::TestScenario {
 public:
  FavouringScenario() { title = ScenarioTitle::Austerlitz; }
  // Pairs favoured[i] with types[i], so {ProFrench, AntiFrench} offers Austerlitz_Shorter
  // favouring ProFrench and then Austerlitz_Longer favouring AntiFrench. The ordered map keeps
  // that insertion order, which lets the tests say which option a row index stands for.
  tsl::ordered_map<OptionType, std::shared_ptr<Option>> AvailableOptions() const override {
    tsl::ordered_map<OptionType, std::shared_ptr<Option>> available;
    const OptionType types[] = {OptionType::Austerlitz_Shorter, OptionType::Austerlitz_Longer,
                                OptionType::Marengo_Charles, OptionType::Marengo_Moreau};
    // The second bound keeps the index inside the four types, so a fifth side would be ignored. An
    // empty list gives an empty map, hence no options at all.
    for (std::size_t i = 0; i < favoured.size() && i < 4; ++i) {
      auto option = Option::BuildOptionFromName(types[i]);
      option->advantagingSide = favoured[i];
      available[types[i]] = option;
    }
    return available;
  }
  // This text is what the special rules panel is expected to show in its notes when the
  // information window opens on the first turn.
  std::optional<std::string> SpecialRulesSummary() const override { return "the rules"; }
  std::vector<SideType> favoured;
};

class NotedTutorial : public TutorialScenario {
 public:
  NotedTutorial() { title = ScenarioTitle::Tutorial_Movement; }
};

// Holds the scene with its two choice windows and the helpers that put a request in place, show a
// window and read its rows. The usual order in a test is Request, then ShowOptions or ShowModules,
// then RowsIn.
class ScenarioChoicesTest : public SavedGamesTest {
 protected:
  // The scene must be built before its sub-windows can be looked up. A null window fails the
  // set-up fatally, and Google Test then skips the test body, so the tests can use both pointers
  // without checking them.
  void SetUp() override {
    SavedGamesTest::SetUp();
    Build();
    options = scene.hud->GetSubWindow<ScenarioOptionViewController>();
    modules = scene.hud->GetSubWindow<ScenarioModuleViewController>();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(modules, nullptr);
  }
  // A new game of the scenario waiting in the request, as the new-game window leaves it.
  std::shared_ptr<FavouringScenario> Request(std::vector<SideType> favoured) {
    // The scenario returned is the one the request holds, so a test may still change it before
    // showing the window, and can read from it afterwards what the window wrote.
    auto scenario = std::make_shared<FavouringScenario>();
    scenario->favoured = std::move(favoured);
    // The previous request is taken out first, so that the one added below is the only one
    // waiting.
    GE::Remove<ScenarioLoadEvent>();
    GE::Add(std::make_shared<ScenarioLoadEvent>(scenario, false));
    return scenario;
  }
  // Gives the rows a player would see in one column. A missing or hidden column counts as empty,
  // so a size of zero does not tell a hidden column from a shown one without rows.
  static std::vector<ScenarioOptionEntry*> RowsIn(const engine::Handle<engine::SceneObject>& column) {
    std::vector<ScenarioOptionEntry*> rows;
    if (!column || !column->ActiveSelf()) return rows;
    // The component search also finds rows on objects that are switched off, so those are filtered
    // out before counting.
    for (auto* row : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioOptionEntry>(column.Get()))
      if (row->Object()->ActiveSelf()) rows.push_back(row);
    return rows;
  }
  void ShowOptions() {
    scene.hud->ShowSubWindow<ScenarioOptionViewController>(nullptr, nullptr, true);
    Step();
  }
  void ShowModules() {
    scene.hud->ShowSubWindow<ScenarioModuleViewController>(nullptr, nullptr, true);
    Step();
  }

  // Plain pointers to windows that belong to the scene; the fixture only looks them up and never
  // deletes them.
  ScenarioOptionViewController* options = nullptr;
  ScenarioModuleViewController* modules = nullptr;
};

TEST_F(ScenarioChoicesTest, NoOptionFavouringTheSecondSideGivesOneColumn) {
  Request({SideType::ProFrench, SideType::ProFrench});
  ShowOptions();
  EXPECT_EQ(RowsIn(options->_ListRootFirstSide).size(), 2u);
  // The column object is asked directly, because RowsIn would give zero rows for a visible but
  // empty column too.
  EXPECT_FALSE(options->_ListRootSecondSide->ActiveSelf());
  // The random choice is never offered here.
  EXPECT_FALSE(options->_RandomToggle->Object()->ActiveSelf());
}

// One scripted die and the number of rows each column must hold afterwards.
struct TieCase {
  const char* name;
  int die;
  std::size_t first, second;
};

class BothOnATieTest : public ScenarioChoicesTest, public ::testing::WithParamInterface<TieCase> {};

// One option favours each side, so the columns stand at 1 and 1 when the first Both option is
// placed. A die of 1 sends it to the second column, giving 1 and 2, and the other Both option
// follows to the longer one, giving 1 and 3. A die of 2 gives 3 and 1 in the same way.
TEST_P(BothOnATieTest, TheFirstBothOptionIsDrawnAndTheSecondJoinsTheLongerColumn) {
  Request({SideType::ProFrench, SideType::AntiFrench, SideType::Both, SideType::Both});
  test_support::ScriptRolls({GetParam().die});
  ShowOptions();
  EXPECT_EQ(RowsIn(options->_ListRootFirstSide).size(), GetParam().first);
  EXPECT_EQ(RowsIn(options->_ListRootSecondSide).size(), GetParam().second);
  // Exactly one roll was scripted and it must be used up: this shows that the tie was settled by
  // the die and not by a fixed order.
  EXPECT_EQ(test_support::ScriptedRollsLeft(), 0u);
}

// The lambda turns each case's name into the suffix of the test name, so the names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dice, BothOnATieTest,
                         ::testing::Values(TieCase{"OneGoesSecond", 1, 1, 3}, TieCase{"TwoGoesFirst", 2, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioChoicesTest, TogglingAnOptionChangesTheRequestAndValidatingRemembersIt) {
  auto scenario = Request({SideType::ProFrench});
  ShowOptions();
  auto rows = RowsIn(options->_ListRootFirstSide);
  ASSERT_EQ(rows.size(), 1u);
  // The Choice states belong to rows that can still be changed; the read-only rows of a saved game
  // use NotSelected and Selected instead.
  EXPECT_EQ(rows[0]->mode, ToggleCommandType::ChoiceNotSelected);
  ASSERT_TRUE(rows[0]->_Toggle->Object()->ActiveSelf());
  // The toggle writes into the requested scenario at once, before the validate button is pressed.
  // Validating then hides the window and stores the selection as the preference for this scenario
  // title.
  rows[0]->_Toggle->SetIsOn(true);
  EXPECT_TRUE(scenario->options.contains(OptionType::Austerlitz_Shorter));
  options->OnValidateButton();
  EXPECT_FALSE(options->isVisible());
  EXPECT_EQ(UD::GetOptionsPreferences(ScenarioTitle::Austerlitz),
            (std::vector<OptionType>{OptionType::Austerlitz_Shorter}));
}

// Every game chosen puts a request of its own in place of the one before: the window kept from the
// first game hears the one in place when shown again, and one put in place while it is shown.
TEST_F(ScenarioChoicesTest, TheWindowHearsTheRequestOfEachGameChosenNotTheFirstOnesOnly) {
  // The row counts run 1, 2, 3 and 1 again, so each stage differs from the one before it and a
  // window still listening to an older request would show the wrong number.
  Request({SideType::ProFrench});
  ShowOptions();
  ASSERT_EQ(RowsIn(options->_ListRootFirstSide).size(), 1u);
  options->Hide(false);
  Step();

  // A second game chosen: its request changes while the window shows it.
  Request({SideType::ProFrench, SideType::ProFrench});
  ShowOptions();
  ASSERT_EQ(RowsIn(options->_ListRootFirstSide).size(), 2u);
  auto changed = std::make_shared<FavouringScenario>();
  changed->favoured = {SideType::ProFrench, SideType::ProFrench, SideType::ProFrench};
  // The request itself stays in place here and only its scenario is exchanged. No Step follows
  // SendUpdate, so the window has to refill its rows during that call.
  auto request = GE::Get<ScenarioLoadEvent>();
  request->SetScenario(changed, false);
  request->SendUpdate();
  EXPECT_EQ(RowsIn(options->_ListRootFirstSide).size(), 3u) << "the update of the second game's request";

  // Another saved game looked at while the window is open puts its request in place at once.
  Request({SideType::ProFrench});
  Step();
  EXPECT_EQ(RowsIn(options->_ListRootFirstSide).size(), 1u) << "the request put in place while shown";
}

TEST_F(ScenarioChoicesTest, OptionsDrawnAtRandomShowEveryRowAsMayBeChosenAndOff) {
  auto scenario = Request({SideType::ProFrench, SideType::AntiFrench});
  // Set after the request was put in place but before the window is shown, which is early enough
  // because the rows take their state when the window fills.
  scenario->optionsAtRandom = true;
  ShowOptions();
  for (auto* row : RowsIn(options->_ListRootFirstSide)) {
    EXPECT_EQ(row->mode, ToggleCommandType::ChoiceMayBeSelected);
    EXPECT_FALSE(row->_Toggle->isOn());
  }
}

TEST_F(ScenarioChoicesTest, ASavedGameIsReadOnlyAndShowsWhatWasChosen) {
  auto scenario = Request({SideType::ProFrench, SideType::ProFrench});
  // The chosen option is the second one offered, so row 0 must come out as not selected and row 1
  // as selected.
  scenario->options[OptionType::Austerlitz_Longer] = Option::BuildOptionFromName(OptionType::Austerlitz_Longer);
  GE::Remove<ScenarioLoadEvent>();
  // The request is replaced by one built with a leading number, the form used here for a saved
  // game. That form alone makes the window read-only; the scenario is the same object as before.
  GE::Add(std::make_shared<ScenarioLoadEvent>(3, scenario, false));
  ShowOptions();
  auto rows = RowsIn(options->_ListRootFirstSide);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->mode, ToggleCommandType::NotSelected);
  EXPECT_EQ(rows[1]->mode, ToggleCommandType::Selected);
  // A read-only row hides its toggle and tells its state by a picture instead.
  EXPECT_FALSE(rows[1]->_Toggle->Object()->ActiveSelf());
  EXPECT_EQ(rows[1]->_Image->picture, rows[1]->_SelectedImage);
  options->OnValidateButton();
  // The button may still be pressed on a read-only window, but what was chosen in a saved game
  // must not become the player's preference for new games.
  EXPECT_TRUE(UD::GetOptionsPreferences(ScenarioTitle::Austerlitz).empty());
}

// Names the player heading the game's list and tells whether the window must then refuse changes.
struct WaitingEditCase {
  const char* name;
  const char* creator;
  bool readOnly;
};

class WaitingGameEditTest : public ScenarioChoicesTest, public ::testing::WithParamInterface<WaitingEditCase> {};

TEST_P(WaitingGameEditTest, AWaitingGameIsEditableOnlyOnItsCreatorsDevice) {
  SignIn();
  auto game = AddCloudGame("waiting", GameStatusType::New, {MakePlayer(GetParam().creator, SideType::ProFrench)});
  auto scenario = Request({SideType::ProFrench});
  GE::Remove<ScenarioLoadEvent>();
  // This request carries the cloud game's header, so the window can compare the game's creator
  // with the signed-in player: "me" may edit, "other" may not.
  GE::Add(std::make_shared<ScenarioLoadEvent>(game->header, scenario, false));
  // ReadOnly is static and works from the request in place, so it already answers before the
  // window has been shown.
  EXPECT_EQ(ScenarioChoicesSubWindow::ReadOnly(), GetParam().readOnly);
  ShowOptions();
  auto rows = RowsIn(options->_ListRootFirstSide);
  ASSERT_EQ(rows.size(), 1u);
  // The remaining steps change an option, which only the creator can do.
  if (GetParam().readOnly) return;
  rows[0]->_Toggle->SetIsOn(true);
  options->OnValidateButton();
  // The creator's change reaches the cloud game's header.
  EXPECT_EQ(cloud->Heard("SaveCloudGame"), 1);
  // The header must carry the same text the scenario makes of its options. The check below rules
  // out that the two agree merely because both are empty.
  EXPECT_EQ(game->header->options, scenario->OptionsToString());
  EXPECT_FALSE(game->header->options.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, WaitingGameEditTest,
                         ::testing::Values(WaitingEditCase{"Creator", "me", false},
                                           WaitingEditCase{"Other", "other", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioChoicesTest, DuringAGameEveryRowIsReadOnly) {
  // The running game offers one option and the waiting request two. Finding a single row therefore
  // proves that the game being played takes precedence over the request.
  auto scenario = std::make_shared<FavouringScenario>();
  scenario->favoured = {SideType::ProFrench};
  GD::NewGame(scenario);
  // The game counts as running only once its beginning has been announced; the read-only answer
  // below depends on that.
  GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
  Request({SideType::ProFrench, SideType::AntiFrench});
  EXPECT_TRUE(ScenarioChoicesSubWindow::ReadOnly());
  EXPECT_EQ(ScenarioChoicesSubWindow::GetScenario(), GD::scenario());
  ShowOptions();
  auto rows = RowsIn(options->_ListRootFirstSide);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0]->ReadOnly());
}

// The first activation only sets the initialized flag and leaves the columns without rows. The
// window has to be hidden and shown again before it fills, and the two modules then land one on
// each side. The request offers no options, so these rows do not come from AvailableOptions.
TEST_F(ScenarioChoicesTest, TheModuleWindowFillsNothingOnItsFirstActivationThenAlternatesColumns) {
  Request({});
  ShowModules();
  EXPECT_TRUE(RowsIn(modules->_ListRootLeft).empty());
  EXPECT_TRUE(modules->hasBeenIntiialized);
  modules->Hide(false);
  ShowModules();
  EXPECT_EQ(RowsIn(modules->_ListRootLeft).size(), 1u);
  EXPECT_EQ(RowsIn(modules->_ListRootRight).size(), 1u);
}

TEST_F(ScenarioChoicesTest, AModuleAwaitingConfirmationShowsTheMayBePicture) {
  auto module = Option::BuildOptionFromName(OptionType::LocalAttrition);
  module->toBeConfirmed = true;
  Scenario scenario;
  // The map holds the same object as the local pointer, so clearing toBeConfirmed further down
  // changes what the scenario sees as well.
  scenario.options[OptionType::LocalAttrition] = module;
  EXPECT_EQ(ScenarioModuleViewController::ModuleState(scenario, *module, true), ToggleCommandType::MayBeSelected);
  module->toBeConfirmed = false;
  EXPECT_EQ(ScenarioModuleViewController::ModuleState(scenario, *module, true), ToggleCommandType::Selected);
  // The last argument is the read-only flag: with true a chosen module is Selected, with false it
  // is ChoiceSelected, the state of a row that can be changed.
  EXPECT_EQ(ScenarioModuleViewController::ModuleState(scenario, *module, false), ToggleCommandType::ChoiceSelected);

  auto row = engine::SceneObject::Create("Row", nullptr);
  auto* image = engine::SceneObject::Create("_Image", row.get())->AddComponent<UIImage>();
  auto* entry = row->AddComponent<ScenarioOptionEntry>();
  // The row is put together by hand, so its image has to be assigned before Set, which switches
  // the image on and picks its picture from the mode.
  entry->_Image = image;
  entry->Set(module, ToggleCommandType::MayBeSelected);
  EXPECT_TRUE(image->Object()->ActiveSelf());
  EXPECT_EQ(image->picture, entry->_MayBeSelectedImage);
}

// --- The scenario information window.

class ScenarioInfoTest : public ScenarioChoicesTest {
 protected:
  // Begins a real game with the scenario and opens the information window on it. Anything the
  // window should read at opening must be set on the scenario beforehand; a game header is given
  // afterwards and needs a refresh of the view.
  void Start(std::shared_ptr<Scenario> scenario) {
    // The window is looked at in the game's first segment: the turn is not played on, or a game
    // already decided would end under it.
    scene.scheduler->SetEnabled(false);
    GD::NewGame(scenario);
    GE::GetOrCreate<RuntimeGameEvent>()->SendBeginGame();
    info = scene.scenarioInfo;
    scene.hud->ShowScenarioInformation();
    Step();
    // A fatal assertion in a helper leaves only the helper, so a test would still go on after
    // Start if the window were not visible.
    ASSERT_TRUE(info->isVisible());
  }
  // A command that was never assigned counts as hidden, just like one whose object is switched
  // off.
  static bool ShownCommand(const InterfaceRef<ScenarioInfoCommand>& command) {
    return command && command->Object()->ActiveSelf();
  }
  ScenarioInfoViewController* info = nullptr;
};

TEST_F(ScenarioInfoTest, TheFirstTurnOpensTheSpecialRulesAndTheTabsWalk) {
  auto scenario = std::make_shared<FavouringScenario>();
  scenario->favoured = {SideType::ProFrench};
  Start(scenario);
  EXPECT_EQ(info->mode(), ScenarioInfoCommandType::Info);
  EXPECT_EQ(info->_Title->text, "Scenario_SpecialRules");
  EXPECT_EQ(info->_InfoPanel->_Notes->text, "the rules");
  // The command of the panel already on display is hidden, since it would lead nowhere new.
  EXPECT_FALSE(ShownCommand(info->_InfoCommand));
  // Without designer's notes there is no notes command.
  EXPECT_FALSE(ShownCommand(info->_NotesCommand));
  EXPECT_TRUE(ShownCommand(info->_OptionCommand));
  EXPECT_TRUE(ShownCommand(info->_ModuleCommand));
  info->_VictoryCommand->OnAction();
  EXPECT_EQ(info->mode(), ScenarioInfoCommandType::VictoryConditions);
  EXPECT_EQ(info->_Title->text, "Victory_Conditions");
  EXPECT_TRUE(info->_VictoryPanel->Object()->ActiveSelf());
  EXPECT_FALSE(info->_InfoPanel->Object()->ActiveSelf());
  // Options open in a window of their own, so unlike the victory command this one leaves the mode
  // and the panel behind it as they were.
  info->_OptionCommand->OnAction();
  EXPECT_EQ(info->mode(), ScenarioInfoCommandType::VictoryConditions);
  EXPECT_TRUE(options->isVisible());
}

TEST_F(ScenarioInfoTest, ATutorialHidesHistoryOptionsAndModules) {
  Start(std::make_shared<NotedTutorial>());
  EXPECT_FALSE(ShownCommand(info->_HistoricalCommand));
  EXPECT_FALSE(ShownCommand(info->_OptionCommand));
  EXPECT_FALSE(ShownCommand(info->_ModuleCommand));
  // One command that stays proves that the tutorial hides particular commands and not the whole
  // row.
  EXPECT_TRUE(ShownCommand(info->_VictoryCommand));
}

TEST_F(ScenarioInfoTest, AnOnlineGameEndedBySurrenderTitlesTheWinnerInBlueBold) {
  SignIn();
  auto scenario = std::make_shared<FavouringScenario>();
  // The winner is fixed before the game starts; this works because Start switches the scheduler
  // off, so the decided game is not ended under the window.
  scenario->victoriusSide = SideType::AntiFrench;
  Start(scenario);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->victoryLevel = "Victory_Surrender";
  GD::SetGameHeader(header);
  // The header arrived after the window was opened, so setting the mode is also what makes the
  // title and the result block take it into account.
  info->SetMode(ScenarioInfoCommandType::VictoryConditions);
  EXPECT_EQ(info->_Title->text,
            "<color=\"blue\"><b>" + Side::VictoryTitle(SideType::AntiFrench) + " (OnlineGame_Surrender)</b></color>");
  auto results = engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioInfoFinalResult>(info->Object());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0]->Object()->ActiveSelf());
  EXPECT_TRUE(results[0]->_ImageSceal->Object()->ActiveSelf());
  EXPECT_EQ(results[0]->_ImageSceal->picture, Side::ScealImageName(SideType::AntiFrench));
  // AntiFrench is the second side, so only the second side's image accompanies the seal.
  EXPECT_TRUE(results[0]->_ImageSecondSide->Object()->ActiveSelf());
  EXPECT_FALSE(results[0]->_ImageFirstSide->Object()->ActiveSelf());
}

TEST_F(ScenarioInfoTest, ADrawnGameShowsNoSealAndNeitherSide) {
  auto scenario = std::make_shared<FavouringScenario>();
  scenario->immediateVictoryConditionType = VictoryConditionType::Draw;
  Start(scenario);
  info->SetMode(ScenarioInfoCommandType::VictoryConditions);
  auto* result =
      engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioInfoFinalResult>(info->Object()).front();
  // A draw is still a result: the block itself stays visible and only its seal and side images are
  // switched off.
  EXPECT_TRUE(result->Object()->ActiveSelf());
  EXPECT_FALSE(result->_ImageSceal->Object()->ActiveSelf());
  EXPECT_FALSE(result->_ImageFirstSide->Object()->ActiveSelf());
  EXPECT_FALSE(result->_ImageSecondSide->Object()->ActiveSelf());
}

TEST_F(ScenarioInfoTest, AgainstTheComputerTheSideBlocksNameMeAndTheComputer) {
  auto scenario = std::make_shared<FavouringScenario>();
  scenario->gameType = GameType::SoloAI;
  scenario->AssignAISide(SideType::AntiFrench);
  Start(scenario);
  auto blocks = engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioSideInfo>(info->Object());
  ASSERT_EQ(blocks.size(), 2u);
  for (auto* block : blocks) {
    // The computer was given AntiFrench, so the ProFrench block must name me and the other one the
    // computer. Asking which side is played here keeps the check independent of the order of the
    // blocks.
    bool human = block->side == GD::SidePlayedByHumanPlayerOnThisDevice();
    EXPECT_EQ(block->_Name->text, human ? "GameMode_Solo_Me" : "GameMode_AI_AI") << EnumName(block->side);
  }
}

TEST_F(ScenarioInfoTest, OnlinePlayerNamesShowAsTyped) {
  SignIn();
  auto scenario = std::make_shared<FavouringScenario>();
  scenario->gameType = GameType::Online;
  Start(scenario);
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  // The first name looks like a colour tag on purpose. If the label took it as markup, its plain
  // text would lose the tag instead of matching what was typed.
  header->players = {MakePlayer("<color=red>x", SideType::ProFrench), MakePlayer("me", SideType::AntiFrench)};
  GD::SetGameHeader(header);
  // The window was filled before the header existed, so it must be refreshed to pick up the player
  // names.
  info->UpdateView();
  for (auto* block : engine::SceneObjectExtensions::GetComponentsInChildren<ScenarioSideInfo>(info->Object()))
    if (block->side == SideType::ProFrench) {
      EXPECT_EQ(RichText::PlainText(block->_Name->text), "<color=red>x");
    }
}

}  // namespace
}  // namespace menus_test
