// A fresh game on the map of Europe for every reading, and the round-trip property of the targets.
#include "ElementRoundTrip.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Folders.h"
#include "game/GameData.h"
#include "infra/LogUtil.h"
#include "map/HexGrid.h"
#include "persistence/CredentialStore.h"
#include "state/GD.h"
#include "state/Nation.h"
#include "state/SceneViews.h"
#include "support/EuropeGame.h"

namespace fuzz_support {

namespace {

// Inputs beyond this size only repeat elements; they make a run slower, not deeper.
constexpr std::size_t kMostInput = 16 * 1024;

std::shared_ptr<benchmark_support::MapHolder>& View() {
  static std::shared_ptr<benchmark_support::MapHolder> view;
  return view;
}

void FreshGame(bool atWar) {
  GameData::ResetForTests();
  SceneViews::SetMapView(View());
  if (!atWar) return;
  GD::GetNation(NationType::FR)->side = SideType::ProFrench;
  GD::GetNation(NationType::EN)->side = SideType::AntiFrench;
  GD::GetNation(NationType::AU)->side = SideType::AntiFrench;
}

[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "round trip: %s\n--- first\n%s\n--- second\n%s\n", what, first.c_str(), second.c_str());
  std::abort();
}

}  // namespace

void Initialize() {
  std::string folder = (std::filesystem::temp_directory_path() / "pellmoor-fuzz").string();
  std::filesystem::create_directories(folder + "/Pellmoor");
  engine::SetDocumentsFolder(folder);
  CredentialStore::Install(nullptr);
  View() = std::make_shared<benchmark_support::MapHolder>();
  View()->SetMap(HexGrid::BuildMap(MapType::MapEurope));
}

int RoundTrip(const std::uint8_t* data, std::size_t size, const char* tag, const ReadAndWrite& readAndWrite,
              bool atWar) {
  if (size > kMostInput) return 0;
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  pugi::xml_node element = document.document_element();
  if (std::strcmp(element.name(), tag) != 0) return 0;

  FreshGame(atWar);
  std::optional<std::string> first = readAndWrite(element);
  if (first) {
    pugi::xml_document again;
    if (!again.load_string(first->c_str())) Fail("the text written is not well-formed", *first, "");
    FreshGame(atWar);
    std::optional<std::string> second = readAndWrite(again.document_element());
    if (!second) Fail("the text written is refused", *first, "");
    if (*second != *first) Fail("the second text differs", *first, *second);
  }
  // Each input is a run of its own: neither the log nor the game of the last one is kept.
  GameData::ResetForTests();
  LogUtil::ResetForTests();
  return 0;
}

}  // namespace fuzz_support
