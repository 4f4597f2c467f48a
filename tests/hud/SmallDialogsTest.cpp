// The HUD's small dialogs: the your-turn notice, the set-up list, the next-phase menu and the in-game rename.
#include <gtest/gtest.h>

#include "HUDFixture.h"
#include "channels/GameGameEvent.h"
#include "channels/ScenarioLoadEvent.h"
#include "forces/LandForce.h"
#include "hud/dialogs/NextPhasePassWindow.h"
#include "hud/dialogs/SetUpWindow.h"
#include "hud/dialogs/YourTurnToPlaySubWindow.h"
#include "map/HexGrid.h"
#include "online/CloudServices.h"
#include "online/OnlineGame.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "state/Nation.h"
#include "state/Player.h"
#include "units/LandUnit.h"
#include "view/counters/MapPieceUI.h"
#include "widgets/ScreenUtil.h"

namespace hud_test {
namespace {

// The e-mail is derived from the id, so players with different ids differ in both fields. The side
// belongs to the player and not to its user, which matters where a test keeps the user alone.
std::shared_ptr<Player> MakePlayer(const std::string& id, SideType side) {
  auto player = std::make_shared<Player>();
  player->user->cloudID = id;
  player->user->email = id + "@example.org";
  player->side = side;
  return player;
}

// An online game between "me" (pro-French) and "them", with that side to play.
std::shared_ptr<GameHeader> Header(const std::string& name, SideType active) {
  auto header = std::make_shared<GameHeader>();
  header->gameName = name;
  header->gameType = GameType::Online;
  header->status = GameStatusType::Ongoing;
  header->activeSide = active;
  header->players = {MakePlayer("me", SideType::ProFrench), MakePlayer("them", SideType::AntiFrench)};
  return header;
}

// The name serves as the game's identity in these tests: a listed game and the one being played
// match when both headers were built with the same name.
std::shared_ptr<OnlineGame> Listed(const std::string& name, SideType active) {
  auto game = std::make_shared<OnlineGame>();
  game->header = Header(name, active);
  return game;
}

class SmallDialogsTest : public HUDTest {
 protected:
  // The user on this device becomes "me", the pro-French player of the headers built above, and
  // gets a token. Only the user is kept from MakePlayer, so the side None passed here has no
  // effect. myTurnGames is static and is emptied before the test as well as after it.
  void SetUp() override {
    HUDTest::SetUp();
    GM::myTurnGames.clear();
    UD::shared()->TokenId = "token";
    UD::shared()->user = MakePlayer("me", SideType::None)->user;
  }
  void TearDown() override {
    GM::myTurnGames.clear();
    // The header belongs to shared game data, so it is removed before the next test can mistake it
    // for a game in progress.
    GD::SetGameHeader(nullptr);
    ScreenUtil::SetMobileForTests(false);
    HUDTest::TearDown();
  }
  YourTurnToPlaySubWindow* YourTurn() const { return hud->GetSubWindow<YourTurnToPlaySubWindow>(); }
  // The opponent has played the game being watched, and the refresh of the player's games says so.
  void MyTurnHasCome() {
    // The order matters. The game must be running and its header set before the list is refreshed.
    // The header still names the opponent as the active side; the newer entry in the list, under
    // the same name, is what says that the turn has come.
    BeginGame();
    GD::SetGameHeader(Header("gameA", SideType::AntiFrench));
    GM::myTurnGames.push_back(Listed("gameA", SideType::ProFrench));
    GM::onMyOnlineGamesUpdated();
  }
};

// One row of the table: whether a game is running, whether it has an online header, the games
// listed with their active sides, and whether the notice should then be visible.
struct YourTurnCase {
  const char* name;
  bool begun;
  bool played;
  std::vector<std::pair<const char*, SideType>> listed;
  bool shown;
};

class YourTurnNoticeTest : public SmallDialogsTest, public ::testing::WithParamInterface<YourTurnCase> {};

// The notice needs a running game, a header, and a listed game that matches it with this player's
// side active. "AmongOthers" puts the matching game second, so the search may not stop at the
// first entry. The negative cases each take away one condition.
TEST_P(YourTurnNoticeTest, ShowsOnlyWhenTheTurnHasComeInTheGameBeingPlayed) {
  const YourTurnCase& c = GetParam();
  if (c.begun) BeginGame();
  if (c.played) GD::SetGameHeader(Header("gameA", SideType::AntiFrench));
  for (const auto& [name, active] : c.listed) GM::myTurnGames.push_back(Listed(name, active));
  ASSERT_NE(YourTurn(), nullptr);
  // The refresh of the player's games reaches the notice through the HUD.
  ASSERT_TRUE(GM::onMyOnlineGamesUpdated);
  GM::onMyOnlineGamesUpdated();
  EXPECT_EQ(YourTurn()->isVisible(), c.shown);
  // Visibility alone is not enough: when shown, the notice must also be the HUD's current dialog,
  // and when hidden it must not remain registered as such.
  EXPECT_EQ(hud->CurrentSubWindow() == YourTurn(), c.shown);
}

// The name in each row becomes the suffix of its test's name. gtest wants these unique and made of
// letters, digits or underscores, so a new row must not use spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Cases, YourTurnNoticeTest,
    ::testing::Values(
        YourTurnCase{"ThisGame", true, true, {{"gameA", SideType::ProFrench}}, true},
        YourTurnCase{"AnotherGame", true, true, {{"gameB", SideType::ProFrench}}, false},
        YourTurnCase{"AmongOthers", true, true, {{"gameB", SideType::ProFrench}, {"gameA", SideType::ProFrench}}, true},
        YourTurnCase{"OpponentStillToPlay", true, true, {{"gameA", SideType::AntiFrench}}, false},
        YourTurnCase{"NothingListed", true, true, {}, false},
        YourTurnCase{"NoGameRunning", false, true, {{"gameA", SideType::ProFrench}}, false},
        YourTurnCase{"NoHeader", true, false, {{"gameA", SideType::ProFrench}}, false}),
    [](const ::testing::TestParamInfo<YourTurnCase>& info) { return std::string(info.param.name); });

// The notice must also close itself. The same refresh that opened it finds the list empty and
// hides it without a click from the player.
TEST_F(SmallDialogsTest, TheNoticeHidesOnceTheTurnIsNoLongerThePlayers) {
  MyTurnHasCome();
  ASSERT_TRUE(YourTurn()->isVisible());
  GM::myTurnGames.clear();
  GM::onMyOnlineGamesUpdated();
  EXPECT_FALSE(YourTurn()->isVisible());
}

// The comparison is on the whole text. "abc123" and "abc124" differ in their last digit and are
// different games, while a text made of a name and a time matches an identical one but not an id.
// The sides are None because they play no part.
TEST_F(SmallDialogsTest, GamesAreTheSameByTheirCloudIdsAndNeverByANameAgainstAnId) {
  struct Case {
    const char* listed;
    const char* played;
    bool same;
  };
  for (const Case& c : {Case{"abc123", "abc123", true}, Case{"abc123", "abc124", false},
                        Case{"Marengo-20261228 101500", "Marengo-20261228 101500", true},
                        Case{"Marengo-20261228 101500", "abc123", false}}) {
    EXPECT_EQ(YourTurnToPlaySubWindow::IsSameGame(*Header(c.listed, SideType::None), *Header(c.played, SideType::None)),
              c.same)
        << c.listed << " / " << c.played;
  }
}

class FailingCheck : public YourTurnToPlaySubWindow {
 public:
  // Stands in for a check that fails halfway, so that the error handling around MyTurn() can be
  // tested without damaging real data.
  void MyTurn() override { throw std::runtime_error("the list is damaged"); }
};

TEST_F(SmallDialogsTest, AFailureWhileCheckingHidesTheNoticeAndIsLogged) {
  auto* notice =
      engine::SceneObject::Create("Failing", hud->_SubWindowViewsController->Object())->AddComponent<FailingCheck>();
  // The object is made inactive so that Show() has something to enable: the check runs on
  // enabling, as the logged method name shows. The exception must be caught there; if it left
  // Show(), the test itself would fail.
  notice->Object()->SetActive(false);
  notice->Show(true);
  EXPECT_FALSE(notice->isVisible());
  EXPECT_TRUE(test_support::LogContains("YourTurnToPlaySubWindow OnEnableView()"));
}

TEST_F(SmallDialogsTest, PlayingFromTheNoticeAsksTheMapLoadAndCloses) {
  MyTurnHasCome();
  ASSERT_TRUE(YourTurn()->isVisible());
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  // Puts the event into the unloading state first. Without this, the false expected after
  // OnConfirm could be the value it had from the start.
  load->SendUnloadingMap();
  YourTurn()->OnConfirm();
  EXPECT_FALSE(YourTurn()->isVisible());
  EXPECT_FALSE(load->unloading()) << "the map is announced as loading";
}

// Starts from the same state as the test of OnConfirm, so the flag still being true shows that
// declining does not ask for the map.
TEST_F(SmallDialogsTest, LaterClosesTheNoticeAndChangesNothing) {
  MyTurnHasCome();
  auto load = GE::GetOrCreate<ScenarioLoadEvent>();
  load->SendUnloadingMap();
  YourTurn()->OnCancel();
  EXPECT_FALSE(YourTurn()->isVisible());
  EXPECT_TRUE(load->unloading());
}

// --- The set-up list --------------------------------------------------------------------------

// A scenario whose set-up hexes and neutral set-up the test decides.
class SetUpScenario : public BlockingScenario {
 public:
  // A force is set up here when its number is in placed, and its set-up hex is then the hex it
  // stands on. An empty result means that it has none, which keeps it off the list.
  std::vector<int> ForceSetUpHexes(const LandForce& force) const override {
    for (int number : placed)
      if (number == force.number) return {force.hexNumber()};
    return {};
  }
  // A nation missing from the map gets None, so no side sets it up unless the test says so.
  SideType SideHandlingNeutralSetUp(NationType nation) const override {
    auto found = neutralSetUp.find(nation);
    return found == neutralSetUp.end() ? SideType::None : found->second;
  }
  std::vector<int> placed;
  std::map<NationType, SideType> neutralSetUp;
};

class SetUpListTest : public SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    // The map is static, so it is built once and shared by the tests of this fixture. Forces are
    // placed through the game data afterwards, not by altering this setup.
    static std::shared_ptr<HexGrid> europe = HexGrid::BuildMap(MapType::MapEurope);
    mapView->SetMap(europe);
    // With the computer playing the anti-French side, the player at this device is pro-French,
    // which decides whose own forces the list shows.
    setUp->aiSide = SideType::AntiFrench;
    GD::shared()->scenario = setUp;
    Nation(NationType::FR, SideType::ProFrench);
    Nation(NationType::AU, SideType::AntiFrench);
    Nation(NationType::Ba, SideType::Neutral);
    Nation(NationType::Sa, SideType::Neutral);
  }
  static void Nation(NationType type, SideType side) {
    auto nation = GD::GetNation(type);
    // Whether a nation is major follows from its side here: neutral nations are minor and the
    // others major. France and Austria therefore count as major, Ba and Sa as minor.
    nation->isMajor = side != SideType::Neutral;
    nation->side = side;
  }
  std::shared_ptr<LandForce> Place(const char* place, NationType nation, bool setsUp) {
    auto force = std::make_shared<LandForce>();
    force->AddLandUnit(LandUnit::BuildLandUnit(nation, LandUnitType::I));
    int hex = GD::map()->GetHexFromName(place);
    // EXPECT is used because gtest's ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_GT(hex, 0) << place;
    // The force returned by the game data is the one to go on with. Its number is read after this
    // step, so placed holds the number the force has in play.
    force = GD::SetNewForceInPlayInHex(force, hex);
    if (setsUp) setUp->placed.push_back(force->number);
    return force;
  }
  std::vector<std::shared_ptr<LandForce>> Shown(SetUpWindow* window) const {
    std::vector<std::shared_ptr<LandForce>> forces;
    for (auto* counter : window->ShownCounters()) forces.push_back(counter->Get());
    return forces;
  }
  // Text for the failure message, with nation and side for each force in the order shown, for
  // example "FR/ProFrench ".
  std::string Names(SetUpWindow* window) const {
    std::string text;
    for (const auto& force : Shown(window)) text += EnumName(force->nationType()) + "/" + EnumName(force->side()) + " ";
    return text;
  }
  std::shared_ptr<SetUpScenario> setUp = std::make_shared<SetUpScenario>();
};

