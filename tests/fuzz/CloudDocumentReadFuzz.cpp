// Feeds any bytes, as the answer of the document store, to the readers of a game document, of a
// query's games, of the statistics and of users documents (the other player's device, or whoever
// answers in the store's place, writes them): none crashes or recurses with the input, and a game
// that opens here opens again once this device wrote it back, as the other device reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "online/CloudServices.h"
#include "online/GameManager.h"
#include "persistence/CredentialStore.h"
#include "persistence/GameHeader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz-cloud").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  CredentialStore::Install(nullptr);
  return 0;
}

namespace {
void ExpectOpensOnceWrittenBack(const std::shared_ptr<OnlineGame>& game) {
  if (!game) return;
  if (!game->header) std::abort();
  auto written = nlohmann::json::parse(game->REST_PATCH_FullPayLoad(true), nullptr, false);
  if (written.is_discarded() || !written.contains("fields")) std::abort();
  if (!OnlineGame::Refusal(written["fields"]).empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1024 * 1024) return 0;
  std::string answer(reinterpret_cast<const char*>(data), size);
  ExpectOpensOnceWrittenBack(GameManager::GameOfAnswer(answer, "fuzz"));
  if (auto games = GameManager::GamesOfAnswer(answer, "fuzz")) {
    if (games->size() > GameManager::MaximumGamesPerAnswer) std::abort();
    for (const auto& game : *games) ExpectOpensOnceWrittenBack(game);
  }
  if (!GameManager::StatisticsCacheOfAnswer(answer)) std::abort();
  UserManager::UserOfAnswer(answer);
  if (auto users = UserManager::UsersOfAnswer(answer, false))
    if (users->size() > UserManager::MaximumUsersPerAnswer) std::abort();
  LogUtil::ResetForTests();
  return 0;
}
