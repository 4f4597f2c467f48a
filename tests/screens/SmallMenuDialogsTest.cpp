// The menus' small dialogs: the game-mode choice of a new game, and the rename or copy of a saved or running game.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "channels/GameGameEvent.h"
#include "game/GameData.h"
#include "infra/PathUtil.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "scenario/Scenario.h"
#include "screens/MainMenuFixture.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "state/Player.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"

namespace menus_test {
namespace {

// A cloud service that answers nothing: online play counts as set up.
struct SilentCloud : ICloudServices {
  // The callbacks are dropped in all these methods, so an online request made during a test never
  // completes and no answer can alter its result.
  void GetCloudGame(const std::string&, GetCloudGameCallback) override {}
  void SaveCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback) override {}
  void SendTurnNotice(const std::string&, const std::string&) override {}
  void GetMyCloudGames(const std::string&, const std::string&, CloudGameCallback) override {}
  void CreateCloudGame(std::shared_ptr<GameHeader>, CloudGameCallback) override {}
};

// A scenario that accepts the game types the test gives, with a warning about the computer's play.
class ModesScenario : public test_support::TestScenario {
 public:
  // The title is fixed because the online test reads it back from the game header.
  explicit ModesScenario(std::set<GameType> accepted) : accepted_(std::move(accepted)) {
    title = ScenarioTitle::Austerlitz;
  }
  bool IsCompatibleWithGameType(GameType type) const override { return accepted_.count(type) > 0; }
  // The dialog must show this exact text, so the tests compare against the same words.
  std::string AIDisclaimer() const override { return "The computer plays Austria cautiously."; }

 private:
  std::set<GameType> accepted_;
};

// Tests choose a scenario through the new-game screen, open the dialog over it and read which
// buttons are active.
class GameModeDialogTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    // Installed before the menu is built, so the screens find online play set up from the start.
    GM::Install(std::make_shared<SilentCloud>());
    Build();
    OpenNewGame();
    // The lists of online games are shared between tests. They are emptied here and again in
    // TearDown, so the limit test starts counting from zero.
    UD::ResetOnlineGames();
    UD::ResetNewOnlineGames();
  }
  void TearDown() override {
    UD::ResetOnlineGames();
    UD::ResetNewOnlineGames();
    // Takes the silent service out again so that it does not stay installed for later tests.
    GM::Install(nullptr);
    MainMenuTest::TearDown();
  }
  void Select(std::shared_ptr<Scenario> scenario) { scene.newGame->OnScenarioSelected(std::move(scenario), true); }
  void Open() {
    scene.newGame->DisplayGameTyeChoice();
    Step();
  }
  // A button that is missing altogether counts as not offered.
  static bool Active(const InterfaceRef<UIButton>& button) { return button && button->Object()->ActiveSelf(); }
  // The order is solo, against the computer, online. The expected lists in the cases follow it.
  std::vector<bool> Offered() const {
    return {Active(scene.gameMode->buttonSolo), Active(scene.gameMode->buttonAI), Active(scene.gameMode->buttonMulti)};
  }
  // Adds to the list and does not replace it, so the total equals count just because SetUp emptied
  // the list.
  static void OnlineGames(int count) {
    for (int i = 0; i < count; ++i) UD::shared()->onlineGameIDs.push_back("game" + std::to_string(i));
  }
};

struct ModesCase {
  const char* name;
  std::set<GameType> accepted;
  std::vector<bool> offered;
};

class GameModeButtonsTest : public GameModeDialogTest, public ::testing::WithParamInterface<ModesCase> {};