// Six forces are placed and three are listed, in the order of placing. Metz has no set-up hex,
// Vienna belongs to the opponent, and the neutral in Dresden is handled by the other side.
// Strasbourg, Munich and Mainz remain.
TEST_F(SetUpListTest, ListsTheSidesOwnForcesAndTheNeutralsItsSegmentSetsUp) {
  auto french = Place("Strasbourg", NationType::FR, true);
  Place("Metz", NationType::FR, false);
  Place("Vienna", NationType::AU, true);
  auto bavarian = Place("Munich", NationType::Ba, true);
  Place("Dresden", NationType::Sa, true);
  auto second = Place("Mainz", NationType::FR, true);
  setUp->neutralSetUp = {{NationType::Ba, SideType::ProFrench}, {NationType::Sa, SideType::AntiFrench}};
  BeginGame();
  auto* window = hud->GetSubWindow<SetUpWindow>();
  ASSERT_NE(window, nullptr);
  hud->ShowSubWindow(window, true);
  EXPECT_EQ(Shown(window), (std::vector<std::shared_ptr<LandForce>>{french, bavarian, second})) << Names(window);
  for (auto* counter : window->ShownCounters()) EXPECT_EQ(counter->Object()->Parent(), window->_RootList);

  // The opponent's segment: the neutrals it handles replace the ones the player's handled, and the
  // counters already made are reused, the one too many hidden.
  segment->side = SideType::AntiFrench;
  setUp->neutralSetUp[NationType::Sa] = SideType::AntiFrench;
  // Copied before the update so that the first counter can be compared by address afterwards: the
  // same object must be showing the first force.
  auto counters = window->ShownCounters();
  window->UpdateTFList();
  auto after = Shown(window);
  // The player's own two forces stay listed although the segment now belongs to the opponent. Only
  // the neutral changes: it is chosen by the segment's side, so Sa takes the place of Ba.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], french);
  EXPECT_EQ(after[1]->nationType(), NationType::Sa);
  EXPECT_EQ(after[2], second);
  EXPECT_EQ(window->ShownCounters()[0], counters[0]);
  setUp->placed.clear();
  window->UpdateTFList();
  EXPECT_TRUE(window->ShownCounters().empty());
  // Nothing is shown, yet the root still has three children. Counters are hidden and kept for the
  // next update, so the number of children says nothing about how many forces are listed.
  EXPECT_EQ(window->_RootList->Children().size(), 3u);
}

