// The two-player online switch, the opponent finder, the statistics and the in-app message, against the stand-in.
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "infra/ApplicationChannels.h"
#include "infra/LocalizeManager.h"
#include "online/OnlineGameStatistics.h"
#include "persistence/GameHeader.h"
#include "scenario/Scenario.h"
#include "scenario/TutorialScenario.h"
#include "screens/OnlineScreensFixture.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/OnlineScreens.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "screens/menus/UIButtonNew2POnlineGame.h"
#include "widgets/RichText.h"
#include "widgets/ScreenUtil.h"
#include "widgets/ToggleGroupAdvanced.h"

namespace menus_test {
namespace {

// Runs one table through MayValidate. Mode Any passes whatever the list and index, even with no
// players at all. The other modes need an index inside the list and a player there whose cloud id
// is set and not empty.
TEST(OpponentMayValidateTest, AnyAlwaysOtherwiseASelectedPlayerWithACloudId) {
  auto player = [](std::optional<std::string> id) {
    auto p = std::make_shared<Player>();
    p->user->cloudID = std::move(id);
    return p;
  };
  using M = FindOpponentCommandType;
  const std::vector<std::shared_ptr<Player>> none;
  const std::vector<std::shared_ptr<Player>> two = {player("a"), player(std::nullopt)};
  const std::vector<std::shared_ptr<Player>> empty = {player("")};
  struct Case {
    M mode;
    const std::vector<std::shared_ptr<Player>>* players;
    int selected;
    bool allowed;
  };
  // The list "two" holds ids "a" and none, so index 0 is allowed, index 1 fails for lack of an id,
  // index 2 is one past the end and -1 lies before the start. An empty string is refused just like
  // an absent id.
  const Case cases[] = {{M::Any, &none, 0, true},     {M::Any, &two, 1, true},     {M::Online, &none, 0, false},
                        {M::Device, &none, 0, false}, {M::Online, &two, 0, true},  {M::Device, &two, 0, true},
                        {M::Online, &two, 1, false},  {M::Online, &two, 2, false}, {M::Online, &two, -1, false},
                        {M::Device, &empty, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(FindOpponentViewController::MayValidate(c.mode, *c.players, c.selected), c.allowed)
        << EnumName(c.mode) << " " << c.selected;
}

TEST(StatisticsLayoutTest, EightScenariosSplitFiveLeftUnderTheCountsAndThreeRight) {
  OnlineGameStatisticsCache stats;
  stats.players = 12;
  stats.newGames = 3;
  stats.ongoingGames = 7;
  const ScenarioTitle titles[] = {ScenarioTitle::Waterloo,       ScenarioTitle::Egypt,
                                  ScenarioTitle::Marengo,        ScenarioTitle::Wagram,
                                  ScenarioTitle::NapoleonApogee, ScenarioTitle::Austerlitz,
                                  ScenarioTitle::Russia,         ScenarioTitle::TheItalianCampaign};
  int count = 80;
  // The counts go into one container keyed by title and the display order into another, so both
  // must be filled. The counts run from 80 for Waterloo down to 10 for TheItalianCampaign.
  for (ScenarioTitle title : titles) {
    stats.playedScenarios[title] = count;
    stats.orderedPlayedScenarios.push_back(title);
    count -= 10;
  }
  auto columns = StatisticsViewController::Layout(stats);
  // The three totals head the left column only, with an empty line between them and the first
  // scenario.
  std::string left = L::Str("Stats_ActivePlayers") + ": 12\n" + L::Str("Stats_NewGames") + ": 3\n" +
                     L::Str("Stats_OngoingGames") + ": 7\n\n";
  std::string right;
  count = 80;
  // The split falls after the fifth title: index 4, NapoleonApogee with 40, still goes left, and
  // index 5, Austerlitz with 30, opens the right column.
  for (std::size_t i = 0; i < 8; ++i, count -= 10)
    (i < 5 ? left : right) += Scenario::DisplayTitle(titles[i]) + ": " + std::to_string(count) + "\n";
  EXPECT_EQ(columns.left, left);
  EXPECT_EQ(columns.right, right);
  EXPECT_NE(StatisticsViewController::SubTitle().find(": 30 - "), std::string::npos)
      << StatisticsViewController::SubTitle();
}

class OnlineGameScreensTest : public OnlineScreensTest {
 protected:
  // The new-game window with a scenario that two players may play online.
  void OpenNewGameOnline() {
    // Takes the first scenario in the list that fits online play and is no tutorial. If none fits,
    // nothing is selected and only the frame is stepped, so tests check the switch before relying
    // on it.
    OpenNewGame();
    for (const auto& scenario : GD::shared()->Scenarios())
      if (scenario->IsCompatibleWithGameType(GameType::Online) &&
          !std::dynamic_pointer_cast<TutorialScenario>(scenario)) {
        scene.newGame->OnScenarioSelected(scenario, true);
        break;
      }
    Step();
  }
  // Gives null when the window has no online object or that object lacks the component.
  UIButtonNew2POnlineGame* Switch() const {
    return scene.newGame->_Online2P ? scene.newGame->_Online2P->GetComponent<UIButtonNew2POnlineGame>() : nullptr;
  }
  FindOpponentViewController* OpenFinder() {
    FindOpponentViewController* finder = OnlineScreens::ShowFindOpponent();
    Step();
    EXPECT_TRUE(Visible(finder));
    return finder;
  }
  int Searches() const { return Heard(":runQuery"); }
  UIDropdown* List(FindOpponentViewController* finder) const { return finder->Dropdown.Get(); }
};

TEST_F(OnlineGameScreensTest, TheSwitchWithTwentyOneOnlineGamesRaisesTheLimitAndStaysOff) {
  SignIn();
  OpenNewGameOnline();
  UIButtonNew2POnlineGame* online = Switch();
  ASSERT_NE(online, nullptr);
  ASSERT_TRUE(online->Object()->ActiveSelf());
  // The ids are added once the window is already open, so the number of games has to be looked at
  // when the switch is turned, not when the window is built.
  for (int i = 0; i < 21; ++i) UD::shared()->onlineGameIDs.push_back("game" + std::to_string(i));
  Counter limits;
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->onTooManyOnlineGamesStarted.Add(&limits, &Counter::Count);
  // No frame is stepped after this, so the refusal has to happen inside the call: the event is
  // raised, the toggle falls back to off, and neither a game header nor the finder appears.
  online->Toggle->SetIsOn(true);
  // The channel holds the address of a local counter, so it is unhooked before the test can
  // return. No fatal assertion may stand between Add and Remove, since an early return would leave
  // a dangling pointer in the channel.
  game->onTooManyOnlineGamesStarted.Remove(&limits, &Counter::Count);
  EXPECT_EQ(limits.n, 1);
  EXPECT_FALSE(online->Toggle->isOn());
  EXPECT_EQ(GD::GameHeader(), nullptr);
  EXPECT_FALSE(Visible(scene.online.findOpponent));
}

TEST_F(OnlineGameScreensTest, TheSwitchOpensTheFinderWhenSignedInAndSigningOutTurnsItOff) {
  SignIn();
  OpenNewGameOnline();
  UIButtonNew2POnlineGame* online = Switch();
  ASSERT_NE(online, nullptr);
  online->Toggle->SetIsOn(true);
  Step();
  // Fatal because the next check dereferences the header.
  ASSERT_NE(GD::GameHeader(), nullptr);
  EXPECT_EQ(GD::GameHeader()->gameType, GameType::Online);
  EXPECT_TRUE(Visible(scene.online.findOpponent));
  EXPECT_TRUE(scene.newGame->_UserPanel->ActiveSelf());
  Counter offs;
  auto game = GE::GetOrCreate<GameGameEvent>();
  game->onMultiPlayerDeActivated.Add(&offs, &Counter::Count);
  // Signing out while the finder is open has to undo the whole choice: the toggle goes off, the
  // finder closes and the header made by the switch is dropped.
  UM::LogOut();
  Step();
  game->onMultiPlayerDeActivated.Remove(&offs, &Counter::Count);
  EXPECT_FALSE(online->Toggle->isOn());
  // Only a lower bound is checked, so raising the event more than once during the sign-out is
  // accepted.
  EXPECT_GE(offs.n, 1);
  EXPECT_FALSE(Visible(scene.online.findOpponent));
  EXPECT_EQ(GD::GameHeader(), nullptr);
}

TEST_F(OnlineGameScreensTest, TheSwitchSignedOutOpensTheSignIn) {
  // The fixture resets the user manager in SetUp and this test never signs in, so the switch meets
  // a signed-out player.
  OpenNewGameOnline();
  Switch()->Toggle->SetIsOn(true);
  Step();
  EXPECT_TRUE(Visible(scene.online.login));
  EXPECT_FALSE(Visible(scene.online.findOpponent));
}

TEST_F(OnlineGameScreensTest, ASearchOfTwoCharactersSendsNothingAndThreeSearch) {
  SignIn();
  cloud.AddUser({"bob@x.org", "Bobby", 0});
  FindOpponentViewController* finder = OpenFinder();
  finder->GoToOnline();
  EXPECT_TRUE(finder->InputArea->ActiveSelf());
  // The baseline is taken after signing in and opening the finder, so that only requests caused by
  // the two searches are compared.
  const int before = Searches();
  Type(finder->InputSearch.Get(), "Bo");
  finder->SearchByName();
  Drive();
  EXPECT_EQ(Searches(), before);
  Type(finder->InputSearch.Get(), "Bob");
  finder->SearchByName();
  Drive();
  EXPECT_EQ(Searches(), before + 1);
  // Bobby has occurrence 0 and is listed by bare name; an occurrence of 1 would add "(1)", as in
  // the device list test.
  ASSERT_EQ(List(finder)->options, std::vector<std::string>{"Bobby"}) << "the nickname, never the address";
  EXPECT_TRUE(ShownSelf(finder->ButtonOK));
  // No row is picked by hand, so the confirmation takes the list's initial selection, which is the
  // single result.
  finder->Validate();
  auto opponent = GE::GetOrCreate<GameGameEvent>()->selectedOpponent();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->user->name, "Bobby");
  EXPECT_FALSE(Visible(finder));
}

TEST_F(OnlineGameScreensTest, ASearchMatchingOnlyOneselfGivesAnEmptyListAndNoOk) {
  // Signing in also stores the user document under this name, so a search for "Lon" does match
  // somebody in the cloud: the searcher, who must be left out of the results.
  SignIn("Lonely");
  FindOpponentViewController* finder = OpenFinder();
  finder->GoToOnline();
  Type(finder->InputSearch.Get(), "Lon");
  finder->SearchByName();
  Drive();
  EXPECT_TRUE(List(finder)->options.empty());
  EXPECT_TRUE(finder->players().empty());
  EXPECT_FALSE(ShownSelf(finder->ButtonOK));
  // Here nobody matches at all, and the player is told so by the message for an empty search.
  Type(finder->InputSearch.Get(), "Zzz");
  finder->SearchByName();
  Drive();
  EXPECT_EQ(RichText::PlainText(finder->ErrorMessage->text), UM::ErrorMessage(UserManagerReturnType::USERSEARCH_EMPTY));
}

TEST_F(OnlineGameScreensTest, DeviceModeListsPlayersMetAndAnyModeAlwaysOffersOk) {
  SignIn();
  FindOpponentViewController* finder = OpenFinder();
  EXPECT_EQ(finder->mode(), FindOpponentCommandType::Any);
  EXPECT_TRUE(ShownSelf(finder->ButtonOK));
  EXPECT_FALSE(List(finder)->Object()->ActiveSelf());
  finder->GoToDevice();
  // Nobody has been met yet, so the device list is empty and the OK button hides, while in Any
  // mode it was shown without a list.
  EXPECT_TRUE(List(finder)->options.empty());
  EXPECT_FALSE(ShownSelf(finder->ButtonOK));
  EXPECT_FALSE(ShownSelf(finder->ButtonDevice));
  auto met = std::make_shared<Player>();
  met->user->cloudID = "friend-id";
  met->user->email = "friend@x.org";
  met->user->name = "Friend";
  met->user->occurence = 1;
  UD::shared()->playersByCloudID["friend-id"] = met;
  // The mode is entered again to rebuild the list, because the player was added after the first
  // visit.
  finder->GoToDevice();
  EXPECT_EQ(List(finder)->options, std::vector<std::string>{"Friend(1)"});
  EXPECT_TRUE(ShownSelf(finder->ButtonOK));
  finder->GoToAny();
  EXPECT_TRUE(finder->players().empty());
  // An opponent is chosen beforehand so that the null found after Validate proves that confirming
  // in Any mode clears it, and not merely that none was ever set.
  GE::GetOrCreate<GameGameEvent>()->SelectOpponent(met);
  finder->Validate();
  EXPECT_EQ(GE::GetOrCreate<GameGameEvent>()->selectedOpponent(), nullptr) << "any player: no chosen opponent";
}

TEST_F(OnlineGameScreensTest, TheStatisticsShowTheStoredFiguresInTwoColumns) {
  SignIn();
  // Integers travel as strings inside typed values, and the scenarios as one string of "name --
  // count" entries, each closed by " ; ". The entry "Marengo -- 4" must come out as a line ending
  // in ": 4".
  cloud.PutStats({{"timestamp", {{"integerValue", std::to_string(std::time(nullptr))}}},
                  {"players", {{"integerValue", "5"}}},
                  {"newGames", {{"integerValue", "2"}}},
                  {"ongoingGames", {{"integerValue", "4"}}},
                  {"scenarios", {{"stringValue", "Marengo -- 4 ; Waterloo -- 2 ; "}}}});
  StatisticsViewController* stats = OnlineScreens::ShowStatistics();
  Drive();
  ASSERT_TRUE(Visible(stats));
  std::string left = RichText::PlainText(stats->textLeft->text);
  EXPECT_NE(left.find(L::Str("Stats_ActivePlayers") + ": 5"), std::string::npos) << left;
  EXPECT_NE(left.find(Scenario::DisplayTitle(ScenarioTitle::Marengo) + ": 4"), std::string::npos) << left;
  // Two scenarios fit within the five places of the left column, so nothing spills over to the
  // right.
  EXPECT_EQ(RichText::PlainText(stats->textRight->text), "");
}

TEST_F(OnlineGameScreensTest, AMessageWithoutLinkHasNoLinkButtonAndFollowingALinkMarksItSeen) {
  auto plain = std::make_shared<InAppMessage>("news1", "1.0", "Title", "Body", 0, false, "");
  InAppMessageViewController* window = OnlineScreens::ShowMessage(plain);
  Step();
  ASSERT_TRUE(Visible(window));
  EXPECT_FALSE(window->linkButton->Object()->ActiveSelf());
  window->OnClose();
  EXPECT_FALSE(Visible(window));
  // Closing the window is enough to record the message as seen under its id, even without a link.
  EXPECT_TRUE(UD::AchievementDone("news1"));
  engine::Screen::ResetForTests();
  auto linked = std::make_shared<InAppMessage>("news2", "1.0", "New", "<b>Read</b>", 0, false, "https://example.org/n");
  // The second message is shown in the same controller, which is why the pointer from the first
  // call is still used below.
  OnlineScreens::ShowMessage(linked);
  Step();
  EXPECT_TRUE(window->linkButton->Object()->ActiveSelf());
  // The tags of the body come out as visible characters, so message text is displayed literally
  // and not read as markup.
  EXPECT_EQ(RichText::PlainText(window->Text->text), "<b>Read</b>");
  window->OnLink();
  EXPECT_TRUE(UD::AchievementDone("news2"));
  EXPECT_TRUE(Visible(window)) << "the window stays open";
  EXPECT_EQ(engine::Screen::OpenedUrls(), std::vector<std::string>{"https://example.org/n"});
}

TEST_F(OnlineGameScreensTest, AMessageLinkThatIsNoWebAddressIsNotOpened) {
  engine::Screen::ResetForTests();
  auto hostile = std::make_shared<InAppMessage>("news3", "1.0", "T", "X", 0, false, "file:///etc/passwd");
  InAppMessageViewController* window = OnlineScreens::ShowMessage(hostile);
  Step();
  // The address is dropped because it is not a web one, yet following the link still marks the
  // message as seen.
  window->OnLink();
  EXPECT_TRUE(engine::Screen::OpenedUrls().empty());
  EXPECT_TRUE(UD::AchievementDone("news3"));
}

TEST_F(OnlineGameScreensTest, TheMainMenuShowsAnAnnouncedMessage) {
  ASSERT_TRUE(Shown(scene.mainMenu));
  auto message = std::make_shared<InAppMessage>("hello", "0", "Hello", "Text", 0, false, "");
  // The message is only announced on the user channel; the main menu has to pick it up and open
  // the window by itself.
  GE::GetOrCreate<UserGameEvent>()->NewMessage(message);
  Step();
  ASSERT_TRUE(Visible(scene.online.message));
  EXPECT_EQ(scene.online.message->message(), message);
  EXPECT_EQ(RichText::PlainText(scene.online.message->Title->text), "Hello");
}

TEST_F(OnlineGameScreensTest, TheSavedGamesTwoPlayerListsSignedOutOpenTheSignIn) {
  scene.mainMenu->GoToSavedGames();
  Step();
  ASSERT_TRUE(Shown(scene.savedGames));
  EXPECT_FALSE(Visible(scene.online.login));
  scene.savedGames->Go2P();
  Step();
  EXPECT_TRUE(Visible(scene.online.login));
  // The sign-in window is closed first, so that its absence after the next list is opened shows
  // that a signed-in player is not asked again.
  scene.online.login->Close();
  Step();
  SignIn();
  scene.savedGames->Go2PWaitingGames();
  Step();
  EXPECT_FALSE(Visible(scene.online.login));
  LoginUserInfo* panel = scene.savedGames->_UserPanel->GetComponent<LoginUserInfo>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Object()->ActiveSelf());
  panel->SeeStats();
  Step();
  EXPECT_TRUE(Visible(scene.online.statistics));
}

TEST_F(OnlineGameScreensTest, TheOtherGamesButtonIsHiddenOnMobileDevicesOnly) {
  for (bool mobile : {false, true}) {
    ScreenUtil::SetMobileForTests(mobile);
    auto object = engine::SceneObject::Create("OtherGames", scene.root.get());
    // The object is inactive while the component is added, so the component first wakes at
    // SetActive(true), after the mobile flag is set. On a mobile device the button turns itself
    // off within that call, as no frame is stepped before the check.
    object->SetActive(false);
    object->AddComponent<UIButtonOtherGames>();
    object->SetActive(true);
    EXPECT_EQ(object->ActiveSelf(), !mobile);
    object->Destroy();
  }
  // The flag is global state, so it is put back for the tests that follow.
  ScreenUtil::SetMobileForTests(false);
}

}  // namespace
}  // namespace menus_test