TEST_P(GameModeButtonsTest, EachModeIsOfferedWhenTheScenarioAcceptsIt) {
  Select(std::make_shared<ModesScenario>(GetParam().accepted));
  Open();
  ASSERT_TRUE(scene.gameMode->isVisible());
  EXPECT_EQ(Offered(), GetParam().offered);
  // The text is filled in for every case, including those where the button for playing the
  // computer is hidden.
  EXPECT_EQ(scene.gameMode->textAI->text, "The computer plays Austria cautiously.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameModeButtonsTest,
    ::testing::Values(ModesCase{"All", {GameType::Solo, GameType::SoloAI, GameType::Online}, {true, true, true}},
                      ModesCase{"SoloAndOnline", {GameType::Solo, GameType::Online}, {true, false, true}},
                      ModesCase{"SoloOnly", {GameType::Solo}, {true, false, false}},
                      ModesCase{"AgainstTheComputerOnly", {GameType::SoloAI}, {false, true, false}}),
    [](const ::testing::TestParamInfo<ModesCase>& info) { return std::string(info.param.name); });

// The local class overrides nothing, so this checks the default answers: solo and online are
// accepted, the computer is not.
TEST_F(GameModeDialogTest, TheBaseScenarioHidesTheComputerChoice) {
  class Base : public test_support::TestScenario {};
  Select(std::make_shared<Base>());
  Open();
  EXPECT_EQ(Offered(), (std::vector<bool>{true, false, true}));
}

TEST_F(GameModeDialogTest, TheButtonsFollowASelectionMadeWhileTheDialogIsOpen) {
  Select(std::make_shared<ModesScenario>(std::set<GameType>{GameType::Solo, GameType::SoloAI, GameType::Online}));
  Open();
  // Neither Open nor Step follows, so the dialog must react to the selection itself.
  Select(std::make_shared<ModesScenario>(std::set<GameType>{GameType::Solo}));
  EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));
}