// The same phase event is sent four times. Offline, the list appears in segment 40 but not at the
// start of a side's turn. Online, segment 40 is not enough: the header must also name the player's
// side as the active one.
TEST_F(SetUpListTest, TheHudShowsTheListAtAPhaseOnlyWhileTheSetUpIsNotDone) {
  Place("Strasbourg", NationType::FR, true);
  BeginGame();
  struct Case {
    int segmentNumber;
    bool online;
    SideType active;
    bool shown;
  };
  for (const Case& c :
       {Case{40, false, SideType::None, true}, Case{GameSequence::GAMESEQUENCE_BEGINSIDE, false, SideType::None, false},
        Case{40, true, SideType::ProFrench, true}, Case{40, true, SideType::AntiFrench, false}}) {
    // Closes what the previous case opened; otherwise a case that expects no list would find the
    // old one.
    hud->HideAllSubWindows();
    // The date is set back to the scenario's start for each case, so that the segment number and
    // the header are what differ between them.
    sequence->year = setUp->StartYear();
    sequence->month = setUp->StartMonth();
    sequence->segmentNumber = c.segmentNumber;
    GD::SetGameHeader(c.online ? Header("gameA", c.active) : nullptr);
    if (c.online) GE::GetOrCreate<GameGameEvent>()->SetGameHeader(GD::GameHeader());
    // The header is set, and for an online game announced, before this event, because the HUD
    // decides on the list when the phase is announced.
    GE::GetOrCreate<RuntimeGameEvent>()->SendPlayerPhase();
    EXPECT_EQ(hud->CurrentSubWindow() == hud->GetSubWindow<SetUpWindow>(), c.shown)
        << c.segmentNumber << " online " << c.online << " active " << EnumName(c.active);
  }
}

