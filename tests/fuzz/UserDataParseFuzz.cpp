// Feeds any bytes to the reader of the settings file and writes back what it read: neither may crash, leak or grow
// without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "engine/Folders.h"
#include "infra/LogUtil.h"
#include "persistence/CredentialStore.h"
#include "persistence/UserData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The technical log and the settings stay in a folder of their own, and a token read never
  // reaches a keyring.
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  CredentialStore::Install(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > UserData::MaximumFileSize) return 0;
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  UserData settings;
  if (settings.Parse(document.document_element())) {
    std::string written = settings.ToXML();
    // What was written must read back as a settings file.
    pugi::xml_document again;
    if (!again.load_string(written.c_str()) || !UserData().Parse(again.document_element())) std::abort();
  }
  // Each input is a run of its own: the log of the last one is not kept.
  LogUtil::ResetForTests();
  return 0;
}
