// The saved-games window and its rows: the three lists, the rows' texts and buttons, and every request a row makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "infra/LogUtil.h"
#include "screens/SavedGamesFixture.h"
#include "state/Side.h"
#include "support/TestSupport.h"
#include "widgets/RichText.h"
#include "widgets/UIToolkit.h"

namespace menus_test {
namespace {

namespace fs = std::filesystem;

class SavedGamesWindowTest : public SavedGamesTest {
 protected:
  // The scene is built after the base set-up, so the fake cloud is already installed by then.
  void SetUp() override {
    SavedGamesTest::SetUp();
    Build();
  }
};

TEST_F(SavedGamesWindowTest, TheSoloListShowsTheNewestSaveFirstWithItsNicknameDateAndSlot) {
  // Slot order and age order differ on purpose: ages of 300, 10 and 100 seconds must give the
  // slots 2, 3, 1, which sorting by slot in either direction would not.
  WriteSave(1, "oldest", 300);
  WriteSave(2, "newest", 10);
  WriteSave(3, "middle", 100);
  OpenSavedGames();
  ASSERT_TRUE(Shown(scene.savedGames));
  EXPECT_EQ(scene.savedGames->mode(), GameType::Solo);
  auto rows = ShownRows();
  // Stops the test here if a row is missing, since the checks below read `rows[0]`.
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> slots;
  for (auto* row : rows) slots.push_back(row->savedGame()->slotNumber);
  EXPECT_EQ(slots, (std::vector<int>{2, 3, 1}));
  EXPECT_NE(rows[0]->_Opponent->text.find("GameMode_Solo - newest"), std::string::npos) << rows[0]->_Opponent->text;
  std::string description = RichText::PlainText(rows[0]->_Description->text);
  // A result of 0 means the text starts with the title. The date after it depends on the clock, so
  // only the start and the end are compared.
  EXPECT_EQ(description.rfind(Scenario::DisplayTitle(ScenarioTitle::Marengo) + ", ", 0), 0u) << description;
  // The last two characters are a dash and the slot number, here 2 for the newest save.
  EXPECT_EQ(description.substr(description.size() - 2), "-2") << description;
  // A local game: the Both flag, no small flag, duplicate and delete offered, no online buttons.
  EXPECT_TRUE(rows[0]->_Flags->Object()->ActiveSelf());
  EXPECT_EQ(rows[0]->_Flags->picture, Side::FlagImageName(SideType::Both));
  EXPECT_FALSE(rows[0]->_MiniFlags->Object()->ActiveSelf());
  EXPECT_TRUE(Active(rows[0]->_Duplicate));
  EXPECT_TRUE(Active(rows[0]->_Delete));
  for (auto* button : {&rows[0]->_GiveUp, &rows[0]->_Options, &rows[0]->_Reminder, &rows[0]->_LoadXML})
    EXPECT_FALSE(Active(*button));
}

TEST_F(SavedGamesWindowTest, RowsAreReusedSurplusOnesHiddenAndMissingOnesCreated) {
  OpenSavedGames();
  // Makes bare summaries with the slots 1 to `count` and no save files behind them, which lets the
  // test set the list's length directly.
  auto summaries = [](int count) {
    std::vector<std::shared_ptr<SavedGameSummary>> list;
    for (int i = 0; i < count; ++i) {
      auto summary = std::make_shared<SavedGameSummary>();
      summary->slotNumber = i + 1;
      list.push_back(summary);
    }
    return list;
  };
  scene.savedGames->FillListWithData(summaries(3));
  ASSERT_EQ(scene.savedGames->Rows().size(), 3u);
  auto* first = scene.savedGames->Rows()[0];
  // Going from three to one hides two rows but keeps them, so `Rows` still has three entries.
  scene.savedGames->FillListWithData(summaries(1));
  EXPECT_EQ(scene.savedGames->Rows().size(), 3u);
  EXPECT_EQ(ShownRows().size(), 1u);
  EXPECT_EQ(ShownRows()[0], first);
  // Going to five shows the three existing rows again and adds two. Row 0 is the same object
  // throughout, which the pointer comparison proves.
  scene.savedGames->FillListWithData(summaries(5));
  EXPECT_EQ(scene.savedGames->Rows().size(), 5u);
  EXPECT_EQ(ShownRows().size(), 5u);
  EXPECT_EQ(scene.savedGames->Rows()[0], first);
}

TEST_F(SavedGamesWindowTest, LoadingASoloRowPutsItsSlotIntoTheRequestAndOpensTheLoadingScreen) {
  // Slot 4 with a single row: a request filled with the row's position instead of its slot would
  // fail here.
  WriteSave(4, "to load", 10);
  OpenSavedGames();
  auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 1u);
  rows[0]->LoadGame();
  auto request = GE::GetOrCreate<ScenarioLoadEvent>();
  EXPECT_EQ(request->slot(), 4);
  // Compares pointers: the request carries the row's own summary, not an equal copy.
  EXPECT_EQ(request->savedGameSummary(), rows[0]->savedGame());
  ASSERT_NE(request->scenario(), nullptr);
  EXPECT_EQ(request->scenario()->title, ScenarioTitle::Marengo);
  EXPECT_TRUE(Shown(scene.loading));
}

TEST_F(SavedGamesWindowTest, RenameDuplicateAndDeleteWorkOnTheSoloSlots) {
  WriteSave(1, "first", 10);
  OpenSavedGames();
  auto* dialog = scene.savedGames->_DuplicateWindow.Get();
  ASSERT_NE(dialog, nullptr);

  ShownRows()[0]->DuplicateSavedGame();
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->_InputField->text, "first");
  // While the dialog is open the rows do nothing.
  ShownRows()[0]->LoadGame();
  // `LoadGame` on this row would otherwise have opened the loading screen, so its absence shows
  // that the open dialog blocks the rows.
  EXPECT_FALSE(Shown(scene.loading));
  // The angle brackets test two things: the name must come back unchanged from the XML file, and
  // the row must not treat it as markup.
  dialog->_InputField->SetText("renamed <b>");
  dialog->OnValidateButton();
  EXPECT_FALSE(dialog->isVisible());
  // Confirming renames the save in place, so there is still one file. The duplicate button further
  // down adds a second.
  auto saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]->nickName, "renamed <b>");
  // The typed name is shown as typed.
  EXPECT_NE(ShownRows()[0]->_Opponent->text.find("renamed &lt;b>"), std::string::npos)
      << ShownRows()[0]->_Opponent->text;

  ShownRows()[0]->DuplicateSavedGame();
  dialog->_InputField->SetText("copy");
  dialog->OnDuplicateButton();
  saves = FileManager::ListOfSavedGames(GameType::Solo, false);
  ASSERT_EQ(saves.size(), 2u);
  std::vector<std::string> names{saves[0]->nickName, saves[1]->nickName};
  // The two saves may come back in either order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"copy", "renamed <b>"}));
  EXPECT_EQ(ShownRows().size(), 2u);

  // Calls the confirmed step directly, without the question, so the file and its row go at once.
  // Which of the two saves is deleted doesn't matter to the counts.
  scene.savedGames->OnValidateDelete(ShownRows()[0]->savedGame());
  EXPECT_EQ(FileManager::ListOfSavedGames(GameType::Solo, false).size(), 1u);
  EXPECT_EQ(ShownRows().size(), 1u);
}