// --- The next-phase menu ------------------------------------------------------------------------

TEST_F(SmallDialogsTest, TheNextPhaseMenuTakesMoreOfAPhonesScreen) {
  struct Case {
    bool mobile;
    engine::ScreenInfo screen;
    Vector2 min, max;
  };
  engine::ScreenInfo phone;
  phone.width = 2340;
  phone.height = 1080;
  phone.dpi = 400;
  engine::ScreenInfo tablet;
  tablet.width = 2048;
  tablet.height = 1536;
  tablet.dpi = 264;
  // The phone measures about 2577 pixels across the diagonal, or 6.4 inches at 400 dpi; the tablet
  // 2560 pixels, or 9.7 inches at 264 dpi. The phone's menu spans 0.6 of its parent each way, the
  // others 0.4. The last case has the phone's screen without the mobile flag, so the size alone
  // does not widen the menu.
  for (const Case& c : {Case{true, phone, {0.2f, 0.2f}, {0.8f, 0.8f}}, Case{true, tablet, {0.3f, 0.3f}, {0.7f, 0.7f}},
                        Case{false, phone, {0.3f, 0.3f}, {0.7f, 0.7f}}}) {
    ScreenUtil::SetMobileForTests(c.mobile);
    engine::Screen::SetForTests(c.screen);
    auto* menu = hud->GetSubWindow<NextPhasePassWindow>();
    ASSERT_NE(menu, nullptr);
    // The same menu object serves all three cases. Hiding and showing it again makes it take up
    // the new screen, and the tablet case shows that the wide anchors of the phone are replaced
    // and do not linger.
    hud->HideAllSubWindows();
    hud->ShowSubWindow(menu, true);
    auto* rect = menu->Object()->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchorMin.x, c.min.x) << c.mobile << " " << c.screen.width;
    EXPECT_EQ(rect->anchorMin.y, c.min.y);
    EXPECT_EQ(rect->anchorMax.x, c.max.x);
    EXPECT_EQ(rect->anchorMax.y, c.max.y);
  }
}