TEST_F(GameModeDialogTest, WithoutASelectedScenarioTheDialogStaysAsItWas) {
  Select(std::make_shared<ModesScenario>(std::set<GameType>{GameType::Solo, GameType::Online}));
  Open();
  // Clears the selection directly in the channel. The refresh then has no scenario to read and
  // must leave the buttons and the text alone.
  GE::GetOrCreate<GameGameEvent>()->selectedScenario = nullptr;
  scene.gameMode->UpdateView();
  EXPECT_EQ(Offered(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(scene.gameMode->textAI->text, "The computer plays Austria cautiously.");
}

TEST_F(GameModeDialogTest, AChosenModeIsSetWithNoticeAndClosesTheDialog) {
  Select(std::make_shared<ModesScenario>(std::set<GameType>{GameType::Solo, GameType::SoloAI}));
  Open();
  auto game = GE::GetOrCreate<GameGameEvent>();
  int heard = 0;
  struct Counter {
    int* count;
    void Heard() { ++*count; }
  } counter{&heard};
  game->onGameTypeSelected.Add(&counter, &Counter::Heard);
  // A header is put in place first, so finding none afterwards proves that choosing the mode
  // removed it.
  game->SetGameHeader(std::make_shared<GameHeader>());
  scene.gameMode->SetSoloAI();
  // Removed before the checks, because the channel outlives the local counter.
  game->onGameTypeSelected.Remove(&counter, &Counter::Heard);
  EXPECT_EQ(game->GameType(), GameType::SoloAI);
  EXPECT_EQ(game->gameHeader(), nullptr) << "only an online game keeps a header";
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(scene.gameMode->isVisible());
}

// A number of online games already running, and whether one more is refused.
struct LimitCase {
  int games;
  bool limited;
};

class OnlineLimitTest : public GameModeDialogTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(OnlineLimitTest, TooManyOnlineGamesRaiseTheLimitAndKeepTheDialog) {
  Select(std::make_shared<ModesScenario>(std::set<GameType>{GameType::Solo, GameType::Online}));
  Open();
  // The games are added with the dialog already open, so the limit has to be checked when the mode
  // is chosen.
  OnlineGames(GetParam().games);
  auto game = GE::GetOrCreate<GameGameEvent>();
  // An opponent is selected beforehand so that both outcomes can be told apart: a refusal keeps
  // it, and a new online game clears it.
  game->SelectOpponent(std::make_shared<Player>());
  struct Counter {
    int count = 0;
    void Heard() { ++count; }
  } limit, activated;
  game->onTooManyOnlineGamesStarted.Add(&limit, &Counter::Heard);
  game->onMultiPlayerActivated.Add(&activated, &Counter::Heard);
  scene.gameMode->SetOnline();
  // Both handlers go before the first check, since the early return and a failed ASSERT would
  // otherwise leave the channel pointing at dead locals.
  game->onTooManyOnlineGamesStarted.Remove(&limit, &Counter::Heard);
  game->onMultiPlayerActivated.Remove(&activated, &Counter::Heard);
  if (GetParam().limited) {
    EXPECT_EQ(limit.count, 1);
    EXPECT_EQ(activated.count, 0);
    EXPECT_TRUE(scene.gameMode->isVisible());
    // A refusal must leave everything as it was: the mode, the opponent and the open dialog.
    EXPECT_NE(game->GameType(), GameType::Online);
    EXPECT_NE(game->selectedOpponent(), nullptr);
    return;
  }
  EXPECT_EQ(limit.count, 0);
  EXPECT_EQ(activated.count, 1);
  EXPECT_FALSE(scene.gameMode->isVisible());
  EXPECT_EQ(game->GameType(), GameType::Online);
  ASSERT_NE(game->gameHeader(), nullptr);
  EXPECT_EQ(game->gameHeader()->gameType, GameType::Online);
  EXPECT_EQ(game->gameHeader()->scenarioTitle, ScenarioTitle::Austerlitz);
  EXPECT_EQ(game->selectedOpponent(), nullptr) << "a new online game starts without an opponent";
}

// The cases stand around the boundary: with 20 games another may still start, and 21 is the first
// number refused.
INSTANTIATE_TEST_SUITE_P(Cases, OnlineLimitTest,
                         ::testing::Values(LimitCase{19, false}, LimitCase{20, false}, LimitCase{21, true}),
                         [](const auto& info) { return test_support::PlainNames(info.param.games, "Games"); });

// --- Rename and copy ----------------------------------------------------------------------------

class RenameDuplicateTest : public test_support::GameStateTest {
 protected:
  // The engine is reset and made headless before any scene object exists. The game is saved before
  // the dialog is built, so its slot already has a file that the tests can list, read and compare.
  void SetUp() override {
    GameStateTest::SetUp();
    engine::Engine::ResetForTests();
    engine::Headless::Install();
    scenario = std::make_shared<test_support::TestScenario>();
    scenario->title = ScenarioTitle::Marengo;
    GD::NewGame(scenario);
    GD::shared()->nickName = "Armée d'Italie";
    GD::Save();
    root = engine::SceneObject::Create("Dialogs");
    dialog = SavedGameRenameDuplicateWindow::Build(root.get());
  }
  void TearDown() override {
    // The scene objects are released while the engine is still in place, and dialog must not be
    // used after this.
    root.reset();
    engine::Engine::ResetForTests();
    GameStateTest::TearDown();
  }
  // The nicknames of the solo saves, as the saved-games list reads them, sorted.
  static std::vector<std::string> SavedNickNames() {
    std::vector<std::string> names;
    for (const auto& summary : FileManager::ListOfSavedGames(GameType::Solo, false)) names.push_back(summary->nickName);
    // Sorted so that the tests do not depend on the order in which the saves are listed.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every file under the documents folder, relative to it.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Documents(), ec))
      if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), Documents()).string());
    return files;
  }
  int Slot() const { return GD::shared()->saveSlot1P; }

  std::shared_ptr<test_support::TestScenario> scenario;
  std::shared_ptr<engine::SceneObject> root;
  SavedGameRenameDuplicateWindow* dialog = nullptr;
};

TEST_F(RenameDuplicateTest, TheCopyOfThePlayingGameCarriesTheTypedNameAndTheGameKeepsItsOwn) {
  // Set without an argument works on the game being played. With a summary it works on that saved
  // game.
  dialog->Set();
  dialog->Show(true);
  EXPECT_EQ(dialog->_InputField->text, "Armée d'Italie");
  dialog->_InputField->SetText("Copie");
  dialog->OnDuplicateButton();
  EXPECT_FALSE(dialog->isVisible());
  // The typed name goes to the copy alone, and the running game must still have its own once the
  // copy is written.
  EXPECT_EQ(GD::shared()->nickName, "Armée d'Italie");
  EXPECT_EQ(SavedNickNames(), (std::vector<std::string>{"Armée d'Italie", "Copie"}));
  // Reads the game's own slot back from disk, because the name in memory would not show that the
  // copy had overwritten the file.
  auto own = FileManager::ExtractSummary(FileManager::PathForSaveSlot(Slot()), FileManager::SaveNameForSlot(Slot()));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->nickName, "Armée d'Italie");
}