TEST_F(SavedGamesWindowTest, DeleteAsksFirst) {
  WriteSave(1, "kept", 10);
  OpenSavedGames();
  // The row's button only brings up the question. The save goes when `OnValidateDelete` runs,
  // which this test leaves out.
  ShownRows()[0]->DeleteSavedGame();
  EXPECT_EQ(ShownMessage(), "SavedGames_DeleteConfirm");
  EXPECT_EQ(FileManager::ListOfSavedGames(GameType::Solo, false).size(), 1u);
}

TEST_F(SavedGamesWindowTest, WithoutACloudServiceTheOnlineTabsSayOnlinePlayIsNotSetUp) {
  // Removed after the scene was built, so the window has to notice the missing service when a tab
  // is opened.
  GM::Install(nullptr);
  OpenSavedGames();
  LoadSavedGameViewController* window = scene.savedGames;
  // The lambdas hold the local pointer, so both tabs can go through the same checks in one loop.
  const std::function<void()> tabs[] = {[window] { window->Go2P(); }, [window] { window->Go2PWaitingGames(); }};
  for (const auto& tab : tabs) {
    tab();
    ASSERT_TRUE(scene.savedGames->_NotConfigured->Object()->ActiveSelf());
    EXPECT_EQ(scene.savedGames->_NotConfigured->text, "GameMode_OnlineNotSetUp");
    EXPECT_TRUE(ShownRows().empty());
  }
  // Going back to the solo tab must take the message away again, as solo saves need no service.
  scene.savedGames->Go1P();
  EXPECT_FALSE(scene.savedGames->_NotConfigured->Object()->ActiveSelf());
}