TEST_F(SmallDialogsTest, TheNextPhaseButtonsMenuOpensThePassMenuWhosePassEndsThePhase) {
  BeginGame();
  auto next = engine::SceneObjectExtensions::GetComponentsInChildren<CommandPanelNextPhase>(Panel()->Object());
  ASSERT_FALSE(next.empty());
  next.front()->NextPhaseMenu();
  auto* menu = hud->GetSubWindow<NextPhasePassWindow>();
  ASSERT_EQ(hud->CurrentSubWindow(), menu);
  // Empties the record of what opening the menu may have caused, so that the single "Run" below
  // belongs to PassPhase().
  calls.clear();
  menu->PassPhase();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(calls, std::vector<std::string>{"Run"});
}

// --- The in-game rename --------------------------------------------------------------------------

TEST_F(SmallDialogsTest, TheInGameRenameShowsTheNicknameOfTheGameBeingPlayed) {
  // The nickname is set before the dialog opens, since the input field is filled from it on
  // opening.
  GD::shared()->nickName = "Campagne d'Italie";
  hud->ShowRenameDuplicateWindow();
  auto* dialog = hud->GetSubWindow<SavedGameRenameDuplicateWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(hud->CurrentSubWindow(), dialog);
  // There is no saved-game summary behind the dialog when it is opened from within a game; the
  // text comes from the running game instead.
  EXPECT_EQ(dialog->summary(), nullptr);
  EXPECT_EQ(dialog->_InputField->text, "Campagne d'Italie");
  // The dialog has a text field, so key shortcuts are off while it is open and typing a name does
  // not trigger commands.
  EXPECT_FALSE(dialog->AllowsKeyShortcuts());
}

}  // namespace
}  // namespace hud_test