TEST_F(RenameDuplicateTest, RenamingThePlayingGameSavesItUnderTheTypedName) {
  int updated = 0;
  dialog->onDataUpdated = [&updated] { ++updated; };
  dialog->Set();
  dialog->Show(true);
  dialog->_InputField->SetText("Marengo, deuxième essai");
  dialog->OnValidateButton();
  EXPECT_EQ(GD::shared()->nickName, "Marengo, deuxième essai");
  // A single save remains: the new name went into the existing slot, and no second file was added.
  EXPECT_EQ(SavedNickNames(), std::vector<std::string>{"Marengo, deuxième essai"});
  EXPECT_EQ(updated, 1);
}

TEST_F(RenameDuplicateTest, CancellingChangesNothing) {
  // The content of the save and the list of files are both noted, so a rewritten file is caught as
  // well as a new one.
  std::string before = test_support::ReadText(FileManager::PathForSaveSlot(Slot()));
  auto files = Files();
  int updated = 0;
  dialog->onDataUpdated = [&updated] { ++updated; };
  dialog->Set();
  dialog->Show(true);
  dialog->_InputField->SetText("oublié");
  dialog->OnCancel();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(GD::shared()->nickName, "Armée d'Italie");
  EXPECT_EQ(test_support::ReadText(FileManager::PathForSaveSlot(Slot())), before);
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(updated, 0);
}

// The first field names the test case, and the second is what gets typed.
struct NickNameCase {
  const char* name;
  std::string nickName;
};

class HostileNickNameTest : public RenameDuplicateTest, public ::testing::WithParamInterface<NickNameCase> {};

// The nickname goes through a save and a reload twice, first by renaming the running game and then
// by copying its save, and must come back unchanged both times.
TEST_P(HostileNickNameTest, RoundTripsThroughTheSaveAndNamesNoFile) {
  const std::string& typed = GetParam().nickName;
  // The game being played, then a copy of its save from the saved-games list.
  dialog->Set();
  dialog->_InputField->SetText(typed);
  dialog->OnValidateButton();
  auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  // Stops here if the list has any other size, because saves[0] is read next.
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]->nickName, typed);
  dialog->Set(saves[0]);
  dialog->_InputField->SetText(typed + "2");
  dialog->OnDuplicateButton();
  // The typed name is the beginning of its copy's name, so it sorts first whatever characters it
  // holds.
  EXPECT_EQ(SavedNickNames(), (std::vector<std::string>{typed, typed + "2"}));
  // The save holds the name escaped, never as mark-up of its own.
  std::string text = test_support::ReadText(FileManager::PathForSaveSlot(Slot()));
  // Names without a quote, an angle bracket or an ampersand need no escaping and may stand in the
  // file as typed. The slashes case is one of them.
  if (typed.find_first_of("\"<&") != std::string::npos) {
    EXPECT_EQ(text.find("nickName=\"" + typed + "\""), std::string::npos);
  }
  // Nothing was written outside the game's own folder, nor named after the nickname.
  for (const std::string& file : Files()) {
    // rfind with position 0 tests the start of the path, so every file must lie under this one
    // folder.
    EXPECT_EQ(file.rfind("Pellmoor/", 0), 0u) << file;
    // Two of the nicknames contain this word, so a path built from either of them would show up
    // here.
    EXPECT_EQ(file.find("evil"), std::string::npos) << file;
  }
}

// The ampersand case already contains an escaped form. It must come back as &amp; and not be
// reduced to a bare &, which would happen if it were unescaped once too often.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileNickNameTest,
    ::testing::Values(NickNameCase{"Quote", "le \"Petit Caporal\""}, NickNameCase{"Markup", "<b>gras</b> <link=1>"},
                      NickNameCase{"Ampersand", "Tom & Jerry &amp;"}, NickNameCase{"Slashes", "../../evil/name"},
                      NickNameCase{"AllOfThem", "..\\evil\"/<&>.."}),
    [](const ::testing::TestParamInfo<NickNameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menus_test