TEST_F(SavedGamesWindowTest, SignedOutTheOnlineListIsEmptyAndAsksToSignIn) {
  // The game has a seat for `me`, so the empty list comes from not being signed in, not from a
  // lack of games.
  AddCloudGame("g1", GameStatusType::Ongoing, {MakePlayer("me", SideType::ProFrench)});
  OpenSavedGames();
  scene.savedGames->Go2P();
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_EQ(scene.savedGames->_NotConfigured->text, "LoadSavedGames_SignIn");
  EXPECT_EQ(cloud->Heard("ListMyCloudGames me"), 0);
}

// A null `second` means the game has only one player, while an empty text means a second player
// without an id. Both count as an open seat.
struct WaitingCase {
  const char* name;
  const char* creator;
  const char* second;
  bool kept;
};

// The base fixture takes no parameters, so the parameter interface is added beside it.
// `DeleteOnlineTest` below does the same.
class WaitingListTest : public SavedGamesWindowTest, public ::testing::WithParamInterface<WaitingCase> {};

TEST_P(WaitingListTest, TheWaitingListKeepsOpenSeatsMySeatsAndMyOwnGames) {
  SignIn();
  const WaitingCase& c = GetParam();
  std::vector<std::shared_ptr<Player>> players{MakePlayer(c.creator, SideType::ProFrench)};
  if (c.second) players.push_back(MakePlayer(c.second, SideType::AntiFrench));
  // The status must be `New`, or the fake would leave the game out of its answer and the window's
  // own filter would not be tested.
  AddCloudGame("waiting", GameStatusType::New, players);
  OpenSavedGames();
  scene.savedGames->Go2PWaitingGames();
  // Only the game of `other` and `third` drops out. With `me` as creator the game stays, although
  // both seats are taken there too.
  EXPECT_EQ(ShownRows().size(), c.kept ? 1u : 0u);
}

