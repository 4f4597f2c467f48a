// The menu scene built headless with a fake cloud service, a signed-in user and solo saves written to the temporary
// documents folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/CloudServices.h"
#include "persistence/FileManager.h"
#include "persistence/GameHeader.h"
#include "persistence/SavedGameSummary.h"
#include "persistence/UserData.h"
#include "screens/MainMenuFixture.h"
#include "screens/menus/LoadSavedGameViewController.h"
#include "screens/menus/UILoadGameEntity.h"
#include "state/Player.h"

namespace menus_test {

// Keeps the games and records every request; answers at once unless `deferred`, then when
// `Flush` is called.
class FakeCloud : public ICloudServices {
 public:
  // Finds the game by its exact name and answers with `getCode`, passing the game along even when
  // that code is a failure. The code is read when the answer runs, so a test may change it before
  // `Flush`.
  void GetCloudGame(const std::string& gameID, GetCloudGameCallback callback) override {
    heard.push_back("GetCloudGame " + gameID);
    for (auto& game : games)
      if (game->header->gameName == gameID) return Later([=, this] { callback(getCode, game); });
    // Reached only when no name matched, because the loop returns on the first hit.
    Later([=, this] { callback(GameManagerReturnType::GAME_NOTFOUND, nullptr); });
  }
  // The game is noted before the answer, so `saved` also holds games whose save was answered with
  // a failing `saveCode`. `games` is not touched.
  void SaveCloudGame(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override {
    heard.push_back("SaveCloudGame");
    saved.push_back(game);
    Later([=, this] { callback(saveCode); });
  }
  void DeleteCloudGameEmailMessageId(std::shared_ptr<OnlineGame>, CloudGameCallback callback) override {
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  void SendTurnNotice(const std::string& email, const std::string& message) override {
    notices.push_back(email + ": " + message);
  }
  void GetMyCloudGames(const std::string&, const std::string&, CloudGameCallback callback) override {
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  // The list is put together at the time of the request, while `listCode` is read when the answer
  // runs. Games added between the two are not in a deferred answer.
  void ListNewCloudGames(GetCloudGamesCallback callback) override {
    heard.push_back("ListNewCloudGames");
    std::vector<std::shared_ptr<OnlineGame>> found;
    for (auto& game : games)
      if (game->header->status == GameStatusType::New) found.push_back(game);
    Later([=, this] { callback(listCode, found); });
  }
  // The user is only written into `heard`. The answer holds every game that is not new, whoever
  // plays in it, so a test must add just the games it wants listed.
  void ListMyCloudGames(const std::string& user, const std::string&, GetCloudGamesCallback callback) override {
    heard.push_back("ListMyCloudGames " + user);
    std::vector<std::shared_ptr<OnlineGame>> found;
    for (auto& game : games)
      if (game->header->status != GameStatusType::New) found.push_back(game);
    Later([=, this] { callback(listCode, found); });
  }
  // Records the name but leaves the game in `games`, so a later listing still returns it.
  void DeleteCloudGame(const std::string& name, CloudGameCallback callback) override {
    heard.push_back("DeleteCloudGame " + name);
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  // Shares `saved` with `SaveCloudGame`; the entry in `heard` tells which of the two requests was
  // made.
  void SaveCloudGamePlayers(std::shared_ptr<OnlineGame> game, CloudGameCallback callback) override {
    heard.push_back("SaveCloudGamePlayers");
    saved.push_back(game);
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  void SaveCloudGameReminder(std::shared_ptr<OnlineGame>, CloudGameCallback callback) override {
    heard.push_back("SaveCloudGameReminder");
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  void DuplicateCloudGame(std::shared_ptr<OnlineGame>, CloudGameCallback callback) override {
    heard.push_back("DuplicateCloudGame");
    Later([=, this] { callback(GameManagerReturnType::OK); });
  }
  // Recorded before the outcome is known, so `emails` counts failed mails as well as those that
  // went out.
  void SendSimpleEmail(const SimpleEmail& email, std::function<void(MessageManagerReturnType)> callback) override {
    heard.push_back("SendSimpleEmail");
    emails.push_back(email);
    Later([=, this] { callback(emailCode); });
  }

  // The answers are moved out before they run. One that makes a new request then adds to
  // `pending_`, not to the list being walked, and its answer waits for the next `Flush`.
  void Flush() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& answer : pending) answer();
  }
  // Compares whole entries, so the argument must include the id where one is recorded, as in
  // `DeleteCloudGame g`.
  int Heard(const std::string& text) const { return int(std::count(heard.begin(), heard.end(), text)); }

  std::vector<std::shared_ptr<OnlineGame>> games, saved;
  std::vector<std::string> heard, notices;
  std::vector<SimpleEmail> emails;
  GameManagerReturnType getCode = GameManagerReturnType::OK, saveCode = GameManagerReturnType::OK,
                        listCode = GameManagerReturnType::OK;
  MessageManagerReturnType emailCode = MessageManagerReturnType::OK;
  // Looked at when a request is made: setting it back to false does not release answers already
  // waiting.
  bool deferred = false;

 private:
  // The answers hold a plain pointer to this object, so they must run while it still exists.
  void Later(std::function<void()> answer) {
    if (deferred)
      pending_.push_back(std::move(answer));
    else
      answer();
  }
  std::vector<std::function<void()>> pending_;
};

class SavedGamesTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    cloud = std::make_shared<FakeCloud>();
    GM::Install(cloud);
  }
  // The service is taken out before the base class tears down, so this test's fake does not stay
  // installed for the next one.
  void TearDown() override {
    GM::Install(nullptr);
    MainMenuTest::TearDown();
  }

  static std::shared_ptr<Player> MakePlayer(const std::string& id, SideType side) {
    auto player = std::make_shared<Player>();
    player->user->cloudID = id;
    player->user->email = id + "@example.org";
    player->user->name = id;
    player->side = side;
    return player;
  }
  static void SignIn(const std::string& id = "me") {
    UD::shared()->TokenId = "token";
    UD::shared()->user = MakePlayer(id, SideType::None)->user;
  }
  // A save of that scenario in the slot, written `ageSeconds` ago.
  static void WriteSave(int slot, const std::string& nickName, int ageSeconds, const std::string& title = "Marengo",
                        const std::string& gameType = "Solo") {
    // The texts are put into the XML as they are, so pass only names without markup characters.
    std::string xml = "<GameData version=\"1.0\" nickName=\"" + nickName + "\"><Scenario title=\"" + title +
                      "\" gameType=\"" + gameType + "\" /></GameData>";
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(FileManager::SaveGameData(slot, xml), SaveFileResult::Written);
    // Setting the file's time makes the order by age independent of how fast the saves were
    // written.
    std::filesystem::last_write_time(FileManager::PathForSaveSlot(slot),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
  }
  // A cloud game of the scenario, with the players given; its document holds the scenario.
  std::shared_ptr<OnlineGame> AddCloudGame(const std::string& name, GameStatusType status,
                                           std::vector<std::shared_ptr<Player>> players) {
    auto game = std::make_shared<OnlineGame>();
    game->header = std::make_shared<GameHeader>();
    game->header->gameName = name;
    game->header->gameType = GameType::Online;
    game->header->status = status;
    game->header->scenarioTitle = ScenarioTitle::Marengo;
    game->header->players = std::move(players);
    // Both times start at now, so no reminder is due until a test moves them back.
    game->header->lastUpdated = game->header->lastReminder = std::time(nullptr);
    game->data = "<GameData version=\"1.0\"><Scenario title=\"Marengo\" gameType=\"Online\" /></GameData>";
    // The cloud and the caller share this object, so changes made through the returned pointer
    // show up in later answers.
    cloud->games.push_back(game);
    return game;
  }
  void OpenSavedGames() {
    scene.mainMenu->GoToSavedGames();
    Step();
  }
  // The window keeps surplus rows hidden, so only the active ones count. The result is a snapshot:
  // call this again after the list has changed.
  std::vector<UILoadGameEntity*> ShownRows() const {
    std::vector<UILoadGameEntity*> shown;
    for (auto* row : scene.savedGames->Rows())
      if (row->Object()->ActiveSelf()) shown.push_back(row);
    return shown;
  }
  // An empty handle counts as not active.
  static bool Active(const engine::Handle<engine::SceneObject>& object) { return object && object->ActiveSelf(); }

  std::shared_ptr<FakeCloud> cloud;
};

}  // namespace menus_test
