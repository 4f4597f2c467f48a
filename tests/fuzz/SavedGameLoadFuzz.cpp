// Feeds any bytes to the reader of the saved-game document: it may refuse them, but never crash,
// leak or build without bound, and what it accepted must save and load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Folders.h"
#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "persistence/CredentialStore.h"
#include "state/GD.h"

namespace {
// Far above the document of a late grand campaign.
constexpr std::size_t kMostBytes = 4 * 1024 * 1024;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz-savedgame").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  CredentialStore::Install(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMostBytes) return 0;
  auto game = GD::shared();
  if (game->LoadXMLText(std::string(reinterpret_cast<const char*>(data), size))) {
    std::string written = game->ToXML(false);
    if (!game->LoadXMLText(written)) std::abort();
  }
  game->InitGameData();
  LogUtil::ResetForTests();
  return 0;
}
