// The cost of a cloud game on its way to and from the store: the full-update body and the reading
// of a 1 MB game, and reading an answer of 20 of the user's games with the lists it rebuilds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DebugConsole.h"
#include "engine/Folders.h"
#include "online/GameManager.h"
#include "online/HttpClient.h"
#include "persistence/GameHeader.h"
#include "persistence/UserData.h"

namespace {

// A saved game's size and shape: many short elements with quoted attributes, one per line.
std::string GameXML(std::size_t bytes) {
  // The size is tested before each line is added, so the text passes the asked size by less than
  // one line plus the closing tag. The names hold a backslash before each inner quote, and a JSON
  // body has to escape both characters.
  std::string xml = "<GameData version=\"1.4\">\n";
  for (int i = 0; xml.size() < bytes; ++i)
    xml += "  <LandUnit id=\"" + std::to_string(i) + "\" name=\"Grenadiers \\\"a pied\\\"\" strength=\"4\" />\n";
  return xml + "</GameData>\n";
}

// Builds an ongoing two-player game in which the side to move is that of `me`.
std::shared_ptr<OnlineGame> Game(std::size_t bytes, const std::string& me) {
  auto header = std::make_shared<GameHeader>();
  header->gameType = GameType::Online;
  header->gameName = "Ab12";
  header->scenarioTitle = ScenarioTitle::Marengo;
  header->activeSide = SideType::ProFrench;
  header->status = GameStatusType::Ongoing;
  for (const char* id : {me.c_str(), "opponent"}) {
    auto player = std::make_shared<Player>();
    player->user->cloudID = id;
    player->user->name = id;
    // The side is read before the player is added: the list is empty for `me`, who gets the
    // pro-French side, and no longer empty for the opponent. Adding the player first would make
    // both anti-French.
    player->side = header->players.empty() ? SideType::ProFrench : SideType::AntiFrench;
    header->players.push_back(player);
  }
  auto game = std::make_shared<OnlineGame>();
  game->header = header;
  game->data = GameXML(bytes);
  return game;
}

// Answers every request at once with the same text.
class InstantClient : public HttpClient {
 public:
  explicit InstantClient(std::string answer) : answer_(std::move(answer)) {}
  // The callback runs inside Send, before the number is returned, so a caller has its answer when
  // Send comes back and nothing is ever in flight. The request is ignored.
  int Send(Request, Callback callback) override {
    callback(Response{200, answer_, ""});
    return 1;
  }
  int InFlight() const override { return 0; }

 private:
  std::string answer_;
};

void FullUpdateBodyOfAMegabyteGame(benchmark::State& state) {
  // The game is built once, ahead of the loop, so only the making of the body is timed.
  auto game = Game(1024 * 1024, "me");
  for (auto _ : state) benchmark::DoNotOptimize(game->REST_PATCH_FullPayLoad(true));
}
BENCHMARK(FullUpdateBodyOfAMegabyteGame)->Unit(benchmark::kMillisecond);

void ReadingAMegabyteGame(benchmark::State& state) {
  std::string body = Game(1024 * 1024, "me")->REST_PATCH_FullPayLoad(true);
  for (auto _ : state) {
    // `fields` is a copy, since the parsed document is gone at the end of the statement. Each pass
    // therefore times the parse, that copy and FromJSON; the next benchmark times FromJSON alone.
    auto fields = nlohmann::json::parse(body)["fields"];
    benchmark::DoNotOptimize(OnlineGame::FromJSON(fields));
  }
}
BENCHMARK(ReadingAMegabyteGame)->Unit(benchmark::kMillisecond);

void FromJSONOfAMegabyteGame(benchmark::State& state) {
  auto fields = nlohmann::json::parse(Game(1024 * 1024, "me")->REST_PATCH_FullPayLoad(true))["fields"];
  for (auto _ : state) benchmark::DoNotOptimize(OnlineGame::FromJSON(fields));
}
BENCHMARK(FromJSONOfAMegabyteGame)->Unit(benchmark::kMillisecond);

void ReadingTwentyOfMyGames(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / "pellmoor-cloudgame-bench";
  std::filesystem::create_directories(folder);
  engine::SetDocumentsFolder(folder.string());
  UD::ResetForTests();
  // The request traces would be timed with the terminal.
  engine::DebugConsole::SetSink([](const std::string&) {});
  auto data = UD::shared();
  data->cloudStoreEndpoint = data->cloudSignInEndpoint = data->cloudTokenEndpoint = "http://127.0.0.1:9";
  data->cloudProjectId = data->betaCloudProjectId = "bench";
  data->cloudWebAPIKey = data->betaCloudWebAPIKey = "bench-key-0123456789";
  data->TokenId = "token";
  data->user->cloudID = "me";
  nlohmann::json answer = nlohmann::json::array();
  // Twenty games of 50 KB carry 20 * 51,200 = 1,024,000 bytes of XML, close to the single game of
  // the benchmarks above.
  for (int i = 0; i < 20; ++i) {
    auto game = Game(50 * 1024, "me");
    auto fields = nlohmann::json::parse(game->REST_PATCH_FullPayLoad(true))["fields"];
    // The JSON library turns a list of pairs that each start with a string into an object, so each
    // entry of the array has a `document` and a `readTime`.
    answer.push_back({{"document",
                       {{"name", "projects/bench/databases/(default)/documents/games/g" + std::to_string(i)},
                        {"fields", fields},
                        {"updateTime", "2026-01-01T00:00:00.000001Z"}}},
                      {"readTime", "2026-01-01T00:00:00Z"}});
  }
  // The answer is written out as text here, once, so that writing it is not part of the measured
  // time.
  HttpClient::Install(std::make_shared<InstantClient>(answer.dump()));
  std::size_t listed = 0;
  for (auto _ : state)
    GameManager::GetMyCloudGames("me", "", [&listed](GameManagerReturnType, auto games) { listed = games.size(); });
  // The counts are taken before the shared state is reset below. `listed` is what the last pass
  // handed to the callback.
  state.counters["games"] = double(listed);
  state.counters["myTurn"] = double(GameManager::MyTurnGames().size());
  state.counters["answerBytes"] = double(answer.dump().size());
  HttpClient::Install(nullptr);
  engine::DebugConsole::SetSink(nullptr);
  UD::ResetForTests();
  engine::SetDocumentsFolder("");
  std::error_code ec;
  // With an error code the removal does not throw, so a folder that can't be deleted does not end
  // the run.
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(ReadingTwentyOfMyGames)->Unit(benchmark::kMillisecond);

}  // namespace