// The last argument names each case after its `name` field, so those names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Seats, WaitingListTest,
                         ::testing::Values(WaitingCase{"OpenSeat", "other", nullptr, true},
                                           WaitingCase{"EmptySecondId", "other", "", true},
                                           WaitingCase{"MySeat", "other", "me", true},
                                           WaitingCase{"MyOwnGame", "me", "third", true},
                                           WaitingCase{"BothSeatsTaken", "other", "third", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGamesWindowTest, AnAnswerArrivingAfterTheModeChangedIsDropped) {
  SignIn();
  AddCloudGame("ongoing", GameStatusType::Ongoing,
               {MakePlayer("me", SideType::ProFrench), MakePlayer("other", SideType::AntiFrench)});
  OpenSavedGames();
  // Switched on only after opening, so that requests made while the window opens are still
  // answered at once.
  cloud->deferred = true;
  // The online answer is waiting when the mode goes back to solo. No solo save exists, so a row
  // after `Flush` could only come from that late answer.
  scene.savedGames->Go2P();
  scene.savedGames->Go1P();
  cloud->Flush();
  EXPECT_TRUE(ShownRows().empty());
  // Answers are still deferred, but this time the mode stays the same until `Flush`, so the game
  // is shown.
  scene.savedGames->Go2P();
  cloud->Flush();
  EXPECT_EQ(ShownRows().size(), 1u);
}

TEST_F(SavedGamesWindowTest, ACloudGameWithoutAReadableSummaryIsLeftOutAndLogged) {
  SignIn();
  AddCloudGame("good", GameStatusType::Ongoing, {MakePlayer("me", SideType::ProFrench)});
  // Only the document is damaged; the header stays complete. The game must still be left out,
  // without taking the good one with it.
  AddCloudGame("broken", GameStatusType::Ongoing, {MakePlayer("me", SideType::ProFrench)})->data = "<not xml";
  OpenSavedGames();
  scene.savedGames->Go2P();
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_EQ(ShownRows()[0]->savedGame()->gameHeader->gameName, "good");
  EXPECT_TRUE(test_support::LogContains("broken"));
}

// `expected` is the exact text the fake records, so it includes the game's name where the request
// does.
struct DeleteCase {
  const char* name;
  GameStatusType status;
  const char* creator;
  bool opponentArchived;
  const char* expected;
};

class DeleteOnlineTest : public SavedGamesWindowTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteOnlineTest, DeletingAnOnlineGameDeletesTheDocumentOnlyWhenNobodyKeepsIt) {
  SignIn();
  const DeleteCase& c = GetParam();
  auto opponent = MakePlayer(std::string(c.creator) == "me" ? "other" : c.creator, SideType::AntiFrench);
  opponent->archived = c.opponentArchived;
  auto mine = MakePlayer("me", SideType::ProFrench);
  // The creator goes first in the player list, so the order changes with the case.
  auto game = AddCloudGame("g", c.status,
                           std::string(c.creator) == "me" ? std::vector{mine, opponent} : std::vector{opponent, mine});
  UD::shared()->onlineGameIDs = {"g"};
  OpenSavedGames();
  scene.savedGames->Go2P();
  // The summary is made from the game itself, so the case does not depend on which rows the online
  // list shows.
  auto summaries = LoadSavedGameViewController::Summaries({game});
  ASSERT_EQ(summaries.size(), 1u);
  scene.savedGames->OnValidateDelete(summaries[0]);
  EXPECT_EQ(cloud->Heard(c.expected), 1);
  EXPECT_TRUE(UD::shared()->onlineGameIDs.empty());
  // While the opponent still keeps the finished game, only my own seat is marked as archived and
  // the players are saved. `mine` is the object inside the game, so the mark can be read here.
  if (std::string(c.expected) == "SaveCloudGamePlayers") {
    EXPECT_TRUE(mine->archived);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteOnlineTest,
                         ::testing::Values(DeleteCase{"FinishedOpponentArchived", GameStatusType::Finished, "other",
                                                      true, "DeleteCloudGame g"},
                                           DeleteCase{"FinishedOpponentKeeps", GameStatusType::Finished, "other", false,
                                                      "SaveCloudGamePlayers"},
                                           DeleteCase{"NewGameICreated", GameStatusType::New, "me", false,
                                                      "DeleteCloudGame g"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGamesWindowTest, ADeleteOfAGameNamedOutOfItsFolderDeletesNothingOutside) {
  SignIn();
  WriteSave(1, "precious", 10);
  // Put after the online folder, this name leads to `Online/../Solo`, which is the folder of the
  // solo saves.
  auto game = AddCloudGame("../Solo", GameStatusType::Finished,
                           {MakePlayer("me", SideType::ProFrench), MakePlayer("other", SideType::AntiFrench)});
  // With the opponent's seat archived, the finished game takes the path that deletes the document,
  // not the one that only saves the players.
  game->header->players[1]->archived = true;
  fs::path online = fs::path(GameFolder()) / "Online";
  // The online folder has to exist, or a path through it might not resolve and the solo folder
  // would survive for the wrong reason.
  fs::create_directories(online);
  OpenSavedGames();
  scene.savedGames->OnValidateDelete(LoadSavedGameViewController::Summaries({game})[0]);
  EXPECT_EQ(FileManager::ListOfSavedGames(GameType::Solo, false).size(), 1u);
  EXPECT_TRUE(fs::exists(fs::path(GameFolder()) / "Solo"));
  // The cloud still gets the request with the name as given; only the local files must be left
  // alone.
  EXPECT_EQ(cloud->Heard("DeleteCloudGame ../Solo"), 1);
}

TEST_F(SavedGamesWindowTest, GivingUpMakesTheOpponentWinBySurrenderAndTellsThemWhichSideGaveUp) {
  SignIn();
  auto game = AddCloudGame("g", GameStatusType::Ongoing,
                           {MakePlayer("other", SideType::ProFrench), MakePlayer("me", SideType::AntiFrench)});
  OpenSavedGames();
  auto summary = LoadSavedGameViewController::Summaries({game})[0];
  // The notice goes out as the turn notices of an online game do.
  GD::SetGameHeader(summary->gameHeader);
  scene.savedGames->OnValidateGiveUp(summary);
  EXPECT_EQ(summary->gameHeader->status, GameStatusType::Finished);
  EXPECT_EQ(summary->gameHeader->victoriusSide, SideType::ProFrench);
  EXPECT_EQ(summary->gameHeader->victoryLevel, "Victory_Surrender");
  ASSERT_EQ(cloud->Heard("SaveCloudGame"), 1);
  // The same header object must be saved that was changed above, so the result reaches the cloud.
  ASSERT_EQ(cloud->saved.back()->header, summary->gameHeader);
  EXPECT_EQ(cloud->notices,
            (std::vector<std::string>{"other@example.org: " + Side::TranslationKey_The(SideType::AntiFrench) +
                                      "Log_Surrender"}));
}

TEST_F(SavedGamesWindowTest, AFailedGiveUpShowsTheCodeName) {
  SignIn();
  auto game = AddCloudGame("g", GameStatusType::Ongoing,
                           {MakePlayer("me", SideType::ProFrench), MakePlayer("other", SideType::AntiFrench)});
  // Read when the save is answered, which happens at once here, so the message is already up when
  // the call returns.
  cloud->saveCode = GameManagerReturnType::FORBIDDEN;
  OpenSavedGames();
  scene.savedGames->OnValidateGiveUp(LoadSavedGameViewController::Summaries({game})[0]);
  EXPECT_EQ(ShownMessage(), "FORBIDDEN");
}

// Both ages are in seconds before `now`. `beta` selects the shorter waiting time.
struct ReminderCase {
  const char* name;
  std::int64_t sinceUpdate, sinceReminder;
  bool beta, due;
};

// Needs no scene: `ReminderDue` gets the header, the time and the beta flag as arguments.
class ReminderDueTest : public ::testing::TestWithParam<ReminderCase> {};

TEST_P(ReminderDueTest, TwoWholePeriodsWithoutUpdateAndWithoutReminder) {
  const ReminderCase& c = GetParam();
  GameHeader header;
  // A fixed time keeps the results at the limits independent of the clock.
  const std::int64_t now = 2'000'000'000;
  header.lastUpdated = now - c.sinceUpdate;
  header.lastReminder = now - c.sinceReminder;
  EXPECT_EQ(UILoadGameEntity::ReminderDue(header, now, c.beta), c.due);
}

constexpr std::int64_t kDay = 86400;
// Ten days, 864000 seconds, is just enough in a release, and one hour less, 860400, is not. Both
// ages must reach the limit: a reminder nine days old blocks the next one even after twenty days
// without an update.
INSTANTIATE_TEST_SUITE_P(Days, ReminderDueTest,
                         ::testing::Values(ReminderCase{"TenDays", 10 * kDay, 10 * kDay, false, true},
                                           ReminderCase{"NineDays23Hours", 10 * kDay - 3600, 20 * kDay, false, false},
                                           ReminderCase{"RecentReminder", 20 * kDay, 9 * kDay, false, false},
                                           ReminderCase{"FourDaysBeta", 4 * kDay, 4 * kDay, true, true},
                                           ReminderCase{"FourDaysRelease", 4 * kDay, 4 * kDay, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGamesWindowTest, AnOngoingGameWaitingForTheOpponentOffersTheReminderAfterTenDays) {
  SignIn();
  auto game = AddCloudGame("g", GameStatusType::Ongoing,
                           {MakePlayer("me", SideType::ProFrench), MakePlayer("other", SideType::AntiFrench)});
  // It is the opponent's turn, which is why the row shows the read-only icon and offers the
  // reminder.
  game->header->activeSide = SideType::AntiFrench;
  // Exactly ten days back is enough, because the clock can only have moved on by the time the row
  // is filled.
  game->header->lastUpdated = game->header->lastReminder = std::time(nullptr) - 10 * kDay;
  OpenSavedGames();
  scene.savedGames->Go2P();
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_TRUE(Active(ShownRows()[0]->_Reminder));
  EXPECT_EQ(ShownRows()[0]->_Icon->picture, ShownRows()[0]->_ReadOnlyIcon);
  EXPECT_EQ(ShownRows()[0]->_Opponent->text.find("other") != std::string::npos, true);
}

TEST_F(SavedGamesWindowTest, TheReminderIsRecordedOnlyAfterTheMailWentOut) {
  SignIn();
  auto game = AddCloudGame("g", GameStatusType::Ongoing,
                           {MakePlayer("me", SideType::ProFrench), MakePlayer("other", SideType::AntiFrench)});
  OpenSavedGames();
  auto summary = LoadSavedGameViewController::Summaries({game})[0];
  // The mail is tried and recorded but fails, so no reminder may be saved. Otherwise the waiting
  // time would start again although the opponent heard nothing.
  cloud->emailCode = MessageManagerReturnType::ERROR;
  scene.savedGames->OnReminder(summary);
  EXPECT_EQ(cloud->Heard("SendSimpleEmail"), 1);
  EXPECT_EQ(cloud->Heard("SaveCloudGameReminder"), 0);
  EXPECT_TRUE(test_support::LogContains("Error while sending game reminder:ERROR"));
  cloud->emailCode = MessageManagerReturnType::OK;
  scene.savedGames->OnReminder(summary);
  EXPECT_EQ(cloud->Heard("SaveCloudGameReminder"), 1);
  // The failed mail was recorded too, so the one that went out is at index 1.
  ASSERT_EQ(cloud->emails.size(), 2u);
  EXPECT_EQ(cloud->emails[1].receiverAddress, "other@example.org");
  EXPECT_EQ(cloud->emails[1].body, "Gentleman reminder, your turn to play");
  EXPECT_EQ(cloud->emails[1].subject, "Pellmoor - Marengo - me");
}

TEST_F(SavedGamesWindowTest, TwentyOneOnlineGamesShowTheLimitIconOnAJoinableGame) {
  SignIn();
  AddCloudGame("open", GameStatusType::New, {MakePlayer("other", SideType::ProFrench)});
  // None of these 21 ids is a game in the cloud, so the limit is judged by the length of the
  // user's list alone.
  for (int i = 0; i < 21; ++i) UD::shared()->onlineGameIDs.push_back("game" + std::to_string(i));
  OpenSavedGames();
  scene.savedGames->Go2PWaitingGames();
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_TRUE(ShownRows()[0]->Warning_TooMamyOnlineGames_IsOn());
  EXPECT_TRUE(Active(scene.savedGames->_Warning10));
  UD::shared()->onlineGameIDs.clear();
  // The list is fetched again after the ids are cleared, and the same joinable game now shows the
  // launch icon.
  scene.savedGames->Go2PWaitingGames();
  EXPECT_FALSE(ShownRows()[0]->Warning_TooMamyOnlineGames_IsOn());
  EXPECT_EQ(ShownRows()[0]->_Icon->picture, ShownRows()[0]->_LaunchIcon);
}

TEST_F(SavedGamesWindowTest, MyOwnWaitingGameShowsTheWaitingMarkAndNoStateIcon) {
  SignIn();
  AddCloudGame("mine", GameStatusType::New, {MakePlayer("me", SideType::ProFrench)});
  OpenSavedGames();
  scene.savedGames->Go2PWaitingGames();
  ASSERT_EQ(ShownRows().size(), 1u);
  // My own game without an opponent cannot be joined or played yet, so the waiting mark takes the
  // place of the state icon.
  EXPECT_TRUE(ShownRows()[0]->_IconWait->Object()->ActiveSelf());
  EXPECT_FALSE(ShownRows()[0]->_Icon->Object()->ActiveSelf());
  EXPECT_TRUE(Active(ShownRows()[0]->_Options));
}

TEST_F(SavedGamesWindowTest, AFailedJoinShowsTheCodeName) {
  SignIn();
  AddCloudGame("open", GameStatusType::New, {MakePlayer("other", SideType::ProFrench)});
  OpenSavedGames();
  scene.savedGames->Go2PWaitingGames();
  ASSERT_EQ(ShownRows().size(), 1u);
  // Someone else took the seat meanwhile.
  auto taken = std::make_shared<OnlineGame>(*cloud->games[0]);
  // Copying the game shares its header, so the copy needs one of its own. Otherwise the new status
  // would also reach the game behind the row.
  taken->header = std::make_shared<GameHeader>(*taken->header);
  taken->header->status = GameStatusType::Ongoing;
  cloud->games[0] = taken;
  // The row still holds the game as new, while the cloud now has it as ongoing. Joining must go by
  // the cloud's state and stop with `GAME_STARTED`.
  ShownRows()[0]->LoadGame();
  EXPECT_EQ(ShownRows()[0]->gameCloudError, GameManagerReturnType::GAME_STARTED);
  EXPECT_EQ(ShownMessage(), "GAME_STARTED");
  EXPECT_FALSE(Shown(scene.loading));
}

TEST_F(SavedGamesWindowTest, JoiningTakesTheSecondSeatOppositeTheCreatorAndLoadsTheGame) {
  SignIn();
  // The open seat is a player without an id, as the creation writes it.
  auto seat = std::make_shared<Player>();
  // The creator plays the anti-French side and the seat has no id, so whoever joins must get the
  // pro-French side.
  auto game = AddCloudGame("open", GameStatusType::New, {MakePlayer("other", SideType::AntiFrench), seat});
  OpenSavedGames();
  scene.savedGames->Go2PWaitingGames();
  ShownRows()[0]->LoadGame();
  // Still two players: the open seat is filled, and no third player is added behind it.
  ASSERT_EQ(game->header->players.size(), 2u);
  EXPECT_EQ(game->header->players[1]->cloudID(), "me");
  EXPECT_EQ(game->header->players[1]->side, SideType::ProFrench);
  // The request must carry the header object that was just changed, so the loaded game knows the
  // new player.
  EXPECT_EQ(GE::GetOrCreate<ScenarioLoadEvent>()->gameHeader(), game->header);
  EXPECT_TRUE(Shown(scene.loading));
}

TEST_F(SavedGamesWindowTest, OpeningFollowsTheLastGamePlayed) {
  SignIn();
  // With an online game as the last one played, the window opens on the waiting games.
  GE::GetOrCreate<GameGameEvent>()->type = GameType::Online;
  OpenSavedGames();
  EXPECT_EQ(scene.savedGames->mode(), GameType::OnlineWaitingForOpponent);
  // Leaves the window, so the next opening chooses its mode afresh.
  scene.mainMenu->ShowHome();
  // Without a last game type, the stored id of the last two-player game decides, and the window
  // opens on the online list.
  GE::GetOrCreate<GameGameEvent>()->type = GameType::Undefined;
  UD::SetLastGame2P("g");
  OpenSavedGames();
  EXPECT_EQ(scene.savedGames->mode(), GameType::Online);
}

}  // namespace
}  // namespace menus_test
