// Online games against the local stand-in: signed-in devices, their switching, and game headers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/GameManager.h"
#include "online/OnlineFixture.h"
#include "persistence/CredentialStore.h"
#include "persistence/GameHeader.h"
#include "state/GD.h"

namespace online_test {

// What one device knows of its player: the tokens, the user and the user's lists of games.
struct Device {
  std::string token;
  std::string account;
  // Empty when the device holds no refresh token; Use hands that state back as it is.
  std::optional<std::string> refresh;
  // Shared with the user data, not copied: changes made to this User while the device is in use
  // are seen through the captured Device too.
  std::shared_ptr<User> user;
  std::vector<std::string> onlineGames;
  std::vector<std::string> newGames;
  std::vector<std::shared_ptr<OnlineGame>> myTurn;
};

class CloudGameTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    cloud.Configure();
    GM::Install(nullptr);
    GM::myTurnGames.clear();
    MessagingManager::ResetForTests();
  }
  void TearDown() override {
    // Tests may leave a current game header behind, so it is dropped before the base is torn down.
    GD::SetGameHeader(nullptr);
    GM::myTurnGames.clear();
    GM::Install(nullptr);
    MessagingManager::ResetForTests();
    OnlineTest::TearDown();
  }

  // An account and its users document, signed in on this device.
  Device SignIn(const std::string& email, const std::string& name) {
    // The account and its user document must exist before the login below, which repeats the same
    // derived password: "Ann" signs in with password-Ann.
    cloud.AddAccount(email, "password-" + name);
    cloud.AddUser({email, name, 0});
    // A new User is needed for every sign-in. Writing into the present one would also change the
    // Device captured earlier, which points to that same object.
    UD::shared()->user = std::make_shared<User>();
    UD::shared()->user->email = email;
    // Starting from ERROR makes a callback that never comes fail the check below.
    UserManagerReturnType code = UserManagerReturnType::ERROR;
    UM::LoginByEmail(email, "password-" + name, [&](UserManagerReturnType c) { code = c; });
    Drive();
    EXPECT_EQ(code, UserManagerReturnType::OK) << email;
    // A user whose document existed before the sign-in learns its id at the next token refresh.
    UM::RefreshAuthenticationToken(PostUserCallback([](UserManagerReturnType) {}), false);
    Drive();
    EXPECT_TRUE(UD::shared()->user->cloudID) << email;
    // The device signed in last stays the one in use: after Bob and then Ann, the shared state is
    // Ann's.
    return Capture();
  }
  // The state of the device now in use.
  Device Capture() const {
    auto data = UD::shared();
    return Device{data->TokenId,       data->AccountId,        data->RefreshToken(), data->user,
                  data->onlineGameIDs, data->newOnlineGameIDs, GM::myTurnGames};
  }
  // Makes the device the one in use; the one before is kept in `before`.
  void Use(Device& before, const Device& device) {
    // The capture comes first, before any value is overwritten. The two arguments must be
    // different objects: with the same one twice, the device to load would be replaced by the
    // current state. Use(ann, bob) stores Ann's state and loads Bob's. The current header held by
    // GD is not part of the switch.
    before = Capture();
    auto data = UD::shared();
    data->TokenId = device.token;
    data->AccountId = device.account;
    data->SetRefreshToken(device.refresh);
    data->user = device.user;
    data->onlineGameIDs = device.onlineGames;
    data->newOnlineGameIDs = device.newGames;
    GM::myTurnGames = device.myTurn;
  }

  static std::shared_ptr<Player> PlayerOf(const std::shared_ptr<User>& user, SideType side) {
    auto player = std::make_shared<Player>();
    // The user is copied, so later changes to the device's user do not reach the header. A null
    // user gives a blank one without an id, the open seat.
    player->user = user ? std::make_shared<User>(*user) : std::make_shared<User>();
    player->side = side;
    return player;
  }
  // A new Marengo game of the creator, for that opponent (an open seat when null).
  static std::shared_ptr<GameHeader> NewHeader(const std::shared_ptr<User>& creator,
                                               const std::shared_ptr<User>& opponent = nullptr,
                                               SideType creatorSide = SideType::ProFrench) {
    auto header = std::make_shared<GameHeader>();
    header->gameType = GameType::Online;
    // This name contains a space and so is not a document id; tests get the stored id from
    // OnlyGameId.
    header->gameName = "Marengo-20260101 120000";
    header->scenarioTitle = ScenarioTitle::Marengo;
    // ProFrench moves first whichever side the creator takes, so with creatorSide AntiFrench the
    // opponent begins.
    header->activeSide = SideType::ProFrench;
    header->status = GameStatusType::New;
    header->players = {
        PlayerOf(creator, creatorSide),
        PlayerOf(opponent, creatorSide == SideType::ProFrench ? SideType::AntiFrench : SideType::ProFrench)};
    return header;
  }

  GameManagerReturnType Create(const std::shared_ptr<GameHeader>& header) {
    GameManagerReturnType code = GameManagerReturnType::OK;
    // The code starts at OK, so this flag is what tells a real success from a callback that never
    // ran.
    bool answered = false;
    GM::CreateCloudGame(header, [&](GameManagerReturnType c) {
      code = c;
      answered = true;
    });
    Drive();
    EXPECT_TRUE(answered);
    return code;
  }
  std::pair<GameManagerReturnType, std::shared_ptr<OnlineGame>> Read(const std::string& id) {
    // The game stays null unless the callback delivers one, so callers test it before use.
    std::pair<GameManagerReturnType, std::shared_ptr<OnlineGame>> answer{GameManagerReturnType::OK, nullptr};
    GM::GetCloudGame(id, [&](GameManagerReturnType c, std::shared_ptr<OnlineGame> g) { answer = {c, g}; });
    Drive();
    return answer;
  }
  GameManagerReturnType Save(const std::shared_ptr<OnlineGame>& game) {
    GameManagerReturnType code = GameManagerReturnType::OK;
    GM::SaveCloudGame(game, [&](GameManagerReturnType c) { code = c; });
    Drive();
    return code;
  }
  std::pair<GameManagerReturnType, std::vector<std::shared_ptr<OnlineGame>>> MyGames(const std::string& excluded = "") {
    std::pair<GameManagerReturnType, std::vector<std::shared_ptr<OnlineGame>>> answer;
    auto user = UD::GetOnlineUser();
    // Asks the service directly and returns its answer to the test; without a signed-in user or id
    // it passes an empty id.
    GM::Services()->ListMyCloudGames(user && user->cloudID ? *user->cloudID : "", excluded,
                                     [&](GameManagerReturnType c, auto games) {
                                       answer = {c, games};
                                     });
    Drive();
    return answer;
  }
  std::pair<GameManagerReturnType, std::vector<std::shared_ptr<OnlineGame>>> NewGames() {
    std::pair<GameManagerReturnType, std::vector<std::shared_ptr<OnlineGame>>> answer;
    GM::GetNewCloudGames([&](GameManagerReturnType c, auto games) { answer = {c, games}; });
    Drive();
    return answer;
  }
  // The id of the only game the stand-in holds.
  std::string OnlyGameId() const {
    auto games = cloud.Games();
    // EXPECT, because ASSERT cannot be used in a function that returns a value; an empty store
    // then gives "" instead of dereferencing begin().
    EXPECT_EQ(games.size(), 1u);
    return games.empty() ? "" : games.begin()->first;
  }
  std::string StoredText(const std::string& id, const char* field) const {
    // A stored field is an object with one member named after its type, so the first value is
    // taken whatever that type is: {"stringValue":"Ongoing"} gives Ongoing, and a value that is
    // not text gives its JSON. The marker for a missing game or field keeps it apart from a stored
    // empty text.
    auto game = cloud.Game(id);
    if (!game || !game->fields.contains(field)) return "<absent>";
    return game->fields[field].begin().value().is_string() ? game->fields[field].begin().value().get<std::string>()
                                                           : game->fields[field].begin().value().dump();
  }
};

}  // namespace online_test
