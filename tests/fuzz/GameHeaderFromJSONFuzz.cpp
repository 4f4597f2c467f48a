// Feeds any bytes to the reader of a cloud game's header fields (the other player may have written
// them): it never crashes, and what it read builds payloads that read back to the same header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "persistence/CredentialStore.h"
#include "persistence/GameHeader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz-header").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  CredentialStore::Install(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1024 * 1024) return 0;
  auto header = GameHeader::FromJSON(std::string(reinterpret_cast<const char*>(data), size));
  if (!header) std::abort();
  auto body = nlohmann::json::parse(header->REST_PATCH_FullPayLoad(true), nullptr, false);
  if (body.is_discarded()) std::abort();
  auto again = GameHeader::FromJSON(body["fields"].dump());
  if (again->players.size() != header->players.size() || again->status != header->status ||
      again->activeSide != header->activeSide || again->options != header->options)
    std::abort();
  LogUtil::ResetForTests();
  return 0;
}
